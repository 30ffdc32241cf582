/*
 * Builds the two looping songs from tables of bars. Each song maker walks its table, lets one
 * function per voice add that bar's notes at the bar's start time, then mixes and finishes the
 * result. Voices that need a filter or echo of their own go into separate buffers of the same
 * length first. All buffers wrap, so notes and echoes that outlast the final bar sound on at the
 * start of the loop.
 */
#include "music.h"

// A melody note: start and length in beats within its bar, MIDI pitch.
struct tNote {
  double beat;
  double length;
  int pitch;
};

// One bar: its chord (lowest voice first, 0 ends the list), its bass root and
// up to eight melody notes (a zero length ends the list).
struct tBar {
  // A chord of five pitches has no closing zero; ChordSize stops at the array's end instead.
  int chord[5];
  int root;
  tNote tune[8];
};

// The voices place fixed patterns of eight half beats in a bar, and the tunes are written for four
// beats, so this cannot change alone.
constexpr int kBeatsPerBar = 4;
// The songs' peak: well below full scale, so effects playing over them keep
// their room in the mix.
constexpr double kSongPeak = 0.38;

// --- the title: calm, F major, 84 beats a minute ------------------------------------

static const tBar kTitleBars[] = {
    {{53, 57, 60, 65}, 41, {{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 1, 65}, {3, 1, 69}}},
    {{50, 57, 62, 65}, 38, {{0, 2, 74}, {2, 1, 72}, {3, 1, 69}}},
    {{46, 53, 58, 62}, 46, {{0, 1.5, 70}, {1.5, 0.5, 72}, {2, 1, 74}, {3, 1, 77}}},
    {{48, 55, 60, 64}, 48, {{0, 3, 76}, {3, 1, 72}}},
    {{53, 57, 60, 65}, 41, {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 72}}},
    {{45, 52, 57, 60}, 45, {{0, 1, 72}, {1, 1, 69}, {2, 2, 76}}},
    {{46, 53, 58, 62}, 46, {{0, 1, 74}, {1, 1, 70}, {2, 1, 72}, {3, 1, 76}}},
    {{53, 57, 60, 65}, 41, {{0, 3, 77}}},
    {{50, 57, 62, 65}, 38, {{0, 1, 69}, {1, 1, 74}, {2, 1.5, 77}, {3.5, 0.5, 76}}},
    {{46, 53, 58, 62}, 46, {{0, 2, 74}, {2, 1, 77}, {3, 1, 74}}},
    {{53, 57, 60, 65}, 41, {{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 1, 72}, {3, 1, 77}}},
    {{48, 55, 60, 64}, 48, {{0, 2, 79}, {2, 1, 76}, {3, 1, 72}}},
    {{50, 57, 62, 65}, 38, {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 69}}},
    {{46, 53, 58, 62}, 46, {{0, 1, 70}, {1, 1, 74}, {2, 2, 77}}},
    {{48, 55, 60, 64}, 48, {{0, 1, 76}, {1, 1, 79}, {2, 1, 76}, {3, 1, 74}}},
    {{53, 57, 60, 65}, 41, {{0, 2, 77}, {2, 1, 72}, {3, 1, 69}}},
};

// --- the game: lively, C major, 128 beats a minute ------------------------------------

