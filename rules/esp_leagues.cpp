/*
 * Sets up Spain's three league levels from fixed recipes and runs the third level's end of season.
 * The two divisions and the regional groups each play one league stage whose settings come from a
 * recipe constant. When the last regional group is complete, ESP_SECOND_B reads the groups'
 * tables, fills the promotion groups and the relegation play-off, and hands both back to the
 * groups as virtual stages. When the promotion groups end, it ranks the same tables to choose
 * entrants for ESP_CUP. The stage names in esp_ids link these steps, so the qualifications and the
 * later queries must use the same ones.
 */
#include "rules/esp_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/esp_cups.h"

#include <algorithm>
#include <new>
#include <vector>

using association_recipes::BREAK_SPELL;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::TEMPLATE_DAY;
using association_recipes::TV_SLOT;

namespace {

constexpr uint8_t head_to_head = tie_rules::head_to_head;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays count from 1 for Sunday to 7 for Saturday, while the months below count from 0, so
// december is 11.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t december = 11;

// These are codes of substitution rules, not numbers of substitutes: seven is code 0 and five is
// code 1.
constexpr uint8_t seven_substitutes = 0;
constexpr uint8_t five_substitutes = 1;

// Each slot pairs a weekday with a time whose hours and minutes are written as one number, so 1930
// is half past seven in the evening.
const KICK_OFF_SLOT first_kick_offs[] = {{sunday, 1700}, {wednesday, 2000}};
const KICK_OFF_SLOT second_kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT group_kick_offs[] = {{sunday, 1500}, {wednesday, 1930}};

const TV_SLOT first_tv[] = {{sunday, 1, 2000, saturday, 1, 0}, {wednesday, 1, 2000, thursday, 1, 0}};
const TV_SLOT second_tv[] = {{sunday, 1, 1900, saturday, 1, 0}};
const TV_SLOT group_tv[] = {{sunday, 1, 1930, friday, 2, 0}, {sunday, 2, 1500, saturday, 2, 0}};

// A day is given as weekday, day and month. Weekday 0 names no weekday, since the numbering starts
// at 1, so these breaks run between plain calendar dates.
constexpr TEMPLATE_DAY christmas_first = {0, 25, december};
constexpr TEMPLATE_DAY christmas_last = {0, 6, january};
constexpr TEMPLATE_DAY group_break_first = {0, 22, december};
constexpr TEMPLATE_DAY group_break_last = {0, 4, january};

// The national sides' match days.
const BREAK_SPELL first_breaks[] = {{{0, 4, september}, {0, 16, september}},
                                    {{0, 9, october}, {0, 21, october}},
                                    {{0, 26, march}, {0, 7, april}},
                                    {{0, 4, june}, {0, 16, june}}};
const BREAK_SPELL second_breaks[] = {{{0, 4, september}, {0, 16, september}}};

// Sunday 1 July 2001. The recipe places July in the season's first year, so the day is
// given as the Saturday before it, which snaps to the same Sunday.
constexpr TEMPLATE_DAY second_division_end = {sunday, 30, june};

// The two ids are the levels above and below, with -1 where nothing lies above. The number after
// an array is that array's length, 2 for first_kick_offs and 4 for first_breaks, and has to change
// together with it.
const LEAGUE_RECIPE first_division = {20, {head_to_head, goal_difference, goals_scored}, 1, 0, 0, 3, -1,
                                      esp_ids::second_division, false, false, {sunday, 3, september},
                                      {sunday, 24, june}, first_kick_offs, 2, nullptr, 0, first_tv, 2,
                                      1, christmas_first, christmas_last, 1, seven_substitutes, first_breaks, 4};
const LEAGUE_RECIPE second_division = {22, {head_to_head, goal_difference, goals_scored}, 19, 3, 0, 4,
                                       esp_ids::first_division, esp_ids::third_level, false, false,
                                       {sunday, 3, september}, second_division_end, second_kick_offs, 2, nullptr, 0,
                                       second_tv, 1, 1, christmas_first, christmas_last, 1, five_substitutes,
                                       second_breaks, 1};
// The initialiser stops before the break list, so the members left out take their defaults and the
// groups are given no national match days.
const LEAGUE_RECIPE regional_group = {20, {head_to_head, goal_difference, goals_scored}, 3, 0, 4, 4,
                                      esp_ids::second_division, esp_ids::amateur_level, false, false,
                                      {sunday, 3, september}, {sunday, 20, may}, group_kick_offs, 2, nullptr, 0,
                                      group_tv, 2, 1, group_break_first, group_break_last, -1, five_substitutes};

// Shared by the divisions and the regional groups: picks the competition's own teams by its id,
// shuffles them and makes the league table as stage 0, the only stage planned here.
void make_league_stage(ACTUAL_COMP &comp)
{
    comp.set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, 0, false);
    association_recipes::shuffle_range(teams, -1, -1);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // A stage that add_stage refuses still belongs to this function, so it is deleted here; an
    // accepted one must not be.
    if (table && !comp.add_stage(table, true))
        delete table;
}

