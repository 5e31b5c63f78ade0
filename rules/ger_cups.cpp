/*
 * Sets up the German national cup and the summer league cup. For each, create_first_stages
 * collects the entrants and gives every team a pair of bytes that steers the draw, and
 * create_stage_settings then describes the rounds from a small table. The national cup takes its
 * match dates from a template filled by add_round_dates and matched by stage name, whereas the
 * league cup writes its dates straight into the rounds. League cup entrants come from the recorded
 * results of the first division and the national cup, so those histories decide who is invited.
 */
#include "rules/ger_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/ger_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t may = 4;
constexpr uint8_t july = 6;
constexpr uint8_t august = 7;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

// Stage names tie a round to its row in the date template, so the final must carry the same number
// in both.
constexpr int32_t final_round = 20;
// This is the code of a substitution rule, not a number of players.
constexpr uint8_t six_substitutes = 15;

// Splits a season over two calendar years, with months counted from 0. July (6) to December (11)
// fall in the template year and January (0) to June (5) in the next, so a draw in January gets
// template_year + 1.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// Finds a club in a competition's recorded results. A missing database, competition or history
// gives null, as does an entry that is not a team, so callers test the result before adding it.
// The place must be a valid index into the history's teams; the callers pass the winner and
// runner_up constants.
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

// 1 for the top clubs (in the top division, or in the second having been in either),
// 2 for the rest, 0 for a team without a league.
uint8_t cup_level(const TEAM *team)
{
    const COMP *current = team ? team->get_division() : nullptr;
    const COMP *previous = team ? team->get_last_division() : nullptr;
    // Both divisions are needed: a team with no previous division gets 0 even if it has a current
    // one.
    if (!current || !previous)
        return 0;
    // A club just relegated from the first division to the second still counts as 1, while one
    // just promoted to the second from the regional level counts as 2.
    if (is_comp(current, ger_ids::first_division) ||
        (is_comp(current, ger_ids::second_division) &&
         (is_comp(previous, ger_ids::first_division) || is_comp(previous, ger_ids::second_division))))
        return 1;
    return 2;
}

// The levels hold two bytes for each team, in the order of the team list, or are null when there
// are no teams. A stage that the competition refuses is deleted here.
void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// Fills in what the rounds of both cups share. Every tie is one match without a replay, so 64
// teams make 32 ties and send 32 on. new_entrants is the part of the team count that joins in this
// round instead of coming through from the one before.
void start_round(CUP_ROUND &round, int32_t stage_name, int16_t teams, int16_t new_entrants)
{
    round.set_stage_name(stage_name);
    round.team_count = teams;
    round.tie_count = static_cast<int16_t>(teams / 2);
    round.new_entrants = new_entrants;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = six_substitutes;
}

} // namespace

// The level is -1 because a cup has no place in the league ladder. The offsets are added to the
// season year: the national cup ends in May of the next year (1), the league cup in August of the
// same year (0).
GER_CUP_BASE::GER_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset, int8_t fixture_rules)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = fixture_rules;
}

GER_CUP::GER_CUP() : GER_CUP_BASE(ger_ids::cup, comp_types::national_cup, august, 0, may, 1, 2) {}

void GER_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    constexpr int32_t entrants = 64;
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(ger_ids::first_division, &teams, -1, true);
    // With 18 first division clubs, these 14 bring the list to 32. A southern division of 18 makes
    // it 50, which leaves 14 places for the north.
    select_comp_teams(ger_ids::second_division, teams, 14, -1, false, -1, false);
    pick_random_comp_teams(ger_ids::regional_south, &teams, -1, true);
    // The north goes into a list of its own because only part of it is needed. The loop stops at
    // 64 entrants or when the northern teams run out, whichever comes first.
    ARRAY<TEAM *, int16_t> north;
    pick_random_comp_teams(ger_ids::regional_north, &north, -1, true);
    for (int32_t i = 0; i < north.get_count() && teams.get_count() < entrants; ++i)
        teams.add(north.get(i));
    // Team i owns bytes 2i and 2i + 1. The first takes its cup level and the second stays 0, so
    // team 5 writes to byte 10 and leaves byte 11 alone.
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        levels[static_cast<size_t>(i) * 2] = cup_level(teams.get(i));
    add_cup_stage(*this, teams, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *GER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The first number is the stage name of the opening round, the same as in the first row below;
    // the league cup passes 17 for the same reason.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(6, 64, team_count);
    if (!settings)
        return nullptr;
    // Each row has half the teams of the one before, and all 64 enter in the first. Draws mostly
    // follow the previous round: stage 7 is drawn on 27 August, the day after stage 6 is played.
    // The final is drawn on 1 January, before stage 18 is played on 7 February.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int8_t draw_weekday;
        int8_t draw_day;
        uint8_t draw_month;
        uint16_t draw_flags;
        uint8_t fixture_kind;
        uint8_t venue_code;
    } rounds[] = {
        {6, 64, 64, sunday, 9, july, 0x42, 3, 1},          {7, 32, 0, sunday, 27, august, 0x42, 3, 1},
        {8, 16, 0, monday, 12, november, 0x42, 3, 1},      {17, 8, 0, wednesday, 29, november, 0, 5, 1},
        {18, 4, 0, wednesday, 20, december, 0, 5, 1},      {final_round, 2, 0, monday, 1, january, 0, 5, 2},
    };
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        start_round(round, entry.stage_name, entry.teams, entry.new_entrants);
        round.first_match_rules = 3;
        round.draw_flags = entry.draw_flags;
        round.fixture_kind = entry.fixture_kind;
        round.set_draw_date(1200, entry.draw_day, entry.draw_month, year_of(entry.draw_month), entry.draw_weekday);
        // Looks the date up by stage name among the rows of add_round_dates, so a round added or
        // renumbered here needs a matching row there.
        round.set_match_dates_from_template(entry.stage_name, -1, -1, -1);
        round.venue_code = entry.venue_code;
        // The round is a local that ends with this pass, so this call must come last, once its
        // fields are set.
        round.add_to_settings();
    }
    return settings;
}

