// Whole game-screen frames on a real OpenGL context (Mesa's software
// renderer under Xvfb): the busiest scene and a typical mid-game one, drawn,
// presented and finished. Time is the wall time of a frame; the counter
// processCpuMs is the CPU the whole process (the renderer's threads too)
// spends on one; draws, binds and quads count what one frame sends to
// OpenGL (vertex-array draws, texture switches among them, quads). Links the
// SDL platform layer; run under xvfb-run. Pictures come from the generated
// archive in $VELMORA_RUN_DIR (default build/run) when it is there, else
// every image is a plain fill.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "../scene_busy.h"
#include "platform/gfx.h"
#include "platform/os.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"
#include "render/effect_pools.h"
#include "render/quad_backend.h"
#include "render/scene.h"
#include "resources/archive.h"
#include "resources/textures.h"

static bool GlSceneReady() {
  static int state = 0;
  if (state != 0) return state == 1;
  state = 2;
  const char* display = getenv("DISPLAY");
  if (!display || !*display || !OsVideoInit()) return false;
  if (!GLWindowCreate("Velmora bench", kScreenWidth, kScreenHeight, 0, 32)) return false;
  GraphicsStateSetUp();
  const char* run = getenv("VELMORA_RUN_DIR");
  char home[4096];
  if (getcwd(home, sizeof(home)) && chdir(run && *run ? run : "build/run") == 0) {
    if (ArchiveOpen(kArchivePath)) {
      GfxTexturesCreate(gTextures, kTextureSlots);
      GraphicsLoad();
    }
    if (chdir(home) != 0) return false;
  }
  state = 1;
  return true;
}

static double ProcessCpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A game a while in: a third of the sky filled with path pieces, a few
// clouds, the segment on its way down, nothing else going on.
static void TypicalSceneSet() {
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

static void SceneFrames(benchmark::State& state, void (*sceneSet)()) {
  if (!GlSceneReady()) {
    state.SkipWithError("no display for OpenGL");
    return;
  }
  sceneSet();
  QuadBackendSelect(kQuadBackendGl);
  GameSceneDraw(0);  // warm up: textures and state in place
  glFinish();
  // one frame's traffic to OpenGL
  gSdlGfxStats = {};
  GameSceneDraw(0);
  glFinish();
  state.counters["draws"] = gSdlGfxStats.draws;
  state.counters["binds"] = gSdlGfxStats.binds;
  state.counters["quads"] = gSdlGfxStats.quads;
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    GameSceneDraw(0);
    glFinish();
  }
  state.counters["processCpuMs"] =
      benchmark::Counter((ProcessCpuMs() - cpu0) / (double)state.iterations());
}

static void BM_GameSceneFrameMesa(benchmark::State& state) { SceneFrames(state, BusiestSceneSet); }
BENCHMARK(BM_GameSceneFrameMesa)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_GameSceneFrameMesaTypical(benchmark::State& state) {
  SceneFrames(state, TypicalSceneSet);
}
BENCHMARK(BM_GameSceneFrameMesaTypical)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
