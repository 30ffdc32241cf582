/*
 * Renders tones, noise and plucked strings by adding samples to float buffers, and reshapes
 * finished buffers in place. The generators turn a start time into a frame index and pass their
 * samples through Put, which pans them and wraps or drops positions outside the buffer. Sounds can
 * therefore overlap freely, and sums may pass full scale until NormalizeApply brings them back.
 * Noise and plucks share one random sequence, so the order of calls is part of the result.
 */
#include "synth.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/rand.h"

static constexpr double kTwoPi = 6.283185307179586;
static constexpr double kTopHarmonic = 16000.0;  // additive shapes stop below this

tWave WaveCreate(double seconds, int channels, bool wrap) {
  tWave wave = {};
  wave.frames = (int)std::lround(seconds * kRate);
  // At least one frame, so that the remainders by frames in Put and EchoChannel never divide by
  // zero.
  if (wave.frames < 1) wave.frames = 1;
  wave.channels = channels;
  wave.wrap = wrap;
  // The buffer must start silent, because the generators only add to it.
  wave.left = (float*)calloc(wave.frames, sizeof(float));
  wave.right = channels == 2 ? (float*)calloc(wave.frames, sizeof(float)) : nullptr;
  return wave;
}

void WaveFree(tWave* wave) {
  free(wave->left);
  free(wave->right);
  *wave = {};
}

// MIDI note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz.
double NoteFreq(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

double ToneSeconds(const tTone& tone) { return tone.length + tone.release; }

// Adds one value at frame index i (relative to the buffer start), panned.
static void Put(tWave* wave, long i, double value, double pan) {
  if (wave->wrap) {
    // The remainder keeps the sign of i, hence the correction: in 100 frames, -3 becomes 97.
    i %= wave->frames;
    if (i < 0) i += wave->frames;
  } else if (i < 0 || i >= wave->frames) {
    return;
  }
  if (wave->channels == 1) {
    wave->left[i] += (float)value;
    return;
  }
  // Panning only lowers the far side: pan 0.4 gives left 0.6 and right 1.0. A centred sound is at
  // full level on both.
  double l = pan > 0 ? 1.0 - pan : 1.0;
  double r = pan < 0 ? 1.0 + pan : 1.0;
  wave->left[i] += (float)(value * l);
  wave->right[i] += (float)(value * r);
}

static double Shape(int shape, double phase, double freq) {
  switch (shape) {
    case kShapeTriangle: {
      double x = phase / kTwoPi;
      x -= std::floor(x);
      // Runs from -1 at phase 0 up to 1 at half a turn and back.
      return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    }
    case kShapeSquare:
    case kShapeSaw: {
      bool odd = shape == kShapeSquare;
      double sum = 0;
      // Sums sines at 1/k strength, odd ones only for the square. Stopping below kTopHarmonic
      // keeps harmonics from folding back as false tones: a 1000 Hz square uses k = 1, 3 .. 15.
      for (int k = 1; k <= 24 && k * freq < kTopHarmonic; k += odd ? 2 : 1) sum += std::sin(k * phase) / k;
      // The fractions bring the full sums to about 1, and 0.8 leaves room for the overshoot at the
      // jumps.
      return sum * (odd ? 4 / 3.14159265 : 2 / 3.14159265) * 0.8;
    }
    default:
      return std::sin(phase);
  }
}

// The level of a note or a noise burst t seconds after its start: a linear
// attack, an exponential decay towards the sustain floor, a linear release.
static double Envelope(double t, double attack, double decay, double sustain, double length, double release) {
  double env = t < attack ? t / attack : 1.0;
  if (decay > 0 && t >= attack) env = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  // The release scales the level reached so far, so it starts without a step.
  if (t > length) env *= 1.0 - (t - length) / release;
  return env;
}

void ToneAdd(tWave* wave, double start, const tTone& tone) {
  long first = std::lround(start * kRate);
  long count = std::lround(ToneSeconds(tone) * kRate);
  // Phases are summed frame by frame instead of computed from t, so a changing frequency bends the
  // wave without clicks.
  double phase = 0;
  double modPhase = 0;
  double glide = tone.glide > 0 ? tone.glide : tone.length;
  for (long n = 0; n < count; n++) {
    double t = (double)n / kRate;
    double freq = tone.freq;
    // Equal times give equal ratios: the kick's fall from 140 to 42 Hz passes about 77 Hz halfway.
    // After the glide the end pitch holds.
    if (tone.freqEnd > 0) freq *= std::pow(tone.freqEnd / tone.freq, (t < glide ? t : glide) / glide);
    if (tone.vibratoDepth > 0) freq *= std::pow(2.0, tone.vibratoDepth / 12 * std::sin(kTwoPi * tone.vibratoRate * t));
    double env = Envelope(t, tone.attack, tone.decay, tone.sustain, tone.length, tone.release);
    // Tremolo only lowers the level, between 1 - depth and 1.
    if (tone.tremoloDepth > 0) env *= 1.0 - tone.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * tone.tremoloRate * t));
    double value;
    if (tone.fmRatio > 0) {
      // A falling index makes the note start bright and grow purer. With fmRatio set, the shape is
      // not used.
      double index = tone.fmIndex * (tone.fmDecay > 0 ? std::exp(-t / tone.fmDecay) : 1.0);
      value = std::sin(phase + index * std::sin(modPhase));
      modPhase += kTwoPi * freq * tone.fmRatio / kRate;
    } else {
      value = Shape(tone.shape, phase, freq);
    }
    phase += kTwoPi * freq / kRate;
    Put(wave, first + n, value * env * tone.gain, tone.pan);
  }
}

