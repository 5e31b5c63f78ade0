/*
 * Runs five South African cups on one pattern: create_first_stages gathers the clubs in order of
 * entry and hands them to a single CUP_STAGE, create_stage_settings describes the rounds, and
 * add_round_dates supplies their match dates. The round's name id ties a row of a round table to
 * its row in the date table, so both must change together. Within create_stage_settings one
 * CUP_ROUND is reused for all rounds and keeps what was set for the round before. The charity cup
 * and the sponsors' challenge also read other competitions' histories and adapt their rounds to
 * the number of clubs found.
 */
#include "rules/rsa_cups.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "rules/association_recipes.h"
#include "rules/rsa_leagues.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;
using association_recipes::template_year_of;

namespace {

// Weekdays count from 1 at Sunday, months below from 0 at January, so 7 is Saturday as a day and
// August as a month.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

// These ids name the rounds and are also the keys by which a round finds its dates in the
// template, so a cup cannot use one id for two different rounds.
constexpr int32_t preliminary_round = 28;
constexpr int32_t first_round = 6;
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t third_place = 19;
constexpr int32_t final_round = 20;

// The match rules of a tie level at the end: a penalty shoot-out; extra time, then
// penalties; extra time, penalties and away goals after 90 minutes; extra time, penalties
// and golden goal.
constexpr uint16_t penalties = 2;
// The values add up from bits: 2 for penalties, 1 for extra time, 4 for away goals and 32 for the
// golden goal, so 7 is 4 + 2 + 1 and 35 is 32 + 2 + 1.
constexpr uint16_t extra_time_and_penalties = 3;
constexpr uint16_t away_goals_extra_time_and_penalties = 7;
constexpr uint16_t golden_goal_and_penalties = 35;

// Four clubs enter in the preliminary round and fourteen in the first round, which makes the 18.
constexpr int16_t cup_teams = 18;
constexpr int16_t relegated_places = 2;
constexpr int16_t charity_teams = 4;
// The holders' places the charity cup looks at before the top league's best-known clubs.
constexpr int32_t charity_list = 12;
constexpr int16_t top8_teams = 8;
// The 48 are the 32 clubs of the first round and the 16 that join its 16 winners in the second.
constexpr int16_t safa_teams = 48;
constexpr int32_t safa_first_round = 32;
constexpr int16_t challenge_teams = 4;

// Last season's top-league places by the pot that puts them in the bracket: 3rd v 6th,
// 2nd v 7th, 4th v 5th and 1st v 8th.
constexpr uint8_t top8_pots[] = {3, 6, 2, 7, 4, 5, 1, 8};
// Marks a club whose place is not among the eight of the bracket.
constexpr uint8_t no_pot = 255;

// One round of a cup: its name, the draw's day at noon, its teams, ties and new entrants
// and the venue it is played at before its dates are taken.
struct CUP_ROW
{
    int32_t stage_name_id;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    int16_t teams;
    int16_t ties;
    // Clubs that join in this round. Together with the winners of the round before they must make
    // up the round's teams.
    int16_t new_entrants;
    uint8_t venue_code;
};

// The numbers chain from row to row: 4 clubs play 2 ties, the 2 winners and 14 new clubs make 16,
// and 8, 4 and 2 follow. A change to one row has to be carried through the rows after it.
const CUP_ROW cup_rows[] = {
    {preliminary_round, monday, 4, september, 4, 2, 4, 1}, {first_round, friday, 15, september, 16, 8, 14, 7},
    {quarter_finals, friday, 6, october, 8, 4, 0, 8},      {semi_finals, monday, 30, october, 4, 2, 0, 9},
    {final_round, monday, 26, november, 2, 1, 0, 2},
};

// Each two-legged round's legs as parts 3 and 4; the final a single match at a chosen
// ground.
const ROUND_DATE cup_dates[] = {
    {1500, saturday, 9, september, preliminary_round, 3, 1, 255, -1},
    {1500, saturday, 16, september, preliminary_round, 4, 1, 255, -1},
    {1500, saturday, 30, september, first_round, 3, 1, 255, -1},
    {1500, saturday, 7, october, first_round, 4, 1, 255, -1},
    {1500, saturday, 21, october, quarter_finals, 3, 1, 255, -1},
    {1500, saturday, 28, october, quarter_finals, 4, 1, 255, -1},
    {1500, saturday, 11, november, semi_finals, 3, 1, 255, -1},
    {1500, saturday, 25, november, semi_finals, 4, 1, 255, -1},
    {1500, saturday, 9, december, final_round, -1, 6, 255, -1},
};

// The whole cup is played on one weekend, the semi-finals on Saturday and the final on Sunday.
const ROUND_DATE charity_dates[] = {
    {1200, saturday, 22, july, semi_finals, -1, 6, 255, -1},
    {1200, sunday, 23, july, final_round, -1, 6, 255, -1},
};

// The semi-finals' draw falls in the May before the season; it waits for the
// quarter-finals' winners.
struct TOP8_ROW
{
    int32_t stage_name_id;
    int8_t draw_weekday;
    int8_t draw_day;
    int8_t draw_month;
    // The year is written out because the semi-finals' draw in May belongs to 2000, the same
    // calendar year as the July and August draws, and not to the May that ends the season.
    uint16_t draw_year;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    uint8_t venue_code;
};

const TOP8_ROW top8_rows[] = {
    {quarter_finals, friday, 28, july, 2000, 8, 4, 8, 1},
    {semi_finals, monday, 1, may, 2000, 4, 2, 0, 1},
    {final_round, monday, 7, august, 2000, 2, 1, 0, 2},
};

const ROUND_DATE top8_dates[] = {
    {1500, saturday, 29, july, quarter_finals, -1, 1, 255, -1},
    {1500, saturday, 5, august, semi_finals, -1, 1, 255, -1},
    {1500, saturday, 26, august, final_round, -1, 1, 255, -1},
};

struct SAFA_ROW
{
    int32_t stage_name_id;
    int8_t draw_day;
    int8_t draw_month;
    int16_t teams;
    int16_t ties;
    int16_t new_entrants;
    // Passed to set_prize_money in this order: the first amount goes to a tie's winner, the third
    // to each of its teams.
    int32_t prizes[3];
    uint8_t venue_code;
};

// The first round pays each tie's winner fifty; from the second round on each team of a
// tie earns 50,000 until the final.
const SAFA_ROW safa_rows[] = {
    {first_round, 5, february, 32, 16, 32, {50, 0, 0}, 1},
    {second_round, 19, february, 32, 16, 16, {0, 0, 50000}, 1},
    {third_round, 5, march, 16, 8, 0, {0, 0, 50000}, 1},
    {quarter_finals, 19, march, 8, 4, 0, {0, 0, 50000}, 1},
    {semi_finals, 16, april, 4, 2, 0, {0, 0, 50000}, 1},
    {final_round, 7, may, 2, 1, 0, {450000, 150000, 0}, 2},
};

// Each Saturday here is followed by the next round's draw on the Monday, such as 17 February and
// 19 February. Moving a round means looking at the draw days in safa_rows too.
const ROUND_DATE safa_dates[] = {
    {1500, saturday, 17, february, first_round, -1, 1, 255, -1},
    {1500, saturday, 3, march, second_round, -1, 1, 255, -1},
    {1500, saturday, 17, march, third_round, -1, 1, 255, -1},
    {1500, saturday, 14, april, quarter_finals, -1, 1, 255, -1},
    {1500, saturday, 5, may, semi_finals, -1, 1, 255, -1},
    {1500, saturday, 19, may, final_round, -1, 1, 255, -1},
};

const ROUND_DATE challenge_dates[] = {
    {1500, sunday, 7, july, semi_finals, -1, 1, 255, -1},
    {1500, sunday, 13, july, third_place, -1, 1, 255, -1},
    {1500, sunday, 13, july, final_round, -1, 1, 255, -1},
};

const DATABASE_TABLE *team_table()
{
    const DATABASE *database = get_database();
    return database ? database->get_table(table_ids::teams) : nullptr;
}

TEAM *recorded_team(int32_t comp_id, int32_t place)
{
    // The chain stops at the first missing link: no competition, no history, or a record at that
    // place that is not a team all give null. The place itself is not checked, so callers must
    // pass one of the COMP_HISTORY places.
    const COMP *comp = find_comp_by_id(comp_id);
    const COMP_HISTORY *history = comp ? comp->get_history() : nullptr;
    return history ? dynamic_cast<TEAM *>(history->teams[place]) : nullptr;
}

int32_t id_of(const COMP *comp)
{
    // The -1 lets callers compare the id of a club's division without testing for a club that has
    // none.
    return comp ? comp->get_unique_id() : -1;
}

// The team plays in the first division, in its parent or in one of its regions.
bool in_first_division(const TEAM *team)
{
    const COMP *division = team->get_division();
    if (id_of(division) == rsa_ids::first_division)
        return true;
    // The parent is read through ACTUAL_COMP, so a division of another kind, or none at all,
    // counts as not being in the first division.
    const auto *running = dynamic_cast<const ACTUAL_COMP *>(division);
    return running && id_of(running->get_parent()) == rsa_ids::first_division;
}

int16_t league_value(const TEAM *team)
{
    const COMP *division = team->get_division();
    return division ? division->get_reputation_level() : 0;
}

void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels = nullptr)
{
    // The optional levels hold two bytes for each team, in the order of the team list; the top
    // eight cup uses the second one as the club's pot.
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    // A stage that the competition refuses still belongs to this function, so it is deleted here.
    // If the allocation failed, the cup is left without a stage.
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// A cup's settings with its count; the settings always hold the cup's own count, and a
// count of -1 becomes it.
CUP_SETTINGS *start_settings(int16_t teams, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, teams, team_count);
    // The caller's team_count can differ from the count stored here. A charity cup with three
    // clubs stores 4 in its settings, while team_count stays 3 and picks the rows for three.
    if (settings)
        settings->team_count = teams;
    return settings;
}

