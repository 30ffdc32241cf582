// The three pages of the settings dialog: gameplay (game type, difficulty,
// modes, frequencies), controls (the ring of key slots, mouse options,
// speeds) and presentation (display, sound, network).
#include <cstdio>

#include "dialogs/settings_dialog.h"
#include "dialogs/widgets.h"
#include "resources/records.h"
#include "resources/sound.h"

// Builds the widgets of the three settings pages. Each page function creates its labels, check
// boxes and lists through DialogAddControl, handing most inputs a pointer straight into gSettings,
// so a widget and its setting share one value with no copying step here. Widgets whose state
// depends on other settings are also stored in gSettingsWidgets, which has to be filled before
// SettingsDialogRefresh is called. Positions, letters and setting indices of the repetitive rows
// come from static tables, and the pages finish by adding a Close button near or at the end.
tSettingsWidgetRefs gSettingsWidgets;

// With the sound unusable both level lists show this, which stays 0.
static int gSoundLevelScratch;

// Handed to DialogListNew as the list's style. Lists of the same sort share a number: both speed
// lists use 1, both volume lists 2 and the nine frequency lists 6.
enum {
  kListStyleSpeeds = 1,
  kListStyleSoundLevels = 2,
  kListStyleConnection = 3,
  kListStyleDifficulty = 4,
  kListStyleGameType = 5,
  kListStyleFrequency = 6,
};

// Zero-based position of "use this proxy:" in kConnections. If that list is reordered, this must
// move with it, or the proxy field is enabled for the wrong choice.
constexpr int kConnectionProxy = 2;
constexpr int kHintUnlockAll = 41;
constexpr int kHintMouseOption = 21;
constexpr double kProxyWidth = 365;

// Allocates a list of count captions and copies each one in, cutting it to kListCaptionLength - 1
// characters plus the terminator. The items array must hold at least count strings, since nothing
// here checks its end.
static tDialogList* ListMake(int width, int style, const char* const* items, int count) {
  tDialogList* list = DialogListNew(width, count, style);
  for (int i = 0; i < count; i++) snprintf(list->items[i], kListCaptionLength, "%s", items[i]);
  return list;
}

// The text pointer is passed on with its const cast away, so give it strings that outlive the
// dialog; the callers here use literals. Headings without a letter pass 0 as key.
static tWidget* Label(tDialog* d, double dx, double dy, const char* text, char key, char key2 = 0,
                      tWidget* buddy = nullptr) {
  return DialogAddControl(d, dx, dy, kWidgetLabel, (void*)text, nullptr, buddy, key, key2);
}

// The box works on the int that bound points at, so that int must outlive the widget. Callers pass
// fields of the global settings or unlock state.
static tWidget* Box(tDialog* d, double dx, double dy, const char* text, int* bound, char key, char key2 = 0) {
  return DialogAddControl(d, dx, dy, kWidgetCheckBox, (void*)text, bound, nullptr, key, key2);
}

// The button is bound to the dialog's result field. Each call overwrites gDialogCloseButton, so
// the global refers to the page built last.
tWidget* SettingsCloseButtonAdd(tDialog* d) {
  gDialogCloseButton = DialogAddControl(d, -40, 373, kWidgetButton, DialogButtonNew(30, "Close", kButtonClose),
                                        &d->result, nullptr, 0, 0);
  return gDialogCloseButton;
}

// ---- gameplay --------------------------------------------------------------------------------------

// The frequency lists in page order: kFreq index, position and letter.
struct tFrequencyRow {
  // Selects both the bound gSettings.frequencies element and the slot in frequencyLists.
  int index;
  // Position of the list; its label is placed 3 higher, so a list at 233 has its label at 230.
  int dx, dy;
  char key;
  const char* label;
  // The label stands left of its list, with one offset for each column: 5, 190 or 363.
  int labelDx;
};

// Three columns of three rows, each column listed top to bottom. Because every row carries its own
// index, rows can be reordered without binding a list to the wrong setting, but an index must not
// appear twice.
static const tFrequencyRow kFrequencyRows[9] = {
    {kFreqDroplets, 80, 233, 'p', "droplets", 5},   {kFreqStars, 80, 263, 'a', "stars", 5},
    {kFreqExpanders, 80, 293, 'x', "expanders", 5}, {kFreqBalloons, 251, 233, 'n', "balloons", 190},
    {kFreqRotators, 251, 263, 'r', "rotators", 190}, {kFreqMystery, 251, 293, 'y', "mystery", 190},
    {kFreqFrozen, 412, 233, 'f', "frozen", 363},    {kFreqMorphs, 412, 263, 'm', "morphs", 363},
    {kFreqSteel, 412, 293, 'e', "steel", 363},
};

