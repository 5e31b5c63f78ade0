/*
 * Builds the entrants and round calendars of three Welsh cups from the league's clubs, a pool of
 * clubs below it and earlier results. For each cup, create_first_stages gathers the clubs into a
 * stage, while create_stage_settings gives the dates, round sizes and match rules for a stage
 * index. The two must agree, because the numbers are written out by hand: 60, 8 and 18 clubs. One
 * cup also carries a list of semi-final losers from season to season through the saved game, and
 * another adds its second stage when its groups finish.
 */
#include "rules/wal_cups.h"

#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "rules/association_recipes.h"
#include "rules/wal_leagues.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Weekdays count from 1 for Sunday to 7 for Saturday, while the months below count from 0, so 15
// August is day 15 of month 7.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

// The 42 clubs from below and a league of 18 make 60, so a change in the size of the league has to
// be carried into these figures.
constexpr int32_t cup_teams = 60;
// Clubs of the league below entered in the first round.
constexpr int32_t lower_league_entrants = 42;
// The fate code of the semi-finals' losers.
constexpr uint8_t semi_final_loser_code = 2;

// These codes go to set_stage_name, and their numbers do not follow the order of play: the
// preliminary round is 28, above the final's 20. Comparing them by size works only among rounds
// whose codes are known to rise.
constexpr int32_t preliminary_round = 28;
constexpr int32_t league_cup_first_round = 6;
constexpr int32_t first_round = 7;
constexpr int32_t second_round = 8;
constexpr int32_t last_16 = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

constexpr int32_t group_stage_name = 73;
// The clubs invited to the Premier Cup's knock-out, by their place in the team table.
constexpr int32_t invited_indexes[] = {625, 724, 741};

// The winner this season's running of the competition has recorded; none while it is
// not running or has none.
TEAM *recorded_winner(int32_t comp_id)
{
    // Each lookup can fail by itself: no database, no competition table, or an id that names no
    // ACTUAL_COMP. All of these end in null, so callers test the result before they use it.
    DATABASE *database = get_database();
    DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    auto *comp = comps ? dynamic_cast<ACTUAL_COMP *>(comps->find_by_id(comp_id)) : nullptr;
    if (!comp || !comp->is_active(false))
        return nullptr;
    const COMP_HISTORY *history = comp->get_history();
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

// A club's first team at that place of the team table; none for anything else.
TEAM *invited_club(int32_t index)
{
    // The index names a place, not a club, so what stands there depends on the loaded database.
    // When the test below turns a team down, the cup gives its place to a club of the league
    // below.
    DATABASE *database = get_database();
    auto *team = database ? dynamic_cast<TEAM *>(database->get_team_by_network_index(index)) : nullptr;
    return team && team->get_kind() == TEAM_BASE::first_team && team->get_club() && !team->is_national()
               ? team
               : nullptr;
}

void set_start_on_24_july(ACTUAL_COMP &comp)
{
    // Only the number of the day within the year is handed on. It is worked out in the template
    // year, the same year in which the round dates are written.
    QV_SHORT_DATE start;
    start.set_date(24, july, association_recipes::template_year, 0);
    comp.set_start_day(start.get_day_of_year());
    comp.set_start_year_offset(0);
}

bool listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    // Compares pointers, so two entries are the same club only when they are the same TEAM object.
    // An empty list gives false.
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

} // namespace

WAL_CUP::WAL_CUP() : ACTUAL_COMP(wal_ids::welsh_cup, comp_types::national_cup, 0)
{
    // 28 August to 28 January of the next year.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = january;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_start_on_24_july(*this);
}

