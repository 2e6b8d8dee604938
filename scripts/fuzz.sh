#!/usr/bin/env bash
# Builds the fuzz programs (clang, libFuzzer + ASan + UBSan, build dir build-fuzz) and runs
# every reader for the given number of seconds, KGE_FUZZ_JOBS of them at a time (4 by
# default). Fails when a reader crashes, hangs on one input for more than 10 s, leaks or
# trips UBSan; the input that did it is left in build-fuzz/artifacts/<reader>/.
#   bash scripts/fuzz.sh 240            # every reader, four minutes each
#   bash scripts/fuzz.sh 30 font dialog # only these
# New inputs the runs find go to build-fuzz/corpus/<reader>/; the committed seeds in
# fuzz/corpus/<reader>/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:?usage: scripts/fuzz.sh <seconds> [reader...]}
shift
jobs=${KGE_FUZZ_JOBS:-4}
build=${KGE_FUZZ_BUILD_DIR:-build-fuzz}

bash scripts/install_deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_FUZZ=ON -DKGE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_programs

# reader -> program, from each program's own list.
declare -A programOf
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  while read -r reader; do
    programOf[$reader]=$program
  done < <(env -u KGE_FUZZ_READER "$program" 2>&1 | sed -n 's/^  //p' || true)
done
if [ $# -gt 0 ]; then readers=("$@"); else readers=($(printf '%s\n' "${!programOf[@]}" | sort)); fi
for reader in "${readers[@]}"; do
  [ -n "${programOf[$reader]:-}" ] || { echo "no fuzz program has a reader named $reader" >&2; exit 2; }
  [ -d "fuzz/corpus/$reader" ] || { echo "reader $reader has no seeds in fuzz/corpus/$reader" >&2; exit 2; }
done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy
# No window: the readers run without a display.
export SDL_VIDEODRIVER=dummy
# Readers that open profiles and settings keep them under the build folder.
export XDG_DATA_HOME="$root/$build/fuzz-home"
logs="$build/fuzz-logs"
mkdir -p "$logs" "$XDG_DATA_HOME"

run_reader() {
  local reader=$1 program=$2
  mkdir -p "$build/corpus/$reader" "$build/artifacts/$reader"
  KGE_FUZZ_READER=$reader "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build/artifacts/$reader/" \
    "$build/corpus/$reader" "fuzz/corpus/$reader" >"$logs/$reader.log" 2>&1
}
export -f run_reader
export seconds build logs

for reader in "${readers[@]}"; do printf '%s %s\n' "$reader" "${programOf[$reader]}"; done |
  xargs -P "$jobs" -L 1 bash -c 'run_reader "$0" "$1" && echo "$0 ok" || echo "$0 FAILED"' >"$logs/status.txt" || true

failed=0
printf '%-20s %12s  %s\n' reader executions result
for reader in "${readers[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$reader.log" | tail -1)
  result=$(grep -E "^$reader (ok|FAILED)$" "$logs/status.txt" | awk '{print $2}')
  printf '%-20s %12s  %s\n' "$reader" "${runs:-?}" "${result:-not run}"
  if [ "$result" != ok ]; then
    failed=1
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$logs/$reader.log" | head -5 | sed 's/^/    /'
  fi
done
[ "$failed" -eq 0 ]
