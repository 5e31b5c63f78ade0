#!/bin/sh
# Measures the game without a screen on the "world" preset at its default size: loading
# the world, making a new game with every playable group, a year of the clock (no matches
# are played; the daily training and, once the game reaches 2003, every player's
# development and the ability redistribution run in it) with the time the morale
# process takes a game day of it, saving and loading; then a season of western Europe:
# the automatic set-up with the twelve associations in the foreground (transfers and
# automatic saves off) and 365 days from the game's start, every fixture played by the
# game's own match day (the match engine preference off, so each through the quick
# simulation), the set-up not counted, with the time the manager jobs, training, fog of
# war and morale processes and the match day's set-up, play and results take of it; the
# same season with the stand-in playing every fixture through the quick simulation, and the
# median fixture's time in the engine; the same season with transfers on, and its time
# against the season's without them (the market must take at most half the season's own
# time: a ratio over 1.5 is a shortfall), with how often a game day the market did its
# costly work, its ring and shortlists' file at the end and the moves it completed by
# kind. Then one fixture of the world played in
# full, tick by tick, from twenty seeds, and a game week of the world's game with the match
# engine on, on every core and on one thread. Last a season of the world: every playable group at
# every level from 1 June 2002, transfers and "Simulate Player Stats" off, 365 days with
# every fixture settled by the stand-in's reputation rule, the making of the game not
# counted, against the same target of fixtures a second, and its median game week against
# a target of a second. Then the international calendar: the western season's game played
# from its start to 1 August 2006 (every fixture settled by the stand-in's reputation rule,
# the set-up not counted) against the same target of fixtures a second, with the time the
# national teams manager takes of it. Each figure is the median of RUNS runs, with the
# median peak resident memory after the step; a figure over its target says so, and so
# does a season settling fewer fixtures a second than its target. Each timed run is pinned
# to the core that was idlest as it started, and a step of which a run failed (it ended
# with an error status, a step of it FAILED or it reported an error) says FAILED with the
# first error in place of a figure.
# Last, where the build has the scripted player and Xvfb is there, what a person waits for
# in the game's own window on the same world, each the median of UI_BENCH_RUNS runs (1):
# the opening screen shown, a new game made, a game day continued and a match day with
# his match watched to full time at "Very Fast" and "Key".
#
# Usage: bench.sh <release build folder> [runs]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
runs=${2:-5}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bw4_bench_XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$scratch/program/data"
"$build/world_builder" --preset world --seed 1 --out "$scratch/database/data" >/dev/null

i=0
while [ "$i" -lt "$runs" ]; do
  rm -f "$scratch/program/data/bench.bw4"
  "$build/headless" -program "$scratch/program" -create -days 365 -save bench -rule none -timings \
    >"$scratch/make.$i" 2>"$scratch/make_err.$i" || { cat "$scratch/make.$i" "$scratch/make_err.$i"; exit 1; }
  "$build/headless" -program "$scratch/program" -load bench -timings \
    >"$scratch/load.$i" 2>"$scratch/load_err.$i" || { cat "$scratch/load.$i" "$scratch/load_err.$i"; exit 1; }
  i=$((i + 1))
done

western="ENG SCO WAL IRL NIR FRA BEL NED ITA GER ESP POR"

# The core of those this shell may use that was idlest over the last half second, or
# nothing where there is no taskset: a timed run is pinned to it, not always to core 0,
# which other work on the machine may be keeping busy.
free_core() {
  command -v taskset >/dev/null 2>&1 || return 0
  allowed=$(taskset -cp $$ 2>/dev/null | sed 's/.*: *//')
  first=$(grep '^cpu[0-9]' /proc/stat)
  sleep 0.5
  second=$(grep '^cpu[0-9]' /proc/stat)
  printf '%s\n%s\n' "$first" "$second" | awk -v allowed="$allowed" '
    BEGIN {
      n = split(allowed, parts, ",")
      for (i = 1; i <= n; i++) {
        if (split(parts[i], r, "-") == 2) { for (c = r[1]; c <= r[2]; c++) ok[c] = 1 } else ok[parts[i]] = 1
      }
    }
    {
      c = substr($1, 4) + 0
      idle = $5 + $6
      if (c in seen) { d = idle - seen[c]; if ((c in ok) && (best == "" || d > most)) { best = c; most = d } }
      else seen[c] = idle
    }
    END { if (best != "") print best }'
}

