#!/usr/bin/env bash
# Renders the contact sheet of every picture in the data archive into
# build/screens/contact/ (needs no display).
set -euo pipefail
BUILD_DIR="$(cd "$1" && pwd)"
OUT="$BUILD_DIR/screens/contact"
rm -rf "$OUT"
mkdir -p "$OUT"
"$BUILD_DIR/tools/contact-sheet" "$BUILD_DIR/run/Data/D001" "$OUT"
ls "$OUT"/contact_*.png >/dev/null 2>&1 || { echo "FAIL: no contact sheet pages" >&2; exit 1; }
echo "contact sheet: $(ls "$OUT"/contact_*.png | wc -l) pages in $OUT"
