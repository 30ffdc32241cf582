// Practice rounds: the fifteen short rounds that each teach one element of
// the game on a prepared sky. A round is a regular game with gTutorialRound
// set (its state lives with the game record in game/score.h); this header
// holds the round table, the set-up run by NewGame, the loop templates, the
// prepared skies and the checks that vet or end a round.
#pragma once
#include <cstdint>

constexpr int kPracticeRoundCount = 15;

// One row of the round table. Every round starts with one life; the flags
// give the timeless mode's game copy, gTutorialTemplates and the opposite
// of gTutorialNoBonuses.
struct tPracticeRound {
  const char *title;  // as the intro panel shows it
  uint8_t timeless;
  uint8_t templates;
  uint8_t bonuses;
};

// Indexed by round 1..15; entry 0 is empty.
extern const tPracticeRound kPracticeRounds[kPracticeRoundCount + 1];

// ---- set-up -----------------------------------------------------------------------------
// The round's sky, lives, flags and clock rate; NewGame runs it on a cleared
// sky and record, before the first segment is spawned.
void TutorialRoundSetUp(int round);

// ---- loop templates --------------------------------------------------------------------
// Sets tSkyCell.templateKind to 0 in columns 1..17, rows 0..10.
void TemplatesClear();
// Replaces every template with one random closed loop of about length cells
// (gapMode -1: its homing stretch and start cell left out, an open chain).
// minRowSpread / minColumnSpread: 0 or the least (greatest - least) row /
// column; maxRows / maxColumns: 0 or the spread beyond which the walk may
// not widen its box (so the box may end one taller / wider); centre moves
// the loop's box to the middle of the field; crossings: the exact number of
// crossings. Retries until a loop meets every constraint.
void LoopTemplateGenerate(int length, int minRowSpread, int minColumnSpread, int maxRows,
                          int maxColumns, bool centre, int gapMode, int crossings);

// ---- checks --------------------------------------------------------------------------------
// Round 13: 1 when the chain through the first piece of the field has more
// than 5 empty cells between the cells beyond its two ends.
uint8_t TutorialGapCheck();
// Round 6, after a rotator's hold: lost once no group is whole and some
// group is broken.
void TutorialRound6EndCheck();
// Round 8, after every placement: won when no fixed piece is left, lost when
// no chain on the sky can be closed any more.
void TutorialRound8EndCheck();

// ---- prepared skies --------------------------------------------------------------------
void TutorialSkyCrossings();  // round 1: two loops crossing, in layers 0 and 1
void TutorialSkyGroups();     // round 6: nine scrambled small loops
void TutorialSkyBlanks();     // round 7: a figure-eight and four rectangles with gaps
void TutorialSkyFrost();      // round 9: four loops frozen into one sky; spawns
void TutorialSkyFixed(int stage);  // round 11: stage 0 the sums, 1 the second half
void TutorialSkyCombos();     // round 14: a long loop and two small ones
void TutorialSkyScatter();    // round 15: ten separate segment templates
