#!/usr/bin/env bash
# What the Orca screen reader says as a blind user walks the reader by keys: the program under a private
# Xvfb display with openbox, a session bus, the accessibility bus and Orca (its speech written to a file by
# orca_speech_log.py), driven by orca_speech.py. Fails when a tool is missing: the test cannot say the
# program speaks without hearing it.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb openbox dbus-launch xdotool orca "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is missing"; exit 1; }
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
work=$(mktemp -d)
mkdir -p "$work/app" "$work/prefs" "$work/home" "$work/run"
chmod 700 "$work/run"
for _ in $(seq 100); do
  display=$((400 + RANDOM % 400))
  [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ] || break
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=:$display HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config \
  XDG_DATA_HOME=$work/home/.local/share LANG=C.UTF-8 LC_ALL=C.UTF-8 KESTRAVA_SPEECH_LOG=$work/speech.log
pid="" wm="" bus="" orca=""
cleanup() {
  kill $pid $orca $bus $wm 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
eval "$(dbus-launch --sh-syntax)"
openbox >/dev/null 2>&1 & wm=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
sleep 1
cp "$here/orca_speech_log.py" "$work/prefs/orca-customizations.py"
: >"$work/speech.log"
# Speech itself is off (no synthesiser is needed): Orca still decides and logs every string it would say.
orca --replace -d speech -u "$work/prefs" >"$work/orca.out" 2>&1 & orca=$!
# The program starts once Orca is on the accessibility bus: a window shown before it would go unnoticed.
ready=""
for _ in $(seq 60); do
  if "$python" -c 'import pyatspi, sys
d = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(d.getChildAtIndex(i) is not None and d.getChildAtIndex(i).name == "orca"
                  for i in range(d.childCount)) else 1)' 2>/dev/null; then ready=1; break; fi
  sleep 0.5
done
[ -n "$ready" ] || { echo "FAIL: Orca did not start"; tail -20 "$work/orca.out"; exit 1; }
sleep 1
cp "$program" "$work/app/"
(cd "$work/app" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "./$(basename "$program")") \
  >"$work/app.log" 2>&1 &
pid=$!
"$python" "$here/orca_speech.py" "$work/speech.log" "$pid"
status=$?
if [ $status -ne 0 ]; then
  echo "--- what Orca said:"; cat "$work/speech.log"
  echo "--- Orca's output:"; tail -20 "$work/orca.out"
fi
exit $status
