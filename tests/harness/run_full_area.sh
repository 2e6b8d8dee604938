#!/usr/bin/env bash
# Runs harness scenarios one after the other, each on an X server of its own at the sample
# game's 1366 x 768, stopping at the first that fails. --fresh-home empties $XDG_DATA_HOME
# (and $KGE_TEST_OUTPUT, so the pictures kept are this run's) first, for runs that start as
# a first start and go on over several starts. --no-errors also fails a scenario whose game
# logged an ERROR line.
# A freshly started (or loaded) X server now and then refuses the first connection: a
# scenario starts again when that is why it ended before it began (a scenario that ran
# has left its files behind and is never run twice).
#   run_full_area.sh <harness> [--fresh-home] [--no-errors] <scenario>...
set -uo pipefail
harness=$1
shift
if [ "${1:-}" = "--fresh-home" ]; then
  shift
  [ -n "${XDG_DATA_HOME:-}" ] && rm -rf "$XDG_DATA_HOME"
  [ -n "${KGE_TEST_OUTPUT:-}" ] && rm -rf "$KGE_TEST_OUTPUT"
fi
no_errors=false
if [ "${1:-}" = "--no-errors" ]; then
  shift
  no_errors=true
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for scenario in "$@"; do
  status=1
  for start in 1 2 3; do
    xvfb-run -a -s "-screen 0 1366x768x24" "$harness" --scenario "$scenario" > "$log" 2>&1
    status=$?
    grep -q "^\[harness\]" "$log" && break
    grep -q "open X11 display" "$log" || break
    echo "[harness] the X server refused the connection (start $start)"
    sleep 1
  done
  cat "$log"
  [ "$status" -eq 0 ] || exit $status
  if $no_errors; then
    errors=$(grep -E '^- .* ERROR: ' "$log")
    if [ -n "$errors" ]; then
      echo "[harness] scenario $scenario: the game logged errors:"
      echo "$errors"
      exit 1
    fi
  fi
done
exit 0
