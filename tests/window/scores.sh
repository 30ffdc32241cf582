#!/usr/bin/env bash
# Top scores and tutorial under Xvfb, on the real program. With empty local
# lists a game is played to its end: the helpful mode's automatic play
# scores a first loop, then the pointer drops segments by hand all over the
# sky (so the game counts as the player's own, not the search's) until the
# sky is full. The name entry takes a typed name; the top-scores dialog
# lights the new row and tells where the score placed; its pages and
# difficulties turn by keys. After a restart, t on the title shows the row
# unlit; h opens the tutorial, whose pages turn by tabs, digits and arrows;
# a practice button starts its round, and the tutorial reopens on its page
# once the round is over.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

readonly ROW_TOP=173         # the band of the first table row (rows are 16 pixels apart)
readonly MESSAGE_TOP=337     # the band of the placement message
readonly HUD_X=700           # a pixel of the game's counters, under the top scores' panel
readonly HUD_Y=455

# click WINDOW X Y: a left click at window pixels (X, Y)
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# pixel NAME X Y: "R G B" (0 to 255) of one pixel of NAME.png
pixel() {
  convert "$SCREENS/$1.png" -crop "1x1+$2+$3" -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# game_screen NAME / scores_open NAME: the screenshot shows the game's
# counters / the top-scores dialog (its pale panel covers the counters).
game_screen() {
  local rgb
  rgb="$(pixel "$1" "$HUD_X" "$HUD_Y")"
  # shellcheck disable=SC2086
  set -- $rgb
  [ "$1" -gt 100 ] && [ "$1" -lt 145 ] && [ "$2" -gt 110 ] && [ "$2" -lt 160 ] && [ "$3" -gt 135 ] && [ "$3" -lt 185 ]
}
scores_open() {
  local rgb
  rgb="$(pixel "$1" "$HUD_X" "$HUD_Y")"
  # shellcheck disable=SC2086
  set -- $rgb
  [ "$1" -gt 200 ]
}

# wait_dialog WINDOW NAME open|closed: waits until the middle of the window
# is the dialogs' pale panel (open) or not (closed). The title's animations
# (the drifting balloon) never paint that colour.
wait_dialog() {
  local pale
  for _ in $(seq 150); do
    shot "$1" "$2"
    pale="$(convert "$SCREENS/$2.png" -crop 300x100+250+250 +repage \
      -fx 'r > 0.85 && r < 0.95 && g > 0.96 && b > 0.96 ? 1 : 0' -format '%[fx:mean]' info:)"
    if [ "$3" = open ]; then above "$pale" 0.5 && return 0; else above 0.1 "$pale" && return 0; fi
    sleep 0.1
  done
  fail "no dialog is $3 ($2)"
}

# greens NAME ROW: pixels of table row ROW (1 to 10) of NAME.png drawn in
# the lit rows' green
greens() {
  convert "$SCREENS/$1.png" -crop "500x15+150+$((ROW_TOP + 16 * ($2 - 1)))" +repage \
    -fx 'g > r + 0.15 && g > b + 0.05 ? 1 : 0' -format '%[fx:mean * w * h]' info:
}

# golds NAME: pixels of the placement message's band drawn in gold
golds() {
  convert "$SCREENS/$1.png" -crop "440x16+190+$MESSAGE_TOP" +repage \
    -fx 'r > b + 0.3 && g > b + 0.15 ? 1 : 0' -format '%[fx:mean * w * h]' info:
}

# lit_row NAME: the one table row of NAME.png drawn lit (empty when none or several)
lit_row() {
  local row found=""
  for row in $(seq 10); do
    if above "$(greens "$1" "$row")" 100; then
      [ -n "$found" ] && return 0
      found="$row"
    fi
  done
  echo "$found"
}

# row_band NAME ROW: the band of table row ROW of NAME.png as NAME-row.png
row_band() {
  convert "$SCREENS/$1.png" -crop "500x15+150+$((ROW_TOP + 16 * ($2 - 1)))" +repage "$SCREENS/$1-row.png"
}

# counters NAME: the segments counter of the game screen NAME.png as NAME-segs.png,
# the score counter as NAME-score.png
counters() {
  convert "$SCREENS/$1.png" -crop 75x30+538+487 +repage "$SCREENS/$1-segs.png"
  convert "$SCREENS/$1.png" -crop 130x30+590+525 +repage "$SCREENS/$1-score.png"
}

# wait_area WINDOW NAME REFERENCE GEOMETRY: waits until the GEOMETRY part of
# the window differs from that part of REFERENCE (a name in build/screens).
wait_area() {
  for _ in $(seq 150); do
    shot "$1" "$2"
    differs "$2" "$3" 0.03 "$4" && return 0
    sleep 0.1
  done
  fail "the picture did not change from $3 in $4 ($2)"
}

# turn WINDOW NAME REFERENCE KEY: holds KEY (long enough for a loaded
# machine to see Shift with an arrow) and waits for the dialog's middle to
# leave REFERENCE; then shoots NAME once the clouds have settled.
turn() {
  hold "$1" "$4" 0.4
  wait_panel "$1" "$2" "$3" far
  sleep 0.4
  shot "$1" "$2"
  panel "$2"
}

# ---- the first run: a game to its end ------------------------------------------------

start_xvfb 1024x768x24
make_run_dir
write_settings --empty-scores modeHelpful=1 mouseControl=1 controlPreset=3 playerName=Tester tutorialPage=1
start_game
game_window
wid="$WID"
wait_picture "$wid" scores-loading
wait_change "$wid" scores-title "$SCREENS/scores-loading.png"
sleep 1
shot "$wid" scores-title

# The empty lists first, as a reference for the rows.
press "$wid" t
wait_dialog "$wid" scores-empty open
sleep 0.5
shot "$wid" scores-empty
[ -z "$(lit_row scores-empty)" ] || fail "a row is lit in the empty lists"
click "$wid" 150 522  # Close
wait_dialog "$wid" scores-title-again closed

# play_game: one game from the title to its end; true when it asked for a
# name (false when the scores showed at once: the search had placed half of
# the segments after all).
play_game() {
  hold_seen "$wid" Return
  local playing=""
  for _ in $(seq 200); do  # the game's counters stand where the title has grass
    shot "$wid" scores-game
    game_screen scores-game && playing=1 && break
    sleep 0.1
  done
  [ -n "$playing" ] || fail "Enter on the title started no game"
  xdotool mousemove --window "$wid" 400 500  # off the sky: the search places the segments
  sleep 3  # the ready sign
  shot "$wid" scores-game
  counters scores-game

  # Automatic play until a loop scores, then off again.
  hold "$wid" F1 0.3
  local scored="" tries=0
  for _ in $(seq 300); do
    shot "$wid" scores-autoplay
    counters scores-autoplay
    tries=$((tries + 1))
    if [ "$tries" -ge 30 ]; then  # no segment placed yet: F1 went unseen
      tries=0
      above 0.01 "$(difference "$SCREENS/scores-autoplay-segs.png" "$SCREENS/scores-game-segs.png")" &&
        hold "$wid" F1 0.3
    fi
    if above "$(difference "$SCREENS/scores-autoplay-score.png" "$SCREENS/scores-game-score.png")" 0.02; then
      scored=1
      break
    fi
    sleep 0.1
  done
  [ -n "$scored" ] || fail "automatic play scored nothing"
  local still=""
  for _ in 1 2 3 4 5; do
    hold "$wid" F1 0.3  # its guard may still block the switch: then again
    sleep 1
    shot "$wid" scores-stopped
    counters scores-stopped
    sleep 1.5
    shot "$wid" scores-still
    counters scores-still
    if above 0.01 "$(difference "$SCREENS/scores-still-segs.png" "$SCREENS/scores-stopped-segs.png")"; then
      still=1
      break
    fi
  done
  [ -n "$still" ] || fail "automatic play did not stop"

  # Segments dropped by hand wherever they fit, row by row, until the sky
  # is full or the lives are gone. The pointer keeps off the name entry's
  # field and its Done button.
  local pass x y px py
  for pass in 1 2 3 4; do
    for y in 0 1 2 3 4 5 6 7; do
      for x in $(seq 0 14); do
        px=$((50 * x + 75))
        py=$((50 * y + 75))
        [ "$py" -eq 225 ] && [ "$px" -ge 375 ] && [ "$px" -le 475 ] && continue
        [ "$py" -eq 275 ] && [ "$px" -ge 475 ] && [ "$px" -le 525 ] && continue
        kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended during the game"
        shot "$wid" scores-dropping
        name_entry scores-dropping && return 0
        scores_open scores-dropping && return 1
        xdotool mousemove --window "$wid" "$px" "$py"
        sleep 0.1
        xdotool click 1
        sleep 0.15
      done
    done
    [ "$pass" = 1 ] && shot "$wid" scores-dropped
  done
  # Still going: segments given up until the lives run out.
  xdotool mousemove --window "$wid" 400 500
  for _ in $(seq 60); do
    shot "$wid" scores-dropping
    name_entry scores-dropping && return 0
    scores_open scores-dropping && return 1
    hold "$wid" Escape
    sleep 0.5
  done
  fail "the game did not end"
}

asked=""
for game in 1 2 3 4; do
  if play_game; then
    asked=1
    break
  fi
  sleep 1
  shot "$wid" "scores-unasked-$game"
  echo "scores: game $game went to the lists without a name entry; another game" >&2
  press "$wid" Return  # the top scores close: back to the title
  wait_dialog "$wid" scores-title-again closed
  sleep 1
done
[ -n "$asked" ] || fail "no game asked for a name"
sleep 1
shot "$wid" scores-name
# The field's text goes, whatever of it is selected, and the name is typed.
for _ in $(seq 45); do xdotool key --clearmodifiers BackSpace; done
xdotool type --delay 120 "Zed"
sleep 0.5
shot "$wid" scores-name-typed
press "$wid" Return  # Done
for _ in $(seq 100); do
  shot "$wid" scores-local
  scores_open scores-local && break
  sleep 0.1
done
scores_open scores-local || fail "no top scores after the name entry"
sleep 1
shot "$wid" scores-local
panel scores-local

# The new row is lit and the message says where the score placed.
row="$(lit_row scores-local)"
[ -n "$row" ] || fail "no single lit row in the top scores after the game"
above "$(golds scores-local)" 200 || fail "no placement message under the table"
echo "scores: the game placed in row $row"

# Pages by Shift with the arrows and by digits; difficulties by arrows and digits.
turn "$wid" scores-global scores-local shift+Right
turn "$wid" scores-minis scores-global shift+Right
turn "$wid" scores-stats scores-minis shift+Right
turn "$wid" scores-minis-again scores-stats shift+Left
turn "$wid" scores-local-again scores-minis-again 6
[ "$(lit_row scores-local-again)" = "$row" ] || fail "the row is not lit again on the Local page"
hold "$wid" Left 0.4  # Easy: not this game's list
wait_area "$wid" scores-easy scores-local-again 500x200+150+160
sleep 0.4
shot "$wid" scores-easy
[ -z "$(lit_row scores-easy)" ] || fail "a row is lit in another difficulty's list"
above 50 "$(golds scores-easy)" || fail "the placement message shows in another difficulty's list"
hold "$wid" 3 0.4  # Medium again
wait_area "$wid" scores-medium scores-easy 500x200+150+160
sleep 0.4
shot "$wid" scores-medium
panel scores-medium
[ "$(lit_row scores-medium)" = "$row" ] || fail "the row is not lit on going back to the game's difficulty"
turn "$wid" scores-global-again scores-medium 7

press "$wid" Return  # the top scores close: back to the title
wait_dialog "$wid" scores-title-after closed
sleep 1
quit_by_escape "$wid"
wait_exit
[ "$STATUS" = 0 ] || fail "the program ended with status $STATUS"

# names: what the saved files hold, read through the game's own loaders
names() {
  "$BUILD_DIR/tools/settings-writer" "$RUN_DIR" --print-names
}
names | grep -q "^row 2 $row Zed$" || fail "the scores file does not hold Zed in row $row: $(names)"

# ---- the second run: the row on the title, the tutorial and a practice round ----------

start_game
game_window
wid="$WID"
wait_picture "$wid" scores-restart-loading
wait_change "$wid" scores-restart "$SCREENS/scores-restart-loading.png"
sleep 1
shot "$wid" scores-restart
press "$wid" t
wait_dialog "$wid" scores-restart-local open
sleep 0.5
shot "$wid" scores-restart-local
[ -z "$(lit_row scores-restart-local)" ] || fail "a row is lit in the top scores opened from the title"
above 50 "$(golds scores-restart-local)" || fail "a placement message shows in the top scores opened from the title"
row_band scores-restart-local "$row"
row_band scores-empty "$row"
above "$(difference "$SCREENS/scores-restart-local-row.png" "$SCREENS/scores-empty-row.png")" 0.05 ||
  fail "row $row shows nothing of the saved game after the restart"
click "$wid" 150 522  # Close
wait_dialog "$wid" scores-restart-closed closed
sleep 0.5

# The tutorial on its stored page, then every page by tabs, digits and arrows.
press "$wid" h
wait_dialog "$wid" scores-tutorial-1 open
sleep 0.5
shot "$wid" scores-tutorial-1
panel scores-tutorial-1

# page WINDOW PAGE FROM: waits for the tutorial to leave page FROM's picture,
# then shoots scores-tutorial-PAGE
page() {
  wait_panel "$1" "scores-tutorial-$2" "scores-tutorial-$3" far
  sleep 0.5
  shot "$1" "scores-tutorial-$2"
  panel "scores-tutorial-$2"
}
hold "$wid" Right 0.3
page "$wid" 2 1
hold "$wid" Right 0.3
page "$wid" 3 2
press "$wid" 4
page "$wid" 4 3
press "$wid" 5
page "$wid" 5 4
click "$wid" 185 473  # the Scoring tab
page "$wid" 6 5
click "$wid" 290 473  # the Combos tab
page "$wid" 7 6
press "$wid" 8
page "$wid" 8 7
press "$wid" 9
page "$wid" 9 8
hold "$wid" Left 0.3
wait_panel "$wid" scores-tutorial-back scores-tutorial-9 far
click "$wid" 418 115  # the How to play tab
wait_panel "$wid" scores-tutorial-again scores-tutorial-back far
sleep 0.5
shot "$wid" scores-tutorial-again
panel scores-tutorial-again
above 0.03 "$(difference "$SCREENS/scores-tutorial-again-panel.png" "$SCREENS/scores-tutorial-3-panel.png")" ||
  fail "the How to play tab did not show page 3"

# e presses "Try the end! ": its round starts with its intro panel.
press "$wid" e
wait_area "$wid" scores-practice-intro scores-tutorial-again 800x600+0+0
sleep 1
shot "$wid" scores-practice-intro
hold_seen "$wid" Return  # the intro closes
wait_area "$wid" scores-practice scores-practice-intro 400x200+200+200
sleep 1
shot "$wid" scores-practice
hold "$wid" Escape  # the round's one segment given up: its end
# The round's end leaves for the title, where the tutorial reopens on page 3.
reopened=""
for _ in $(seq 300); do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after the practice round"
  shot "$wid" scores-tutorial-reopened
  panel scores-tutorial-reopened
  if above 0.03 "$(difference "$SCREENS/scores-tutorial-reopened-panel.png" "$SCREENS/scores-tutorial-3-panel.png")"; then
    reopened=1
    break
  fi
  sleep 0.1
done
[ -n "$reopened" ] || fail "the tutorial did not reopen on page 3 after the practice round"
sleep 0.5
shot "$wid" scores-tutorial-reopened

press "$wid" Return  # the tutorial closes
wait_dialog "$wid" scores-restart-end closed
sleep 0.5
quit_by_escape "$wid"
wait_exit
[ "$STATUS" = 0 ] || fail "the restarted program ended with status $STATUS"
names | grep -q "^setting tutorialPage=3$" || fail "the settings do not keep tutorial page 3: $(names)"
names | grep -q "^row 2 $row Zed$" || fail "the restart lost Zed in row $row"
echo "scores: a game's row lit with its message, pages by keys, the row after a restart; the tutorial's pages and a practice round in $SCREENS"
