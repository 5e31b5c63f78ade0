/*
 * Runs Belgium's four league levels and the play-offs that move clubs between them. The second
 * division and each third-division group play a table alongside period tables, and the marks
 * gained there decide who goes into the play-offs. When a group's table ends, it tells its parent,
 * which waits for all groups and then has the second division's promotion cup and its own
 * relegation cup built. The second division also tries to build its play-offs whenever one of its
 * stages ends. The builders check the finished tables and the stage lists, so repeated calls do
 * not add a stage twice.
 */
#include "rules/bel_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <algorithm>
#include <new>

using association_recipes::FIXED_ROUND;
using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;
using association_recipes::template_year;
using association_recipes::TEMPLATE_DAY;
using association_recipes::TV_SLOT;

namespace {

// Fills the unused places in a recipe's list of tie-breaks.
constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;
constexpr uint8_t matches_won = tie_rules::matches_won;
constexpr uint8_t head_to_head = tie_rules::head_to_head;

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero. April has no constant here, so the plain 3 in the recipes' dates means
// April.
constexpr int8_t january = 0;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t december = 11;

// Seven substitutes named.
constexpr uint8_t seven_named = 0;
constexpr uint8_t lower_substitutes = 6;
// League fates: promoted, relegated, stays; and the marks for the play-offs.
constexpr uint8_t promoted = 1;
constexpr uint8_t relegated = 4;
constexpr uint8_t stays = 6;
constexpr uint8_t promotion_mark = 2;
constexpr uint8_t relegation_mark = 3;
// The tie play-off bytes: the title, the last promotion place, the continental places,
// the last place above relegation and the tie-breaks that must also be level.
constexpr int32_t playoff_title = 0;
constexpr int32_t playoff_promotion = 1;
constexpr int32_t playoff_continental_first = 2;
constexpr int32_t playoff_continental_last = 3;
constexpr int32_t playoff_last_safe = 4;
constexpr int32_t playoff_level_rules = 7;

// The recipes below pass these arrays with literal lengths, so a changed row count must be changed
// there too.
const KICK_OFF_SLOT first_kick_offs[] = {{saturday, -1}, {sunday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT second_kick_offs[] = {{saturday, -1}, {wednesday, -1}};
const KICK_OFF_SLOT third_kick_offs[] = {{sunday, -1}, {wednesday, -1}};
const FIXED_ROUND first_fixed[] = {{20, may, 1500, sunday}, {27, may, 1500, sunday}};
const FIXED_ROUND second_fixed[] = {{29, 3, 2000, sunday}, {6, may, 2000, sunday}};
const TV_SLOT first_tv[] = {{saturday, -1, 2000, friday, 2, 0},
                            {saturday, -1, 2000, sunday, 2, 0},
                            {wednesday, 1, 2000, tuesday, 2, 0}};

// Eighteen clubs with two relegated and nobody promoted, as there is no division above.
const LEAGUE_RECIPE first_division = {18, {matches_won, none, none}, 1, 0, 0, 2, -1, bel_ids::second_division,
                                      false, false, {saturday, 12, august}, {sunday, 27, may}, first_kick_offs, 3,
                                      first_fixed, 2, first_tv, 3, 1, {thursday, 21, december},
                                      {friday, 19, january}, 2, seven_named};
// One club goes up, two go down, and four places lead to the promotion play-off. The place for the
// lower play-off is added in build_table_settings.
const LEAGUE_RECIPE second_division = {18, {matches_won, goal_difference, goals_scored}, 35, 1, 4, 2,
                                       bel_ids::first_division, bel_ids::third_division, false, false,
                                       {saturday, 2, september}, {sunday, 15, 3}, second_kick_offs, 2,
                                       second_fixed, 2, nullptr, 0, 1, {0, 19, december}, {0, 6, january}, -1,
                                       lower_substitutes};
// The relegation places depend on the group's size.
const LEAGUE_RECIPE third_division = {16, {matches_won, goals_scored, goal_difference}, 99, 1, 3, 2,
                                      bel_ids::second_division, bel_ids::fourth_division, false, false,
                                      {sunday, 3, september}, {sunday, 6, may}, third_kick_offs, 2, nullptr, 0,
                                      nullptr, 0, 1, {0, 0, -1}, {0, 0, -1}, -1, lower_substitutes};

// A club that finishes level for one of the marked places plays a tie play-off.
void set_tie_playoffs(LEAGUE_SETTINGS &settings, bool title, bool promotion, bool continental, bool last_safe,
                      uint8_t level_rules)
{
    // If the configuration cannot be allocated, the league keeps its settings without tie
    // play-offs.
    auto *config = new (std::nothrow) PLAYOFF_CONFIG;
    if (!config)
        return;
    config->bytes[playoff_title] = title;
    config->bytes[playoff_promotion] = promotion;
    // One argument sets both ends of the continental places, so they are switched on or off
    // together.
    config->bytes[playoff_continental_first] = continental;
    config->bytes[playoff_continental_last] = continental;
    config->bytes[playoff_last_safe] = last_safe;
    config->bytes[playoff_level_rules] = level_rules;
    settings.set_playoff_config(config);
}

// The table's league settings: the recipe, then the play-off marks and the link to its
// period tables at stage 1.
LEAGUE_SETTINGS *build_table_settings(ACTUAL_COMP &comp, const LEAGUE_RECIPE &recipe, int16_t &team_count)
{
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(comp, recipe, team_count);
    if (!settings)
        return nullptr;
    // One place is marked for the play-off against relegation, on top of the recipe's direct
    // relegation places.
    settings->lower_playoff_places = 1;
    settings->linked_stage_mode = 2;
    // Must stay the index that make_league_and_periods gives to the period tables.
    settings->linked_stage_index = 1;
    return settings;
}

// The period tables: one group per period of the season, each counting so many matches a
// club, whose winner is marked for the play-offs in the target's table.
STAGE_SETTINGS *build_period_tables(int32_t target_id, const uint8_t *matches, int32_t periods,
                                    int16_t &team_count, int16_t default_teams)
{
    // -1 means that the caller has no club count yet. The default is written back through the
    // reference, so the caller sees it as well.
    if (team_count == -1)
        team_count = default_teams;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(bel_ids::period_tables);
    // One group per period. Every group holds all the clubs, not a share of them, which is why
    // draw_kind is every_group and each group gets the full team_count.
    settings->group_count = static_cast<uint8_t>(periods);
    settings->naming_kind = static_cast<uint8_t>(periods);
    settings->draw_kind = draw_kinds::every_group;
    for (int32_t i = 0; i < periods; ++i) {
        auto *group = new (std::nothrow) LEAGUE_SETTINGS;
        if (!group)
            break;
        group->team_count = static_cast<int8_t>(team_count);
        group->meetings = 1;
        for (const uint8_t rule : {matches_won, goal_difference, goals_scored})
            group->add_tie_rule(rule);
        group->flags = 0;
        // Limits the period to its share of the season. The second division's 10, 12 and 12 add up
        // to 34, the matches of an 18-club league in which all meet twice.
        group->matches_per_team = matches[i];
        group->upper_playoff_places = 1;
        group->substitution_rule = lower_substitutes;
        group->fixtures_at_setup = 0;
        // The period's winner, its one upper play-off place, gets the promotion mark in the
        // target's table. That is how a club outside the table's own play-off places can still
        // reach the play-off.
        group->add_set_league_fate(promotion_mark, target_id, 0, 0, promotion_mark);
        settings->set_group_settings(i, group);
    }
    return settings;
}

// Gives null if the id is unknown or belongs to another kind of competition.
ACTUAL_COMP *find_actual_comp(int32_t unique_id)
{
    return dynamic_cast<ACTUAL_COMP *>(LEAGUE_FATE_ACTION::find_comp(unique_id));
}

// The competition's stage 0 as a finished league table; none otherwise.
LEAGUE_STAGE *finished_table(const ACTUAL_COMP &comp)
{
    auto *table = comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
    // State 2 means finished.
    return table && table->get_state(false) == 2 ? table : nullptr;
}

// The clubs a finished third-division group sends into the promotion play-off cup, whose
// rounds have room for three of each group. The group's table sends its period winners
// and the clubs on its play-off places: a champion that won a period, or a winner below
// those places, makes them more or fewer than three, and a cup with a club too many or too
// few never ends, which would hold the season's roll for ever. So the period winners come
// first, then the table's other play-off clubs, then the best-placed clubs that neither go
// up nor down, each in table order, up to three.
void add_period_winners(const ACTUAL_COMP &group, ARRAY<TEAM *, int16_t> &teams, int32_t per_group = 3)
{
    LEAGUE_STAGE *table = finished_table(group);
    // An unfinished group adds nothing to the list.
    if (!table)
        return;
    // The passes below read the rows from the top, so the table has to be in order first.
    table->sort_table(table_kinds::overall, false);
    ARRAY<TEAM *, int16_t> sent;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(bel_ids::promotion_playoff), sent, 255);
    // Compares pointers in a linear search, which is enough for lists of a few clubs.
    const auto holds = [](const ARRAY<TEAM *, int16_t> &list, const TEAM *team) {
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.get(i) == team)
                return true;
        return false;
    };
    ARRAY<TEAM *, int16_t> winners;
    // Without period tables the winners' list stays empty, and the first pass then chooses nobody.
    auto *periods = group.get_stage_list_count() > 1 ? dynamic_cast<GROUP_STAGE *>(group.get_stage(1)) : nullptr;
    for (int32_t p = 0; periods && p < periods->get_group_count(); ++p) {
        LEAGUE_STAGE *period = periods->get_group(p);
        // Sorting brings the period's leader to row 0, which is read next.
        if (period)
            period->sort_table(table_kinds::overall, false);
        // A club that won two periods is added twice. This does no harm, because the list is only
        // searched and the chosen clubs are checked for duplicates.
        if (period && period->get_team_count() > 0 && period->get_row(0))
            winners.add(period->get_row(0)->team);
    }
    // Collected separately because teams may already hold another group's clubs, and the limit
    // counts this group's clubs alone.
    ARRAY<TEAM *, int16_t> chosen;
    // Say places 2, 3, 4 and 7 are sent on and the clubs in 2 and 7 won periods. The first pass
    // takes 2 and 7, the second takes 3 and reaches the limit of three, and 4 misses out. The
    // third pass matters only when fewer than three were sent.
    for (int32_t pass = 0; pass < 3; ++pass)
        for (int32_t r = 0; r < table->get_team_count() && chosen.get_count() < per_group; ++r) {
            const LEAGUE_TEAM *row = table->get_row(r);
            TEAM *team = row ? row->team : nullptr;
            if (!team || holds(chosen, team))
                continue;
            const bool sent_on = holds(sent, team);
            // The first pass asks for both conditions: a period winner that the table does not
            // send on is not taken there. The last pass takes rows without any fate, which leaves
            // out promoted, relegated and marked clubs.
            if ((pass == 0 && sent_on && holds(winners, team)) || (pass == 1 && sent_on) ||
                (pass == 2 && row->fate == row_fates::none))
                chosen.add(team);
        }
    for (int32_t i = 0; i < chosen.get_count(); ++i)
        teams.add(chosen.get(i));
}

// Does not ask for a finished table, so during the season it gives the current leaders.
bool top_three(const ACTUAL_COMP &comp, TEAM *&first, TEAM *&second, TEAM *&third)
{
    auto *table = comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
    if (!table)
        return false;
    table->sort_table(table_kinds::overall, false);
    TEAM **out[] = {&first, &second, &third};
    for (int32_t i = 0; i < 3; ++i) {
        // A place beyond the number of clubs gives null instead of reading past the table.
        const LEAGUE_TEAM *row = i < table->get_team_count() ? table->get_row(i) : nullptr;
        *out[i] = row ? row->team : nullptr;
    }
    // True means that a table exists; with fewer than three clubs the later results are null.
    return true;
}

// Adds the table as stage 0 and its period tables as stage 1, both from one selection of clubs, so
// a period's winner can be found in the table. The other functions rely on these two indexes.
void make_league_and_periods(ACTUAL_COMP &comp)
{
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, -1, true);
    // A stage that add_stage refuses still belongs to this function and is deleted here.
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !comp.add_stage(table, true))
        delete table;
    auto *periods = new (std::nothrow) GROUP_STAGE(1, teams, nullptr);
    if (periods && !comp.add_stage(periods, true))
        delete periods;
}

