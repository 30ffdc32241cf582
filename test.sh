#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, window
# tests under Xvfb, and short bounded fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")"
ROOT="$(pwd)"
bash scripts/deps.sh
bash scripts/build.sh --werror

echo "== unit tests"
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600)

echo "== window tests (Xvfb)"
shopt -s nullglob
for t in tests/window/*.sh; do
  echo "-- $t"
  bash "$t" "$ROOT/build"
done

echo "== fuzzing (short runs)"
GEN=""
command -v ninja >/dev/null && GEN="-G Ninja"
[ -f build-fuzz/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz $GEN -DVELMORA_FUZZ=ON -DVELMORA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"
for f in build-fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  echo "-- $name"
  if [ -d "$seeds" ]; then
    "$f" -max_total_time=30 -rss_limit_mb=2048 "$corpus" "$seeds"
  else
    "$f" -max_total_time=30 -rss_limit_mb=2048 "$corpus"
  fi
done
echo "== all tests passed"
