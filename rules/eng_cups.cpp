/*
 * Sets up England's five cups each season: a class gathers its clubs into an ordered entrant list,
 * adds that list as a stage and describes the rounds the stage is played in. The order of the list
 * matters, because the early rounds take their new clubs from the front and the clubs that start
 * late stand at the end. The round tables therefore have to account for exactly the clubs listed,
 * such as 152 in the FA Cup and 92 in the League Cup. In the League Cup the entrants must be
 * chosen before the rounds are described, since the choice also counts the late clubs that size
 * the first three rounds. The Vans Trophy adds its last stage only when both of its sections are
 * over.
 */
#include "rules/eng_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "rules/association_recipes.h"
#include "rules/eng_leagues.h"

#include <algorithm>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;

namespace {

// Months count from 0, so "28, october" is a date in the tenth month although the constant is 9.
constexpr uint8_t january = 0;
constexpr uint8_t february = 1;
constexpr uint8_t march = 2;
constexpr uint8_t april = 3;
constexpr uint8_t may = 4;
constexpr uint8_t august = 7;
constexpr uint8_t september = 8;
constexpr uint8_t october = 9;
constexpr uint8_t november = 10;
constexpr uint8_t december = 11;

// Weekdays count from 1, unlike the months.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

// Fixed dates are written for one model season. August to December take first_year and January to
// April or May take second_year; the Charity Shield's draw in May comes before its August match,
// so it takes first_year.
constexpr uint16_t first_year = association_recipes::template_year;
constexpr uint16_t second_year = association_recipes::template_year + 1;

// Where a round is played.
constexpr uint8_t home_ground = 1;
constexpr uint8_t national_ground = 2;
constexpr uint8_t neutral_ground = 3;

constexpr int32_t no_name = -1;
constexpr int32_t preliminary = 28;
constexpr int32_t first_round = 144;
constexpr int32_t round_of_6 = 6;
constexpr int32_t round_of_7 = 7;
constexpr int32_t round_of_8 = 8;
constexpr int32_t round_of_9 = 9;
constexpr int32_t round_of_10 = 10;
constexpr int32_t quarter_finals_11 = 11;
constexpr int32_t quarter_finals_17 = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr int32_t northern_section = 112;
constexpr int32_t southern_section = 115;

// The FA Cup's non-league clubs.
constexpr int32_t fa_cup_non_league = 60;
// The 2002 League Cup's preliminary tie.
constexpr int32_t preliminary_home_club = 620;
constexpr int32_t preliminary_away_club = 615;
constexpr uint16_t preliminary_season = 2002;

// An empty slot and a slot holding something other than a TEAM both give null, as does a missing
// history, so callers test only the result.
TEAM *team_of(const COMP_HISTORY *history, int32_t side)
{
    return history ? dynamic_cast<TEAM *>(history->teams[side]) : nullptr;
}

bool listed(const ARRAY<TEAM *, int16_t> &teams, const TEAM *team)
{
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return true;
    return false;
}

// A null team or one without a division gets the id -1, matches none of the four divisions and
// counts as outside the league.
bool plays_in_league(const TEAM *team)
{
    const COMP *division = team ? team->get_division() : nullptr;
    const int32_t id = division ? division->get_unique_id() : -1;
    return id == eng_ids::premier_league || id == eng_ids::first_division || id == eng_ids::second_division ||
           id == eng_ids::third_division;
}

// The order of the teams has to be final here. levels is null for an ordinary draw, or holds two
// bytes for each club in the same order as the teams.
void add_team_list(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    // The competition takes over the stage once add_stage accepts it. A refused stage is still
    // ours and is deleted, and a failed allocation leaves the competition without the stage.
    auto *stage = new (std::nothrow) CUP_STAGE(index, teams, levels, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The values a round takes from its table row.
struct ROUND_ROW
{
    int32_t stage_name;
    // Each row keeps two sums: teams is twice ties, and teams is the number of ties in the round
    // before plus new_entrants. In the FA Cup's second row 28 winners and 52 new clubs make 80
    // teams in 40 ties. Changing one number means changing the rows around it.
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    int32_t prize;
};

void set_row(CUP_ROUND &round, const ROUND_ROW &row)
{
    round.set_stage_name(row.stage_name);
    round.team_count = row.teams;
    round.tie_count = row.ties;
    round.new_entrants = row.new_entrants;
    // A prize of -1 leaves the round's prize money untouched, while 0 is set as a real amount, as
    // the Charity Shield does.
    if (row.prize >= 0)
        round.set_prize_money(row.prize, 0, 0);
}

// The stage name in each row is the key by which create_stage_settings dates a round from this
// table, so a round dated that way needs a row here. The quarter-finals and semi-finals have none
// and set their own dates.
const ROUND_DATE fa_cup_dates[] = {
    {1500, saturday, 28, october, first_round, -1, home_ground, 2, -1},
    {1500, saturday, 18, november, round_of_6, -1, home_ground, 2, -1},
    {1500, saturday, 9, december, round_of_7, -1, home_ground, 2, -1},
    {1500, saturday, 6, january, round_of_8, -1, home_ground, 0, 2},
    {1500, saturday, 27, january, round_of_9, -1, home_ground, 0, 1},
    {1500, saturday, 17, february, round_of_10, -1, home_ground, 0, 0},
    {1500, saturday, 19, may, final_round, -1, home_ground, 0, -1},
};

// Covers the first three full rounds. The 2002 preliminary tie and the rounds from round_of_9 on
// get their dates in create_stage_settings.
const ROUND_DATE league_cup_dates[] = {
    {1945, wednesday, 13, september, round_of_6, -1, home_ground, 1, 3},
    {1945, wednesday, 4, october, round_of_7, -1, home_ground, 1, 3},
    {1945, wednesday, 8, november, round_of_8, -1, home_ground, 0, 0},
};

// The Vans Trophy's sections and final.
constexpr int32_t vans_section_teams = 32;
constexpr int32_t vans_entrants = 2 * vans_section_teams;
// The sections are stages 0 and 1, so this index is also the number of stages present before the
// final is added. on_stage_finished uses it in both senses.
constexpr int8_t vans_final_stage = 2;

// The FA Trophy's feeder leagues and how many of their best first teams enter.
struct FEEDER_SHARE
{
    int32_t comp_id;
    int32_t teams;
};
// Six leagues send 5 teams and two send 6, which makes 42 and leaves 22 of the 64 places for the
// Conference.
const FEEDER_SHARE fa_trophy_feeders[] = {{5103714, 5}, {5111903, 5}, {5111902, 5}, {5111904, 5},
                                          {5103715, 5}, {5111905, 5}, {5103716, 6}, {5111906, 6}};
constexpr int32_t fa_trophy_entrants = 64;

// The first map coordinate of the club's ground's city; none without one.
bool ground_coordinate(const TEAM *team, float &coordinate)
{
    const STADIUM *stadium = team ? team->get_stadium() : nullptr;
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    // The coordinate is left unwritten on failure, so the caller must look at the result before
    // using it.
    if (!city)
        return false;
    coordinate = city->location_x;
    return true;
}

} // namespace

ENG_CUP::ENG_CUP(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset, uint8_t last_month,
                 int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
}

ENG_FA_CUP::ENG_FA_CUP() : ENG_CUP(eng_ids::fa_cup, comp_types::national_cup, october, 0, may, 1) {}

void ENG_FA_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    // Last season's Trophy finalists, while the Trophy is played (and in the first season,
    // from the world's record).
    TEAM *finalists[2] = {};
    COMP *trophy = find_comp_by_id(eng_ids::fa_trophy);
    // Only an ACTUAL_COMP can be asked whether it is being played. A Trophy of another kind fails
    // the cast and gives its finalists in the 2002 season alone.
    const auto *running = dynamic_cast<ACTUAL_COMP *>(trophy);
    if (trophy && ((running && running->is_active(true)) || get_season_year() == 2002)) {
        finalists[0] = team_of(trophy->get_history(), COMP_HISTORY::winner);
        finalists[1] = team_of(trophy->get_history(), COMP_HISTORY::runner_up);
    }

    ARRAY<TEAM *, int16_t> non_league;
    // The Conference goes in first so that a finalist who plays there is found by listed() and not
    // entered twice.
    select_comp_teams(eng_ids::conference, non_league, -1, -1, false, -1, false);
    // A finalist that has gone up into the league is entered with its league.
    for (TEAM *finalist : finalists)
        if (finalist && !listed(non_league, finalist) && !plays_in_league(finalist))
            non_league.add(finalist);
    // Marks where the clubs chosen by right end. With 22 Conference clubs and 2 finalists from
    // outside it, this is 24 and the pool has to supply 36.
    const int32_t listed_count = non_league.get_count();

    // The pool makes up the rest, skipping the clubs already listed.
    ARRAY<TEAM *, int16_t> pool;
    // The listed clubs are copied in ahead of the selection so that it can see and skip them. They
    // are not taken from this list again: the copy into entrants starts at listed_count, where the
    // pool's own clubs begin.
    for (int32_t i = 0; i < listed_count; ++i)
        pool.add(non_league.get(i));
    // With 60 or more clubs already listed, the pool adds none.
    if (listed_count < fa_cup_non_league)
        select_comp_teams(association_recipes::non_league_pool_id, pool, fa_cup_non_league - listed_count,
                          eng_ids::nation, false, -1, true);
    ARRAY<TEAM *, int16_t> entrants;
    for (int32_t i = listed_count; i < pool.get_count(); ++i)
        entrants.add(pool.get(i));

    // The shuffle decides which listed clubs start a round later. With 36 pool clubs in front, the
    // first round's 56 places take 20 of the 24 listed clubs, and the last 4 join in the next
    // round.
    association_recipes::shuffle_range(non_league, 0, -1);
    for (int32_t i = 0; i < non_league.get_count(); ++i)
        entrants.add(non_league.get(i));
    // The leagues go from weakest to strongest because a later place in the list means a later
    // start: the last 44 clubs enter in the round of 64 teams.
    for (const int32_t league : {eng_ids::third_division, eng_ids::second_division, eng_ids::first_division,
                                 eng_ids::premier_league})
        pick_random_comp_teams(league, &entrants, 0, false);
    add_team_list(*this, 0, entrants, nullptr);
}

STAGE_SETTINGS *ENG_FA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    // The 152 clubs are the 60 from outside the league and the 92 league clubs. The new entrants
    // of the rounds below add up to the same number: 56 + 52 + 44.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(no_name, 152, team_count);
    if (!settings)
        return nullptr;
    // One CUP_ROUND is filled in again for each round and added each time, so the lines below set
    // only what differs from the round before. Moving a round can therefore change the rules,
    // venue or legs of those after it.
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    // A drawn tie is replayed once, and the replay is settled on the night.
    round.first_match_rules = 0;
    // The rule values are sums of parts: 1 is extra time, 2 penalties, 4 and 8 the two away goals
    // rules and 32 the golden goal. So 3 is extra time and then penalties, and the 0 above lets
    // the first match end level.
    round.second_match_rules = 3;
    round.replays = 1;
    round.legs = 1;

