#!/bin/sh
# Plays every association of the world through three seasons without a screen, from the
# "world" preset at its default size, each fixture settled by the stand-in's reputation
# rule, transfers and automatic saves off, every roll checked against the association's
# divisions' places (-divisions) and every checkpoint saved, loaded in a fresh run and
# played on to the next (-check):
# - alone: each playable nation group made on its own, every level, on the new-game
#   screen's own date for it, played 1130 days (past its third roll), checkpoints at the
#   start and the end; each must check at least three rolls;
# - together: every playable group at every level from 1 June 2002 to 1 February 2006,
#   after the last third roll (Norway's, January 2006), "Simulate Player Stats" off, with
#   the western seasons' checkpoints, the world's own and ten days drawn from the seed;
#   each association must check at least three rolls.
# The codes come from the game's own list of playable groups unless given (then only
# those play together). A second run of the game played together beside the first must
# save the same bytes and report lines at every checkpoint. Prints each run's failed lines,
# its rolls checked and its warnings by count; ends non-zero when any run or check failed
# or a run printed a warning not listed as allowed, leaving the runs' folder behind for a
# look.
#
# Usage: world_season.sh <release build folder> [seed of the ten drawn days] [codes]
#                        [alone | together | both]
set -u
build=$1
seed=${2:-2005}
codes=${3:-}
given=$codes
runs=${4:-both}
jobs=${JOBS:-3}
alone_days=1130
together_start=01/06/2002
together_end=01/02/2006
# The western seasons' checkpoints, and the world's own: Poland's and Russia's winter
# rolls, a spring play-off, the days round the calendar-year rolls of 2004 and 2005 and
# the end.
together_checkpoints="start,21/07/2002,20/08/2002,15/10/2002,01/01/2003,21/01/2003,15/04/2003,13/05/2003,15/06/2003"
together_checkpoints="$together_checkpoints,20/06/2003,30/06/2003,20/12/2003,28/12/2003,17/01/2004,31/12/2004"
together_checkpoints="$together_checkpoints,01/08/2005,$together_end"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_world_season_XXXXXX")
keep=0
cleanup() { [ "$keep" = 1 ] || rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! "$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >"$scratch/world.log" 2>&1; then
  echo "world season: the world could not be built"
  cat "$scratch/world.log"
  keep=1
  exit 1
fi
if [ -z "$codes" ]; then
  codes=$("$build/headless" -program "$scratch/codes" -playable 2>/dev/null | sed -n 's/^playable //p' | tr '\n' ' ')
fi
if [ -z "$codes" ]; then
  echo "world season: the world has no playable group"
  keep=1
  exit 1
fi
echo "world season: $(echo $codes | wc -w) associations: $codes"

failed=0
# The warnings a run may print, each line with its numbers as N; any other fails the run.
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
  # A super cup whose champion also won the cup, and South Korea's super cup and all-star
  # game in a season without two clubs to meet, are not played.
  "Warning: "*" Super Cup - no two clubs to play it this season.") ;;
  "Warning: Pomijeon All-Star Game - no two clubs to play it this season.") ;;
  # A continental club cup that finds no clubs for a stage, or Oceania's without two
  # seasons of Australia's champions, is not played that season; a knockout stage short
  # of its sixteen plays with the clubs there.
  "Warning: "*" - no clubs for its "*"; not played this season.") ;;
  "Warning: "*" - fewer than two seasons of Australian champions; not played this season.") ;;
  "Warning: "*" - N clubs for the knockout stage; the places without one are left out.") ;;
  # An African cup that its seeding released without clubs, or after its first legs' day
  # in a game made then, is not played that season; nor is the intercontinental match
  # without both holders.
  "Warning: "*" - no clubs entered; not played this season.") ;;
  "Warning: "*" - its first round's dates have passed; not played this season.") ;;
  "Warning: Intercontinental Cup - no two clubs to play it this season.") ;;
  *) return 1 ;;
  esac
}

