#!/bin/sh
# Plays the twelve western European associations through three seasons without a screen,
# from the "world" preset at its default size to 1 August 2005, the fixtures played by the
# game's own match day (the match engine preference off, so each is quick-simulated) or
# settled by a stand-in's rule, saving at every checkpoint and checking each in a fresh
# run: a save loaded and saved again at once gives the same bytes, and played on to the
# next checkpoint it saves what the run saved there, with the same season report lines
# (the reports go into the run's program folder). Every roll of every association is
# checked against its divisions' places, and the world's people after every season start
# day (the youth intakes) and at the end. Prints the run's lines, the reports' count by
# text and the leagues' figures (season_figures.sh); ends non-zero when any step or check
# failed, or the run's top or second divisions taken together, or one of them beyond its
# season's sampling error, fall outside football's ranges, leaving the run's folder
# behind for a look.
#
# Three runs, by the first argument:
# - none: transfers and auto save off.
# - -transfers: transfers on, and the transfer market checked every day and at the end;
#   prints the market's summary per association and season (the moves by kind, their
#   fees, the money paid by flow, the contracts renewed and expired).
# - -career: the same with a human manager at the club in the middle of England's second
#   level by reputation, whose edit script sets his tactic and picks his side, asks his
#   board for time and offers a player a contract on the game's first days; the
#   manager jobs, checked every day in every run (every board of a played league can
#   review its manager each Sunday, and a season's median wait for a new manager is at
#   most 30 days), have checkpoints on Sundays among them here. Besides, a second run of
#   the same game saves the same bytes at every checkpoint, and the long run's marks
#   hold: in each season a Sunday review sacks a computer manager, a checkpoint falls on
#   the day of such a review, the board's monthly report reaches the human on every first
#   of the month he has a club, the season reports list the manager movements and his
#   standing, and the news he was sent names every ground, town and person it speaks of.
#
# Every run plays the world as the builder makes it. What the checks hold a run to, by
# association and season: at least 2 % of the players at its clubs retire and at most 2 %
# are 36 or older before they do, every club with room in its youth team takes an intake
# and fills it or takes every free player it may make a youth player from (the retiring
# players make the rest), at most 10 % of its youth teams are empty after the intakes, and
# the players at its clubs stay near the
# first season's count after the intakes and near the world's age as made, their ages
# taken the day before each season's intakes (-people); every club of a played league has
# a manager or a caretaker, one that sacked its manager has a new one within 60 days, with
# transfers off too, unless it has left the played leagues meanwhile (the roll sends a
# nation's lowest played level's last clubs to no division, where no post is filled), and
# none takes back within a season a man it dismissed; in each
# season watched whole, 15-40 % of the top divisions' clubs change their manager and the
# results are the reason their boards give most; the clubs fill their other posts from the
# men out of work, with transfers off too, and with transfers at most 5 % of the clubs lack
# a man of a kind at the end while one their search would weigh is out of work; in the
# career, the human, once out of work, is offered a post within a season (-jobs); with
# transfers, every club keeps its books and each season watched to its end sees paid
# transfers, loans, free transfers and renewals above their floors at a median fee near
# the players' values, and each top division's clubs sign at least 30 players for a fee,
# 5 on loan and 10 on free transfers (a division of fewer than 20 clubs as many for each
# of its clubs) at a median fee of 0.8-1.5 times their values (-market); in every run, at most 40 % of a level's clubs end a season in debt, and no
# club stays in debt a whole season with nothing following: no receivership, rescue,
# loan or embargo (-finances). A run in which none of this happens fails.
#
# The match day plays the fixtures unless a stand-in's rule is given: "reputation" settles
# them by the reputation rule, "quick" plays each through the stand-in's quick simulation.
# A shorter run for a look names the foreground associations and the checkpoints.
#
# Usage: season.sh [-transfers | -career] <release build folder> [seed of the ten drawn days]
#                  [result rule] [foreground codes] [checkpoints]
set -u
mode=season
case "${1:-}" in
-transfers) mode=transfers; shift ;;
-career) mode=career; shift ;;
esac
build=$1
seed=${2:-2005}
rule=${3:-matchday}
foreground=${4:-"ENG SCO WAL IRL NIR FRA BEL NED ITA GER ESP POR"}
# The game starts on the earliest season start of the twelve (June 2002). The
# checkpoints: the start; a summer week with friendlies being arranged; between the two
# legs of the Welsh League Cup's and the Spanish super cup's ties; the English cup's
# first draw; 1 January; a play-off; 15 June; the season roll of six associations on
# 20 June; 30 June; 20 December; the end. With transfers, the window deadlines of
# 31 August and 31 January among them; for the career, Sundays of each season, when the
# boards review their managers, and 1 July, after the first youth intakes, with the coach
# reports the human asked for on the players they took out of the world in his inbox
# (-removal-reports).
case "$mode" in
season)
  label=season
  default_checkpoints="start,21/07/2002,20/08/2002,15/10/2002,01/01/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003,20/12/2003,01/08/2005"
  ;;
