/*
 * Plays the United States' leagues as a group stage followed by knockout play-offs: one class for
 * the top league's two conferences, another for both lower leagues with four regional groups each.
 * Fixed tables of club ids decide which group a club is drawn into. When the group stage ends,
 * on_stage_finished collects the qualifiers, reorders them into bracket order and adds the
 * play-offs as stage 1, whose rounds come from create_stage_settings. When the top league's
 * play-offs end, the same method ranks the clubs and gives out the draft picks, worst placed
 * first.
 */
#include "rules/usa_leagues.h"

#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_date_builder.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/association_recipes.h"
#include "rules/calendar_seasons.h"

#include <algorithm>
#include <iterator>
#include <new>

using association_recipes::template_year;

namespace {

constexpr int8_t wednesday = 4;
constexpr int8_t saturday = 7;
constexpr int8_t sunday = 1;

constexpr int8_t march = 2;
constexpr int8_t april = 3;
constexpr int8_t august = 7;
constexpr int8_t september = 8;
constexpr int8_t october = 9;
constexpr int8_t november = 10;

constexpr uint8_t qualified = row_fates::qualified;
constexpr uint8_t substitutes = 3;
constexpr uint8_t cup_fixture_kind = 4;
// These are the stages' indexes both in the competition's list and in create_stage_settings, so
// the group stage has to be added before the play-offs.
constexpr int8_t regular_season = 0;
constexpr int8_t playoffs = 1;
// Extra time, golden goal and the 0x80 bit, for a league match level at the end.
constexpr uint16_t mls_league_rules = 161;
// Extra time, penalties, away goals after 90 minutes and after extra time.
constexpr int16_t regional_second_leg_rules = 15;
// The rule values are sums of bits: 3 is extra time with penalties, 4 adds away goals after 90
// minutes, 8 away goals after extra time and 32 the golden goal. So 3 + 4 + 8 = 15, 3 + 32 = 35
// and 35 + 4 = 39.
constexpr uint16_t extra_time_and_penalties = 3;
// Extra time with golden goal and penalties; with away goals after 90 minutes.
constexpr uint16_t golden_goal_rules = 35;
constexpr int16_t golden_goal_away_goals_rules = 39;
// A club gets one pick in each of these rounds, with the same number every time.
constexpr int32_t superdraft_rounds = 6;

// The row is the conference number that usa_conference_of returns, used for the group draw and for
// the all-star squads alike. The ids are those of clubs, not of their teams.
const int32_t conferences[2][5] = {{1904, 1908, 1909, 1913, 108893}, {1903, 1905, 1906, 1907, 1910}};

// A 0 fills up a row of four clubs. It cannot match, because listed_group turns away ids of 0 and
// below before it searches.
const int32_t a_league_groups[4][5] = {{2314, 105180, 4400010, 6800073, 0},
                                       {2269, 2279, 2299, 2313, 975911},
                                       {2306, 2307, 4400000, 6800067, 0},
                                       {2302, 2315, 975489, 978108, 4400014}};
const int32_t third_division_groups[4][5] = {{2287, 2305, 108898, 108919, 978086},
                                             {2262, 2301, 108911, 978091, 0},
                                             {2292, 2298, 108907, 975779, 0},
                                             {108921, 975527, 975542, 978102, 978110}};

// Gives -1 for a null team or a team without a club, which the group lookups treat as belonging to
// no group.
int32_t club_id_of(const TEAM_BASE *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    return club ? club->get_unique_id() : -1;
}

// The fixed ids name the clubs, which the world keeps under those ids.
uint8_t listed_group(const TEAM_BASE *team, const int32_t (&groups)[4][5])
{
    const int32_t id = club_id_of(team);
    if (id <= 0)
        return 255;
    for (int32_t g = 0; g < 4; ++g)
        for (const int32_t listed : groups[g])
            if (listed == id)
                return static_cast<uint8_t>(g);
    // 255 stands for no group, as group numbers run from 0 to 3.
    return 255;
}

// Serves two kinds of call. With a null description it only reports the number of places and
// succeeds. Otherwise it copies one place, and a position past the end gives false and leaves the
// description alone: with five places, position 4 is the last valid one. The count is filled in
// either way.
bool describe(const STAGE_POSITION_DESCRIPTION *places, uint8_t place_count, uint8_t position,
              STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    if (count)
        *count = place_count;
    if (!description)
        return true;
    if (position >= place_count)
        return false;
    *description = places[position];
    return true;
}

// Passes ownership of the stage to the competition, or deletes the stage when it is refused. A
// null stage from a failed allocation is ignored, so callers can pass the result of new directly.
void add_at_index(ACTUAL_COMP &comp, STAGE *stage)
{
    if (stage && !comp.add_stage(stage, false))
        delete stage;
}

// A group's league: three points a win, the given tie-breaks, fixture type 2 and three
// substitutes, the rounds in their fixed order.
LEAGUE_SETTINGS *new_group_league(int8_t teams, uint8_t meetings, std::initializer_list<uint8_t> tie_breaks)
{
    auto *settings = new (std::nothrow) LEAGUE_SETTINGS;
    if (!settings)
        return nullptr;
    settings->team_count = teams;
    settings->meetings = meetings;
    // The flag gives no size for the top zone. Callers have to set promotion_places and add the
    // qualification key themselves.
    settings->flags = league_flags::top_zone_qualification;
    settings->win_points = 3;
    settings->draw_points = 1;
    settings->loss_points = 0;
    settings->fixture_kind = 2;
    settings->substitution_rule = substitutes;
    settings->fixed_round_order = 1;
    for (const uint8_t rule : tie_breaks)
        settings->add_tie_rule(rule);
    return settings;
}

// A season of so many rounds between its two Saturdays, on Saturday afternoons and
// Wednesday evenings.
void lay_out_rounds(ACTUAL_COMP &comp, LEAGUE_SETTINGS &settings, int8_t first_day, int8_t first_month,
                    int8_t last_day, int8_t last_month, int16_t rounds, uint8_t period_byte)
{
    // The period has to be filled in completely, with its dates, rounds and kick-off times, before
    // create_match_dates is called on it.
    LEAGUE_DATE_BUILDER builder(template_year, comp, settings);
    LEAGUE_DATE_PERIOD period(builder);
    period.set_start_date(saturday, first_day, first_month, template_year);
    period.set_end_date(saturday, last_day, last_month, template_year);
    period.rounds = rounds;
    period.reserved_date_mode = period_byte;
    period.add_kick_off_time(saturday, 1600);
    // Saturdays alone are too few. From 22 April to 2 September there are 20 of them for the
    // regional groups' 28 rounds, and from 8 April to 28 October there are 30 for the top league's
    // 34.
    period.add_kick_off_time(wednesday, 2100);
    builder.create_match_dates(period);
}

// The qualifiers a group stage sends on under the key, group by group in table order.
void list_qualifiers(ACTUAL_COMP &comp, int32_t key, ARRAY<TEAM *, int16_t> &qualifiers)
{
    // The key has to be the one the group settings were given with add_qualification: the
    // quarter-finals for the top league, the first round for the regional ones. The list is left
    // as it was if stage 0 is not a group stage.
    if (auto *groups = dynamic_cast<GROUP_STAGE *>(comp.get_stage(regular_season)))
        groups->get_teams_for_next_stage(NEXT_STAGE_INFO(key), qualifiers, 255);
}

// The stage at the index, none when the list does not reach it yet.
STAGE *stage_at(const ACTUAL_COMP &comp, int8_t index)
{
    // Both leagues announce two stages from the start but add the second only later, so the index
    // is checked against the list's real length first.
    return index < comp.get_stage_list_count() ? comp.get_stage(index) : nullptr;
}

// Gives null for a null team and for one that is in none of the groups; callers have to allow for
// both.
LEAGUE_TEAM *group_row(GROUP_STAGE &groups, const TEAM_BASE *team)
{
    LEAGUE_STAGE *group = team ? groups.find_team_group(team) : nullptr;
    return group ? group->find_table_row(team) : nullptr;
}

} // namespace