# Runs a timed step on the idlest core. Its standard output goes to $1 and its errors to
# $2; a run that ends with a non-zero status, prints a step that FAILED or reports an error
# gets a last line "run FAILED: " with the first error it met, so that no figure is taken
# from it.
pin=1
timed_run() {
  out=$1 err=$2
  shift 2
  core=""
  [ "$pin" -eq 0 ] || core=$(free_core)
  status=0
  if [ -n "$core" ]; then
    taskset -c "$core" "$@" >"$out" 2>"$err" || status=$?
  else
    "$@" >"$out" 2>"$err" || status=$?
  fi
  reason=$(grep -m 1 -e ': FAILED' "$out" || true)
  [ -n "$reason" ] || reason=$(grep -m 1 -e '^Error: ' "$err" || true)
  if [ -n "$reason" ]; then
    echo "run FAILED: $reason" >>"$out"
  elif [ "$status" -ne 0 ]; then
    reason=$(grep -m 1 -v -e '^Warning: ' "$err" || true)
    echo "run FAILED: exit status $status${reason:+: $reason}" >>"$out"
  fi
}

# The first failure of a step's runs, empty when every run finished.
first_failure() {
  # shellcheck disable=SC2086
  cat $1 | awk 'index($0, "run FAILED: ") == 1 { print substr($0, 13); exit }'
}

# Prints the line "label FAILED: reason" and succeeds where one of the runs failed.
failed_line() {
  why=$(first_failure "$2")
  [ -n "$why" ] || return 1
  printf "%-26s FAILED: %s\n" "$1" "$why"
}
i=0
while [ "$i" -lt "$runs" ]; do
  timed_run "$scratch/season.$i" "$scratch/season_err.$i" \
    "$build/headless" -program "$scratch/program" -auto "$western" -no-transfers -days 365 \
    -rule matchday -timings -settled
  timed_run "$scratch/quick.$i" "$scratch/quick_err.$i" \
    "$build/headless" -program "$scratch/program" -auto "$western" -no-transfers -days 365 \
    -rule quick -timings -settled
  timed_run "$scratch/transfers.$i" "$scratch/transfers_err.$i" \
    "$build/headless" -program "$scratch/program" -auto "$western" -days 365 \
    -rule matchday -timings -settled -counters
  i=$((i + 1))
done

# The median of a step's seconds and of its peak memory over the runs.
report() {
  label=$1 step=$2 files=$3 target=$4
  failed_line "$label" "$files" && return 0
  # shellcheck disable=SC2086
  cat $files | awk -v step="$step" -v label="$label" -v target="$target" '
    index($0, "time " step " ") == 1 { n++; s[n] = $(NF - 4); m[n] = $(NF - 1) }
    END {
      if (n == 0) { printf "%-26s no figure\n", label; exit }
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
        if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
        if (m[j] < m[i]) { t = m[i]; m[i] = m[j]; m[j] = t }
      }
      k = int((n + 1) / 2)
      over = (target != "" && s[k] > target) ? sprintf("  OVER its target of %s s", target) : ""
      printf "%-26s %8.3f s  peak %7.1f MB%s\n", label, s[k], m[k] / 1024, over
    }'
}

echo "world preset, default size, median of $runs runs"
report "loading the world" "load world" "$scratch/make.*" 0.5
report "a new game (every group)" "create" "$scratch/make.*" 5
report "a year (with development)" "continue 365 days" "$scratch/make.*" 2
report "the morale process a day" "morale a game day" "$scratch/make.*" 0.010
report "saving" "save bench" "$scratch/make.*" 0.5
report "loading" "load bench" "$scratch/load.*" 0.5

