// The Stats and Minis pages of the top-scores dialog: the statistics of one
// difficulty formatted once per selection into gStatsText, and the five
// minigames' counts and top threes, formatted while drawing.
#include <cmath>
#include <cstdio>

#include "dialogs/scores.h"
#include "game/gameover.h"
#include "game/score.h"
#include "resources/font.h"
#include "resources/records.h"
#include "resources/text.h"
#include "sky/sky.h"

// Turns the saved statistics into the text of two score pages. StatsTextBuild takes one
// difficulty's record, derives totals and averages, formats them through NumberFormat into
// gStatsText and finally measures each string. StatisticsPageDraw only places those strings, so
// StatsTextBuild must run before it and again whenever the difficulty or its statistics change.
// MiniRecordsPageDraw does not use that cache and reads gStatistics directly on every call.
tStatsText gStatsText;

constexpr double kBillion = 1000000000.0;
constexpr double kMillion = 1000000.0;
// Both the point where RealFormat switches to G and one tenth of a G, which gives the decimal
// digit of a score.
constexpr double kHundredMillion = 100000000.0;
constexpr double kFormatLimit = 1e18;        // beyond this a value is damaged
constexpr double kSecondsLimit = 4294967296.0;  // durations are whole unsigned 32-bit seconds
constexpr int kFavouriteLeast = 3;           // a bonus scored fewer times is nobody's favourite
constexpr int kScratch = 64;                 // formatting room before the text is cut to its entry

// Below a million the number is printed whole with its fraction cut off, so 999999.9 gives
// "999999"; 1234567 gives "1.23M". Negative values take the int branch, so the caller must already
// have removed those below the int range.
static void CountFormat(double value, char* out) {
  if (value >= kBillion)
    snprintf(out, kScratch, "%.2fG", value / kBillion);
  else if (value >= kMillion)
    snprintf(out, kScratch, "%.2fM", value / kMillion);
  else
    snprintf(out, kScratch, "%d", (int)value);
}

// Changes unit earlier than CountFormat to keep texts short: 1500 gives "1.50k", 250000 gives
// "0.25M" and 250000000 gives "0.25G". Exactly zero prints "0" instead of "0.0".
static void RealFormat(double value, char* out) {
  if (value >= kHundredMillion)
    snprintf(out, kScratch, "%.2fG", value / kBillion);
  else if (value >= 100000.0)
    snprintf(out, kScratch, "%.2fM", value / kMillion);
  else if (value >= 1000.0)
    snprintf(out, kScratch, "%.2fk", value / 1000.0);
  else if (value == 0)
    snprintf(out, kScratch, "0");
  else
    snprintf(out, kScratch, "%.1f", value);
}

// The two largest units that fit, years down to seconds.
static void DurationFormat(double value, char* out) {
  // Drops fractions of a second. The value must lie from 0 up to but not including 2^32, which
  // NumberFormatWide ensures, as the conversion is undefined otherwise.
  uint32_t s = (uint32_t)value;
  // Letter of the largest unit found so far, or 0 while there is none; the next non-zero unit
  // completes the text.
  char lead = 0;
  uint32_t leadCount = 0;
  // A year counts as 365 days.
  if (s >= 31536000u) {
    leadCount = s / 31536000u;
    s %= 31536000u;
    lead = 'y';
  }
  // With less than a week left after the years, the days follow directly: 31622400 seconds gives
  // "1y 1d".
  if (s >= 604800u) {
    const uint32_t weeks = s / 604800u;
    s %= 604800u;
    if (lead) {
      snprintf(out, kScratch, "%uy %uw", leadCount, weeks);
      return;
    }
    lead = 'w';
    leadCount = weeks;
  }
  // Must stay in descending order, since each step works on the remainder of the one before.
  static const struct {
    uint32_t seconds;
    char letter;
  } kUnits[3] = {{86400u, 'd'}, {3600u, 'h'}, {60u, 'm'}};
  for (const auto& unit : kUnits) {
    // Empty units are skipped, so the two shown need not be neighbours: 3605 seconds gives "1h
    // 5s".
    if (s < unit.seconds) continue;
    const uint32_t count = s / unit.seconds;
    s %= unit.seconds;
    if (lead) {
      snprintf(out, kScratch, "%u%c %u%c", leadCount, lead, count, unit.letter);
      return;
    }
    lead = unit.letter;
    leadCount = count;
  }
  // Reached when at most one larger unit was found. Seconds are printed even when zero, so exactly
  // one day reads "1d 0s".
  if (lead)
    snprintf(out, kScratch, "%u%c %us", leadCount, lead, s);
  else
    snprintf(out, kScratch, "%us", s);
}

