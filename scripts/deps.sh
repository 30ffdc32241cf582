#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, on a
# machine with only the base system: packages are installed without their
# recommendations, so everything used is named here (xfonts-base, for one, is
# only a recommendation of xvfb, yet SDL's X11 message boxes need its fonts).
set -euo pipefail
PKGS="build-essential cmake pkg-config ninja-build libsdl2-dev libgl1-mesa-dev libgl1-mesa-dri
 libvorbis-dev libcurl4-openssl-dev zlib1g-dev libcairo2-dev fonts-dejavu-core
 libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
 xvfb xauth xfonts-base x11-apps x11-utils imagemagick xdotool desktop-file-utils python3"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
