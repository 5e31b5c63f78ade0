/*
 * Sets up three knock-out competitions, two of them from tables of rounds and dates and the third
 * by hand. For each, the constructor fixes the window, create_first_stages gathers the clubs into
 * a single cup stage, and create_stage_settings describes the rounds of that stage. The round ids
 * join the tables: the dates stored by add_round_dates carry the same ids that the round settings
 * ask for. The super cup takes its clubs from the recorded history of the league and the cup.
 */
#include "rules/jap_cups.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "rules/association_recipes.h"
#include "rules/jap_leagues.h"

#include <iterator>
#include <new>

using association_recipes::template_year;

namespace {

// Weekdays count from 1 for Sunday and months from 0 for January, so december is 11.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t june = 5;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// Each id serves as the stage name, as the key of the round's dates and as the value of
// drawn_after, so a round must use the same one in all three places.
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t fourth_round = 9;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = jap_ids::final_round;

// Extra time with golden goal, then penalties.
constexpr uint16_t golden_goal_rules = 35;
// Extra time, then penalties.
constexpr uint16_t extra_time_rules = 3;
// For a second leg: extra time, penalties, away goals after 90 minutes and after extra time.
constexpr int16_t league_cup_second_leg_rules = 15;
// Each total must equal the new entrants of its round table and the clubs picked in
// create_first_stages. The cup has 64 + 16 = 80, the league cup 24 + 4 = 28.
constexpr int16_t cup_teams = 80;
constexpr int16_t league_cup_teams = 28;
// The league cup's dates are given in the year it is played, within the season.
constexpr uint16_t league_cup_template_year = 2001;
// The league levels a date keeps free: every one, the top one only, none.
constexpr uint8_t every_level_first = 255;
// In the date tables the pair 255 and -1 stands for every level, 0 and 0 for the top one, and 100
// and 100 for none.
constexpr int8_t every_level_last = -1;

using association_recipes::ROUND_DATE;

// Each round is a single match, so it has one row and its part is -1.
const ROUND_DATE cup_dates[] = {
    {1930, sunday, 26, november, first_round, -1, venue_codes::home_ground, every_level_first,
     every_level_last},
    {1930, sunday, 3, december, second_round, -1, venue_codes::home_ground, 0, 0},
    {1930, sunday, 10, december, third_round, -1, venue_codes::home_ground, 0, 0},
    {1930, sunday, 17, december, fourth_round, -1, venue_codes::home_ground, 0, 0},
    {1930, monday, 25, december, quarter_finals, -1, venue_codes::home_ground, 100, 100},
    {1500, saturday, 30, december, semi_finals, -1, venue_codes::home_ground, 0, 0},
    {1930, wednesday, 3, january, final_round, -1, venue_codes::home_ground, every_level_first,
     every_level_last},
};

// A round over two legs has two rows, part 3 for the first leg and part 4 for the second, two
// weeks apart. The final is one match and has a single row with part -1.
const ROUND_DATE league_cup_dates[] = {
    {1930, wednesday, 4, april, first_round, 3, venue_codes::home_ground, every_level_first,
     every_level_last},
    {1930, wednesday, 18, april, first_round, 4, venue_codes::home_ground, every_level_first,
     every_level_last},
    {1930, wednesday, 12, june, second_round, 3, venue_codes::home_ground, 100, 100},
    {1930, wednesday, 26, june, second_round, 4, venue_codes::home_ground, 100, 100},
    {1930, wednesday, 8, august, quarter_finals, 3, venue_codes::home_ground, 100, 100},
    {1930, wednesday, 22, august, quarter_finals, 4, venue_codes::home_ground, 100, 100},
    {1500, wednesday, 26, september, semi_finals, 3, venue_codes::home_ground, 0, 0},
    {1500, wednesday, 10, october, semi_finals, 4, venue_codes::home_ground, 0, 0},
    {1930, saturday, 27, october, final_round, -1, venue_codes::home_ground, every_level_first,
     every_level_last},
};

// In each row teams is twice ties, and teams is also the ties of the row before plus new_entrants.
// The cup's third round shows both: 16 winners and 16 new clubs make 32 teams in 16 ties. A change
// to one row therefore carries into those after it.
struct CUP_ROW
{
    int32_t stage_name_id;
    int16_t teams, ties, new_entrants;
    // The round whose matches the draw follows by a day; -1 a dated draw.
    int32_t drawn_after;
};

const CUP_ROW cup_rows[] = {
    {first_round, 64, 32, 64, -1},
    {second_round, 32, 16, 0, first_round},
    {third_round, 32, 16, 16, second_round},
    {fourth_round, 16, 8, 0, third_round},
    // Drawn a day after the third round though its clubs come from the fourth: the draw
    // waits for them.
    {quarter_finals, 8, 4, 0, third_round},
    {semi_finals, 4, 2, 0, quarter_finals},
    {final_round, 2, 1, 0, semi_finals},
};

// Twelve first-round winners and 4 new clubs make the 16 of the second round; from there the
// number halves down to the final.
const CUP_ROW league_cup_rows[] = {
    {first_round, 24, 12, 24, -1},           {second_round, 16, 8, 4, first_round},
    {quarter_finals, 8, 4, 0, second_round}, {semi_finals, 4, 2, 0, quarter_finals},
    {final_round, 2, 1, 0, semi_finals},
};

// The competition owns the stage once add_stage accepts it; a refused stage is deleted here. If
// the stage cannot be allocated, nothing is added and the caller is not told.
void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, nullptr, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

void add_dates(ACTUAL_COMP &comp, uint16_t year_of_template, const ROUND_DATE *dates, size_t count)
{
    comp.set_fixture_template_year(year_of_template);
    for (size_t i = 0; i < count; ++i) {
        const ROUND_DATE &date = dates[i];
        // A cup's dates before July lie in the year after its template year, but for a
        // template given in the year itself.
        const uint16_t year = year_of_template == template_year
                                  ? association_recipes::template_year_of(date.month)
                                  : year_of_template;
        comp.add_round_date(date.hhmm, date.weekday, date.day, date.month, year, date.round_id, date.part,
                            date.venue_code, date.first_level, date.last_level);
    }
}

// The semi-finals and the final are played on 30 December and 3 January themselves,
// before the season rolls on the 5th. Moved with their weekday from the template year they
// may fall on New Year's Eve, when no match is played, and be put back past the roll,
// which would then pass over the next season's cup.
void keep_day_before_the_roll(CUP_ROUND &round, int32_t day, int32_t month, uint16_t year)
{
    // A zero value means that the round has no match date, and there is then no kick-off time to
    // keep.
    if (round.match_date.get_value() == 0)
        return;
    QV_DATE kept;
    // Only the day is replaced. The time code comes from the date already in the round, so this
    // must run after the template date has been set.
    kept.set_date_and_time(round.match_date.get_time_code(), day, month, year, 0);
    round.copy_match_date(kept);
}

// Copies one row of a table and reports the table's length. The count is written before the
// position is checked, so a caller can pass no description and learn just the number of rows, with
// true as the answer. With 8 rows, positions 0 to 7 are valid and 8 gives false.
bool describe(const STAGE_POSITION_DESCRIPTION *rows, uint8_t row_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    if (count)
        *count = row_count;
    if (!description)
        return true;
    if (position >= row_count)
        return false;
    *description = rows[position];
    return true;
}

// The result is null when the competition is not found, has no history, or has no TEAM recorded in
// that place, so callers must test it. The place must be one of the COMP_HISTORY indexes.
TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

} // namespace

