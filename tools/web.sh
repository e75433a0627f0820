#!/usr/bin/env bash
# The game in the browser: installs what the build needs, builds the WebAssembly game
# and the site into build-web/, and serves it at http://127.0.0.1:8080/ (PORT to change).
#
#   tools/web.sh            build and serve; Ctrl-C stops the server
#   tools/web.sh --build    only build: build-web/site/ is ready for any static host
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
case "${1:-}" in
  "") ;;
  --build) build_only=true ;;
  *) echo "usage: tools/web.sh [--build]" >&2; exit 2 ;;
esac

# The game and its build; Emscripten, the page's bundler and its words' hyphenation on top
# of what the window needs.
tools/setup-debian.sh --play emscripten esbuild python3-pyphen hyphen-ru hyphen-en-us
# Debian's emcc runs its optimiser under Node, which must find Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Smallest code (the web preset): the game must arrive before its first screen can paint.
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j"${JOBS:-2}"

$build_only && exit 0
exec node web/serve.mjs build-web/site "${PORT:-8080}"