static const tBar kGameBars[] = {
    {{60, 64, 67}, 36, {{0, .5, 76}, {.5, .5, 79}, {1, 1, 84}, {2, .5, 83}, {2.5, .5, 79}, {3, 1, 76}}},
    {{59, 62, 67}, 43, {{0, .5, 74}, {.5, .5, 79}, {1, 1, 83}, {2, 1.5, 81}, {3.5, .5, 79}}},
    {{57, 60, 64}, 45, {{0, 1, 76}, {1, .5, 72}, {1.5, .5, 76}, {2, 1, 81}, {3, 1, 79}}},
    {{57, 60, 65}, 41, {{0, 1.5, 77}, {1.5, .5, 76}, {2, .5, 74}, {2.5, .5, 72}, {3, 1, 74}}},
    {{60, 64, 67}, 36, {{0, .5, 76}, {.5, .5, 79}, {1, 1, 84}, {2, .5, 83}, {2.5, .5, 79}, {3, 1, 76}}},
    {{59, 62, 67}, 43, {{0, .5, 74}, {.5, .5, 79}, {1, 1, 83}, {2, .5, 86}, {2.5, .5, 83}, {3, 1, 79}}},
    {{57, 60, 65}, 41, {{0, 1, 81}, {1, .5, 79}, {1.5, .5, 77}, {2, 1, 76}, {3, 1, 74}}},
    {{59, 62, 67}, 43, {{0, 2, 79}, {2, .5, 74}, {2.5, .5, 76}, {3, .5, 77}, {3.5, .5, 79}}},
    {{57, 60, 64}, 45, {{0, 1, 81}, {1, 1, 84}, {2, .5, 83}, {2.5, .5, 81}, {3, 1, 76}}},
    {{57, 60, 65}, 41, {{0, 1, 77}, {1, 1, 81}, {2, 1.5, 84}, {3.5, .5, 81}}},
    {{60, 64, 67}, 36, {{0, 1, 79}, {1, .5, 76}, {1.5, .5, 79}, {2, 1, 84}, {3, 1, 88}}},
    {{59, 62, 67}, 43, {{0, 1.5, 86}, {1.5, .5, 84}, {2, 1, 83}, {3, 1, 79}}},
    {{57, 60, 65}, 41, {{0, .5, 81}, {.5, .5, 84}, {1, 1, 81}, {2, .5, 77}, {2.5, .5, 81}, {3, 1, 84}}},
    {{59, 62, 67}, 43, {{0, .5, 83}, {.5, .5, 86}, {1, 1, 83}, {2, .5, 79}, {2.5, .5, 83}, {3, 1, 86}}},
    {{60, 64, 67}, 36, {{0, 1, 88}, {1, .5, 84}, {1.5, .5, 79}, {2, 1, 76}, {3, 1, 79}}},
    {{60, 64, 67}, 36, {{0, 2, 84}, {2, .5, 79}, {2.5, .5, 76}, {3, 1, 74}}},
};

// Counts the pitches before the first zero. TitleKeys and GameArp take a remainder by this count,
// so a bar needs at least one chord note.
static int ChordSize(const tBar& bar) {
  int n = 0;
  while (n < 5 && bar.chord[n]) n++;
  return n;
}

// --- title voices ----------------------------------------------------------------------

static void TitlePad(tWave* w, const tBar& bar, double t, double barSeconds) {
  for (int i = 0; i < ChordSize(bar); i++) {
    // Each chord note sounds twice, the second 0.4% sharp and on the opposite side. The pair
    // drifts slowly in and out of phase: for pitch 57, 220 Hz against 220.88 Hz, a little under
    // one beating per second.
    for (int detune = 0; detune < 2; detune++) {
      tTone pad;
      pad.freq = NoteFreq(bar.chord[i]) * (detune ? 1.004 : 1.0);
      // The note holds for the whole bar and its release runs into the next one, so successive
      // chords cross over without a gap.
      pad.length = barSeconds;
      pad.attack = 0.45;
      pad.release = 0.6;
      pad.gain = 0.05;
      pad.shape = kShapeTriangle;
      pad.pan = (i % 2 ? 0.35 : -0.35) * (detune ? -1 : 1);
      ToneAdd(w, t, pad);
    }
  }
}

static void TitleKeys(tWave* w, const tBar& bar, double t, double beat) {
  // Indices into the chord, one per half beat, played an octave up. The first bar (53, 57, 60, 65)
  // gives 65, 69, 72, 77, 72, 69, 65, 72. The remainder by n keeps the index valid for chords of
  // fewer than four notes.
  static const int kPattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
  int n = ChordSize(bar);
  for (int i = 0; i < 8; i++) {
    tTone key;
    key.freq = NoteFreq(bar.chord[kPattern[i] % n] + 12);
    key.length = beat * 0.9;
    key.attack = 0.004;
    key.decay = 0.35;
    key.release = 0.25;
    key.gain = 0.09;
    key.fmRatio = 1;
    key.fmIndex = 1.4;
    key.fmDecay = 0.25;
    key.pan = i % 2 ? 0.4 : -0.4;
    ToneAdd(w, t + i * beat / 2, key);
  }
}

