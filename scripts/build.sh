#!/usr/bin/env bash
# Configures and builds into build/ (the program ends up in build/run/).
set -euo pipefail
cd "$(dirname "$0")/.."
GEN=""
command -v ninja >/dev/null && GEN="-G Ninja"
[ -f build/CMakeCache.txt ] || cmake -S . -B build $GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
mkdir -p build/run/Settings build/run/Data
