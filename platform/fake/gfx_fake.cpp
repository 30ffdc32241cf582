// Recording fake of the graphics seam for headless tests.
#include "platform/fake/gfx_fake.h"

#include <cstring>

tGfxFake gGfxFake;

void GfxFakeReset() {
  memset(&gGfxFake, 0, sizeof(gGfxFake));
  // The memset left the colour at transparent black; opaque white is the starting colour in
  // OpenGL.
  for (int i = 0; i < 4; i++) gGfxFake.color[i] = 1.0f;
}

// Textures, list names, the binding, colour, translation and matrix depth survive, so a test can
// do its set-up, clear the log and then check only the calls that follow.
void GfxFakeLogClear() {
  gGfxFake.callCount = 0;
  gGfxFake.callsDropped = 0;
  memset(gGfxFake.opCounts, 0, sizeof(gGfxFake.opCounts));
  gGfxFake.quadCount = 0;
  gGfxFake.listsCallCount = 0;
}

uint64_t GfxFakeHash(const uint8_t* bytes, size_t count) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < count; i++) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Shared by the recording entry points. The per-operation count rises even when the log is full,
// so opCounts stays exact while calls holds only the first kGfxFakeCallMax entries.
static void GfxFakeRecord(tGfxOp op, int i0 = 0, int i1 = 0, int i2 = 0, int i3 = 0,
                          double f0 = 0, double f1 = 0, double f2 = 0, double f3 = 0,
                          double f4 = 0, double f5 = 0) {
  gGfxFake.opCounts[op]++;
  if (gGfxFake.callCount >= kGfxFakeCallMax) {
    gGfxFake.callsDropped++;
    return;
  }
  tGfxCall* c = &gGfxFake.calls[gGfxFake.callCount++];
  c->op = op;
  // Taken at the moment of recording, so callers that change compiling must choose whether to do
  // so before or after they record.
  c->inList = gGfxFake.compiling;
  c->i[0] = i0;
  c->i[1] = i1;
  c->i[2] = i2;
  c->i[3] = i3;
  c->f[0] = f0;
  c->f[1] = f1;
  c->f[2] = f2;
  c->f[3] = f3;
  c->f[4] = f4;
  c->f[5] = f5;
}

// Hands out the lowest free names. The search carries on from the last name given instead of
// restarting: with 1 and 3 in use, a request for two yields 2 and then 4.
void GfxTexturesCreate(uint32_t* names, int count) {
  GfxFakeRecord(kGfxOpTexturesCreate, count);
  uint32_t next = 1;
  for (int i = 0; i < count; i++) {
    while (next < kGfxFakeTextureMax && gGfxFake.textures[next].exists) next++;
    if (next >= kGfxFakeTextureMax) {
      names[i] = 0;  // out of fake names: the test sees name 0
      continue;
    }
    // Drops the size, hash and wrap facts a former owner of this name may have left.
    memset(&gGfxFake.textures[next], 0, sizeof(tGfxFakeTexture));
    gGfxFake.textures[next].exists = 1;
    gGfxFake.liveTextures++;
    names[i] = next++;
  }
}

void GfxTexturesDelete(const uint32_t* names, int count) {
  GfxFakeRecord(kGfxOpTexturesDelete, count);
  for (int i = 0; i < count; i++) {
    uint32_t n = names[i];
    // Name 0, names out of range and names already deleted are passed over, so a duplicate in the
    // array lowers liveTextures just once.
    if (n == 0 || n >= kGfxFakeTextureMax || !gGfxFake.textures[n].exists) continue;
    memset(&gGfxFake.textures[n], 0, sizeof(tGfxFakeTexture));
    gGfxFake.liveTextures--;
    // Deleting the bound texture returns the binding to 0, as OpenGL does.
    if (gGfxFake.bound == n) gGfxFake.bound = 0;
  }
}

// Any name is accepted here, even one that was never created; GfxFakeBoundTexture does the
// checking when the binding is used.
void GfxTextureBind(uint32_t name) {
  GfxFakeRecord(kGfxOpTextureBind, (int)name);
  gGfxFake.bound = name;
}

static tGfxFakeTexture* GfxFakeBoundTexture() {
  uint32_t n = gGfxFake.bound;
  if (n == 0 || n >= kGfxFakeTextureMax || !gGfxFake.textures[n].exists) return nullptr;
  return &gGfxFake.textures[n];
}

