/*
 * Plays whole matches outside the normal match day and reports each as text lines that can be
 * compared between runs. A match comes either from two team ids and a seed pair, by way of a
 * fixture built on the spot, or from a snapshot kept in "matches". Both routes need a loaded game
 * and end in the same step, which prepares the kick-off, runs the match out and digests its packed
 * state. When a summary is asked for, the plays' statistics are also summed and closed with a line
 * of means.
 */
#include "tools/headless/match_play.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/message.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <chrono>
#include <cstdio>

namespace {

// FNV-1a over the bytes: a digest two runs can be compared by.
uint32_t digest(const uint8_t *bytes, int32_t count)
{
    // An empty buffer returns this starting value. The exclusive-or must come before the
    // multiplication, and the product wraps at 32 bits; another order or width would give digests
    // that no longer compare with earlier ones.
    uint32_t hash = 2166136261u;
    for (int32_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    return hash;
}

// The match played to its end from kick-off preparation on, and its line.
// An abandoned match is a play that ended, not a failure: with abandoned given it gets a
// line of its own and a true result; without it the play fails as unfinished.
bool play_prepared_match(MATCH &match, std::chrono::steady_clock::time_point began, std::vector<std::string> &lines,
                         std::string &failure, bool *abandoned = nullptr)
{
    // Needed before the run, for a snapshot as much as for a match just set up; the started flag
    // tells whether it worked.
    match.prepare_kick_off(0, false);
    if (!match.started) {
        failure = "the kick-off could not be prepared";
        return false;
    }
    match.run(5, 0, 0, 0, -1);
    // Tested before the finished flag, so that a caller who passed the pointer gets an abandoned
    // match as a played one. Such a play returns here, without digests or a time.
    if (abandoned && (match.state_flags & match_states::abandoned)) {
        *abandoned = true;
        lines.push_back("match abandoned at tick " + std::to_string(match.now));
        return true;
    }
    if (!(match.state_flags & match_states::finished)) {
        failure = "the match did not finish";
        return false;
    }
    // Read before the packing below, so the time leaves out the writing and digesting. It does
    // include the set-up or the reading of the snapshot, since both callers start the clock before
    // those.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The statistics are digested apart from the whole match, so a difference between two runs can
    // be narrowed to one or the other.
    MESSAGE bytes(0);
    if (!match.stats->pack(bytes)) {
        failure = "the statistics could not be written";
        return false;
    }
    MESSAGE stream(0);
    if (!match.pack(stream)) {
        failure = "the match could not be written";
        return false;
    }
    const RESULT &result = match.stats->result;
    char line[256];
    std::snprintf(
        line, sizeof line,
        "match %d-%d (outcomes %d %d, shoot-out %d-%d) seed %u %u ticks %d checksum %d stats %08x stream "
        "%08x, %.6f s",
        static_cast<int>(match.teams[0]->goals), static_cast<int>(match.teams[1]->goals),
        static_cast<int>(result.home.outcome), static_cast<int>(result.away.outcome),
        static_cast<int>(result.home.shootout_goals), static_cast<int>(result.away.shootout_goals),
        match.seed.first, match.seed.second, static_cast<int>(match.now),
        static_cast<int>(match.state_checksum), digest(bytes.get_body(), bytes.get_length()),
        digest(stream.get_body(), stream.get_length()), seconds);
    lines.push_back(line);
    return true;
}

// The sums over the plays of a summary.
struct SUMMARY_SUMS
{
    // Counts only the plays that reached add_summary; the abandoned ones are counted apart and add
    // nothing to the sums below.
    int32_t matches = 0;
    int32_t abandoned = 0;
    int64_t goals = 0;
    int64_t shots = 0;
    int64_t on_target = 0;
    int64_t fouls = 0;
    int64_t yellow = 0;
    int64_t red = 0;
    int64_t corners = 0;
    int64_t passes = 0;
    int64_t passes_completed = 0;
    int32_t results[3] = {}; // home wins, draws, away wins
};

void add_summary(const MATCH &match, uint32_t seed_a, uint32_t seed_b, SUMMARY_SUMS &sums,
                 std::vector<std::string> &lines)
{
    const MATCH_TEAM_STATS &h = match.stats->sides[0];
    const MATCH_TEAM_STATS &a = match.stats->sides[1];
    const int32_t home_goals = match.teams[0]->goals;
    const int32_t away_goals = match.teams[1]->goals;
    char line[320];
    std::snprintf(line, sizeof line,
                  "summary %u,%u: goals %d-%d, shots %d-%d, on target %d-%d, fouls %d-%d, yellow cards %d-%d, "
                  "red cards %d-%d, corners %d-%d, passes %d-%d (completed %d-%d)",
                  seed_a, seed_b, home_goals, away_goals, h.shots, a.shots, h.shots_on_target, a.shots_on_target,
                  h.fouls, a.fouls, h.yellow_cards, a.yellow_cards, h.red_cards, a.red_cards, h.corners, a.corners,
                  h.passes_attempted, a.passes_attempted, h.passes_completed, a.passes_completed);
    lines.push_back(line);
    ++sums.matches;
    // Each sum takes both sides together, which is why add_means divides some of them by twice the
    // matches.
    sums.goals += home_goals + away_goals;
    sums.shots += h.shots + a.shots;
    sums.on_target += h.shots_on_target + a.shots_on_target;
    sums.fouls += h.fouls + a.fouls;
    sums.yellow += h.yellow_cards + a.yellow_cards;
    sums.red += h.red_cards + a.red_cards;
    sums.corners += h.corners + a.corners;
    sums.passes += h.passes_attempted + a.passes_attempted;
    sums.passes_completed += h.passes_completed + a.passes_completed;
    // A 2-1 adds to the first count, a 1-1 to the second and a 0-3 to the third.
    ++sums.results[home_goals > away_goals ? 0 : home_goals == away_goals ? 1 : 2];
}

void add_means(const SUMMARY_SUMS &sums, std::vector<std::string> &lines)
{
    if (sums.abandoned > 0)
        lines.push_back("abandoned plays left out of the means: " + std::to_string(sums.abandoned));
    // Nothing to average when every play was abandoned or none was asked for; going on would
    // divide by zero.
    if (sums.matches == 0)
        return;
    const double n = sums.matches;
    char line[400];
    // Goals, fouls, cards and corners are means a match, shots and passes means a side. Two
    // matches with 50 shots, 20 of them on target, give 50 / 4 = 12.50 shots a side and 40.0% on
    // target.
    std::snprintf(line, sizeof line,
                  "means of %d matches: goals %.2f, shots a side %.2f (%.1f%% on target), fouls %.2f, "
                  "yellow cards %.2f, red cards %.2f, corners %.2f; home wins %.1f%%, draws %.1f%%, "
                  "away wins %.1f%%; passes a side %.2f (%.1f%% completed)",
                  sums.matches, sums.goals / n, sums.shots / (2 * n),
                  sums.shots > 0 ? 100.0 * double(sums.on_target) / double(sums.shots) : 0.0, sums.fouls / n,
                  sums.yellow / n, sums.red / n, sums.corners / n, 100.0 * sums.results[0] / n,
                  100.0 * sums.results[1] / n, 100.0 * sums.results[2] / n, sums.passes / (2 * n),
                  sums.passes > 0 ? 100.0 * double(sums.passes_completed) / double(sums.passes) : 0.0);
    lines.push_back(line);
}

} // namespace

// Stops at the first play that fails, leaving the lines of the earlier plays in the list. A repeat
// of zero or less plays nothing and still returns true.
bool play_full_match(const MATCH_PLAY_REQUEST &request, std::vector<std::string> &lines, std::string &failure)
{
    DATABASE *database = get_database();
    if (!database) {
        failure = "no game is loaded";
        return false;
    }
    // The cast gives null both for an id that is not found and for a side that is not a TEAM, so
    // one test below covers the two.
    auto *home = dynamic_cast<TEAM *>(database->find_team_by_unique_id(request.home_id));
    auto *away = dynamic_cast<TEAM *>(database->find_team_by_unique_id(request.away_id));
    if (!home || !away || home == away) {
        failure = "no two teams of ids " + std::to_string(request.home_id) + " and " + std::to_string(request.away_id);
        return false;
    }
    FIXTURE fixture;
    fixture.home_team = home;
    fixture.away_team = away;
    fixture.venue = home->get_stadium();
    fixture.date = database->get_current_date();
    fixture.substitution_rule = 1;
    fixture.match_rules = static_cast<uint16_t>(request.rules);

    SUMMARY_SUMS sums;
    for (int32_t play = 0; play < request.repeat; ++play) {
        const auto began = std::chrono::steady_clock::now();
        // With a summary each play has its own seed: a seed_b of 10 repeated three times plays 10,
        // 11 and 12. Without one every play uses the same pair, so the repeats can be checked
        // against each other by their digests.
        const uint32_t seed_b = request.summary ? request.seed_b + static_cast<uint32_t>(play) : request.seed_b;
        // Set-up keeps the match as it stands before kick-off in "matches".
        MATCH match(true);
        match.setup_from_fixture(fixture, RANDOM_SEED(request.seed_a, seed_b), false, true);
        if (!match.is_usable()) {
            failure = "the match could not be set up";
            return false;
        }
        bool abandoned = false;
        // Only a summary accepts an abandoned match; otherwise it ends the whole call as a
        // failure.
        if (!play_prepared_match(match, began, lines, failure, request.summary ? &abandoned : nullptr))
            return false;
        if (abandoned) {
            // Names the seeds, which the line already added for the abandoned play does not give.
            lines.push_back("summary " + std::to_string(request.seed_a) + "," + std::to_string(seed_b) +
                            ": abandoned");
            ++sums.abandoned;
        } else if (request.summary) {
            add_summary(match, request.seed_a, seed_b, sums, lines);
        }
    }
    if (request.summary)
        add_means(sums, lines);
    return true;
}

bool replay_match_file(const std::string &file, std::vector<std::string> &lines, std::string &failure)
{
    if (!get_database()) {
        failure = "no game is loaded";
        return false;
    }
    std::string name = file;
    // The ending may be given or left out: "derby.pkm" and "derby" read the same snapshot. It is
    // cut before the length test below, so a name of 26 characters may still carry it.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pkm") == 0)
        name.resize(name.size() - 4);
    const auto began = std::chrono::steady_clock::now();
    MATCH match;
    // The name keeps at most 26 characters: a longer one names another file.
    if (name.size() > 26 || !match.read_snapshot(FILE_NAME(name.c_str()))) {
        failure = "no match could be read from \"" + file + "\" in \"matches\"";
        return false;
    }
    return play_prepared_match(match, began, lines, failure);
}