transfers)
  label="transfer season"
  default_checkpoints="start,21/07/2002,20/08/2002,31/08/2002,15/10/2002,01/01/2003,31/01/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003,20/12/2003,01/08/2005"
  ;;
career)
  label="career season"
  default_checkpoints="start,01/07/2002,21/07/2002,20/08/2002,31/08/2002,06/10/2002,15/10/2002,03/11/2002,01/01/2003,31/01/2003,02/02/2003,13/05/2003,15/06/2003,20/06/2003,30/06/2003,02/11/2003,20/12/2003,07/03/2004,07/11/2004,06/03/2005,01/08/2005"
  ;;
esac
checkpoints=${5:-$default_checkpoints}
# The career's human and the seasons whose Sunday reviews must sack: the three the run
# plays whole.
human="Tomas Wrenfield"
review_seasons="2002 2003 2004"
# The news items the human must have been sent over the run.
least_news=200

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_$(echo "$label" | tr ' ' _)_XXXXXX")
keep=0
cleanup() { [ "$keep" = 1 ] || rm -rf "$scratch"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! "$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >"$scratch/world.log" 2>&1; then
  echo "$label: the world could not be built"
  cat "$scratch/world.log"
  keep=1
  exit 1
fi

# The run in the program folder: its options by the mode, the check of its checkpoints
# with the second argument 1; its lines into the third file, its reports into the fourth.
play() {
  set -- "$1" "$2" "$3" "$4" -program "$1" -auto "$foreground" -rule "$rule"
  [ "$mode" = season ] && set -- "$@" -no-transfers
  set -- "$@" -checkpoints "$checkpoints" -checkpoint-seed "$seed"
  [ "$2" = 1 ] && set -- "$@" -check
  set -- "$@" -divisions -people -jobs -finances
  [ "$mode" = season ] || set -- "$@" -market
  if [ "$mode" = career ]; then
    set -- "$@" -human "$human" -team "$club" -edits "$scratch/career.edits" -removal-reports -news-to-file
  fi
  out=$3 err=$4
  shift 4
  "$build/headless" "$@" -timings >"$out" 2>"$err"
}

if [ "$mode" = career ]; then
  # England's second level (id 12 in the generated world) as the game begins: its clubs by
  # reputation, the middle one his.
  "$build/headless" -program "$scratch/club" -auto ENG -no-transfers -describe >"$scratch/club.log" 2>&1
  club=$(awk '/^competition / { second_level = ($NF == "12"); next }
    second_level && $(NF - 3) == "id" && $(NF - 1) == "reputation" { print $NF, $(NF - 2) }' "$scratch/club.log" |
    sort -k1,1nr -k2,2n | awk '{ id[NR] = $2 } END { if (NR > 0) print id[int((NR + 1) / 2)] }')
  # His players in the game the run makes: the first is offered a contract.
  [ -n "$club" ] && "$build/headless" -program "$scratch/squad" -auto "$foreground" -human "$human" -team "$club" \
    -describe >"$scratch/squad.log" 2>&1
  offered=$(sed -n 's/^  player .* id \([0-9][0-9]*\)$/\1/p' "$scratch/squad.log" 2>/dev/null | head -1)
  if [ -z "$club" ] || [ -z "$offered" ]; then
    echo "$label: no club of England's second level with a player to give the human"
    cat "$scratch/club.log" "$scratch/squad.log" 2>/dev/null | tail -20
    keep=1
    exit 1
  fi
  cat >"$scratch/career.edits" <<EOF
# The first day: his tactic, his side for the next match and a request for time to rebuild.
open tactic -1 -1
set formation 3
commit
open selection -1 -1
set auto 1
commit
board-request 0
days 1
# The second: a player offered a contract on the negotiator's terms.
open contract -1 $offered
commit
days 1
EOF
fi

case "$mode" in
season) echo "western Europe, three seasons to 1 August 2005, checkpoints from seed $seed, fixtures by rule $rule" ;;
transfers) echo "$foreground with transfers, checkpoints $checkpoints, drawn days from seed $seed, fixtures by rule $rule" ;;
career)
  echo "$foreground with transfers and $human at club $club (player $offered offered a contract), checkpoints $checkpoints, drawn days from seed $seed, fixtures by rule $rule"
  # The second run of the same game, beside the first and without the check, for its saves.
  play "$scratch/second" 0 "$scratch/second.log" "$scratch/second_reports.log" &
  second=$!
  ;;
esac
play "$scratch/program" 1 "$scratch/season.log" "$scratch/reports.log"
status=$?

# The run's own lines: each step, checkpoint and check; the market's summary last.
case "$mode" in
season) grep -a -v '^time ' "$scratch/season.log" ;;
*)
  grep -a -v '^time \|^market summary ' "$scratch/season.log"
  echo "the market by association and season:"
  grep -a '^market summary ' "$scratch/season.log" | sed 's/^market summary /  /'
  ;;
