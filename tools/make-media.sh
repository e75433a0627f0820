#!/usr/bin/env bash
# Regenerates every picture and sound of the game from the sources kept in this repository:
# the window's built-in pictures (ui/window/pictures/src/*.svg), the mood pictures
# (tools/media/mood/*.svg) and the sound cues (tools/media/sounds.py).
#
# Usage: tools/make-media.sh [OUT_ROOT]
# Writes ui/window/pictures/, bmp/ and wav/ under OUT_ROOT (default: the checkout itself).
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick), espeak-ng and python3.
# The output is the same, byte for byte, on every run.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$src}"

for tool in rsvg-convert convert espeak-ng python3; do
  command -v "$tool" >/dev/null || { echo "make-media: $tool not found" >&2; exit 1; }
done
mkdir -p "$out/ui/window/pictures" "$out/bmp" "$out/wav"

# Built-in pictures: each at its own size and at double size for high-density screens.
for name in door up left right cross tick firstaid coins; do
  rsvg-convert "$src/ui/window/pictures/src/$name.svg" -o "$out/ui/window/pictures/$name.png"
  rsvg-convert -z 2 "$src/ui/window/pictures/src/$name.svg" -o "$out/ui/window/pictures/$name@2x.png"
done
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" "$src/ui/window/pictures/src/icon.svg" -o "$out/ui/window/pictures/icon$size.png"
  rsvg-convert -w $((size * 2)) -h $((size * 2)) "$src/ui/window/pictures/src/icon.svg" \
    -o "$out/ui/window/pictures/icon$size@2x.png"
done

# Mood pictures: opaque 24-bit BMP; BMP3 carries no dates, so reruns give the same bytes.
for n in 1 2 3 4 5; do
  rsvg-convert "$src/tools/media/mood/$n.svg" |
    convert png:- -alpha off -type TrueColor BMP3:"$out/bmp/$n.bmp"
done

PYTHONDONTWRITEBYTECODE=1 python3 "$src/tools/media/sounds.py" "$out/wav"
