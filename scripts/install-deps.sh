#!/usr/bin/env bash
# Installs every Debian 12 package the build, the game and the tests need.
# Safe to run again: packages already present are left alone.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev libgl-dev
  libjpeg62-turbo-dev libpng-dev libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri mesa-utils valgrind
  fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
