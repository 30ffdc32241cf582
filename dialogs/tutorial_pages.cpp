// The tutorial's nine pages: their labels, piece pictures, preset list,
// practice buttons and demonstration box, each page ending with its arrows
// and Close button. What plain widgets cannot show (green keywords, key
// caps, the mascot) is drawn by the page-extras widget (tutorial_extras.cpp).
#include "dialogs/tutorial.h"

#include <cstdio>

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "platform/input.h"
#include "resources/settings.h"
#include "sky/segment.h"

// Starts at 0, so the box first appears unticked. TutorialPageKeys binds its check box to this
// int, and DialogAddControl copies it into the box's state whenever that page is built, so the
// value outlasts the page's widgets.
int gTutorialDemoBox;

// The hint text for this id reads gTutorialDemoBox, so the number has to stay in step with the
// hint code.
constexpr int kHintDemoBox = 49;
constexpr int kPresetListWidth = 115;
constexpr int kPresetListStyle = 7;
// Also the row index of the extra custom item: the fixed presets fill rows 0 to 3 and the custom
// one goes into row 4, within the 10 rows of a tDialogList.
constexpr int kPresetCount = 4;

// The widget carries no data and keeps zero width and height, because DialogAddControl has no case
// for its type. DialogInput has none either, so it takes no events. Pages that use it add it
// before their labels.
static void ExtrasAdd(tDialog* d) { DialogAddControl(d, 0, 0, kWidgetPageExtras, nullptr, nullptr, nullptr, 0, 0); }

// The cast only serves the void* parameter. DialogAddControl copies the text into a caption record
// and measures that copy, so the caller's string need not outlive the call.
static tWidget* Label(tDialog* d, int dx, int dy, const char* text, bool dimmed = false) {
  tWidget* w = DialogAddControl(d, dx, dy, kWidgetLabel, (void*)text, nullptr, nullptr, 0, 0);
  if (dimmed) w->disabled = 1;
  return w;
}

// One label, placed from the dialog's corner. Two entries with the same dy form one line of text
// with a gap between them, which is left for what the page-extras widget draws.
struct tPageLine {
  int dx, dy;
  const char* text;
  bool dimmed;
};

// N is deduced from the array argument, so a line can be added to a page's table without updating
// a count. The widgets returned by Label are dropped here; a label that needs a shortcut or a
// buddy is added on its own, as on the controls page.
template <int N>
static void Labels(tDialog* d, const tPageLine (&lines)[N]) {
  for (const tPageLine& l : lines) Label(d, l.dx, l.dy, l.text, l.dimmed);
}

// One practice button: its round, place, width, letter and which
// occurrence of the letter is underlined (0: the first).
struct tPracticeButton {
  // Decides in PracticeButtonsAdd which page shows the button and is also the index into
  // gPracticeButtons, so it must lie inside that array.
  int round;
  const char* text;
  int dx, dy;
  // Width of the middle part. DialogAddControl adds 34 for the ends: 94 gives a widget 128 wide,
  // so the button at 340 reaches to 468.
  int width;
  char key;
  char occurrence;
  // Not unique in the table: four rounds use 7. The bound gPracticeButtons entry is what tells the
  // rounds apart.
  uint8_t kind;
};

