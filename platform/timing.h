// The millisecond time source. Everything that measures time reads TimeRead;
// the source is chosen once at start-up (InitStuff) and may be switched at
// run time (TimerSelect).
#pragma once
#include <atomic>
#include <cstdint>

// Time sources.
enum {
  kTimerPerformance = 1,  // the high-resolution performance counter
  kTimerMultimedia = 2,   // a periodic timer adding its period to a sum
  kTimerTickCount = 3,    // the system's millisecond tick count
};

// The raw sources behind TimeRead. The platform layer fills them in; tests
// swap single entries to script the counters.
struct tTimeSources {
  uint8_t (*counterFrequency)(uint64_t* frequency);  // 0 when there is no counter
  uint8_t (*counterRead)(uint64_t* count);
  uint8_t (*timerCaps)(uint32_t* minPeriod, uint32_t* maxPeriod);  // 0 when no timer
  uint8_t (*timerStart)(uint32_t period);  // calls TimerTick every period ms, for ever
  uint32_t (*tickCount)();                 // ms since the system started, wrapping at 2^32
};
extern tTimeSources gTimeSources;

// Lifetime: the whole run; set by InitStuff and TimerSelect.
extern int gTimerKind;
extern double gMsPerTick;      // ms per performance-counter count
extern double gTimeOffset;     // added to the raw reading
extern uint32_t gTimerPeriod;  // the periodic timer's period in ms; 0 until it runs
extern std::atomic<double> gTimerTickSum;  // ms summed by TimerTick (timer thread)
extern uint8_t gTickWrapped;   // the tick count's one-time wrap correction is done

// Start-up step after the window exists; false only when the player declines
// to run without a high-resolution timer.
bool InitStuff();
double TimeRead();
void TimerTick();                 // the periodic timer's callback
bool TimerSelect(signed char kind);

// Sleeps (never spins) until TimeRead reaches deadline; returns at once when
// it already has.
void SleepUntil(double deadline);
void SleepMs(int ms);

// Frame pacing: no frame is drawn faster than the display shows them. When
// the swap waits for the display's vertical sync, a frame only keeps the
// 8 ms minimum; otherwise it lasts the refresh period of the window's
// display (60 Hz when unknown), never less than the minimum.
constexpr double kFrameMinMs = 8.0;
constexpr int kRefreshDefaultHz = 60;
struct tFramePace {
  uint8_t vsync;    // the swap waits for the vertical sync
  double periodMs;  // the frame's length from its start
};
// Lifetime: the window; set by GLWindowCreate through FramePaceSet (until
// then a 60 Hz display without vertical sync).
extern tFramePace gFramePace;
// refreshHz 0 (or less) when the display does not tell.
void FramePaceSet(uint8_t vsync, int refreshHz);
// Sleeps until the frame that started at frameStart (a TimeRead) has lasted
// its period.
void FramePaceWait(double frameStart);
