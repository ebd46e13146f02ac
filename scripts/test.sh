#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; prints the CTest summary.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci
