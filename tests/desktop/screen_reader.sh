#!/usr/bin/env bash
# The reader as a screen reader sees it: the program under a private Xvfb display with openbox, a session
# bus and the accessibility bus, read by an AT-SPI client (screen_reader.py). Exits 77 (skipped) when a
# tool is missing.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# The system's Python, where Debian puts pyatspi (another python3 may come first on the PATH).
python=/usr/bin/python3
for tool in Xvfb openbox dbus-launch xdotool "$python"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
display=:$((400 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
folder=$(mktemp -d)
pid="" wm="" bus=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill $wm "$xvfb" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
sleep 0.5
cp "$program" "$folder/"
(cd "$folder" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "./$(basename "$program")") \
  >/dev/null 2>&1 &
pid=$!
sleep 3.5 # the splash stays two seconds
"$python" "$here/screen_reader.py" "$folder"
