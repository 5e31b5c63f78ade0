#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, as many at once
# as the jobs allow, then prints per target the runs done and the crashes found. Each
# target grows its own corpus (<build>/corpus/<target>) from its seeds; a crash, time-out
# or memory overrun leaves its input in <build>/crashes/<target>/ and makes
# the status non-zero. A target goes on after a crash (each stretch of fuzzing runs in a
# process of its own), so one fault does not hide the next.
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

run_one() {
  target=$1
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -artifact_prefix="$out/crashes/$target/" \
    "$out/corpus/$target" "$build/fuzz_seeds/$target" >"$out/logs/$target.log" 2>&1
  echo $? >"$out/logs/$target.status"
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
  runs=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$out/logs/$target.log" | tail -n 1)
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
