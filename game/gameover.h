// The end of a game: the statistics and cumulative totals, the local top
// lists and records, the check against the global lists, the record notices
// raised during play and the best online place per difficulty.
//
// All of these run on the main thread. The online client hands its finished
// replies to the main thread, which then calls GameOverVerifyGlobal and
// GlobalRankBestSet; they are never called from the client's callback.
#pragma once

struct tDialog;

// ---- result bits of gGameOverResult.recordFlags ---------------------------------------
constexpr int kFlagFurtherScores = 1;
constexpr int kFlagTopTen = 2;
constexpr int kFlagBestLoopRecord = 4;
constexpr int kFlagComboRecord = 8;
constexpr int kFlagLoopsRecord = 16;
constexpr int kFlagSegmentsRecord = 32;
constexpr int kFlagLoopSizeRecord = 64;
constexpr int kFlagGlobalPlace = 128;
constexpr int kFlagGlobalBestLoop = 256;
constexpr int kFlagGlobalCombo = 512;
constexpr int kFlagGlobalLoops = 1024;
constexpr int kFlagGlobalSegments = 2048;
constexpr int kFlagGlobalLoopSize = 4096;
constexpr int kFlagMinigameFirst = 0x2000;  // shifted left by game type - 1

// Closes the books of the finished game; the name-entry dialog it opened, or
// null. Called once per game when the game-over delay has run out.
tDialog* GameOver();

// Writes name into every name field the finished game claimed
// (the non-null entries of gGameOverResult.pendingNames).
void PendingNamesFill(const char* name);

// True when the game makes a global list place or beats a global record.
// cached: compare with the cached global lists; otherwise take the place the
// server gave the submitted game (gGameOverResult.positionNet).
bool GameOverVerifyGlobal(bool cached);

// Raises record notice i (0 largest loop, 1 segments, 2 loops, 3 combo,
// 4 loop score, 5 score) in a regular game.
void RecordBeatenMark(int i);

// Keeps the best online place of the difficulty; a place of 10 or better
// unlocks the Fall minigame.
void GlobalRankBestSet(int difficulty, int place);
