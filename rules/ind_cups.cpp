/*
 * Sets up India's three cups: who enters, through which stages, and on which template dates. In
 * each cup create_first_stages gathers the clubs and adds the opening stage, while
 * create_stage_settings supplies the rules for a stage by its index. The Durand Cup opens with one
 * stage and grows in on_stage_finished, which carries the qualifiers forward; the other two cups
 * have a single stage. Stages are joined by shared ids: the destination written into a group's
 * qualification is the one asked for when that group stage ends.
 */
#include "rules/ind_cups.h"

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
#include "foundation/qv_date.h"
#include "rules/association_recipes.h"
#include "rules/ind_leagues.h"
#include "rules/super_cup_pair.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0 while weekdays count from 1, so the value 1 is February in one list and
// Sunday in the other; the compiler cannot catch a mix-up, as both are int8_t.
constexpr int8_t february = 1;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t december = 11;

// These ids do more than name rounds. A later round finds the one before it by this id to set its
// draw date, and semi_finals is also the destination of the main groups' winners, so the settings
// and on_stage_finished have to use the same value.
constexpr int32_t first_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t group_round = 73;

// Extra time, then penalties; penalties at once.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t penalties = 2;
constexpr uint8_t cup_fixture_kind = 3;
constexpr uint8_t group_fixture_kind = 3;
constexpr uint8_t qualified = 5;

// The indexes follow the order in which the stages are added: on_stage_finished adds stage 1 when
// the list holds one stage, and stage 2 when it holds two.
constexpr int8_t qualifying_stage = 0;
constexpr int8_t main_stage = 1;
constexpr int8_t knock_out_stage = 2;
// The qualifying stage's clubs: those new to the league, made up from the second level.
constexpr int32_t qualifying_teams = 6;
constexpr int16_t fed_cup_teams = 16;

// The league's clubs in table order whose last league was that one.
void list_league_clubs_from(ACTUAL_COMP &comp, int32_t last_league_id, ARRAY<TEAM *, int16_t> &teams)
{
    // A count of 0 asks for the whole league, which is then filtered into the caller's list. Clubs
    // already in that list stay in front, and a club without a last division is passed over.
    ARRAY<TEAM *, int16_t> league;
    comp.pick_random_comp_teams(ind_ids::league, &league, 0, false);
    for (int32_t i = 0; i < league.get_count(); ++i) {
        TEAM *team = league.get(i);
        const COMP *last = team ? team->get_last_division() : nullptr;
        if (last && last->get_unique_id() == last_league_id)
            teams.add(team);
    }
}

// A random draw of that many clubs of the competition; a count of 0 or less draws
// nobody (the selection itself reads it as every club).
void add_random_clubs(ACTUAL_COMP &comp, int32_t comp_id, ARRAY<TEAM *, int16_t> &teams, int32_t count)
{
    if (count > 0)
        comp.pick_random_comp_teams(comp_id, &teams, count, false);
}

// Takes over a freshly allocated stage. A null from a failed allocation is ignored, and a stage
// the competition refuses is deleted here, so callers can pass the new expression directly and
// must not keep the pointer.
void add_stage_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// One match day of a group, as a weekday and a day of February; the month and year are added in
// durand_group.
struct GROUP_DAY
{
    int8_t weekday;
    int8_t day;
};

// The qualifying groups' three days; the main groups' six, the two before the four
// listed ones on the free days after the qualifying groups, one a day, so that the groups
// end before the semi-finals' draw.
const GROUP_DAY qualifying_days[] = {{saturday, 3}, {sunday, 4}, {monday, 5}};
const GROUP_DAY main_days[] = {{wednesday, 7}, {thursday, 8}, {friday, 9},
                               {saturday, 10}, {sunday, 11},  {monday, 12}};

