// Particles of the game screen: level signs, stars, heart sparks, sparkles
// and balloon lifts. The pools and their spawners are in
// render/effect_pools.h; the level signs are drawn by HudDraw.
#pragma once

// One step of each pool; dt in ticks.
void LevelBurstUpdate(double dt);
void StarsUpdate(double dt);
// Runs only while gScore.heartBurst is set, and clears it once no spark is
// left.
void HeartSparksUpdate(double dt);
void SparklesUpdate(double dt);
void BalloonLiftsUpdate(double dt);

void StarsDraw();
void HeartSparksDraw();
// Draws a new random tint for every sparkle on every call.
void SparklesDraw();
void BalloonLiftsDraw();
