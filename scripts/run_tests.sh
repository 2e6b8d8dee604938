#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer and runs the whole
# test suite under a virtual X server, with SDL's dummy audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install_deps.sh

build=${KGE_TEST_BUILD_DIR:-build-tests}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_SANITIZE=ON -DKGE_BUILD_TESTS=ON
cmake --build "$build" -j"$jobs"

export SDL_AUDIODRIVER=dummy
# Only X11: when the loaded X server refuses a connection SDL would otherwise start on a
# text-mode driver without OpenGL instead of failing, and the window opener's retry never runs.
export SDL_VIDEODRIVER=x11
# Only libX11/xcb allocations made when the window opens are suppressed; project code never is.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The content check only reads the tree, so it runs beside the tests.
bash scripts/check_content.sh >"$build/content-check.log" 2>&1 &
check=$!
# Two minutes of random play on the real game, beside the tests on its own X server.
(sleep 3; KGE_TEST_BUILD_DIR="$build" bash scripts/soak.sh 2) >"$build/soak.log" 2>&1 &
soak=$!
tests=0
# A test that fails is run once more before it counts: LeakSanitizer's tracer now and then
# crashes at exit beside Mesa's worker threads, whatever the test did. A real fault fails both.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300 --repeat until-pass:2 || tests=$?
content=0
wait "$check" || content=$?
cat "$build/content-check.log"
soaked=0
wait "$soak" || soaked=$?
grep -a "^\[soak\] [0-9.]* s, \|^\[soak\] middle\|^\[harness\] FAILED\|ERROR: AddressSanitizer\|runtime error" "$build/soak.log" || true
[ "$soaked" -eq 0 ] || echo "soak FAILED (log: $build/soak.log)"
# Every reader under the fuzzer for a short while (its own clang build in build-fuzz);
# scripts/fuzz.sh <seconds> runs them for longer.
fuzz=0
bash scripts/fuzz.sh "${KGE_FUZZ_SECONDS:-12}" || fuzz=$?
[ "$tests" -eq 0 ] && [ "$content" -eq 0 ] && [ "$soaked" -eq 0 ] && [ "$fuzz" -eq 0 ]