// The call is logged with the bound name before that name is checked, so an upload with no live
// texture bound shows in the log but changes no texture.
void GfxTextureUpload(int width, int height, int components, const uint8_t* pixels) {
  GfxFakeRecord(kGfxOpTextureUpload, width, height, components, (int)gGfxFake.bound);
  tGfxFakeTexture* t = GfxFakeBoundTexture();
  if (!t) return;
  t->hasImage = 1;
  t->width = width;
  t->height = height;
  t->components = components;
  // The pixels are read as tightly packed rows: a 2 by 2 image with 4 components hashes 16 bytes.
  // The cast comes first so that the whole product is computed as size_t.
  t->hash = GfxFakeHash(pixels, (size_t)width * height * components);
  GfxTextureFactsNote(gGfxFake.bound, width, height, components, pixels);
}

void GfxTextureParams(tGfxWrap wrap) {
  GfxFakeRecord(kGfxOpTextureParams, (int)wrap, (int)gGfxFake.bound);
  tGfxFakeTexture* t = GfxFakeBoundTexture();
  if (!t) return;
  t->paramsSet = 1;
  t->wrap = wrap;
  GfxTextureWrapNote(gGfxFake.bound, wrap);
}

void GfxEnable(tGfxCap cap) {
  GfxFakeRecord(kGfxOpEnable, (int)cap);
  gGfxFake.caps[cap] = 1;
}

void GfxDisable(tGfxCap cap) {
  GfxFakeRecord(kGfxOpDisable, (int)cap);
  gGfxFake.caps[cap] = 0;
}

void GfxBlendAlpha() { GfxFakeRecord(kGfxOpBlendAlpha); }
// The four zeros fill the integer slots so that ref lands in f[0]; the other floating-point calls
// do the same.
void GfxAlphaTestGreater(float ref) { GfxFakeRecord(kGfxOpAlphaTest, 0, 0, 0, 0, ref); }
void GfxScissor(int x, int y, int width, int height) {
  GfxFakeRecord(kGfxOpScissor, x, y, width, height);
}
void GfxViewport(int x, int y, int width, int height) {
  GfxFakeRecord(kGfxOpViewport, x, y, width, height);
}
void GfxProjectionOrtho(double left, double right, double bottom, double top,
                        double zNear, double zFar) {
  GfxFakeRecord(kGfxOpOrtho, 0, 0, 0, 0, left, right, bottom, top, zNear, zFar);
}
void GfxClearColor(float r, float g, float b, float a) {
  GfxFakeRecord(kGfxOpClearColor, 0, 0, 0, 0, r, g, b, a);
}
void GfxClear() { GfxFakeRecord(kGfxOpClear); }
void GfxFlush() { GfxFakeRecord(kGfxOpFlush); }

void GfxLoadIdentity() { GfxFakeRecord(kGfxOpLoadIdentity); }
void GfxPushMatrix() {
  GfxFakeRecord(kGfxOpPushMatrix);
  // While a list is being compiled the push is stored rather than carried out, so the depth stays
  // as it is. Balanced pushes and pops outside lists bring it back to where it began.
  if (!gGfxFake.compiling) gGfxFake.matrixDepth++;
}
void GfxPopMatrix() {
  GfxFakeRecord(kGfxOpPopMatrix);
  if (!gGfxFake.compiling) gGfxFake.matrixDepth--;
}
void GfxTranslate(double x, double y) {
  GfxFakeRecord(kGfxOpTranslate, 0, 0, 0, 0, x, y);
  // Replaced, not added up: a move by 10 and then by 5 leaves 5. GfxListsCall copies this value as
  // the position of the text.
  gGfxFake.translate[0] = x;
  gGfxFake.translate[1] = y;
}
void GfxRotate(double degrees) { GfxFakeRecord(kGfxOpRotate, 0, 0, 0, 0, degrees); }
void GfxScale(double x, double y) { GfxFakeRecord(kGfxOpScale, 0, 0, 0, 0, x, y); }

void GfxColor(float r, float g, float b, float a) {
  GfxFakeRecord(kGfxOpColor, 0, 0, 0, 0, r, g, b, a);
  // Inside a list the colour is only recorded, so the current colour still describes what was set
  // outside it.
  if (gGfxFake.compiling) return;
  gGfxFake.color[0] = r;
  gGfxFake.color[1] = g;
  gGfxFake.color[2] = b;
  gGfxFake.color[3] = a;
}
void GfxQuadsBegin() { GfxFakeRecord(kGfxOpQuadsBegin); }
void GfxTexCoord(float s, float t) { GfxFakeRecord(kGfxOpTexCoord, 0, 0, 0, 0, s, t); }
void GfxVertex(float x, float y) { GfxFakeRecord(kGfxOpVertex, 0, 0, 0, 0, x, y); }
void GfxQuadsEnd() { GfxFakeRecord(kGfxOpQuadsEnd); }

