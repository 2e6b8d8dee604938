#!/usr/bin/env bash
# Runs one harness scenario on an X server of its own at the sample game's 1366 x 768.
# A freshly started (or loaded) X server now and then refuses the first connection: the
# scenario starts again when that is why it ended before it began (a scenario that ran
# has left its files behind and is never run twice).
#   run_full_area.sh <harness> <scenario>
set -uo pipefail
harness=$1
scenario=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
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
exit $status
