// Scenes for the drawing benchmarks and tests. The busiest game screen we draw: every cell of the sky with a piece, a
// marker, a vanishing and a thawing record, Pipe beds and liquid under
// them, a segment with multipliers, its mouse ghost, the suggestion, the
// template overlay, level signs, both icons and every effect pool full.
#pragma once
#include <cstring>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "resources/settings.h"
#include "sky/lives.h"
#include "sky/segment.h"
#include "sky/sky.h"

inline void BusiestSceneSet() {
  SkyClear();
  SegmentShapesReset();
  memset(&gScore, 0, sizeof(gScore));
  memset(&gSegment, 0, sizeof(gSegment));
  gSettings.gameType = kGameTypePipe;
  gSettings.mouseControl = 1;
  gSettings.gameModes[kModeHelpful] = 1;
  gSettings.gameModes[kModeOnline] = 1;
  gDialog = nullptr;
  gRoundIntro = 0;
  gTutorialRound = kRoundCrossings;
  gMouseSteering = 1;
  gAutoPlay = 0;
  for (int i = 0; i < kSkyColumns; i++) {
    for (int j = 0; j < kSkyRows; j++) {
      tSkyCell& c = gSky[i][j];
      c.kind = 1 + (i + j) % 7;
      c.ice = c.kind == kKindCrossing ? 23 : 0;
      c.multiplier = 1 + (i + 2 * j) % 3;
      c.appearTimer = (i * j) % 3 == 0 ? 30 : 0;
      c.flow = 40;
      c.flowActive = 1;
      c.flowEntry = 15;
      c.fadeTimer = 50;
      c.removedKind = kKindCrossing;
      c.RCOL = 3;
      c.thawTimer = 50;
      c.thawIce = 4;
      c.thawKind = 1 + (i + j) % 7;
      c.templateKind = (uint8_t)(1 + (i * 3 + j) % 7);
      c.ghost = 1 + j % 7;
    }
  }
  gSegment.id = 22;  // a large path segment
  for (int k = 0; k < 9; k++) gSegmentShapes[22][k / 3][k % 3] = 1 + k % 7;
  for (int k = 0; k < 9; k++) gSegment.multipliers[k] = 1 + k % 3;
  gSegment.drawX = gSegment.targetX = 300.5;
  gSegment.drawY = gSegment.targetY = 200.5;
  gSegment.angle = 30;
  OverrideCopy.found = 1;
  OverrideCopy.x = 4;
  OverrideCopy.y = 4;
  for (int k = 0; k < 9; k++) OverrideCopy.piece[k] = 1 + k % 7;
  gScore.score = 1234567;
  gScore.level = 12;
  gScore.loops = 345;
  gScore.segments = 6789;
  gScore.bellTimer = 10;
  gScore.effectIcon = 1;
  gScore.smallTimer = 500;
  gScore.effectIconSize = 16;
  gScore.readySignY = 0;
  gScore.heartBurst = 1;
  gScore.gameOver = 0;
  LivesSet(7);
  gFrog.state = 2;
  for (tLevelBurst& b : gLevelBurst) b.active = 1, b.fade = 1;
  for (tSparkle& s : gSparkles) s.active = 1;
  for (tStar& s : gStars) s.active = 1;
  for (tHeartSpark& s : gHeartSparks) s.active = 1;
  for (tCloudPuff& p : gSkyPuffs) p.active = 1, p.scale = 1, p.layer = 1003;
  for (tMultiplierToken& t : gMultiplierTokens) t.active = 1;
}

// A game a while in: a third of the sky filled with path pieces, a few
// clouds, the segment on its way down, nothing else going on.
inline void TypicalSceneSet() {
  BusiestSceneSet();
  SkyClear();
  EffectPoolsClear();
  gSettings.gameType = kGameTypeRegular;
  gSettings.mouseControl = 0;
  gSettings.gameModes[kModeHelpful] = 0;
  gSettings.gameModes[kModeOnline] = 0;
  gTutorialRound = kRoundNone;
  gMouseSteering = 0;
  OverrideCopy.found = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY + 5; y <= kFieldMaxY; y++) gSky[x][y].kind = 1 + (x * 3 + y) % 7;
  gSky[4][3].kind = kKindCloud;
  SkyCloudCreate(4, 3);
  gSky[10][4].kind = kKindCloud;
  SkyCloudCreate(10, 4);
  gSegment.angle = 0;
  gSegment.drawX = gSegment.targetX = 400;
  gSegment.drawY = gSegment.targetY = 150;
  gScore.readySignY = -100;
  gScore.heartBurst = 0;
  gScore.effectIcon = 0;
  gFrog.state = kFrogAbsent;
  gScore.gameOver = 0;
}
