#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test twice: an
# optimised build (preset ci), then a build with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# asan). Prints each CTest summary; fails on the first failure. Last, a short, repeatable run of every
# fuzz target (fuzz/run.sh: a fixed seed and 5,000 inputs each, at most 30 seconds).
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

echo "== fuzz targets, 5,000 inputs each from a fixed seed"
FUZZ_SEED=1 FUZZ_RUNS=5000 ./fuzz/run.sh 30
