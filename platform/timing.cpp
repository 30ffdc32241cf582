// The millisecond time source: the performance counter, a periodic timer
// summing its period, or the system tick count with its one-time wrap rule.
#include "platform/timing.h"

#include "platform/input.h"
#include "platform/msgbox.h"
#include "platform/os.h"

tTimeSources gTimeSources = {OsCounterFrequency, OsCounterRead, OsTimerCaps, OsTimerStart,
                             OsTickCount};

int gTimerKind;
double gMsPerTick;
double gTimeOffset;
uint32_t gTimerPeriod;
std::atomic<double> gTimerTickSum{0.0};
uint8_t gTickWrapped;

// The tick count as a signed 32-bit number.
static double TickCountSigned() { return (double)(int32_t)gTimeSources.tickCount(); }

// The performance counter's frequency and a first count; false when either
// cannot be read.
static bool PerformanceCounterProbe(uint64_t* frequency, uint64_t* count) {
  return gTimeSources.counterFrequency(frequency) && *frequency != 0 &&
         gTimeSources.counterRead(count);
}

// Starts the periodic timer at the finest period the system offers.
static bool MultimediaTimerStart() {
  uint32_t minPeriod = 0;
  uint32_t maxPeriod = 0;
  if (!gTimeSources.timerCaps(&minPeriod, &maxPeriod)) return false;
  uint32_t period = minPeriod > 1 ? minPeriod : 1;
  if (maxPeriod < period) period = maxPeriod;
  gTimerPeriod = period;
  gTimeSources.timerStart(gTimerPeriod);
  return true;
}

bool InitStuff() {
  gPendingMessage.kind = kMsgNone;
  // The accelerators (Alt+Enter, Ctrl+Alt+V) are a fixed table of
  // MessageDispatch; the pointer's picture comes with the other pictures
  // (WindowIconAndCursorLoad). The main thread is not pinned to a
  // processor: the monotonic clock agrees across them.
  uint64_t frequency = 0;
  uint64_t count = 0;
  if (PerformanceCounterProbe(&frequency, &count)) {
    gTimerKind = kTimerPerformance;
    gMsPerTick = 1000.0 / (double)frequency;
    gTimeOffset = -(double)count;
  } else if (MultimediaTimerStart()) {
    gTimerKind = kTimerMultimedia;
    gTimeOffset = -TickCountSigned();
  } else {
    gTimerKind = kTimerTickCount;
    int answer = MessageBoxShow("Warning",
                                "Failed to create a high resolution timer.\n"
                                "     Game speed will be approximated.\n\nRun anyway?",
                                kMsgBoxWarning, kMsgBoxYesNo, false);
    if (answer == kAnswerNo) return false;
    gTimeOffset = -TickCountSigned();
  }
  return true;
}

double TimeRead() {
  switch (gTimerKind) {
    case kTimerPerformance: {
      uint64_t count = 0;
      gTimeSources.counterRead(&count);
      return ((double)count + gTimeOffset) * gMsPerTick;
    }
    case kTimerMultimedia:
      return gTimerTickSum.load();
    case kTimerTickCount: {
      double t = TickCountSigned();
      if (!gTickWrapped && t < gTimeOffset) {
        gTickWrapped = 1;
        gTimeOffset += 4294967295.0;
      }
      return t + gTimeOffset;
    }
    default:
      return 0.0;
  }
}

void TimerTick() { gTimerTickSum.fetch_add((double)gTimerPeriod); }

bool TimerSelect(signed char kind) {
  switch (kind) {
    case kTimerPerformance: {
      uint64_t frequency = 0;
      uint64_t count = 0;
      if (!PerformanceCounterProbe(&frequency, &count)) return false;
      gTimerKind = kTimerPerformance;
      gMsPerTick = 1000.0 / (double)frequency;
      return true;
    }
    case kTimerMultimedia:
      if (gTimerPeriod != 0) {
        gTimerKind = kTimerMultimedia;
        return true;
      }
      if (!MultimediaTimerStart()) return false;
      gTimerTickSum.store(0.0);
      gTimerKind = kTimerMultimedia;
      return true;
    case kTimerTickCount:
      gTimerKind = kTimerTickCount;
      return true;
    default:
      return false;
  }
}

void SleepMs(int ms) {
  if (ms > 0) OsSleepMs(ms);
}

void SleepUntil(double deadline) {
  for (;;) {
    double left = deadline - TimeRead();
    if (left <= 0.0) return;
    int ms = (int)left;
    OsSleepMs(ms > 0 ? ms : 1);
  }
}

tFramePace gFramePace = {0, 1000.0 / kRefreshDefaultHz};

void FramePaceSet(uint8_t vsync, int refreshHz) {
  gFramePace.vsync = vsync;
  double period = 1000.0 / (refreshHz > 0 ? refreshHz : kRefreshDefaultHz);
  if (vsync || period < kFrameMinMs) period = kFrameMinMs;
  gFramePace.periodMs = period;
}

void FramePaceWait(double frameStart) { SleepUntil(frameStart + gFramePace.periodMs); }
