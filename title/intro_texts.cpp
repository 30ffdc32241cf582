// The texts of the twenty round intro panels: the fifteen practice rounds,
// each ending with the key hint, and the five minigames with their rules
// and what the difficulty changes. A panel is its lines in order, an empty
// line between paragraphs; a few marker lines stand for lines built from
// the settings when the panel is drawn.
#include <cstdio>
#include <cstring>

#include "game/practice.h"
#include "resources/settings.h"
#include "title/intro.h"

// Marker lines.
static const char kBestLine[] = "\x01";         // panel 2: the practice best
// Markers are recognised by address, not by content. A table must name these arrays; a literal
// holding the same byte would be drawn as ordinary text.
static const char kDifficultyFirst[] = "\x02";  // the first line chosen by the difficulty
// Stands for the second string of the difficulty pair and may be left out, as kPanelTesa does.
static const char kDifficultySecond[] = "\x03";

// ---- practice rounds ----------------------------------------------------------------------
static const char* const kPanel1[] = {
    "You must make five loops. For the first four you get",
    "templates to fill in, outside of which any segment you",
    "place will just disappear. For the fifth you are, like",
    "in the real game, on your own.",
    "",
    "Don't forget that you can rotate the segments if they",
    "won't fit as they appear.",
};
// The last text line breaks off in mid-sentence, and both replacements for kBestLine continue it
// with "bit faster". Reword the three together.
static const char* const kPanel2[] = {
    "Fill in the loop templates as they appear. For this round",
    "the segments you place must match the template exactly.",
    "Don't take too long placing a segment. If the timer goes",
    "full circle while you are thinking, a bell rings and the",
    "game is lost.",
    "",
    "For each loop you complete, the timer will move a little",
    kBestLine,
};
// Each entry becomes one drawn row, and IntroLinesBuild does not rewrap, so line breaks are chosen
// here by hand to suit the panel's width.
static const char* const kPanel3[] = {
    "The sky is filling up and with no special pieces to help",
    "you, all you can do now is delay the inevitable.",
    "",
    "Note that no matter how full the sky becomes, you will",
    "never get a segment that can't be placed anywhere.",
    "However, those you get might need to be rotated to fit.",
};
// An empty entry counts as a line: these ten entries become twelve once the blank and the key hint
// are added.
static const char* const kPanel4[] = {
    "Water is a powerful force. Get rid of all the segments in the",
    "sky by dropping droplets over them and note how useless",
    "the clouded spaces become; they can't be used in loops,",
    "they get in the way of your segments, and they can only",
    "be removed by using up valuable stars.",
    "",
    "Though a group of droplets is nearly always bad news, in",
    "some creative ways you can use them to your advantage,",
    "particularly at the higher difficulty levels. However, those",
    "ways are left for you to discover on your own.",
};
static const char* const kPanel5[] = {
    "You have one nice, big loop template to fill in with",
    "segments. Unfortunately, some previously placed",
    "pieces have ended up blocking your intended loop.",
    "You must remove these before you can complete it.",
};
static const char* const kPanel6[] = {
    "Time again to make some loops. The catch this time",
    "is that all the necessary pieces are already in place",
    "but scrambled. Use the rotator to unscramble nine",
    "loops without leaving any stray pieces.",
};
static const char* const kPanel7[] = {
    "The sky is a mess. Use your expanders to get rid of",
    "all the scattered segments by connecting them into",
    "five loops.",
};
// The key hint is not part of a practice table; IntroLinesBuild appends it, so writing it here
// would show it twice.
static const char* const kPanel8[] = {
    "All that debris in the sky makes for an excellent",
    "playground for learning the behaviour of the morph",
    "piece.",
    "",
    "You don't have to make loops from everything you",
    "leave in the sky, but you must clear all the debris,",
    "that is, the rust-coloured segments.",
};
static const char* const kPanel9[] = {
    "It can get really cold up there in the sky. Get rid of",
    "all the frozen pieces by filling in the loop templates.",
    "Take note of the order in which the pieces thaw as",
    "you complete your four loops.",
};
static const char* const kPanel10[] = {
    "One loop to make, but it is a hard one. Keep fitting the",
    "appearing segments to the loop template until the entire",
    "loop is made of steel. Only every other appearing",
    "segment will be metal, but the regular segments too must",
    "be placed within the template.",
};
static const char* const kPanel11[] = {
    "What better way to demonstrate the multipliers than",
    "with some simple addition and subtraction?",
    "",
    "Two loopy equations show you how the multiplier",
    "pieces affect their loops, both when alone and when",
    "there is more than one in a loop. Just fill in the missing",
    "pieces.",
};
static const char* const kPanel12[] = {
    "As the most versatile of all the special pieces, the star",
    "is useful in almost any situation.",
    "",
    "The goal here is to clear the sky completely, using",
    "nothing but stars, but also remember to drop a few of",
    "them in empty sky to see what can happen.",
};
static const char* const kPanel13[] = {
    "This round will reveal three of the many possible results of",
    "the mystery piece. Clear the sky to finish the round.",
    "",
    "At the second mystery piece a mushroom appears in front",
    "of the score stone. It marks a timed effect: every timed",
    "effect has a mushroom of its own, which stays in view for",
    "as long as the effect lasts.",
    "",
    "In the regular game, the chance of getting",
    "a bad effect from a mystery piece is about fifty percent. If the",
    "lives are there to spare, sacrificing one to avoid the",
    "gamble can be worth it.",
};
// Rows 2, 4 and 7, counted from 0, are drawn from kIntroPieceRows instead of from these strings.
// Changing their words here has no effect on screen, and adding or removing a line above them
// shifts the highlighted rows, so both tables must be edited together.
static const char* const kPanel14[] = {
    "In this round you are guided through a three loop combo",
    "sequence. The first loop is big enough to give you a x3.0",
    "size bonus. This multiplier is incremented by 0.5 as you",
    "complete the second loop with the very next piece, and",
    "get a speed combo. Finally you complete the third loop",
    "which is identical in size and shape to the second one,",
    "but also clears the sky. This gives you a x4.5 combo",
    "consisting of a x2.0 uniformity bonus and a x2.5 clarity",
    "bonus, both added to the active multiplier.",
    "",
    "The fourth loop then breaks the chain, ending the",
    "combo sequence and setting the multiplier to x1.0 again.",
    "",
    "The multiplier pieces work differently with and without an",
    "active combo multiplier, so it can pay to save them until",
    "a combo is under way.",
};
static const char* const kPanel15[] = {
    "Use your chosen control method to steer the appearing",
    "segments onto their corresponding templates and place",
    "them there.",
    "",
    "Remember that you can rotate the segments if they",
    "won't fit as they appear.",
};

