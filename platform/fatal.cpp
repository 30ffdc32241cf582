// FatalError: the one box through which every fatal problem ends the run.
#include "platform/fatal.h"

#include <cstdio>

#include "platform/msgbox.h"
#include "platform/os.h"
#include "platform/window.h"
#include "resources/archive.h"
#include "resources/settings.h"

// Raised just before the box call in FatalError and lowered right after it, so it tells other code
// that a fatal box is up.
uint8_t gMessageBoxOpen;
bool (*gFatalShutDown)();

void FatalTextBuild(char* out, int outSize, const char* codeText, int kind) {
  FatalTextBuildFor(out, outSize, codeText, kind, VELMORA_SUPPORT_EMAIL, VELMORA_WEB_PAGE);
}

// A kind other than unexpected or graphics falls to the data text, so even an unknown number gives
// a complete box. While outSize is above 0, snprintf cuts a text that is too long and still ends
// it with a zero.
void FatalTextBuildFor(char* out, int outSize, const char* codeText, int kind, const char* supportAddress,
                       const char* webPage) {
  switch (kind) {
    case kFatalUnexpected:
      snprintf(out, outSize,
               "Unexpected error: %s\n\n"
               "This is not supposed to happen!\n"
               "Please e-mail the error code above to %s\n"
               "with a couple of lines on what you did to cause it\n"
               "and whether it is repeatable.",
               codeText, supportAddress);
      break;
    case kFatalGraphics:
      snprintf(out, outSize,
               "Graphics related error: %s\n\n"
               "If you don't usually have problems with OpenGL, please\n"
               "e-mail the error code above to %s\n"
               "with a couple of lines describing your system: type of\n"
               "graphics card, number and type of monitors and anything\n"
               "else that might be relevant.",
               codeText, supportAddress);
      break;
    default:
      // Here the web page is printed before the address, so the arguments must keep this order.
      snprintf(out, outSize,
               "Data missing or corrupted: %s\n\n"
               "Some required graphics data has gone\n"
               "missing or become corrupted.\n\n"
               "Please download a fresh copy of the game from\n%s\n"
               "If that does not help, e-mail the error code above\n"
               "to %s.",
               codeText, webPage, supportAddress);
      break;
  }
}

void FatalError(const char* code, int kind, uint8_t addLastError, uint8_t exitFlag) {
  char codeText[64];
  // The error number is read before the output and box calls can change it. Code "EGL 03" with
  // last error 5 gives "EGL 03-5".
  if (addLastError)
    snprintf(codeText, sizeof codeText, "%s-%d", code, OsLastError());
  else
    snprintf(codeText, sizeof codeText, "%s", code);
  char text[1024];
  FatalTextBuild(text, sizeof text, codeText, kind);

  fprintf(stderr, "Fatal error\n%s\n", text);
  fflush(stderr);
  gMessageBoxOpen = 1;
  MessageBoxShow("Fatal error", text, kMsgBoxError, kMsgBoxOk, false);
  gMessageBoxOpen = 0;
  // Without exitFlag this was a report: the caller goes on, with its window and settings
  // untouched.
  if (!exitFlag) return;

  GLWindowDestroy();
  // A graphics failure in full screen must not greet the next start again.
  gSettings.windowMode = 1;
  // Runs after windowMode is set, so the settings it saves carry the new mode.
  if (gFatalShutDown) gFatalShutDown();  // still saves the settings and unlock files
  ArchiveCloseAtExit();
  OsExit(1);
}

// The caller still evaluates the arguments, so their cost and side effects remain.
void LogPrintf(const char* format, ...) { (void)format; }