void add_cup(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams, CUP_STAGE *&made)
{
    // On return, made is either a stage that the competition has accepted or null, so callers need
    // to test nothing else.
    made = new (std::nothrow) CUP_STAGE(index, teams, nullptr, false);
    if (made && !comp.add_stage(made, true)) {
        delete made;
        made = nullptr;
    }
}

} // namespace

// The season fits the window from August to May, with no play-off stage after the table.
BEL_FIRST::BEL_FIRST() : ACTUAL_COMP(bel_ids::first_division, comp_types::top_league, 0)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void BEL_FIRST::create_first_stages(bool)
{
    // Adds the table alone: this division has no period tables, so make_league_and_periods is not
    // used.
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    if (table && !add_stage(table, true))
        delete table;
}

STAGE_SETTINGS *BEL_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings = association_recipes::build_league_settings(*this, first_division, team_count);
    // Level clubs can play off for the title, the continental places and the last safe place.
    // Promotion is off, as this is the top level.
    if (settings)
        set_tie_playoffs(*settings, true, false, true, true, 1);
    return settings;
}

int32_t BEL_FIRST::get_tv_money(TEAM *)
{
    // The same amount for every club, whatever its place.
    return 250000;
}

int32_t BEL_FIRST::get_merit_money(uint8_t final_place, uint8_t)
{
    // Indexed by the final place counted from zero: the champion, place 0, gets 550000 and the
    // eighteenth, place 17, gets 50000. Any higher place gets nothing.
    static const int32_t by_place[] = {550000, 500000, 450000, 400000, 375000, 350000, 300000, 280000, 260000,
                                       240000, 220000, 200000, 170000, 130000, 100000, 85000,  65000,  50000};
    return final_place < std::size(by_place) ? by_place[final_place] : 0;
}