# A run's own lines of failure, its rolls checked and its warnings by count; the run fails
# on a failed line, a status other than 0, an association with fewer than three rolls or
# a warning not allowed above.
summary() {
  label=$1 log=$2 err=$3 least_of=$4
  grep -a 'FAILED' "$log" | sed "s/^/$label: /" | head -40
  checked=$(sed -n 's/^divisions: .*rolls checked (\(.*\)), [0-9]* failed checks$/\1/p' "$log")
  short=""
  for code in $least_of; do
    n=$(echo "$checked" | tr ',' '\n' | sed -n "s/^ *$code \([0-9]*\)$/\1/p")
    [ "${n:-0}" -ge 3 ] || short="$short $code ${n:-0}"
  done
  unexpected=$(grep -a '^Warning' "$err" 2>/dev/null | sed 's/[0-9][0-9]*/N/g' | sort -u |
    while IFS= read -r warning; do allowed_warning "$warning" || echo "$warning"; done)
  [ -z "$unexpected" ] || echo "$unexpected" | sed "s/^/$label: FAILED: not an allowed warning: /" | head -20
  status=$(sed -n 's/^status //p' "$log")
  if [ "${status:-1}" != 0 ] || [ -n "$short" ] || [ -n "$unexpected" ] || grep -a -q 'FAILED' "$log"; then
    echo "$label: FAILED (status ${status:-none}${short:+, fewer than three rolls checked:$short})"
    failed=1
  else
    shown=$(echo "$checked" | tr ',' '\n' | sed 's/^ *//' | grep -v ' 0$' | tr '\n' ' ')
    echo "$label: ok ($(grep -a -c '^check .*same' "$log") checkpoints checked; rolls checked: $shown)"
  fi
  grep -a '^Warning' "$err" 2>/dev/null | sed 's/[0-9][0-9]*/N/g' | sort | uniq -c | sort -rn | sed 's/^/    /' | head -20
}

if [ "$runs" != together ]; then
  # One association alone: the new game's own date first, then the run to its end date.
  cat >"$scratch/alone.sh" <<'EOF'
build=$1 scratch=$2 days=$3 code=$4
folder="$scratch/alone_$code"
start=$("$build/headless" -program "$folder.date" -create -groups "$code" -rule reputation -no-transfers -days 0 \
  -describe 2>/dev/null | sed -n 's/^date \([0-9-]*\) .*/\1/p')
rm -rf "$folder.date"
if [ -z "$start" ]; then
  echo "create: FAILED: no game made" >"$folder.log"
  exit 0
fi
end=$(date -u -d "$start + $days days" +%d/%m/%Y)
"$build/headless" -program "$folder" -create -groups "$code" -rule reputation -no-transfers -divisions \
  -checkpoints "start,$end" -check >"$folder.log" 2>"$folder.err"
echo "status $?" >>"$folder.log"
EOF
  # Each association in a run of its own, as many at once as the jobs.
  for code in $codes; do echo "$code"; done | xargs -P "$jobs" -n 1 sh "$scratch/alone.sh" "$build" "$scratch" "$alone_days"
  for code in $codes; do
    summary "alone $code" "$scratch/alone_$code.log" "$scratch/alone_$code.err" "$code"
  done
fi

if [ "$runs" != alone ]; then
  begin=$(date +%s)
  # The codes given name the groups played together; none, every playable one.
  groups=""
  [ -n "$given" ] && groups=$(echo $codes | tr ' ' ',')
  together() {
    folder=$1
    shift
    "$build/headless" -program "$folder" -create ${groups:+-groups "$groups"} -start "$together_start" -rule reputation \
      -no-transfers -no-player-stats -divisions -checkpoints "$together_checkpoints" -checkpoint-seed "$seed" "$@"
  }
  # A second run of the same game beside it, unchecked, whose saves and report lines at
  # every checkpoint must be the first's.
  (together "$scratch/second" >"$scratch/second.log" 2>"$scratch/second.err") &
  second=$!
  together "$scratch/together" -check >"$scratch/together.log" 2>"$scratch/together.err"
  echo "status $?" >>"$scratch/together.log"
  wait "$second"
  grep -a '^check\|^checkpoint' "$scratch/together.log" | head -60
  summary "together" "$scratch/together.log" "$scratch/together.err" "$codes"
  saves=0
  differ=""
  for saved in "$scratch"/together/data/checkpoint_*.bw4 "$scratch"/together/data/checkpoint_*.report; do
    [ -f "$saved" ] || continue
    saves=$((saves + 1))
    cmp -s "$saved" "$scratch/second/data/$(basename "$saved")" || differ="$differ $(basename "$saved")"
  done
  if [ "$saves" -gt 0 ] && [ -z "$differ" ]; then
    echo "together: a second run saved the same bytes and report lines at every checkpoint ($saves files)"
  else
    echo "together: FAILED: a second run differs (${saves} files${differ:+, differing:$differ})"
    failed=1
  fi
  echo "together: $(($(date +%s) - begin)) s"
fi

if [ "$failed" != 0 ]; then
  keep=1
  echo "world season: FAILED; the runs are kept in $scratch"
  exit 1
fi
echo "world season: ok"
