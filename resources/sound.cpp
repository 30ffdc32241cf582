/*
 * Loads the sound effects and both songs out of the archive through the audio library's entry
 * points, then plays, stops, pauses and scales them. SoundLibraryLoad has to succeed before
 * SoundInit, and SoundInit before the loads. Playback calls look up a handle in gSamples or gSong
 * by number and pass it to the library with a volume worked out from the stored setting. A failure
 * while opening or loading goes through SoundFail, whose flag turns the later calls into no-ops.
 */
#include "resources/sound.h"

#include <cstring>

#include "platform/audio.h"
#include "resources/archive.h"
#include "resources/settings.h"

// Lifetime: the whole run. Cleared at start-up; the first failure sets them
// and they stay set (only a successful SoundInit clears gSoundDisabled).
uint8_t gSoundDisabled;
int gSoundError;

// Lifetime: from SoundInit to SoundShutdown.
uint32_t gSamples[kSampleSlots];
tSong gSong[kSongSlots];

// Lifetime: the whole run; set from the settings by SoundsLoadAll and the
// settings dialog.
int gSampleVolume = 100;
int gMusicVolume = 100;
int gMusicLevelApplied;

// Lifetime: from the first SoundLibraryLoad to SoundShutdown.
static tAudioLibrary gAudio;
static bool gAudioLoaded;

const int kVolumeLevels[4] = {0, 20, 50, 100};
static const int kMusicVolumeLevels[4] = {0, 20, 50, 100};

static constexpr int kCentreColumn = 8;
static constexpr int kPanPerColumn = 14;


// The loads give up once the flag is set, so a bulk load keeps the code of its first failure
// rather than its last.
static void SoundFail(int code) {
  gSoundError = code;
  gSoundDisabled = 1;
}

// A factor of 0 means the setting's own volume, not silence. Otherwise the product is cut to a
// whole number: 50 with 0.25 gives 12.
static int VolumeScaled(int volume, double factor) {
  if (factor != 0) return (int)(factor * volume);
  return volume;
}

bool SoundLibraryLoad() {
  int error = AudioLibraryOpen(&gAudio);
  if (error != 0) {
    SoundFail(error);
    return false;
  }
  gAudioLoaded = true;
  return true;
}

bool SoundInit() {
  if (gSoundDisabled) return false;
  // Calling this before SoundLibraryLoad counts as a failed init and turns sound off.
  if (!gAudioLoaded || !gAudio.init ||
      !gAudio.init(kAudioDefaultDevice, kAudioFrequency, 0, nullptr, nullptr)) {
    SoundFail(kSoundErrorInit);
    return false;
  }
  memset(gSamples, 0, sizeof(gSamples));
  memset(gSong, 0, sizeof(gSong));
  gSoundDisabled = 0;
  return true;
}

bool SoundsLoadAll() {
  // The result can be ignored because each later call checks the disabled flag itself.
  SoundInit();
  SoundVolumeSet(gSettings.sfxLevel);
  MusicVolumeSet(gSettings.musicLevel);
  for (int i = 0; i < kSoundRows; i++) SampleLoad(kSoundTable[i].id, kSoundTable[i].name, kSoundTable[i].max);
  SongLoad(kSongTitle, kSongNames[kSongTitle], 1);
  SongLoad(kSongGame, kSongNames[kSongGame], 1);
  gMusicLevelApplied = gSettings.musicLevel;
  return true;
}

void SoundShutdown() {
  if (gSoundDisabled || !gAudioLoaded) return;
  // The device is released while the library is still open, since free is one of its entry points.
  gAudio.free();
  memset(gSamples, 0, sizeof(gSamples));
  memset(gSong, 0, sizeof(gSong));
  AudioLibraryClose();
  gAudio = {};
  gAudioLoaded = false;
}

// Every call below does nothing while sound is off, or before the audio
// layer was taken up (a test, or a start-up that has not got that far).
static bool SoundOff() { return gSoundDisabled || !gAudioLoaded; }

bool SampleLoad(int id, const char* name, int max) {
  if (SoundOff()) return false;
  if (id < 0 || id >= kSampleSlots) return false;
  uint32_t offset = ArchiveEntryOffset(name);
  uint32_t size = ArchiveEntrySize(name);
  // A zero offset or size counts as a missing entry. The code names the sound: number 44 gives
  // 444.
  if (offset == 0 || size == 0) {
    SoundFail(kSoundErrorSampleMissing + id);
    return false;
  }
  uint32_t flags = id == kLoopingSample ? kAudioFlagLoop : 0;
  gSamples[id] = gAudio.sampleLoad(0, kArchivePath, offset, size, (uint32_t)max, flags);
  // A failed creation still returns true; it shows only in the error code and the flag.
  if (gSamples[id] == 0) SoundFail(kSoundErrorSampleCreate + id);
  return true;
}

