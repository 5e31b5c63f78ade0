/*
 * Checks how a match is set up from a fixture and brought to kick-off. The tests build a small
 * world of grounds, club sides and competitions, hand a FIXTURE and a seed pair to
 * setup_from_fixture, and compare the members of the MATCH with tables of expected values. Tests
 * that go on to kick-off call prepare_kick_off afterwards, which needs a match already set up and
 * draws its random values from the stored seed pair. Captured reports are shared between tests, so
 * the main fixture clears them before each test. Further fixtures add a program folder for the
 * snapshot check, and a schedule with its rating store for return fixtures and average ratings.
 */
#include "match/match.h"
#include "match/match_ball.h"

#include "../competitions/schedule_world.h"
#include "../foundation/file_fixture.h"
#include "competitions/player_stats_manager.h"
#include "match_world.h"

#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_stretcher_bearer.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace {

// Gives three club sides of one nation to combine freely. sides[0] and sides[1] have grounds in
// the same city and sides[2] in another, which the derby test depends on, and only sides[0] is put
// in the league, which the competition kinds depend on.
class MatchSetUp : public testing::Test
{
protected:
    void SetUp() override
    {
        // Reports left by an earlier test would otherwise be counted by the checks for an empty
        // list.
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 170);
        grounds[1] = world.add_ground(world.cities[0], 171);
        grounds[2] = world.add_ground(world.cities[1], 172);
        // The last argument comes back as the team's reputation: 4000, 5000 and 6000 for sides 0,
        // 1 and 2. The different figures let a test tell which side a value was taken from.
        for (int i = 0; i < 3; ++i)
            sides[i] = world.add_club_side(world.nations[0], grounds[i], 20, static_cast<int16_t>(4000 + 1000 * i));
        sides[0]->set_division(world.league);
    }

    // Plays the match on the home side's ground. A null comp means the league, so a fixture
    // without a competition has to clear the field afterwards or call make_fixture directly.
    FIXTURE fixture_of(int home, int away, ACTUAL_COMP *comp = nullptr) const
    {
        return MATCH_WORLD::make_fixture(comp ? comp : world.league, sides[home], sides[away], grounds[home]);
    }

    MATCH_WORLD world;
    STADIUM *grounds[3] = {};
    TEAM *sides[3] = {};
};

