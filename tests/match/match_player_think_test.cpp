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
    p.decision.action = ME_WAITING_TO_MAKE_ON_BALL_DECISION;
    p.think();
    EXPECT_NE(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION);

    // One who may decide early does not wait; a taker stepping up keeps his decision.
    p.set_next_decision(match->now + 10, false);
    p.decision.action = ME_WAITING_TO_MAKE_ON_BALL_DECISION;
    p.think();
    EXPECT_NE(p.decision.action, ME_WAITING_TO_MAKE_ON_BALL_DECISION);
    p.set_next_decision(match->now + 10, true);
    p.current.action = ME_STEP_UP_TO_TAKE_SET_PIECE;
    p.decision.action = ME_RUN_WITH_BALL;
    const int32_t kept = p.possession_score;
    p.think();
    EXPECT_EQ(p.decision.action, ME_RUN_WITH_BALL);
    EXPECT_EQ(p.possession_score, kept);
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
        ASSERT_NE(p.decision.action, ME_MOVE_ANGRILY_TOWARDS_PLAYER) << i;
        ASSERT_NE(p.decision.detail, 10000) << i;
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
    // With the clock stopped nobody decides off the ball: the marks set here stand.
    match->state_flags &= ~match_states::timed_play;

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

// ---- The executor ----

// Codes with nothing to carry them out are warned of, neither move nor commit, and bring
// the match's next decision forward to his; a wait for the ball's contact is no error.
TEST_F(MatchPlayerThink, ACodeWithNothingToCarryItOutIsWarnedOf)
{
    MATCH_PLAYER &p = player(0, 6);
    const struct
    {
        int32_t code;
        int32_t warnings;
    } cases[] = {{4242, 1}, {ME_STEP_BACK_TO_TAKE_SET_PIECE, 1}, {ME_STEP_UP_TO_TAKE_SET_PIECE, 1},
                 {ME_STRAY_OFFSIDE, 1}, {3, 0}};
    for (const auto &c : cases) {
        clear_captured_reports();
        match->next_decision_tick = match->now + 100;
        p.set_next_decision(match->now + 7, false);
        p.current.action = ME_MOVE_TO_TACTIC_POS;
        p.decision.action = c.code;
        p.decision.x = 600;
        p.decision.y = 900;
        const int32_t plot_end = p.plot_end_tick;
        p.action();
        EXPECT_EQ(count_captured_reports(no_decision), c.warnings) << c.code;
        EXPECT_EQ(get_captured_reports().size(), size_t(c.warnings)) << c.code;
        EXPECT_EQ(p.current.action, ME_MOVE_TO_TACTIC_POS) << c.code;
        EXPECT_EQ(p.plot_end_tick, plot_end) << c.code;
        EXPECT_EQ(match->next_decision_tick, match->now + 7) << c.code;
    }
    ASSERT_EQ(get_captured_reports().size(), 0u);
    p.decision.action = 4242;
    p.action();
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].body, std::string("Warning 0x0001: ") + no_decision);
}

