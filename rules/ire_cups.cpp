/*
 * Defines a family of cups by who enters, how the rounds run, when they are played and on what
 * ground. In each cup create_first_stages builds an ordered list of teams and adds a stage, and
 * create_stage_settings describes that stage round by round; the two cups with groups add their
 * knock-out from on_stage_finished. The order of the list carries meaning, because clubs that join
 * in a later round stand after those that start earlier. The first season has its own calendar,
 * and is_first_season decides on dates, season windows and whether two of the cups are held at
 * all.
 */
#include "rules/ire_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "rules/association_recipes.h"
#include "rules/ire_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

// Months start at 0 and weekdays at 1 for Sunday, so Wednesday 28 June 2000 is day 28, month 5,
// weekday 4.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;

constexpr int8_t league_rules_set = 0;
constexpr int8_t cup_rules_set = 1;

constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t preliminary_round = 28;
constexpr int32_t group_round = 73;

constexpr uint8_t any_level = 255;
constexpr int8_t bottom_level = -1;
constexpr uint8_t national_ground_code = 16;

// Extra time, penalties, and away goals after 90 minutes and after extra time.
constexpr int16_t replay_rules = 15;

// The clubs the President's Cup admits from the two leagues, and the Leinster cup's.
constexpr int32_t leinster_clubs[] = {587, 588, 592, 596, 597, 599, 114809, 559492, 560759, 1300916, 1300920,
                                      1300922, 5100326};
constexpr int32_t munster_clubs[] = {589, 590, 120533, 129380};
// The other league whose clubs may play the President's Cup.
constexpr int32_t president_cup_league = 553378;

// The length is taken from the array itself, so an id can be added to a list without changing a
// count elsewhere.
template <size_t N> bool is_one_of(int32_t id, const int32_t (&ids)[N])
{
    for (const int32_t listed : ids)
        if (listed == id)
            return true;
    return false;
}

// Accepts a null team. The result -1 stands for no club and is in none of the id lists, so such a
// team matches nothing.
int32_t club_id_of(const TEAM *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    return club ? club->get_unique_id() : -1;
}

// Accepts a null team as well, which lets callers ask for the division before they have checked
// the pointer.
int32_t division_id_of(const TEAM *team)
{
    const COMP *division = team ? team->get_division() : nullptr;
    return division ? division->get_unique_id() : -1;
}

bool is_listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// The first team of the club with that database id; none when the world has no such club.
TEAM *first_team_of_club(int32_t club_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    auto *club = clubs ? dynamic_cast<CLUB *>(clubs->find_by_id(club_id)) : nullptr;
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

// The teams of the team table, from its last entry up, in one of the two leagues and of a
// club with one of the ids.
template <size_t N> void add_league_clubs(ARRAY<TEAM *, int16_t> &teams, const int32_t (&ids)[N])
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::teams) : nullptr;
    // A missing table starts the index at -1, so the loop is skipped.
    for (int32_t i = table ? table->get_count() - 1 : -1; i >= 0; --i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        const int32_t division = division_id_of(team);
        // The is_listed test keeps a team from entering twice when the list already holds clubs
        // from an earlier step.
        if (team && (division == ire_ids::premier_division || division == ire_ids::first_division) &&
            is_one_of(club_id_of(team), ids) && !is_listed(teams, team))
            teams.add(team);
    }
}

// Settles who owns a new stage. The competition keeps it when add_stage accepts it, and otherwise
// it is deleted here. Null is allowed, so the result of a nothrow new can be passed straight in.
bool add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (!stage)
        return false;
    if (comp.add_stage(stage, true))
        return true;
    delete stage;
    return false;
}

void add_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    add_or_drop(comp, new (std::nothrow) CUP_STAGE(index, teams, nullptr, false));
}

// The teams a finished group stage sends to the round named, as the cup stage that follows.
void add_knock_out_of_groups(ACTUAL_COMP &comp, STAGE *finished, int32_t round_name)
{
    // The knock-out is added once, after the group stage. When the cup stage itself finishes its
    // index is not 0, and a second call for the groups finds two stages in the list; both return
    // here.
    if (!finished || finished->get_index() != 0 || comp.get_stage_list_count() != 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(comp.get_stage(0));
    if (!groups || groups != finished)
        return;
    ARRAY<TEAM *, int16_t> teams;
    // The round asked for has to be the one make_group named as the next round, since the
    // qualifiers are looked up by it. The League Cup uses the quarter-finals in both places and
    // the First Division's cup the final.
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(round_name), teams, 255);
    add_cup_stage(comp, 1, teams);
}

