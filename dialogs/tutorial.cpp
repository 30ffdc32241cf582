// The tutorial dialog's shell: opening on the page last shown, its nine
// page tabs chosen by mouse, digits and arrows, its frame and captions, the
// arrows and Close button every page ends with, and the piece pictures.
#include "dialogs/tutorial.h"

#include "dialogs/dialogs_internal.h"
#include "dialogs/widgets.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "render/effect_pools.h"
#include "render/piece_anim.h"
#include "render/puffs.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/sound_table.h"
#include "resources/text.h"
#include "sky/segment.h"

// Keeps one of nine pages on show and swaps its widgets when another is picked. TutorialDialogOpen
// builds the tab clouds and frame, then selects and builds the page held in
// gSettings.tutorialPage. Later, TutorialDialogLogic turns an event into a page number, with 0 for
// none, and TutorialPageChoose frees the old controls before building the new page. The page shown
// is d->upperTab, which DialogTabSelect sets. These two globals are what the Back and Next arrows
// are bound to.
int gTutorialBackPressed;
int gTutorialNextPressed;

// Must equal kLayoutTutorial in dialogs/tabs.cpp, or the underlines would come from another
// layout's table.
constexpr int kTutorialLayout = 16;
constexpr int kTitleBandTutorial = 3;
constexpr double kHoverTickFactor = 0.08;
constexpr int kPictureClockPhases = 8;

// One page tab: the cloud span, the hit rectangle (bounds inclusive), the
// hover tick's pan column and the caption.
struct tTutorialTab {
  const char* caption;
  int cloudX0, cloudX1, cloudY;
  int x0, x1, y0, y1;
  int pan;
  int captionX, captionY;
};

// Page n is entry n - 1, here as in kBuilders and in the underline table of dialogs/tabs.cpp, so a
// change of order has to be made in all three. The first five tabs stand along the top, the last
// four along the bottom.
static const tTutorialTab kTutorialTabs[kTutorialPages] = {
    {"Introduction", 156, 251, 115, 142, 255, 96, 134, 4, 166, 124},
    {"Controls", 275, 349, 115, 261, 353, 96, 134, 6, 286, 124},
    {"How to play", 375, 472, 115, 361, 476, 96, 134, 8, 382, 124},
    {"Pieces I", 495, 563, 115, 491, 567, 96, 134, 10, 507, 124},
    {"Pieces II", 593, 660, 115, 589, 664, 96, 134, 13, 600, 124},
    {"Scoring", 156, 229, 473, 142, 233, 454, 492, 4, 169, 482},
    {"Combos", 258, 331, 473, 244, 335, 454, 492, 6, 270, 482},
    {"Settings", 360, 433, 473, 346, 437, 454, 492, 8, 372, 482},
    {"Keyboard navigation", 515, 660, 473, 501, 664, 454, 492, 12, 522, 482},
};

// Only adds the page's content. Controls of an earlier page must be freed first, as
// TutorialPageChoose does; an out-of-range page adds nothing.
void TutorialPageBuild(tDialog* dialog, int page) {
  typedef void (*tPageBuilder)(tDialog*);
  static const tPageBuilder kBuilders[kTutorialPages] = {
      TutorialPageWelcome,  TutorialPageControls, TutorialPageRules,    TutorialPageSpecials, TutorialPageRareSpecials,
      TutorialPageScoring,  TutorialPageBonuses,  TutorialPageSettings, TutorialPageKeys,
  };
  if (dialog == nullptr || page < 1 || page > kTutorialPages) return;
  kBuilders[page - 1](dialog);
}

tDialog* TutorialDialogOpen(tDialogDrawFn draw, tDialogLogicFn logic, tInputEvent* event) {
  tDialog* d = DialogOpenFramed(kDialogTutorial, draw, logic);
  for (int n = 1; n <= kTutorialPages; n++) {
    const tTutorialTab& tab = kTutorialTabs[n - 1];
    // Fills tabPuffs before DialogTabSelect below, which lights the chosen tab through these
    // lists.
    DialogCloudStripHorizontal(tab.cloudX0, tab.cloudX1, tab.cloudY, 0, 0, &d->tabPuffs[n - 1]);
  }
  DialogCloudFrameBuild(433, 430);
  // A damaged settings file may hold any page; it opens on the first.
  if (gSettings.tutorialPage < 1 || gSettings.tutorialPage > kTutorialPages) gSettings.tutorialPage = 1;
  // Silent, so opening plays no click and the underline appears without sliding.
  DialogTabSelect(&d, gSettings.tutorialPage, 1, kTutorialLayout);
  TutorialPageBuild(d, gSettings.tutorialPage);
  // An x of 0 counts as no pointer position, so nothing is replayed.
  if (event && event->x != 0) DialogOpenReplayMove(d, event);
  return d;
}

static void TutorialPageChoose(tDialog* d, int page) {
  // The tab just clicked was the hovered one. It becomes the page shown, which TutorialTabAt
  // skips, so its hover is dropped here rather than staying green until the next mouse move.
  d->hoveredTab = 0;
  DialogControlsFree(d);
  // Stored at every change, so the next opening starts on this page.
  gSettings.tutorialPage = page;
  DialogTabSelect(&d, page, 0, kTutorialLayout);
  TutorialPageBuild(d, page);
}

// The page whose tab holds (x, y), skipping the page shown; 0 none.
static int TutorialTabAt(const tDialog* d, int x, int y) {
  // The rectangles don't overlap, so the first match is the only one.
  for (int n = 1; n <= kTutorialPages; n++) {
    if (n == d->upperTab) continue;
    const tTutorialTab& tab = kTutorialTabs[n - 1];
    if (x >= tab.x0 && x <= tab.x1 && y >= tab.y0 && y <= tab.y1) return n;
  }
  return 0;
}