// A cup of four needs two different clubs at least: without them it warns, is not played
// this season and completes without a winner. False then.
bool has_two_clubs(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams)
{
    // The list must hold different clubs by now, as one club listed twice would pass for two. The
    // charity cup removes duplicates first, and the sponsors' challenge does not add a guest that
    // is already in.
    if (teams.get_count() >= 2)
        return true;
    RAW_STRING text;
    text.format("%s - no two clubs to play it this season.", comp.get_long_name().get_text());
    report_error_string(true, text, 0);
    comp.set_complete(1);
    return false;
}

// One round of a cup of four, as the clubs there are shape it: with three the semi-final
// that exists is played and the third club goes straight into the final; with two only
// the final is played.
struct FOUR_ROW
{
    int32_t stage_name_id;
    int8_t draw_day;
    int16_t teams, ties, new_entrants;
    // Rounds are counted from 0 here: in the sponsors' challenge 2 is the third row. The CUP_ROUND
    // constants stand for the next row or for no further round.
    uint8_t next_winner, next_loser;
    // In the rows, final places count from 0. The final gives its winner 0 and its loser 1, while
    // a semi-final winner carries both 0 and 1 because either is still open. Entries without a
    // place are -1.
    int32_t winner_codes[3], loser_codes[3];
};