// A man who cannot be bothered stands for 4 ticks at a small cost when his effort roll
// is made, 16 at a larger one when not; one too tired stands 16. Both commit.
TEST_F(MatchPlayerThink, AManWhoWillNotRunStandsAndLosesRating)
{
    MATCH_PLAYER &p = player(0, 6);
    p.place_at(300, 500, 0);
    p.move_to(600, 900, p.get_running_speed(), 0);
    ASSERT_GT(p.plot_end_tick, match->now);
    for (const int32_t code : {ME_CANT_BE_ARSED, ME_TOO_TIRED}) {
        for (int32_t round = 0; round < 6; ++round) {
            p.move_to(600, 900, p.get_running_speed(), 0);
            p.decision.action = code;
            RANDOM copy = match->random;
            copy.get_number(p.match_decisions + 5);
            const int32_t a = copy.get_number(p.work_rate_bias);
            const int32_t b = copy.get_number(200);
            const bool effort = code == ME_CANT_BE_ARSED && copy.get_number(p.match_work_rate + (a > b ? 20 : 2)) != 0;
            const int32_t rating = p.rating_points;
            p.action();
            const int32_t pause = code == ME_TOO_TIRED ? 16 : (effort ? 4 : 16);
            const int32_t cost = code == ME_TOO_TIRED ? -3 : (effort ? -3 : -10);
            EXPECT_EQ(p.next_decision_tick, match->now + pause) << code;
            EXPECT_EQ(p.may_decide_early, 0) << code;
            EXPECT_EQ(p.rating_points - rating, cost) << code;
            EXPECT_EQ(p.plot_end_tick, match->now) << code << ": he stops where he is";
            EXPECT_EQ(p.current.action, code);
        }
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// The foul judgement runs within 50 of the ball or for a foul code only: at 50 with no
// foul code the only draw is the executor's own.
TEST_F(MatchPlayerThink, TheFoulJudgementIsSkippedAwayFromTheBall)
{
    MATCH_PLAYER &p = player(0, 6);
    MATCH_PLAYER &victim = player(1, 4);
    for (const int32_t distance : {50, 49}) {
        p.ball_distance = distance;
        p.decision.action = ME_CONTINUE_MOVE_TO_BALL;
        p.decision.opponent_index = static_cast<int8_t>(victim.team_list_index);
        RANDOM copy = match->random;
        copy.get_number(p.match_decisions + 5);
        p.action();
        const bool untouched = match->random.get_number(1 << 30) == copy.get_number(1 << 30);
        EXPECT_EQ(untouched, distance == 50) << distance;
    }
}

// Without a man named, only a handball is noted by those who see one.
TEST_F(MatchPlayerThink, WithNoOpponentOnlyAHandballIsNoted)
{
    MATCH_PLAYER &p = player(0, 6);
    put_ball_at(p.x, p.y);
    p.ball_distance = 0;
    MATCH_PERSON *watchers[] = {&p, match->teams[0]->manager, match->teams[1]->manager};
    bool handball_seen = false;
    for (int32_t round = 0; round < 20; ++round) {
        for (MATCH_PERSON *watcher : watchers)
            watcher->clear_incident();
        match->referee->clear_incident();
        p.decision = DECISION();
        p.decision.action = round % 2 ? ME_HANDBALL : ME_TRIP_OPPONENT;
        p.action();
        for (MATCH_PERSON *watcher : watchers) {
            if (!watcher->has_incident())
                continue;
            EXPECT_EQ(watcher->incident.kind, ME_HANDBALL) << round;
            EXPECT_EQ(watcher->incident.second_figure, nullptr);
            EXPECT_EQ(watcher->incident.figure, &p);
            handball_seen = true;
        }
    }
    EXPECT_TRUE(handball_seen);
}

// A dive that the referee takes for a foul is not noted as a dive, but the diver's
// standing drops all the same: by half of a poor standing, else by 10. A dive with no
// foul found in the attacking third is noted.
TEST_F(MatchPlayerThink, ADiveCostsTheDiverHisStanding)
{
    const struct
    {
        int32_t code, standing, after;
        bool dive_noted;
    } cases[] = {{ME_TRIP_OPPONENT, -60, -90, false},
                 {ME_TRIP_OPPONENT, 40, 30, false},
                 {ME_CONTINUE_MOVE_TO_BALL, 0, -10, true}};
    for (const auto &c : cases) {
        for (int32_t round = 0; round < 10; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &diver = player(1, 4);
            const int32_t at_y = diver.get_attacked_goal_line() == 0 ? 200 : diver.get_attacked_goal_line() - 200;
            diver.place_at(300, at_y, 0);
            p.place_at(300, at_y + 10, 180);
            ASSERT_TRUE(diver.is_in_attacking_third());
            put_ball_at(300, at_y + 5);
            p.ball_distance = 5;
            diver.current.action = ME_TAKE_A_DIVE;
            diver.standing = c.standing;
            p.decision.action = c.code;
            p.decision.opponent_index = static_cast<int8_t>(diver.team_list_index);
            p.action();
            if (p.current.action != c.code && c.code == ME_TRIP_OPPONENT)
                continue; // the referee saw something else: another round
            EXPECT_EQ(diver.standing, c.after) << c.code << " " << c.standing;
            const FIGURE_INCIDENT &noted = match->referee->incident;
            EXPECT_EQ(noted.kind == ME_TAKE_A_DIVE, c.dive_noted) << c.code;
            if (c.dive_noted) {
                EXPECT_EQ(noted.figure, &diver);
                EXPECT_EQ(noted.value, 2);
                EXPECT_EQ(noted.flag_1, 5);
            }
            break;
        }
    }
}

// A taker stepping back whose run has ended steps up to the ball: the event, the step up
// and its contact announced, and nothing carried out or committed; waiting to find his
// set piece, he does not.
TEST_F(MatchPlayerThink, ATakerWhoseRunHasEndedStepsUp)
{
    for (const int32_t code : {ME_FREE_KICK, ME_WAIT_TO_FIND_SET_PIECE_ACTION}) {
        SetUp();
        MATCH_PLAYER &p = player(0, 6);
        put_ball_at(300, 500);
        p.place_at(300, 470, 0);
        p.has_ball = 1;
        match->ball_player = &p;
        p.on_ball_flags = 0x80;
        p.current.action = ME_STEP_BACK_TO_TAKE_SET_PIECE;
        p.decision.action = code;
        ASSERT_LE(p.plot_end_tick, match->now);
        p.action();
        const bool stepped = code == ME_FREE_KICK;
        EXPECT_EQ(events->has(8141), stepped) << code;
        EXPECT_EQ(p.current.action, stepped ? ME_STEP_UP_TO_TAKE_SET_PIECE : ME_STEP_BACK_TO_TAKE_SET_PIECE) << code;
        EXPECT_EQ(p.decision.action, code);
        if (stepped) {
            EXPECT_GT(p.plot_end_tick, match->now);
            EXPECT_EQ(p.contact_tick_1, p.plot_end_tick);
            EXPECT_EQ(p.next_decision_tick, p.plot_end_tick);
            EXPECT_EQ(p.may_decide_early, 0);
            EXPECT_LT(std::abs(p.current.y - 500), 20);
        }
        EXPECT_TRUE(get_captured_reports().empty()) << code;
    }
}

// ---- Fouls, going down and the stoppage actions ----

// Each foul is reported to the referee against its victim, springs the ball loose and
// holds the offender for its time; the violent ones are only described; the stoppage
// actions are neither carried out nor committed.
TEST_F(MatchPlayerThink, FoulsAreReportedAndHoldTheOffender)
{
    const struct
    {
        int32_t code;
        int32_t pause; // -1: the next decision untouched
    } fouls[] = {{ME_SHIRT_TUG, -1},        {ME_ELBOW_OPPONENT, -1}, {ME_PUSH_OPPONENT, 4}, {ME_OBSTRUCT, 8},
                 {ME_TRIP_OPPONENT, 8},     {513, 8},                {ME_TWO_FOOTED_TACKLE, 16}};
    for (const auto &f : fouls) {
        bool carried = false;
        for (int32_t round = 0; round < 10 && !carried; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &victim = player(1, 4);
            victim.place_at(300, 505, 180);
            p.place_at(300, 500, 0);
            put_ball_at(300, 503);
            p.ball_distance = 3;
            p.set_next_decision(match->now + 30, false);
            p.decision.action = f.code;
            p.decision.mark_index = static_cast<int8_t>(victim.team_list_index);
            p.action();
            if (p.current.action != f.code)
                continue; // judged as something else: another round
            carried = true;
            EXPECT_EQ(p.next_decision_tick, f.pause < 0 ? match->now + 30 : match->now + f.pause) << f.code;
            const FIGURE_INCIDENT &noted = match->referee->incident;
            EXPECT_EQ(noted.figure, &p) << f.code;
            EXPECT_EQ(noted.kind, f.code);
            EXPECT_EQ(noted.second_kind, f.code);
            EXPECT_EQ(noted.second_figure, &victim) << f.code;
            EXPECT_GT(match->balls[0]->get_plot_end_tick(), match->now) << f.code << ": the ball runs loose";
            EXPECT_TRUE(get_captured_reports().empty());
        }
        EXPECT_TRUE(carried) << f.code;
    }

    for (int32_t code = ME_PUNCH_OPPONENT; code <= ME_EYEBALL_OPPONENT; ++code) {
        SetUp();
        MATCH_PLAYER &p = player(0, 6);
        p.decision.action = code;
        p.decision.mark_index = 4;
        p.action();
        if (p.current.action != code)
            continue;
        EXPECT_TRUE(events->has(MATCH_PLAYER::get_foul_event(code))) << code;
    }

    MATCH_PLAYER &p = player(0, 7);
    for (const int32_t code : {475, 476, 477, 478, 479, 480, 1900, 1901, 1902, 1903, 1904, 1905}) {
        p.current.action = ME_MOVE_TO_TACTIC_POS;
        p.decision.action = code;
        p.set_next_decision(match->now + 30, false);
        p.action();
        EXPECT_EQ(p.current.action, ME_MOVE_TO_TACTIC_POS) << code;
        EXPECT_EQ(p.next_decision_tick, match->now + 30) << code;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// A foul the referee makes of a tackle springs the ball off the tackler; a foul meant as
// one springs it off the man fouled.
TEST_F(MatchPlayerThink, ATripMadeFromATackleSpringsTheBallOffTheTackler)
{
    bool tackle_seen = false;
    bool trip_seen = false;
    for (int32_t round = 0; round < 300 && !(tackle_seen && trip_seen); ++round) {
        set_up_round(round);
        MATCH_PLAYER &p = player(0, 6);
        MATCH_PLAYER &victim = player(1, 4);
        victim.place_at(300, 505, 180);
        p.place_at(300, 500, 0);
        put_ball_at(300, 503);
        p.ball_distance = 3;
        const int32_t entry = round % 2 ? ME_SLIDE_TACKLE : ME_TRIP_OPPONENT;
        p.decision.action = entry;
        p.decision.mark_index = static_cast<int8_t>(victim.team_list_index);
        p.action();
        if (p.current.action != ME_TRIP_OPPONENT)
            continue;
        (entry == ME_SLIDE_TACKLE ? tackle_seen : trip_seen) = true;
        EXPECT_EQ(match->last_toucher, entry == ME_SLIDE_TACKLE ? &p : &victim) << round;
    }
    EXPECT_TRUE(tackle_seen);
    EXPECT_TRUE(trip_seen);
}

// A man fouled on the ball loses it forward along the ground to where he was going and
// stays down 40 ticks; assaulted away from the ball he is down 0-7, or 40 while another
// has the ball.
TEST_F(MatchPlayerThink, AManGoingDownLosesTheBallForward)
{
    MATCH_PLAYER &p = player(1, 4);
    p.place_at(300, 500, 180);
    put_ball_at(300, 500);
    p.has_ball = 1;
    match->ball_player = &p;
    p.speed = 30;
    p.decision.action = ME_GET_FOULED;
    p.decision.x = 300;
    p.decision.y = 400;
    p.action();
    EXPECT_EQ(p.has_ball, 0);
    EXPECT_EQ(match->ball_player, nullptr);
    EXPECT_EQ(p.current.action, ME_GET_FOULED);
    EXPECT_EQ(p.next_decision_tick, match->now + 40);
    const MATCH_BALL &ball = *match->balls[0];
    int32_t last_y = 500;
    for (int32_t tick = match->now + 1; tick <= match->now + 10; ++tick) {
        int32_t at_x = 0, at_y = 0, at_height = 0, at_pace = 0;
        ball.get_position_at(at_x, at_y, at_height, at_pace, tick);
        EXPECT_EQ(at_height, 0) << tick;
        EXPECT_NEAR(at_x, 300, 5) << tick;
        EXPECT_LE(at_y, last_y) << tick;
        last_y = at_y;
    }
    EXPECT_LT(last_y, 500);

    for (const bool other_on_ball : {false, true}) {
        MATCH_PLAYER &victim = player(1, 5);
        match->ball_player = other_on_ball ? &player(0, 2) : nullptr;
        victim.decision.action = ME_GET_ASSAULTED;
        victim.action();
        if (other_on_ball)
            EXPECT_EQ(victim.next_decision_tick, match->now + 40);
        else
            EXPECT_LT(victim.next_decision_tick, match->now + 8);
        EXPECT_EQ(victim.current.action, ME_GET_ASSAULTED);
    }
}

// A foul finds its victim by his place in his side's list: a substitute who came on is
// found, a man substituted is nobody.
TEST_F(MatchPlayerThink, AFoulFindsItsVictimByHisPlaceInTheSquad)
{
    for (const bool substituted : {false, true}) {
        bool carried = false;
        for (int32_t round = 0; round < 10 && !carried; ++round) {
            set_up_round(round);
            MATCH_PLAYER &p = player(0, 6);
            MATCH_PLAYER &gone = player(1, 4);
            MATCH_PLAYER &substitute = player(1, 13);
            gone.pitch_status = pitch_statuses::substituted;
            substitute.pitch_status = pitch_statuses::on_pitch;
            substitute.place_at(300, 505, 180);
            p.place_at(300, 500, 0);
            put_ball_at(300, 503);
            p.ball_distance = 3;
            p.decision.action = ME_OBSTRUCT;
            p.decision.mark_index = static_cast<int8_t>(substituted ? gone.team_list_index : substitute.team_list_index);
            p.action();
            if (p.current.action != ME_OBSTRUCT)
                continue;
            carried = true;
            EXPECT_EQ(match->referee->incident.second_figure, substituted ? nullptr : &substitute);
        }
        EXPECT_TRUE(carried) << substituted;
    }
}

// A sprint is measured against a top speed of at least 1: a man slowed to nothing is
// checked for a strain (three draws) instead of dividing by nothing; well within his
// speed he draws nothing.
TEST_F(MatchPlayerThink, ASprintStrainIsMeasuredAgainstAtLeastASpeedOfOne)
{
    MATCH_PLAYER &p = player(0, 6);
    for (const int32_t top : {0, -40, 10000}) {
        RANDOM copy = match->random;
        p.check_sprint_strain(150, top);
        const bool drew = match->random.get_number(1 << 30) != copy.get_number(1 << 30);
        EXPECT_EQ(drew, top <= 0) << top;
    }
}

} // namespace
