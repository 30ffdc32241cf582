#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
# The game alone, its data and desktop icons: no tests, tools or benchmarks.
bash scripts/build.sh velmora velmora_data velmora_icons
cd build/run
exec ./velmora
