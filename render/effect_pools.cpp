// The effect pools. Their spawners live with each effect's animation:
// render/popups.cpp, render/particles.cpp, render/lemons_frog.cpp and, for
// the sky's clouds, render/effect_pools_clouds.cpp.
#include "render/effect_pools.h"

#include <cstring>

// Lifetime: see the header; every pool is a fixed array for the whole run.
tCloudPuff gSkyPuffs[kSkyPuffCount];
tCloudPuff gDialogPuffs[kDialogPuffCount];
tScorePopup gScorePopups[kScorePopupCount];
tBonusPopup gBonusPopups[kBonusPopupCount];
tLevelBurst gLevelBurst[kLevelBurstCount];
tStar gStars[kStarCount];
tHeartSpark gHeartSparks[kHeartSparkCount];
tSparkle gSparkles[kSparkleCount];
tBalloonLift gBalloonLifts[kBalloonLiftCount];
tLemonIcon gLemonIcons[kLemonCount];
tFrog gFrog;
tMultiplierToken gMultiplierTokens[kMultiplierTokenCount];

void EffectPoolsClear() {
  memset(gSkyPuffs, 0, sizeof(gSkyPuffs));
  memset(gDialogPuffs, 0, sizeof(gDialogPuffs));
  memset(gScorePopups, 0, sizeof(gScorePopups));
  memset(gBonusPopups, 0, sizeof(gBonusPopups));
  memset(gLevelBurst, 0, sizeof(gLevelBurst));
  memset(gStars, 0, sizeof(gStars));
  memset(gSparkles, 0, sizeof(gSparkles));
  memset(gBalloonLifts, 0, sizeof(gBalloonLifts));
  memset(&gFrog, 0, sizeof(gFrog));
  memset(gMultiplierTokens, 0, sizeof(gMultiplierTokens));
}
