// Whole game-screen frames on a real OpenGL context (Mesa's software
// renderer under Xvfb): the busiest scene, drawn and presented. Links the
// SDL platform layer; run under xvfb-run. Pictures come from the generated
// archive in $VELMORA_RUN_DIR (default build/run) when it is there, else
// every image is a plain fill.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "../scene_busy.h"
#include "platform/gfx.h"
#include "platform/os.h"
#include "platform/window.h"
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

static void BM_GameSceneFrameMesa(benchmark::State& state) {
  if (!GlSceneReady()) {
    state.SkipWithError("no display for OpenGL");
    return;
  }
  BusiestSceneSet();
  QuadBackendSelect(kQuadBackendGl);
  for (auto _ : state) {
    GameSceneDraw(0);
    glFinish();
  }
}
BENCHMARK(BM_GameSceneFrameMesa)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