int32_t nation_id_of(const ACTUAL_COMP &comp)
{
    // A competition without a nation gives -1.
    const NATION *nation = comp.get_nation();
    return nation ? nation->get_unique_id() : -1;
}

} // namespace

RSA_CUP::RSA_CUP() : ACTUAL_COMP(rsa_ids::cup, comp_types::other_cup, -1)
{
    window_start_month = september;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void RSA_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    std::vector<TEAM *> pool;
    const DATABASE_TABLE *table = team_table();
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        // Clubs that are in the top league now and clubs that were there last season both qualify,
        // so relegated and promoted clubs are in the pool together. Records that are not teams are
        // skipped.
        if (team && (id_of(team->get_division()) == rsa_ids::top_league ||
                     id_of(team->get_last_division()) == rsa_ids::top_league))
            pool.push_back(team);
    }
    if (pool.size() > static_cast<size_t>(cup_teams)) {
        // With more than 18 clubs the highest-rated division comes first and, inside a division,
        // the better-known club; whoever falls behind the eighteenth place is cut. Equal clubs
        // keep the order of the team table. A pool of 18 or fewer is not sorted at all.
        std::stable_sort(pool.begin(), pool.end(), [](const TEAM *a, const TEAM *b) {
            const int16_t first = league_value(a);
            const int16_t second = league_value(b);
            return first != second ? first > second : a->get_reputation() > b->get_reputation();
        });
        pool.resize(static_cast<size_t>(cup_teams));
    }

    // Last season's relegated clubs open the list, wherever the first division has put them.
    ARRAY<TEAM *, int16_t> teams;
    std::vector<TEAM *> rest;
    for (TEAM *team : pool) {
        if (in_first_division(team) && id_of(team->get_last_division()) == rsa_ids::top_league)
            teams.add(team);
        else
            rest.push_back(team);
    }
    // Fewer relegated clubs than the preliminary round's places: the first division's
    // best first teams make up the shortfall, so that the round keeps its size.
    if (teams.get_count() < relegated_places)
        select_comp_teams(rsa_ids::first_division, teams, relegated_places - teams.get_count(),
                          nation_id_of(*this), true, -1, true);
    // The other clubs follow the relegated ones, because the list is in order of entry and the
    // preliminary round takes its clubs from the front.
    for (TEAM *team : rest)
        teams.add(team);
    // Clubs added for the shortfall can push the list past 18, and the cut then falls on the end
    // of the list. One relegated club and 17 others become 19 with the added club, so the last of
    // the others drops out.
    remove_duplicates_and_truncate(teams, cup_teams);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *RSA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // The cup has a single stage, so other indexes have no settings.
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = start_settings(cup_teams, team_count);
    if (!settings)
        return nullptr;
    // One object serves all five rounds: what is set before the loop holds until a row changes it,
    // and add_to_settings closes each round.
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.fixture_kind = 3;
    // The second leg decides the tie, so the first leg has no rules for a level score and the
    // second has the full set.
    round.second_match_rules = away_goals_extra_time_and_penalties;
    round.replays = 0;
    round.legs = 2;
    for (const CUP_ROW &row : cup_rows) {
        const bool last = row.stage_name_id == final_round;
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, row.draw_day, row.draw_month, template_year_of(row.draw_month),
                            row.draw_weekday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.venue_code = row.venue_code;
        // The final turns to one leg with its own rules, and nothing turns them back. It therefore
        // has to stay the last row of the table.
        if (last) {
            round.legs = 1;
            round.first_match_rules = extra_time_and_penalties;
            // The final has one date entry, with part -1, while the rounds before it have one for
            // each leg and so take their dates through the replay call.
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        } else {
            round.set_replay_dates_from_template(row.stage_name_id);
        }
        round.add_to_settings();
    }
    return settings;
}

