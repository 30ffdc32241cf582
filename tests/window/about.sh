#!/usr/bin/env bash
# The about box under Xvfb: a on the title opens it, Space drops shapes and
# leaves it open, F2 shows the statistics, Pause holds the falling shape still
# (so the pictures below can be compared however slow the machine is),
# Escape closes it, a shows the same game again, and after a restart the game
# is back.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

# box NAME: the about box's part of the screenshot NAME.png, as NAME-box.png
box() {
  convert "$SCREENS/$1.png" -crop 227x359+290+100 +repage "$SCREENS/$1-box.png"
}

# box_shot WINDOW NAME: a screenshot and its box part
box_shot() {
  shot "$1" "$2"
  box "$2"
}

# wait_box WINDOW NAME REFERENCE far|near [LIMIT]: waits until the box part
# differs from REFERENCE's (far) or matches it (near) by LIMIT (0.2). The
# open box differs from the bare title by about 0.5; the title's moving logo
# and balloon alone by less than 0.2.
wait_box() {
  for _ in $(seq 100); do
    box_shot "$1" "$2"
    local d
    d="$(difference "$SCREENS/$2-box.png" "$SCREENS/$3-box.png")"
    local limit="${5:-0.2}"
    if [ "$4" = far ]; then above "$d" "$limit" && return 0; else above "$limit" "$d" && return 0; fi
    sleep 0.1
  done
  fail "the about box of $2 is not $4 $3"
}

# wait_still WINDOW NAME: waits until the box part stays the same between two
# screenshots (the paused game, the box fully open); the last is NAME-box.png.
# Its outer pixels are left out: the moving title shows at the box's edge.
wait_still() {
  box_shot "$1" "$2"
  for _ in $(seq 100); do
    sleep 0.2
    convert "$SCREENS/$2-box.png" -shave 8x8 "$SCREENS/.still-before.png"
    box_shot "$1" "$2"
    convert "$SCREENS/$2-box.png" -shave 8x8 "$SCREENS/.still-after.png"
    if [ "$(compare -metric AE "$SCREENS/.still-after.png" "$SCREENS/.still-before.png" null: 2>&1)" = 0 ]; then
      rm -f "$SCREENS/.still-before.png" "$SCREENS/.still-after.png"
      return 0
    fi
  done
  fail "the about box of $2 does not come to rest"
}

start_xvfb 1024x768x24
make_run_dir
write_settings
start_game
game_window
wid="$WID"
wait_picture "$wid" about-loading
wait_change "$wid" about-title "$SCREENS/about-loading.png"
sleep 0.5
box_shot "$wid" about-title

press "$wid" a
wait_box "$wid" about-open about-title far
sleep 1
box_shot "$wid" about-open

for _ in 1 2 3 4 5 6; do
  hold "$wid" space 0.05  # a tap or two of the drop key; one missed does no harm
  sleep 0.35
done
box_shot "$wid" about-drops
above "$(difference "$SCREENS/about-drops-box.png" "$SCREENS/about-title-box.png")" 0.2 ||
  fail "Space closed the about box"

hold_seen "$wid" F2
wait_box "$wid" about-stats about-drops far 0.02
hold_seen "$wid" Pause
wait_still "$wid" about-stats

press "$wid" Escape
wait_box "$wid" about-closed about-title near

press "$wid" a
wait_box "$wid" about-reopen about-title far
wait_still "$wid" about-reopen
# the statistics, the paused well and the score as they were
above 0.05 "$(difference "$SCREENS/about-reopen-box.png" "$SCREENS/about-stats-box.png")" ||
  fail "the reopened box shows another game"

press "$wid" Escape
wait_box "$wid" about-closed2 about-title near
sleep 0.3
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after Escape"

# The next run: the same game, its toggles and its best score come back.
start_game
game_window
wid="$WID"
wait_picture "$wid" about-loading2
wait_change "$wid" about-title2 "$SCREENS/about-loading2.png"
sleep 0.5
press "$wid" a
wait_box "$wid" about-restart about-title far
wait_still "$wid" about-restart
above 0.05 "$(difference "$SCREENS/about-restart-box.png" "$SCREENS/about-reopen-box.png")" ||
  fail "the next run shows another game"
press "$wid" Escape
sleep 0.5
press "$wid" Escape
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS after the second run"
echo "about: the box opens, plays, shows its statistics, closes, and keeps its game across runs"