# A season: the median of the days' seconds, of the peak memory and of the fixtures
# settled a second, each run's own count over its own seconds.
season_target=2500
season() {
  label=$1 files=$2 what=${3:-continue 365 days}
  failed_line "$label" "$files" && return 0
  # shellcheck disable=SC2086
  cat $files | awk -v target="$season_target" -v runs="$runs" -v label="$label" -v what="$what" '
    index($0, "time " what " ") == 1 { n++; s[n] = $(NF - 4); m[n] = $(NF - 1) }
    index($0, "settled ") == 1 { c[n] = $2 }
    index($0, what ": FAILED") == 1 { failed++; if (reason == "") reason = $0 }
    index($0, "auto setup: FAILED") == 1 { failed++; if (reason == "") reason = $0 }
    END {
      if (n == 0) {
        printf "%-26s no figure%s\n", label, reason == "" ? "" : ": " reason
        exit
      }
      for (i = 1; i <= n; i++) r[i] = s[i] > 0 ? c[i] / s[i] : 0
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
        if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
        if (m[j] < m[i]) { t = m[i]; m[i] = m[j]; m[j] = t }
        if (r[j] < r[i]) { t = r[i]; r[i] = r[j]; r[j] = t }
        if (c[j] < c[i]) { t = c[i]; c[i] = c[j]; c[j] = t }
      }
      k = int((n + 1) / 2)
      printf "%-26s %8.3f s  peak %7.1f MB  %d fixtures, %.0f a second\n", label, s[k], m[k] / 1024, c[k], r[k]
      if (r[k] < target)
        printf "%-26s SHORT of its target of %d fixtures a second\n", "", target
      if (failed > 0)
        printf "%-26s %d of %d runs did not finish: %s\n", "", failed, runs, reason
    }'
}
season "a season of western Europe" "$scratch/season.*"

# What the manager jobs, training, fog of war and morale processes take of that season, and
# the match day's set-up of its matches (the sides' squads and the kick-off), their play and
# the storing and processing of their results: the median of each one's seconds over the
# runs, and its share of the season's median seconds. The fog of war works for human
# managers alone, and the bench's season has none.
share() {
  label=$1 name=$2 files=$3 what=${4:-continue 365 days} whole=${5:-season}
  failed_line "$label" "$files" && return 0
  # shellcheck disable=SC2086
  cat $files | awk -v name="$name" -v label="$label" -v what="$what" -v of="$whole" '
    function median(v, n,    i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return v[int((n + 1) / 2)]
    }
    index($0, "time " name " in " what " ") == 1 { n++; s[n] = $(NF - 4) }
    index($0, "time " what " ") == 1 { m++; t[m] = $(NF - 4) }
    END {
      if (n == 0 || m == 0) { printf "%-26s no figure\n", label; exit }
      a = median(s, n); b = median(t, m)
      printf "%-26s %8.3f s  %5.1f%% of the %s\n", label, a, (b > 0 ? 100 * a / b : 0), of
    }'
}
share "  the manager jobs process" "manager jobs" "$scratch/season.*"
share "  the training process" "training" "$scratch/season.*"
share "  the fog of war process" "fog of war" "$scratch/season.*"
share "  the morale process" "morale" "$scratch/season.*"
share "  the match day's set-up" "match day set-up" "$scratch/season.*"
share "  the match day's play" "match day play" "$scratch/season.*"
share "  the match day's results" "match day results" "$scratch/season.*"
season "the same with -rule quick" "$scratch/quick.*"
season "the same with transfers on" "$scratch/transfers.*"

# The season's median seconds with transfers on over those without them.
ratio_target=1.5
median_seconds() {
  # shellcheck disable=SC2086
  cat $1 | awk 'index($0, "time continue 365 days ") == 1 { n++; s[n] = $(NF - 4) }
    END {
      if (n == 0) exit
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
      print s[int((n + 1) / 2)]
    }'
}
without=$(median_seconds "$scratch/season.*")
with=$(median_seconds "$scratch/transfers.*")
failed_line "transfers on against off" "$scratch/season.* $scratch/transfers.*" || awk -v a="$with" -v b="$without" -v target="$ratio_target" 'BEGIN {
  label = "transfers on against off"
  if (a == "" || b == "" || b + 0 <= 0) { printf "%-26s no figure\n", label; exit }
  r = a / b
  printf "%-26s %8.2f times%s\n", label, r, (r > target ? sprintf("  SHORT of its target of at most %.1f", target) : "")
}'