static double WhiteNoise() {
  int r = Rand();
  // Centred so that values 0..32767 map onto -1..1.
  return (r - 16383.5) / 16383.5;
}

void NoiseAdd(tWave* wave, double start, const tNoise& noise) {
  long first = std::lround(start * kRate);
  long count = std::lround((noise.length + noise.release) * kRate);
  double low = 0, band = 0;
  for (long n = 0; n < count; n++) {
    double t = (double)n / kRate;
    double cutoff = noise.cutoff;
    if (noise.cutoffEnd > 0) cutoff *= std::pow(noise.cutoffEnd / noise.cutoff, t / (noise.length + noise.release));
    if (noise.wobbleDepth > 0)
      cutoff *= 1 + noise.wobbleDepth * (0.6 * std::sin(kTwoPi * noise.wobbleRate * t) +
                                         0.4 * std::sin(kTwoPi * noise.wobbleRate * 1.73 * t + 1.0));
    // At this limit, 7350 Hz, f below is exactly 1; with a much larger f the filter's feedback
    // could grow without bound.
    if (cutoff > kRate / 6.0) cutoff = kRate / 6.0;
    if (cutoff < 20) cutoff = 20;
    double f = 2 * std::sin(3.14159265 * cutoff / kRate);
    // One step of a state-variable filter. High uses the previous low and band, then band and low
    // are updated in that order. Resonance acts as damping, so smaller values ring more.
    double high = WhiteNoise() - low - noise.resonance * band;
    band += f * high;
    low += f * band;
    double value = noise.filter == kFilterLow ? low : noise.filter == kFilterBand ? band : high;
    double env = Envelope(t, noise.attack, noise.decay, 0, noise.length, noise.release);
    Put(wave, first + n, value * env * noise.gain, noise.pan);
  }
}

