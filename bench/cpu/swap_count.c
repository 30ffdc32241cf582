/* Counts the program's presented frames for bench/cpu_load.sh: preloaded
   into the game, it wraps SDL_GL_SwapWindow and the copy of the back buffer
   that presents frames redrawn only where they changed (glXCopySubBufferMESA,
   looked up through SDL_GL_GetProcAddress), and keeps the running count, as
   twenty digits, at the start of the file named by VELMORA_SWAP_COUNT, and
   the wall-clock times of the first two presents (the loading screen and
   the title's first frame) in the file named by VELMORA_SWAP_TIMES. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <string.h>

typedef void (*tSwap)(void* window);
typedef void (*tCopy)(void* display, unsigned long drawable, int x, int y, int w, int h);
typedef void* (*tLookUp)(const char* name);

static void FrameCount(void) {
  static unsigned long frames;
  static int fd = -2;
  frames++;
  const char* times = getenv("VELMORA_SWAP_TIMES");
  if (times && frames <= 2) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    FILE* f = fopen(times, "a");
    if (f) {
      fprintf(f, "%ld.%09ld\n", (long)t.tv_sec, t.tv_nsec);
      fclose(f);
    }
  }
  if (fd == -2) {
    const char* path = getenv("VELMORA_SWAP_COUNT");
    fd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (fd < 0) return;
  char digits[22];
  int n = snprintf(digits, sizeof digits, "%020lu\n", frames);
  if (pwrite(fd, digits, (size_t)n, 0) != n) fd = -1;
}

void SDL_GL_SwapWindow(void* window) {
  static tSwap real;
  if (!real) real = (tSwap)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  FrameCount();
}

static tCopy gRealCopy;

static void CopyCounted(void* display, unsigned long drawable, int x, int y, int w, int h) {
  gRealCopy(display, drawable, x, y, w, h);
  FrameCount();
}

void* SDL_GL_GetProcAddress(const char* name) {
  static tLookUp real;
  if (!real) real = (tLookUp)dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress");
  void* found = real(name);
  if (found && strcmp(name, "glXCopySubBufferMESA") == 0) {
    gRealCopy = (tCopy)found;
    return (void*)CopyCounted;
  }
  return found;
}
