#!/usr/bin/env bash
# Configures and builds into build/ (the program ends up in build/run/).
#   scripts/build.sh [--werror] [TARGET ...]
# With targets only those are built (play.sh: the program and its data);
# without, everything: tools, tests and benchmarks. --werror makes every
# warning in our own code an error (test.sh); third-party headers are
# included as system headers and stay out of it.
set -euo pipefail
cd "$(dirname "$0")/.."
CONFIG=()
if [ "${1:-}" = "--werror" ]; then
  CONFIG+=(-DVELMORA_WERROR=ON)
  shift
fi
GEN=""
command -v ninja >/dev/null && GEN="-G Ninja"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build $GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIG[@]}"
elif [ ${#CONFIG[@]} -gt 0 ]; then
  cmake -S . -B build "${CONFIG[@]}" >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
mkdir -p build/run/Settings build/run/Data