// Writes through references to the caller's window members. The window opens in August of the
// season's first year and closes in last_month of the year after, so june gives August to the
// following June.
void set_window(int8_t last_month, uint8_t &start_month, int8_t &start_offset, uint8_t &end_month,
                int8_t &end_offset)
{
    start_month = august;
    start_offset = 0;
    end_month = static_cast<uint8_t>(last_month);
    end_offset = 1;
}

} // namespace

ESP_LEAGUE::ESP_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level)
{
    set_window(june, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
}

void ESP_LEAGUE::create_first_stages(bool)
{
    make_league_stage(*this);
}

// Only stage 0 exists. The recipe is copied because the constants are shared by all seasons and
// the last round may change: an odd season year such as 2001 ends on 27 May in both divisions,
// while an even one keeps the recipe's own day, 24 June for the first division.
STAGE_SETTINGS *ESP_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // An id other than the first division's gets the second division's recipe, so a further class
    // built on ESP_LEAGUE would need a case of its own.
    const bool first = get_unique_id() == esp_ids::first_division;
    LEAGUE_RECIPE recipe = first ? first_division : second_division;
    if (get_season_year() % 2 != 0)
        recipe.last_round = {sunday, 27, may};
    return association_recipes::build_league_settings(*this, recipe, team_count);
}

ESP_FIRST::ESP_FIRST() : ESP_LEAGUE(esp_ids::first_division, comp_types::top_league, 0) {}

ESP_SECOND::ESP_SECOND() : ESP_LEAGUE(esp_ids::second_division, comp_types::lower_league, 1) {}

ESP_SECOND_B_GROUP::ESP_SECOND_B_GROUP(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    set_window(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
}

void ESP_SECOND_B_GROUP::create_first_stages(bool)
{
    make_league_stage(*this);
}

// Starts from the common recipe for the four groups and adds what the recipe does not carry: the
// lower play-off place and the names of the stages that follow.
STAGE_SETTINGS *ESP_SECOND_B_GROUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, regional_group, team_count);
    if (!settings)
        return nullptr;
    // The top four to the promotion groups, the sixteenth to the relegation play-off.
    settings->lower_playoff_places = 1;
    // ESP_SECOND_B::child_season_complete asks the finished tables for their teams by these two
    // names. A name changed on one side only would leave the following stage without its entrants.
    settings->add_qualification(2, NEXT_STAGE_INFO(esp_ids::promotion_groups_name));
    settings->add_qualification(3, NEXT_STAGE_INFO(esp_ids::relegation_playoff_name));
    return settings;
}

// Positions count from 0. The base class answers first and is the only one given count; its
// description is then overwritten for positions 0 to 3. With no description to fill, or from
// position 4 on, the base answer stands.
bool ESP_SECOND_B_GROUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                  int16_t *count)
{
    const bool answered = CHILD_COMP::get_position_description(position, description, count);
    if (position > 3 || !description)
        return answered;
    // The group's winner gets code 3 and no stage id, while positions 1 to 3 get code 1 and the
    // promotion groups' name.
    description->code = position == 0 ? 3 : 1;
    description->id = position == 0 ? -1 : esp_ids::promotion_groups_name;
    description->count = 1;
    description->spare = 0;
    return true;
}

