/*
 * Sets up Scotland's three knockout cups, each a single CUP_STAGE at index 0. For each cup,
 * create_first_stages gathers the clubs from the lowest league up, create_stage_settings lays out
 * the rounds, and add_round_dates gives match days to the rounds whose plan has none. A cup's
 * total of clubs stands in complete_entrants, in start_cup_settings and as the sum of its new
 * entrants, and the three have to stay equal. The League Cup also carries state: it counts its
 * late entrants while picking the field, sizes its rounds from that count and saves it with the
 * game.
 */
#include "rules/sco_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "rules/association_recipes.h"
#include "rules/sco_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Months count from 0 but weekdays from 1, and both are int8_t, so a swapped pair would still
// compile.
constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// These values are compared as well as passed on: add_rounds tests them against kind_five_from, so
// the late rounds have to stay numbered above the early ones, 6 to 9.
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
// The largest int16_t, the index type of the team arrays, and so no limit in practice.
constexpr int32_t every_club = 0x7fff;

// Dates from July on lie in the template year, earlier ones in the year after.
uint16_t year_of(int8_t month)
{
    // The League Cup's quarter-final draw in September (8) falls in the template year, its
    // semi-final match in February (1) in the next.
    return static_cast<uint16_t>(association_recipes::template_year + (month >= july ? 0 : 1));
}

// One round of a cup: its draw, either on a day or so many days after the previous
// round, and its match, either on a day or on the competition's template date.
struct ROUND_PLAN
{
    // Also the key to the round: the next plan's draw refers back to it, and the template date is
    // looked up by it.
    int32_t stage_name;
    int16_t draw_hhmm;
    // A weekday of -1: one day after the previous round.
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    int16_t match_hhmm;
    // A weekday of -1: the template date of the round.
    int8_t match_weekday;
    int8_t match_day;
    int8_t match_month;
    // Twice the ties, and equal to the previous plan's ties, whose winners go through, plus
    // new_entrants.
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint8_t venue_code;
};

// One CUP_ROUND serves as a form for the whole table: each pass overwrites the fields below and
// then records the round. Whatever else the caller set on it beforehand, such as replays, legs or
// prize money, is not touched here and holds for every row.
void add_rounds(CUP_ROUND &round, const ROUND_PLAN *plans, int32_t count, int32_t kind_five_from)
{
    // No round comes before the first, so the first plan has to name a draw day; a draw_weekday of
    // -1 there would refer back to round -1.
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        const ROUND_PLAN &plan = plans[i];
        round.set_stage_name(plan.stage_name);
        if (plan.draw_weekday == -1)
            round.set_draw_date_after_round(plan.draw_hhmm, previous, 1);
        else
            round.set_draw_date(plan.draw_hhmm, plan.draw_day, plan.draw_month, year_of(plan.draw_month),
                                plan.draw_weekday);
        if (plan.match_weekday == -1)
            round.set_match_dates_from_template(plan.stage_name, -1, -1, -1);
        else
            round.set_match_date(plan.match_hhmm, plan.match_day, plan.match_month, year_of(plan.match_month),
                                 plan.match_weekday, false);
        // With kind_five_from at 17, round 9 gets kind 3 and the quarter-finals, semi-finals and
        // final get kind 5.
        round.fixture_kind = static_cast<uint8_t>(plan.stage_name >= kind_five_from ? 5 : 3);
        round.team_count = plan.teams;
        round.tie_count = plan.ties;
        round.new_entrants = plan.new_entrants;
        round.venue_code = plan.venue_code;
        round.add_to_settings();
        previous = plan.stage_name;
    }
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    // The competition owns the stage only once add_stage accepts it. A refused stage is deleted
    // here, and a failed allocation adds nothing.
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

bool is_scottish_club_without_league(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    // The test for a missing division passes over clubs that already play in a league, so only the
    // unattached ones are moved to the pool.
    return nation && nation->get_unique_id() == sco_ids::nation && !team->get_division() &&
           team->get_kind() == TEAM_BASE::first_team && team->get_club() && !team->is_national();
}

} // namespace

SCO_CUP_BASE::SCO_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
    // Matches the create_stage_settings of the cups, which answer for index 0 alone.
    set_stage_count(1);
}

SCO_CUP::SCO_CUP() : SCO_CUP_BASE(sco_ids::scottish_cup, comp_types::national_cup, december, 0, june, 1) {}

