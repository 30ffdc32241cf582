#include "effects.h"

#include <cmath>
#include <initializer_list>

#include "platform/rand.h"
#include "resources/sound_table.h"

// --- building blocks --------------------------------------------------------------

// A clear bell: a sine with a decaying inharmonic shimmer.
static void Chime(tWave* w, double t, double note, double ring, double gain) {
  tTone tone;
  tone.freq = NoteFreq(note);
  tone.length = ring;
  tone.attack = 0.002;
  tone.decay = ring * 0.35;
  tone.release = 0.05;
  tone.gain = gain;
  tone.fmRatio = 3.5;
  tone.fmIndex = 1.2;
  tone.fmDecay = 0.08;
  ToneAdd(w, t, tone);
  tone.freq *= 2;
  tone.fmRatio = 0;
  tone.decay *= 0.5;
  tone.gain = gain * 0.2;
  ToneAdd(w, t, tone);
}

// A sine that glides from f0 to f1 and dies away.
static void Blip(tWave* w, double t, double f0, double f1, double length, double decay, double gain, int shape = kShapeSine) {
  tTone tone;
  tone.freq = f0;
  tone.freqEnd = f1;
  tone.length = length;
  tone.attack = 0.003;
  tone.decay = decay;
  tone.release = 0.02;
  tone.gain = gain;
  tone.shape = shape;
  ToneAdd(w, t, tone);
}

// A tiny woody click.
static void Click(tWave* w, double t, double freq, double gain) {
  Blip(w, t, freq, freq * 0.8, 0.012, 0.004, gain);
  tNoise noise;
  noise.length = 0.004;
  noise.attack = 0.0005;
  noise.release = 0.004;
  noise.gain = gain * 0.5;
  noise.filter = kFilterHigh;
  noise.cutoff = 4000;
  NoiseAdd(w, t, noise);
}

// Air moving: band-passed noise sweeping from c0 to c1.
static void Whoosh(tWave* w, double t, double length, double c0, double c1, double gain) {
  tNoise noise;
  noise.length = length * 0.6;
  noise.attack = length * 0.35;
  noise.release = length * 0.4;
  noise.gain = gain;
  noise.filter = kFilterBand;
  noise.cutoff = c0;
  noise.cutoffEnd = c1;
  noise.resonance = 0.9;
  NoiseAdd(w, t, noise);
}

// A soft low-passed puff of noise.
static void Puff(tWave* w, double t, double length, double c0, double c1, double gain) {
  tNoise noise;
  noise.length = length;
  noise.attack = 0.015;
  noise.decay = length * 0.5;
  noise.release = 0.05;
  noise.gain = gain;
  noise.cutoff = c0;
  noise.cutoffEnd = c1;
  NoiseAdd(w, t, noise);
}

// A round brassy note for fanfares.
static void Brass(tWave* w, double t, double note, double length, double gain) {
  tTone tone;
  tone.freq = NoteFreq(note);
  tone.length = length;
  tone.attack = 0.025;
  tone.decay = 0.4;
  tone.sustain = 0.6;
  tone.release = 0.12;
  tone.gain = gain;
  tone.fmRatio = 1;
  tone.fmIndex = 1.8;
  tone.fmDecay = 0.5;
  tone.vibratoRate = 5.5;
  tone.vibratoDepth = 0.08;
  ToneAdd(w, t, tone);
}

// A water bubble: a quick upward sine chirp.
static void Bubble(tWave* w, double t, double freq, double gain) {
  Blip(w, t, freq, freq * 2.2, 0.03, 0.015, gain);
}

// --- the effects ---------------------------------------------------------------------

static double EffectSeconds(int id) {
  switch (id) {
    case kSoundMove: case kSoundTitleClick: case kSoundClick: return 0.06;
    case kSoundTitleButton: case kSoundTitleCheck: case kSoundTurn: return 0.14;
    case kSoundTickTock: return 2.0;
    case kSoundGameOver: return 2.6;
    case kSoundSuccess: return 1.9;
    case kSoundWater: return 2.0;
    case kSoundWind: return 1.8;
    case kSoundMysteryGood: case kSoundLevelUp: case kSoundRecord: case kSoundUnlock: return 1.1;
    default: return 0.8;
  }
}

