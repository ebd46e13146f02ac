#!/usr/bin/env bash
# Runs the benchmark binary and prints each figure beside its budget.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci --target kestrava_bench -j"$(nproc)" >/dev/null
out=$(QT_QPA_PLATFORM=offscreen build/ci/bin/kestrava_bench --benchmark_format=csv 2>/dev/null)
declare -A budget=([StoreBuild]=30 [DrawPageLarge1920x1080]=4 [ExportHtml]=20 [ExportText]=20 [HandoutLongest]=30)
status=0
printf '%-28s %12s %10s\n' benchmark "time (ms)" "budget"
while IFS=, read -r name iters real cpu unit rest; do
  name=${name//\"/}
  [ -n "${budget[$name]:-}" ] || continue
  ms=$(awk -v t="$real" -v u="$unit" 'BEGIN{ if(u~/us/) t/=1000; if(u~/ns/) t/=1e6; printf "%.2f", t }')
  verdict=$(awk -v t="$ms" -v b="${budget[$name]}" 'BEGIN{ print (t<=b) ? "ok" : "OVER" }')
  [ "$verdict" = ok ] || status=1
  printf '%-28s %12s %8s ms  %s\n' "$name" "$ms" "${budget[$name]}" "$verdict"
done <<< "$out"
exit $status
