// mksounds <stagedir>: synthesises every sound effect of the game and both
// songs, and writes them as Ogg Vorbis files named as the archive stores them.
#include <cstdio>

#include "effects.h"
#include "encode.h"
#include "music.h"
#include "platform/rand.h"
#include "resources/sound_table.h"

static constexpr float kEffectQuality = 0.3f;
static constexpr float kSongQuality = 0.4f;  // keeps the top octave and the peaks where they were made
static constexpr int kPathMax = 1024;

static bool Write(const char* stage, const char* name, tWave* wave, float quality) {
  char path[kPathMax];
  int n = snprintf(path, sizeof(path), "%s/%s", stage, name);
  bool ok = n > 0 && n < (int)sizeof(path) && wave->frames > 1 && OggWrite(path, wave, quality);
  if (!ok) fprintf(stderr, "mksounds: cannot write %s\n", path);
  WaveFree(wave);
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mksounds <stagedir>\n");
    return 1;
  }
  const char* stage = argv[1];
  bool ok = true;
  for (const tSoundRow& row : kSoundTable) {
    SeedRand((uint32_t)row.id);  // each effect is the same from run to run
    tWave wave = EffectMake(row.id);
    ok = Write(stage, row.name, &wave, kEffectQuality) && ok;
  }
  SeedRand(1);
  tWave title = TitleSongMake();
  ok = Write(stage, kSongNames[kSongTitle], &title, kSongQuality) && ok;
  tWave game = GameSongMake();
  ok = Write(stage, kSongNames[kSongGame], &game, kSongQuality) && ok;
  return ok ? 0 : 1;
}