// One group of a group stage: one meeting, the winner on to the round named.
LEAGUE_SETTINGS *make_group(ACTUAL_COMP &comp, int8_t teams, const uint8_t *orders_current,
                            const uint8_t *orders_best, const uint8_t *orders_worst, const uint8_t *tie_rules,
                            int32_t tie_rule_count, int32_t next_round, int32_t template_parts)
{
    // The three order lists come without a length and need one entry for each team. The caller
    // receives the new settings and has to place or delete them.
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->match_rules = 0;
    settings->meetings = 1;
    settings->team_count = teams;
    for (int32_t i = 0; i < tie_rule_count; ++i)
        settings->add_tie_rule(tie_rules[i]);
    settings->flags = 4;
    // One club goes on from each group, so the number of groups sets the size of the next stage:
    // eight groups fill a quarter-final round, two fill a final.
    settings->promotion_places = 1;
    settings->upper_playoff_places = 0;
    settings->lower_playoff_places = 0;
    settings->relegation_places = 0;
    settings->fixture_kind = 3;
    settings->substitution_rule = 1;
    settings->win_points = 3;
    settings->set_fixture_orders(orders_current, orders_best, orders_worst);
    settings->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(next_round));
    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    // Each matchday takes the template date with the same part number from the cup's
    // add_round_dates. Three or four teams meeting once need three matchdays and six teams need
    // five, so the number of parts has to match both the group size and that table.
    for (int32_t part = 0; part < template_parts; ++part)
        builder.add_template_date(group_round, part);
    return settings;
}

// A knock-out round: its name, its teams, ties and new entrants.
struct ROUND_ROW
{
    // In each table the teams are twice the ties, and a round's teams are the winners of the round
    // before plus its new entrants. In the Senior Challenge Cup ten preliminary winners and 22
    // entrants make the 32 of the first round. The new entrants of a table add up to the length of
    // the team list.
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
};

// Touches these four fields alone. Legs, match rules, venue and the rest keep what the caller last
// gave them, so a round that differs has to set them itself.
void set_row(CUP_ROUND &round, const ROUND_ROW &row)
{
    round.set_stage_name(row.stage_name);
    round.team_count = row.teams;
    round.tie_count = row.ties;
    round.new_entrants = row.new_entrants;
}

// The list given, in its order, with the places a club could not be found for made up by
// the association's rule, in their own places.
void fill_places(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams, const std::vector<bool> &found)
{
    // The clubs found come first and the clubs added to complete the list follow from this index
    // on. That boundary is what lets the two kinds be told apart below.
    const int32_t before = teams.get_count();
    association_recipes::complete_entrants(comp, teams, static_cast<int32_t>(found.size()));
    ARRAY<TEAM *, int16_t> ordered;
    // Two positions walk through the two parts of the list. With A and C found and the middle
    // place empty, the list is A, C and then X after completion; the flags true, false, true give
    // A, X, C. If too few clubs could be added, the empty place is dropped and the later ones move
    // up.
    int32_t next_found = 0;
    int32_t next_filled = before;
    for (const bool place_found : found) {
        if (place_found && next_found < before)
            ordered.add(teams.get(next_found++));
        else if (!place_found && next_filled < teams.get_count())
            ordered.add(teams.get(next_filled++));
    }
    teams.clear(false, true);
    for (int32_t i = 0; i < ordered.get_count(); ++i)
        teams.add(ordered.get(i));
}

} // namespace

// The last offset is 1 for a cup whose season runs into the next calendar year, as the Munster
// cup's does from August to January. The base sets one stage; cups with groups or without a first
// edition change that in their own constructors.
IRE_CUP::IRE_CUP(int32_t unique_id, uint8_t type_code, int8_t level, uint8_t first_month, uint8_t last_month,
                 int8_t last_offset, int8_t fixture_rules_set)
    : ACTUAL_COMP(unique_id, type_code, level)
{
    window_start_month = first_month;
    window_start_year_offset = 0;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = fixture_rules_set;
    discipline_rules_index = 0;
    set_stage_count(1);
}

void IRE_CUP::set_later_window(uint8_t first_month, uint8_t last_month)
{
    later_first_month = first_month;
    later_last_month = last_month;
}

bool IRE_CUP::is_first_season() const
{
    return get_season_year() == ire_ids::first_season;
}

