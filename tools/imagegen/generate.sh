#!/usr/bin/env bash
# Runs every picture generator of this folder (each *.py but the shared drawing module) from
# the repository root. A generator that joins the folder is run without being listed here.
# needs: python3:PIL
set -euo pipefail
cd "$(dirname "$0")/../.."
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
for script in tools/imagegen/*.py; do
  [ "$(basename "$script")" = drawing.py ] && continue
  "$python" "$script"
done