// The carried goals are read as signed bytes, and the home figure alone decides the tie kind. 255
// is -1, so nothing is carried and the kind is 0; 127 is the largest that counts and gives kind 2
// even beside an away 255. 128 is -128, so the home goals and the kind are 0, yet the away side
// still takes its 4.
TEST_F(MatchSetUp, TakesListSizeCompetitionAndTieKindFromTheFixture)
{
    // This level comes back as competition_value in the rows with a competition; the row without
    // one expects 0, with -1 for the code.
    world.league->set_reputation_level(12);
    const struct
    {
        uint8_t substitution_rule;
        bool with_competition;
        uint8_t home_carried;
        uint8_t away_carried;
        uint8_t list_size;
        int32_t kind;
        int32_t code;
        int16_t value;
        uint8_t tie_kind;
        int8_t home_goals;
        int8_t away_goals;
    } cases[] = {
        {19, false, 255, 255, 11, 0, -1, 0, 0, 0, 0},
        {0, true, 255, 255, 18, 4, 5000, 12, 0, 0, 0},
        {0, true, 2, 1, 18, 4, 5000, 12, 2, 2, 1},
        {1, true, 0, 3, 16, 4, 5000, 12, 2, 0, 3},
        {1, true, 127, 255, 16, 4, 5000, 12, 2, 127, 0},
        {1, true, 128, 4, 16, 4, 5000, 12, 0, 0, 4},
    };
    for (const auto &c : cases) {
        FIXTURE fixture = fixture_of(0, 1, c.with_competition ? world.league : nullptr);
        // fixture_of has put the league in place of the null, so the competition is taken out
        // again here.
        if (!c.with_competition)
            fixture.competition = nullptr;
        fixture.substitution_rule = c.substitution_rule;
        fixture.home_carried = c.home_carried;
        fixture.away_carried = c.away_carried;
        // Read as a signed byte, 0xFE is 254 - 256 = -2, the value expected in fixture_side_value
        // below.
        fixture.home_level = 0xFE;
        fixture.match_rules = 0x0C;
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(123456, 7), false, false);
        ASSERT_TRUE(match.is_usable());
        SCOPED_TRACE(testing::Message() << int(c.substitution_rule) << " " << int(c.home_carried));
        EXPECT_EQ(match.list_size, c.list_size);
        EXPECT_EQ(match.competition_kind, c.kind);
        EXPECT_EQ(match.competition_code, c.code);
        EXPECT_EQ(match.parent_competition_code, -1);
        EXPECT_EQ(match.competition_value, c.value);
        EXPECT_EQ(match.competition_figure, 680);
        EXPECT_EQ(match.tie_kind, c.tie_kind);
        EXPECT_EQ(match.teams[0]->carried_goals, c.home_goals);
        EXPECT_EQ(match.teams[1]->carried_goals, c.away_goals);
        EXPECT_EQ(match.teams[0]->fixture_side_value, -2);
        EXPECT_EQ(match.rule_flags, 0x0C);
        EXPECT_TRUE(match.teams[0]->counts_away_goals());
        // The result takes the fixture; the seed pair is kept as given.
        EXPECT_EQ(match.stats->result.home_team, sides[0]);
        EXPECT_EQ(match.stats->result.substitution_rule, c.substitution_rule);
        EXPECT_EQ(match.seed.first, 123456u);
        EXPECT_EQ(match.weather[2], 3);
        EXPECT_EQ(match.teams[0]->reputation, 4000);
        EXPECT_EQ(match.teams[1]->reputation, 5000);
        EXPECT_EQ(match.teams[0]->team, sides[0]);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// The league gives kind 4 when the home side belongs to it and 5 when it does not, as with
// sides[1]. A cup of the home side's nation also gives 5, and a foreign or stateless one gives 0.
TEST_F(MatchSetUp, KindsAHomeLeagueAHomeNationAndOtherCompetitions)
{
    TEST_COMP *cup = world.add_comp(5001);
    cup->set_nation(world.nations[0]);
    TEST_COMP *abroad = world.add_comp(5002);
    abroad->set_nation(world.nations[1]);
    // Without a nation the last step compares nothing.
    TEST_COMP *stateless = world.add_comp(5003);
    // The listed competitions go by their unique ids alone, whatever their nation.
    const int32_t listed[] = {1301394, 1301385, 1301389, 1301390, 1301388, 104551};
    TEST_COMP *by_id[6] = {};
    for (int32_t i = 0; i < 6; ++i) {
        by_id[i] = world.add_comp(listed[i]);
        // With the home side's nation these would give kind 5 like the cup, so the kinds 1, 2 and
        // 3 expected below show that the id is looked at before the nation.
        by_id[i]->set_nation(world.nations[0]);
    }
    const struct
    {
        int home;
        ACTUAL_COMP *comp;
        int32_t kind;
    } cases[] = {
        {0, world.league, 4}, {1, world.league, 5}, {0, cup, 5},      {0, abroad, 0},   {0, stateless, 0},
        {0, nullptr, 0},      {0, by_id[0], 2},     {0, by_id[1], 1}, {0, by_id[2], 1}, {0, by_id[3], 1},
        {0, by_id[4], 1},     {0, by_id[5], 3},
    };
    for (const auto &c : cases) {
        MATCH match;
        // fixture_of cannot carry a null competition, so that row builds its fixture directly.
        const FIXTURE fixture = c.comp ? fixture_of(c.home, 2, c.comp)
                                       : MATCH_WORLD::make_fixture(nullptr, sides[c.home], sides[2], grounds[c.home]);
        match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
        EXPECT_EQ(match.competition_kind, c.kind) << c.home << " " << (c.comp ? c.comp->get_unique_id() : -1);
        EXPECT_EQ(match.get_competition_category(), c.kind);
    }
}

// Both teams must be empty for a match to turn quick by itself; one team with players keeps it
// full. Asking for the full engine wins for two empty teams even when a quick match was asked for
// as well.
TEST_F(MatchSetUp, TeamsWithoutPlayersAreQuickUnlessTheFullEngineIsAsked)
{
    TEAM *empty_home = world.add_club_side(world.nations[0], grounds[0], 0);
    TEAM *empty_away = world.add_club_side(world.nations[1], grounds[2], 0);
    const struct
    {
        TEAM *home;
        TEAM *away;
        bool quick;
        bool full;
        bool quick_after;
    } cases[] = {
        {empty_home, empty_away, false, false, true},
        {empty_home, empty_away, false, true, false},
        {empty_home, empty_away, true, true, false},
        {sides[0], sides[1], false, false, false},
        {sides[0], sides[1], true, false, true},
        {sides[0], empty_away, false, false, false},
    };
    for (const auto &c : cases) {
        MATCH match(true);
        match.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, c.home, c.away, nullptr), RANDOM_SEED(3, 4),
                                 c.quick, c.full);
        SCOPED_TRACE(testing::Message() << c.quick << c.full);
        ASSERT_TRUE(match.is_usable());
        EXPECT_EQ(match.is_quick_simulation(), c.quick_after);
        // Only a match played in full keeps marks for every tick and the zone grid.
        EXPECT_EQ(match.has_tick_marks(), !c.quick_after);
        // Column 11 and row 17 are the last of the grid. Column 12 lies outside it and gives null
        // in either mode, so callers must be ready for a null zone.
        EXPECT_EQ(match.get_zone(11, 17) != nullptr, !c.quick_after);
        EXPECT_EQ(match.get_zone(12, 0), nullptr);
    }
}

