// The hint box: one or two lines that explain a widget, with the live
// count of an unlock task, in a small frame drawn last over the dialog.
#include <cstdio>
#include <cstring>

#include "dialogs/widgets.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"

// Hints that have their own rule; the rest are fixed texts.
enum {
  // The values are row numbers of kHintTexts, so an id and its table row must move together.
  kHintGolden = 1,
  kHintKumo = 3,
  kHintFrozen = 6,
  kHintStars = 7,
  kHintMorphs = 8,
  kHintDroplets = 9,
  kHintMystery = 11,
  kHintRotators = 12,
  kHintExpanders = 13,
  kHintBalloons = 14,
  kHintQuiva = 16,
  kHintTesa = 17,
  kHintDecay = 19,
  kHintQuivaRecord = 36,
  kHintTesaRecord = 37,
  kHintKumoRecord = 38,
  kHintPipeRecord = 40,
  kHintTutorialDemo = 49,
  kHintCount = 50,
};

// The first group of numbers decides wording: a remaining count below its constant reads as
// "more", since part of the task is then done. The Quiva and Tesa totals work differently, because
// gUnlock counts those upwards and the hint subtracts.
constexpr int kStarTask = 50000;
constexpr int kMorphMoreBelow = 5;
constexpr int kCloudTask = 200;
constexpr int kMysteryMoreBelow = 5;
constexpr int kRotatorMoreBelow = 10;
constexpr int kDecayTaskKinds = 15;  // bonus kinds the decay task starts with
constexpr int kQuivaScoreTask = 3000000;
constexpr int kTesaLoopTask = 500;
constexpr int kCaptionIndent = 65;  // "To unlock:" and its gap

// A fixed text: caption flag and lines (line 2 empty for one line).
struct tHintText {
  uint8_t captioned;
  const char* line1;
  const char* line2;
};

// Indexed by hint id. Rows with empty lines mostly belong to ids that RuleHint composes itself;
// for those the caption flag here is not read either. Row 0 also serves ids out of range.
static const tHintText kHintTexts[kHintCount] = {
    {1, "score at least 100,000", "points with a single loop."},
    {1, "clear all debris on difficulty", "hard or higher using only loops."},
    {1, "complete 50 loops in one game", "on medium difficulty or higher, default settings."},
    {1, "", ""},
    {1, "make a frozen loop", "of at least ten pieces."},
    {0, "", ""},
    {1, "", ""},
    {1, "", ""},
    {1, "", ""},
    {1, "", ""},
    {1, "complete one loop using", "nothing but steel pieces."},
    {1, "", ""},
    {1, "", ""},
    {1, "", ""},
    {1, "", ""},
    {1, "reach a combo", "count of 25.0 or higher."},
    {1, "", ""},
    {1, "", ""},
    {1, "Make a loop out", "of at least 75 pieces."},
    {1, "", ""},
    {0, "", ""},
    {0, "Turn on mouse control", "to enable this setting."},
    {0, "The default setting is used", "while playing in online mode."},
    {0, "Close the settings dialog", "to activate this change."},
    {0, "This option is not available", "during winter."},
    {0, "Measure your skill against", "other people worldwide."},
    {0, "Plan your loops without the", "pressure of a time limit."},
    {0, "Single pieces become rare.", ""},
    {0, "Capture coins for extra points.", ""},
    {0, "All appearing segments are frozen.", ""},
    {0, "Clouds shift and move.", ""},
    {0, "Pieces will randomly disappear", "from the sky."},
    {0, "Let the computer help with segment", "positioning. For beginners."},
    {0, "Get rid of the junk pieces", "scattered over the sky."},
    {0, "Only applicable to regular games.", ""},
    {0, "This option is not available", "while timeless is active."},
    {0, "", ""},
    {0, "", ""},
    {0, "", ""},
    {0, "Access to top scores", "server is denied."},
    {0, "", ""},
    {0, "Shortcut to unlocking all", "game options with no effort."},
    {0, "", ""},
    {1, "enter the global", "top ten on any difficulty level."},
    {0, "Locate the loops that almost are", "and make them briefly be."},
    {0, "Dig through the pile of pieces", "to find the nothing underneath."},
    {0, "Clear those clouds! It's a", "jigsaw puzzle in reverse."},
    {0, "Dont let a broken pipe", "segment fault that flow."},
    {0, "Gravity plays a perpendicular", "part in this piecemeal puzzle."},
    {0, "", ""},
};

