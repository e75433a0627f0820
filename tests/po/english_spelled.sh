#!/usr/bin/env bash
# Every English translation spelled as en_US spells it; the game's own words (its name,
# key names, a shout) are listed beside the catalogue.
#   english_spelled.sh CATALOGUE.po WORDS.dic
set -euo pipefail
# The header (empty msgid) is gettext's, not the game's.
translations=$(LC_ALL=C.UTF-8 msgexec -i "$1" sh -c '[ -z "$MSGEXEC_MSGID" ] || { cat; echo; }')
misspelt=$(printf '%s\n' "$translations" | hunspell -i UTF-8 -d en_US -p "$2" -l | sort -u)
if [ -n "$misspelt" ]; then
  printf 'Not in en_US nor in %s:\n%s\n' "$2" "$misspelt"
  exit 1
fi
