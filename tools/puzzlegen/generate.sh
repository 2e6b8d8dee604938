#!/usr/bin/env bash
# The two puzzles' pictures (puzzles.py) and sounds: a wooden tile sliding, a pin lifted,
# two pins exchanged, and the chime when the hatch pins are all in place (short 22 kHz
# mono files made with sox).
# needs: python3:PIL sox
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export SOX_OPTS=${SOX_OPTS:--R}
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" "$here/puzzles.py" "$root"

out="$root/Content/Sounds"
mkdir -p "$out"
s() { sox -V1 "$@"; }
s -n -r 22050 -c 1 -b 16 "$out/SlideTile.wav" synth 0.16 brownnoise lowpass 1400 fade q 0.01 0.16 0.08 vol 0.8
s -n -r 22050 -c 1 -b 16 "$out/PinSelected.wav" synth 0.09 triangle 660 fade q 0.005 0.09 0.05 vol 0.5
s -n -r 22050 -c 1 -b 16 "$out/SwitchPin.wav" synth 0.07 triangle 520 synth 0.07 triangle 780 fade q 0.005 0.14 0.06 vol 0.5 pad 0 0.07
s -n -r 22050 -c 1 -b 16 "$out/MgFinished.wav" synth 0.9 pluck C5 pluck E5 pluck G5 delay 0 0.12 0.24 remix - fade q 0.01 0.9 0.5 norm -3
