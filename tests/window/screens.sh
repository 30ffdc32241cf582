#!/usr/bin/env bash
# Draws the game screen on a real OpenGL context under our own Xvfb (Mesa's
# software renderer): the pixel read-back tests of the drawing primitive,
# then screenshots of prepared game scenes as PNG files in <build>/screens/.
set -euo pipefail
source "$(dirname "$0")/common.bash"
trap 'cleanup || true' EXIT  # no game or run folder of our own to clean up

BIN="$BUILD_DIR/test_render_sdl"
[ -x "$BIN" ] || fail "no drawing test at $BIN"
start_xvfb 1024x768x24
export LIBGL_ALWAYS_SOFTWARE=1
export VELMORA_SCREENS_DIR="$SCREENS"
(cd "$BUILD_DIR" && "$BIN" --gtest_brief=1) || fail "the drawing tests failed"
for scene in regular paused pipe frozen_steel vanishing; do
  [ -s "$SCREENS/$scene.png" ] || fail "no screenshot $scene.png"
done
echo "screens: game scenes written to $SCREENS"
