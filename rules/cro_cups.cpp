/*
 * Builds two knockout competitions: a cup of 48 clubs over six rounds, and a one-match super cup
 * between the recorded winners of the league and that cup. For each, create_first_stages picks the
 * entrants for a single CUP_STAGE and create_stage_settings describes its rounds. The cup's shape
 * comes from cup_rows and its match days from cup_dates, joined by stage name id, so the two
 * tables must change together. The cup's final is set up with two legs; once both finalists are
 * known, settle_final makes it one match if their grounds share a city.
 */
#include "rules/cro_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "rules/association_recipes.h"
#include "rules/cro_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;

// The sum of the new entrants in cup_rows: 32 in the first round and 16 in the second.
constexpr int16_t cup_teams = 48;
constexpr int32_t third_level_entrants = 12;
// The mixing draws two of 23 places from the 13th entry on, 24 times.
constexpr int32_t mixed_places = 23;
constexpr int32_t mixings = 24;
constexpr int32_t final_round = 20;
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t penalties = 2;
// Extra time, penalties and a golden goal.
constexpr uint16_t golden_goal = 35;
constexpr uint8_t seven_substitutes = 0;
// The last part of the levels kept free of the later rounds.
constexpr uint8_t level_ten = 10;
// A round of two legs plays on its template's parts 3 and 4.
constexpr int8_t first_leg = 3;
constexpr int8_t second_leg = 4;

// One round of the cup. A row's teams are the ties of the row before plus its new entrants, and
// its ties are half its teams.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint8_t legs;
};

// The second row, for example, takes 16 winners and 16 new clubs, 32 in all, for 16 ties. The
// order of the rows matters too, because some rounds are drawn relative to the row above.
const CUP_ROW cup_rows[] = {
    {28, 32, 16, 32, 1}, {6, 32, 16, 16, 1}, {7, 16, 8, 0, 1},
    {17, 8, 4, 0, 2},    {18, 4, 2, 0, 2},   {final_round, 2, 1, 0, 2},
};

// Each round of cup_rows needs its days here under the same stage name id: one row for a single
// match, two for a pair of legs. Three single rounds and three of two legs make nine rows.
const ROUND_DATE cup_dates[] = {
    {1930, wednesday, 30, august, 28, -1, 1, 255, -1},
    {1930, wednesday, 13, september, 6, -1, 1, 255, -1},
    {1930, wednesday, 8, november, 7, -1, 1, level_ten, level_ten},
    {1930, wednesday, 7, march, 17, first_leg, 1, level_ten, level_ten},
    {1930, wednesday, 21, march, 17, second_leg, 1, level_ten, level_ten},
    {1930, wednesday, 18, april, 18, first_leg, 1, level_ten, level_ten},
    {1930, wednesday, 25, april, 18, second_leg, 1, level_ten, level_ten},
    {1930, wednesday, 23, may, final_round, first_leg, 1, level_ten, level_ten},
    {1930, wednesday, 6, june, final_round, second_leg, 1, level_ten, level_ten},
};

const CITY *ground_city(const TEAM *team)
{
    const STADIUM *ground = team ? team->get_stadium() : nullptr;
    return ground ? ground->get_city() : nullptr;
}

TEAM *recorded_champion(int32_t comp_id)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

} // namespace

CRO_CUP::CRO_CUP() : ACTUAL_COMP(cro_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = june;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    set_stage_count(1);
}

// Lists the third level first, then the second divisions, then the first division. That order
// matters because the exchanges below work on positions, not on a club's level.
void CRO_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    const NATION *nation = get_nation();
    select_comp_teams(cro_ids::third_level, teams, third_level_entrants, nation ? nation->get_unique_id() : -1, true,
                      -1, false);
    for (const int32_t id : cro_ids::second_divisions)
        pick_random_comp_teams(id, &teams, -1, false);
    pick_random_comp_teams(cro_ids::first_division, &teams, -1, false);
    association_recipes::complete_entrants(*this, teams, cup_teams);
    // The third level's twelve keep the first places and the first division's clubs the
    // last, who enter in the second round; an exchange reaching past a short list is left
    // out.
    RANDOM random;
    // With a full list the exchanges reach indexes 12 to 34 only: 12 + 0 up to 12 + 22. Indexes 0
    // to 11 and 35 to 47 never move, and drawing the same place twice changes nothing.
    for (int32_t k = 0; k < mixings; ++k) {
        const int32_t i = random.get_number(mixed_places);
        const int32_t j = random.get_number(mixed_places);
        const int32_t a = third_level_entrants + i;
        const int32_t b = third_level_entrants + j;
        if (i != j && a < teams.get_count() && b < teams.get_count())
            teams.swap(a, b);
    }
    // The seeds are worked out after the exchanges, so they follow the final order of the list.
    std::vector<uint8_t> seeds;
    association_recipes::set_cup_seeds_by_level(teams, seeds);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    // A stage that add_stage turns down still belongs to this method and is deleted here.
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *CRO_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    const auto next_year = static_cast<uint16_t>(template_year + 1);
    // One round object serves all six rows, so a value set for one row lasts until another
    // replaces it. Both branches on the legs therefore set the match rules and the fixture kind.
    CUP_ROUND round(template_year, *this, *settings);
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.set_prize_money(0, 0, 0);
    round.venue_code = venue_codes::home_ground;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        switch (row.stage_name_id) {
        case 28:
            round.set_draw_date(1200, 19, july, template_year, wednesday);
            break;
        case 17:
            round.set_draw_date(1200, 21, february, next_year, wednesday);
            break;
        case final_round:
            round.set_draw_date(1200, 12, april, next_year, thursday);
            break;
        // Stages 6, 7 and 18 are drawn relative to the row above, 6 after 28 for instance. The
        // table's first row must keep a case of its own, as it has no row above.
        default:
            round.set_draw_date_after_round(1200, (&row - 1)->stage_name_id, 7);
            break;
        }
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.legs = row.legs;
        round.draw_flags = row.stage_name_id == 18 || row.stage_name_id == final_round ? 0 : cup_draw_flags::seeded;
        if (row.legs == 2) {
            round.first_match_rules = 0;
            round.second_match_rules = penalties;
            round.fixture_kind = 5;
            round.set_replay_dates_from_template(row.stage_name_id);
        } else {
            round.first_match_rules = extra_time_and_penalties;
            round.second_match_rules = 0;
            round.fixture_kind = 3;
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        }
        round.add_to_settings();
    }
    return settings;
}