// ---- minigames ----------------------------------------------------------------------------
static const char* const kPanelQuiva[] = {
    "Can you see the patterns in apparent chaos? The sky is full of",
    "random pieces. Your goal is to rotate them into five connected",
    "loops.",
    "",
    "Your rotations are limited: use more than you have and the",
    "game is over. When you complete a valid loop, its space is",
    "filled with new pieces and the loop's size in pieces is added",
    "to your rotations. So the bigger the loops you make and the",
    "fewer rotations you spend on them, the better you will do",
    "and the longer you will last.",
    "",
    "The difficulty level affects the minimum size of a loop for it to",
    kDifficultyFirst,
    kDifficultySecond,
};
// The entry with '%c' is filled with the abandon key when the lines are built. A line may hold one
// such mark, as only the first is replaced.
static const char* const kPanelTesa[] = {
    "The sky is full and you must empty it. Do this by rotating the",
    "pieces into loops. A completed loop vanishes, and the pieces",
    "next to it fall into the gap, first from top to bottom and",
    "then from right to left.",
    "Loops formed by the falling pieces vanish too, giving you a",
    "combo with a score multiplier.",
    "",
    "While the sky has no empty space, your first loop may take",
    "any number of rotations. After that, each new loop has a",
    "fixed maximum number of rotations, and using them all up",
    "costs you a life.",
    "",
    "You begin the game with seven lives. Each time you lose a life,",
    "either by running out of rotations or by pressing '%c', the pile",
    "of pieces grows or gets shuffled, each in turn. Straight",
    "pieces that end up in the corners of the pile are turned",
    "into curves.",
    "",
    "The difficulty level affects the number of rotations you have for",
    kDifficultyFirst,
};
// Has a key mark but no difficulty marker, which fits the null difficulty pointer of its row in
// kIntroPanels.
static const char* const kPanelKumo[] = {
    "Your objective is to get rid of all those clouds that block the",
    "sunlight. To your help you have 15 groups of droplets and",
    "15 stars. These will appear alternatingly.",
    "",
    "Use the droplets to shape the clouds and the stars to mark them",
    "for removal. To succeed you must remove five pieces of cloud",
    "with every star you drop.",
    "",
    "You can take as long as you like over each move, but your",
    "score depends on the time that passes between two cloud",
    "removals. The faster you play the round, the more points",
    "you will earn.",
    "",
    "You can skip the current piece by pressing '%c'. This won't lose",
    "it for good, since it comes back later, but it costs one of",
    "your three lives.",
    "",
    "The difficulty level affects the droplet pattern. Each pattern",
    "shapes the clouds in its own way.",
};
// With twenty entries this is, like kPanelTesa, among the longest tables. The limit is
// kIntroMaxLines, 24, and entries beyond it would be dropped silently.
static const char* const kPanelPipe[] = {
    "Lead the liquid from pump to drain by rotating the pipes it flows",
    "through. At the start you have a few seconds to look at the",
    "pipes. Then the bell rings and the red circular pumps push",
    "liquid out in all open directions.",
    "",
    "Each flow must reach one of the brown drains. You may turn",
    "the pipes before and during the flow, but not while they hold",
    "liquid. If liquid escapes into the sky, the game is over.",
    "Your score follows the distance the flows travel, but each",
    "rotation costs you a few points.",
    "",
    "Once the last pump is connected to a drain, time speeds up",
    "and every unit the liquid travels from then on scores much",
    "more than before, so connecting all the pumps quickly pays",
    "off.",
    "",
    "The difficulty level affects the timer and flow speeds as well as the",
    "number of flows and the distance between pumps and drains. At",
    kDifficultyFirst,
    kDifficultySecond,
};
// Holds neither markers nor key marks, so its lines are passed on as they stand and use no
// scratch.
static const char* const kPanelFall[] = {
    "It's an odd day for gravity. Segments drop from the right side of",
    "the sky and come to rest on the left.",
    "When you complete a loop it vanishes, and the pieces resting",
    "on it fall into the gap it leaves. Loops formed by falling",
    "pieces vanish as well, and together they make a combo with",
    "a score multiplier.",
    "",
    "Now and then a star, a rotator or a segment with a multiplier",
    "comes instead of a regular segment. These work just as they",
    "do in the regular game.",
    "",
    "The game level rises every so often as you drop segments and",
    "make loops. Higher levels, like higher difficulty levels, drop",
    "the segments faster and in more",
    "complex patterns. How high can you go?",
};

