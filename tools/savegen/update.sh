#!/usr/bin/env bash
# Regenerates the prepared saves (Content/Config/KRV_SourceSaveGame, KRV_Save_*) from the
# data in Content/ with the game's own profile code. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${KGE_TEST_BUILD_DIR:-build-tests}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_SANITIZE=ON -DKGE_BUILD_TESTS=ON
fi
cmake --build "$build" -j6 --target savegen
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
ASAN_OPTIONS=detect_leaks=0 "$build/tools/savegen/savegen" "$fresh" > "$fresh.log" 2>&1 || {
  cat "$fresh.log"; rm -f "$fresh.log"; echo "savegen failed: Content/Config left as it was" >&2; exit 1; }
rm -f "$fresh.log"
for name in KRV_SourceSaveGame KRV_Save_Bimini KRV_Save_Island KRV_Save_Mexico KRV_Save_Egypt; do
  cp "$fresh/$name" "Content/Config/$name"
done
echo "Prepared saves written into Content/Config"
