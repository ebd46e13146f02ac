#!/usr/bin/env bash
# Resident memory of the reader, measured from outside the process (VmRSS and VmHWM of /proc/PID/status)
# under a private Xvfb with a window manager, beside a bare Qt window that holds the whole text in a
# QTextBrowser (bench/bare_window.cpp), in the same run.
#
# At 1920x1080 (and once at 1280x1024) the reader is started, maximised, then put three times through one
# cycle: the whole text scrolled (End, Page Down and Up, Home, the wheel, thumb drags), three text sizes,
# resizes, and every window opened and closed (Notes, About, Holy Rosary, Search Logs, both documents, a
# search with its viewer, a handout, the paste view). VmRSS is sampled after each stage, VmHWM at the end.
# Budgets: VmHWM at most 50 MB and at most 1.35 times the bare window's at 1920x1080; VmRSS after the
# third cycle at most 3 MB above that after the first (a leak grows by each cycle; allocator noise does
# not).
#
# Then the long use, at 1920x1080 (bench/long_use.cpp drives the reader's own controls under the same
# display): the same search 500 times, each one opening the viewer with its page and closing it, then each
# window of the menus (Notes, About, Holy Rosary, Search Logs, both documents) opened and closed 100 times.
# VmRSS and the heap in use (the C library's count of allocated bytes) after the 10th and the 500th search,
# and after the 10th and the 100th opening of each window. Budgets: at most 1 MB more after the 500th
# search than after the 10th, on either figure (memory kept by each search grows with their number; the
# allocator's noise does not), and at most 200 KB more heap after the 100th opening of a window than after
# its 10th (about 2 KB an opening).
# Exits 1 when a figure is over its budget.
#
#   bench/memory.sh              builds the ci preset and measures it
#   KESTRAVA_BIN_DIR=DIR bench/memory.sh   measures the KestravaMessages, bare_window and long_use in DIR
#   MEMORY_LONG_USE_ONLY=1 bench/memory.sh  the long use alone
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/desktop_lib.sh
bench_need_tools
bench_binaries long_use
trap 'bench_stop 2>/dev/null; bench_display_stop' EXIT

budget_hwm_mb=50
budget_ratio=1.35
budget_growth_mb=3
status=0
caption="Messages de Kestrava"

rss() { bench_status_kb "$prog_pid" VmRSS; }
# One stage's line: VmRSS now and the peak so far.
stage() {
  printf '  %-34s %8s MB  (peak so far %s MB)\n' "$1" "$(kb_to_mb "$(rss)")" "$(kb_to_mb "$(bench_status_kb "$prog_pid" VmHWM)")"
  # MEMORY_SMAPS=DIR keeps the process's memory map of each stage, to see where the memory lies.
  if [ -n "${MEMORY_SMAPS:-}" ]; then
    smaps_no=$((smaps_no + 1))
    cp "/proc/$prog_pid/smaps" "$MEMORY_SMAPS/$(printf '%03d' "$smaps_no")-${1//[^A-Za-z0-9]/_}.smaps"
  fi
  return 0
}
smaps_no=0
pause() { sleep "${1:-0.3}"; }

