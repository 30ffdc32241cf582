// The placement test: a segment (or one piece) written onto a copy of the
// field's kinds in the scratch layer tSkyCell.inLoop, where the measures of
// the search walk it. The sky's pieces are only read.
#include "placement/search.h"
#include "placement/search_internal.h"

#include "sky/segment.h"
#include "sky/sky.h"

// One beam of an expander: the side it shoots to, what it fills the empty
// cells with, and the path kinds that block it (do not open back toward the
// expander).
struct tExpanderBeam {
  int dir;
  int fill;
  int blocking[3];
};

// In the order the beams are shot.
static const tExpanderBeam kBeams[4] = {
    {kDirRight, kKindHorizontal, {2, 4, 5}},
    {kDirLeft, kKindHorizontal, {2, 3, 6}},
    {kDirDown, kKindVertical, {1, 3, 4}},
    {kDirUp, kKindVertical, {1, 5, 6}},
};

static void OutAdd(int *out, int n) {
  if (out) *out += n;
}

// The most cells one placement writes: a crossing expander's beams across
// the field and its centre.
constexpr int kJournalMax = (kFieldMaxX - kFieldMinX + 1) + (kFieldMaxY - kFieldMinY + 1);

// Lifetime: one scan of placement tests, from PlaceScanBegin to the next
// SkySegmentTryPlace; the cells the last test wrote, so that the next one
// undoes just those instead of copying the whole field again.
struct tPlaceJournal {
  bool primed;         // the mask (and ghost layer) hold a full copy plus the cells below
  uint8_t ghost;       // the copy cleared the ghost layer too
  int count;
  int x[kJournalMax], y[kJournalMax];
};
static tPlaceJournal gJournal;

int gScanKinds[kSkyColumns + 1][kSkyRows + 1];

static void ScratchCopy(uint8_t writeGhost) {
  for (int x = kFieldMinX; x <= kFieldMaxX; x++)
    for (int y = kFieldMinY; y <= kFieldMaxY; y++) {
      gSky[x][y].inLoop = gScanKinds[x][y] = gSky[x][y].kind;
      if (writeGhost) gSky[x][y].ghost = 0;
    }
  gJournal.count = 0;
}

// Brings the mask (and ghost layer) back to a plain copy of the field.
static void ScratchReset(uint8_t writeGhost) {
  if (!gJournal.primed || gJournal.ghost != writeGhost) {
    ScratchCopy(writeGhost);
    gJournal.primed = true;
    gJournal.ghost = writeGhost;
    return;
  }
  for (int i = 0; i < gJournal.count; i++) {
    tSkyCell &c = gSky[gJournal.x[i]][gJournal.y[i]];
    c.inLoop = gScanKinds[gJournal.x[i]][gJournal.y[i]];
    if (writeGhost) c.ghost = 0;
  }
  gJournal.count = 0;
}

static void ScratchWrite(int x, int y, int value, uint8_t writeGhost) {
  if (gJournal.count < kJournalMax) {
    gJournal.x[gJournal.count] = x;
    gJournal.y[gJournal.count] = y;
    gJournal.count++;
  } else {
    gJournal.primed = false;  // never: the next test copies the whole field
  }
  gSky[x][y].inLoop = value;
  if (writeGhost) gSky[x][y].ghost = value;
}

// Whether (x, y) is the last field cell toward dir.
static bool LastCellToward(int x, int y, int dir) {
  switch (dir) {
    case kDirRight: return x == kFieldMaxX;
    case kDirLeft: return x == kFieldMinX;
    case kDirDown: return y == kFieldMaxY;
    case kDirUp: return y == kFieldMinY;
  }
  return false;
}

// Whether the centre lies in one of the two outermost lines toward dir.
static bool CentreNearEdge(int cx, int cy, int dir) {
  switch (dir) {
    case kDirRight: return cx >= kFieldMaxX - 1;
    case kDirLeft: return cx <= kFieldMinX + 1;
    case kDirDown: return cy >= kFieldMaxY - 1;
    case kDirUp: return cy <= kFieldMinY + 1;
  }
  return false;
}

