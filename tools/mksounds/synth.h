// Small synthesis kit of the sound generator: float buffers, FM tones with
// envelopes, filtered noise, plucked strings and a few finishing steps.
#pragma once
#include <cstdint>

constexpr int kRate = 44100;

// One buffer of audio, mono or stereo (left only for mono). When wrap is set,
// anything written past the end continues at the start, so a piece loops
// without a seam.
struct tWave {
  float* left;
  float* right;
  int frames;
  int channels;
  bool wrap;
};

tWave WaveCreate(double seconds, int channels, bool wrap);
void WaveFree(tWave* wave);

enum { kShapeSine, kShapeTriangle, kShapeSquare, kShapeSaw };

// A pitched note: an FM pair (modulator at ratio × frequency) or an additive
// shape, with an attack, an exponential decay, a sustain floor and a release.
struct tTone {
  double freq = 440;
  double freqEnd = 0;     // pitch glides exponentially to this; 0 keeps the pitch
  double glide = 0;       // seconds of the glide; 0: over the whole note
  double length = 0.2;    // seconds until the release starts
  double attack = 0.005;
  double decay = 0;       // seconds to fall by e; 0 holds
  double sustain = 0;     // floor the decay settles at (0..1)
  double release = 0.02;
  double gain = 0.5;
  int shape = kShapeSine;
  double fmRatio = 0;     // 0: no frequency modulation
  double fmIndex = 0;
  double fmDecay = 0;     // seconds for the index to fall by e; 0 holds
  double vibratoRate = 0;
  double vibratoDepth = 0;  // in semitones
  double tremoloRate = 0;
  double tremoloDepth = 0;  // 0..1
  double pan = 0;           // -1 left .. 1 right (stereo buffers)
};

enum { kFilterLow, kFilterBand, kFilterHigh };

// A burst of filtered white noise whose cutoff moves from cutoff to cutoffEnd.
struct tNoise {
  double length = 0.2;
  double attack = 0.005;
  double decay = 0;
  double release = 0.05;
  double gain = 0.5;
  int filter = kFilterLow;
  double cutoff = 2000;
  double cutoffEnd = 0;  // 0 keeps the cutoff
  double resonance = 0.7;  // 0.1 sharp .. 1.4 soft
  double wobbleRate = 0;   // slow random-ish cutoff motion (wind, water)
  double wobbleDepth = 0;  // 0..1 of the cutoff
  double pan = 0;
};

double NoteFreq(double midiNote);
double ToneSeconds(const tTone& tone);  // length plus release
void ToneAdd(tWave* wave, double start, const tTone& tone);
void NoiseAdd(tWave* wave, double start, const tNoise& noise);
// A plucked string (Karplus-Strong) of the given pitch and brightness 0..1.
void PluckAdd(tWave* wave, double start, double freq, double length, double gain, double brightness, double pan);

// Drums of the songs.
void KickAdd(tWave* wave, double start, double gain);
void SnareAdd(tWave* wave, double start, double gain);
void HatAdd(tWave* wave, double start, double gain, bool open, double pan);

// A stereo echo with feedback; on a wrapping buffer the echoes wrap too.
void EchoApply(tWave* wave, double seconds, double feedback, double mix);
// A gentle one-pole low-pass over the whole buffer.
void SoftenApply(tWave* wave, double cutoff);
// Scales the buffer so its peak is the given level.
void NormalizeApply(tWave* wave, double peak);
// A soft limiter: raises quiet parts against the loudest peaks.
void SaturateApply(tWave* wave, double drive);
// Cuts a one-shot sound after its last sample above the threshold.
void TailTrim(tWave* wave, double threshold);
// Short fades at both ends of a one-shot sound (no clicks).
void EdgesFade(tWave* wave, double fadeIn, double fadeOut);
// Adds src × gain into dst (same channel count; src may be mono).
void WaveMix(tWave* dst, const tWave* src, double gain);