// The row order is the order in which a page's buttons join the widget chain. Each text is copied
// into a 30-byte field, so at most 29 characters of it are kept.
static const tPracticeButton kPracticeButtons[] = {
    {kRoundCrossings, "Try making loops! ", 340, 154, 94, 'l', 0, 7},
    {kRoundRushHour, "Try the timer! ", 350, 197, 74, 'T', 3, 8},
    {kRoundLastStand, "Try the end! ", 360, 240, 54, 'E', 2, 9},
    {kRoundClouds, "Try droplets! ", 380, 60, 72, 'd', 0, 7},
    {kRoundBalloons, "Try balloons! ", 380, 110, 72, 'b', 0, 8},
    {kRoundGroups, "Try rotators! ", 380, 160, 72, 'R', 2, 9},
    {kRoundBlanks, "Try expanders! ", 380, 210, 72, 'e', 0, 10},
    {kRoundFixedPieces, "Try morphs! ", 380, 260, 72, 'm', 0, 11},
    {kRoundFrost, "Try frozen! ", 380, 41, 72, 'f', 0, 7},
    {kRoundSteel, "Try steel! ", 380, 90, 72, 's', 0, 8},
    {kRoundSums, "Try multipliers! ", 380, 138, 72, 'm', 0, 9},
    {kRoundStar, "Try stars! ", 380, 186, 72, 'a', 0, 10},
    {kRoundMystery, "Try mysteries! ", 380, 234, 72, 'T', 2, 11},
    {kRoundCombos, "Try the combo system! ", 155, 210, 130, 'c', 0, 7},
    {kRoundScatter, "Try the controls! ", 345, 80, 91, 'c', 0, 21},
};

// Both ends are included, so passing the same round twice picks a single button. The choice is a
// numeric range and relies on the order of the round constants: a round numbered between a page's
// first and last appears on that page as soon as it has a row in the table.
static void PracticeButtonsAdd(tDialog* d, int firstRound, int lastRound) {
  for (const tPracticeButton& b : kPracticeButtons) {
    if (b.round < firstRound || b.round > lastRound) continue;
    // Adding the button sets its bound int to 0, so a press left over from an earlier visit is
    // cleared when the page is built again.
    DialogAddControl(d, b.dx, b.dy, kWidgetButton, DialogButtonNew(b.width, b.text, b.kind),
                     &gPracticeButtons[b.round], nullptr, b.key, b.occurrence);
  }
}

// A piece picture at (17, dy) showing segment id at (x, y).
static void PictureAdd(tDialog* d, int dy, double x, double y, int id) {
  // The 17 and dy place the 40-pixel widget, with dy as its bottom edge, while x and y go into the
  // segment record. That record belongs to the widget from here on and returns to the picture pool
  // in WidgetFree.
  DialogAddControl(d, 17, dy, kWidgetPiece, SegmentObjectCreate(x, y, id), nullptr, nullptr, 0, 0);
}

// Nothing after the dialog acts on the event that led here in this tick.
static void PendingEventHide() { gInputEvent.type = kEventNone; }

// The page at the front of the row: it is the one that passes true for the Back arrow, as the keys
// page does for Next. The other pages pass false for both.
void TutorialPageWelcome(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 17, "Welcome to Velmora!", false},
      {0, 44, "This tutorial will teach you the basics of the game and offers", false},
      {0, 61, "you the chance to practise the controls and to", false},
      {0, 78, "try out the elements of the game. For more detail,", false},
      {0, 95, "see the instructions that came with the game.", false},
      {0, 122, "To navigate the different sections of the tutorial, click on the cloud tabs that", false},
      {0, 139, "line this window. If you are new to the game, we suggest that you read these", false},
      {0, 156, "in order, beginning with", false},
      {0, 183, "To exit the tutorial, click on the", false},
      {223, 183, "button. You can return here at any", false},
      {0, 200, "time from the title screen menu.", false},
      {0, 227, "Have fun!", false},
      {0, 254, "If you don't have or don't want to use a mouse, press", true},
      {332, 254, "to skip to the section", true},
      {0, 271, "on keyboard navigation.", true},
  };
  Labels(d, kLines);
  TutorialBackAdd(d, true);
  TutorialNextAdd(d, false);
  TutorialCloseAdd(d);
  // Overwrites the type of the global event, so code that reads gInputEvent later in the tick
  // finds nothing to do. The keys page ends the same way.
  PendingEventHide();
}

// The index is the value kept in gSettings.controlPreset, from 0 for the numpad to 3 for the
// mouse. Reordering these captions without the presets would make the list select the wrong one.
static const char* const kPresetItems[kPresetCount] = {"keyboard: numpad", "keyboard: wasd", "keyboard: azkl",
                                                       "mouse"};

