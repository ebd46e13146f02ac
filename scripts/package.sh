#!/usr/bin/env bash
# Installs what is missing, builds the program and makes its Debian package in this folder:
# kestrava-messages_<version>_<architecture>.deb, to install with "apt install ./kestrava-messages_*.deb".
# Fails when lintian reports an error or a warning on it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package
deb=$(basename build/package/kestrava-messages_*.deb)
mv "build/package/$deb" .
./scripts/lint-package.sh "$deb"
ls "$deb"
