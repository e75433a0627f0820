#!/bin/sh
# The tests that start the window or the terminal game, run from a player's home that
# holds the player's own files: the sounds muted and a tally of nights, where both
# programs keep them. Every test must pass as it would on a fresh machine, and leave the
# home exactly as it was.
#
#   players_files_untouched.sh CTEST BUILD_FOLDER TEST_REGEX
set -eu
ctest=$1
build=$2
tests=$3

player=$(mktemp -d "${TMPDIR:-/tmp}/dorvalin-player.XXXXXXXX")
trap 'rm -rf "$player"' EXIT
mkdir -p "$player/.config/dorvalin" "$player/.local/state/dorvalin"
# As the window writes them after M and nine nights, two of them home.
cat >"$player/.config/dorvalin/dorvalin.ini" <<'SETTINGS'
[nights]
tally="nights 9\nhome 2\n"

[sound]
muted=true
SETTINGS
printf 'nights 9\nhome 2\n' >"$player/.local/state/dorvalin/tally"

# Every file and folder, its time and its bytes.
snapshot() {
  (cd "$player" && find . -exec ls -ld --time-style=full-iso {} + && find . -type f -exec sha256sum {} +)
}
before=$(snapshot)

# As a player's login leaves them: a home, and no XDG folders named.
status=0
env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$player" \
  "$ctest" --test-dir "$build" --output-on-failure -j"$(nproc)" -R "$tests" || status=1

# Looked at whatever the tests did: a failure and a changed file are two findings.
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "the tests changed the player's home:" >&2
  printf '%s\n' "$before" >"$player.before"
  printf '%s\n' "$after" | diff "$player.before" - >&2 || true
  rm -f "$player.before"
  exit 1
fi
echo "the player's settings and tally are as they were"
exit "$status"
