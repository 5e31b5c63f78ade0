/*
 * Sets up a knockout cup of 58 clubs in one stage of seven rounds. create_first_stages lists the
 * entrants from the lowest level to the highest, has set_rus_cup_seeds make a pair of bytes for
 * each, and gives both to the stage. create_stage_settings builds the rounds from cup_rows, and
 * add_round_dates places them in the calendar; the round ids link the two. Seeds match clubs by
 * index alone, so the list must not be reordered once they are made.
 */
#include "rules/rus_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "rules/association_recipes.h"
#include "rules/rus_leagues.h"

#include <algorithm>
#include <iterator>
#include <new>

using association_recipes::template_year;

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t september = 8;
constexpr int8_t october = 9;

// The sum of the new entrants in cup_rows, 20 + 22 + 16; the two must change together.
constexpr int16_t cup_teams = 58;
// The clubs of the two divisions a seed pair is made for.
constexpr int32_t seeded_entrants = 38;
constexpr uint8_t no_pot = 255;
// The ids have gaps but rise from round to round, which the comparison with quarter_finals in
// create_stage_settings relies on.
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t fourth_round = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;

// Extra time, then penalties.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t draw_flags = cup_draw_flags::lower_league_at_home | cup_draw_flags::seeded;
constexpr uint8_t seven_substitutes = 0;

// The regional divisions' random picks, in the order they are drawn.
const struct
{
    // Four regions give three clubs and two give four, which makes the 20 of the first round.
    int32_t region;
    int32_t clubs;
} regional_picks[] = {{130490, 3}, {130489, 3}, {130488, 3}, {130491, 3}, {130493, 4}, {130492, 4}};

// In each row the ties are half the teams, and the teams are the winners of the row before plus
// the new entrants: 10 + 22 = 32 in the second round, 16 + 16 = 32 in the third.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
};

// The twenty regional clubs play first; the first division's 22 join the ten winners,
// the top division's 16 the sixteen after.
const CUP_ROW cup_rows[] = {
    {first_round, 20, 10, 20}, {second_round, 32, 16, 22}, {third_round, 32, 16, 16},
    {fourth_round, 16, 8, 0},  {quarter_finals, 8, 4, 0},  {semi_finals, 4, 2, 0},
    {final_round, 2, 1, 0},
};

// The cup's dates from June of the season's year to May of the next; every level of the
// leagues is kept free of them.
const struct
{
    // The years are template years, 2000 for the season's first and 2001 for its second. Each
    // round_id has to be one used in cup_rows.
    int16_t hhmm;
    int8_t weekday;
    int8_t day;
    int8_t month;
    uint16_t year;
    int32_t round_id;
} cup_dates[] = {
    {1500, saturday, 10, june, 2000, first_round},
    // The Saturday nearest the end of June.
    {1500, saturday, 30, june, 2000, second_round},
    {1500, saturday, 9, september, 2000, third_round},
    {1500, wednesday, 14, october, 2000, fourth_round},
    {1930, wednesday, 4, april, 2001, quarter_finals},
    {1930, wednesday, 2, may, 2001, semi_finals},
    {1500, sunday, 20, may, 2001, final_round},
};

} // namespace