    const ROUND_ROW templated[] = {
        {first_round, 56, 28, 56, 20000}, {round_of_6, 80, 40, 52, 20000}, {round_of_7, 40, 20, 0, 30000},
        {round_of_8, 64, 32, 44, 50000},  {round_of_9, 32, 16, 0, 75000},  {round_of_10, 16, 8, 0, 150000},
    };
    for (const ROUND_ROW &row : templated) {
        // The first round has no earlier round to follow, so its draw has a fixed date; the others
        // are drawn after the round before them.
        if (row.stage_name == first_round)
            round.set_draw_date(1200, 17, october, first_year, tuesday);
        else
            round.set_draw_date_after_round(1200, -1, 3);
        set_row(round, row);
        round.set_match_dates_from_template(row.stage_name, -1, -1, -1);
        round.add_to_settings();
    }

    round.fixture_kind = 5;
    round.set_draw_date_after_round(1200, -1, 3);
    set_row(round, {quarter_finals_11, 8, 4, 0, 400000});
    round.set_match_date(1500, 10, march, second_year, saturday, false);
    round.add_to_settings();

    round.set_draw_date_after_round(1200, -1, 3);
    set_row(round, {semi_finals, 4, 2, 0, 1000000});
    round.set_match_date(1500, 15, april, second_year, sunday, false);
    // From the semi-finals on there is no replay, so the first match itself must produce a winner
    // by extra time and penalties. Both lines have to change together, or a drawn tie would have
    // no way to end.
    round.first_match_rules = 3;
    round.replays = 0;
    round.venue_code = neutral_ground;
    round.add_to_settings();

