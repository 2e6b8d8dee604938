#!/usr/bin/env bash
# The two puzzles' pictures: the slider's board and tiles, the pin rack and its pins.
# needs: python3:PIL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" "$here/puzzles.py" "$root"

