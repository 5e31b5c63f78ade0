/*
 * Builds two cups in steps: create_first_stages gathers the clubs and adds stage 0, and
 * create_stage_settings supplies the format for the stage index asked for. In the larger cup the
 * last_sixteen id joins the two stages: each group registers its qualifiers under it, and
 * on_stage_finished collects the clubs for stage 1 with the same id. The smaller cup is a single
 * two-legged tie, added only when its entrants pass a check. Match and draw dates are all given
 * against template_year.
 */
#include "rules/chn_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/chn_leagues.h"
#include "rules/super_cup_pair.h"

#include <new>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t may = 4;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr int32_t last_sixteen = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t group_round = 73;

// Penalties after golden-goal extra time; for a second leg penalties, away goals counting
// after 90 minutes and after extra time.
constexpr uint16_t golden_goal_and_penalties = 34;
constexpr int16_t second_leg_rules = 14;
// The knock-out's own draw flag, beside which its draw is an open one.
constexpr uint16_t knock_out_draw_flags = 0x10;
constexpr uint8_t seven_substitutes = 0;
constexpr uint8_t qualified = 5;

constexpr int8_t group_stage = 0;
constexpr int8_t knock_out_stage = 1;
constexpr int32_t cup_teams = 32;

// Takes over a stage fresh from new (std::nothrow): null is skipped, and a stage that add_stage
// refuses is deleted here, so callers have nothing to clean up.
void add_stage_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// For a cup whose size is fixed by its format: team_count is written after start_cup_settings has
// run, so the format's number stands. Null is passed on for the caller to test.
CUP_SETTINGS *fixed_count_settings(int16_t teams, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, teams, team_count);
    if (settings)
        settings->team_count = teams;
    return settings;
}

// Four clubs meeting once play three matches each, two matches a round, hence the three dates
// below. Each call makes a new object for one group.
LEAGUE_SETTINGS *cup_group(ACTUAL_COMP &comp)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    group->meetings = 1;
    group->team_count = 4;
    group->add_tie_rule(tie_rules::goal_difference);
    group->add_tie_rule(tie_rules::goals_scored);
    group->flags = league_flags::top_zone_qualification;
    // Two clubs from each of eight groups make the 16 that the first of knock_out_rows and the
    // knock-out's fixed count expect; the three change together.
    group->promotion_places = 2;
    group->fixture_kind = 3;
    group->substitution_rule = seven_substitutes;
    static const uint8_t current[] = {0, 0, 6, 6};
    static const uint8_t worst[] = {5, 5, 6, 6};
    group->set_fixture_orders(current, current, worst);
    // The id must be the one on_stage_finished asks for, or the groups would yield no clubs for
    // the knock-out.
    group->add_qualification(qualified, NEXT_STAGE_INFO(last_sixteen));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    const struct
    {
        int8_t weekday;
        int8_t day;
        int8_t month;
    } days[] = {{tuesday, 29, february}, {saturday, 4, march}, {tuesday, 7, march}};
    // The default kick-off is set before each date is added because the weekday changes: Tuesday,
    // Saturday, Tuesday. Tuesday 29 February and Saturday 4 March fit together only in a leap
    // year.
    for (const auto &day : days) {
        builder.set_default_kick_off(day.weekday, 2000);
        builder.add_dated_date(day.day, day.month, template_year, venue_codes::home_ground, -1);
    }
    return group;
}

struct KNOCK_OUT_ROW
{
    int32_t stage_name_id;
    int8_t match_weekday;
    int8_t match_day;
    int8_t match_month;
    int16_t teams, ties, new_entrants;
    int32_t prizes[3];
};

// In playing order, as each later draw is dated from the row before. 16 clubs in 8 ties leave 8,
// then 4, then 2; only the first row brings in new entrants.
const KNOCK_OUT_ROW knock_out_rows[] = {
    {last_sixteen, wednesday, 10, may, 16, 8, 16, {0, 0, 0}},
    {quarter_finals, saturday, 7, october, 8, 4, 0, {0, 0, 0}},
    {semi_finals, sunday, 22, october, 4, 2, 0, {0, 40100, 0}},
    {final_round, sunday, 20, november, 2, 1, 0, {96250, 64160, 0}},
};

} // namespace

CHN_CUP::CHN_CUP() : ACTUAL_COMP(chn_ids::cup, comp_types::national_cup, 0)
{
    window_start_month = february;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    QV_SHORT_DATE start;
    start.set_date(10, february, template_year, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(2);
}

void CHN_CUP::create_first_stages(bool)
{
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(chn_ids::first_a, &teams, 15, true);
    pick_random_comp_teams(chn_ids::first_b, &teams, 14, true);
    pick_random_comp_teams(chn_ids::third_level, &teams, 3, true);
    // The three picks add up to 15 + 14 + 3 = 32, so the fourth level is used only when they fall
    // short: if the second pick finds 12 clubs, two are asked for here.
    if (teams.get_count() < cup_teams)
        select_comp_teams(chn_ids::fourth_level, teams, cup_teams - teams.get_count(), chn_ids::nation, true,
                          -1, false);
    setup_team_stats(&teams, -1, -1, -1);
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(group_stage, teams, nullptr));
}

