#!/usr/bin/env bash
# needs: python3:PIL
# The world scenes' message dialog: its frame and its open and close animations.
set -euo pipefail
cd "$(dirname "$0")/../.."
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" tools/scenegen/generate.py
