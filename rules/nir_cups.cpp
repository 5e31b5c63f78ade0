/*
 * Sets out the entrants, rounds and dates of four cups on one base, which holds their season
 * window and tells the first season's format from the later one. create_first_stages picks the
 * clubs and adds stage 0, and create_stage_settings describes a stage's groups or rounds, so the
 * club totals of the two must agree. Where groups come first, on_stage_finished adds the knock-out
 * as stage 1 from their qualifiers. Two cups look up match dates by round id in templates laid by
 * add_round_dates; the other two write dates into their settings.
 */
#include "rules/nir_cups.h"

#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/nir_leagues.h"

#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

constexpr int8_t any_weekday = 0;
constexpr int8_t tuesday = 3;
constexpr int8_t wednesday = 4;
constexpr int8_t thursday = 5;
constexpr int8_t friday = 6;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t may = 4;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;
constexpr int8_t december = 11;

constexpr uint8_t three_substitutes = 2;
// These are stage-name ids, not positions in a cup. The round tables of the national cup write the
// same ids as plain numbers, so 17, 18 and 20 there are the last three constants here.
constexpr int32_t group_round = 73;
constexpr int32_t first_round = 6;
constexpr int32_t quarter_finals = 17;
constexpr int32_t semi_finals = 18;
constexpr int32_t final_round = 20;
constexpr uint8_t any_level = 255;
constexpr int8_t bottom_level = -1;

// A season runs over two calendar years. Months from 6 (July) on belong to the template year and
// earlier ones to the next: november (10) stays in template_year, while may (4) falls in
// template_year + 1.
uint16_t year_of(int32_t month)
{
    return static_cast<uint16_t>(month >= 6 ? template_year : template_year + 1);
}

// Takes over the stage in every case: the competition holds it once add_stage accepts it, and a
// refused stage is deleted here. Callers must not use the pointer afterwards. A null from a failed
// allocation simply gives false.
bool add_or_drop(ACTUAL_COMP &comp, STAGE *stage)
{
    if (!stage)
        return false;
    if (comp.add_stage(stage, true))
        return true;
    delete stage;
    return false;
}

// The placings are two bytes for each team, in the order of the teams, so the vector must be empty
// or twice as long as the list. An empty one is passed on as a null pointer.
void add_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams,
                   const std::vector<uint8_t> &placings)
{
    add_or_drop(comp, new (std::nothrow) CUP_STAGE(index, teams, placings.empty() ? nullptr : placings.data(), false));
}

// Pairs (0, 0): no seeding.
void add_unseeded_cup_stage(ACTUAL_COMP &comp, int8_t index, const ARRAY<TEAM *, int16_t> &teams)
{
    add_cup_stage(comp, index, teams, std::vector<uint8_t>(static_cast<size_t>(teams.get_count()) * 2, 0));
}

// A team without a division, or no team, gives -1, which matches none of the division ids compared
// with it.
int32_t division_id(const TEAM *team)
{
    const COMP *division = team ? team->get_division() : nullptr;
    return division ? division->get_unique_id() : -1;
}

// Club lists in these cups are compared by this id. No team or no club gives -1, which stands in
// none of them.
int32_t club_id(const TEAM *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    return club ? club->get_unique_id() : -1;
}

// The templates are laid down once a game: the first season's dates hold only in that
// season (a cycle no game lasts), and stand before the later seasons' dates, which hold in
// every season, so that a round of the first season finds its own date first.
void add_both_templates(ACTUAL_COMP &comp, const ROUND_DATE *first_dates, int32_t first_count,
                        const ROUND_DATE *later_dates, int32_t later_count)
{
    comp.set_fixture_template_year(template_year);
    for (int32_t i = 0; i < first_count; ++i) {
        const ROUND_DATE &date = first_dates[i];
        comp.add_round_date_with_cycle(static_cast<int16_t>(nir_ids::first_format_year), 255, date.hhmm,
                                       date.weekday, date.day, date.month, year_of(date.month), date.round_id,
                                       date.part, date.venue_code);
    }
    association_recipes::add_round_date_template(comp, later_dates, later_count);
}

// One round of a knock-out stage.
struct ROUND_ROW
{
    // The teams of a round are the winners of the round before plus new_entrants, and ties is half
    // of teams. A negative loser_prize means that the round sets no prize money at all.
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
    uint16_t draw_flags;
    int32_t loser_prize, winner_prize;
    uint8_t venue_code;
    uint16_t first_match_rules;
};