BEL_SECOND::BEL_SECOND() : ACTUAL_COMP(bel_ids::second_division, comp_types::lower_league, 1)
{
    // The window reaches June to leave room for the play-offs, which run to 31 May.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(3);
}

void BEL_SECOND::create_first_stages(bool)
{
    make_league_and_periods(*this);
}

STAGE_SETTINGS *BEL_SECOND::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // The table is stage 0, its period tables 1, the promotion league 2 and the cup with the third
    // division 3. These numbers must match the indexes used where the stages are created.
    switch (stage_index) {
    case 0: {
        LEAGUE_SETTINGS *settings = build_table_settings(*this, second_division, team_count);
        if (!settings)
            return nullptr;
        // Turns the marks into destinations. The builders later ask the table for clubs by the
        // same two names, so a mark without its line here would lead nowhere.
        settings->add_qualification(promotion_mark, NEXT_STAGE_INFO(bel_ids::promotion_playoff));
        settings->add_qualification(relegation_mark, NEXT_STAGE_INFO(bel_ids::playoff_cup));
        // As in the first division, but with promotion switched on and the continental places off.
        set_tie_playoffs(*settings, true, true, false, true, 0);
        return settings;
    }
    case 1: {
        static const uint8_t matches[] = {10, 12, 12};
        return build_period_tables(get_unique_id(), matches, 3, team_count, 18);
    }
    case 2: {
        // Four clubs is what the dates below are made for.
        if (team_count == -1)
            team_count = 4;
        auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(bel_ids::playoff_league);
        settings->team_count = static_cast<int8_t>(team_count);
        // Four clubs meeting twice play six rounds, one for each date in the list below.
        settings->meetings = 2;
        settings->add_tie_rule(head_to_head);
        settings->flags = 10;
        settings->promotion_places = 1;
        settings->substitution_rule = lower_substitutes;
        settings->fixture_kind = 4;
        static const uint8_t order[] = {1, 2, 3, 4};
        settings->set_fixture_orders(order, nullptr, nullptr);
        // The play-off's results are written back into this division's table: its winner is
        // promoted and the others stay.
        settings->add_set_league_fate(promoted, get_unique_id(), 0, 0, promoted);
        settings->add_set_league_fate(stays, get_unique_id(), 0, 0, stays);
        LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
        // One row per round, from Sunday 13 May to Thursday 31 May. A change in clubs or meetings
        // changes the number of rows needed.
        const struct
        {
            int8_t weekday;
            int8_t day;
        } rounds[] = {{sunday, 13}, {thursday, 17}, {sunday, 20}, {thursday, 24}, {sunday, 27}, {thursday, 31}};
        for (const auto &round : rounds) {
            // The kick-off is set for the round's weekday before its date is added.
            builder.set_default_kick_off(round.weekday, 2000);
            builder.add_dated_date(round.day, may, template_year + 1, 1, -1);
        }
        return settings;
    }
    case 3: {
        // Seven clubs: three from each of the two third-division groups and one from this
        // division's table.
        CUP_SETTINGS *settings = association_recipes::start_cup_settings(bel_ids::playoff_cup, 7, team_count);
        if (!settings)
            return nullptr;
        // Six clubs leave three, this division's club joins to make four, and those leave two for
        // the final. Each round has to be half of the last one plus its new entrants.
        const struct
        {
            int32_t stage_name;
            int16_t teams;
            int16_t new_entrants;
            uint8_t legs;
            int8_t draw_day;
            int8_t match_weekday;
            int8_t match_day;
        } rounds[] = {{17, 6, 6, 2, 7, sunday, 13}, {18, 4, 1, 2, 14, sunday, 20}, {20, 2, 0, 1, 21, thursday, 31}};
        const uint16_t year = template_year + 1;
        for (const auto &entry : rounds) {
            CUP_ROUND round(template_year, *this, *settings);
            round.set_stage_name(entry.stage_name);
            round.team_count = entry.teams;
            round.tie_count = static_cast<int16_t>(entry.teams / 2);
            round.new_entrants = entry.new_entrants;
            round.legs = entry.legs;
            round.substitution_rule = lower_substitutes;
            round.fixture_kind = 4;
            round.draw_flags = 0;
            round.replays = 0;
            // With the first leg on a Sunday, four days later is the Thursday: round 17 is played
            // on 13 and 17 May, round 18 on 20 and 24 May.
            round.days_between_legs = 4;
            round.second_leg_kick_off = 2000;
            // Each draw is held on the Monday before its round's first match.
            round.set_draw_date(1200, entry.draw_day, may, year, monday);
            round.set_match_date(2000, entry.match_day, may, year, entry.match_weekday, false);
            // Over two legs the first match may end level and the second settles the tie. The
            // final is one match, so it has to be settled by extra time and penalties.
            if (entry.legs == 2) {
                round.first_match_rules = 0;
                // Extra time, penalties and away goals after 90 minutes.
                round.second_match_rules = 7;
                round.set_fate_codes(0, 14, 14, 14);
                round.set_fate_codes(1, 16, 16, 14);
                round.add_fate_override(0, 1, -1, -1);
                round.add_fate_override(1, 3, 3, 1);
            } else {
                round.first_match_rules = 3;
                round.venue_code = 3;
                // The final's two clubs finish first and second: a side without a place
                // would leave the cup unfinished for ever.
                round.set_fate_codes(0, 0, 0, 0);
                round.set_fate_codes(1, 1, 1, 1);
            }
            round.add_to_settings();
        }
        const int32_t own = get_unique_id();
        // A club in the cup comes from either division, so each outcome is written for both.
        // Losing here, as side 1, costs a second-division club its place, while a third-division
        // club just stays where it is.
        for (const int32_t stage_name : {17, 18}) {
            settings->add_round_set_league_fate(stage_name, 1, own, 0, 0, relegated);
            settings->add_round_set_league_fate(stage_name, 1, bel_ids::third_division, 1, 0, stays);
        }
        // The cup is for one place in this division. If this division's own club wins the final it
        // keeps that place; if a third-division club wins it is promoted.
        settings->add_round_set_league_fate(20, 0, own, 0, 0, stays);
        settings->add_round_set_league_fate(20, 0, bel_ids::third_division, 1, 0, promoted);
        settings->add_round_set_league_fate(20, 1, own, 0, 0, relegated);
        settings->add_round_set_league_fate(20, 1, bel_ids::third_division, 1, 0, stays);
        return settings;
    }
    default:
        return nullptr;
    }
}

