/*
 * Runs South Korea's three cups, each a competition with a single knockout stage. For each of them
 * create_first_stages gathers the entrants and hands them to a new stage, while
 * create_stage_settings describes the rounds of stage 0 and answers null for any other. The FA Cup
 * and the all-star game also supply a table of round dates. The order of the FA Cup's entrant list
 * matters, because clubs joining in a later round come after those of the first. When the all-star
 * draw has its entrants, the two squads are filled from the league's player statistics.
 */
#include "rules/kor_cups.h"

#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/calendar_seasons.h"
#include "rules/kor_leagues.h"
#include "rules/super_cup_pair.h"
#include "rules/usa_cups.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

// Weekdays count from 1 at Sunday and the months below from 0 at January, so july is 6.
constexpr int8_t sunday = 1;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t march = 2;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

// Stage-name ids. They tie fa_cup_rows to fa_cup_dates, so a round must carry the same one in both
// tables.
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t fourth_round = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

// Extra time with golden goal, then penalties.
constexpr uint16_t golden_goal_rules = 35;
// 64 clubs enter in the first round and 16 in the third.
constexpr int16_t cup_teams = 80;
constexpr uint8_t no_level = 100;

// The fifth column is the stage-name id by which create_stage_settings asks for a round's dates,
// so a round in fa_cup_rows needs its row here.
const ROUND_DATE fa_cup_dates[] = {
    {1500, saturday, 7, july, first_round, -1, venue_codes::home_ground, no_level, no_level},
    {1500, saturday, 21, july, second_round, -1, venue_codes::home_ground, no_level, no_level},
    {1500, saturday, 4, august, third_round, -1, venue_codes::home_ground, no_level, no_level},
    {1500, saturday, 18, august, fourth_round, -1, venue_codes::home_ground, no_level, no_level},
    {1500, saturday, 13, october, quarter_finals, -1, venue_codes::home_ground, no_level, no_level},
    {1500, saturday, 10, november, semi_finals, -1, venue_codes::national_ground, 255, -1},
    {1500, sunday, 18, november, final_round, -1, venue_codes::national_ground, 255, -1},
};

const ROUND_DATE all_star_dates[] = {
    {1500, saturday, 12, august, -1, -1, venue_codes::home_ground, 255, -1},
};

// One round of the cup. teams is twice ties, and it equals the ties of the round before plus
// new_entrants; a changed row has to keep both sums true.
struct FA_CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams, ties, new_entrants;
    int32_t winner_prize;
};

// The second round's 16 winners and 16 new clubs make a third round of 32, and from there the
// field halves down to the final. A club that wins the cup collects 750 + 7000 + 20000 + 70000 =
// 97750.
const FA_CUP_ROW fa_cup_rows[] = {
    {first_round, 64, 32, 64, 0},  {second_round, 32, 16, 0, 0},    {third_round, 32, 16, 16, 0},
    {fourth_round, 16, 8, 0, 750}, {quarter_finals, 8, 4, 0, 7000}, {semi_finals, 4, 2, 0, 20000},
    {final_round, 2, 1, 0, 70000},
};

// add_stage reports whether the competition took the stage. If it did not, the stage still belongs
// to this function and is deleted here; a failed allocation adds nothing.
void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *seeds)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Shared by the super cup and the all-star game, which are each a single tie between two sides.
CUP_SETTINGS *one_round_settings(int16_t &team_count)
{
    return association_recipes::start_cup_settings(-1, 2, team_count);
}

// Null when there is no database, no team table or no such id, or when the record found is not a
// TEAM.
TEAM *find_team(int32_t id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    return teams ? dynamic_cast<TEAM *>(teams->find_by_id(id)) : nullptr;
}