// Fills the captions and count, and may correct the stored preset so that it names a row that
// exists. If the setting says custom but the detected controls equal preset 1, no custom row is
// added and the setting becomes 1, so the list opens on "keyboard: wasd". A detected value outside
// the known ones leaves the four rows and the setting alone.
void TutorialPresetListFill(tDialogList* list, int detected) {
  for (int i = 0; i < kPresetCount; i++) snprintf(list->items[i], kListCaptionLength, "%s", kPresetItems[i]);
  list->count = kPresetCount;
  // Both custom kinds share row 4, since the controls can match just one of them at a time; only
  // the caption differs.
  if (detected == kControlPresetCustom || detected == kControlPresetCustom + 1) {
    snprintf(list->items[kPresetCount], kListCaptionLength, "%s",
             detected == kControlPresetCustom ? "mouse: custom" : "keyboard: custom");
    list->count = kPresetCount + 1;
  } else if (detected >= 0 && detected < kPresetCount && gSettings.controlPreset == kControlPresetCustom) {
    // Has to happen before the list widget is added, because that is when the setting is copied
    // into the list's selection.
    gSettings.controlPreset = detected;
  }
}

// Built label by label and without the page-extras widget, because one of its labels needs a
// shortcut and a buddy. The list works directly on gSettings.controlPreset, so there is no
// separate step here that applies a choice.
void TutorialPageControls(tDialog* d) {
  Label(d, 0, 17, "Before we move on to the rules of the game it is a good thing if you know how");
  Label(d, 0, 34, "to control it. You have a selection of control configurations to choose from in");
  Label(d, 0, 51, "the drop-down menu below. This is the active");
  // Has the same shortcut letter as the list. The list does not exist yet at this point, so the
  // buddy link is set once it has been added.
  tWidget* setUp = DialogAddControl(d, 270, 51, kWidgetLabel, (void*)"set-up:", nullptr, nullptr, 's', 0);
  DialogAddControl(d, 0, 74, kWidgetControlsDiagram, nullptr, nullptr, nullptr, 0, 0);
  // The count given here is provisional; TutorialPresetListFill sets it to 4 or 5.
  tDialogList* list = DialogListNew(kPresetListWidth, kPresetCount, kPresetListStyle);
  TutorialPresetListFill(list, ControlPresetDetect());
  setUp->buddy = DialogAddControl(d, 165, 80, kWidgetList, list, &gSettings.controlPreset, nullptr, 's', 0);
  PracticeButtonsAdd(d, kRoundScatter, kRoundScatter);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
}

// The text starts at 81, which leaves the top of the page free. The practice buttons stand to the
// right of the shorter lines, from 340 on.
void TutorialPageRules(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 81, "The game is as easy to learn as anything, though not for this lacking", false},
      {0, 98, "in depth: loop segments of random shapes keep arriving in the sky,", false},
      {0, 115, "and you place them so that they join up into closed loops.", false},
      {0, 142, "A loop that is closed disappears with all its pieces and leaves", false},
      {0, 159, "room in the sky for the segments still to come.", false},
      {0, 185, "A segment still being positioned when its time runs out is", false},
      {0, 202, "forfeit, and losing it costs you one of your lives.", false},
      {0, 228, "The game is over when no lives are left, or when the sky is so", false},
      {0, 245, "full that no new segment fits into it.", false},
      {0, 271, "If you haven't already, do try the buttons above for some hands-on experience.", true},
  };
  Labels(d, kLines);
  PracticeButtonsAdd(d, kRoundCrossings, kRoundLastStand);
  TutorialCloseAdd(d);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
}

