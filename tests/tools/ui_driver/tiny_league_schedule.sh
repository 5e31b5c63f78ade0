#!/bin/sh
# The scripted player's rules give each nation of the tiny world a league played home and
# away on Saturdays from the last one of July: a game the headless driver makes under them
# has played one round by 28 July 2002, every side once, and by 19 May 2003 both leagues
# are finished with every side having met every other twice.
#
# Usage: tiny_league_schedule.sh WORLD_BUILDER HEADLESS RULES_LIBRARY DATA TRAINING
set -eu
builder=$1 headless=$2 rules=$3 data=$4 training=$5
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_schedule_XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
bin="$scratch/program/a/b/bin"
mkdir -p "$bin" "$scratch/program/database/data"
"$builder" --preset tiny --seed 1 --size 1 --out "$scratch/program/database/data" >/dev/null
cp -r "$data" "$bin/data"
cp -r "$training" "$bin/training"
cp "$rules" "$bin/ENG.DLL"
cp "$rules" "$bin/USA.DLL"

# Each league's sides and the matches each has played, checked against what the days
# should have brought: "first" a round, "season" the whole double round robin. The
# schedule is the check, not the matches: the quick rule's stand-in settles each fixture at
# its kick-off, where the game's own match day would play the leagues' fixtures in full.
check() {
  days=$1 expect=$2
  "$headless" -program "$bin" -rule_libraries -create -rule quick -days "$days" -describe -settled >"$scratch/out" 2>&1 || {
    cat "$scratch/out"; echo "the game of $days days failed"; exit 1; }
  awk -v expect="$expect" '
    function close_league() {
      if (name == "") return
      if (sides < 2) { print name ": " sides " sides"; bad++ }
      want = expect == "first" ? 1 : 2 * (sides - 1)
      for (i = 1; i <= sides; i++)
        if (played[i] != want) { print name ": side " i " played " played[i] ", not " want; bad++ }
      if (expect == "season" && !finished) { print name ": not finished"; bad++ }
      leagues++
    }
    /^competition / { close_league(); name = $0; sides = 0; finished = 0; next }
    /^  stage 0 league/ { finished = index($0, "finished") > 0; next }
    /^    [0-9]+ / && name != "" {
      # The side'\''s name may hold spaces: played is the fourth number from its record.
      for (j = NF; j > 0 && $j != "id"; j--) ;
      played[++sides] = $(j - 6)
      next
    }
    END {
      close_league()
      if (leagues != 2) { print leagues " leagues, not 2"; bad++ }
      exit bad > 0
    }' "$scratch/out" || { cat "$scratch/out"; echo "after $days days: not as scheduled"; exit 1; }
}
check 5 first
check 300 season
# The leagues' own 42, the national sides' friendlies on top of them.
settled=$(sed -n 's/^settled \([0-9]*\) fixtures$/\1/p' "$scratch/out")
[ "${settled:-0}" -ge 42 ] || { cat "$scratch/out"; echo "only ${settled:-0} fixtures settled in the season, not the leagues' 42"; exit 1; }
echo "the tiny leagues' schedule: as made"
