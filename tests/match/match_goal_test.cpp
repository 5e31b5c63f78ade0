/*
 * Drives the booking of goals and the description of misses in a match put together by hand,
 * without playing ticks to reach a shot. The fixture builds a small world with two club sides,
 * prepare() makes a match from it with an event recorder attached, and shoot() writes the shooter,
 * shot record and ball straight into that match. A test then changes a few fields, calls one match
 * method such as book_goal() or get_miss_event(), and checks the return value, the players'
 * statistics, the incidents or the recorded event ids. Order matters: prepare() replaces the
 * match, and shoot() overwrites the shot, the last toucher and the ball, so a test's own changes
 * come after both.
 */
#include "match/match.h"

#include "match_world.h"

#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The part of a raised event the tests look at. The other person, the other side and the report
// form are dropped by the recorder.
struct RAISED_EVENT
{
    int32_t id;
    uint8_t person;
    uint8_t side;
    int32_t number;
};

// A watcher that keeps every event it is given.
class RECORDING_HANDLER : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form) override
    {
        raised.push_back({event_id, person, side, number});
        return true;
    }

    // Keeps the order in which the events were raised, so a comparison with a list checks sequence
    // and count as well as presence.
    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> out;
        for (const RAISED_EVENT &e : raised)
            out.push_back(e.id);
        return out;
    }

    // A negative number matches any number, so has(8143) asks for the id alone while has(8095, 20)
    // also needs the 20. Position in the sequence plays no part.
    bool has(int32_t id, int32_t number = -1) const
    {
        for (const RAISED_EVENT &e : raised)
            if (e.id == id && (number < 0 || e.number == number))
                return true;
        return false;
    }

    std::vector<RAISED_EVENT> raised;
};

