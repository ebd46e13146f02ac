#!/usr/bin/env bash
# Runs the benchmark binary and prints each figure beside its budget: the median of five repetitions of
# the wall-clock time, with the CPU time beside it (a machine busy with other work shows a wall-clock
# time well above the CPU time). Exits non-zero when a figure is over its budget. Arguments go to the
# benchmark binary, e.g. --benchmark_filter=Search to run some of the benchmarks only.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci --target kestrava_bench -j"$(nproc)" >/dev/null
out=$(QT_QPA_PLATFORM=offscreen build/ci/bin/kestrava_bench --benchmark_format=csv \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" 2>/dev/null)
declare -A budget=([StoreBuild]=10 [DrawPageLarge1920x1080]=2 [ResizeRedraw]=4
                  [PartialCopyLongestLine]=2 [ExportHtml]=10 [ExportText]=10 [HandoutLongest]=15
                  [SearchWholeCollection/CommonWord]=2 [SearchWholeCollection/FoundNowhere]=2
                  [SearchAccentsIgnored]=2 [NextSearchHit]=2)
toMs='{ t = $1; if ($2 ~ /us/) t /= 1000; if ($2 ~ /ns/) t /= 1e6; printf "%.2f", t }'
status=0
printf '%-36s %10s %10s %8s\n' benchmark "wall (ms)" "cpu (ms)" budget
while IFS=, read -r name iters real cpu unit rest; do
  name=${name//\"/}
  [[ $name == *_median ]] || continue
  name=${name%_median}
  [ -n "${budget[$name]:-}" ] || continue
  wall=$(echo "$real $unit" | awk "$toMs")
  used=$(echo "$cpu $unit" | awk "$toMs")
  verdict=$(awk -v t="$wall" -v b="${budget[$name]}" 'BEGIN{ print (t<=b) ? "ok" : "OVER" }')
  [ "$verdict" = ok ] || status=1
  printf '%-36s %10s %10s %5s ms  %s\n' "$name" "$wall" "$used" "${budget[$name]}" "$verdict"
  unset "budget[$name]"
done <<< "$out"
# Every budget has its figure, unless the run was narrowed by a filter given on the command line.
if [ $# -eq 0 ]; then
  for name in "${!budget[@]}"; do
    echo "$name: no figure" >&2
    status=1
  done
fi
exit $status
