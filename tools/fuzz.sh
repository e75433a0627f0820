#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 300).
# Crashes are written under build-fuzz/crashes/; the corpus grows in build-fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"

tools/setup-debian.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -DDORVALIN_FUZZ=ON -DDORVALIN_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mkdir -p build-fuzz/crashes
status=0
for dir in tests/fuzz/corpus/*/; do
  name=$(basename "$dir")
  cmake --build build-fuzz -j"$(nproc)" --target "${name}_fuzz"
  mkdir -p "build-fuzz/corpus/$name"
  echo "== ${name}_fuzz for ${seconds}s"
  "build-fuzz/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" \
    -artifact_prefix="build-fuzz/crashes/${name}-" "build-fuzz/corpus/$name" "$dir" || status=1
done
exit $status
