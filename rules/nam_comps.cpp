/*
 * Runs a two-legged knock-out for sixteen clubs of the North American region, played from the 2003
 * season on. Creating the first stage gathers the entrants, puts them in one cup stage and marks
 * each club as taking part. The settings for that stage then describe four rounds, each drawn
 * after the one before. The entrant quotas and the table of rounds must agree, since the first
 * round expects exactly sixteen clubs.
 */
#include "rules/nam_comps.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/continental_club_cups.h"

#include <new>

namespace {

constexpr uint8_t october = 9;
constexpr uint8_t august = 7;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
// Stage names.
constexpr int32_t first_round = 6;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
// The nations of the region with one club each, in the order they are taken.
constexpr int32_t single_place_nations[] = {366, 376, 382, 370, 362, 373, 389, 377};
// Eight single places, four American and four Mexican make the 16 entrants of the first round.
constexpr int32_t united_states_places = 4;
constexpr int32_t mexican_places = 4;

// Compares pointers, so a club counts as listed only if it is the same team object.
bool is_listed(const ARRAY<TEAM *, int16_t> &list, const TEAM *team)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == team)
            return true;
    return false;
}

} // namespace

// The window runs from October of the season's first year to August of the next, and the whole cup
// is a single stage.
NAM_CHAMPIONS_CUP::NAM_CHAMPIONS_CUP() : ACTUAL_COMP(nam_comp_ids::champions_cup, comp_types::other_cup, -1)
{
    window_start_month = october;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 1;
    set_stage_count(1);
}

bool NAM_CHAMPIONS_CUP::is_held_this_season() const
{
    // 2003 is the first season held; 2002 itself is excluded.
    return get_season_year() > 2002;
}

void NAM_CHAMPIONS_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> list;
    for (const int32_t nation : single_place_nations)
        select_comp_teams(-1, list, 1, nation, true, -1, true);
    int32_t american = united_states_places;
    // The open cup's holder takes one of the four American places, leaving three to select. The
    // quota drops only once the holder has really been added, so a holder already listed or a
    // failed add still leaves four to fill.
    if (continental_club_cups::is_running(nam_comp_ids::usa_open_cup))
        if (TEAM *holder = continental_club_cups::holder_of(nam_comp_ids::usa_open_cup);
            holder && !is_listed(list, holder) && list.add(holder) >= 0)
            --american;
    select_comp_teams(-1, list, american, nam_comp_ids::united_states, true, -1, true);
    continental_club_cups::add_mexican_champions(*this, mexican_places, list);
    // With no entrants the season is skipped before any stage is made.
    if (list.get_count() == 0) {
        continental_club_cups::skip_season(*this, "no clubs for its knockout cup");
        return;
    }
    // The stage is deleted here if it could not be added, and the clubs are marked only after it
    // has been, so a failure leaves none of them tied to a cup without a stage.
    auto *cup = new (std::nothrow) CUP_STAGE(0, list, nullptr, false);
    if (!cup || !add_stage(cup, true)) {
        delete cup;
        return;
    }
    for (int32_t i = 0; i < list.get_count(); ++i)
        list.get(i)->set_continental_cup(this);
}

STAGE_SETTINGS *NAM_CHAMPIONS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // Stage 0 is the only one this cup has.
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, entry_count, team_count);
    if (!settings)
        return nullptr;
    // Months count from 0, so the first legs fall on 23 February, 15 March, 17 April and 5 May.
    // Teams halve from 16 to 2, and only the first round brings in new entrants. The final pays
    // its winner and loser separately; earlier rounds give a single amount.
    const struct
    {
        int32_t name;
        int16_t teams, ties, new_entrants;
        int8_t match_day, match_month;
        int32_t winner_prize, loser_prize, prize;
    } rounds[] = {
        {first_round, 16, 8, 16, 23, 1, 0, 0, 50000},
        {quarter_finals, 8, 4, 0, 15, 2, 0, 0, 100000},
        {semi_finals, 4, 2, 0, 17, 3, 0, 0, 200000},
        {final_round, 2, 1, 0, 5, 4, 1000000, 500000, 0},
    };
    // The rounds are played from January to May of the season's second calendar year, the
    // only months of its window (October to August) they can fall in: the dates below are
    // given in 2000, so the template season is the one before.
    constexpr uint16_t rounds_template_year = association_recipes::template_year - 1;
    CUP_ROUND round(rounds_template_year, *this, *settings);
    // Holds the name of the round added last, on which the next draw depends; negative means none
    // yet, so the first round gets a fixed draw date in January.
    int32_t previous = -1;
    for (const auto &r : rounds) {
        round.set_stage_name(r.name);
        round.legs = 2;
        round.days_between_legs = 7;
        round.second_leg_kick_off = 1930;
        round.draw_flags = 8;
        round.fixture_kind = 2;
        round.substitution_rule = 0;
        round.first_match_rules = 0;
        round.second_match_rules = 47;
        round.team_count = r.teams;
        round.tie_count = r.ties;
        round.new_entrants = r.new_entrants;
        if (previous < 0)
            round.set_draw_date(1200, 10, 0, association_recipes::template_year, monday);
        else if (r.name == final_round)
            round.set_draw_date_after_round(2100, previous, 0);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        round.set_match_date(1930, r.match_day, r.match_month, association_recipes::template_year, wednesday,
                             false);
        round.set_prize_money(r.winner_prize, r.loser_prize, r.prize);
        round.add_to_settings();
        previous = r.name;
    }
    settings->set_round_fate_codes(0, 0);
    // Losers of all four rounds and the final's winner cover every entrant once: 8 + 4 + 2 + 1
    // losers and 1 winner make 16.
    for (const int32_t name : {first_round, quarter_finals, semi_finals, final_round})
        settings->add_round_set_continental_cup(name, cup_sides::loser, -1);
    settings->add_round_set_continental_cup(final_round, cup_sides::winner, -1);
    return settings;
}