// Fills a line one period long with noise, then plays it round and round, averaging neighbours so
// that high partials die first. The loss multiplies up to 0.001 over length × freq round trips.
void PluckAdd(tWave* wave, double start, double freq, double length, double gain, double brightness, double pan) {
  // The averaging adds half a frame of delay, which is taken off here. For 440 Hz the line is 100
  // frames, giving about 438.8 Hz, since only whole frames are possible.
  int period = (int)std::lround(kRate / freq - 0.5);
  if (period < 2) period = 2;
  float* line = (float*)calloc(period, sizeof(float));
  double smooth = 0;
  for (int i = 0; i < period; i++) {
    // Brightness 1 keeps the noise as it is; 0 smooths it to a dull pluck.
    smooth += (WhiteNoise() - smooth) * (0.2 + 0.8 * brightness);
    line[i] = (float)smooth;
  }
  long first = std::lround(start * kRate);
  long count = std::lround(length * kRate);
  long fade = kRate / 50;
  // Loss per round trip chosen so the string rings for about the note's length.
  double loss = std::pow(0.001, 1.0 / (length * freq));
  for (long n = 0; n < count; n++) {
    int i = (int)(n % period);
    // At the last index j is 0, already renewed for the next round, which is the sample that
    // follows in time.
    int j = (i + 1) % period;
    double out = line[i];
    line[i] = (float)(loss * 0.5 * (line[i] + line[j]));
    double env = n > count - fade ? (double)(count - n) / fade : 1.0;
    Put(wave, first + n, out * env * gain, pan);
  }
  free(line);
}

void KickAdd(tWave* wave, double start, double gain) {
  tTone body;
  body.freq = 140;
  body.freqEnd = 42;
  // The pitch drop ends well before the note does, leaving a low thump.
  body.glide = 0.09;
  body.length = 0.22;
  body.attack = 0.002;
  body.decay = 0.11;
  body.release = 0.03;
  body.gain = gain;
  ToneAdd(wave, start, body);
  tNoise click;
  // A very short noise burst gives the kick its audible attack.
  click.length = 0.01;
  click.attack = 0.001;
  click.release = 0.01;
  click.gain = gain * 0.25;
  click.cutoff = 3000;
  NoiseAdd(wave, start, click);
}

void SnareAdd(tWave* wave, double start, double gain) {
  tTone body;
  body.freq = 200;
  body.freqEnd = 160;
  // With no glide set, the pitch falls over this whole length.
  body.length = 0.1;
  body.attack = 0.001;
  body.decay = 0.05;
  body.release = 0.03;
  body.gain = gain * 0.5;
  ToneAdd(wave, start, body);
  tNoise rattle;
  rattle.length = 0.16;
  rattle.attack = 0.001;
  rattle.decay = 0.06;
  rattle.release = 0.04;
  rattle.gain = gain * 0.9;
  rattle.filter = kFilterBand;
  rattle.cutoff = 3200;
  rattle.resonance = 1.2;
  NoiseAdd(wave, start, rattle);
}

void HatAdd(tWave* wave, double start, double gain, bool open, double pan) {
  tNoise hat;
  hat.length = open ? 0.18 : 0.04;
  hat.attack = 0.001;
  hat.decay = open ? 0.08 : 0.015;
  hat.release = 0.02;
  hat.gain = gain;
  hat.filter = kFilterHigh;
  // Already close to NoiseAdd's 7350 Hz limit, so a higher value would change little.
  hat.cutoff = 7000;
  hat.pan = pan;
  NoiseAdd(wave, start, hat);
}

// One echo channel: wet = feedback × (dry + wet), delayed. A wrapping buffer
// runs several passes so the tails of the end sound again at the start.
static void EchoChannel(const tWave* wave, float* data, long delay, double feedback, double mix) {
  // The echoes are kept apart so that the repeated passes read unchanged dry samples.
  float* wet = (float*)calloc(wave->frames, sizeof(float));
  int passes = wave->wrap ? 4 : 1;
  long n = wave->frames;
  for (long k = 0; k < passes * n; k++) {
    long i = k % n;
    long from = k - delay;
    if (from < 0 && !wave->wrap) continue;
    // Folds negative positions to the end: with 1000 frames, -100 becomes 900.
    from = ((from % n) + n) % n;
    wet[i] = (float)(feedback * (data[from] + wet[from]));
  }
  for (long i = 0; i < n; i++) data[i] += (float)(mix * wet[i]);
  free(wet);
}

