#include "tools/headless/match_figures.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/league_date.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "managers/training/training_manager.h"
#include "managers/virtual_manager.h"
#include "match/match.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/matchday_manager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

int32_t unique_id_of(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

int32_t reputation_of(const TEAM_BASE *side)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_reputation() : 0;
}

// A fixture the measurement plays: a top division's league match between two sides that
// the match day would play in full.
bool is_measured(const FIXTURE &fixture)
{
    const ACTUAL_COMP *comp = fixture.competition;
    return comp && comp->get_type_code() == comp_types::top_league && fixture.home_team &&
           fixture.away_team && !fixture.is_result() && !MATCHDAY_MANAGER::use_quick_simulation(fixture);
}

// The players of a side who took part, as "starters N S substitutes N S": the starters on
// the pitch at the whistle and the substitutes who came on, each count with the sum of
// their recorded condition in percent.
std::string condition_figures(const MATCH &match, int32_t side)
{
    int32_t starters = 0;
    int32_t starters_sum = 0;
    int32_t substitutes = 0;
    int32_t substitutes_sum = 0;
    const int32_t slots = std::min<int32_t>(match.list_size, MATCH_TEAM_STATS::player_count);
    for (int32_t slot = 0; slot < slots; ++slot) {
        const MATCH_PLAYER_STATS &record = match.stats->sides[side].players[slot];
        if (record.person < 0)
            continue;
        const bool left = record.minute_taken_off || record.minute_sent_off || record.minute_injured;
        if (slot < 11 && !left) {
            ++starters;
            starters_sum += record.condition;
        } else if (slot >= 11 && record.minute_brought_on) {
            ++substitutes;
            substitutes_sum += record.condition;
        }
    }
    return " starters " + std::to_string(starters) + " " + std::to_string(starters_sum) + " substitutes " +
           std::to_string(substitutes) + " " + std::to_string(substitutes_sum);
}

// The starters' recorded condition before kick-off, as "kick-off N S".
std::string kick_off_condition(const MATCH &match)
{
    int32_t count = 0;
    int32_t sum = 0;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < 11 && slot < MATCH_TEAM_STATS::player_count; ++slot) {
            const MATCH_PLAYER_STATS &record = match.stats->sides[side].players[slot];
            if (record.person >= 0) {
                ++count;
                sum += record.condition;
            }
        }
    return " kick-off " + std::to_string(count) + " " + std::to_string(sum);
}

// Why an abandoned match was given up, by the incident its end recorded: a side left with
// too few men (the match awarded), a waterlogged pitch, snow, or anything else.
const char *abandoned_because(const MATCH &match)
{
    for (int32_t i = 0; i < match.stats->incident_count && i < MATCH_STATS::incident_capacity; ++i)
        switch (match.stats->incidents[i].kind) {
        case 33:
            return "awarded";
        case 32:
            return "waterlogged";
        case 31:
            return "snow";
        case 30:
            return "other";
        default:
            break;
        }
    return "other";
}

// The goals, shots and shots on target of each side so far, home then away, as
// "NAME GH GA SH SA OH OA".
std::string period_figures(const char *name, const MATCH &match)
{
    const MATCH_TEAM_STATS &h = match.stats->sides[0];
    const MATCH_TEAM_STATS &a = match.stats->sides[1];
    char line[96];
    std::snprintf(line, sizeof line, " %s %d %d %d %d %d %d", name, static_cast<int>(match.teams[0]->goals),
                  static_cast<int>(match.teams[1]->goals), h.shots, a.shots, h.shots_on_target,
                  a.shots_on_target);
    return line;
}

// The ground's weather (kind, temperature and playing-conditions code, -1 without a
// ground) and, for an abandoned match, the minute and the tick of its incident.
std::string weather_figures(const MATCH &match)
{
    int32_t minute = -1;
    int32_t tick = -1;
    if (match.state_flags & match_states::abandoned)
        for (int32_t i = 0; i < match.stats->incident_count && i < MATCH_STATS::incident_capacity; ++i)
            if (const MATCH_INCIDENT &incident = match.stats->incidents[i];
                incident.kind >= 30 && incident.kind <= 33) {
                minute = incident.minute;
                tick = incident.tick;
            }
    // The goals by quarter of an hour of the match, stoppage time in the quarter before it.
    int32_t quarters[6] = {};
    for (int32_t i = 0; i < match.stats->incident_count && i < MATCH_STATS::incident_capacity; ++i)
        if (const MATCH_INCIDENT &incident = match.stats->incidents[i];
            incident.kind == 1 || incident.kind == 2 || incident.kind == 11)
            ++quarters[std::clamp((incident.minute - 1) / 15, 0, 5)];
    char line[160];
    std::snprintf(line, sizeof line, " quarters %d %d %d %d %d %d weather %d %d %d ended %d %d", quarters[0],
                  quarters[1], quarters[2], quarters[3], quarters[4], quarters[5], static_cast<int>(match.weather[1]),
                  static_cast<int>(static_cast<int8_t>(match.weather[2])),
                  match.stadium ? static_cast<int>(match.stadium->conditions) : -1, static_cast<int>(minute),
                  static_cast<int>(tick));
    return line;
}

