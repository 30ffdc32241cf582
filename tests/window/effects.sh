#!/usr/bin/env bash
# Screenshots of the game screen's effects (clouds, popups, the frog and its
# sign) drawn with our generated art on a real OpenGL context, under an Xvfb
# of its own (Mesa's software renderer), as PNG files in <build>/screens/.
# Skips when there is no Xvfb.
set -euo pipefail
source "$(dirname "$0")/common.bash"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "effects: no Xvfb, screenshots skipped"
  exit 0
fi
gl_screens test_effects_sdl effects_clouds effects_popups effects_frog
echo "effects: screenshots in $SCREENS: effects_clouds.png effects_popups.png effects_frog.png"