// Goes by the fixed club ids and not by the current draw, so the answer is the same before and
// after the groups are made. A club in neither list gives 255.
uint8_t usa_conference_of(const TEAM_BASE *team)
{
    const int32_t id = club_id_of(team);
    if (id <= 0)
        return 255;
    for (int32_t g = 0; g < 2; ++g)
        for (const int32_t listed : conferences[g])
            if (listed == id)
                return static_cast<uint8_t>(g);
    return 255;
}

// Appends the qualifiers in the order of the given positions, which count from 0. A position past
// the end is skipped, so too few qualifiers give a shorter list without gaps: with seven of them,
// position 7 is dropped and the rest close up.
void order_by_positions(const ARRAY<TEAM *, int16_t> &qualifiers, const std::vector<int32_t> &positions,
                        ARRAY<TEAM *, int16_t> &ordered)
{
    for (const int32_t q : positions)
        if (q < qualifiers.get_count())
            ordered.add(qualifiers.get(q));
}

// ---- Major League Soccer

USA_MLS::USA_MLS() : ACTUAL_COMP(usa_ids::mls, comp_types::top_league, 0)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = october;
    window_end_year_offset = 0;
    fixture_rules_index = 0;
    set_stage_count(2);
}

bool USA_MLS::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

void USA_MLS::create_first_stages(bool start)
{
    // In other seasons the picks were given out by on_stage_finished when the play-offs ended.
    if (start) {
        // The first season's picks follow last season's places.
        std::vector<MLS_TEAM_RANKING> rankings;
        const DATABASE *database = get_database();
        const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
        for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Points are 0 for every club here, so clubs that share a last position are separated
            // by their id alone.
            if (team && team->get_division() && team->get_division()->get_unique_id() == get_unique_id())
                rankings.push_back({team, 0, team->get_last_position()});
        }
        allocate_draft_picks(rankings);
    }
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    // Only the group stage can be made now; the play-offs need its final tables and are added in
    // on_stage_finished.
    add_at_index(*this, new (std::nothrow) GROUP_STAGE(regular_season, teams, nullptr));
}