// Copies the remembered losers, gathers the other clubs, cuts any surplus and puts the losers
// last. When both losers play in the league, 42 + 16 others and 2 losers make exactly 60, and
// nothing is cut.
void WAL_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    // The copy must come before the clear, because the member list then collects this season's
    // losers through on_team_out. That method adds without looking for duplicates, so repeats are
    // dropped here.
    ARRAY<TEAM *, int16_t> losers;
    for (int32_t i = 0; i < semi_final_losers.get_count(); ++i)
        if (TEAM *team = semi_final_losers.get(i); team && !listed(losers, team))
            losers.add(team);
    semi_final_losers.clear(false, false);

    ARRAY<TEAM *, int16_t> lower;
    select_comp_teams(wal_ids::lower_league, lower, lower_league_entrants, -1, false, -1, false);
    ARRAY<TEAM *, int16_t> league;
    pick_random_comp_teams(wal_ids::premier_league, &league, 0, true);

    // Last season's semi-final losers stand once, at the end; a surplus drops the last
    // clubs of the league below.
    ARRAY<TEAM *, int16_t> others;
    for (const ARRAY<TEAM *, int16_t> *part : {&lower, &league})
        for (int32_t i = 0; i < part->get_count(); ++i)
            if (TEAM *team = part->get(i); !listed(losers, team))
                others.add(team);
    // 0x7fff is the largest 16-bit count, so this call is there for the duplicates alone. The cut
    // to 60 waits for the loop below, which can tell where each club comes from.
    ACTUAL_COMP::remove_duplicates_and_truncate(others, 0x7fff);
    // With one loser from the league and one found in neither list, others holds 42 + 17 = 59, and
    // 59 + 2 - 60 gives a surplus of 1. A negative surplus drops nobody, and the short list goes
    // on to complete_entrants.
    int32_t surplus = others.get_count() + losers.get_count() - cup_teams;
    ARRAY<TEAM *, int16_t> teams;
    int32_t lower_left = 0;
    for (int32_t i = 0; i < others.get_count(); ++i)
        if (listed(lower, others.get(i)))
            ++lower_left;
    // After its decrement, lower_left is the number of clubs from below still to come. With a
    // surplus of 2, the last but one has 1 behind it and is dropped as 1 < 2; the surplus falls to
    // 1, and the last, with 0 behind it, is dropped as 0 < 1.
    for (int32_t i = 0; i < others.get_count(); ++i) {
        TEAM *team = others.get(i);
        const bool from_below = listed(lower, team);
        if (from_below)
            --lower_left;
        // The last clubs of the league below give way first.
        if (from_below && surplus > 0 && lower_left < surplus) {
            --surplus;
            continue;
        }
        teams.add(team);
    }
    for (int32_t i = 0; i < losers.get_count(); ++i)
        teams.add(losers.get(i));
    association_recipes::complete_entrants(*this, teams, cup_teams);

    // A stage that add_stage refuses still belongs to this method and is deleted here; an accepted
    // one must not be. If the allocation fails, no stage is added.
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

// One CUP_ROUND object is filled and added once for each round. A field set before the loop
// therefore holds for all rounds, and one that varies has to be set again on each pass.
STAGE_SETTINGS *WAL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    const uint16_t first_year = association_recipes::template_year;
    const uint16_t second_year = first_year + 1;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 2;
    round.draw_flags = 0;
    // Extra time, then penalties.
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);

    // Each row's teams are the winners of the row above plus its own new entrants, and its ties
    // are half its teams: 28 winners and 4 new clubs make 32 teams and 16 ties. The new entrants
    // add up to 56 + 4 = 60, the size of the cup.
    const struct
    {
        int32_t stage_name;
        int16_t draw_hhmm;
        int8_t match_weekday;
        int8_t match_day;
        uint8_t match_month;
        uint16_t match_year;
        int16_t teams, ties, new_entrants;
    } rounds[] = {
        {first_round, 2000, saturday, 14, october, first_year, 56, 28, 56},
        {second_round, 1200, saturday, 18, november, first_year, 32, 16, 4},
        {last_16, 1200, saturday, 10, february, second_year, 16, 8, 0},
        {quarter_finals, 1200, saturday, 10, march, second_year, 8, 4, 0},
        {semi_finals, 1200, saturday, 7, april, second_year, 4, 2, 0},
        {final_round, 1200, sunday, 6, may, second_year, 2, 1, 0},
    };
    // -1 means that no round has been added yet. The first draw has a fixed date and each later
    // one is placed by the round before it, so the rows must stay in playing order.
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.stage_name);
        if (previous == -1)
            round.set_draw_date(r.draw_hhmm, 17, september, first_year, sunday);
        else
            round.set_draw_date_after_round(r.draw_hhmm, previous, 1);
        round.set_match_date(2000, r.match_day, r.match_month, r.match_year, r.match_weekday, false);
        // Relies on the codes of this cup rising: the first three rounds are 7, 8 and 9, and the
        // last three are 17, 18 and 20.
        round.fixture_kind = static_cast<uint8_t>(r.stage_name >= quarter_finals ? 5 : 3);
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        round.venue_code = static_cast<uint8_t>(r.stage_name == final_round ? 2 : 1);
        round.add_to_settings();
        previous = r.stage_name;
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

