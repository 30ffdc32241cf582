#!/usr/bin/env bash
# The dialogs under Xvfb: s, t and h open their dialogs on the title, Enter
# and a click on Close close them; then a game played to its end (with
# empty local lists, so that it sets a record) asks for a name, the name is
# typed and confirmed, and after a restart the saved files hold it.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

# click WINDOW X Y: a left click at window pixels (X, Y)
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

start_xvfb 1024x768x24
make_run_dir
write_settings --empty-scores
start_game
game_window
wid="$WID"
wait_picture "$wid" dialogs-loading
wait_change "$wid" dialogs-title "$SCREENS/dialogs-loading.png"
sleep 0.5
shot "$wid" dialogs-title
panel dialogs-title

# Each letter opens its dialog; Enter closes settings and tutorial, a click
# on Close the top scores.
for letter in s t h; do
  press "$wid" "$letter"
  wait_panel "$wid" "dialogs-open-$letter" dialogs-title far
  sleep 0.3
  shot "$wid" "dialogs-open-$letter"
  if [ "$letter" = t ]; then
    click "$wid" 150 522
  else
    press "$wid" Return
  fi
  wait_panel "$wid" "dialogs-closed-$letter" dialogs-title near
  sleep 0.3
done

# cream WINDOW NAME: the window shows the name entry (shot as NAME).
cream() {
  shot "$1" "$2"
  name_entry "$2"
}

# A game: segments dropped, then abandoned until the lives run out.
press "$wid" Return
wait_panel "$wid" dialogs-game dialogs-title far
sleep 3
for _ in 1 2 3 4; do
  press "$wid" space
  sleep 1
done
shot "$wid" dialogs-dropped
found=""
for _ in $(seq 12); do
  press "$wid" Escape
  sleep 0.6
  cream "$wid" dialogs-name && found=1 && break
done
# The name entry opens after the game's end; its field holds the whole
# name selected, so typing replaces it.
for _ in $(seq 100); do
  [ -n "$found" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended during the game"
  cream "$wid" dialogs-name && found=1
  sleep 0.1
done
[ -n "$found" ] || fail "no name entry after the game"
sleep 1
xdotool type --delay 120 "Zed"
sleep 0.5
shot "$wid" dialogs-name-typed
press "$wid" Return  # Done
sleep 1.5
shot "$wid" dialogs-scores
press "$wid" Return  # the top scores close: back to the title
sleep 2
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "the program ended with status $STATUS"

# names: what the saved files hold, read through the game's own loaders
names() {
  "$BUILD_DIR/tools/settings-writer" "$RUN_DIR" --print-names
}
names | grep -q "^holder .* Zed$" || fail "the scores file does not hold the typed name: $(names)"
names | grep -q "^player Zed$" || fail "the settings file does not hold the player's name: $(names)"

# After a restart the saved files still hold it.
start_game
game_window
wid="$WID"
wait_picture "$wid" dialogs-restart
sleep 2
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "the restarted program ended with status $STATUS"
names | grep -q "^holder .* Zed$" || fail "the restart lost the name in the scores file"
names | grep -q "^player Zed$" || fail "the restart lost the player's name"
echo "dialogs: s, t and h open and close their dialogs; a game's name entry saves the typed name"
