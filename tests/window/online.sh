#!/usr/bin/env bash
# Online scores under Xvfb: the program plays online through our score
# server as its named proxy. With the server down, the top scores open on
# the Global page with the failure and "status: connection failed"; with the
# server up, a click on the status line fetches the lists, which then show.
# The requests keep the program's own server address (the proxy only relays).
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

cache_value() {  # cache_value NAME: a setting of the build's CMake cache
  sed -n "s/^$1:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt"
}
SERVER_ADDRESS="$(cache_value VELMORA_SCORE_SERVER)"
SCORE_KEY="$(cache_value VELMORA_SCORE_KEY)"
SERVER_PID=""
SERVER_DIR="$(mktemp -d /tmp/velmora-scores-XXXXXX)"
trap 'cleanup; [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null; rm -rf "$SERVER_DIR"' EXIT

# start_server PORT: our score server on 127.0.0.1:PORT (0: a free one);
# sets PORT to the one it bound.
start_server() {
  coproc SERVER { exec python3 "$BUILD_DIR/../tools/score-server/score_server.py" --port "$1" \
    --db "$SERVER_DIR/scores.sqlite" --log "$SERVER_DIR/requests.jsonl" --key "$SCORE_KEY"; }
  SERVER_PID=$SERVER_PID
  local line=""
  read -r -t 10 line <&"${SERVER[0]}" || fail "the score server did not start"
  PORT="${line#port }"
}
stop_server() {
  kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  SERVER_PID=""
  return 0
}
requests() { cat "$SERVER_DIR/requests.jsonl" 2>/dev/null; }

# click WINDOW X Y: a left click at window pixels (X, Y)
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A free port, closed again: the server is down.
start_server 0
stop_server
rm -f "$SERVER_DIR/requests.jsonl"

start_xvfb 1024x768x24
make_run_dir
write_settings modeOnline=1 autoUpdateScores=1 connection=2 "proxy=127.0.0.1:$PORT"
start_game
game_window
wid="$WID"
wait_picture "$wid" online-loading
wait_change "$wid" online-title "$SCREENS/online-loading.png"
sleep 1
press "$wid" t  # the top scores, on the Global page in online mode
sleep 1.5
shot "$wid" online-failed
above "$(difference "$SCREENS/online-failed.png" "$SCREENS/online-title.png")" 0.05 ||
  fail "the top scores did not open"
# the status line, where the Global page writes it
convert "$SCREENS/online-failed.png" -crop 200x20+430+364 +repage "$SCREENS/online-failed-status.png"
above "$(spread "$SCREENS/online-failed-status.png")" 0.02 || fail "no status line on the Global page"

# The server comes up on the same port; a click on the status line retries.
start_server "$PORT"
click "$wid" 480 376
for _ in $(seq 100); do
  [ -n "$(requests)" ] && break
  sleep 0.1
done
sleep 1.5
shot "$wid" online-global
requests | grep -q '"kind": 4' || fail "the click sent no request for the lists: $(requests)"
requests | grep -q '"problems": \[\]' || fail "the request did not check out: $(requests)"
host="${SERVER_ADDRESS#*://}"
host="${host%%/*}"
requests | grep -q "\"host\": \"$host\"" || fail "the request did not keep the address $host: $(requests)"
above "$(difference "$SCREENS/online-global.png" "$SCREENS/online-failed.png")" 0.02 ||
  fail "the Global page did not change when the lists arrived"

press "$wid" Return  # the top scores close
sleep 1
hold "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "the program ended with status $STATUS"
echo "online: the failure and its status line, then the lists after a click on it"