static void BeamShoot(const tExpanderBeam &beam, int cx, int cy, uint8_t writeGhost, int *count,
                      int *walls, int *clouds, int *blocks) {
  if (CentreNearEdge(cx, cy, beam.dir)) OutAdd(walls, 1);
  for (int x = cx + kDirDx[beam.dir], y = cy + kDirDy[beam.dir]; SkyCellInField(x, y);
       x += kDirDx[beam.dir], y += kDirDy[beam.dir]) {
    const int kind = gScanKinds[x][y];
    if (kind != kKindEmpty) {
      if (kind == kKindCloud) OutAdd(clouds, 1);
      for (int b : beam.blocking)
        if (kind == b) OutAdd(blocks, 1);
      return;
    }
    ScratchWrite(x, y, beam.fill, writeGhost);
    OutAdd(count, 1);
    if (LastCellToward(x, y, beam.dir)) OutAdd(walls, 1);
  }
}

static uint8_t ExpanderTryPlace(int id, int x, int y, uint8_t writeGhost, int *count, int *walls,
                                int *clouds, int *blocks) {
  if (walls) *walls = 0;
  if (clouds) *clouds = 0;
  if (blocks) *blocks = 0;
  const int cx = x + 1, cy = y + 1;
  if (x > 14 || y > 7 || !SkyCellInField(cx, cy) || gScanKinds[cx][cy] != kKindEmpty) return 0;
  if (count) *count = 1;
  const int centre = gSegmentShapes[id][1][1];
  for (const tExpanderBeam &beam : kBeams)
    if (ExpanderGrowsToward(id, centre, beam.dir))
      BeamShoot(beam, cx, cy, writeGhost, count, walls, clouds, blocks);
  ScratchWrite(cx, cy, ExpanderCentreKind(id, centre), writeGhost);
  return 1;
}

// The placement test of a segment on a mask reset to a copy of the field.
static uint8_t SegmentPlace(int id, int x, int y, int *count, uint8_t writeGhost, int *walls,
                            int *clouds, int *blocks) {
  if (id < 0 || id >= kSegmentCount) return 0;
  if (id == kSegStraightExpander || id == kSegCrossingExpander || id == kSegCurveExpander)
    return ExpanderTryPlace(id, x, y, writeGhost, count, walls, clouds, blocks);
  for (int i = 0; i < 9; i++) {
    const int t = gSegmentShapes[id][i / 3][i % 3];
    if (t == kCodeNone) continue;
    const int tx = x + i % 3, ty = y + i / 3;
    if (!SkyCellInField(tx, ty)) return 0;
    const int kind = gScanKinds[tx][ty];
    if (t == kCodeDroplet) {
      if (kind > kKindCrossing) return 0;
      ScratchWrite(tx, ty, kKindCloud, writeGhost);
    } else {
      if (kind != kKindEmpty) return 0;
      ScratchWrite(tx, ty, t, writeGhost);
    }
  }
  return 1;
}

uint8_t SkySegmentTryPlace(int id, int x, int y, uint8_t single, int *count, uint8_t writeGhost,
                           int *walls, int *clouds, int *blocks) {
  if (count) *count = 0;
  gJournal.primed = false;
  ScratchCopy(writeGhost);
  if (single) {
    if (!SkyCellInField(x, y) || gSky[x][y].inLoop != kKindEmpty) return 0;
    gSky[x][y].inLoop = id;
    return 1;
  }
  return SegmentPlace(id, x, y, count, writeGhost, walls, clouds, blocks);
}

void PlaceScanBegin() { gJournal.primed = false; }

uint8_t PlaceScanTry(int id, int x, int y, int *count, uint8_t writeGhost, int *walls, int *clouds,
                     int *blocks) {
  if (count) *count = 0;
  ScratchReset(writeGhost);
  return SegmentPlace(id, x, y, count, writeGhost, walls, clouds, blocks);
}

int PlaceScanWrittenCount() { return gJournal.primed ? gJournal.count : -1; }

void PlaceScanWritten(int i, int *x, int *y) {
  *x = gJournal.x[i];
  *y = gJournal.y[i];
}
