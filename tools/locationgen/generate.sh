#!/usr/bin/env bash
# Runs locationgen.py on the engine and framework test fixtures (tests/data/content) from the
# repository root (standard-library Python only); the game's own places are drawn by tools/imagegen.
set -euo pipefail
cd "$(dirname "$0")/../.."
# needs: python3
python3 tools/locationgen/locationgen.py tests/data/content