void BEL_SECOND::on_stage_finished(STAGE *)
{
    // The order matters: the cup is built only when the list holds exactly three stages, and the
    // play-off league is the third. Both calls return at once if their conditions are not met, so
    // the end of any stage may trigger them.
    build_playoff_league();
    build_playoff_cup();
}

void BEL_SECOND::build_playoff_league()
{
    LEAGUE_STAGE *table = finished_table(*this);
    // More than two stages means that the play-off league already exists.
    if (!table || get_stage_list_count() > 2)
        return;
    ARRAY<TEAM *, int16_t> teams;
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(bel_ids::promotion_playoff), teams, 255);
    // The league's dates hold four clubs. Period winners on places that are play-off places
    // too can send five or more, and a league with a club too many never ends: then its
    // four are chosen as the third division's groups choose theirs, period winners first.
    constexpr int32_t playoff_league_clubs = 4;
    // Four or fewer clubs go through as they are. Only a longer list is emptied and chosen again
    // with a limit of four.
    if (teams.get_count() > playoff_league_clubs) {
        teams.clear(false, false);
        add_period_winners(*this, teams, playoff_league_clubs);
    }
    // If the stage is refused, the list still holds two stages, so the next stage to finish tries
    // again and the cup is held back until then.
    auto *playoff = new (std::nothrow) LEAGUE_STAGE(2, teams, nullptr);
    if (playoff && !add_stage(playoff, true))
        delete playoff;
}

