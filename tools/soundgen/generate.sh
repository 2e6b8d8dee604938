#!/bin/sh
# Makes the game's sound effects, ambient sounds and music with sox (repeatable mode, so
# every run writes the same bytes) and oggenc (fixed stream serials). Outputs are small
# and committed:
#   Content/Sounds/*.wav, *.ogg      effects of the catalogue Content/Config/Sfx.xml
#   Content/Sounds/Ambient/*         ambient sounds of Content/Config/AmbientSounds.xml
#   Content/Music/*.ogg              tracks of Content/Config/AmbientMusic.xml
# needs: sox oggenc
set -eu
# Repeatable mode for every sox call (dither and stream serials included).
export SOX_OPTS=${SOX_OPTS:--R}

root=$(cd "$(dirname "$0")/../.." && pwd)
sounds="$root/Content/Sounds"
ambient="$sounds/Ambient"
music="$root/Content/Music"
mkdir -p "$sounds" "$ambient" "$music"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=22050
fx() {  # fx NAME.wav sox-effects...: one mono 16-bit effect
  out=$1
  shift
  sox -R -n -r $rate -c 1 -b 16 "$out" "$@"
}
serial=1
ogg() {  # ogg IN.wav OUT.ogg: Vorbis at low quality with a fixed serial
  serial=$((serial + 1))
  oggenc -Q -q 0 -s $serial -o "$2" "$1"
}

# ---- effects ------------------------------------------------------------------------
fx "$sounds/BtnOver.wav" synth 0.08 sine 1320 fade h 0.005 0.08 0.05 gain -n -10
fx "$sounds/BtnClick1.wav" synth 0.05 pinknoise gain -6 fade q 0.002 0.05 0.04 highpass 900 gain -n -4
fx "$sounds/BtnClick2.wav" synth 0.05 pinknoise gain -6 fade q 0.002 0.05 0.04 bandpass 2400 600 gain -n -2
fx "$sounds/Checkbox.wav" synth 0.06 square 880 gain -14 fade q 0.002 0.06 0.05 lowpass 3000
fx "$sounds/PickUp.wav" synth 0.35 sine 520-1560 fade q 0.01 0.35 0.12 gain -n -6
fx "$sounds/VideoPopup.wav" synth 0.5 pinknoise gain -6 fade h 0.15 0.5 0.3 bandpass 1200 800 gain -n -6
fx "$sounds/JournalAdded.wav" synth 0.6 pluck E5 pluck mix B5 fade q 0.01 0.6 0.3 gain -n -6
fx "$sounds/PageFlip.wav" synth 0.3 pinknoise gain -6 fade q 0.02 0.3 0.2 bandpass 3000 2000 gain -n -8
fx "$sounds/SlideTile.wav" synth 0.22 brownnoise gain -6 fade q 0.02 0.22 0.1 lowpass 700 gain -n -2
fx "$sounds/PinSelected.wav" synth 0.1 triangle 990 fade q 0.005 0.1 0.06 gain -n -8
fx "$sounds/SwitchPin.wav" synth 0.09 triangle 660 fade q 0.005 0.09 0.05 pad 0 0.04 repeat 1 gain -n -8
fx "$sounds/MapOpen.wav" synth 0.45 brownnoise gain -6 fade h 0.05 0.45 0.25 highpass 400 tremolo 18 60 gain -n -6
fx "$sounds/Anvil.wav" synth 0.9 sine 720 sine mix 1810 fade p 0.002 0.9 0.85 gain -n -6
fx "$sounds/Winch.wav" synth 0.03 square 300 fade q 0.001 0.03 0.02 pad 0 0.07 gain -12 repeat 7 lowpass 2000
fx "$sounds/Chime.wav" synth 1.2 pluck A5 fade q 0.005 1.2 0.9 gain -n -6
fx "$sounds/JournalOpen.wav" synth 0.35 pinknoise gain -6 fade q 0.02 0.35 0.25 bandpass 1800 1200 gain -n -8
fx "$sounds/JournalClose.wav" synth 0.2 brownnoise gain -6 fade q 0.005 0.2 0.15 lowpass 900 gain -n -4
fx "$sounds/Bell.wav" synth 1.6 sine 523 sine mix 1318 fade p 0.003 1.6 1.5 gain -n -8