// Names must be consecutive because callers reach them as first + i. With 1, 2 and 4 taken, a
// request for two skips the single gap at 3 and answers 5. When no run is long enough the answer
// is 0 and nothing is reserved.
uint32_t GfxListsCreate(int count) {
  GfxFakeRecord(kGfxOpListsCreate, count);
  // first run of count free names from 1 on
  for (int first = 1; first + count <= kGfxFakeListMax; first++) {
    int n = 0;
    while (n < count && !gGfxFake.lists[first + n]) n++;
    if (n == count) {
      for (int i = 0; i < count; i++) gGfxFake.lists[first + i] = 1;
      gGfxFake.liveLists += count;
      return (uint32_t)first;
    }
  }
  return 0;
}

void GfxListsDelete(uint32_t first, int count) {
  GfxFakeRecord(kGfxOpListsDelete, (int)first, count);
  for (int i = 0; i < count; i++) {
    uint32_t n = first + i;
    if (n == 0 || n >= kGfxFakeListMax || !gGfxFake.lists[n]) continue;
    gGfxFake.lists[n] = 0;
    gGfxFake.listCompiled[n] = 0;
    gGfxFake.liveLists--;
  }
}

// The call is recorded before compiling is set, and GfxListEnd clears compiling before it records,
// so both markers carry inList 0 and only the calls between them carry the list's name.
void GfxListBegin(uint32_t name) {
  GfxFakeRecord(kGfxOpListBegin, (int)name);
  gGfxFake.compiling = name;
}

void GfxListEnd() {
  uint32_t n = gGfxFake.compiling;
  gGfxFake.compiling = 0;
  GfxFakeRecord(kGfxOpListEnd, (int)n);
  if (n > 0 && n < kGfxFakeListMax) gGfxFake.listCompiled[n] = 1;
}

// Keeps two copies with different limits. lastLists takes up to 256 entries of the latest call,
// even inside a list; listsCalls takes up to 128 per call, and only outside lists. A call with 200
// entries is therefore whole in the first and cut to 128 in the second, while the log entry holds
// the full count.
void GfxListsCall(uint32_t base, int count, const uint16_t* lists) {
  GfxFakeRecord(kGfxOpListsCall, (int)base, count);
  gGfxFake.lastListsBase = base;
  gGfxFake.lastListsCount = count < kGfxFakeListsCallMax ? count : kGfxFakeListsCallMax;
  for (int i = 0; i < gGfxFake.lastListsCount; i++) gGfxFake.lastLists[i] = lists[i];
  if (gGfxFake.compiling || gGfxFake.listsCallCount >= kGfxFakeTextMax) return;
  tGfxFakeListsCall& call = gGfxFake.listsCalls[gGfxFake.listsCallCount++];
  call.base = base;
  call.count = count < kGfxFakeTextLists ? count : kGfxFakeTextLists;
  for (int i = 0; i < call.count; i++) call.lists[i] = lists[i];
  // Position and alpha are copied now, since later calls overwrite the shared state.
  call.x = gGfxFake.translate[0];
  call.y = gGfxFake.translate[1];
  call.alpha = gGfxFake.color[3];
}

// A batched quad is one call in the log (texture and flags, the first corner
// and its texture coordinates, the colour's red and alpha) and whole in the
// quad list.
void GfxQuadAdd(uint32_t texture, uint8_t flags, const float corners[8], const float texels[8],
                const float colour[4]) {
  GfxFakeRecord(kGfxOpQuadAdd, (int)texture, flags, 0, 0, corners[0], corners[1], texels[0],
                texels[1], colour[0], colour[3]);
  // Done before the capacity check, so the binding follows the latest quad even when the quad list
  // is full.
  gGfxFake.bound = texture;
  if (gGfxFake.quadCount >= kGfxFakeQuadMax) return;
  tGfxFakeQuad* q = &gGfxFake.quads[gGfxFake.quadCount++];
  q->texture = texture;
  q->flags = flags;
  // The sizes come from the destination: an array parameter is really a pointer, so sizeof corners
  // would give the size of a pointer.
  memcpy(q->corners, corners, sizeof(q->corners));
  memcpy(q->texels, texels, sizeof(q->texels));
  memcpy(q->colour, colour, sizeof(q->colour));
}

void GfxQuadColour(float r, float g, float b, float a) {
  GfxFakeRecord(kGfxOpQuadColour, 0, 0, 0, 0, r, g, b, a);
  gGfxFake.color[0] = r;
  gGfxFake.color[1] = g;
  gGfxFake.color[2] = b;
  gGfxFake.color[3] = a;
}

// GfxQuadAdd has already stored its quad, so nothing is pending here, and the call is not logged.
void GfxQuadsFlush() {}
bool GfxPixelExact() { return true; }