// Picture, text group and practice button for a piece are placed separately, so moving one row
// means changing all three. The first line of each group is indented to leave room for the piece's
// name, 97 for the morph and 114 for the expander, and the lines below it go back to 50.
void TutorialPageSpecials(tDialog* d) {
  ExtrasAdd(d);
  Label(d, 0, 17, "Apart from some seventy-odd regular segments, many special pieces may appear:");
  // Five pictures take five of the eight records in the picture pool, so a page has room for three
  // more before the pool runs out, which is fatal.
  PictureAdd(d, 46, 70, 40, kSegDroplet);
  PictureAdd(d, 116, 70, 110, kSegBalloon);
  PictureAdd(d, 146, 70, 140, kSegRotator);
  PictureAdd(d, 196, 70, 190, kSegStraightExpander);
  PictureAdd(d, 246, 70, 240, kSegMorph);
  static const tPageLine kLines[] = {
      {102, 42, "turns into a cloud when placed, destroying", false},
      {50, 59, "anything beneath and occupying valuable space.", false},
      {50, 76, "Remove with a star.", false},
      {101, 102, "lifts any regular piece up and away from", false},
      {50, 119, "the game. Use this to get rid of badly placed pieces.", false},
      {101, 152, "rotates any regular piece except a crossing", false},
      {50, 169, "90 degrees in the direction pointed to by the arrows.", false},
      {114, 200, "the ends of this piece extend when placed", false},
      {50, 217, "making it useful for filling large gaps in a loop.", false},
      {97, 248, "tries to turn into the most useful regular piece", false},
      {50, 265, "possible wherever you place it.", false},
  };
  Labels(d, kLines);
  PracticeButtonsAdd(d, kRoundClouds, kRoundFixedPieces);
  TutorialCloseAdd(d);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
}

// Laid out like the other specials page, with the same indents for the names.
void TutorialPageRareSpecials(tDialog* d) {
  ExtrasAdd(d);
  Label(d, 0, 271, "Some incredibly rare and amazingly powerful specials are left to surprise you.", true);
  // The frozen, steel and multiplier pieces are pictured with ordinary shapes: a curve, a crossing
  // and a straight. The calls pass just the shape id, so nothing here marks them as special.
  PictureAdd(d, 27, 70, 40, kSegCurve);
  PictureAdd(d, 77, 70, 110, kSegCrossing);
  PictureAdd(d, 127, 70, 140, kSegStraight);
  PictureAdd(d, 177, 70, 190, kSegStar);
  PictureAdd(d, 227, 70, 240, kSegMystery);
  static const tPageLine kLines[] = {
      {99, 31, "comes in three temperatures and thaws into", false},
      {50, 48, "the next warmer type when used in a loop.", false},
      {86, 79, "does not disappear when used in a loop unless", false},
      {50, 96, "it's all steel. Transform into a regular piece with a star.", false},
      {112, 127, "if part of a loop, the entire loop score is", false},
      {50, 144, "multiplied by its value.", false},
      {82, 175, "removes clouds or segments, boosts your score,", false},
      {50, 192, "thaws frozen pieces, or even gives you an extra life.", false},
      {106, 223, "triggers one of a dozen effects, ranging", false},
      {50, 240, "from the highly helpful to the downright disastrous.", false},
  };
  Labels(d, kLines);
  PracticeButtonsAdd(d, kRoundFrost, kRoundMystery);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
}

// Text alone, without pictures or practice buttons. Lines within a paragraph are 17 apart, the
// height of a label, and paragraphs 29, as from 68 to 97, so an inserted line shifts all those
// below it.
void TutorialPageScoring(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 34, "The simple rule of scoring is:", false},
      {0, 51, "A loop you close later in the game has a higher base", false},
      {0, 68, "score than an earlier loop of the same size.", false},
      {0, 97, "The level goes up as you place segments and/or complete loops,", false},
      {0, 114, "whichever suits your style of play better. Either way the game", false},
      {0, 131, "grows a little more demanding with every level.", false},
      {0, 160, "The level does not change the score of a loop itself, but it", false},
      {0, 177, "raises many of the bonus multipliers and the additional scores,", false},
      {0, 194, "such as the one you get for clearing the whole sky.", false},
      {0, 223, "Higher levels also give you less time to place each segment,", false},
      {0, 240, "bring longer and more complex segments, and deal more of the", false},
      {0, 257, "special pieces.", false},
  };
  Labels(d, kLines);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
}