void IRE_CUP::adjust_season_window()
{
    // A value of 255 in later_first_month marks a cup with no second calendar, which keeps the
    // window from its constructor.
    if (is_first_season() || later_first_month == 255)
        return;
    // Both year offsets are set as well as the months. The Munster cup would otherwise keep its
    // offset of 1 and have its new August end fall in the following year.
    window_start_month = later_first_month;
    window_start_year_offset = 0;
    window_end_month = later_last_month;
    window_end_year_offset = 0;
}

// ---- the Senior Challenge Cup

IRE_SENIOR_CHAL_CUP::IRE_SENIOR_CHAL_CUP()
    : IRE_CUP(ire_ids::senior_cup, comp_types::national_cup, -1, june, november, 0, cup_rules_set)
{
}

// The order of the list decides where a club comes in: the first twenty play the preliminary round
// and the 22 after them join in the first round.
void IRE_SENIOR_CHAL_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(ire_ids::regional_league_a, teams, 5, -1, false, -1, true);
    const struct
    {
        // The numbers in up_to are running totals, not quotas. If the first league sends three
        // clubs instead of five, the next is asked for seven to reach ten, so a shortage is made
        // good by the leagues that follow.
        int32_t league;
        int32_t up_to;
    } lower[] = {{ire_ids::regional_league_b, 10}, {ire_ids::regional_league_c, 15}, {ire_ids::regional_league_d, 20}};
    for (const auto &step : lower)
        if (teams.get_count() < step.up_to)
            select_comp_teams(step.league, teams, step.up_to - teams.get_count(), -1, false, -1, true);
    // The preliminary round's twenty, before the leagues' clubs join.
    association_recipes::complete_entrants(*this, teams, 20);
    pick_random_comp_teams(ire_ids::first_division, &teams, 0, false);
    pick_random_comp_teams(ire_ids::premier_division, &teams, 0, false);
    // Makes up the 22 later entrants when the two divisions bring fewer, so that 20 + 22 gives the
    // 42 of the settings.
    association_recipes::complete_entrants(*this, teams, 42);
    add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *IRE_SENIOR_CHAL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 42, team_count);
    if (!settings)
        return nullptr;
    // One round object serves the whole cup. What is set before the loop holds for each round, and
    // add_to_settings records the object as it stands at that moment.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    // A drawn tie has one replay seven days later at 1930. The replay is played under
    // replay_rules, with extra time and penalties, so it ends the tie.
    round.replays = 1;
    round.second_match_rules = replay_rules;
    round.third_match_rules = 0;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    round.legs = 1;

    // The teams fall from 32 to 16, 8, 4 and 2 after the first round. The final has to stay last,
    // because its venue and broadcast codes are set in its own case and would otherwise carry over
    // into a later round.
    static const ROUND_ROW rows[] = {{preliminary_round, 20, 10, 20}, {first_round, 32, 16, 22},
                                     {second_round, 16, 8, 0},        {quarter_finals, 8, 4, 0},
                                     {semi_finals, 4, 2, 0},          {final_round, 2, 1, 0}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        const ROUND_ROW &row = rows[i];
        set_row(round, row);
        round.fixture_kind = row.stage_name == semi_finals || row.stage_name == final_round ? 5 : 3;
        // The first row has no earlier round to count from and needs a date of its own. Later
        // draws come one day after the round in the row before.
        if (i == 0)
            round.set_draw_date(1200, 28, june, template_year, wednesday);
        else
            round.set_draw_date_after_round(1200, rows[i - 1].stage_name, 1);
        switch (row.stage_name) {
        case preliminary_round:
            round.set_match_date(1500, 9, july, template_year, sunday, false);
            break;
        case first_round:
        case second_round:
            // These two rounds take their days from add_round_dates, 30 July and 20 August, and
            // find them by stage name. A renamed round has to be changed there as well.
            round.set_match_dates_from_template(row.stage_name, -1, -1, -1);
            break;
        case quarter_finals:
            round.set_match_date(1500, 8, september, template_year, sunday, false);
            break;
        case semi_finals:
            round.set_match_date(1500, 8, october, template_year, sunday, false);
            round.add_tv_date(1, 1500, sunday, 2, 1);
            break;
        default:
            round.set_match_date(1500, 29, october, template_year, sunday, false);
            round.venue_code = national_ground_code;
            round.broadcast_code = 2;
            break;
        }
        round.add_to_settings();
    }
    return settings;
}

