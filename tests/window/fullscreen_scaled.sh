#!/usr/bin/env bash
# Full screen on displays without an 800x600 mode: the window covers the
# desktop at its own size and the picture is scaled into it with its aspect
# kept, black bars beside it where the shapes differ. The pointer reaches the
# game where the scaled picture shows it. Xvfb at 1024x768 (4:3, the picture
# fills the screen) and at 1280x720 (wide, bars left and right).
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

SCREEN_W=0
SCREEN_H=0
screen_size() {  # screen_size WxH
  SCREEN_W="${1%x*}"
  SCREEN_H="${1#*x}"
}

# to_screen GX GY: the screen position of game position (GX, GY) in full
# screen, as "x y".
to_screen() {
  awk -v w="$SCREEN_W" -v h="$SCREEN_H" -v gx="$1" -v gy="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    ox = (w - 800 * s) / 2; oy = (h - 600 * s) / 2
    printf "%d %d\n", ox + gx * s, oy + gy * s }'
}

# crop_game FILE GX GY GW GH OUT: the part of a full-screen shot that shows
# the game's rectangle.
crop_game() {
  local a b
  read -r a b < <(to_screen "$2" "$3")
  local w h
  w="$(awk -v w="$SCREEN_W" -v h="$SCREEN_H" -v g="$4" 'BEGIN { s = w / 800 < h / 600 ? w / 800 : h / 600; printf "%d", g * s }')"
  h="$(awk -v w="$SCREEN_W" -v h="$SCREEN_H" -v g="$5" 'BEGIN { s = w / 800 < h / 600 ? w / 800 : h / 600; printf "%d", g * s }')"
  convert "$1" -crop "${w}x${h}+$a+$b" +repage "$6"
}

# region_change A B GX GY GW GH: how much the game's rectangle differs between two shots.
region_change() {
  crop_game "$1" "$3" "$4" "$5" "$6" "$SCREENS/.region-a.png"
  crop_game "$2" "$3" "$4" "$5" "$6" "$SCREENS/.region-b.png"
  difference "$SCREENS/.region-a.png" "$SCREENS/.region-b.png"
}

point_at() {  # point_at GX GY: the pointer to the screen place of a game position
  local x y
  read -r x y < <(to_screen "$1" "$2")
  xdotool mousemove --sync "$x" "$y" 2>/dev/null || xdotool mousemove "$x" "$y"
}

# The 3x3-cell boxes a segment under the pointer covers (game pixels: the
# field starts at 25, cells are 50 wide), and a stretch of sky neither touches.
BOX_A="125 125 150 150"  # pointer at (175, 175)
BOX_B="575 275 150 150"  # pointer at (625, 325)
BOX_CALM="375 25 150 100"

# steer_and_place NAME: in a game under mouse control, the segment follows
# the pointer to the scaled place of a sky cell, and a click places it there.
steer_and_place() {
  sleep 1.5  # the first segment arrives
  point_at 175 175
  sleep 0.7
  shot "$WID" "$1-pointer-a"
  point_at 625 325
  # A loaded machine may take a while over a frame: the move has a few
  # seconds to show.
  local n
  for n in $(seq 25); do
    sleep 0.2
    shot "$WID" "$1-pointer-b"
    # shellcheck disable=SC2086
    above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-pointer-b.png" $BOX_A)" 0.03 &&
      above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-pointer-b.png" $BOX_B)" 0.03 &&
      break
  done
  # shellcheck disable=SC2086
  {
    above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-pointer-b.png" $BOX_A)" 0.03 ||
      fail "$1: the segment did not follow the pointer away from the first cell"
    above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-pointer-b.png" $BOX_B)" 0.03 ||
      fail "$1: the segment did not come to the second cell"
    above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-pointer-b.png" $BOX_CALM)" 0.03 &&
      fail "$1: the sky changed where no segment went"
  }
  xdotool click 1
  sleep 0.7
  point_at 175 175
  # The segment back at the first cell: the game has handled the click before.
  for n in $(seq 25); do
    sleep 0.2
    shot "$WID" "$1-placed"
    # shellcheck disable=SC2086
    above "$(region_change "$SCREENS/$1-pointer-b.png" "$SCREENS/$1-placed.png" $BOX_A)" 0.03 && break
  done
  # The placed pieces stay in the second cell's box once the pointer left it.
  # shellcheck disable=SC2086
  above "$(region_change "$SCREENS/$1-pointer-a.png" "$SCREENS/$1-placed.png" $BOX_B)" 0.03 ||
    fail "$1: the click placed nothing where the scaled picture showed the cell"
}

# --- 1024x768: Alt+Enter to full screen and back, from the title -------------------
screen_size 1024x768
start_xvfb "${SCREEN_W}x${SCREEN_H}x24"
make_run_dir
write_settings mouseControl=1 controlPreset=3  # the mouse preset
start_game
game_window
wait_picture "$WID" scaled-loading
wait_change "$WID" scaled-windowed "$SCREENS/scaled-loading.png"
press "$WID" alt+Return
wait_geometry 1024x768
[ "$(position "$WID")" = "0,0" ] || fail "the full-screen window stands at $(position "$WID")"
sleep 1.5  # the new context loads the pictures again
wait_picture "$WID" scaled-full-1024
# The 800x600 title scaled by 1.28: the same picture, only larger.
convert "$SCREENS/scaled-windowed.png" -resize 1024x768! "$SCREENS/.title-1024.png"
above "$(difference "$SCREENS/scaled-full-1024.png" "$SCREENS/.title-1024.png")" 0.08 &&
  fail "the full-screen title is not the windowed title scaled to the screen"
press "$WID" alt+Return
wait_geometry 800x600
wait_position 100,100
press "$WID" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape"

# --- 1024x768, full screen saved: a game steered by the pointer ----------------------
write_settings windowMode=0 mouseControl=1 controlPreset=3
start_game
game_window
wait_geometry 1024x768
wait_picture "$WID" scaled-saved-loading
sleep 1.5
press "$WID" Return
steer_and_place scaled-1024
press "$WID" alt+Return
wait_geometry 800x600
end_process "$GAME_PID"
GAME_PID=""

# --- 1280x720, full screen saved: bars beside the picture ------------------------------
stop_xvfb
screen_size 1280x720
start_xvfb "${SCREEN_W}x${SCREEN_H}x24"
write_settings windowMode=0 mouseControl=1 controlPreset=3
start_game
game_window
wait_geometry 1280x720
sleep 1.5
wait_picture "$WID" scaled-full-1280
# 960x720 in the middle, 160 black columns on either side.
for bar in 160x720+0+0 160x720+1120+0; do
  mean="$(convert "$SCREENS/scaled-full-1280.png" -crop "$bar" +repage -format '%[fx:maxima]' info:)"
  above "$mean" 0 && fail "the bar $bar is not black"
done
above "$(spread "$(convert "$SCREENS/scaled-full-1280.png" -crop 960x720+160+0 +repage "$SCREENS/.middle.png" && echo "$SCREENS/.middle.png")")" 0.02 ||
  fail "no picture between the bars"
press "$WID" Return
steer_and_place scaled-1280
end_process "$GAME_PID"
GAME_PID=""
rm -f "$SCREENS"/.region-*.png "$SCREENS/.title-1024.png" "$SCREENS/.middle.png"
echo "fullscreen scaled: desktop-size full screen, the picture scaled with bars, the pointer mapped back"
