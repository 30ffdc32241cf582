// Screenshots of the game screen's signs drawn by the real scene with our
// generated art: the ready sign at rest, a record banner, and the end signs
// of a won and a lost round, written as PNG files into the build's screens/
// folder (or $VELMORA_SCREENS_DIR). Skipped without a display.

#include "render/signs.h"
#include "render_sdl/screens_support.h"

namespace {

// A quiet game mid-play with a few pieces and the segment steering.
class SignsScreens : public ScreenShotTest {
 protected:
  void SceneSet() override {
    gScore.lives = 3;
    gScore.level = 2;
    gScore.score = 12750;
    gScore.loops = 6;
    gScore.segments = 19;
    gScore.clock = 90;
    const int pieces[][3] = {{3, 5, 4}, {4, 5, 1}, {5, 5, 3}, {3, 6, 2}, {9, 3, 7}, {12, 6, 5}};
    for (const auto& p : pieces) gSky[p[0]][p[1]].kind = p[2];
    gSegment.id = 4;
    gSegment.x = 7;
    gSegment.y = 4;
    gSegment.drawX = gSegment.targetX = 50.0 * 7 + 50;
    gSegment.drawY = gSegment.targetY = 50.0 * 4 + 50;
  }
};

// The pixel at the middle of the sign differs from the same scene without it.
void SignShows(const char* name, int x, int y, void (*hide)()) {
  SceneShotWrite(name);
  const tPixel with = PixelAt(x, y);
  hide();
  SceneDrawKept();
  const tPixel without = PixelAt(x, y);
  EXPECT_FALSE(with.r == without.r && with.g == without.g && with.b == without.b) << name;
}

TEST_F(SignsScreens, ReadySignAtRest) {
  gScore.readySignY = 150;
  gScore.readySignSpeed = 2;
  gScore.introAge = 0;
  gSegment.phase = kPhaseAppearing;
  gSegment.phaseTimer = 32;
  for (int i = 0; i < 30; i++) ReadySignUpdate(1);  // down, and resting
  SignShows("ready_sign.png", 400, (int)gScore.readySignY + 43, [] { gScore.readySignY = -100; });
}

TEST_F(SignsScreens, RecordBanner) {
  gScore.noticeShowing = 1;
  gScore.noticeIndex = 3;  // the combo record
  gScore.noticeBannerY = 85;
  gScore.noticeBannerSpeed = 2;
  for (int i = 0; i < 25; i++) RecordBannerUpdate(1);  // down, resting before its first blink
  SignShows("record_banner.png", 400, (int)gScore.noticeBannerY + 112, [] { gScore.noticeShowing = 0; });
}

TEST_F(SignsScreens, EndSignOfAWonRound) {
  gScore.gameOver = 1;
  gScore.roundWon = 1;
  gScore.lives = 0;
  gScore.savedLives = 2;
  for (int i = 0; i < 40; i++) EndSignSpinUpdate(1);
  SignShows("end_sign_won.png", 400, 220, [] { gScore.gameOver = 0; });
}

TEST_F(SignsScreens, EndSignOfALostGame) {
  gScore.gameOver = 1;
  gScore.roundWon = 0;
  gScore.lives = 0;
  SignShows("end_sign_lost.png", 400, 220, [] { gScore.gameOver = 0; });
}

}  // namespace
