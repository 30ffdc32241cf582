// The falling-blocks game of the about box: shapes fall into a well ten
// cells wide and fifteen high, full rows vanish and score, and the game ends
// when a landed shape sticks out of the top. One step also runs the box's
// Close button, its message line, its close countdown and the credits roll.
#include <cstring>

#include "game/score.h"
#include "platform/input.h"
#include "platform/rand.h"
#include "resources/records.h"
#include "resources/settings.h"
#include "resources/sound.h"
#include "title/blocks.h"
#include "title/blocks_internal.h"
#include "title/title.h"

// Steps the game in gBlocksGame once per BlocksUpdate, which runs input, countdowns, toggles,
// easing and messages in a fixed order. PlayStep turns mouse or keys into intents, tries moves and
// turns against the well, then lets Drop or Gravity carry the shape down. Both land it alike:
// count it, write its cells, clear rows, test for game over, and only then fetch the next shape,
// because the earlier steps read the current one. Shapes are turned in place in gBlockShapes, so
// that table is restored for each new shape.
#define VL_BLOCK_SHAPES                                                                        \
  {                                                                                            \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},     \
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}},     \
  }

const int32_t kBlockShapes[kBlocksShapeCount][kBlockBox][kBlockBox] = VL_BLOCK_SHAPES;
// Indexed by level 0..8, so the level must never pass kBlocksTopLevel.
const int32_t kBlocksFallTicks[kBlocksLevelCount] = {kBlocksSlowestFallTicks, 60, 50, 40, 30, 20, 15, 7, 4};

// Lifetime: the whole run (see blocks.h). The working shapes start as a copy
// of kBlockShapes, so a game saved mid-shape goes on with that shape as it
// enters.
int32_t gBlockShapes[kBlocksShapeCount][kBlockBox][kBlockBox] = VL_BLOCK_SHAPES;
// A latch at 1 means the key's press is already used. Starting at 1 keeps a key that is held from
// the outset from acting until it has been released once. A new latch needs its own 1 here.
double gBlocksLatches[kBlocksLatchCount] = {1, 1, 1, 1, 1, 1, 1, 1};
double gBlocksRepeatTimers[kBlocksRepeatCount];
uint8_t gBlocksMouseDrop;
uint8_t gBlocksMouseTurn;
int gBlocksWheelForward;
int gBlocksWheelBackward;
int gAboutMessage;
double gAboutMessageTimer;

#undef VL_BLOCK_SHAPES

constexpr int kMoveRepeatTicks = 5;
constexpr int kTurnRepeatTicks = 11;
constexpr int kStepDropRepeatTicks = 3;
constexpr int kNextDropTicks = 15;
constexpr double kGameOverTicks = kBlocksGameOverTicks;
constexpr double kMessageTicks = 100;
constexpr double kGameOverMessageTicks = 90;
constexpr double kNewBestMessageTicks = 200;
constexpr double kSlideBackPerTick = 5;
constexpr double kTurnBackPerTick = 15;
constexpr int kWheelQueueMax = 2;
constexpr int kCellPixels = kBlocksCellPixels;
constexpr int kLinesPerLevel = 10;

// Resets only the per-run state; gBlocksGame and its score stay as they are.
void BlocksRunStateClear() {
  std::memcpy(gBlockShapes, kBlockShapes, sizeof gBlockShapes);
  for (double& latch : gBlocksLatches) latch = 1;
  for (double& timer : gBlocksRepeatTimers) timer = 0;
  gBlocksMouseDrop = 0;
  gBlocksMouseTurn = 0;
  gBlocksWheelForward = 0;
  gBlocksWheelBackward = 0;
  gAboutMessage = 0;
  gAboutMessageTimer = 0;
  CreditsClear();
  gAboutCloseCountdown = 0;
  gAboutCloseHover = 0;
  gAboutClosePressed = 0;
}

static void Sound(int id, double factor) { SamplePlay(id, kBlocksSoundColumn, factor); }

static void MessageShow(int message, double ticks) {
  gAboutMessage = message;
  gAboutMessageTimer = ticks;
}

// Five-cell shapes earn double. This reads the current shape, so a landing must be scored before
// BlocksShapeNext replaces it.
static int ShapePoints() { return gBlocksGame.shape >= kBlocksFourCellShapes ? 2 : 1; }

