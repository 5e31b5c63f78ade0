#include "rules/swe_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "rules/association_recipes.h"
#include "rules/swe_leagues.h"

#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t november = 10;

constexpr int16_t cup_teams = 98;
constexpr int16_t regional_entrants = 68;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t fourth_round = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

// Extra time and penalties, the lower-level club at home in the early rounds.
constexpr uint16_t cup_tie_rules = 35;

struct CUP_ROW
{
    int32_t stage_name_id;
    // The round whose matches the draw follows by a day; -1 drawn on 1 April.
    int32_t drawn_after;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint16_t draw_flags;
    uint8_t fixture_kind;
};

// The quarter-finals are drawn the day after the third round, before the fourth is
// played: the draw pairs the fourth round's winners once they are known.
const CUP_ROW cup_rows[] = {
    {first_round, -1, 68, 34, 68, 80, 3},       {second_round, first_round, 64, 32, 30, 66, 3},
    {third_round, second_round, 32, 16, 0, 0, 3}, {fourth_round, third_round, 16, 8, 0, 0, 3},
    {quarter_finals, third_round, 8, 4, 0, 0, 5}, {semi_finals, quarter_finals, 4, 2, 0, 0, 5},
    {final_round, semi_finals, 2, 1, 0, 0, 5},
};

// The first round and the final keep every league level free; the other rounds none.
const ROUND_DATE cup_dates[] = {
    {1930, wednesday, 12, april, first_round, -1, 1, 255, -1},
    {1930, wednesday, 26, april, second_round, -1, 1, 100, 100},
    {1930, wednesday, 10, may, third_round, -1, 1, 100, 100},
    {1930, wednesday, 28, june, fourth_round, -1, 1, 100, 100},
    {1930, wednesday, 9, august, quarter_finals, -1, 1, 100, 100},
    {1930, wednesday, 27, september, semi_finals, -1, 1, 100, 100},
    {1500, saturday, 11, november, final_round, -1, 1, 255, -1},
};

} // namespace

SWE_CUP::SWE_CUP() : ACTUAL_COMP(swe_ids::cup, comp_types::national_cup, 0)
{
    window_start_month = april;
    window_start_year_offset = 0;
    window_end_month = november;
    // The cup is played within one calendar year: a window reaching into the next would
    // keep last year's season open at the roll, and its rounds would fall in the past.
    window_end_year_offset = 0;
    set_stage_count(1);
    QV_SHORT_DATE start;
    start.set_date(24, march, template_year, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
}

void SWE_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The regional divisions' clubs are listed by their divisions even while the second
    // level is not played.
    pick_random_comp_teams(swe_ids::second_level, &teams, regional_entrants, true);
    pick_random_comp_teams(swe_ids::top_division, &teams, 14, true);
    pick_random_comp_teams(swe_ids::first_division, &teams, 16, true);
    setup_team_stats(&teams, -1, -1, -1);
    std::vector<uint8_t> seeds;
    association_recipes::set_cup_seeds_by_level(teams, seeds);
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *SWE_CUP::create_stage_settings(int8_t, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.first_match_rules = cup_tie_rules;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        if (row.drawn_after == -1)
            round.set_draw_date(1200, 1, april, template_year, saturday);
        else
            round.set_draw_date_after_round(1200, row.drawn_after, 1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        round.fixture_kind = row.fixture_kind;
        if (row.stage_name_id == final_round)
            round.set_prize_money(450000, 150000, 0);
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void SWE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates, static_cast<int32_t>(std::size(cup_dates)), true);
}

bool SWE_CUP::save_extra(DATA_STREAM &stream) const
{
    if (!stream.write_short(listed_teams.get_count()))
        return false;
    for (int32_t i = 0; i < listed_teams.get_count(); ++i)
        if (!DATABASE::write_team_reference(listed_teams.get(i), stream, 0, false))
            return false;
    return true;
}

bool SWE_CUP::load_extra(DATA_STREAM &stream)
{
    listed_teams.clear(false, true);
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, stream))
            return false;
        if (auto *listed = dynamic_cast<TEAM *>(team))
            listed_teams.add(listed);
    }
    return true;
}
