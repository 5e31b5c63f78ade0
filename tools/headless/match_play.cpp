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
    uint32_t hash = 2166136261u;
    for (int32_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    return hash;
}

// The match played to its end from kick-off preparation on, and its line.
bool play_prepared_match(MATCH &match, std::chrono::steady_clock::time_point began, std::vector<std::string> &lines,
                         std::string &failure)
{
    match.prepare_kick_off(0, false);
    if (!match.started) {
        failure = "the kick-off could not be prepared";
        return false;
    }
    match.run(5, 0, 0, 0, -1);
    if (!(match.state_flags & match_states::finished)) {
        failure = "the match did not finish";
        return false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    MESSAGE bytes(0);
    if (!match.stats->pack(bytes)) {
        failure = "the statistics could not be written";
        return false;
    }
    const RESULT &result = match.stats->result;
    char line[256];
    std::snprintf(line, sizeof line,
                  "match %d-%d (outcomes %d %d, shoot-out %d-%d) ticks %d checksum %d stats %08x, %.6f s",
                  static_cast<int>(match.teams[0]->goals), static_cast<int>(match.teams[1]->goals),
                  static_cast<int>(result.home.outcome), static_cast<int>(result.away.outcome),
                  static_cast<int>(result.home.shootout_goals), static_cast<int>(result.away.shootout_goals),
                  static_cast<int>(match.now), static_cast<int>(match.state_checksum),
                  digest(bytes.get_body(), bytes.get_length()), seconds);
    lines.push_back(line);
    return true;
}

} // namespace

bool play_full_match(const MATCH_PLAY_REQUEST &request, std::vector<std::string> &lines, std::string &failure)
{
    DATABASE *database = get_database();
    if (!database) {
        failure = "no game is loaded";
        return false;
    }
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

    for (int32_t play = 0; play < request.repeat; ++play) {
        const auto began = std::chrono::steady_clock::now();
        // Set-up keeps the match as it stands before kick-off in "matches".
        MATCH match(true);
        match.setup_from_fixture(fixture, RANDOM_SEED(request.seed_a, request.seed_b), false, true);
        if (!match.is_usable()) {
            failure = "the match could not be set up";
            return false;
        }
        if (!play_prepared_match(match, began, lines, failure))
            return false;
    }
    return true;
}

bool replay_match_file(const std::string &file, std::vector<std::string> &lines, std::string &failure)
{
    if (!get_database()) {
        failure = "no game is loaded";
        return false;
    }
    std::string name = file;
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