// The club's current position must already hold the fate code when this is called, and it is read
// before the base class deals with the exit. A club without a statistics entry is passed on
// without being remembered.
uint8_t WAL_CUP::on_team_out(TEAM *team)
{
    COMP_STATS *stats = team ? get_comp_stats_for(team) : nullptr;
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr;
    if (entry && entry->positions[position_kinds::current] == semi_final_loser_code)
        semi_final_losers.add(team);
    return ACTUAL_COMP::on_team_out(team);
}

// load_extra reads this same layout, so a change of order or width here must be matched there. The
// first failed write ends the save with false.
bool WAL_CUP::save_extra(DATA_STREAM &stream) const
{
    if (!stream.write_short(semi_final_losers.get_count()))
        return false;
    for (int32_t i = 0; i < semi_final_losers.get_count(); ++i)
        if (!DATABASE::write_team_reference(semi_final_losers.get(i), stream, 0, false))
            return false;
    return true;
}

bool WAL_CUP::load_extra(DATA_STREAM &stream)
{
    int16_t count = 0;
    if (!stream.read_short(count))
        return false;
    DATABASE *database = get_database();
    // A reference that can be read but names no TEAM is skipped after it has been taken from the
    // stream, so the next one is still read from the right place. The list can therefore end up
    // shorter than the count.
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *read = nullptr;
        if (!database || !database->read_team_reference(read, stream))
            return false;
        if (auto *team = dynamic_cast<TEAM *>(read))
            semi_final_losers.add(team);
    }
    return true;
}

WAL_PRM_CUP::WAL_PRM_CUP() : ACTUAL_COMP(wal_ids::premier_cup, comp_types::other_cup, -1)
{
    // 28 September to 28 May of the next year.
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    // The two stages are the groups and the knock-out. The second is added only when the first has
    // finished.
    set_stage_count(2);
}

WAL_LEAGUE_CUP::WAL_LEAGUE_CUP() : ACTUAL_COMP(wal_ids::league_cup, comp_types::other_cup, 0)
{
    // 28 August to 28 January of the next year.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = january;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_start_on_24_july(*this);
}

