# Shared helpers of the window tests (sourced, not run on its own).
# Each test runs the program from a private copy of the run folder under its
# own Xvfb server, so the player's build/run/Settings stay untouched.

BUILD_DIR="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../../build}" && pwd)"
SCREENS="${VELMORA_SCREENS_DIR:-$BUILD_DIR/screens}"  # the screenshots; side-by-side runs pick their own
mkdir -p "$SCREENS"
export SDL_AUDIODRIVER=dummy  # the window tests need no sound device

XVFB_PID=""
GAME_PID=""
RUN_DIR=""

# end_process PID: asks it to end and waits until it has (killed after 5 s).
# A server still shutting down when the next test starts its own can hold
# the display's socket, and that test's program then finds no display.
end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  return 0
}

cleanup() {
  [ -n "$GAME_PID" ] && end_process "$GAME_PID"
  [ -n "$XVFB_PID" ] && end_process "$XVFB_PID"
  [ -n "$RUN_DIR" ] && rm -rf "$RUN_DIR"
  return 0
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_xvfb GEOMETRY: a server on a free display. The server picks the
# number itself (-displayfd), so tests running side by side never share one.
start_xvfb() {
  local numberFile
  numberFile="$(mktemp /tmp/velmora-xvfb-XXXXXX)"
  # No key repeats within the few seconds hold_seen may keep a key down; and
  # no reset when the last client leaves (the check below is one), which
  # would drop a program connecting just then.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset -ardelay 30000 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n=""
  for _ in $(seq 100); do
    n="$(head -n 1 "$numberFile" 2>/dev/null)"
    [ -n "$n" ] && break
    sleep 0.1
  done
  rm -f "$numberFile"
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=":$n"
  for _ in $(seq 100); do  # and answers
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY does not answer"
}

stop_xvfb() {  # ends the server of start_xvfb, so that another can start
  [ -n "$XVFB_PID" ] && end_process "$XVFB_PID"
  XVFB_PID=""
  return 0
}

# A private run folder: the program and its data, an empty Settings folder.
make_run_dir() {
  [ -x "$BUILD_DIR/run/velmora" ] || fail "no program at $BUILD_DIR/run/velmora"
  RUN_DIR="$(mktemp -d /tmp/velmora-run-XXXXXX)"
  cp "$BUILD_DIR/run/velmora" "$RUN_DIR/"
  cp -r "$BUILD_DIR/run/Data" "$RUN_DIR/"
  mkdir -p "$RUN_DIR/Settings"
  [ -f "$RUN_DIR/Data/D001" ] || fail "no data archive in $BUILD_DIR/run/Data"
}

# write_settings [--first-run] [field=value ...]: the run folder's Settings/S000
# and S002 as a fresh start leaves them (tutorial already shown unless
# --first-run), with the named settings changed; see tools/settings-writer.
write_settings() {
  "$BUILD_DIR/tools/settings-writer" "$RUN_DIR" "$@" || fail "settings-writer $*"
}

start_game() {
  (cd "$RUN_DIR" && exec ./velmora) &
  GAME_PID=$!
}

# game_window: sets WID to the visible game window (waits up to 20 s).
WID=""
game_window() {
  WID=""
  for _ in $(seq 200); do
    if xdotool search --name '^Fatal error$' >/dev/null 2>&1; then
      fail "the program showed its fatal-error box"
    fi
    WID="$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | tail -1)"
    [ -n "$WID" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  fail "no game window appeared"
}

# shot WINDOW NAME: screenshot of the window into build/screens/NAME.png.
# import waits forever on a window that went away with its program: the
# time limit turns that into a failed shot.
shot() {
  timeout 20 import -window "$1" "$SCREENS/$2.png" 2>/dev/null
}

spread() {  # spread FILE: standard deviation of the picture (0 for one flat colour)
  convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info: 2>/dev/null
}

difference() {  # difference A B: normalised root-mean-square difference
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

above() {  # above X LIMIT: X > LIMIT
  awk -v x="$1" -v l="$2" 'BEGIN { exit !(x + 0 > l + 0) }'
}

# name_entry NAME: shot NAME shows the name entry: a patch of its cream box,
# clear of its text, which no pipe on the sky fills.
readonly NAME_ENTRY_AREA=200x30+255+250
name_entry() {
  above "$(convert "$SCREENS/$1.png" -crop "$NAME_ENTRY_AREA" +repage \
    -fx 'r > 0.92 && g > 0.9 && b > 0.78 && b < 0.92 ? 1 : 0' -format '%[fx:mean]' info:)" 0.9
}

# differs A B LIMIT GEOMETRY: the GEOMETRY part of shots A and B (names in
# build/screens) differs by more than LIMIT.
differs() {
  convert "$SCREENS/$1.png" -crop "$4" +repage "$SCREENS/$1-part.png"
  convert "$SCREENS/$2.png" -crop "$4" +repage "$SCREENS/$2-part.png"
  above "$(difference "$SCREENS/$1-part.png" "$SCREENS/$2-part.png")" "$3"
}

# wait_picture WINDOW NAME: waits until the window shows a picture, not one flat colour.
wait_picture() {
  for _ in $(seq 100); do
    shot "$1" "$2"
    above "$(spread "$SCREENS/$2.png")" 0.02 && return 0
    sleep 0.05
  done
  fail "the window stayed blank ($2)"
}

# wait_change WINDOW NAME REFERENCE: waits until the window's picture differs from REFERENCE.
wait_change() {
  for _ in $(seq 100); do
    shot "$1" "$2"
    above "$(difference "$SCREENS/$2.png" "$3")" 0.05 && return 0
    sleep 0.1
  done
  fail "the picture did not change from $(basename "$3") ($2)"
}

# hold WINDOW KEY [SECONDS]: holds KEY (or a chord such as alt+Return) down
# for SECONDS (0.15 by default). The game reads many keys as held keys once a
# frame, and a quick tap can fall between two frames of a loaded machine.
hold() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool keydown --clearmodifiers "$2"
  sleep "${3:-0.15}"
  xdotool keyup "$2"
}

# quit_by_escape WINDOW: holds Escape until the program ends, at most five
# times: a first Escape may come while the loading screen shows, or only
# close a dialog that popped up.
quit_by_escape() {
  for _ in 1 2 3 4 5; do
    hold "$1" Escape
    for _ in $(seq 10); do
      kill -0 "$GAME_PID" 2>/dev/null || return 0
      sleep 0.1
    done
  done
}

# hold_seen WINDOW KEY: holds KEY down until the game has surely read it: the
# picture of a moving scene changes twice while the key is down (the second
# change is a frame begun after the first, so after the key went down), or
# at most a few seconds for a still one. A loaded machine may take far
# longer over a frame than any fixed hold.
hold_seen() {
  local last="$SCREENS/.hold-last.png" next="$SCREENS/.hold-next.png"
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool keydown --clearmodifiers "$2"
  sleep 0.15
  import -window "$1" "$last" 2>/dev/null || touch "$last"
  local changes=0
  for _ in $(seq 40); do
    [ "$changes" -ge 2 ] && break
    import -window "$1" "$next" 2>/dev/null || continue
    if [ "$(compare -metric AE "$last" "$next" null: 2>&1)" != 0 ]; then
      changes=$((changes + 1))
      mv "$next" "$last"
    fi
  done
  xdotool keyup "$2"
  rm -f "$last" "$next"
}

press() {  # press WINDOW KEYS...: each key held down in turn
  local wid="$1"
  shift
  local key
  for key in "$@"; do
    hold "$wid" "$key"
  done
}

# wait_exit: waits up to 30 s for the program (a loaded machine is slow to
# save and shut down); sets STATUS to its exit status.
STATUS=""
wait_exit() {
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the program did not end"
  STATUS=0
  wait "$GAME_PID" || STATUS=$?
  GAME_PID=""
}

# close_window WINDOW: asks the window to close, as a window manager's close
# button does (WM_DELETE_WINDOW; Xvfb has no window manager to send it).
close_window() {
  python3 - "$1" <<'PY' || fail "could not ask window $1 to close"
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
}

position() {  # position WINDOW: "x,y" of the window on the screen
  xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'
}

geometry() {  # geometry WINDOW: "WxH", the window's size
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# wait_window QUERY WANTED: waits until QUERY (position or geometry) of the
# game window gives WANTED.
wait_window() {
  for _ in $(seq 100); do
    game_window
    [ "$("$1" "$WID")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the window's $1 is $("$1" "$WID"), not $2"
}
wait_position() { wait_window position "$1"; }  # WANTED "x,y"
wait_geometry() { wait_window geometry "$1"; }  # WANTED "WxH"

# gl_screens BINARY SHOTS...: runs a drawing test of the build on a real
# OpenGL context (Mesa's software renderer) under our own Xvfb, then checks
# that it wrote each SHOT.png into build/screens/.
gl_screens() {
  local bin="$BUILD_DIR/$1"
  shift
  [ -x "$bin" ] || fail "no drawing test at $bin"
  start_xvfb 1024x768x24
  (cd "$BUILD_DIR" && LIBGL_ALWAYS_SOFTWARE=1 VELMORA_SCREENS_DIR="$SCREENS" "$bin" --gtest_brief=1) ||
    fail "the drawing tests of $(basename "$bin") failed"
  local shot
  for shot in "$@"; do
    [ -s "$SCREENS/$shot.png" ] || fail "no screenshot $shot.png"
  done
}

# panel NAME: the middle of the screenshot NAME.png, where the dialogs stand,
# as NAME-panel.png
panel() {
  convert "$SCREENS/$1.png" -crop 400x200+200+200 +repage "$SCREENS/$1-panel.png"
}

# wait_panel WINDOW NAME REFERENCE far|near: waits until the middle of the
# window differs from REFERENCE's (far) or matches it (near).
wait_panel() {
  for _ in $(seq 100); do
    shot "$1" "$2"
    panel "$2"
    local d
    d="$(difference "$SCREENS/$2-panel.png" "$SCREENS/$3-panel.png")"
    if [ "$4" = far ]; then above "$d" 0.05 && return 0; else above 0.05 "$d" && return 0; fi
    sleep 0.1
  done
  fail "the middle of $2 is not $4 $3"
}