// ---- the seasons

uint16_t next_opening_season(const QV_SHORT_DATE &date, uint8_t start_month, int8_t start_year_offset)
{
    // The search starts with the window that opens in the calendar year before the date and takes
    // the first one not yet past on that date. For 15 October 2001 and a September window with
    // offset 0, the openings of 2000 and 2001 are past, so the answer is 2002. An opening on the
    // date itself still counts.
    const int32_t first = date.get_year() - 1 - start_year_offset;
    for (int32_t year = first; year <= first + 3; ++year) {
        QV_SHORT_DATE opens;
        opens.set_date(1, start_month, static_cast<uint16_t>(year + start_year_offset), 0);
        if (!opens.is_before(date))
            return static_cast<uint16_t>(year);
    }
    return static_cast<uint16_t>(first + 3);
}

// The season follows the window set in the constructor, so moving window_start_month also moves
// the day on which the season year changes.
void JAP_LISTED_CUP::set_season_year(const QV_SHORT_DATE &date)
{
    set_season_year_value(next_opening_season(date, window_start_month, window_start_year_offset));
}

void JAP_SUPER_CUP::set_season_year(const QV_SHORT_DATE &date)
{
    // The March window lies in the calendar year after its season. On 1 March 2001 the season is
    // 2000, but from 2 March it is 2001, whose window opens in March 2002.
    set_season_year_value(next_opening_season(date, window_start_month, window_start_year_offset));
}

