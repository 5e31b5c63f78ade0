/*
 * Builds three French knock-out cups on one pattern. For each, create_first_stages collects the
 * entrants into a single stage with index 0, create_stage_settings describes the rounds of that
 * stage, and add_round_dates supplies the match dates, which the rounds find by stage name. The
 * entrant list and the round table must agree on numbers, because clubs that join late stand
 * behind the first round's clubs in the list. Last season's recorded results shape two of the
 * cups: they settle who plays in FRE_CHARITY_CUP, and in FRE_CUP they change the size of the first
 * round.
 */
#include "rules/fre_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/fre_leagues.h"

#include <new>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0, weekdays above from 1 with Sunday first.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

// This is a stage name like the bare numbers in the round tables, not a count of rounds.
constexpr int32_t final_round = 20;
constexpr uint8_t national_ground = 2;
constexpr uint8_t competition_choice = 16;
// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
// Penalties straight after normal time.
constexpr uint16_t penalties = 2;

// Places a month in a season that runs from July to June: november (10) gives template_year, while
// january (0) and june (5) give the year after.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// The team a competition's last recorded season put in that place; none without one.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    // A missing database, table, competition or history ends in null here, as does an entry that
    // is not a TEAM. The place itself is not checked, so pass only COMP_HISTORY's own indices.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    const auto *comp = comps ? dynamic_cast<const COMP *>(comps->find_by_id(comp_id)) : nullptr;
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

// Skipping null lets callers pass recorded_team's result straight in without putting an empty
// entry in the list.
void add_team(ARRAY<TEAM *, int16_t> &teams, TEAM *team)
{
    if (team)
        teams.add(team);
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    // When add_stage refuses the stage, ownership stays here and it has to be deleted. Index 0 is
    // the one index the create_stage_settings methods answer with settings.
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// A knock-out round of one match with no replay, its date from the template.
void start_round(CUP_ROUND &round, int32_t stage_name, int16_t teams, int16_t new_entrants)
{
    // Sets only what the cups' rounds have in common. The caller still has to give
    // first_match_rules, draw_flags, fixture_kind and the draw, and may replace venue_code, all
    // before add_to_settings.
    round.set_stage_name(stage_name);
    round.team_count = teams;
    round.tie_count = static_cast<int16_t>(teams / 2);
    round.new_entrants = new_entrants;
    round.legs = 1;
    round.replays = 0;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.substitution_rule = 1;
    round.venue_code = 1;
    // The stage name is the key to the row in add_round_dates, so a round added to one table needs
    // its partner in the other.
    round.set_match_dates_from_template(stage_name, -1, -1, -1);
}

// The three televised slots of the national cup's later rounds, from the first given.
void add_cup_tv_slots(CUP_ROUND &round, int32_t first)
{
    const struct
    {
        int16_t kick_off;
        int8_t weekday;
    } slots[] = {{1500, saturday}, {1700, saturday}, {2000, sunday}};
    // Starting at 0 adds all three slots, 1 drops the 15:00 match, 2 leaves only Sunday at 20:00,
    // and 3 adds none.
    for (int32_t i = first; i < 3; ++i)
        round.add_tv_date(1, slots[i].kick_off, slots[i].weekday, 2, 1);
}

} // namespace

FRE_CUP_BASE::FRE_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    // The offsets count years from the season's first: november, 0 to may, 1 crosses the new year,
    // while july, 0 to july, 0 stays within one month.
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
}

FRE_CUP::FRE_CUP() : FRE_CUP_BASE(fre_ids::cup, comp_types::national_cup, november, 0, may, 1)
{
    // Only the winner takes the cup's continental place.
    set_cup_place_mode(0);
}

// Gives the cup holders only when they are outside the first division. Null therefore means either
// no recorded winner or a winner that enters with the first division anyway; holders without a
// division count as lower.
TEAM *FRE_CUP::get_lower_holders() const
{
    TEAM *holders = recorded_team(fre_ids::cup, COMP_HISTORY::winner);
    const COMP *division = holders ? holders->get_division() : nullptr;
    if (!holders || (division && division->get_unique_id() == fre_ids::first_division))
        return nullptr;
    return holders;
}

