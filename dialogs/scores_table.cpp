// The Local and Global pages of the top-scores dialog: the ten rows with
// their header shifts, where the game just ended placed, the five records
// with the ones it set lit, and the Global page's waiting and refusal
// notices.
#include <cstdio>

#include "dialogs/scores.h"
#include "game/gameover.h"
#include "game/score.h"
#include "online/online.h"
#include "render/quad.h"
#include "resources/font.h"
#include "resources/settings.h"
#include "resources/text.h"
#include "resources/textures.h"

// Draws the score table of the dialog's difficulty, local and global alike, since both kinds share
// one layout. TopScoresTableDraw drives it: first the decoration, then either a notice in place of
// the table or the rows, headers, message and records. The rows come before the headers because
// their values decide how far each header moves left. What is lit or said about the game just
// ended is read from gGameOverResult and gScore, which nothing here changes.
constexpr int kRowTop = 186;
constexpr int kRowStep = 16;
constexpr int kHeaderY = 168;
constexpr int kMessageCentre = 410;
constexpr int kMessageY = 351;
constexpr int kStatusX = 435;
constexpr int kStatusY = 382;
constexpr int kPlacesCounted = 6000;  // places from here on are not among the thousand
constexpr int kLineLength = 128;
constexpr int kMinigameFlags = kFlagMinigameFirst;  // any minigame bit and above

void ScoresDecorationDraw() {
  QuadDraw(SlotTexture(kTexHighscoreGirl), 450, 284, 0, 0, 0, 256, 256);
  QuadDraw(SlotTexture(kTexHighscoreFoot), 386, 476, 0, 0, 0, 64, 64);
}

// The list shown is the one the regular game that just ended entered.
static bool ThisGameList(int d) {
  // entryList counts from 1, so list d matches d + 1 and a value of 0 matches no list. The flags
  // reach kMinigameFlags as soon as a bit from there up is set, which rules out a minigame.
  return gGameOverResult.entryList == d + 1 && gGameOverResult.recordFlags < kMinigameFlags;
}

void OrdinalFormat(int place, char* out, int size) {
  static const char* const kWords[11] = {"",      "",        "second", "third", "fourth", "fifth",
                                         "sixth", "seventh", "eight",  "ninth", "tenth"};
  // Places 2 to 10 have words; 1 falls through to the suffix code and comes out as "1st".
  if (place >= 2 && place <= 10) {
    snprintf(out, size, "%s", kWords[place]);
    return;
  }
  // The remainder of a negative number is negative in C++, hence the absolute values. A tens digit
  // of 1 keeps "th": 22 has last 2 and tens 2, giving "22nd", while 111 has last 1 but tens 1,
  // giving "111th".
  const int last = place % 10 < 0 ? -(place % 10) : place % 10;
  const int tens = (place / 10) % 10 < 0 ? -((place / 10) % 10) : (place / 10) % 10;
  const char* suffix = "th";
  if (tens != 1 && last == 1) suffix = "st";
  if (tens != 1 && last == 2) suffix = "nd";
  if (tens != 1 && last == 3) suffix = "rd";
  snprintf(out, size, "%d%s", place, suffix);
}

static void BestMessage(int place, char* out, int size) {
  char ordinal[32];
  OrdinalFormat(place, ordinal, sizeof ordinal);
  snprintf(out, size, "Your score is the %s best!\n", ordinal);
}

// The text starts empty and stays so when no case fits, which the caller takes as nothing to draw.
// The first test that fits wins, so a score of 0 is reported before any placement is looked at.
void PlacementMessageBuild(bool global, int a, char* out, int size) {
  out[0] = 0;
  const int s = gScore.score;
  if (!global) {
    if (s == 0)
      snprintf(out, size, "You did not score any points at all.");
    else if (a == 1)
      snprintf(out, size, "Congratulations! Your score is the best yet!");
    else if (a >= 2 && a < kPlacesCounted)
      BestMessage(a, out, size);
    else
      snprintf(out, size, "Your score is not among the thousand best.");
    return;
  }
  const bool done = NetworkIsDone() != 0;
  // With the online mode off in gameModes the Global page gets no message, whatever the score.
  if (gSettings.gameModes[kModeOnline] == 0) return;
  // The answer may still be on its way. Places other than the first wait for done, and so does the
  // closing "not among" message; until then an eligible score with no place leaves the text empty
  // rather than being called a miss.
  if (s == 0)
    snprintf(out, size, "You did not score any points at all.");
  else if (gGameOverResult.suppressed != 0)
    snprintf(out, size, "You would have placed %d had you not five better scores already.",
             gGameOverResult.suppressed);
  else if (a == 1 && gGameOverResult.netScore)
    snprintf(out, size, "Congratulations! Your score is the best yet!");
  else if (a != 0 && done && gGameOverResult.netScore && a < kPlacesCounted)
    BestMessage(a, out, size);
  else if (!gScore.onlineEligible && !gScore.slowGame)
    snprintf(out, size, "The game ran too slow for the score to count.");
  else if (!gScore.onlineEligible)
    snprintf(out, size, "This was not a valid online game.");
  else if (done)
    snprintf(out, size, "Your score is not among the thousand best.");
}

