#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs; does nothing when all are there.
#   tools/setup-debian.sh --play [PACKAGE...]   what building and running the game needs
#   tools/setup-debian.sh [PACKAGE...]          that, and what every test and tool needs
# Scripts that need more (screenshots, fuzzing) name their extra packages as arguments.
set -euo pipefail

# Building the window and running it; a player's machine gets these and nothing else.
play_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev        # the window
  qt6-translations-l10n         # Qt's own words in the window (menus) in Russian
  fonts-dejavu-core             # the narration font the story is laid out in
  libsdl2-dev                   # the sound cues
  gettext                       # the English catalogue, compiled when the game is built
)

# The tests, benchmarks, screenshots and media generators, on top of the play list.
test_packages=(
  libgtest-dev libgmock-dev     # unit tests
  libbenchmark-dev              # benchmarks
  xvfb xauth xdotool            # the real window, clicked in tests and photographed
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0  # the window as a screen reader meets it
  dpkg-dev file lintian appstream desktop-file-utils man-db strace  # the Debian package and its checks
  python3 librsvg2-bin imagemagick espeak-ng  # regenerating the pictures and sounds
  emscripten esbuild chromium   # the browser front end (esbuild bundles the page) and its tests
  python3-pyphen hyphen-ru hyphen-en-us  # the page's long words broken by the language's rules
  hunspell hunspell-ru          # the page's Russian spelled correctly
  hunspell-en-us                # the English catalogue spelled correctly
  graphviz                      # dorvalin-odds --map, the night's map in the README
  locales                       # a decimal-comma locale the English odds are tested under
)
# The browser tests' driver comes from npm; a Node from elsewhere may bring its own npm.
command -v npm >/dev/null || test_packages+=(npm)

if [ "${1:-}" = --play ]; then
  shift
  packages=("${play_packages[@]}" "$@")
else
  packages=("${play_packages[@]}" "${test_packages[@]}" "$@")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# de_DE.UTF-8 writes 72,2 where C writes 72.2: the tests hold the English odds to the
# point under it. Debian ships the locale's source; it is generated once.
if dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed' &&
   ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen
fi
