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
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DDORVALIN_BENCHMARKS=ON \
  -DDORVALIN_WEB_BUILD="$PWD/build-web"
cmake --build build -j"$(nproc)"
# Sound tests that check what was played name their own SDL_DISKAUDIOFILE; the rest
# play into /dev/null rather than leave sdlaudio.raw files behind.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The same again under AddressSanitizer and UndefinedBehaviorSanitizer, the window, its
# tests and the window program included (off screen, or on their own Xvfb); any report
# fails the run. The window is named on: an older build folder may hold it off.
cmake -S . -B build-sanitize -DDORVALIN_SANITIZE=ON -DDORVALIN_GUI=ON \
  -DDORVALIN_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