// Fills two bytes for each club, the level at 2i and the pot at 2i + 1, so club 20 owns bytes 40
// and 41. Clubs before first_seeded, and those without a present or last division, keep level 0.
void set_rus_cup_seeds(const ARRAY<TEAM *, int16_t> &teams, int32_t first_seeded, std::vector<uint8_t> &seeds)
{
    seeds.assign(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (size_t i = 1; i < seeds.size(); i += 2)
        seeds[i] = no_pot;
    const int32_t first = std::max<int32_t>(first_seeded, 0);
    // Stops at the end of the list if the divisions are short of clubs. With 58 clubs and
    // first_seeded at 20 the loop covers 20 to 57, which is 38 clubs.
    const int32_t end = std::min<int32_t>(teams.get_count(), first + seeded_entrants);
    for (int32_t i = first; i < end; ++i) {
        const TEAM *team = teams.get(i);
        const COMP *division = team ? team->get_division() : nullptr;
        // A null team has already given a null division, so the second test never reaches through
        // it.
        if (!division || !team->get_last_division())
            continue;
        uint8_t &level = seeds[static_cast<size_t>(i) * 2];
        // A seeded club outside the top division gets 2. Within it, last season's first three get
        // 1 and the rest 0, so a club that came second has 1 and one that came fourth has 0.
        if (division->get_unique_id() != rus_ids::top_division)
            level = 2;
        else
            level = team->get_last_position() >= 1 && team->get_last_position() <= 3 ? 1 : 0;
    }
}

RUS_CUP::RUS_CUP() : ACTUAL_COMP(rus_ids::cup, comp_types::national_cup, -1)
{
    // The window has to span cup_dates, from 10 June to 20 May of the next year.
    window_start_month = june;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void RUS_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // A region holding fewer clubs gives fewer.
    for (const auto &pick : regional_picks)
        pick_random_comp_teams(pick.region, &teams, pick.clubs, false);
    // Must be read before the two divisions are added: it is the index of the first club to seed,
    // 20 when every region gives its full share and lower when one falls short.
    const int32_t regional = teams.get_count();
    // The first division's clubs are listed by their division even while it is not played.
    pick_random_comp_teams(rus_ids::first_division, &teams, -1, false);
    // Comes last in the list, as these clubs enter last, in the third round.
    pick_random_comp_teams(rus_ids::top_division, &teams, -1, false);
    std::vector<uint8_t> seeds;
    set_rus_cup_seeds(teams, regional, seeds);
    // The list and the seeds are locals that end with this function, so the stage can't rely on
    // their memory afterwards.
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, seeds.empty() ? nullptr : seeds.data(), false);
    // A stage that add_stage refuses still belongs to this function and is deleted here.
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *RUS_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One object serves all seven rounds. What is set before the loop holds for each of them, and
    // a field changed for a single row would carry over into the next unless it is set again.
    CUP_ROUND round(template_year, *this, *settings);
    round.draw_flags = draw_flags;
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    // One leg and no replays, so only the first match needs rules for a level score.
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = seven_substitutes;
    // No round has this id, so it marks the first pass, whose draw gets a fixed date, 3 June, a
    // week before the first round.
    int32_t previous = -1;
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.fixture_kind = row.stage_name_id >= quarter_finals ? 5 : 3;
        // Each draw after the first is made at noon the day after the round before.
        if (previous == -1)
            round.set_draw_date(1200, 3, june, template_year, saturday);
        else
            round.set_draw_date_after_round(1200, previous, 1);
        // Adds the round as it stands, so its fields and draw date have to be set by now.
        association_recipes::add_round_on_template_dates(round, row.stage_name_id, final_round);
        previous = row.stage_name_id;
    }
    return settings;
}

void RUS_CUP::add_round_dates()
{
    // Set before the dates are added, since their years are written against it.
    set_fixture_template_year(template_year);
    for (const auto &date : cup_dates)
        add_round_date(date.hhmm, date.weekday, date.day, date.month, date.year, date.round_id, -1, 1, 255,
                       -1);
}

bool RUS_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    // The first number in each row is how many clubs end there, and from the second row on it
    // equals the ties of the round they lose. Together they make 1 + 1 + 2 + 4 + 8 + 16 + 16 + 10
    // = 58, the whole entry.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0},  {1, final_round, 1, 0},  {2, semi_finals, 1, 0},   {4, quarter_finals, 1, 0},
        {8, fourth_round, 1, 0}, {16, third_round, 1, 0}, {16, second_round, 1, 0}, {10, first_round, 1, 0},
    };
    constexpr uint8_t place_count = static_cast<uint8_t>(std::size(places));
    if (count)
        *count = place_count;
    // Without a description to fill, the call only asks for the count, and the position is not
    // checked.
    if (!description)
        return true;
    // Positions 0 to 7 are valid; for 8 the answer is false, though the count has already been
    // written.
    if (position >= place_count)
        return false;
    *description = places[position];
    return true;
}
