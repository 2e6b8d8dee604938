#!/usr/bin/env bash
# Makes the videos with Debian's ffmpeg (libtheora, libvorbis): the test clips of the video
# kit in tests/data/content/Videos here, the game's own clips by the other scripts of this
# folder. Colours.ogv: 3 s at 160x120, 25 fps, one solid colour per second (red, green, blue)
# with a 440 Hz tone (44100 Hz stereo); ColoursSilent.ogv: the same without sound;
# Quadrants.ogv: 1 s at 162x120 (a row width that is not a multiple of 4) in four
# coloured quarters, to show rows shearing or the picture flipping; ShortSound.ogv:
# 2 s of picture with only 1 s of tone.
# needs: ffmpeg
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/data/content/Videos"
mkdir -p "$out"

# Bit-exact output (no random stream serials, no encoder version), so every run gives the
# same bytes; these are output options and must stand just before the output file.
ff() {
  ffmpeg -hide_banner -loglevel error -y "${@:1:$#-1}" \
    -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "${@: -1}"
}
theora=(-c:v libtheora -q:v 5 -pix_fmt yuv420p)
vorbis=(-c:a libvorbis -q:a 0 -ac 2 -ar 44100)

colours="color=c=red:s=160x120:r=25:d=1[a];color=c=lime:s=160x120:r=25:d=1[b];\
color=c=blue:s=160x120:r=25:d=1[c];[a][b][c]concat=n=3:v=1:a=0[v]"

ff -filter_complex "$colours" -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=3" \
  -map "[v]" -map 0:a "${theora[@]}" "${vorbis[@]}" "$out/Colours.ogv"

ff -filter_complex "$colours" -map "[v]" "${theora[@]}" -an "$out/ColoursSilent.ogv"

ff -f lavfi -i "color=c=red:s=162x120:r=25:d=1,drawbox=x=81:y=0:w=81:h=60:color=lime:t=fill,\
drawbox=x=0:y=60:w=81:h=60:color=blue:t=fill,drawbox=x=81:y=60:w=81:h=60:color=white:t=fill" \
  "${theora[@]}" -an "$out/Quadrants.ogv"

ff -filter_complex "color=c=red:s=160x120:r=25:d=1[a];color=c=lime:s=160x120:r=25:d=1[b];\
[a][b]concat=n=2:v=1:a=0[v]" -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=1" \
  -map "[v]" -map 0:a "${theora[@]}" "${vorbis[@]}" "$out/ShortSound.ogv"

# Other generators of this folder (*.sh, *.py) join without being listed here.
for other in "$(dirname "$0")"/*.sh "$(dirname "$0")"/*.py; do
  [ -f "$other" ] && [ "$(basename "$other")" != generate.sh ] || continue
  case $other in *.py) python3 "$other" ;; *) bash "$other" ;; esac
done

ls -l "$out" "$here/../../Content/Videos"