namespace {

// Two conferences of five laid out as one fixture list, so that every club meets the
// clubs of both; each conference's best four go on to the play-offs.
GROUP_SETTINGS *mls_regular_season(ACTUAL_COMP &comp, int16_t &team_count)
{
    // A count of -1 asks for the usual size, two conferences of five; another value is left as it
    // is.
    if (team_count == -1)
        team_count = 10;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->group_count = 2;
    settings->naming_kind = 2;
    settings->draw_kind = draw_kinds::split_groups;
    settings->set_stage_name(usa_ids::final_group);
    LEAGUE_SETTINGS *league = new_group_league(5, 4, {3, 0, 1});
    if (!league)
        return settings;
    league->match_rules = mls_league_rules;
    // Thirty matches for each of ten clubs make 150, or 30 full rounds of five. The 34 rounds laid
    // out below are four more than a club needs.
    league->matches_per_team = 30;
    // Four from each of the two conferences make the eight clubs that mls_playoffs starts with.
    league->promotion_places = 4;
    static const uint8_t current[] = {0, 0, 5, 7, 9};
    static const uint8_t best[] = {0, 0, 5, 7, 9};
    static const uint8_t worst[] = {3, 3, 5, 7, 9};
    league->set_fixture_orders(current, best, worst);
    lay_out_rounds(comp, *league, 8, april, 28, october, 34, 1);
    league->add_qualification(qualified, NEXT_STAGE_INFO(usa_ids::quarter_finals));
    // One group's settings stand for both conferences, which are alike in size and places. The
    // regional groups differ, so regional_groups stores settings for each.
    settings->set_group_settings(0, league);
    return settings;
}

// Two-legged quarter-finals within each conference, then single-match semi-finals and
// the final.
CUP_SETTINGS *mls_playoffs(ACTUAL_COMP &comp, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, 8, team_count);
    if (!settings)
        return nullptr;
    // The same round object is filled in again for each round, so a field that is not set anew
    // keeps its value from the round before.
    CUP_ROUND round(template_year, comp, *settings);
    round.substitution_rule = substitutes;
    round.fixture_kind = cup_fixture_kind;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);

    round.set_stage_name(usa_ids::quarter_finals);
    round.team_count = 8;
    round.tie_count = 4;
    round.new_entrants = 8;
    // The draw falls on the last day of the regular season's period, so moving the end of that
    // period means moving this date as well.
    round.set_draw_date(1200, 28, october, template_year, saturday);
    round.set_match_date(1600, 4, november, template_year, saturday, false);
    round.draw_flags = 0x204;
    // The first leg may end level. The tie is settled in the second leg, whose rules add away
    // goals, golden goal and penalties.
    round.first_match_rules = 0;
    round.legs = 2;
    // Legs on 4 and 11 November leave a week before the semi-finals on the 18th.
    round.days_between_legs = 7;
    round.second_leg_kick_off = 1500;
    round.second_match_rules = golden_goal_away_goals_rules;
    round.set_fate_codes(cup_sides::winner, 0, 2, 0);
    // The losers' codes 3, 2 and 1 of the three rounds, and the champion's 0, line up with the
    // rows of get_position_description, so the two have to be changed together.
    round.set_fate_codes(cup_sides::loser, 3, -1, -1);
    round.add_to_settings();

    round.set_stage_name(usa_ids::semi_finals);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    round.set_draw_date_after_round(1200, usa_ids::quarter_finals, 1);
    round.set_match_date(1500, 18, november, template_year, saturday, false);
    round.first_match_rules = golden_goal_rules;
    // Clears what the quarter-finals left behind, as there is no second leg from here on.
    round.second_match_rules = 0;
    round.legs = 1;
    round.set_fate_codes(cup_sides::winner, 0, 1, 0);
    round.set_fate_codes(cup_sides::loser, 2, -1, -1);
    round.add_to_settings();

    round.set_stage_name(usa_ids::final_round);
    // The single leg, the golden goal rules and the absence of new entrants carry over from the
    // semi-finals.
    round.team_count = 2;
    round.tie_count = 1;
    round.set_draw_date_after_round(1200, usa_ids::semi_finals, 1);
    round.set_match_date(1600, 26, november, template_year, sunday, false);
    round.draw_flags = 0x40;
    // Leaves the ground to the competition, whose answer is choose_venue.
    round.venue_code = venue_codes::competition_choice;
    round.set_fate_codes(cup_sides::winner, 0, -1, -1);
    round.set_fate_codes(cup_sides::loser, 1, -1, -1);
    round.add_to_settings();
    return settings;
}

} // namespace