// The builder's output: lines, caption, line count.
struct tHintLines {
  // Both lines point into the caller's buffers, each of which must hold size bytes.
  char* line1;
  char* line2;
  int size;
  bool captioned;
  int lines;
};

// Overlong text is cut to the buffer size. An empty second string, not a null one, makes a hint of
// one line.
static void Set(tHintLines* h, bool captioned, const char* a, const char* b) {
  h->captioned = captioned;
  snprintf(h->line1, h->size, "%s", a);
  snprintf(h->line2, h->size, "%s", b);
  h->lines = b[0] ? 2 : 1;
}

// Zero takes the singular form, like one.
static const char* Plural(int n) { return n > 1 ? "s" : ""; }

// Digits grouped by thousands: 1,234,567.
static void Grouped(char* out, int size, int n) {
  // The lower groups are padded to three digits, so 1005020 becomes 1,005,020 and not 1,5,20.
  if (n >= 1000000)
    snprintf(out, size, "%d,%03d,%03d", n / 1000000, n / 1000 % 1000, n % 1000);
  else if (n >= 1000)
    snprintf(out, size, "%d,%03d", n / 1000, n % 1000);
  else
    snprintf(out, size, "%d", n);
}

// Joins up to three remaining counts into a sentence and leaves out those at zero. Counts of 1, 2
// and 0 give "lift 1 straight and 2 curves."; 3, 2 and 1 give "lift 3 straight, 2 curves" with
// "and 1 crossing." on the second line.
static void BalloonsHint(tHintLines* h) {
  const int s = gUnlockCountdowns[kCountdownLiftStraights];
  const int c = gUnlockCountdowns[kCountdownLiftCurves];
  const int x = gUnlockCountdowns[kCountdownLiftCrossings];
  char line[128] = "lift";
  char part[64];
  h->captioned = true;
  h->lines = 1;
  h->line2[0] = 0;
  if (s == 1) {
    strcat(line, " 1 straight");
  } else if (s > 1) {
    snprintf(part, sizeof part, " %d straight", s);
    strcat(line, part);
  }
  if (c > 0) {
    // A comma is right just when crossings still follow; otherwise the curves end the list and
    // need "and".
    if (s > 0 && x > 0)
      strcat(line, ",");
    else if (s > 0)
      strcat(line, " and");
    snprintf(part, sizeof part, " %d curve%s%s", c, Plural(c), x == 0 ? "." : "");
    strcat(line, part);
  }
  if (x > 0) {
    if (s > 0 && c > 0) {
      snprintf(h->line2, h->size, "and %d crossing%s.", x, Plural(x));
      h->lines = 2;
    } else {
      snprintf(part, sizeof part, "%s %d crossing%s.", (s > 0 || c > 0) ? " and" : "", x, Plural(x));
      strcat(line, part);
    }
  }
  // "straight" can't stand alone as a noun, so it needs "pieces" when nothing follows it.
  if (c == 0 && x == 0) strcat(line, " pieces.");
  snprintf(h->line1, h->size, "%s", line);
}

