#include "tools/headless/stand_in_match_day.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/match_stats_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "match/match.h"
#include "match/match_stats.h"

#include <memory>

namespace {

namespace match_rule_bits {
constexpr uint16_t extra_time = 0x1;
constexpr uint16_t penalties = 0x2;
constexpr uint16_t shootout = 0x10;
constexpr uint16_t golden_goal = 0x20;
constexpr uint16_t higher_seed_wins = 0x40;
} // namespace match_rule_bits

// A cup tie's bit that lets the match end drawn (a first leg, a series on points).
constexpr uint8_t tie_may_end_drawn = 0x4;

int32_t unique_id_of(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

bool is_set(int8_t goals)
{
    return goals >= 0;
}

// A level score of a match that must have a winner goes to extra time (level again: the
// stand-in scores no goals in it) and then to penalties or a shoot-out, which the side of
// the higher unique id wins 5-4; a match without either ends on the higher seed, which the
// stand-in takes to be the same side.
void settle_level_tie(RESULT &result)
{
    const uint16_t rules = result.match_rules;
    const bool home_higher = unique_id_of(result.home_team) > unique_id_of(result.away_team);
    if (rules & (match_rule_bits::extra_time | match_rule_bits::golden_goal)) {
        result.home.extra_time_goals = result.home.goals;
        result.away.extra_time_goals = result.away.goals;
    }
    if (rules & (match_rule_bits::penalties | match_rule_bits::shootout)) {
        result.home.shootout_goals = home_higher ? 5 : 4;
        result.away.shootout_goals = home_higher ? 4 : 5;
        result.decide_outcome();
        if (rules & match_rule_bits::shootout)
            (home_higher ? result.home : result.away).outcome = outcomes::won_on_shootouts;
        return;
    }
    result.decide_outcome();
    if (result.home.outcome == outcomes::drawn && (rules & match_rule_bits::higher_seed_wins)) {
        (home_higher ? result.home : result.away).outcome = outcomes::won_as_higher_seed;
        (home_higher ? result.away : result.home).outcome = outcomes::lost;
    }
}

bool needs_winner(const RESULT &result)
{
    const uint16_t winner_rules = match_rule_bits::extra_time | match_rule_bits::penalties | match_rule_bits::shootout |
                                  match_rule_bits::golden_goal | match_rule_bits::higher_seed_wins;
    return (result.match_rules & winner_rules) != 0 && (result.tie_rule & tie_may_end_drawn) == 0;
}

// Ratings of a side's players by how its match went, on the match's own score after extra
// time: the winners 7, the losers 5, a draw 6 each.
constexpr uint8_t winning_rating = 7;
constexpr uint8_t drawing_rating = 6;
constexpr uint8_t losing_rating = 5;

uint8_t goals_or_none(uint8_t goals)
{
    return goals == 255 ? 0 : goals;
}

// The side's first eleven: the first players of its squad in squad order, as many as it has
// up to eleven. The first of them keeps goal and the last takes every goal the side scores.
void fill_side(TEAM_BASE *side, uint8_t goals_for, uint8_t goals_against, MATCH_TEAM_STATS &stats)
{
    stats.goals_for = goals_for;
    stats.goals_against = goals_against;
    auto *team = dynamic_cast<TEAM *>(side);
    if (!team)
        return;
    const uint8_t rating = goals_for > goals_against   ? winning_rating
                           : goals_for < goals_against ? losing_rating
                                                       : drawing_rating;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = team->get_players();
    int32_t eleven = 0;
    for (int32_t i = 0; i < squad.get_count() && eleven < 11; ++i) {
        const PLAYER *player = squad.get(i).get();
        if (!player || player->is_virtual())
            continue;
        MATCH_PLAYER_STATS &entry = stats.players[eleven++];
        entry.person = player->get_index();
        entry.rating = rating;
    }
    if (eleven == 0)
        return;
    stats.players[0].goals_conceded = goals_against;
    stats.players[eleven - 1].goals = goals_for;
}

// The statistics the quick simulation would hand the store for the settled result.
void fill_match_stats(const RESULT &result, MATCH_STATS &stats)
{
    stats.result = result;
    stats.full_match = 0;
    const uint8_t home_goals = goals_or_none(result.get_goals(0, true, false));
    const uint8_t away_goals = goals_or_none(result.get_goals(1, true, false));
    fill_side(result.home_team, home_goals, away_goals, stats.sides[0]);
    fill_side(result.away_team, away_goals, home_goals, stats.sides[1]);
    if (is_set(result.home.shootout_goals))
        stats.sides[0].shoot_out_goals = static_cast<uint8_t>(result.home.shootout_goals);
    if (is_set(result.away.shootout_goals))
        stats.sides[1].shoot_out_goals = static_cast<uint8_t>(result.away.shootout_goals);
}

// Files the result's statistics as a quick-simulated match's and gives the result their
// number, so that whoever books the result can read them back.
void store_match_stats(RESULT &result, COMP_MANAGER &manager)
{
    MATCH_STATS_MANAGER *store = manager.get_match_stats_manager();
    if (!store)
        return;
    MATCH_STATS stats;
    fill_match_stats(result, stats);
    MATCH played;
    played.quick_simulation = 1;
    played.home_team_index = result.home_team->get_index();
    played.away_team_index = result.away_team->get_index();
    store->store_match_stats(played, stats, nullptr);
    result.stats_key = stats.get_match_number();
}

} // namespace

STAND_IN_MATCH_DAY::STAND_IN_MATCH_DAY(RESULT_RULE rule) : rule(rule ? rule : higher_id_wins) {}

void STAND_IN_MATCH_DAY::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind == process_events::clock_tick)
        settle_current_slot();
}