void CRO_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, sizeof cup_dates / sizeof cup_dates[0]);
}

// Only settle_final gives a round competition_choice, so this serves a final cut to one match. The
// fixture's round is not checked here, and without the ground the fixture is left as it was.
bool CRO_CUP::choose_venue(FIXTURE *fixture, uint8_t &)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(cro_ids::final_ground)) : nullptr;
    if (!fixture || !ground)
        return false;
    fixture->venue = ground;
    return true;
}

void CRO_CUP::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *stage = dynamic_cast<CUP_STAGE *>(cup_stage);
    if (stage && round)
        settle_final(*stage, *round);
}

// On the daily pass, rounds still waiting for their draw go through settle_final before the base
// class processes the stages, so the number of legs is settled first. Other passes go straight to
// the base class.
void CRO_CUP::process_stages(bool daily)
{
    auto *stage = daily && get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(get_stage(0)) : nullptr;
    for (int32_t r = 0; stage && r < stage->get_round_count(false); ++r) {
        CUP_ROUND *round = stage->get_round(r);
        if (round && (round->state & cup_round_states::draw_pending))
            settle_final(*stage, *round);
    }
    ACTUAL_COMP::process_stages(daily);
}

void CRO_CUP::settle_final(CUP_STAGE &stage, CUP_ROUND &round)
{
    // A final already cut to one leg is passed over, so on_stage_entrants and process_stages can
    // both reach it without changing it twice.
    if (!round.stage_name || round.stage_name->get_unique_id() != final_round || round.legs != 2)
        return;
    // Before the semi-finals are decided the round's sides still reach back to their four
    // clubs; only two placed clubs are the finalists.
    int32_t index = 0;
    while (index < stage.get_round_count(false) && stage.get_round(index) != &round)
        ++index;
    CUP_ENTRY_LIST entries;
    for (int32_t t = 0; t < round.tie_count; ++t)
        if (const CUP_TIE *tie = stage.get_tie(index, t))
            stage.collect_tie_teams(*tie, -1, entries);
    if (entries.get_count() != 2 || !entries.get(0)->team || !entries.get(1)->team)
        return;
    const CITY *first = ground_city(entries.get(0)->team);
    const CITY *second = ground_city(entries.get(1)->team);
    // Two unknown cities would compare equal, so the first is tested for null; the final then
    // keeps its two legs.
    if (!first || first != second)
        return;
    // These are the match rules a one-leg round gets in create_stage_settings: with no second leg,
    // this match has to produce the winner.
    round.legs = 1;
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.venue_code = venue_codes::competition_choice;
}

CRO_SUPER_CUP::CRO_SUPER_CUP() : ACTUAL_COMP(cro_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    set_stage_count(1);
}

void CRO_SUPER_CUP::create_first_stages(bool)
{
    // Needed on each call, because a season without a pair leaves the count at 0.
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The league's champion is listed ahead of the cup's winner. A club that won both is added
    // twice here and left for the check below to turn away.
    for (const int32_t id : {cro_ids::first_division, cro_ids::cup})
        if (TEAM *champion = recorded_champion(id))
            teams.add(champion);
    // A club that won both, or a season without both records, leaves no pair: the cup is
    // not played this season.
    if (!association_recipes::check_super_cup_entrants(*this, teams)) {
        set_stage_count(0);
        return;
    }
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *CRO_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(-1);
    round.set_draw_date(1200, 20, june, template_year, saturday);
    round.set_match_date(1500, 22, july, template_year, saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = cup_draw_flags::fixed;
    // There is one leg and no replay, so the first match's rules have to decide the cup.
    round.first_match_rules = golden_goal;
    round.fixture_kind = 5;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    round.venue_code = venue_codes::home_ground;
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}
