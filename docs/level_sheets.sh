#!/bin/bash
# Draws all thirty levels with each tile sheet and puts them side by side, one contact image
# per colour set: docs/levels.png and docs/levels-alternative.png.
#   docs/level_sheets.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
cmake --build "$build" --target velmora-level-pictures velmora_ressources >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sheet() {  # tile sheet, contact image
    mkdir -p "$work/$2"
    "$build/tools/level_pictures/velmora-level-pictures" "$build/Ressources/$1" "$work/$2"
    local args=()
    while read -r number name; do
        args+=(-label "$((10#$number)) $name" "$work/$2/level_$number.png")
    done < "$work/$2/names.txt"
    montage -depth 8 -font "$build/Ressources/FORCEDSQUARE.ttf" -pointsize 18 -fill white -background '#202020' \
        "${args[@]}" -tile 5x6 -geometry +6+6 "$repo/docs/$2.png"
}
sheet tileset.png levels
sheet tilesetAlt.png levels-alternative
echo "wrote docs/levels.png and docs/levels-alternative.png"