    round.set_draw_date_after_round(2000, semi_finals, 0);
    set_row(round, {final_round, 2, 1, 0, 2000000});
    round.set_match_dates_from_template(final_round, -1, -1, -1);
    round.venue_code = national_ground;
    round.add_to_settings();
    return settings;
}

void ENG_FA_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, fa_cup_dates, sizeof fa_cup_dates / sizeof fa_cup_dates[0]);
}

ENG_LEAGUE_CUP::ENG_LEAGUE_CUP() : ENG_CUP(eng_ids::league_cup, comp_types::league_cup, august, 0, february, 1)
{
    QV_SHORT_DATE first_of_july;
    // July is 6 here, as months count from 0. The start is stored as a day of the year, which is
    // all the date is needed for.
    first_of_july.set_date(1, 6, 2000, 0);
    set_start_day(first_of_july.get_day_of_year());
    set_start_year_offset(0);
}

void ENG_LEAGUE_CUP::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> entrants;
    pick_random_comp_teams(eng_ids::third_division, &entrants, 0, false);
    pick_random_comp_teams(eng_ids::second_division, &entrants, 0, false);
    // Remembers where the First Division begins, so that the shuffle below leaves the two lower
    // divisions in front. If those bring 48 clubs and 7 clubs enter late, the first round takes
    // 70, and the shuffle settles which 22 First Division clubs are among them.
    const int32_t first_division_start = entrants.get_count();
    pick_random_comp_teams(eng_ids::first_division, &entrants, 0, false);
    association_recipes::shuffle_range(entrants, first_division_start, -1);
    pick_random_comp_teams(eng_ids::premier_league, &entrants, 0, false);

    // The clubs in a continental competition go to the end, the strongest competition's
    // last.
    std::vector<TEAM *> continental;
    // Runs from the end so that removing a club does not move the ones still to be looked at.
    for (int32_t i = entrants.get_count() - 1; i >= 0; --i) {
        TEAM *team = entrants.get(i);
        if (team && team->get_continental_cup()) {
            continental.push_back(team);
            entrants.remove(i, false, true);
        }
    }
    // Sorted from the highest reputation down and then added from the back, which puts the highest
    // last. Clubs of equal reputation were gathered in reverse, kept so by the stable sort and
    // turned round again when added, so they return to their earlier order.
    std::stable_sort(continental.begin(), continental.end(), [](const TEAM *a, const TEAM *b) {
        return a->get_continental_cup()->get_reputation_level() >
               b->get_continental_cup()->get_reputation_level();
    });
    for (auto it = continental.rbegin(); it != continental.rend(); ++it)
        entrants.add(*it);
    // create_stage_settings sizes the rounds by this count. With more than 12 such clubs all of
    // them still stand at the end of the list, but only the last 12, from the strongest
    // competitions, wait for the third round.
    late_entrants = static_cast<uint8_t>(std::min<size_t>(continental.size(), max_late_entrants));

    if (get_season_year() != preliminary_season) {
        add_team_list(*this, 0, entrants, nullptr);
        return;
    }
    // The draw is fixed that season: the preliminary tie's two clubs first, the rest in
    // their order.
    std::vector<uint8_t> levels(static_cast<size_t>(entrants.get_count()) * 2, 0);
    for (int32_t i = 0; i < entrants.get_count(); ++i) {
        const CLUB *club = entrants.get(i) ? entrants.get(i)->get_club() : nullptr;
        const int32_t club_id = club ? club->get_unique_id() : -1;
        // Places 0 and 1 are kept for the preliminary tie, so the others start at 2. The club at
        // index 5 gets place 7, and the last of 92 gets 93, which still fits in a byte.
        int32_t position = i + 2;
        if (club_id == preliminary_home_club)
            position = 0;
        else if (club_id == preliminary_away_club)
            position = 1;
        levels[static_cast<size_t>(i) * 2 + 1] = static_cast<uint8_t>(position);
    }
    add_team_list(*this, 0, entrants, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *ENG_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(no_name, 92, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    round.first_match_rules = 3;
    round.replays = 0;
    round.legs = 1;

    // The 2002 season has its own fixed numbers and ignores the late count: 2 + 69 + 13 + 8 new
    // entrants make 92.
    const bool preliminary_round = get_season_year() == preliminary_season;
    const int16_t late = late_entrants;
    if (preliminary_round) {
        // The fixed draw makes the preliminary tie follow the places given in create_first_stages.
        // The flag is cleared again after this round, or it would carry over to the first round.
        round.draw_flags = cup_draw_flags::fixed;
        round.set_draw_date(1200, 4, august, first_year, friday);
        set_row(round, {preliminary, 2, 1, 2, 10000});
        round.set_match_date(1930, 22, august, first_year, tuesday, false);
        round.add_to_settings();
        round.draw_flags = 0;
    }

    round.set_draw_date(1200, 4, august, first_year, friday);
    // In 2002 the 70 teams are 69 new clubs and the preliminary winner. In other seasons each late
    // club adds one tie here: with 7 late there are 35 ties between 70 clubs.
    if (preliminary_round)
        set_row(round, {round_of_6, 70, 35, 69, 20000});
    else
        set_row(round, {round_of_6, static_cast<int16_t>(2 * (28 + late)), static_cast<int16_t>(28 + late),
                        static_cast<int16_t>(2 * (28 + late)), 20000});
    round.set_match_dates_from_template(round_of_6, -1, -1, -1);
    round.add_to_settings();

    round.set_draw_date_after_round(1200, -1, 3);
    // With 7 late clubs, 35 winners and 36 - 21 = 15 new clubs make 50 teams in 25 ties. At 12
    // late clubs no new ones are left to enter here, and a thirteenth would make the number
    // negative, which is why the count is capped.
    if (preliminary_round)
        set_row(round, {round_of_7, 48, 24, 13, 20000});
    else
        set_row(round, {round_of_7, static_cast<int16_t>(2 * (32 - late)), static_cast<int16_t>(32 - late),
                        static_cast<int16_t>(36 - 3 * late), 20000});
    round.set_match_dates_from_template(round_of_7, -1, -1, -1);
    round.add_to_settings();

    round.set_draw_date_after_round(1200, -1, 3);
    // The late clubs fill the draw up to 32 whatever their number: with 7 late, 25 winners and 7
    // new clubs. Over the three rounds 70 + 15 + 7 gives the 92 listed.
    set_row(round, {round_of_8, 32, 16, static_cast<int16_t>(preliminary_round ? 8 : late), 30000});
    round.set_match_dates_from_template(round_of_8, -1, -1, -1);
    round.add_to_settings();

    round.set_draw_date_after_round(1200, -1, 3);
    set_row(round, {round_of_9, 16, 8, 0, 75000});
    round.set_match_date(1945, 29, november, first_year, wednesday, false);
    round.add_to_settings();

    round.fixture_kind = 5;
    round.set_draw_date_after_round(1200, -1, 3);
    set_row(round, {quarter_finals_17, 8, 4, 0, 200000});
    round.set_match_date(1945, 13, december, first_year, wednesday, false);
    round.add_to_settings();

    round.set_draw_date_after_round(1200, -1, 3);
    set_row(round, {semi_finals, 4, 2, 0, 500000});
    round.set_match_date(1945, 10, january, second_year, wednesday, false);
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    // The first leg may end level; the tie is decided after the second, on 17 January in the model
    // season.
    round.first_match_rules = 0;
    // Extra time, penalties and away goals after 90 minutes and after extra time.
    round.second_match_rules = 15;
    round.add_to_settings();

    round.set_draw_date_after_round(2000, semi_finals, 0);
    set_row(round, {final_round, 2, 1, 0, 1000000});
    round.set_match_date(1500, 25, february, second_year, sunday, false);
    // Undoes the two-legged setting of the semi-finals, and the rules for settling a tie move back
    // from the second match to the first.
    round.legs = 1;
    round.first_match_rules = 3;
    round.second_match_rules = 0;
    round.venue_code = national_ground;
    round.add_to_settings();
    return settings;
}

void ENG_LEAGUE_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, league_cup_dates,
                                                 sizeof league_cup_dates / sizeof league_cup_dates[0]);
}

