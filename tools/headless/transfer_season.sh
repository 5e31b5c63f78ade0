#!/bin/sh
# Plays the twelve western European associations through three seasons without a screen
# as season.sh does, but with transfers on: the game's own match day (or a stand-in's
# rule) plays the fixtures, every checkpoint is saved and checked in a fresh run, the
# rolls and the world's people are checked, and the transfer market is checked once a day
# and at the end. Prints the run's lines, the market's summary per association and season
# (the moves by kind, their fees, the money paid by flow, the contracts renewed and
# expired) and the leagues' figures; ends non-zero when any step or check failed, leaving
# the run's folder behind for a look.
#
# A shorter run for a look names the foreground associations and the checkpoints.
#
# Usage: transfer_season.sh <release build folder> [seed of the ten drawn days] [result rule]
#                           [foreground codes] [checkpoints]
set -u
build=$1
seed=${2:-2005}
rule=${3:-matchday}
foreground=${4:-"ENG SCO WAL IRL NIR FRA BEL NED ITA GER ESP POR"}
# The same checkpoints as the season without transfers, and the window deadlines of
# 31 August and 31 January among them.
checkpoints=${5:-"start,21/07/2002,20/08/2002,31/08/2002,15/10/2002,01/01/2003,31/01/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003,20/12/2003,01/08/2005"}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_transfer_season_XXXXXX")
keep=0
cleanup() { [ "$keep" = 1 ] || rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! "$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >"$scratch/world.log" 2>&1; then
  echo "transfer season: the world could not be built"
  cat "$scratch/world.log"
  keep=1
  exit 1
fi

echo "$foreground with transfers, checkpoints $checkpoints, drawn days from seed $seed, fixtures by rule $rule"
"$build/headless" -program "$scratch/program" -auto "$foreground" -rule "$rule" \
  -checkpoints "$checkpoints" -checkpoint-seed "$seed" -check -divisions -people -market -timings \
  >"$scratch/season.log" 2>"$scratch/reports.log"
status=$?

# The run's own lines, the market's summary last.
grep -v '^time \|^market summary ' "$scratch/season.log"
echo "the market by association and season:"
grep '^market summary ' "$scratch/season.log" | sed 's/^market summary /  /'
echo "reports by text:"
sed 's/[0-9][0-9]*/N/g' "$scratch/reports.log" | sort | uniq -c | sort -rn | head -40
grep '^time ' "$scratch/season.log"

case "$rule" in matchday | quick) ranges=ranges ;; *) ranges=books ;; esac
"$(dirname "$0")/season_figures.sh" "$scratch/program/reports" "$ranges" >"$scratch/figures.log" 2>&1
figures=$?
cat "$scratch/figures.log"

if [ "$status" -ne 0 ] || [ "$figures" -ne 0 ] || grep -q 'FAILED\|^market: [a-z ]*: ' "$scratch/season.log"; then
  keep=1
  echo "transfer season: FAILED (status $status); the run is kept in $scratch"
  exit 1
fi
echo "transfer season: ok"