// A derby needs both a rivalry and a shared city, and then puts both sides at 100, whatever the
// strength of the link. Sides 0 and 2 are from different cities, so each keeps the strength of its
// own link, 30 and 25. Fixture kind 1 switches rivalry off, except in the competition with id
// 104551.
TEST_F(MatchSetUp, ClubsOfOneCityThatAreRivalsPlayADerbyUnlessTheFixtureKindSaysOtherwise)
{
    // Only sides[0] holds a link here and sides[1] has none back, yet both are expected at 100:
    // one direction is enough for a derby.
    MATCH_WORLD::add_link(sides[0], 5, relationship_targets::club, sides[1]->get_owner(), 40);
    MATCH_WORLD::add_link(sides[0], 5, relationship_targets::club, sides[2]->get_owner(), 30);
    MATCH_WORLD::add_link(sides[2], 6, relationship_targets::club, sides[0]->get_owner(), 25);
    TEST_COMP *friendly = world.add_comp(104551);
    const struct
    {
        int away;
        ACTUAL_COMP *comp;
        uint8_t fixture_kind;
        uint8_t derby;
        uint8_t no_rivalry;
        int8_t home_rivalry;
        int8_t away_rivalry;
    } cases[] = {
        {1, world.league, 2, 1, 0, 100, 100},
        {1, world.league, 1, 0, 1, 0, 0},
        {1, friendly, 1, 1, 0, 100, 100},
        {2, world.league, 2, 0, 0, 30, 25},
        {2, world.league, 1, 0, 1, 0, 0},
    };
    for (const auto &c : cases) {
        FIXTURE fixture = fixture_of(0, c.away, c.comp);
        fixture.fixture_kind = c.fixture_kind;
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(5, 6), false, false);
        SCOPED_TRACE(testing::Message() << c.away << " " << int(c.fixture_kind));
        EXPECT_EQ(match.derby, c.derby);
        EXPECT_EQ(match.no_rivalry_fixture, c.no_rivalry);
        EXPECT_EQ(match.teams[0]->rivalry, c.home_rivalry);
        EXPECT_EQ(match.teams[1]->rivalry, c.away_rivalry);
    }
}

// A MATCH can be used for one fixture after another. Values are dirtied in a team, the stadium and
// a player, and none may survive the second set-up.
TEST_F(MatchSetUp, ASecondSetUpReplacesEveryMember)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(1, 1), false, false);
    ASSERT_TRUE(match.is_usable());
    match.teams[0]->goals = 3;
    match.stadium->conditions = 8;
    match.teams[1]->players[5]->rating_points = 900;

    match.setup_from_fixture(fixture_of(2, 0), RANDOM_SEED(2, 2), false, false);
    ASSERT_TRUE(match.is_usable());
    // Everything is reached through match again after the second set-up. Pointers to teams,
    // players or the stadium should not be kept across it.
    EXPECT_EQ(match.teams[0]->goals, 0);
    EXPECT_EQ(match.stadium->conditions, 0);
    EXPECT_EQ(match.teams[1]->players[5]->rating_points, 0);
    EXPECT_EQ(match.teams[0]->team, sides[2]);
    EXPECT_EQ(match.teams[1]->team, sides[0]);
    EXPECT_EQ(match.stadium->stadium, grounds[2]);
    EXPECT_EQ(match.seed.second, 2u);
}

// The team points to its club, but the club does not list the team. Its own 7000 is then not used
// and the match takes 0, without a report, while the opponent keeps its 5000.
TEST_F(MatchSetUp, ASideOfAClubWithoutTeamsTakesNoReputation)
{
    auto *lone_club = new CLUB;
    world.database.get_table(table_ids::clubs)->add_record(lone_club);
    auto *unlisted = new TEAM(TEAM_BASE::first_team, lone_club, 0);
    unlisted->set_reputation(7000);
    world.database.get_table(table_ids::teams)->add_record(unlisted);

    MATCH match;
    match.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, unlisted, sides[1], nullptr), RANDOM_SEED(1, 2), false,
                             false);
    ASSERT_TRUE(match.is_usable());
    EXPECT_EQ(match.teams[0]->reputation, 0);
    EXPECT_EQ(match.teams[1]->reputation, 5000);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Without a set-up both calls report once and change nothing: run returns 0 and started stays 0.