esac
echo "reports by text:"
sed 's/[0-9][0-9]*/N/g' "$scratch/reports.log" | sort | uniq -c | sort -rn | head -40
grep -a '^time ' "$scratch/season.log"

# The leagues' figures from the season reports: books that do not add up fail the run,
# and so do the top or second divisions out of football's ranges (together, or one league
# by more than its sampling error) when the match simulation played the fixtures.
case "$rule" in matchday | quick) ranges=ranges ;; *) ranges=books ;; esac
"$(dirname "$0")/season_figures.sh" "$scratch/program/reports" "$ranges" >"$scratch/figures.log" 2>&1
figures=$?
cat "$scratch/figures.log"

# The career's marks, a line each; a mark missed fails the run.
marks=0
mark() {
  if [ "$1" = 0 ]; then
    echo "career: $2"
  else
    echo "career: FAILED: $2"
    marks=1
  fi
}
if [ "$mode" = career ]; then
  wait "$second"
  second_status=$?
  saves=0
  differ=""
  for saved in "$scratch"/program/data/checkpoint_*.bw4; do
    [ -f "$saved" ] || continue
    saves=$((saves + 1))
    cmp -s "$saved" "$scratch/second/data/$(basename "$saved")" || differ="$differ $(basename "$saved")"
  done
  [ "$second_status" = 0 ] && [ "$saves" -gt 0 ] && [ -z "$differ" ]
  mark $? "a second run saved the same bytes at $saves checkpoints (status $second_status${differ:+, differing:$differ})"
  for season in $review_seasons; do
    grep -a -q "^jobs: season $season: [1-9]" "$scratch/season.log"
    mark $? "season $season: a Sunday review sacked a computer manager"
  done
  grep -a -q '^jobs: checkpoint .* is the day of a Sunday review that sacked' "$scratch/season.log"
  mark $? "a checkpoint falls on the day of a Sunday review that sacked"
  monthly=$(sed -n 's/^jobs: monthly reports: \([0-9]*\) due to a human on the first of a month, \([0-9]*\) missed$/\1 \2/p' \
    "$scratch/season.log")
  [ -n "$monthly" ] && [ "${monthly% *}" -gt 0 ] && [ "${monthly#* }" = 0 ]
  mark $? "the board's monthly report reached $human on each first of the month he had a club (due and missed: ${monthly:-none})"
  hired=$(sed -n 's/^jobs: .* sackings in running leagues: \([0-9]*\) clubs had a new manager within [0-9]* days, \([0-9]*\) had none, .*$/\1 \2/p' \
    "$scratch/season.log")
  [ -n "$hired" ] && [ "${hired% *}" -gt 0 ] && [ "${hired#* }" = 0 ]
  mark $? "every club that sacked its manager had a new one within 60 days (hired and not: ${hired:-none})"
  # The news he was sent: every item whole, no name left empty nor a text's field unfilled.
  news="$scratch/program/news.out"
  items=$(grep -a -c '^\*\*\*\*\*\*\*\*\*\*' "$news" 2>/dev/null)
  empty=$(grep -a -c ' at \.\|  on \|<%' "$news" 2>/dev/null)
  [ "${items:-0}" -ge "$least_news" ] && [ "${empty:-1}" = 0 ]
  mark $? "the ${items:-0} news items $human was sent (at least $least_news) hold no empty name or unfilled field (${empty:-no file}$(
    [ "${empty:-0}" = 0 ] || printf ', first: %s' "$(grep -a -m1 ' at \.\|  on \|<%' "$news" | cut -c1-160)"))"
  grep -l '^Manager movements$' "$scratch"/program/reports/*.txt 2>/dev/null | grep -qv '/EUR_'
  mark $? "the season reports list the manager movements"
  grep -q '(sacked: ' "$scratch"/program/reports/*.txt 2>/dev/null
  mark $? "the season reports name a sacking with its reason"
  grep -q "^  $human" "$scratch"/program/reports/ENG_*.txt 2>/dev/null
  mark $? "England's season reports give $human's standing"
  gone=$(sed -n 's/^removal reports: .*, \([0-9]*\) of whom have left the world$/\1/p' "$scratch/season.log")
  [ "${gone:-0}" -gt 0 ]
  mark $? "the human asked his coaches about ${gone:-no} players whom the youth intakes then took out of the world"
fi

failed='FAILED\|^finances: [a-z ]*: '
[ "$mode" = season ] || failed='FAILED\|^finances: [a-z ]*: \|^market: [a-z ]*: '
if [ "$status" -ne 0 ] || [ "$figures" -ne 0 ] || [ "$marks" -ne 0 ] || grep -a -q "$failed" "$scratch/season.log"; then
  keep=1
  echo "$label: FAILED (status $status); the run is kept in $scratch"
  exit 1
fi
echo "$label: ok"
