// The title menu: the stones on the left (tutorial, top scores, settings,
// exit), the balloon that is the play item and the drawing of loops that
// opens the about box. The keyboard moves a selection with Up and Down; the
// mouse lights what it is over and acts on a press released on the same
// item. Ten mouse moves without the keys hand the menu to the mouse.
#include "title/title.h"

#include "dialogs/dialogs.h"
#include "platform/input.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/blocks.h"
#include "title/title_internal.h"

// Turns arrow keys, pointer position and button events into one menu target and acts on mouse
// clicks. The keyboard's target is the selection; the mouse's is the hover and pressed item or the
// balloon's own two flags, and each side clears the other when it takes over. TitleUpdate runs the
// keys first, then the hover, then polls an event for the move count and the buttons, so a click
// acts on the hover found before its event was polled. Enter and Space on a selection are handled
// in the title logic.
int gTitleMenuSelection;
int gTitleMenuHover;
int gTitleMenuPressed;
int gTitleMenuLast;
int gTitleMenuMoveCount;
double gTitleKeyGuardUp;
double gTitleKeyGuardDown;

// Selections and hover items.
enum {
  kSelectNone = 0,
  kSelectPlay = 1,
  kSelectScores = 2,
  kSelectSettings = 3,
  kSelectExit = 4,
  // Out of numeric order: on screen the tutorial stands between play and scores, which is why
  // SelectionMove treats it apart.
  kSelectTutorial = 6,
};
enum {
  kItemNone = 0,
  // Scores, settings and exit are their selection less 1, and FirstSelection relies on that. Play
  // has no item number and about has no selection.
  kItemScores = 1,
  kItemSettings = 2,
  kItemExit = 3,
  kItemAbout = 4,
  kItemTutorial = 5,
};

constexpr int kMenuTickColumn = 4;
constexpr int kAboutTickColumn = 10;
constexpr int kBalloonColumnWidth = 53;

void TitleHoverTick(int column) { gTitleSamplePlay(kSoundClick, column, kHoverTickFactor); }
void TitleButtonSound() { gTitleSamplePlay(kSoundTitleButton, kButtonColumn, kButtonFactor); }

void AboutBoxOpen() {
  gAboutOpen = 1;
  // Hover is not updated while the box is open, so a leftover item would stay lit behind it.
  gTitleMenuHover = kItemNone;
  gTitleMenuPressed = kItemNone;
  CreditsStart();
  AboutOpenReset();
}

static void MenuMouseClear() {
  gTitleMenuHover = kItemNone;
  gTitleMenuPressed = kItemNone;
  gTitleBalloon.hover = 0;
  gTitleBalloon.pressed = 0;
}

static void GuardDown(double* timer, double dt) {
  if (*timer == 0) return;
  *timer -= dt;
  // Must end at exactly 0, since TitleMenuKeys compares the guards with 0.
  if (*timer <= 0) *timer = 0;
}

// One move of the selection; false when the key leads nowhere.
static bool SelectionMove(bool up) {
  int& s = gTitleMenuSelection;
  const int before = s;
  if (gSettings.hideTutorial) {
    if (up && s > kSelectPlay) s--;
    else if (!up && s < kSelectExit) s++;
  } else if (up) {
    // The order is 1, 6, 2, 3, 4 without wrapping. The tutorial must be tested first: 6 is also
    // above kSelectScores and would step to 5, which is no selection.
    if (s == kSelectTutorial) s = kSelectPlay;
    else if (s > kSelectScores) s--;
    else if (s == kSelectScores) s = kSelectTutorial;
  } else {
    if (s == kSelectPlay) s = kSelectTutorial;
    else if (s == kSelectTutorial) s = kSelectScores;
    else if (s < kSelectExit) s++;
  }
  return s != before;
}

// The selection a first key press starts from.
static int FirstSelection() {
  if (gTitleMenuHover >= kItemScores && gTitleMenuHover <= kItemExit) return gTitleMenuHover + 1;
  if (gTitleMenuPressed >= kItemScores && gTitleMenuPressed <= kItemExit) return gTitleMenuPressed + 1;
  if (gTitleBalloon.hover || gTitleBalloon.pressed) return kSelectPlay;
  // Resumes where the keyboard left off, unless the mouse has lit an item since.
  if (gTitleMenuLast != 0) return gTitleMenuLast;
  return kSelectNone;
}

