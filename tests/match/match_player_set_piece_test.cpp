// Where the players stand while play waits for a restart, and how the taker is put on the
// ball and takes his time over it.
#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

class KEPT_EVENTS : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form) override
    {
        ids.push_back(event_id);
        return true;
    }
    std::vector<int32_t> ids;
};

// Two sides in the second half, twenty minutes to play, play stopped for a restart of
// the home side's; everybody stands level with halfway, the ball at rest on the spot.
class MatchPlayerSetPiece : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 261);
        grounds[1] = world->add_ground(world->cities[1], 262);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]),
                                  RANDOM_SEED(8, 3), false, true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        match->state_flags = 0x220090;
        match->started = 1;
        match->now = match->clock = 3200;
        match->period_end_tick = match->now + 20 * 320;
        match->restart_side = match->teams[0];
        match->restart_distance_flags = 0;
        match->restart_ordered_tick = match->now - 100;
        match->ball_player = nullptr;
        match->set_piece_taker = nullptr;
        match->expected_receiver = nullptr;
        match->card_tick = 0;
        match->card_queue_hold_ticks[0] = match->card_queue_hold_ticks[1] = 0;
        match->substitution_hold_tick = 0;
        MATCH_BALL &b = *match->balls[0];
        b.plot_start_tick = b.plot_end_tick = b.first_landing_tick = match->now - 50;
        b.received_tick = b.plot_end_tick;
        b.out_of_play_tick = -1;
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(40 + 60 * i, 550, 0);
                p.ball_player = nullptr;
                p.ball_player_valid = 0;
                p.tactical_position_valid = 0;
                p.own_side_in_possession = side == 0;
                p.set_piece_mark = p.marking_target = nullptr;
                p.decision = p.current = DECISION();
            }
            *manager(side).get_tactics() = TACTICS(3);
            manager(side).get_tactics()->update_positions();
            match->teams[side]->counter_attacking = 0;
        }
        clear_captured_reports();
    }

    void restart(int32_t kind, int32_t at_x, int32_t at_y)
    {
        match->restart_kind = kind;
        match->restart_x = match->ball_x = at_x;
        match->restart_y = match->ball_y = at_y;
    }
    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    MATCH_MANAGER &manager(int32_t side) { return *match->teams[side]->manager; }
    // A y given in the player's own frame (his goal line at 0).
    static int32_t pitch_y(const MATCH_PLAYER &p, int32_t own) { return p.attacks_up ? own : 1099 - own; }
    // Where his tactical position for the spot lies, the draws it takes given back.
    void tactical_target(MATCH_PLAYER &p, int32_t &to_x, int32_t &to_y)
    {
        const RANDOM before = match->random;
        p.tactical_position_for(match->restart_x, match->restart_y, to_x, to_y, p.own_side_in_possession, 0, 0);
        match->random = before;
    }
    // Makes the player the taker the restart waits on.
    void make_taker(MATCH_PLAYER &p)
    {
        match->set_piece_taker = &p;
        p.place_at(match->restart_x, match->restart_y, 0);
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerSetPiece::world;
STADIUM *MatchPlayerSetPiece::grounds[2] = {};
TEAM *MatchPlayerSetPiece::sides[2] = {};

// ---- The frame ----

// The count kept back follows the manager's reading of the game and the opposing forwards
// left up; the taker's own stay-back place does not use one up.
TEST_F(MatchPlayerSetPiece, TheStayBackCountFollowsTheGameAndSparesTheTaker)
{
    const struct
    {
        bool chasing, pressed;
        int32_t minutes, forwards, taker_rank, count;
    } cases[] = {
        {false, false, 20, 0, -1, 2}, {false, false, 20, 3, -1, 4}, {false, true, 20, 0, -1, 2},
        {false, true, 20, 3, -1, 5},  {true, false, 20, 0, -1, 1},  {true, false, 5, 0, -1, 0},
        {true, false, 5, 2, -1, 2},   {false, false, 20, 0, 2, 3},  {false, false, 20, 0, 3, 2},
        {false, false, 20, 0, 0, 2},
    };
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &taker = player(0, 9);
    for (const auto &c : cases) {
        restart(7, 375, pitch_y(p, 800));
        make_taker(taker);
        taker.free_kick_stay_back_rank = c.taker_rank;
        manager(0).chasing_game = c.chasing;
        manager(0).under_pressure = c.pressed;
        manager(1).set_piece_counts[set_piece_count::free_kick_forward] = c.forwards;
        match->period_end_tick = match->now + c.minutes * 320 + 10;
        p.ball_player_valid = 0;
        match->teams[0]->stay_back_count = -5;
        p.decide_set_piece_position();
        EXPECT_EQ(match->teams[0]->stay_back_count, c.count)
            << c.chasing << c.pressed << " " << c.minutes << " " << c.forwards << " " << c.taker_rank;
    }
    // The defending side's count never counts the taker.
    MATCH_PLAYER &q = player(1, 6);
    taker.free_kick_stay_back_rank = 1;
    manager(1).chasing_game = manager(1).under_pressure = 0;
    manager(0).set_piece_counts[set_piece_count::free_kick_forward] = 0;
    q.decide_set_piece_position();
    EXPECT_EQ(match->teams[1]->stay_back_count, 2);
}

// The keeper goes to his tactical place for the spot and nothing moves him from it: he
// settles in when near, hurries when further than 300.
TEST_F(MatchPlayerSetPiece, TheKeeperTakesNoRoleAndHurriesOnlyFromFar)
{
    MATCH_PLAYER &keeper = player(0, 0);
    ASSERT_TRUE(keeper.is_goalkeeper());
    restart(1, 0, pitch_y(keeper, 1099));
    for (const int32_t away : {0, 299, 301, 500}) {
        int32_t to_x = 0, to_y = 0;
        keeper.place_at(375, pitch_y(keeper, 40), 0);
        tactical_target(keeper, to_x, to_y);
        keeper.place_at(to_x, std::clamp(to_y + (keeper.attacks_up ? away : -away), 0, 1099), 0);
        tactical_target(keeper, to_x, to_y);
        const int32_t distance = keeper.get_distance_to(to_x, to_y, false);
        keeper.decide_set_piece_position();
        EXPECT_EQ(keeper.decision.action, ME_MOVE_TO_TACTIC_POS) << away;
        EXPECT_EQ(keeper.decision.x, to_x) << away;
        EXPECT_EQ(keeper.decision.y, to_y) << away;
        EXPECT_EQ(keeper.decision.move_flags, distance <= 300 ? 2 : 0x40010) << away;
        EXPECT_GE(keeper.decision.speed, keeper.get_jogging_speed());
        EXPECT_LE(keeper.decision.speed, keeper.get_sprinting_speed());
    }
}

// At a penalty nobody but the keepers waits within 220 of either goal line.
TEST_F(MatchPlayerSetPiece, APenaltysWatchersStandOutsideTheDepth)
{
    MATCH_PLAYER &taker = player(0, 9);
    restart(restart_kinds::penalty, 375, pitch_y(taker, 1099 - 120));
    make_taker(taker);
    int32_t checked = 0;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 1; i < 11; ++i) {
            MATCH_PLAYER &p = player(side, i);
            p.place_at(300 + 10 * i, pitch_y(taker, 1099 - 30), 0);
            p.decide_set_piece_position();
            EXPECT_GE(p.decision.y, 220) << side << " " << i;
            EXPECT_LE(p.decision.y, 1099 - 220) << side << " " << i;
            ++checked;
        }
    EXPECT_EQ(checked, 20);
}