void BEL_SECOND::build_playoff_cup()
{
    LEAGUE_STAGE *table = finished_table(*this);
    // Called both when a stage of this division ends and when the last third-division group
    // finishes; whichever call finds everything ready builds the cup. Afterwards the list holds
    // four stages, so a later call stops here.
    if (!table || get_stage_list_count() != 3)
        return;
    ARRAY<TEAM *, int16_t> teams;
    auto *third = dynamic_cast<PARENT_COMP *>(find_actual_comp(bel_ids::third_division));
    const bool groups_used = third && third->is_active(true);
    if (!groups_used) {
        // Without running groups, six clubs are taken by strength, the same number as two groups
        // with three each.
        pick_strongest_teams(bel_ids::third_division, 6, 2, teams);
    } else {
        // Both groups' period winners, or nothing until both have finished.
        const ARRAY<CHILD_COMP *, int8_t> &groups = third->get_children();
        // All groups are checked before any club is added, so a cup is not started with the clubs
        // of one group alone. When the last group finishes, its parent calls this function again.
        for (int32_t i = 0; i < groups.get_count(); ++i)
            if (!groups.get(i) || !finished_table(*groups.get(i)))
                return;
        for (int32_t i = 0; i < groups.get_count(); ++i)
            add_period_winners(*groups.get(i), teams);
    }
    // Added last: the six third-division clubs stand first and this division's club seventh, in
    // step with the rounds' entrants of six and then one.
    table->get_teams_for_next_stage(NEXT_STAGE_INFO(bel_ids::playoff_cup), teams, 255);
    CUP_STAGE *cup = nullptr;
    add_cup(*this, 3, teams, cup);
    // Clubs taken by strength come from no running group, so there is no group to link the cup to.
    if (!cup || !groups_used)
        return;
    const ARRAY<CHILD_COMP *, int8_t> &groups = third->get_children();
    // The cup belongs to this division and is shown to the groups as a virtual stage. The pointers
    // need no test here, as the first loop has already returned on a null group.
    for (int32_t i = 0; i < groups.get_count(); ++i)
        groups.get(i)->add_virtual_stage(cup, bel_ids::promotion_playoff);
}