void IRE_SENIOR_CHAL_CUP::add_round_dates()
{
    static const ROUND_DATE dates[] = {
        {1500, sunday, 30, july, first_round, -1, 1, any_level, bottom_level},
        {1500, sunday, 20, august, second_round, -1, 1, any_level, bottom_level}};
    association_recipes::add_round_date_template(*this, dates, 2);
}

// The venue code passed by reference is left as it is; ire_choose_ground works on the fixture with
// the id of the national ground.
bool IRE_SENIOR_CHAL_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::national_ground);
}

// ---- the League Cup

IRE_LEAGUE_CUP::IRE_LEAGUE_CUP()
    : IRE_CUP(ire_ids::league_cup, comp_types::other_cup, 0, march, august, 0, league_rules_set)
{
    // Replaces the base's single stage. The cup is not held in the first season, and
    // create_first_stages sets the two stages when there is an edition.
    set_stage_count(0);
}

void IRE_LEAGUE_CUP::create_first_stages(bool)
{
    if (is_first_season()) {
        set_stage_count(0);
        return;
    }
    set_stage_count(2);
    // A club by its id, or one club of a league (a negative entry).
    static const int32_t entries[] = {
        596,    595,    1300916, 1300922, 1300920, -ire_ids::regional_league_a,
        559492, 592,    588,     560759,  599,     597,
        114809, 5100326, 587,    129380,  593,     -ire_ids::regional_league_c,
        589,    120533, 590,     -ire_ids::regional_league_d,
        1300918, 598,   591,     -ire_ids::regional_league_b};
    ARRAY<TEAM *, int16_t> teams;
    std::vector<bool> found;
    for (const int32_t entry : entries) {
        // The sign tells the two kinds of entry apart, so the id is turned positive again before
        // the lookup. A league with no club left to give counts as not found.
        if (entry < 0) {
            // The next club of the league not yet listed.
            found.push_back(select_comp_teams(-entry, teams, 1, -1, true, -1, true) > 0);
            continue;
        }
        TEAM *team = first_team_of_club(entry);
        // A club named here may already have come in through one of the league entries. Its place
        // then counts as empty and is filled later, instead of listing the club twice.
        const bool usable = team && !is_listed(teams, team);
        if (usable)
            teams.add(team);
        found.push_back(usable);
    }
    // Has to come before the shuffles. Empty places are filled where they stand, so each club
    // keeps the block of the table it was written in.
    fill_places(*this, teams, found);
    // Shuffles the first eighteen clubs in three blocks of six, which go into the groups of three.
    // Places 18 to 25, for the two groups of four, keep their order. A club never leaves its
    // block, and the ranges have to follow any change to the table of entries.
    association_recipes::shuffle_range(teams, 0, 5);
    association_recipes::shuffle_range(teams, 6, 11);
    association_recipes::shuffle_range(teams, 12, 17);
    add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, teams, nullptr));
}

STAGE_SETTINGS *IRE_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // A count of -1 asks for the usual size: six groups of three and two groups of four give
        // 18 + 8 = 26, the length of the table of entries.
        if (team_count == -1)
            team_count = 26;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_round);
        settings->group_count = 8;
        settings->naming_kind = 0;
        // The groups are filled from the order of the list, which is why create_first_stages takes
        // care over each place.
        settings->draw_kind = draw_kinds::list_order;
        // These values are band numbers of get_position_description. A group winner can still
        // finish between band 0, the cup winner, and band 3, a quarter-final loser. Second, third
        // and fourth are settled at bands 4, 5 and 6, and nobody in a group of three takes band 6.
        static const uint8_t three_current[] = {0, 4, 5};
        static const uint8_t three_worst[] = {3, 4, 5};
        static const uint8_t four_current[] = {0, 4, 5, 6};
        static const uint8_t four_worst[] = {3, 4, 5, 6};
        static const uint8_t ties[] = {tie_rules::goal_difference, tie_rules::goals_scored};
        for (int32_t group = 0; group < 8; ++group) {
            const bool four = group >= 6;
            LEAGUE_SETTINGS *league =
                four ? make_group(*this, 4, four_current, four_current, four_worst, ties, 2, quarter_finals, 3)
                     : make_group(*this, 3, three_current, three_current, three_worst, ties, 2, quarter_finals, 3);
            // A group that cannot be made discards the whole settings, so a caller gets either
            // eight groups or null.
            if (!league) {
                delete settings;
                return nullptr;
            }
            settings->set_group_settings(group, league);
        }
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    // Eight clubs, the winners of the eight groups. They all enter in the quarter-finals, whose
    // draw on 20 April is the day after the last group matches.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 8, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 3;
    round.fixture_kind = 5;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);

    set_row(round, {quarter_finals, 8, 4, 8});
    round.set_draw_date(1200, 20, april, template_year, thursday);
    round.set_match_date(1930, 31, may, template_year, wednesday, false);
    round.add_to_settings();

    set_row(round, {semi_finals, 4, 2, 0});
    round.set_draw_date_after_round(1200, quarter_finals, 1);
    round.set_match_date(1930, 21, june, template_year, wednesday, false);
    round.add_to_settings();

    set_row(round, {final_round, 2, 1, 0});
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(1930, 9, august, template_year, wednesday, false);
    // The final alone has two legs. The match rules of 3 move from the first match to the second,
    // since the first leg cannot settle the tie. As it is the last round added, nothing has to be
    // put back.
    round.legs = 2;
    round.first_match_rules = 0;
    round.second_match_rules = 3;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    round.add_to_settings();
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void IRE_LEAGUE_CUP::on_stage_finished(STAGE *stage)
{
    add_knock_out_of_groups(*this, stage, quarter_finals);
}