// A place beyond the opponents' last man is pulled back to 40 short of the line; for the
// first 24 ticks after the whistle a man well beyond it is only partly called back.
TEST_F(MatchPlayerSetPiece, APlaceOffsideIsPulledBackShortOfTheLine)
{
    MATCH_PLAYER &p = player(0, 9);
    MATCH_PLAYER &last = player(1, 3);
    restart(15, 375, pitch_y(p, 950));
    const struct
    {
        int32_t margin;
        bool early;
        int32_t back;
    } cases[] = {{30, false, 70}, {-39, false, 1}, {-40, false, 0}, {100, false, 140},
                 {100, true, 100}, {200, true, 140}, {50, true, 90}};
    const int32_t forward = p.attacks_up ? 1 : -1;
    match->teams[1]->deepest_player = &last;
    match->ball_y = pitch_y(p, 100);
    for (const auto &c : cases) {
        int32_t to_x = 0, to_y = 0;
        p.place_at(375, pitch_y(p, 500), 0);
        tactical_target(p, to_x, to_y);
        ASSERT_GT((to_y - 550) * forward, 250) << "the forward's place lies deep in the opposing half";
        last.y = to_y - forward * c.margin;
        match->restart_ordered_tick = match->now - (c.early ? 10 : 100);
        ASSERT_EQ(p.get_offside_margin(match->teams[0], to_y), c.margin);
        p.decide_set_piece_position();
        EXPECT_EQ(p.decision.y, to_y - forward * c.back) << c.margin << " " << c.early;
        EXPECT_EQ(p.decision.x, to_x);
    }
}

// While the restart is held up by a card the players stroll to their places; a defender
// far from a place in his own half hurries when his effort or blended roll is nonzero.
TEST_F(MatchPlayerSetPiece, PlayersStrollWhileTheRestartIsHeldAndDefendersHurryBack)
{
    MATCH_PLAYER &p = player(0, 7);
    restart(15, 375, pitch_y(p, 300));
    match->card_tick = match->now + 50;
    for (int32_t i = 0; i < 20; ++i) {
        p.decide_set_piece_position();
        EXPECT_GE(p.decision.speed, 10);
        EXPECT_LE(p.decision.speed, p.get_jogging_speed());
    }
    MATCH_PLAYER &d = player(1, 3);
    d.match_work_rate = 20;
    int32_t to_x = 0, to_y = 0;
    restart(15, 375, pitch_y(p, 600));
    tactical_target(d, to_x, to_y);
    ASSERT_TRUE(d.is_point_in_own_half(to_x, to_y));
    // 350 beyond it: a sprint when either roll is nonzero, else the usual speeds.
    d.place_at(to_x, std::clamp(to_y + (d.attacks_up ? 350 : -350), 0, 1099), 0);
    int32_t hurried = 0;
    for (int32_t i = 0; i < 20; ++i) {
        d.decide_set_piece_position();
        if (d.decision.move_flags == 0x10010) {
            ++hurried;
            EXPECT_EQ(d.decision.speed, d.get_sprinting_speed());
        } else {
            EXPECT_LE(d.decision.speed, d.get_fast_running_speed());
        }
    }
    EXPECT_GT(hurried, 0);
}

