/*
 * Runs the two leagues and the play-off that joins them. Each league puts its clubs into a table
 * as stage 0, and create_stage_settings supplies the rules for a stage by its index. When either
 * table finishes, control reaches IRE_PREM::build_playoff, which waits until both are done and
 * then adds the play-off as the Premier Division's stage 1, with a link to it in the First
 * Division. The season year decides dates and meetings throughout: 2002 runs over the new year,
 * later seasons stay inside one.
 */
#include "rules/ire_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"

#include <new>

using association_recipes::KICK_OFF_SLOT;
using association_recipes::LEAGUE_RECIPE;

namespace {

constexpr uint8_t none = 255;
constexpr uint8_t goal_difference = tie_rules::goal_difference;
constexpr uint8_t goals_scored = tie_rules::goals_scored;

// Weekdays count from Sunday as 1, while the months below count from 0.
constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t november = 10;

constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

// Shared by both recipes, which pass its length as a plain 2; another slot here needs that number
// raised in both.
const KICK_OFF_SLOT kick_offs[] = {{sunday, -1}, {wednesday, -1}};

// Starts from the 2002 values and overwrites what differs later. With ten clubs, three meetings
// give each club 9 x 3 = 27 matches and four give 36.
LEAGUE_RECIPE premier_recipe(bool first_season)
{
    LEAGUE_RECIPE recipe = {10, {goal_difference, goals_scored, none}, 1, 0, 0, 1, -1, ire_ids::first_division, true,
                            false, {sunday, 9, july}, {sunday, 28, january}, kick_offs, 2, nullptr, 0, nullptr, 0};
    recipe.lower_playoff_places = 1;
    recipe.playoff_fate_code = 3;
    recipe.fixed_round_order = 1;
    recipe.meetings = first_season ? 3 : 4;
    if (!first_season) {
        recipe.first_round = {sunday, 5, march};
        recipe.last_round = {sunday, 12, november};
        // Both dates now lie in the season year; without the flag the January end of the 2002
        // recipe belongs to the year after.
        recipe.calendar_year = true;
    }
    return recipe;
}

// The mirror of premier_recipe in its links: the Premier Division above and -1 for no league
// below, where the other has -1 above and this league below.
LEAGUE_RECIPE first_division_recipe(bool first_season)
{
    LEAGUE_RECIPE recipe = {12, {goal_difference, none, none}, 3, 1, 3, 0, ire_ids::premier_division, -1, true, false,
                            {sunday, 27, august}, {sunday, 28, january}, kick_offs, 2, nullptr, 0, nullptr, 0};
    recipe.reserved_date_mode = 0;
    if (!first_season) {
        recipe.first_round = {sunday, 5, march};
        recipe.last_round = {sunday, 12, november};
        recipe.calendar_year = true;
    }
    return recipe;
}

bool is_first_season(const ACTUAL_COMP &comp)
{
    return comp.get_season_year() == ire_ids::first_season;
}

// Null covers three cases alike: no competition of that id, one of another type, and one that is
// not active. build_playoff reads null as a First Division that is not played.
ACTUAL_COMP *running_comp(int32_t unique_id)
{
    auto *comp = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(unique_id));
    return comp && comp->is_active(true) ? comp : nullptr;
}

// State 2 is the finished one. A missing stage 0, or one that is not a league table, counts as
// unfinished, so after a true result callers can cast stage 0 to LEAGUE_STAGE without a null
// check.
bool table_finished(ACTUAL_COMP &comp)
{
    auto *table = dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
    return table && table->get_state(false) == 2;
}

} // namespace

// The venue is written only after the database, the table, the stadium and the fixture have all
// been found; on false the fixture keeps the venue it had.
bool ire_choose_ground(FIXTURE *fixture, int32_t stadium_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(stadium_id)) : nullptr;
    if (!fixture || !ground)
        return false;
    fixture->venue = ground;
    return true;
}

// The window set here is the first season's; adjust_season_window replaces it later, which is why
// later_last_month is kept. The stage count is 2 for the Premier Division, table and play-off, and
// 1 for the First Division.
IRE_LEAGUE::IRE_LEAGUE(int32_t unique_id, uint8_t type_code, int8_t level, int8_t stage_count, uint8_t first_month,
                       uint8_t later_last_month)
    : ACTUAL_COMP(unique_id, type_code, level), stage_count(stage_count), later_last_month(later_last_month)
{
    // From the 28th of the first month to 28 February of the next year.
    window_start_month = first_month;
    window_start_year_offset = 0;
    window_end_month = february;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 0;
    set_stage_count(stage_count);
}