// ---- the Global page's notices -------------------------------------------------------------

static void NoAccessNoticeDraw() {
  static const char* const kLines[] = {
      "The score server does not grant you access yet.",
      "Your scores will show here once it does.",
  };
  for (int i = 0; i < 2; i++) TextDraw(190, 210 + 16 * i, kLines[i], kTextStyleBlue);
}

static void BlockedNoticeDraw() {
  // Lines of one paragraph are 16 pixels apart and paragraphs 30, so the five lines read as three
  // groups. Both arrays and the loop count must keep the same length.
  static const int kY[5] = {220, 250, 266, 296, 312};
  static const char* const kLines[5] = {
      "Your access to the score server has been blocked.",
      "This can come from repeated inappropriate names,",
      "attempts to cheat, or an error on our side.",
      "If you think it is a mistake, write to the",
      "operators and ask them to look into it again.",
  };
  for (int i = 0; i < 5; i++) TextDraw(190, kY[i], kLines[i], kTextStyleBlue);
}

// True when the Global page shows something other than the table.
static bool GlobalNoticeDraw(const tTopScore& table) {
  // Missing access is tested before a block, and both before the table, so even a table already
  // received is hidden while either is set.
  if (gScoreServerNoAccess) {
    NoAccessNoticeDraw();
    return true;
  }
  if (gScoreServerBlocked) {
    BlockedNoticeDraw();
    return true;
  }
  if (table.received) return false;
  TextDraw(210, 230, NetworkHasError() ? "Failed to retrieve global scores." : "Waiting for scores...",
           kTextStyleBlue);
  // The caller returns after a notice and never reaches its own status label, so a transfer still
  // running has to be shown from here.
  if (!NetworkIsIdle()) OnlineStatusLabelDraw(kStatusX, kStatusY);
  return true;
}

// ---- rows and headers ---------------------------------------------------------------------------

enum { kColScore, kColSegments, kColLoops, kColBiggest, kColAverage, kColLevel, kColumns };

// A header moves left by the largest shift any row asks for.
struct tShiftStep {
  double above;  // the value must exceed this (or reach it, for the average)
  int shift;
};

// Steps must run from the largest bound to the smallest, because the first that fits wins. With
// kScore, 150000 is not above 999999 but is above 99999 and gives 5; with reach set, an average of
// exactly 10 gives 2. A value that fits no step gives 0.
static int ShiftOf(const tShiftStep* steps, int n, double value, bool reach) {
  for (int i = 0; i < n; i++)
    if (reach ? value >= steps[i].above : value > steps[i].above) return steps[i].shift;
  return 0;
}

// Merges row i into the running maximum of each column. The entries of found must stay in the
// order of the kCol names, which index the shifts and the headers.
static void ShiftsCollect(const tTopScore& t, int i, int* shifts) {
  static const tShiftStep kScore[] = {{999999, 8}, {99999, 5}, {19999, 1}};
  static const tShiftStep kSegments[] = {{1999, 5}, {999, 3}, {199, 1}};
  static const tShiftStep kLoops[] = {{199, 5}, {99, 3}, {19, 1}};
  static const tShiftStep kBiggest[] = {{99, 2}};
  static const tShiftStep kAverage[] = {{200, 8}, {100, 6}, {20, 4}, {10, 2}, {2, 1}};
  static const tShiftStep kLevel[] = {{199, 4}, {99, 3}, {19, 1}};
  const int found[kColumns] = {
      ShiftOf(kScore, 3, t.score[i], false),    ShiftOf(kSegments, 3, t.segments[i], false),
      ShiftOf(kLoops, 3, t.loops[i], false),    ShiftOf(kBiggest, 1, t.biggest[i], false),
      ShiftOf(kAverage, 5, t.average[i], true), ShiftOf(kLevel, 3, t.level[i], false),
  };
  for (int c = 0; c < kColumns; c++)
    if (found[c] > shifts[c]) shifts[c] = found[c];
}

// Besides drawing, each row adds its values to shifts, so all rows have to pass through here
// before HeadersDraw uses them.
static void RowDraw(const tTopScore& t, int i, int style, int* shifts) {
  const int y = kRowTop + kRowStep * i;
  char text[kLineLength];
  snprintf(text, sizeof text, "%d. %s", i + 1, t.name[i]);
  // The last row's number has one digit more, so it starts 8 pixels further left to keep the names
  // in line.
  TextDraw(i == kTopRows - 1 ? 147 : 155, y, text, style);
  // The widths are minimums: a short number is padded with blanks on the left, a longer one is
  // printed in full.
  struct {
    int x;
    const char* format;
    int value;
  } const kInts[] = {{265, "%8d", t.score[i]}, {342, "%5d", t.segments[i]}, {401, "%4d", t.loops[i]},
                     {475, "%3d", t.biggest[i]}, {614, "%3d", t.level[i]}};
  for (const auto& c : kInts) {
    snprintf(text, sizeof text, c.format, c.value);
    TextDraw(c.x, y, text, style, 0, 1, 0, 0);
  }
  snprintf(text, sizeof text, "%5.1f", t.average[i]);
  TextDraw(536, y, text, style, 0, 1, 0, 0);
  ShiftsCollect(t, i, shifts);
}

