#!/usr/bin/env bash
# The puzzle sounds: a wooden tile sliding, a pin lifted, two pins exchanged, and the
# chime when the hatch pins are all in place. Made with sox; short 22 kHz mono files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../Content/Sounds"
mkdir -p "$out"
s() { sox -V1 -D "$@"; }
s -n -r 22050 -c 1 "$out/SlideTile.wav" synth 0.16 brownnoise lowpass 1400 fade q 0.01 0.16 0.08 vol 0.8
s -n -r 22050 -c 1 "$out/PinSelected.wav" synth 0.09 triangle 660 fade q 0.005 0.09 0.05 vol 0.5
s -n -r 22050 -c 1 "$out/SwitchPin.wav" synth 0.07 triangle 520 synth 0.07 triangle 780 fade q 0.005 0.14 0.06 vol 0.5 pad 0 0.07
s -n -r 22050 -c 1 "$out/MgFinished.wav" synth 0.9 pluck C5 pluck E5 pluck G5 delay 0 0.12 0.24 remix - fade q 0.01 0.9 0.5 norm -3