// Formats into a buffer of kScratch characters. Infinite, NaN and oversized values become 0 first,
// because they would otherwise reach the integer conversions; high matters only for the score
// style.
static void NumberFormatWide(double value, int style, char* out, int high) {
  if (!std::isfinite(value) || std::fabs(value) > kFormatLimit) value = 0;
  switch (style) {
    case kNumberCount:
      // Protects the int conversion in CountFormat. No upper check is needed, since values from a
      // million up are printed as doubles.
      if (value < -2147483648.0) value = 0;
      CountFormat(value, out);
      break;
    case kNumberReal:
      RealFormat(value, out);
      break;
    case kNumberDuration:
      DurationFormat(value >= 0 && value < kSecondsLimit ? value : 0, out);
      break;
    case kNumberScore:
      // A score comes in two parts, high being the whole billions and value the rest. With high 3
      // and value 250000000 the digit is 250000000 / 100000000 = 2, cut and not rounded, giving
      // "3.2G"; below 100000000 the digit is dropped and "3G" remains.
      if (high == 0) {
        if (value < -2147483648.0) value = 0;
        CountFormat(value, out);
      } else if (value >= kHundredMillion && value < kBillion) {
        snprintf(out, kScratch, "%d.%dG", high, (int)(value / kHundredMillion));
      } else {
        snprintf(out, kScratch, "%dG", high);
      }
      break;
    case kNumberPercent:
      if (value == 0)
        snprintf(out, kScratch, "0%%");
      else
        snprintf(out, kScratch, "%.1f%%", value);
      break;
    default:
      out[0] = 0;
      break;
  }
}

// Formats at full length first and then copies at most kStatsTextLength - 1 characters, so the
// result is always terminated. The out buffer must hold kStatsTextLength characters.
void NumberFormat(double value, int style, char* out, int high) {
  char wide[kScratch];
  NumberFormatWide(value, style, wide, high);
  int i = 0;
  for (; i < kStatsTextLength - 1 && wide[i]; i++) out[i] = wide[i];
  out[i] = 0;
}

// A zero divisor yields 0, so a difficulty never played shows zeros instead of infinities or NaN.
static double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }
// Counters are stored signed but read as unsigned, so a stored -1 counts as 4294967295.
static double U(int32_t v) { return (double)(uint32_t)v; }

// Indexed like bonusCounts, so the order must match it.
static const char* const kBonusNames[kBonusKinds] = {
    "clarity", "duplicity",   "symmetry", "complexity", "speed",  "size",    "uniformity", "style",  "chill",
    "synchronicity", "serendipity", "corner", "edge",   "cleanse", "peripety", "persist", "random", "survival"};

