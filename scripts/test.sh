#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test twice: an
# optimised build (preset ci), then a build with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# asan). Prints each CTest summary; fails on the first failure. Last, a short run of every fuzz target
# (fuzz/run.sh, 10 seconds each).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

echo "== formatting (clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

for preset in ci asan; do
  echo "== build and test: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset"
done

echo "== fuzz targets, 10 s each"
./fuzz/run.sh 10
