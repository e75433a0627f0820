#!/usr/bin/env bash
# Sets up, builds and starts the game: the window and the terminal front end (for a machine
# with no display), no tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-debian.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DDORVALIN_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target dorvalin dorvalin-text
exec build/ui/dorvalin