// The text jumps from 160 to 237 to make room for the practice button. Its bottom edge is at 210
// and it is 23 high, so it covers 187 to 210, while the label at 237 begins at 220.
void TutorialPageBonuses(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 17, "Some notable feats, like making a symmetric loop or lasting through", false},
      {0, 34, "many levels without losing a life, are rewarded with special", false},
      {0, 51, "These come as as a multiplier that applies to the base score of the ", false},
      {0, 68, "just created loop.", false},
      {0, 97, "Simultaneous or consecutive bonuses are even more valuable as they add to", false},
      {0, 114, "the current multiplier before it is applied. This is called a", false},
      {0, 143, "When you score your first bonus in a combo sequence, a frog jumps in with", false},
      {0, 160, "a sign displaying the active multiplier. The frog stays, and", false},
      {0, 237, "Nearly twenty different kinds of bonuses are there to be awarded. With some", false},
      {0, 254, "luck and some planning the multiplier can grow without any limit,", false},
      {0, 271, "and that is the key to the really big scores.", false},
  };
  Labels(d, kLines);
  PracticeButtonsAdd(d, kRoundCombos, kRoundCombos);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
}

void TutorialPageSettings(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 17, "Reach the", false},
      {109, 17, "from the title screen menu. Here's where you adjust", false},
      {0, 34, "sound volumes, toggle full screen, customize controls, and much more.", false},
      {0, 93, "Worth a closer look is the", false},
      {218, 93, "tab under which you can set the game", false},
      {0, 110, "difficulty, choose what rules are active, and control how often the various", false},
      {0, 127, "pieces come. Many of these options are locked when you start out;", false},
      {0, 144, "each one unlocks once you complete a particular task, and pointing", false},
      {0, 161, "at a locked option with the mouse reveals what that task is.", false},
      {0, 186, "Of special note are the", false},
      {209, 186, "and", false},
      {276, 186, "sections. In the first you can", false},
      {0, 203, "choose between the regular game and a variety of minigames, all with", false},
      {0, 220, "rules of their own; in the second you can alter the rules of the", false},
      {0, 237, "regular game, removing the timer or allowing online scores. The mode", false},
      {0, 254, "of most interest to a beginner - activate", false},
      {280, 254, "which offers placement", false},
      {0, 271, "suggestions during play.", false},
  };
  Labels(d, kLines);
  TutorialNextAdd(d, false);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
}

// Here the gaps for key caps are mostly runs of spaces inside a single label. Their number decides
// how wide a gap is and where the following words fall, so editing the text can move words under a
// cap.
void TutorialPageKeys(tDialog* d) {
  ExtrasAdd(d);
  static const tPageLine kLines[] = {
      {0, 44, "When appropriate,       or       confirms a selection, an entry, or closes a dialog.", false},
      {0, 61, "In the same vein       cancels a selection, closes a dialog or exits the game.", false},
      {0, 88, "On the title screen, use             to select an option and confirm it with       or", false},
      {0, 105, "Alternatively, use one of these shortcuts:", false},
      {0, 132,
       "         tutorial          settings          scores           about            play            exit",
       false},
      {0, 159, "Choose dialog tabs with       -       or             for upper tabs and       +", false},
      {0, 176, "for lower. All dialog elements have shortcuts. Hold       to see these in context.", false},
      {0, 203, "Some dialog elements, mainly in the", false},
      {279, 203, "tab, come with helpful hints.", false},
      {0, 220, "View these by holding       while pressing the element's shortcut. Press       +", false},
      {0, 237, "to see which elements have hints.", false},
  };
  Labels(d, kLines);
  // Bound to the global int, so the box comes up as it was left. The caption is copied like a
  // label's.
  tWidget* box = DialogAddControl(d, 10, 264, kWidgetCheckBox,
                                  (void*)"try using the keyboard to mark this box and then to read its hint",
                                  &gTutorialDemoBox, nullptr, 'b', 'b');
  // Widget records come zeroed from the pool and DialogAddControl takes no hint id, so it is set
  // afterwards.
  box->hintId = kHintDemoBox;
  TutorialNextAdd(d, true);
  TutorialBackAdd(d, false);
  TutorialCloseAdd(d);
  PendingEventHide();
}
