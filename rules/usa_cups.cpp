/*
 * Runs a 32-club knockout, a single all-star match and a league of four sides. Each class adds
 * stage 0 in create_first_stages, and its create_stage_settings gives that stage its rounds, dates
 * and match rules. The two cups finish their field only when the first round is drawn:
 * on_stage_entrants then puts lower-division clubs into the Open Cup's empty places, or picks both
 * all-star squads from the players in the league's statistics. Cup rounds without a date of their
 * own take it from the date tables near the top, which add_round_dates hands over.
 */
#include "rules/usa_cups.h"

#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/find_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/stadium_manager.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/player_selection.h"
#include "rules/association_recipes.h"
#include "rules/calendar_seasons.h"
#include "rules/usa_leagues.h"

#include <iterator>
#include <new>
#include <vector>

using association_recipes::ROUND_DATE;
using association_recipes::template_year;

namespace {

// Weekdays count from Sunday as 1 and months from January as 0, so a day of the month passed with
// june (5) falls in the sixth month.
constexpr int8_t sunday = 1;
constexpr int8_t monday = 2;
constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;

constexpr int8_t january = 0;
constexpr int8_t february = 1;
constexpr int8_t may = 4;
constexpr int8_t june = 5;
constexpr int8_t july = 6;
constexpr int8_t august = 7;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

// These ids name the cup's opening rounds and also tie a round to its row in open_cup_dates, so
// the two uses have to stay the same.
constexpr int32_t second_round = 7;
constexpr int32_t third_round = 8;
// Five rounds halve this field: 32, 16, 8, 4, 2. The rows in create_stage_settings spell those
// sizes out, so a change here has to be made there too.
constexpr int16_t open_cup_teams = 32;
// The places kept for the lower divisions' best, filled at the first round's draw.
constexpr int32_t a_league_places = 9;
// Together with the nine above this keeps 16 places, half the field.
constexpr int32_t third_division_places = 7;
// Counted from the front of the entrant list, which is why the league's clubs have to be added to
// it first.
constexpr int32_t league_clubs_seeded = 10;
// Extra time with golden goal, then penalties.
constexpr uint16_t golden_goal_rules = 35;
constexpr int32_t combine_sides = 4;

// Only the opening round and the final are dated here. They are the rows with day 0 in
// create_stage_settings, and a row set to day 0 needs an entry with its stage name in this table.
const ROUND_DATE open_cup_dates[] = {
    {1600, saturday, 17, june, second_round, -1, venue_codes::home_ground, 255, -1},
    {1800, wednesday, 25, october, usa_ids::final_round, -1, venue_codes::home_ground, 255, -1},
};

const ROUND_DATE all_star_dates[] = {
    {1600, saturday, 1, july, -1, -1, venue_codes::home_ground, 255, -1},
};

// The eleven then the bench of nine, by the positions each slot takes.
const uint16_t all_star_slots[] = {1, 132, 2052, 516, 516, 528, 528, 144, 2064, 64, 64,
                                   1, 4,   4,    16,  16,  16,  64,  64,  4};
// Starting and bench counts add up to 20, the length of all_star_slots. The three have to change
// together, since the selection is given the slot list without a length of its own.
constexpr uint8_t all_star_starting = 11;
constexpr uint8_t all_star_bench = 9;
// The selection's criteria for an all-star side.
constexpr uint32_t all_star_criteria = 34;

// The competition owns the stage once add_stage accepts it; a refused stage is deleted here. If
// the stage cannot be allocated, nothing is added. The levels hold two bytes for each team, or are
// null for a field without seeds.
void add_cup_stage(ACTUAL_COMP &comp, const ARRAY<TEAM *, int16_t> &teams, const uint8_t *levels)
{
    auto *stage = new (std::nothrow) CUP_STAGE(0, teams, levels, false);
    if (stage && !comp.add_stage(stage, true))
        delete stage;
}

// The best n of the division: by its groups' tables while it runs; by reputation when it
// is not played this season; none while it runs without its groups.
void best_of_division(ACTUAL_COMP &comp, int32_t division_id, int32_t n, ARRAY<TEAM *, int16_t> &list)
{
    auto *division = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(division_id));
    const bool running = division && division->is_active(true);
    // A competition that cannot be found counts as not running, so past this branch division is
    // known not to be null.
    if (!running) {
        comp.select_comp_teams(division_id, list, n, -1, false, -1, false);
        return;
    }
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(division->get_group_stage(0)))
        groups->get_best_placed_teams(0, 255, n, list);
}

