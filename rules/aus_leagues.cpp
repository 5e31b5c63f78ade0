/*
 * Runs a league season in three stages: a double round-robin table, a smaller finals table and one
 * deciding match. create_first_stages builds the first stage, and on_stage_finished builds the
 * later ones from the qualifiers of the table that has just ended, checking how many stages exist
 * so that none is built twice. create_stage_settings supplies rules and dates, from the phases
 * table for the two leagues and from a cup round for the last match. Stages are linked by name id,
 * so the id in a table's qualification must be the one asked for when that table finishes.
 */
#include "rules/aus_leagues.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/cash.h"
#include "rules/association_recipes.h"

#include <iterator>
#include <new>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero but days from one, so 22 September is day 22 of month 8.
constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t september = 8;

// The first two indexes also pick rows of the phases table, so they must keep the order of its
// rows.
constexpr int8_t regular_season = 0;
constexpr int8_t finals_series = 1;
constexpr int8_t grand_final = 2;

constexpr uint8_t qualified = row_fates::qualified;
// The fate that makes a club champions in a table.
constexpr uint8_t champions = 255;
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint8_t grand_final_fixture_kind = 5;

// One league stage of the season: its size, name, places and period.
struct LEAGUE_PHASE
{
    // At most 13, the size of the arrays in set_standing_tables.
    int8_t teams;
    int32_t stage_name_id;
    uint16_t flags;
    // Equals the size of the stage that follows: 6 clubs go on to the finals series of 6, and 2 to
    // the grand final.
    uint8_t qualifying_places;
    uint8_t substitution_rule;
    // on_stage_finished asks the finished table for its qualifiers under this same id.
    int32_t next_stage_name_id;
    association_recipes::TEMPLATE_DAY first;
    association_recipes::TEMPLATE_DAY last;
    // The one round on a fixed day, at 20:00.
    int8_t fixed_day;
    int8_t fixed_month;
};

// Indexed by stage index. The grand final has no row because it is a cup stage with settings of
// its own.
const LEAGUE_PHASE phases[] = {
    {13,
     aus_ids::regular_season_name,
     league_flags::top_zone_qualification | league_flags::minor_champions,
     6,
     5,
     aus_ids::finals_series_name,
     {friday, 22, september},
     {sunday, 18, march},
     26,
     january},
    {6,
     aus_ids::finals_series_name,
     league_flags::top_zone_qualification,
     2,
     3,
     aus_ids::grand_final_name,
     {friday, 23, march},
     {sunday, 27, may},
     25,
     april},
};

// The standing tables of a phase: a club within the qualifying places may still finish
// anywhere in them, one below only in its own place.
void set_standing_tables(LEAGUE_SETTINGS &settings, const LEAGUE_PHASE &phase)
{
    uint8_t current[13] = {};
    uint8_t best[13] = {};
    uint8_t worst[13] = {};
    // Places count from zero. With 6 clubs and 2 qualifying places, places 0 and 1 get best 0 and
    // worst 1, while place 3 gets 3 in all three tables.
    for (int32_t i = 0; i < phase.teams; ++i) {
        const auto place = static_cast<uint8_t>(i);
        const bool qualifying = i < phase.qualifying_places;
        current[i] = place;
        best[i] = qualifying ? 0 : place;
        worst[i] = qualifying ? static_cast<uint8_t>(phase.qualifying_places - 1) : place;
    }
    settings.set_fixture_orders(current, best, worst);
}

// Fills the rules, the qualification and the dates from a single phase row, so both league stages
// share this code. Returns null when memory runs out.
LEAGUE_SETTINGS *phase_settings(ACTUAL_COMP &comp, const LEAGUE_PHASE &phase)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(phase.stage_name_id);
    settings->match_rules = 0;
    settings->meetings = 2;
    settings->team_count = phase.teams;
    for (const uint8_t rule : {tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head})
        settings->add_tie_rule(rule);
    settings->flags = phase.flags;
    settings->promotion_places = phase.qualifying_places;
    settings->upper_playoff_places = 0;
    settings->lower_playoff_places = 0;
    settings->relegation_places = 0;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->loss_points = 0;
    settings->fixture_kind = 2;
    settings->fixed_round_order = 0;
    settings->tv_final_dates_left_out = 0;
    settings->substitution_rule = phase.substitution_rule;
    set_standing_tables(*settings, phase);
    settings->add_qualification(qualified, NEXT_STAGE_INFO(phase.next_stage_name_id));

    LEAGUE_DATE_BUILDER builder(template_year, comp, *settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(phase.first.weekday, phase.first.day, phase.first.month,
                          association_recipes::template_year_of(phase.first.month));
    period.set_end_date(phase.last.weekday, phase.last.day, phase.last.month,
                        association_recipes::template_year_of(phase.last.month));
    period.set_meetings(settings->meetings);
    period.reserved_date_mode = 1;
    period.add_kick_off_time(saturday, -1);
    period.add_kick_off_time(wednesday, -1);
    builder.add_fixed_date(phase.fixed_day, phase.fixed_month,
                           association_recipes::template_year_of(phase.fixed_month), 2000, 0,
                           venue_codes::competition_choice);
    builder.create_match_dates(period);
    // Every round asks the league for its ground, so the shared grounds serve the season.
    LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    // Has to follow create_match_dates, because the loop marks the dates that call has made.
    for (int32_t i = 0; i < dates.get_count(); ++i)
        dates.get(i)->venue_code = venue_codes::competition_choice;
    return settings;
}

