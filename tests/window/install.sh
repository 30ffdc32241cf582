#!/usr/bin/env bash
# `cmake --install` of the build into a scratch prefix: every file at its
# place with its mode, a valid menu entry, sharp icons of each size; then the
# installed game through its launcher, with the prefix read-only and the
# player's folder in a scratch home.
set -uo pipefail
source "$(dirname "$0")/common.bash" "$1"

SCRATCH="$(mktemp -d /tmp/velmora-install-XXXXXX)"
PREFIX="$SCRATCH/prefix"
cleanup_install() {
  [ -d "$PREFIX" ] && chmod -R u+w "$PREFIX"
  rm -rf "$SCRATCH"
  cleanup
}
trap cleanup_install EXIT

cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1 ||
  { cat "$SCRATCH/install.log" >&2; fail "cmake --install failed"; }

# --- every file at its place with its mode, and nothing else --------------------------
expected="$SCRATCH/expected.txt"
{
  echo "755 bin/velmora"
  echo "755 libexec/velmora/velmora"
  echo "644 share/applications/velmora.desktop"
  for n in 16 32 48 64 128 256; do echo "644 share/icons/hicolor/${n}x${n}/apps/velmora.png"; done
  echo "644 share/velmora/Data/D001"
  echo "644 share/velmora/Data/V001"
} | sort -k2 >"$expected"
(cd "$PREFIX" && find . -type f -o -type l | sed 's|^\./||' | sort | while read -r f; do
  echo "$(stat -c %a "$f") $f"
done) >"$SCRATCH/installed.txt"
diff "$expected" "$SCRATCH/installed.txt" >&2 || fail "the installed files or their modes are not as they should be"

desktop-file-validate "$PREFIX/share/applications/velmora.desktop" || fail "the menu entry does not validate"
for n in 16 32 48 64 128 256; do
  got="$(identify -format '%m %wx%h' "$PREFIX/share/icons/hicolor/${n}x${n}/apps/velmora.png" 2>/dev/null)"
  [ "$got" = "PNG ${n}x${n}" ] || fail "the ${n}x${n} icon is '$got'"
done
grep -qx "Exec=$PREFIX/bin/velmora" "$PREFIX/share/applications/velmora.desktop" ||
  fail "the menu entry does not start $PREFIX/bin/velmora"
grep -qx "program='$PREFIX/libexec/velmora/velmora'" "$PREFIX/bin/velmora" &&
  grep -qx "data='$PREFIX/share/velmora/Data'" "$PREFIX/bin/velmora" ||
  fail "the launcher does not point into $PREFIX"

checksums() { (cd "$PREFIX" && find . | sort | while read -r f; do
  if [ -f "$f" ]; then echo "$(stat -c %a "$f") $(sha256sum "$f")"; else echo "$(stat -c %a "$f") $f"; fi
done); }
chmod -R a-w "$PREFIX"
checksums >"$SCRATCH/before.txt"

# launch NAME ENV...: the installed launcher with no display, under env(1);
# the game then ends at once (EWN 01), after the launcher's work is done.
launch() {
  local name="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$PREFIX/bin/velmora" 2>"$SCRATCH/$name.err"
  echo $?
}

# --- the first start makes the player's folder and its link ----------------------------
PLAYER_HOME="$SCRATCH/home"
XDG="$SCRATCH/xdg"
mkdir -p "$PLAYER_HOME"
FOLDER="$XDG/velmora"
status="$(launch first HOME="$PLAYER_HOME" XDG_DATA_HOME="$XDG")"
[ "$status" = 1 ] && grep -q "EWN 01" "$SCRATCH/first.err" || fail "without a display the installed game did not end with EWN 01"
[ -d "$FOLDER/Settings" ] || fail "the launcher made no $FOLDER/Settings"
[ -L "$FOLDER/Data" ] && [ "$(readlink "$FOLDER/Data")" = "$PREFIX/share/velmora/Data" ] ||
  fail "the launcher made no link $FOLDER/Data to the installed data"
[ -e "$PLAYER_HOME/.local" ] && fail "with XDG_DATA_HOME set the launcher wrote into HOME"

