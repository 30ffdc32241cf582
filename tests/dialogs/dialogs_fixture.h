// A quiet program state for the dialog toolkit: the fake OS for held keys,
// the gfx fake for the drawn texts, the quad recorder for the images (slot
// s named kQuadSlotName0 + s, support/quads.h) and the fake audio for the
// sounds (support/sound_listen.h). Events are built by hand
// (support/events.h) and handed to DialogInput.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/widgets.h"
#include "game/score.h"
#include "online/online.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/gfx_fake.h"
#include "platform/fake/os_fake.h"
#include "platform/input.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "resources/font.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "resources/textures.h"
#include "support/events.h"
#include "support/quads.h"
#include "support/sound_listen.h"
#include "title/title.h"

constexpr uint32_t kDlgFontBase = 2000;

// Named pictures of the dialogs' art: of the pieces strip's second frame
// (the key pictures and labels), of the text-field image (caret and key caps).
inline tQuadRegion PiecesPicture(const char* label) { return ArtFrameRegion("regbitar.tga", label, 256); }
inline tQuadRegion TextBoxPicture(const char* label) {
  return ArtQuadRegion("textrutor_markor.tga", label, 64, 64);
}

// One line of text as the gfx fake saw it.
struct tDrawnText {
  std::string text;
  int x, y;    // screen pixels, y downward (the text's bottom-left)
  int style;
  bool dim;
};

inline std::vector<tDrawnText> DrawnTexts() {
  // The glyph each display list stands for, by style.
  char glyphChar[kFontGlyphsPerStyle] = {};
  for (int c = 255; c >= 1; c--) {
    const int g = FontGlyphOf((uint8_t)c);
    if (g >= 0) glyphChar[g] = (char)c;
  }
  glyphChar[kGlyphBlank] = ' ';
  std::vector<tDrawnText> out;
  for (int i = 0; i < gGfxFake.listsCallCount; i++) {
    const tGfxFakeListsCall& call = gGfxFake.listsCalls[i];
    tDrawnText t;
    t.x = (int)call.x;
    t.y = 600 - (int)call.y;
    t.style = call.count ? call.lists[0] / kFontGlyphsPerStyle : 0;
    t.dim = call.alpha < 0.5f;
    for (int k = 0; k < call.count; k++) {
      const int g = call.lists[k] % kFontGlyphsPerStyle;
      t.text += glyphChar[g] ? glyphChar[g] : '#';
    }
    out.push_back(t);
  }
  return out;
}

// The first drawn text that equals text, or null.
inline const tDrawnText* FindText(const std::vector<tDrawnText>& texts, const std::string& text) {
  for (const tDrawnText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

inline int PuffsInUse() {
  int n = 0;
  for (int i = 0; i < kDialogPuffCount; i++) n += gDialogPuffs[i].active;
  return n;
}

class DialogTest : public ::testing::Test {
 protected:
  tDialog* d = nullptr;

  void SetUp() override {
    DialogClose(&gDialog);
    FakeOsReset();
    GfxFakeReset();
    gFontListBase = kDlgFontBase;
    QuadBackendSelect(kQuadBackendRecorder);
    QuadRecorderClear();
    for (int s = 0; s < kTextureSlots; s++) gTextures[s] = kQuadSlotName0 + s;
    SoundListen();
    AudioFakeReset();
    memset(&gSettings, 0, sizeof gSettings);
    gSettings.windowMode = 1;
    memset(&gScore, 0, sizeof gScore);
    memset(&gGameOverResult, 0, sizeof gGameOverResult);
    memset(&gUnlock, 0, sizeof gUnlock);
    memset(gDialogPuffs, 0, sizeof gDialogPuffs);
    NetworkReset();
    gNetworkRetryCountdown = 0;
    DialogsReset();
    gEnterLatch = 0;
    gEscapeLatch = 0;
    gMousePos[0] = gMousePos[1] = 0;
    gFullScreen = 0;
    gInputEvent = tInputEvent{};
  }
  void TearDown() override {
    if (d) Close();
    DialogClose(&gDialog);
    EXPECT_EQ(DialogPoolsInUse(), 0);
  }

  // A bare dialog at (160, 160) of kind, with no callbacks.
  tDialog* Open(int kind = kDialogSettings) {
    d = DialogRecordNewForTest();
    DialogInit(d, 160, 160, nullptr, nullptr);
    d->kind = kind;
    gEnterLatch = 0;
    gEscapeLatch = 0;
    return d;
  }
  void Close() { DialogClose(&d); }

  uint8_t Send(tInputEvent e) { return DialogInput(d, &e); }
  uint8_t Send(tInputEvent* e) { return DialogInput(d, e); }
  void Hold(int vk, bool down = true) { gFakeOs.keys[vk] = down ? 1 : 0; }

  tWidget* AddList(double dx, double dy, int* bound, char key, std::vector<const char*> items,
                   std::vector<int> hints = {}) {
    tDialogList* list = DialogListNew(80, (int)items.size(), 0);
    for (size_t i = 0; i < items.size(); i++) strcpy(list->items[i], items[i]);
    for (size_t i = 0; i < hints.size(); i++) list->itemHints[i] = hints[i];
    return DialogAddControl(d, dx, dy, kWidgetList, list, bound, nullptr, key, 0);
  }
  tWidget* AddButton(double dx, double dy, int* bound, const char* text, uint8_t kind = kButtonClose,
                     char key = 0) {
    return DialogAddControl(d, dx, dy, kWidgetButton, DialogButtonNew(30, text, kind), bound, nullptr, key, 0);
  }
  tWidget* AddField(double dx, double dy, char* buffer, int capacity, double width = 92, char key = 'n') {
    return DialogAddControl(d, dx, dy, kWidgetTextField, DialogTextFieldNew(width, buffer, capacity), nullptr,
                            nullptr, key, 0);
  }
  tWidget* AddSlot(double dx, double dy, int* bound, char key = 0) {
    return DialogAddControl(d, dx, dy, kWidgetKey, DialogKeySlotNew(), bound, nullptr, key, 0);
  }

  // Draws the dialog and returns its texts.
  std::vector<tDrawnText> Draw() {
    GfxFakeLogClear();
    QuadRecorderClear();
    DialogDraw(d);
    return DrawnTexts();
  }

 private:
  static tDialog* DialogRecordNewForTest();
};

#include "dialogs/dialogs_internal.h"
inline tDialog* DialogTest::DialogRecordNewForTest() { return DialogRecordNew(); }
