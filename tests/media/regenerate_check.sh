#!/usr/bin/env bash
# Regenerates every picture and sound into a scratch folder and compares the result with
# the committed files, so a source edited without regenerating (or a generator that no
# longer gives the same bytes) is caught. Skipped (77) when a generator is not installed.
# Usage: regenerate_check.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1
work=$2

for tool in rsvg-convert convert espeak-ng python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work"
"$src/tools/make-media.sh" "$work"

status=0
while IFS= read -r -d '' file; do
  name=${file#"$work"/}
  cmp -s "$file" "$src/$name" || { echo "differs from its sources: $name"; status=1; }
done < <(find "$work" -type f -print0)
exit $status
