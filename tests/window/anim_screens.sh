#!/usr/bin/env bash
# Draws the game screen's signs on a real OpenGL context under its own Xvfb
# (Mesa's software renderer) and writes them as PNG files in <build>/screens/:
# the ready sign, a record banner, and the end signs of a won and a lost round.
set -euo pipefail
source "$(dirname "$0")/common.bash"

gl_screens test_animate_sdl ready_sign record_banner end_sign_won end_sign_lost
echo "sign screens written to $SCREENS"
