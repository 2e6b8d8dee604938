#!/usr/bin/env bash
# Regenerates the pointers: the platform cursors of Content/Config/HardwareCursors.xml and
# the custom cursor pictures of Content/Images/Cursors/.
# needs: python3:PIL
set -euo pipefail
here=$(dirname "$0")
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" "$here/cursors.py" >/dev/null
"$python" "$here/pictures.py"