// Parts 0, 1 and 2 belong to the three matchdays that make_group asks for under the same stage
// name.
void IRE_LEAGUE_CUP::add_round_dates()
{
    // The group rounds come in the spring of the season's own year.
    static const ROUND_DATE dates[] = {
        {1930, wednesday, 12, april, group_round, 0, 1, any_level, bottom_level},
        {1500, sunday, 16, april, group_round, 1, 1, any_level, bottom_level},
        {1930, wednesday, 19, april, group_round, 2, 1, any_level, bottom_level}};
    association_recipes::add_round_date_template(*this, dates, 3, true);
}

bool IRE_LEAGUE_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The counts add up to 26: one, one, two and four for the knock-out, then eight seconds, eight
    // thirds and the fourths of the two larger groups.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {2, semi_finals, 1, 0}, {4, quarter_finals, 1, 0},
        {8, group_round, 9, 0}, {8, group_round, 9, 0}, {2, group_round, 9, 0}};
    constexpr uint8_t place_count = sizeof places / sizeof places[0];
    // The number of bands is given even when the position is out of range or no description is
    // wanted, so a caller can ask for the count alone.
    if (count)
        *count = place_count;
    if (position >= place_count || !description)
        return false;
    *description = places[position];
    return true;
}

// ---- the First Division's cup

IRE_FIRST_CUP::IRE_FIRST_CUP()
    : IRE_CUP(ire_ids::first_division_cup, comp_types::other_cup, -1, july, september, 0, cup_rules_set)
{
    set_stage_count(2);
}

void IRE_FIRST_CUP::create_first_stages(bool)
{
    // The reverse of the League Cup, which is left out in the first season and held in the later
    // ones. One of the two is played in each season.
    if (!is_first_season()) {
        set_stage_count(0);
        return;
    }
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(ire_ids::first_division, &teams, 0, false);
    // The fixed groups need a section for each club. A single club that get_draw_section does not
    // know, such as one promoted or made up, turns the whole draw over to location. The choice is
    // made before the stage is added because create_stage_settings reads draw_method.
    draw_method = draw_kinds::fixed_groups;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (get_draw_section(teams.get(i)) == 255)
            draw_method = draw_kinds::location;
    add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, teams, nullptr));
}