# Main-menu voice-over stand-in: a falling three-note call (2 s).
fx "$tmp/voice.wav" synth 0.5 pluck G4 pluck mix E4 pad 0 1.5
fx "$tmp/voice2.wav" synth 0.6 pluck C4 pad 0.9 0.5
sox -m "$tmp/voice.wav" "$tmp/voice2.wav" "$tmp/voice3.wav" gain -4 trim 0 2
ogg "$tmp/voice3.wav" "$sounds/MenuVoice.ogg"
# Loops: whole cycles of every partial in the loop's length, so the seam is silent.
fx "$tmp/engine.wav" synth 4 sine 55 sine mix 110 tremolo 6 40 gain -n -10
ogg "$tmp/engine.wav" "$sounds/MenuEngineLoop.ogg"
fx "$tmp/foghorn.wav" synth 3 sawtooth 82 lowpass 400 tremolo 1 30 gain -n -8
ogg "$tmp/foghorn.wav" "$sounds/Foghorn.ogg"
fx "$tmp/done.wav" synth 0.18 pluck C5 pad 0 0.02
fx "$tmp/done2.wav" synth 0.18 pluck E5 pad 0 0.02
fx "$tmp/done3.wav" synth 0.8 pluck G5 fade q 0.005 0.8 0.6
sox "$tmp/done.wav" "$tmp/done2.wav" "$tmp/done3.wav" "$sounds/MgFinished.wav" gain -4

# ---- ambient sounds -----------------------------------------------------------------
fx "$ambient/Gulls.wav" synth 0.22 sine 1500-900 fade q 0.02 0.22 0.1 pad 0 0.12 repeat 2 gain -n -12
fx "$tmp/Waves.wav" synth 4 pinknoise gain -6 lowpass 900 tremolo 0.5 80 fade h 0.5 4 1 gain -n -10
ogg "$tmp/Waves.wav" "$ambient/Waves.ogg"
fx "$tmp/Bell.wav" synth 2 sine 392 sine mix 988 fade p 0.003 2 1.9 gain -n -12
ogg "$tmp/Bell.wav" "$ambient/Bell.ogg"
fx "$ambient/Hammer.wav" synth 0.12 sine 900 sine mix 2300 fade p 0.001 0.12 0.11 pad 0 0.5 repeat 1 gain -n -10
fx "$ambient/Creak.wav" synth 0.9 sawtooth 110-160 lowpass 600 tremolo 22 70 fade h 0.1 0.9 0.3 gain -n -14
fx "$tmp/Water.wav" synth 3 brownnoise gain -6 lowpass 500 tremolo 3 40 fade h 0.4 3 0.6 gain -n -10
ogg "$tmp/Water.wav" "$ambient/Water.ogg"
fx "$ambient/Bird.wav" synth 0.09 sine 2600-3400 fade q 0.01 0.09 0.04 pad 0 0.06 repeat 3 gain -n -14
fx "$tmp/Wind.wav" synth 4 pinknoise gain -6 bandpass 500 400 tremolo 0.3 70 fade h 0.8 4 1.2 gain -n -10
ogg "$tmp/Wind.wav" "$ambient/Wind.ogg"

