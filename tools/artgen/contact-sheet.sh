#!/usr/bin/env bash
# Puts every generated picture on one labelled PNG, to look at after changing
# the art: tools/artgen/contact-sheet.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
build="${1:-build/default}"
out="${2:-$build/art-contact-sheet.png}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
while IFS= read -r -d '' f; do
  i=$((i + 1))
  name=$(basename "$f" | tr ' ' '_')
  convert "$f" -resize 64x64 "$work/$(printf '%03d' "$i")_${name%.*}.png"
done < <(find "$build/run" "$build/window-art" \( -name '*.bmp' -o -name '*.jpg' \) -print0 | sort -z)
montage -label '%t' -pointsize 8 "$work"/*.png -geometry 64x64+2+2 -tile 14x "$out"
echo "$out: $i pictures"