// The world, grounds and sides last for a whole test, while the match on top of them can be
// rebuilt by calling prepare() again. The raw pointers below are refreshed there; local player
// pointers taken from an earlier match have to be fetched again by the test.
class MatchGoal : public testing::Test
{
protected:
    void SetUp() override
    {
        // Reports captured by an earlier test would otherwise still be there, since the capture is
        // not part of this fixture.
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 190);
        grounds[1] = world.add_ground(world.cities[1], 191);
        for (int i = 0; i < 2; ++i)
            sides[i] = world.add_club_side(world.nations[0], grounds[i], 20);
        prepare(RANDOM_SEED(8, 9));
    }

    // A prepared match in the first half with a watcher: home (side 0) attacks the goal
    // at y = 1,099 and its player 9 shoots from the distance given.
    void prepare(RANDOM_SEED seed)
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
        // Assigning a new match destroys the previous one together with its event handler, so the
        // tests that loop over cases start each round without goals, incidents or events from the
        // last.
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, seed, false, true);
        match->prepare_kick_off(0, false);
        ASSERT_TRUE(match->is_usable());
        auto recorder = std::make_unique<RECORDING_HANDLER>();
        // The raw pointer is taken before the move because the match owns the recorder afterwards.
        // It is good only until the next prepare().
        events = recorder.get();
        match->replace_event_handler(std::move(recorder));
        match->events_on = 1;
        match->state_flags = 0x220250;
        // Both clocks start at 3,200, and the tick arithmetic in the tests builds on it: shoot()
        // puts the start of the ball's plot at 3,190.
        match->now = match->clock = 3200;
        home = match->teams[0];
        away = match->teams[1];
        shooter = home->squad[9];
        ASSERT_NE(shooter, nullptr);
        ASSERT_NE(shooter->match_stats, nullptr);
        // With 7 in all five tallies a goal is nobody's first, so the events for first goals stay
        // silent unless a test sets a tally to 0. Empty squad places are skipped.
        for (MATCH_PLAYER *p : home->squad)
            if (p)
                p->goal_tallies[0] = p->goal_tallies[1] = p->goal_tallies[2] = p->goal_tallies[3] =
                    p->goal_tallies[4] = 7;
        keeper = away->get_goalkeeper();
        ASSERT_NE(keeper, nullptr);
    }

    // Sets the state a goal is judged from, but moves nothing and books nothing. The defaults
    // describe a clean strike by player 9: he touched the ball last, it is on the line exactly at
    // its aim, and no post was hit.
    void shoot(int32_t kind, int32_t distance, int32_t quality = 500)
    {
        const int32_t goal_y = shooter->get_attacked_goal_line();
        match->shooter = shooter;
        match->last_toucher = shooter;
        // A fresh record clears what an earlier shot left, such as the header mark, so a test sets
        // that mark after calling shoot().
        match->shot = SHOT_RECORD();
        match->shot.player = shooter;
        match->shot.kind = kind;
        match->shot.distance = distance;
        match->shot.quality = quality;
        match->shot.aim_x = 375;
        match->shot.aim_y = goal_y;
        match->shot.direction = 0;
        MATCH_BALL &ball = *match->balls[0];
        ball.kick_direction = 0;
        ball.plot_start_tick = match->now - 10;
        ball.frame_hit_tick = -1;
        ball.post_side = nullptr;
        ball.kick_x = 375;
        // The kick is placed on the pitch side of whichever goal is attacked: from 220 with the
        // goal at 1,099 it is at 879, and with the goal at 0 it is at 220.
        ball.kick_y = goal_y == 0 ? distance : goal_y - distance;
        // The goalkeeper stands on his line, between the shot and the goal.
        keeper->x = 375;
        keeper->y = goal_y;
        match->ball_x = 375;
        match->ball_y = goal_y;
        // A build-up that starts now has lasted no ticks, so its square adds nothing to the
        // scorer's value until a test moves the start back.
        shooter->build_up_start_tick = match->now;
    }

    // Passes 2 as the last argument, which gives the whole shot value; the first test shows 0
    // giving half of it, 7,500 against 15,000. The side, maker and decisive results are discarded.
    int32_t scorer_value() const
    {
        int32_t side = 0, scorer = 0, maker = 0;
        bool decisive = false;
        match->get_goal_values(0, side, scorer, maker, decisive, 2);
        return scorer;
    }

    // Declared before the match so that it is destroyed after it: members go in reverse order, and
    // the match was set up from this world's sides and ground.
    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    std::unique_ptr<MATCH> match;
    RECORDING_HANDLER *events = nullptr;
    MATCH_TEAM *home = nullptr;
    MATCH_TEAM *away = nullptr;
    MATCH_PLAYER *shooter = nullptr;
    MATCH_PLAYER *keeper = nullptr;
};

} // namespace

