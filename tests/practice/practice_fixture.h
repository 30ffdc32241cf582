// A fresh machine and game flow for the practice rounds, with helpers that
// read the templates and pieces a round leaves on the field.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "game/game_fixture.h"
#include "game/practice.h"
#include "placement/search.h"
#include "render/effect_pools.h"
#include "sky/loops.h"
#include "sky/loops_call.h"

inline void PracticeReset() {
  GameFlowReset();
  memset(gTutorialGroups, 0, sizeof gTutorialGroups);
  memset(gLemonIcons, 0, sizeof gLemonIcons);
  EffectPoolsClear();
  gTutorialTemplates = 0;
  gTutorialNoBonuses = 0;
  gTutorialFrostReady = 0;
  gTutorialSteelTurn = 0;
  gTutorialClockRate = 0;
}

class Practice : public ::testing::Test {
 protected:
  void SetUp() override { PracticeReset(); }
};

// A field rectangle: least and greatest column and row.
struct tFieldBox {
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  int cells = 0;
  void Add(int x, int y) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
    cells++;
  }
};

// The box of every field cell whose template kind is set.
inline tFieldBox TemplateBox() {
  tFieldBox box;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].templateKind) box.Add(x, y);
  return box;
}

inline int TemplateCellsOfKind(int kind) {
  int n = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) n += gSky[x][y].templateKind == kind;
  return n;
}

inline int FieldCellsWhere(bool (*pred)(const tSkyCell &)) {
  int n = 0;
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) n += pred(gSky[x][y]);
  return n;
}

// Writes every template of the field as a piece of its kind.
inline void TemplatesAsPieces() {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++)
      if (gSky[x][y].templateKind) gSky[x][y].kind = gSky[x][y].templateKind;
}

// A whole-field resolution as the rules run it.
inline uint8_t ResolveField() {
  memset(&gScore.pending, 0, sizeof gScore.pending);
  return SkyResolveUntilDone(0, 0);
}
