#!/usr/bin/env bash
# Builds the project and starts the game on the sample content in Content/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_deps.sh

build=${KGE_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKGE_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)"

if [ -x "$build/game/KRV" ]; then
  exec "$build/game/KRV"
fi
echo "The game layer is not built yet: starting the engine's test harness on the sample content instead."
exec "$build/tests/harness/kge_harness" "$@"