void RSA_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, cup_dates,
                                                 static_cast<int32_t>(std::size(cup_dates)));
}

RSA_CHARITY_CUP::RSA_CHARITY_CUP() : ACTUAL_COMP(rsa_ids::charity_cup, comp_types::other_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void RSA_CHARITY_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    // The holders first, then the runners-up, of the league and the three cups; a place
    // without its record or club is dropped.
    const int32_t holders[] = {rsa_ids::top_league, rsa_ids::safa_cup, rsa_ids::cup, rsa_ids::top8_cup};
    // The list can hold the same club several times at this point. If the four winners are A, B, A
    // and C, the fourth place goes to the first runner-up that is none of these.
    ARRAY<TEAM *, int16_t> teams;
    for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
        for (const int32_t id : holders)
            if (TEAM *team = recorded_team(id, place))
                teams.add(team);
    // The shortfall is counted with repeated clubs included. Eight recorded clubs leave four to be
    // asked for from the top league, and a game without histories fills all twelve places from it.
    if (teams.get_count() < charity_list)
        select_comp_teams(rsa_ids::top_league, teams, charity_list - teams.get_count(), nation_id_of(*this),
                          true, -1, false);
    // A club that holds two titles plays once: the next different club takes its place.
    remove_duplicates_and_truncate(teams, charity_teams);
    if (has_two_clubs(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *RSA_CHARITY_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = start_settings(charity_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 10;
    round.draw_flags = 0;
    // A tie is a single match, so the rule that settles a level score belongs to the first match.
    round.first_match_rules = penalties;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    const FOUR_ROW four[] = {
        {semi_finals, 10, 4, 2, 4, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 1, 0}, {2, -1, -1}},
        {final_round, 10, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}}};
    // Two clubs enter in the semi-final and one in the final, where it meets the semi-final's
    // winner.
    const FOUR_ROW three[] = {
        {semi_finals, 10, 2, 1, 2, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 1, 0}, {2, -1, -1}},
        {final_round, 10, 2, 1, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}}};
    const FOUR_ROW two[] = {
        {final_round, 10, 2, 1, 2, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}}};
    // A count of -1 has become 4 by now, so an unknown number of clubs gets the full cup. Exactly
    // three clubs choose the middle table and anything lower the final alone.
    const FOUR_ROW *rows = team_count >= charity_teams ? four : team_count == 3 ? three : two;
    // Must agree with the length of the chosen table: two rows for four or three clubs, one for
    // two.
    const size_t row_count = team_count >= 3 ? 2 : 1;
    for (size_t r = 0; r < row_count; ++r) {
        const FOUR_ROW &row = rows[r];
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, 10, july, template_year, monday);
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        // Both rounds keep the same further kick-off.
        round.add_offset_date(0, 1500, 6);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.next_round_winner = row.next_winner;
        round.next_round_loser = row.next_loser;
        round.add_to_settings();
    }
    return settings;
}