// ---- the listed cups

void JAP_LISTED_CUP::set_listed_teams(const ARRAY<TEAM *, int16_t> &teams)
{
    // The new list replaces the old one. It holds pointers to the teams, not copies of them.
    listed_teams.clear(false, true);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        listed_teams.add(teams.get(i));
}

// Writes the number of teams as a short and then one reference for each. load_extra reads in the
// same order, so the two must change together.
bool JAP_LISTED_CUP::save_extra(DATA_STREAM &stream) const
{
    if (!stream.write_short(listed_teams.get_count()))
        return false;
    for (int32_t i = 0; i < listed_teams.get_count(); ++i)
        if (!DATABASE::write_team_reference(listed_teams.get(i), stream, 0, false))
            return false;
    return true;
}

bool JAP_LISTED_CUP::load_extra(DATA_STREAM &stream)
{
    // The list is emptied before anything is read, so a load that fails leaves it empty or partly
    // filled, not with its former teams.
    listed_teams.clear(false, true);
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database->read_team_reference(team, stream))
            return false;
        // A reference that does not lead to a TEAM is read and then dropped. The stream stays in
        // step, but the list can end up shorter than the stored count.
        if (auto *listed = dynamic_cast<TEAM *>(team))
            listed_teams.add(listed);
    }
    return true;
}

// ---- the cup