// The second half shows that kick-off depends on the stored seed pair and not on how far the
// generator has moved.
TEST_F(MatchSetUp, AMatchNotSetUpIsNeitherPreparedNorRun)
{
    MATCH never;
    never.prepare_kick_off(0, true);
    EXPECT_EQ(never.run(5, 0, 0, 0, 0), 0);
    EXPECT_EQ(never.started, 0);
    EXPECT_EQ(count_captured_reports("MATCH::prepare_kick_off() - The match is not set up"), 1);
    EXPECT_EQ(count_captured_reports("MATCH::run() - The match is not set up"), 1);

    clear_captured_reports();
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), false, false);
    // A stray draw moves the generator on; unless kick-off seeds it again, none of the comparisons
    // with the fresh generator below would be reliable.
    match.random.get_number(100);
    match.prepare_kick_off(0, true);
    EXPECT_EQ(match.started, 1);
    EXPECT_EQ(match.events_on, 1);
    EXPECT_EQ(match.kick_off_argument, 0);
    EXPECT_EQ(match.state_flags, 0x220251u);
    EXPECT_EQ(match.stats->full_match, 1);
    // Kick-off starts the generator again from the stored pair and draws, in this order,
    // who kicks off, the ends, the first half's stoppage and the first kicker of a
    // shoot-out; then the sides set their players up (their form of the day is drawn)
    // and the two wind directions follow.
    RANDOM fresh(RANDOM_SEED(8, 9));
    // Each line below takes the next number from fresh, so their order and limits must match those
    // in prepare_kick_off. One draw added, dropped or moved there shifts all that follow. A 0
    // picks teams[1] here and for the ends, while the shoot-out side keeps the number as drawn.
    EXPECT_EQ(match.first_kick_off_side, fresh.get_number(2) == 0 ? match.teams[1] : match.teams[0]);
    EXPECT_EQ(match.attacking_high_team, fresh.get_number(2) == 0 ? match.teams[1] : match.teams[0]);
    // The limit itself is not drawn, so the stoppage lies between 0 and 319 ticks.
    EXPECT_EQ(match.stoppage_ticks, fresh.get_number(320));
    EXPECT_EQ(match.first_kicker_side, fresh.get_number(2));
    EXPECT_EQ(match.stats->wind_direction, match.wind_direction);
    const int32_t second_direction = match.second_direction;

    // Prepared again, the match makes the same draws.
    const int16_t wind = match.wind_direction;
    const int32_t stoppage = match.stoppage_ticks;
    match.random.get_number(7);
    match.prepare_kick_off(0, false);
    EXPECT_EQ(match.wind_direction, wind);
    EXPECT_EQ(match.second_direction, second_direction);
    EXPECT_EQ(match.stoppage_ticks, stoppage);
    EXPECT_EQ(match.events_on, 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchSetUp, KickOffLaysOutTheZonesAndPlacesTheOfficialsAndTheBearers)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), false, false);
    ASSERT_TRUE(match.is_usable());
    ASSERT_FALSE(match.is_quick_simulation());
    // These members are dirtied by hand so that the checks after kick-off prove they are reset and
    // do not merely still hold their first values.
    match.raised_events[1][714] = 1;
    match.phase_player_count = 3;
    match.side_list_heads[0][2] = 4;
    match.state_checksum = 77;
    match.accounted_tick = 900;
    match.ball_x = 10;
    match.prepare_kick_off(0, false);
    ASSERT_TRUE(MATCH::are_tables_built());

    EXPECT_EQ(match.zone_size_x, 63);
    EXPECT_EQ(match.zone_size_y, 61);
    const struct
    {
        int32_t column, row, x, y;
    } zones[] = {{0, 0, 31, 30}, {11, 17, 724, 1067}, {1, 2, 94, 152}};
    // A centre is the index times the zone size plus half the size, cut down. Column 11 gives 11 *
    // 63 + 31 = 724 and row 17 gives 17 * 61 + 30 = 1067.
    for (const auto &c : zones) {
        const MATCH_ZONE *zone = match.get_zone(c.column, c.row);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->centre_x, c.x) << c.column << " " << c.row;
        EXPECT_EQ(zone->centre_y, c.y) << c.column << " " << c.row;
        EXPECT_EQ(zone->counters[MATCH_ZONE::counter_count - 1], 0);
    }
    EXPECT_EQ(match.raised_events[1][714], 0);
    EXPECT_EQ(match.phase_player_count, 0);
    EXPECT_EQ(match.side_list_heads[0][2], 0);
    EXPECT_EQ(match.state_checksum, 0);
    // This one is reset to -1 and not to 0 like its neighbours.
    EXPECT_EQ(match.accounted_tick, -1);
    EXPECT_EQ(match.restart_kind, 1024);
    EXPECT_EQ(match.restart_x, 375);
    EXPECT_EQ(match.restart_y, 550);
    EXPECT_EQ(match.ball_x, 375);
    EXPECT_EQ(match.ball_y, 550);
    // Both balls are set up for the ground, the one in play at the centre spot.
    for (const MATCH_BALL *ball : match.balls) {
        EXPECT_EQ(ball->match, &match);
        EXPECT_EQ(ball->plot_start_tick, 0);
        EXPECT_EQ(ball->plot_end_tick, 0);
        EXPECT_EQ(ball->entries[0].x, 375);
        EXPECT_EQ(ball->entries[0].y, 550);
        EXPECT_EQ(ball->entries[0].height, 0);
    }

    // The sides' kick-off places give each linesman the rearmost player to stand level with.
    const MATCH_PLAYER *rearmost[2] = {match.get_side_defending_low_end()->deepest_player,
                                       match.get_side_defending_high_end()->deepest_player};
    ASSERT_NE(rearmost[0], nullptr);
    ASSERT_NE(rearmost[1], nullptr);
    // The halves meet at y 550, so the rearmost player of each side must be on his own side of
    // that line.
    EXPECT_LT(rearmost[0]->y, 550);
    EXPECT_GT(rearmost[1]->y, 550);
    // Direction 90 points toward growing x. The figures at negative x therefore face the pitch
    // with 90, and the linesman at 760 on the far side faces it with 270.
    const struct
    {
        const MATCH_PERSON *figure;
        uint8_t kind;
        int32_t x, y;
        int16_t facing;
    } figures[] = {
        {match.referee, 1, 255, 550, 90},
        {match.linesmen[0], 2, -20, rearmost[0]->y, 90},
        {match.linesmen[1], 2, 760, rearmost[1]->y, 270},
        {match.stretcher_bearers[0], 5, -40, 1060, 90},
        {match.stretcher_bearers[1], 5, -40, 1100, 90},
    };
    for (const auto &c : figures) {
        EXPECT_TRUE(c.figure->has_plot());
        EXPECT_EQ(c.figure->figure_kind, c.kind);
        EXPECT_EQ(c.figure->x, c.x) << int(c.kind);
        EXPECT_EQ(c.figure->y, c.y) << int(c.kind);
        EXPECT_EQ(c.figure->direction, c.facing) << int(c.kind);
    }
    EXPECT_EQ(match.stretcher_bearers[1]->home_x, -40);
    EXPECT_EQ(match.stretcher_bearers[1]->home_y, 1100);

    // Each linesman stands level with the rearmost player of the side defending his half.
    MATCH_TEAM *low = match.get_side_defending_low_end();
    MATCH_TEAM *high = match.get_side_defending_high_end();
    // The rearmost players are swapped and moved by hand, so the new places can only come from
    // this second call of place_officials, which reads deepest_player at the time of the call.
    // Whoever changes that pointer must do so before placing the officials.
    low->deepest_player = low->squad[3];
    low->deepest_player->y = 140;
    high->deepest_player = high->squad[4];
    high->deepest_player->y = 990;
    match.place_officials();
    EXPECT_EQ(match.linesmen[0]->y, 140);
    EXPECT_EQ(match.linesmen[1]->y, 990);
    EXPECT_EQ(match.linesmen[1]->x, 760);
    EXPECT_TRUE(get_captured_reports().empty());
}

