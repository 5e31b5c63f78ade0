#!/bin/sh
# Holds the full match and the quick simulation to football's figures on the real
# fixtures of the default game: the "world" preset at seed 1 and its default size, the
# new game as the new-game screen makes it, and from its first day through DAYS days
# (330) every top-division league fixture the match day would play in full, each played
# to its end in full and then by the quick simulation from the seed pair the match day
# draws for it, on the same copy of the fixture (headless -match-figures). JOBS processes
# (every core) share the fixtures out, each from the same saved game, so the figures do
# not hang on their number. Prints the figures with their ranges and the seconds taken;
# ends non-zero when a process fails, fewer than 1,000 fixtures finish in full, or any
# figure lies outside its range:
# - the full match: goals 2.4-3.0, shots 20-28 a match with 28-42 % of them on target,
#   corners 8-12, fouls 18-26, yellow cards 2.5-5.0 and red 0.08-0.30 a match, home wins,
#   draws and away wins 42-50, 22-30 and 24-34 %, at most 16 % of matches with five goals
#   or more, at most 0.2 % abandoned, the stronger side by reputation winning 55 % or more
#   of the fixtures between the top and the bottom third of a division, and the starters
#   on the pitch at full time with a recorded condition of 50-85 % on average;
# - the quick simulation: corners 8-12 and shots 20-28, its goals within 0.3 of the full
#   match's and its home wins within 5 points, so that watching a match does not change
#   its odds.
# An abandoned match counts only towards the abandoned share. The world and the saved game
# are kept in build/match_figures and made again when the builder or the headless program
# is newer.
#
# A seed names another new game of the same world, made as if the clock read it when the
# game was created; its world and game are kept in build/match_figures_<seed>.
#
# Usage: match_figures.sh <release build folder> [jobs] [days] [seed]
set -u
build=$1
jobs=${2:-$(nproc)}
days=${3:-330}
seed=${4:-}
began=$(date +%s)
root=$(cd "$(dirname "$0")/../.." && pwd)
folder="$root/build/match_figures${seed:+_$seed}"
world="$folder/database/data"
game="$folder/program/data/figures.bw4"
mkdir -p "$folder/program/data"

if [ ! -f "$world/server_db.dat" ] || [ "$build/world_builder" -nt "$world/server_db.dat" ]; then
  rm -rf "$world"
  "$build/world_builder" --preset world --seed 1 --out "$world" >"$folder/world.out" 2>&1 ||
    { cat "$folder/world.out"; echo "match figures: FAILED, the world could not be built"; exit 1; }
fi
if [ ! -f "$game" ] || [ "$build/headless" -nt "$game" ] || [ "$world/server_db.dat" -nt "$game" ]; then
  rm -f "$game"
  if [ -n "$seed" ]; then
    BW4_NEW_GAME_TICKS=$seed "$build/headless" -program "$folder/program" -create -save figures \
      >"$folder/create.out" 2>&1
  else
    "$build/headless" -program "$folder/program" -create -save figures >"$folder/create.out" 2>&1
  fi ||
    { cat "$folder/create.out"; echo "match figures: FAILED, the new game could not be made"; exit 1; }
fi
made=$(date +%s)

k=0
pids=""
while [ "$k" -lt "$jobs" ]; do
  mkdir -p "$folder/share$k/data"
  "$build/headless" -program "$folder/share$k" -load "$game" -match-figures "$k,$jobs,$days" \
    >"$folder/share$k.out" 2>"$folder/share$k.err" &
  pids="$pids $!"
  k=$((k + 1))
done
failed=0
k=0
for pid in $pids; do
  if ! wait "$pid"; then
    echo "match figures: FAILED, share $k of $jobs:"
    tail -5 "$folder/share$k.out" "$folder/share$k.err"
    failed=1
  fi
  k=$((k + 1))
done
played=$(date +%s)
[ "$failed" = 0 ] || exit 1

k=0
while [ "$k" -lt "$jobs" ]; do
  cat "$folder/share$k.out"
  k=$((k + 1))