// Fills every entry for one difficulty, treating an index out of range as 0. The plain values go
// through a table; the total score, favourite bonus and online rank need rules of their own and
// follow it. Widths are taken last because they depend on the finished texts.
void StatsTextBuild(int difficulty) {
  if (difficulty < 0 || difficulty >= kDifficultyCount) difficulty = 0;
  const tStatistics& s = gStatistics[difficulty];
  const double games = U(s.games), levels = U(s.levels), time = s.totalTime, units = U(s.scoreUnits);
  const double loops = U(s.loops), placed = U(s.placedPieces);
  double bonuses = 0;
  for (int i = 0; i < kBonusKinds; i++) bonuses += U(s.bonusCounts[i]);
  // The loop score is also kept in units and billions. Dividing the billions by loops / 1e9 equals
  // multiplying them by 1e9 first: 2 billions and 500000000 units over 1000 loops give 2000000 +
  // 500000, shown as "2.50M".
  const double loopScore = Ratio(U(s.loopScoreUnits), loops) + Ratio(U(s.loopScoreBillions), loops / kBillion);
  struct {
    // Index into gStatsText.text, which the line table in StatisticsPageDraw uses too; renumbering
    // means changing both.
    int entry;
    double value;
    int style;
  } const kValues[] = {
      {0, games, kNumberCount},
      {1, U(s.fullSkies), kNumberCount},
      {2, s.longestGame, kNumberDuration},
      {3, Ratio(time, games), kNumberDuration},
      {4, time, kNumberDuration},
      {5, Ratio(levels, games), kNumberReal},
      {6, Ratio(time, levels), kNumberDuration},
      {7, U(s.maxLevel), kNumberCount},
      {8, levels, kNumberCount},
      {9, Ratio(units, games), kNumberCount},
      {10, Ratio(units, levels), kNumberCount},
      {11, Ratio(units, time), kNumberReal},
      {13, U(s.segments), kNumberCount},
      {14, Ratio(placed, U(s.segments)), kNumberReal},
      {15, U(s.otherPieces), kNumberCount},
      {16, Ratio(U(s.loopPieces), placed) * 100, kNumberPercent},
      {17, Ratio(U(s.loopPieces), loops), kNumberReal},
      {18, loops, kNumberCount},
      {19, bonuses, kNumberCount},
      {22, loopScore, kNumberCount},
  };
  for (const auto& v : kValues) NumberFormat(v.value, v.style, gStatsText.text[v.entry], 0);
  // Formatted apart from the table because it alone passes a billions part.
  NumberFormat(units, kNumberScore, gStatsText.text[12], s.scoreBillions);
  int favourite = -1;
  uint32_t most = 0;
  for (int i = 0; i < kBonusKinds; i++) {
    const uint32_t count = (uint32_t)s.bonusCounts[i];
    // The strict comparison lets the earlier bonus win a tie, and a count of zero never becomes
    // the favourite.
    if (count > most) {
      most = count;
      favourite = i;
    }
  }
  if (favourite < 0 || most < kFavouriteLeast) {
    snprintf(gStatsText.text[kStatsFavourite], kStatsTextLength, "none");
    // Cleared explicitly, or the count from the previously selected difficulty would stay on the
    // page.
    gStatsText.text[kStatsFavouriteCount][0] = 0;
  } else {
    snprintf(gStatsText.text[kStatsFavourite], kStatsTextLength, "%s", kBonusNames[favourite]);
    // Built in a roomier buffer, then cut to the entry's length by the precision.
    char times[kScratch];
    snprintf(times, sizeof times, "%u times", most);
    snprintf(gStatsText.text[kStatsFavouriteCount], kStatsTextLength, "%.*s", kStatsTextLength - 1, times);
  }
  // Rank 0 stands for no online position and is shown as a dash.
  if (s.bestOnlineRank == 0)
    snprintf(gStatsText.text[23], kStatsTextLength, "-");
  else
    NumberFormat(U(s.bestOnlineRank), kNumberCount, gStatsText.text[23], 0);
  // Must follow every text change above, because drawing aligns values by these widths.
  for (int i = 0; i < kStatsEntries; i++) gStatsText.width[i] = TextWidth(gStatsText.text[i]);
}

void DialogHookNone(tDialog* dialog) { (void)dialog; }

// ---- the Stats page ------------------------------------------------------------------------------

void StatisticsPageDraw() {
  struct tStatLine {
    int y;
    int entry;
    const char* label;  // null: the value alone
    // Chooses the column: labels start at 175 or 420, values end at 375 or 620.
    bool right;
  };
  // Lines are 17 apart, and a jump of 34, as from 245 to 279, leaves a blank line between groups.
  static const tStatLine kLines[] = {
      {177, 0, "Games played:", false},          {194, 1, "Full skies:", false},
      {211, 2, "Longest game:", false},          {228, 3, "Average game time:", false},
      {245, 4, "Total game time:", false},       {279, 5, "Average level:", false},
      {296, 6, "Average time/level:", false},    {313, 7, "Highest level reached:", false},
      {330, 8, "Total levels reached:", false},  {364, 9, "Average score/game:", false},
      {381, 10, "Average score/level:", false},  {398, 11, "Average score/second:", false},
      {415, 12, "Total score reached:", false},  {432, 23, "Best online position:", false},
      {177, 13, "Number of segments:", true},    {194, 14, "Average segment size:", true},
      {211, 15, "Non-segment pieces:", true},    {245, 16, "Pieces used in loops:", true},
      {262, 17, "Average loop size:", true},     {279, 22, "Average score/loop:", true},
      {296, 18, "Number of loops:", true},       {330, 19, "Bonuses scored:", true},
      {347, 20, "Favorite bonus:", true},        {364, 21, nullptr, true},
  };
  for (const tStatLine& l : kLines) {
    if (l.label) TextDraw(l.right ? 420 : 175, l.y, l.label, kTextStyleBlue);
    const int edge = l.right ? 620 : 375;
    // Right-aligns the value: a text 40 wide in the left column starts at 375 - 40 = 335.
    TextDraw(edge - gStatsText.width[l.entry], l.y, gStatsText.text[l.entry], kTextStyleBlue);
  }
  ScoresDecorationDraw();
}

// ---- the Minis page ------------------------------------------------------------------------------

struct tMiniBlock {
  // Counted from 1 for the minigames; type - 1 selects the score row and the record flag.
  int type;  // kGameType...
  const char* name;
  int x, titleY, summaryY, rowY;
  int scoreX;
  int mark;  // unlock mark, -1 never locked
};

