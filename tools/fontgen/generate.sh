#!/bin/sh
# Regenerates the bitmap fonts under Content/ from the DejaVu faces: the eleven fonts of
# the game's global list in Content/Fonts/ and their high-resolution twins (about 1.75
# times the size) in Content/Fonts_HIGH/, which has no PH_Arial16O.
# needs: cmake
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FONTGEN_BUILD:-/tmp/kge-fontgen-build}
cmake -S "$root/tools/fontgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
faces=/usr/share/fonts/truetype/dejavu
normal="$root/Content/Fonts"
high="$root/Content/Fonts_HIGH"
mkdir -p "$normal" "$high"

# name face normal-size high-size; grey pages (8 bits: the engine uses the level as alpha).
while read -r name face size highSize; do
  "$build/fontgen" "$faces/$face" "$size" "$normal/$name.fnt" --grey
  "$build/fontgen" "$faces/$face" "$highSize" "$high/$name.fnt" --grey
done <<FONTS
TimesNew14 DejaVuSerif.ttf 14 24
TimesNew16 DejaVuSerif.ttf 16 28
TimesNew18 DejaVuSerif.ttf 18 32
CentSchool DejaVuSerif.ttf 20 35
CentSchool24 DejaVuSerif.ttf 24 42
CentSchbookItem DejaVuSerifCondensed.ttf 18 20
CentSchbook26 DejaVuSerif.ttf 26 46
Kuerst16 DejaVuSans-Oblique.ttf 16 28
Halvane DejaVuSerif-BoldItalic.ttf 22 38
Halvane30 DejaVuSerif-BoldItalic.ttf 30 52
SmallSans DejaVuSans.ttf 14 18
FONTS

# Subtitle default of the normal set only: white with a dark rim on a 32-bit page.
"$build/fontgen" "$faces/DejaVuSans-Bold.ttf" 16 "$normal/PH_Arial16O.fnt" --outline