// The groups' settings: four groups of five whose first two go on to the quarter-finals.
LEAGUE_SETTINGS *make_group(const uint8_t *orders_current, const uint8_t *orders_best, const uint8_t *orders_worst)
{
    // Five clubs meeting once play ten matches, and with an odd number one club rests in each
    // round, so a group needs five match dates. The callers supply exactly five.
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->team_count = 5;
    settings->meetings = 1;
    settings->match_rules = 0;
    settings->add_tie_rule(tie_rules::goal_difference);
    settings->flags = 4;
    settings->promotion_places = 2;
    settings->fixture_kind = 3;
    settings->substitution_rule = three_substitutes;
    settings->win_points = 3;
    settings->set_fixture_orders(orders_current, orders_best, orders_worst);
    // The qualifiers are marked with the quarter-finals as their next stage. on_stage_finished
    // asks the groups for teams with the same value, so the two must change together.
    settings->add_qualification(row_fates::qualified, NEXT_STAGE_INFO(quarter_finals));
    return settings;
}

// The group stage named 73 with four groups; each group's dates come from the callback.
template <class DATES>
GROUP_SETTINGS *make_group_stage(ACTUAL_COMP &comp, uint8_t draw_kind, const uint8_t *orders_current,
                                 const uint8_t *orders_best, const uint8_t *orders_worst, DATES dates)
{
    // Builds all four groups or nothing: when one group cannot be made the settings are deleted
    // and null is returned, so no stage is left with fewer groups than group_count.
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->set_stage_name(group_round);
    settings->group_count = 4;
    settings->naming_kind = 1;
    settings->draw_kind = draw_kind;
    for (int32_t group = 0; group < 4; ++group) {
        LEAGUE_SETTINGS *league = make_group(orders_current, orders_best, orders_worst);
        if (!league) {
            delete settings;
            return nullptr;
        }
        // The callback gets the league itself because the dates belong to each group's own
        // settings; it runs four times, once for each group.
        dates(comp, *league);
        settings->set_group_settings(group, league);
    }
    return settings;
}

// The five places of a cup with groups before its knock-out.
bool describe_group_cup(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // The first number of each row is how many clubs end there, best place first: 1 winner, 1
    // beaten finalist, 2 beaten semi-finalists, 4 beaten quarter-finalists and 12 who go out in
    // the groups. Together they make the 20 clubs of four groups of five.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, final_round, 0, 0}, {1, final_round, 1, 0}, {2, semi_finals, 1, 0}, {4, quarter_finals, 1, 0},
        {12, group_round, 9, 0}};
    // The number of places is given before the position is checked, so a caller may pass a null
    // description just to learn it. Positions run from 0 to 4.
    if (count)
        *count = 5;
    if (position >= 5 || !description)
        return false;
    *description = places[position];
    return true;
}

} // namespace

// Months count from 0 and each offset is in years from the season year, so a cup from september 0
// to may 1 ends in the following calendar year.
NIR_CUP_BASE::NIR_CUP_BASE(int32_t unique_id, uint8_t type_code, uint8_t first_month, int8_t first_offset,
                           uint8_t last_month, int8_t last_offset)
    : ACTUAL_COMP(unique_id, type_code, -1)
{
    window_start_month = first_month;
    window_start_year_offset = first_offset;
    window_end_month = last_month;
    window_end_year_offset = last_offset;
    fixture_rules_index = 0;
}

// The format is read from the season year at each call and not stored, so the same competition
// object changes over by itself when its season moves on.
bool NIR_CUP_BASE::is_first_format() const
{
    return get_season_year() == nir_ids::first_format_year;
}

// ---- the national cup

NIR_CUP::NIR_CUP() : NIR_CUP_BASE(nir_ids::irish_cup, comp_types::national_cup, september, 0, may, 1) {}