# --- the installed game under Xvfb, its saved settings from the settings writer -----------
start_xvfb 1024x768x24
RUN_DIR="$FOLDER"  # write_settings writes there (and cleanup would remove it: reset below)
write_settings windowMode=0
RUN_DIR=""
link_inode="$(stat -c %i "$FOLDER/Data")"

# play_once NAME: starts the installed game, waits for its full-screen title
# (the saved window mode), quits with Escape and expects status 0.
play_once() {
  (HOME="$PLAYER_HOME" XDG_DATA_HOME="$XDG" exec "$PREFIX/bin/velmora" 2>"$SCRATCH/$1.err") &
  GAME_PID=$!
  game_window
  wait_geometry 1024x768
  wait_picture "$WID" "$1-loading"
  wait_change "$WID" "$1" "$SCREENS/$1-loading.png"
  press "$WID" Escape
  wait_exit
  [ "$STATUS" = 0 ] || fail "$1: exit status $STATUS after Escape"
  [ -f "$FOLDER/Settings/S000" ] && [ -f "$FOLDER/Settings/S002" ] || fail "$1: no S000 and S002 in $FOLDER/Settings"
  rm -f "$SCREENS/$1-loading.png"
}
play_once install-title
checksums >"$SCRATCH/after.txt"
diff "$SCRATCH/before.txt" "$SCRATCH/after.txt" >&2 || fail "the game changed its installation"

# --- a second start: folder, link and saved files as they were --------------------------
touch "$FOLDER/Settings/player-note"
play_once install-again
[ "$(stat -c %i "$FOLDER/Data")" = "$link_inode" ] || fail "the second start made the link again"
[ -f "$FOLDER/Settings/player-note" ] || fail "the second start lost a file of the player's"
rm -f "$SCREENS/install-again.png"
stop_xvfb

# --- the link follows the installation; a player's own Data stays -------------------------
ln -sfn "$SCRATCH/elsewhere" "$FOLDER/Data"
launch relink HOME="$PLAYER_HOME" XDG_DATA_HOME="$XDG" >/dev/null
[ "$(readlink "$FOLDER/Data")" = "$PREFIX/share/velmora/Data" ] || fail "a link to elsewhere was not pointed back"
OWN="$SCRATCH/own"
mkdir -p "$OWN/velmora/Data"
touch "$OWN/velmora/Data/mine"
launch own HOME="$PLAYER_HOME" XDG_DATA_HOME="$OWN" >/dev/null
[ -d "$OWN/velmora/Data" ] && [ ! -L "$OWN/velmora/Data" ] && [ -f "$OWN/velmora/Data/mine" ] ||
  fail "the launcher touched a Data folder of the player's own"

# --- a relative XDG_DATA_HOME is ignored; with no data home at all it says so -------------
status="$(launch relative HOME="$PLAYER_HOME" XDG_DATA_HOME="relative/data")"
[ -d "$PLAYER_HOME/.local/share/velmora/Settings" ] && [ -L "$PLAYER_HOME/.local/share/velmora/Data" ] ||
  fail "a relative XDG_DATA_HOME did not fall back to HOME/.local/share"
[ -e "relative" ] && fail "the launcher used the relative XDG_DATA_HOME"
status="$(launch nowhere -u HOME XDG_DATA_HOME="relative/data")"
[ "$status" = 1 ] || fail "with no data home the launcher ended with $status, not 1"
grep -q "^velmora: no folder for the saved games" "$SCRATCH/nowhere.err" || fail "with no data home the launcher said nothing"
touch "$SCRATCH/a-file"  # a folder under a file cannot be made, not even by root
status="$(launch unmakeable HOME="$PLAYER_HOME" XDG_DATA_HOME="$SCRATCH/a-file/data")"
[ "$status" = 1 ] && grep -q "^velmora: cannot make the folder" "$SCRATCH/unmakeable.err" ||
  fail "an unmakeable folder did not end the launcher with its message"
checksums >"$SCRATCH/after.txt"
diff "$SCRATCH/before.txt" "$SCRATCH/after.txt" >&2 || fail "the launcher changed the installation"
echo "install: files and modes, menu entry, icons, the launcher's folder and link, a read-only installation"