STAGE_SETTINGS *IRE_FIRST_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0) {
        // Two groups of six.
        if (team_count == -1)
            team_count = 12;
        auto *settings = new (std::nothrow) GROUP_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(group_round);
        settings->group_count = 2;
        settings->naming_kind = 4;
        settings->draw_kind = draw_method;
        // A group winner is sure of band 1 at worst, as the beaten finalist, and can still reach
        // band 0. The other five rows are settled at bands 2 to 6.
        static const uint8_t current[] = {0, 2, 3, 4, 5, 6};
        static const uint8_t worst[] = {1, 2, 3, 4, 5, 6};
        static const uint8_t ties[] = {tie_rules::goal_difference};
        for (int32_t group = 0; group < 2; ++group) {
            // Six teams meeting once play five matchdays, one for each of the five parts in
            // add_round_dates.
            LEAGUE_SETTINGS *league = make_group(*this, 6, current, current, worst, ties, 1, final_round, 5);
            if (!league) {
                delete settings;
                return nullptr;
            }
            league->fixed_round_order = 1;
            settings->set_group_settings(group, league);
        }
        return settings;
    }
    if (stage_index != 1)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND final(template_year, *this, *settings);
    set_row(final, {final_round, 2, 1, 2});
    final.set_draw_date(1200, 13, july, template_year, sunday);
    final.set_match_date(1930, 30, august, template_year, wednesday, false);
    // Two legs a week apart. The first is played under rules of 0 and the second under
    // replay_rules, so away goals, extra time and penalties come in when the tie has to be
    // decided.
    final.legs = 2;
    final.days_between_legs = 7;
    final.second_leg_kick_off = 1930;
    final.first_match_rules = 0;
    final.second_match_rules = replay_rules;
    final.replays = 0;
    final.fixture_kind = 5;
    final.substitution_rule = 1;
    final.set_prize_money(0, 0, 0);
    final.add_to_settings();
    return settings;
}

void IRE_FIRST_CUP::on_stage_finished(STAGE *stage)
{
    add_knock_out_of_groups(*this, stage, final_round);
}

// There is no matchday on 30 July, the Sunday on which the Senior Challenge Cup plays its first
// round. The part numbers run on without a gap even so.
void IRE_FIRST_CUP::add_round_dates()
{
    // Sundays kept free of the First Division's rounds.
    static const ROUND_DATE dates[] = {{1500, sunday, 9, july, group_round, 0, 1, 1, 1},
                                       {1500, sunday, 16, july, group_round, 1, 1, 1, 1},
                                       {1500, sunday, 23, july, group_round, 2, 1, 1, 1},
                                       {1500, sunday, 6, august, group_round, 3, 1, 1, 1},
                                       {1500, sunday, 13, august, group_round, 4, 1, 1, 1}};
    association_recipes::add_round_date_template(*this, dates, 5);
}

// The counts add up to twelve: the two finalists and then two clubs for each of the five lower
// group places.
bool IRE_FIRST_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                             int16_t *count)
{
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {2, group_round, 9, 0}, {2, group_round, 9, 0},
        {2, group_round, 9, 0}, {2, group_round, 9, 0}, {2, group_round, 9, 0}};
    constexpr uint8_t place_count = sizeof places / sizeof places[0];
    if (count)
        *count = place_count;
    if (position >= place_count || !description)
        return false;
    *description = places[position];
    return true;
}

// Each section lists six ids, the size of one group, so a club can be moved only in exchange for
// another. The answer 255 means no club or one that neither list names.
uint8_t IRE_FIRST_CUP::get_draw_section(TEAM *team)
{
    const int32_t id = club_id_of(team);
    if (id == -1)
        return 255;
    for (const int32_t member : {587, 589, 114809, 120533, 129380, 560759})
        if (id == member)
            return 1;
    for (const int32_t member : {592, 593, 595, 598, 559492, 1300918})
        if (id == member)
            return 0;
    return 255;
}

// The draw method is chosen when the stages are created and cannot be worked out again from the
// settings, so it is stored. The reading side takes back exactly one char, and the two have to
// stay in step.
bool IRE_FIRST_CUP::save_extra(DATA_STREAM &stream) const
{
    return stream.write_char(draw_method);
}

bool IRE_FIRST_CUP::load_extra(DATA_STREAM &stream)
{
    return stream.read_char(draw_method);
}

// ---- the President's Cup

IRE_PRESIDENT_CUP::IRE_PRESIDENT_CUP()
    : IRE_CUP(ire_ids::president_cup, comp_types::super_cup, -1, july, july, 0, cup_rules_set)
{
    // The window follows the match day: 9 July in the first season and 20 February in the later
    // ones.
    set_later_window(february, february);
}