// The final is a cup of one round with one tie over one leg. Null from start_cup_settings is
// passed on to the caller.
CUP_SETTINGS *grand_final_settings(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 2;
    CUP_ROUND round(template_year, comp, *settings);
    round.set_stage_name(aus_ids::grand_final_name);
    round.set_draw_date(1200, 26, may, 2001, saturday);
    // A week after 27 May, the last day of the finals series' period.
    round.set_match_date(1500, 3, june, 2001, sunday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    // The first drawn is at home, and the list is the finals series' order.
    round.draw_flags = cup_draw_flags::side_0_first | cup_draw_flags::fixed;
    round.first_match_rules = extra_time_and_penalties;
    round.fixture_kind = grand_final_fixture_kind;
    round.venue_code = venue_codes::competition_choice;
    round.replays = 0;
    round.legs = 1;
    round.substitution_rule = 3;
    round.set_fate_codes(cup_sides::winner, 0, 0, 0);
    round.set_fate_codes(cup_sides::loser, 1, 1, 1);
    round.set_prize_money(aus_dollars_in_base_units(aus_money::grand_final_winner_prize),
                          aus_dollars_in_base_units(aus_money::grand_final_loser_prize), 0);
    // Comes after the round's fields are set, so that the settings receive the finished round.
    round.add_to_settings();
    // The title goes back to the regular season's table: a club that came fourth there is marked
    // champion if it wins this match.
    settings->add_round_set_league_fate(aus_ids::grand_final_name, cup_sides::winner, aus_ids::league, 0,
                                        regular_season, champions);
    return settings;
}

// Takes over the stage: the competition keeps it if add_stage accepts it, otherwise it is deleted
// here. A null stage from a failed allocation is ignored.
void add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Null when there is no database, no stadium table, no record with this id, or a record of another
// type.
STADIUM *find_stadium(int32_t id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    return stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(id)) : nullptr;
}

// The shared ground of a home side's match; -1 its own.
int32_t shared_ground_of(int32_t home, int32_t away)
{
    switch (home) {
    case 122993:
    case 123007:
        return 123000;
    case 122994:
    case 123004:
        return 426465;
    case 122997:
    case 123005:
        return 425197;
    case 123001:
        return 426509;
    // This club moves only against the listed opponents: at home to 122999 it plays at the shared
    // ground, while any other visitor, or an unknown one passed as -1, leaves it at its own.
    case aus_ids::sharing_club_side:
        for (const int32_t opponent : {122997, 122993, 123007, 122999, 123009})
            if (away == opponent)
                return aus_ids::shared_ground;
        return -1;
    default:
        return -1;
    }
}

} // namespace

int32_t aus_dollars_in_base_units(int64_t dollars)
{
    CASH cash;
    cash.set_from_converted(dollars, aus_money::dollars);
    return cash.get_amount();
}

// The window runs from September of the starting year to June of the next, which takes in both the
// first round in late September and the grand final on 3 June.
AUS_NSL::AUS_NSL() : ACTUAL_COMP(aus_ids::league, comp_types::top_league, 0)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    discipline_rules_index = 0;
    fixture_rules_index = 0;
    // Sets one bit and keeps whatever other options the base constructor has chosen.
    option_flags = static_cast<uint8_t>(option_flags | 0x01);
    set_stage_count(3);
}

void AUS_NSL::create_first_stages(bool)
{
    // A season that reached its finals left set 1 in force, so each new one goes back to set 0.
    set_discipline_rules_index(0);
    // Restores the full count, since on_stage_finished cuts it to 1 or 2 when a season ends early.
    set_stage_count(3);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(aus_ids::league, &teams, -1, false);
    add_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(regular_season, teams, nullptr));
}

