/*
 * Turns the constant descriptions in an association's rules into competition objects: stages,
 * their settings, entrant lists and round dates. For a league, add_league_table makes stage 0,
 * build_league_settings gives it places, fate actions and dates, and after it has finished
 * add_playoff_stage collects the teams by the stage name ids those fate actions carry. The cup
 * helpers instead complete, seed or check a list of teams before a stage is made of it. Nothing is
 * remembered between calls; results go into the objects and lists passed in.
 */
#include "rules/association_recipes.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/find_comp.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

#include <new>
#include <vector>

namespace association_recipes {

namespace {

// The stage name id given here is the key add_playoff_stage later asks the table for, so both must
// use the same one.
void add_playoff_action(LEAGUE_SETTINGS &settings, const LEAGUE_RECIPE &recipe)
{
    settings.add_qualification(recipe.playoff_fate_code, NEXT_STAGE_INFO(playoff_stage_name_id));
}

// A March date falls in 2001 for an ordinary season, but in 2000 for one played within a calendar
// year.
uint16_t recipe_year_of(const LEAGUE_RECIPE &recipe, int32_t month)
{
    return recipe.calendar_year ? template_year : template_year_of(month);
}

} // namespace

uint16_t template_year_of(int32_t month)
{
    // Month 6 is July: August (7) gives 2000, May (4) gives 2001.
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

void set_window_to_june(uint8_t first_month, uint8_t &start_month, int8_t &start_offset, uint8_t &end_month,
                        int8_t &end_offset)
{
    start_month = first_month;
    start_offset = 0;
    end_month = 5; // June
    end_offset = 1;
}

uint16_t current_year()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date().get_year() : 0;
}

void add_league_table(ACTUAL_COMP &comp)
{
    ARRAY<TEAM *, int16_t> teams;
    comp.pick_random_comp_teams(comp.get_unique_id(), &teams, -1, false);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // The competition takes the stage over only if add_stage accepts it; a refused one still
    // belongs to this function and is freed here.
    if (table && !comp.add_stage(table, true))
        delete table;
}

LEAGUE_STAGE *find_finished_table(const ACTUAL_COMP &comp)
{
    auto *table = comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
    // State 2 is a finished stage. A stage 0 of another kind has already become null in the cast.
    return table && table->get_state(false) == 2 ? table : nullptr;
}

LEAGUE_SETTINGS *build_league_settings(ACTUAL_COMP &comp, const LEAGUE_RECIPE &recipe, int16_t &team_count)
{
    // Written back before the allocation, so the caller has the real count even when null is
    // returned.
    if (team_count == -1)
        team_count = recipe.default_teams;
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(-1);
    settings->match_rules = 0;
    settings->meetings = recipe.meetings;
    // Held in a signed byte, so a league must have at most 127 teams.
    settings->team_count = static_cast<int8_t>(team_count);
    // A 255 is passed over, not taken as the end, so a rule placed after it is still added.
    for (const uint8_t rule : recipe.tie_rules)
        if (rule != 255)
            settings->add_tie_rule(rule);
    settings->flags = recipe.settling_flags;
    settings->promotion_places = recipe.promotion_places;
    settings->upper_playoff_places = recipe.playoff_places;
    settings->lower_playoff_places = recipe.lower_playoff_places;
    settings->relegation_places = recipe.relegation_places;
    settings->win_points = 3;
    settings->fixture_kind = 2;
    settings->substitution_rule = recipe.substitution_rule;
    settings->fixed_round_order = recipe.fixed_round_order;
    // Tested before the cast, which would turn -1 into 255.
    if (recipe.final_dates_left_out != -1)
        settings->tv_final_dates_left_out = static_cast<uint8_t>(recipe.final_dates_left_out);

    // The fate actions are added in a fixed order: play-out, play-off, promotion, relegation, with
    // the play-off moved to the end if the recipe says so. A play-out also needs at least one
    // lower play-off place.
    if (recipe.with_playout && recipe.lower_playoff_places > 0)
        settings->add_qualification(3, NEXT_STAGE_INFO(playout_stage_name_id));
    if (recipe.with_playoff && !recipe.playoff_action_last)
        add_playoff_action(*settings, recipe);
    if (recipe.promoted_to != -1)
        settings->add_promotion(recipe.promoted_to);
    if (recipe.relegated_to != -1)
        settings->add_relegation(recipe.relegated_to);
    if (recipe.with_playoff && recipe.playoff_action_last)
        add_playoff_action(*settings, recipe);

    // The builder works on these settings, so the places and meetings are filled in before it is
    // made.
    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(recipe.first_round.weekday, recipe.first_round.day, recipe.first_round.month,
                          recipe_year_of(recipe, recipe.first_round.month));
    period.set_end_date(recipe.last_round.weekday, recipe.last_round.day, recipe.last_round.month,
                        recipe_year_of(recipe, recipe.last_round.month));
    period.set_meetings(settings->meetings);
    period.reserved_date_mode = recipe.reserved_date_mode;
    // Both ends need a month; -1 in either one leaves the winter break out.
    if (recipe.break_first.month != -1 && recipe.break_last.month != -1)
        period.add_break(recipe.break_first.weekday, recipe.break_first.day, recipe.break_first.month,
                         recipe_year_of(recipe, recipe.break_first.month), recipe.break_last.weekday,
                         recipe.break_last.day, recipe.break_last.month,
                         recipe_year_of(recipe, recipe.break_last.month));
    for (int32_t i = 0; i < recipe.further_break_count; ++i) {
        const BREAK_SPELL &spell = recipe.further_breaks[i];
        period.add_break(spell.first.weekday, spell.first.day, spell.first.month,
                         recipe_year_of(recipe, spell.first.month), spell.last.weekday, spell.last.day,
                         spell.last.month, recipe_year_of(recipe, spell.last.month));
    }
    for (int32_t i = 0; i < recipe.kick_off_count; ++i)
        period.add_kick_off_time(recipe.kick_offs[i].weekday, recipe.kick_offs[i].hhmm);
    for (int32_t i = 0; i < recipe.fixed_round_count; ++i) {
        // Fixed rounds go to the builder itself, unlike breaks and kick-off times, which belong to
        // the period.
        const FIXED_ROUND &round = recipe.fixed_rounds[i];
        builder.add_fixed_date(round.day, round.month, recipe_year_of(recipe, round.month), round.hhmm, round.weekday,
                               1);
    }
    for (int32_t i = 0; i < recipe.tv_slot_count; ++i) {
        const TV_SLOT &slot = recipe.tv_slots[i];
        settings->add_tv_date(slot.round_weekday, slot.matches, slot.kick_off, slot.target_weekday, slot.mark,
                              slot.choice);
    }
    // Comes last, when the period and the builder have been given all their dates, breaks and
    // times.
    builder.create_match_dates(period);
    return settings;
}

CUP_SETTINGS *start_cup_settings(int32_t stage_name_id, int16_t default_teams, int16_t &team_count)
{
    if (team_count == -1)
        team_count = default_teams;
    auto *settings = new (std::nothrow) CUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(stage_name_id);
    settings->team_count = team_count;
    return settings;
}

namespace {

// Makes a cup stage of the teams whose fate in the table leads to the named stage. With no such
// teams the stage is still made, with null for its seeds.
void add_knock_out_of_places(ACTUAL_COMP &comp, LEAGUE_STAGE &table, int32_t stage_name_id, int8_t index)
{
    ARRAY<TEAM *, int16_t> teams;
    table.get_teams_for_next_stage(NEXT_STAGE_INFO(stage_name_id), teams, 255);
    // A first byte and a draw position per team: first v fourth, second v third.
    static const uint8_t placings[] = {1, 1, 1, 3, 2, 4, 2, 2};
    // Two bytes per team, at first all zero. Four teams get (1,1), (1,3), (2,4) and (2,2): draw
    // positions 1 and 2 hold the first and fourth team, 3 and 4 the second and third. Two teams
    // take only the first two pairs, and a fifth would keep (0,0).
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (size_t i = 0; i < levels.size() && i < sizeof placings; ++i)
        levels[i] = placings[i];
    auto *stage = new (std::nothrow) CUP_STAGE(index, teams, levels.empty() ? nullptr : levels.data(), false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

} // namespace

// Must be called with the finished table itself. Once a play-off has been added the competition
// has more than one stage, so a repeated call returns at the first check.
void add_playoff_stage(ACTUAL_COMP &comp, STAGE *finished, bool with_playout)
{
    if (!finished || finished->get_index() != 0 || comp.get_stage_list_count() != 1)
        return;
    auto *table = dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
    if (!table || table != finished || table->get_state(false) != 2)
        return;
    add_knock_out_of_places(comp, *table, playoff_stage_name_id, 1);
    if (with_playout)
        add_knock_out_of_places(comp, *table, playout_stage_name_id, 2);
}

// A team in a division of level 2 gets (2,0). A null entry, a team without a division and a
// negative level all get (20,0).
void set_cup_seeds_by_level(const ARRAY<TEAM *, int16_t> &teams, std::vector<uint8_t> &seeds)
{
    constexpr uint8_t without_division = 20;
    seeds.assign(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = teams.get(i);
        const COMP *division = team ? team->get_division() : nullptr;
        const int8_t level = division ? division->get_league_level() : -1;
        seeds[static_cast<size_t>(i) * 2] = level >= 0 ? static_cast<uint8_t>(level) : without_division;
    }
}

// Duplicates go first, so the shortfall counts different clubs: 32 wanted and 30 left asks the
// pool for 2, and the warning says 30, the number before filling up. Callers should go by the
// returned count, which is read from the list again and not assumed to be the wanted one.
int16_t complete_entrants(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams, int32_t wanted)
{
    ACTUAL_COMP::remove_duplicates_and_truncate(teams, wanted);
    const int32_t found = teams.get_count();
    if (found >= wanted)
        return teams.get_count();
    const NATION *nation = comp.get_nation();
    comp.select_comp_teams(non_league_pool_id, teams, wanted - found, nation ? nation->get_unique_id() : -1,
                           true, -1, true);
    RAW_STRING text;
    text.format("%s - only %d entrants found.", comp.get_long_name().get_text(), found);
    report_error_string(true, text, 0);
    return teams.get_count();
}

// One club entered twice shrinks to a single entry and so fails the check; a third club is cut
// off.
bool check_super_cup_entrants(ACTUAL_COMP &comp, ARRAY<TEAM *, int16_t> &teams)
{
    ACTUAL_COMP::remove_duplicates_and_truncate(teams, 2);
    if (teams.get_count() == 2)
        return true;
    RAW_STRING text;
    text.format("%s - no two clubs to play it this season.", comp.get_long_name().get_text());
    report_error_string(true, text, 0);
    comp.set_complete(1);
    return false;
}

// A date in March is entered as 2001, or as 2000 with calendar_year.
void add_round_date_template(ACTUAL_COMP &comp, const ROUND_DATE *dates, int32_t count, bool calendar_year)
{
    comp.set_fixture_template_year(template_year);
    for (int32_t i = 0; i < count; ++i) {
        const ROUND_DATE &date = dates[i];
        comp.add_round_date(date.hhmm, date.weekday, date.day, date.month,
                            calendar_year ? template_year : template_year_of(date.month), date.round_id,
                            date.part, date.venue_code, date.first_level, date.last_level);
    }
}

// With 8 teams, 4 to 20 mixes entries 4 to 7. An empty list makes the last index -1, below the
// first, and nothing is mixed.
void shuffle_range(ARRAY<TEAM *, int16_t> &teams, int32_t first, int32_t last)
{
    const int32_t count = teams.get_count();
    if (last == -1 || last >= count)
        last = count - 1;
    if (first == -1)
        first = 0;
    if (last < first)
        return;
    shuffle(teams, first, last);
}

// Sorts the overall table before reading rows by place. It doesn't ask whether the stage has
// finished, so the order is the one at the time of the call. With fewer than three teams the
// missing places are set to null and the answer is still true.
bool table_top_three(const ACTUAL_COMP &comp, TEAM *&first, TEAM *&second, TEAM *&third)
{
    auto *table = comp.get_stage_list_count() > 0 ? dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0)) : nullptr;
    if (!table)
        return false;
    table->sort_table(table_kinds::overall, false);
    TEAM **out[] = {&first, &second, &third};
    for (int32_t i = 0; i < 3; ++i) {
        const LEAGUE_TEAM *row = i < table->get_team_count() ? table->get_row(i) : nullptr;
        *out[i] = row ? row->team : nullptr;
    }
    return true;
}

// The round joins its settings last, after its dates and venue are set.
void add_round_on_template_dates(CUP_ROUND &round, int32_t stage_name_id, int32_t final_stage_name_id)
{
    if (round.legs == 2)
        round.set_replay_dates_from_template(stage_name_id);
    else
        round.set_match_dates_from_template(stage_name_id, -1, -1, -1);
    round.venue_code =
        stage_name_id == final_stage_name_id ? venue_codes::national_ground : venue_codes::home_ground;
    round.add_to_settings();
}

// If club A won both and B lost the cup final, the list gets B, then A. The runner-up is used only
// in that case: with no cup winner on record, just the champion is added. The list may thus gain
// fewer than two clubs, which check_super_cup_entrants can catch.
void list_super_cup_pair(int32_t cup_id, int32_t league_id, ARRAY<TEAM *, int16_t> &teams)
{
    const auto record_team = [](int32_t comp_id, int32_t which) -> TEAM * {
        const COMP *comp = find_comp_by_id(comp_id);
        const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
        return history ? dynamic_cast<TEAM *>(history->teams[which]) : nullptr;
    };
    TEAM *cup_winner = record_team(cup_id, COMP_HISTORY::winner);
    TEAM *champion = record_team(league_id, COMP_HISTORY::winner);
    if (cup_winner && cup_winner == champion)
        cup_winner = record_team(cup_id, COMP_HISTORY::runner_up);
    for (TEAM *team : {cup_winner, champion})
        if (team)
            teams.add(team);
}

} // namespace association_recipes