// The list must fill the new entrants of the rounds in create_stage_settings. In the first season
// 36 clubs of the unplayed division leave 20 places for the two leagues, 56 in all; later 32 + 10
// = 42 leave 26, which makes 68.
void NIR_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    if (is_first_format()) {
        select_comp_teams(nir_ids::unplayed_division, teams, 36, nir_ids::nation, true, -1, false);
    } else {
        select_comp_teams(nir_ids::unplayed_division, teams, 32, nir_ids::nation, true, -1, false);
        // Ten more of the division, by strength, for the round before the leagues' clubs
        // join; the division runs short of them once six of its clubs have gone up, and the
        // association's pool makes up the rest.
        select_comp_teams(nir_ids::unplayed_division, teams, 10, nir_ids::nation, true, -1, true);
        association_recipes::complete_entrants(*this, teams, 42);
    }
    pick_random_comp_teams(nir_ids::first_division, &teams, 0, false);
    pick_random_comp_teams(nir_ids::premier_division, &teams, 0, false);
    remove_duplicates_and_truncate(teams, is_first_format() ? 56 : 68);
    // The bytes are built only after duplicates are gone and the list is cut, since they are
    // matched to the teams by position. The first byte follows the club's division, with 0 for a
    // club in none of the three; the second is 255 for every club.
    std::vector<uint8_t> placings;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const int32_t division = division_id(teams.get(i));
        uint8_t first = 0;
        if (division == nir_ids::premier_division)
            first = 1;
        else if (division == nir_ids::first_division)
            first = 2;
        else if (division == nir_ids::unplayed_division)
            first = is_first_format() ? 3 : 4;
        placings.push_back(first);
        placings.push_back(255);
    }
    add_cup_stage(*this, 0, teams, placings);
}

STAGE_SETTINGS *NIR_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    const bool first_format = is_first_format();
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, first_format ? 56 : 68, team_count);
    if (!settings)
        return nullptr;
    // Columns follow ROUND_ROW. The sizes chain: 16 clubs give 8 winners, then 4, which with 20
    // newcomers make 24; their 12 winners and 20 more make 32, then 16, 8, 4 and 2. The new
    // entrants 16 + 20 + 20 are the 56 clubs of the stage.
    static const ROUND_ROW first_rounds[] = {
        {6, 16, 8, 16, 128, -1, -1, 1, 0},      {7, 8, 4, 0, 128, -1, -1, 1, 0},
        {8, 24, 12, 20, 512, -1, -1, 1, 0},     {9, 32, 16, 20, 512, -1, -1, 1, 0},
        {10, 16, 8, 0, 512, 500, 0, 1, 0},      {17, 8, 4, 0, 512, 1500, 0, 1, 0},
        {18, 4, 2, 0, 512, 3500, 0, 16, 0},     {20, 2, 1, 0, 512, 6000, 11000, 16, 1}};
    // Here 32 clubs are played down to 16, 8, 4 and 2. Those 2 winners with 10 newcomers make 12,
    // and their 6 winners with the 26 league clubs make 32, then 16, 8, 4 and 2. The entrants 32 +
    // 10 + 26 are the 68 clubs. The added rounds push the others back, so the same id means a
    // different size than in the first season.
    static const ROUND_ROW later_rounds[] = {
        {28, 32, 16, 32, 128, -1, -1, 1, 0},    {6, 16, 8, 0, 128, -1, -1, 1, 0},
        {7, 8, 4, 0, 128, -1, -1, 1, 0},        {8, 4, 2, 0, 512, -1, -1, 1, 0},
        {9, 12, 6, 10, 512, -1, -1, 1, 0},      {10, 32, 16, 26, 512, -1, -1, 1, 0},
        {11, 16, 8, 0, 512, 500, 0, 1, 0},      {17, 8, 4, 0, 512, 1500, 0, 1, 0},
        {18, 4, 2, 0, 512, 3500, 0, 16, 0},     {20, 2, 1, 0, 512, 6000, 11000, 16, 1}};
    const ROUND_ROW *rows = first_format ? first_rounds : later_rounds;
    // These counts are the lengths of the two tables above and must follow them when a row is
    // added or taken out.
    const int32_t count = first_format ? 8 : 10;

    CUP_ROUND round(template_year, *this, *settings);
    // What is set before the loop is common to the rounds of this cup; the loop sets what the
    // table varies, and first_match_rules is overwritten there for each row.
    round.substitution_rule = three_substitutes;
    round.first_match_rules = 0;
    round.fixture_kind = 5;
    // Extra time, then penalties.
    round.second_match_rules = 3;
    round.third_match_rules = 0;
    round.replays = 1;
    round.legs = 1;
    for (int32_t i = 0; i < count; ++i) {
        const ROUND_ROW &row = rows[i];
        round.set_stage_name(row.stage_name);
        // The first round has no earlier round to follow, so its draw needs a date of its own.
        // Each later draw is placed after the round in the row before, which makes the order of
        // the rows matter.
        if (i == 0) {
            if (first_format)
                round.set_draw_date(1200, 14, october, year_of(october), any_weekday);
            else
                round.set_draw_date(1200, 22, september, year_of(september), saturday);
        } else {
            round.set_draw_date_after_round(1200, rows[i - 1].stage_name, 1);
        }
        // The stage name is also the key to the match date, so every row needs an entry with the
        // same id in the matching list of add_round_dates.
        round.set_match_dates_from_template(row.stage_name, -1, -1, -1);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        round.venue_code = row.venue_code;
        round.first_match_rules = row.first_match_rules;
        // The table holds the loser's prize before the winner's, while the call takes the winner's
        // first. For the final row, 6000 and 11000 become 11000 for the winner and 6000 for the
        // loser.
        if (row.loser_prize >= 0)
            round.set_prize_money(row.winner_prize, row.loser_prize, 0);
        round.add_to_settings();
    }
    return settings;
}

