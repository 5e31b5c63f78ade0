/*
 * Builds Belgium's national cup and super cup, each as a single knockout stage.
 * create_first_stages gathers the clubs and adds the stage, create_stage_settings describes the
 * rounds, and add_round_dates registers the dates those rounds use. The stage name ties the two
 * together: a round asks the template for its dates by that number, so a round and its date rows
 * must carry the same one. The super cup finds its clubs in the recorded histories of the first
 * division and the national cup.
 */
#include "rules/bel_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/bel_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from zero, weekdays from Sunday as 1.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t june = 5;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

// Stage name of the last round, used both in the settings and in the date rows of the two cups.
constexpr int32_t final_round = 20;
// Third- and fourth-division clubs together; it must equal the new entrants of the cup's first
// round.
constexpr int16_t first_round_entrants = 76;

// Returns the club stored in a competition's history at the given place, or null if the database,
// the competition, its history or the club is missing.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    const auto *comp = comps ? dynamic_cast<const COMP *>(comps->find_by_id(comp_id)) : nullptr;
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

bool is_comp(const COMP *comp, int32_t id)
{
    return comp && comp->get_unique_id() == id;
}

// 1 a first-division club that was there last season too, 2 another of the two top
// levels, 3 the third level, 4 the rest.
uint8_t draw_placement(const TEAM *team)
{
    const COMP *division = team ? team->get_division() : nullptr;
    if (!division)
        return 4;
    // Both seasons must match. A club just promoted to the first division fails this test, has
    // level 0 and so gets 2 from the level check below.
    if (is_comp(division, bel_ids::first_division) && is_comp(team->get_last_division(), bel_ids::first_division))
        return 1;
    const int8_t level = division->get_league_level();
    if (level == 0 || level == 1)
        return 2;
    return level == 2 ? 3 : 4;
}

// Adds the clubs as stage 0. A stage that the competition refuses is deleted here, since nothing
// else holds it.
void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

} // namespace

BEL_CUP::BEL_CUP() : ACTUAL_COMP(bel_ids::cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
}

void BEL_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The clubs are gathered from the bottom up, in step with the entrants of the rounds: 76 from
    // the third and fourth divisions, then 18 from the second, then 18 from the first.
    pick_random_comp_teams(bel_ids::third_division, &teams, -1, true);
    // The fourth division fills what the third leaves open: with 32 third-division clubs it
    // supplies 44. If the third division already gives 76 or more, none are taken.
    if (teams.get_count() < first_round_entrants) {
        const NATION *nation = get_nation();
        select_comp_teams(bel_ids::fourth_division, teams, first_round_entrants - teams.get_count(),
                          nation ? nation->get_unique_id() : bel_ids::nation, true, -1, true);
    }
    pick_random_comp_teams(bel_ids::second_division, &teams, -1, true);
    pick_random_comp_teams(bel_ids::first_division, &teams, -1, true);
    // Two bytes per club. The placement goes into the even positions, so club 5's is at index 10,
    // and the odd ones stay zero.
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        levels[static_cast<size_t>(i) * 2] = draw_placement(teams.get(i));
    add_cup_stage(*this, teams, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *BEL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 112, team_count);
    if (!settings)
        return nullptr;
    // 112 is the sum of the new entrants over all rounds: 76 + 18 + 18.
    settings->team_count = 112;
    // Each round's size must be half the previous round's plus its new entrants, or the cup cannot
    // pair its clubs. 76 clubs leave 38, and 18 more make 56; those leave 28, then 14, and another
    // 18 make 32. From there it halves down to the final.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        uint8_t legs;
        uint16_t draw_flags;
        int8_t tv_weekday;
    } rounds[] = {
        {8, 76, 76, 1, 2, 0},           {9, 56, 18, 1, 2, 0},        {10, 28, 0, 1, 2, 0},
        {11, 32, 18, 1, 2, 0},          {12, 16, 0, 1, 0, friday},   {17, 8, 0, 2, 0, tuesday},
        {18, 4, 0, 2, 256, tuesday},    {final_round, 2, 0, 1, 256, 0},
    };
    // Stage name of the round before; -1 marks the first round, which has none to date its draw
    // from.
    int32_t previous = -1;
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        round.set_stage_name(entry.stage_name);
        round.team_count = entry.teams;
        round.tie_count = static_cast<int16_t>(entry.teams / 2);
        round.new_entrants = entry.new_entrants;
        round.substitution_rule = 6;
        round.draw_flags = entry.draw_flags;
        round.fixture_kind = entry.stage_name >= 17 ? 5 : 3;
        round.second_match_rules = 0;
        round.third_match_rules = 0;
        round.replays = 0;
        round.legs = entry.legs;
        round.set_prize_money(0, 0, 0);
        // The first draw has a fixed date in June. Later draws are dated from the previous round,
        // so they move with it if its date changes.
        if (previous == -1)
            round.set_draw_date(1200, 21, june, template_year, wednesday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        // Over two legs the first may end level and the second settles the tie. A single match
        // must settle it at once.
        if (entry.legs == 2) {
            round.first_match_rules = 0;
            // Extra time, penalties and away goals after 90 minutes and after extra time.
            round.second_match_rules = 15;
            round.set_replay_dates_from_template(entry.stage_name);
        } else {
            // Rule value 2 goes straight to penalties and 3 plays extra time first, so the opening
            // round is the one without extra time.
            round.first_match_rules = entry.stage_name == 8 ? 2 : 3;
            round.set_match_dates_from_template(entry.stage_name, -1, -1, -1);
        }
        // A weekday of 0 in the table means no television pick for that round.
        if (entry.tv_weekday != 0)
            round.add_tv_date(1, 1930, entry.tv_weekday, 2, 1);
        if (entry.stage_name == final_round) {
            round.venue_code = 2;
            round.broadcast_code = 1;
        }
        round.add_to_settings();
        // Kept for the next pass, where it names the round that the draw date follows.
        previous = entry.stage_name;
    }
    return settings;
}