STAGE_SETTINGS *USA_MLS::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case regular_season:
        return mls_regular_season(*this, team_count);
    case playoffs:
        return mls_playoffs(*this, team_count);
    default:
        return nullptr;
    }
}

// Does two jobs by stage: the end of the regular season adds the play-offs, and the end of the
// play-offs sets the draft order. A stage that is not the one this competition holds at that index
// is ignored.
void USA_MLS::on_stage_finished(STAGE *stage)
{
    if (!stage || stage != get_stage(stage->get_index()))
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(get_stage(regular_season));
    // The check that no play-offs exist yet keeps a repeated call from adding them twice.
    if (stage->get_index() == regular_season && groups && !stage_at(*this, playoffs)) {
        ARRAY<TEAM *, int16_t> qualifiers;
        list_qualifiers(*this, usa_ids::quarter_finals, qualifiers);
        // First against fourth and second against third within each conference.
        ARRAY<TEAM *, int16_t> entrants;
        // The qualifiers come conference by conference, positions 0 to 3 and then 4 to 7, so the
        // pairs are 0-3, 1-2, 4-7 and 5-6. This counts on four clubs from the first conference;
        // with fewer, the second one's positions would shift.
        order_by_positions(qualifiers, {0, 3, 1, 2, 4, 7, 5, 6}, entrants);
        std::vector<uint8_t> seeds(static_cast<size_t>(2 * entrants.get_count() + 2), 0);
        for (int32_t i = 0; i < entrants.get_count(); ++i) {
            const LEAGUE_TEAM *row = group_row(*groups, entrants.get(i));
            // The points go into a single byte. Thirty wins at three points are 90, well below
            // 255, so nothing is lost.
            seeds[static_cast<size_t>(2 * i)] = row ? static_cast<uint8_t>(row->overall.points & 0xFF) : 0;
        }
        add_at_index(*this, new (std::nothrow) CUP_STAGE(playoffs, entrants, seeds.data(), false));
        return;
    }
    if (stage->get_index() != playoffs || !groups)
        return;
    // The draft order of the season's clubs, last entry first. A club without a row in
    // the regular season is passed over, so that every club after it still gets its picks.
    std::vector<MLS_TEAM_RANKING> rankings;
    const COMP_STATS *own = get_comp_stats();
    for (int32_t i = own ? own->get_count() - 1 : -1; i >= 0; --i) {
        const TEAM_COMP_STATS *entry = own->get_entry(i);
        const LEAGUE_TEAM *row = entry && entry->team ? group_row(*groups, entry->team) : nullptr;
        if (!row)
            continue;
        // Points come from the regular season's table and the placing from the competition's own
        // statistics. As the placing is compared first, points matter only between clubs that
        // share one.
        rankings.push_back({entry->team, row->overall.points, entry->positions[position_kinds::current]});
    }
    allocate_draft_picks(rankings);
}