bool ENG_LEAGUE_CUP::save_parent_link(DATA_STREAM &stream) const
{
    // The count has to be saved because the sizes of the first three rounds are worked out from
    // it, and it is otherwise set only when the entrants are chosen.
    return stream.write_char(late_entrants);
}

bool ENG_LEAGUE_CUP::load_parent_link(DATA_STREAM &stream)
{
    // Read into a local first, so a failed read or a refused count leaves the member as it was.
    uint8_t value = 0;
    if (!stream.read_char(value))
        return false;
    if (value > max_late_entrants) {
        RAW_STRING text;
        text.format("%s - %d late entrants in the competition file.", get_long_name().get_text(), value);
        report_error_string(true, text, 0);
        return false;
    }
    late_entrants = value;
    return true;
}

ENG_CHARITY::ENG_CHARITY() : ENG_CUP(eng_ids::charity_shield, comp_types::super_cup, august, 0, august, 0) {}

void ENG_CHARITY::create_first_stages(bool start)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    const COMP *cup = find_comp_by_id(eng_ids::fa_cup);
    const COMP *league = find_comp_by_id(eng_ids::premier_league);
    TEAM *holder = team_of(cup ? cup->get_history() : nullptr, COMP_HISTORY::winner);
    TEAM *champion = team_of(league ? league->get_history() : nullptr, COMP_HISTORY::winner);
    // A champion that is not null also proves that league is not null, so the history can be read
    // here without another test. Without this swap the same club would be entered twice.
    if (champion && champion == holder)
        champion = team_of(league->get_history(), COMP_HISTORY::runner_up);
    if (holder)
        teams.add(holder);
    if (champion)
        teams.add(champion);
    // When the check fails no stage is added, so there is no match that season.
    if (!association_recipes::check_super_cup_entrants(*this, teams))
        return;
    add_team_list(*this, 0, teams, nullptr);
}