void RSA_CHARITY_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, charity_dates,
                                                 static_cast<int32_t>(std::size(charity_dates)));
}

RSA_TOP8_CUP::RSA_TOP8_CUP() : ACTUAL_COMP(rsa_ids::top8_cup, comp_types::national_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = may;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void RSA_TOP8_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // All places from 1 to 18 are asked for although eight clubs play, so that the next clubs down
    // can fill the gaps left by clubs that are gone.
    select_teams_by_last_place(rsa_ids::top_league, 1, 18, teams, false);
    remove_duplicates_and_truncate(teams, top8_teams);
    // Each club's pot from its last place, the list holding them best first: a club below a
    // place nobody holds any more takes that place in the bracket, which reads only the
    // clubs there are.
    std::vector<uint8_t> levels(static_cast<size_t>(teams.get_count()) * 2, 0);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = teams.get(i);
        uint8_t pot = no_pot;
        // A club with neither a present nor a last division keeps no_pot, since its last position
        // would mean nothing.
        if (team && (team->get_division() || team->get_last_division())) {
            // The place in the list caps the last position. If nobody holds fifth place, the sixth
            // club stands at index 4 and min(6, 5) gives it place 5. That is entry 5 of top8_pots,
            // next to the fourth-placed club at entry 4.
            const uint8_t place = std::min<uint8_t>(team->get_last_position(), static_cast<uint8_t>(i + 1));
            const auto *found = std::find(std::begin(top8_pots), std::end(top8_pots), place);
            if (found != std::end(top8_pots))
                pot = static_cast<uint8_t>(found - std::begin(top8_pots));
        }
        // The second byte of the club's pair holds the pot; the first stays 0.
        levels[static_cast<size_t>(i) * 2 + 1] = pot;
    }
    add_cup_stage(*this, teams, levels.empty() ? nullptr : levels.data());
}

STAGE_SETTINGS *RSA_TOP8_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = start_settings(top8_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    // The draw is fixed so that the pots decide who meets whom; a free draw would lose the pairing
    // of first with eighth.
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = golden_goal_and_penalties;
    round.fixture_kind = 5;
    round.second_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    for (const TOP8_ROW &row : top8_rows) {
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, row.draw_day, row.draw_month, row.draw_year, row.draw_weekday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.venue_code = row.venue_code;
        // Taken after the venue code is set, because the dates are read with the venue the round
        // has at that moment.
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        round.add_to_settings();
    }
    return settings;
}

void RSA_TOP8_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, top8_dates,
                                                 static_cast<int32_t>(std::size(top8_dates)));
}

RSA_SAFA_CUP::RSA_SAFA_CUP() : ACTUAL_COMP(rsa_ids::safa_cup, comp_types::other_cup, -1)
{
    // The offset of 1 puts both ends of the window in the calendar year after the season's start,
    // where the cup runs from February to May.
    window_start_month = february;
    window_start_year_offset = 1;
    window_end_month = may;
    window_end_year_offset = 1;
    set_stage_count(1);
}