// Makes the parent with its four groups as children. The window closes in July, as the groups' own
// does, one month after that of the two divisions.
ESP_SECOND_B::ESP_SECOND_B() : PARENT_COMP(esp_ids::third_level, comp_types::lower_league, 2)
{
    set_window(july, window_start_month, window_start_year_offset, window_end_month, window_end_year_offset);
    discipline_rules_index = 0;
    fixture_rules_index = 0;
    // The promotion groups and the relegation play-off.
    set_stage_count(2);
    // Each group's bounds from the one city: which 0/1 the first coordinate's maximum and
    // minimum, 2/3 the second's.
    const struct
    {
        int32_t id;
        // A bound of -1 is left unset. So group_1 with 1 and 2 has the city as minimum of the
        // first coordinate and maximum of the second, while group_4 with 0 alone is open in the
        // second.
        int8_t bounds[2];
    } groups[] = {{esp_ids::group_1, {1, 2}},
                  {esp_ids::group_2, {1, 3}},
                  {esp_ids::group_3, {0, 3}},
                  {esp_ids::group_4, {0, -1}}};
    for (int32_t i = 0; i < 4; ++i) {
        auto *group = new (std::nothrow) ESP_SECOND_B_GROUP(groups[i].id);
        if (group)
            for (const int8_t which : groups[i].bounds)
                if (which != -1)
                    group->set_region_bound(esp_ids::region_city, which);
        // The slot is set even when the group could not be made, which is why the loops over the
        // children test for null.
        set_child(group, i);
    }
}

namespace {

// Each group's stage 0 as a league table; none otherwise.
LEAGUE_STAGE *group_table(CHILD_COMP *child)
{
    // The stage count is tested before stage 0 is asked for, and the cast turns a stage of another
    // kind into null, so callers need one null test for all these cases.
    return child && child->get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(child->get_stage(0))
                                                     : nullptr;
}

// The settings' last date moves on a week while it shares its day with an earlier one.
void keep_day_distinct(LEAGUE_SETTINGS &settings)
{
    // Only the date added last is ever moved, so this has to run after each added date. The
    // earlier dates are then already distinct from one another.
    LEAGUE_DATE_ARRAY &dates = settings.get_match_dates();
    const int32_t last = dates.get_count() - 1;
    LEAGUE_DATE *added = last >= 0 ? dates.get(last) : nullptr;
    if (!added)
        return;
    // A move can land on the day of a date compared before it, so the pass repeats until one finds
    // no clash. The date only moves forward past a fixed number of earlier dates, so the loop
    // ends. If dates 5 and 6 both fall on a 24th, date 6 moves to a week later and is compared
    // with the others again.
    for (bool clash = true; clash;) {
        clash = false;
        for (int32_t i = 0; i < last; ++i) {
            const LEAGUE_DATE *earlier = dates.get(i);
            if (earlier && earlier->date.get_days_since(added->date) == 0) {
                added->date = added->date.add_days(7);
                clash = true;
            }
        }
    }
}

// Describes four groups of four. A team_count of -1 asks for the usual size and is answered with
// 16; another value is left as it came.
STAGE_SETTINGS *build_promotion_groups(ACTUAL_COMP &comp, int16_t &team_count)
{
    if (team_count == -1)
        team_count = 16;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(esp_ids::promotion_groups_name);
    settings->group_count = 4;
    settings->naming_kind = 0;
    // The draw works with the pots that child_season_complete passes to GROUP_STAGE, one number
    // for each regional group.
    settings->draw_kind = draw_kinds::pots;
    const uint16_t year = association_recipes::template_year + 1;
    const struct
    {
        int8_t day;
        int8_t month;
    } match_days[] = {{27, may}, {3, june}, {10, june}, {17, june}, {24, june}, {29, june}};
    for (int32_t i = 0; i < 4; ++i) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group)
            break;
        group->team_count = 4;
        // Two meetings with each of three opponents make six rounds, the number of entries in
        // match_days. A change to one needs a change to the other.
        group->meetings = 2;
        group->match_rules = 0;
        for (const uint8_t rule : {head_to_head, goal_difference, goals_scored})
            group->add_tie_rule(rule);
        group->flags = 10;
        group->promotion_places = 1;
        group->fixture_kind = 4;
        group->substitution_rule = five_substitutes;
        group->win_points = 3;
        // Fate 1 marks the promoted group winner and is what choose_held_entrants looks for in the
        // tables. Fate 6 is also given to the play-off teams that stay in the third level.
        group->add_set_league_fate(1, esp_ids::third_level, 1, 0, 1);
        group->add_set_league_fate(6, esp_ids::third_level, 1, 0, 6);
        LEAGUE_DATE_BUILDER builder(association_recipes::template_year, comp, *group);
        builder.set_default_kick_off(sunday, 1500);
        for (const auto &day : match_days) {
            builder.add_fixed_date(day.day, day.month, year, 1500, sunday, 1);
            // Giving days a weekday can bring two neighbours together, as 24 and 29 June lie only
            // five days apart, so the date just added is checked before the next one.
            keep_day_distinct(*group);
        }
        settings->set_group_settings(i, group);
    }
    return settings;
}

