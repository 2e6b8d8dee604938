#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# As root it runs apt-get itself; otherwise it prints the line to run and fails.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libglew-dev
  libtinyxml-dev libutfcpp-dev
  libogg-dev libvorbis-dev libtheora-dev
  libfreetype-dev libpng-dev fonts-dejavu-core
  libgtest-dev
  xvfb xauth xdotool
)
# Only the content generators need these; pass --tools to get them too. The fuzz
# programs (--fuzz) are built with clang, whose package brings libFuzzer.
for option in "$@"; do
  case "$option" in
    --tools) packages+=(ffmpeg sox vorbis-tools imagemagick webp python3-pil) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing+=("$p") ;;
  esac
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