// Two stable passes make the order: a sort by map coordinate, then a split by last season's place.
// The split keeps the order inside each part, so both parts still run from highest coordinate to
// lowest, and clubs with equal coordinates keep the random order of the pick.
void WAL_LEAGUE_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> picked;
    pick_random_comp_teams(wal_ids::premier_league, &picked, 0, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < picked.get_count(); ++i)
        teams.push_back(picked.get(i));
    // By the ground's first map coordinate, highest first; a club without a ground's city last.
    const auto city_of = [](const TEAM *team) -> const CITY * {
        const STADIUM *ground = team ? team->get_stadium() : nullptr;
        return ground ? ground->get_city() : nullptr;
    };
    // A club with a city goes before one without, and two without count as equal. The comparison
    // has to stay a strict weak ordering, which std::stable_sort requires.
    std::stable_sort(teams.begin(), teams.end(), [&](const TEAM *a, const TEAM *b) {
        const CITY *first = city_of(a);
        const CITY *second = city_of(b);
        if (!first || !second)
            return first && !second;
        return first->location_x > second->location_x;
    });
    // Last season's top nine play in the later rounds.
    std::stable_partition(teams.begin(), teams.end(), [](const TEAM *team) {
        // The clubs for which this is true move to the front. Place 0 counts as outside the top
        // nine, so in a league of 18 places 10 to 18 and any 0 come first, and places 1 to 9
        // follow.
        const uint8_t place = team ? team->get_last_position() : 0;
        return place < 1 || place > 9;
    });
    ARRAY<TEAM *, int16_t> entrants;
    for (TEAM *team : teams)
        entrants.add(team);
    auto *stage = new (std::nothrow) CUP_STAGE(0, entrants, nullptr, false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *WAL_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 18, team_count);
    if (!settings)
        return nullptr;
    const uint16_t first_year = association_recipes::template_year;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 2;
    round.draw_flags = 0;
    // A draw stands in a first leg; the second goes to extra time, penalties and away goals.
    round.first_match_rules = 0;
    round.second_match_rules = 15;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 2000;
    round.set_prize_money(0, 0, 0);
    // Two preliminary winners and 14 new clubs make the 16 of the first round, and 4 + 14 = 18 is
    // the whole cup. The dates are first legs: with 7 days between legs, the preliminary round
    // ends on 22 August, a week before the next first leg on 29 August.
    const struct
    {
        int32_t stage_name;
        int8_t day;
        uint8_t month;
        int16_t teams, ties, new_entrants;
    } rounds[] = {
        {preliminary_round, 15, august, 4, 2, 4},
        {league_cup_first_round, 29, august, 16, 8, 14},
        {quarter_finals, 12, september, 8, 4, 0},
        {semi_finals, 26, september, 4, 2, 0},
    };
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.stage_name);
        // The preliminary round is drawn on the Thursday before its first leg.
        if (previous == -1)
            round.set_draw_date(2000, 10, august, first_year, thursday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        round.set_match_date(2000, r.day, r.month, first_year, tuesday, false);
        // The rounds are named one by one because preliminary_round is 28 and would pass a test
        // for at least quarter_finals, which is 17.
        round.fixture_kind =
            static_cast<uint8_t>(r.stage_name == quarter_finals || r.stage_name == semi_finals ? 5 : 3);
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        round.add_to_settings();
        previous = r.stage_name;
    }
    // The round object still holds the two-legged values from the loop, so what differs is
    // replaced here: one leg, extra time and penalties in the first match, and no rules for a
    // second. January belongs to the template's second year.
    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(2000, 28, january, first_year + 1, sunday, false);
    round.legs = 1;
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.fixture_kind = 5;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.venue_code = 2;
    round.add_to_settings();
    settings->set_round_fate_codes(0, 0);
    return settings;
}

// The statistics list is wider than the group list, since it also takes the league's first club
// and the invited clubs, who join at the knock-out. In full it holds 8 + 1 + 3 = 12 clubs.
void WAL_PRM_CUP::create_first_stages(bool)
{
    set_stage_count(2);
    TEAM *cup_winner = recorded_winner(wal_ids::welsh_cup);

    // Every club that may play gets its statistics entry.
    ARRAY<TEAM *, int16_t> stats_list;
    select_teams_by_last_place(wal_ids::premier_league, 1, 8, stats_list, false);
    if (cup_winner && !listed(stats_list, cup_winner))
        stats_list.add(cup_winner);
    // Nine is the eight league places plus the cup's winner. If the winner finished in the top
    // eight, the list holds 8, and 9 - 8 = 1 club is asked for from below.
    if (stats_list.get_count() < 9)
        select_comp_teams(wal_ids::lower_league, stats_list, 9 - stats_list.get_count(), -1, true, -1, true);
    for (const int32_t index : invited_indexes)
        if (TEAM *team = invited_club(index))
            stats_list.add(team);
    setup_team_stats(&stats_list, -1, -1, -1);

    // Places 2 to 8 give seven clubs, and a cup winner from outside them makes eight; otherwise 8
    // - 7 = 1 club is asked for from below. Place 1 is left for the knock-out, but a champion that
    // also won the cup does enter the groups as its winner.
    ARRAY<TEAM *, int16_t> teams;
    select_teams_by_last_place(wal_ids::premier_league, 2, 8, teams, false);
    if (cup_winner && !listed(teams, cup_winner))
        teams.add(cup_winner);
    if (teams.get_count() < 8)
        select_comp_teams(wal_ids::lower_league, teams, 8 - teams.get_count(), -1, true, -1, true);
    association_recipes::complete_entrants(*this, teams, 8);
    auto *groups = new (std::nothrow) GROUP_STAGE(0, teams, nullptr);
    if (groups && !add_stage(groups, true))
        delete groups;
}

