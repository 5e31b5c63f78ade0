/*
 * Sets up two knockout cups between clubs of different continents. In both, create_first_stages
 * gathers the entrants and hands them to a single stage with index 0, or leaves the season without
 * a stage when entrants are lacking, and create_stage_settings describes that stage's rounds. The
 * pan-American cup looks its match days up in the templates from add_round_dates, so round names
 * and leg parts must agree between the two methods. The intercontinental cup writes its one match
 * day straight into the round. The order of the entrant list matters: it separates the halves in
 * one cup and puts the South American holder first in the other.
 */
#include "rules/wwclub_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/eur_seeding.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_nation.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"
#include "rules/sam_comps.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

namespace {

constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
// Stage names.
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t north_america = 4;
constexpr int32_t south_america = 6;
constexpr int32_t brazil = 1649;
constexpr int32_t argentina = 1651;
// Sixteen: places 0 to 15 of the entrant list are the first half, 16 to 31 the second.
constexpr int16_t half = WWCLUB_PANAMERICANA::entry_count / 2;

bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

// The nations whose clubs fill the second half, with their places, in the order taken.
const struct
{
    int32_t nation;
    // The places add up to 4 + 2 + 2 + 2 + 2 + 1 + 1 + 1 + 1 = 16, exactly one half; a change to
    // one row needs a matching change in another to keep 32 entrants.
    int32_t places;
} second_half[] = {{379, 4}, {1653, 2}, {1654, 2}, {1656, 2}, {390, 2}, {1658, 1}, {366, 1}, {376, 1}, {389, 1}};

} // namespace

WWCLUB_PANAMERICANA::WWCLUB_PANAMERICANA()
    : ACTUAL_COMP(wwclub_comp_ids::panamericana, comp_types::other_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = december;
    window_end_year_offset = 0;
    set_stage_count(1);
}

int16_t WWCLUB_PANAMERICANA::list_continents(ARRAY<CONTINENT *, int8_t> &list) const
{
    list.clear(false, false);
    // A continent missing from the database is passed over, so the answer can be below two.
    for (const int32_t id : {north_america, south_america})
        if (CONTINENT *continent = find_continent_by_id(id))
            list.add(continent);
    return list.get_count();
}

int32_t WWCLUB_PANAMERICANA::add_nation_teams(int32_t nation_id, int32_t n, ARRAY<TEAM *, int16_t> &list)
{
    // The lookup is made for Brazil and Argentina alone. Any other nation leaves the pointer null
    // and so takes the general selection below, as do these two when they are not modelled.
    const NATION *nation = nation_id == brazil || nation_id == argentina ? find_nation_by_id(nation_id) : nullptr;
    if (!nation || !nation->is_modelled())
        return select_comp_teams(-1, list, n, nation_id, false, -1, true);
    std::vector<TEAM *> candidates;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // Without a database or a team table the loop does not run, and the method answers 0 with the
    // list unchanged.
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        // National sides are records of the same table and have to be filtered out; clubs already
        // in a continental cup are left to it.
        if (team && team->get_nation() == nation && !team->is_national() && !team->get_continental_cup())
            candidates.push_back(team);
    }
    // Best last league position first, whatever the division; a club that finished nowhere
    // (255) last.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TEAM *a, const TEAM *b) {
        // The sort is stable, so clubs with equal positions, such as the champions of two
        // divisions, stay in table order and the choice is repeatable.
        return a->get_last_position() < b->get_last_position();
    });
    int32_t added = 0;
    // A club already listed is passed over without using up a place. With an Argentine holder in
    // the list and n = 4, four further Argentine clubs join it and the nation has five. An add
    // that fails is not counted either.
    for (size_t i = 0; i < candidates.size() && added < n; ++i)
        if (!is_listed(list, candidates[i]) && list.add(candidates[i]) >= 0)
            ++added;
    return added;
}

