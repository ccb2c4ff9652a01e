#!/usr/bin/env bash
# Runs every libFuzzer target of a build made with EK_LIBFUZZER=ON (or the ones named) for a time budget
# each on JOBS processes, starting from the seed corpus, with leak detection, and reports how many inputs
# each target ran and the coverage it reached. Every crash, leak,
# timeout or out-of-memory input found is kept as a hex text regression in fuzz/regressions/<target>/,
# which every later build decodes into the corpus and replays.
# usage: fuzz/run_fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET [JOBS [TARGET...]]]
set -uo pipefail

build=${1:?usage: run_fuzzers.sh BUILD_DIR [SECONDS [JOBS [TARGET...]]]}
seconds=${2:-60}
jobs=${3:-1}
shift $(($# < 3 ? $# : 3))
targets=${*:-level_loader save_game hiscore replay_player level_decoder save_decoder hiscore_decoder replay_decoder}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$build" && pwd)
game=$build/game
found=0
summary=""
# Leaks are findings too; only the toolkit's font database, which lives to the end of the process, is
# let go (fuzz/leak_suppressions.txt). The decoders have no toolkit and keep the fast stacks.
export LSAN_OPTIONS=suppressions=$here/leak_suppressions.txt:print_suppressions=0

for target in $targets; do
  exe=$build/fuzz/${target}_fuzz
  seeds=$build/fuzz/corpus/$target
  work=$build/fuzz/work/$target
  crashes=$build/fuzz/crashes/$target
  log=$build/fuzz/$target.log
  mkdir -p "$work" "$crashes"
  echo "== $target: $seconds s on $jobs processes"
  case $target in
    *_decoder) export ASAN_OPTIONS=detect_leaks=1 ;;
    *) export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 ;;
  esac
  # Fork mode goes on past a finding, so a known regression in the seeds does not end the run.
  (cd "$game" && "$exe" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -detect_leaks=1 \
      -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -artifact_prefix="$crashes/" "$work" "$seeds") \
      >"$log" 2>&1
  grep -E '^(#[0-9]+: |INFO: exiting|==[0-9]+==ERROR|SUMMARY|fuzz:)' "$log" | tail -n 12
  # The fork mode's status lines count every input run so far and the coverage of the merged corpus:
  # the last one holds the totals.
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  execs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#')
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' <<<"$last")
  rate=$(( ${execs:-0} / (seconds > 0 ? seconds : 1) / jobs ))
  summary+=$(printf '%-16s %12s executions in %s s (%s a second on each process), %s' "$target" "${execs:-0}" \
    "$seconds" "$rate" "${cov:-no coverage}")$'\n'
  for f in "$crashes"/crash-* "$crashes"/leak-* "$crashes"/timeout-* "$crashes"/oom-*; do
    [ -f "$f" ] || continue
    name=$(basename "$f")
    known=0
    for r in "$seeds"/regression-*; do
      [ -f "$r" ] && cmp -s "$f" "$r" && known=1
    done
    [ "$known" -eq 1 ] && continue
    out=$here/regressions/$target/$name.hex
    mkdir -p "$(dirname "$out")"
    if [ ! -f "$out" ]; then
      { echo "# $target: $name, found by make fuzz"; od -An -tx1 -v "$f"; } > "$out"
      echo "kept $out"
    fi
    found=$((found + 1))
  done
done
echo "== executions"
printf '%s' "$summary"
[ "$found" -eq 0 ] && echo "no new findings" || echo "$found new finding(s); regressions in fuzz/regressions/"
exit $((found > 0))