# The market's counters with transfers on. One world and one tick start play the same
# season, so every run counts alike: the first run's are shown.
failed_line "the market's counters" "$scratch/transfers.*" || awk 'index($0, "counter ") == 1 {
    if (!n++) print "the market with transfers on:"
    j = 2
    while (j < NF && $j !~ /^-?[0-9.]+$/) j++
    name = $2
    for (k = 3; k < j; k++) name = name " " $k
    rest = $j
    for (k = j + 1; k <= NF; k++) rest = rest " " $k
    printf "  %-24s %s\n", name, rest
  }
  END { if (!n) printf "%-26s no figure\n", "the market\047s counters" }' "$scratch/transfers.0"

# A quick-simulated fixture: the median of the season's fixtures, each timed on its own,
# with the match's set-up (the sides' squads) and without it (kick-off preparation and the
# simulation); the median of the runs' medians. The target, 0.15 ms, is the fixture's
# with its set-up.
fixture_target=0.15
# shellcheck disable=SC2086
failed_line "a quick-simulated fixture" "$scratch/quick.*" || cat "$scratch"/quick.* | awk -v target="$fixture_target" '
  index($0, "engine ") == 1 && $2 > 0 && $9 == "median" { n++; v[n] = $11; w[n] = $14 }
  END {
    label = "a quick-simulated fixture"
    if (n == 0) { printf "%-26s no figure\n", label; exit }
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
      if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      if (w[j] < w[i]) { t = w[i]; w[i] = w[j]; w[j] = t }
    }
    k = int((n + 1) / 2)
    over = v[k] > target ? sprintf("  OVER its target of %s ms with the set-up", target) : ""
    printf "%-26s %8.4f ms, %.4f ms with the set-up (median of the fixtures)%s\n", label, w[k], v[k], over
  }'

# A full match: one fixture of the world's game (teams 1039 and 1040 unless MATCH_HOME and
# MATCH_AWAY name others) played tick by tick from 20 seeds on one core; the median
# seconds of a match, against a match day of twenty full fixtures within a second.
match_target=0.050
match_home=${MATCH_HOME:-1039}
match_away=${MATCH_AWAY:-1040}
seed=1
while [ "$seed" -le 20 ]; do
  timed_run "$scratch/match.$seed" "$scratch/match_err.$seed" \
    "$build/headless" -program "$scratch/program" -load bench -play-match "$match_home,$match_away" -seed "$seed,$seed"
  seed=$((seed + 1))
done
failed_line "a full match" "$scratch/match.*" || cat "$scratch"/match.* | awk -v target="$match_target" '
  index($0, "match ") == 1 { n++; s[n] = $(NF - 1) }
  index($0, "play-match: FAILED") == 1 && reason == "" { reason = $0 }
  END {
    label = "a full match"
    if (n == 0) { printf "%-26s no figure%s\n", label, reason == "" ? "" : ": " reason; exit }
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
    k = int((n + 1) / 2)
    over = s[k] > target ? sprintf("  OVER its target of %s s", target) : ""
    printf "%-26s %8.4f s, median of %d seeds%s\n", label, s[k], n, over
  }'

# A game week of the world as a new game plays it: the bench's game of every group, with
# the match engine on, continued seven days from where it was saved, every fixture the
# match day's rule picks played in full; on every core of the machine (not pinned) and on
# one thread, the first against a target of 3 s.
week_target=3
cores=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
i=0
while [ "$i" -lt "$runs" ]; do
  pin=0
  timed_run "$scratch/week_all.$i" "$scratch/week_all_err.$i" \
    "$build/headless" -program "$scratch/program" -load bench -days 7 -threads "$cores" -timings
  pin=1
  timed_run "$scratch/week_one.$i" "$scratch/week_one_err.$i" \
    "$build/headless" -program "$scratch/program" -load bench -days 7 -threads 1 -timings
  i=$((i + 1))
done
report "a game week, engine on" "continue 7 days" "$scratch/week_all.*" "$week_target"
printf "%-26s %s\n" "" "($cores threads)"
report "  the same on one thread" "continue 7 days" "$scratch/week_one.*" ""
share "  its match day's play" "match day play" "$scratch/week_all.*" "continue 7 days" "week"