void RSA_SAFA_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // The order of these calls is the order of entry. The two regions come first because their
    // clubs start in the first round.
    pick_random_comp_teams(rsa_ids::regions[1], &teams, 0, false);
    pick_random_comp_teams(rsa_ids::regions[0], &teams, 0, false);
    // The level below makes the first round up to its 32.
    if (teams.get_count() < safa_first_round)
        select_comp_teams(rsa_ids::third_level, teams, safa_first_round - teams.get_count(), -1, false, -1,
                          false);
    // Added after the first round has been made up to 32, so the top-league clubs stand behind
    // them and enter in the second round. Adding them earlier would put them into the first round
    // and make the shortfall too small.
    pick_random_comp_teams(rsa_ids::top_league, &teams, 0, false);
    add_cup_stage(*this, teams);
}

STAGE_SETTINGS *RSA_SAFA_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = start_settings(safa_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    round.draw_flags = 0;
    round.first_match_rules = 0;
    round.fixture_kind = 3;
    // A drawn tie is replayed four days later in the evening, to extra time and penalties.
    round.second_match_rules = extra_time_and_penalties;
    // With no rule for a level score in the first match, a draw leads to the replay. A tie of
    // Saturday 17 February is played again on Wednesday 21 February at 19:30. The loop does not
    // change this, so the final can be replayed as well.
    round.replays = 1;
    round.legs = 1;
    round.days_between_legs = 4;
    round.second_leg_kick_off = 1930;
    for (const SAFA_ROW &row : safa_rows) {
        round.set_stage_name(row.stage_name_id);
        round.set_draw_date(1200, row.draw_day, row.draw_month, template_year_of(row.draw_month), monday);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        // Set for every row, zeros included, as the round would otherwise keep the amounts of the
        // row before.
        round.set_prize_money(row.prizes[0], row.prizes[1], row.prizes[2]);
        round.venue_code = row.venue_code;
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        round.add_to_settings();
    }
    return settings;
}

void RSA_SAFA_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, safa_dates,
                                                 static_cast<int32_t>(std::size(safa_dates)));
}

RSA_SPONSORS_CHALLENGE::RSA_SPONSORS_CHALLENGE()
    : ACTUAL_COMP(rsa_ids::sponsors_challenge, comp_types::other_cup, -1)
{
    window_start_month = july;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 0;
    set_stage_count(1);
}

void RSA_SPONSORS_CHALLENGE::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    const DATABASE_TABLE *table = team_table();
    std::vector<const TEAM *> taken;
    // The hosts go in first, since with three clubs the first two meet in the semi-final. A host
    // missing from the database is left out, and the rounds shrink to the clubs that are there.
    for (const int32_t id : rsa_ids::challenge_hosts) {
        auto *host = table ? dynamic_cast<TEAM *>(table->find_by_id(id)) : nullptr;
        if (host)
            teams.add(host);
    }
    // Hosts are recognised by id and guests by the clubs already taken, so a host that wins a
    // guest competition does not come in twice.
    const auto is_taken = [&](const TEAM *team) {
        const int32_t id = team->get_unique_id();
        return std::find(std::begin(rsa_ids::challenge_hosts), std::end(rsa_ids::challenge_hosts), id) !=
                   std::end(rsa_ids::challenge_hosts) ||
               std::find(taken.begin(), taken.end(), team) != taken.end();
    };
    // Each guest competition's best recorded club that is not in yet.
    const auto take_guest = [&](int32_t comp_id) {
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up, COMP_HISTORY::third})
            if (TEAM *team = recorded_team(comp_id, place); team && !is_taken(team)) {
                teams.add(team);
                taken.push_back(team);
                return true;
            }
        return false;
    };
    // The order matters: a club that won both guest competitions enters for the first, and the
    // second then offers its runner-up. If the first has no club to give, nobody replaces it.
    take_guest(rsa_ids::first_guest_comp);
    // Just the second guest has a substitute, the first club of the top league's list that is not
    // in yet. When both guest competitions come up empty, the two hosts and that club make three.
    if (!take_guest(rsa_ids::second_guest_comp)) {
        ARRAY<TEAM *, int16_t> league;
        pick_random_comp_teams(rsa_ids::top_league, &league, 0, false);
        for (int32_t i = 0; i < league.get_count(); ++i)
            if (TEAM *team = league.get(i); team && !is_taken(team)) {
                teams.add(team);
                break;
            }
    }
    if (has_two_clubs(*this, teams))
        add_cup_stage(*this, teams);
}