void BEL_CUP::add_round_dates()
{
    // The fifth value is the stage name. Rounds 17 and 18 have two legs and so two rows each, told
    // apart by 3 and 4 in the next value; single matches have -1 there and one row.
    static const ROUND_DATE dates[] = {
        {1500, sunday, 13, august, 8, -1, 1, 255, -1},         {1500, sunday, 20, august, 9, -1, 1, 255, -1},
        {1500, sunday, 27, august, 10, -1, 1, 255, -1},        {1500, sunday, 19, november, 11, -1, 1, 255, -1},
        {1930, wednesday, 20, december, 12, -1, 1, 255, -1},   {1930, wednesday, 24, january, 17, 3, 1, 255, -1},
        {1930, wednesday, 7, february, 17, 4, 1, 255, -1},     {1930, wednesday, 7, march, 18, 3, 1, 255, -1},
        {1930, wednesday, 18, april, 18, 4, 1, 255, -1},       {1500, sunday, 3, june, final_round, -1, 1, 255, -1},
    };
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

BEL_SUPER_CUP::BEL_SUPER_CUP() : ACTUAL_COMP(bel_ids::super_cup, comp_types::super_cup, -1)
{
    // The whole competition fits into August, as its one match is on 5 August.
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
}

void BEL_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The clubs come from the recorded histories, not from the running tables, so both
    // competitions must have a result on record.
    TEAM *champion = recorded_team(bel_ids::first_division, COMP_HISTORY::winner);
    TEAM *holder = recorded_team(bel_ids::cup, COMP_HISTORY::winner);
    if (champion)
        teams.add(champion);
    // The league runner-up plays when the champion also holds the cup.
    if (holder && holder == champion)
        holder = recorded_team(bel_ids::first_division, COMP_HISTORY::runner_up);
    // Still null when there is no cup holder, or when the runner-up was needed and none is
    // recorded. The list is then one club short when it reaches the check below.
    if (holder)
        teams.add(holder);
    // No stage is added unless the check accepts the list.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *BEL_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(final_round, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.legs = 1;
    round.replays = 0;
    // Penalties straight after normal time.
    round.first_match_rules = 2;
    round.substitution_rule = 9;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    round.set_prize_money(0, 0, 0);
    round.venue_code = 1;
    round.set_draw_date(1200, 21, june, template_year, wednesday);
    // Looks up the single row registered by add_round_dates, which carries the same stage name.
    round.set_match_dates_from_template(final_round, -1, -1, -1);
    round.add_to_settings();
    return settings;
}

void BEL_SUPER_CUP::add_round_dates()
{
    // The count passed below is a literal 1 and must follow the number of rows.
    static const ROUND_DATE dates[] = {{1500, saturday, 5, august, final_round, -1, 1, 255, -1}};
    association_recipes::add_round_date_template(*this, dates, 1);
}
