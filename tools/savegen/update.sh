#!/usr/bin/env bash
# Regenerates the prepared saves (Content/Config/KRV_SourceSaveGame, KRV_Save_*) from the
# data in Content/ and copies them into Content/Config. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${KGE_TEST_BUILD_DIR:-build-tests}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKGE_SANITIZE=ON -DKGE_BUILD_TESTS=ON
fi
cmake --build "$build" -j6 --target update_prepared_saves