// Sorts the clubs and uses each one's index as its pick number, so pick 0 goes to the worst
// placed. Clubs placed 1st, 4th with 50 points, 4th with 40 and 10th get picks 3, 2, 1 and 0. The
// caller's list is left in the sorted order.
void USA_MLS::allocate_draft_picks(std::vector<MLS_TEAM_RANKING> &rankings)
{
    std::sort(rankings.begin(), rankings.end(), [](const MLS_TEAM_RANKING &a, const MLS_TEAM_RANKING &b) {
        if (a.placing != b.placing)
            return a.placing > b.placing;
        if (a.points != b.points)
            return a.points < b.points;
        // The id settles full ties, so the order does not depend on how the list was built. The
        // team is read here without a check, so callers must not put a null team in the list; both
        // of them leave such entries out.
        return a.team->get_unique_id() < b.team->get_unique_id();
    });
    // Taken from the competition's statistics and not from the rankings, so it also has the clubs
    // that were passed over for want of a table row.
    ARRAY<CLUB *, int16_t> clubs;
    const COMP_STATS *own = get_comp_stats();
    for (int32_t i = 0; own && i < own->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = own->get_entry(i);
        if (CLUB *club = entry && entry->team ? entry->team->get_club() : nullptr)
            clubs.add(club);
    }
    // A pick number is a signed byte; no league has that many clubs.
    const size_t count = std::min<size_t>(rankings.size(), 127);
    for (size_t i = 0; i < count; ++i) {
        CLUB *club = rankings[i].team ? rankings[i].team->get_club() : nullptr;
        // The number of a ranking without a club stays unused; the clubs after it do not move up.
        if (!club)
            continue;
        const auto pick = static_cast<int8_t>(i);
        for (int32_t r = 0; r < superdraft_rounds; ++r)
            club->set_draft_pick(this, draft_picks::superdraft, static_cast<int8_t>(r), pick, &clubs);
        // The waiver draft has one round, numbered 0, and follows the same order.
        club->set_draft_pick(this, draft_picks::waiver_draft, 0, pick, &clubs);
    }
}

// The conference number serves as the group number, so the draw keeps clubs in their fixed
// conferences.
uint8_t USA_MLS::get_draw_section(TEAM *team)
{
    return usa_conference_of(team);
}

// Answers in one of two ways: true when the fixture has been given its ground directly, false when
// the caller is to go by venue_code. If the 2003 ground is not in the database, that season falls
// back to the national ground like the others.
bool USA_MLS::choose_venue(FIXTURE *fixture, uint8_t &venue_code)
{
    if (get_season_year() == 2003 && fixture) {
        const DATABASE *database = get_database();
        const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
        if (auto *ground = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(usa_ids::final_ground_2003))
                                    : nullptr) {
            fixture->venue = ground;
            return true;
        }
    }
    venue_code = venue_codes::national_ground;
    return false;
}

