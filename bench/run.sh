#!/usr/bin/env bash
# Runs the benchmark binary and prints each figure beside its floor: the same kind of work done the
# plainest way (QPainter drawing the same lines into an image of the page's size; a skipping scan over
# a lower-cased copy of the text; the same bytes put together and written; the wrap in memory; the same
# cut found with font metrics), measured in the same run. Figures and floors run alternated (random
# interleaving, five repetitions each) so that a busy moment of the machine falls on both alike; the
# median wall-clock and CPU times of each are printed. A figure with a floor is judged by the ratio of
# their CPU times (at most 2x); a figure without one by its CPU time against a budget in milliseconds.
# The CPU time is judged because the wall-clock time of a file write swings with the disk and with other
# work on the machine by more than the whole figure. Exits non-zero when one is over. Arguments go to
# the benchmark binary, e.g. --benchmark_filter=Search.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci --target kestrava_bench -j"$(nproc)" >/dev/null
out=$(QT_QPA_PLATFORM=offscreen build/ci/bin/kestrava_bench --benchmark_format=csv \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@" 2>/dev/null)

max_ratio=2
# Figure -> its floor.
declare -A floor=([StoreBuild]=FloorStoreBuild [Rewrap]=FloorStoreBuild
                  [DrawPageLarge1920x1080]=FloorDrawPageLarge1920x1080
                  [ResizeRedraw]=FloorResizeRedraw
                  [PartialCopyLongestLine]=FloorPartialCopyLongestLine
                  [ExportHtml]=FloorExportHtml [ExportText]=FloorExportText
                  [SearchWholeCollection/CommonWord]=FloorSearchWholeCollection/CommonWord
                  [SearchWholeCollection/FoundNowhere]=FloorSearchWholeCollection/FoundNowhere
                  [SearchPageOnly/FoundNowhere]=FloorSearchPageOnly/FoundNowhere
                  [NextSearchHit]=FloorDrawPageLarge1920x1080
                  [PrintLayoutWholeA4]=FloorPrintLayoutWholeA4)
# Figures without a floor: a budget in milliseconds (a search of a text sixteen times larger, with its
# page, within one frame at 60 Hz; a message laid out for the print preview, within a frame too; the start
# with a bookmark list and a search history of the largest size read, within a second).
declare -A budget=([HandoutLongest]=15 [SearchAccentsIgnored]=2 [PrintPreviewOneMessage]=16.7
                   [StartWithFilesAtTheirLimits]=1000
                   [SearchSixteenTimesTheText/CommonWord]=16.7 [SearchSixteenTimesTheText/FoundNowhere]=16.7)

toMs='{ t = $1; if ($2 ~ /us/) t /= 1000; if ($2 ~ /ns/) t /= 1e6; printf "%.3f", t }'
declare -A wall cpu
while IFS=, read -r name iters real used unit rest; do
  name=${name//\"/}
  [[ $name == *_median ]] || continue
  name=${name%_median}
  wall[$name]=$(echo "$real $unit" | awk "$toMs")
  cpu[$name]=$(echo "$used $unit" | awk "$toMs")
done <<< "$out"

status=0
lines=()
printf '%-38s %9s %9s   %-40s %9s %9s %7s\n' benchmark "wall (ms)" "cpu (ms)" floor "wall (ms)" "cpu (ms)" ratio
for name in "${!floor[@]}"; do
  f=${floor[$name]}
  if [ -z "${wall[$name]:-}" ] || [ -z "${wall[$f]:-}" ]; then
    [ $# -eq 0 ] && { echo "$name: no figure or no floor" >&2; status=1; }
    continue
  fi
  ratio=$(awk -v a="${cpu[$name]}" -v b="${cpu[$f]}" 'BEGIN { printf "%.2f", a / b }')
  verdict=$(awk -v r="$ratio" -v m="$max_ratio" 'BEGIN { print (r <= m) ? "ok" : "OVER" }')
  [ "$verdict" = ok ] || status=1
  lines+=("$(printf '%-38s %9s %9s   %-40s %9s %9s %6sx  %s' "$name" "${wall[$name]}" "${cpu[$name]}" "$f" \
    "${wall[$f]}" "${cpu[$f]}" "$ratio" "$verdict")")
done
for name in "${!budget[@]}"; do
  if [ -z "${wall[$name]:-}" ]; then
    [ $# -eq 0 ] && { echo "$name: no figure" >&2; status=1; }
    continue
  fi
  verdict=$(awk -v t="${cpu[$name]}" -v b="${budget[$name]}" 'BEGIN { print (t <= b) ? "ok" : "OVER" }')
  [ "$verdict" = ok ] || status=1
  lines+=("$(printf '%-38s %9s %9s   budget %s ms  %s' "$name" "${wall[$name]}" "${cpu[$name]}" \
    "${budget[$name]}" "$verdict")")
done
printf '%s\n' "${lines[@]}" | sort
exit $status
