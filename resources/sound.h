// Sound effects and music. Every other subsystem plays effects by sound
// number with SamplePlay; any failure switches sound off for the run.
#pragma once
#include <cstdint>

#include "resources/sound_table.h"

// Error codes kept in gSoundError (besides the system error number of a
// failed library load).
constexpr int kSoundErrorInit = 1;
constexpr int kSoundErrorSampleCreate = 100;  // + sound number
constexpr int kSoundErrorSongCreate = 200;    // + song slot
constexpr int kSoundErrorSongMissing = 300;   // + song slot
constexpr int kSoundErrorSampleMissing = 400; // + sound number

struct tSong {
  uint8_t loaded;
  uint8_t playing;
  uint8_t paused;  // meaningful only while playing
  double volumeFactor;
  uint32_t stream;
};

extern const int kVolumeLevels[4];  // effects: level 0..3 -> volume 0..100

// Lifetime: the whole run; cleared at start-up, set by the first failure.
extern uint8_t gSoundDisabled;
extern int gSoundError;
// Lifetime: the whole run; cleared by SoundInit and SoundShutdown.
extern uint32_t gSamples[kSampleSlots];
extern tSong gSong[kSongSlots];
extern int gSampleVolume;
extern int gMusicVolume;
extern int gMusicLevelApplied;

bool SoundLibraryLoad();  // takes the audio layer's entry points; false disables sound
bool SoundInit();         // opens the default device
bool SoundsLoadAll();     // device, volumes, every sample and both songs; always true
void SoundShutdown();
bool SampleLoad(int id, const char* name, int max);
void SamplePlay(int id, int column, double factor);  // column 1..15, 8 the centre
void SampleStop(int id);
bool SongLoad(int slot, const char* name, int loop);
void SongPlay(int slot, double factor);
void SongStopAll();
void MusicPause();
void MusicContinue();
void MusicVolumeApply();
void SoundVolumeSet(int level);
void MusicVolumeSet(int level);