// Makes a new object on each call, so the groups do not share one table. Null means that the
// allocation failed.
LEAGUE_SETTINGS *WAL_PRM_CUP::make_group_settings()
{
    const uint16_t first_year = association_recipes::template_year;
    auto *group = new (std::nothrow) LEAGUE_SETTINGS;
    if (!group)
        return nullptr;
    group->set_stage_name(-1);
    group->match_rules = 0;
    // Four clubs meeting twice need 3 + 3 = 6 rounds, which is the number of dates listed below.
    group->meetings = 2;
    group->team_count = 4;
    group->add_tie_rule(tie_rules::goal_difference);
    group->flags = 4;
    group->promotion_places = 2;
    group->fixture_kind = 3;
    group->substitution_rule = 2;
    group->win_points = 3;
    static const uint8_t first[] = {0, 0, 5, 5};
    static const uint8_t last[] = {4, 4, 5, 5};
    group->set_fixture_orders(first, first, last);
    // on_stage_finished collects the qualifiers by this same quarter_finals mark, so the two must
    // be changed together.
    group->add_qualification(5, NEXT_STAGE_INFO(quarter_finals));
    {
        // The builder holds on to the table it is given, and the inner block ends its life before
        // the table is returned.
        LEAGUE_DATE_BUILDER builder(first_year, *this, *group);
        builder.set_default_kick_off(tuesday, 1930);
        const int8_t days[][2] = {{3, october},  {10, october},  {24, october},
                                  {7, november}, {21, november}, {28, november}};
        for (const auto &day : days)
            builder.add_dated_date(day[0], day[1], first_year, 1, -1);
    }
    return group;
}

STAGE_SETTINGS *WAL_PRM_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    const uint16_t first_year = association_recipes::template_year;
    if (stage_index == 0) {
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_stage_name);
        // Two groups of four take the eight clubs, and the top two of each fill four of the eight
        // places in the knock-out.
        settings->group_count = 2;
        // The groups take the stage names 43 and 44.
        settings->naming_kind = 1;
        settings->draw_kind = draw_kinds::reputation_pots;
        // Each group the same.
        for (int32_t group = 0; group < 2; ++group)
            settings->set_group_settings(group, make_group_settings());
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 8, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 68;
    round.first_match_rules = 3;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;

    round.set_stage_name(quarter_finals);
    round.set_draw_date(1200, 16, december, first_year, thursday);
    round.set_match_date(1930, 30, january, first_year + 1, tuesday, false);
    round.team_count = 8;
    round.tie_count = 4;
    // All eight clubs enter here, so the later rounds take winners only.
    round.new_entrants = 8;
    round.set_prize_money(0, 15000, 0);
    round.add_to_settings();

    round.set_stage_name(semi_finals);
    round.set_draw_date_after_round(1200, quarter_finals, 1);
    round.set_match_date(1930, 20, february, first_year + 1, tuesday, false);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    round.set_prize_money(0, 25000, 0);
    round.add_to_settings();

    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(1500, 21, may, first_year + 1, monday, false);
    // new_entrants is still 0 from the semi-finals, because the round object is reused. venue_code
    // is first set here, so the earlier rounds keep the value that the object started with.
    round.team_count = 2;
    round.tie_count = 1;
    round.venue_code = 2;
    round.set_prize_money(100000, 50000, 0);
    round.add_to_settings();
    return settings;
}

void WAL_PRM_CUP::on_stage_finished(STAGE *stage)
{
    // Once the knock-out has been added, the stage list holds two entries, so a repeated call
    // stops here.
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(0));
    if (!groups || groups != stage)
        return;
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(quarter_finals), teams, 255);
    // A champion already through the groups, or an index naming no club's first team or
    // one already listed, gives its place to the league below.
    if (TEAM *champion = recorded_winner(wal_ids::premier_league); champion && !listed(teams, champion))
        teams.add(champion);
    for (const int32_t index : invited_indexes)
        if (TEAM *team = invited_club(index); team && !listed(teams, team))
            teams.add(team);
    // In the full case 4 qualifiers, the champion and 3 invited clubs make 8. If the champion came
    // through the groups, 4 + 0 + 3 = 7 and one club is asked for from below.
    if (teams.get_count() < 8)
        select_comp_teams(wal_ids::lower_league, teams, 8 - teams.get_count(), -1, true, -1, true);
    association_recipes::complete_entrants(*this, teams, 8);
    const uint8_t placements[16] = {};
    auto *knock_out = new (std::nothrow) CUP_STAGE(1, teams, placements, false);
    if (knock_out && !add_stage(knock_out, true))
        delete knock_out;
}
