// The scaled full-screen picture: where it lies in a screen of any shape, and
// pointer positions taken back into game coordinates.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input.h"
#include "platform/sdl/sdl_internal.h"

namespace {

struct tFitCase {
  int outerWidth, outerHeight;
  tSdlPicture picture;
};

TEST(SdlPicture, FillsTheScreenWithItsAspectKeptBetweenBars) {
  const tFitCase cases[] = {
      {800, 600, {0, 0, 800, 600}},        // a window: the picture is the window
      {1024, 768, {0, 0, 1024, 768}},      // 4:3, scaled with no bars
      {1280, 720, {160, 0, 960, 720}},     // wide: bars left and right
      {1920, 1080, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}},    // 5:4: bars above and below
      {1366, 768, {171, 0, 1024, 768}},    // an odd margin: one pixel more on the right
      {0, 0, {0, 0, 800, 600}},            // no size yet
  };
  for (const tFitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outerWidth << "x" << c.outerHeight);
    tSdlPicture p = SdlPictureFit(c.outerWidth, c.outerHeight);
    EXPECT_EQ(p.x, c.picture.x);
    EXPECT_EQ(p.y, c.picture.y);
    EXPECT_EQ(p.width, c.picture.width);
    EXPECT_EQ(p.height, c.picture.height);
  }
}

struct tPointCase {
  int x, y;        // window coordinates
  int gameX, gameY;
  bool inside;
};

TEST(SdlPicture, PointerPositionsComeBackInGameCoordinatesClamped) {
  gSdlScale.points = SdlPictureFit(1280, 720);  // scale 1.2, a 160-pixel bar each side
  const tPointCase cases[] = {
      {160, 0, 0, 0, true},
      {640, 360, 400, 300, true},     // the middle is the middle
      {1119, 719, 799, 599, true},    // the last pixel
      {910, 390, 625, 325, true},
      {100, 300, 0, 250, false},      // on the left bar: clamped to the edge
      {1200, 50, 799, 41, false},     // on the right bar
      {1120, 719, 799, 599, false},   // just past the picture
      {-5, -5, 0, 0, false},
  };
  for (const tPointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int x = c.x;
    int y = c.y;
    EXPECT_EQ(SdlPointToGame(&x, &y), c.inside);
    EXPECT_EQ(x, c.gameX);
    EXPECT_EQ(y, c.gameY);
  }
  gSdlScale.points = SdlPictureFit(800, 600);
  int x = 321;
  int y = 123;
  EXPECT_TRUE(SdlPointToGame(&x, &y));  // in a window nothing moves
  EXPECT_EQ(x, 321);
  EXPECT_EQ(y, 123);
}

// On a bar the pointer has left the client area, as it would leave a
// window: said once, then nothing until it comes back onto the picture.
// Clicks anywhere land on the picture.
TEST(SdlPicture, ThePointerOnABarLeavesTheClientArea) {
  gSdlScale.points = SdlPictureFit(1280, 720);
  SdlTranslatorReset();
  struct tStep {
    Uint32 type;
    int x, y;
    bool message;
    int kind, gameX, gameY;
  };
  const tStep steps[] = {
      {SDL_MOUSEMOTION, 640, 360, true, kMsgMouseMove, 400, 300},
      {SDL_MOUSEMOTION, 100, 360, true, kMsgNcMouseMove, 0, 0},
      {SDL_MOUSEMOTION, 90, 360, false, 0, 0, 0},
      {SDL_MOUSEBUTTONDOWN, 90, 360, true, kMsgLeftDown, 0, 300},
      {SDL_MOUSEMOTION, 220, 60, true, kMsgMouseMove, 50, 50},
  };
  for (const tStep& step : steps) {
    SCOPED_TRACE(testing::Message() << step.type << " at " << step.x << "," << step.y);
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = step.type;
    if (step.type == SDL_MOUSEMOTION) {
      e.motion.x = step.x;
      e.motion.y = step.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = step.x;
      e.button.y = step.y;
      e.button.clicks = 1;
    }
    tOsMessage msg;
    ASSERT_EQ(SdlEventToMessage(&e, &msg), step.message ? 1 : 0);
    if (!step.message) continue;
    EXPECT_EQ(msg.kind, step.kind);
    if (step.kind == kMsgNcMouseMove) continue;
    EXPECT_EQ(msg.x, step.gameX);
    EXPECT_EQ(msg.y, step.gameY);
  }
  gSdlScale.points = SdlPictureFit(800, 600);
}

}  // namespace
