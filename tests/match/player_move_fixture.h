// A match in open play for the tests of a player's moves: two sides in the second half,
// nobody on the ball, the outfield players out of the way on halfway and the keeper of
// the side playing up on his goal line.
#pragma once

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The commentary events raised, by id.
class RAISED_EVENT_IDS : public MATCH_EVENT_HANDLER
{
public:
    // Ids and persons grow by one entry together, so index n in one list belongs to index n in the
    // other. The remaining arguments are dropped, and true is returned whatever the event.
    bool raise_event(int32_t event_id, uint8_t person, uint8_t, uint8_t, uint8_t, int32_t, uint8_t) override
    {
        ids.push_back(event_id);
        persons.push_back(person);
        return true;
    }
    bool has(int32_t event_id) const
    {
        for (const int32_t id : ids)
            if (id == event_id)
                return true;
        return false;
    }
    std::vector<int32_t> ids;
    // The subject of each, by team list index (255 a side's own line).
    std::vector<uint8_t> persons;
};

class PLAYER_MOVE_FIXTURE : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Built once for each suite and shared by its tests, while SetUp makes a new match per
        // test. What a test changes in the world or the sides therefore carries over to the next
        // test.
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 251);
        grounds[1] = world->add_ground(world->cities[1], 252);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(4, 6), false, true);
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs on a match that could not be set up.
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        // These values have to come after both kinds of prepare_kick_off, otherwise those calls
        // could overwrite them.
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->restart_distance_flags = 0;
        match->started = 1;
        match->now = match->clock = 3200;
        match->ball_player = nullptr;
        match->expected_receiver = nullptr;
        match->expected_reception_tick = -1;
        match->clear_interceptor();
        match->last_passer = match->last_ball_player = nullptr;
        MATCH_BALL &b = ball();
        // All three ticks are 3200 - 50 = 3150, so the ball's plotted path is already over when
        // the test begins.
        b.plot_start_tick = b.plot_end_tick = b.first_landing_tick = match->now - 50;
        b.out_of_play_tick = -1;
        b.margin = MATCH_BALL::no_margin;
        // The side whose first squad entry attacks up; if that is not side 0 it is taken to be
        // side 1. keeper() depends on this, so it is set before any use of it.
        up = match->teams[0]->squad[0]->attacks_up ? 0 : 1;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                // Entries 0 to 10 stand at x 40, 100 and so on to 640, all at y 550.
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_distance = 1000;
                p.speed = 0;
                p.has_ball = 0;
                p.ball_player = nullptr;
                p.ball_player_valid = 0;
                p.tactical_position_valid = 0;
                p.pressure = 0;
                p.pressure_valid = 1;
                p.decision = p.current = DECISION();
                p.next_decision_tick = 0;
                p.recent_exertion = 0;
            }
            *match->teams[side]->manager->get_tactics() = TACTICS(3);
            match->teams[side]->manager->get_tactics()->update_positions();
            match->teams[side]->counter_attacking = 0;
            match->teams[side]->ball_order_count = 0;
        }
        ASSERT_TRUE(keeper().is_goalkeeper());
        // The loop has put him on halfway with the others, so he is moved only now. Attacking up
        // he stands at y 5, otherwise at 1099 - 5 = 1094.
        keeper().place_at(375, pitch_y(keeper(), 5), keeper().attacks_up ? 0 : 180);
        // Last, so that reports made while setting up do not count in a test.
        clear_captured_reports();
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_PLAYER &keeper() { return player(up, 0); }
    MATCH_BALL &ball() { return *match->balls[0]; }
    // A y given in the player's own frame (his goal line at 0), on the pitch.
    static int32_t pitch_y(const MATCH_PLAYER &p, int32_t own) { return p.attacks_up ? own : 1099 - own; }
    // Only the keeper's ball_distance follows the ball. The other players keep the 1000 from SetUp
    // unless a test changes it.
    void put_ball(int32_t at_x, int32_t at_y, int32_t height)
    {
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = height;
        keeper().ball_distance = get_distance(keeper().x, keeper().y, at_x, at_y);
    }
    // A ball flying straight from a point, a step a tick, low, from the tick on.
    void lay_flight(int32_t from_tick, int32_t ticks, int32_t from_x, int32_t from_y, int32_t step_x, int32_t step_y)
    {
        // Fills ticks + 1 entries, the first being the starting point. From (100, 200) with step
        // (3, -4) over 10 ticks, entry 10 and the resting point are both (130, 160). The count is
        // not checked against the size of entries.
        MATCH_BALL &b = ball();
        b.plot_start_tick = from_tick;
        b.plot_end_tick = b.first_landing_tick = from_tick + ticks;
        for (int32_t n = 0; n <= ticks; ++n)
            b.entries[n] = BALL_POS{from_x + step_x * n, from_y + step_y * n, 5, 100};
        b.rest_x = b.target_x = from_x + step_x * ticks;
        b.rest_y = b.target_y = from_y + step_y * ticks;
        b.kick_direction = get_direction(from_x, from_y, b.rest_x, b.rest_y);
    }
    // The match takes ownership of the handler, so the returned reference holds only while the
    // match keeps it.
    RAISED_EVENT_IDS &watch()
    {
        auto list = std::make_unique<RAISED_EVENT_IDS>();
        RAISED_EVENT_IDS &events = *list;
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        return events;
    }
    // Moves the match's generator on until the draws about to come fit.
    bool draws_until(const std::function<bool(RANDOM &)> &fits)
    {
        // The test draws from a copy, so on success the match's generator stands just before the
        // draws that fitted. Each miss moves the real one on by a single draw, and after 20000
        // misses the result is false.
        for (int32_t i = 0; i < 20000; ++i) {
            RANDOM ahead = match->random;
            if (fits(ahead))
                return true;
            match->random.get_number(2);
        }
        return false;
    }

    inline static std::unique_ptr<MATCH_WORLD> world;
    inline static STADIUM *grounds[2] = {};
    inline static TEAM *sides[2] = {};
    std::unique_ptr<MATCH> match;
    int32_t up = 0;
};

