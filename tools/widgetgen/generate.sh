#!/usr/bin/env bash
# Runs widgetgen.py on Content/ from the repository root (standard-library Python only).
set -euo pipefail
cd "$(dirname "$0")/../.."
# needs: python3
python3 tools/widgetgen/widgetgen.py Content
