#!/bin/sh
# Regenerates the bitmap fonts under Content/ from the DejaVu faces.
# needs: cmake
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FONTGEN_BUILD:-/tmp/kge-fontgen-build}
cmake -S "$root/tools/fontgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
faces=/usr/share/fonts/truetype/dejavu
mkdir -p "$root/Content/Fonts" "$root/Content/Fonts_HIGH"
"$build/fontgen" "$faces/DejaVuSerif.ttf" 18 "$root/Content/Fonts/CentSchool.fnt"
"$build/fontgen" "$faces/DejaVuSerif.ttf" 24 "$root/Content/Fonts_HIGH/CentSchool.fnt"
# Grey pages (8 bits per pixel): the engine makes white glyphs with the grey level as alpha.
"$build/fontgen" "$faces/DejaVuSans.ttf" 14 "$root/Content/Fonts/SmallSans.fnt" --grey
"$build/fontgen" "$faces/DejaVuSans.ttf" 18 "$root/Content/Fonts_HIGH/SmallSans.fnt" --grey
