// The sound table: every effect's number, archive entry and the most
// playbacks of it at once, in loading order, and the songs' entries. Kept in
// a header of constants so the sound generator writes exactly these entries.
#pragma once

// The sound effects by name; the numbers are the slots of gSamples and never
// change (the table below loads them in its own order).
enum tSound : int {
  kSoundMove = 2,           // the segment moved a column or row
  kSoundArrive = 3,         // a new segment arrives
  kSoundTurn = 4,           // the segment turned
  kSoundMysteryGood = 5,    // a mystery piece turned out well
  kSoundGold = 6,           // gold collected
  kSoundTitleClick = 7,
  kSoundTitleButton = 8,
  kSoundTitleCheck = 9,
  kSoundDialogOpen = 10,
  kSoundClockBell = 11,     // the clock rings out
  kSoundBalloonSqueak = 12,  // the title's balloon
  kSoundLoop = 13,          // a loop scored
  kSoundMultiplier = 14,    // a multiplier token
  kSoundLevelUp = 15,
  kSoundRecord = 16,        // a record reached
  kSoundLemon = 17,         // a lemon, a life
  kSoundBonus = 18,         // a bonus banked
  kSoundPause = 20,
  kSoundReadyStab = 21,     // the ready sign stops
  kSoundRotator = 22,       // a rotator turns a piece
  kSoundTickTock = 23,      // the clock runs out
  kSoundMagic = 24,
  kSoundBalloonLift = 25,   // a balloon lifts a piece
  kSoundExpander = 26,      // an expander stretches
  kSoundCloud = 27,         // a cloud forms
  kSoundStar = 28,
  kSoundEscape = 29,        // the segment abandoned
  kSoundMysteryBad = 30,    // a mystery piece turned out badly
  kSoundHeart = 31,
  kSoundMorph = 32,
  kSoundStarSecond = 33,
  kSoundMushroom = 34,
  kSoundGameOver = 35,
  kSoundStart = 36,         // loaded, never played
  kSoundClick = 37,
  kSoundLoopDull = 38,      // a loop without score
  kSoundRefused = 39,       // a placement or choice refused
  kSoundSlide = 40,         // pieces slide
  kSoundUnlock = 41,        // an option unlocked
  kSoundMorphBack = 42,     // loaded, never played
  kSoundSuccess = 43,       // a round won
  kSoundWater = 44,         // the pipe's running water, the only looping sample
  kSoundDecay = 45,         // pieces decay
  kSoundSteel = 46,         // a steel piece clunks
  kSoundDrainFill = 47,     // a drain fills
  kSoundWind = 48,          // wind moves the clouds
  kSoundIce = 49,           // an ice piece cracks
};

constexpr int kSampleSlots = 50;  // sound numbers 2..49 are used, 19 is not
constexpr int kSongSlots = 5;     // slots 1 (title) and 2 (game) are used
constexpr int kSongTitle = 1;
constexpr int kSongGame = 2;
constexpr int kLoopingSample = kSoundWater;  // the only sample that loops

struct tSoundRow {
  tSound id;
  const char* name;  // archive entry
  int max;           // simultaneous playbacks
};

constexpr int kSoundRows = 47;
inline constexpr tSoundRow kSoundTable[kSoundRows] = {
    {kSoundMove, "flytta.ogg", 4},             {kSoundArrive, "in.ogg", 3},
    {kSoundTurn, "rotera1.ogg", 4},            {kSoundMysteryGood, "fragbra.ogg", 1},
    {kSoundGold, "pengar.ogg", 1},             {kSoundTitleClick, "titel-klick.ogg", 4},
    {kSoundTitleButton, "titel-knapp.ogg", 4}, {kSoundTitleCheck, "titel-kryss.ogg", 4},
    {kSoundDialogOpen, "titel-oppna.ogg", 1},  {kSoundClockBell, "rrring.ogg", 1},
    {kSoundBalloonSqueak, "ballong2.ogg", 1},  {kSoundLoop, "loop.ogg", 2},
    {kSoundMultiplier, "multipl.ogg", 1},      {kSoundLevelUp, "nivaupp.ogg", 9},
    {kSoundRecord, "toppoang.ogg", 1},         {kSoundLemon, "citron.ogg", 1},
    {kSoundBonus, "bonus2.ogg", 4},            {kSoundPause, "pausslag.ogg", 1},
    {kSoundReadyStab, "stab.ogg", 1},          {kSoundRotator, "rotera2.ogg", 1},
    {kSoundTickTock, "ticktack.ogg", 1},       {kSoundMagic, "magi.ogg", 4},
    {kSoundBalloonLift, "ballonglyft.ogg", 2}, {kSoundExpander, "expander2.ogg", 2},
    {kSoundCloud, "moln.ogg", 2},              {kSoundStar, "stjarna.ogg", 2},
    {kSoundEscape, "escape.ogg", 2},           {kSoundMysteryBad, "fragdalig.ogg", 1},
    {kSoundHeart, "hjarta.ogg", 1},            {kSoundMorph, "morph.ogg", 2},
    {kSoundStarSecond, "stjarna2.ogg", 2},     {kSoundMushroom, "svamp.ogg", 6},
    {kSoundGameOver, "gameover.ogg", 2},       {kSoundStart, "starta.ogg", 2},
    {kSoundClick, "klick.ogg", 1},             {kSoundLoopDull, "daligloop.ogg", 2},
    {kSoundRefused, "fel.ogg", 4},             {kSoundSlide, "hasande.ogg", 1},
    {kSoundUnlock, "lock.ogg", 1},             {kSoundMorphBack, "morph2.ogg", 2},
    {kSoundSuccess, "success.ogg", 1},         {kSoundWater, "vatten.ogg", 1},
    {kSoundDrainFill, "vattenstopp.ogg", 4},   {kSoundWind, "vind.ogg", 1},
    {kSoundIce, "ice.ogg", 3},                 {kSoundDecay, "decay2.ogg", 5},
    {kSoundSteel, "klonk.ogg", 3},
};

inline constexpr const char* kSongNames[kSongSlots] = {nullptr, "titel.ogg", "spel.ogg", nullptr, nullptr};