JAP_CUP::JAP_CUP() : JAP_LISTED_CUP(jap_ids::cup, comp_types::national_cup, 0)
{
    // The window runs from September of the season's year to January of the next, as the end
    // offset of 1 says.
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = january;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
    // Its day of a year of 365 days.
    QV_SHORT_DATE start;
    start.set_date(24, august, template_year + 1, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(1);
}

void JAP_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The first five sources give 12 + 47 + 2 + 2 + 1 = 64 clubs, the number entering in the first
    // round. The 16 of the last source match the new entrants of the third round. These counts and
    // cup_rows must stay in step.
    const struct
    {
        int32_t comp_id;
        int32_t count;
    } sources[] = {{jap_ids::j2, 12},          {jap_ids::regional_pool, 47}, {jap_ids::university_pool, 2},
                   {jap_ids::company_pool, 2}, {jap_ids::youth_pool, 1},     {jap_ids::j1, 16}};
    for (const auto &source : sources)
        pick_random_comp_teams(source.comp_id, &teams, source.count, true);
    // Runs once all sources have been added, so that the array it is given holds every club
    // picked.
    setup_team_stats(&teams, -1, -1, -1);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *JAP_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One round object is used for all rows. What is set before the loop holds for each round
    // until changed, and add_to_settings comes last in the loop, when the round's values are
    // complete.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = golden_goal_rules;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : cup_rows) {
        round.set_stage_name(row.stage_name_id);
        // The new kind is not set back, so the semi-finals and the final have it too.
        if (row.stage_name_id == quarter_finals)
            round.fixture_kind = 5;
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        // The final falls in the calendar year after the season's, so the comparison adds 1 to the
        // year. In season 2001 the semi-finals are on 30 December 2001 and the final on 3 January
        // 2002.
        if (row.stage_name_id == semi_finals || row.stage_name_id == final_round)
            keep_day_before_the_roll(
                round, row.stage_name_id == final_round ? 3 : 30,
                row.stage_name_id == final_round ? january : december,
                static_cast<uint16_t>(get_season_year() + (row.stage_name_id == final_round)));
        round.venue_code =
            row.stage_name_id == final_round ? venue_codes::national_ground : venue_codes::home_ground;
        // The first round has no round before it to follow, so its draw has a date of its own:
        // noon on 26 November, the day of its matches, which kick off at 19:30.
        if (row.drawn_after == -1)
            round.set_draw_date(1200, 26, november, template_year, sunday);
        else
            round.set_draw_date_after_round(1200, row.drawn_after, 1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.add_to_settings();
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void JAP_CUP::add_round_dates()
{
    add_dates(*this, template_year, cup_dates, std::size(cup_dates));
}

bool JAP_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                       int16_t *count)
{
    // The first numbers add up to the 80 clubs of the cup: 1 + 1 + 2 + 4 + 8 + 16 + 16 + 32. From
    // the semi-finals down, each equals the ties of its round, one beaten club for each tie, so a
    // change to cup_rows needs a change here.
    static const STAGE_POSITION_DESCRIPTION rows[] = {
        {1, final_round, 0, 0},  {1, final_round, 1, 0},  {2, semi_finals, 1, 0},   {4, quarter_finals, 1, 0},
        {8, fourth_round, 1, 0}, {16, third_round, 1, 0}, {16, second_round, 1, 0}, {32, first_round, 1, 0}};
    return describe(rows, static_cast<uint8_t>(std::size(rows)), position, description, count);
}

// ---- the league cup

JAP_LEAGUE_CUP::JAP_LEAGUE_CUP() : JAP_LISTED_CUP(jap_ids::league_cup, comp_types::league_cup, 0)
{
    // With an April window and offset 0, the season is 2001 on 1 April 2001 and 2002 from the day
    // after.
    window_start_month = april;
    window_start_year_offset = 0;
    window_end_month = october;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
    QV_SHORT_DATE start;
    start.set_date(24, march, template_year + 1, 0);
    set_start_day(start.get_day_of_year());
    set_start_year_offset(0);
    set_stage_count(1);
}

void JAP_LEAGUE_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // This level gives 12 clubs, but 24 enter in the first round, so at least 12 of the 16 picked
    // next must start there as well. The other 4 places are the second round's new entrants.
    pick_random_comp_teams(jap_ids::j2, &teams, 12, true);
    pick_random_comp_teams(jap_ids::j1, &teams, 16, true);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *JAP_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, league_cup_teams, team_count);
    if (!settings)
        return nullptr;
    // The year must be the one add_round_dates passes on, as the round's dates are looked up from
    // that template.
    CUP_ROUND round(league_cup_template_year, *this, *settings);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.fixture_kind = 3;
    // Only the second leg has rules to settle a tie; the first leg's are 0, so it can end level.
    round.second_match_rules = league_cup_second_leg_rules;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 2;
    round.set_prize_money(0, 0, 0);
    for (const CUP_ROW &row : league_cup_rows) {
        round.set_stage_name(row.stage_name_id);
        if (row.stage_name_id == quarter_finals)
            round.fixture_kind = 5;
        // The final is a single match, so the rules that settle it move from the second match to
        // the first. It is the last row, and the changed values reach no other round. A round
        // added after it would have to set them again.
        if (row.stage_name_id == final_round) {
            round.legs = 1;
            round.first_match_rules = golden_goal_rules;
            round.second_match_rules = 0;
            round.set_match_dates_from_template(final_round, -1, -1, -1);
            round.venue_code = venue_codes::national_ground;
        } else {
            // Rounds over two legs have dates only under parts 3 and 4, so they need this call and
            // not the one used for the final's single date.
            round.set_replay_dates_from_template(row.stage_name_id);
            round.venue_code = venue_codes::home_ground;
        }
        // The first draw is at noon on 4 April 2001, the day of the first legs, which start at
        // 19:30.
        if (row.drawn_after == -1)
            round.set_draw_date(1200, 4, april, league_cup_template_year, wednesday);
        else
            round.set_draw_date_after_round(1200, row.drawn_after, 1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.add_to_settings();
    }
    settings->set_round_fate_codes(0, 0);
    return settings;
}