// ---- The taker ----

// The wait over the ball: a taker of mentality 20 waits 16 to 32 ticks; one of mentality 1
// up to 152, but when booked only 48 on a nonzero decisions roll.
TEST_F(MatchPlayerSetPiece, TheTakersWaitShortensWithMentalityAndABooking)
{
    MATCH_PLAYER &p = player(0, 9);
    p.instructions = 0;
    std::set<int32_t> waits;
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t r = p.draw_restart_wait(false, true);
        const int32_t wait = p.next_decision_tick - match->now;
        waits.insert(wait);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 160 - 20 * ((wait - 16) / 8));
    }
    EXPECT_EQ(waits, (std::set<int32_t>{16, 24, 32}));

    p.instructions = 0x40000;
    ASSERT_EQ(p.get_mentality_level(), 1);
    p.led_person_byte_17 = 0;
    p.match_decisions = 5;
    int32_t longest_unbooked = 0, hurried = 0;
    for (int32_t i = 0; i < 60; ++i) {
        p.draw_restart_wait(false, true);
        longest_unbooked = std::max(longest_unbooked, p.next_decision_tick - match->now);
    }
    EXPECT_GT(longest_unbooked, 48);
    p.match_stats->yellow_cards = 1;
    for (int32_t i = 0; i < 200; ++i) {
        RANDOM ahead = match->random;
        ahead.get_number(1);
        const bool decisive_roll = ahead.get_number(p.match_decisions + 5) != 0;
        const int32_t r = p.draw_restart_wait(false, true);
        const int32_t wait = p.next_decision_tick - match->now;
        if (decisive_roll) {
            ++hurried;
            EXPECT_LE(wait, 48);
        }
        // Past 80 ticks the draw has no room left: the free kick's score falls.
        if (wait >= 88) {
            EXPECT_LE(r, 0);
        }
    }
    EXPECT_GT(hurried, 100);
}

// A direct free kick: the taker is on the ball with the free kick's flags and a score from
// 333 less what the wait took, steps back to his run-up and decides once there.
TEST_F(MatchPlayerSetPiece, ADirectFreeKickTakerStepsBackWithAScoreFromHisWait)
{
    MATCH_PLAYER &p = player(0, 9);
    restart(7, 375, pitch_y(p, 800));
    match->state_flags |= match_phases::foul_free_kick;
    int32_t seen_high = 0;
    for (int32_t i = 0; i < 30; ++i) {
        make_taker(p);
        p.prepare_set_piece(0);
        EXPECT_EQ(match->ball_player, &p);
        EXPECT_TRUE(p.has_ball);
        EXPECT_EQ(p.on_ball_flags, 134);
        EXPECT_EQ(p.current.action, player_actions::step_back_to_take_set_piece);
        EXPECT_GE(p.possession_score, 333 - 180);
        EXPECT_LT(p.possession_score, 333 + 160);
        seen_high = std::max(seen_high, p.possession_score);
        int32_t end_x = 0, end_y = 0;
        p.get_plot_end(end_x, end_y);
        const int32_t back = get_distance(end_x, end_y, match->restart_x, match->restart_y);
        EXPECT_GE(back, 38);
        EXPECT_LE(back, 72);
        EXPECT_GE(p.next_decision_tick, p.plot_end_tick);
    }
    EXPECT_GT(seen_high, 333);
}

// Penalty scores: in a match one draw below his byte 15 less 10, in hundreds; a kick that
// can settle a shoot-out two draws multiplied, so a taker of 10 scores -1,000 to -595.
TEST_F(MatchPlayerSetPiece, PenaltyScoresAndTheirEventDependOnTheKick)
{
    MATCH_PLAYER &p = player(0, 9);
    p.led_person_byte_15 = 10;
    restart(restart_kinds::penalty, 375, pitch_y(p, 1099 - 120));
    auto events = std::make_unique<KEPT_EVENTS>();
    KEPT_EVENTS *kept = events.get();
    match->replace_event_handler(std::move(events));

    const struct
    {
        bool in_match, decisive, events_on;
        int32_t low, high, step, event_count;
    } cases[] = {
        {true, false, false, -1000, -100, 100, 0},
        {true, false, true, -1000, -100, 100, 1},
        {false, true, true, -1000, -595, 5, 0},
        {false, false, true, -1000, -100, 100, 0},
    };
    for (const auto &c : cases) {
        match->state_flags = match_phases::penalty | (c.in_match ? 0x220090u : 0x40000u);
        match->events_on = c.events_on;
        int32_t low = 100000, high = -100000;
        for (int32_t i = 0; i < 80; ++i) {
            kept->ids.clear();
            make_taker(p);
            p.prepare_set_piece(c.decisive);
            EXPECT_EQ(p.on_ball_flags, 516);
            EXPECT_EQ(p.possession_score % c.step, 0);
            low = std::min(low, p.possession_score);
            high = std::max(high, p.possession_score);
            EXPECT_EQ(std::count(kept->ids.begin(), kept->ids.end(), 8063), c.event_count);
        }
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
        EXPECT_LT(low, c.low + 200) << "the range is drawn over";
        EXPECT_GT(high, c.high - 200) << "the range is drawn over";
    }
}