static void RecordHint(const tDialog* dialog, tHintLines* h, int id) {
  // The upper tab counts difficulties from 1. A missing dialog or a tab outside the difficulties
  // shows the first one's record.
  int d = dialog ? dialog->upperTab - 1 : 0;
  if (d < 0 || d >= kDifficultyCount) d = 0;
  const tStatistics& st = gStatistics[d];
  // The Quiva numbers are the default, replaced below for the three other games.
  int played = st.quivaPlayed, won = st.quivaWon;
  if (id == kHintTesaRecord) {
    played = st.tesaPlayed;
    won = st.tesaWon;
  } else if (id == kHintKumoRecord) {
    played = st.kumoPlayed;
    won = st.kumoWon;
  } else if (id == kHintPipeRecord) {
    played = st.pipePlayed;
    won = st.pipeWon;
  }
  // Leaving here also keeps the percentage below from dividing by zero.
  if (played == 0) {
    Set(h, false, "no attempts yet", "");
    return;
  }
  char a[64], b[64];
  snprintf(a, sizeof a, "%d time%s played", played, Plural(played));
  if (won == 0)
    snprintf(b, sizeof b, "no wins yet");
  else
    snprintf(b, sizeof b, "%d time%s, %d%% won", won, Plural(won), (int)((double)won / played * 100));
  Set(h, false, a, b);
}

