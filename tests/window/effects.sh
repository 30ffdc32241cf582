#!/usr/bin/env bash
# Screenshots of the game screen's effects (clouds, popups, the frog and its
# sign) drawn with our generated art on a real OpenGL context, under an Xvfb
# of its own (Mesa's software renderer), as PNG files in <build>/screens/.
# Skips when there is no Xvfb.
set -euo pipefail
BUILD="${1:-$(dirname "$0")/../../build}"
BUILD="$(cd "$BUILD" && pwd)"
BIN="$BUILD/test_effects_sdl"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "effects: no xvfb-run, screenshots skipped"
  exit 0
fi
if [ ! -x "$BIN" ]; then
  echo "effects: $BIN is missing" >&2
  exit 1
fi
mkdir -p "$BUILD/screens"
export VELMORA_SCREENS_DIR="$BUILD/screens"
export LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD"
xvfb-run -a -s "-screen 0 1024x768x24" "$BIN" --gtest_brief=1
for shot in effects_clouds effects_popups effects_frog; do
  [ -s "$BUILD/screens/$shot.png" ] || { echo "FAIL: no $shot.png" >&2; exit 1; }
done
echo "effects: screenshots in $BUILD/screens: effects_clouds.png effects_popups.png effects_frog.png"