// The run-up's line is bent by the feet: at a corner or an indirect free kick by the square
// of the difference, at most 60 degrees (the two share the rule); elsewhere by twice it.
TEST_F(MatchPlayerSetPiece, TheRunUpIsBentByTheTakersFeet)
{
    MATCH_PLAYER &p = player(0, 9);
    const struct
    {
        int32_t kind;
        uint32_t phase;
        int32_t at_x, own_y, left, right, bend, flags;
    } cases[] = {
        {8, match_phases::free_kick, 375, 700, 20, 1, -60, 130},
        {8, match_phases::free_kick, 200, 650, 8, 3, -25, 130},
        {8, match_phases::free_kick, 375, 700, 5, 15, 60, 130},
        {restart_kinds::goal_kick, match_phases::goal_kick, 435, 60, 20, 1, -38, 1026},
        {7, match_phases::foul_free_kick, 300, 800, 2, 12, 20, 134},
        // At a corner the run-up lies off the pitch, where the plot does not follow it.
        {restart_kinds::corner, match_phases::corner, 0, 1099, 20, 1, 0, 88},
    };
    for (const auto &c : cases) {
        // Each restart starts with nobody on the ball: the last case's taker still holds it.
        match->ball_player = nullptr;
        restart(c.kind, c.at_x, pitch_y(p, c.own_y));
        match->state_flags = 0x220090 | c.phase;
        p.match_left_foot = c.left;
        p.match_right_foot = c.right;
        make_taker(p);
        p.prepare_set_piece(0);
        EXPECT_EQ(p.on_ball_flags, c.flags) << c.kind;
        EXPECT_EQ(p.current.action, player_actions::step_back_to_take_set_piece) << c.kind;
        if (c.kind == restart_kinds::corner)
            continue;
        int32_t end_x = 0, end_y = 0;
        p.get_plot_end(end_x, end_y);
        const int32_t towards =
            get_direction(match->restart_x, match->restart_y, p.centre_x, p.attacks_up ? p.pitch_max_y : 0);
        const auto bent = static_cast<int16_t>((towards + c.bend + 360) % 360);
        // He stands 40 to 70 (30 to 60 at a penalty, 50 to 80 at a goal kick) behind the
        // ball on the bent line.
        bool on_line = false;
        for (int32_t length = 30; length <= 80; length += 10)
            on_line |= get_distance(end_x, end_y, match->restart_x - direction_offset_x(bent, length),
                                    match->restart_y - direction_offset_y(bent, length)) <= 2;
        EXPECT_TRUE(on_line) << c.kind << " " << c.left << " " << c.right;
    }
}

// The kick-off pass goes at once along his facing to his side's second man to the ball,
// or the first when the second is the taker.
TEST_F(MatchPlayerSetPiece, TheKickOffPassGoesToATeamMateAtOnce)
{
    MATCH_PLAYER &p = player(0, 9);
    MATCH_TEAM &home = *match->teams[0];
    restart(MATCH::kick_off_restart, 375, 550);
    match->state_flags = 0x220090 | match_phases::kick_off;
    for (const bool taker_second : {false, true}) {
        for (int32_t i = 0; i < 11; ++i)
            home.ball_order_list[i] = &player(0, (i + 2) % 11);
        home.ball_order_count = 11;
        if (taker_second)
            home.ball_order_list[1] = &p;
        make_taker(p);
        // He plays the pass at once, struck with his error: its target lies near the point
        // 20 along his facing from where he stood on the ball.
        const int32_t at_x = p.x, at_y = p.y;
        p.prepare_set_piece(0);
        const KICK_DECISION &kick = match->kick;
        EXPECT_EQ(kick.action, ME_KICK_OFF_PASS);
        EXPECT_EQ(kick.receiver, taker_second ? home.ball_order_list[0] : home.ball_order_list[1]);
        EXPECT_NE(kick.receiver, &p);
        EXPECT_EQ(kick.kicker, &p);
        EXPECT_EQ(kick.score, 100);
        EXPECT_EQ(kick.speed, 10);
        EXPECT_EQ(kick.lift, 1);
        EXPECT_EQ(p.direction, 270);
        EXPECT_NEAR(kick.target_x, at_x - 20, 20);
        EXPECT_NEAR(kick.target_y, at_y, 20);
        EXPECT_EQ(p.on_ball_flags, 2064);
    }
}

// ---- Corners ----

constexpr uint64_t computer_default = 0x01008081 | (uint64_t(0x810) << 32);

// A computer-managed side (every group at Default, no ranks) at its own corner: everybody
// takes his formation place for the spot, nobody stays back by rank.
TEST_F(MatchPlayerSetPiece, AComputerSideAtItsCornerTakesItsFormationPlaces)
{
    MATCH_PLAYER &taker = player(0, 7);
    restart(restart_kinds::corner, 0, pitch_y(taker, 1099));
    match->state_flags |= match_phases::corner;
    make_taker(taker);
    int32_t checked = 0;
    for (int32_t i = 1; i < 11; ++i) {
        MATCH_PLAYER &p = player(0, i);
        if (&p == &taker)
            continue;
        p.set_piece_instructions = computer_default;
        p.corner_stay_back_rank = -1;
        p.decide_set_piece_position();
        EXPECT_EQ(p.decision.action, ME_ATT_CORNER_NORMAL_TACTIC_POSITION) << i;
        ++checked;
    }
    EXPECT_EQ(checked, 9);
}