void TitleMenuKeys(double dt) {
  // Read before the guards count down: a guard of 10 blocks ten full steps, so a held key moves
  // again on the eleventh. TitleUpdate zeroes the guard of a released key, so quick taps are not
  // held back.
  const bool up = gTitleKeyGuardUp == 0 && ActionKeyDown(kActionUp);
  const bool down = gTitleKeyGuardDown == 0 && ActionKeyDown(kActionDown);
  GuardDown(&gTitleKeyGuardUp, dt);
  GuardDown(&gTitleKeyGuardDown, dt);
  if (!up && !down) return;
  if (gTitleMenuSelection == kSelectNone) {
    // Must come before MenuMouseClear, which wipes the hover and press it reads.
    const int first = FirstSelection();
    MenuMouseClear();
    gTitleMenuMoveCount = kMenuMoveHandOver;
    if (first == kSelectNone) {
      // Nothing to start from: this press only shows settings.
      gTitleMenuSelection = kSelectSettings;
      gTitleKeyGuardUp = up ? kKeyGuardTicks : 0;
      gTitleKeyGuardDown = up ? 0 : kKeyGuardTicks;
      TitleHoverTick(kMenuTickColumn);
      return;
    }
    gTitleMenuSelection = first;
  }
  // The first press also moves: with the pointer on scores it starts from 2, and Down selects
  // settings (3). Up wins if both keys are down.
  if (SelectionMove(up)) {
    MenuMouseClear();
    TitleHoverTick(kMenuTickColumn);
  }
  gTitleMenuMoveCount = kMenuMoveHandOver;
  gTitleKeyGuardUp = up ? kKeyGuardTicks : 0;
  gTitleKeyGuardDown = up ? 0 : kKeyGuardTicks;
}

void TitleMenuMoveCount(const tInputEvent* event) {
  if (event->type != kEventMouseMove || gTitleMenuMoveCount <= 0) return;
  if (--gTitleMenuMoveCount != 0) return;
  // A held arrow key refills the count, so the mouse cannot take over meanwhile.
  if (ActionKeyDown(kActionUp) || ActionKeyDown(kActionDown)) {
    gTitleMenuMoveCount = kMenuMoveHandOver;
    return;
  }
  gTitleMenuLast = gTitleMenuSelection;
  gTitleMenuSelection = kSelectNone;
}

// The stones lean: their edges rise toward the right by 1 in 10 (tutorial
// hidden) or 1 in 8 (tutorial shown). All bounds are exclusive.
struct tStoneArea {
  int item;
  int left, right;
  int top, bottom;  // at x = 160
};

static const tStoneArea kStonesHidden[] = {
    {kItemScores, 155, 263, 367, 401},
    {kItemSettings, 172, 256, 414, 449},
    {kItemExit, 197, 243, 461, 495},
};
static const tStoneArea kStonesShown[] = {
    {kItemTutorial, 170, 253, 367, 397},
    {kItemScores, 158, 265, 402, 432},
    {kItemSettings, 176, 260, 434, 465},
    {kItemExit, 198, 245, 467, 494},
};

// The about item: rectangles along the outline of the drawn loops, bounds inclusive.
struct tAboutArea {
  int left, right, top, bottom;
};

static const tAboutArea kAboutAreas[] = {
    {463, 490, 318, 328}, {455, 503, 328, 338}, {451, 474, 338, 344}, {444, 469, 344, 368},
    {453, 501, 365, 375}, {468, 475, 360, 365}, {465, 495, 375, 383}, {475, 490, 383, 387},
    {483, 507, 358, 365}, {489, 507, 337, 358}, {481, 489, 337, 345}, {518, 545, 308, 318},
    {510, 558, 318, 328}, {506, 529, 328, 334}, {499, 524, 334, 358}, {508, 556, 355, 365},
    {523, 530, 350, 355}, {520, 550, 365, 373}, {530, 545, 373, 377}, {538, 565, 348, 355},
    {544, 567, 327, 348}, {536, 544, 327, 335},
};

int TitleStoneAt(int x, int y) {
  const bool hidden = gSettings.hideTutorial != 0;
  const tStoneArea* stones = hidden ? kStonesHidden : kStonesShown;
  const int count = hidden ? 3 : 4;
  // In the four-stone layout x = 240 gives a rise of 10, so scores reach from 392 to 422 there
  // instead of 402 to 432.
  const int rise = (x - 160) / (hidden ? 10 : 8);  // truncated toward zero
  for (int i = 0; i < count; i++) {
    const tStoneArea& s = stones[i];
    if (x > s.left && x < s.right && y > s.top - rise && y < s.bottom - rise) return s.item;
  }
  return kItemNone;
}

bool TitleAboutItemAt(int x, int y) {
  for (const tAboutArea& a : kAboutAreas)
    if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom) return true;
  return false;
}

bool TitleBalloonAt(int x, int y) {
  return x > gTitleBalloon.x + 3 && x < gTitleBalloon.x + 76 && y > gTitleBalloon.y + 25 &&
         y < gTitleBalloon.y + 60;
}

