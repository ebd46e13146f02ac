#!/usr/bin/env bash
# The reader window under a real window manager (openbox by default, or the one named second, on a
# private Xvfb display): closed through the window manager and started again several times without being
# touched, it comes back at exactly the same size and place as on its first start, its whole frame
# centred on the screen (also under a window manager whose task bar makes the available area smaller);
# closed maximised, it comes back at the size and place it had before, not maximised; saved absurd values still
# give a frame on the screen. Closed without a change of size, it leaves the settings file as it is.
# Exits 77 (skipped) when the display tools are missing.
set -u
program=$1
wm_name=${2:-openbox}
for tool in Xvfb "$wm_name" wmctrl xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
display=:$((400 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
folder=$(mktemp -d)
cleanup() { kill "$wm" "$xvfb" 2>/dev/null; rm -rf "$folder"; }
trap cleanup EXIT
sleep 1
"$wm_name" >/dev/null 2>&1 & wm=$!
sleep 1
cp "$program" "$folder/"
name=$(basename "$program")

# Starts the program, waits for the reader window, prints its frame as "x y width height", and closes it
# (maximised first when asked to).
frame_of_run() {
  local maximise=${1:-}
  (cd "$folder" && QT_QPA_PLATFORM=xcb exec "./$name") >/dev/null 2>&1 &
  local pid=$!
  local id="" i
  # The splash window has the same caption: wait until only the reader window has it.
  sleep 3
  for i in $(seq 1 50); do
    [ "$(wmctrl -l | grep -c 'Messages de Kestrava$')" = 1 ] && id=$(wmctrl -l | awk '/Messages de Kestrava$/ {print $1}')
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "no reader window"; return 1; }
  sleep 1.5 # let the window manager settle the frame
  local x y w h l r t b
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
  if [ -n "$maximise" ]; then
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    for i in $(seq 1 30); do
      xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ && break
      sleep 0.1
    done
    # A window manager may refuse to maximise a window without a maximise button (icewm does).
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || echo "not maximised" >&2
    sleep 1
  fi
  wmctrl -c "Messages de Kestrava"
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 0.5
}

status=0
first=""
for cycle in 1 2 3 4; do
  frame=$(frame_of_run) || { echo "$frame"; exit 1; }
  echo "cycle $cycle: frame $frame"
  [ -z "$first" ] && first=$frame
  if [ "$frame" != "$first" ]; then echo "FAIL: the frame changed from $first"; status=1; fi
  # From the second close on nobody changed the size: the settings file keeps its bytes.
  sum=$(md5sum <"$folder/KesvMesgs.ini")
  if [ "$cycle" -gt 1 ] && [ "$sum" != "$kept" ]; then echo "FAIL: the settings file changed"; status=1; fi
  kept=$sum
done
if grep -q '[.,]' "$folder/KesvMesgs.ini"; then echo "FAIL: a fraction in the settings file"; status=1; fi
# Closed maximised: the next start gives back the size and place it had before it was maximised.
frame=$(frame_of_run maximise) || { echo "$frame"; exit 1; }
echo "closed maximised: frame $frame"
frame=$(frame_of_run) || { echo "$frame"; exit 1; }
echo "after closing maximised: frame $frame"
if [ "$frame" != "$first" ]; then echo "FAIL: the frame changed from $first"; status=1; fi

read -r x y w h <<<"$first"
cx=$((x + w / 2)); cy=$((y + h / 2))
if [ $((cx - 640)) -gt 2 ] || [ $((640 - cx)) -gt 2 ] || [ $((cy - 512)) -gt 2 ] || [ $((512 - cy)) -gt 2 ]; then
  echo "FAIL: the frame is not centred (centre $cx,$cy)"; status=1
fi

printf '[Settings]\r\nForm1W=99999\r\nForm1H=88888\r\nForm1L=-50000\r\nForm1T=-90000\r\n' >"$folder/KesvMesgs.ini"
frame=$(frame_of_run) || exit 1
read -r x y w h <<<"$frame"
echo "absurd values: frame $frame"
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1280 ] || [ $((y + h)) -gt 1024 ]; then
  echo "FAIL: the frame leaves the screen"; status=1
fi
exit $status