// The conditions are bit flags that choose the modifiers. The flags 8, 2, 64 and 4 each stand
// alone and have their own pair, such as 13 and 5 for flag 8. 48 is 16 + 32, two flags at once,
// and leaves both modifiers at 0.
TEST_F(MatchSetUp, TheWeatherGivesTheExertionAndConditionsModifiers)
{
    const struct
    {
        uint8_t weather_kind;
        int8_t temperature;
        int16_t conditions;
        int32_t exertion;
        int32_t conditions_modifier;
    } cases[] = {
        {5, 30, 8, 13, 5}, {2, 10, 2, 7, 0}, {0, 3, 0, 0, 0}, {0, 6, 64, 3, 0}, {0, 26, 4, 1, 2},
        // Snow near freezing: a mixture of flags adds and sets nothing.
        {8, 1, 48, 0, 0},
    };
    for (const auto &c : cases) {
        MATCH match;
        match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), false, false);
        // The weather has to be changed between the two calls, because the flags and modifiers are
        // worked out at kick-off.
        match.weather[1] = c.weather_kind;
        match.weather[2] = static_cast<uint8_t>(c.temperature);
        match.prepare_kick_off(0, false);
        SCOPED_TRACE(testing::Message() << int(c.weather_kind) << " at " << int(c.temperature));
        EXPECT_EQ(match.stats->playing_conditions, c.conditions);
        EXPECT_EQ(match.exertion_modifier, c.exertion);
        EXPECT_EQ(match.conditions_modifier, c.conditions_modifier);
    }
}