static void TitleBass(tWave* w, const tBar& bar, double t, double beat) {
  // The root sounds on the first and third beats. At 84 beats a minute a note takes 1.21 s plus
  // 0.15 s of release, just short of the 1.43 s to the next, so the bass notes do not overlap.
  for (int half = 0; half < 2; half++) {
    tTone bass;
    bass.freq = NoteFreq(bar.root);
    bass.length = beat * 1.7;
    bass.attack = 0.01;
    bass.decay = 0.8;
    bass.sustain = 0.4;
    bass.release = 0.15;
    bass.gain = 0.3;
    bass.fmRatio = 1;
    bass.fmIndex = 0.6;
    bass.fmDecay = 0.2;
    ToneAdd(w, t + half * 2 * beat, bass);
  }
}

static void TitleFlute(tWave* w, const tBar& bar, double t, double beat) {
  for (const tNote& note : bar.tune) {
    if (note.length <= 0) break;
    tTone flute;
    flute.freq = NoteFreq(note.pitch);
    // The release outlasts the small gap this leaves: a one-beat note runs 0.66 s plus 0.18 s,
    // past the 0.71 s beat, so the melody sounds tied.
    flute.length = note.length * beat * 0.92;
    flute.attack = 0.06;
    flute.decay = 1.2;
    flute.sustain = 0.7;
    flute.release = 0.18;
    flute.gain = 0.26;
    flute.fmRatio = 1;
    flute.fmIndex = 0.45;
    flute.vibratoRate = 5;
    flute.vibratoDepth = 0.1;
    ToneAdd(w, t + note.beat * beat, flute);
  }
}

static void TitleShaker(tWave* w, double t, double beat) {
  // The strokes between the beats are the louder ones.
  for (int i = 0; i < 8; i++) HatAdd(w, t + i * beat / 2, i % 2 ? 0.045 : 0.02, false, 0.3);
}

tWave TitleSongMake() {
  const int bars = (int)(sizeof(kTitleBars) / sizeof(kTitleBars[0]));
  const double beat = 60.0 / 84;
  const double barSeconds = kBeatsPerBar * beat;
  // 16 bars of 2.857 s make about 45.7 s. The length must be a whole number of bars, or the
  // wrapped tails would meet the first bar off the beat.
  tWave song = WaveCreate(bars * barSeconds, 2, true);
  tWave pad = WaveCreate(bars * barSeconds, 2, true);
  tWave lead = WaveCreate(bars * barSeconds, 2, true);
  for (int b = 0; b < bars; b++) {
    double t = b * barSeconds;
    TitlePad(&pad, kTitleBars[b], t, barSeconds);
    TitleKeys(&song, kTitleBars[b], t, beat);
    TitleBass(&song, kTitleBars[b], t, beat);
    TitleFlute(&lead, kTitleBars[b], t, beat);
    TitleShaker(&song, t, beat);
  }
  // Only the pad is darkened, which is why it is filtered before it joins the keys and bass.
  SoftenApply(&pad, 2200);
  // Three quarters of a beat puts the flute's echoes between its notes.
  EchoApply(&lead, beat * 0.75, 0.3, 0.45);
  WaveMix(&song, &pad, 1.0);
  WaveMix(&song, &lead, 1.0);
  EchoApply(&song, beat * 1.5, 0.2, 0.2);
  // This has to come last, because the mixing and the echo above change the peak.
  NormalizeApply(&song, kSongPeak);
  WaveFree(&pad);
  WaveFree(&lead);
  return song;
}

// --- game voices --------------------------------------------------------------------------

static void GameDrums(tWave* w, int barIndex, double t, double beat) {
  KickAdd(w, t, 0.4);
  KickAdd(w, t + 2 * beat, 0.4);
  // Every second bar gets an extra kick half a beat before the next bar, leading into it.
  if (barIndex % 2 == 1) KickAdd(w, t + 3.5 * beat, 0.3);
  SnareAdd(w, t + beat, 0.3);
  SnareAdd(w, t + 3 * beat, 0.3);
  for (int i = 0; i < 8; i++) {
    // The open hat falls on the last half beat of every fourth bar (index 3, 7, 11, 15) and marks
    // the end of a phrase.
    bool open = i == 7 && barIndex % 4 == 3;
    HatAdd(w, t + i * beat / 2, i % 2 ? 0.1 : 0.06, open, 0.25);
  }
}