TEST_F(MatchGoal, GoalValuesWeighTheBuildUpAndTheShot)
{
    // Kind 305 from 400 with the whole shot value: 400 x 30 + 3,000.
    shoot(305, 400);
    EXPECT_EQ(scorer_value(), 15000);
    int32_t side = 0, scorer = 0, maker = 0;
    bool decisive = true;
    match->get_goal_values(0, side, scorer, maker, decisive, 0);
    EXPECT_EQ(scorer, 7500);
    // The flag went in as true, so this also shows that the call writes it when the goal is not
    // decisive.
    EXPECT_FALSE(decisive);

    // Chances and a build-up started 50 ticks ago: 2,500 + 500 x 4 passes 3,000.
    shoot(300, 200);
    // 50 ticks squared are the 2,500, and the two recent chances bring the 500 x 4. The remaining
    // 400 of the scorer's 4,900 is the shot from 200.
    shooter->build_up_start_tick = match->now - 50;
    shooter->recent_chances = 2;
    home->rating_total = 900;
    home->pressure_count = 3;
    match->get_goal_values(0, side, scorer, maker, decisive, 2);
    EXPECT_EQ(side, 1800);
    EXPECT_EQ(scorer, 4500 + 400);
    EXPECT_TRUE(decisive);

    // Turned in by the opposing goalkeeper two thirds remain, by anyone else a third.
    match->last_toucher = keeper;
    // Whole-number division drops the remainder: 4,900 becomes 3,266 off the goalkeeper and 1,633
    // off another opponent.
    EXPECT_EQ(scorer_value(), 4900 * 2 / 3);
    match->last_toucher = away->squad[4];
    EXPECT_EQ(scorer_value(), 4900 / 3);
    // A team-mate's touch, or a shooter who is not the shot's, gives no scorer value.
    match->last_toucher = home->squad[8];
    EXPECT_EQ(scorer_value(), 0);
    match->last_toucher = shooter;
    match->shot.player = home->squad[8];
    EXPECT_EQ(scorer_value(), 0);

    // A build-up from tick -1 at tick 60,000 squares past 32 bits and is held there.
    shoot(300, 100);
    // From tick -1 to 60,000 is 60,001 ticks, whose square is 3,600,120,001, while a signed 32-bit
    // value ends at 2,147,483,647. The result has to stop at that limit instead of wrapping to a
    // negative value.
    match->now = 60000;
    shooter->build_up_start_tick = -1;
    EXPECT_EQ(scorer_value(), std::numeric_limits<int32_t>::max());

    // The maker's build-up counts only after the last set piece's 80 ticks.
    match->assist_maker = home->squad[7];
    match->assist_maker->build_up_value = 100;
    match->assist_maker->build_up_start_tick = 59900;
    match->assist_maker->build_up_tick = 59950;
    match->assist_maker->recent_chances = 1;
    // 59,869 + 80 is 59,949, just before the maker's build-up tick of 59,950, so his value counts:
    // 100 of his own, 50 ticks squared and 1,000 for the chance. One tick later the sum equals
    // 59,950 and he gets nothing, so the limit itself is excluded.
    match->last_set_piece_tick = 59869;
    match->get_goal_values(0, side, scorer, maker, decisive, 2);
    EXPECT_EQ(maker, 100 + 2500 + 1000);
    match->last_set_piece_tick = 59870;
    match->get_goal_values(0, side, scorer, maker, decisive, 2);
    EXPECT_EQ(maker, 0);
}

TEST_F(MatchGoal, AMissedShotIsDescribedByWhereItCrossedTheLine)
{
    MATCH_BALL &ball = *match->balls[0];
    const struct
    {
        bool shoot_out;
        int32_t kind;
        int32_t tag;
        // In this column and the tag column -1 stands for none. A tag of 700 or a netting position
        // settles the event in rows where the crossing point is left at the centre.
        int32_t netting;
        // Measured from the centre of the goal, with negative values on the other side of it: 120
        // and -120 are both well wide.
        int32_t across;
        int32_t height;
        int32_t frame_ticks_ago;
        bool bar;
        int16_t event;
    } cases[] = {
        {false, 300, 700, -1, 0, 0, 100, false, 8066},
        {false, 307, 700, -1, 0, 0, 100, false, 8067},
        {false, 300, -1, 30, 0, 0, 100, false, 8140},
        {false, 300, -1, -1, 120, 20, 100, false, 8127},
        {false, 300, -1, -1, -120, 40, 100, false, 8130},
        {false, 300, -1, -1, 60, 50, 100, false, 8130},
        {false, 300, -1, -1, 60, 40, 100, false, 8133},
        {false, 300, -1, -1, 60, 20, 100, false, 8131},
        {false, 300, -1, -1, 40, 20, 2, true, 8137},
        {false, 300, -1, -1, 40, 20, 1, false, 8136},
        {false, 300, -1, -1, 10, 50, 100, false, 8128},
        {false, 309, -1, -1, 10, 50, 100, false, 8129},
        // Beside the post by less than above the bar: over it.
        {false, 300, -1, -1, 45, 40, 100, false, 8132},
        {false, 300, -1, -1, 41, 30, 100, false, 8135},
        {false, 300, -1, -1, 48, 30, 100, false, 8134},
        {true, 300, 700, -1, 40, 0, 100, false, 8485},
        {true, 300, -1, -1, 41, 0, 100, false, 8486},
        {true, 300, -1, -1, 41, 0, 0, true, 8484},
        {true, 300, -1, -1, 41, 0, 0, false, 8483},
    };
    for (const auto &c : cases) {
        match->shot.kind = c.kind;
        ball.kick_tag = c.tag;
        ball.side_netting_x = c.netting;
        ball.crossing_x = ball.centre_x + c.across;
        ball.crossing_height = c.height;
        // A hit 1 or 2 ticks ago makes the miss one off the frame, while 100 ticks ago is too old
        // to count and the crossing point decides.
        ball.frame_hit_tick = match->now - c.frame_ticks_ago;
        // Whether this is set separates bar from post: the last two rows differ in nothing else
        // and give 8484 and 8483.
        ball.bar_side = c.bar ? home : nullptr;
        EXPECT_EQ(match->get_miss_event(c.shoot_out), c.event) << c.across << " at " << c.height << " kind " << c.kind;
    }
}