void NIR_CUP::add_round_dates()
{
    constexpr ROUND_DATE first_dates[] = {
        {1500, saturday, 11, november, 6, -1, 1, any_level, bottom_level},
        {1500, saturday, 25, november, 7, -1, 1, any_level, bottom_level},
        {1500, saturday, 9, december, 8, -1, 1, any_level, bottom_level},
        {1500, saturday, 20, january, 9, -1, 1, any_level, bottom_level},
        {1500, saturday, 17, february, 10, -1, 1, any_level, bottom_level},
        {1930, saturday, 10, march, 17, -1, 1, any_level, bottom_level},
        {1930, saturday, 7, april, 18, -1, 1, any_level, bottom_level},
        {1500, saturday, 5, may, 20, -1, 1, any_level, bottom_level}};
    // Most ids stand in both lists with different days: round 8 is played on 9 december in the
    // first season and on 25 november afterwards. Rounds 28 and 11 exist only here, as in the
    // later table of rounds. The counts passed below are the lengths of the two arrays.
    constexpr ROUND_DATE later_dates[] = {
        {1500, saturday, 23, september, 28, -1, 1, any_level, bottom_level},
        {1500, saturday, 14, october, 6, -1, 1, any_level, bottom_level},
        {1500, saturday, 11, november, 7, -1, 1, any_level, bottom_level},
        {1500, saturday, 25, november, 8, -1, 1, any_level, bottom_level},
        {1500, saturday, 9, december, 9, -1, 1, any_level, bottom_level},
        {1500, saturday, 20, january, 10, -1, 1, any_level, bottom_level},
        {1930, saturday, 18, february, 11, -1, 1, any_level, bottom_level},
        {1930, saturday, 10, march, 17, -1, 1, any_level, bottom_level},
        {1930, saturday, 7, april, 18, -1, 1, any_level, bottom_level},
        {1500, saturday, 5, may, 20, -1, 1, any_level, bottom_level}};
    add_both_templates(*this, first_dates, 8, later_dates, 10);
}

// Gives a fixture the national ground and answers true, unless it is a semi-final between one of
// three listed pairs of clubs. False means that no ground was set here; for a listed pair
// venue_code has then been changed to 1, and in the other cases it is left as it came.
bool NIR_CUP::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    if (!fixture)
        return false;
    const int32_t home = club_id(dynamic_cast<const TEAM *>(fixture->home_team));
    const int32_t away = club_id(dynamic_cast<const TEAM *>(fixture->away_team));
    // A pair counts whichever club is at home: 1282 against 1284 matches the pair (1284, 1282)
    // just as the reverse does.
    auto pair = [home, away](int32_t a, int32_t b) { return (home == a && away == b) || (home == b && away == a); };
    const bool semi_final = fixture->second_stage_name && fixture->second_stage_name->get_unique_id() == semi_finals;
    if (semi_final && (pair(1284, 1282) || pair(1288, 1281) || pair(1274, 1278))) {
        venue_code = 1;
        return false;
    }
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    // The ground is looked up in the stadium table each time. Without a database, the table or
    // that record, the fixture keeps its venue.
    auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(nir_ids::national_ground)) : nullptr;
    if (!ground)
        return false;
    fixture->venue = ground;
    return true;
}

// ---- the League Cup

NIR_LEAGUE_CUP::NIR_LEAGUE_CUP() : NIR_CUP_BASE(nir_ids::league_cup, comp_types::other_cup, september, 0, november, 0)
{
}