void IRE_LEAGUE::create_first_stages(bool start)
{
    set_stage_count(stage_count);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, 0, true);
    auto *table = new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr);
    // A stage that was not accepted still belongs to this method and has to be freed here; an
    // accepted one must not be.
    if (table && !add_stage(table, true))
        delete table;
}

// In 2002 the constructor's window stands. Afterwards it ends on 28 December for the Premier
// Division and 28 November for the First Division.
void IRE_LEAGUE::adjust_season_window()
{
    if (is_first_season(*this))
        return;
    // 28 February to the 28th of the last month of the same year.
    window_start_month = february;
    window_start_year_offset = 0;
    window_end_month = later_last_month;
    window_end_year_offset = 0;
}

IRE_PREM::IRE_PREM() : IRE_LEAGUE(ire_ids::premier_division, comp_types::top_league, 0, 2, july, 11) {}

STAGE_SETTINGS *IRE_PREM::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == 1)
        return create_playoff_settings(team_count);
    if (stage_index != 0)
        return nullptr;
    LEAGUE_SETTINGS *settings =
        association_recipes::build_league_settings(*this, premier_recipe(is_first_season(*this)), team_count);
    if (!settings)
        return nullptr;
    // A play-off match settles a tie on points for the title and for the last safe place.
    auto *ties = new (std::nothrow) PLAYOFF_CONFIG;
    // Short of memory, the league still gets its settings, only without this tie rule.
    if (ties) {
        ties->bytes[0] = 1;
        ties->bytes[4] = 1;
        ties->bytes[6] = 1;
        ties->bytes[7] = 2;
        settings->set_playoff_config(ties);
    }
    return settings;
}

// The play-off ends through here too, but its index is 1, so it starts nothing. The stage count
// keeps a second play-off from being built.
void IRE_PREM::on_stage_finished(STAGE *stage)
{
    if (stage && stage->get_index() == 0 && get_stage_list_count() == 1)
        build_playoff();
}

// Does not look at which fixture it is given: each one it is asked about goes to the national
// ground if that exists. The venue code is left as it came.
bool IRE_PREM::choose_venue(FIXTURE *fixture, uint8_t &)
{
    return ire_choose_ground(fixture, ire_ids::national_ground);
}

// Called from both leagues' on_stage_finished. The call made by the first table to finish returns
// without effect, and the one made by the last does the work.
void IRE_PREM::build_playoff()
{
    if (get_stage_list_count() != 1 || !table_finished(*this))
        return;
    auto *own_table = dynamic_cast<LEAGUE_STAGE *>(get_stage(0));
    const NEXT_STAGE_INFO playoff(association_recipes::playoff_stage_name_id);
    ARRAY<TEAM *, int16_t> teams;
    ACTUAL_COMP *first = running_comp(ire_ids::first_division);
    if (first) {
        if (!table_finished(*first))
            return;
        // This cast cannot give null, as table_finished has just made the same one on the same
        // stage.
        auto *first_table = dynamic_cast<LEAGUE_STAGE *>(first->get_stage(0));
        first_table->get_teams_for_next_stage(playoff, teams, 255);
        ARRAY<TEAM *, int16_t> own;
        own_table->get_teams_for_next_stage(playoff, own, 255);
        // The bound check lets the list be shorter than three: with a single club in own, places 2
        // and 1 are skipped and only place 0 is added.
        for (const int32_t place : {2, 0, 1})
            if (place < own.get_count())
                teams.add(own.get(place));
    } else {
        // The First Division is not played: its strongest club goes straight up and the
        // next three meet this table's play-off club.
        own_table->get_teams_for_next_stage(playoff, teams, 255);
        // Skips one club and takes three, which with the club already in the list makes the four
        // entrants the semi-finals expect.
        pick_strongest_teams(ire_ids::first_division, 3, 1, teams);
    }
    // Index 1 is what makes create_stage_settings answer with the play-off's rules.
    auto *stage = new (std::nothrow) CUP_STAGE(1, teams, nullptr, false);
    if (!stage)
        return;
    if (!add_stage(stage, true)) {
        delete stage;
        return;
    }
    // Linked only after add_stage has accepted the stage, so the First Division never holds a
    // pointer to one deleted above.
    if (first)
        first->add_virtual_stage(stage, -1);
}