// Accepts the hidden row 0 and the floor row 16 besides the visible rows, since both are stored in
// the well. Cells still above row 0 are outside.
static bool InWell(int column, int row) {
  return column >= kBlocksFirstColumn && column <= kBlocksLastColumn && row >= 0 &&
         row <= kBlocksFloorRow;
}

bool BlocksFallBlockedAt(int column, int row) {
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[gBlocksGame.shape];
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!s[r][c]) continue;
      const int x = column + c;
      const int y = row + r;
      // Below the floor there is nothing to fall into, whatever the column
      // (a damaged record may put the shape beside the well).
      if (y + 1 > kBlocksFloorRow) return true;
      // A shape rests on row 15 only where the floor row 16 holds nonzero cells. The floor test
      // above has already returned for larger rows, so y + 1 stays within the well.
      if (InWell(x, y) && gBlocksGame.well[x][y + 1] != 0) return true;
    }
  }
  return false;
}

// dx +1 right, -1 left.
static bool MoveBlocked(int dx) {
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[gBlocksGame.shape];
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!s[r][c]) continue;
      const int x = gBlocksGame.column + c;
      const int y = gBlocksGame.row + r;
      // The side walls count for every cell, even those still above the top, where the well itself
      // is not consulted. This test also has to come first to keep x + dx a valid column below.
      if (x + dx > kBlocksLastColumn || x + dx < kBlocksFirstColumn) return true;
      if (InWell(x, y) && gBlocksGame.well[x + dx][y] != 0) return true;
    }
  }
  return false;
}

// Tests a turned shape that is not yet in gBlockShapes, shifted by dx columns, so a refused turn
// has nothing to undo.
static bool TurnBlocked(const int32_t (&t)[kBlockBox][kBlockBox], int dx) {
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (!t[r][c]) continue;
      const int x = gBlocksGame.column + c + dx;
      const int y = gBlocksGame.row + r;
      if (x > kBlocksLastColumn || x < kBlocksFirstColumn) return true;
      if (y >= 0 && y <= kBlocksFloorRow && gBlocksGame.well[x][y] != 0) return true;
    }
  }
  return false;
}

// clockwise: turned as seen on the screen; otherwise counter-clockwise.
static void ShapeTurn(bool clockwise) {
  int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[gBlocksGame.shape];
  int32_t t[kBlockBox][kBlockBox];
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      // The box turns about its centre cell [2][2]. A cell at row 1, column 2 goes to row 2,
      // column 3 clockwise, or to row 2, column 1 the other way.
      if (clockwise) t[c][kBlockBox - 1 - r] = s[r][c];
      else t[kBlockBox - 1 - c][r] = s[r][c];
    }
  }
  // A turn that does not fit in place is tried one column right, one left, two right, then two
  // left. The first fit wins; if none fits, shape, timer and sound are left alone.
  static const int kOffsets[5] = {0, 1, -1, 2, -2};
  for (int dx : kOffsets) {
    if (TurnBlocked(t, dx)) continue;
    std::memcpy(s, t, sizeof s);
    gBlocksGame.column += dx;
    // Offsets the column change in pixels, so column and slide together still give the old
    // position, which then eases over. Subtracting keeps a slide that is already under way.
    gBlocksGame.slideX -= kCellPixels * dx;
    gBlocksGame.turnAngle = clockwise ? kBlocksTurnDegrees : -kBlocksTurnDegrees;
    gBlocksRepeatTimers[clockwise ? kBlocksRepeatTurnRight : kBlocksRepeatTurnLeft] = kTurnRepeatTicks;
    Sound(kSoundTurn, 0.1);
    return;
  }
}

static void ShapeWrite() {
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[gBlocksGame.shape];
  // The + 1 keeps the colour nonzero, because 0 marks an empty cell.
  const uint8_t colour = (uint8_t)(gBlocksGame.shape % kBlocksColourCount + 1);
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      const int x = gBlocksGame.column + c;
      const int y = gBlocksGame.row + r;
      // Cells above row 0 are not stored; GameOverTest finds them from the shape itself.
      if (s[r][c] && InWell(x, y)) gBlocksGame.well[x][y] = colour;
    }
  }
}