// Gives null when the database, its team table or the record is absent, or when the record is not
// a TEAM.
TEAM *find_team(int32_t id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    return teams ? dynamic_cast<TEAM *>(teams->find_by_id(id)) : nullptr;
}

} // namespace

// ---- the Open Cup

USA_OPEN_CUP::USA_OPEN_CUP() : ACTUAL_COMP(usa_ids::open_cup, comp_types::national_cup, -1)
{
    window_start_month = june;
    window_start_year_offset = 0;
    window_end_month = november;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(1);
}

bool USA_OPEN_CUP::is_held_this_season() const
{
    // The leagues put their own season year to the same test, so that the cup and the leagues
    // feeding it are held in the same seasons.
    return calendar_seasons::held_after_2002(get_season_year());
}

// The order of the list matters: league clubs first, as the seeding counts from the front, then 16
// null places, then clubs from outside the leagues. The nulls are what on_stage_entrants later
// looks for.
void USA_OPEN_CUP::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(usa_ids::mls, &teams, -1, false);
    for (int32_t i = 0; i < a_league_places + third_division_places; ++i)
        teams.add(nullptr);
    // The clubs outside the leagues make the field up to thirty-two; a league of more
    // clubs leaves them fewer places, and none at all from thirty-two on.
    const int32_t open = open_cup_teams - teams.get_count();
    // With ten league clubs the list holds 10 + 16 = 26 entries, so six outside clubs are added;
    // with sixteen league clubs it is already at 32 and none are.
    if (open > 0)
        select_comp_teams(association_recipes::non_league_pool_id, teams, open, usa_ids::nation, false, -1, false);
    // Two bytes for each team, of which only the first is set: 1 for the first ten entries and 2
    // for the rest, kept places included. The two spare bytes keep the buffer from being empty
    // when there are no teams.
    std::vector<uint8_t> seeds(static_cast<size_t>(2 * teams.get_count() + 2), 0);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        seeds[static_cast<size_t>(2 * i)] = i < league_clubs_seeded ? 1 : 2;
    add_cup_stage(*this, teams, seeds.data());
    // The clubs for the kept places are not known yet, so on_stage_entrants makes this call again
    // for them.
    setup_team_stats(&teams, 3000, 1000, 4000);
}

// One CUP_ROUND serves for the whole cup. What is set before the loop holds for all five rounds,
// and each row then overwrites its own fields before the round is added.
STAGE_SETTINGS *USA_OPEN_CUP::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, open_cup_teams, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.substitution_rule = 1;
    // With a single leg the tie has to be settled in its first match, hence golden goal and
    // penalties.
    round.first_match_rules = golden_goal_rules;
    round.fixture_kind = 3;
    round.legs = 1;
    round.set_prize_money(0, 0, 0);
    const struct
    {
        // Each row has half the teams of the row before. All 32 clubs come in at the first, so the
        // later rows have no new entrants.
        int32_t stage_name_id;
        int16_t teams, ties, new_entrants;
        uint16_t draw_flags;
        // A match day of its own, or (day 0) the round-date template's.
        int8_t day, month, weekday;
        int16_t hhmm;
        int16_t draw_hhmm;
    } rows[] = {
        {second_round, 32, 16, 32, 0x02, 0, 0, 0, 0, 1200},
        {third_round, 16, 8, 0, 0, 28, june, wednesday, 1800, 1200},
        {usa_ids::quarter_finals, 8, 4, 0, 0, 12, august, saturday, 1600, 1200},
        {usa_ids::semi_finals, 4, 2, 0, 0, 26, august, saturday, 1600, 1200},
        {usa_ids::final_round, 2, 1, 0, 0, 0, 0, 0, 0, 1800},
    };
    int32_t previous = -1;
    for (const auto &row : rows) {
        round.set_stage_name(row.stage_name_id);
        round.team_count = row.teams;
        round.tie_count = row.ties;
        round.new_entrants = row.new_entrants;
        round.draw_flags = row.draw_flags;
        // The first round has no earlier round to follow, so its draw gets a fixed date; the later
        // draws are placed by the round before them.
        if (previous == -1)
            round.set_draw_date(row.draw_hhmm, 27, may, template_year, saturday);
        else
            round.set_draw_date_after_round(row.draw_hhmm, previous, row.stage_name_id == usa_ids::final_round ? 0 : 1);
        // Day 0 sends the opening round to 17 June at 16:00 and the final to 25 October at 18:00,
        // both from open_cup_dates.
        if (row.day == 0)
            round.set_match_dates_from_template(row.stage_name_id, -1, -1, -1);
        else
            round.set_match_date(row.hhmm, row.day, row.month, template_year, row.weekday, false);
        // The venue stays set on the shared round object. That does no harm while the final is the
        // last row, but a row added after it would inherit the national ground.
        if (row.stage_name_id == usa_ids::final_round)
            round.venue_code = venue_codes::national_ground;
        round.add_to_settings();
        previous = row.stage_name_id;
    }
    return settings;
}

