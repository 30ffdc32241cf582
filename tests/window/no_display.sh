#!/usr/bin/env bash
# With no display to show on (DISPLAY unset, or naming no server) the program
# does not run unseen: it ends through the window-creation fatal error, EWN 01
# on stderr, with exit status 1, within 10 s.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

make_run_dir
write_settings

# run_without_display NAME DISPLAY-SETTING...: the program under env(1).
run_without_display() {
  local name="$1"
  shift
  (cd "$RUN_DIR" && exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" ./velmora 2>"$RUN_DIR/stderr.txt") &
  GAME_PID=$!
  wait_exit
  [ "$STATUS" = 1 ] || fail "$name: exit status $STATUS, not 1"
  grep -q "EWN 01" "$RUN_DIR/stderr.txt" || fail "$name: no EWN 01 on stderr"
}

run_without_display "DISPLAY unset" -u DISPLAY
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n - 1)); done
run_without_display "DISPLAY :$n with no server" DISPLAY=":$n"
echo "no display: EWN 01 on stderr and exit status 1"
