// Score and bonus popups: amounts that rise from where points were won or
// lost, and bonus names with their multiplier. The records and their
// spawners (ScorePopupSpawn, BonusPopupSpawn) are in render/effect_pools.h.
#pragma once

struct tScorePopup;
struct tBonusPopup;

// One step of every active popup; dt in ticks. Both kinds run at half
// speed unless gSettings.accelerateScore is set.
void ScorePopupsUpdate(double dt);
void BonusPopupsUpdate(double dt);
void ScorePopupUpdate(tScorePopup* popup, double dt);
void BonusPopupUpdate(tBonusPopup* popup, double dt);

// Every active popup in record order.
void ScorePopupsDraw();
void BonusPopupsDraw();
void ScorePopupDraw(const tScorePopup* popup);
void BonusPopupDraw(const tBonusPopup* popup);