// Candidates are gathered in order of claim, the cup holder first and then the two divisions by
// last season's places. The first two who qualify meet, so changing the order of these steps
// changes who plays.
void IRE_PRESIDENT_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> candidates;
    const COMP *senior = find_comp_by_id(ire_ids::senior_cup);
    const COMP_HISTORY *history = senior ? senior->get_history() : nullptr;
    // With no senior cup, no history or no winner on record, the choice starts from the league
    // places.
    if (auto *holder = history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr)
        candidates.add(holder);
    select_teams_by_last_place(ire_ids::premier_division, -1, -1, candidates, true);
    select_teams_by_last_place(ire_ids::first_division, -1, -1, candidates, true);
    ARRAY<TEAM *, int16_t> teams;
    // The candidates may hold a club twice, as when the holder also won the league. The second
    // mention is skipped and the next qualified club comes in.
    for (int32_t i = 0; i < candidates.get_count() && teams.get_count() < 2; ++i) {
        TEAM *team = candidates.get(i);
        const int32_t league = division_id_of(team);
        // A club qualifies by its present league or by name, so a listed club counts in whichever
        // division it plays.
        const bool qualifies = league == ire_ids::regional_league_a || league == president_cup_league ||
                               is_one_of(club_id_of(team), leinster_clubs);
        if (team && qualifies && !is_listed(teams, team))
            teams.add(team);
    }
    // When the check fails no stage is added, and the cup has no match that season.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *IRE_PRESIDENT_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    set_row(round, {-1, 2, 1, 2});
    round.substitution_rule = 1;
    round.fixture_kind = 5;
    round.first_match_rules = 3;
    round.venue_code = national_ground_code;
    round.replays = 0;
    round.legs = 1;
    if (is_first_season()) {
        round.set_draw_date(1200, 28, june, template_year, wednesday);
        round.set_match_date(1500, 9, july, template_year, sunday, false);
    } else {
        round.set_draw_date(1200, 2, january, template_year, wednesday);
        round.set_match_date(1500, 20, february, template_year, sunday, false);
    }
    // Set up after its day: drawn now and played on the first Sunday a week on.
    const DATABASE *database = get_database();
    if (database) {
        // Both dates are reduced to day of year and year, so the comparison is in whole days and
        // the kick-off time plays no part. It reads the round's match date and therefore has to
        // come after set_match_date.
        const QV_DATE &now = database->get_current_date();
        const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
        const QV_SHORT_DATE match_day(round.match_date.get_day_of_year(), round.match_date.get_year());
        // A match day that is today is kept, because the difference is then 0.
        if (match_day.get_days_since(today) < 0) {
            // The match comes seven to thirteen days from now. From a Wednesday, seven days lead
            // to the next Wednesday and the move to Sunday makes eleven; from a Sunday it is
            // exactly seven.
            QV_SHORT_DATE moved = today.add_days(7);
            moved.move_to_weekday_on_or_after(sunday);
            QV_DATE match;
            match.set_date_and_time(1500, moved.get_day_of_month(), moved.get_month(), moved.get_year(), 0);
            // The draw moves as well as the match. The planned draw lies before the planned match,
            // so it has also passed.
            round.copy_draw_date(now);
            round.copy_match_date(match);
        }
    }
    round.add_to_settings();
    return settings;
}

bool IRE_PRESIDENT_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::national_ground);
}

// ---- the regional cups

namespace {

// A round of a regional cup: its draw and match day in the template season for 2002 and
// for the later seasons. A draw kick-off of 0 is 1200 on a Monday; a weekday of 0 the
// regional cups' own.
struct REGIONAL_ROUND
{
    ROUND_ROW row;
    int8_t draw_day, draw_month, draw_weekday;
    int16_t draw_time;
    int8_t match_day, match_month;
    // The first edition needs a year of its own because the Munster final falls in January 2001,
    // after the template year. The later dates stay within the template year and have no such
    // field.
    uint16_t match_year;
    int8_t later_draw_day, later_draw_month, later_draw_weekday;
    int16_t later_draw_time;
    int8_t later_match_day, later_match_month;
};

// Shared by the two regional cups, which differ in their table, their size and the venue of the
// final. The round count has to equal the number of rows, since the table comes as a bare pointer.
CUP_SETTINGS *make_regional_settings(ACTUAL_COMP &comp, bool first_season, int16_t default_teams,
                                     int16_t &team_count, const REGIONAL_ROUND *rounds, int32_t round_count,
                                     uint8_t final_venue)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, default_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    round.substitution_rule = 1;
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.fixture_kind = 3;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    for (int32_t i = 0; i < round_count; ++i) {
        const REGIONAL_ROUND &r = rounds[i];
        set_row(round, r.row);
        if (first_season) {
            round.set_draw_date(r.draw_time, r.draw_day, r.draw_month, template_year, r.draw_weekday);
            round.set_match_date(1930, r.match_day, r.match_month, r.match_year, wednesday, false);
        } else {
            round.set_draw_date(r.later_draw_time, r.later_draw_day, r.later_draw_month, template_year,
                                r.later_draw_weekday);
            round.set_match_date(1930, r.later_match_day, r.later_match_month, template_year, wednesday, false);
        }
        // Set anew for each round, so that the venue of the final goes to the last row alone.
        round.venue_code = i == round_count - 1 ? final_venue : venue_codes::home_ground;
        round.add_to_settings();
    }
    return settings;
}

} // namespace

