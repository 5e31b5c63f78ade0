/*
 * Builds the seasons of the J1 and the J2: their stages, the settings each stage is played under,
 * and the J1's final ranking. The J1's two halves and its season table are made together from one
 * team list, and create_stage_settings supplies the rules for whichever stage index it is given.
 * The season table marks its bottom clubs in both halves, so the halves carry out a relegation
 * decided over the whole season. When the second half ends, on_stage_finished compares the halves'
 * winners and adds the championship only if two clubs are left to play it. The later queries must
 * therefore work both with and without that fourth stage.
 */
#include "rules/jap_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/split_season.h"

#include <iterator>
#include <new>

using association_recipes::template_year;

namespace {

// Weekdays count from 1 for Sunday to 7 for Saturday.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

// Months count from 0 for January, so april is 3, while days of the month are written as usual.
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t qualified = row_fates::qualified;
constexpr uint8_t relegated = row_fates::relegated;
constexpr uint8_t safe = row_fates::safe;
// A table fate that marks the row "Champions".
constexpr uint8_t champions = 255;
// Each half first runs the season table's daily and end steps.
constexpr uint8_t linked_first = 2;
constexpr uint8_t no_link = 255;
// Extra time, penalties, away goals after 90 minutes and golden goal.
constexpr int16_t championship_second_leg_rules = 39;
constexpr int32_t j1_teams = 16;
constexpr int32_t j2_teams = 12;

// Shared by the halves and the season table, so clubs level on points are separated by the same
// rules in all three. Its assignments replace whatever the settings held before, so a caller sets
// its own places and links afterwards.
void set_common(LEAGUE_SETTINGS &settings)
{
    settings.match_rules = 0;
    settings.meetings = 1;
    for (const uint8_t rule : {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head})
        settings.add_tie_rule(rule);
    settings.flags = league_flags::top_zone_qualification;
    settings.win_points = 3;
    settings.draw_points = 1;
    settings.loss_points = 0;
    settings.fixture_kind = 2;
    settings.substitution_rule = 1;
}

// A match day pinned to a date; hhmm is the clock time as one number, so 2000 is eight in the
// evening.
struct FIXED_DAY
{
    int8_t day;
    int8_t month;
    int16_t hhmm;
    int8_t weekday;
};

// Each entry lies inside the period its half sets: 5 April to 26 July falls within 23 March to 2
// August. Moving a half's start or end means checking these days too.
const FIXED_DAY first_half_days[] = {{5, april, 2000, wednesday},
                                     {3, may, 2000, wednesday},
                                     {17, may, 2000, wednesday},
                                     {26, july, 2000, wednesday}};
const FIXED_DAY second_half_days[] = {
    {8, november, 2000, wednesday}, {23, november, 2000, thursday}, {26, november, 1500, sunday}};

// A half: every club meets every other once, its winner goes on to the championship and
// its relegation action takes the clubs the season's table marks.
LEAGUE_SETTINGS *half(ACTUAL_COMP &comp, int8_t stage_index, int16_t &team_count)
{
    // A count of -1 asks for the division's own size, which is written back to the caller through
    // the reference. The settings keep it as an int8_t, so it must not pass 127.
    if (team_count == -1)
        team_count = j1_teams;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    const bool first = stage_index == JAP_J1::first_half_stage;
    settings->set_stage_name(first ? jap_ids::first_half : jap_ids::second_half);
    settings->team_count = static_cast<int8_t>(team_count);
    set_common(*settings);
    settings->promotion_places = 1;
    // Running the season table's steps first puts its relegation marks in the half's rows before
    // the half's own relegation action looks for them. Without the link the action could run on
    // rows not yet marked.
    settings->linked_stage_mode = linked_first;
    settings->linked_stage_index = static_cast<uint8_t>(JAP_J1::season_table);
    settings->add_qualification(qualified, NEXT_STAGE_INFO(jap_ids::championship));
    settings->add_relegation(jap_ids::j2);

    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    if (first) {
        period.set_start_date(saturday, 23, march, template_year);
        period.set_end_date(sunday, 2, august, template_year);
        // Dated a year on, this break lies outside the half and keeps no day free.
        period.add_break(monday, 28, may, template_year + 1, saturday, 23, june, template_year + 1);
    } else {
        period.set_start_date(saturday, 16, august, template_year);
        period.set_end_date(sunday, 26, november, template_year);
    }
    period.reserved_date_mode = 1;
    period.add_kick_off_time(saturday, -1);
    period.add_kick_off_time(wednesday, -1);
    period.set_meetings(settings->meetings);
    const FIXED_DAY *days = first ? first_half_days : second_half_days;
    const size_t day_count = first ? std::size(first_half_days) : std::size(second_half_days);
    // The pinned days go into the builder before create_match_dates, which lays out the half from
    // the builder and the period together.
    for (size_t i = 0; i < day_count; ++i)
        builder.add_fixed_date(days[i].day, days[i].month, template_year, days[i].hhmm, days[i].weekday, 1);
    builder.create_match_dates(period);
    return settings;
}

// The season's table of both halves: its last two are relegated, the mark copied into the
// halves, whose relegation actions send them down.
LEAGUE_SETTINGS *season_table(ACTUAL_COMP &comp, int16_t &team_count)
{
    if (team_count == -1)
        team_count = j1_teams;
    LEAGUE_SETTINGS *settings = split_season::aggregate_table(team_count, 30, no_link, 0);
    if (!settings)
        return nullptr;
    // Comes after aggregate_table so that the J1's points and tie rules are the ones that stand.
    set_common(*settings);
    settings->relegation_places = 2;
    // Both halves get the mark because each has its own relegation action. The stage is addressed
    // by competition id and index, so the indices must stay those create_first_stages uses.
    for (const int8_t stage : {JAP_J1::first_half_stage, JAP_J1::second_half_stage})
        settings->add_set_league_fate(relegated, comp.get_unique_id(), 0, static_cast<uint8_t>(stage),
                                      relegated);
    return settings;
}

// The halves' winners over two legs; the winner is marked champion in the first half.
CUP_SETTINGS *championship(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(jap_ids::championship);
    // The draw falls the day after the second half's last date, 26 November, since the pair is not
    // known until that half is over.
    round.set_draw_date(1200, 27, november, template_year, monday);
    round.set_match_date(1500, 2, december, template_year, saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 4;
    round.first_match_rules = 0;
    // The first leg on 2 December plus seven days puts the second on 9 December, at 2000 instead
    // of the first leg's 1500.
    round.days_between_legs = 7;
    round.second_leg_kick_off = 2000;
    round.second_match_rules = championship_second_leg_rules;
    round.third_match_rules = 0;
    round.legs = 2;
    round.replays = 0;
    round.fixture_kind = 5;
    round.substitution_rule = 1;
    round.venue_code = 1;
    // The only round of the stage, so neither winner nor loser has anywhere to go on to.
    round.next_round_winner = CUP_ROUND::no_round;
    round.next_round_loser = CUP_ROUND::no_round;
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.set_prize_money(50000, 15000, 0);
    round.add_to_settings();
    // Both results are written to the first half's table, whichever half the club won; that works
    // because both halves hold the same sixteen clubs.
    settings->add_round_set_league_fate(jap_ids::championship, cup_sides::winner, comp.get_unique_id(), 0,
                                        static_cast<uint8_t>(JAP_J1::first_half_stage), champions);
    settings->add_round_set_league_fate(jap_ids::championship, cup_sides::loser, comp.get_unique_id(), 0,
                                        static_cast<uint8_t>(JAP_J1::first_half_stage), safe);
    return settings;
}

// Hands the stage to the competition, or deletes it when the competition does not accept it. A
// null stage from a failed allocation is passed over, so callers need no check of their own.
void add_at_index(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, false))
        delete stage;
}

} // namespace

