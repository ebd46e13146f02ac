#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
program="build/release/bin/KestravaMessages"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
The program is built ($program), but this machine has no graphical session (DISPLAY is not set),
so it cannot open its windows here. To try it under a virtual X display:

    xvfb-run -a -s "-screen 0 1280x1024x24" $program

and take screenshots with ImageMagick's "import -window root shot.png" from the same display,
or start it on a machine with a desktop.
MSG
  exit 1
fi
exec "$program"