struct tModeBox {
  int index;
  int dx, dy;
  const char* text;
  char key;
};

// Three columns at 20, 205 and 378, in creation order and not strictly in screen order: golden, in
// the third column, comes before decay, in the second. The index ties a box to its setting, not
// the row number.
static const tModeBox kModeBoxes[9] = {
    {kModeHelpful, 20, 99, "helpful", 'h'},  {kModeTimeless, 20, 123, "timeless", 't'},
    {kModeDebris, 20, 147, "debris", 'b'},   {kModeGolden, 378, 123, "golden", 'l'},
    {kModeDecay, 205, 99, "decay", 'c'},     {kModeWind, 205, 123, "wind", 'w'},
    {kModeWinter, 205, 147, "winter", 'i'},  {kModeOnline, 378, 147, "online", 'o'},
    {kModeVicious, 378, 99, "vicious", 'v'},
};

// Builds the gameplay page in an order that matters: the widgets the refresh works on are created
// and stored first, then SettingsDialogRefresh runs, and the frequency labels come last because
// each takes its finished list as buddy. Returns the Close button.
tWidget* SettingsTabGameplay(tDialog* d) {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  Label(d, 5, 26, "game type", 'g');
  Label(d, 184, 26, "difficulty", 'd');
  r.modesLabel = Label(d, 5, 73, "MODES", 0);
  r.frequencyLabel = Label(d, 5, 200, "FREQUENCY", 0);

  static const char* const kTypes[6] = {"regular", "quiva", "tesa", "kumo", "pipe", "fall"};
  // Runs parallel to kTypes, so both must be changed together; "regular" has tip 0, "quiva" 44 and
  // "fall" 48.
  static const int kTypeTips[6] = {0, 44, 45, 46, 47, 48};
  tDialogList* types = ListMake(45, kListStyleGameType, kTypes, 6);
  for (int i = 0; i < 6; i++) types->itemTips[i] = kTypeTips[i];
  r.gameTypeList = DialogAddControl(d, 80, 29, kWidgetList, types, &gSettings.gameType, nullptr, 'g', 0);

  static const char* const kLevels[6] = {"very easy", "easy", "medium", "hard", "very hard", "even harder"};
  r.difficultyList = DialogAddControl(d, 245, 29, kWidgetList, ListMake(70, kListStyleDifficulty, kLevels, 6),
                                      &gSettings.difficulty, nullptr, 'd', 0);
  // The refresh sets the item locks; the page is built with them already.
  static const char* const kAmounts[5] = {"none", "less", "default", "more", "lots"};
  // Every list gets its own caption copy, while the bound value picks the amount, for example 2
  // for "default".
  for (const tFrequencyRow& f : kFrequencyRows) {
    r.frequencyLists[f.index] =
        DialogAddControl(d, f.dx, f.dy, kWidgetList, ListMake(45, kListStyleFrequency, kAmounts, 5),
                         &gSettings.frequencies[f.index], nullptr, f.key, f.key);
  }
  // Bound to gUnlock and not to gSettings, unlike the other inputs on this page.
  r.unlockAllBox = Box(d, 378, 24, "unlock all", &gUnlock.unlockAll, 'u', 'u');
  r.unlockAllBox->hintId = kHintUnlockAll;
  for (const tModeBox& m : kModeBoxes)
    r.modeBoxes[m.index] = Box(d, m.dx, m.dy, m.text, &gSettings.modes[m.index], m.key, m.key);
  SettingsDialogRefresh(d);
  // List and label are given the same letter, and the list is passed as the label's buddy.
  for (const tFrequencyRow& f : kFrequencyRows)
    Label(d, f.labelDx, f.dy - 3, f.label, f.key, f.key, r.frequencyLists[f.index]);
  return SettingsCloseButtonAdd(d);
}

// ---- controls ----------------------------------------------------------------------------------------

// The key slots in creation order with their place and binding; the ring
// runs in kRingOrder.
struct tKeySlotPlace {
  int slot;
  int dx, dy;
  // Only the up-left slot has a letter, the same 'k' as the KEYBOARD heading.
  char key;
};