STAGE_SETTINGS *ENG_CHARITY::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(no_name, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.fixture_kind = 5;
    // Penalties straight after 90 minutes.
    round.first_match_rules = 2;
    round.replays = 0;
    round.legs = 1;
    set_row(round, {no_name, 2, 1, 2, 0});
    round.venue_code = national_ground;
    round.set_draw_date(1200, 15, may, first_year, friday);
    round.set_match_date(1400, 13, august, first_year, sunday, false);
    round.add_to_settings();
    return settings;
}

ENG_VANS_TROPHY::ENG_VANS_TROPHY() : ENG_CUP(eng_ids::vans_trophy, comp_types::other_cup, october, 0, april, 1)
{
    // Two sections and the final. The final is counted from the start although it is added only
    // when the sections are over.
    set_stage_count(3);
}

void ENG_VANS_TROPHY::create_first_stages(bool start)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(eng_ids::second_division, &teams, 0, false);
    pick_random_comp_teams(eng_ids::third_division, &teams, 0, false);
    // The Conference only fills what the two divisions leave open: with 48 clubs from them, its
    // share is 16.
    if (teams.get_count() < vans_entrants)
        select_comp_teams(eng_ids::conference, teams, vans_entrants - teams.get_count(), -1, false, -1, true);
    // Both sections need their full draw.
    association_recipes::complete_entrants(*this, teams, vans_entrants);
    setup_team_stats(&teams, -1, 0, 0);

    std::vector<TEAM *> order;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        order.push_back(teams.get(i));
    // Orders the clubs by falling coordinate, with those that have none at the end. Two clubs
    // without one compare as equal, which the sort needs for a consistent order, and equal clubs
    // keep their earlier order.
    std::stable_sort(order.begin(), order.end(), [](const TEAM *a, const TEAM *b) {
        float first = 0;
        float second = 0;
        const bool has_first = ground_coordinate(a, first);
        const bool has_second = ground_coordinate(b, second);
        if (has_first != has_second)
            return has_first;
        return has_first && first > second;
    });
    ARRAY<TEAM *, int16_t> sections[2];
    // The first 32, with the largest coordinates, form stage 0, the northern section. The rest
    // form the southern one, including clubs without a coordinate unless fewer than 32 clubs have
    // one.
    for (size_t i = 0; i < order.size(); ++i)
        sections[i < static_cast<size_t>(vans_section_teams) ? 0 : 1].add(order[i]);
    add_team_list(*this, 0, sections[0], nullptr);
    add_team_list(*this, 1, sections[1], nullptr);
}