// The array is taken by reference with its length, so a list of other than six ids does not
// compile.
bool listed_in(const int32_t (&ids)[6], int32_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

// ---- the FA Cup

void list_kor_fa_cup_entrants(ACTUAL_COMP &cup, ARRAY<TEAM *, int16_t> &entrants)
{
    ARRAY<TEAM *, int16_t> pool;
    // Clubs held back here are added after the first round's 64, which makes them enter in the
    // third round.
    ARRAY<TEAM *, int16_t> late;
    // 58 clubs are asked for; with the best two held back, 56 go into the first round.
    cup.select_comp_teams(kor_ids::first_pool, pool, 58, kor_ids::nation, false, -1, false);
    pool.sort(&TEAM::compare_by_reputation_descending);
    for (int32_t i = 0; i < pool.get_count(); ++i)
        (i < 2 ? late : entrants).add(pool.get(i));
    // Emptied before it is used again, so that the first pool's clubs are not sorted and added
    // along with the second's.
    pool.clear(false, true);
    cup.select_comp_teams(kor_ids::second_pool, pool, 10, kor_ids::nation, false, -1, false);
    // Ascending this time, so the two held back are the weakest. The other 8 of the ten bring the
    // first round to 56 + 8 = 64.
    pool.sort(&TEAM::compare_by_reputation_ascending);
    for (int32_t i = 0; i < pool.get_count(); ++i)
        (i < 2 ? late : entrants).add(pool.get(i));
    // These four take places 64 to 67, counted from 0, and the league's twelve follow at 68 to 79.
    // Together they are the third round's 16 new entrants.
    for (int32_t i = 0; i < late.get_count(); ++i)
        entrants.add(late.get(i));
    cup.pick_random_comp_teams(kor_ids::league, &entrants, 12, false);
}

KOR_FA_CUP::KOR_FA_CUP() : ACTUAL_COMP(kor_ids::fa_cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    // kor_setup_fixture_rules turns squad numbers on for index 1 alone, so this choice is what
    // makes the cup use them.
    fixture_rules_index = 1;
    set_stage_count(1);
}

void KOR_FA_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> entrants;
    list_kor_fa_cup_entrants(*this, entrants);
    // Two bytes for each entrant, all 0, so no club is seeded above another; 80 clubs take 161
    // bytes. The extra byte keeps the vector from being empty when there are no entrants.
    const std::vector<uint8_t> seeds(static_cast<size_t>(2 * entrants.get_count()) + 1, 0);
    add_cup_stage(*this, entrants, seeds.data());
}

STAGE_SETTINGS *KOR_FA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One CUP_ROUND serves all seven rounds, added once at the end of each pass. Fields set before
    // the loop hold for every round, and a value set inside it stays until overwritten, which is
    // why new_entrants is written even when it is 0.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 3;
    round.draw_flags = 0;
    round.first_match_rules = golden_goal_rules;
    round.legs = 1;
    round.fixture_kind = 4;
    int32_t previous = -1;
    for (const FA_CUP_ROW &row : fa_cup_rows) {
        round.set_stage_name(row.stage_name_id);
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        // The semi-finals and the final are drawn relative to the round before, so previous must
        // hold that round's id. Neither is the first row, so the starting -1 is not used as a
        // round.
        if (row.stage_name_id == semi_finals)
            round.set_draw_date_after_round(2000, previous, 1);
        else if (row.stage_name_id == final_round)
            round.set_draw_date_after_round(1200, previous, 1);
        else
            // Every round to the quarter-finals is drawn on the same day, each paired once
            // its clubs are known.
            round.set_draw_date(1700, 30, june, template_year, saturday);
        // The final is the last row, so the venue set here carries into no other round.
        if (row.stage_name_id == final_round)
            round.venue_code = venue_codes::national_ground;
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.set_prize_money(row.winner_prize, 0, 0);
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    return settings;
}

void KOR_FA_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, fa_cup_dates,
                                                 static_cast<int32_t>(std::size(fa_cup_dates)), true);
}

// ---- the super cup

KOR_SUPER_CUP::KOR_SUPER_CUP() : ACTUAL_COMP(kor_ids::super_cup, comp_types::super_cup, -1)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = march;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(1);
}

