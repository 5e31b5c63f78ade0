#!/bin/sh
# Plays the twelve western European associations through three seasons without a screen
# (transfers and auto save off, the fixtures played by the game's own match day, the match
# engine preference off so each is quick-simulated, or settled by a stand-in's rule),
# from the "world" preset at its default size to 1 August 2005, saving at every checkpoint
# and checking each in a fresh run: a save loaded and saved again at once gives the same
# bytes, and played on to the next checkpoint it saves what the run saved there, with the
# same season report lines (the reports go into the run's program folder). Every roll of
# every association is checked against its divisions' places, and the world's people
# after every season start day (the youth intakes) and at the end. Prints the
# run's lines, the reports' count by text and the leagues' figures (season_figures.sh);
# ends non-zero when any step or check failed or a top or second division's figures
# fall outside football's ranges,
# leaving the run's folder behind for a look.
#
# The match day plays the fixtures unless a stand-in's rule is given: "reputation" settles
# them by the reputation rule, "quick" plays each through the stand-in's quick simulation.
#
# Usage: season.sh <release build folder> [seed of the ten drawn days] [result rule]
set -u
build=$1
seed=${2:-2005}
rule=${3:-matchday}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_season_XXXXXX")
keep=0
cleanup() { [ "$keep" = 1 ] || rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

foreground="ENG SCO WAL IRL NIR FRA BEL NED ITA GER ESP POR"
# The game starts on the earliest season start of the twelve (June 2002). The
# checkpoints: the start; a summer week with friendlies being arranged; between the two
# legs of the Welsh League Cup's and the Spanish super cup's ties; the English cup's
# first draw; 1 January; a play-off; 15 June; the season roll of six associations on
# 20 June; 30 June; 20 December; the end.
checkpoints="start,21/07/2002,20/08/2002,15/10/2002,01/01/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003,20/12/2003,01/08/2005"

if ! "$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >"$scratch/world.log" 2>&1; then
  echo "season: the world could not be built"
  cat "$scratch/world.log"
  keep=1
  exit 1
fi

echo "western Europe, three seasons to 1 August 2005, checkpoints from seed $seed, fixtures by rule $rule"
"$build/headless" -program "$scratch/program" -auto "$foreground" -rule "$rule" \
  -no-transfers -checkpoints "$checkpoints" -checkpoint-seed "$seed" -check -divisions -people -timings \
  >"$scratch/season.log" 2>"$scratch/reports.log"
status=$?

# The run's own lines: each step, checkpoint and check.
grep -v '^time ' "$scratch/season.log"
echo "reports by text:"
sed 's/[0-9][0-9]*/N/g' "$scratch/reports.log" | sort | uniq -c | sort -rn | head -40
grep '^time ' "$scratch/season.log"

# The leagues' figures from the season reports: books that do not add up fail the run,
# and so does a top or second division out of football's ranges when the match
# simulation played the fixtures.
case "$rule" in matchday | quick) ranges=ranges ;; *) ranges=books ;; esac
"$(dirname "$0")/season_figures.sh" "$scratch/program/reports" "$ranges" >"$scratch/figures.log" 2>&1
figures=$?
cat "$scratch/figures.log"

if [ "$status" -ne 0 ] || [ "$figures" -ne 0 ] || grep -q 'FAILED' "$scratch/season.log"; then
  keep=1
  echo "season: FAILED (status $status); the run is kept in $scratch"
  exit 1
fi
echo "season: ok"