// The landed shape sticks out of the top: the game is over. Rows the same
// landing cleared do not save it.
static void GameOverTest() {
  const int32_t(&s)[kBlockBox][kBlockBox] = gBlockShapes[gBlocksGame.shape];
  bool out = false;
  for (int r = 0; r < kBlockBox; r++) {
    for (int c = 0; c < kBlockBox; c++) {
      if (s[r][c] && gBlocksGame.row + r < kBlocksFirstRow) out = true;
    }
  }
  // A countdown that is already running is not restarted.
  if (!out || gBlocksGame.gameOverCountdown != 0) return;
  gBlocksGame.gameOverCountdown = kGameOverTicks;
  MessageShow(kAboutMessageGameOver, kGameOverMessageTicks);
  SampleStop(kSoundGameOver);
  Sound(kSoundGameOver, 0);
}

// Callers check for the top level first and reset levelLines themselves.
static void LevelRaise() {
  MessageShow(kAboutMessageLevelUp, kMessageTicks);
  gBlocksGame.level++;
  Sound(kSoundLevelUp, 0.5);
}

void BlocksShapeNext() {
  // Undoes the turns made in place, so each shape enters in its basic position.
  std::memcpy(gBlockShapes, kBlockShapes, sizeof gBlockShapes);
  gBlocksGame.shape = gBlocksGame.nextShape;
  // The shape's bottom row enters the hidden row 0.
  const int32_t(&s)[kBlockBox][kBlockBox] = kBlockShapes[gBlocksGame.shape];
  int bottom = 0;
  // Searches upwards for the lowest row with a cell. Shape 0 fills box rows 1 and 2, so bottom is
  // 2, the box starts at row -2, and its lower cells lie in row 0.
  for (int r = kBlockBox - 1; r >= 1 && bottom == 0; r--) {
    for (int c = 0; c < kBlockBox; c++) {
      if (s[r][c]) bottom = r;
    }
  }
  gBlocksGame.row = -bottom;
  gBlocksGame.column = 4;
  gBlocksGame.slideX = 0;
  gBlocksGame.slideY = 0;
  if (gBlocksGame.fiveCellShapes) {
    // An odd draw picks from all 22 shapes, an even one from the first seven. With even draws, a
    // five-cell shape comes up 1/2 * 15/22, about a third of the time.
    const int parity = Rand();
    if (parity % 2 == 1) gBlocksGame.nextShape = RandMod(kBlocksShapeCount);
    else gBlocksGame.nextShape = RandMod(kBlocksFourCellShapes);
  } else {
    gBlocksGame.nextShape = RandMod(kBlocksFourCellShapes);
  }
}

void BlocksLinesClear() {
  tBlocksGame& b = gBlocksGame;
  int n = 0;
  // Going from top to bottom is safe while rows shift: a clear changes only rows at or above y,
  // and the row that drops into y has already been found not full.
  for (int y = kBlocksFirstRow; y <= kBlocksLastRow; y++) {
    bool full = true;
    for (int x = kBlocksFirstColumn; x <= kBlocksLastColumn; x++) {
      if (b.well[x][y] == 0) full = false;
    }
    if (!full) continue;
    // The offsets belong to positions, not to the cells that move: they add
    // up when several rows clear.
    for (int k = y; k >= 0; k--) {
      for (int x = kBlocksFirstColumn; x <= kBlocksLastColumn; x++) {
        if (k == y) {
          b.vanish[x][y] = kCellPixels;
          // Must be saved before the next statement overwrites the cell with the one above.
          b.vanishColour[x][y] = b.well[x][y];
        }
        b.well[x][k] = k == 0 ? 0 : b.well[x][k - 1];
        // With rows 14 and 15 full, positions 0..14 end two cells up and position 15 one cell up.
        b.slide[x][k] -= kCellPixels;
      }
    }
    b.lines++;
    n++;
    b.levelLines++;
    // The count also restarts at the top level. Further rows of the same landing count towards the
    // next ten: from 8, three rows give 9, then 0 with a level up, then 1.
    if (b.levelLines >= kLinesPerLevel) {
      b.levelLines = 0;
      if (b.level < kBlocksTopLevel) LevelRaise();
    }
    Sound(kSoundLoop, 0.3);
  }
  static const int kLineScores[5] = {0, 40, 100, 300, 1200};
  // The level is read after any rise in the loop. Two rows with a four-cell shape at level 0 give
  // 100, but 200 if one of them raised the level to 1. No shape spans more than four rows.
  if (n >= 1 && n <= 4) b.score += (b.level + 1) * kLineScores[n] * ShapePoints();
}

// The landing shared by the drop and gravity, after the shape's counts.
static void ShapeLandCount() {
  gBlocksGame.shapeCounts[gBlocksGame.shape]++;
  gBlocksGame.pieces++;
}