void GER_CUP::add_round_dates()
{
    // Each row starts with kick-off time, weekday, day and month, followed by the stage name that
    // create_stage_settings asks for. No year is given.
    static const ROUND_DATE dates[] = {
        {1500, saturday, 26, august, 6, -1, 1, 255, -1},       {1930, wednesday, 8, november, 7, -1, 1, 255, -1},
        {1930, wednesday, 29, november, 8, -1, 1, 255, -1},    {1930, wednesday, 20, december, 17, -1, 1, 255, -1},
        {1930, wednesday, 7, february, 18, -1, 1, 255, -1},    {1500, saturday, 27, may, final_round, -1, 1, 255, -1},
    };
    association_recipes::add_round_date_template(*this, dates, sizeof dates / sizeof dates[0]);
}

GER_LEAGUE_CUP::GER_LEAGUE_CUP() : GER_CUP_BASE(ger_ids::league_cup, comp_types::other_cup, july, 0, august, 0, 7) {}

void GER_LEAGUE_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The order of adding matters, because the placings below go by position in the list: the
    // first two teams get the late entry.
    if (TEAM *champion = recorded_team(ger_ids::first_division, COMP_HISTORY::winner))
        teams.add(champion);
    if (TEAM *holders = recorded_team(ger_ids::cup, COMP_HISTORY::winner))
        teams.add(holders);
    select_teams_by_last_place(ger_ids::first_division, 1, 6, teams, false);
    if (TEAM *runner_up = recorded_team(ger_ids::cup, COMP_HISTORY::runner_up))
        teams.add(runner_up);
    association_recipes::complete_entrants(*this, teams, 6);
    // The first two enter in the second round; third plays fourth and fifth sixth.
    static const uint8_t placings[] = {1, 10, 1, 11, 2, 1, 2, 2, 2, 3, 2, 4};
    // The pairs are handed out in list order: the first team gets 1 and 10, the third 2 and 1, the
    // sixth 2 and 4. The loop stops at the shorter of the two arrays, so a short list uses just
    // the first pairs.
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (size_t i = 0; i < levels.size() && i < sizeof placings; ++i)
        levels[i] = placings[i];
    add_cup_stage(*this, teams, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *GER_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(17, 6, team_count);
    if (!settings)
        return nullptr;
    // Four teams play stage 17; its two winners and the two late entrants make the four of stage
    // 18, and two reach the final. The new entrants, 4 and 2, add up to the six invited.
    const struct
    {
        int32_t stage_name;
        int16_t teams;
        int16_t new_entrants;
        int8_t draw_weekday;
        int8_t draw_day;
        uint8_t draw_month;
        int8_t match_weekday;
        int8_t match_day;
        uint8_t match_month;
        int16_t kick_off;
        uint8_t venue_code;
        uint16_t draw_flags;
        int8_t offset_days;
    } rounds[] = {
        {17, 4, 4, monday, 1, may, monday, 24, july, 1930, 3, 0, 3},
        {18, 4, 2, friday, 28, july, saturday, 29, july, 1500, 3, 2, 1},
        {final_round, 2, 0, thursday, 20, july, tuesday, 1, august, 1930, 9, 2, -1},
    };
    for (const auto &entry : rounds) {
        CUP_ROUND round(template_year, *this, *settings);
        start_round(round, entry.stage_name, entry.teams, entry.new_entrants);
        round.first_match_rules = 2;
        round.fixture_kind = 5;
        round.draw_flags = entry.draw_flags;
        // The template year is used directly because the whole cup falls in one calendar year.
        // year_of would move the first draw, on 1 May, to the following year, after the July
        // matches.
        round.set_draw_date(1200, entry.draw_day, entry.draw_month, template_year, entry.draw_weekday);
        round.set_match_date(entry.kick_off, entry.match_day, entry.match_month, template_year, entry.match_weekday,
                             false);
        round.venue_code = entry.venue_code;
        // -1 means no second date. Stage 17 has an offset of 3 days from 24 July, which gives 27
        // July, still ahead of the next draw on 28 July.
        if (entry.offset_days != -1)
            round.add_offset_date(entry.offset_days, entry.kick_off, 3);
        round.add_to_settings();
    }
    return settings;
}