int32_t BEL_SECOND::get_tv_money(TEAM *)
{
    return 60000;
}

bool BEL_SECOND::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    return top_three(*this, first, second, third);
}

BEL_THIRD_REGION::BEL_THIRD_REGION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    // The level is set by hand, because the child's constructor is not given one. The parent
    // passes the same 2 to its own constructor.
    set_league_level(2);
    set_stage_count(1);
}

void BEL_THIRD_REGION::create_first_stages(bool)
{
    make_league_and_periods(*this);
}

STAGE_SETTINGS *BEL_THIRD_REGION::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 1) {
        // Three periods of ten make 30 matches, the season of a 16-club group in which all meet
        // twice.
        static const uint8_t matches[] = {10, 10, 10};
        // Each period's winner is marked in this group's own table.
        return build_period_tables(get_unique_id(), matches, 3, team_count, 16);
    }
    if (stage_index != 0)
        return nullptr;
    // Settled before the recipe is copied, because the relegation places are worked out from the
    // count. With -1 left in place they would come out as none.
    if (team_count == -1)
        team_count = third_division.default_teams;
    // A copy, so that the shared recipe stays unchanged for the other group.
    LEAGUE_RECIPE recipe = third_division;
    // Two down from a group of 16, one from 15, none below 15.
    recipe.relegation_places = static_cast<uint8_t>(std::max(0, team_count - 14));
    LEAGUE_SETTINGS *settings = build_table_settings(*this, recipe, team_count);
    if (!settings)
        return nullptr;
    // The range from 0 to 0 covers the first place alone.
    settings->add_position_qualification(0, 0, NEXT_STAGE_INFO(108));
    // The same two marks as in the second division, but here the first leads up to that division's
    // cup and the second down to the parent's relegation cup.
    settings->add_qualification(promotion_mark, NEXT_STAGE_INFO(bel_ids::promotion_playoff));
    settings->add_qualification(relegation_mark, NEXT_STAGE_INFO(bel_ids::playoff_cup));
    set_tie_playoffs(*settings, true, true, false, true, 0);
    return settings;
}