// The tables are built by whichever match is prepared first in a run: a fresh process
// shows it for a quick match.
TEST_F(MatchSetUp, AQuickMatchBuildsTheTablesToo)
{
    // The block runs in a child process, so the exit code is the only result that comes back. The
    // inner braces end the match's life before std::exit, which does not destroy local objects.
    // The distance checked is the 3-4-5 triangle, the root of 9 + 16.
    EXPECT_EXIT(
        {
            int code = 1;
            {
                const bool built_before = MATCH::are_tables_built();
                MATCH match;
                match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), true, false);
                match.prepare_kick_off(0, false);
                code = !built_before && MATCH::are_tables_built() && get_distance(0, 0, 3, 4) == 5 &&
                               get_direction(0, 0, 100, 0) == 90
                           ? 0
                           : 1;
            }
            std::exit(code);
        },
        testing::ExitedWithCode(0), "");
}

// Kick-off in a quick match leaves the linesmen and bearers at their unset kind and x of -1. The
// referee does get his kind, but nobody has a plot, so code that reads positions must ask has_plot
// first.
TEST_F(MatchSetUp, AQuickMatchPlacesNoOne)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), true, false);
    ASSERT_TRUE(match.is_quick_simulation());
    match.prepare_kick_off(0, true);
    // Events were asked for in the call above, but a quick match keeps them off.
    EXPECT_EQ(match.events_on, 0);
    EXPECT_EQ(match.referee->figure_kind, 1);
    EXPECT_FALSE(match.referee->has_plot());
    // The casts to the common base are needed because a braced list in a range for must have a
    // single element type.
    for (const MATCH_PERSON *figure : {static_cast<const MATCH_PERSON *>(match.linesmen[0]),
                                       static_cast<const MATCH_PERSON *>(match.linesmen[1]),
                                       static_cast<const MATCH_PERSON *>(match.stretcher_bearers[0]),
                                       static_cast<const MATCH_PERSON *>(match.stretcher_bearers[1])}) {
        EXPECT_FALSE(figure->has_plot());
        EXPECT_EQ(figure->figure_kind, figure_kinds::unset);
        EXPECT_EQ(figure->x, -1);
    }
    for (const MATCH_TEAM *side : match.teams)
        for (int32_t slot = 0; slot < side->squad_size; ++slot)
            EXPECT_FALSE(side->squad[slot]->has_plot());
    EXPECT_EQ(match.stats->full_match, 0);
}

// The marks are indexed by the absolute tick, which nothing bounds: a tick outside the
// 64,000 they hold is unmarked and never written.
TEST_F(MatchSetUp, TickMarksOutsideTheMatchAreNeverWritten)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), false, false);
    match.prepare_kick_off(0, false);
    ASSERT_TRUE(match.has_tick_marks());
    MATCH_PLAYER *player = match.teams[0]->squad[0];
    // 64000 is the first tick past the end and -1 the last before the start; the two extremes
    // would catch a bounds check that overflows.
    for (const int32_t tick : {64000, -1, INT32_MAX, INT32_MIN}) {
        match.raise_tick_mark(tick);
        player->set_next_decision(tick, false);
        EXPECT_EQ(match.get_tick_mark(tick), 0) << tick;
        // Only the mark is dropped. The player still keeps the tick he was given.
        EXPECT_EQ(player->next_decision_tick, tick);
    }
    // Marks add up: raise_tick_mark gives one and set_next_decision another, so the last valid
    // tick ends at 2. The next kick-off clears them.
    match.raise_tick_mark(63999);
    player->set_next_decision(63999, false);
    EXPECT_EQ(match.get_tick_mark(63999), 2);
    EXPECT_EQ(match.get_tick_mark(63998), 0);
    match.prepare_kick_off(0, false);
    EXPECT_EQ(match.get_tick_mark(63999), 0);

    MATCH quick;
    quick.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(8, 9), true, false);
    EXPECT_FALSE(quick.has_tick_marks());
    // A quick match holds no marks at all, so even a tick within range is ignored and reads as 0.
    quick.raise_tick_mark(5);
    EXPECT_EQ(quick.get_tick_mark(5), 0);
}

