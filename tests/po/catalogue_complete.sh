#!/usr/bin/env bash
# A catalogue the game can ship: msgfmt's checks pass (each translation has its msgid's
# placeholders, in order), and no entry is untranslated or fuzzy, since msgfmt leaves
# both out and the player would meet the Russian.
#   catalogue_complete.sh CATALOGUE.po
set -euo pipefail
status=0
stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$1" 2>&1) || status=$?
echo "$stats"
[ "$status" -eq 0 ] || exit "$status"
case "$stats" in
  *fuzzy*|*untranslated*) echo "every entry must be translated, none fuzzy"; exit 1 ;;
esac