STAGE_SETTINGS *ENG_VANS_TROPHY::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index < 0 || stage_index > vans_final_stage)
        return nullptr;
    const bool final_stage = stage_index == vans_final_stage;
    const int32_t name = final_stage ? no_name : (stage_index == 0 ? northern_section : southern_section);
    // The final is a stage of its own with 2 clubs, while each section is a complete knockout of
    // 32 that ends in a two-legged final.
    CUP_SETTINGS *settings =
        association_recipes::start_cup_settings(name, final_stage ? 2 : vans_section_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 0;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    round.replays = 0;
    round.legs = 1;

    if (final_stage) {
        // Golden goal and penalties.
        round.first_match_rules = 34;
        set_row(round, {final_round, 2, 1, 2, -1});
        round.venue_code = national_ground;
        round.set_draw_date(1800, 26, february, second_year, monday);
        round.set_match_date(1500, 8, april, second_year, sunday, false);
        round.add_to_settings();
        return settings;
    }

    // Penalties straight after 90 minutes.
    round.first_match_rules = 2;
    round.set_draw_date(1200, 16, october, first_year, monday);
    // All 32 clubs of the section start here, so the later rows have no new entrants and halve
    // from 16 to 2.
    set_row(round, {round_of_6, 32, 16, 32, -1});
    round.set_match_date(1930, 25, october, first_year, wednesday, false);
    round.add_to_settings();

    const struct
    {
        ROUND_ROW row;
        int8_t day;
        uint8_t month;
        uint16_t year;
    } later[] = {
        {{round_of_7, 16, 8, 0, -1}, 15, november, first_year},
        {{quarter_finals_17, 8, 4, 0, -1}, 13, december, first_year},
        {{semi_finals, 4, 2, 0, -1}, 24, january, second_year},
    };
    for (const auto &entry : later) {
        round.set_draw_date_after_round(1200, -1, 1);
        set_row(round, entry.row);
        round.set_match_date(1930, entry.day, entry.month, entry.year, wednesday, false);
        round.add_to_settings();
    }

    round.set_draw_date_after_round(1200, -1, 1);
    set_row(round, {final_round, 2, 1, 0, -1});
    round.set_match_date(1930, 21, february, second_year, wednesday, false);
    // Only the section's final has two legs. Its first leg may end level, and the rules of the
    // second match decide the tie.
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.first_match_rules = 0;
    // Penalties, away goals after 90 minutes and after extra time, golden goal.
    round.second_match_rules = 46;
    round.third_match_rules = 0;
    round.venue_code = national_ground;
    round.add_to_settings();

    settings->set_round_fate_codes(5, 0);
    // Sends the section's winner on under the key final_round. on_stage_finished asks for the
    // clubs under the same key, so the two must match or the final would get no teams from the
    // sections.
    settings->add_round_qualification(final_round, cup_sides::winner, NEXT_STAGE_INFO(final_round));
    return settings;
}

