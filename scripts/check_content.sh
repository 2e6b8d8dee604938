#!/usr/bin/env bash
# Fails when a generated file of Content/ differs from what its generator in tools/ makes.
# Runs tools/generate_all.sh on a copy of the tree (tracked and new files, no build folders)
# and compares the copy's Content/ with this one, so the working tree is never touched.
# Generators skipped for a missing program are listed; their files are not checked.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# A fixed folder of this tree's own, so helper programs the generators build (fontgen) are
# only rebuilt when their sources change; the copy itself is made afresh every time.
work="$root/build-tools/content-check"
copy="$work/tree"
rm -rf "$copy"
mkdir -p "$copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -co --exclude-standard | tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$copy"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$copy"
fi

FONTGEN_BUILD="$work/fontgen" bash "$copy/tools/generate_all.sh" --parallel >"$work/log" 2>&1
status=$?
if [ $status -ne 0 ] && [ $status -ne 77 ]; then
  cat "$work/log"
  echo "content check: a generator failed"
  exit 1
fi

changed=$(cd "$copy" && find Content -type f | sort | while read -r file; do
  if [ ! -f "$root/$file" ]; then echo "  not committed: $file"
  elif ! cmp -s "$file" "$root/$file"; then echo "  differs: $file"; fi
done)
grep 'skipped' "$work/log" || true
if [ -n "$changed" ]; then
  echo "content check: generated files differ from what tools/generate_all.sh makes:"
  echo "$changed"
  echo "Run tools/generate_all.sh and commit the result; if the same generator gives other bytes"
  echo "on each run, make it deterministic (see the comment at the top of tools/generate_all.sh)."
  exit 1
fi
echo "content check: every generated file of Content/ matches its generator"
