#!/usr/bin/env bash
# The subtitle files of the video pop-ups' two clips (the clips themselves are drawn by
# popups.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../Content/Videos"
mkdir -p "$out"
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
