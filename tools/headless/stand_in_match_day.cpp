#include "tools/headless/stand_in_match_day.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"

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
