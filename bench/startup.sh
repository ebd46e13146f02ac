#!/usr/bin/env bash
# Start-up, measured from outside: the time from starting the process to the first paint of the reader's
# page, minus the splash window's two seconds and the 50 ms pause before the reader shows, beside the
# time a bare Qt window with the whole text (bench/bare_window.cpp) takes to its first paint, in the same
# run, under a private Xvfb with a window manager and a private session bus (bench/desktop_lib.sh). The
# programs print the moment of their first paint when KESTRAVA_MARK_FIRST_PAINT is set
# (platform/first_paint.h); the start is the shell's clock just before each start. Also prints the CPU
# time each has used by then. N runs of each (default 7), alternating; medians. Budget: the reader's
# extra time at most 100 ms. Exits 1 when over.
#
#   bench/startup.sh [N]
#   KESTRAVA_BIN_DIR=DIR bench/startup.sh [N]   measures the binaries found in DIR
set -uo pipefail
cd "$(dirname "$0")/.."
source bench/desktop_lib.sh
bench_need_tools
bench_binaries
runs=${1:-7}
splash_and_pause_ms=2050
budget_ms=100

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints "WALL_MS CPU_MS" of one start: from the start to the first paint of LABEL, and the CPU time by then.
# The steps on the way (the "stage" lines) are added to $stages_dir, one file per program and step.
one_start() {
  local binary=$1 label=$2 mark
  bench_start "$binary"
  mark=$(bench_wait_mark "$label") || { bench_stop; return 1; }
  awk -v s="$prog_start_us" -v who="$label" \
    '$1 == "stage" || $1 == "first-paint" { printf "%.1f\n", ($3 - s) / 1000 >> (dir "/" who "." $2) }' \
    dir="$stages_dir" "$prog_log"
  bench_stop
  awk -v s="$prog_start_us" '{ printf "%.1f %.1f\n", ($3 - s) / 1000, $4 / 1000 }' <<<"$mark"
}
stages_dir=$(mktemp -d)
trap 'bench_stop 2>/dev/null; bench_display_stop; rm -rf "$stages_dir"' EXIT
stage_median() { median <"$stages_dir/$1"; } # PROGRAM.STEP

bench_display_start 1280x1024
reader_wall=(); reader_cpu=(); bare_wall=(); bare_cpu=()
one_start "$bin_dir/bare_window" bare >/dev/null # a first start fills the file cache for both
for i in $(seq "$runs"); do
  one_start "$bin_dir/KestravaMessages" reader >"$stages_dir/run" || { echo "run $i: the reader did not paint"; exit 1; }
  read -r w c <"$stages_dir/run"
  reader_wall+=("$w"); reader_cpu+=("$c")
  read -r w c < <(one_start "$bin_dir/bare_window" bare) || { echo "run $i: the bare window did not paint"; exit 1; }
  bare_wall+=("$w"); bare_cpu+=("$c")
  printf '  run %d: reader %8s ms (cpu %6s ms)   bare %6s ms (cpu %6s ms)\n' "$i" "${reader_wall[-1]}" \
    "${reader_cpu[-1]}" "${bare_wall[-1]}" "${bare_cpu[-1]}"
done
bench_display_stop

rw=$(printf '%s\n' "${reader_wall[@]}" | median)
rc=$(printf '%s\n' "${reader_cpu[@]}" | median)
bw=$(printf '%s\n' "${bare_wall[@]}" | median)
bc=$(printf '%s\n' "${bare_cpu[@]}" | median)
extra=$(awk -v r="$rw" -v p="$splash_and_pause_ms" 'BEGIN { printf "%.1f", r - p }')
verdict=$(awk -v e="$extra" -v b="$budget_ms" 'BEGIN { print (e <= b) ? "ok" : "OVER" }')
printf '\nmedians of %d runs; session bus: %s\n' "$runs" "$bench_session_bus"
printf '  %-44s %8s ms\n' "reader: start to first page painted" "$rw"
printf '  %-44s %8s ms   budget %s ms: %s\n' "  beyond the splash's 2 s and the 50 ms pause" "$extra" "$budget_ms" "$verdict"
# Where the reader's time goes (medians of each step's moment): the splash's two seconds run from the end
# of its Load handler ("splash-built"), the pause from the hand-over.
step() { awk -v a="$(stage_median "reader.$2")" -v b="$(stage_median "reader.$3")" -v o="${4:-0}" -v t="$1" \
  'BEGIN { printf "    %-42s %8.1f ms\n", t, b - a - o }'; }
printf '  %-44s\n' "  of which (medians of each step):"
# The loader and Qt's own start, which the bare window pays as well.
both() { awk -v t="$1" -v r="$2" -v b="$3" 'BEGIN { printf "    %-42s %8.1f ms   bare %.1f ms\n", t, r, b }'; }
gap() { awk -v a="$(stage_median "$1.$2")" -v b="$(stage_median "$1.$3")" 'BEGIN { print b - a }'; }
both "start to main()" "$(stage_median reader.main)" "$(stage_median bare.main)"
both "Qt's application object" "$(gap reader main application)" "$(gap bare main application)"
step "splash window made (its clock starts)" application splash-built
step "hand-over beyond the two seconds" splash-built hand-over 2000
step "pause (50 ms) and showing the reader" hand-over reader-shown 50
step "first activation and first page painted" reader-shown reader
printf '    %-42s %8.1f ms\n' "(the splash's own first paint, at)" "$(stage_median reader.splash)"
printf '  %-44s %8s ms\n' "bare window: start to first paint" "$bw"
printf '  %-44s %8s\n' "ratio of the reader's extra time to the bare" \
  "$(awk -v e="$extra" -v b="$bw" 'BEGIN { printf "%.2fx", e / b }')"
printf '  %-44s %8s ms   bare %s ms, ratio %s\n' "CPU time by the first page" "$rc" "$bc" \
  "$(awk -v a="$rc" -v b="$bc" 'BEGIN { printf "%.2fx", a / b }')"
[ "$verdict" = ok ]