void KOR_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    list_cup_winner_and_champion(kor_ids::fa_cup, kor_ids::league, teams);
    // The stage is made only if the check accepts the pair, so a season can pass without a super
    // cup.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *KOR_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = one_round_settings(team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_draw_date(1200, 23, march, template_year, friday);
    round.set_match_date(1500, 4, march, template_year, sunday, false);
    // The match comes before the day given for the draw: drawn the day before it instead.
    if (round.draw_date.get_value() > round.match_date.get_value()) {
        // A match on 4 March is drawn at 1200 on 3 March. Day, month and year are read back from
        // the shifted date, so a match on the 1st takes its draw into the month before.
        QV_DATE draw = round.match_date.add_days(-1);
        draw.set_date_and_time(1200, draw.get_day_of_month(), draw.get_month(), draw.get_year(), 0);
        round.copy_draw_date(draw);
    }
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 0;
    round.first_match_rules = golden_goal_rules;
    round.fixture_kind = 5;
    round.replays = 0;
    round.legs = 1;
    round.substitution_rule = 14;
    round.venue_code = venue_codes::national_ground;
    round.set_prize_money(14000, 0, 0);
    round.add_to_settings();
    return settings;
}

// ---- the all-star game

KOR_ALL_STARS::KOR_ALL_STARS() : ACTUAL_COMP(kor_ids::all_stars, comp_types::other_cup, -1)
{
    window_start_month = august;
    window_start_year_offset = 0;
    window_end_month = august;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(1);
}

bool KOR_ALL_STARS::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

void KOR_ALL_STARS::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // A side missing from the database is skipped, which leaves fewer than two teams for the
    // entrant check below to judge.
    for (const int32_t id : kor_ids::all_star_teams)
        if (TEAM *team = find_team(id))
            teams.add(team);
    // The sides belong to the United States' game; a game without them has no all-star
    // game to play.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *KOR_ALL_STARS::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = one_round_settings(team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1500, 12, august, template_year, saturday);
    round.set_match_date(1500, 12, august, template_year, saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 0;
    round.first_match_rules = golden_goal_rules;
    round.fixture_kind = 5;
    round.legs = 1;
    round.substitution_rule = 1;
    round.venue_code = venue_codes::national_ground;
    round.add_to_settings();
    return settings;
}

void KOR_ALL_STARS::add_round_dates()
{
    association_recipes::add_round_date_template(*this, all_star_dates,
                                                 static_cast<int32_t>(std::size(all_star_dates)), true);
}

// Acts on round 0 only. Sides are recognised by id and not by their place in the draw, because the
// id decides which six clubs a side picks from.
void KOR_ALL_STARS::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *stage = dynamic_cast<CUP_STAGE *>(cup_stage);
    if (!stage || !round || round->round_index != 0)
        return;
    for (int32_t i = 0; i < stage->get_entry_count(); ++i) {
        CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        TEAM *side = entry ? entry->team : nullptr;
        // An entry without a team ends the loop at once through the test on side.
        for (int32_t which = 0; side && which < 2; ++which)
            if (side->get_unique_id() == kor_ids::all_star_teams[which])
                pick_kor_all_star_squad(*side, which);
    }
}

// The league and its statistics are looked up before the side is touched, so without them the
// squad stays as it was. fill_all_star_squad does the choosing, and the test passed to it admits
// just the clubs on this side's list. Any value of which other than 0 means the second list.
void pick_kor_all_star_squad(TEAM &side, int32_t which)
{
    auto *league = dynamic_cast<KOR_LEAGUE *>(find_comp_by_id(kor_ids::league));
    const COMP_STATS *stats = league ? league->get_comp_stats() : nullptr;
    if (!stats)
        return;
    const auto &clubs = which == 0 ? kor_ids::first_side_clubs : kor_ids::second_side_clubs;
    fill_all_star_squad(side, *stats,
                        [&clubs](const TEAM_BASE &team) { return listed_in(clubs, team.get_unique_id()); });
}