// With one to keep back the first Stay Back man stands between the opposition's most
// advanced man and the goal he attacks; the second goes forward. When the taker holds the
// first place the second is the first back man.
TEST_F(MatchPlayerSetPiece, StayBackMenAtACornerFollowTheirRanksAndSpareTheTaker)
{
    MATCH_PLAYER &taker = player(0, 7);
    MATCH_PLAYER &first = player(0, 3);
    MATCH_PLAYER &second = player(0, 4);
    MATCH_PLAYER &advanced = player(1, 9);
    restart(restart_kinds::corner, 0, pitch_y(taker, 1099));
    match->state_flags |= match_phases::corner;
    make_taker(taker);
    advanced.place_at(500, pitch_y(taker, 400), 0);
    match->teams[1]->most_advanced_player = &advanced;
    manager(0).chasing_game = 1;
    manager(1).set_piece_counts[set_piece_count::corner_forward] = 1;
    for (MATCH_PLAYER *p : {&first, &second})
        p->set_piece_instructions = 0x2000000;
    first.corner_stay_back_rank = 1;
    second.corner_stay_back_rank = 2;
    taker.corner_stay_back_rank = -1;

    first.decide_set_piece_position();
    ASSERT_EQ(match->teams[0]->stay_back_count, 1);
    EXPECT_EQ(first.decision.action, ME_ATT_CORNER_BACK);
    EXPECT_EQ(first.decision.move_flags, 0x800);
    EXPECT_EQ(first.decision.x, match->teams[1]->get_attack_centre_x());
    EXPECT_EQ(first.decision.y, (first.get_attacked_goal_line() + 3 * advanced.y) / 4);

    second.decide_set_piece_position();
    EXPECT_EQ(second.decision.action, ME_ATT_CORNER_FORWARD);
    EXPECT_EQ(second.decision.move_flags, 0x20000);
    const int32_t back = std::abs(second.decision.y - second.get_attacked_goal_line());
    EXPECT_GE(back, 549 * 200 / 1000 - 1);
    EXPECT_LE(back, 549 * 500 / 1000 + 1);
    EXPECT_LE(std::abs(second.decision.x - second.centre_x), 100);

    // The taker holds the first place: the count grows and the second is first back.
    taker.corner_stay_back_rank = 1;
    second.ball_player_valid = 0;
    second.decide_set_piece_position();
    EXPECT_EQ(match->teams[0]->stay_back_count, 2);
    EXPECT_EQ(second.decision.action, ME_ATT_CORNER_BACK);
    EXPECT_EQ(second.decision.move_flags, 0x800);
}

// A defender told Mark Tall Player marks exactly as one told Man Mark: his paired man,
// running into the area, is marked 20 goal-side of halfway between where he is and where
// he runs.
TEST_F(MatchPlayerSetPiece, MarkTallPlayerMarksAsManMarkDoes)
{
    MATCH_PLAYER &taker = player(0, 7);
    MATCH_PLAYER &d = player(1, 4);
    MATCH_PLAYER &man = player(0, 9);
    restart(restart_kinds::corner, 0, pitch_y(taker, 1099));
    match->state_flags |= match_phases::corner;
    make_taker(taker);
    man.place_at(400, pitch_y(taker, 850), 0);
    man.plot_start_tick = match->now;
    man.end_x = 380;
    man.end_y = pitch_y(taker, 1050);
    ASSERT_TRUE(man.is_point_in_attacking_area(man.end_x, man.end_y));
    int32_t mark_x = 0, mark_y = 0;
    d.get_marking_point(man, 20, mark_x, mark_y);
    DECISION decided[2];
    const RANDOM before = match->random;
    for (int32_t i = 0; i < 2; ++i) {
        match->random = before;
        d.set_piece_instructions = i == 0 ? 0x40000 : 0x200000;
        d.set_piece_mark = &man;
        d.ball_player_valid = 0;
        d.decide_set_piece_position();
        decided[i] = d.decision;
        EXPECT_EQ(d.decision.action, ME_DEF_CORNER_MARK_MAN);
        EXPECT_EQ(d.decision.mark_index, man.team_list_index);
        EXPECT_EQ(d.marking_target, &man);
    }
    EXPECT_EQ(decided[0].x, decided[1].x);
    EXPECT_EQ(decided[0].y, decided[1].y);
    EXPECT_EQ(decided[0].x, mark_x);
    EXPECT_EQ(decided[0].speed, decided[1].speed);
    EXPECT_EQ(decided[0].move_flags, decided[1].move_flags);
}

