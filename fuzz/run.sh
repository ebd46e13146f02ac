#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each one for a bounded time, starting from its checked-in seeds under fuzz/corpus/NAME. Prints one
# line per target: clean, with its executions per second, or the file that holds the input that failed.
# Usage: fuzz/run.sh [seconds per target, default 60] [target names, default all]
# New inputs found go to build/fuzz/corpus/NAME (the seeds are left alone); failing inputs to
# build/fuzz/artifacts/NAME/. Fails when any target found a fault.
# FUZZ_SEED=N FUZZ_RUNS=M: a repeatable run: the same random seed and M inputs a target (the time stays
# a ceiling), so that a run that passed here passes anywhere; the test command runs this way.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(bookmarks search_history settings notes message_text web_archive file_names search_page viewer_page
  search_log_list handout_names exports)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j"$(nproc)" >/dev/null

# The longest input each target tries: the size of the files it reads in practice, with room to spare.
max_len() {
  case "$1" in
    message_text) echo 16384 ;;
    web_archive) echo 24576 ;;
    search_page | viewer_page | exports) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for t in "${targets[@]}"; do
  work="build/fuzz/corpus/$t"
  artifacts="build/fuzz/artifacts/$t"
  log="build/fuzz/$t.log"
  mkdir -p "$work" "$artifacts"
  status=0
  "build/fuzz/bin/fuzz_$t" "$work" "fuzz/corpus/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} \
    ${FUZZ_RUNS:+-runs="$FUZZ_RUNS"} >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf '%-16s clean: %s runs, %s per second\n' "$t" "${runs:-?}" "${speed:-?}"
  else
    failed=1
    crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    printf '%-16s FAULT: input %s (log %s)\n' "$t" "${crash:-not written}" "$log"
  fi
done
exit "$failed"