// The lines chosen by the difficulty, 0 to 5.
static const char* const kQuivaDifficulty[kDifficultyCount][2] = {
    {"count. At 'very easy' it must be at least 6 pieces in size.",
     "Smaller loops lower your score and won't add any rotations."},
    {"count. At 'easy' it must be at least 8 pieces in size. Smaller",
     "loops lower your score and won't add any rotations."},
    {"count. At 'medium' it must be at least 10 pieces in size. Smaller",
     "loops lower your score and won't add any rotations."},
    {"count. At 'hard' it must be at least 14 pieces in size. Smaller",
     "loops lower your score and won't add any rotations."},
    {"count. At 'very hard' it must be at least 16 pieces in size.",
     "Smaller loops lower your score and won't add any rotations."},
    {"count. At 'even harder' it must be at least 20 pieces in size.",
     "Smaller loops lower your score and won't add any rotations."},
};
// The second strings are empty because kPanelTesa has no kDifficultySecond marker; they fill the
// pair and are not shown.
static const char* const kTesaDifficulty[kDifficultyCount][2] = {
    {"making each loop. At 'very easy' this number is 40.", ""},
    {"making each loop. At 'easy' this number is 30.", ""},
    {"making each loop. At 'medium' this number is 20.", ""},
    {"making each loop. At 'hard' this number is 15.", ""},
    {"making each loop. At 'very hard' this number is 10.", ""},
    {"making each loop. At 'even harder' this number is 5.", ""},
};
// Each pair completes the sentence that kPanelPipe leaves open with "At", so the first string
// begins with the quoted level name.
static const char* const kPipeDifficulty[kDifficultyCount][2] = {
    {"'very easy' only one flow is active and the distance to the drain", "is short."},
    {"'easy' only one flow is active but the distance to the drain is", "long."},
    {"'medium' two flows are active but the distance to each of the", "drains is short."},
    {"'hard' two flows are active and the distance to each of the drains", "is long."},
    {"'very hard' three flows are active but the distance to each of the", "drains is short."},
    {"'even harder' four flows are active but the distance to each of", "the drains is short."},
};