// Four sixteenth-placed teams play so that exactly one goes down. If A beats B and C beats D, then
// A and C are finished, B meets D, and the loser of that tie is relegated.
STAGE_SETTINGS *build_relegation_playoff(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(esp_ids::relegation_playoff_name, 4, team_count);
    if (!settings)
        return nullptr;
    const uint16_t year = association_recipes::template_year + 1;
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int8_t draw_day;
        int8_t draw_month;
        int8_t match_day;
        int8_t match_month;
    } rounds[] = {{18, 4, 4, 21, may, 27, may}, {20, 2, 0, 4, june, 10, june}};
    for (const auto &entry : rounds) {
        CUP_ROUND round(association_recipes::template_year, comp, *settings);
        round.set_stage_name(entry.stage_name);
        round.team_count = entry.teams;
        round.tie_count = static_cast<int16_t>(entry.teams / 2);
        round.new_entrants = entry.new_entrants;
        round.substitution_rule = five_substitutes;
        round.draw_flags = 4;
        round.first_match_rules = 0;
        round.second_match_rules = 15;
        round.third_match_rules = 0;
        round.fixture_kind = 4;
        round.replays = 0;
        round.legs = 2;
        // With seven days between the legs, the first round drawn for 27 May ends around 3 June,
        // before the next draw on 4 June.
        round.days_between_legs = 7;
        round.second_leg_kick_off = 1500;
        // The usual cup order is turned round: the winner has no further round and the loser goes
        // on to the next one.
        round.next_round_winner = CUP_ROUND::no_round;
        round.next_round_loser = CUP_ROUND::following_round;
        round.set_prize_money(0, 0, 0);
        round.set_draw_date(1200, entry.draw_day, entry.draw_month, year, monday);
        round.set_match_date(1500, entry.match_day, entry.match_month, year, sunday, false);
        round.set_fate_codes(cup_sides::winner, 15, -1, -1);
        if (entry.stage_name == 18)
            round.set_fate_codes(cup_sides::loser, 16, -1, 15);
        else
            round.set_fate_codes(cup_sides::loser, 16, -1, -1);
        round.add_to_settings();
    }
    // The first round's winners and the losers' tie's winner stay; its loser goes down.
    settings->add_round_set_league_fate(18, cup_sides::winner, esp_ids::third_level, 1, 0, 6);
    settings->add_round_set_league_fate(20, cup_sides::winner, esp_ids::third_level, 1, 0, 6);
    settings->add_round_set_league_fate(20, cup_sides::loser, esp_ids::third_level, 1, 0, 4);
    return settings;
}

} // namespace

STAGE_SETTINGS *ESP_SECOND_B::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 0)
        return build_promotion_groups(*this, team_count);
    if (stage_index == 1)
        return build_relegation_playoff(*this, team_count);
    return nullptr;
}

// Called as the groups finish. It does nothing until all of them are complete, and the test for
// existing stages keeps a further call from building the two stages again.
void ESP_SECOND_B::child_season_complete(CHILD_COMP *)
{
    if (!are_children_complete(true) || get_stage_list_count() > 0)
        return;
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> promotion;
    ARRAY<TEAM *, int16_t> playoff;
    std::vector<uint8_t> pots;
    for (int32_t i = 0; i < get_children().get_count(); ++i) {
        LEAGUE_STAGE *table = group_table(get_children().get(i));
        if (!table)
            continue;
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(esp_ids::promotion_groups_name), promotion, 255);
        // resize leaves the entries already there and fills only the new ones, so pots stays in
        // step with promotion. With four teams from each group, entries 0 to 3 get pot 1, entries
        // 4 to 7 pot 2, and so on to 16 entries.
        pots.resize(static_cast<size_t>(promotion.get_count()), static_cast<uint8_t>(i + 1));
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(esp_ids::relegation_playoff_name), playoff, 255);
    }
    auto *groups = new (std::nothrow) GROUP_STAGE(0, promotion, pots.data());
    if (groups && !add_stage(groups, true)) {
        delete groups;
        // Cleared so that the loop below does not hand the deleted stage to the children.
        groups = nullptr;
    }
    auto *cup = new (std::nothrow) CUP_STAGE(1, playoff, nullptr, false);
    if (cup && !add_stage(cup, true)) {
        delete cup;
        cup = nullptr;
    }
    // The stages have been added to this competition, and the groups receive them only as virtual
    // stages, so that a group's season can lead on into them.
    for (int32_t i = 0; i < get_children().get_count(); ++i) {
        CHILD_COMP *child = get_children().get(i);
        if (!child)
            continue;
        if (groups)
            child->add_virtual_stage(groups, -1);
        if (cup)
            child->add_virtual_stage(cup, -1);
    }
}