static void GameStart() {
  BlocksGameClear();
  gBlocksGame.gameOverCountdown = 0;
  // Forgets held buttons, so one still down from the last game must be pressed again before it
  // drops or turns the new shape.
  gBlocksMouseTurn = 0;
  gBlocksMouseDrop = 0;
  CounterAdd(&gUsageCounters[kUsageBlocksGames], 1);
  BlocksShapeNext();
}

struct tBlocksIntents {
  bool right, left, turnRight, turnLeft, drop;
};

// Mouse control: the shape's middle column follows the pointer, the buttons
// drop and turn, the wheel queues turns. pressTaken: the Close button took
// this step's left press.
static tBlocksIntents MouseIntents(const tInputEvent* e, bool pressTaken) {
  tBlocksIntents in = {};
  if (e->x != 0) {
    // The 2 is the distance from the box's left column to its middle: a quotient of 7 gives target
    // 5, and 5 + 2 is 7 again. An x of 0 asks for no movement.
    const int target = (e->x - 280) / kCellPixels - 2;
    in.right = gBlocksGame.column < target;
    in.left = gBlocksGame.column > target;
  }
  const bool swapped = gSettings.swapButtons != 0;
  // Swapping changes only which byte a button writes; the code that reads drop and turn stays the
  // same.
  uint8_t& leftRole = swapped ? gBlocksMouseTurn : gBlocksMouseDrop;
  uint8_t& rightRole = swapped ? gBlocksMouseDrop : gBlocksMouseTurn;
  if (e->type == kEventLeftDown && !pressTaken) leftRole = 1;
  if (e->type == kEventRightDown) rightRole = 1;
  if (e->type == kEventWheel && gSettings.wheelRotate) {
    // A notch the other way drops the turns still queued, so the shape follows the latest
    // direction.
    if (e->key == kWheelForward && gBlocksWheelForward < kWheelQueueMax) {
      gBlocksWheelBackward = 0;
      gBlocksWheelForward++;
    } else if (e->key == kWheelBackward && gBlocksWheelBackward < kWheelQueueMax) {
      gBlocksWheelForward = 0;
      gBlocksWheelBackward++;
    }
  }
  // A move event without the button down also ends the hold, in case the release itself never
  // arrived.
  if (e->type == kEventLeftUp || (e->type == kEventMouseMove && !e->leftButton)) leftRole = 0;
  if (e->type == kEventRightUp || (e->type == kEventMouseMove && !e->rightButton)) rightRole = 0;
  in.drop = gBlocksMouseDrop != 0;
  in.turnLeft = gBlocksMouseTurn != 0 || gBlocksWheelForward > 0;
  // A notch is used up only in a step where the repeat timer lets PlayStep try the turn. The
  // intent is read first, so the last notch still counts, and a blocked turn uses its notch too.
  if (gBlocksRepeatTimers[kBlocksRepeatTurnLeft] == 0 && gBlocksWheelForward > 0) gBlocksWheelForward--;
  in.turnRight = gBlocksWheelBackward > 0;
  if (gBlocksRepeatTimers[kBlocksRepeatTurnRight] == 0 && gBlocksWheelBackward > 0) gBlocksWheelBackward--;
  return in;
}

static tBlocksIntents KeyIntents() {
  tBlocksIntents in = {};
  in.right = ActionKeyDown(kActionRight);
  in.left = ActionKeyDown(kActionLeft);
  in.turnRight = ActionKeyDown(kActionRotateRight);
  in.turnLeft = ActionKeyDown(kActionRotateLeft);
  in.drop = ActionKeyDown(kActionDrop) || ActionKeyDown(kActionDown);
  return in;
}

static void Drop() {
  tBlocksGame& b = gBlocksGame;
  const int points = ShapePoints();
  bool blocked;
  do {
    // The blocked pass also adds a row and points, and the row is taken back below. Three rows
    // above rest at level 0, a four-cell shape scores 4 points and ends three rows lower. With
    // stepDrop on, one call makes a single pass.
    blocked = BlocksFallBlockedAt(b.column, b.row);
    b.row++;
    b.score += (b.level + 1) * points;
  } while (!blocked && !b.stepDrop);
  if (b.stepDrop) gBlocksRepeatTimers[kBlocksRepeatDrop] = kStepDropRepeatTicks;
  if (!blocked) return;
  ShapeLandCount();
  b.slideY = 0;
  b.row--;
  Sound(kSoundMushroom, 0.3);
  ShapeWrite();
  BlocksLinesClear();
  GameOverTest();
  if (b.gameOverCountdown != 0) return;
  BlocksShapeNext();
  // Keeps a held drop from sending the next shape straight down. In step mode the shorter repeat
  // set above applies instead.
  if (!b.stepDrop) gBlocksRepeatTimers[kBlocksRepeatDrop] = kNextDropTicks;
}

