// Game-screen frames on a real OpenGL context (Mesa's software renderer
// under Xvfb): the busiest scene and a typical mid-game one drawn whole,
// presented and finished; and the typical game played on, one step a frame,
// where each frame is redrawn only where it changed. Time is the wall time of a frame; the counter
// processCpuMs is the CPU the whole process (the renderer's threads too)
// spends on one; draws, binds and quads count what one frame sends to
// OpenGL (vertex-array draws, texture switches among them, quads). Links the
// SDL platform layer; run under xvfb-run. Pictures come from the generated
// archive in $VELMORA_RUN_DIR (default build/run) when it is there, else
// every image is a plain fill. In the played frames, redrawnShare is the
// share of the window drawn again per frame, partialShare the share of
// frames redrawn only in part.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "../scene_busy.h"
#include "game/game.h"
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
  GfxClearColor(0, 0, 0, 0);  // as the game's window opens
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

static void SceneFrames(benchmark::State& state, void (*sceneSet)()) {
  if (!GlSceneReady()) {
    state.SkipWithError("no display for OpenGL");
    return;
  }
  sceneSet();
  QuadBackendSelect(kQuadBackendGl);
  SdlPartialFramesAllow(0);  // the same frame again would draw nothing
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

static void BM_GameSceneFrameMesaTypicalPlayed(benchmark::State& state) {
  if (!GlSceneReady()) {
    state.SkipWithError("no display for OpenGL");
    return;
  }
  TypicalSceneSet();
  QuadBackendSelect(kQuadBackendGl);
  SdlPartialFramesAllow(1);
  for (int i = 0; i < 3; i++) {  // warm up, and a frame to compare with
    GameUpdate(1.0);
    GameSceneDraw(0);
  }
  glFinish();
  gSdlGfxStats = {};
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    GameUpdate(1.0);
    GameSceneDraw(0);
    glFinish();
  }
  const double frames = (double)state.iterations();
  state.counters["processCpuMs"] = benchmark::Counter((ProcessCpuMs() - cpu0) / frames);
  state.counters["redrawnShare"] =
      (double)gSdlGfxStats.redrawnPixels / (frames * kScreenWidth * kScreenHeight);
  state.counters["partialShare"] = gSdlGfxStats.partialFrames / frames;
}
BENCHMARK(BM_GameSceneFrameMesaTypicalPlayed)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
