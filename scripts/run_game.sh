#!/usr/bin/env bash
# Builds the project and starts the game on the sample content in Content/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_deps.sh

build=${KGE_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKGE_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)"

# The game reads Content/ relative to the working folder: start it from the repository root.
exec "$build/game/KRV" "$@"