done | awk -v jobs="$jobs" -v days="$days" -v made=$((made - began)) -v played=$((played - made)) '
# Where the word stands in the part of the line of that engine ("full" or "quick"): the
# figures of the home side follow it, then those of the away side.
function find(word, part,    i, start) {
  start = part == "quick" ? quick_at : full_at
  for (i = start; i <= NF; i++) if ($i == word) return i
  return 0
}
function value(word, part, offset) { return $(find(word, part) + offset) + 0 }
function pct(part, whole) { return whole > 0 ? 100 * part / whole : 0 }
function rate(count, whole) { return whole > 0 ? count / whole : 0 }
# A figure beside its range, the bounds given as written ("" for none).
function check(label, figure, low, high, unit,    range, verdict) {
  if (low == "") range = "at most " high unit
  else if (high == "") range = "at least " low unit
  else range = low " to " high unit
  verdict = (low != "" && figure < low + 0) || (high != "" && figure > high + 0) ? "OUT OF RANGE" : "ok"
  if (verdict != "ok") failed = 1
  printf "  %-50s %8.2f%-2s %-18s %s\n", label, figure, unit, range, verdict
}
function show(label, figure, unit) { printf "  %-50s %8.2f%s\n", label, figure, unit }
/^figures listed / { listed = $3; next }
/^figures [0-9]/ {
  full_at = 0; quick_at = 0
  for (i = 1; i <= NF; i++) { if ($i == "full") full_at = i; if ($i == "quick") quick_at = i }
  comp = $4; home = $6; away = $9
  reputation[comp, home] = $7; reputation[comp, away] = $10
  if (!((comp, home) in seen)) { seen[comp, home] = 1; members[comp] = members[comp] " " home }
  if (!((comp, away) in seen)) { seen[comp, away] = 1; members[comp] = members[comp] " " away }
  n++
  fixture_comp[n] = comp; fixture_home[n] = home; fixture_away[n] = away
  w = find("weather", "full")
  kind = $(w + 1); weather_matches[kind]++
  if (value("abandoned", "full", 1)) {
    abandoned++; fixture_abandoned[n] = 1
    why = $(find("abandoned", "full") + 2); if (!(why in abandoned_by)) reasons[++reason_count] = why; abandoned_by[why]++
    weather_abandoned[kind]++
    gone[abandoned] = sprintf("%s: home %s v %s, weather %s at %s degrees, conditions %s, minute %s, tick %s", why,
      home, away, kind, $(w + 2), $(w + 3), $(w + 5), $(w + 6))
  }
  else {
    finished++
    hg = value("goals", "full", 1); ag = value("goals", "full", 2)
    fixture_result[n] = hg > ag ? 1 : hg == ag ? 0 : -1
    goals += hg + ag
    if (hg + ag >= 5) big++
    shots += value("shots", "full", 1) + value("shots", "full", 2)
    on_target += value("on-target", "full", 1) + value("on-target", "full", 2)
    corners += value("corners", "full", 1) + value("corners", "full", 2)
    fouls += value("fouls", "full", 1) + value("fouls", "full", 2)
    yellow += value("yellow", "full", 1) + value("yellow", "full", 2)
    red += value("red", "full", 1) + value("red", "full", 2)
    if (hg > ag) home_wins++; else if (hg == ag) draws++; else away_wins++
    first_goals += value("half-time", "full", 1) + value("half-time", "full", 2)
    first_shots += value("half-time", "full", 3) + value("half-time", "full", 4)
    first_on_target += value("half-time", "full", 5) + value("half-time", "full", 6)
    for (q = 1; q <= 6; q++) quarter_goals[q] += value("quarters", "full", q)
    s = find("starters", "full")
    starters += $(s + 1) + $(s + 7); starters_sum += $(s + 2) + $(s + 8)
    substitutes += $(s + 4) + $(s + 10); substitutes_sum += $(s + 5) + $(s + 11)
    kick_off += value("kick-off", "full", 1); kick_off_sum += value("kick-off", "full", 2)
  }
  if (value("abandoned", "quick", 1)) quick_abandoned++
  else {
    quick_finished++
    qh = value("goals", "quick", 1); qa = value("goals", "quick", 2)
    quick_goals += qh + qa
    if (qh > qa) quick_home_wins++; else if (qh == qa) quick_draws++
    quick_shots += value("shots", "quick", 1) + value("shots", "quick", 2)
    quick_on_target += value("on-target", "quick", 1) + value("on-target", "quick", 2)
    quick_corners += value("corners", "quick", 1) + value("corners", "quick", 2)
    quick_fouls += value("fouls", "quick", 1) + value("fouls", "quick", 2)
    quick_yellow += value("yellow", "quick", 1) + value("yellow", "quick", 2)
    quick_red += value("red", "quick", 1) + value("red", "quick", 2)
    s = find("starters", "quick")
    quick_starters += $(s + 1) + $(s + 7); quick_starters_sum += $(s + 2) + $(s + 8)
  }
}
END {
  # Each division ranked by reputation (the higher unique id first on ties): its top and
  # bottom thirds, a third being a whole number of sides.
  for (comp in members) {
    count = split(substr(members[comp], 2), ids, " ")
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) {
      a = ids[i]; b = ids[j]
      if (reputation[comp, b] > reputation[comp, a] || (reputation[comp, b] == reputation[comp, a] && b + 0 > a + 0)) {
        ids[i] = b; ids[j] = a
      }
    }
    third = int(count / 3)
    for (i = 1; i <= count; i++) band[comp, ids[i]] = i <= third ? "top" : i > count - third ? "bottom" : "middle"
  }
  for (i = 1; i <= n; i++) {
    if (fixture_abandoned[i]) continue
    hb = band[fixture_comp[i], fixture_home[i]]; ab = band[fixture_comp[i], fixture_away[i]]
    if (!((hb == "top" && ab == "bottom") || (hb == "bottom" && ab == "top"))) continue
    gaps++
    if ((hb == "top" && fixture_result[i] == 1) || (ab == "top" && fixture_result[i] == -1)) stronger_wins++
  }
  printf "match figures: %d top-division fixtures of %d days, %d finished in full, %d abandoned; %d in the quick simulation, %d abandoned there\n",
    n, days, finished, abandoned, quick_finished, quick_abandoned
  if (n != listed) { printf "match figures: FAILED, %d of the %d fixtures listed were played\n", n, listed; failed = 1 }
  if (finished < 1000) { printf "match figures: FAILED, fewer than 1,000 fixtures finished\n"; failed = 1 }
  print "full match (a match):"
  check("goals", rate(goals, finished), "2.4", "3.0", "")
  check("shots", rate(shots, finished), "20", "28", "")
  check("shots on target", pct(on_target, shots), "28", "42", "%")
  check("corners", rate(corners, finished), "8", "12", "")
  check("fouls", rate(fouls, finished), "18", "26", "")
  check("yellow cards", rate(yellow, finished), "2.5", "5.0", "")
  check("red cards", rate(red, finished), "0.08", "0.30", "")
  check("home wins", pct(home_wins, finished), "42", "50", "%")
  check("draws", pct(draws, finished), "22", "30", "%")
  check("away wins", pct(away_wins, finished), "24", "34", "%")
  check("matches with five goals or more", pct(big, finished), "", "16", "%")
  show("goals in the first half", rate(first_goals, finished), "")
  show("goals in the second half", rate(goals - first_goals, finished), "")
  for (q = 1; q <= 6; q++)
    show(sprintf("  of them in minutes %d to %d", 15 * q - 14, 15 * q), rate(quarter_goals[q], finished), "")
  show("shots in the first half", rate(first_shots, finished), "")
  show("shots in the second half", rate(shots - first_shots, finished), "")
  show("shots on target in the first half", pct(first_on_target, first_shots), "%")
  show("shots on target in the second half", pct(on_target - first_on_target, shots - first_shots), "%")
  check("abandoned", pct(abandoned, n), "", "0.2", "%")
  for (i = 1; i <= reason_count; i++) show("  of them " reasons[i], pct(abandoned_by[reasons[i]], n), "%")
  for (kind in weather_abandoned)
    show(sprintf("  abandoned in weather kind %s (%d of %d matches)", kind, weather_abandoned[kind], weather_matches[kind]),
      pct(weather_abandoned[kind], weather_matches[kind]), "%")
  for (kind = 0; kind <= 9; kind++)
    if (kind in weather_matches) show(sprintf("  matches in weather kind %d", kind), pct(weather_matches[kind], n), "%")
  for (i = 1; i <= abandoned; i++) print "    " gone[i]
  check(sprintf("stronger side wins, top v bottom third (%d)", gaps), pct(stronger_wins, gaps), "55", "", "%")
  check("starters on the pitch, condition at full time", rate(starters_sum, starters), "50", "85", "%")
  show("substitutes who came on, condition at full time", rate(substitutes_sum, substitutes), "%")
  show("starters, condition at kick-off", rate(kick_off_sum, kick_off), "%")
  print "quick simulation (a match):"
  check("corners", rate(quick_corners, quick_finished), "8", "12", "")
  check("shots", rate(quick_shots, quick_finished), "20", "28", "")
  show("goals", rate(quick_goals, quick_finished), "")
  show("home wins", pct(quick_home_wins, quick_finished), "%")
  show("draws", pct(quick_draws, quick_finished), "%")
  show("shots on target", pct(quick_on_target, quick_shots), "%")
  show("fouls", rate(quick_fouls, quick_finished), "")
  show("yellow cards", rate(quick_yellow, quick_finished), "")
  show("red cards", rate(quick_red, quick_finished), "")
  show("starters on the pitch, condition at full time", rate(quick_starters_sum, quick_starters), "%")
  print "full match less the quick simulation:"
  check("goals", rate(goals, finished) - rate(quick_goals, quick_finished), "-0.3", "0.3", "")
  check("home wins (points)", pct(home_wins, finished) - pct(quick_home_wins, quick_finished), "-5", "5", "")
  printf "match figures: %d processes, %d s making the world and the game, %d s playing\n", jobs, made, played
  if (failed) { print "match figures: FAILED"; exit 1 }
  print "match figures: ok"
}
'