// The first season counts two stages but adds only the groups, because the knock-out clubs are not
// known until the groups end. Later seasons take the premier division alone, straight into a
// single knock-out without seeding.
void NIR_LEAGUE_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    if (is_first_format()) {
        set_stage_count(2);
        pick_random_comp_teams(nir_ids::premier_division, &teams, 0, false);
        pick_random_comp_teams(nir_ids::first_division, &teams, 0, false);
        add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, teams, nullptr));
        return;
    }
    set_stage_count(1);
    pick_random_comp_teams(nir_ids::premier_division, &teams, 0, false);
    add_unseeded_cup_stage(*this, 0, teams);
}

STAGE_SETTINGS *NIR_LEAGUE_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    const bool first_format = is_first_format();
    if (first_format && stage_index == 0) {
        // A count of -1 asks for the stage's own size, here four groups of five; a count given by
        // the caller is left alone.
        if (team_count == -1)
            team_count = 20;
        static const uint8_t current[] = {0, 0, 5, 5, 5};
        static const uint8_t worst[] = {4, 4, 5, 5, 5};
        return make_group_stage(*this, draw_kinds::fixed_groups, current, current, worst,
                                [](ACTUAL_COMP &comp, LEAGUE_SETTINGS &league) {
                                    LEAGUE_DATE_BUILDER builder(template_year, comp, league);
                                    // Parts 0 to 4 are the five group dates that add_round_dates
                                    // lays down under the group round's id. A part without an
                                    // entry there would have no date to find.
                                    for (int32_t part = 0; part < 5; ++part)
                                        builder.add_template_date(group_round, part);
                                });
    }
    // The knock-out is stage 1 after the groups but stage 0 when there are none, so the index
    // alone does not tell which settings are wanted.
    const bool knock_out = first_format ? stage_index == 1 : stage_index == 0;
    if (!knock_out)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, first_format ? 8 : 16, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = three_substitutes;
    round.draw_flags = first_format ? 4 : 0;
    // The value 3 is extra time, then penalties, and with no replays each single match has to
    // settle its tie.
    round.first_match_rules = 3;
    round.fixture_kind = 3;
    round.second_match_rules = 0;
    round.replays = 0;
    round.legs = 1;
    // Remembers whether a round stands before the quarter-finals; -1 means that they open the
    // stage and need a fixed draw date.
    int32_t previous = -1;
    if (!first_format) {
        round.set_stage_name(first_round);
        round.set_draw_date(1200, 24, september, year_of(september), friday);
        round.set_match_dates_from_template(first_round, -1, -1, -1);
        round.team_count = 16;
        round.tie_count = 8;
        round.new_entrants = 16;
        round.add_to_settings();
        previous = first_round;
    }
    round.set_stage_name(quarter_finals);
    if (previous == -1)
        round.set_draw_date(1200, 12, october, year_of(october), thursday);
    else
        round.set_draw_date_after_round(1200, previous, 1);
    round.set_match_dates_from_template(quarter_finals, -1, -1, -1);
    round.team_count = 8;
    round.tie_count = 4;
    // After the groups all 8 quarter-finalists are new to this stage. In later seasons they are
    // the winners of the 8 first-round ties, so nobody joins.
    round.new_entrants = static_cast<int16_t>(first_format ? 8 : 0);
    round.fixture_kind = 5;
    // The arguments are the winner's prize and then the loser's. Winners get 0 until the final
    // because they go on to a round that pays more: 1000, then 2000, then 4000 or 6000.
    round.set_prize_money(0, 1000, 0);
    round.add_to_settings();

    round.set_stage_name(semi_finals);
    round.set_draw_date_after_round(1200, quarter_finals, 1);
    round.set_match_dates_from_template(semi_finals, -1, -1, -1);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    if (first_format)
        round.first_match_rules = 15;
    round.set_prize_money(0, 2000, 0);
    round.add_to_settings();

    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_dates_from_template(final_round, -1, -1, -1);
    round.team_count = 2;
    round.tie_count = 1;
    round.venue_code = 2;
    round.set_prize_money(6000, 4000, 0);
    round.add_to_settings();
    return settings;
}

