#include "match/match_player.h"

#include "match_world.h"
#include "report_capture.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char no_decision[] = "MATCH_PLAYER::action() - No decision found";

class EVENT_LIST : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t, uint8_t, uint8_t, uint8_t, int32_t, uint8_t) override
    {
        ids.push_back(event_id);
        return true;
    }
    bool has(int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    std::vector<int32_t> ids;
};

// Two sides in the second half with the ball in play, every player on the pitch standing
// in a known place: the home side attacks towards y = 0's far end.
class MatchPlayerThink : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 231);
        grounds[1] = world->add_ground(world->cities[1], 232);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 16);
        sides[1] = world->add_club_side(world->nations[1], grounds[1], 16);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override { set_up(RANDOM_SEED(9, 2)); }

    void set_up(RANDOM_SEED seed)
    {
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]), seed, false,
                                  true);
        ASSERT_TRUE(match->is_usable());
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        match->prepare_kick_off(0, false);
        auto list = std::make_unique<EVENT_LIST>();
        events = list.get();
        match->replace_event_handler(std::move(list));
        match->events_on = 1;
        match->state_flags = 0x220290;
        match->restart_kind = restart_kinds::open_play;
        match->started = 1;
        match->now = match->clock = 3200;
        match->next_decision_tick = match->now + 100;
        match->ball_player = nullptr;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = 0; i < 11; ++i) {
                MATCH_PLAYER &p = player(side, i);
                p.place_at(100 + 50 * i, side == 0 ? 400 : 700, 0);
                p.ball_distance = 1000;
                p.decision = DECISION();
                p.current = DECISION();
                p.next_decision_tick = match->now;
            }
        clear_captured_reports();
    }

    // A fresh match whose draws have moved on by the round: the judgements that may turn
    // a code into another come out differently each round.
    void set_up_round(int32_t round)
    {
        set_up(RANDOM_SEED(9, 2));
        for (int32_t i = 0; i < 3 * round; ++i)
            match->random.get_number(1000);
    }

    MATCH_PLAYER &player(int32_t side, int32_t entry) { return *match->teams[side]->squad[entry]; }
    void put_ball_at(int32_t at_x, int32_t at_y)
    {
        match->balls[0]->place(at_x, at_y, 0);
        match->ball_x = at_x;
        match->ball_y = at_y;
        match->ball_z = 0;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    EVENT_LIST *events = nullptr;
};

std::unique_ptr<MATCH_WORLD> MatchPlayerThink::world;
STADIUM *MatchPlayerThink::grounds[2] = {};
TEAM *MatchPlayerThink::sides[2] = {};

// ---- Think ----

// A man on the ball waits until his decision is due, the waiting costing him control
// each processed tick; then he decides and the waiting stops.
TEST_F(MatchPlayerThink, AManOnTheBallWaitsUntilHisDecisionIsDue)
{
    MATCH_PLAYER &p = player(0, 6);
    p.has_ball = 1;
    match->ball_player = &p;
    p.set_next_decision(match->now + 10, true);
    p.possession_score = 400;
    const int32_t due = p.next_decision_tick;
    int32_t waits = 0;
    for (; match->now < due; match->now += 3, ++waits) {
        const int32_t before = p.possession_score;
        p.decision.action = ME_RUN_WITH_BALL;
        p.think();
        EXPECT_EQ(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION) << match->now;
        EXPECT_EQ(p.decision.detail, before + 200) << match->now;
        EXPECT_EQ(p.possession_score, before - 50) << match->now;
    }
    EXPECT_EQ(waits, 4);
    const int32_t kept = p.possession_score;
    p.decision.action = ME_RUN_WITH_BALL;
    p.think();
    EXPECT_EQ(p.decision.action, ME_RUN_WITH_BALL);
    EXPECT_EQ(p.possession_score, kept);

    // One who may decide early does not wait; a taker stepping up keeps his decision.
    p.set_next_decision(match->now + 10, false);
    p.think();
    EXPECT_EQ(p.possession_score, kept);
    p.set_next_decision(match->now + 10, true);
    p.current.action = ME_STEP_UP_TO_TAKE_SET_PIECE;
    p.think();
    EXPECT_EQ(p.decision.action, ME_RUN_WITH_BALL);
}

// While the ball is out for an injury every man off the ball stands while the injured
// man is down; once he is seen to only the side that put the ball out waits.
TEST_F(MatchPlayerThink, AtAnInjuryStoppageThePlayersStand)
{
    match->ball_put_out_for_injury = 1;
    match->waiting_player = &player(1, 8);
    match->last_passer = &player(0, 3);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 0; i < 11; ++i) {
            MATCH_PLAYER &p = player(side, i);
            p.decision.action = ME_MOVE_TO_TACTIC_POS;
            p.think();
            EXPECT_EQ(p.decision.action, ME_NO_ACTION) << side << " " << i;
        }
    match->waiting_player = nullptr;
    for (int32_t side = 0; side < 2; ++side) {
        MATCH_PLAYER &p = player(side, 7);
        p.decision.action = ME_MOVE_TO_TACTIC_POS;
        p.think();
        EXPECT_EQ(p.decision.action, side == 0 ? ME_NO_ACTION : ME_MOVE_TO_TACTIC_POS) << side;
    }
}

