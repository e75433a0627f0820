#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-debian.sh
# The browser build first: CTest runs every transcript through its Node runner as well,
# and drives its site in Chromium with playwright-core.
tools/web.sh --build
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
# Tests and benchmarks named on: tools/play.sh may have left them off in this folder.
cmake --preset test
cmake --build --preset test -j"$(nproc)"
# The test presets (CMakePresets.json) run off screen, with SDL's disk driver: sound tests
# that check what was played name their own SDL_DISKAUDIOFILE, the rest play into
# /dev/null rather than leave sdlaudio.raw files behind.
ctest --preset test -j"$(nproc)"

# The same game logic again under AddressSanitizer and UndefinedBehaviorSanitizer:
# everything but the window (unit, transcript, soak, sound, media lookup); any report
# fails the run. The sanitize preset holds the options, the window's among them.
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