// Creation order, with abandon first. The direction slots surround the point 120, 110, which
// itself stays empty. A slot left out here would remain null and crash the linking loop.
static const tKeySlotPlace kKeySlotPlaces[13] = {
    {kKeySlotAbandon, 300, 110, 0},   {kKeySlotUpLeft, 90, 80, 'k'},    {kKeySlotUp, 120, 80, 0},
    {kKeySlotUpRight, 150, 80, 0},    {kKeySlotLeft, 90, 110, 0},       {kKeySlotRight, 150, 110, 0},
    {kKeySlotDownLeft, 90, 140, 0},   {kKeySlotDown, 120, 140, 0},      {kKeySlotDownRight, 150, 140, 0},
    {kKeySlotTurnRight, 50, 110, 0},  {kKeySlotTurnLeft, 190, 110, 0},  {kKeySlotDrop, 120, 180, 0},
    {kKeySlotPause, 300, 80, 0},
};

// Each slot must appear exactly once; a missing one would drop out of the ring and a repeated one
// would cut it short.
static const int kRingOrder[13] = {kKeySlotUpLeft,    kKeySlotUp,        kKeySlotUpRight, kKeySlotLeft,
                                   kKeySlotRight,     kKeySlotDownLeft,  kKeySlotDown,    kKeySlotDownRight,
                                   kKeySlotTurnRight, kKeySlotTurnLeft,  kKeySlotDrop,    kKeySlotPause,
                                   kKeySlotAbandon};

// Builds the controls page: key slots first, then their links, then the speed lists, and finally
// the disabled states for the current mouse setting. Returns the Close button.
tWidget* SettingsTabControls(tDialog* d) {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  Label(d, 5, 26, "KEYBOARD", 'k');
  Label(d, 5, 240, "MOUSE", 0);
  Box(d, 20, 267, "mouse control", &gSettings.mouseControl, 'm');
  r.mouseBoxes[0] = Box(d, 170, 267, "swap buttons", &gSettings.swapButtons, 'p');
  r.mouseBoxes[1] = Box(d, 378, 267, "accelerate", &gSettings.mouseAccelerate, 'a');
  r.mouseBoxes[2] = Box(d, 170, 291, "middle click for next segment", &gSettings.middleClickNext, 'i');
  r.mouseBoxes[3] = Box(d, 378, 291, "wheel rotate", &gSettings.wheelRotate, 'w');
  // Indexed by kKeySlot value, so the linking below does not depend on creation order.
  tWidget* slots[kKeySlotCount] = {};
  for (const tKeySlotPlace& p : kKeySlotPlaces)
    slots[p.slot] = DialogAddControl(d, p.dx, p.dy, kWidgetKey, DialogKeySlotNew(), &gSettings.keys[p.slot], nullptr,
                                     p.key, 0);
  // Linking needs a second pass because a slot may point to one created later. The modulo closes
  // the ring: with 13 slots, i = 12 gives (12 + 1) % 13 = 0, so abandon leads back to up-left.
  for (int i = 0; i < kKeySlotCount; i++)
    ((tDialogKeySlot*)slots[kRingOrder[i]]->data)->next = slots[kRingOrder[(i + 1) % kKeySlotCount]];
  ((tDialogKeySlot*)slots[kKeySlotAbandon]->data)->chain = 1;
  Label(d, 329, 78, "pause game", 0);
  Label(d, 329, 108, "abandon segment", 0);
  r.speedLabels[0] = Label(d, 300, 152, "movement speed", 'o');
  r.speedLabels[1] = Label(d, 300, 182, "rotation speed", 'r');
  DialogAddControl(d, 0, 0, kWidgetMoveArrows, nullptr, nullptr, nullptr, 0, 0);
  static const char* const kSpeeds[3] = {"low", "medium", "high"};
  r.speedLists[0] = DialogAddControl(d, 412, 155, kWidgetList, ListMake(45, kListStyleSpeeds, kSpeeds, 3),
                                     &gSettings.movementSpeed, nullptr, 'o', 0);
  r.speedLists[1] = DialogAddControl(d, 412, 185, kWidgetList, ListMake(45, kListStyleSpeeds, kSpeeds, 3),
                                     &gSettings.rotationSpeed, nullptr, 'r', 0);
  // The mouse options and the key speeds exclude each other: without mouse control the four mouse
  // boxes are disabled and get a hint, with it the speed labels and lists are disabled. The "mouse
  // control" box itself stays enabled so the choice can be reversed.
  if (!gSettings.mouseControl) {
    for (tWidget* w : r.mouseBoxes) {
      w->disabled = 1;
      w->hintId = kHintMouseOption;
    }
  } else {
    for (tWidget* w : r.speedLabels) w->disabled = 1;
    for (tWidget* w : r.speedLists) w->disabled = 1;
  }
  return SettingsCloseButtonAdd(d);
}

