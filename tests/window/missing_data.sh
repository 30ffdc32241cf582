#!/usr/bin/env bash
# Without its data archive, or with a damaged one, the program ends through
# the "Data missing or corrupted" box with EDC 01 and exit status 1.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

start_xvfb 1024x768x24

# run_expecting_box NAME: starts the game, answers its fatal box, checks the code.
run_expecting_box() {
  (cd "$RUN_DIR" && exec ./velmora 2>"$RUN_DIR/stderr.txt") &
  GAME_PID=$!
  local box=""
  for _ in $(seq 200); do
    # SDL's X11 box is a plain top-level window that xdotool's name search misses.
    box="$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Fatal error".*/\1/p' | tail -1)"
    [ -n "$box" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$1: no fatal box appeared"
  shot "$box" "fatal-$1"
  sleep 0.3
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --window "$box" Return 2>/dev/null || true
  for _ in $(seq 30); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    # SDL's X11 box takes the key once it has drawn; try again until it goes.
    xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
  done
  wait_exit
  [ "$STATUS" = 1 ] || fail "$1: exit status $STATUS, not 1"
  grep -q "Data missing or corrupted: EDC 01" "$RUN_DIR/stderr.txt" || fail "$1: no EDC 01 on stderr"
}

make_run_dir
rm -f "$RUN_DIR/Data/D001"
run_expecting_box missing-archive

# A damaged index: keep the header, scramble what follows.
cp "$BUILD_DIR/run/Data/D001" "$RUN_DIR/Data/D001"
dd if=/dev/urandom of="$RUN_DIR/Data/D001" bs=1 seek=16 count=256 conv=notrunc status=none
run_expecting_box damaged-index

# A damaged header: an index size and an entry count far past the file.
cp "$BUILD_DIR/run/Data/D001" "$RUN_DIR/Data/D001"
printf '\xff\xff\xff\x7f\xff\xff\xff\x7f' | dd of="$RUN_DIR/Data/D001" bs=1 conv=notrunc status=none
run_expecting_box damaged-header
echo "missing data: EDC 01 box and exit status 1, for a missing archive and a damaged index or header"
