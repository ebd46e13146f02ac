#!/usr/bin/env bash
# The splash window under a real window manager (openbox on a private Xvfb display): framed, with its
# title, but left out of the task bar (_NET_WM_STATE_SKIP_TASKBAR in the state the window manager keeps);
# the reader window that follows it is listed. Exits 77 (skipped) when the display tools are missing.
set -u
program=$1
for tool in Xvfb openbox wmctrl xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
display=:$((400 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
folder=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$wm" "$xvfb" 2>/dev/null; rm -rf "$folder"; }
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
cp "$program" "$folder/"
(cd "$folder" && QT_QPA_PLATFORM=xcb exec "./$(basename "$program")") >/dev/null 2>&1 &
pid=$!

# The program's windows that the window manager holds with the caption, one id a line.
windows() {
  wmctrl -lp 2>/dev/null | awk -v pid="$pid" '$3 == pid && / Messages de Kestrava$/ {print $1}'
}
state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }

status=0
splash=""
for _ in $(seq 1 40); do
  splash=$(windows | head -1)
  [ -n "$splash" ] && break
  sleep 0.05
done
[ -n "$splash" ] || { echo "FAIL: no splash window"; exit 1; }
sleep 0.3 # the window manager has taken it
echo "splash: $(state "$splash")"
state "$splash" | grep -q _NET_WM_STATE_SKIP_TASKBAR || { echo "FAIL: the splash window is listed in the task bar"; status=1; }
read -r _ _ top _ < <(xprop -id "$splash" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[ "${top:-0}" -gt 0 ] || { echo "FAIL: the splash window has no title bar (frame extents: top ${top:-none})"; status=1; }

# The reader window: a different window with the same caption, once the splash has gone.
reader=""
for _ in $(seq 1 100); do
  for id in $(windows); do [ "$id" != "$splash" ] && reader=$id; done
  [ -n "$reader" ] && ! windows | grep -qx "$splash" && break
  sleep 0.1
done
[ -n "$reader" ] || { echo "FAIL: no reader window"; exit 1; }
sleep 0.3
echo "reader: $(state "$reader")"
state "$reader" | grep -q _NET_WM_STATE_SKIP_TASKBAR && { echo "FAIL: the reader window is left out of the task bar"; status=1; }
[ $status -eq 0 ] && echo "OK: the splash window is framed and kept out of the task bar; the reader is listed"
exit $status