STAGE_SETTINGS *AUS_NSL::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index == regular_season || stage_index == finals_series) {
        const LEAGUE_PHASE &phase = phases[stage_index];
        // A count of -1 is replaced by the phase's own size, 13 or 6; any other count is left as
        // the caller gave it.
        if (team_count == -1)
            team_count = phase.teams;
        return phase_settings(*this, phase);
    }
    if (stage_index == grand_final)
        return grand_final_settings(*this, team_count);
    return nullptr;
}

void AUS_NSL::on_stage_finished(STAGE *stage)
{
    // The grand final is a CUP_STAGE, so the cast gives null and nothing follows it.
    auto *table = dynamic_cast<LEAGUE_STAGE *>(stage);
    if (!table)
        return;
    // The stage count is the guard against repeats: once the finals series has been added it is 2,
    // and a second call for the regular season does nothing.
    if (table->get_index() == regular_season && get_stage_list_count() == 1) {
        set_discipline_rules_index(1);
        ARRAY<TEAM *, int16_t> teams;
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(aus_ids::finals_series_name), teams, 255);
        if (teams.get_count() == 0) {
            // Nobody goes on: the season ends with the regular season.
            set_stage_count(1);
            return;
        }
        auto *finals = new (std::nothrow) LEAGUE_STAGE(finals_series, teams, nullptr);
        // add_or_drop is not used here because the steps below need to know that the finals were
        // accepted: points and prize are given only then.
        if (!finals || !add_stage(finals, true)) {
            delete finals;
            return;
        }
        // The regular season's first two start the finals series on six and three points.
        ARRAY<uint8_t, int16_t> start_points;
        // One entry for each club of the regular season's table, not just the six qualifiers: 6,
        // 3, then eleven zeros.
        for (int32_t i = 0; i < table->get_team_count(); ++i)
            start_points.add(static_cast<uint8_t>(i == 0 ? 6 : i == 1 ? 3 : 0));
        table->carry_over_table(*finals, &start_points, false, 100);
        pay_stage_prize(teams.get(0), aus_dollars_in_base_units(aus_money::minor_champions_prize), table);
        return;
    }
    if (table->get_index() == finals_series && get_stage_list_count() == 2) {
        ARRAY<TEAM *, int16_t> teams;
        table->get_teams_for_next_stage(NEXT_STAGE_INFO(aus_ids::grand_final_name), teams, 255);
        // A final needs two clubs, so a single qualifier ends the season just as none would.
        if (teams.get_count() < 2) {
            // No pair for a grand final: the season ends with the finals series.
            set_stage_count(2);
            return;
        }
        // The order of the list matters: the draw is fixed with the first club at home, so the
        // finals series' leader hosts.
        add_or_drop(*this, new (std::nothrow) CUP_STAGE(grand_final, teams, nullptr, false));
    }
}

// True means the venue has been set on the fixture; false means the league declines. The venue
// code is left untouched in both cases.
bool AUS_NSL::choose_venue(FIXTURE *fixture, uint8_t &)
{
    if (!fixture || !fixture->home_team)
        return false;
    const int32_t away = fixture->away_team ? fixture->away_team->get_unique_id() : -1;
    const int32_t ground_id = shared_ground_of(fixture->home_team->get_unique_id(), away);
    if (ground_id == -1)
        return false;
    // A ground the world does not hold leaves the home side's own, which the stadium
    // manager gives when the league declines.
    STADIUM *ground = find_stadium(ground_id);
    if (!ground)
        return false;
    fixture->venue = ground;
    return true;
}

// The count is written before any other test, so a caller may pass no description and ask only for
// the number of rows. Positions from 13 up are refused.
bool AUS_NSL::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    constexpr uint8_t row_count = 13;
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    // Positions count from zero, so 0 to 5 are the six finals places and 6 to 12 carry no stage
    // name.
    if (position == 0)
        *description = {1, aus_ids::grand_final_name, 0, 0};
    else if (position <= 5)
        *description = {1, aus_ids::finals_series_name, 1, 0};
    else
        *description = {1, -1, 9, 0};
    return true;
}

bool AUS_NSL::load(const FOLDER &folder)
{
    const bool loaded = ACTUAL_COMP::load(folder);
    const STAGE *regular = get_stage(regular_season);
    // Worked out after the base load, because it reads the loaded stages. The test for a finished
    // regular season covers a season that has no finals stage, where on_stage_finished had also
    // switched to set 1.
    set_discipline_rules_index(get_stage_list_count() > 1 || (regular && regular->is_finished()) ? 1 : 0);
    return loaded;
}