static void GameBass(tWave* w, const tBar& bar, double t, double beat) {
  // Semitones above the root, including a closing fifth: root 36 plays 36, 36, 48, 36, 36, 48, 36,
  // 43.
  static const int kOctave[8] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int i = 0; i < 8; i++)
    PluckAdd(w, t + i * beat / 2, NoteFreq(bar.root + kOctave[i]), beat * 0.48, 0.55, 0.45, 0);
}

static void GameStabs(tWave* w, const tBar& bar, double t, double beat) {
  for (int i = 0; i < 4; i++) {
    for (int v = 0; v < ChordSize(bar); v++) {
      tTone stab;
      stab.freq = NoteFreq(bar.chord[v]);
      stab.length = beat * 0.3;
      stab.attack = 0.003;
      stab.decay = 0.12;
      stab.release = 0.08;
      stab.gain = 0.07;
      stab.fmRatio = 1;
      stab.fmIndex = 1.6;
      stab.fmDecay = 0.1;
      stab.pan = v % 2 ? 0.3 : -0.3;
      // The added half beat puts the stabs between the beats, where neither kick nor snare of the
      // regular pattern falls.
      ToneAdd(w, t + (i + 0.5) * beat, stab);
    }
  }
}

static void GameArp(tWave* w, const tBar& bar, double t, double beat) {
  // Each note rings for 0.9 beat while the next starts after half a beat, so neighbours overlap,
  // on opposite sides.
  static const int kPattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  int n = ChordSize(bar);
  for (int i = 0; i < 8; i++)
    PluckAdd(w, t + i * beat / 2, NoteFreq(bar.chord[kPattern[i] % n] + 12), beat * 0.9, 0.16, 0.85,
             i % 2 ? 0.5 : -0.5);
}

static void GameLead(tWave* w, const tBar& bar, double t, double beat) {
  for (const tNote& note : bar.tune) {
    if (note.length <= 0) break;
    tTone lead;
    lead.freq = NoteFreq(note.pitch);
    lead.length = note.length * beat * 0.85;
    lead.attack = 0.01;
    lead.decay = 0.5;
    lead.sustain = 0.55;
    lead.release = 0.08;
    lead.gain = 0.17;
    lead.shape = kShapeSquare;
    lead.vibratoRate = 6;
    // Half-beat notes stay steady: they last about 0.2 s, hardly more than one turn of the 6 Hz
    // vibrato.
    lead.vibratoDepth = note.length >= 1 ? 0.12 : 0;
    ToneAdd(w, t + note.beat * beat, lead);
  }
}

tWave GameSongMake() {
  const int bars = (int)(sizeof(kGameBars) / sizeof(kGameBars[0]));
  const double beat = 60.0 / 128;
  const double barSeconds = kBeatsPerBar * beat;
  tWave song = WaveCreate(bars * barSeconds, 2, true);
  tWave lead = WaveCreate(bars * barSeconds, 2, true);
  for (int b = 0; b < bars; b++) {
    double t = b * barSeconds;
    // Drums, bass and arpeggio draw from one random sequence, seeded once before both songs.
    // Reordering these calls, or changing how much noise the title song uses, therefore changes
    // the sound of this song.
    GameDrums(&song, b, t, beat);
    GameBass(&song, kGameBars[b], t, beat);
    GameStabs(&song, kGameBars[b], t, beat);
    GameArp(&song, kGameBars[b], t, beat);
    GameLead(&lead, kGameBars[b], t, beat);
  }
  // Takes the edge off the square wave's upper harmonics before the echo repeats them.
  SoftenApply(&lead, 3800);
  EchoApply(&lead, beat * 0.75, 0.28, 0.35);
  WaveMix(&song, &lead, 1.0);
  // Saturation leaves the peak at full scale, so the song's own level is set after it.
  SaturateApply(&song, 1.6);
  NormalizeApply(&song, kSongPeak);
  WaveFree(&lead);
  return song;
}
