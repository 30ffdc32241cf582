#!/usr/bin/env bash
# Draws the game screen on a real OpenGL context under our own Xvfb (Mesa's
# software renderer): the pixel read-back tests of the drawing primitive,
# then screenshots of prepared game scenes as PNG files in <build>/screens/.
set -euo pipefail
source "$(dirname "$0")/common.bash"

gl_screens test_render_sdl regular paused pipe frozen_steel vanishing dialog_settings dialog_scores dialog_tutorial \
  title_rest title_lit about_midgame about_stats alert_sound alert_write intro_2 intro_14 intro_17 \
  dialog_name_entry dialog_name_waiting dialog_widgets dialog_list_open dialog_hint \
  settings_gameplay settings_controls settings_presentation settings_key_armed settings_game_types \
  scores_local scores_global scores_stats scores_minis scores_global_waiting \
  tutorial_1 tutorial_2 tutorial_3 tutorial_4 tutorial_5 tutorial_6 tutorial_7 tutorial_8 tutorial_9
echo "screens: game scenes written to $SCREENS"
