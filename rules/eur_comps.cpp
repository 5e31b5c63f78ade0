#include "rules/eur_comps.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/eur_seeding.h"
#include "competitions/find_comp.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"

#include <new>

namespace {

constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
// Waits for the seeding's allocation; starts as soon as the season is set up.
constexpr int16_t awaits_seeding = -2;
constexpr int16_t starts_at_once = -1;
constexpr int8_t friday = 6;

// The winner its history names last, or none.
TEAM *last_winner(int32_t comp_id)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
}

} // namespace

EUR_SEEDED_CUP::EUR_SEEDED_CUP(int32_t unique_id, uint8_t flags, int8_t fixture_rules, int8_t planned_stages)
    : ACTUAL_COMP(unique_id, comp_types::other_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = fixture_rules;
    option_flags = flags;
    set_start_day(awaits_seeding);
    set_stage_count(planned_stages);
}

uint8_t EUR_SEEDED_CUP::on_team_out(TEAM *team)
{
    if (team)
        team->set_continental_cup(nullptr);
    return ACTUAL_COMP::on_team_out(team);
}

EUR_CHAMPIONS_LEAGUE::EUR_CHAMPIONS_LEAGUE() : EUR_SEEDED_CUP(european_comp_ids::champions_league, 2, 0, 4) {}

EUR_UEFA_CUP::EUR_UEFA_CUP() : EUR_SEEDED_CUP(european_comp_ids::uefa_cup, 2, 1, 1) {}

EUR_INTERTOTO_CUP::EUR_INTERTOTO_CUP() : EUR_SEEDED_CUP(european_comp_ids::intertoto_cup, 0, 0, 1)
{
    window_start_month = june;
    window_end_month = august;
}

EUR_SUPER_CUP::EUR_SUPER_CUP() : ACTUAL_COMP(european_comp_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = september;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    set_start_day(starts_at_once);
    set_stage_count(1);
}

void EUR_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> holders;
    for (const int32_t id : {european_comp_ids::uefa_cup, european_comp_ids::champions_league})
        if (TEAM *holder = last_winner(id))
            holders.add(holder);
    if (!association_recipes::check_super_cup_entrants(*this, holders))
        return;
    add_stage(new (std::nothrow) CUP_STAGE(0, holders, nullptr, false), true);
}

STAGE_SETTINGS *EUR_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    settings->team_count = 2;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.set_stage_name(-1);
    round.draw_flags = 0;
    round.first_match_rules = 2;
    round.fixture_kind = 5;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = 1;
    round.venue_code = venue_codes::national_ground;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.set_draw_date(1200, 18, 7, association_recipes::template_year, friday);
    round.set_match_date(1400, 1, 8, association_recipes::template_year, friday, false);
    round.add_to_settings();
    return settings;
}
