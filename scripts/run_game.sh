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
echo "The engine and the adventure framework are built, but the game layer (start-up, menus,"
echo "scenes) is not there yet, so there is no game to start. 'bash scripts/run_tests.sh' plays"
echo "the sample content end to end under a virtual display."
