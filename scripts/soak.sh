#!/usr/bin/env bash
# Plays the real game on the sample content with seeded random input (clicks, drags, keys,
# Alt+Return, focus changes, window close and the quit dialog's back button) for the
# minutes asked, built with AddressSanitizer + UndefinedBehaviorSanitizer, on an X server
# of its own at 1366 x 768. Fails on a crash, a sanitizer report, the game ending, or memory
# that keeps growing after warm-up; prints the peak and the growth.
#   scripts/soak.sh [minutes] [seed]      default 2 minutes, seed 1
# Builds the harness first (build folder build-tests, or KGE_TEST_BUILD_DIR); the whole log
# is kept in <build>/test-output/soak/soak.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KGE_TEST_BUILD_DIR:-build-tests}
minutes=${1:-2}
seed=${2:-1}
if ! [[ "$minutes" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ]; then
  echo "usage: scripts/soak.sh [minutes] [seed]   (whole numbers, at least one minute)" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_SANITIZE=ON -DKGE_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$build" -j4 --target harness >/dev/null

export XDG_DATA_HOME="$root/$build/test-home/soak"
export KGE_TEST_OUTPUT="$root/$build/test-output/soak"
rm -rf "$XDG_DATA_HOME" "$KGE_TEST_OUTPUT"
mkdir -p "$XDG_DATA_HOME" "$KGE_TEST_OUTPUT"
# Leak checks off: the program ends through SDL_Quit (see tests/harness/README.md); the
# soak's own memory figures stand for them.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
export KGE_SOAK_SECONDS=$((minutes * 60))
export KGE_SOAK_SEED=$seed
bash tests/harness/run_full_area.sh "$root/$build/tests/harness/harness" game_soak | tee "$KGE_TEST_OUTPUT/soak.log"