void JAP_LEAGUE_CUP::add_round_dates()
{
    add_dates(*this, league_cup_template_year, league_cup_dates, std::size(league_cup_dates));
}

bool JAP_LEAGUE_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The first numbers add up to the 28 clubs: 1 + 1 + 2 + 4 + 8 + 12. The last two are the ties
    // of the second and first rounds.
    static const STAGE_POSITION_DESCRIPTION rows[] = {{1, final_round, 0, 0},  {1, final_round, 1, 0},
                                                      {2, semi_finals, 1, 0},  {4, quarter_finals, 1, 0},
                                                      {8, second_round, 1, 0}, {12, first_round, 1, 0}};
    return describe(rows, static_cast<uint8_t>(std::size(rows)), position, description, count);
}

// ---- the super cup

void list_jap_super_cup_pair(ARRAY<TEAM *, int16_t> &teams)
{
    TEAM *champion = recorded_team(jap_ids::j1, COMP_HISTORY::winner);
    TEAM *cup_winner = recorded_team(jap_ids::cup, COMP_HISTORY::winner);
    // When one club won both, the cup's runner-up takes the second place. The test for a champion
    // keeps two missing records, both null, from counting as one club.
    if (champion && cup_winner == champion)
        cup_winner = recorded_team(jap_ids::cup, COMP_HISTORY::runner_up);
    // Missing clubs are left out, so the list can hold two, one or none, and the caller has to
    // check it before making a stage.
    for (TEAM *team : {champion, cup_winner})
        if (team)
            teams.add(team);
}

JAP_SUPER_CUP::JAP_SUPER_CUP() : ACTUAL_COMP(jap_ids::super_cup, comp_types::super_cup, -1)
{
    // Both offsets are 1 because March belongs to the season that began the year before.
    window_start_month = march;
    window_start_year_offset = 1;
    window_end_month = march;
    window_end_year_offset = 1;
    fixture_rules_index = 0;
    discipline_rules_index = 1;
    set_stage_count(1);
}

void JAP_SUPER_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    list_jap_super_cup_pair(teams);
    // Without suitable entrants no stage is added, although the stage count is already 1.
    if (association_recipes::check_super_cup_entrants(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *JAP_SUPER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_stage_name(final_round);
    // The dates are set here directly, not from a date table. The draw is at noon and the match at
    // 20:00 on the same Saturday in March.
    round.set_draw_date(1200, 3, march, template_year + 1, saturday);
    round.set_match_date(2000, 3, march, template_year + 1, saturday, false);
    round.team_count = 2;
    round.tie_count = 1;
    // There is no earlier round, so both clubs count as new entrants.
    round.new_entrants = 2;
    round.draw_flags = 4;
    round.first_match_rules = extra_time_rules;
    round.fixture_kind = 3;
    round.legs = 1;
    round.replays = 0;
    round.substitution_rule = 1;
    // The other two cups set all three of these amounts to zero.
    round.set_prize_money(150000, 100000, 0);
    round.add_to_settings();
    return settings;
}