// Acts only when the groups of the first season end. The check that the competition has just one
// stage keeps a repeated call from adding a second knock-out.
void NIR_LEAGUE_CUP::on_stage_finished(STAGE *stage)
{
    if (!is_first_format() || !stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> winners;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(quarter_finals), winners, 255);
    // First against fifth, second against sixth and so on.
    static const int32_t order[] = {0, 4, 1, 5, 2, 6, 3, 7};
    ARRAY<TEAM *, int16_t> teams;
    // The order array expects eight qualifiers, and the bound check skips places that a shorter
    // list does not have. With all eight, the teams come out as 0, 4, 1, 5, 2, 6, 3, 7 of the
    // original list.
    for (const int32_t i : order)
        if (i < winners.get_count())
            teams.add(winners.get(i));
    add_unseeded_cup_stage(*this, 1, teams);
}

void NIR_LEAGUE_CUP::add_round_dates()
{
    // The group round has one entry for each of its parts 0 to 4; the knock-out rounds are single
    // matches with part -1. The quarter-finals come on 1 november here, after the last group date
    // of 25 october, but on 11 october in later seasons, which have no groups.
    constexpr ROUND_DATE first_dates[] = {
        {1500, wednesday, 30, august, group_round, 0, 1, any_level, bottom_level},
        {1930, any_weekday, 13, september, group_round, 1, 1, any_level, bottom_level},
        {1930, any_weekday, 28, september, group_round, 2, 1, any_level, bottom_level},
        {1500, any_weekday, 11, october, group_round, 3, 1, any_level, bottom_level},
        {1500, any_weekday, 25, october, group_round, 4, 1, any_level, bottom_level},
        {1930, wednesday, 1, november, quarter_finals, -1, 1, any_level, bottom_level},
        {1930, wednesday, 15, november, semi_finals, -1, 1, any_level, bottom_level},
        {1500, wednesday, 29, november, final_round, -1, 1, any_level, bottom_level}};
    constexpr ROUND_DATE later_dates[] = {
        {1500, wednesday, 27, september, first_round, -1, 1, any_level, bottom_level},
        {1930, wednesday, 11, october, quarter_finals, -1, 1, any_level, bottom_level},
        {1930, wednesday, 25, october, semi_finals, -1, 1, any_level, bottom_level},
        {1500, tuesday, 7, november, final_round, -1, 1, any_level, bottom_level}};
    add_both_templates(*this, first_dates, 8, later_dates, 4);
}

bool NIR_LEAGUE_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    return describe_group_cup(position, description, count);
}

// Answers 1 to 3 for the row that lists the team's club and 0 for a club in none of them: 1283
// stands in the second row and gives 2. The lists name fifteen clubs, so in a field of 20 at least
// five get 0.
uint8_t NIR_LEAGUE_CUP::get_draw_section(TEAM *team)
{
    static const int32_t groups[3][5] = {
        {1281, 1285, 1288, 116331, 130032}, {1273, 1276, 1277, 1279, 1283}, {1272, 1275, 1280, 1282, 1284}};
    const int32_t id = club_id(team);
    for (int32_t group = 0; group < 3; ++group)
        for (const int32_t listed : groups[group])
            if (listed == id)
                return static_cast<uint8_t>(group + 1);
    return 0;
}

// ---- the Ulster Cup

NIR_ULSTER_CUP::NIR_ULSTER_CUP() : NIR_CUP_BASE(nir_ids::ulster_cup, comp_types::other_cup, august, 0, november, 0) {}

// The first season is one league of the first division alone. Later seasons have groups and then a
// knock-out, but only the groups are added here; on_stage_finished adds the rest.
void NIR_ULSTER_CUP::create_first_stages(bool)
{
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(nir_ids::first_division, &teams, 0, false);
    if (is_first_format()) {
        set_stage_count(1);
        add_or_drop(*this, new (std::nothrow) LEAGUE_STAGE(0, teams, nullptr));
        return;
    }
    set_stage_count(2);
    // Fills the four groups of five: 10 clubs from the first division leave 10 to be picked. The
    // check below matters because a count of 0 is what these cups pass when they want a division
    // without naming a number.
    const int32_t missing = 20 - teams.get_count();
    if (missing > 0)
        pick_random_comp_teams(nir_ids::unplayed_division, &teams, missing, false);
    add_or_drop(*this, new (std::nothrow) GROUP_STAGE(0, teams, nullptr));
}

