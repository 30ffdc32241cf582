// Drawing of the game screen's effects: cloud puffs, popups, particles,
// signs, lemons, frog and tokens. The scene calls these by name; their
// bodies live with the effects' animation code.
#pragma once

struct tCloudPuff;

// Every active puff of a pool, outlines first, then (when x or y is not 0)
// a pale panel of width x height at (x, y), then the bodies.
void CloudsDraw(double x, double y, double width, double height, tCloudPuff* pool, int count);
void SparklesDraw();
void StarsDraw();
void HeartSparksDraw();
void BalloonLiftsDraw();
void BonusPopupsDraw();
void ScorePopupsDraw();
void ReadySignDraw();
void RecordBannerDraw();
void LemonsDraw();
void EndSignDraw();
void FrogDraw();
void MultiplierTokensDraw();