bool USA_MLS::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description, int16_t *count)
{
    // Starts with the champion and ends with the clubs that went no further than the groups. The
    // first number is how many clubs finish there: 1 + 1 + 2 + 4 + 2 = 10, the whole league.
    static const STAGE_POSITION_DESCRIPTION places[] = {
        {1, usa_ids::final_round, 0, 0},    {1, usa_ids::final_round, 1, 0}, {2, usa_ids::semi_finals, 1, 0},
        {4, usa_ids::quarter_finals, 1, 0}, {2, usa_ids::final_group, 9, 0},
    };
    return describe(places, static_cast<uint8_t>(std::size(places)), position, description, count);
}

// ---- the A-League and the third division

USA_REGIONAL_LEAGUE::USA_REGIONAL_LEAGUE(int32_t unique_id, int8_t league_level)
    : ACTUAL_COMP(unique_id, comp_types::lower_league, league_level)
{
    window_start_month = march;
    window_start_year_offset = 0;
    window_end_month = october;
    window_end_year_offset = 0;
    fixture_rules_index = 1;
    set_stage_count(2);
}

bool USA_REGIONAL_LEAGUE::is_held_this_season() const
{
    return calendar_seasons::held_after_2002(get_season_year());
}

uint8_t USA_REGIONAL_LEAGUE::get_draw_section(TEAM *team)
{
    return listed_group(team, is_a_league() ? a_league_groups : third_division_groups);
}

// The positions count through the qualifiers group by group. The third division's groups send on
// 2, 2, 3 and 3, so 0-1, 2-3, 4-6 and 7-9 are its four groups. Its order starts with 8, 9, 5 and
// 6, the second and third of the last two groups, who fill the first round; the two winners, 4 and
// 7, and the first two groups' clubs follow for the quarter-finals.
const std::vector<int32_t> &USA_REGIONAL_LEAGUE::get_playoff_order() const
{
    static const std::vector<int32_t> a_league = {5, 1, 4, 3, 11, 7, 10, 9, 0, 2, 6, 8};
    static const std::vector<int32_t> third_division = {8, 9, 5, 6, 4, 7, 0, 1, 2, 3};
    return is_a_league() ? a_league : third_division;
}

void USA_REGIONAL_LEAGUE::create_first_stages(bool)
{
    set_stage_count(2);
    ARRAY<TEAM *, int16_t> teams;
    pick_random_comp_teams(get_unique_id(), &teams, -1, false);
    add_at_index(*this, new (std::nothrow) GROUP_STAGE(regular_season, teams, nullptr));
}