// Builds the rules of one group of three clubs; durand_groups calls it once for each group.
// Returns null when memory runs out, and otherwise the caller owns the result.
LEAGUE_SETTINGS *durand_group(ACTUAL_COMP &comp, bool qualifying)
{
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    // Three clubs can play only one match at a time, so a single meeting needs 3 match days and a
    // double meeting needs 6. The day tables hold exactly that many entries; changing the meetings
    // or the team count means changing them too.
    group->meetings = qualifying ? 1 : 2;
    group->team_count = 3;
    group->add_tie_rule(tie_rules::goal_difference);
    group->flags = league_flags::top_zone_qualification;
    // One club goes through from each group: two groups give 2 qualifiers for the main groups, and
    // four main groups give the 4 semi-finalists.
    group->promotion_places = 1;
    group->fixture_kind = group_fixture_kind;
    group->substitution_rule = 1;
    group->win_points = 3;
    group->draw_points = 1;
    if (qualifying) {
        // The arrays are static, so the pointers handed to the settings stay valid after this
        // function returns.
        static const uint8_t current[] = {0, 4, 4};
        static const uint8_t worst[] = {3, 4, 4};
        group->set_fixture_orders(current, current, worst);
    } else {
        static const uint8_t current[] = {0, 3, 3};
        static const uint8_t worst[] = {2, 3, 3};
        group->set_fixture_orders(current, current, worst);
    }
    // The destination must equal the one on_stage_finished passes to get_teams_for_next_stage, or
    // the group winners would not be found when the stage ends.
    group->add_qualification(qualified, NEXT_STAGE_INFO(qualifying ? ind_ids::main_groups : semi_finals));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *group);
    const GROUP_DAY *days = qualifying ? qualifying_days : main_days;
    const size_t day_count = qualifying ? std::size(qualifying_days) : std::size(main_days);
    for (size_t d = 0; d < day_count; ++d) {
        builder.set_default_kick_off(days[d].weekday, 1930);
        // The year is template_year + 1 because the cup's window lies in the calendar year after
        // the one its season is named for.
        builder.add_dated_date(days[d].day, february, template_year + 1, venue_codes::home_ground, -1);
    }
    return group;
}

// Builds the settings of a whole group stage, 2 qualifying groups or 4 main groups. A team_count
// of -1 means the caller leaves the number open, and it is filled in as 3 clubs a group: 6 or 12.
// Another value is left as it came.
GROUP_SETTINGS *durand_groups(ACTUAL_COMP &comp, bool qualifying, int16_t &team_count)
{
    const int32_t group_count = qualifying ? 2 : 4;
    if (team_count == -1)
        team_count = static_cast<int16_t>(3 * group_count);
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(qualifying ? ind_ids::qualifying_groups : ind_ids::main_groups);
    settings->group_count = static_cast<uint8_t>(group_count);
    settings->naming_kind = 1;
    settings->draw_kind = draw_kinds::fixed_groups;
    for (int32_t g = 0; g < group_count; ++g)
        if (LEAGUE_SETTINGS *group = durand_group(comp, qualifying))
            settings->set_group_settings(g, group);
    return settings;
}

// A cup's settings holding its own count, whatever count is asked; -1 takes it.
CUP_SETTINGS *fixed_count_settings(int16_t teams, int16_t &team_count)
{
    // The helper is given the asked count as well, so the field is written again afterwards to
    // make the cup's own number the one that stands.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, teams, team_count);
    if (settings)
        settings->team_count = teams;
    return settings;
}

// The single-match knock-out rounds both cups share: in list order, to extra time and
// penalties, the winner on to the next round.
void set_knock_out(CUP_ROUND &round)
{
    round.substitution_rule = 1;
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = extra_time_and_penalties;
    round.fixture_kind = cup_fixture_kind;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
}

// One knock-out round as a table row. Within a table the ties are half the teams, and the next
// row's teams equal this row's ties, since one winner comes out of each tie. Only the first row
// has new entrants; later rounds live on winners alone.
struct KNOCK_OUT_ROW
{
    int32_t stage_name_id;
    // The draw's day, or 0 for the day after the round before's match.
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t match_weekday;
    int8_t match_day;
    int8_t match_month;
    int16_t teams, ties, new_entrants;
    uint8_t venue_code;
};

