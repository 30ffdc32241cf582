// The recording fake of the graphics seam: tests read back every call made
// and the textures that were uploaded.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"

enum tGfxOp {
  kGfxOpTexturesCreate,
  kGfxOpTexturesDelete,
  kGfxOpTextureBind,
  kGfxOpTextureUpload,
  kGfxOpTextureParams,
  kGfxOpEnable,
  kGfxOpDisable,
  kGfxOpBlendAlpha,
  kGfxOpAlphaTest,
  kGfxOpScissor,
  kGfxOpViewport,
  kGfxOpOrtho,
  kGfxOpClearColor,
  kGfxOpClear,
  kGfxOpFlush,
  kGfxOpLoadIdentity,
  kGfxOpPushMatrix,
  kGfxOpPopMatrix,
  kGfxOpTranslate,
  kGfxOpRotate,
  kGfxOpScale,
  kGfxOpColor,
  kGfxOpQuadsBegin,
  kGfxOpTexCoord,
  kGfxOpVertex,
  kGfxOpQuadsEnd,
  kGfxOpListsCreate,
  kGfxOpListsDelete,
  kGfxOpListBegin,
  kGfxOpListEnd,
  kGfxOpListsCall,
  kGfxOpQuadAdd,
  kGfxOpQuadColour,
  kGfxOpCount
};

constexpr int kGfxFakeCallMax = 1 << 16;
constexpr int kGfxFakeTextureMax = 4096;
constexpr int kGfxFakeListMax = 1024;
constexpr int kGfxFakeListsCallMax = 256;
constexpr int kGfxFakeQuadMax = 1024;

// One quad handed to the batch, whole.
struct tGfxFakeQuad {
  uint32_t texture;
  uint8_t flags;
  float corners[8];
  float texels[8];
  float colour[4];
};

// One recorded call: its operation, integer and floating-point arguments,
// and the display list being compiled at the time (0 outside lists).
struct tGfxCall {
  tGfxOp op;
  uint32_t inList;
  int i[4];
  double f[6];
};

// What the fake knows about one texture name.
struct tGfxFakeTexture {
  uint8_t exists;
  uint8_t hasImage;
  uint8_t paramsSet;
  tGfxWrap wrap;
  int width;
  int height;
  int components;
  uint64_t hash;  // GfxFakeHash of the uploaded bytes
};

// One GfxListsCall outside list compiling (a line of text, as a rule),
// with the last translation and colour before it.
constexpr int kGfxFakeTextMax = 1024;
constexpr int kGfxFakeTextLists = 128;  // the longest line a dialog draws
struct tGfxFakeListsCall {
  uint32_t base;
  int count;
  uint16_t lists[kGfxFakeTextLists];
  double x, y;  // the last GfxTranslate, drawing space (y upward)
  float alpha;  // the current colour's alpha
};

struct tGfxFake {
  tGfxCall calls[kGfxFakeCallMax];
  int callCount;
  int callsDropped;                  // calls beyond the log's end
  int opCounts[kGfxOpCount];
  tGfxFakeTexture textures[kGfxFakeTextureMax];  // indexed by name, 0 unused
  int liveTextures;
  uint32_t bound;
  uint8_t caps[kGfxCapCount];
  float color[4];
  int matrixDepth;
  uint32_t compiling;                // list being compiled, 0 none
  uint8_t lists[kGfxFakeListMax];    // 1 while a list name is reserved
  uint8_t listCompiled[kGfxFakeListMax];
  int liveLists;
  uint16_t lastLists[kGfxFakeListsCallMax];  // the last GfxListsCall
  int lastListsCount;
  uint32_t lastListsBase;
  tGfxFakeQuad quads[kGfxFakeQuadMax];  // batched quads since the log was cleared
  int quadCount;
  double translate[2];               // the last GfxTranslate
  tGfxFakeListsCall listsCalls[kGfxFakeTextMax];
  int listsCallCount;                // cleared by GfxFakeLogClear too
};
extern tGfxFake gGfxFake;

void GfxFakeReset();     // forgets everything: textures, lists, state, log
void GfxFakeLogClear();  // forgets the log and the op counts only
uint64_t GfxFakeHash(const uint8_t* bytes, size_t count);  // FNV-1a