STAGE_SETTINGS *NIR_ULSTER_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    // The first season has only stage 0, a league table, so each other index gets no settings and
    // the group and knock-out parts below are for later seasons only.
    if (is_first_format()) {
        if (stage_index != 0)
            return nullptr;
        if (team_count == -1)
            team_count = 8;
        auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
        if (!settings)
            return nullptr;
        settings->set_stage_name(-1);
        settings->team_count = static_cast<int8_t>(team_count);
        settings->meetings = 1;
        settings->match_rules = 0;
        // Tie rules apply in the order they are added, so goal difference comes before goals
        // scored. The groups of the later format use goal difference alone.
        settings->add_tie_rule(tie_rules::goal_difference);
        settings->add_tie_rule(tie_rules::goals_scored);
        settings->flags = 1;
        settings->fixture_kind = 2;
        settings->substitution_rule = three_substitutes;
        settings->fixed_round_order = 1;
        settings->win_points = 3;
        LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
        // Eight clubs meeting once need seven rounds. From 12 august to 23 september is 42 days,
        // which holds seven Saturdays with both ends counted, one for each round, so a shorter
        // period would not fit the league.
        LEAGUE_DATE_PERIOD period(builder);
        period.set_start_date(saturday, 12, august, year_of(august));
        period.set_end_date(saturday, 23, september, year_of(september));
        period.set_meetings(1);
        period.reserved_date_mode = 1;
        period.add_kick_off_time(saturday, -1);
        // These two days lie 14 and 21 days after the start of the period, so they are Saturdays
        // within it. They are given to the builder before create_match_dates, which lays out the
        // period.
        builder.add_fixed_date(26, august, year_of(august), 1500, any_weekday, 1);
        builder.add_fixed_date(2, september, year_of(september), 1500, any_weekday, 1);
        builder.create_match_dates(period);
        // A play-off match for clubs level on points and goal difference at the top.
        if (auto *ties = new (std::nothrow) PLAYOFF_CONFIG) {
            // The play-off is an addition: if this small object cannot be made, the league
            // settings are still returned without it.
            ties->bytes[0] = 1;
            ties->bytes[7] = 1;
            settings->set_playoff_config(ties);
        }
        return settings;
    }
    if (stage_index == 0) {
        if (team_count == -1)
            team_count = 20;
        static const uint8_t current[] = {0, 0, 0, 5, 5};
        static const uint8_t worst[] = {4, 4, 5, 5, 5};
        return make_group_stage(*this, draw_kinds::reputation_pots, current, current, worst,
                                [](ACTUAL_COMP &comp, LEAGUE_SETTINGS &league) {
                                    LEAGUE_DATE_BUILDER builder(template_year, comp, league);
                                    builder.set_default_kick_off(wednesday, 1930);
                                    // One day for each of the five rounds of a group. This cup has
                                    // no date template, so the dates go straight into each league,
                                    // and a change here needs no matching entry elsewhere.
                                    static const int8_t days[][2] = {
                                        {30, august}, {13, september}, {27, september}, {11, october}, {25, october}};
                                    for (const auto &day : days)
                                        builder.add_fixed_date(day[0], day[1], year_of(day[1]), 1930, any_weekday, 1);
                                });
    }
    if (stage_index != 1)
        return nullptr;
    // The 8 clubs are the first two of each of the four groups, and all of them enter in the
    // quarter-finals.
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 8, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = three_substitutes;
    round.draw_flags = 4;
    round.first_match_rules = 3;
    round.fixture_kind = 3;
    round.replays = 0;
    round.legs = 1;

    round.set_stage_name(quarter_finals);
    round.set_draw_date(1200, 12, october, year_of(october), thursday);
    round.set_match_date(1930, 1, november, year_of(november), wednesday, false);
    round.team_count = 8;
    round.tie_count = 4;
    round.new_entrants = 8;
    round.add_to_settings();

    round.set_stage_name(semi_finals);
    round.set_draw_date_after_round(1200, quarter_finals, 1);
    round.set_match_date(1930, 15, november, year_of(november), wednesday, false);
    // The second leg follows seven days after the first, so with first legs on 15 november it
    // falls on 22 november, a week before the final on the 29th.
    round.legs = 2;
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1930;
    // Extra time, penalties, away goals after 90 minutes and after extra time.
    round.second_match_rules = 15;
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    round.add_to_settings();

    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(1500, 29, november, year_of(november), wednesday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.venue_code = 2;
    round.add_to_settings();
    return settings;
}

