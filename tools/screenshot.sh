#!/usr/bin/env bash
# Photographs the real game window as a player sees it: under a virtual X server (Xvfb)
# with a plain window manager for the title bar, at the start and after three answers
# (Right, Straight, Yes), clicked with xdotool, then with the odds shown in a second night
# and at its end. Writes docs/screenshot-start.png, docs/screenshot.png,
# docs/screenshot-odds.png and docs/screenshot-night-over.png, each cropped to the window
# and its frame.
#
# Needs xvfb, xauth, imagemagick, xdotool and icewm (a window manager that honours the
# window's "title only" frame). Sound is off (no audio driver), so each turn is over at
# once; the mood pictures and cues are looked up as usual, here in the checkout's bmp/
# and wav/ through the working directory.
#
# Usage: tools/screenshot.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inside-xvfb" ]; then
  tools/setup-debian.sh icewm x11-utils
  build=${1:-build}
  [ -x "$build/ui/dorvalin" ] || { echo "no $build/ui/dorvalin: build the game first" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 640x400x24" "$0" --inside-xvfb "$build"
fi
build=$2

# The frame draws the Cyrillic title only in a UTF-8 locale, which a fresh system lacks.
LC_ALL=C.UTF-8 icewm >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
# A settings folder of its own: the photographs show a first evening's tally.
settings=$(mktemp -d)
SDL_AUDIODRIVER=off XDG_CONFIG_HOME="$settings" XDG_STATE_HOME="$settings" "$build/ui/dorvalin" &
game=$!
trap 'kill $game $wm 2>/dev/null || true; rm -rf "$settings"' EXIT

# By its process: without a locale the legacy copy of the Cyrillic title matches nothing.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" | head -n1)
sleep 1  # the window manager's frame and the first paint

shoot() {
  local x y width height left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\L&/p')"
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
                                    sed 's/.*= //; s/,//g')
  import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
         +repage "$1"
  echo "wrote $1"
}

# Button centres in the window's own coordinates.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}

shoot docs/screenshot-start.png
click 340 44   # pravo
click 284 36   # Прямо
click 228 104  # da
shoot docs/screenshot.png
# A second night: Left, then the odds, asked for by their key once the night's solve (a
# few seconds) is done; then hit the stranger, and Left at the crowd is the rockers' den
# (or the stranger wins the fight first). The odds asked for, the ending says how the
# night went.
xdotool key --window "$window" F2
sleep 0.5
click 228 52   # levo
sleep 5
xdotool key --window "$window" i
sleep 1
shoot docs/screenshot-odds.png
click 228 104  # da
click 228 52   # levo
shoot docs/screenshot-night-over.png
