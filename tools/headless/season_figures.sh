#!/bin/sh
# Reads the "Figures" of every association's season report in a folder and prints them:
# each league's season, then each association's top and second divisions and the whole
# run's, by level. Holds the run's top divisions together, and its second divisions
# together, to the ranges real European leagues showed in the seasons 2000-01 to 2004-05
# (home wins 40-52 %, draws 20-32 %, away wins 22-35 %, goals 2.2-3.1, yellow cards
# 2.5-5.5 and red cards 0.05-0.35 a match), and each top or second division's season to
# the same ranges widened by three standard errors of its match count (a share's binomial
# error, a count's Poisson error, each at the bound it passes), since one season of a
# small league strays further than a run of twelve associations. Besides, the run's top
# divisions need a mean rank correlation of 0.4 or more between the reputation order at
# the start and the final table, and each top division's season 0.4 less one and a half
# standard errors of the rank correlation of its n sides, 1.5 / sqrt(n - 1) (-0.10 for ten
# sides, 0.06 for twenty). A table that owes nothing to reputation falls below that floor
# in two seasons of five or more, a healthy league almost never: over sixty seeds a
# ten-club league's 180 seasons averaged 0.60 with a spread of 0.19 and none fell below
# it, while two fell below 0.4 less one standard error, which failed one run in thirty on
# that league alone. Every league's books must add up. Ends
# non-zero when any check fails or no report holds figures. With "books" as the second argument only the
# bookkeeping is checked: a stand-in's rule settles scores without football's ranges.
#
# Usage: season_figures.sh <reports folder> [ranges|books]
set -u
folder=$1
checks=${2:-ranges}

