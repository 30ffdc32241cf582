#!/usr/bin/env bash
# CPU and frames per second of the running program under Xvfb (Mesa's
# software renderer), read from /proc over 10 s: on the title, then in a
# regular game. Run by hand, not by ./test.sh:
#   bash bench/cpu_load.sh [build-dir] [seconds]
# Prints the time from launch to the loading screen and to the title's
# first frame, then the cores used (CPU seconds per second, every thread of
# the process) and the frames presented per second for each scene. Uses the
# window tests' helpers (a private Xvfb and run folder).
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/../tests/window/common.bash" "${1:-$HERE/../build}"
SECONDS_EACH="${2:-10}"

start_xvfb 1024x768x24
make_run_dir
write_settings >/dev/null
# the frame counter, preloaded into the game
cc -O2 -shared -fPIC -o "$RUN_DIR/swap_count.so" "$HERE/cpu/swap_count.c" -ldl
launched="$(date +%s.%N)"
VELMORA_SWAP_COUNT="$RUN_DIR/frames" VELMORA_SWAP_TIMES="$RUN_DIR/times" \
  LD_PRELOAD="$RUN_DIR/swap_count.so" start_game 2>/dev/null
game_window

ticks_per_second="$(getconf CLK_TCK)"
# utime + stime of the whole process, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
frames() { if [ -f "$RUN_DIR/frames" ]; then sed 's/^0*//; s/^$/0/' "$RUN_DIR/frames"; else echo 0; fi; }

# measure NAME: cores and frames per second over SECONDS_EACH
measure() {
  local c0 f0 t0 c1 f1 t1
  c0="$(cpu_ticks)"; f0="$(frames)"; t0="$(date +%s.%N)"
  sleep "$SECONDS_EACH"
  c1="$(cpu_ticks)"; f1="$(frames)"; t1="$(date +%s.%N)"
  awk -v n="$1" -v c="$((c1 - c0))" -v f="$((f1 - f0))" -v t0="$t0" -v t1="$t1" -v hz="$ticks_per_second" \
    'BEGIN { s = t1 - t0; printf "%-6s %.2f cores  %.1f frames/s  (%.1f s)\n", n, c / hz / s, f / s, s }'
}

sleep 3  # past the loading screen, onto the title
awk -v l="$launched" 'NR == 1 { printf "start  loading screen %.0f ms after launch", ($1 - l) * 1000 }
  NR == 2 { printf ", title %.0f ms\n", ($1 - l) * 1000 }' "$RUN_DIR/times"
measure title
press "$WID" Return
sleep 4  # the game's start and its first segment
measure game
