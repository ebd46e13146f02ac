#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package in this folder:
# kestrava-messages_<version>_<architecture>.deb, to install with "apt install ./kestrava-messages_*.deb".
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package
mv build/package/kestrava-messages_*.deb .
ls kestrava-messages_*.deb