// The unlock tasks with counts, and the secret forms.
static void RuleHint(const tDialog* dialog, tHintLines* h, int id) {
  char a[96], b[96], n[32];
  switch (id) {
    case kHintGolden:
      // The task itself mentions debris, so it stays secret until the debris option is unlocked.
      // The secret form has no caption and so escapes the timeless and helpful replacement.
      if (!OptionUnlocked(kUnlockDebris)) {
        Set(h, false, "How to unlock will remain", "a secret for a while.");
        return;
      }
      Set(h, true, kHintTexts[id].line1, kHintTexts[id].line2);
      return;
    case kHintKumo:
      // Secret until both games that the task names are unlocked; after that the text asks for
      // whichever win is still open.
      if (!OptionUnlocked(kUnlockQuiva) || !OptionUnlocked(kUnlockTesa))
        Set(h, false, "How to unlock will remain a", "secret for a while.");
      else if (gUnlock.quivaWon)
        Set(h, true, "complete the", "Tesa game successfully.");
      else if (gUnlock.tesaWon)
        Set(h, true, "complete the", "Quiva game successfully.");
      else
        Set(h, true, "win the Quiva and Tesa", "games at least once each.");
      return;
    case kHintFrozen: {
      const int t = gUnlockCountdowns[kCountdownTemperature];
      snprintf(b, sizeof b, "by %d %s", t, t <= 1 ? "degree." : "degrees.");
      Set(h, true, "lower the temperature", b);
      return;
    }
    case kHintStars: {
      const int p = gUnlockCountdowns[kCountdownStarPoints];
      if (p == 1) {
        Set(h, true, "get one more point using stars.", "");
        return;
      }
      // With 50000 left the line is "get 50,000 points using stars."; with 12345 left it is "get
      // 12,345 more points using stars."
      if (p < 1000)
        snprintf(n, sizeof n, "%d", p);
      else
        snprintf(n, sizeof n, "%d,%03d", p / 1000, p % 1000);
      snprintf(a, sizeof a, "get %s%s points using stars.", n, p < kStarTask ? " more" : "");
      Set(h, true, a, "");
      return;
    }
    case kHintMorphs: {
      const int m = gUnlockCountdowns[kCountdownMorphLoops];
      // Five left gives "complete 5 loops with" and "morphs as the last pieces"; one left gives
      // "complete 1 more loop with" and "a morph as the last piece".
      snprintf(a, sizeof a, "complete %d%s loop%s with", m, m < kMorphMoreBelow ? " more" : "", Plural(m));
      snprintf(b, sizeof b, "%s as the last piece%s", m <= 1 ? "a morph" : "morphs", Plural(m));
      Set(h, true, a, b);
      return;
    }
    case kHintDroplets: {
      const int c = gUnlockCountdowns[kCountdownClouds];
      if (c == 1) {
        Set(h, true, "clear one more piece of cloud.", "");
        return;
      }
      snprintf(a, sizeof a, "clear %d%s pieces of cloud.", c, c < kCloudTask ? " more" : "");
      Set(h, true, a, "");
      return;
    }
    case kHintMystery: {
      const int m = gUnlockCountdowns[kCountdownMysteries];
      if (m == 1) {
        Set(h, true, "activate one new mystery effect.", "");
        return;
      }
      snprintf(a, sizeof a, "activate %d%s different", m, m < kMysteryMoreBelow ? " more" : "");
      Set(h, true, a, "mystery effects.");
      return;
    }
    case kHintRotators: {
      // "one more" is spelled out for the last loop; from ten upwards the word "more" is dropped.
      const int r = gUnlockCountdowns[kCountdownTurnLoops];
      if (r == 1)
        snprintf(a, sizeof a, "complete one more loop by");
      else
        snprintf(a, sizeof a, "complete %d%s loops by", r, r < kRotatorMoreBelow ? " more" : "");
      snprintf(b, sizeof b, "rotating the last piece%s in place.", r == 1 ? "" : "s");
      Set(h, true, a, b);
      return;
    }
    case kHintExpanders: {
      const int e = gUnlockCountdowns[kCountdownExpanded];
      if (e == 1) {
        Set(h, true, "expand one more piece.", "");
        return;
      }
      snprintf(b, sizeof b, "of %d pieces.", e);
      Set(h, true, "expand a total length", b);
      return;
    }
    case kHintBalloons:
      BalloonsHint(h);
      return;
    case kHintQuiva: {
      // Progress counts up, so the hint shows the difference: a score of 1250000 reads "get
      // another 1,750,000 points." Zero and the very last point have wordings of their own.
      const int s = gUnlock.cumulativeScore;
      if (s == 0) {
        Set(h, true, "accumulate", "three million points.");
        return;
      }
      if (s == kQuivaScoreTask - 1) {
        Set(h, true, "get one more point!", "");
        return;
      }
      Grouped(n, sizeof n, kQuivaScoreTask - s);
      snprintf(b, sizeof b, "%s points.", n);
      Set(h, true, "get another", b);
      return;
    }
    case kHintTesa: {
      const int l = gUnlock.cumulativeLoops;
      if (l == 0) {
        Set(h, true, "complete five", "hundred loops.");
      } else if (l == kTesaLoopTask - 1) {
        Set(h, true, "complete one", "more loop.");
      } else {
        snprintf(b, sizeof b, "%d loops.", kTesaLoopTask - l);
        Set(h, true, "complete another", b);
      }
      return;
    }
    case kHintDecay: {
      // Fifteen kinds left is the untouched task, "perform 15"; fourteen reads "perform another
      // 14".
      const int k = gUnlock.bonusKindsLeft;
      if (k == 1) {
        Set(h, true, "perform one more new combo.", "");
        return;
      }
      snprintf(a, sizeof a, "perform%s %d", k < kDecayTaskKinds ? " another" : "", k);
      Set(h, true, a, "different combos.");
      return;
    }
    case kHintQuivaRecord:
    case kHintTesaRecord:
    case kHintKumoRecord:
    case kHintPipeRecord:
      RecordHint(dialog, h, id);
      return;
    case kHintTutorialDemo:
      // The answer follows the state of the tutorial's checkbox at the moment of drawing.
      if (gTutorialDemoBox)
        Set(h, false, "Yep, that's how you do it!", "");
      else
        Set(h, false, "Good try, but the checkbox", "is not marked.");
      return;
    default:
      Set(h, kHintTexts[id].captioned, kHintTexts[id].line1, kHintTexts[id].line2);
      return;
  }
}

// A mode that is switched on but locked has no effect and so doesn't count.
static bool ModeInForce(int mode) { return gSettings.modes[mode] != 0 && gSettings.modeLocked[mode] == 0; }