void SCO_CUP::create_first_stages(bool)
{
    DATABASE *database = get_database();
    DATABASE_TABLE *teams_table = database ? database->get_table(table_ids::teams) : nullptr;
    DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    auto *pool =
        comps ? dynamic_cast<COMP *>(comps->find_by_id(association_recipes::non_league_pool_id)) : nullptr;
    // This has to come before the first selection, which looks for clubs under the pool's id.
    // Without a pool or a team table the loop does not run, and the rest of the method still goes
    // on.
    for (int32_t i = 0; pool && teams_table && i < teams_table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams_table->get_record(i));
        if (is_scottish_club_without_league(team))
            team->set_division(pool);
    }
    ARRAY<TEAM *, int16_t> teams;
    // Eight from the pool, ten from each of the three divisions and twelve from the Premier League
    // make the field of 50.
    select_comp_teams(association_recipes::non_league_pool_id, teams, 8, sco_ids::nation, true, -1, false);
    for (const int32_t id : {sco_ids::third_division, sco_ids::second_division, sco_ids::first_division})
        select_comp_teams(id, teams, every_club, -1, true, -1, false);
    association_recipes::shuffle_range(teams, 0, 28);
    select_comp_teams(sco_ids::premier_league, teams, every_club, -1, true, -1, false);
    association_recipes::complete_entrants(*this, teams, 50);
    add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *SCO_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 50, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    // One replay, a week later in the evening, settled on the night.
    round.replays = 1;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 2000;
    round.second_match_rules = 3;
    round.third_match_rules = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    // The new entrants add up to 50. Sixteen clubs play 8 ties; the 8 winners and 12 more make 20;
    // their 10 winners and 22 more make 32. From then on nobody joins and the field halves.
    static const ROUND_PLAN early[] = {
        {6, 1200, sunday, 1, november, 1500, saturday, 9, december, 16, 8, 16, 1},
        {7, 1200, -1, 0, 0, 0, -1, 0, 0, 20, 10, 12, 1},
        {8, 1200, -1, 0, 0, 0, -1, 0, 0, 32, 16, 22, 1},
        {9, 1500, -1, 0, 0, 1500, saturday, 24, february, 16, 8, 0, 1},
        {quarter_finals, 1500, -1, 0, 0, 1500, saturday, 24, march, 8, 4, 0, 1},
        {semi_finals, 1500, -1, 0, 0, 1500, saturday, 22, april, 4, 2, 0, 1},
    };
    add_rounds(round, early, 6, quarter_finals);
    // The final has no replay.
    round.replays = 0;
    round.first_match_rules = 3;
    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(1500, 2, june, year_of(june), saturday, false);
    round.fixture_kind = 5;
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 0;
    round.venue_code = 2;
    round.add_to_settings();
    return settings;
}

void SCO_CUP::add_round_dates()
{
    // Rounds 7 and 8 are the ones whose plan has a match_weekday of -1. The fifth value of a row
    // is the round's stage name and has to match the plan.
    static const ROUND_DATE dates[] = {
        {1500, saturday, 6, january, 7, -1, 1, 2, 3},
        {1500, saturday, 27, january, 8, -1, 1, 0, 2},
    };
    association_recipes::add_round_date_template(*this, dates, 2);
}

SCO_LEAGUE_CUP::SCO_LEAGUE_CUP() : SCO_CUP_BASE(sco_ids::league_cup, comp_types::other_cup, july, 0, march, 1)
{
    QV_SHORT_DATE thirtieth_of_june;
    thirtieth_of_june.set_date(30, june, association_recipes::template_year, 0);
    // Only the day of the year is kept; the template year merely serves to turn 30 June into a
    // number.
    set_start_day(thirtieth_of_june.get_day_of_year());
    set_start_year_offset(0);
}