void ENG_VANS_TROPHY::on_stage_finished(STAGE *stage)
{
    // Ignores the end of the final itself, and a repeated call once the final has been added,
    // which would otherwise add a second one.
    if (!stage || (stage->get_index() != 0 && stage->get_index() != 1) ||
        get_stage_list_count() > vans_final_stage)
        return;
    ARRAY<TEAM *, int16_t> winners;
    // Both sections are checked before a winner is taken from either. The call for the section
    // that finishes first stops here, and the call for the other one goes on to make the final.
    for (int8_t index = 0; index < 2; ++index) {
        auto *section = dynamic_cast<CUP_STAGE *>(get_stage(index));
        if (!section || section->get_state(false) != 2)
            return;
    }
    // The loop above has shown that both stages are CUP_STAGE objects, so the cast is used without
    // a test. The northern winner is taken first.
    for (int8_t index = 0; index < 2; ++index)
        dynamic_cast<CUP_STAGE *>(get_stage(index))->get_teams_for_next_stage(NEXT_STAGE_INFO(final_round), winners);
    add_team_list(*this, vans_final_stage, winners, nullptr);
}

bool ENG_VANS_TROPHY::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                               int16_t *count)
{
    // The first number is how many clubs share the place: 1 + 1 + 2 + 4 + 8 + 16 + 32 makes the 64
    // entrants. Places are named for the whole trophy, so the losers of the two section finals
    // stand under semi_finals.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0},        {1, final_round, 1, 0}, {2, semi_finals, 1, 0}, {4, quarter_finals_17, 1, 0},
        {8, round_of_7, 1, 0},         {16, round_of_6, 1, 0}, {32, no_name, 9, 0},
    };
    constexpr int16_t place_count = sizeof places / sizeof places[0];
    // The count is written even when the position is out of range, so a caller can ask for the
    // number of places alone. Either pointer may be null.
    if (count)
        *count = place_count;
    if (position >= place_count)
        return false;
    if (description)
        *description = places[position];
    return true;
}

