#!/usr/bin/env bash
# Regenerates every generated file of Content/ from the generators in tools/.
#
# Every tools/<folder>/generate.sh joins by itself: the scripts run in name order, from the
# repository root. A script may name the programs it needs on a comment line
#   # needs: sox ffmpeg python3:PIL
# (python3:MODULE asks for a Python module); when one is missing the script is skipped and
# reported instead of failing. Outputs must be the same bytes on every run: sox runs in its
# repeatable mode (SOX_OPTS=-R below), ffmpeg needs -fflags +bitexact -flags:v +bitexact
# -flags:a +bitexact among its output options (after the inputs, before the output file),
# and nothing may embed the time, a random seed or a temporary path.
#
# With --parallel the generators run side by side (for checks on a tree whose generated
# files are all committed; a generator that reads another's output wants the plain order).
# Exit status: 0 when every generator ran, 1 when one failed, 77 when some were skipped.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

export SOX_OPTS=${SOX_OPTS:--R}
# Generators that build a helper program keep it beside this tree, not in a shared /tmp.
export FONTGEN_BUILD=${FONTGEN_BUILD:-$root/build-tools/fontgen}

has() {
  case $1 in
    python3:*)
      local module=${1#python3:}
      python3 -c "import $module" 2>/dev/null || /usr/bin/python3 -c "import $module" 2>/dev/null ;;
    *) command -v "$1" >/dev/null 2>&1 ;;
  esac
}

parallel=false
[ "${1:-}" = "--parallel" ] && parallel=true
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

failed=()
skipped=()
names=()
pids=()
for script in tools/*/generate.sh; do
  [ -f "$script" ] || continue
  name=$(basename "$(dirname "$script")")
  missing=()
  for need in $(sed -n 's/^# needs:\(.*\)$/\1/p' "$script"); do
    has "$need" || missing+=("$need")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== $name: skipped, missing ${missing[*]}"
    skipped+=("$name")
    continue
  fi
  if $parallel; then
    bash "$script" >"$logs/$name" 2>&1 &
    names+=("$name")
    pids+=($!)
  else
    echo "== $name"
    bash "$script" >/dev/null || failed+=("$name")
  fi
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "== ${names[$i]}"
  else
    echo "== ${names[$i]}: FAILED"
    cat "$logs/${names[$i]}"
    failed+=("${names[$i]}")
  fi
done

[ ${#skipped[@]} -gt 0 ] && echo "skipped (a program they need is missing): ${skipped[*]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
[ ${#skipped[@]} -gt 0 ] && exit 77
exit 0
