#!/usr/bin/env bash
# Installs the Debian packages to build, run, test and package the program, skipping those already present.
# clang and libclang-rt-dev (libFuzzer and the sanitizer runtimes for clang) build the fuzz targets;
# lintian checks the Debian package; the accessibility bus, pyatspi and xdotool let a test read the window as a
# screen reader does, and orca lets a test hear what the screen reader says. qt6-tools-dev and qt6-l10n-tools
# build the interface's translations (lupdate, lrelease); qt6-translations-l10n holds Qt's own French for its
# standard buttons; poppler-utils (pdftotext, pdftoppm, pdfinfo) reads back the PDF files the printing tests make.
set -euo pipefail
packages=(build-essential cmake clang-format git qt6-base-dev libgl-dev fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth desktop-file-utils appstream openbox icewm wmctrl x11-utils clang libclang-rt-dev strace
          libxcb1-dev lintian locales at-spi2-core python3-pyatspi dbus-x11 xdotool qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n poppler-utils orca)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The tests run the program under French and German desktops, whose C library locales write a decimal
# comma: the system must have those locales (package locales, then locale-gen).
locales=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8)
generate=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || generate+=("$l")
done
if [ ${#generate[@]} -gt 0 ]; then
  echo "Generating locales: ${generate[*]}"
  for l in "${generate[@]}"; do
    $sudo sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen >/dev/null
fi