static void Gravity(double dt) {
  tBlocksGame& b = gBlocksGame;
  b.fallClock += dt;
  // The clock must pass the limit: at level 1 and dt 1 the shape falls on the 61st step. Resetting
  // to 0 drops the remainder, so one call moves at most one row.
  if (!(kBlocksFallTicks[b.level] < b.fallClock)) return;
  if (BlocksFallBlockedAt(b.column, b.row)) {
    ShapeLandCount();
    ShapeWrite();
    // Scored before rows clear, so a level gained by this landing does not raise these points.
    b.score += (b.level + 1) * ShapePoints();
    BlocksLinesClear();
    GameOverTest();
    b.fallClock = 0;
    if (b.gameOverCountdown == 0) BlocksShapeNext();
  } else {
    b.row++;
    // Starts the drawing offset one cell higher, to ease down into the new row.
    b.slideY = -kCellPixels;
    b.fallClock = 0;
  }
}

static void PlayStep(double dt, bool pressTaken) {
  tBlocksGame& b = gBlocksGame;
  double* timers = gBlocksRepeatTimers;
  tBlocksIntents in = gSettings.mouseControl ? MouseIntents(&gInputEvent, pressTaken) : KeyIntents();
  if (in.right && timers[kBlocksRepeatRight] == 0 && !MoveBlocked(1)) {
    b.column++;
    b.slideX = -kCellPixels;
    timers[kBlocksRepeatRight] = kMoveRepeatTicks;
    Sound(kSoundMove, 0.2);
  }
  // Right wins when both directions are held.
  if (in.left && !in.right && timers[kBlocksRepeatLeft] == 0 && !MoveBlocked(-1)) {
    b.column--;
    b.slideX = kCellPixels;
    timers[kBlocksRepeatLeft] = kMoveRepeatTicks;
    Sound(kSoundMove, 0.2);
  }
  if (ActionKeyDown(kActionUp) && gBlocksLatches[kBlocksLatchUp] == 0) {
    gBlocksLatches[kBlocksLatchUp] = 1;
    if (b.level < kBlocksTopLevel) {
      LevelRaise();
      // A level raised by hand starts a fresh count of ten rows.
      b.levelLines = 0;
    }
  }
  // Shape 0 is the square. Turning its box would only shift it, clockwise from rows 1 and 2 to
  // rows 2 and 3, so it is skipped.
  if (in.turnLeft && timers[kBlocksRepeatTurnLeft] == 0 && b.shape != 0) ShapeTurn(false);
  if (in.turnRight && timers[kBlocksRepeatTurnRight] == 0 && b.shape != 0) ShapeTurn(true);
  if (in.drop && timers[kBlocksRepeatDrop] == 0) Drop();
  // A drop that ended the game leaves the landed shape where it is: gravity
  // would land it a second time.
  if (b.gameOverCountdown == 0) Gravity(dt);
}

static int LatchAction(int latch) {
  if (latch == kBlocksLatchPause) return kActionPause;
  if (latch == kBlocksLatchUp) return kActionUp;
  // Relies on the six actions from kActionF1 being numbered in a row.
  return kActionF1 + (latch - kBlocksLatchF1);
}