void SamplePlay(int id, int column, double factor) {
  if (SoundOff()) return;
  if (id < 0 || id >= kSampleSlots) return;
  int volume = VolumeScaled(gSampleVolume, factor);
  uint32_t channel = gAudio.sampleGetChannel(gSamples[id], 0);
  // Column 1 gives -98 and column 15 gives 98, so the clamp acts only beyond them: column 16 would
  // give 112.
  int pan = (column - kCentreColumn) * kPanPerColumn;
  if (pan < -100) pan = -100;
  if (pan > 100) pan = 100;
  if (gSettings.flipSpeakers) pan = -pan;
  gAudio.channelSetAttributes(channel, kAudioFreqKeep, volume, pan);
  gAudio.channelPlay(channel, 0);
}

void SampleStop(int id) {
  if (SoundOff()) return;
  if (id < 0 || id >= kSampleSlots) return;
  gAudio.sampleStop(gSamples[id]);
}

bool SongLoad(int slot, const char* name, int loop) {
  if (SoundOff()) return false;
  if (slot < 0 || slot >= kSongSlots) return false;
  // Emptied first, so a failed load leaves no old stream or playing flag in the slot.
  gSong[slot] = {};
  uint32_t offset = ArchiveEntryOffset(name);
  uint32_t size = ArchiveEntrySize(name);
  if (offset == 0 || size == 0) {
    SoundFail(kSoundErrorSongMissing + slot);
    return false;
  }
  gSong[slot].stream = gAudio.streamCreateFile(0, kArchivePath, offset, size, loop ? kAudioFlagLoop : 0);
  if (gSong[slot].stream == 0)
    SoundFail(kSoundErrorSongCreate + slot);
  else
    gSong[slot].loaded = 1;
  return true;
}

void SongPlay(int slot, double factor) {
  if (SoundOff()) return;
  // A song already playing carries on, and the new factor is ignored.
  if (slot < 0 || slot >= kSongSlots || gSong[slot].playing) return;
  tSong* song = &gSong[slot];
  // Kept so that MusicVolumeApply can work out the volume again when the setting changes.
  song->volumeFactor = factor;
  gAudio.channelSetAttributes(song->stream, kAudioFreqKeep, VolumeScaled(gMusicVolume, factor), kAudioPanKeep);
  if (gAudio.channelPlay(song->stream, 1)) song->playing = 1;
}

void SongStopAll() {
  if (SoundOff()) return;
  for (int i = 0; i < kSongSlots; i++) {
    if (!gSong[i].playing) continue;
    gAudio.channelStop(gSong[i].stream);
    gSong[i].playing = 0;
    // A leftover paused flag would make MusicPause skip the song after its next start.
    gSong[i].paused = 0;
  }
}

void MusicPause() {
  if (SoundOff()) return;
  for (int i = 0; i < kSongSlots; i++) {
    // The flag follows only a successful call, so a failed pause can be tried again.
    if (gSong[i].playing && !gSong[i].paused && gAudio.channelPause(gSong[i].stream)) gSong[i].paused = 1;
  }
}

void MusicContinue() {
  if (SoundOff()) return;
  for (int i = 0; i < kSongSlots; i++) {
    if (gSong[i].playing && gSong[i].paused && gAudio.channelPlay(gSong[i].stream, 0)) gSong[i].paused = 0;
  }
}

void MusicVolumeApply() {
  if (SoundOff()) return;
  for (int i = 0; i < kSongSlots; i++) {
    if (!gSong[i].playing) continue;
    int volume = VolumeScaled(gMusicVolume, gSong[i].volumeFactor);
    gAudio.channelSetAttributes(gSong[i].stream, kAudioFreqKeep, volume, kAudioPanKeep);
  }
}

void SoundVolumeSet(int level) {
  // Tests the flag alone, not SoundOff, so a level can be set before the library is loaded. A
  // level out of range leaves the volume as it was.
  if (gSoundDisabled || level < 0 || level > 3) return;
  gSampleVolume = kVolumeLevels[level];
}

void MusicVolumeSet(int level) {
  // Only stores the volume; songs already playing change when MusicVolumeApply runs.
  if (gSoundDisabled || level < 0 || level > 3) return;
  gMusicVolume = kMusicVolumeLevels[level];
}