void USA_OPEN_CUP::add_round_dates()
{
    association_recipes::add_round_date_template(*this, open_cup_dates,
                                                 static_cast<int32_t>(std::size(open_cup_dates)), true);
}

// Acts on the first round alone. The A-League's clubs are listed before the third division's, so
// they take the earlier of the kept places.
void USA_OPEN_CUP::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *stage = dynamic_cast<CUP_STAGE *>(cup_stage);
    if (!stage || !round || round->round_index != 0)
        return;
    ARRAY<TEAM *, int16_t> lower;
    best_of_division(*this, usa_ids::a_league, a_league_places, lower);
    best_of_division(*this, usa_ids::third_division, third_division_places, lower);
    setup_team_stats(&lower, -1, -1, -1);
    // The kept places, in place order, take the list's clubs in turn.
    int32_t next = 0;
    // Stops at whichever runs out first. If the divisions give fewer than 16 clubs, the places
    // left over stay without a team.
    for (int32_t i = 0; i < stage->get_entry_count() && next < lower.get_count(); ++i) {
        CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        // Clubs that already have an entry keep it, as only entries without a team are filled.
        if (entry && !entry->team)
            entry->team = lower.get(next++);
    }
}

// ---- the all-star game

USA_ALL_STARS::USA_ALL_STARS() : ACTUAL_COMP(usa_ids::all_stars, comp_types::super_cup, -1)
{
    window_start_month = june;
    window_start_year_offset = 0;
    window_end_month = july;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(1);
}

bool USA_ALL_STARS::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

void USA_ALL_STARS::create_first_stages(bool)
{
    set_stage_count(1);
    ARRAY<TEAM *, int16_t> teams;
    // A side that the database does not hold is left out of the field instead of being entered as
    // null, unlike the Open Cup's kept places.
    for (const int32_t id : usa_ids::all_star_teams)
        if (TEAM *team = find_team(id))
            teams.add(team);
    add_cup_stage(*this, teams, nullptr);
}

STAGE_SETTINGS *USA_ALL_STARS::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    if (stage_index != 0)
        return nullptr;
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 2, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, *this, *settings);
    round.set_prize_money(0, 0, 0);
    round.set_draw_date(1200, 27, may, template_year, saturday);
    // The first -1 matches the stage name in all_star_dates, which puts the match on 1 July at
    // 16:00.
    round.set_match_dates_from_template(-1, -1, -1, -1);
    round.team_count = 2;
    round.tie_count = 1;
    round.new_entrants = 2;
    round.draw_flags = 0;
    round.first_match_rules = golden_goal_rules;
    round.fixture_kind = 5;
    round.legs = 1;
    round.substitution_rule = 0;
    round.venue_code = venue_codes::national_ground;
    round.add_to_settings();
    return settings;
}

void USA_ALL_STARS::add_round_dates()
{
    association_recipes::add_round_date_template(*this, all_star_dates,
                                                 static_cast<int32_t>(std::size(all_star_dates)), true);
}

void USA_ALL_STARS::on_stage_entrants(STAGE *cup_stage, CUP_ROUND *round)
{
    auto *stage = dynamic_cast<CUP_STAGE *>(cup_stage);
    if (!stage || !round || round->round_index != 0)
        return;
    for (int32_t i = 0; i < stage->get_entry_count(); ++i) {
        CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        TEAM *side = entry ? entry->team : nullptr;
        if (!side)
            continue;
        // A side's position in all_star_teams is its conference number: the first side draws on
        // conference 0, the second on conference 1. Reordering that list would swap the squads.
        if (side->get_unique_id() == usa_ids::all_star_teams[0])
            pick_all_star_squad(*side, 0);
        else if (side->get_unique_id() == usa_ids::all_star_teams[1])
            pick_all_star_squad(*side, 1);
    }
}

// Without the league or its statistics the side keeps the squad it has. A club in neither
// conference gives 255, which equals neither 0 nor 1, so its players are not considered.
void pick_all_star_squad(TEAM &side, uint8_t conference)
{
    auto *league = dynamic_cast<USA_MLS *>(find_comp_by_id(usa_ids::mls));
    const COMP_STATS *stats = league ? league->get_comp_stats() : nullptr;
    if (stats)
        fill_all_star_squad(side, *stats,
                            [conference](const TEAM_BASE &team) { return usa_conference_of(&team) == conference; });
}

