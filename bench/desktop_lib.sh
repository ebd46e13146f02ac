# Shared by bench/memory.sh and bench/startup.sh (sourced, not run): a private X display with a window
# manager, programs started from a folder of their own, and figures read from /proc.

# The binaries to measure: built here with the ci preset, unless KESTRAVA_BIN_DIR names a folder that
# holds KestravaMessages and bare_window already (to measure another build the same way). Arguments name
# further targets that the script needs (bench/memory.sh: long_use).
bench_binaries() {
  local targets=(KestravaMessages bare_window "$@")
  if [ -n "${KESTRAVA_BIN_DIR:-}" ]; then
    bin_dir=$(cd "$KESTRAVA_BIN_DIR" && pwd)
  else
    cmake --preset ci >/dev/null
    cmake --build --preset ci --target "${targets[@]}" -j"$(nproc)" >/dev/null
    bin_dir=$PWD/build/ci/bin
  fi
  for b in "${targets[@]}"; do
    [ -x "$bin_dir/$b" ] || { echo "missing $bin_dir/$b"; exit 2; }
  done
}

bench_need_tools() {
  local t
  for t in Xvfb openbox wmctrl xdotool xwininfo xdpyinfo; do
    command -v "$t" >/dev/null || { echo "missing tool: $t (apt-get install xvfb openbox wmctrl xdotool x11-utils)"; exit 2; }
  done
}

# Starts Xvfb at WIDTHxHEIGHT with openbox on a display of its own; sets DISPLAY.
bench_display_start() {
  local size=$1 i
  bench_display_stop
  display_no=$((300 + RANDOM % 600))
  Xvfb ":$display_no" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display_no"
  for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # No window may open before the window manager runs: it would keep the size the program asked for,
  # and every figure measured on it would be for the wrong size.
  for i in $(seq 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  wmctrl -m >/dev/null 2>&1 || { echo "the window manager did not start on display :$display_no" >&2; exit 2; }
  bench_session_bus_start
}

bench_display_stop() {
  [ -n "${wm_pid:-}" ] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; }
  [ -n "${xvfb_pid:-}" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  wm_pid=""; xvfb_pid=""; bus_pid=""
}

# A desktop session has a session bus, and the programs run with a private one, as there. Without any,
# a Qt program's first accessibility query makes libdbus try to launch one: a fork of the whole process
# while it starts, which no desktop user pays. BENCH_NO_SESSION_BUS=1 runs them without a bus.
# Sets bench_session_bus to what the programs get.
bench_session_bus_start() {
  unset DBUS_SESSION_BUS_ADDRESS
  bench_session_bus="none"
  [ -z "${BENCH_NO_SESSION_BUS:-}" ] || return 0
  command -v dbus-daemon >/dev/null || return 0
  local reply
  reply=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 0
  export DBUS_SESSION_BUS_ADDRESS=${reply%%$'\n'*}
  bus_pid=${reply##*$'\n'}
  bench_session_bus="a private session bus (dbus-daemon), as on a desktop"
}

# Starts a binary from a fresh folder of its own (its app folder), with the first-paint marker on.
# Sets prog_pid, prog_log and prog_start_us (the shell's wall clock just before the start).
bench_start() {
  local binary=$1
  prog_dir=$(mktemp -d)
  # A hard link where it can be: a fresh copy of a large binary (the debug information of a build with
  # it) would be written back to the disk while the program starts, and slow the start it measures.
  ln "$binary" "$prog_dir/" 2>/dev/null || cp "$binary" "$prog_dir/"
  prog_log=$prog_dir/stderr.log
  local name
  name=$(basename "$binary")
  # BENCH_HEAPTRACK=FILE records the reader's heap into FILE (heaptrack's raw form, for
  # heaptrack_interpret) while it runs: preloaded, so that the process measured stays the program itself.
  local preload=()
  if [ -n "${BENCH_HEAPTRACK:-}" ] && [ "$name" = KestravaMessages ]; then
    preload=(env "LD_PRELOAD=$(dirname "$(command -v heaptrack)")/../lib/heaptrack/libheaptrack_preload.so"
      "DUMP_HEAPTRACK_OUTPUT=$BENCH_HEAPTRACK")
  fi
  # The clock is read last: nothing between it and the start but the shell's fork and the exec.
  prog_start_us=${EPOCHREALTIME/./}
  (cd "$prog_dir" && KESTRAVA_MARK_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb exec "${preload[@]}" "./$name") \
    2>"$prog_log" >/dev/null &
  prog_pid=$!
}

# Waits until the program has printed the first-paint line of LABEL; prints that line's fields.
bench_wait_mark() {
  local label=$1 i line
  for i in $(seq 300); do
    line=$(grep -m1 "^first-paint $label " "$prog_log" 2>/dev/null) && { echo "$line"; return 0; }
    kill -0 "$prog_pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
    sleep 0.05
  done
  echo "no first paint of $label" >&2
  return 1
}

bench_stop() {
  kill "$prog_pid" 2>/dev/null
  wait "$prog_pid" 2>/dev/null
  rm -rf "$prog_dir"
}

# A field of /proc/PID/status in kB (VmRSS, VmHWM).
bench_status_kb() {
  awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"
}

kb_to_mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