int TitleBalloonTickColumn() {
  // A balloon at x = 400 gives column 7; positions off either side are clamped.
  int column = (int)(gTitleBalloon.x / kBalloonColumnWidth);
  if (column < 1) column = 1;
  if (column > 15) column = 15;
  return column;
}

void TitleMenuHover() {
  if (gDialog != nullptr || gAboutOpen || gAlert != 0 || gInputEvent.x == 0) return;
  // A keyboard selection yields only to a fresh mouse move with both arrows up; otherwise a
  // resting pointer would take it back at the next step.
  if (gTitleMenuSelection != kSelectNone &&
      (gInputEvent.type != kEventMouseMove || ActionKeyDown(kActionUp) || ActionKeyDown(kActionDown)))
    return;
  const int x = gInputEvent.x;
  const int y = gInputEvent.y;
  const int hoverBefore = gTitleMenuHover;
  const uint8_t balloonBefore = gTitleBalloon.hover;
  if (gTitleMenuSelection == kSelectNone) gTitleBalloon.hover = 0;
  const int stone = TitleStoneAt(x, y);
  // While something is held, only that same item can light. Stones are tested before the balloon,
  // and the balloon before the about item.
  if (stone != kItemNone && !gTitleBalloon.pressed &&
      (gTitleMenuPressed == kItemNone || gTitleMenuPressed == stone)) {
    if (hoverBefore != stone) TitleHoverTick(kMenuTickColumn);
    gTitleMenuHover = stone;
    gTitleMenuSelection = kSelectNone;
    gTitleMenuLast = kSelectNone;
    return;
  }
  gTitleMenuHover = kItemNone;
  if (TitleBalloonAt(x, y) && gTitleMenuPressed == kItemNone) {
    if (!balloonBefore) TitleHoverTick(TitleBalloonTickColumn());
    gTitleBalloon.hover = 1;
    gTitleMenuSelection = kSelectNone;
    gTitleMenuLast = kSelectNone;
    return;
  }
  if (TitleAboutItemAt(x, y) && !gTitleBalloon.pressed &&
      (gTitleMenuPressed == kItemNone || gTitleMenuPressed == kItemAbout)) {
    if (hoverBefore != kItemAbout) TitleHoverTick(kAboutTickColumn);
    gTitleMenuHover = kItemAbout;
    gTitleMenuSelection = kSelectNone;
    gTitleMenuLast = kSelectNone;
  }
}

static bool Within(int x, int y, int left, int right, int top, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// A release is the left button going up, or a move with it up (a button
// released outside the window is released by the next move).
static bool Release(const tInputEvent* event) {
  return event->type == kEventLeftUp || (event->type == kEventMouseMove && event->leftButton == 0);
}

int TitleMenuButtons(const tInputEvent* event) {
  const int x = event->x;
  const int y = event->y;
  if (event->type == kEventLeftDown) {
    // The figure's face and eyes are tested before the balloon, so a click there does not press a
    // balloon passing over them.
    if (Within(x, y, 517, 535, 191, 202) || Within(x, y, 547, 564, 190, 202))
      gTitleState.clickReaction = kFacePokeTicks;
    else if (Within(x, y, 643, 665, 303, 325))
      gTitleState.eyeSpinLeft = kEyeSpinTicks;
    else if (Within(x, y, 690, 712, 272, 294))
      gTitleState.eyeSpinRight = kEyeSpinTicks;
    else if (gTitleBalloon.hover) {
      TitleButtonSound();
      gTitleBalloon.pressed = 1;
    }
  }
  if (gTitleBalloon.pressed && Release(event)) {
    TitleButtonSound();
    // Released off the balloon, the press is dropped and no game starts.
    if (gTitleBalloon.hover) return TitleGameStart();
    gTitleBalloon.pressed = 0;
  }
  if (event->type == kEventLeftDown && gTitleMenuHover != kItemNone) {
    gTitleMenuPressed = gTitleMenuHover;
    TitleButtonSound();
  }
  if (gTitleMenuPressed != kItemNone && Release(event)) {
    TitleButtonSound();
    const int item = gTitleMenuPressed;
    gTitleMenuPressed = kItemNone;
    // Dragging off the item before the release cancels the click, though the release still sounds.
    if (item != gTitleMenuHover) return kTitleStay;
    switch (item) {
      case kItemScores: ScoresDialogToggle(); break;
      case kItemSettings: SettingsDialogToggle(); break;
      case kItemTutorial: TutorialDialogToggle(); break;
      case kItemAbout: AboutBoxOpen(); break;
      case kItemExit:
        // Keeps later calls of TitleFrame and TitleUpdate returning kTitleQuit as well.
        gQuitRequested = 1;
        return kTitleQuit;
      default: break;
    }
  }
  return kTitleStay;
}