JAP_J1::JAP_J1() : ACTUAL_COMP(jap_ids::j1, comp_types::top_league, 0)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_stage_count(4);
}

void JAP_J1::create_first_stages(bool)
{
    // Restores the fourth place, because a season without a championship leaves the count at 3.
    set_stage_count(4);
    ARRAY<TEAM *, int16_t> teams;
    // The clubs are picked once and the same list goes to all three stages; separate picks could
    // give the halves and the table different clubs.
    pick_random_comp_teams(jap_ids::j1, &teams, -1, false);
    for (const int8_t index : {first_half_stage, second_half_stage, season_table})
        add_at_index(*this, new (std::nothrow) LEAGUE_STAGE(index, teams, nullptr));
}

STAGE_SETTINGS *JAP_J1::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case first_half_stage:
    case second_half_stage:
        return half(*this, stage_index, team_count);
    case season_table:
        // The leading colons are needed: inside the class, season_table names the stage index and
        // hides the function.
        return ::season_table(*this, team_count);
    case championship_stage:
        return championship(*this, team_count);
    default:
        return nullptr;
    }
}

void JAP_J1::on_stage_finished(STAGE *stage)
{
    // Acts only for this competition's own second half, and only while the list holds just the
    // three tables, so a repeated call cannot add a second championship.
    if (!stage || stage != get_stage(stage->get_index()) || stage->get_index() != second_half_stage ||
        get_stage_list_count() != 3)
        return;
    // Filled from the first half, then the second. Comparing the first entry with the last covers
    // every case without a final: a list of A and A, or of A alone, has equal ends, while A and B
    // differ and go on to play.
    ARRAY<TEAM *, int16_t> winners;
    for (const int8_t index : {first_half_stage, second_half_stage})
        if (auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(index)))
            table->get_teams_for_next_stage(NEXT_STAGE_INFO(jap_ids::championship), winners, 255);
    // One club first in both halves, or nobody sent on: the season ends with its tables.
    if (winners.get_count() == 0 || winners.get(0) == winners.get(winners.get_count() - 1)) {
        // Drops the place kept for the championship, so the season is complete with three stages.
        set_stage_count(3);
        return;
    }
    add_at_index(*this, new (std::nothrow) CUP_STAGE(championship_stage, winners, nullptr, false));
}

