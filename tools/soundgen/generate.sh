#!/bin/sh
# Makes the sample sound effects and music of Content/ with sox (ffmpeg as a fallback).
# Run from anywhere; outputs are small and committed:
#   Content/Sounds/{Click,Hover,PickUp}.wav  mono 22050 Hz 16-bit, each under 0.5 s
#   Content/Music/Theme.ogg                  a few seconds of Ogg Vorbis, low bitrate
# needs: sox
set -eu
# Repeatable mode: fixed dither and stream serials, the same bytes on every run.
export SOX_OPTS=${SOX_OPTS:--R}

root=$(cd "$(dirname "$0")/../.." && pwd)
sounds="$root/Content/Sounds"
music="$root/Content/Music"
mkdir -p "$sounds" "$music"

if command -v sox >/dev/null 2>&1; then
  # Click: a very short filtered noise burst with a fast decay.
  sox -n -r 22050 -c 1 -b 16 "$sounds/Click.wav" \
    synth 0.04 pinknoise fade q 0.002 0.04 0.03 highpass 800 gain -4
  # Hover: a soft high blip.
  sox -n -r 22050 -c 1 -b 16 "$sounds/Hover.wav" \
    synth 0.12 sine 1320 fade h 0.01 0.12 0.08 gain -9
  # Pick-up: a rising two-part chirp.
  sox -n -r 22050 -c 1 -b 16 "$sounds/PickUp.wav" \
    synth 0.35 sine 520-1560 synth 0.35 sine amod 12 60 fade q 0.01 0.35 0.12 gain -6
  # Theme: four bars of a slow arpeggio over a drone, mono 22050 Hz, Vorbis quality 0.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  i=0
  for note in C4 E4 G4 C5 A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4; do
    sox -n -r 22050 -c 1 -b 16 "$tmp/n$(printf %02d $i).wav" \
      synth 0.3 pluck "$note" fade q 0.005 0.3 0.2 gain -10
    i=$((i + 1))
  done
  sox "$tmp"/n*.wav "$tmp/melody.wav"
  sox -n -r 22050 -c 1 -b 16 "$tmp/drone.wav" synth 4.8 sine C3 sine G3 fade h 0.5 4.8 1 gain -20
  sox -m "$tmp/melody.wav" "$tmp/drone.wav" -C 0 "$music/Theme.ogg"
else
  ffmpeg -loglevel error -y -f lavfi -i "anoisesrc=d=0.04:c=pink:a=0.5,highpass=f=800,afade=t=out:d=0.03" \
    -ar 22050 -ac 1 -c:a pcm_s16le "$sounds/Click.wav"
  ffmpeg -loglevel error -y -f lavfi -i "sine=f=1320:d=0.12,volume=0.3,afade=t=out:st=0.04:d=0.08" \
    -ar 22050 -ac 1 -c:a pcm_s16le "$sounds/Hover.wav"
  ffmpeg -loglevel error -y -f lavfi -i "aevalsrc='0.5*sin(2*PI*(520+1486*t)*t)':d=0.35,afade=t=out:st=0.23:d=0.12" \
    -ar 22050 -ac 1 -c:a pcm_s16le "$sounds/PickUp.wav"
  ffmpeg -loglevel error -y -f lavfi -i "sine=f=262:d=4.8,volume=0.2" \
    -ar 22050 -ac 1 -c:a libvorbis -q:a 0 "$music/Theme.ogg"
fi

# Other generators of this folder (*.sh, *.py) join without being listed here.
for other in "$(dirname "$0")"/*.sh "$(dirname "$0")"/*.py; do
  [ -f "$other" ] && [ "$(basename "$other")" != generate.sh ] || continue
  case $other in *.py) python3 "$other" ;; *) sh "$other" ;; esac
done

ls -l "$sounds" "$music"
