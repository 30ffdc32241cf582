#!/usr/bin/env bash
# Helpful mode under Xvfb with mouse control: a game shows the suggestion in
# green where the segment would do most good; F1 lets the game play itself
# and score loops, F1 again stops it; Escape then ends the game and the
# program.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

# greens NAME: pixels of NAME.png's sky (760 x 395 inside the frame) that
# are plainly green, as the suggestion's tinted pieces are.
greens() {
  convert "$SCREENS/$1.png" -crop 760x395+20+20 +repage -fx 'g > r + 0.15 && g > b + 0.02 ? 1 : 0' \
    -format '%[fx:mean * w * h]' info: 2>/dev/null
}

# score NAME: the HUD's counters (segments, loops, score) of NAME.png, as
# NAME-score.png
score() {
  convert "$SCREENS/$1.png" -crop 250x80+495+480 +repage "$SCREENS/$1-score.png"
}

start_xvfb 1024x768x24
make_run_dir
write_settings modeHelpful=1 mouseControl=1 controlPreset=3  # the mouse preset
start_game
game_window
wid="$WID"
wait_picture "$wid" helpful-loading
wait_change "$wid" helpful-title "$SCREENS/helpful-loading.png"
sleep 0.5
shot "$wid" helpful-title

press "$wid" Return
wait_change "$wid" helpful-game "$SCREENS/helpful-title.png"
sleep 3  # the ready sign, then the first segment with its suggestion
# The pointer moves the segment over the sky; wherever it stands, the
# suggestion shows in green beside it (somewhere the segment may cover it,
# so a few places are tried).
found=""
for at in "200 300" "600 300" "400 120" "650 100" "150 150"; do
  # shellcheck disable=SC2086
  xdotool mousemove --window "$wid" $at
  sleep 0.8
  shot "$wid" helpful-suggestion
  if above "$(greens helpful-suggestion)" 100; then
    found=1
    break
  fi
done
[ -n "$found" ] || fail "no green suggestion on the sky ($(greens helpful-suggestion) green pixels)"
score helpful-suggestion

hold "$wid" F1 0.3  # F1 flips again once its guard runs out: no longer
changed=""
for _ in $(seq 60); do
  sleep 0.5
  shot "$wid" helpful-autoplay
  score helpful-autoplay
  if above "$(difference "$SCREENS/helpful-autoplay-score.png" "$SCREENS/helpful-suggestion-score.png")" 0.02; then
    changed=1
    break
  fi
done
[ -n "$changed" ] || fail "the score did not change while the game played itself"
sleep 1
shot "$wid" helpful-autoplay

hold "$wid" F1 0.3  # automatic play off: the counters stand still
sleep 1
shot "$wid" helpful-stopped
score helpful-stopped
sleep 2
shot "$wid" helpful-still
score helpful-still
above 0.01 "$(difference "$SCREENS/helpful-still-score.png" "$SCREENS/helpful-stopped-score.png")" ||
  fail "the game went on playing itself after F1"

# Escape gives segments up until the lives are gone, then cuts the game
# over short, closes the scores and, on the title, ends the program.
for _ in $(seq 60); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  hold "$wid" Escape 0.3
  sleep 0.7
done
wait_exit
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
echo "helpful: suggestion, automatic play and its end shown in $SCREENS"