void fill_all_star_squad(TEAM &side, const COMP_STATS &stats, const std::function<bool(const TEAM_BASE &)> &takes)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Checked before the squad is emptied, so a missing table leaves the side as it was.
    if (!persons)
        return;
    auto &squad = side.get_players();
    // Removing from the end keeps the remaining indexes valid while the list shrinks.
    for (int32_t last = squad.get_count() - 1; last >= 0; --last)
        squad.remove_range(last, last, false);
    // The league's players of the clubs taken; the sides play for the clubs their
    // contracts allocate them to.
    std::vector<PLAYER *> candidates;
    // The count is handed on as a 16-bit number, and 65536 candidates would wrap to 0.
    for (int32_t i = 0; i < stats.get_person_count() && candidates.size() < 65535; ++i) {
        const PERSON_COMP_STATS *entry = stats.get_person_entry(i);
        auto *person = entry ? dynamic_cast<PERSON *>(persons->find_by_id(entry->person_id)) : nullptr;
        ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        // Statistics entries whose person is missing or is not a player are passed over.
        if (!player)
            continue;
        // The allocated team comes first and the club's team is the fallback. A player with
        // neither is dropped by the check on team below.
        const TEAM_BASE *team = person->get_league_allocated_team();
        if (!team)
            team = person->get_club_team();
        if (team && takes(*team))
            candidates.push_back(PERSON::as_player(person));
    }
    // The squad has been emptied by now, so without candidates the side is left with no players.
    if (candidates.empty())
        return;
    // Starts as all nulls, so a slot that gets no player is skipped in the loop below and the
    // squad ends with fewer than twenty.
    PLAYER *chosen[all_star_starting + all_star_bench] = {};
    select_best_players_for_positions(candidates.data(), static_cast<uint16_t>(candidates.size()), all_star_slots,
                                      all_star_starting, all_star_bench, chosen, all_star_criteria, &side, nullptr,
                                      nullptr, 0, nullptr, nullptr, nullptr, 0);
    for (PLAYER *player : chosen)
        if (player) {
            STORED_REFERENCE<PLAYER> reference;
            reference.set(player);
            squad.add(reference);
        }
}

// ---- the combine

USA_COMBINE::USA_COMBINE() : ACTUAL_COMP(usa_ids::combine, comp_types::other_cup, 0)
{
    window_start_month = january;
    window_start_year_offset = 0;
    window_end_month = february;
    window_end_year_offset = 0;
    fixture_rules_index = -1;
    set_stage_count(1);
}

bool USA_COMBINE::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

void USA_COMBINE::create_first_stages(bool)
{
    set_stage_count(1);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    auto *body = clubs ? dynamic_cast<TEAM_CONTAINER *>(clubs->find_by_id(usa_ids::league_body_club)) : nullptr;
    ARRAY<TEAM *, int16_t> sides;
    // Takes the body's first four sides in their stored order and passes over entries that are not
    // a TEAM. Without the body the loop does not run and sides stays empty.
    for (int32_t i = 0; body && i < body->get_teams().get_count() && sides.get_count() < combine_sides; ++i)
        if (auto *side = dynamic_cast<TEAM *>(body->get_teams().get(i)))
            sides.add(side);
    if (sides.get_count() < combine_sides) {
        // Nothing to play: the season is over as soon as it starts.
        set_complete(1);
        return;
    }
    // As in add_cup_stage, the stage is deleted here only if the competition refuses it.
    auto *stage = new (std::nothrow) LEAGUE_STAGE(0, sides, nullptr);
    if (stage && !add_stage(stage, true))
        delete stage;
}

STAGE_SETTINGS *USA_COMBINE::create_stage_settings(int8_t, int16_t &team_count)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->team_count = static_cast<int8_t>(team_count);
    // One meeting between each pair of four sides gives 4 x 3 / 2 = 6 matches, two in each of
    // three rounds, which fill the three match days below.
    settings->meetings = 1;
    settings->flags = league_flags::title;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->loss_points = 0;
    settings->fixture_kind = 1;
    settings->substitution_rule = 18;
    settings->fixed_round_order = 1;
    for (const uint8_t rule : {3, 0, 1})
        settings->add_tie_rule(rule);
    LEAGUE_DATE_BUILDER builder(template_year, *this, *settings);
    builder.add_offset_date(0, 1200, 1);
    // Three match days in a row, each a round of its own.
    const struct
    {
        int8_t day, weekday;
    } days[] = {{5, saturday}, {6, sunday}, {7, monday}};
    for (const auto &d : days)
        builder.add_fixed_date(d.day, february, template_year, 1500, d.weekday, 1);
    return settings;
}
