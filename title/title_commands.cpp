// The hidden words of the title screen. A small letter-sequence machine
// follows overlapping words, so a word typed after a false start is still
// read; every finished word flashes the background.
#include <cstring>

#include "platform/timing.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "title/title.h"
#include "title/title_internal.h"

enum {
  kWordNone = 0,
  kWordZimer,   // the time-source information
  kWordCwboz,   // the falling-blocks game back to its defaults
  kWordCxezx,   // the preferences back to their defaults
  kWordCxzwz,   // the statistics cleared
  kWordCxcre,   // the local top lists back to their defaults
  kWordCunlk,   // the unlock progress started again
  kWordXyzzy,   // only the flash
};

// One transition: in state `from` the letter `letter` leads to state `to`,
// or completes `word` (to 0).
struct tWordStep {
  int from;
  char letter;
  int to;
  int word;
};

static const tWordStep kWordSteps[] = {
    {1, 'c', 2, kWordNone},   {1, 'x', 24, kWordNone},  {1, 'z', 20, kWordNone},
    {2, 'w', 10, kWordNone},  {2, 'x', 13, kWordNone},  {2, 'y', 13, kWordNone},
    {2, 'u', 7, kWordNone},   {7, 'n', 8, kWordNone},   {8, 'l', 9, kWordNone},
    {9, 'k', 0, kWordCunlk},  {10, 'b', 11, kWordNone}, {11, 'o', 12, kWordNone},
    {12, 'z', 0, kWordCwboz}, {13, 'e', 14, kWordNone}, {13, 'z', 16, kWordNone},
    {13, 'c', 18, kWordNone}, {14, 'z', 15, kWordNone}, {15, 'x', 0, kWordCxezx},
    {15, 'y', 0, kWordCxezx}, {15, 'i', 21, kWordNone}, {16, 'w', 17, kWordNone},
    {16, 'i', 21, kWordNone}, {17, 'z', 0, kWordCxzwz}, {18, 'r', 19, kWordNone},
    {18, 'x', 13, kWordNone}, {18, 'y', 13, kWordNone}, {18, 'w', 10, kWordNone},
    {18, 'u', 7, kWordNone},  {19, 'e', 0, kWordCxcre}, {20, 'i', 21, kWordNone},
    {21, 'm', 22, kWordNone}, {22, 'e', 23, kWordNone}, {23, 'r', 0, kWordZimer},
    {24, 'y', 25, kWordNone}, {25, 'z', 26, kWordNone}, {26, 'z', 27, kWordNone},
    {26, 'i', 21, kWordNone}, {27, 'y', 0, kWordXyzzy}, {27, 'i', 21, kWordNone},
};

static const char kMiniDefaultName[] = "Anonymous";
static const int32_t kMiniDefaultScores[kMinigamePlaces] = {2000, 1500, 1000};

// Every statistic of every difficulty to zero; every minigame list gets
// the same three default places.
static void StatisticsClear() {
  for (int d = 0; d < kDifficultyCount; d++) {
    tStatistics& s = gStatistics[d];
    memset(&s, 0, sizeof s);
    for (int slot = 0; slot < kMinigameSlots; slot++) {
      for (int place = 0; place < kMinigamePlaces; place++) {
        s.miniTopScores[slot][place] = kMiniDefaultScores[place];
        strcpy(s.miniTopNames[slot][place], kMiniDefaultName);
      }
    }
  }
}

static void WordAct(int word) {
  switch (word) {
    case kWordZimer: gTitleState.statusCountdown = kTimerInfoTicks; break;
    case kWordCwboz: SettingsDefaultsSet(kSettingsDefaultsBlocks); break;
    case kWordCxezx: SettingsDefaultsSet(kSettingsDefaultsPreferences); break;
    case kWordCxzwz: StatisticsClear(); break;
    case kWordCxcre:
      for (int d = 0; d < kDifficultyCount; d++) TopScoreDefaultsSet(d);
      break;
    case kWordCunlk: UnlockDefaultsSet(0, 0); break;
    default: break;
  }
}

void TypedCommandInput(int c) {
  const char letter = (char)c;
  if (letter >= '1' && letter <= '3') {
    // Digits pick the time source while its information shows.
    if (gTitleState.statusCountdown != 0) {
      gTitleState.statusCountdown = kTimerInfoTicks;
      gFrameClockReset = TimerSelect((signed char)(letter - '0')) ? 1 : 0;
    }
    return;
  }
  for (const tWordStep& step : kWordSteps) {
    if (step.from != gTypedCommandState || step.letter != letter) continue;
    if (step.word == kWordNone) {
      gTypedCommandState = step.to;
      return;
    }
    WordAct(step.word);
    gTypedCommandState = 1;
    gTitleFlash = kTitleFlashTicks;
    return;
  }
  gTypedCommandState = 1;
}
