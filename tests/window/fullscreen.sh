#!/usr/bin/env bash
# Alt+Enter under Xvfb (whose one display mode is 800x600): the window goes
# full screen and back, the pictures survive the new context, and the saved
# window mode follows into the next start.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 800x600x24
make_run_dir
write_settings  # no first-run tutorial over the title

start_game
game_window
wait_picture "$WID" fullscreen-loading
wait_change "$WID" fullscreen-windowed "$SCREENS/fullscreen-loading.png"
wait_position 100,100
hold "$WID" alt+Return 0.3
wait_position 0,0
# The new context loads every picture again (showing the loading screen
# meanwhile); then the title is back. The logo, the balloon and the figure
# move, so compare a still corner of the ground that both pictures show
# (part of the window lay off this small screen).
still=110x90+585+405
convert "$SCREENS/fullscreen-windowed.png" -crop "$still" +repage "$SCREENS/fullscreen-windowed-part.png"
same=""
for _ in $(seq 100); do
  shot "$WID" fullscreen-full
  convert "$SCREENS/fullscreen-full.png" -crop "$still" +repage "$SCREENS/fullscreen-full-part.png"
  above "$(difference "$SCREENS/fullscreen-full-part.png" "$SCREENS/fullscreen-windowed-part.png")" 0.05 ||
    { same=1; break; }
  sleep 0.1
done
[ -n "$same" ] || fail "the full-screen title does not show the windowed title's pictures"
quit_by_escape "$WID"
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape in full screen"

# The saved mode is full screen now; Alt+Enter goes back to a window.
start_game
game_window
wait_position 0,0
wait_picture "$WID" fullscreen-restarted
sleep 1.5  # past the loading screen
hold "$WID" alt+Return 0.3
wait_position 100,100
wait_picture "$WID" fullscreen-back
quit_by_escape "$WID"
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape in a window"

start_game
game_window
wait_position 100,100
quit_by_escape "$WID"
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
echo "fullscreen: Alt+Enter switches both ways, pictures survive, the mode is saved"
