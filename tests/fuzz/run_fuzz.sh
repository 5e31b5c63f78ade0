#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, as many at once
# as the jobs allow, then prints per target the runs done and the crashes found. Each
# target grows its own corpus (<build>/corpus/<target>) from its seeds; a crash, time-out
# or memory overrun leaves its input in <build>/crashes/<target>/ and makes
# the status non-zero.
#
#   run_fuzz.sh <fuzz build folder> <seconds> <jobs> [<target> ...]
#
# Without targets, every fuzz_<target> program the build made runs.
set -u
build=$1
seconds=$2
jobs=$3
shift 3
if [ $# -eq 0 ]; then
  for program in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$program" ] && set -- "$@" "${program##*/fuzz_}"
  done
fi
if [ $# -eq 0 ]; then
  echo "run_fuzz.sh: no fuzz targets in $build" >&2
  exit 1
fi

out=$(cd "$build" && pwd)
mkdir -p "$out/logs"
# The crashes of an earlier run were reported by it; this run's list starts empty.
for target in "$@"; do
  rm -rf "$out/crashes/$target"
  mkdir -p "$out/corpus/$target" "$out/crashes/$target"
done

# The targets' own folders; one ended by a crash is not removed by its target.
export BW4_FUZZ_SCRATCH=$out/scratch
rm -rf "$BW4_FUZZ_SCRATCH"
mkdir -p "$BW4_FUZZ_SCRATCH"

# One target until its time is up: after a crash it starts again with the time left, so one
# fault does not hide the next. The runs of every start are added up.
run_one() {
  target=$1
  log=$out/logs/$target.log
  : >"$log"
  runs=0
  status=0
  deadline=$((SECONDS + seconds))
  while [ $((deadline - SECONDS)) -gt 0 ]; do
    "$build/tests/fuzz/fuzz_$target" -max_total_time=$((deadline - SECONDS)) -timeout=1 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/crashes/$target/" \
      "$out/corpus/$target" "$build/fuzz_seeds/$target" >"$log.part" 2>&1
    result=$?
    cat "$log.part" >>"$log"
    done_here=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.part" | tail -n 1)
    if [ -z "$done_here" ]; then
      done_here=$(sed -n 's/^#\([0-9]*\)[[:space:]].*/\1/p' "$log.part" | tail -n 1)
    fi
    runs=$((runs + ${done_here:-0}))
    if [ "$result" -eq 0 ]; then
      break
    fi
    status=$result
    # A target that fails before fuzzing at all would only fail again.
    if [ -z "$done_here" ]; then
      break
    fi
  done
  rm -f "$log.part"
  echo "$runs" >"$out/logs/$target.runs"
  echo "$status" >"$out/logs/$target.status"
}

running=0
for target in "$@"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
rm -rf "$BW4_FUZZ_SCRATCH"

failed=0
printf '%-16s %12s %8s  %s\n' target runs crashes status
for target in "$@"; do
  runs=$(cat "$out/logs/$target.runs" 2>/dev/null)
  crashes=$(find "$out/crashes/$target" -type f | wc -l)
  status=$(cat "$out/logs/$target.status" 2>/dev/null || echo "?")
  printf '%-16s %12s %8s  %s\n' "$target" "${runs:-?}" "$crashes" "$status"
  if [ "$crashes" -ne 0 ] || [ "$status" != 0 ]; then
    failed=1
    find "$out/crashes/$target" -type f | sed 's/^/  kept: /'
    echo "  log: $out/logs/$target.log"
  fi
done
exit $failed
