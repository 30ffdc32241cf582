#!/usr/bin/env bash
# The title's alerts under Xvfb: started with an audio driver that cannot
# open and no Settings folder, the program shows the sound alert, Enter
# closes it, the write alert follows and closes by a click on Close; then
# the pointer over the snail turns its eyes.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 1024x768x24
make_run_dir
rm -rf "$RUN_DIR/Settings"  # nothing can be saved
export SDL_AUDIODRIVER=no-such-driver

readonly SOUND_BOX=339x217+231+103  # the sound alert's box
readonly EYES=90x80+630+258

start_game
game_window
wait_picture "$WID" alert-start
sleep 2
shot "$WID" alert-sound
press "$WID" Return
sleep 0.6
shot "$WID" alert-write
differs alert-sound alert-write 0.05 "$SOUND_BOX" || fail "Enter did not close the sound alert"

# The write alert's Close button: (x0 + 10, y0 + H - 10) = (250, 296), 63 x 22.
xdotool mousemove --window "$WID" 280 306
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 0.15
shot "$WID" alert-closed
differs alert-write alert-closed 0.05 "$SOUND_BOX" || fail "a click on Close did not close the write alert"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"

# The first-run tutorial pops up next; Escape closes it. Then the eyes.
sleep 1
hold "$WID" Escape
sleep 0.6
xdotool mousemove --window "$WID" 60 560
sleep 1.2
shot "$WID" title-eyes-away
xdotool mousemove --window "$WID" 760 250
sleep 1.2
shot "$WID" title-eyes
differs title-eyes title-eyes-away 0.02 "$EYES" || fail "the snail's eyes did not follow the pointer"

quit_by_escape "$WID"
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
echo "alerts: the sound alert, closed by Enter; the write alert, closed by a click; the snail's eyes follow the pointer"
