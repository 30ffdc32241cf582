// TEMPORARY: least bodies of services that later work fills in (the game
// screen animations and drawing, the minigame boards and rules, the
// practice-round set-up). Each entry here goes away when its real owner
// declares it; callers keep the same names and signatures.
#pragma once
#include <cstdint>

// ---- animation dispatcher and signs ---------------------------------------------
// The logic half only: sky cells, the segment's appear and vanish phases,
// the ready sign, the record banner, the end sign and the falling lemons.
// True when an abandoned segment has finished vanishing.
bool GameUpdateAnimations(double dt);
bool SegmentCellsAnimate(uint8_t mousePass, double dt);
void ReadySignUpdate(double dt);
void RecordBannerUpdate(double dt);
void EndSignSpinUpdate(double dt);
void LemonsUpdate(double dt);

// ---- cloud puffs ---------------------------------------------------------------------
struct tCloudPuff;
void PuffPoolUpdate(tCloudPuff* pool, int count, double dt);

// ---- game screen --------------------------------------------------------------------
#include "render/scene.h"  // GameSceneDraw now lives there

// ---- minigames (declared by their owners; bodies here until theirs exist) --------------
#include "game/minigames.h"
#include "game/pipe_boards.h"

// ---- intro panels -------------------------------------------------------------------------
extern uint8_t gRoundIntroNeverAgainBox;  // the minigame panel's never-again box is ticked

// ---- practice rounds --------------------------------------------------------------------
void TutorialRoundSetUp(int round);  // the round's sky, lives, flags and clock rate
void TutorialSkyFrost();

// ---- game over and the online hand-over -----------------------------------------------
#include "game/gameover.h"  // GameOver
void NetworkPoll();   // applies a finished reply of the online client