void FRE_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    TEAM *holders = get_lower_holders();
    // The first round: the lower leagues and the first teams of the pools, made up from
    // the large pool's first teams (best first, or at random when the holders come from
    // below the first division).
    const int32_t first_round = holders ? 172 : 176;
    ARRAY<TEAM *, int16_t> teams;
    if (!holders)
        pick_random_comp_teams(fre_ids::national, &teams, 0, true);
    else {
        pick_random_comp_teams(fre_ids::second_division, &teams, 0, true);
        pick_random_comp_teams(fre_ids::national, &teams, 0, true);
    }
    pick_random_comp_teams(fre_ids::amateur_pool, &teams, 0, true);
    for (const int32_t pool_id : fre_ids::regional_pools)
        pick_random_comp_teams(pool_id, &teams, 0, true);
    if (!holders)
        pick_random_comp_teams(fre_ids::second_division, &teams, 0, true);
    // The large pool is appended after the named competitions, as filler for places they leave
    // open, and the cut to first_round comes only after that.
    ARRAY<TEAM *, int16_t> pool;
    if (holders)
        pick_random_comp_teams(fre_ids::large_pool, &pool, 0, true);
    else
        select_comp_teams(fre_ids::large_pool, pool, first_round, -1, true, -1, false);
    for (int32_t i = 0; i < pool.get_count(); ++i)
        teams.add(pool.get(i));
    // The holders enter later; nobody is listed twice and the round holds no more than its
    // places, however many the pools have.
    for (int32_t i = teams.get_count() - 1; holders && i >= 0; --i)
        if (teams.get(i) == holders)
            teams.remove(i, false, true);
    // This cut must come before the first division is added. It fixes how many clubs stand ahead
    // of the late entrants, 172 or 176, the same figure create_stage_settings gives its first
    // round.
    ACTUAL_COMP::remove_duplicates_and_truncate(teams, first_round);
    // Then the first division, and the holders from elsewhere, at the third round.
    pick_random_comp_teams(fre_ids::first_division, &teams, 0, true);
    add_team(teams, holders);
    // The totals are 172 + 20 + the holders = 193, or 176 + 20 = 196.
    ACTUAL_COMP::remove_duplicates_and_truncate(teams, holders ? 193 : 196);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *FRE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The holders are looked up again rather than remembered, so the answer has to match the one
    // create_first_stages used; otherwise the list and the rounds would differ in size.
    const bool lower_holders = get_lower_holders() != nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(12, lower_holders ? 193 : 196, team_count);
    if (!settings)
        return nullptr;
    const int16_t first_round = lower_holders ? 172 : 176;
    // Both shapes meet at 64 clubs in the third row. With lower holders, 172 become 86, then 43,
    // and 21 join; without them, 176 become 88, then 44, and 20 join. From there the field halves
    // down to the final's 2.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        uint16_t draw_flags;
        int8_t draw_weekday;
        int8_t draw_day;
        uint8_t draw_month;
        int32_t winner_prize;
        int32_t loser_prize;
        int32_t first_tv_slot;
    } rounds[] = {
        {12, first_round, first_round, 1024, thursday, 16, november, 0, 0, 3},
        {13, static_cast<int16_t>(first_round / 2), 0, 1024, saturday, 2, december, 0, 0, 3},
        {14, 64, static_cast<int16_t>(lower_holders ? 21 : 20), 1, thursday, 21, december, 5000, 0, 0},
        {15, 32, 0, 1, sunday, 7, january, 60000, 0, 0},
        {16, 16, 0, 1, sunday, 28, january, 87500, 0, 0},
        {17, 8, 0, 1, sunday, 18, february, 180000, 0, 0},
        {18, 4, 0, 1, sunday, 18, march, 360000, 0, 1},
        {final_round, 2, 0, 1, saturday, 2, june, 1175000, 850000, 2},
    };
    int32_t index = 0;
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        start_round(round, entry.stage_name, entry.teams, entry.new_entrants);
        round.first_match_rules = extra_time_and_penalties;
        // The first five rows, stage names 12 to 16, get kind 3; the last three get 5.
        round.fixture_kind = index < 5 ? 3 : 5;
        round.draw_flags = entry.draw_flags;
        round.set_draw_date(1200, entry.draw_day, entry.draw_month, year_of(entry.draw_month), entry.draw_weekday);
        if (entry.winner_prize > 0 || entry.loser_prize > 0)
            round.set_prize_money(entry.winner_prize, entry.loser_prize, 0);
        add_cup_tv_slots(round, entry.first_tv_slot);
        // Replaces the venue code start_round has just set, so it cannot move above that call.
        if (entry.stage_name == final_round)
            round.venue_code = national_ground;
        round.add_to_settings();
        ++index;
    }
    return settings;
}

