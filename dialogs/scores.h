// The top-scores dialog's pages as its files share them: the Local and
// Global tables, the statistics texts with their number formatter, the
// minigame records, and the decoration the pages stand beside.
#pragma once
#include <cstdint>

#include "dialogs/dialogs.h"
#include "resources/records.h"

// Lower tabs (pages) of the top-scores dialog.
constexpr int kScoresPageLocal = 1;
constexpr int kScoresPageGlobal = 2;
constexpr int kScoresPageMinis = 3;
constexpr int kScoresPageStats = 4;
constexpr int kScoresDifficultyTabs = 6;  // upper tabs; the page tabs follow as 7..10

// ---- the statistics texts ----------------------------------------------------------------
constexpr int kStatsEntries = 24;
constexpr int kStatsTextLength = 20;  // terminator included
constexpr int kStatsFavourite = 20;   // the favourite bonus's name
constexpr int kStatsFavouriteCount = 21;

struct tStatsText {
  char text[kStatsEntries][kStatsTextLength];
  int width[kStatsEntries];  // TextWidth of each text
};
// Lifetime: the whole run; rebuilt by StatsTextBuild whenever the Stats
// page is selected, holds the difficulty built last.
extern tStatsText gStatsText;

// Number styles of NumberFormat.
enum {
  kNumberCount = 1,
  kNumberReal = 2,
  kNumberDuration = 3,  // seconds
  kNumberScore = 4,     // high: the whole billions
  kNumberPercent = 5,
};
// Writes value in a style into out (kStatsTextLength bytes at most). A value
// that is not finite or lies beyond its style's range reads as 0.
void NumberFormat(double value, int style, char* out, int high);
void StatsTextBuild(int difficulty);
void DialogHookNone(tDialog* dialog);

// ---- pages ---------------------------------------------------------------------------------
// The Local or Global table of the dialog's difficulty: tables is gTopScores
// or gGlobalTopScores, newPosition the row this game took (0 none).
void TopScoresTableDraw(tDialog* dialog, const tTopScore* tables, bool global, int newPosition);
void StatisticsPageDraw();
void MiniRecordsPageDraw(tDialog* dialog);
void TopScoresTabsDraw(tDialog* dialog);
// The figure and her foot beside every page.
void ScoresDecorationDraw();
// The ordinal of a place ("second", "11th", "22nd"...) into out.
void OrdinalFormat(int place, char* out, int size);
// The placement message of the page, or an empty text.
void PlacementMessageBuild(bool global, int newPosition, char* out, int size);
