// Shared by the screenshot tests: the generated pictures on the GL context,
// the folder the PNG files go to, the quiet game every scene starts from,
// and a scene drawn and written out.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "dialogs/dialogs.h"
#include "game/score.h"
#include "placement/placement.h"
#include "render/effect_pools.h"
#include "render/scene.h"
#include "render_sdl/gl_fixture.h"
#include "resources/archive.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/textures.h"
#include "sky/lives.h"
#include "sky/segment.h"
#include "sky/sky.h"

// Loads every picture from the generated archive once; false when the
// archive or one of its images is missing.
inline bool GamePicturesLoaded() {
  static int state = 0;  // 0 not tried, 1 loaded, 2 missing
  if (state != 0) return state == 1;
  state = 2;
  const std::filesystem::path home = std::filesystem::current_path();
  if (chdir(VELMORA_RUN_DIR) != 0) return false;
  if (ArchiveOpen(kArchivePath)) {
    bool complete = true;
    for (int i = 0; i < kTextureFileCount; i++) complete &= ArchiveEntrySize(kTextureFiles[i].name) > 0;
    for (const char* name : {"bg.tga", "fg.tga", "fgfg.tga", "titelbg.tga", "titelfg.tga"})
      complete &= ArchiveEntrySize(name) > 0;
    if (complete) {
      GfxTexturesCreate(gTextures, kTextureSlots);
      GraphicsLoad();
      state = 1;
    }
  }
  std::filesystem::current_path(home);
  return state == 1;
}

// The build's screens/ folder, or $VELMORA_SCREENS_DIR.
inline std::filesystem::path ScreensDir() {
  const char* dir = getenv("VELMORA_SCREENS_DIR");
  std::filesystem::path path = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(VELMORA_BINARY_DIR) / "screens";
  std::filesystem::create_directories(path);
  return path;
}

// The game scene drawn into the back buffer, which its present then leaves alone.
inline void SceneDrawKept(uint8_t tesaGap = 0) {
  const uint8_t inited = gWindowInited;
  gWindowInited = 0;
  GameSceneDraw(tesaGap);
  gWindowInited = inited;
}

// Writes the back buffer as screens/name and checks that a picture came out.
inline void ScreenShotWrite(const char* name) {
  const std::filesystem::path path = ScreensDir() / name;
  ASSERT_TRUE(ScreenPngWrite(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// Draws the game scene and writes it as screens/name.
inline void SceneShotWrite(const char* name, uint8_t tesaGap = 0) {
  SceneDrawKept(tesaGap);
  ScreenShotWrite(name);
}

// The quiet game every screenshot starts from: an empty regular game under
// keyboard control, no dialog, intro panel or practice round, the ready
// sign gone and every effect pool empty.
inline void ScreenSceneReset() {
  SkyClear();
  SegmentShapesReset();
  memset(&gScore, 0, sizeof(gScore));
  LivesSet(0);  // and no lemons showing lives
  memset(&gSegment, 0, sizeof(gSegment));
  memset(&OverrideCopy, 0, sizeof(OverrideCopy));
  memset(gSettings.gameModes, 0, sizeof(gSettings.gameModes));
  EffectPoolsClear();
  gSettings.gameType = kGameTypeRegular;
  gSettings.mouseControl = 0;
  gDialog = nullptr;
  gRoundIntro = 0;
  gTutorialRound = kRoundNone;
  gScore.readySignY = -100;
}

// A screenshot test, skipped without a display or the generated pictures:
// drawn through OpenGL from the quiet game, then the fixture's own values
// (SceneSet).
class ScreenShotTest : public testing::Test {
 protected:
  void SetUp() override {
    GL_WINDOW_OR_SKIP();
    if (!GamePicturesLoaded()) GTEST_SKIP() << "no generated data archive in " << VELMORA_RUN_DIR;
    QuadBackendSelect(kQuadBackendGl);
    ScreenSceneReset();
    SceneSet();
  }
  virtual void SceneSet() {}
};
