#!/usr/bin/env bash
# Sets up, builds and starts the game: the window, the terminal front end (for a machine
# with no display) and dorvalin-odds, no tests or benchmarks. Its arguments go to the
# window (--lang en).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-debian.sh --play
cmake --preset play >/dev/null
cmake --build --preset play -j"$(nproc)"
exec build/ui/dorvalin "$@"