// Gives the page a key asks for, or 0 when nothing would change: '4' gives 4 unless page 4 is
// already shown, Left does nothing on page 1 and Right nothing on page 9.
static int TutorialKeyPage(const tDialog* d, const tInputEvent* e) {
  if (e->type == kEventChar && e->character >= '1' && e->character <= '9') {
    const int page = e->character - '0';
    return page == d->upperTab ? 0 : page;
  }
  if (e->type != kEventKey) return 0;
  if (e->key == kKeyLeft && d->upperTab >= 2) return d->upperTab - 1;
  if (e->key == kKeyRight && d->upperTab <= kTutorialPages - 1) return d->upperTab + 1;
  return 0;
}

// Returns 1 only when the page changed. Mouse moves return 0 even when they alter the hover.
uint8_t TutorialDialogLogic(tDialog* d, tInputEvent* e) {
  if (d == nullptr || e == nullptr) return 0;
  switch (e->type) {
    case kEventMouseMove: {
      const int page = TutorialTabAt(d, e->x, e->y);
      // Ticks once on entering a tab. Moves within it find the same hoveredTab and stay silent, as
      // does leaving for empty space.
      if (page != d->hoveredTab && page != 0) SamplePlay(kSoundClick, kTutorialTabs[page - 1].pan, kHoverTickFactor);
      d->hoveredTab = page;
      return 0;
    }
    case kEventLeftDown: {
      const int page = TutorialTabAt(d, e->x, e->y);
      if (page == 0) return 0;
      TutorialPageChoose(d, page);
      return 1;
    }
    case kEventChar:
    case kEventKey: {
      // An open list or a focused text field needs the digits and arrows for itself.
      if (d->listOpen || d->focus) return 0;
      const int page = TutorialKeyPage(d, e);
      if (page == 0) return 0;
      TutorialPageChoose(d, page);
      return 1;
    }
    default:
      return 0;
  }
}

void TutorialTabsDraw(tDialog* d) {
  for (int n = 1; n <= kTutorialPages; n++) {
    const tTutorialTab& tab = kTutorialTabs[n - 1];
    TextDraw(tab.captionX, tab.captionY, tab.caption, d->hoveredTab == n ? kTextStyleGreen : kTextStyleBlue);
  }
}

// Painted from back to front: the frame, the clouds, then the captions over their clouds.
void TutorialDialogDraw(tDialog* d) {
  DialogTileFrameDraw(kTitleBandTutorial, 585, 56);
  CloudsDraw(155, 155, 500, 280, gDialogPuffs, kDialogPuffCount);
  TutorialTabsDraw(d);
}

// ---- the buttons every page ends with ---------------------------------------------------------

constexpr double kArrowWidth = -14;
constexpr int kArrowsDy = 293;
constexpr double kCloseButtonWidth = 30;

// The arrow is added like any other button and disabled afterwards. The hover is cleared too, so a
// disabled arrow doesn't keep a highlight it got while being added.
static tWidget* ArrowAdd(tDialog* d, int dx, const char* text, uint8_t kind, int* bound, bool disabled) {
  tWidget* w = DialogAddControl(d, dx, kArrowsDy, kWidgetButton, DialogButtonNew(kArrowWidth, text, kind), bound,
                                nullptr, 0, 0);
  if (disabled) {
    w->disabled = 1;
    w->hover = 0;
  }
  return w;
}

void TutorialBackAdd(tDialog* d, bool disabled) {
  ArrowAdd(d, 466, "Back", kButtonBack, &gTutorialBackPressed, disabled);
}

void TutorialNextAdd(tDialog* d, bool disabled) {
  ArrowAdd(d, 488, "Next", kButtonNext, &gTutorialNextPressed, disabled);
}

// Close is bound to the dialog's own result rather than to a page global, and the widget is kept
// in gDialogCloseButton.
void TutorialCloseAdd(tDialog* d) {
  gDialogCloseButton = DialogAddControl(d, -40, 373, kWidgetButton,
                                        DialogButtonNew(kCloseButtonWidth, "Close", kButtonClose), &d->result,
                                        nullptr, 0, 0);
}

// ---- piece pictures ---------------------------------------------------------------------------

tSegment* SegmentObjectCreate(double x, double y, int id) {
  tSegment* segment = DialogPictureSegmentNew();
  // Drawn and target positions start equal, so the picture has no distance to travel.
  segment->drawX = x;
  segment->drawY = y;
  segment->targetX = x;
  segment->targetY = y;
  segment->id = id;
  // Each cell draws its own random phase, so the cells don't all animate in step.
  for (int i = 0; i < 9; i++) {
    const int phase = RandMod(kPictureClockPhases);
    segment->cellClock[i] = phase;
  }
  switch (id) {
    case kSegStraight:
      segment->multipliers[4] = 2;
      // gSegmentShapes is global, not part of this segment: the write outlasts the picture and
      // reaches whatever else reads that shape. The curve below does the same.
      gSegmentShapes[0][1][1] = 1;  // the horizontal straight
      break;
    case kSegCurve:
      segment->ice = 2;
      gSegmentShapes[1][1][1] = 6;  // the top-left curve
      break;
    case kSegCrossing:
      segment->ice = 4;  // steel
      break;
    case kSegStar:
      segment->targetAngle = 1;
      break;
    default:
      break;
  }
  return segment;
}

void DialogPicturesAnimate(tDialog* dialog, double dt) {
  // Written as !(dt > 0) so that a NaN step is turned away along with zero and negative ones.
  if (dialog == nullptr || !(dt > 0)) return;
  for (tWidget* w = dialog->firstWidget; w; w = w->next)
    if (w->type == kWidgetPiece) PictureSegmentAnimate(w, dt);
}