// Turns a table of rows into rounds, in table order. draw_month serves the first row only, because
// later draws are placed relative to the round before.
void add_knock_out_rounds(ACTUAL_COMP &comp, CUP_SETTINGS &settings, const KNOCK_OUT_ROW *rows, size_t count,
                          int8_t draw_month)
{
    // One round object serves the whole table: the shared rules are set once, and each pass
    // overwrites the row's own fields before add_to_settings. A field that differs between rows
    // must therefore be set in every pass, or it would keep the last row's value.
    CUP_ROUND round(template_year, comp, settings);
    set_knock_out(round);
    int32_t previous = -1;
    for (size_t r = 0; r < count; ++r) {
        const KNOCK_OUT_ROW &row = rows[r];
        round.set_stage_name(row.stage_name_id);
        // -1 marks the first row, which has no earlier round to follow and takes its fixed draw
        // day. In the Federation Cup the first round is drawn on the listed day, and the
        // quarter-finals at 1200 one day after the first round.
        if (previous == -1)
            round.set_draw_date(1200, row.draw_day, draw_month, template_year + 1, row.draw_weekday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        round.set_match_date(2000, row.match_day, row.match_month, template_year + 1, row.match_weekday,
                             false);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.venue_code = row.venue_code;
        round.add_to_settings();
        previous = row.stage_name_id;
    }
}

const KNOCK_OUT_ROW durand_rounds[] = {
    {semi_finals, tuesday, 13, wednesday, 14, february, 4, 2, 4, venue_codes::home_ground},
    {final_round, 0, 0, saturday, 17, february, 2, 1, 0, venue_codes::national_ground},
};

// Wednesdays and Saturdays from late August: the quarter-finals on Saturday 25 August,
// between the first round and the semi-finals (a Wednesday there would fall on the
// first round's own day, before the quarter-finals' draw).
const KNOCK_OUT_ROW fed_cup_rounds[] = {
    {first_round, tuesday, 13, wednesday, 21, august, 16, 8, 16, venue_codes::home_ground},
    {quarter_finals, 0, 0, saturday, 25, august, 8, 4, 0, venue_codes::home_ground},
    {semi_finals, 0, 0, wednesday, 29, august, 4, 2, 0, venue_codes::home_ground},
    {final_round, 0, 0, saturday, 2, september, 2, 1, 0, venue_codes::national_ground},
};

// Answers two questions for the cups' position tables. The row count is written whenever count is
// given, even if the position is out of range. Without a description only the count was wanted, so
// the result is true; with one, position 5 of a five-row table returns false and leaves the
// description untouched.
bool describe_position(const STAGE_POSITION_DESCRIPTION *rows, uint8_t row_count, uint8_t position,
                       STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

} // namespace

IND_DURAND_CUP::IND_DURAND_CUP() : ACTUAL_COMP(ind_ids::durand_cup, comp_types::other_cup, -1)
{
    // January, as months count from 0. The offsets of 1 put the window in the year after the
    // season's own, matching the template_year + 1 in the date tables.
    window_start_month = 0;
    window_start_year_offset = 1;
    window_end_month = february;
    window_end_year_offset = 1;
    set_stage_count(3);
}

void IND_DURAND_CUP::create_first_stages(bool)
{
    // Three stages are announced here though only the first can be filled yet; the others wait for
    // the results of the groups.
    set_stage_count(3);
    ARRAY<TEAM *, int16_t> entrants;
    // Clubs new to the league come first, and the draw makes up the rest: with two promoted clubs,
    // 6 - 2 = 4 are drawn from the second level.
    list_league_clubs_from(*this, ind_ids::second_level, entrants);
    // With six or more clubs new to the league nobody is drawn from the second level.
    add_random_clubs(*this, ind_ids::second_level, entrants, qualifying_teams - entrants.get_count());
    add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(qualifying_stage, entrants, nullptr));
    // The established clubs enter at the main groups; their statistics are there from the
    // start.
    ARRAY<TEAM *, int16_t> established;
    list_league_clubs_from(*this, ind_ids::league, established);
    setup_team_stats(&established, -1, -1, -1);
}

void IND_DURAND_CUP::on_stage_finished(STAGE *stage)
{
    // The knock-out stage is not a group stage, so the cast yields null and nothing follows it.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> teams;
    // The index says which stage ended and the list count says whether its successor exists
    // already. Both are needed: a second call for the same stage finds a longer list and adds
    // nothing.
    if (groups->get_index() == qualifying_stage && get_stage_list_count() == 1) {
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(ind_ids::main_groups), teams, 255);
        // The qualifiers head the list and the established clubs follow. With two clubs new to a
        // league of twelve, 2 qualifiers and 10 established clubs fill the 12 places of the main
        // groups.
        list_league_clubs_from(*this, ind_ids::league, teams);
        add_stage_or_drop(*this, new (std::nothrow) GROUP_STAGE(main_stage, teams, nullptr));
    } else if (groups->get_index() == main_stage && get_stage_list_count() == 2) {
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(semi_finals), teams, 255);
        add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(knock_out_stage, teams, nullptr, false));
    }
}

STAGE_SETTINGS *IND_DURAND_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == qualifying_stage || stage_index == main_stage)
        return durand_groups(*this, stage_index == qualifying_stage, team_count);
    if (stage_index != knock_out_stage)
        return nullptr;
    // Four clubs, one winner from each main group.
    CUP_SETTINGS *settings = fixed_count_settings(4, team_count);
    if (settings)
        add_knock_out_rounds(*this, *settings, durand_rounds, std::size(durand_rounds), february);
    return settings;
}