// Puts the first teams of all group tables into one ranking, takes the promoted out and enters
// them first, then fills the list from the best of the rest. The rows belong to the tables and are
// only read.
int16_t ESP_SECOND_B::choose_held_entrants(ARRAY<TEAM *, int16_t> &held)
{
    std::vector<const LEAGUE_TEAM *> rows;
    for (int32_t i = 0; i < get_children().get_count(); ++i) {
        LEAGUE_STAGE *table = group_table(get_children().get(i));
        for (int32_t r = 0; table && r < table->get_team_count(); ++r) {
            const LEAGUE_TEAM *row = table->get_row(r);
            if (row && row->team && row->team->get_kind() == TEAM_BASE::first_team)
                rows.push_back(row);
        }
    }
    // Teams equal on all three values keep the order in which they were collected, by group and
    // then by row, so the same tables always give the same choice.
    std::stable_sort(rows.begin(), rows.end(), [](const LEAGUE_TEAM *a, const LEAGUE_TEAM *b) {
        if (a->overall.points != b->overall.points)
            return a->overall.points > b->overall.points;
        const int32_t a_difference = a->overall.goals_for - a->overall.goals_against;
        const int32_t b_difference = b->overall.goals_for - b->overall.goals_against;
        if (a_difference != b_difference)
            return a_difference > b_difference;
        return a->overall.goals_for > b->overall.goals_for;
    });
    int16_t marked = 0;
    int32_t entered = 0;
    // The loop runs backwards because erase moves the later rows down, and those have been visited
    // already. A promoted row is removed even if enter refuses it, so that the second loop cannot
    // take it.
    for (int32_t i = static_cast<int32_t>(rows.size()) - 1; i >= 0; --i) {
        if (rows[static_cast<size_t>(i)]->fate != 1)
            continue;
        if (esp_held_entrants::enter(held, rows[static_cast<size_t>(i)]->team, 1, marked))
            ++entered;
        rows.erase(rows.begin() + i);
    }
    for (const LEAGUE_TEAM *row : rows) {
        if (entered >= esp_held_entrants::places)
            break;
        // With four promoted teams entered, the best other team becomes the fifth marked 1, and
        // the next 17 are marked 0, which makes 22. With fewer promoted first teams, more of the
        // others are marked 1.
        if (esp_held_entrants::enter(held, row->team, entered < 5 ? 1 : 0, marked))
            ++entered;
    }
    return marked;
}

// Waits for stage 0, the promotion groups, because the promoted have to be known before the choice
// is made. The end of the play-off has no part in it.
void ESP_SECOND_B::on_stage_finished(STAGE *stage)
{
    if (!stage || stage != get_stage(0))
        return;
    ARRAY<TEAM *, int16_t> held;
    const int16_t marked = choose_held_entrants(held);
    const int32_t unmarked = held.get_count() - marked;
    // The list keeps the unmarked teams in front, so the position alone gives the mark: with 22
    // held and 5 marked, places 0 to 16 pass 0 and places 17 to 21 pass 1.
    for (int32_t i = 0; i < held.get_count(); ++i)
        ESP_CUP::add_held_entrant(held.get(i), i < unmarked ? 0 : 1);
}

// Keeps the list in two ranges, with marked as the length of the rear one. The caller starts with
// an empty list and marked at 0, and passes the same pair to each call.
bool esp_held_entrants::enter(ARRAY<TEAM *, int16_t> &held, TEAM *team, uint8_t mark, int16_t &marked)
{
    if (!team)
        return false;
    for (int32_t i = 0; i < held.get_count(); ++i)
        if (held.get(i) == team)
            return false;
    const int16_t unmarked = static_cast<int16_t>(held.get_count() - marked);
    if (mark == 1) {
        if (marked >= places - unmarked_places)
            return false;
        held.add(team);
        ++marked;
        return true;
    }
    if (unmarked >= unmarked_places)
        return false;
    // The count of unmarked teams is also the index just behind them. With 2 unmarked and 3
    // marked, the new team goes to index 2 and the marked ones move to 3, 4 and 5.
    held.insert(team, unmarked);
    return true;
}
