#!/usr/bin/env bash
# Draws the game screen's signs on a real OpenGL context under its own Xvfb
# (Mesa's software renderer) and writes them as PNG files in <build>/screens/:
# the ready sign, a record banner, and the end signs of a won and a lost round.
set -euo pipefail
BUILD="${1:-$(dirname "$0")/../../build}"
BUILD="$(cd "$BUILD" && pwd)"
BIN="$BUILD/test_animate_sdl"
if [ ! -x "$BIN" ]; then
  echo "anim_screens: $BIN is missing" >&2
  exit 1
fi
mkdir -p "$BUILD/screens"
export VELMORA_SCREENS_DIR="$BUILD/screens"
export LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD"
xvfb-run -a -s "-screen 0 1024x768x24" "$BIN" --gtest_brief=1
for f in ready_sign record_banner end_sign_won end_sign_lost; do
  [ -s "$BUILD/screens/$f.png" ] || { echo "anim_screens: $f.png was not written" >&2; exit 1; }
done
echo "sign screens written to $BUILD/screens"