ENG_FA_TROPHY::ENG_FA_TROPHY() : ENG_CUP(eng_ids::fa_trophy, comp_types::other_cup, january, 1, may, 1) {}

void ENG_FA_TROPHY::create_first_stages(bool start)
{
    set_stage_count(1);
    const NATION *nation = get_nation();
    const int32_t nation_id = nation ? nation->get_unique_id() : -1;
    ARRAY<TEAM *, int16_t> teams;
    // The feeder clubs are added before the Conference, but the order gives no late start here, as
    // all 64 clubs enter in the first round.
    for (const FEEDER_SHARE &feeder : fa_trophy_feeders)
        select_comp_teams(feeder.comp_id, teams, feeder.teams, nation_id, true, -1, false);
    pick_random_comp_teams(eng_ids::conference, &teams, 0, false);
    // The rounds below are laid out for exactly 64 clubs, so the list is brought to that number
    // before it becomes a stage.
    association_recipes::complete_entrants(*this, teams, fa_trophy_entrants);
    add_team_list(*this, 0, teams, nullptr);
}

STAGE_SETTINGS *ENG_FA_TROPHY::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(no_name, fa_trophy_entrants, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(first_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.fixture_kind = 3;
    // A drawn tie is replayed once, and the replay is settled on the night.
    round.first_match_rules = 0;
    round.second_match_rules = 3;
    round.replays = 1;
    round.legs = 1;

    round.set_draw_date(1500, 6, january, second_year, saturday);
    // Six rounds halve the field from 64 to the final's 2, with no new clubs after this one.
    set_row(round, {round_of_8, 64, 32, 64, -1});
    round.set_match_date(1500, 13, january, second_year, saturday, false);
    round.add_to_settings();

    const struct
    {
        ROUND_ROW row;
        int8_t day;
        uint8_t month;
    } later[] = {
        {{round_of_9, 32, 16, 0, -1}, 3, february},
        {{round_of_10, 16, 8, 0, -1}, 24, february},
        {{quarter_finals_11, 8, 4, 0, -1}, 17, march},
    };
    for (const auto &entry : later) {
        round.set_draw_date_after_round(1200, -1, 3);
        set_row(round, entry.row);
        round.set_match_date(1500, entry.day, entry.month, second_year, saturday, false);
        round.add_to_settings();
    }

    round.set_draw_date_after_round(1200, -1, 1);
    set_row(round, {semi_finals, 4, 2, 0, -1});
    round.set_match_date(1500, 8, april, second_year, saturday, false);
    // The semi-finals swap the replay for a second leg a week later. Replays are turned off below
    // so that the tie ends with that leg.
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.replays = 0;
    round.first_match_rules = 0;
    // Extra time, penalties and away goals after 90 minutes and after extra time.
    round.second_match_rules = 15;
    round.third_match_rules = 0;
    round.add_to_settings();

    // The final is one match again, replayed once when drawn.
    round.set_draw_date_after_round(2000, semi_finals, 0);
    set_row(round, {final_round, 2, 1, 0, -1});
    round.set_match_date(1500, 20, may, second_year, sunday, false);
    // Every setting the semi-finals changed is put back. first_match_rules is still 0 from there,
    // so a drawn final goes to the replay, which extra time and penalties settle.
    round.legs = 1;
    round.replays = 1;
    round.second_match_rules = 3;
    round.fixture_kind = 5;
    round.venue_code = national_ground;
    round.add_to_settings();
    return settings;
}
