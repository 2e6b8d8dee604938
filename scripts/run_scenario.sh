#!/usr/bin/env bash
# Runs one end-to-end scenario the way its CTest entry does: from the repository root, with
# a private XDG_DATA_HOME and output folder, SDL's dummy audio, leak checks off (the program
# ends through SDL_Quit), SDL on X11 only and a virtual X server of 1280 x 1024.
#   scripts/run_scenario.sh <name>     e.g. quit_dialog; --list prints the names
# Builds the harness first (build folder build-tests, or KGE_TEST_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KGE_TEST_BUILD_DIR:-build-tests}
if [ $# -ne 1 ]; then
  echo "usage: scripts/run_scenario.sh <name> | --list" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_SANITIZE=ON -DKGE_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$build" -j6 --target harness >/dev/null

harness="$root/$build/tests/harness/harness"
if [ "$1" = "--list" ]; then
  exec "$harness" --list
fi
name=harness_$1
export XDG_DATA_HOME="$root/$build/test-home/$name"
export KGE_TEST_OUTPUT="$root/$build/test-output/$name"
export ASAN_OPTIONS=detect_leaks=0
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
mkdir -p "$XDG_DATA_HOME" "$KGE_TEST_OUTPUT"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$harness" --scenario "$1"