void WWCLUB_PANAMERICANA::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> list;
    // The holder goes in before any nation is asked, so that the later selections can see it and
    // not enter it twice. A holder already busy in a continental cup is left out.
    if (TEAM *holder = continental_club_cups::holder_of(wwclub_comp_ids::panamericana);
        holder && !holder->get_continental_cup())
        list.add(holder);
    add_nation_teams(argentina, 4, list);
    add_nation_teams(brazil, 4, list);
    for (const int32_t nation : {1652, 1655, 1657})
        select_comp_teams(-1, list, 2, nation, false, -1, true);
    // With every nation supplying its share the list stands at 1 + 4 + 4 + 3 * 2 = 15 with a
    // holder and 14 without, so nation 1650 sends one or two clubs. It also covers places the
    // others left open, which keeps the second half from starting before place 16.
    if (list.get_count() < half)
        select_comp_teams(-1, list, half - list.get_count(), 1650, false, -1, true);
    for (const auto &row : second_half)
        add_nation_teams(row.nation, row.places, list);
    // Each half is shuffled apart: no club of the first sixteen changes places with one of
    // the last.
    association_recipes::shuffle_range(list, 0, half - 1);
    // The bounds are inclusive, places 16 to 31 here.
    association_recipes::shuffle_range(list, half, entry_count - 1);
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its knockout cup");
        return;
    }
    // The competition takes the stage over when add_stage succeeds; on failure it still belongs to
    // this method and is deleted. A failed allocation leaves the cup without a stage.
    auto *cup = new (std::nothrow) CUP_STAGE(0, list, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *WWCLUB_PANAMERICANA::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, entry_count, team_count);
    if (!settings)
        return nullptr;
    // The rounds halve from 32 to 2, with ties at half the teams. All 32 clubs enter in the first
    // round, so the later rows bring in nobody new. Winner and loser sums are set for the final
    // alone.
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        int32_t winner_prize, loser_prize, prize;
    } rounds[] = {
        {first_round, 32, 16, 32, 0, 0, 100000}, {second_round, 16, 8, 0, 0, 0, 100000},
        {quarter_finals, 8, 4, 0, 0, 0, 200000}, {semi_finals, 4, 2, 0, 0, 0, 400000},
        {final_round, 2, 1, 0, 1500000, 750000, 0},
    };
    // One round object serves all five rounds: its values are overwritten on each pass and then
    // added to the settings.
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.legs = 2;
        round.draw_flags = 4;
        round.fixture_kind = 7;
        round.substitution_rule = 0;
        round.first_match_rules = 0;
        // Level ties are settled in the second leg, so the first leg has no deciding rule of its
        // own.
        round.second_match_rules = 2;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        // The first round has no earlier round to count from and needs a fixed draw date. The
        // later draws follow the round before by two days at noon: second legs on 30 August put
        // the next draw on 1 September, ahead of the first legs on 6 September. The final is drawn
        // at 21:00 on the day of the semi-finals' second legs.
        if (previous < 0)
            round.set_draw_date(1200, 2, august, association_recipes::template_year, wednesday);
        else if (r.name == final_round)
            round.set_draw_date_after_round(2100, previous, 0);
        else
            round.set_draw_date_after_round(1200, previous, 2);
        // Parts 3 and 4 are the first and second legs in add_round_dates; a round without both
        // entries there would have no dates to find.
        round.set_match_dates_from_template(r.name, 3, r.name, 4);
        round.set_prize_money(r.winner_prize, r.loser_prize, r.prize);
        round.add_to_settings();
        previous = r.name;
    }
    return settings;
}

void WWCLUB_PANAMERICANA::add_round_dates()
{
    using association_recipes::ROUND_DATE;
    // Months count from 0, so the 9 of the quarter-finals is October. The two legs of a round lie
    // a week apart.
    const ROUND_DATE dates[] = {
        {1930, wednesday, 23, august, first_round, 3, 1, 100, 100},
        {1930, wednesday, 30, august, first_round, 4, 1, 100, 100},
        {1930, wednesday, 6, september, second_round, 3, 1, 100, 100},
        {1930, wednesday, 13, september, second_round, 4, 1, 100, 100},
        {1930, wednesday, 11, 9, quarter_finals, 3, 1, 100, 100},
        {1930, wednesday, 18, 9, quarter_finals, 4, 1, 100, 100},
        {1930, wednesday, 8, november, semi_finals, 3, 1, 100, 100},
        {1930, wednesday, 15, november, semi_finals, 4, 1, 100, 100},
        {1930, wednesday, 6, december, final_round, 3, 1, 100, 100},
        {1930, wednesday, 13, december, final_round, 4, 1, 100, 100},
    };
    association_recipes::add_round_date_template(*this, dates, static_cast<int32_t>(std::size(dates)));
}

WWCLUB_INTERCONTINENTAL_CUP::WWCLUB_INTERCONTINENTAL_CUP()
    : ACTUAL_COMP(wwclub_comp_ids::intercontinental_cup, comp_types::super_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = september;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void WWCLUB_INTERCONTINENTAL_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> holders;
    // The South American cup is asked first, which puts its holder at the head of the list as the
    // home side. A title without a holder adds nothing, and the check below then ends the setup.
    for (const int32_t id : {sam_comp_ids::champions_cup, european_comp_ids::champions_league})
        if (TEAM *holder = continental_club_cups::holder_of(id))
            holders.add(holder);
    if (!association_recipes::check_super_cup_entrants(*this, holders))
        return;
    auto *cup = new (std::nothrow) CUP_STAGE(0, holders, nullptr, false);
    if (cup && !add_stage(cup, true))
        delete cup;
}

STAGE_SETTINGS *WWCLUB_INTERCONTINENTAL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    // Always the two holders, whatever count is asked for.
    settings->team_count = 2;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.set_stage_name(-1);
    round.legs = 1;
    round.draw_flags = 0;
    round.fixture_kind = 5;
    round.substitution_rule = 1;
    // A single match has to produce a winner, so the deciding rule sits on the first match here
    // and not on a second leg.
    round.first_match_rules = 2;
    round.venue_code = venue_codes::national_ground;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.set_draw_date(1200, 21, november, association_recipes::template_year, friday);
    // The day is given outright, which is why this cup registers no round-date templates.
    round.set_match_date(1400, 5, december, association_recipes::template_year, friday, false);
    round.set_prize_money(0, 0, 0);
    round.add_to_settings();
    return settings;
}
