#!/usr/bin/env bash
# Makes the three start-up logos of Content/Logos: the studio's picture, the engine's
# key-frame animation with its pictures, and the publisher's clip with sound, together
# with the clip files that show them.
# needs: python3:PIL ffmpeg sox
set -euo pipefail
cd "$(dirname "$0")/../.."
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" tools/logogen/logos.py