IRE_MUNSTER_CUP::IRE_MUNSTER_CUP()
    : IRE_CUP(ire_ids::munster_cup, comp_types::other_cup, -1, august, january, 1, cup_rules_set)
{
    // Later editions run from March to August, from the first draw on 6 March to the final on 26
    // July.
    set_later_window(march, august);
}

// The regional clubs have to fill exactly sixteen places before the league clubs are added. With
// fewer, a league club would slip into the first round instead of waiting for the quarter-finals.
void IRE_MUNSTER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(ire_ids::regional_league_d, teams, 16, -1, true, -1, true);
    // The first round's sixteen, before the league clubs that join in the quarter-finals.
    association_recipes::complete_entrants(*this, teams, 16);
    add_league_clubs(teams, munster_clubs);
    // Covers the case where one of the four listed clubs plays in neither division, so that the
    // list still reaches 16 + 4 = 20.
    association_recipes::complete_entrants(*this, teams, 20);
    add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *IRE_MUNSTER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Sixteen clubs become eight and then four, and the four league clubs bring the quarter-finals
    // back up to eight. The second round and the quarter-finals therefore have the same size.
    static const REGIONAL_ROUND rounds[] = {
        {{first_round, 16, 8, 16}, 24, july, monday, 1200, 9, august, 2000, 6, march, monday, 1200, 22, march},
        {{second_round, 8, 4, 0}, 28, august, monday, 1200, 20, september, 2000, 10, april, monday, 1200, 26, april},
        {{quarter_finals, 8, 4, 4}, 3, october, tuesday, 1200, 18, october, 2000, 1, may, monday, 1200, 17, may},
        {{semi_finals, 4, 2, 0}, 30, october, monday, 1200, 15, november, 2000, 29, may, monday, 1200, 14, june},
        {{final_round, 2, 1, 0}, 15, november, wednesday, 2000, 17, january, 2001, 14, june, wednesday, 2000, 26,
         july}};
    return make_regional_settings(*this, is_first_season(), 20, team_count, rounds, 5, national_ground_code);
}

// The final carries the same venue code as the national finals, but here the Munster ground's id
// is passed on.
bool IRE_MUNSTER_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::munster_ground);
}

IRE_LEINSTER_CUP::IRE_LEINSTER_CUP()
    : IRE_CUP(ire_ids::leinster_cup, comp_types::other_cup, -1, august, november, 0, cup_rules_set)
{
    set_later_window(april, august);
}

// The league clubs come first and the regional league fills up behind them. With all thirteen
// listed clubs in the two divisions it is asked for three. Everyone starts in the first round, so
// the order does not decide when a club comes in.
void IRE_LEINSTER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    add_league_clubs(teams, leinster_clubs);
    // Keeps the number asked for above zero when the league clubs already fill the field.
    if (teams.get_count() < 16)
        select_comp_teams(ire_ids::regional_league_a, teams, 16 - teams.get_count(), -1, true, -1, true);
    association_recipes::complete_entrants(*this, teams, 16);
    add_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *IRE_LEINSTER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // No club joins after the first round, so the sixteen halve to eight, four and two in four
    // rounds. The later dates are the Munster cup's from its second round on.
    static const REGIONAL_ROUND rounds[] = {
        {{first_round, 16, 8, 16}, 24, july, monday, 1200, 9, august, 2000, 10, april, monday, 1200, 26, april},
        {{quarter_finals, 8, 4, 0}, 28, august, monday, 1200, 20, september, 2000, 1, may, monday, 1200, 17, may},
        {{semi_finals, 4, 2, 0}, 3, october, tuesday, 1200, 18, october, 2000, 29, may, monday, 1200, 14, june},
        {{final_round, 2, 1, 0}, 18, october, wednesday, 2000, 15, november, 2000, 14, june, wednesday, 2000, 26,
         july}};
    // The final gets the home ground code like the earlier rounds, and this cup has no
    // choose_venue of its own here.
    return make_regional_settings(*this, is_first_season(), 16, team_count, rounds, 4, venue_codes::home_ground);
}
