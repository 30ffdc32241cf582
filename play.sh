#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh velmora velmora_data  # the game alone: no tests, tools or benchmarks
cd build/run
exec ./velmora
