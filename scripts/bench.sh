#!/usr/bin/env bash
# Builds the benchmark and the harness in a release build without sanitizers and runs
# the benchmark from the repository root on a virtual X server of 1366 x 768 (Mesa's
# software renderer), with SDL's dummy audio. Figures go to standard output; the game's
# own log of the run is kept in <build>/bench.log.
#   scripts/bench.sh [bench options]     e.g. --only text,widgets --rounds 5
# Build folder build-bench, or KGE_BENCH_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KGE_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKGE_SANITIZE=OFF -DKGE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"${KGE_BENCH_JOBS:-4}" --target bench harness >/dev/null

export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
log="$root/$build/bench.log"
status=0
xvfb-run -a -s "-screen 0 1366x768x24" \
  "$root/$build/bench/bench" --harness "$root/$build/tests/harness/harness" "$@" >"$log" 2>&1 || status=$?
grep '^bench:' "$log" || true
[ "$status" -eq 0 ] || echo "bench ended with status $status; see $log" >&2
exit "$status"
