#!/usr/bin/env bash
# The program boots under Xvfb: its window opens, the loading screen shows
# the loading picture, the title follows, and Escape ends it with status 0.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 1024x768x24
make_run_dir
write_settings  # the first-run tutorial counts as shown, so Escape quits at once
start_game
game_window
wid="$WID"
wait_picture "$wid" boot-loading
wait_change "$wid" boot-title "$SCREENS/boot-loading.png"
above "$(spread "$SCREENS/boot-title.png")" 0.02 || fail "the title is blank"
[ "$(position "$wid")" = "100,100" ] || fail "window at $(position "$wid"), not 100,100"
rm -f "$RUN_DIR/Settings/S000" "$RUN_DIR/Settings/S002"  # the quit must write them again
hold "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape"
[ -f "$RUN_DIR/Settings/S000" ] && [ -f "$RUN_DIR/Settings/S002" ] || fail "settings not saved"

# A damaged settings file is replaced on the next run, without a crash.
size="$(stat -c %s "$RUN_DIR/Settings/S000")"
truncate -s $((size / 2)) "$RUN_DIR/Settings/S000"
start_game
game_window
wid="$WID"
wait_picture "$wid" boot-damaged-loading
wait_change "$wid" boot-damaged-title "$SCREENS/boot-loading.png"
quit_by_escape "$wid"  # the replaced settings are a first run's: the tutorial may pop up first
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after a run with a cut-short S000"
# The compressed size can differ by a byte or two, the counters having moved on.
[ "$(stat -c %s "$RUN_DIR/Settings/S000")" -gt $((size - 8)) ] || fail "the cut-short S000 was not replaced"
echo "boot: window, loading screen, title, a clean quit, and a damaged S000 replaced"