STAGE_SETTINGS *RSA_SPONSORS_CHALLENGE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = start_settings(challenge_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 17;
    round.draw_flags = cup_draw_flags::fixed;
    round.first_match_rules = penalties;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.third_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    // The semi-finals' winners go to the final (the third round), their losers to the match
    // for third place (the second).
    const FOUR_ROW four[] = {
        {semi_finals, 1, 4, 2, 4, 2, 1, {0, 1, 0}, {2, 3, 2}},
        {third_place, 8, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {2, -1, -1}, {3, -1, -1}},
        {final_round, 8, 2, 1, 0, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    // Three clubs: the two fixed clubs meet, and the guest waits in the final.
    const FOUR_ROW three[] = {
        {semi_finals, 1, 2, 1, 2, CUP_ROUND::following_round, CUP_ROUND::no_round, {0, 1, 0}, {2, -1, -1}},
        {final_round, 8, 2, 1, 1, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    // With two clubs both enter directly in the final.
    const FOUR_ROW two[] = {
        {final_round, 8, 2, 1, 2, CUP_ROUND::no_round, CUP_ROUND::no_round, {0, -1, -1}, {1, -1, -1}},
    };
    // The order of the rows is part of the rules: the four-club semi-finals send winners to round
    // 2 and losers to round 1, counted from 0. Putting a row in between would mean changing those
    // numbers.
    const FOUR_ROW *rows = team_count >= challenge_teams ? four : team_count == 3 ? three : two;
    // Must agree with the length of the chosen table: three, two or one row.
    const size_t row_count = team_count >= challenge_teams ? 3 : team_count == 3 ? 2 : 1;
    for (size_t r = 0; r < row_count; ++r) {
        const FOUR_ROW &row = rows[r];
        round.set_stage_name(row.stage_name_id);
        // The draw day comes from the row: the semi-finals are drawn on 1 July, and the later
        // matches on 8 July, the day after the semi-finals.
        round.set_draw_date(1200, row.draw_day, july, template_year, monday);
        round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        // The further kick-off stays with every round.
        round.add_offset_date(0, 1945, 1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.next_round_winner = row.next_winner;
        round.next_round_loser = row.next_loser;
        // Given anew for each row, because the codes of the semi-finals would be wrong for the
        // matches that follow.
        round.set_fate_codes(cup_sides::winner, row.winner_codes[0], row.winner_codes[1],
                             row.winner_codes[2]);
        round.set_fate_codes(cup_sides::loser, row.loser_codes[0], row.loser_codes[1], row.loser_codes[2]);
        // The final is the last row of all three tables, so its prize money cannot carry over into
        // another round.
        if (row.stage_name_id == final_round)
            round.set_prize_money(20000, 5000, 0);
        round.add_to_settings();
    }
    return settings;
}

void RSA_SPONSORS_CHALLENGE::add_round_dates()
{
    association_recipes::add_round_date_template(*this, challenge_dates,
                                                 static_cast<int32_t>(std::size(challenge_dates)));
}

bool RSA_SPONSORS_CHALLENGE::get_position_description(uint8_t position,
                                                      STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // Indexed by position from 0: the first two entries are the two sides of the final, and the
    // last two are alike because both stand for a losing semi-finalist.
    const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {1, semi_finals, 1, 0}, {1, semi_finals, 1, 0}};
    constexpr uint8_t place_count = 4;
    // The count is written before the position is looked at, so a caller can pass a null
    // description to learn that there are four places. A position of 4 or more still sets the
    // count but returns false and leaves the description as it was.
    if (count)
        *count = place_count;
    if (!description)
        return true;
    if (position >= place_count)
        return false;
    *description = places[position];
    return true;
}
