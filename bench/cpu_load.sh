#!/usr/bin/env bash
# CPU and frames per second of the running program under Xvfb (Mesa's
# software renderer), read from /proc over 10 s: on the title, then in a
# regular game. Run by hand, not by ./test.sh:
#   bash bench/cpu_load.sh [build-dir] [seconds]
# Prints the time from launch to the loading screen and to the title's
# first frame, then the cores used (CPU seconds per second, every thread of
# the process) and the frames presented per second for each scene.
set -euo pipefail
BUILD_DIR="$(cd "${1:-$(dirname "$0")/../build}" && pwd)"
SECONDS_EACH="${2:-10}"
WORK="$(mktemp -d /tmp/velmora-cpu-XXXXXX)"
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
  return 0
}
trap cleanup EXIT

n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$n"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done

# the frame counter preloaded into the game
cc -O2 -shared -fPIC -o "$WORK/swap_count.so" "$(dirname "$0")/cpu/swap_count.c" -ldl
mkdir -p "$WORK/run/Settings"
cp "$BUILD_DIR/run/velmora" "$WORK/run/"
cp -r "$BUILD_DIR/run/Data" "$WORK/run/"
if [ -x "$BUILD_DIR/tools/settings-writer" ]; then "$BUILD_DIR/tools/settings-writer" "$WORK/run" >/dev/null; fi
export SDL_AUDIODRIVER=dummy
launched="$(date +%s.%N)"
(cd "$WORK/run" && VELMORA_SWAP_COUNT="$WORK/frames" VELMORA_SWAP_TIMES="$WORK/times" \
  LD_PRELOAD="$WORK/swap_count.so" exec ./velmora 2>/dev/null) &
GAME_PID=$!

ticks_per_second="$(getconf CLK_TCK)"
# utime + stime of the whole process, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
frames() { if [ -f "$WORK/frames" ]; then sed 's/^0*//; s/^$/0/' "$WORK/frames"; else echo 0; fi; }

# measure NAME: cores and frames per second over SECONDS_EACH
measure() {
  local c0 f0 t0 c1 f1 t1
  c0="$(cpu_ticks)"; f0="$(frames)"; t0="$(date +%s.%N)"
  sleep "$SECONDS_EACH"
  c1="$(cpu_ticks)"; f1="$(frames)"; t1="$(date +%s.%N)"
  awk -v n="$1" -v c="$((c1 - c0))" -v f="$((f1 - f0))" -v t0="$t0" -v t1="$t1" -v hz="$ticks_per_second" \
    'BEGIN { s = t1 - t0; printf "%-6s %.2f cores  %.1f frames/s  (%.1f s)\n", n, c / hz / s, f / s, s }'
}

window=""
for _ in $(seq 200); do
  window="$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | tail -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window" >&2; exit 1; }
sleep 3  # past the loading screen, onto the title
awk -v l="$launched" 'NR == 1 { printf "start  loading screen %.0f ms after launch", ($1 - l) * 1000 }
  NR == 2 { printf ", title %.0f ms\n", ($1 - l) * 1000 }' "$WORK/times"
measure title
xdotool key --window "$window" Return
sleep 4  # the game's start and its first segment
measure game