// Each column's shift is taken off its normal position: if 150000 is the highest score shown,
// "Score" is drawn at 293 - 5 = 288. "Name" has no shift.
static void HeadersDraw(const int* shifts) {
  TextDraw(171, kHeaderY, "Name", kTextStyleGold);
  static const char* const kNames[kColumns] = {"Score", "Segs", "Loops", "Biggest", "Average", "Level"};
  static const int kX[kColumns] = {293, 357, 409, 470, 536, 616};
  for (int c = 0; c < kColumns; c++) TextDraw(kX[c] - shifts[c], kHeaderY, kNames[c], kTextStyleGold);
}

// ---- the records -----------------------------------------------------------------------------

// Which bit lights each record line, in the order of the lines.
static bool RecordLit(int line, bool global, int d) {
  static const int kLocalBits[5] = {kFlagLoopSizeRecord, kFlagSegmentsRecord, kFlagLoopsRecord, kFlagComboRecord,
                                    kFlagBestLoopRecord};
  static const int kNetBits[5] = {2, 4, 8, 16, 32};
  static const int kGlobalBits[5] = {kFlagGlobalLoopSize, kFlagGlobalSegments, kFlagGlobalLoops, kFlagGlobalCombo,
                                     kFlagGlobalBestLoop};
  // Records light up only on the list the game entered, so looking at another difficulty shows
  // them all in blue.
  if (gGameOverResult.entryList != d + 1) return false;
  if (!global) return (gGameOverResult.recordFlags & kLocalBits[line]) != 0;
  if (!gGameOverResult.netSubmitted) return false;
  const int netByte = gGameOverResult.netRecords & 0xFF;
  if (netByte != 0) return (netByte & kNetBits[line]) != 0;
  return (gGameOverResult.recordFlags & kGlobalBits[line]) != 0;
}

static void RecordLinesDraw(const tTopScore& t, bool global, int d) {
  struct tRecordLine {
    const char* label;
    int labelX, y;
    int holder;
  };
  static const tRecordLine kLines[5] = {
      {"Loop size record:", 155, 372, kHolderLoopSize}, {"Segment record:", 154, 388, kHolderSegments},
      {"Loop record:", 155, 404, kHolderLoops},         {"Combo record:", 154, 420, kHolderCombo},
      {"Best scoring loop:", 155, 436, kHolderBestLoop},
  };
  // The 0 only fills the combo's place: that record has a decimal and is printed from comboRecord
  // in its own branch.
  const int values[5] = {t.loopSizeRecord, t.segmentRecord, t.loopRecord, 0, t.bestLoopRecord};
  char text[kLineLength];
  // The length of the best loop score is the field width for all five lines. With 12500, w is 5
  // and a loop size of 48 gets three blanks in front. A number longer than w is not cut.
  const int w = snprintf(text, sizeof text, "%d", t.bestLoopRecord);
  for (int line = 0; line < 5; line++) {
    const tRecordLine& l = kLines[line];
    const int style = RecordLit(line, global, d) ? kTextStyleGreen : kTextStyleBlue;
    TextDraw(l.labelX, l.y, l.label, style);
    if (l.holder == kHolderCombo) {
      snprintf(text, sizeof text, "%*.1f by %s", w, t.comboRecord, t.holders[l.holder]);
      TextDraw(272, l.y, text, style, 0, 1, 0, 0);
    } else {
      snprintf(text, sizeof text, "%*d by %s", w, values[line], t.holders[l.holder]);
      TextDraw(267, l.y, text, style, 0, 1, 0, 0);
    }
  }
}

void TopScoresTableDraw(tDialog* dialog, const tTopScore* tables, bool global, int newPosition) {
  int d = dialog->upperTab - 1;
  // The tab number becomes an index into tables, so a value out of range falls back to the first
  // difficulty.
  if (d < 0 || d >= kDifficultyCount) d = 0;
  const tTopScore& t = tables[d];
  ScoresDecorationDraw();
  // A notice replaces the rows, message and records alike; only the decoration drawn above stays
  // beside it.
  if (global && GlobalNoticeDraw(t)) return;
  const bool ours = ThisGameList(d);
  int shifts[kColumns] = {};
  // newPosition counts rows from 1, so 0 or a place beyond the last row lights nothing.
  for (int i = 0; i < kTopRows; i++)
    RowDraw(t, i, ours && i + 1 == newPosition ? kTextStyleGreen : kTextStyleBlue, shifts);
  HeadersDraw(shifts);
  if (ours) {
    char message[kLineLength];
    PlacementMessageBuild(global, newPosition, message, sizeof message);
    // Half the width is taken off the centre: a message 200 pixels wide starts at 310.
    if (message[0]) TextDraw(kMessageCentre - TextWidth(message) / 2, kMessageY, message, kTextStyleGold);
  }
  if (global && !NetworkIsIdle()) OnlineStatusLabelDraw(kStatusX, kStatusY);
  RecordLinesDraw(t, global, d);
}
