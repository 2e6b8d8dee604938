#!/usr/bin/env bash
# The two silent clips of the video pop-ups: 640x360 at 25 fps, 4 s, a tinted grid whose
# colour turns with time (so every frame differs), and their subtitle files.
# needs: ffmpeg
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../Content/Videos"
mkdir -p "$out"
ff() {
  ffmpeg -hide_banner -loglevel error -y "${@:1:$#-1}" \
    -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "${@: -1}"
}
clip() {  # base colour, grid colour, file
  ff -f lavfi -i "color=c=$1:s=640x360:r=25:d=4,drawgrid=w=80:h=60:t=3:c=$2,hue=h=t*60" \
    -c:v libtheora -q:v 4 -pix_fmt yuv420p -an "$out/$3"
}
clip 0x8a6a3a 0xe0c080 TemplePopup.ogv
clip 0x3a5a8a 0xc0d8f0 StatuePopup.ogv

subtitles() {  # file, first key, second key
  cat > "$out/$1" <<XML
<?xml version="1.0" encoding="windows-1252"?>
<!-- Times in milliseconds from the start of the clip; texts are label keys. -->
<SubTitles>
  <SubtitleLine timeStampStart="300" tempo="1600" text="$2"/>
  <SubtitleLine timeStampStart="2100" tempo="1700" text="$3"/>
</SubTitles>
XML
}
subtitles TemplePopup_sub.xml SUB_TEMPLE_POPUP_1 SUB_TEMPLE_POPUP_2
subtitles StatuePopup_sub.xml SUB_STATUE_POPUP_1 SUB_STATUE_POPUP_2