void EchoApply(tWave* wave, double seconds, double feedback, double mix) {
  long delay = std::lround(seconds * kRate);
  // A delay outside the buffer leaves the sound unchanged.
  if (delay < 1 || delay >= wave->frames) return;
  EchoChannel(wave, wave->left, delay, feedback, mix);
  // The longer delay on the right spreads the echoes between the sides.
  if (wave->right) EchoChannel(wave, wave->right, delay * 3 / 2, feedback, mix);
}

static void SoftenChannel(const tWave* wave, float* data, double a) {
  double state = 0;
  int passes = wave->wrap ? 2 : 1;
  for (int p = 0; p < passes; p++) {
    for (long i = 0; i < wave->frames; i++) {
      state += a * (data[i] - state);
      // On a wrapping buffer the first pass only settles the state, so the start is filtered as if
      // the end had just played.
      if (p == passes - 1) data[i] = (float)state;
    }
  }
}

void SoftenApply(tWave* wave, double cutoff) {
  // Turns the cutoff into a step size: 2200 Hz gives about 0.27.
  double a = 1 - std::exp(-kTwoPi * cutoff / kRate);
  SoftenChannel(wave, wave->left, a);
  if (wave->right) SoftenChannel(wave, wave->right, a);
}

void NormalizeApply(tWave* wave, double peak) {
  double top = 0;
  for (long i = 0; i < wave->frames; i++) {
    top = std::fmax(top, std::fabs(wave->left[i]));
    if (wave->right) top = std::fmax(top, std::fabs(wave->right[i]));
  }
  if (top <= 0) return;
  // One scale for both channels keeps the stereo balance.
  float scale = (float)(peak / top);
  for (long i = 0; i < wave->frames; i++) {
    wave->left[i] *= scale;
    if (wave->right) wave->right[i] *= scale;
  }
}

void EdgesFade(tWave* wave, double fadeIn, double fadeOut) {
  long in = std::lround(fadeIn * kRate);
  long out = std::lround(fadeOut * kRate);
  for (long i = 0; i < wave->frames; i++) {
    double g = 1;
    if (i < in) g = (double)i / in;
    // Where the two fades overlap their gains multiply. The last frame ends at exactly 0, and a
    // fade of zero frames never reaches the division.
    if (wave->frames - 1 - i < out) g *= (double)(wave->frames - 1 - i) / out;
    wave->left[i] *= (float)g;
    if (wave->right) wave->right[i] *= (float)g;
  }
}

void WaveMix(tWave* dst, const tWave* src, double gain) {
  long n = dst->frames < src->frames ? dst->frames : src->frames;
  for (long i = 0; i < n; i++) {
    dst->left[i] += (float)(src->left[i] * gain);
    // A mono source feeds both sides.
    if (dst->right) dst->right[i] += (float)((src->right ? src->right[i] : src->left[i]) * gain);
  }
}

void SaturateApply(tWave* wave, double drive) {
  // Bringing the peak to 1 first makes drive act alike on loud and quiet mixes. With drive 1.6, a
  // sample of 0.25 rises to about 0.41 while 1 stays 1. Drive must be above zero.
  NormalizeApply(wave, 1.0);
  double scale = 1.0 / std::tanh(drive);
  for (long i = 0; i < wave->frames; i++) {
    wave->left[i] = (float)(std::tanh(drive * wave->left[i]) * scale);
    if (wave->right) wave->right[i] = (float)(std::tanh(drive * wave->right[i]) * scale);
  }
}

void TailTrim(tWave* wave, double threshold) {
  double top = 0;
  for (long i = 0; i < wave->frames; i++) top = std::fmax(top, std::fabs(wave->left[i]));
  long last = 0;
  for (long i = 0; i < wave->frames; i++)
    if (std::fabs(wave->left[i]) > threshold * top) last = i;
  long keep = last + kRate / 100 + 1;  // a little room for the fade
  // Only the count shrinks; the memory stays as allocated until WaveFree.
  if (keep < wave->frames) wave->frames = (int)keep;
}