namespace {

// Four regional groups, each of its fixed clubs, laid out together as one fixture list
// on the first group's dates; the groups' best go on to the play-offs.
GROUP_SETTINGS *regional_groups(ACTUAL_COMP &comp, bool a_league, int16_t &team_count)
{
    // The groups' sizes add up to this: 5 + 4 + 4 + 5.
    if (team_count == -1)
        team_count = 18;
    auto *settings = new (std::nothrow) GROUP_SETTINGS;
    if (!settings)
        return nullptr;
    settings->group_count = 4;
    settings->naming_kind = 0;
    settings->draw_kind = draw_kinds::joint_schedule;
    settings->set_stage_name(usa_ids::final_group);
    for (int32_t g = 0; g < 4; ++g) {
        const bool five = g == 0 || g == 3;
        LEAGUE_SETTINGS *group = new_group_league(static_cast<int8_t>(five ? 5 : 4), 4, {2, 3, 0, 1});
        if (!group)
            break;
        // Eighteen clubs with 28 matches each make 252, nine in each of the 28 rounds laid out
        // below, so no club has a round off.
        group->matches_per_team = 28;
        // The A-League's groups of five send four on, its groups of four two; the third
        // division's last two groups three, its first two two.
        const uint8_t places = a_league ? (five ? 4 : 2) : (g >= 2 ? 3 : 2);
        // In all the A-League sends on 4 + 2 + 2 + 4 = 12 clubs and the third division 2 + 2 + 3 +
        // 3 = 10, the totals regional_playoffs starts from. The play-off orders are written for
        // exactly these numbers.
        group->promotion_places = places;
        // The tables follow the number of places: the entries before the first 5 number four, two,
        // three and two in the four sets, as many as the clubs going on. A change of places needs
        // a change of tables.
        if (a_league && five) {
            static const uint8_t current[] = {0, 1, 2, 3, 5};
            static const uint8_t best[] = {0, 0, 0, 0, 5};
            static const uint8_t worst[] = {4, 4, 4, 4, 5};
            group->set_fixture_orders(current, best, worst);
        } else if (a_league) {
            static const uint8_t current[] = {0, 2, 5, 5};
            static const uint8_t best[] = {0, 0, 5, 5};
            static const uint8_t worst[] = {4, 4, 5, 5};
            group->set_fixture_orders(current, best, worst);
        } else if (places == 3) {
            static const uint8_t current[] = {0, 1, 2, 5, 5};
            static const uint8_t best[] = {0, 0, 0, 5, 5};
            static const uint8_t worst[] = {4, 4, 4, 5, 5};
            group->set_fixture_orders(current, best, worst);
        } else {
            static const uint8_t current[] = {0, 1, 5, 5, 5};
            static const uint8_t best[] = {0, 0, 5, 5, 5};
            static const uint8_t worst[] = {4, 4, 5, 5, 5};
            group->set_fixture_orders(current, best, worst);
        }
        if (g == 0)
            lay_out_rounds(comp, *group, 22, april, 2, september, 28, 0);
        group->add_qualification(qualified, NEXT_STAGE_INFO(usa_ids::first_round));
        settings->set_group_settings(g, group);
    }
    return settings;
}

// Two-legged ties to the semi-finals, the final a single match at the home ground.
CUP_SETTINGS *regional_playoffs(ACTUAL_COMP &comp, bool a_league, int16_t &team_count)
{
    CUP_SETTINGS *settings = association_recipes::start_cup_settings(-1, a_league ? 12 : 10, team_count);
    if (!settings)
        return nullptr;
    CUP_ROUND round(template_year, comp, *settings);
    round.substitution_rule = substitutes;
    round.fixture_kind = cup_fixture_kind;
    round.replays = 0;
    round.set_prize_money(0, 0, 0);
    round.legs = 2;
    // Wednesday and Saturday legs fit a round into each week: 6 and 9 September, 13 and 16, then
    // 20 and 23, with the final on the 27th.
    round.days_between_legs = 3;
    round.second_leg_kick_off = 1600;
    round.first_match_rules = 0;
    round.second_match_rules = regional_second_leg_rules;

    round.set_stage_name(usa_ids::first_round);
    // The first round sends on four A-League winners to join four entering clubs, or two
    // third-division winners to join six. Either way the quarter-finals have eight, and the
    // entrants add up to 8 + 4 = 12 or 4 + 6 = 10.
    round.team_count = static_cast<int16_t>(a_league ? 8 : 4);
    round.tie_count = static_cast<int16_t>(a_league ? 4 : 2);
    round.new_entrants = round.team_count;
    // This is also the closing day of the groups' period, so the two dates belong together.
    round.set_draw_date(1200, 2, september, template_year, saturday);
    round.set_match_date(2100, 6, september, template_year, wednesday, false);
    round.draw_flags = 0x44;
    round.add_to_settings();

    round.set_stage_name(usa_ids::quarter_finals);
    round.team_count = 8;
    round.tie_count = 4;
    round.new_entrants = static_cast<int16_t>(a_league ? 4 : 6);
    round.set_draw_date_after_round(1200, usa_ids::first_round, 1);
    round.set_match_date(2100, 13, september, template_year, wednesday, false);
    round.draw_flags = 0x04;
    // Each first-round winner meets a club entering here; the third division's last two
    // ties are of entering clubs alone.
    for (int16_t tie = 0; tie < 4; ++tie)
        round.add_tie_mapping(tie, a_league || tie < 2 ? tie : static_cast<int16_t>(-1), -1);
    round.add_to_settings();

    round.set_stage_name(usa_ids::semi_finals);
    round.team_count = 4;
    round.tie_count = 2;
    round.new_entrants = 0;
    round.set_draw_date_after_round(1200, usa_ids::quarter_finals, 1);
    round.set_match_date(1800, 20, september, template_year, wednesday, false);
    // The bracket is fixed: the winners of quarter-finals 0 and 1 meet, as do those of 2 and 3. In
    // the third division both first-round winners are therefore in the same half.
    round.add_tie_mapping(0, 0, 1);
    round.add_tie_mapping(1, 2, 3);
    round.add_to_settings();

    round.set_stage_name(usa_ids::final_round);
    round.team_count = 2;
    round.tie_count = 1;
    round.set_draw_date_after_round(2000, usa_ids::semi_finals, 0);
    round.set_match_date(1600, 27, september, template_year, wednesday, false);
    // Replaces the two-legged setup of the earlier rounds: the final has one match, so extra time
    // and penalties move to the first match and the second-leg rules are cleared.
    round.legs = 1;
    round.first_match_rules = extra_time_and_penalties;
    round.second_match_rules = 0;
    round.venue_code = venue_codes::home_ground;
    round.add_to_settings();
    settings->set_round_fate_codes(0, 0);
    return settings;
}

} // namespace

