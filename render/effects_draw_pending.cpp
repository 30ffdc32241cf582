// TEMPORARY: least bodies of the effect drawing until the effects' own
// drawing code lands; each draws nothing. Delete an entry when its real
// body exists.
#include "render/effects_draw.h"

void CloudsDraw(double x, double y, double width, double height, tCloudPuff* pool, int count) {
  (void)x;
  (void)y;
  (void)width;
  (void)height;
  (void)pool;
  (void)count;
}
void SparklesDraw() {}
void StarsDraw() {}
void HeartSparksDraw() {}
void BalloonLiftsDraw() {}
void BonusPopupsDraw() {}
void ScorePopupsDraw() {}
void ReadySignDraw() {}
void RecordBannerDraw() {}
void LemonsDraw() {}
void EndSignDraw() {}
void FrogDraw() {}
void MultiplierTokensDraw() {}
