#!/bin/sh
# Regenerates Content/Config/HardwareCursors.xml.
# needs: python3
set -e
exec python3 "$(dirname "$0")/cursors.py"