// The bias has to move by at least 6 either way, and not before tick 1,600: 10 to 16 raises an
// event, 10 to 15 does not. Where it ends picks the event, with 5 giving 8186, 6 and 14 giving
// 8187, and 16 giving 8188. A counted change with the bias unmoved gives 8199.
TEST_F(MatchGoal, TheTouchlineCommentsOnASharpChangeOfBias)
{
    MATCH_MANAGER &manager = *home->manager;
    away->manager->control_flags = 1;
    away->manager->attacking_bias = 20;
    const struct
    {
        int32_t tick;
        int32_t bias;
        int32_t previous;
        int32_t changes;
        int32_t event;
    } cases[] = {
        {1599, 14, 8, 0, 0},
        {1600, 14, 8, 0, 8187},
        {1600, 16, 10, 0, 8188},
        {1600, 15, 10, 0, 0},
        {1600, 6, 12, 0, 8187},
        {1600, 5, 11, 0, 8186},
        {1600, 10, 10, 1, 8199},
    };
    for (const auto &c : cases) {
        // The whole list is compared below, so events of the previous row must go first.
        events->raised.clear();
        match->now = c.tick;
        manager.attacking_bias = c.bias;
        manager.previous_bias = c.previous;
        manager.change_count = c.changes;
        match->raise_manager_bias_events();
        // The human manager's side never hears one.
        EXPECT_EQ(events->ids(), c.event ? std::vector<int32_t>{c.event} : std::vector<int32_t>{})
            << c.tick << " bias " << c.bias << " from " << c.previous;
    }
}

// The distances sit on the edges of their bands: 99 sets 0x2000, 100 to 199 set no distance bit,
// 200 and 300 set 0x4000, and 301 sets 0x8000. The other bits come from the kind, the quality, the
// last touch, the post and the two values.
TEST_F(MatchGoal, DescriptiveBitsOfTheGoalIncident)
{
    const struct
    {
        int32_t kind;
        int32_t quality;
        int32_t distance;
        bool defender_last;
        bool post;
        // The last row sets 0x200000 with the side's value one above the scorer's. The other rows
        // have both at 0, and a tie leaves the bit clear.
        int32_t side_value;
        int32_t scorer_value;
        uint32_t bits;
    } cases[] = {
        {300, 500, 150, false, false, 0, 0, 0},
        {301, 700, 200, false, false, 0, 0, 0x40000 | 0x20 | 0x4000},
        {302, 700, 199, false, false, 0, 0, 0x800 | 0x40000},
        {303, 400, 100, false, false, 0, 0, 0x8 | 0x80000},
        {306, 400, 99, false, false, 0, 0, 0x1 | 0x2000},
        {307, 600, 301, false, false, 0, 0, 0x40001 | 0x8000},
        {312, 500, 120, false, false, 0, 0, 0x41000},
        {316, 401, 300, true, true, 0, 0, 0x100 | 0x4000 | 0x10000 | 0x20000},
        {299, 500, 150, false, false, 3000, 2999, 0x200000},
    };
    for (const auto &c : cases) {
        shoot(c.kind, c.distance, c.quality);
        // Set after shoot(), which makes the shooter the last toucher and clears the post.
        match->last_toucher = c.defender_last ? away->squad[3] : shooter;
        match->balls[0]->post_side = c.post ? home : nullptr;
        EXPECT_EQ(match->get_goal_description_bits(c.side_value, c.scorer_value, away), c.bits) << c.kind;
    }
    // A goalkeeper's touch is no defender's.
    shoot(300, 150);
    match->last_toucher = keeper;
    EXPECT_EQ(match->get_goal_description_bits(0, 0, away), 0u);
}

