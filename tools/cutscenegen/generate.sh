#!/usr/bin/env bash
# Makes the cut-scene pictures and the storm video (5 s, 320 x 240, 10 fps, Theora, with
# wind, rain and thunder in Vorbis 44.1 kHz stereo) from the frames cutscenes.py draws.
# needs: python3:PIL sox ffmpeg
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
export SOX_OPTS=${SOX_OPTS:--R}
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi
"$python" "$here/cutscenes.py" "$root" "$frames"

sound="$frames/storm.wav"
# Wind and rain as filtered noise, two thunder claps where the lightning flashes.
sox -n -r 44100 -c 2 "$frames/wind.wav" synth 5 brownnoise vol 0.5 lowpass 900
sox -n -r 44100 -c 2 "$frames/thunder.wav" synth 1.2 brownnoise vol 0.9 lowpass 250 fade q 0.02 1.2 1.0
sox "$frames/thunder.wav" "$frames/thunder1.wav" pad 1.2
sox "$frames/thunder.wav" "$frames/thunder2.wav" pad 3.1
sox -m "$frames/wind.wav" "$frames/thunder1.wav" "$frames/thunder2.wav" "$sound" trim 0 5 norm -3

mkdir -p "$root/Content/Videos"
ffmpeg -hide_banner -loglevel error -y -framerate 10 -i "$frames/frame%03d.png" -i "$sound" \
  -c:v libtheora -q:v 6 -pix_fmt yuv420p -c:a libvorbis -q:a 1 -ac 2 -ar 44100 -shortest \
  -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "$root/Content/Videos/Storm.ogv"