// The same player may be listed again and again, and each call takes a slot. Calls at ticks 0 to
// 49 fill the 50 slots; the one at tick 50 is reported and leaves imposed_tick at 49.
TEST_F(MatchSetUp, TheListOfPlayersWithAnImposedActionDropsTheFiftyFirst)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(1, 3), false, false);
    ASSERT_FALSE(match.is_quick_simulation());
    MATCH_PLAYER *player = match.teams[0]->players[0];
    // Nothing is prepared for kick-off here, so the player is pointed at his match by hand before
    // he is listed in it.
    player->match = &match;
    for (int i = 0; i < 51; ++i) {
        match.now = i;
        player->list_for_action();
    }
    EXPECT_EQ(match.imposed_count, 50);
    EXPECT_EQ(player->imposed_tick, 49);
    EXPECT_EQ(count_captured_reports("MATCH_PLAYER::list_for_action() - The list of players is full"), 1);
    player->unlist_for_action();
    // Taking a player off empties his slot without closing the gap or lowering the count, so a
    // loop over the list has to skip null entries.
    EXPECT_EQ(match.imposed_count, 50);
    EXPECT_EQ(match.imposed_players[0], nullptr);
}

// Which end a side defends decides the goal lines its figures attack and defend and the
// linesman of the half it attacks; changing ends turns all of them round.
TEST_F(MatchSetUp, TheSideDefendingTheLowEndAttacksTheFarGoalLine)
{
    MATCH match;
    match.setup_from_fixture(fixture_of(0, 1), RANDOM_SEED(4, 5), false, false);
    ASSERT_TRUE(match.is_usable());
    MATCH_TEAM *home = match.teams[0];
    MATCH_TEAM *away = match.teams[1];
    // Only the sides are prepared, not the match, so no draw has settled the ends yet and the side
    // at the high end is still null.
    home->prepare_kick_off(&match);
    away->prepare_kick_off(&match);
    EXPECT_EQ(match.get_side_defending_high_end(), nullptr);

    const struct
    {
        MATCH_TEAM *low_end;
        MATCH_TEAM *high_end;
        int32_t home_attacks;
        int32_t home_defends;
        MATCH_LINESMAN *home_linesman;
        MATCH_LINESMAN *away_linesman;
    } cases[] = {
        {home, away, 1099, 0, match.linesmen[1], match.linesmen[0]},
        {away, home, 0, 1099, match.linesmen[0], match.linesmen[1]},
    };
    for (const auto &c : cases) {
        // Setting the side is not enough: both teams must pass the new direction on to their
        // players before the goal lines are read. Whoever attacks the high end defends the low
        // one, so the home side in the first row attacks 1099 and defends 0.
        match.attacking_high_team = c.low_end;
        home->set_attack_direction_all();
        away->set_attack_direction_all();
        SCOPED_TRACE(c.low_end == home ? "home at the low end" : "away at the low end");
        EXPECT_EQ(match.get_side_defending_low_end(), c.low_end);
        EXPECT_EQ(match.get_side_defending_high_end(), c.high_end);
        for (int32_t slot : {0, 10}) {
            EXPECT_EQ(home->squad[slot]->get_attacked_goal_line(), c.home_attacks);
            EXPECT_EQ(home->squad[slot]->get_defended_goal_line(), c.home_defends);
            EXPECT_EQ(away->squad[slot]->get_attacked_goal_line(), c.home_defends);
            EXPECT_EQ(away->squad[slot]->get_defended_goal_line(), c.home_attacks);
        }
        EXPECT_EQ(home->get_linesman(), c.home_linesman);
        EXPECT_EQ(away->get_linesman(), c.away_linesman);
    }
}

// The bounds may come in either order. With 9 and 4 the values run from 4 to 8, and two equal
// bounds give that value.
TEST_F(MatchSetUp, RandomBetweenNeverReachesTheLargerBound)
{
    MATCH match;
    // The fixed seed makes the 200 draws the same in every run, so the check that 4 turns up
    // cannot fail by chance.
    match.random.set_seed(RANDOM_SEED(11, 12));
    bool low_seen = false;
    for (int i = 0; i < 200; ++i) {
        const int32_t value = match.random_between(9, 4);
        EXPECT_GE(value, 4);
        EXPECT_LT(value, 9);
        low_seen = low_seen || value == 4;
    }
    EXPECT_TRUE(low_seen);
    EXPECT_EQ(match.random_between(6, 6), 6);
}

class MatchSnapshot : public FILE_FIXTURE
{
};