// With no man to mark the first wall-ranked marker closes the corner down and keeps the
// job; the next goes back.
TEST_F(MatchPlayerSetPiece, OneManHoldsTheCornerClosersJob)
{
    MATCH_PLAYER &taker = player(0, 7);
    restart(restart_kinds::corner, 0, pitch_y(taker, 1099));
    match->state_flags |= match_phases::corner;
    make_taker(taker);
    // The attackers all stand far upfield in their own half.
    for (int32_t i = 0; i < 11; ++i)
        if (&player(0, i) != &taker) {
            MATCH_PLAYER &p = player(0, i);
            p.place_at(60 + 60 * i, pitch_y(p, 100), 0);
            p.end_x = p.x;
            p.end_y = p.y;
            p.plot_start_tick = match->now;
        }
    MATCH_PLAYER &first = player(1, 4);
    MATCH_PLAYER &second = player(1, 5);
    for (MATCH_PLAYER *p : {&first, &second}) {
        p->set_piece_instructions = 0x40000;
        p->set_piece_mark = &player(0, 9);
        p->place_at(375, pitch_y(*p, 100), 0);
    }
    first.wall_rank = 1;
    second.wall_rank = 2;
    first.decide_set_piece_position();
    ASSERT_EQ(first.decision.action, ME_DEF_CORNER_CLOSE_DOWN) << "nobody to mark";
    EXPECT_EQ(match->corner_closer, &first);
    int32_t to_x = 0, to_y = 0;
    first.get_spot_towards_own_goal(100, to_x, to_y);
    EXPECT_EQ(first.decision.x, to_x);
    EXPECT_EQ(first.decision.y, std::clamp(to_y, 30, 1099 - 30));
    second.decide_set_piece_position();
    EXPECT_EQ(second.decision.action, ME_DEF_CORNER_BACK);
    EXPECT_EQ(match->corner_closer, &first);
    first.current = first.decision;
    first.decide_set_piece_position();
    EXPECT_EQ(first.decision.action, ME_DEF_CORNER_CLOSE_DOWN);
    // A new phase of play frees the job.
    match->begin_phase(match_phases::corner);
    EXPECT_EQ(match->corner_closer, nullptr);
}

// At a free kick near the corner flag only the odd-ranked wall men form the wall, 100 from
// the spot at -5, +5 and +15 degrees round the line to the goal.
TEST_F(MatchPlayerSetPiece, ANearCornerWallHoldsTheOddRanks)
{
    MATCH_PLAYER &taker = player(0, 7);
    restart(9, 100, pitch_y(taker, 1099 - 120));
    make_taker(taker);
    for (int32_t rank = 1; rank <= 5; ++rank) {
        MATCH_PLAYER &p = player(1, rank + 1);
        p.set_piece_instructions = 0x10 | 0x8000;
        p.wall_rank = rank;
        p.decide_set_piece_position();
        if (rank % 2 == 0) {
            EXPECT_NE(p.decision.action, ME_DEF_DFK_FORM_WALL) << rank;
            continue;
        }
        const int32_t line = get_direction(match->restart_x, match->restart_y, p.centre_x, p.get_defended_goal_line());
        const auto towards = static_cast<int16_t>((line + (rank - 2) * 5 + 360) % 360);
        EXPECT_EQ(p.decision.action, ME_DEF_DFK_FORM_WALL) << rank;
        EXPECT_EQ(p.decision.x, match->restart_x + direction_offset_x(towards, 100)) << rank;
        EXPECT_EQ(p.decision.y, match->restart_y + direction_offset_y(towards, 100)) << rank;
    }
}

// ---- Free kicks ----

// Moves the attacking side's outfield men far upfield, standing, with no new run since the
// whistle: nobody for a defender to mark.
void park_attackers(MATCH &match, MATCH_PLAYER *keep_out)
{
    for (int32_t i = 1; i < 11; ++i) {
        MATCH_PLAYER &p = *match.teams[0]->squad[i];
        if (&p == keep_out)
            continue;
        p.place_at(60 + 60 * i, p.attacks_up ? 100 : 999, 0);
        p.end_x = p.x;
        p.end_y = p.y;
        p.plot_start_tick = match.now - 200;
    }
}

// The wall: 100 from the spot round the line to goal, 10 degrees a rank from the second;
// within shooting range three men (any number in front of goal), further out two.
TEST_F(MatchPlayerSetPiece, TheWallHoldsTheRanksItsRangeAllows)
{
    const struct
    {
        int32_t kind, across, rank;
        bool in_wall;
    } cases[] = {
        {7, 50, 1, true},   {7, 50, 2, true},   {7, 50, 3, true},   {7, 50, 4, true},
        {7, 150, 3, true},  {7, 150, 4, false}, {8, 150, 2, true},  {8, 150, 3, false},
        {8, 50, 3, false},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER &p = player(1, 4);
        restart(c.kind, 375 + c.across, pitch_y(player(0, 9), c.kind == 7 ? 900 : 750));
        make_taker(player(0, 9));
        p.set_piece_instructions = 0x10 | 0x1;
        p.wall_rank = c.rank;
        p.current = DECISION();
        p.decide_set_piece_position();
        if (!c.in_wall) {
            EXPECT_NE(p.decision.action, ME_DEF_DFK_FORM_WALL) << c.kind << " " << c.across << " " << c.rank;
            continue;
        }
        const int32_t line = get_direction(match->restart_x, match->restart_y, p.centre_x, p.get_defended_goal_line());
        const auto towards = static_cast<int16_t>((line + (c.rank - 2) * 10 + 360) % 360);
        EXPECT_EQ(p.decision.action, ME_DEF_DFK_FORM_WALL) << c.kind << " " << c.across << " " << c.rank;
        EXPECT_EQ(p.decision.x, match->restart_x + direction_offset_x(towards, 100)) << c.rank;
        EXPECT_EQ(p.decision.y, match->restart_y + direction_offset_y(towards, 100)) << c.rank;
    }
}