void STAND_IN_MATCH_DAY::higher_id_wins(RESULT &result)
{
    const bool home_higher = unique_id_of(result.home_team) > unique_id_of(result.away_team);
    result.home.goals = home_higher ? 1 : 0;
    result.away.goals = home_higher ? 0 : 1;
}

void STAND_IN_MATCH_DAY::goalless_draws(RESULT &result)
{
    result.home.goals = 0;
    result.away.goals = 0;
}

void STAND_IN_MATCH_DAY::settle_current_slot()
{
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    if (!manager || !database)
        return;
    const QV_DATE now = database->get_current_date();
    std::unique_ptr<FIXTURE_LIST> due(manager->collect_fixtures(now, now, true, nullptr, nullptr, true, -1, -1));
    if (!due)
        return;
    ARRAY<ACTUAL_COMP *, int32_t> touched;
    for (int32_t i = 0; i < due->get_count(); ++i) {
        const FIXTURE *fixture = due->get(i);
        // A slot's list may reach past the slot on either side: only kick-offs now count.
        if (!fixture || fixture->is_result() || fixture->date.get_value() != now.get_value() ||
            !fixture->home_team || !fixture->away_team)
            continue;
        RESULT result;
        result.init_from_fixture(*fixture);
        rule(result);
        result.home.half_time_goals = 0;
        result.away.half_time_goals = 0;
        if (is_set(result.home.aggregate_goals)) {
            result.home.aggregate_goals = static_cast<int8_t>(result.home.aggregate_goals + result.home.goals);
            result.away.aggregate_goals = static_cast<int8_t>(result.away.aggregate_goals + result.away.goals);
        }
        result.decide_outcome();
        if (result.home.outcome == outcomes::drawn && needs_winner(result))
            settle_level_tie(result);
        store_match_stats(result, *manager);
        manager->process_result(result);
        ++settled;
        bool known = false;
        for (int32_t t = 0; t < touched.get_count(); ++t)
            known = known || touched.get(t) == result.competition;
        if (result.competition && !known)
            touched.add(result.competition);
    }
    for (int32_t t = 0; t < touched.get_count(); ++t)
        touched.get(t)->end_stages();
}