// Supplies two neighbouring fields at once, lines and count, in that order. The argument must be a
// real array: with a pointer, sizeof would give the pointer's size and a wrong count.
#define VL_PANEL(lines) lines, (int)(sizeof lines / sizeof lines[0])

// Indexed by panel id, with an unused row 0 so that ids start at 1. The practice rows have a null
// title, so titles must be fetched through IntroTitle. The line count follows from the table, but
// the height is a literal, so adding lines to a panel calls for a new H as well.
const tIntroPanel kIntroPanels[kIntroPanelCount + 1] = {
    {0, 0, 0, "", nullptr, 0, nullptr},
    {220, 372, 0, nullptr, VL_PANEL(kPanel1), nullptr},
    {235, 392, 0, nullptr, VL_PANEL(kPanel2), nullptr},
    {203, 387, 0, nullptr, VL_PANEL(kPanel3), nullptr},
    {270, 410, 30, nullptr, VL_PANEL(kPanel4), nullptr},
    {180, 367, 0, nullptr, VL_PANEL(kPanel5), nullptr},
    {185, 367, 0, nullptr, VL_PANEL(kPanel6), nullptr},
    {168, 367, 0, nullptr, VL_PANEL(kPanel7), nullptr},
    {220, 370, 0, nullptr, VL_PANEL(kPanel8), nullptr},
    {180, 372, 0, nullptr, VL_PANEL(kPanel9), nullptr},
    {199, 393, 0, nullptr, VL_PANEL(kPanel10), nullptr},
    {216, 375, 0, nullptr, VL_PANEL(kPanel11), nullptr},
    {205, 378, 0, nullptr, VL_PANEL(kPanel12), nullptr},
    {290, 427, 35, nullptr, VL_PANEL(kPanel13), nullptr},
    {356, 404, 53, nullptr, VL_PANEL(kPanel14), nullptr},
    {202, 388, 0, nullptr, VL_PANEL(kPanel15), nullptr},
    {300, 430, 35, "Quiva", VL_PANEL(kPanelQuiva), kQuivaDifficulty},
    {391, 435, 75, "Tesa", VL_PANEL(kPanelTesa), kTesaDifficulty},
    {366, 433, 58, "Kumo", VL_PANEL(kPanelKumo), nullptr},
    {388, 448, 62, "Pipe", VL_PANEL(kPanelPipe), kPipeDifficulty},
    {316, 448, 40, "Fall", VL_PANEL(kPanelFall), nullptr},
};

#undef VL_PANEL

// Panel 14's highlighted bonus names: the rows drawn in pieces at fixed
// offsets from the panel's left edge.
const tIntroPieceRow kIntroPieceRows[kIntroPieceRowCount] = {
    {2, 2, {{25, "size", 1}, {52, "bonus. This multiplier is incremented by 0.5 as you", 0}}},
    {4, 3, {{25, "get a", 0}, {60, "speed", 1}, {97, "combo. Finally you complete the third loop", 0}}},
    {7, 4, {{25, "consisting of a x2.0", 0}, {145, "uniformity", 1}, {208, "bonus and a x2.5", 0}, {316, "clarity", 1}}},
};

// Practice titles come from kPracticeRounds and minigame titles from the panel table. Any other id
// gives an empty string rather than null, so the result can be read without a check.
const char* IntroTitle(int id) {
  if (id >= 1 && id <= kPracticeRoundCount) return kPracticeRounds[id].title;
  if (id > kPracticeRoundCount && id <= kIntroPanelCount) return kIntroPanels[id].title;
  return "";
}