int32_t JAP_J1::get_merit_money(uint8_t final_place, uint8_t)
{
    // Places count from 0: the champion's place 0 earns 500000, place 2 earns 150000, and place 3
    // onwards nothing.
    static const int32_t by_place[] = {500000, 250000, 150000};
    return final_place < std::size(by_place) ? by_place[final_place] : 0;
}

bool JAP_J1::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                      int16_t *count)
{
    constexpr uint8_t row_count = 16;
    // The count is given even when no description is wanted; such a call succeeds whatever the
    // position.
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    // Positions 0 and 1 are settled by the championship and described by the final round; 2 to 15
    // share one description.
    if (position < 2)
        *description = {1, jap_ids::final_round, position, 0};
    else
        *description = {1, -1, 9, 0};
    return true;
}

bool JAP_J1::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third)
{
    first = nullptr;
    second = nullptr;
    third = nullptr;
    // The stage is asked for only when the list reaches index 3, since many seasons may end with
    // the three tables.
    auto *decider = get_stage_list_count() > championship_stage
                        ? dynamic_cast<CUP_STAGE *>(get_stage(championship_stage))
                        : nullptr;
    if (decider) {
        for (int32_t i = 0; i < decider->get_entry_count(); ++i) {
            const CUP_TEAM_ENTRY *entry = decider->get_entry(i);
            if (entry && entry->final_place == 0)
                first = entry->team;
            else if (entry && entry->final_place == 1)
                second = entry->team;
        }
        // A championship without a winner yet gives no ranking at all, rather than one guessed
        // from the table.
        if (!first)
            return false;
    } else if (auto *opening = dynamic_cast<LEAGUE_STAGE *>(get_stage(first_half_stage))) {
        ARRAY<TEAM *, int16_t> winner;
        // With no championship, the first half's winner stands for the club that won both halves.
        opening->get_teams_for_next_stage(NEXT_STAGE_INFO(jap_ids::championship), winner, 255);
        if (winner.get_count() > 0)
            first = winner.get(0);
    }
    auto *table = dynamic_cast<LEAGUE_STAGE *>(get_stage(season_table));
    // Without the season table only the places already found can be given, and a first place is
    // enough for success.
    if (!table)
        return first != nullptr;
    // The rows are read in order below, so the table has to be sorted by its overall standings
    // first.
    table->sort_table(table_kinds::overall, false);
    // Clubs in table order fill the places still empty, skipping those already placed. If A beat B
    // in the championship and the table reads B, C, A, then C is third; if A won both halves and
    // the table reads A, C, D, then C is second and D third.
    TEAM **places[] = {&first, &second, &third};
    for (int32_t i = 0; i < table->get_team_count(); ++i) {
        TEAM *team = table->get_row(i)->team;
        if (!team || team == first || team == second || team == third)
            continue;
        for (TEAM **place : places)
            if (!*place) {
                *place = team;
                break;
            }
        if (third)
            break;
    }
    // A missing third place does not count as failure.
    return first != nullptr && second != nullptr;
}

JAP_J2::JAP_J2() : ACTUAL_COMP(jap_ids::j2, comp_types::lower_league, 1)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_stage_count(1);
}

void JAP_J2::create_first_stages(bool)
{
    set_stage_count(1);
    association_recipes::add_league_table(*this);
}

STAGE_SETTINGS *JAP_J2::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    static const association_recipes::KICK_OFF_SLOT kick_offs[] = {{saturday, -1}, {wednesday, -1}};
    // The values are matched to the recipe's members by position, so their order must follow its
    // declaration; the members set by name afterwards are easier to change.
    association_recipes::LEAGUE_RECIPE recipe = {
        j2_teams,
        {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head},
        league_flags::title | league_flags::top_zone_promotion,
        2,
        0,
        0,
        jap_ids::j1,
        -1,
        false,
        false,
        {saturday, 11, march},
        {saturday, 25, november},
        kick_offs,
        static_cast<int32_t>(std::size(kick_offs)),
        nullptr,
        0,
        nullptr,
        0};
    recipe.calendar_year = true;
    // Twelve clubs meeting four times gives each club 44 matches, eleven opponents times four,
    // between March and November of one year.
    recipe.meetings = 4;
    recipe.reserved_date_mode = 0;
    recipe.final_dates_left_out = 0;
    return association_recipes::build_league_settings(*this, recipe, team_count);
}
