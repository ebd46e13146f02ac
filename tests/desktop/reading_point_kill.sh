#!/usr/bin/env bash
# The reading point under a real window manager (openbox on a private Xvfb display): the reader pages on,
# rests, and is killed with SIGKILL; the settings file then holds the place, whole; started again at
# another text size, the page opens at that place (closed untouched, the program writes the same place
# back). Exits 77 (skipped) when the display tools are missing.
set -u
program=$1
for tool in Xvfb openbox wmctrl xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
display=:$((400 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
folder=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; kill "$wm" "$xvfb" 2>/dev/null; rm -rf "$folder"; }
trap cleanup EXIT
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
cp "$program" "$folder/"
name=$(basename "$program")
ini=$folder/KesvMesgs.ini

# Starts the program and waits for the reader window (the splash has the same caption).
start() {
  (cd "$folder" && QT_QPA_PLATFORM=xcb exec "./$name") >/dev/null 2>&1 &
  pid=$!
  local i
  sleep 3
  for i in $(seq 1 50); do
    [ "$(wmctrl -l | grep -c 'Messages de Kestrava$')" = 1 ] && return 0
    sleep 0.2
  done
  echo "FAIL: no reader window"
  exit 1
}
value() { tr -d '\r' <"$ini" | awk -F= -v k="$1" '$1 == k { print $2 }'; }

start
wmctrl -a 'Messages de Kestrava'
sleep 0.5
for i in $(seq 1 6); do xdotool key Next; sleep 0.2; done
sleep 3.5 # the page rests: its place is written
text=$(value ReadTxt)
char=$(value ReadChr)
echo "after six pages: ReadTxt=$text ReadChr=$char"
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=""
status=0
[ -n "$text" ] && [ -n "$char" ] || { echo "FAIL: no reading point in the settings file"; exit 1; }
[ "$text" -gt 1 ] || { echo "FAIL: the reading point is still the top of the text"; status=1; }
ls -a "$folder" | grep -q 'kestrava-tmp' && { echo "FAIL: a temporary file was left"; status=1; }

# Started again at another text size, closed without a touch: the same place is written back.
sed -i 's/^TxtSze=.*\r$/TxtSze=Large\r/' "$ini"
grep -q '^TxtSze=' "$ini" || printf 'TxtSze=Large\r\n' >>"$ini"
start
sleep 3.5
wmctrl -c 'Messages de Kestrava'
for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
pid=""
echo "after a start at Large: ReadTxt=$(value ReadTxt) ReadChr=$(value ReadChr) TxtSze=$(value TxtSze)"
[ "$(value TxtSze)" = Large ] || { echo "FAIL: the text size was not Large"; status=1; }
if [ "$(value ReadTxt)" != "$text" ] || [ "$(value ReadChr)" != "$char" ]; then
  echo "FAIL: the page did not open at the reading point"
  status=1
fi
[ $status = 0 ] && echo "PASS"
exit $status