void CHN_CUP::on_stage_finished(STAGE *stage)
{
    // The cast gives null for a null stage or for the knock-out, so the end of stage 1 adds
    // nothing.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    // Once: a finished stage whose table changes again is reported again.
    if (!groups || groups->get_index() != group_stage || get_stage_list_count() != 1)
        return;
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(last_sixteen), teams, 255);
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(knock_out_stage, teams, nullptr, false));
}

STAGE_SETTINGS *CHN_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == group_stage) {
        // A count of -1 means none was given and becomes 32; any other is left as the caller had
        // it.
        if (team_count == -1)
            team_count = cup_teams;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_round);
        settings->group_count = 8;
        settings->naming_kind = 0;
        settings->draw_kind = draw_kinds::location;
        for (int32_t g = 0; g < 8; ++g)
            if (LEAGUE_SETTINGS *group = cup_group(*this))
                settings->set_group_settings(g, group);
        return settings;
    }
    if (stage_index != knock_out_stage)
        return nullptr;
    CUP_SETTINGS *settings = fixed_count_settings(16, team_count);
    if (!settings)
        return nullptr;
    // One CUP_ROUND serves all four rounds, and add_to_settings records it as it stands. What is
    // set before the loop is a default, and a change made for one row stays in force for the later
    // ones, such as fixture_kind from the quarter-finals on.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = seven_substitutes;
    round.draw_flags = knock_out_draw_flags;
    round.first_match_rules = golden_goal_and_penalties;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    int32_t previous = -1;
    for (const KNOCK_OUT_ROW &row : knock_out_rows) {
        round.set_stage_name(row.stage_name_id);
        // The first round has none before it to date its draw from, so it gets a fixed day; later
        // draws follow the previous round.
        if (previous == -1)
            round.set_draw_date(1200, 15, march, template_year, wednesday);
        else
            round.set_draw_date_after_round(1200, previous, 3);
        if (row.stage_name_id == quarter_finals)
            round.fixture_kind = 5;
        // Nothing sets these back, so the final is played over two legs seven days apart as well.
        // A semi-final first leg on 22 October has its return on 29 October.
        if (row.stage_name_id == semi_finals) {
            round.legs = 2;
            round.days_between_legs = 7;
            round.second_leg_kick_off = 2000;
            round.second_match_rules = second_leg_rules;
            round.third_match_rules = 0;
            // A first leg is a match of 90 minutes: the tie is settled over both legs.
            round.first_match_rules = 0;
        }
        if (row.stage_name_id == final_round)
            round.venue_code = venue_codes::national_ground;
        round.set_match_date(2000, row.match_day, row.match_month, template_year, row.match_weekday, false);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.set_prize_money(row.prizes[0], row.prizes[1], row.prizes[2]);
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

bool CHN_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    // The first numbers add up to the whole field: 1 + 1 + 2 + 4 + 8 + 16 = 32. A change of format
    // needs these rows and row_count changed together.
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, final_round, 0, 0},  {1, final_round, 1, 0},
                                                      {2, semi_finals, 1, 0},  {4, quarter_finals, 1, 0},
                                                      {8, last_sixteen, 1, 0}, {16, group_round, 9, 0}};
    constexpr uint8_t row_count = 6;
    // Written before description is looked at, so a caller can pass null to learn the number of
    // rows; position is then not checked.
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

CHN_SUPER_CUP::CHN_SUPER_CUP() : ACTUAL_COMP(chn_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = february;
    window_start_year_offset = 0;
    window_end_month = march;
    window_end_year_offset = 0;
    QV_SHORT_DATE start;
    start.set_date(30, january, template_year, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(1);
}

void CHN_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The entrants come from two other competitions. If the check below turns them down, the super
    // cup gets no stage.
    list_cup_winner_and_champion(chn_ids::cup, chn_ids::first_a, teams);
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, teams, nullptr, false));
}

STAGE_SETTINGS *CHN_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = fixed_count_settings(2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.substitution_rule = seven_substitutes;
    round.draw_flags = 0;
    // The first leg may end level; the tie is settled in the return under second_leg_rules.
    round.first_match_rules = 0;
    round.fixture_kind = 3;
    round.replays = 0;
    round.legs = 2;
    round.days_between_legs = 4;
    round.second_leg_kick_off = 2000;
    round.second_match_rules = second_leg_rules;
    round.third_match_rules = 0;
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1200, 30, january, template_year, sunday);
    round.set_match_date(2000, 29, march, template_year, tuesday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.venue_code = venue_codes::national_ground;
    round.add_to_settings();
    return settings;
}
