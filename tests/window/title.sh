#!/usr/bin/env bash
# The title screen under Xvfb, driven with xdotool: on a fresh Settings
# folder the tutorial opens by itself and Escape closes it; Down lights a
# stone, the pointer over top scores lights that one; s opens and closes the
# settings; xyzzy flashes the sky; Enter on the bare title starts a game; and
# closing the window ends the program with status 0 and saved settings.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 1024x768x24
make_run_dir  # an empty Settings folder: the first run

readonly DIALOG_AREA=480x300+160+160
readonly STONES_AREA=128x140+148+360
readonly SKY_AREA=220x100+570+5  # right of where the balloon drifts

start_game
game_window
wait_picture "$WID" title-start
# The tutorial pops up half a second into the title; Escape closes it.
sleep 2
shot "$WID" title-tutorial
hold "$WID" Escape
sleep 0.7
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape on the tutorial ended the program"
shot "$WID" title-bare
differs title-tutorial title-bare 0.08 "$DIALOG_AREA" || fail "no tutorial opened by itself on the first run"

# Down lights a stone; the pointer over top scores lights that one instead.
hold "$WID" Down
sleep 0.4
shot "$WID" title-keys
differs title-keys title-bare 0.02 "$STONES_AREA" || fail "Down lit no stone"
xdotool mousemove --window "$WID" 205 415
sleep 0.2
xdotool mousemove --window "$WID" 200 416
sleep 0.4
shot "$WID" title-hover
differs title-hover title-keys 0.02 "$STONES_AREA" || fail "the pointer over top scores lit nothing new"
xdotool mousemove --window "$WID" 760 560  # off the menu again
sleep 0.3

# s opens the settings and s closes them again.
shot "$WID" title-before-settings
press "$WID" s
sleep 0.7
shot "$WID" title-settings
differs title-settings title-before-settings 0.08 "$DIALOG_AREA" || fail "s opened no settings"
press "$WID" s
sleep 0.7
shot "$WID" title-settings-closed
differs title-settings-closed title-settings 0.08 "$DIALOG_AREA" || fail "s did not close the settings"

# xyzzy dims the sky for a moment (50 ticks, 0.8 s).
shot "$WID" title-unflashed
press "$WID" x y z z y
flashed=""
for _ in $(seq 8); do
  shot "$WID" title-flash
  if differs title-flash title-unflashed 0.08 "$SKY_AREA"; then
    flashed=1
    break
  fi
done
[ -n "$flashed" ] || fail "xyzzy did not flash the sky"
sleep 1

# Enter on the bare title starts a game: a wholly different picture.
hold "$WID" Return
started=""
for _ in $(seq 50); do
  shot "$WID" title-game
  if differs title-game title-unflashed 0.12 800x600+0+0; then
    started=1
    break
  fi
  sleep 0.1
done
[ -n "$started" ] || fail "Enter on the bare title started no game"

# Closing the window ends the program cleanly and saves the settings.
rm -f "$RUN_DIR/Settings/S000"
close_window "$WID"
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after closing the window"
[ -f "$RUN_DIR/Settings/S000" ] || fail "settings not saved when the window closed"
echo "title: first-run tutorial, stones by key and pointer, settings toggled by s, the flash, a game by Enter, a clean close"