void NIR_ULSTER_CUP::on_stage_finished(STAGE *stage)
{
    // Once, when the groups end: the knock-out stage is not there yet.
    if (is_first_format() || !stage || stage->get_index() != 0 || get_stage_list_count() != 1)
        return;
    // The qualifiers enter the knock-out in the order the groups give them, without the reordering
    // that the League Cup does.
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> teams;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(quarter_finals), teams, 255);
    add_unseeded_cup_stage(*this, 1, teams);
}

bool NIR_ULSTER_CUP::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                              int16_t *count)
{
    // The five places describe groups with a knock-out, which the first season's single league
    // does not have, so the base class answers for that season.
    if (is_first_format())
        return ACTUAL_COMP::get_position_description(position, description, count);
    return describe_group_cup(position, description, count);
}

// ---- the Antrim Shield

NIR_ANTRIM_SHIELD::NIR_ANTRIM_SHIELD()
    : NIR_CUP_BASE(nir_ids::antrim_shield, comp_types::other_cup, november, 0, march, 1)
{
}

// The field is a fixed list of sixteen clubs, but their teams can only be reached through the
// divisions. Three selections therefore gather a wide pool first, and the listed clubs are picked
// out of it.
void NIR_ANTRIM_SHIELD::create_first_stages(bool)
{
    set_stage_count(1);
    static const int32_t entrants[] = {1272, 1273, 1274, 1275, 1276, 1277, 1279, 1280, 1282,
                                       1283, 1284, 130160, 130175, 130177, 414178, 414181};
    ARRAY<TEAM *, int16_t> collected;
    pick_random_comp_teams(nir_ids::premier_division, &collected, 0, false);
    pick_random_comp_teams(nir_ids::first_division, &collected, 0, false);
    // This adds up to 44 clubs of the unplayed division to the pool. A listed club that none of
    // the three selections brings is left out.
    select_comp_teams(nir_ids::unplayed_division, collected, 44, nir_ids::nation, false, -1, false);
    ARRAY<TEAM *, int16_t> teams;
    // The teams keep the order of the pool, not that of the list. Adding in the inner loop is
    // enough because the ids in the list are all different.
    for (int32_t i = 0; i < collected.get_count(); ++i) {
        TEAM *team = collected.get(i);
        const int32_t id = club_id(team);
        for (const int32_t listed : entrants)
            if (listed == id)
                teams.add(team);
    }
    // The limit of 16 is the size that create_stage_settings gives the first round.
    remove_duplicates_and_truncate(teams, 16);
    add_unseeded_cup_stage(*this, 0, teams);
}

// A plain knock-out in which all 16 clubs enter in the first round and 8, 4 and 2 go on. The
// format does not depend on the season, so unlike the other cups it has one set of rounds.
STAGE_SETTINGS *NIR_ANTRIM_SHIELD::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 16, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = three_substitutes;
    round.draw_flags = 0;
    // Extra time with a golden goal, then penalties.
    round.first_match_rules = 35;
    round.fixture_kind = 3;
    round.replays = 0;
    round.legs = 1;

    round.set_stage_name(first_round);
    round.set_draw_date(1200, 4, november, year_of(november), any_weekday);
    // Match dates are written here and not looked up by round id, so this cup needs no
    // add_round_dates.
    round.set_match_date(1500, 7, november, year_of(november), any_weekday, false);
    round.team_count = 16;
    round.tie_count = 8;
    round.new_entrants = 16;
    round.add_to_settings();

    round.set_stage_name(quarter_finals);
    round.set_draw_date_after_round(1200, first_round, 1);
    round.set_match_date(1930, 12, december, year_of(december), any_weekday, false);
    round.team_count = 8;
    round.tie_count = 4;
    // From here on the field is made up of winners only, 8 from the 8 first-round ties.
    round.new_entrants = 0;
    round.fixture_kind = 5;
    round.add_to_settings();

    round.set_stage_name(semi_finals);
    round.set_draw_date_after_round(1200, quarter_finals, 1);
    // year_of places february and march in the second calendar year, so the semi-finals and the
    // final follow the december quarter-finals and stay inside the cup's window, which ends in
    // march.
    round.set_match_date(1930, 6, february, year_of(february), any_weekday, false);
    round.team_count = 4;
    round.tie_count = 2;
    round.add_to_settings();

    round.set_stage_name(final_round);
    round.set_draw_date_after_round(1200, semi_finals, 1);
    round.set_match_date(1500, 6, march, year_of(march), any_weekday, false);
    round.team_count = 2;
    round.tie_count = 1;
    round.venue_code = 2;
    round.add_to_settings();
    return settings;
}