bool IND_DURAND_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The first numbers add up to the cup's 16 clubs: winner, beaten finalist, 2 beaten
    // semi-finalists, 8 out in the main groups (2 from each of 4) and 4 out in qualifying (2 from
    // each of 2). The 5 passed below must follow the number of rows.
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, final_round, 0, 0},
                                                      {1, final_round, 1, 0},
                                                      {2, semi_finals, 1, 0},
                                                      {8, group_round, 9, 0},
                                                      {4, group_round, 9, 0}};
    return describe_position(rows, 5, position, description, count);
}

IND_FED_CUP::IND_FED_CUP() : ACTUAL_COMP(ind_ids::fed_cup, comp_types::national_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 1;
    window_end_month = september;
    window_end_year_offset = 1;
    set_stage_count(1);
}

// Lets the general rule choose a year, then steps back one season if that season's cup is still
// open.
void IND_FED_CUP::set_season_year(const QV_SHORT_DATE &date)
{
    // The general rule takes a window that opens in the second half of a year to open in
    // the year of the date, which would pass over every other season of this cup.
    ACTUAL_COMP::set_season_year(date);
    // Read after the base call, which sets the year. If that gave 2001, earlier is 2000, whose
    // window ends on 28 September 2001; on 20 May 2001 that end has not passed, so the season
    // becomes 2000. The end day itself still counts as open.
    const auto earlier = static_cast<uint16_t>(get_season_year() - 1);
    QV_SHORT_DATE earlier_end;
    earlier_end.set_date(28, window_end_month, static_cast<uint16_t>(earlier + window_end_year_offset), 0);
    if (!earlier_end.is_before(date))
        set_season_year_value(earlier);
}

void IND_FED_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(ind_ids::league, &teams, 0, false);
    // Each source is asked only for what the ones before it left over. Twelve league clubs leave
    // 16 - 12 = 4 for the second level, and the clubs outside the leagues are called on only if
    // that still falls short.
    add_random_clubs(*this, ind_ids::second_level, teams, fed_cup_teams - teams.get_count());
    if (teams.get_count() < fed_cup_teams)
        select_comp_teams(association_recipes::non_league_pool_id, teams, fed_cup_teams - teams.get_count(),
                          ind_ids::nation, false, -1, false);
    // Every entrant the same seed: the first round pairs them in list order.
    const std::vector<uint8_t> seeds(
        static_cast<size_t>(std::max<int32_t>(teams.get_count(), fed_cup_teams)) * 2, 0);
    add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, teams, seeds.data(), false));
}

STAGE_SETTINGS *IND_FED_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = fixed_count_settings(fed_cup_teams, team_count);
    if (settings)
        add_knock_out_rounds(*this, *settings, fed_cup_rounds, std::size(fed_cup_rounds), august);
    return settings;
}

bool IND_FED_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                           int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, final_round, 0, 0},
                                                      {1, final_round, 1, 0},
                                                      {2, semi_finals, 1, 0},
                                                      {4, quarter_finals, 1, 0},
                                                      {8, first_round, 9, 0}};
    return describe_position(rows, 5, position, description, count);
}

IND_SUPER_CUP::IND_SUPER_CUP() : ACTUAL_COMP(ind_ids::super_cup, comp_types::super_cup, -1)
{
    // Offset 0 keeps the window in the season's own calendar year, so the dates below use
    // template_year without the + 1 of the other cups.
    window_start_month = december;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void IND_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    list_cup_winner_and_champion(ind_ids::fed_cup, ind_ids::league, teams);
    // Without a valid pair of entrants no stage is added, and the cup is not played that season.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_stage_or_drop(*this, new (std::nothrow) CUP_STAGE(0, teams, nullptr, false));
}

STAGE_SETTINGS *IND_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = fixed_count_settings(2, team_count);
    if (!settings)
        return nullptr;
    // A single round that is both the entry and the final. It sets its fields itself instead of
    // calling set_knock_out, because its rules differ: a level match goes straight to penalties,
    // with no extra time.
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.first_match_rules = penalties;
    round.fixture_kind = 5;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    round.next_round_winner = CUP_ROUND::following_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_draw_date(1200, 2, december, template_year, saturday);
    round.set_match_date(1400, 9, december, template_year, saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.venue_code = venue_codes::national_ground;
    round.add_to_settings();
    return settings;
}