TEST_F(MatchGoal, TheScorerIsWhoeverPutItIn)
{
    MATCH_PLAYER *mate = home->squad[8];
    MATCH_PLAYER *defender = away->squad[4];

    // Off a team-mate: his goal, the shooter's assist.
    shoot(300, 220);
    match->last_toucher = mate;
    match->book_goal(0, false);
    EXPECT_EQ(match->credited_scorer, mate);
    EXPECT_EQ(mate->match_stats->goals, 1);
    EXPECT_EQ(shooter->match_stats->goals, 0);
    EXPECT_EQ(shooter->match_stats->assists, 1);
    EXPECT_TRUE(events->has(8095, 20));
    const MATCH_INCIDENT &deflection = match->stats->incidents[0];
    EXPECT_EQ(deflection.kind, 1);
    EXPECT_EQ(deflection.player, mate->team_list_index);
    EXPECT_EQ(deflection.value_1, 0);
    EXPECT_EQ(deflection.value_2, 0);
    EXPECT_EQ(home->goals, 1);

    // Turned away from the shot's line far from its aim by a defender: his own goal.
    prepare(RANDOM_SEED(8, 9));
    // prepare() has replaced the match, so the defender fetched at the top of the test belongs to
    // the old one.
    defender = away->squad[4];
    shoot(300, 220);
    match->last_toucher = defender;
    // Both conditions for an own goal are needed: 60 is more than 45 degrees from the shot's
    // direction of 0, and 30 is more than 20 from its aim. Failing either leaves the goal with the
    // shooter.
    match->balls[0]->kick_direction = 60;
    match->ball_x = 375 + 30;
    const int32_t before = defender->rating_points;
    match->book_goal(0, false);
    EXPECT_EQ(match->credited_scorer, nullptr);
    EXPECT_EQ(shooter->match_stats->goals, 0);
    EXPECT_EQ(shooter->match_stats->assists, 1);
    EXPECT_TRUE(events->has(8143));
    EXPECT_EQ(match->stats->incidents[0].kind, 2);
    EXPECT_EQ(match->stats->incidents[0].side, 1);
    EXPECT_LT(defender->rating_points, before);

    // Within 45 degrees of the shot's line, or 20 of its aim, the shooter keeps it; so he
    // does with a goalkeeper's touch unless the rebound record says the shot was long gone.
    const struct
    {
        bool goalkeeper;
        int16_t kick_direction;
        int32_t from_aim;
        // The ball's plot starts at 3,190, so the fifth row's kick came 9 ticks before it, at
        // 3,181, and the goal goes against the goalkeeper. The last row has 3,182 and an unturned
        // ball, and the shooter keeps it. -1 records no rebound.
        int32_t rebound_kick;
        bool own_goal;
    } touches[] = {
        {false, 45, 30, -1, false},
        {false, 46, 30, -1, true},
        {false, 90, 20, -1, false},
        {true, 90, 30, -1, false},
        {true, 90, 30, 3200 - 10 - 8 * 1 - 1, true},
        {true, 0, 30, 3200 - 10 - 8 * 1, false},
    };
    for (const auto &t : touches) {
        prepare(RANDOM_SEED(8, 9));
        shoot(300, 220, 700);
        match->last_toucher = t.goalkeeper ? keeper : away->squad[4];
        match->balls[0]->kick_direction = t.kick_direction;
        match->ball_x = 375 + t.from_aim;
        match->rebound_kick_tick = t.rebound_kick;
        match->rebound_frame_tick = -1;
        match->book_goal(0, false);
        EXPECT_EQ(match->credited_scorer == nullptr, t.own_goal) << t.kick_direction << " " << t.rebound_kick;
        EXPECT_EQ(shooter->match_stats->goals, t.own_goal ? 0 : 1);
    }

    // Without a shot the last toucher scores: 0x100000 marks the incident.
    prepare(RANDOM_SEED(8, 9));
    match->shooter = nullptr;
    match->last_toucher = mate = home->squad[8];
    match->book_goal(0, false);
    EXPECT_EQ(mate->match_stats->goals, 1);
    // The last toucher is given a shot along with the goal, although no shot was recorded for him.
    EXPECT_EQ(mate->match_stats->shots, 1);
    EXPECT_TRUE(events->has(8468));
    EXPECT_EQ(match->stats->incidents[0].value_2, 0x100000);
}

