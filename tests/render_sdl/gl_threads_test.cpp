// Mesa's software renderer starts no more rasterizer threads than the
// picture keeps busy (see the video start-up in platform/sdl).
#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "tests/render_sdl/gl_fixture.h"

// The count the player's environment asked for, read before the program
// opened its window; null when none was.
static const char* const gAskedThreads = getenv("LP_NUM_THREADS");

// This process's threads whose name starts with prefix.
static int ThreadsNamed(const char* prefix) {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return -1;
  int count = 0;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name.rfind(prefix, 0) == 0) count++;
  }
  closedir(tasks);
  return count;
}

TEST(GlThreadsTest, SoftwareRendererRunsAtMostFourRasterizerThreads) {
  GL_WINDOW_OR_SKIP();
  const char* renderer = (const char*)glGetString(GL_RENDERER);
  if (!renderer || !strstr(renderer, "llvmpipe")) GTEST_SKIP() << "not Mesa's software renderer";
  if (gAskedThreads) GTEST_SKIP() << "LP_NUM_THREADS was set before the test";
  GlQuadCanvasClear();
  GfxQuadsFlush();
  glFinish();  // the rasterizer has run at least once
  const int cores = (int)sysconf(_SC_NPROCESSORS_ONLN);
  const int threads = ThreadsNamed("llvmpipe");
  if (cores <= 1) {
    EXPECT_EQ(threads, 0);
  } else {
    EXPECT_EQ(threads, cores < 4 ? cores : 4);
  }
}