# A season of the world: the whole world's game, 365 days from 1 June 2002.
i=0
while [ "$i" -lt "$runs" ]; do
  timed_run "$scratch/world.$i" "$scratch/world_err.$i" \
    "$build/headless" -program "$scratch/program" -create -start 01/06/2002 -no-transfers -no-player-stats \
    -days 365 -rule reputation -timings -settled
  i=$((i + 1))
done
season "a season of the world" "$scratch/world.*"
# A game week of that season: each run's median of its whole weeks, seven days each, and
# the median of those over the runs.
report "a game week of the world" "median game week in continue 365 days" "$scratch/world.*" 1

# The international calendar: the western season's game played once from its start to
# 1 August 2006 with every fixture settled by the stand-in's reputation rule, the set-up not
# counted, against the seasons' target of fixtures a second; and what the national teams
# manager (the call-ups and squads, caps, the ranking's daily checks and monthly updates)
# takes of it.
start=$("$build/headless" -program "$scratch/calendar_date" -auto "$western" -no-transfers -rule reputation -days 0 \
  -describe 2>/dev/null | sed -n 's/^date \([0-9-]*\) .*/\1/p')
if [ -n "$start" ]; then
  calendar_days=$((($(date -u -d 2006-08-01 +%s) - $(date -u -d "$start" +%s)) / 86400))
  i=0
  while [ "$i" -lt "$runs" ]; do
    timed_run "$scratch/calendar.$i" "$scratch/calendar_err.$i" \
      "$build/headless" -program "$scratch/program" -auto "$western" -no-transfers -days "$calendar_days" \
      -rule reputation -timings -settled
    i=$((i + 1))
  done
  season "the international calendar" "$scratch/calendar.*" "continue $calendar_days days"
  share "  the national teams manager" "national teams" "$scratch/calendar.*" "continue $calendar_days days" calendar
else
  printf "%-26s no figure: the game's start date was not found\n" "the international calendar"
fi

# The game's window: the scripted player plays the bench's steps on a world of the same
# preset and seed, on a display of its own; each clock its steps stop is a line.
ui_runs=${UI_BENCH_RUNS:-1}
ui_steps="$root/tests/tools/ui_driver/bench_game.steps"
if [ -x "$build/ui_driver" ] && command -v Xvfb >/dev/null 2>&1; then
  i=0
  while [ "$i" -lt "$ui_runs" ]; do
    # The window's game plays on every core, as a person's would: it is not pinned.
    status=0
    "$build/ui_driver" --game "$build/bw4" --headless "$build/headless" --world-builder "$build/world_builder" \
      --data "$build/data" --training "$build/training" --preset world --seed 1 --out "$scratch/ui.$i" \
      "$ui_steps" >"$scratch/window.$i" 2>"$scratch/window_err.$i" || status=$?
    reason=$(grep -m 1 -e "^ui_driver: " "$scratch/window_err.$i" || true)
    if [ -n "$reason" ] || [ "$status" -ne 0 ]; then
      echo "run FAILED: ${reason:-exit status $status}" >>"$scratch/window.$i"
    fi
    i=$((i + 1))
  done
  echo "the game's window, median of $ui_runs runs"
  for label in "opening screen shown" "new game made" "a game day continued" \
               "a match day with the human's match watched"; do
    # shellcheck disable=SC2086
    failed_line "$label" "$scratch/window.*" || cat "$scratch"/window.* | awk -v label="$label" '
      {
        at = index($0, " clock " label ": ")
        if (at == 0) next
        $0 = substr($0, at + length(" clock " label ": "))
        n++; s[n] = $1; target = $4
      }
      END {
        if (n == 0) { printf "%-26s no figure\n", label; exit }
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
        k = int((n + 1) / 2)
        over = s[k] > target ? sprintf("  OVER its target of %s s", target) : ""
        printf "%-26s %8.3f s%s\n", label, s[k], over
      }'
  done
  printf "%-26s %s\n" "" "(his match watched at \"Very Fast\" and \"Key\")"
else
  echo "the game's window: not measured (the build has no ui_driver, or there is no Xvfb)"
fi