// The pause key and F1..F6, in this order; each flips its byte once per
// press, also while paused and during the game-over countdown.
static void TogglesRun() {
  tBlocksGame& b = gBlocksGame;
  struct tToggle {
    int latch;
    uint8_t* flag;
    int onMessage, offMessage;  // -1 none
  };
  const tToggle toggles[] = {
      {kBlocksLatchPause, &b.paused, kAboutMessagePaused, -1},
      {kBlocksLatchF1 + 0, &b.showNext, -1, -1},
      {kBlocksLatchF1 + 1, &b.showStats, -1, -1},
      {kBlocksLatchF1 + 2, &b.fiveCellShapes, kAboutMessageFiveCells, kAboutMessageFourCells},
      {kBlocksLatchF1 + 3, &b.stepDrop, kAboutMessageStepDropOn, kAboutMessageStepDropOff},
      {kBlocksLatchF1 + 4, &b.creditsUnder, kAboutMessageCreditsUnder, kAboutMessageCreditsOver},
      {kBlocksLatchF1 + 5, &b.showGhost, kAboutMessageGhostOn, kAboutMessageGhostOff},
  };
  for (const tToggle& t : toggles) {
    if (!ActionKeyDown(LatchAction(t.latch)) || gBlocksLatches[t.latch] != 0) continue;
    *t.flag = !*t.flag;
    gBlocksLatches[t.latch] = 1;
    Sound(kSoundTitleCheck, 0.3);
    const int message = *t.flag ? t.onMessage : t.offMessage;
    if (message >= 0) MessageShow(message, kMessageTicks);
  }
}

// value moves toward 0 by step.
static void TowardZero(double* value, double step) {
  if (*value < 0) {
    *value += step;
    // Stops at exactly 0 when the step overshoots: -3 with step 5 gives 2, then 0.
    if (*value >= 0) *value = 0;
  } else if (*value > 0) {
    *value -= step;
    if (*value <= 0) *value = 0;
  }
}

uint8_t BlocksUpdate(double dt) {
  tBlocksGame& b = gBlocksGame;
  const bool windowPause = gScore.autoPause != 0;
  bool pressTaken = false;
  // The Close button sees the event before the game, so a press it takes cannot also drop or turn
  // the shape.
  if (gInputEvent.type != kEventNone) pressTaken = AboutCloseInput(&gInputEvent) != 0;

  if (b.gameOverCountdown > 0 && !b.paused && !windowPause) {
    b.gameOverCountdown -= dt;
    if (b.gameOverCountdown <= 0) GameStart();
  }
  for (double& timer : gBlocksRepeatTimers) {
    if (timer == 0) continue;
    timer -= dt;
    // Must end at exactly 0, because PlayStep and MouseIntents compare the timers with == 0.
    if (timer <= 0) timer = 0;
  }
  if (b.gameOverCountdown == 0 && !b.paused && !windowPause) PlayStep(dt, pressTaken);

  // A key that is up arms its latch again, even while the game is paused; otherwise the pause key
  // could not end the pause.
  for (int latch = 0; latch < kBlocksLatchCount; latch++) {
    if (!ActionKeyDown(LatchAction(latch))) gBlocksLatches[latch] = 0;
  }
  TogglesRun();

  TowardZero(&b.slideX, kSlideBackPerTick * dt);
  TowardZero(&b.slideY, kSlideBackPerTick * dt);
  TowardZero(&b.turnAngle, kTurnBackPerTick * dt);

  // Capped before the comparison, so a score past the limit cannot become the best.
  if (b.score > kBlocksScoreMax) b.score = kBlocksScoreMax;
  if (b.score > b.best) {
    if (!b.bestAnnounced) {
      b.bestAnnounced = 1;
      MessageShow(kAboutMessageNewBest, kNewBestMessageTicks);
      Sound(kSoundRecord, 0);
    }
    b.best = b.score;
  }
  // Renewed in each step, so the message does not run out while the window pause lasts.
  if (windowPause) MessageShow(kAboutMessagePaused, kMessageTicks);

  if (gAboutMessageTimer != 0) {
    gAboutMessageTimer -= dt;
    if (gAboutMessageTimer <= 0) {
      // An expired game-over message is followed by the best score, and a pause shows its message
      // again; otherwise the timer goes to exactly 0, which hides the line.
      if (gAboutMessage == kAboutMessageGameOver) MessageShow(kAboutMessageBest, kMessageTicks);
      else if (b.paused || windowPause) MessageShow(kAboutMessagePaused, kMessageTicks);
      else gAboutMessageTimer = 0;
    }
  }

  // 0 means no close is pending, so the countdown ends at 1 instead: from 3 at dt 1 it goes to 2,
  // then 1, and the next step closes the box.
  if (gAboutCloseCountdown > 1) gAboutCloseCountdown -= dt;
  else if (gAboutCloseCountdown != 0) gAboutOpen = 0;

  // Takes the pause message away as soon as play resumes instead of letting its time run out. It
  // comes after the expiry code, which may show that message again.
  if (!b.paused && gAboutMessage == kAboutMessagePaused && !windowPause) gAboutMessageTimer = 0;
  CreditsUpdate(dt);
  return 1;
}
