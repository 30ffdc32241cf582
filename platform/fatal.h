// The one road out of the program for every fatal problem, and the debug log.
#pragma once
#include <cstdint>

// Fatal-error kinds; the box text's first line names the kind.
enum {
  kFatalUnexpected = 1,  // "EWN 01".."EWN 04", window creation
  kFatalGraphics = 2,    // "EGL 01".."EGL 05", OpenGL set-up
  kFatalData = 3,        // "EDC 01".."EDC 05", image data
};

// Lifetime: the whole run; set while a fatal-error box is on screen.
extern uint8_t gMessageBoxOpen;

// Shows the "Fatal error" box (also written to stderr) for code, e.g. "EGL 03".
// addLastError appends "-<system error number>". With exitFlag set it shuts
// down (saving the settings and unlock files) and ends the process with exit
// status 1; it does not return.
void FatalError(const char* code, int kind, uint8_t addLastError, uint8_t exitFlag);
// The shutdown a fatal error runs before the process ends (the one of
// platform/main, which start-up installs). Lifetime: the whole run; null
// (nothing saved) until start-up.
extern bool (*gFatalShutDown)();
// The box text for code text and kind, as FatalError shows it.
void FatalTextBuild(char* out, int outSize, const char* codeText, int kind);
// The same with the support address and web page given; both are printed as
// they stand (a '%' in them is no conversion).
void FatalTextBuildFor(char* out, int outSize, const char* codeText, int kind, const char* supportAddress,
                       const char* webPage);

// Debug log: takes a printf-style line and writes nothing.
void LogPrintf(const char* format, ...);