// ---- presentation ----------------------------------------------------------------------------------

tWidget* SettingsTabSound(tDialog* d) {
  tSettingsWidgetRefs& r = gSettingsWidgets;
  // Reduced to 0 or 1 for direct use as a disabled flag. Sound widgets are still created when
  // sound is unusable, just disabled.
  const int mute = gSoundDisabled ? 1 : 0;
  Label(d, 250, 26, "SOUND", 0)->disabled = mute;
  Label(d, 5, 26, "PRESENTATION", 0);
  Label(d, 5, 211, "NETWORK", 0);
  Box(d, 20, 61, "full screen", &gSettings.windowMode, 'f');
  Box(d, 20, 85, "hide cursor when playing", &gSettings.hideCursor, 'h');
  Box(d, 20, 109, "accelerate score", &gSettings.accelerateScore, 'a');
  Box(d, 20, 133, "hide tutorial", &gSettings.hideTutorial, 't');
  Box(d, 20, 157, "hide minigame rules", &gSettings.hideMinigameRules, 'r');
  Label(d, 250, 63, "music volume", 'm')->disabled = mute;
  Label(d, 250, 127, "SFX volume", 'v')->disabled = mute;
  Box(d, 265, 151, "flip speakers", &gSettings.flipSpeakers, 'i')->disabled = mute;
  Box(d, 265, 87, "stop music during pause", &gSettings.pauseMusic, 'p')->disabled = mute;
  r.updateBox = Box(d, 265, 240, "update scores automatically", &gSettings.autoUpdateScores, 'u');
  Label(d, 5, 242, "connection", 'c');
  // The proxy label and field are usable only while the connection setting is 2.
  const int proxyOff = gSettings.connection != kConnectionProxy ? 1 : 0;
  r.proxyLabel = Label(d, 5, 272, "proxy", 'x');
  r.proxyLabel->disabled = proxyOff;
  static const char* const kLevels[4] = {"off", "low", "medium", "high"};
  // Reset at every build so that muted lists start at "off". Pointing them here leaves the stored
  // music and SFX levels untouched.
  gSoundLevelScratch = 0;
  int* music = mute ? &gSoundLevelScratch : &gSettings.musicLevel;
  int* effects = mute ? &gSoundLevelScratch : &gSettings.sfxLevel;
  DialogAddControl(d, 338, 66, kWidgetList, ListMake(45, kListStyleSoundLevels, kLevels, 4), music, nullptr, 'm', 0)
      ->disabled = mute;
  DialogAddControl(d, 338, 130, kWidgetList, ListMake(45, kListStyleSoundLevels, kLevels, 4), effects, nullptr, 'v',
                   0)
      ->disabled = mute;
  static const char* const kConnections[3] = {"direct connection", "autodetect proxy", "use this proxy:"};
  DialogAddControl(d, 93, 245, kWidgetList, ListMake(103, kListStyleConnection, kConnections, 3),
                   &gSettings.connection, nullptr, 'c', 0);
  // Close is added before the proxy field and the network status widget here, not last as on the
  // other pages.
  tWidget* close = SettingsCloseButtonAdd(d);
  // The field receives the proxy buffer and its length here, which is why no bound value is passed
  // when it is added.
  tDialogTextField* field = DialogTextFieldNew(kProxyWidth, gSettings.proxy, kProxyLength);
  field->blinkTimer = 30;
  r.proxyField = DialogAddControl(d, 95, 275, kWidgetTextField, field, nullptr, nullptr, 'x', 0);
  r.proxyField->disabled = proxyOff;
  DialogAddControl(d, 5, 287, kWidgetNetStatus, nullptr, nullptr, nullptr, 't', 0);
  (void)close;
  // Unlike the other pages, this returns the widget linked after the proxy field, read once
  // everything has been added.
  return r.proxyField->next;
}
