#!/bin/sh
# A home of its own for whatever starts the game without a player: the tests, the
# benchmarks and the screenshots. The game keeps its settings, mute and tally under the
# player's folders (~/.config/dorvalin, ~/.local/state/dorvalin); run this way it meets a
# fresh, empty home instead, and the player's files are neither read nor written.
#
#   tools/own-home.sh COMMAND [ARGUMENT...]
#       runs COMMAND there and removes the folder when it ends; COMMAND's status
#   tools/own-home.sh --for-caller
#       for the program that runs this (CTest, the browser tests): prints the settings
#       as NAME=value lines, and removes the folder once that program has ended
set -eu

usage() {
  echo "usage: tools/own-home.sh COMMAND [ARGUMENT...] | --for-caller" >&2
  exit 2
}
[ $# -gt 0 ] || usage

home=$(mktemp -d "${TMPDIR:-/tmp}/dorvalin-home.XXXXXXXX")
mkdir -p "$home/.config" "$home/.local/state" "$home/.local/share" "$home/.cache"
settings="HOME=$home
XDG_CONFIG_HOME=$home/.config
XDG_STATE_HOME=$home/.local/state
XDG_DATA_HOME=$home/.local/share
XDG_CACHE_HOME=$home/.cache"

if [ "$1" = --for-caller ]; then
  [ $# -eq 1 ] || usage
  # Left behind, in a session of its own, to wait for the caller's end: CTest has no step
  # that runs once every test is done.
  setsid sh -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; rm -rf "$2"' remover "$PPID" "$home" \
    </dev/null >/dev/null 2>&1 &
  printf '%s\n' "$settings"
  exit 0
fi

trap 'rm -rf "$home"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
newline='
'
IFS=$newline
for setting in $settings; do export "$setting"; done
unset IFS
status=0
"$@" || status=$?
exit "$status"
