#!/bin/sh
# Plays the world's international calendar through a four-year cycle without a screen:
# the "world" preset at its default size, western Europe's twelve associations in the
# foreground, transfers and automatic saves off, from the game's start in June 2002 to
# 1 August 2006, each fixture settled by the stand-in's reputation rule. Every national
# sides' tournament of the cycle is checked where the game keeps it (-international):
# each edition that must end complete with its winner in its history, those never held
# absent, those under way at the end with their entrants, each finals' list of entrants
# and their reasons, the world ranking's monthly updates and the intercontinental club
# match of each December. Every checkpoint is saved, loaded in a fresh run and played on
# to the next (-check), and a second run of the same game beside the first must save the
# same bytes and report lines at every checkpoint. Prints the run's lines, the editions
# completed and the warnings by count; ends non-zero when any step or check failed or the
# run printed a warning not listed as allowed, leaving the run's folder behind for a look.
#
# Usage: international.sh <release build folder> [seed of the ten drawn days]
set -u
build=$1
seed=${2:-2005}
foreground="ENG SCO WAL IRL NIR FRA BEL NED ITA GER ESP POR"
# The western seasons' checkpoints to 20 December 2003, then the calendar's own: between
# the European qualifying play-off's legs, the days round a ranking update, the European
# championship's groups, between the inter-zone play-off's legs, the day the World Cup
# finals are drawn, their groups and the end.
checkpoints="start,21/07/2002,20/08/2002,15/10/2002,01/01/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003"
checkpoints="$checkpoints,10/11/2003,20/12/2003,13/01/2004,14/01/2004,15/06/2004,05/12/2005,20/12/2005"
checkpoints="$checkpoints,15/06/2006,01/08/2006"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_international_XXXXXX")
keep=0
cleanup() { [ "$keep" = 1 ] || rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

begin=$(date +%s)
if ! "$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >"$scratch/world.log" 2>&1; then
  echo "international: the world could not be built"
  cat "$scratch/world.log"
  keep=1
  exit 1
fi

# The warnings the run may print, each line with its numbers as N; any other fails it.
allowed_warning() {
  case $1 in
  # The game starts without chat servers.
  "Warning: IRC_MANAGER::load_lists() - No default chat servers and channels found.") ;;
  # A European group stage whose groups and pots cannot be drawn in two halves is drawn by
  # its pots alone.
  "Warning: GROUP_STAGE::draw_seeded_halves - The groups and pots do not fit two halves; drawn by pots.") ;;
  # Northern Ireland's cup has more places than the clubs that may enter it, and plays
  # with the clubs found.
  "Warning: Marjosworth Association Cup - only N entrants found.") ;;
  *) return 1 ;;
  esac
}

# The run in the program folder, its lines and reports into the files named; the
# checkpoints' check with -check among the rest.
play() {
  folder=$1 out=$2 err=$3
  shift 3
  "$build/headless" -program "$folder" -auto "$foreground" -rule reputation -no-transfers \
    -checkpoints "$checkpoints" -checkpoint-seed "$seed" -report "$folder/reports" -international "$@" \
    -timings >"$out" 2>"$err"
}

echo "international: the world's calendar from June 2002 to 1 August 2006, checkpoints from seed $seed"
(play "$scratch/second" "$scratch/second.log" "$scratch/second.err") &
second=$!
play "$scratch/program" "$scratch/run.log" "$scratch/run.err" -check
status=$?
wait "$second"
second_status=$?

failed=0
grep -a -v '^time \|^international: edition ' "$scratch/run.log"
echo "editions completed, under way and drawn:"
grep -a '^international: edition ' "$scratch/run.log" | sed 's/^international: edition /  /'
echo "warnings by count:"
grep -a '^Warning' "$scratch/run.err" | sed 's/[0-9][0-9]*/N/g' | sort | uniq -c | sort -rn | sed 's/^/  /'
unexpected=$(grep -a '^Warning' "$scratch/run.err" "$scratch/second.err" 2>/dev/null | sed 's/^[^:]*err://' |
  sed 's/[0-9][0-9]*/N/g' | sort -u | while IFS= read -r warning; do allowed_warning "$warning" || echo "$warning"; done)
if [ -n "$unexpected" ]; then
  echo "$unexpected" | sed 's/^/international: FAILED: not an allowed warning: /' | head -20
  failed=1
fi

saves=0
differ=""
for saved in "$scratch"/program/data/checkpoint_*.bw4 "$scratch"/program/data/checkpoint_*.report; do
  [ -f "$saved" ] || continue
  saves=$((saves + 1))
  cmp -s "$saved" "$scratch/second/data/$(basename "$saved")" || differ="$differ $(basename "$saved")"
done
if [ "$second_status" = 0 ] && [ "$saves" -gt 0 ] && [ -z "$differ" ]; then
  echo "international: a second run saved the same bytes and report lines at every checkpoint ($saves files)"
else
  echo "international: FAILED: a second run differs (status $second_status, $saves files${differ:+, differing:$differ})"
  failed=1
fi
grep -a '^time ' "$scratch/run.log"
echo "international: $(($(date +%s) - begin)) s"

if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ] || grep -a -q 'FAILED' "$scratch/run.log"; then
  keep=1
  echo "international: FAILED (status $status); the run is kept in $scratch"
  exit 1
fi
echo "international: ok"