TEST_F(MatchGoal, TheDistanceOfAGoalIsAnnouncedInYards)
{
    const struct
    {
        int32_t kind;
        int32_t distance;
        bool header;
        bool deflected;
        int32_t event;
        // The number names a band and is not the distance converted: 220 is announced as 20, and
        // so is a deflected goal from 190, which would go unannounced without the deflection.
        // Headers and kind 310 are not announced, nor is kind 307 once deflected.
        int32_t yards;
    } cases[] = {
        {300, 360, false, false, 8097, 35},
        {300, 260, false, false, 8096, 25},
        {300, 220, false, false, 8095, 20},
        {310, 220, false, false, 0, 0},
        {300, 220, true, false, 0, 0},
        {300, 220, false, true, 8095, 20},
        {300, 190, false, false, 0, 0},
        {300, 190, false, true, 8095, 20},
        {307, 360, false, true, 0, 0},
        {307, 360, false, false, 8097, 35},
    };
    for (const auto &c : cases) {
        prepare(RANDOM_SEED(8, 9));
        shoot(c.kind, c.distance);
        match->shot.header = c.header ? 1 : 0;
        if (c.deflected)
            match->last_toucher = home->squad[8];
        match->book_goal(0, false);
        // The checks inside the loop run only when a distance event was raised, so this flag is
        // what catches a missing one.
        bool found = false;
        for (const RAISED_EVENT &e : events->raised)
            if (e.id >= 8095 && e.id <= 8097) {
                EXPECT_EQ(e.id, c.event) << c.distance;
                EXPECT_EQ(e.number, c.yards) << c.distance;
                found = true;
            }
        EXPECT_EQ(found, c.event != 0) << c.kind << " from " << c.distance << (c.deflected ? " deflected" : "");
    }
}