// Central attackers told Man Mark with nobody to mark stay forward instead, for good, two
// at most; the third keeps Man Mark and only takes his deep point back behind the spot.
TEST_F(MatchPlayerSetPiece, ManMarkersWithNobodyToMarkStayForwardTwoAtMost)
{
    restart(8, 200, pitch_y(player(0, 9), 700));
    make_taker(player(0, 9));
    park_attackers(*match, &player(0, 9));
    int32_t &count = manager(1).set_piece_counts[set_piece_count::free_kick_forward];
    count = 0;
    for (int32_t i = 0; i < 3; ++i) {
        MATCH_PLAYER &p = player(1, 8 + i);
        p.position_flags = 0x40 | 0x200;
        p.set_piece_instructions = 0x8;
        ASSERT_EQ(p.find_man_to_mark(1), nullptr) << "nobody to mark";
        p.decide_set_piece_position();
        if (i < 2) {
            EXPECT_EQ(p.set_piece_instructions, 0x4u) << i;
            EXPECT_EQ(p.decision.action, ME_DEF_IFK_FORWARD) << i;
        } else {
            EXPECT_EQ(p.set_piece_instructions, 0x8u);
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS);
        }
        EXPECT_EQ(count, std::min(i + 1, 2));
    }
}

// Far out in front of goal the man nearest the spot by his tactical place, an attacking
// player, stands alone in front of the ball in the wall's code, and keeps the job.
TEST_F(MatchPlayerSetPiece, AFarFreeKicksFrontManStandsInTheWallsCodeAndKeepsTheJob)
{
    MATCH_PLAYER &taker = player(0, 9);
    restart(12, 375, pitch_y(taker, 600));
    make_taker(taker);
    park_attackers(*match, &taker);
    MATCH_PLAYER *front = nullptr;
    for (int32_t i = 1; i < 11; ++i) {
        MATCH_PLAYER &p = player(1, i);
        p.alt_position_flags |= 0x20;
        p.set_piece_instructions = 0x1;
        p.decide_set_piece_position();
        if (p.decision.action == ME_DEF_DFK_FORM_WALL) {
            EXPECT_EQ(front, nullptr) << "one man in front of the ball";
            front = &p;
        }
        p.current = p.decision;
    }
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(match->corner_closer, front);
    int32_t to_x = 0, to_y = 0;
    front->get_spot_towards_own_goal(100, to_x, to_y);
    front->place_at(to_x, to_y, 0);
    ++match->now;
    for (int32_t i = 1; i < 11; ++i) {
        MATCH_PLAYER &p = player(1, i);
        p.ball_player_valid = 0;
        p.decide_set_piece_position();
        EXPECT_EQ(p.decision.action == ME_DEF_DFK_FORM_WALL, &p == front) << i;
    }
    EXPECT_EQ(front->decision.move_flags, 0x40010);
    EXPECT_EQ(front->decision.x, to_x);
    EXPECT_EQ(front->decision.y, to_y);
    EXPECT_EQ(match->corner_closer, front);
}

// A man told Stand With Taker stands 30 across the ball, on the side his foot rolls give,
// behind it.
TEST_F(MatchPlayerSetPiece, StandWithTakerTakesTheSideHisFeetRoll)
{
    MATCH_PLAYER &taker = player(0, 9);
    MATCH_PLAYER &p = player(0, 8);
    restart(7, 300, pitch_y(taker, 850));
    make_taker(taker);
    p.set_piece_instructions = 0x2000;
    p.match_left_foot = 10;
    p.match_right_foot = 10;
    std::set<int32_t> sides_seen;
    for (int32_t i = 0; i < 30; ++i) {
        RANDOM ahead = match->random;
        const int32_t l = ahead.get_number(p.match_left_foot);
        const int32_t r = ahead.get_number(p.match_right_foot);
        const bool minus = p.attacks_up ? r < l : r >= l;
        p.decide_set_piece_position();
        EXPECT_EQ(p.decision.action, ME_ATT_DFK_STAND_WITH_TAKER);
        EXPECT_EQ(p.decision.x, match->restart_x + (minus ? -30 : 30));
        EXPECT_TRUE(p.attacks_up ? p.decision.y < match->restart_y : p.decision.y > match->restart_y);
        sides_seen.insert(p.decision.x);
    }
    EXPECT_EQ(sides_seen.size(), 2u);
}

// ---- Throw-ins ----

constexpr uint64_t high(uint32_t bits)
{
    return uint64_t(bits) << 32;
}

// After a ball put out for an injured man everybody takes his tactical place for the spot
// as if the other side had the ball, and nobody comes short.
TEST_F(MatchPlayerSetPiece, AfterAnInjuryThrowEverybodyTakesHisPlaceAsIfTheOtherSideHadIt)
{
    MATCH_PLAYER &taker = player(0, 2);
    restart(restart_kinds::quick_throw_in, 0, pitch_y(taker, 300));
    make_taker(taker);
    match->ball_put_out_for_injury = 1;
    int32_t checked = 0;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 1; i < 11; ++i) {
            MATCH_PLAYER &p = player(side, i);
            if (&p == &taker)
                continue;
            p.set_piece_instructions = high(0x40 | 0x2000);
            int32_t to_x = 0, to_y = 0;
            p.choose_ball_player();
            const RANDOM before = match->random;
            p.tactical_position_for(match->restart_x, match->restart_y, to_x, to_y, side == 0 ? 0 : 1, 0, 0);
            match->random = before;
            p.decide_set_piece_position();
            EXPECT_EQ(p.decision.action, ME_MOVE_TO_TACTIC_POS) << side << " " << i;
            EXPECT_EQ(p.decision.x, to_x) << side << " " << i;
            EXPECT_EQ(p.decision.y, to_y) << side << " " << i;
            ++checked;
        }
    EXPECT_EQ(checked, 19);
}

