#!/usr/bin/env bash
# The settings dialog under Xvfb: s opens it, the difficulty is changed by
# dragging its list, the music volume by its letter and the arrow keys, a
# key is bound on the controls page, Enter closes and Escape quits; after a
# restart the dialog shows every change.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

setting() {  # setting NAME: the saved value, read through the game's own loader
  "$BUILD_DIR/tools/settings-writer" "$RUN_DIR" --print-names | sed -n "s/^setting $1=//p"
}

step() { sleep 0.4; }

start_xvfb 1024x768x24
make_run_dir
write_settings settingsTab=1
start_game
game_window
wid="$WID"
wait_picture "$wid" settings-loading
wait_change "$wid" settings-title "$SCREENS/settings-loading.png"
sleep 0.5
shot "$wid" settings-title
panel settings-title

press "$wid" s
wait_panel "$wid" settings-open settings-title far
sleep 0.5
# The difficulty list: pressed on its box, dragged one row down, released.
xdotool mousemove --window "$wid" 420 180 mousedown 1
step
xdotool mousemove --window "$wid" 420 190
step
xdotool mousemove --window "$wid" 420 197
step
shot "$wid" settings-drag
xdotool mouseup 1
step
# The music volume on the presentation page: its letter, Up, Enter.
press "$wid" 3
step
press "$wid" m
step
press "$wid" Up
step
shot "$wid" settings-music
press "$wid" Return
step
# A key on the controls page: the pause slot clicked, X typed, then a click
# on the page's empty middle ends the binding.
press "$wid" 2
step
xdotool mousemove --window "$wid" 470 230 click 1
step
press "$wid" x
step
xdotool mousemove --window "$wid" 600 420 click 1
step
shot "$wid" settings-key
press "$wid" Return
wait_panel "$wid" settings-closed settings-title near
sleep 0.5
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "the program ended with status $STATUS"

[ "$(setting difficulty)" = 3 ] || fail "difficulty $(setting difficulty), not 3 (hard)"
[ "$(setting musicLevel)" = 2 ] || fail "music level $(setting musicLevel), not 2 (medium)"
[ "$(setting keyPause)" = 88 ] || fail "pause key $(setting keyPause), not X"

# After a restart the dialog opens on the controls page with the new key,
# and its other pages show the other changes.
start_game
game_window
wid="$WID"
wait_picture "$wid" settings-restart
sleep 1.5
shot "$wid" settings-restart-title
panel settings-restart-title
press "$wid" s
wait_panel "$wid" settings-restart-controls settings-restart-title far
sleep 0.5
shot "$wid" settings-restart-controls
press "$wid" 1
step
shot "$wid" settings-restart-gameplay
press "$wid" 3
step
shot "$wid" settings-restart-presentation
press "$wid" Return
wait_panel "$wid" settings-restart-closed settings-restart-title near
sleep 0.5
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "the restarted program ended with status $STATUS"
[ "$(setting difficulty)" = 3 ] && [ "$(setting musicLevel)" = 2 ] && [ "$(setting keyPause)" = 88 ] ||
  fail "the restart lost a change"
echo "settings: difficulty by drag, music by letter and arrows, a key bound; kept across a restart"