static void EffectCompose(int id, tWave* w) {
  switch (id) {
    case kSoundMove:  // segment moved: a bright wooden tick, above the song's busy middle
      Blip(w, 0, 3400, 2900, 0.018, 0.008, 0.8);
      Blip(w, 0, 5200, 4600, 0.01, 0.004, 0.35, kShapeTriangle);
      Blip(w, 0, 1300, 950, 0.015, 0.008, 0.2);  // a little wood below
      break;
    case kSoundArrive:  // segment arrives: a gentle plop and a faint chime
      Blip(w, 0, 330, 700, 0.12, 0.06, 0.8);
      Chime(w, 0.05, 79, 0.25, 0.25);
      break;
    case kSoundTurn:  // segment turned: a quick bright swish with a click
      Whoosh(w, 0, 0.09, 2600, 6500, 0.7);
      Blip(w, 0.01, 2900, 4100, 0.06, 0.03, 0.5, kShapeTriangle);  // the swish's whistle
      Click(w, 0.03, 3600, 0.55);
      break;
    case kSoundMysteryGood: {  // mystery, good: a bright rising arpeggio
      const int run[] = {72, 76, 79, 84};
      const int sparkle[] = {91, 96, 98, 93, 100, 96};
      for (int i = 0; i < 4; i++) Chime(w, 0.07 * i, run[i], 0.5, 0.5);
      for (int i = 0; i < 6; i++) Chime(w, 0.3 + 0.04 * i, sparkle[i], 0.15, 0.12);
      break;
    }
    case kSoundGold: {  // gold collected: a two-note coin
      tTone coin;
      coin.freq = NoteFreq(83);
      coin.length = 0.07;
      coin.attack = 0.002;
      coin.release = 0.01;
      coin.gain = 0.5;
      coin.shape = kShapeSquare;
      ToneAdd(w, 0, coin);
      coin.freq = NoteFreq(88);
      coin.length = 0.45;
      coin.decay = 0.16;
      coin.release = 0.05;
      ToneAdd(w, 0.075, coin);
      break;
    }
    case kSoundTitleClick:  // title click
      Click(w, 0, 2500, 0.8);
      break;
    case kSoundTitleButton:  // title button: a round pop
      Blip(w, 0, 720, 340, 0.05, 0.03, 0.9);
      Click(w, 0, 3000, 0.15);
      break;
    case kSoundTitleCheck:  // title check box: tick-tock
      Click(w, 0, 1900, 0.8);
      Click(w, 0.05, 1350, 0.7);
      break;
    case kSoundDialogOpen:  // dialog opens: airy rise and a chime
      Whoosh(w, 0, 0.3, 600, 3200, 0.8);
      Chime(w, 0.17, 84, 0.4, 0.35);
      Chime(w, 0.22, 91, 0.3, 0.15);
      break;
    case kSoundClockBell: {  // the clock's bell rings out
      tTone bell;
      bell.freq = NoteFreq(86);
      bell.length = 0.55;
      bell.attack = 0.003;
      bell.decay = 0.25;
      bell.release = 0.2;
      bell.gain = 0.6;
      bell.fmRatio = 2.76;
      bell.fmIndex = 1.6;
      bell.fmDecay = 0.3;
      bell.tremoloRate = 22;
      bell.tremoloDepth = 0.7;
      ToneAdd(w, 0, bell);
      bell.freq = NoteFreq(93);
      bell.gain = 0.25;
      bell.tremoloRate = 23;
      ToneAdd(w, 0.004, bell);
      break;
    }
    case kSoundBalloonSqueak: {  // title balloon: a rubbery squeak
      tTone squeak;
      squeak.freq = 560;
      squeak.freqEnd = 880;
      squeak.length = 0.32;
      squeak.attack = 0.03;
      squeak.release = 0.08;
      squeak.gain = 0.6;
      squeak.shape = kShapeTriangle;
      squeak.vibratoRate = 9;
      squeak.vibratoDepth = 0.6;
      ToneAdd(w, 0, squeak);
      break;
    }
    case kSoundLoop:  // loop scored: a pleasant pair of chimes
      Chime(w, 0, 79, 0.6, 0.5);
      Chime(w, 0.08, 86, 0.6, 0.45);
      Chime(w, 0.16, 91, 0.35, 0.15);
      break;
    case kSoundMultiplier:  // multiplier token: three quick sparkles
      Chime(w, 0, 84, 0.3, 0.5);
      Chime(w, 0.05, 88, 0.3, 0.45);
      Chime(w, 0.1, 91, 0.4, 0.45);
      break;
    case kSoundLevelUp: {  // level up: a rising chime run
      const int run[] = {72, 76, 79, 84, 88};
      for (int i = 0; i < 5; i++) Chime(w, 0.065 * i, run[i], i == 4 ? 0.8 : 0.35, 0.45);
      break;
    }
    case kSoundRecord:  // record reached: ta-da
      for (int n : {67, 71, 74}) Brass(w, 0, n, 0.1, 0.25);
      for (int n : {72, 76, 79, 84}) Brass(w, 0.14, n, 0.55, 0.22);
      Chime(w, 0.14, 96, 0.5, 0.1);
      break;
    case kSoundLemon:  // lemon, a life: a juicy bloop and a ding
      Blip(w, 0, 300, 1000, 0.12, 0.08, 0.8);
      Chime(w, 0.08, 88, 0.35, 0.35);
      break;
    case kSoundBonus:  // bonus banked: ding-ding
      Chime(w, 0, 88, 0.35, 0.5);
      Chime(w, 0.09, 91, 0.5, 0.5);
      break;
    case kSoundPause: {  // pause: a soft mallet knock
      tTone mallet;
      mallet.freq = NoteFreq(67);
      mallet.length = 0.45;
      mallet.attack = 0.002;
      mallet.decay = 0.14;
      mallet.release = 0.08;
      mallet.gain = 0.6;
      mallet.fmRatio = 4;
      mallet.fmIndex = 1.5;
      mallet.fmDecay = 0.03;
      ToneAdd(w, 0, mallet);
      mallet.freq = NoteFreq(74);
      mallet.gain = 0.35;
      ToneAdd(w, 0.1, mallet);
      break;
    }
    case kSoundReadyStab: {  // the ready sign: a short chord stab
      for (int n : {60, 64, 67, 72}) {
        tTone stab;
        stab.freq = NoteFreq(n);
        stab.length = 0.14;
        stab.attack = 0.004;
        stab.decay = 0.09;
        stab.release = 0.06;
        stab.gain = 0.22;
        stab.shape = kShapeSaw;
        ToneAdd(w, 0, stab);
      }
      SoftenApply(w, 3500);
      break;
    }
    case kSoundRotator: {  // rotator turns a piece: a short whirr
      tTone whirr;
      whirr.freq = 380;
      whirr.freqEnd = 820;
      whirr.length = 0.24;
      whirr.attack = 0.02;
      whirr.release = 0.06;
      whirr.gain = 0.6;
      whirr.shape = kShapeTriangle;
      whirr.tremoloRate = 32;
      whirr.tremoloDepth = 0.8;
      ToneAdd(w, 0, whirr);
      break;
    }
    case kSoundTickTock:  // the clock runs out: tick-tock
      for (int i = 0; i < 8; i++) {
        double t = 0.25 * i;
        Blip(w, t, i % 2 ? 1500 : 2100, i % 2 ? 1400 : 1950, 0.02, 0.012, 0.7);
        Click(w, t, 3200, 0.2);
      }
      break;
    case kSoundMagic: {  // magic: a shimmer of high bells on a pentatonic scale
      const int scale[] = {0, 2, 4, 7, 9};
      for (int i = 0; i < 14; i++) {
        int step = RandMod(5);
        int octave = RandMod(2);
        int at = RandMod(50);
        Chime(w, at / 100.0, 84 + 12 * octave + scale[step], 0.3, 0.22);
      }
      break;
    }
    case kSoundBalloonLift: {  // balloon lifts a piece: a rising whistle
      tTone whistle;
      whistle.freq = 500;
      whistle.freqEnd = 1400;
      whistle.length = 0.5;
      whistle.attack = 0.06;
      whistle.release = 0.15;
      whistle.gain = 0.45;
      whistle.vibratoRate = 6;
      whistle.vibratoDepth = 0.3;
      ToneAdd(w, 0, whistle);
      Whoosh(w, 0, 0.6, 800, 2500, 0.25);
      break;
    }
    case kSoundExpander: {  // expander stretches: a springy boing
      tTone boing;
      boing.freq = 170;
      boing.freqEnd = 430;
      boing.glide = 0.3;
      boing.length = 0.35;
      boing.attack = 0.003;
      boing.decay = 0.18;
      boing.release = 0.05;
      boing.gain = 0.8;
      boing.shape = kShapeTriangle;
      boing.vibratoRate = 13;
      boing.vibratoDepth = 1.0;
      ToneAdd(w, 0, boing);
      break;
    }
    case kSoundCloud:  // cloud forms: a soft puff
      Puff(w, 0, 0.28, 1400, 300, 0.9);
      break;
    case kSoundStar:  // star: a twinkle
      Chime(w, 0, 96, 0.4, 0.45);
      Chime(w, 0.06, 91, 0.45, 0.4);
      break;
    case kSoundEscape: {  // segment abandoned, a life lost: a long falling swoosh with a sinking whistle
      Whoosh(w, 0, 0.6, 5200, 1900, 0.9);
      tTone whistle;
      whistle.freq = 3600;
      whistle.freqEnd = 1700;
      whistle.length = 0.45;
      whistle.attack = 0.02;
      whistle.decay = 0.3;
      whistle.release = 0.15;
      whistle.gain = 0.35;
      whistle.shape = kShapeTriangle;
      whistle.vibratoRate = 7;
      whistle.vibratoDepth = 0.3;
      ToneAdd(w, 0.03, whistle);
      Blip(w, 0, 800, 280, 0.3, 0.15, 0.2);
      break;
    }
    case kSoundMysteryBad:  // mystery, bad: wah-wah
      for (int i = 0; i < 2; i++) {
        tTone wah;
        wah.freq = NoteFreq(i ? 60 : 64);
        wah.freqEnd = NoteFreq(i ? 59 : 63);
        wah.length = i ? 0.38 : 0.16;
        wah.attack = 0.02;
        wah.release = 0.1;
        wah.gain = 0.5;
        wah.fmRatio = 1;
        wah.fmIndex = 2.2;
        wah.vibratoRate = i ? 6 : 0;
        wah.vibratoDepth = i ? 0.25 : 0;
        ToneAdd(w, i * 0.2, wah);
      }
      SoftenApply(w, 2500);
      break;
    case kSoundHeart:  // heart: ba-dum and a warm chime
      Blip(w, 0, 110, 70, 0.08, 0.05, 0.9);
      Blip(w, 0.15, 120, 75, 0.1, 0.06, 1.0);
      Chime(w, 0.27, 84, 0.4, 0.3);
      Chime(w, 0.27, 88, 0.4, 0.2);
      break;
    case kSoundMorph:  // morph: a sweeping shimmer upward
    case kSoundMorphBack: {  // morph, second form: the same downward
      tTone sweep;
      sweep.freq = id == 32 ? 380 : 950;
      sweep.freqEnd = id == 32 ? 950 : 380;
      sweep.length = 0.35;
      sweep.attack = 0.02;
      sweep.release = 0.1;
      sweep.gain = 0.5;
      sweep.fmRatio = 1.5;
      sweep.fmIndex = 2.5;
      sweep.fmDecay = 0.2;
      ToneAdd(w, 0, sweep);
      Chime(w, 0.3, id == 32 ? 91 : 79, 0.3, 0.2);
      break;
    }
    case kSoundStarSecond:  // second star: a quick sparkle upward
      Chime(w, 0, 88, 0.25, 0.4);
      Chime(w, 0.04, 93, 0.25, 0.4);
      Chime(w, 0.08, 96, 0.4, 0.4);
      break;
    case kSoundMushroom:  // mushroom: a cartoon bwoop down and up
      Blip(w, 0, 650, 240, 0.15, 0.0, 0.6);
      Blip(w, 0.15, 240, 720, 0.16, 0.1, 0.6);
      break;
    case kSoundGameOver: {  // game over: a gong; its voice sits in the partials above the low body,
               // so small speakers still carry it
      const double ratios[] = {1.0, 2.03, 2.61, 3.12, 4.2, 5.37, 6.8, 8.9};
      const double gains[] = {0.09, 0.3, 0.32, 0.28, 0.24, 0.18, 0.12, 0.08};
      for (int i = 0; i < 8; i++) {
        tTone partial;
        partial.freq = 98 * ratios[i];
        partial.length = 2.1;
        partial.attack = 0.01;
        partial.decay = 1.2 / (1 + 0.25 * i);
        partial.release = 0.4;
        partial.gain = gains[i];
        partial.tremoloRate = 1.3 + 0.4 * i;
        partial.tremoloDepth = 0.2;
        ToneAdd(w, 0, partial);
      }
      tNoise strike;  // the mallet meeting the metal
      strike.length = 0.05;
      strike.attack = 0.001;
      strike.decay = 0.05;
      strike.release = 0.1;
      strike.gain = 0.25;
      strike.filter = kFilterBand;
      strike.cutoff = 1800;
      strike.cutoffEnd = 900;
      NoiseAdd(w, 0, strike);
      break;
    }
    case kSoundStart:  // game start: a bell chord
      for (int n : {72, 79, 84}) Chime(w, 0, n, 0.6, 0.35);
      break;
    case kSoundClick:  // click
      Click(w, 0, 3000, 0.8);
      break;
    case kSoundLoopDull:  // loop without score: a dull thunk
      Blip(w, 0, 210, 140, 0.22, 0.1, 0.8, kShapeTriangle);
      Puff(w, 0, 0.12, 600, 200, 0.5);
      break;
    case kSoundRefused: {  // refused: a short low buzz, twice
      for (int i = 0; i < 2; i++) {
        tTone buzz;
        buzz.freq = 150;
        buzz.length = 0.06;
        buzz.attack = 0.004;
        buzz.release = 0.015;
        buzz.gain = 0.45;
        buzz.shape = kShapeSquare;
        ToneAdd(w, 0.1 * i, buzz);
      }
      SoftenApply(w, 2200);
      break;
    }
    case kSoundSlide: {  // pieces slide: a rush that is loud at once (it restarts often)
      tNoise rush;
      rush.length = 0.18;
      rush.attack = 0.004;
      rush.decay = 0.16;
      rush.release = 0.08;
      rush.gain = 0.9;
      rush.filter = kFilterBand;
      rush.cutoff = 1300;
      rush.cutoffEnd = 600;
      rush.resonance = 1.1;
      NoiseAdd(w, 0, rush);
      break;
    }
    case kSoundUnlock: {  // option unlocked: a key turning, then a rising fanfare of bells
      Click(w, 0, 2600, 0.5);
      Click(w, 0.045, 3400, 0.45);
      const int run[] = {81, 85, 88, 93};
      for (int i = 0; i < 4; i++) Chime(w, 0.1 + 0.075 * i, run[i], i == 3 ? 0.7 : 0.3, 0.42);
      for (int n : {69, 73, 76}) Brass(w, 0.33, n, 0.5, 0.12);
      Chime(w, 0.4, 100, 0.4, 0.1);
      break;
    }
    case kSoundSuccess: {  // round won: a happy jingle
      const int tune[] = {72, 76, 79, 84};
      for (int i = 0; i < 4; i++) Chime(w, 0.12 * i, tune[i], i == 3 ? 1.2 : 0.3, 0.45);
      for (int n : {60, 64, 67}) Brass(w, 0.36, n, 1.0, 0.15);
      Chime(w, 0.5, 91, 0.8, 0.15);
      Chime(w, 0.62, 96, 0.8, 0.1);
      break;
    }
    case kSoundWater: {  // Pipe liquid, looping: running water with bubbles
      tNoise stream;
      stream.length = 2.0;
      stream.attack = 0.2;
      stream.release = 0.2;  // the tail wraps over the attack: a seamless loop
      stream.gain = 0.5;
      stream.filter = kFilterBand;
      stream.cutoff = 900;
      stream.resonance = 1.0;
      stream.wobbleRate = 1.5;
      stream.wobbleDepth = 0.35;
      NoiseAdd(w, 0, stream);
      for (int i = 0; i < 30; i++) {
        int at = RandMod(200);
        int pitch = RandMod(500);
        Bubble(w, at / 100.0, 350 + pitch, 0.18);
      }
      break;
    }
    case kSoundDecay:  // pieces decay: a crumble of small grains
      for (int i = 0; i < 24; i++) {
        int at = RandMod(40);
        int cut = RandMod(1500);
        tNoise grain;
        grain.length = 0.01;
        grain.attack = 0.001;
        grain.decay = 0.01;
        grain.release = 0.02;
        grain.gain = 0.6 * (1.0 - at / 60.0);
        grain.filter = kFilterBand;
        grain.cutoff = 800 + cut;
        NoiseAdd(w, at / 100.0, grain);
      }
      break;
    case kSoundSteel: {  // steel: a metallic clunk
      tTone clunk;
      clunk.freq = 220;
      clunk.length = 0.3;
      clunk.attack = 0.001;
      clunk.decay = 0.1;
      clunk.release = 0.05;
      clunk.gain = 0.6;
      clunk.fmRatio = 2.7;
      clunk.fmIndex = 4;
      clunk.fmDecay = 0.04;
      ToneAdd(w, 0, clunk);
      Blip(w, 0, 120, 70, 0.06, 0.04, 0.5);
      break;
    }
    case kSoundDrainFill:  // a drain fills: a gurgling splash
      Puff(w, 0, 0.2, 2500, 500, 0.5);
      for (int i = 0; i < 5; i++) Bubble(w, 0.05 + 0.05 * i, 300 + 90 * i, 0.35);
      Blip(w, 0.3, 500, 1100, 0.05, 0.03, 0.4);
      break;
    case kSoundWind: {  // wind moves the clouds: a gust
      tNoise gust;
      gust.length = 1.0;
      gust.attack = 0.45;
      gust.release = 0.6;
      gust.gain = 0.9;
      gust.filter = kFilterBand;
      gust.cutoff = 500;
      gust.resonance = 0.6;
      gust.wobbleRate = 0.8;
      gust.wobbleDepth = 0.5;
      NoiseAdd(w, 0, gust);
      break;
    }
    case kSoundIce: {  // ice: a glassy crack and tinkle
      tNoise crack;
      crack.length = 0.01;
      crack.attack = 0.0005;
      crack.release = 0.02;
      crack.gain = 0.5;
      crack.filter = kFilterHigh;
      crack.cutoff = 5000;
      NoiseAdd(w, 0, crack);
      tTone glass;
      glass.freq = NoteFreq(100);
      glass.length = 0.3;
      glass.attack = 0.001;
      glass.decay = 0.1;
      glass.release = 0.05;
      glass.gain = 0.3;
      glass.fmRatio = 5.1;
      glass.fmIndex = 1.0;
      glass.fmDecay = 0.05;
      ToneAdd(w, 0.01, glass);
      glass.freq = NoteFreq(103);
      ToneAdd(w, 0.07, glass);
      break;
    }
    default:
      break;
  }
}

// Buzzes and held tones would sound far louder than chimes at the same peak.
static constexpr double kEffectLoudest = 0.22;  // root-mean-square level

static void LoudnessLimit(tWave* wave, double loudest) {
  double sum = 0;
  for (long i = 0; i < wave->frames; i++) sum += (double)wave->left[i] * wave->left[i];
  double rms = std::sqrt(sum / wave->frames);
  if (rms <= loudest) return;
  for (long i = 0; i < wave->frames; i++) wave->left[i] *= (float)(loudest / rms);
}

tWave EffectMake(int id) {
  bool known = false;
  for (const tSoundRow& row : kSoundTable) known = known || row.id == id;
  if (!known) return {};
  bool loops = id == kLoopingSample;
  tWave wave = WaveCreate(EffectSeconds(id), 1, loops);
  EffectCompose(id, &wave);
  if (!loops) {
    TailTrim(&wave, 0.001);
    EdgesFade(&wave, 0.0005, 0.01);
  }
  NormalizeApply(&wave, id == kSoundMove || id == kSoundTitleClick || id == kSoundClick ? 0.55 : 0.8);
  LoudnessLimit(&wave, kEffectLoudest);
  return wave;
}