for file in "$folder"/*.txt; do
  [ -f "$file" ] || continue
  name=$(basename "$file" .txt)
  case "$name" in EUR_*) continue ;; esac
  printf '%s\n' "@report ${name%%_*} ${name#*_}"
  cat "$file"
done | awk -v checks="$checks" '
# The number that follows the label in the line; 0 when the label is missing.
function after(line, label,    at, rest) {
  at = index(line, label)
  if (at == 0) return 0
  rest = substr(line, at + length(label))
  match(rest, /^-?[0-9.]+/)
  return RSTART ? substr(rest, 1, RLENGTH) + 0 : 0
}
function pct(part, whole) { return whole > 0 ? 100 * part / whole : 0 }
function rate(count, whole) { return whole > 0 ? count / whole : 0 }
# The value against its range, widened by three standard errors over n (0: not widened);
# a share is in percent, a rate a count a match.
function std_error(kind, bound, n) {
  if (n <= 0) return 0
  if (kind == "share") return 100 * sqrt((bound / 100) * (1 - bound / 100) / n)
  return sqrt(bound / n)
}
function check(label, value, low, high, where, kind, n,    lo, hi) {
  lo = low - 3 * std_error(kind, low, n)
  hi = high + 3 * std_error(kind, high, n)
  if (checks == "ranges" && (value < lo || value > hi)) {
    if (n > 0)
      printf "figures: OUT OF RANGE %s: %s %.2f (range %s-%s, %.2f-%.2f over %d matches)\n", where, label, value, low, high, lo, hi, n
    else
      printf "figures: OUT OF RANGE %s: %s %.2f (range %s-%s)\n", where, label, value, low, high
    failed = 1
  }
}
# Every range of a season or a run of seasons: n 0 holds the figures to the ranges as
# they stand.
function check_ranges(where, m, h, d, a, g, y, r, cm, widened) {
  check("home wins %", pct(h, m), 40, 52, where, "share", widened ? m : 0)
  check("draws %", pct(d, m), 20, 32, where, "share", widened ? m : 0)
  check("away wins %", pct(a, m), 22, 35, where, "share", widened ? m : 0)
  check("goals a match", rate(g, m), 2.2, 3.1, where, "rate", widened ? m : 0)
  check("yellow cards a match", rate(y, cm), 2.5, 5.5, where, "rate", widened ? cm : 0)
  check("red cards a match", rate(r, cm), 0.05, 0.35, where, "rate", widened ? cm : 0)
}
# One line of totals: matches, results, goals and cards.
function totals_line(title, m, h, d, a, g, y, r, cm) {
  printf "%s: %d matches, home wins %.1f%%, draws %.1f%%, away wins %.1f%%, goals %.2f, yellow cards %.2f, red cards %.2f a match\n",
    title, m, pct(h, m), pct(d, m), pct(a, m), rate(g, m), rate(y, cm), rate(r, cm)
}
function add(key) {
  M[key] += matches; H[key] += home; D[key] += draws; A[key] += away
  G[key] += goals; Y[key] += yellow; R[key] += red; CM[key] += card_matches
}
function finish_league(    where) {
  if (league == "") return
  leagues++
  where = code " " season " " league
  printf "  %s %s level %d, %s: %d matches, home wins %.1f%%, draws %.1f%%, away wins %.1f%%, goals %.2f, yellow cards %.2f, red cards %.2f a match, rank correlation %s\n",
    code, season, level, league, matches, pct(home, matches), pct(draws, matches), pct(away, matches),
    rate(goals, matches), rate(yellow, card_matches), rate(red, card_matches), correlation
  if (!books) { printf "figures: BOOKKEEPING %s\n", where; failed = 1 }
  if (level <= 2 && matches > 0) {
    check_ranges(where, matches, home, draws, away, goals, yellow, red, card_matches, 1)
    add(code " level " level)
    add("run level " level)
    if (!((code " level " level) in seen)) { seen[code " level " level] = 1; keys[++key_count] = code " level " level }
  }
  if (checks == "ranges" && level == 1) {
    floor = 0.4 - (sides > 1 ? 1.5 / sqrt(sides - 1) : 0)
    if (correlation == "none" || correlation + 0 < floor) {
      if (sides > 1)
        printf "figures: OUT OF RANGE %s: rank correlation %s (0.4 or more, %.2f over %d sides)\n", where, correlation, floor, sides
      else
        printf "figures: OUT OF RANGE %s: rank correlation %s (0.4 or more)\n", where, correlation
      failed = 1
    }
    if (correlation != "none") { correlations += correlation; correlated++ }
  }
  league = ""
}
/^@report / { finish_league(); code = $2; season = $3; in_figures = 0; next }
/^Figures$/ { in_figures = 1; next }
/^$/ { if (in_figures) finish_league(); in_figures = 0; next }
in_figures && /^  [^ ]/ {
  finish_league()
  league = $0; sub(/^  /, "", league)
  level = league; sub(/.*\(level /, "", level); sub(/\).*/, "", level); level += 0
  sub(/ \(level [0-9]+\)$/, "", league)
  matches = home = draws = away = goals = yellow = red = card_matches = 0
  correlation = "none"; sides = 0; books = 1
  next
}
in_figures && /^    matches / {
  matches = after($0, "matches "); home = after($0, "home wins "); draws = after($0, "draws "); away = after($0, "away wins ")
  next
}
in_figures && /^    goals / {
  goals = after($0, "goals "); yellow = after($0, "yellow cards "); red = after($0, "red cards "); card_matches = after($0, " over ")
  next
}
in_figures && /^    rank correlation / { correlation = $3; if ($4 == "over") sides = $5 + 0; next }
in_figures && /^    bookkeeping fault/ { books = 0; next }
END {
  finish_league()
  if (leagues == 0) { print "figures: FAILED, no report holds figures"; exit 1 }
  print "figures by association, top and second divisions:"
  for (i = 1; i <= key_count; i++) {
    k = keys[i]
    totals_line("  " k, M[k], H[k], D[k], A[k], G[k], Y[k], R[k], CM[k])
  }
  print "figures of the whole run:"
  for (l = 1; l <= 2; l++) {
    k = "run level " l
    if (!(k in M)) continue
    totals_line("  level " l, M[k], H[k], D[k], A[k], G[k], Y[k], R[k], CM[k])
    check_ranges("the run level " l, M[k], H[k], D[k], A[k], G[k], Y[k], R[k], CM[k], 0)
  }
  if (checks == "ranges" && correlated > 0) {
    printf "  level 1: mean rank correlation %.2f over %d seasons\n", correlations / correlated, correlated
    if (correlations / correlated < 0.4) {
      printf "figures: OUT OF RANGE the run level 1: mean rank correlation %.2f (0.4 or more)\n", correlations / correlated
      failed = 1
    }
  }
  if (failed) { print "figures: FAILED"; exit 1 }
  print "figures: ok"
}
'