TEST_F(MatchGoal, ADisallowedGoalCountsOnTheScoreOnlyAndItsCommentaryMayBreakOff)
{
    int32_t broke_off = 0;
    int32_t went_through = 0;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        prepare(RANDOM_SEED(8, 9));
        // Every step has its event: the range, a first goal of the season, an ordinary
        // value with the ball held, the golden goal and the goalkeeper's late reaction.
        match->state_flags |= match_states::golden_goal;
        home->in_possession = 1;
        shooter->goal_tallies[0] = 0;
        shoot(300, 300);
        keeper->last_reaction_tick = -1000;
        std::vector<int32_t> ratings;
        // An empty squad place gets a 0 to keep the indexes in line with the squad for the
        // comparison at the end.
        for (MATCH_PLAYER *p : home->squad)
            ratings.push_back(p ? p->rating_points : 0);

        // The goal comes at a different point of the match's stream each time.
        for (uint32_t k = 0; k < seed; ++k)
            match->random.get_number(2);
        // A copy taken just before the goal yields the same numbers the match is about to draw, so
        // the test can work out the length of the commentary in advance.
        RANDOM predicted = match->random;
        match->book_goal(0, true);
        const std::vector<int32_t> full = {8441, 8096, 8208, 8684, 8148, 8405};
        size_t expected = 0;
        // One draw out of four follows each event, and a 0 ends the commentary. If the first two
        // draws are 3 and 0, only 8441 and 8096 are expected. A draw follows the sixth event too,
        // though nothing is left to cut.
        while (expected < full.size()) {
            ++expected;
            if (predicted.get_number(4) == 0)
                break;
        }
        const std::vector<int32_t> said = events->ids();
        EXPECT_EQ(said, std::vector<int32_t>(full.begin(), full.begin() + static_cast<long>(expected))) << seed;
        (expected < full.size() ? broke_off : went_through)++;

        // Equal next numbers show that booking the goal used exactly as many draws as predicted.
        // The wide range makes a chance match between streams out of step very unlikely.
        EXPECT_EQ(predicted.get_number(1 << 30), match->random.get_number(1 << 30)) << seed;

        EXPECT_EQ(home->goals, 1);
        EXPECT_EQ(match->stats->incident_count, 0);
        EXPECT_EQ(shooter->match_stats->goals, 0);
        EXPECT_EQ(keeper->match_stats->goals_conceded, 0);
        for (size_t i = 0; i < ratings.size(); ++i) {
            if (home->squad[i]) {
                EXPECT_EQ(home->squad[i]->rating_points, ratings[i]) << seed;
            }
        }
    }
    // Guards the test itself: the 24 seeds must include both a commentary cut short and a complete
    // one, or half the behaviour would go unchecked.
    EXPECT_GT(broke_off, 0);
    EXPECT_GT(went_through, 0);
}

TEST_F(MatchGoal, TalliesImportanceAndTheMatchSituation)
{
    // A first goal for the club in a late equaliser with five minutes left.
    shooter->goal_tallies[1] = 0;
    match->state_flags = 0x220290;
    // A minute is 320 ticks here, so the clock shows 85 minutes and the period ends 1,600 ticks
    // after now. The times are set before shoot(), which takes its own ticks from now.
    match->clock = 85 * 320;
    match->now = 29000;
    match->period_end_tick = 29000 + 5 * 320;
    away->goals = 1;
    shoot(300, 150);
    match->book_goal(0, false);
    EXPECT_TRUE(events->has(8207));
    EXPECT_TRUE(events->has(8152));
    EXPECT_TRUE(events->has(8191));
    EXPECT_TRUE(events->has(8142));
    bool equaliser = false, first_goal = false;
    // One goal adds several incidents, so the list is searched for the two kinds without relying
    // on their order.
    for (int32_t i = 0; i < match->stats->incident_count; ++i) {
        equaliser |= match->stats->incidents[i].kind == 34;
        first_goal |= match->stats->incidents[i].kind == 23;
    }
    EXPECT_TRUE(equaliser);
    EXPECT_TRUE(first_goal);

    // A decisive goal after two recent chances: 8218 with the count, 2,000 of rating.
    prepare(RANDOM_SEED(8, 9));
    shoot(300, 150);
    shooter->recent_chances = 2;
    // 60 ticks squared are 3,600, already past the 3,000 that makes a goal decisive, before the
    // two chances add their share.
    shooter->build_up_start_tick = match->now - 60;
    const int32_t before = shooter->rating_points;
    match->book_goal(0, false);
    EXPECT_TRUE(events->has(8218, 2));
    // A lower bound, because other parts of the booking may add to the rating beyond these two
    // amounts.
    EXPECT_GE(shooter->rating_points - before, 750 + 2000);
}