void FRE_CUP::add_round_dates()
{
    // The fifth value in a row is the stage name. These dates interlock with the draws in
    // create_stage_settings: round 14 is played on the Saturday nearest 6 January and round 15
    // drawn on the Sunday nearest 7 January, so move them together.
    static const ROUND_DATE dates[] = {
        {1500, saturday, 25, november, 12, -1, 1, 255, -1},   {1500, saturday, 16, december, 13, -1, 1, 255, -1},
        {2000, saturday, 6, january, 14, -1, 1, 255, -1},     {2000, saturday, 27, january, 15, -1, 1, 255, -1},
        {2000, saturday, 17, february, 16, -1, 1, 255, -1},   {2000, saturday, 17, march, 17, -1, 1, 255, -1},
        {2000, saturday, 28, april, 18, -1, 1, 255, -1},
        {2000, saturday, 3, june, final_round, -1, national_ground, 100, 100},
    };
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

FRE_LIGUE_CUP::FRE_LIGUE_CUP() : FRE_CUP_BASE(fre_ids::league_cup, comp_types::other_cup, october, 0, april, 1)
{
    set_cup_place_mode(0);
}

void FRE_LIGUE_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    select_comp_teams(fre_ids::large_pool, teams, 4, fre_ids::nation, true, -1, true);
    pick_random_comp_teams(fre_ids::second_division, &teams, 0, true);
    // The first division's clubs take the second round's twenty places.
    pick_random_comp_teams(fre_ids::first_division, &teams, 0, true);
    // The first round takes 24 clubs, 4 from the large pool and the rest from the second division.
    // With the first division's 20 behind them the list comes to 44.
    association_recipes::complete_entrants(*this, teams, 44);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *FRE_LIGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(28, 44, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 44;
    // The 24 starters leave 12 winners, which 20 new entrants bring to 32; after that each round
    // halves the field, 16, 8, 4 and 2. Up to the final only losers are paid, so a club collects
    // once, in the round where it goes out or in the final.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int32_t winner_prize;
        int32_t loser_prize;
    } rounds[] = {{28, 24, 24, 0, 68000},  {6, 32, 20, 0, 132000},  {7, 16, 0, 0, 215000},
                  {17, 8, 0, 0, 340000},   {18, 4, 0, 0, 535000},   {final_round, 2, 0, 1465000, 960000}};
    int32_t previous = -1;
    int32_t index = 0;
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        start_round(round, entry.stage_name, entry.teams, entry.new_entrants);
        round.first_match_rules = extra_time_and_penalties;
        round.draw_flags = 256;
        round.fixture_kind = index < 3 ? 3 : 5;
        // Only the first draw has a calendar date. Later ones hang on the round before, found by
        // its stage name; the names run 28, 6, 7, 17, so the previous one has to be carried along
        // rather than computed.
        if (previous == -1)
            round.set_draw_date(1200, 11, september, template_year, monday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        round.set_prize_money(entry.winner_prize, entry.loser_prize, 0);
        if (entry.stage_name == final_round)
            round.venue_code = national_ground;
        round.add_to_settings();
        previous = entry.stage_name;
        ++index;
    }
    return settings;
}

void FRE_LIGUE_CUP::add_round_dates()
{
    // Stage names 17, 18 and final_round also occur in FRE_CUP's dates; passing *this ties these
    // rows to this cup.
    static const ROUND_DATE dates[] = {
        {2000, friday, 13, october, 28, -1, 1, 255, -1},     {1500, saturday, 9, december, 6, -1, 1, 255, -1},
        {1500, saturday, 3, february, 7, -1, 1, 255, -1},    {1500, wednesday, 7, march, 17, -1, 1, 255, -1},
        {1500, wednesday, 18, april, 18, -1, 1, 255, -1},    {1500, saturday, 19, may, final_round, -1, 1, 255, -1},
    };
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

FRE_CHARITY_CUP::FRE_CHARITY_CUP() : FRE_CUP_BASE(fre_ids::super_cup, comp_types::other_cup, july, 0, july, 0) {}

void FRE_CHARITY_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    add_team(teams, recorded_team(fre_ids::first_division, COMP_HISTORY::winner));
    add_team(teams, recorded_team(fre_ids::cup, COMP_HISTORY::winner));
    // The league runner-up goes last as a third candidate. If one club won both league and cup,
    // the list reads A, A, B and still holds two different clubs.
    add_team(teams, recorded_team(fre_ids::first_division, COMP_HISTORY::runner_up));
    // Without acceptable entrants no stage is added, and the cup is not set up.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *FRE_CHARITY_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(final_round, 2, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 2;
    CUP_ROUND round(template_year, *this, *settings);
    start_round(round, final_round, 2, 2);
    round.draw_flags = 0;
    round.first_match_rules = penalties;
    round.fixture_kind = 5;
    round.set_prize_money(0, 0, 60000);
    round.set_draw_date(1200, 17, july, template_year, monday);
    round.add_tv_date(1, 2000, saturday, 2, 1);
    // Only the 2002 season uses competition_choice; other seasons keep the ordinary code 1.
    round.venue_code = get_season_year() == 2002 ? competition_choice : 1;
    round.add_to_settings();
    return settings;
}

void FRE_CHARITY_CUP::add_round_dates()
{
    static const ROUND_DATE dates[] = {{2000, saturday, 29, july, final_round, -1, 1, 255, -1}};
    // The count is written out as 1, so a second row would need it changed too.
    association_recipes::add_round_date_template(*this, dates, 1);
}

// Puts the fixture on the ground recorded under super_cup_ground. If the fixture, the database,
// its stadium table or the ground is missing, it returns false and changes nothing; venue_code is
// left as it was in either case.
bool FRE_CHARITY_CUP::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(fre_ids::super_cup_ground)) : nullptr;
    if (!fixture || !ground)
        return false;
    fixture->venue = ground;
    return true;
}