// The key hint and the lines naming the abandon key: its binding as a
// character between the quotes (a key-picture code draws as the picture);
// no key leaves the quotes empty.
static void KeyLineFormat(char* out, int size, const char* format) {
  // Only the first mark is looked for. The text is later passed as an argument and not as the
  // format, so any other percent sign in it is copied literally.
  const char* mark = strstr(format, "%c");
  const int code = gSettings.keys[kKeySlotAbandon];
  // Text without a mark is copied unchanged, cut to the buffer size if it is too long.
  if (mark == nullptr) {
    snprintf(out, size, "%s", format);
    return;
  }
  // The length of the text before the mark: for "Press '%c' to end" it is 7, up to and including
  // the opening quote. The tail starts at mark + 2, just past the two characters of the mark.
  const int head = (int)(mark - format);
  // Code 0 needs its own branch, because writing it with %c would put a terminator in mid-line and
  // lose the rest. With code 65 the hint reads "Press 'A' to end", with 0 it reads "Press '' to
  // end".
  if (code != 0) snprintf(out, size, "%.*s%c%s", head, format, (char)code, mark + 2);
  else snprintf(out, size, "%.*s%s", head, format, mark + 2);
}

// Walks the panel's table and replaces the marker and key lines with text for the current
// settings. Plain lines are stored as pointers into the tables and formatted ones as pointers into
// out->scratch, so the result is valid only as long as out exists and is not rebuilt. Copying the
// struct would leave such pointers aimed at the old one.
int IntroLinesBuild(int id, tIntroLines* out) {
  // Cleared before the id is checked, so a rejected id leaves an empty list instead of the
  // previous panel's lines.
  out->count = 0;
  if (id < 1 || id > kIntroPanelCount) return 0;
  const tIntroPanel& p = kIntroPanels[id];
  int difficulty = gSettings.difficulty;
  // A setting outside the table falls back to the first level, which keeps the index below valid.
  if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = 0;
  // The next free scratch slot. Each formatted line needs its own, since earlier entries still
  // point at theirs. Panel 2 uses the most, two of the four: the best score and the key hint.
  int scratch = 0;
  // Stops at the end of the table or when the output array is full, whichever comes first.
  for (int i = 0; i < p.count && out->count < kIntroMaxLines; i++) {
    const char* line = p.lines[i];
    // Compares pointers, which is why the marker must be the very array named in the table.
    if (line == kBestLine) {
      // A best of 0 counts as no result yet and picks a sentence without a number; being a
      // literal, it takes no scratch slot.
      if (gSettings.practiceBest == 0) {
        line = "bit faster. How many loops can you last?";
      } else {
        snprintf(out->scratch[scratch], kIntroLineBytes, "bit faster. How many can you last? Best so far is %d.\n",
                 (int)gSettings.practiceBest);
        // Points at the slot just filled, then moves on so that the next formatted line does not
        // overwrite it.
        line = out->scratch[scratch++];
      }
    } else if (line == kDifficultyFirst || line == kDifficultySecond) {
      // Assumes a difficulty table: a panel whose lines hold these markers must not have a null
      // pointer in that field. For the Quiva panel at difficulty 2 the first marker becomes the
      // line about 'medium' and 10 pieces.
      line = p.difficulty[difficulty][line == kDifficultyFirst ? 0 : 1];
    } else if (strstr(line, "%c") != nullptr) {
      // Reached only for lines that are not markers. The text in the table stays untouched, as the
      // filled-in copy goes to scratch, so a changed key binding shows the next time the lines are
      // built.
      KeyLineFormat(out->scratch[scratch], kIntroLineBytes, line);
      line = out->scratch[scratch++];
    }
    out->lines[out->count++] = line;
  }
  // Only practice panels get the hint, and only if both the blank line and the hint fit. Panel 14,
  // the longest of them, reaches 16 + 2 = 18 of 24.
  if (id <= kPracticeRoundCount && out->count + 2 <= kIntroMaxLines) {
    out->lines[out->count++] = "";
    // Goes through the same formatter as the table lines, so an unbound key leaves empty quotes
    // here too.
    KeyLineFormat(out->scratch[scratch], kIntroLineBytes, "Press '%c' to end the round and return to the tutorial.");
    // The slot number is not advanced because nothing is formatted after this; another formatted
    // line added below would have to advance it first.
    out->lines[out->count++] = out->scratch[scratch];
  }
  // The same number as out->count, returned so that the caller can loop over the lines directly.
  return out->count;
}