// The match's figures: whether it was abandoned and why, then each figure home then away.
std::string match_figures(const MATCH &match)
{
    const MATCH_TEAM_STATS &h = match.stats->sides[0];
    const MATCH_TEAM_STATS &a = match.stats->sides[1];
    const bool abandoned = (match.state_flags & match_states::abandoned) != 0;
    char line[320];
    std::snprintf(
        line, sizeof line,
        "abandoned %d %s goals %d %d shots %d %d on-target %d %d corners %d %d fouls %d %d yellow %d %d "
        "red %d %d",
        abandoned ? 1 : 0, abandoned ? abandoned_because(match) : "-",
        static_cast<int>(match.teams[0]->goals), static_cast<int>(match.teams[1]->goals), h.shots, a.shots,
        h.shots_on_target, a.shots_on_target, h.corners, a.corners, h.fouls, a.fouls, h.yellow_cards,
        a.yellow_cards, h.red_cards, a.red_cards);
    return line;
}

// The fixture played by one engine from the copy: false when the match cannot be set up
// or does not come to an end.
bool play(const FIXTURE &copy, const RANDOM_SEED &seed, bool quick, std::string &figures)
{
    auto match = std::make_unique<MATCH>();
    match->setup_from_fixture(copy, seed, quick, !quick);
    if (!match->is_usable())
        return false;
    std::string before;
    std::string half_time;
    if (quick) {
        match->prepare_kick_off(0, true);
        match->quick_simulate();
    } else {
        match->prepare_kick_off(0, false);
        if (!match->started)
            return false;
        before = kick_off_condition(*match);
        // Played to half time first, where the loop hands back as it would to a watcher,
        // so that the figures of the first half can be kept apart.
        match->run(4, 0, 0, 0, -1);
        half_time = period_figures("half-time", *match);
        match->run(5, 0, 0, 0, -1);
        half_time += weather_figures(*match);
    }
    if (!(match->state_flags & (match_states::finished | match_states::abandoned)))
        return false;
    figures = match_figures(*match) + condition_figures(*match, 0) + condition_figures(*match, 1) + before + half_time;
    return true;
}

} // namespace

bool play_match_figures(const MATCH_FIGURES_REQUEST &request, std::vector<std::string> &lines,
                        std::string &failure)
{
    const DATABASE *database = get_database();
    COMP_MANAGER *manager = get_comp_manager();
    if (!database || !manager) {
        failure = "no game is loaded";
        return false;
    }
    if (request.shares < 1 || request.share < 0 || request.share >= request.shares || request.days < 0 ||
        request.days > 3000) {
        failure = "the share or the days are out of range";
        return false;
    }
    const QV_DATE from = database->get_current_date();
    const QV_DATE to = from.add_days(static_cast<int16_t>(request.days));
    // A day at a time: the world's fixtures of a season are more than one list holds, and
    // a list asked for them all at once would stop at its limit and leave the rest out.
    std::vector<std::unique_ptr<FIXTURE_LIST>> days;
    std::vector<FIXTURE *> fixtures;
    for (int16_t day = 0; day <= request.days; ++day) {
        const QV_SHORT_DATE date(from.add_days(day));
        const QV_DATE first = day == 0 ? from : make_slot_date(date, 0);
        const QV_DATE last = day == request.days ? to : make_slot_date(date, 72);
        std::unique_ptr<FIXTURE_LIST> due(manager->get_unplayed_fixtures(first, last));
        for (int32_t i = 0; due && i < due->get_count(); ++i)
            if (FIXTURE *fixture = due->get(i); fixture && is_measured(*fixture))
                fixtures.push_back(fixture);
        days.push_back(std::move(due));
    }
    // Every run prepares every fixture in the list's order, as the match day prepares a
    // day's: the squads topped up and their training caught up, so that what a fixture
    // finds does not hang on which others its run played.
    for (FIXTURE *fixture : fixtures) {
        if (VIRTUAL_MANAGER *fillers = get_virtual_manager()) {
            fillers->pick_squad(fixture->home_team, fixture);
            fillers->pick_squad(fixture->away_team, fixture);
        }
        if (TRAINING_MANAGER *training = get_training_manager())
            training->update_fixture(*fixture);
    }
    for (size_t k = 0; k < fixtures.size(); ++k) {
        if (static_cast<int32_t>(k % static_cast<size_t>(request.shares)) != request.share)
            continue;
        const FIXTURE &fixture = *fixtures[k];
        // The pair the match day draws at the fixture's kick-off.
        const RANDOM_SEED seed = MATCHDAY_MANAGER::draw_seed(&fixture, fixture.date);
        FIXTURE copy(fixture);
        copy.estimate_attendance();
        std::string full;
        std::string quick;
        if (!play(copy, seed, false, full) || !play(copy, seed, true, quick)) {
            failure = "fixture " + std::to_string(k) + " (" +
                      std::to_string(unique_id_of(fixture.home_team)) + " v " +
                      std::to_string(unique_id_of(fixture.away_team)) + ") could not be played";
            return false;
        }
        char head[160];
        std::snprintf(head, sizeof head, "figures %d comp %d home %d %d away %d %d", static_cast<int>(k),
                      static_cast<int>(fixture.competition->get_unique_id()),
                      static_cast<int>(unique_id_of(fixture.home_team)),
                      static_cast<int>(reputation_of(fixture.home_team)),
                      static_cast<int>(unique_id_of(fixture.away_team)),
                      static_cast<int>(reputation_of(fixture.away_team)));
        lines.push_back(std::string(head) + " full " + full + " quick " + quick);
    }
    lines.push_back("figures listed " + std::to_string(fixtures.size()));
    return true;
}