void BEL_THIRD_REGION::on_stage_finished(STAGE *stage)
{
    // Only the group's own table counts. The end of the period tables is not passed on.
    if (!stage || stage->get_index() != 0)
        return;
    // The parent decides what follows, since a single group cannot know whether the other has
    // finished.
    if (auto *parent = dynamic_cast<BEL_THIRD *>(get_parent_comp()))
        parent->child_stage_finished(this);
}

// Asks for one more club while the group is below 16: a group of 15 gives 1, a group of 16 gives
// 0. Without a table there is no change.
int8_t BEL_THIRD_REGION::get_team_count_change() const
{
    const auto *table = get_stage_list_count() > 0 ? dynamic_cast<const LEAGUE_STAGE *>(get_stage(0)) : nullptr;
    return table && table->get_team_count() < 16 ? 1 : 0;
}

bool BEL_THIRD_REGION::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    return top_three(*this, first, second, third);
}

BEL_THIRD::BEL_THIRD() : PARENT_COMP(bel_ids::third_division, comp_types::lower_league, 2)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    // The parent plays no league itself; its one stage is the relegation cup, and the matches of
    // the season are played in the two groups.
    set_stage_count(1);
    set_child(new (std::nothrow) BEL_THIRD_REGION(bel_ids::third_group_a), 0);
    set_child(new (std::nothrow) BEL_THIRD_REGION(bel_ids::third_group_b), 1);
}

STAGE_SETTINGS *BEL_THIRD::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // Fourteen clubs: twelve from the fourth division and one from the lower play-off place of
    // each group.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(bel_ids::playoff_cup, 14, team_count);
    if (!settings)
        return nullptr;
    // Twelve clubs leave six, the two third-division clubs join to make eight, and those leave
    // four. Round 18 is the last, so the cup ends with two winners instead of a final.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int8_t draw_day;
        int8_t match_day;
    } rounds[] = {{6, 12, 12, 7, 13}, {17, 8, 2, 7, 20}, {18, 4, 0, 14, 27}};
    const uint16_t year = template_year + 1;
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        round.set_stage_name(entry.stage_name);
        round.team_count = entry.teams;
        round.tie_count = static_cast<int16_t>(entry.teams / 2);
        round.new_entrants = entry.new_entrants;
        round.legs = 1;
        round.replays = 0;
        round.substitution_rule = lower_substitutes;
        round.fixture_kind = entry.stage_name >= 17 ? 5 : 4;
        // Extra time, then penalties.
        round.first_match_rules = 3;
        round.draw_flags = 0;
        round.days_between_legs = 4;
        round.second_leg_kick_off = 1930;
        round.set_fate_codes(0, 12, 12, 12);
        round.set_fate_codes(1, 14, 14, 14);
        round.add_fate_override(0, 1, 1, 1);
        round.add_fate_override(1, 3, 3, 3);
        round.set_draw_date(1200, entry.draw_day, may, year, monday);
        round.set_match_date(1600, entry.match_day, may, year, sunday, false);
        round.add_to_settings();
    }
    // A beaten club loses its place if it comes from the third division and stays where it is if
    // it comes from the fourth. Each round needs this, as every round knocks clubs out.
    for (const int32_t stage_name : {6, 17, 18}) {
        settings->add_round_set_league_fate(stage_name, 1, bel_ids::third_division, 1, 0, relegated);
        settings->add_round_set_league_fate(stage_name, 1, bel_ids::fourth_division, 1, 0, stays);
    }
    // Both winners of round 18 earn a place in the third division: a club already there keeps it,
    // a fourth-division club is promoted.
    settings->add_round_set_league_fate(18, 0, bel_ids::third_division, 1, 0, stays);
    settings->add_round_set_league_fate(18, 0, bel_ids::fourth_division, 1, 0, promoted);
    return settings;
}