static const tMiniBlock kMiniBlocks[5] = {
    {kGameTypeQuiva, "Quiva", 171, 177, 193, 211, 310, kUnlockQuiva},
    {kGameTypeTesa, "Tesa", 420, 177, 192, 211, 559, kUnlockTesa},
    {kGameTypeKumo, "Kumo", 171, 271, 287, 305, 310, kUnlockKumo},
    {kGameTypePipe, "Pipe", 420, 271, 287, 305, 559, -1},
    {kGameTypeFall, "Fall", 171, 365, 381, 399, 310, kUnlockFall},
};
// Distance between the places, so Quiva's rows start at 211, 226 and 241.
constexpr int kMiniRowStep = 15;

// Writes the one-line summary under a minigame's title. Zero games are handled first, which also
// keeps the percentage from dividing by zero. The percentage is cut, not rounded: 2 wins in 3
// games give 66%. Fall has no win count and reports its best level instead.
static void MiniSummaryFormat(const tStatistics& s, int type, char* out, int size) {
  uint32_t played = 0, won = 0;
  switch (type) {
    case kGameTypeQuiva:
      played = (uint32_t)s.quivaPlayed, won = (uint32_t)s.quivaWon;
      break;
    case kGameTypeTesa:
      played = (uint32_t)s.tesaPlayed, won = (uint32_t)s.tesaWon;
      break;
    case kGameTypeKumo:
      played = (uint32_t)s.kumoPlayed, won = (uint32_t)s.kumoWon;
      break;
    case kGameTypePipe:
      played = (uint32_t)s.pipePlayed, won = (uint32_t)s.pipeWon;
      break;
    default:
      played = (uint32_t)s.fallPlayed;
      break;
  }
  const char* plural = played == 1 ? "" : "s";
  if (played == 0)
    snprintf(out, size, "no games played");
  else if (type == kGameTypeFall)
    snprintf(out, size, "%u game%s played, best level: %d", played, plural, s.fallBestLevel);
  else
    snprintf(out, size, "%u game%s played, %d%% won", played, plural, (int)((double)won / played * 100));
}

// Draws five blocks for the difficulty of the selected upper tab. Tabs count from 1, so tab 1
// shows difficulty 0, and values outside the range are clamped to the nearest end. A locked
// minigame hides its name and summary but keeps its rows, drawn dimmed.
void MiniRecordsPageDraw(tDialog* dialog) {
  int d = dialog->upperTab - 1;
  if (d < 0) d = 0;
  if (d >= kDifficultyCount) d = kDifficultyCount - 1;
  const tStatistics& s = gStatistics[d];
  char text[96];
  for (const tMiniBlock& b : kMiniBlocks) {
    // The sign test comes first so that -1 is never passed to OptionUnlocked.
    const bool locked = b.mark >= 0 && !OptionUnlocked(b.mark);
    const uint8_t dim = locked ? 1 : 0;
    TextDraw(b.x, b.titleY, locked ? "????" : b.name, kTextStyleBlue, dim, 0, 0, 0);
    if (locked)
      snprintf(text, sizeof text, "locked");
    else
      MiniSummaryFormat(s, b.type, text, sizeof text);
    TextDraw(b.x, b.summaryY, text, kTextStyleGold, dim, 0, 0, 0);
    // Each minigame has its own bit, shifted by type - 1 from the first. The list check keeps a
    // new entry from being highlighted while another difficulty is shown.
    const bool entered = (gGameOverResult.recordFlags & (kFlagMinigameFirst << (b.type - 1))) != 0 &&
                         gGameOverResult.entryList == d;
    for (int row = 0; row < kMinigamePlaces; row++) {
      const int y = b.rowY + kMiniRowStep * row;
      // entrySlot counts from 1, hence row + 1; only that row turns green.
      const int style = entered && gGameOverResult.entrySlot == row + 1 ? kTextStyleGreen : kTextStyleBlue;
      // Names go through kMiniNameBlock while scores below use type - 1; the two arrays are
      // indexed differently and must not share an index.
      snprintf(text, sizeof text, "%d. %s", row + 1, s.miniTopNames[kMiniNameBlock[b.type]][row]);
      TextDraw(b.x, y, text, style, dim, 0, 0, 0);
      snprintf(text, sizeof text, "%6d", s.miniTopScores[b.type - 1][row]);
      TextDraw(b.scoreX, y, text, style, dim, 1, 0, 0);
    }
  }
  ScoresDecorationDraw();
}
