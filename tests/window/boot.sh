#!/usr/bin/env bash
# The program boots under Xvfb: its window opens, the loading screen shows
# the loading picture, the title follows, and Escape ends it with status 0.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 1024x768x24
make_run_dir
start_game
game_window
wid="$WID"
wait_picture "$wid" boot-loading
wait_change "$wid" boot-title "$SCREENS/boot-loading.png"
above "$(spread "$SCREENS/boot-title.png")" 0.02 || fail "the title is blank"
[ "$(position "$wid")" = "100,100" ] || fail "window at $(position "$wid"), not 100,100"
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape"
[ -f "$RUN_DIR/Settings/S000" ] && [ -f "$RUN_DIR/Settings/S002" ] || fail "settings not saved"
echo "boot: window, loading screen, title and a clean quit"