// Does not look at which group has finished; it checks them all, so the work is done on the call
// that finds the last one complete.
void BEL_THIRD::child_stage_finished(CHILD_COMP *)
{
    const ARRAY<CHILD_COMP *, int8_t> &groups = get_children();
    for (int32_t i = 0; i < groups.get_count(); ++i)
        if (!groups.get(i) || !finished_table(*groups.get(i)))
            return;
    // The second division may have been waiting for these groups. If its own table is still
    // running, the call does nothing and its on_stage_finished tries again later.
    if (auto *second = dynamic_cast<BEL_SECOND *>(find_actual_comp(bel_ids::second_division)))
        second->build_playoff_cup();
    build_relegation_cup();
}

void BEL_THIRD::build_relegation_cup()
{
    // A stage of the parent's own at index 0 is the relegation cup, already built. A virtual stage
    // belongs to another competition and does not count.
    if (get_stage_list_count() > 0 && get_stage(0) && !get_stage(0)->is_virtual())
        return;
    // Every group must have its period tables before any club is taken from the fourth
    // division: a check that fails after the taking would leave its promotions behind.
    const ARRAY<CHILD_COMP *, int8_t> &groups = get_children();
    int32_t clubs = 0;
    for (int32_t i = 0; i < groups.get_count(); ++i) {
        const CHILD_COMP *group = groups.get(i);
        if (!group || group->get_stage_list_count() < 2 || !finished_table(*group))
            return;
        // The table was found finished just above, so the result can be used without another test.
        clubs += finished_table(*group)->get_team_count();
    }
    // Groups of 16 and 15 make 31 clubs and bring five clubs straight up; two full groups make 32
    // and bring four.
    const int32_t direct = clubs == 31 ? 5 : 4;
    ARRAY<TEAM *, int16_t> teams;
    // The twelve fourth-division clubs come first in the list and the groups' clubs after them, in
    // step with the rounds' entrants of twelve and then two.
    pick_strongest_teams(bel_ids::fourth_division, 12, direct, teams);
    for (int32_t i = 0; i < groups.get_count(); ++i)
        finished_table(*groups.get(i))->get_teams_for_next_stage(NEXT_STAGE_INFO(bel_ids::playoff_cup), teams, 255);
    CUP_STAGE *cup = nullptr;
    add_cup(*this, 0, teams, cup);
    if (!cup)
        return;
    // Links the cup to both groups as a virtual stage, while the parent keeps it as its own.
    for (int32_t i = 0; i < groups.get_count(); ++i)
        groups.get(i)->add_virtual_stage(cup, -1);
}

BEL_FOURTH_DIVISION::BEL_FOURTH_DIVISION(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league)
{
    window_start_month = october;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_league_level(3);
    // No stages: the group plays no matches of its own and just holds clubs, which the national
    // cup and the relegation cup draw on.
    set_stage_count(0);
}

BEL_FOURTH::BEL_FOURTH() : PARENT_COMP(bel_ids::fourth_division, comp_types::lower_league, 3)
{
    window_start_month = october;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(0);
    // The groups have consecutive ids starting at fourth_group_first, and each takes the slot of
    // its offset.
    for (int32_t i = 0; i < bel_ids::fourth_group_count; ++i)
        set_child(new (std::nothrow) BEL_FOURTH_DIVISION(bel_ids::fourth_group_first + i), i);
}