STAGE_SETTINGS *USA_REGIONAL_LEAGUE::create_stage_settings(int8_t stage_index, int16_t &team_count)
{
    switch (stage_index) {
    case regular_season:
        return regional_groups(*this, is_a_league(), team_count);
    case playoffs:
        return regional_playoffs(*this, is_a_league(), team_count);
    default:
        return nullptr;
    }
}

void USA_REGIONAL_LEAGUE::on_stage_finished(STAGE *stage)
{
    // Only the end of the regular season matters here, and only while there are no play-offs yet,
    // so a repeated call adds nothing.
    if (!stage || stage != get_stage(stage->get_index()) || stage->get_index() != regular_season ||
        stage_at(*this, playoffs))
        return;
    auto *groups = dynamic_cast<GROUP_STAGE *>(stage);
    if (!groups)
        return;
    ARRAY<TEAM *, int16_t> qualifiers;
    // Clubs that enter at the quarter-finals are listed under the first round's key too; it is
    // their place in the play-off order that sets them apart.
    list_qualifiers(*this, usa_ids::first_round, qualifiers);
    ARRAY<TEAM *, int16_t> entrants;
    order_by_positions(qualifiers, get_playoff_order(), entrants);
    // Each entrant seeded by the byte its group's row keeps after the team.
    std::vector<uint8_t> seeds(static_cast<size_t>(2 * entrants.get_count() + 2), 0);
    for (int32_t i = 0; i < entrants.get_count(); ++i) {
        const LEAGUE_TEAM *row = group_row(*groups, entrants.get(i));
        // The seed is the row's index and not the points, as it is in the top league; a club
        // without a row gets 0.
        seeds[static_cast<size_t>(2 * i)] = row ? static_cast<uint8_t>(row->index) : 0;
    }
    add_at_index(*this, new (std::nothrow) CUP_STAGE(playoffs, entrants, seeds.data(), false));
}

bool USA_REGIONAL_LEAGUE::get_position_description(uint8_t position, STAGE_POSITION_DESCRIPTION *description,
                                                   int16_t *count)
{
    const bool a_league = is_a_league();
    // Built on each call because two counts depend on the league; a static table would keep the
    // values of whichever league asked first. Both versions add up to 18 clubs: 1 + 1 + 2 + 4 + 4
    // + 6 and 1 + 1 + 2 + 4 + 2 + 8.
    const STAGE_POSITION_DESCRIPTION places[] = {
        {1, usa_ids::final_round, 0, 0},
        {1, usa_ids::final_round, 1, 0},
        {2, usa_ids::semi_finals, 1, 0},
        {4, usa_ids::quarter_finals, 1, 0},
        {static_cast<int16_t>(a_league ? 4 : 2), usa_ids::first_round, 1, 0},
        {static_cast<int16_t>(a_league ? 6 : 8), usa_ids::final_group, 9, 0},
    };
    return describe(places, static_cast<uint8_t>(std::size(places)), position, description, count);
}