// Two rounds, added in playing order: four clubs in two semi-finals over two legs, then a single
// final.
STAGE_SETTINGS *IRE_PREM::create_playoff_settings(int16_t &team_count)
{
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(association_recipes::playoff_stage_name_id, 4, team_count);
    if (!settings)
        return nullptr;
    const bool first_season = is_first_season(*this);
    const uint16_t year = association_recipes::template_year;
    CUP_ROUND round(year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 4;
    round.fixture_kind = 4;
    round.replays = 0;

    round.set_stage_name(semi_finals);
    if (first_season) {
        // The draw falls on the day of the league's last round in premier_recipe, here and in the
        // later seasons' branch; move the two together.
        round.set_draw_date(1200, 28, january, year + 1, sunday);
        round.set_match_date(1930, 31, january, year + 1, wednesday, false);
    } else {
        round.set_draw_date(1200, 12, november, year, sunday);
        round.set_match_date(1930, 15, november, year, wednesday, false);
    }
    round.legs = 2;
    // Wednesday plus four days is a Sunday: 31 January leads to 4 February, 15 November to 19
    // November, a week before the later seasons' final.
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1500;
    round.first_match_rules = 0;
    round.second_match_rules = 3;
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 4;
    round.venue_code = venue_codes::home_ground;
    round.set_fate_codes(0, 6, 6, 6);
    round.set_fate_codes(1, 8, 8, 6);
    round.add_fate_override(0, 1, 3, 1);
    round.add_fate_override(1, 3, 3, 1);
    round.add_to_settings();

    CUP_ROUND final(year, *this, *settings);
    final.substitution_rule = 1;
    final.draw_flags = 4;
    final.fixture_kind = 4;
    final.replays = 0;
    final.set_stage_name(final_round);
    // Drawn on the evening of the semi-finals' second legs.
    final.set_draw_date_after_round(2000, semi_finals, 0);
    if (first_season)
        final.set_match_date(1500, 10, february, year + 1, sunday, false);
    else
        final.set_match_date(1500, 26, november, year, sunday, false);
    final.legs = 1;
    final.first_match_rules = 3;
    final.team_count = 2;
    final.tie_count = 1;
    // Nobody joins here: the two semi-final winners fill the one tie.
    final.new_entrants = 0;
    final.venue_code = 16;
    final.set_fate_codes(0, 6, 6, 6);
    final.set_fate_codes(1, 8, 8, 8);
    final.add_fate_override(0, 1, 1, 1);
    final.add_fate_override(1, 3, 3, 3);
    final.add_to_settings();

    // The Premier Division's club stays up by winning the final and goes down by losing
    // either tie; the First Division club that wins the final goes up.
    const int32_t premier = ire_ids::premier_division;
    const int32_t first = ire_ids::first_division;
    // The second argument is 0 for a tie's winner and 1 for its loser. The last is the club's
    // fate: 6 leaves it in its league, 4 sends it down and 1 takes it up. A First Division club
    // losing the final therefore gets 6 and stays.
    settings->add_round_set_league_fate(semi_finals, 0, premier, 0, 0, 6);
    settings->add_round_set_league_fate(final_round, 0, premier, 0, 0, 6);
    settings->add_round_set_league_fate(final_round, 1, premier, 0, 0, 4);
    settings->add_round_set_league_fate(semi_finals, 1, premier, 0, 0, 4);
    settings->add_round_set_league_fate(semi_finals, 1, first, 0, 0, 6);
    settings->add_round_set_league_fate(final_round, 0, first, 0, 0, 1);
    settings->add_round_set_league_fate(final_round, 1, first, 0, 0, 6);
    return settings;
}

IRE_FIRST::IRE_FIRST() : IRE_LEAGUE(ire_ids::first_division, comp_types::lower_league, 1, 1, august, november) {}

// Only the table has settings here; those of the play-off come from IRE_PREM, which owns that
// stage.
STAGE_SETTINGS *IRE_FIRST::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    return association_recipes::build_league_settings(*this, first_division_recipe(is_first_season(*this)),
                                                      team_count);
}

// Needs no check of the Premier Division's table: build_playoff makes it and, if that table is
// still running, leaves the work to the Premier Division's own finish.
void IRE_FIRST::on_stage_finished(STAGE *stage)
{
    if (!stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    if (auto *premier = dynamic_cast<IRE_PREM *>(find_comp_by_id(ire_ids::premier_division)))
        premier->build_playoff();
}