int HintTextBuild(const tDialog* dialog, int hintId, char* line1, char* line2, int size, bool* captioned) {
  tHintLines h = {line1, line2, size, false, 1};
  line1[0] = line2[0] = 0;
  if (hintId < 0 || hintId >= kHintCount) hintId = 0;
  RuleHint(dialog, &h, hintId);
  // Unlock tasks do not count in the timeless or helpful mode.
  if (h.captioned) {
    // Timeless is tested first and gives the reason when both modes are on. Set also clears the
    // caption, so the replacement isn't shown as a task.
    if (ModeInForce(kModeTimeless))
      Set(&h, false, "This option can't be unlocked", "while timeless is active.");
    else if (ModeInForce(kModeHelpful))
      Set(&h, false, "This option can't be unlocked", "while helpful is active.");
  }
  *captioned = h.captioned;
  return h.lines;
}

// ---- drawing --------------------------------------------------------------------------------------

constexpr int kHintLineSize = 128;
constexpr double kTwoLineHeight = 37;
constexpr double kOneLineHeight = 20;

void DialogHintDraw(tDialog* dialog) {
  if (!dialog->hintShown || dialog->hintOwner == nullptr) return;
  char line1[kHintLineSize], line2[kHintLineSize];
  bool captioned = false;
  // The text is built anew at each draw, which keeps its counts current while the box is open.
  const int lines = HintTextBuild(dialog, dialog->hintOwner->hintId, line1, line2, kHintLineSize, &captioned);
  // The height and width are stored before PanelFrameDraw, which reads both from the dialog.
  dialog->hintH = lines == 1 ? kOneLineHeight : kTwoLineHeight;
  int width = TextWidth(line1) + (captioned ? kCaptionIndent : 0);
  const int second = TextWidth(line2);
  if (second > width) width = second;
  // The frame adds 33 pixels of its own to hintW. A text 150 wide gives 136 and a frame of 169,
  // from hintX + 5 to hintX + 174, around text from hintX + 15 to hintX + 165.
  dialog->hintW = width - 14;
  const int tx = (int)(dialog->hintX + 15);
  // hintY is the bottom of the box, which grows upwards. One line stands at hintY - 8; two stand
  // at hintY - 25 and hintY - 8, so the last line keeps its place.
  const int ty = (int)(dialog->hintY - dialog->hintH + 12);
  PanelFrameDraw(dialog);
  if (captioned) {
    TextDraw(tx, ty, "To unlock:", kTextStyleBlue, 0, 0, 0, 0);
    TextDraw(tx + kCaptionIndent, ty, line1, kTextStyleBlue, 1, 0, 0, 0);
  } else {
    TextDraw(tx, ty, line1, kTextStyleBlue, 1, 0, 0, 0);
  }
  if (line2[0]) TextDraw(tx, ty + 17, line2, kTextStyleBlue, 1, 0, 0, 0);
}

// Uses the lower part of the texture that open lists take their frame from, tinted slightly green.
// Position and size come from the dialog's hint fields.
void PanelFrameDraw(tDialog* dialog) {
  constexpr double kTex64 = 1.0 / 64;
  constexpr double kR = 0.93, kG = 1, kB = 0.93;
  const uint32_t tex = SlotTexture(kTexDropdown);
  const double x0 = dialog->hintX + 5;
  const double w = dialog->hintW;
  const double y0 = dialog->hintY - dialog->hintH + 5;
  struct tBand {
    double top, bottom, t0, t1;
  };
  // The middle band takes up the change in height: it is empty for a box 20 high and 17 pixels for
  // one 37 high. The bottom band starts 2 pixels early, which leaves no gap at the joint.
  const tBand bands[3] = {
      {y0 - 15, y0, 32 * kTex64, 48 * kTex64},
      {y0, dialog->hintY - 15, 49 * kTex64, 50 * kTex64},
      {dialog->hintY - 17, dialog->hintY - 5, 52 * kTex64, 1},
  };
  for (const tBand& b : bands) ThreeColumnBand(tex, x0, b.top, b.bottom, w, b.t0, b.t1, kR, kG, kB, 1);
}
