#!/usr/bin/env bash
# Installs the Debian packages to build, run, test and package the program, skipping those already present.
# clang and libclang-rt-dev (libFuzzer and the sanitizer runtimes for clang) build the fuzz targets;
# lintian checks the Debian package; the accessibility bus, pyatspi and xdotool let a test read the window as a
# screen reader does, and orca lets a test hear what the screen reader says. qt6-tools-dev and qt6-l10n-tools
# build the interface's translations (lupdate, lrelease); qt6-translations-l10n holds Qt's own French for its
# standard buttons.
set -euo pipefail
packages=(build-essential cmake clang-format git qt6-base-dev libgl-dev fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth desktop-file-utils appstream openbox icewm wmctrl x11-utils clang libclang-rt-dev strace
          libxcb1-dev lintian at-spi2-core python3-pyatspi dbus-x11 xdotool qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n orca)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