// Violent conduct breaks out only while play is stopped in a running period: a hot-headed
// man with a grudge makes for his man, 20 short of where he will be, and never while
// the ball is live.
TEST_F(MatchPlayerThink, ViolentConductNeverBreaksOutWhileTheBallIsLive)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &rival = player(1, 4);
    p.place_at(300, 500, 0);
    rival.place_at(300, 600, 180);
    p.grudge_target = &rival;
    p.work_rate_bias = 100;
    for (int32_t i = 0; i < 5000; ++i) {
        p.decision = DECISION();
        p.think();
        ASSERT_EQ(p.decision.action, ME_NO_ACTION) << i;
    }
    match->state_flags &= ~match_states::ball_in_play;
    int32_t tries = 0;
    for (; tries < 5000 && p.decision.action != ME_MOVE_ANGRILY_TOWARDS_PLAYER; ++tries)
        p.think();
    ASSERT_EQ(p.decision.action, ME_MOVE_ANGRILY_TOWARDS_PLAYER) << tries;
    EXPECT_EQ(p.decision.mark_index, rival.team_list_index);
    EXPECT_EQ(p.decision.speed, p.get_running_speed());
    EXPECT_EQ(p.decision.x, 300);
    EXPECT_EQ(p.decision.y, 580);

    // A grudge against a man gone from the pitch finds nobody.
    rival.pitch_status = pitch_statuses::substituted;
    p.decision = DECISION();
    for (int32_t i = 0; i < 2000; ++i)
        ASSERT_FALSE(p.decide_violent_conduct());
}

// Without a grudge the nearest opponent within 30 is assaulted: he goes down whatever he
// was about to do, at the end of the list of imposed actions.
TEST_F(MatchPlayerThink, AnAssaultImposesGoingDownOnTheVictim)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &victim = player(1, 4);
    p.place_at(300, 500, 0);
    victim.place_at(300, 510, 180);
    p.work_rate_bias = 100;
    match->state_flags &= ~match_states::ball_in_play;
    victim.decision.action = ME_MOVE_TO_TACTIC_POS;
    match->teams[1]->ball_order_list[0] = &victim;
    match->teams[1]->ball_order_count = 1;
    p.pressure_valid = 0;
    int32_t tries = 0;
    while (tries < 100000 && !p.decide_violent_conduct())
        ++tries;
    ASSERT_LT(tries, 100000);
    EXPECT_TRUE(p.decision.action >= ME_PUNCH_OPPONENT && p.decision.action <= ME_SHOVE_OPPONENT)
        << p.decision.action;
    EXPECT_EQ(p.decision.mark_index, victim.team_list_index);
    EXPECT_EQ(p.decision.detail, 10000);
    EXPECT_EQ(victim.decision.action, ME_GET_ASSAULTED);
    EXPECT_EQ(victim.action_imposed, 1);
    EXPECT_EQ(victim.imposed_tick, match->now);
    ASSERT_GT(match->imposed_count, 0);
    EXPECT_EQ(match->imposed_players[match->imposed_count - 1], &victim);
    // The imposed action stands through his own think.
    victim.think();
    EXPECT_EQ(victim.decision.action, ME_GET_ASSAULTED);
}

// A mark is counted once on the man it names by his place in his side's list, unless he
// is left 40 behind in play or is no longer on the pitch; the next think takes it back.
TEST_F(MatchPlayerThink, MarksAreCountedOnceOnTheManTheyName)
{
    MATCH_PLAYER &first = player(0, 6);
    MATCH_PLAYER &second = player(0, 7);
    MATCH_PLAYER &mark = player(1, 9);
    // Behind is towards the goal line he defends.
    const int32_t back = first.attacks_up ? -1 : 1;
    const auto mark_him = [&](MATCH_PLAYER &marker, int32_t index) {
        marker.decision.action = ME_MOVE_TO_MARK_PLAYER;
        marker.decision.mark_index = static_cast<int8_t>(index);
        marker.think();
    };
    first.place_at(300, 500, 0);
    second.place_at(320, 500, 0);

    mark.place_at(300, 500 + 50 * back, 0);
    mark_him(first, mark.team_list_index);
    EXPECT_EQ(mark.marker_count, 0) << "50 behind in play";
    EXPECT_EQ(first.marked_player, nullptr);

    mark.place_at(300, 500 + 30 * back, 0);
    mark_him(first, mark.team_list_index);
    mark_him(second, mark.team_list_index);
    EXPECT_EQ(mark.marker_count, 2);
    EXPECT_EQ(mark.first_marker, &first);
    EXPECT_EQ(second.marked_player, &mark);

    // The first marker's next think takes his count back, once, whatever he decides.
    first.decision = DECISION();
    first.think();
    first.think();
    EXPECT_EQ(mark.marker_count, 1);
    EXPECT_EQ(mark.first_marker, nullptr);
    mark.marker_count = 0;
    second.decision = DECISION();
    second.think();
    EXPECT_EQ(mark.marker_count, 0) << "never below 0";

    // Places out of range, and a man substituted, are nobody.
    for (const int32_t index : {-1, 23, 100})
        mark_him(first, index);
    mark.pitch_status = pitch_statuses::substituted;
    mark_him(first, mark.team_list_index);
    EXPECT_EQ(first.marked_player, nullptr);
    EXPECT_EQ(mark.marker_count, 0);

    // A substitute who came on is marked by his own place.
    MATCH_PLAYER &substitute = player(1, 12);
    substitute.pitch_status = pitch_statuses::on_pitch;
    substitute.place_at(300, 520, 0);
    mark_him(first, substitute.team_list_index);
    EXPECT_EQ(substitute.marker_count, 1);
    EXPECT_EQ(first.marked_player, &substitute);
}

} // namespace
