// The sound table: every effect's number, archive entry and the most
// playbacks of it at once, in loading order, and the songs' entries. Kept in
// a header of constants so the sound generator writes exactly these entries.
#pragma once

constexpr int kSampleSlots = 50;  // sound numbers 2..49 are used, 19 is not
constexpr int kSongSlots = 5;     // slots 1 (title) and 2 (game) are used
constexpr int kSongTitle = 1;
constexpr int kSongGame = 2;
constexpr int kLoopingSample = 44;  // the only sample that loops

struct tSoundRow {
  int id;
  const char* name;  // archive entry
  int max;           // simultaneous playbacks
};

constexpr int kSoundRows = 47;
inline constexpr tSoundRow kSoundTable[kSoundRows] = {
    {2, "flytta.ogg", 4},       {3, "in.ogg", 3},           {4, "rotera1.ogg", 4},
    {5, "fragbra.ogg", 1},      {6, "pengar.ogg", 1},       {7, "titel-klick.ogg", 4},
    {8, "titel-knapp.ogg", 4},  {9, "titel-kryss.ogg", 4},  {10, "titel-oppna.ogg", 1},
    {11, "rrring.ogg", 1},      {12, "ballong2.ogg", 1},    {13, "loop.ogg", 2},
    {14, "multipl.ogg", 1},     {15, "nivaupp.ogg", 9},     {16, "toppoang.ogg", 1},
    {17, "citron.ogg", 1},      {18, "bonus2.ogg", 4},      {20, "pausslag.ogg", 1},
    {21, "stab.ogg", 1},        {22, "rotera2.ogg", 1},     {23, "ticktack.ogg", 1},
    {24, "magi.ogg", 4},        {25, "ballonglyft.ogg", 2}, {26, "expander2.ogg", 2},
    {27, "moln.ogg", 2},        {28, "stjarna.ogg", 2},     {29, "escape.ogg", 2},
    {30, "fragdalig.ogg", 1},   {31, "hjarta.ogg", 1},      {32, "morph.ogg", 2},
    {33, "stjarna2.ogg", 2},    {34, "svamp.ogg", 6},       {35, "gameover.ogg", 2},
    {36, "starta.ogg", 2},      {37, "klick.ogg", 1},       {38, "daligloop.ogg", 2},
    {39, "fel.ogg", 4},         {40, "hasande.ogg", 1},     {41, "lock.ogg", 1},
    {42, "morph2.ogg", 2},      {43, "success.ogg", 1},     {44, "vatten.ogg", 1},
    {47, "vattenstopp.ogg", 4}, {48, "vind.ogg", 1},        {49, "ice.ogg", 3},
    {45, "decay2.ogg", 5},      {46, "klonk.ogg", 3},
};

inline constexpr const char* kSongNames[kSongSlots] = {nullptr, "titel.ogg", "spel.ogg", nullptr, nullptr};