void SCO_LEAGUE_CUP::create_first_stages(bool)
{
    // The object may still hold the count of an earlier season or a loaded game.
    late_entrants = 0;
    ARRAY<TEAM *, int16_t> teams;
    for (const int32_t id : {sco_ids::third_division, sco_ids::second_division})
        select_comp_teams(id, teams, every_club, -1, true, -1, false);
    pick_random_comp_teams(sco_ids::first_division, &teams, 10, true);
    association_recipes::shuffle_range(teams, 19, 29);
    select_comp_teams(sco_ids::premier_league, teams, every_club, -1, true, -1, false);
    association_recipes::complete_entrants(*this, teams, 42);

    // The continental clubs, up to the most the rounds make room for, are drawn last.
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    if (!levels.empty())
        fill_cup_team_levels(teams, levels.data());
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = teams.get(i);
        const NATION *nation = team ? team->get_nation() : nullptr;
        const bool continental =
            team && team->get_continental_cup() && nation && nation->get_unique_id() == sco_ids::nation;
        // Places go in list order until the limit is reached. Seven is the most that works: the
        // second round then takes 22 - 3 * 7 = 1 new club, while eight would give -2.
        if (continental && late_entrants < most_late_entrants) {
            ++late_entrants;
            levels[2 * i + 1] = 2;
        } else {
            levels[2 * i + 1] = 1;
        }
    }
    add_cup_stage(*this, teams, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *SCO_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 42, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 3;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    // The count can come from load_extra as well as from the picking of the field, so the limit is
    // applied again before any size is derived from it.
    const auto c =
        static_cast<int16_t>(late_entrants > most_late_entrants ? most_late_entrants : late_entrants);
    // With c = 3, 26 clubs play 13 ties; the 13 winners and 22 - 9 = 13 new clubs make 26 again;
    // those 13 winners and the 3 late entrants make 16. The new entrants are 26 + 13 + 3 = 42, and
    // the sum is 42 for every c. The table depends on c, so unlike the other cups' tables it
    // cannot be static.
    const ROUND_PLAN plans[] = {
        {6, 1200, sunday, 10, july, 0, -1, 0, 0, static_cast<int16_t>(2 * (10 + c)),
         static_cast<int16_t>(10 + c), static_cast<int16_t>(2 * (10 + c)), 1},
        {7, 1200, sunday, 1, august, 0, -1, 0, 0, static_cast<int16_t>(2 * (16 - c)),
         static_cast<int16_t>(16 - c), static_cast<int16_t>(22 - 3 * c), 1},
        {8, 1200, friday, 19, august, 0, -1, 0, 0, 16, 8, c, 1},
        {quarter_finals, 1200, friday, 9, september, 1930, wednesday, 8, november, 8, 4, 0, 1},
        {semi_finals, 1200, friday, 2, december, 1930, wednesday, 7, february, 4, 2, 0, 1},
        {final_round, 1200, -1, 0, 0, 1500, wednesday, 18, march, 2, 1, 0, 2},
    };
    add_rounds(round, plans, 6, quarter_finals);
    return settings;
}

void SCO_LEAGUE_CUP::add_round_dates()
{
    static const ROUND_DATE dates[] = {
        {1930, wednesday, 13, september, 6, -1, 1, 1, 3},
        {1930, wednesday, 27, september, 7, -1, 1, 255, -1},
        {1930, wednesday, 25, october, 8, -1, 1, 0, 1},
    };
    association_recipes::add_round_date_template(*this, dates, 3);
}

bool SCO_LEAGUE_CUP::save_extra(DATA_STREAM &stream) const
{
    // Counted only when the field is picked, yet needed whenever create_stage_settings runs, so it
    // has to survive a save. load_extra must read back exactly what is written here.
    return stream.write_char(late_entrants);
}

bool SCO_LEAGUE_CUP::load_extra(DATA_STREAM &stream)
{
    return stream.read_char(late_entrants);
}

SCO_CHAL_CUP::SCO_CHAL_CUP()
    : SCO_CUP_BASE(sco_ids::challenge_cup, comp_types::other_cup, august, 0, october, 0)
{
}

void SCO_CHAL_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    // Three divisions of ten make the field of 30; the Premier League is left out.
    for (const int32_t id : {sco_ids::third_division, sco_ids::second_division, sco_ids::first_division})
        select_comp_teams(id, teams, every_club, -1, true, -1, false);
    association_recipes::shuffle_range(teams, -1, -1);
    association_recipes::complete_entrants(*this, teams, 30);
    add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *SCO_CHAL_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 30, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(association_recipes::template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    // Of the 30 clubs 28 start at once. Their 14 winners and the other 2 make 16, which then
    // halves down to the final.
    static const ROUND_PLAN plans[] = {
        {6, 1200, sunday, 10, july, 0, -1, 0, 0, 28, 14, 28, 1},
        {7, 1200, -1, 0, 0, 0, -1, 0, 0, 16, 8, 2, 1},
        {8, 1200, -1, 0, 0, 1930, tuesday, 22, august, 8, 4, 0, 1},
        {semi_finals, 1200, -1, 0, 0, 1930, tuesday, 29, august, 4, 2, 0, 1},
        {final_round, 1200, -1, 0, 0, 1500, sunday, 22, october, 2, 1, 0, 3},
    };
    // The last eight play under stage name 8, not quarter_finals, so kind 5 begins with the
    // semi-finals.
    add_rounds(round, plans, 5, semi_finals);
    return settings;
}

void SCO_CHAL_CUP::add_round_dates()
{
    // Rounds 6 and 7 are the ones planned without a match day.
    static const ROUND_DATE dates[] = {
        {1930, tuesday, 8, august, 6, -1, 1, 1, 3},
        {1930, tuesday, 15, august, 7, -1, 1, 1, 3},
    };
    association_recipes::add_round_date_template(*this, dates, 2);
}