# ---- music ----------------------------------------------------------------------------
mrate=22050
line() {  # line OUT.wav WAVE GAIN NOTE:SECONDS...: a melody line, "r" rests
  out=$1
  wave=$2
  gain=$3
  shift 3
  i=0
  parts=""
  for token in "$@"; do
    note=${token%%:*}
    len=${token#*:}
    part="$tmp/part$i.wav"
    if [ "$note" = r ]; then
      sox -R -n -r $mrate -c 1 -b 16 "$part" trim 0 "$len"
    else
      sox -R -n -r $mrate -c 1 -b 16 "$part" synth "$len" "$wave" "$note" fade q 0.01 "$len" 0.08 gain "$gain"
    fi
    parts="$parts $part"
    i=$((i + 1))
  done
  # shellcheck disable=SC2086
  sox $parts "$out"
}
track() {  # track OUT.ogg MELODY.wav BASS.wav: the two lines mixed, then Vorbis
  sox -m "$2" "$3" "$tmp/track.wav" gain -n -3
  ogg "$tmp/track.wav" "$1"
}

# Main menu: a calm arpeggio in C over a slow bass (12.8 s).
line "$tmp/m.wav" pluck -10 C4:0.4 E4:0.4 G4:0.4 C5:0.4 A3:0.4 C4:0.4 E4:0.4 A4:0.4 F3:0.4 A3:0.4 C4:0.4 F4:0.4 \
  G3:0.4 B3:0.4 D4:0.4 G4:0.4 C4:0.4 E4:0.4 G4:0.4 C5:0.4 A3:0.4 C4:0.4 E4:0.4 A4:0.4 F3:0.4 A3:0.4 C4:0.4 \
  F4:0.4 G3:0.4 D4:0.4 G4:0.4 C5:0.4
line "$tmp/b.wav" sine -16 C3:1.6 A2:1.6 F2:1.6 G2:1.6 C3:1.6 A2:1.6 F2:1.6 G2:1.6
track "$music/Menu.ogg" "$tmp/m.wav" "$tmp/b.wav"

# Voyage A: a sea-shanty lilt in D minor (9.6 s).
line "$tmp/m.wav" pluck -9 D4:0.6 F4:0.3 A4:0.3 D5:0.6 C5:0.3 A4:0.3 Bb4:0.6 G4:0.3 E4:0.3 A4:1.2 \
  D4:0.6 F4:0.3 A4:0.3 C5:0.6 A4:0.3 F4:0.3 E4:0.6 C4:0.3 E4:0.3 D4:1.2
line "$tmp/b.wav" triangle -18 D3:1.2 D3:1.2 G2:1.2 A2:1.2 D3:1.2 F2:1.2 C3:1.2 D3:1.2
track "$music/VoyageA.ogg" "$tmp/m.wav" "$tmp/b.wav"

# Voyage B: brighter, in G (9.6 s).
line "$tmp/m.wav" pluck -9 G4:0.3 B4:0.3 D5:0.6 B4:0.3 G4:0.3 A4:0.6 C5:0.3 A4:0.3 F#4:0.6 D4:0.6 \
  G4:0.3 B4:0.3 D5:0.6 E5:0.3 D5:0.3 C5:0.6 A4:0.3 F#4:0.3 G4:1.2 r:0.6
line "$tmp/b.wav" sine -16 G2:1.2 G2:1.2 D3:1.2 D3:1.2 G2:1.2 C3:1.2 D3:1.2 G2:1.2
track "$music/VoyageB.ogg" "$tmp/m.wav" "$tmp/b.wav"

# Shared between the voyage and the temple: slow and open, in A minor (12.8 s).
line "$tmp/m.wav" pluck -9 A4:0.8 E5:0.8 C5:0.8 B4:0.8 A4:0.8 G4:0.8 E4:1.6 F4:0.8 A4:0.8 C5:0.8 B4:0.8 \
  A4:0.8 E4:0.8 A4:1.6
line "$tmp/b.wav" sine -15 A2:3.2 F2:3.2 D2:3.2 E2:3.2
track "$music/Shared.ogg" "$tmp/m.wav" "$tmp/b.wav"

# Temple: low and sparse, in E phrygian (12.8 s).
line "$tmp/m.wav" pluck -8 E4:1.2 F4:0.4 E4:0.8 r:0.8 B3:0.8 C4:0.8 E4:1.6 G4:0.8 F4:0.8 E4:0.8 D4:0.8 \
  E4:2.4
line "$tmp/b.wav" sine -14 E2:6.4 E2:6.4
track "$music/Temple.ogg" "$tmp/m.wav" "$tmp/b.wav"

# Puzzle: a light ticking figure in F (9.6 s).
line "$tmp/m.wav" pluck -10 F4:0.2 A4:0.2 C5:0.2 A4:0.2 F4:0.2 A4:0.2 C5:0.2 A4:0.2 G4:0.2 Bb4:0.2 D5:0.2 \
  Bb4:0.2 G4:0.2 Bb4:0.2 D5:0.2 Bb4:0.2 A4:0.2 C5:0.2 F5:0.2 C5:0.2 A4:0.2 C5:0.2 F5:0.2 C5:0.2 \
  C4:0.2 E4:0.2 G4:0.2 E4:0.2 C4:0.2 E4:0.2 G4:0.2 E4:0.2 F4:0.2 A4:0.2 C5:0.2 A4:0.2 F4:0.8 r:1.6 \
  F4:0.2 A4:0.2 C5:0.2 A4:0.2 F4:0.2 A4:0.2 C5:0.2 A4:0.2
line "$tmp/b.wav" triangle -18 F2:1.6 G2:1.6 A2:1.6 C3:1.6 F2:1.6 F2:1.6
track "$music/Puzzle.ogg" "$tmp/m.wav" "$tmp/b.wav"

ls -l "$sounds" "$ambient" "$music"