// Within long-throw reach the first man told Come Short runs 120 to 149 out from the spot
// for a throw on his left, 120 to 179 for one on his right; a man on his way keeps his run
// until half of it is done.
TEST_F(MatchPlayerSetPiece, ALongThrowsComeShortRunsDifferByTouchlineAndAreKeptHalfway)
{
    MATCH_PLAYER &taker = player(0, 2);
    MATCH_PLAYER &p = player(0, 8);
    p.set_piece_instructions = high(0x40 | 0x2000);
    p.throw_left_come_short_rank = p.throw_right_come_short_rank = 1;
    for (const bool left : {true, false}) {
        const bool low_x = p.attacks_up ? left : !left;
        restart(restart_kinds::throw_in_into_area, low_x ? 0 : 749, pitch_y(p, 850));
        make_taker(taker);
        int32_t shortest = 1000, longest = 0;
        for (int32_t i = 0; i < 60; ++i) {
            p.current = DECISION();
            p.decide_set_piece_position();
            ASSERT_EQ(p.decision.action, ME_MOVE_TO_RECEIVE_THROW) << left;
            const int32_t d = get_distance(p.decision.x, p.decision.y, match->restart_x, match->restart_y);
            shortest = std::min(shortest, d);
            longest = std::max(longest, d);
        }
        // The steps beyond 100 are scaled from shorter ones: a few units either way.
        EXPECT_GE(shortest, 115) << left;
        EXPECT_LE(longest, left ? 153 : 183) << left;
        if (!left) {
            EXPECT_GT(longest, 156);
        }
    }
    // On his run: kept while less than half of it has gone, planned again after.
    DECISION running;
    running.action = ME_MOVE_TO_RECEIVE_THROW;
    running.x = 11;
    running.y = 22;
    for (const int32_t gone : {10, 30}) {
        p.current = running;
        p.plot_start_tick = match->now - gone;
        p.plot_end_tick = match->now + 40 - gone;
        p.decide_set_piece_position();
        EXPECT_EQ(p.decision.x == 11 && p.decision.y == 22, gone == 10) << gone;
        EXPECT_EQ(p.decision.action, ME_MOVE_TO_RECEIVE_THROW);
    }
}

// Within long-throw reach a man told Stay Back beyond the count runs to 180 from the goal
// line like one told Forward.
TEST_F(MatchPlayerSetPiece, ALongThrowsStayBackManBeyondTheCountGoesForward)
{
    MATCH_PLAYER &taker = player(0, 2);
    MATCH_PLAYER &p = player(0, 5);
    restart(restart_kinds::throw_in_into_area, p.attacks_up ? 0 : 749, pitch_y(p, 850));
    make_taker(taker);
    match->ball_y = p.get_attacked_goal_line();
    for (const uint32_t bits : {0x20u, 0x200u}) {
        p.set_piece_instructions = high(bits);
        p.throw_left_stay_back_rank = 5;
        p.decide_set_piece_position();
        ASSERT_LT(match->teams[0]->stay_back_count, 5);
        EXPECT_EQ(p.decision.action, ME_ATT_THROW_LEFT_FORWARD) << bits;
        EXPECT_EQ(p.decision.y, p.in_front_of_attacked_line(180)) << bits;
        EXPECT_LE(std::abs(p.decision.x - p.centre_x), 60) << bits;
        EXPECT_EQ(p.decision.move_flags, 2) << bits;
    }
}

// The wide man blocking the throw ends the decision himself: the restart's distance does
// not push him back from the spot.
TEST_F(MatchPlayerSetPiece, TheThrowsBlockerSkipsTheFinishingSteps)
{
    MATCH_PLAYER &taker = player(0, 2);
    MATCH_PLAYER &blocker = player(1, 7);
    restart(restart_kinds::throw_in_into_area, 0, pitch_y(taker, 850));
    make_taker(taker);
    match->restart_distance_flags = 1;
    const bool left = blocker.attacks_up ? match->restart_x < blocker.centre_x : match->restart_x > blocker.centre_x;
    (left ? manager(1).left_most : manager(1).right_most) = &blocker;
    blocker.place_at(match->restart_x + 60, match->restart_y, 0);
    int32_t inside_ten_yards = 0;
    for (int32_t i = 0; i < 30; ++i) {
        blocker.decide_set_piece_position();
        ASSERT_EQ(blocker.decision.action, ME_MOVE_TO_BLOCK_THROW);
        const int32_t d = get_distance(blocker.decision.x, blocker.decision.y, match->restart_x, match->restart_y);
        EXPECT_GE(d, 79);
        EXPECT_LE(d, 121);
        inside_ten_yards += d < 100;
        EXPECT_EQ(blocker.decision.speed, 40);
        EXPECT_EQ(blocker.decision.move_flags, 0x20000);
    }
    EXPECT_GT(inside_ten_yards, 0);
}

} // namespace