# The reader's client area on the screen (absolute X, Y) and size.
client_geometry() {
  local info
  info=$(xwininfo -id "$reader_id")
  cx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  cw=$(awk '/Width:/ {print $2}' <<<"$info")
  ch=$(awk '/Height:/ {print $2}' <<<"$info")
}
# Whether window $1 fills the $2 (WIDTHxHEIGHT) screen, as a maximised window does (less the window
# manager's title bar and borders); says so and fails the run when not: its figures would be for
# another size than they claim.
fills_screen() {
  local info w h
  info=$(xwininfo -id "$1")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  if [ "${w:-0}" -ge $((${2%x*} - 20)) ] && [ "${h:-0}" -ge $((${2#*x} - 80)) ]; then return 0; fi
  echo "  the window is ${w:-?}x${h:-?}, not maximised on the $2 screen: not measured" >&2
  status=1
  return 1
}
# Mouse to a point of the reader's client area, in pixels; or in twips (15 to a pixel).
at() { xdotool mousemove $((cx + $1)) $((cy + $2)); }
at_tw() { at $(($1 / 15)) $(($2 / 15)); }
click_at() { at "$1" "$2"; pause 0.15; xdotool click 1; }

# The newest window other than the reader's (a window just opened), or nothing.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$prog_pid" --name '.' 2>/dev/null); do
    [ "$w" = "$reader_id" ] && continue
    [ "$(xwininfo -id "$w" | awk '/Map State/ {print $3}')" = IsViewable ] || continue
    echo "$w"
  done | tail -1
}
# Waits for a window other than the reader's to appear; prints its id.
wait_window() {
  local i w
  for i in $(seq 40); do
    w=$(other_window)
    [ -n "$w" ] && { echo "$w"; return 0; }
    pause 0.1
  done
  return 1
}
# Closes every window of the program but the reader, as its close button does.
close_others() {
  local i w
  for i in $(seq 10); do
    w=$(other_window)
    [ -z "$w" ] && return 0
    wmctrl -i -c "$w"
    pause 0.4
  done
}
shot() { [ -n "${MEMORY_SHOTS:-}" ] && import -window root "$MEMORY_SHOTS/$1.png"; return 0; }
opened() { # NAME: a window opened by the last action is closed again; a missing one is reported
  shot "$1"
  if wait_window >/dev/null; then pause 0.5; shot "$1"; [ -n "${MEMORY_VERBOSE:-}" ] && stage "  $1 open"; close_others; else echo "  (no window for $1)"; fi
}

# Menu rows: titles at x 195, 885, 1755 twips; rows 330 twips high from the panel's top.
menu_title_x=(13 59 117) # the titles' left edges, in pixels
open_menu() { # TITLE-INDEX
  local xs=(22 66 125)
  at 300 60; pause 0.2 # off the titles first, so that the hover opens the menu afresh
  at "${xs[$1]}" 10; pause 0.4
}
menu_row() { # TITLE-INDEX ROW: opens the menu, moves down the panel to the row and clicks it
  open_menu "$1"
  local y=$((31 + 22 * $2)) x=$((menu_title_x[$1] + 100))
  at "$x" 31; pause 0.15
  at "$x" "$y"; pause 0.25
  xdotool click 1
  pause 0.4
}

page_focus() { click_at 300 $((ch - 40)); pause 0.2; }

scroll_through() {
  page_focus
  xdotool key End; pause 0.3
  xdotool key Home; pause 0.3
  local i
  for i in $(seq 40); do xdotool key Next; done
  pause 0.3
  for i in $(seq 20); do xdotool key Prior; done
  pause 0.3
  at 400 400
  for i in $(seq 60); do xdotool click 5; done
  for i in $(seq 30); do xdotool click 4; done
  pause 0.3
  xdotool key Home; pause 0.3
  # Thumb drags: the thumb sits 280 twips below the page's top when the page shows line 1.
  local tx=$((cw - 193 - 13 + 7)) ty=$((85 + 25)) to
  for to in $((ch / 2)) $((ch - 60)) 120 $((ch / 3)); do
    at "$tx" "$ty"; pause 0.15
    xdotool mousedown 1; pause 0.15
    at "$tx" $(((ty + to) / 2)); pause 0.25
    at "$tx" "$to"; pause 0.25
    xdotool mouseup 1; pause 0.3
    ty=$to
  done
  page_focus
  xdotool key End; pause 0.3
  xdotool key Home; pause 0.3
}

text_sizes() {
  local row
  for row in 1 2 0; do
    open_menu 1
    at 159 31; pause 0.4 # "Text Size" opens its panel beside the menu, whose right edge is at 228
    at 240 31; pause 0.2
    at 288 $((33 + 43 * row / 2)); pause 0.25
    xdotool click 1; pause 0.5
  done
  at 300 60; pause 0.2
}

resizes() {
  wmctrl -i -r "$reader_id" -b remove,maximized_vert,maximized_horz; pause 0.6
  local s
  for s in 900,600 1200,800 700,500 1400,900; do
    wmctrl -i -r "$reader_id" -e "0,10,10,$s"; pause 0.6
  done
  wmctrl -i -r "$reader_id" -b add,maximized_vert,maximized_horz; pause 1
  client_geometry
  fills_screen "$reader_id" "$size" || true
}

# Selects the message of 16 mars 1984 (page rows 6 to 19 at the small size): the selection tools show
# at its top, handout left of paste.
select_message() {
  page_focus; xdotool key Home; pause 0.3
  at 200 $((85 + 6 * 17 + 8)); pause 0.15
  xdotool mousedown 1; pause 0.1
  at 200 $((85 + 20 * 17 + 8)); pause 0.15
  xdotool mouseup 1; pause 0.3
}

windows() {
  menu_row 0 3; opened Notes
  menu_row 0 4; opened About
  menu_row 1 1; menu_row 1 1 # Hide/Show Picture, twice
  menu_row 1 2; opened "Holy Rosary"
  menu_row 1 3; opened "Search Logs"
  menu_row 2 0; opened "Overview of Kestrava"
  menu_row 2 1; opened "Other Languages Messages"
  # A search: the box and its button lie in the right-hand panel.
  local px=$((cw - 193))
  click_at $((px + 60)) 271; pause 0.2
  xdotool key ctrl+a; xdotool type --delay 20 "Marie"; pause 0.2
  click_at $((px + 164)) 271
  # "Do you want to Save it?" is answered No; the viewer then shows the search page.
  local box
  box=$(wait_window) && { xdotool key --window "$box" alt+n 2>/dev/null || xdotool key alt+n; }
  pause 1
  opened "search results"
  select_message
  click_at $((cw - 239)) $((85 + 6 * 17 + 9)); pause 1.5
  opened Handout
  select_message
  click_at $((cw - 218)) $((85 + 6 * 17 + 9)); opened "paste view"
  at 300 60
}

# ---- one size: the reader's stages, then the bare window
measure_size() {
  local size=$1 cycles=$2
  echo "== $size"
  bench_display_start "$size"

  bench_start "$bin_dir/KestravaMessages"
  bench_wait_mark reader >/dev/null || { status=1; return; }
  pause 0.5
  reader_id=""
  local w
  for w in $(xdotool search --pid "$prog_pid" --name "^$caption\$"); do
    [ "$(xwininfo -id "$w" | awk '/Map State/ {print $3}')" = IsViewable ] && reader_id=$w
  done
  wmctrl -i -r "$reader_id" -b add,maximized_vert,maximized_horz
  pause 1.5
  client_geometry
  fills_screen "$reader_id" "$size" || { bench_stop; bench_display_stop; return; }
  local shown first=0 last=0 c
  shown=$(rss)
  stage "reader shown, maximised"
  for c in $(seq "$cycles"); do
    scroll_through; stage "cycle $c: scrolled"
    text_sizes; stage "cycle $c: text sizes"
    resizes; stage "cycle $c: resized"
    windows; pause 1
    local now; now=$(rss)
    stage "cycle $c: windows opened, closed"
    [ "$c" = 1 ] && first=$now
    last=$now
  done
  reader_hwm=$(bench_status_kb "$prog_pid" VmHWM)
  reader_shown=$shown
  reader_growth=$((last - first))
  bench_stop

  bench_start "$bin_dir/bare_window"
  bench_wait_mark bare >/dev/null || { status=1; return; }
  pause 0.5
  wmctrl -r "Kestrava bare window" -b add,maximized_vert,maximized_horz
  pause 1.5
  w=$(xdotool search --pid "$prog_pid" --name "Kestrava bare window" | tail -1)
  fills_screen "$w" "$size" || { bench_stop; bench_display_stop; return; }
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key ctrl+End; pause 0.5; xdotool key ctrl+Home; pause 0.5
  bare_shown=$(rss)
  [ -n "${MEMORY_SMAPS:-}" ] && cp "/proc/$prog_pid/smaps" "$MEMORY_SMAPS/bare-$size.smaps"
  bare_hwm=$(bench_status_kb "$prog_pid" VmHWM)
  bench_stop
  bench_display_stop
}

report() { # SIZE CHECK(yes/no)
  local ratio_shown ratio_hwm verdict
  ratio_shown=$(awk -v a="$reader_shown" -v b="$bare_shown" 'BEGIN { printf "%.2f", a / b }')
  ratio_hwm=$(awk -v a="$reader_hwm" -v b="$bare_hwm" 'BEGIN { printf "%.2f", a / b }')
  printf '  %-22s %10s %10s %8s %s\n' "" "reader" "bare" "ratio" ""
  printf '  %-22s %7s MB %7s MB %8s\n' "VmRSS shown" "$(kb_to_mb "$reader_shown")" "$(kb_to_mb "$bare_shown")" \
    "${ratio_shown}x"
  if [ "$2" = yes ]; then
    verdict=$(awk -v h="$reader_hwm" -v b="$budget_hwm_mb" -v r="$ratio_hwm" -v rb="$budget_ratio" \
      'BEGIN { print (h / 1024 <= b && r <= rb) ? "ok" : "OVER" }')
    [ "$verdict" = ok ] || status=1
    printf '  %-22s %7s MB %7s MB %8s   budget %s MB and %sx: %s\n' "VmHWM (peak)" "$(kb_to_mb "$reader_hwm")" \
      "$(kb_to_mb "$bare_hwm")" "${ratio_hwm}x" "$budget_hwm_mb" "$budget_ratio" "$verdict"
  else
    printf '  %-22s %7s MB %7s MB %8s\n' "VmHWM (peak)" "$(kb_to_mb "$reader_hwm")" "$(kb_to_mb "$bare_hwm")" \
      "${ratio_hwm}x"
  fi
  if [ -n "${3:-}" ]; then
    verdict=$(awk -v g="$reader_growth" -v b="$budget_growth_mb" 'BEGIN { print (g / 1024 <= b) ? "ok" : "OVER" }')
    [ "$verdict" = ok ] || status=1
    printf '  %-22s %7s MB %21s   budget %s MB: %s\n' "growth, cycle 1 to $3" "$(kb_to_mb "$reader_growth")" "" \
      "$budget_growth_mb" "$verdict"
  fi
}

# ---- long use: the same search over and over, then each window opened and closed over and over
budget_search_growth_kb=1024
budget_window_growth_kb=200
long_use() {
  local searches=500 openings=100 out
  echo "== long use, 1920x1080: $searches searches, then each window opened and closed $openings times"
  bench_display_start 1920x1080
  local dir
  dir=$(mktemp -d)
  out=$(cd "$dir" && QT_QPA_PLATFORM=xcb "$bin_dir/long_use" "$searches" "$openings" 10 "$openings" "$searches" \
    2>"$dir/stderr.log")
  local rc=$?
  if [ "$rc" != 0 ]; then
    echo "  the long-use run failed ($rc):"; sed 's/^/    /' "$dir/stderr.log" | tail -5
    status=1
  fi
  rm -rf "$dir"
  bench_display_stop
  # Lines "STAGE ROUND rss KB heap KB".
  figure() { awk -v s="$1" -v r="$2" -v f="$3" '$1 == s && $2 == r { for (i = 3; i < NF; i += 2) if ($i == f) print $(i + 1) }' <<<"$out"; }
  printf '  %-26s %12s %12s %12s %12s\n' "" "VmRSS" "" "heap in use" ""
  printf '  %-26s %12s %12s %12s %12s\n' "" "at 10" "growth" "at 10" "growth"
  local stage last budget verdict r0 r1 h0 h1 rg hg
  for stage in search notes about rosary search-logs overview other-languages; do
    if [ "$stage" = search ]; then last=$searches; else last=$openings; fi
    r0=$(figure "$stage" 10 rss); r1=$(figure "$stage" "$last" rss)
    h0=$(figure "$stage" 10 heap); h1=$(figure "$stage" "$last" heap)
    if [ -z "$r0" ] || [ -z "$r1" ] || [ -z "$h0" ] || [ -z "$h1" ]; then
      echo "  $stage: no figures"; status=1; continue
    fi
    rg=$((r1 - r0)); hg=$((h1 - h0))
    if [ "$stage" = search ]; then
      budget="budget ${budget_search_growth_kb} KB each"
      verdict=$([ "$rg" -le "$budget_search_growth_kb" ] && [ "$hg" -le "$budget_search_growth_kb" ] && echo ok || echo OVER)
    else
      budget="budget ${budget_window_growth_kb} KB heap"
      verdict=$([ "$hg" -le "$budget_window_growth_kb" ] && echo ok || echo OVER)
    fi
    [ "$verdict" = ok ] || status=1
    printf '  %-26s %9s KB %9s KB %9s KB %9s KB   %s: %s\n' "$stage, 10 to $last" "$r0" "$rg" "$h0" "$hg" "$budget" "$verdict"
  done
}

if [ -n "${MEMORY_LONG_USE_ONLY:-}" ]; then
  long_use
  exit $status
fi

cycles=${MEMORY_CYCLES:-3}
measure_size 1920x1080 "$cycles"
report 1920x1080 yes "$cycles"
if [ -z "${MEMORY_ONE_SIZE:-}" ]; then
  measure_size 1280x1024 1
  report 1280x1024 no
fi
long_use
exit $status