TEST_F(MatchSnapshot, AQuickMatchWritesNoSnapshot)
{
    MATCH_WORLD world;
    TEAM *home = world.add_club_side(world.nations[0], nullptr, 0);
    TEAM *away = world.add_club_side(world.nations[0], nullptr, 0);
    MATCH match(true);
    match.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, home, away, nullptr), RANDOM_SEED(1, 2), true, false);
    ASSERT_TRUE(match.is_usable());
    // The folder itself must be absent, so setting up a quick match may not even create it empty.
    EXPECT_FALSE(fs::exists(program / "matches"));
}

// A further fixture of the two teams in the competition within 61 days of today makes the
// match a first leg.
class MatchReturnFixture : public SCHEDULE_FIXTURE
{
protected:
    // Puts one fixture into the schedule and then sets up a match between teams 2 and 3 in the
    // first competition, returning its tie kind. The inserted fixture stays in the schedule, so
    // the caller has to remove it.
    uint8_t tie_kind_with(TEST_COMP *comp, int home, int away, int16_t days_ahead)
    {
        const QV_SHORT_DATE today(world->database.get_current_date());
        EXPECT_TRUE(manager->insert_fixture(make(comp, world->teams[home], world->teams[away],
                                                 today.add_days(days_ahead))));
        FIXTURE played;
        played.competition = world->comps[0];
        played.home_team = world->teams[2];
        played.away_team = world->teams[3];
        MATCH match;
        match.setup_from_fixture(played, RANDOM_SEED(1, 2), true, false);
        return match.tie_kind;
    }
};

// The window runs from tomorrow to day 61 inclusive: 1 and 61 days count, 0 and 62 do not. The
// pair is found with home and away either way round, but another competition or another opponent
// gives 0.
TEST_F(MatchReturnFixture, FindsTheFurtherFixtureOfThePairInTheWindow)
{
    const struct
    {
        int comp;
        int home;
        int away;
        int16_t days;
        uint8_t tie_kind;
    } cases[] = {
        {0, 2, 3, 1, 1}, {0, 3, 2, 61, 1}, {0, 2, 3, 62, 0}, {0, 2, 3, 0, 0}, {1, 3, 2, 10, 0}, {0, 2, 0, 10, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.comp << " " << c.home << "-" << c.away << " in " << c.days);
        EXPECT_EQ(tie_kind_with(world->comps[c.comp], c.home, c.away, c.days), c.tie_kind);
        // Removal is given a second fixture built from the same values, not the one inserted.
        // Without it the fixture of the 61-day row would still be in the window and turn the
        // expected 0 of the next row into 1.
        const std::unique_ptr<FIXTURE> probe(make(world->comps[c.comp], world->teams[c.home], world->teams[c.away],
                                                  QV_SHORT_DATE(world->database.get_current_date()).add_days(c.days)));
        manager->remove_fixture(*probe);
    }
}

// The competition figure is the store's average match rating times 100, cut toward zero:
// the match's own pool first, 680 while neither pool holds more than 500 rated games.
TEST_F(MatchReturnFixture, TheAverageRatingComesFromTheRatingStore)
{
    PLAYER_STATS_MANAGER *ratings = manager->get_player_stats_manager();
    ASSERT_NE(ratings, nullptr);
    // 4000 over 600 games is 6.666, giving 666, and 4321 over 600 is 7.201, giving 720. In the
    // last row the full pool has exactly 500 games, which is not enough, so a full match takes 720
    // from the quick pool; the fifth row falls back the other way.
    const struct
    {
        int32_t full_sum, full_count, quick_sum, quick_count;
        bool quick;
        int32_t figure;
    } cases[] = {
        {3400, 500, 3000, 500, false, 680}, {3400, 500, 3000, 500, true, 680}, {4000, 600, 4321, 600, false, 666},
        {4000, 600, 4321, 600, true, 720},  {4000, 600, 0, 0, true, 666},      {4000, 500, 4321, 600, false, 720},
    };
    for (const auto &c : cases) {
        // All four figures are written for each row, since the store is shared and would otherwise
        // carry values over from the row before.
        ratings->full_rating_sum = c.full_sum;
        ratings->full_rating_count = c.full_count;
        ratings->quick_rating_sum = c.quick_sum;
        ratings->quick_rating_count = c.quick_count;
        FIXTURE played;
        played.competition = world->comps[0];
        played.home_team = world->teams[2];
        played.away_team = world->teams[3];
        MATCH match;
        match.setup_from_fixture(played, RANDOM_SEED(1, 2), c.quick, false);
        EXPECT_EQ(match.competition_figure, c.figure) << c.full_count << " " << c.quick_count << " " << c.quick;
        // A team whose league asks for no squad numbers is not numbered.
        EXPECT_FALSE(match.assign_squad_numbers(world->teams[2]));
        // A null team is accepted and simply gives false.
        EXPECT_FALSE(match.assign_squad_numbers(nullptr));
    }
}

} // namespace
