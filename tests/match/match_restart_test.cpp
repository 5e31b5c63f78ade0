#include "match/match.h"

#include "match_world.h"

#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// Draws a copy of the generator must make to stand where the match's does now.
void expect_draws(RANDOM before, RANDOM after, std::initializer_list<int32_t> ranges, const char *what)
{
    for (const int32_t range : ranges)
        before.get_number(range);
    EXPECT_EQ(before.get_number(1 << 30), after.get_number(1 << 30)) << what;
}

class MatchRestart : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        match = world.start_league_match();
        ASSERT_NE(match, nullptr);
        home = match->teams[0];
        away = match->teams[1];
        // Nobody has a decision due or kept, nobody is near the ball, and nobody is named
        // to take a restart.
        for (MATCH_TEAM *side : match->teams)
            for (MATCH_PLAYER *player : side->squad)
                if (player) {
                    player->keeps_decision = 0;
                    player->next_decision_tick = not_due;
                    player->ball_distance = 1000;
                }
        match->set_piece_taker = nullptr;
        match->shooter = nullptr;
    }

    static constexpr int32_t not_due = 1000000;
    MATCH_WORLD world;
    std::unique_ptr<MATCH> match;
    MATCH_TEAM *home = nullptr;
    MATCH_TEAM *away = nullptr;
};

} // namespace

TEST_F(MatchRestart, ContestsForTheBallGoToTheStrongerDecision)
{
    const struct
    {
        int32_t goer_code;
        int32_t goer_value;
        bool goer_due;
        int32_t contester_code;
        int32_t contester_value;
        bool same_side;
        int32_t goer_after;
        int32_t contester_after;
        bool goer_wins;
    } cases[] = {
        {100, 50, false, 500, 40, false, 100, 602, true},
        {100, 50, false, 501, 60, false, 604, 501, false},
        {206, 50, false, 801, 60, false, 602, 801, false},
        // Equal values: the contester loses.
        {100, 50, false, 801, 50, false, 100, 602, true},
        {214, 50, false, 900, 50, true, 214, 604, true},
        // A goalkeeper's claim beats a ball-goer whose decision is due outright.
        {300, 50, true, 902, 60, false, 605, 902, false},
        {300, 50, false, 902, 60, false, 604, 902, false},
        // Nothing to settle: a decision that contests nothing, or a goer already beaten.
        {100, 50, false, 700, 60, false, 100, 700, false},
        {602, 50, false, 500, 10, false, 602, 500, false},
    };
    for (const auto &c : cases) {
        MATCH_PLAYER *goer = home->squad[9];
        MATCH_PLAYER *contester = c.same_side ? home->squad[5] : away->squad[4];
        goer->decision.opponent_index = contester->decision.opponent_index = -1;
        goer->decision.action = c.goer_code;
        goer->decision.detail = c.goer_value;
        goer->may_decide_early = c.goer_due ? 1 : 0;
        contester->decision.action = c.contester_code;
        contester->decision.detail = c.contester_value;
        match->phase_players[0] = goer;
        match->phase_players[1] = contester;
        match->phase_player_count = 2;
        match->resolve_contests();
        const auto label = testing::Message() << c.goer_code << "/" << c.goer_value << " against "
                                              << c.contester_code << "/" << c.contester_value;
        EXPECT_EQ(goer->decision.action, c.goer_after) << label;
        EXPECT_EQ(contester->decision.action, c.contester_after) << label;
        const bool settled = c.goer_after != c.goer_code || c.contester_after != c.contester_code;
        EXPECT_EQ(match->contest_winner, settled ? (c.goer_wins ? goer : contester) : nullptr) << label;
        // Opponents who met name each other as their decision's opponent, so that the
        // loser's failed challenge has its victim when the referee judges it; team-mates do not.
        const bool noted = settled && !c.same_side;
        EXPECT_EQ(goer->get_opponent_at(goer->decision.opponent_index), noted ? contester : nullptr) << label;
        EXPECT_EQ(contester->get_opponent_at(contester->decision.opponent_index), noted ? goer : nullptr)
            << label;
    }
}

// Men who meet the one ball in the same tick do not each play it in turn: the best
// contact meets it, whichever side is listed first, and the others meet nothing and
// decide again next tick. A decision that is no contact is left alone.
TEST_F(MatchRestart, OfContactsWithTheBallInOneTickTheBestMeetsIt)
{
    const struct
    {
        int32_t home_code;
        int32_t home_detail;
        int32_t away_code;
        int32_t away_detail;
        bool home_meets;
        bool away_meets;
    } cases[] = {
        {ME_CONTROL_BALL, 300, ME_JUMP_FOR_BALL, 500, false, true},
        {ME_JUMP_FOR_BALL, 500, ME_CONTROL_BALL, 300, true, false},
        {ME_SAVE_HELD_LOW_DOWN, 200, ME_CONTROL_BALL, 150, true, false},
        {ME_FIRST_TIME_CLEARANCE, -1000, ME_SET_FOR_OVERHEAD_KICK, -400, false, true},
        {ME_MOVE_TO_BALL, 900, ME_CONTROL_BALL, 100, true, true},
    };
    const int32_t now = match->now;
    for (const bool away_first : {false, true}) {
        for (const auto &c : cases) {
            MATCH_PLAYER *h = home->squad[9];
            MATCH_PLAYER *a = c.home_code == ME_SAVE_HELD_LOW_DOWN ? away->squad[9] : away->squad[4];
            if (c.home_code == ME_SAVE_HELD_LOW_DOWN)
                h = home->get_goalkeeper();
            ASSERT_NE(h, nullptr);
            h->decision.action = c.home_code;
            h->decision.detail = c.home_detail;
            a->decision.action = c.away_code;
            a->decision.detail = c.away_detail;
            h->next_decision_tick = a->next_decision_tick = not_due;
            match->phase_players[away_first ? 1 : 0] = h;
            match->phase_players[away_first ? 0 : 1] = a;
            match->phase_player_count = 2;
            match->resolve_contests();
            const auto label = testing::Message() << c.home_code << "/" << c.home_detail << " against "
                                                  << c.away_code << "/" << c.away_detail << " away first "
                                                  << away_first;
            EXPECT_EQ(h->decision.action, c.home_meets ? c.home_code : ME_NO_ACTION) << label;
            EXPECT_EQ(a->decision.action, c.away_meets ? c.away_code : ME_NO_ACTION) << label;
            EXPECT_EQ(h->next_decision_tick, c.home_meets ? not_due : now + 1) << label;
            EXPECT_EQ(a->next_decision_tick, c.away_meets ? not_due : now + 1) << label;
        }
    }
}

TEST_F(MatchRestart, AGoalkeeperFacingAShotReactsAfterADrawnDelay)
{
    MATCH_PLAYER *keeper = away->get_goalkeeper();
    MATCH_PLAYER *shooter = home->squad[9];
    ASSERT_NE(keeper, nullptr);
    keeper->match_reflexes = 12;
    shooter->match_flair = 15;
    int32_t by_tick[4] = {};
    for (const int32_t kind : {300, 312, 303}) {
        for (int32_t round = 0; round < 8; ++round) {
            match->shooter = shooter;
            match->shot.player = shooter;
            match->shot.kind = kind;
            match->shot.value = 4;
            match->now = 3200 + 40 * round + kind;
            // His own decision is not due: the drawn delay alone sets it.
            keeper->next_decision_tick = not_due;
            RANDOM predicted = match->random;
            int32_t u = predicted.get_number(14) * predicted.get_number(14) / 5 + 1;
            if (kind == 312) {
                u = predicted.get_number(u);
            } else {
                if (predicted.get_number(75) < 16)
                    u = predicted.get_number(u);
                if (kind == 303) {
                    const int32_t first = predicted.get_number(100);
                    if (first < predicted.get_number(17))
                        u = predicted.get_number(u);
                }
            }
            int32_t delay = 3;
            if (predicted.get_number(15) < u)
                delay = 0;
            else if (predicted.get_number(8) < u)
                delay = 1;
            else if (predicted.get_number(3) < u)
                delay = 2;

            EXPECT_EQ(match->schedule_player_decision(*keeper), match->now + delay) << kind;
            EXPECT_EQ(keeper->next_decision_tick, match->now + delay) << kind;
            EXPECT_NE(match->get_tick_mark(match->now + delay), 0) << kind;
            expect_draws(predicted, match->random, {}, "reaction draws");
            ++by_tick[delay];
            // His own side's goalkeeper faces nothing and draws nothing.
            RANDOM before = match->random;
            home->get_goalkeeper()->next_decision_tick = match->now + 1;
            EXPECT_EQ(match->schedule_player_decision(*home->get_goalkeeper()), -1);
            expect_draws(before, match->random, {}, "team-mate's shot");
        }
    }
    EXPECT_GT(by_tick[0], 0);
    EXPECT_GT(by_tick[1] + by_tick[2] + by_tick[3], 0);
}

// The reaction is drawn at every look while the shot is on, and it only ever brings the
// keeper's decision forward: a decision due now is taken now, and one due at a later tick
// is not put off beyond it. Each look still makes its draws.
TEST_F(MatchRestart, AGoalkeepersReactionNeverPutsOffADecisionThatIsDue)
{
    MATCH_PLAYER *keeper = away->get_goalkeeper();
    MATCH_PLAYER *shooter = home->squad[9];
    ASSERT_NE(keeper, nullptr);
    // A slow keeper facing a good chance: most draws put him two or three ticks off.
    keeper->match_reflexes = 2;
    match->shooter = shooter;
    match->shot.player = shooter;
    match->shot.kind = 300;
    match->shot.value = 9;
    int32_t put_off = 0;
    for (const int32_t ahead : {0, 1, 2}) {
        for (int32_t round = 0; round < 12; ++round) {
            match->now = 5000 + 10 * round + 200 * ahead;
            keeper->next_decision_tick = match->now + ahead;
            RANDOM predicted = match->random;
            int32_t u = predicted.get_number(4) * predicted.get_number(4) / 5 + 1;
            if (predicted.get_number(75) < 81)
                u = predicted.get_number(u);
            int32_t drawn = 3;
            if (predicted.get_number(15) < u)
                drawn = 0;
            else if (predicted.get_number(8) < u)
                drawn = 1;
            else if (predicted.get_number(3) < u)
                drawn = 2;
            put_off += drawn > ahead ? 1 : 0;
            const int32_t expected = match->now + std::min(drawn, ahead);
            const auto label = testing::Message() << "due in " << ahead << ", round " << round;
            EXPECT_EQ(match->schedule_player_decision(*keeper), expected) << label;
            EXPECT_EQ(keeper->next_decision_tick, expected) << label;
            expect_draws(predicted, match->random, {}, "reaction draws");
        }
    }
    // The draws would have put him off in most looks.
    EXPECT_GT(put_off, 18);
}

// A ball on its way in that nobody shot is its last toucher's shot, counted once; the
// ball lying in the net after the goal is out of play and counts nothing more, while the
// keeper still draws his reaction to it the same way.
TEST_F(MatchRestart, ABallInTheNetAfterAGoalIsNoSecondShot)
{
    MATCH_PLAYER *keeper = away->get_goalkeeper();
    MATCH_PLAYER *striker = home->squad[9];
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(striker->match_stats, nullptr);
    ASSERT_NE(striker->team_stats, nullptr);
    keeper->match_reflexes = 12;
    struct CASE
    {
        const char *what;
        bool in_play;
        int32_t counted;
    };
    for (const CASE &c : {CASE{"on its way in", true, 1}, CASE{"in the net after the goal", false, 0}}) {
        match->shooter = nullptr;
        match->last_toucher = striker;
        match->balls[0]->scoring_side = home;
        match->state_flags = c.in_play ? (match->state_flags | match_states::ball_in_play)
                                       : ((match->state_flags & ~match_states::ball_in_play) | match_phases::kick_off);
        match->now += 400;
        keeper->next_decision_tick = not_due;
        const int32_t his_before = striker->match_stats->shots;
        const int32_t side_before = striker->team_stats->shots;
        RANDOM predicted = match->random;
        const int32_t u = predicted.get_number(14) * predicted.get_number(14) / 5 + 1;
        int32_t delay = 3;
        if (predicted.get_number(15) < u)
            delay = 0;
        else if (predicted.get_number(8) < u)
            delay = 1;
        else if (predicted.get_number(3) < u)
            delay = 2;

        EXPECT_EQ(match->schedule_player_decision(*keeper), match->now + delay) << c.what;
        expect_draws(predicted, match->random, {}, c.what);
        EXPECT_EQ(match->shooter, striker) << c.what;
        EXPECT_EQ(striker->match_stats->shots - his_before, c.counted) << c.what;
        EXPECT_EQ(striker->team_stats->shots - side_before, c.counted) << c.what;
    }
}

TEST_F(MatchRestart, SelectionBringsBackTheInjuredAndWaitsForTheTakerStepUp)
{
    // While the taker steps up only every sixth tick is worked on, and nothing is drawn.
    MATCH_PLAYER *taker = home->squad[7];
    match->ball_player = taker;
    taker->current.action = player_actions::step_up_to_take_set_piece;
    taker->plot_end_tick = match->now + 50;
    match->now = 3205;
    RANDOM before = match->random;
    match->phase_player_count = 7;
    EXPECT_FALSE(match->select_deciding_players(false));
    EXPECT_EQ(match->phase_player_count, 7);
    expect_draws(before, match->random, {}, "stepping up");
    match->now = 3204;
    EXPECT_FALSE(match->select_deciding_players(false));
    EXPECT_EQ(match->phase_player_count, 0);
    match->ball_player = nullptr;

    // A player down on the pitch with nothing wrong enough to go off plays on once a draw
    // below 480 falls short of the ticks since his decision.
    MATCH_PLAYER *hurt = away->squad[6];
    int32_t back = 0, still_down = 0;
    for (int32_t since = 60; since <= 420; since += 40) {
        hurt->pitch_status = pitch_statuses::injured_on_pitch;
        hurt->exit_kind = 0;
        hurt->next_decision_tick = match->now - since;
        match->waiting_player = hurt;
        away->manager->injury_review = 1;
        RANDOM predicted = match->random;
        const bool plays_on = predicted.get_number(480) < since;
        match->select_deciding_players(false);
        expect_draws(predicted, match->random, {}, "injured player");
        EXPECT_EQ(hurt->pitch_status, plays_on ? pitch_statuses::on_pitch : pitch_statuses::injured_on_pitch);
        EXPECT_EQ(match->waiting_player, plays_on ? nullptr : hurt);
        EXPECT_EQ(away->manager->injury_review, plays_on ? 0 : 1);
        (plays_on ? back : still_down)++;
    }
    EXPECT_GT(back, 0);
    EXPECT_GT(still_down, 0);

    // An injured player with an exit to make stays down and draws nothing.
    hurt->pitch_status = pitch_statuses::injured_on_pitch;
    hurt->exit_kind = 2;
    before = match->random;
    match->select_deciding_players(false);
    EXPECT_EQ(hurt->pitch_status, pitch_statuses::injured_on_pitch);
    expect_draws(before, match->random, {}, "exit to make");

    // A player whose decision is due now joins the phase list; the mean position is that
    // of the outfield players.
    hurt->pitch_status = pitch_statuses::on_pitch;
    hurt->next_decision_tick = not_due;
    MATCH_PLAYER *due = home->squad[4];
    due->set_next_decision(match->now, false);
    EXPECT_TRUE(match->select_deciding_players(false));
    EXPECT_EQ(match->phase_player_count, 1);
    EXPECT_EQ(match->phase_players[0], due);

    // A kept decision holds for one pass only, though nobody decides in it; the decision
    // still due is taken at the next.
    due->keeps_decision = 1;
    EXPECT_FALSE(match->select_deciding_players(false));
    EXPECT_EQ(due->keeps_decision, 0);
    EXPECT_TRUE(match->select_deciding_players(false));
    EXPECT_EQ(match->phase_player_count, 1);
    EXPECT_EQ(match->phase_players[0], due);

    // Something happened: the work goes on though nobody decides.
    due->next_decision_tick = not_due;
    EXPECT_FALSE(match->select_deciding_players(false));
    EXPECT_TRUE(match->select_deciding_players(true));
    EXPECT_EQ(match->phase_player_count, 0);
}

TEST_F(MatchRestart, TheBallIsPlayedBackToTheSpot)
{
    MATCH_BALL &ball = *match->balls[0];
    MATCH_PLAYER *fetcher = home->squad[6];
    fetcher->plot_end_tick = match->now + 20;
    match->restart_x = 200;
    match->restart_y = 300;

    // From 150 away straight to the spot, held until the fetcher gets there.
    ball.place(200, 450, 0);
    match->ball_x = 200;
    match->ball_y = 450;
    RANDOM predicted = match->random;
    const int32_t speed = 150 + predicted.get_number(15000) / 100;
    match->return_ball_to_spot(fetcher);
    expect_draws(predicted, match->random, {10000}, "straight return");
    EXPECT_EQ(ball.target_x, 200);
    EXPECT_EQ(ball.target_y, 300);
    EXPECT_EQ(ball.kick_tag, 151);
    EXPECT_GT(speed, 150);

    // From 400 away with a spread: length, direction, speed, lift and curl in that order.
    ball.place(200, 700, 0);
    match->ball_x = 200;
    match->ball_y = 700;
    predicted = match->random;
    const int32_t length = 400 * (5 + predicted.get_number(2)) / 10;
    int32_t direction = get_direction(200, 700, 200, 300) - 10 + predicted.get_number(20);
    direction = (direction + 360) % 360;
    predicted.get_number(10000);
    predicted.get_number(6);
    predicted.get_number(4);
    match->return_ball_to_spot(fetcher);
    expect_draws(predicted, match->random, {10000}, "spread return");
    EXPECT_EQ(ball.target_x, 200 + direction_offset_x(static_cast<int16_t>(direction), length));
    EXPECT_EQ(ball.target_y, 700 + direction_offset_y(static_cast<int16_t>(direction), length));

    // From beside the pitch nobody fetches it: close by one draw for the speed, from
    // further the point an eighth of the way beyond, moved by a draw each way.
    match->restart_x = 20;
    ball.place(-30, 350, 0);
    match->ball_x = -30;
    match->ball_y = 350;
    predicted = match->random;
    match->return_ball_to_spot(nullptr);
    expect_draws(predicted, match->random, {15000, 10000}, "thrown back");
    EXPECT_EQ(ball.target_x, 20);
    EXPECT_EQ(ball.target_y, 300);
    ball.place(-30, 700, 0);
    match->ball_y = 700;
    predicted = match->random;
    const int32_t a = get_distance(-30, 700, 20, 300) / 8;
    const int32_t across = predicted.get_number(2);
    const int32_t along = predicted.get_number(2);
    match->return_ball_to_spot(nullptr);
    expect_draws(predicted, match->random, {15000, 6, 4, 10000}, "thrown back from far");
    EXPECT_EQ(ball.target_x, 20 + a - 1 + across);
    EXPECT_EQ(ball.target_y, 300 + a - 1 + along);
}

TEST_F(MatchRestart, TheFetcherIsTheLowestScoredPlayer)
{
    int32_t candidates = 0;
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *player : side->squad)
            if (player && player->is_on_pitch()) {
                player->ball_distance = 400;
                player->current.action = 0;
                ++candidates;
            }
    MATCH_PLAYER *near = away->squad[8];
    near->ball_distance = 40;
    // Nobody can meet a moving ball yet: asked to intercept, nobody goes.
    RANDOM predicted = match->random;
    EXPECT_EQ(match->choose_ball_fetcher(true), nullptr);
    for (int32_t i = 0; i < candidates; ++i)
        predicted.get_number(1), predicted.get_number(200), predicted.get_number(1);
    EXPECT_EQ(match->choose_ball_fetcher(false), near);
    EXPECT_EQ(near->current.action, 478);
    // Three draws for every candidate, each time.
    RANDOM after_two = predicted;
    for (int32_t i = 0; i < 3 * candidates; ++i)
        after_two.get_number(1);
    EXPECT_EQ(after_two.get_number(1 << 30), match->random.get_number(1 << 30));
}

TEST_F(MatchRestart, AKickOffWaitsForItsTick)
{
    MATCH_PLAYER *taker = home->squad[9];
    match->state_flags = 0x220250 | match_phases::kick_off;
    match->set_piece_taker = taker;
    match->restart_kind = MATCH::kick_off_restart;
    match->restart_side = match->kick_off_side = home;
    match->in_place = 1;
    match->taker_at_ball = 1;
    match->restart_counter = 40;
    match->break_end_tick = match->now + 50;
    match->substitution_hold_tick = 0;

    EXPECT_FALSE(match->work_cards_and_take_restart());
    EXPECT_EQ(match->restart_counter, 40);
    match->now = match->break_end_tick;
    EXPECT_FALSE(match->work_cards_and_take_restart());
    EXPECT_EQ(match->break_end_tick, -1);
    EXPECT_EQ(match->restart_counter, 40);
    ++match->now;
    EXPECT_TRUE(match->work_cards_and_take_restart());
    EXPECT_EQ(match->restart_counter, 0);
    EXPECT_EQ(match->last_restart_side, home);
    EXPECT_EQ(match->last_restart_kind, MATCH::kick_off_restart);
    EXPECT_EQ(match->last_restart_hold_tick, match->now + 80);
    // The kick-off pass is chosen at once, to a team-mate.
    EXPECT_EQ(match->kick.action, ME_KICK_OFF_PASS);
    EXPECT_EQ(match->kick.kicker, taker);
    EXPECT_NE(match->kick.receiver, taker);
}

TEST_F(MatchRestart, AFreeKickMovedForwardIsClassedAgain)
{
    // Away fouled; home takes it 200 short of the goal line it attacks, by the corner.
    MATCH_PLAYER *holder = home->squad[7];
    const int32_t line = holder->get_attacked_goal_line();
    match->restart_x = 20;
    match->restart_y = line == 0 ? 200 : line - 200;
    match->possession_side = home;
    match->set_piece_taker = nullptr;
    match->ball_player = holder;
    match->restart_counter = 1;
    EXPECT_EQ(match->get_free_kick_kind(*away, match->restart_x, match->restart_y), 12);
    MATCH_PLAYER *phase = away->squad[3];
    phase->may_decide_early = 0;
    match->phase_players[0] = phase;
    match->phase_player_count = 1;

    match->restart_moved_free_kick();
    EXPECT_EQ(match->restart_kind, 9);
    EXPECT_EQ(match->set_piece_taker, holder);
    EXPECT_EQ(match->restart_counter, 40);
    EXPECT_EQ(phase->next_decision_tick, match->now);
    EXPECT_EQ(phase->may_decide_early, 1);
}

TEST_F(MatchRestart, TheRestartWaitsForTheTakerToReachTheBall)
{
    MATCH_PLAYER *taker = home->squad[9];
    MATCH_BALL &ball = *match->balls[0];
    match->set_piece_taker = taker;
    match->restart_x = 300;
    match->restart_y = 400;
    match->taker_at_ball = 0;

    // A ball still rolling that nobody can meet: the restart waits, nobody is sent.
    BALL_KICK kick;
    kick.target_x = 300;
    kick.target_y = 600;
    kick.speed = 400;
    ball.place(300, 300, 0);
    ball.plot_kick(kick);
    ASSERT_GT(ball.get_plot_end_tick(), match->now);
    taker->place(100, 100, 0);
    match->ball_x = 300;
    match->ball_y = 300;
    EXPECT_FALSE(match->bring_ball_back());
    EXPECT_EQ(match->ball_fetcher, nullptr);
    EXPECT_EQ(match->taker_at_ball, 0);

    // Within 30 of the ball and 20 of the spot he is at the ball, on the spot.
    ball.place(320, 410, 0);
    match->ball_x = 320;
    match->ball_y = 410;
    taker->place(310, 405, 0);
    EXPECT_TRUE(match->bring_ball_back());
    EXPECT_EQ(match->taker_at_ball, 1);
    EXPECT_EQ(taker->x, 300);
    EXPECT_EQ(taker->y, 400);
}

// A throw-in played through the loop: the ball is brought back to the spot, the taker
// reaches it and, once settled, takes it. The players' own steps along their plots are
// not built, so the test walks them.
TEST_F(MatchRestart, AThrowInIsBroughtBackAndTakenThroughTheLoop)
{
    auto run_one_tick = [this] {
        match->run(run_modes::one_tick, 0, 0, 0, -1);
        for (MATCH_TEAM *side : match->teams)
            for (MATCH_PLAYER *player : side->squad)
                if (player && player->is_on_pitch()) {
                    int16_t facing = 0;
                    int32_t speed = 0, exertion = 0;
                    player->update_from_plot(player->x, player->y, facing, speed, exertion);
                }
    };
    run_one_tick();
    MATCH_TEAM &low = *match->get_side_defending_low_end();
    match->state_flags |= match_states::ball_in_play;
    match->last_toucher = low.squad[3];
    match->ball_x = 0;
    match->ball_y = 500;
    match->line_crossed = 3;
    match->award_ball_out();
    ASSERT_EQ(match->restart_counter, 40);
    ASSERT_NE(match->set_piece_taker, nullptr);
    MATCH_PLAYER *taker = match->set_piece_taker;
    const int32_t kind = match->restart_kind;
    bool fetched = false;
    for (int32_t tick = 0; tick < 4000 && match->restart_counter != 0; ++tick) {
        run_one_tick();
        fetched |= match->ball_fetcher != nullptr;
    }
    EXPECT_TRUE(fetched);
    EXPECT_EQ(match->restart_counter, 0);
    EXPECT_EQ(match->taker_at_ball, 1);
    EXPECT_EQ(match->last_restart_kind, kind);
    EXPECT_EQ(match->last_restart_side, low.other_side);
    // The thrower is put on the ball where he stands, with no run-up.
    EXPECT_EQ(match->ball_player, taker);
    EXPECT_EQ(taker->on_ball_flags, 272);
    EXPECT_NE(taker->current.action, player_actions::step_back_to_take_set_piece);
    EXPECT_LE(get_distance(match->balls[0]->target_x, match->balls[0]->target_y, 0, 500), 30);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A change made as a restart is awarded can take off a man already chosen to decide at
// that tick: he leaves the list and nobody is asked to think from a place he no longer has.
TEST_F(MatchRestart, AManTakenOffAfterTheSelectionNeitherThinksNorActs)
{
    match->run(run_modes::one_tick, 0, 0, 0, -1);
    MATCH_TEAM &low = *match->get_side_defending_low_end();
    match->state_flags |= match_states::ball_in_play;
    match->last_toucher = low.squad[3];
    match->ball_x = 0;
    match->ball_y = 500;
    match->line_crossed = 3;
    match->award_ball_out();
    ASSERT_EQ(match->restart_counter, 40);
    MATCH_PLAYER *off = low.other_side->squad[7];
    MATCH_PLAYER *stays = low.squad[6];
    ASSERT_NE(off, match->set_piece_taker);
    ASSERT_NE(stays, match->set_piece_taker);
    match->phase_players[0] = stays;
    match->phase_players[1] = off;
    match->phase_player_count = 2;
    stays->decision.action = -1;
    off->decision.action = -1;
    off->leave_match(pitch_statuses::substituted, -1, 0);
    EXPECT_EQ(match->phase_player_count, 2);
    EXPECT_EQ(match->phase_players[0], stays);
    EXPECT_EQ(match->phase_players[1], nullptr);

    match->drive_restart();
    EXPECT_NE(stays->decision.action, -1) << "the man still on the pitch thinks";
    EXPECT_EQ(off->decision.action, -1);
    EXPECT_EQ(off->pitch_status, pitch_statuses::substituted);
    EXPECT_EQ(off->current.action, ME_LEAVE_PITCH);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A player whose decision is not due yet decides at once when the ball was played since
// the last look and he may decide sooner, unless a hold keeps him. A run for the ball is
// no exception: a man cutting off a pass decides again when its receiver touches it.
TEST_F(MatchRestart, APlayedBallHurriesThoseWhoMayDecideSooner)
{
    match->now = 4000;
    match->previous_tick = 3998;
    MATCH_BALL &ball = *match->balls[0];
    MATCH_PLAYER *player = home->squad[6];
    // Everybody else is held.
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *other : side->squad)
            if (other)
                other->may_decide_early = 0;
    const struct
    {
        int32_t kicked_at;
        bool may_decide_early;
        int32_t action;
        int32_t plot_end;
        bool decides;
    } cases[] = {
        {3998, true, ME_MOVE_TO_TACTIC_POS, 4020, true},
        {4000, true, ME_MOVE_TO_TACTIC_POS, 4020, true},
        // The ball has not been played since the last look, or is played later.
        {3990, true, ME_MOVE_TO_TACTIC_POS, 4020, false},
        {4002, true, ME_MOVE_TO_TACTIC_POS, 4020, false},
        // Held.
        {3998, false, ME_MOVE_TO_TACTIC_POS, 4020, false},
        // Runs for the ball, to cut it off or up with the line, in the middle of their plot.
        {3998, true, ME_MOVE_TO_BALL, 4020, true},
        {4000, true, ME_CONTINUE_MOVE_TO_BALL, 4020, true},
        {3998, true, ME_MOVE_TO_INTERCEPT_BALL, 4020, true},
        {3999, true, ME_CONTINUE_MOVE_TO_INTERCEPT_BALL, 4020, true},
        {3998, true, ME_MOVE_TO_INTERCEPT_HIGH_BALL, 4020, true},
        {3998, true, ME_PUSH_UP, 4020, true},
        // ... but not for a ball played before he planned it, nor when a hold keeps him.
        {3990, true, ME_MOVE_TO_INTERCEPT_BALL, 4020, false},
        {3998, false, ME_MOVE_TO_INTERCEPT_BALL, 4020, false},
    };
    for (const auto &c : cases) {
        ball.plot_start_tick = c.kicked_at;
        player->last_look_tick = match->previous_tick;
        player->next_decision_tick = match->now + 12;
        player->may_decide_early = c.may_decide_early ? 1 : 0;
        player->current.action = c.action;
        player->plot_end_tick = c.plot_end;
        const bool work = match->select_deciding_players(false);
        const auto label = testing::Message() << "kicked at " << c.kicked_at << ", early " << c.may_decide_early
                                              << ", action " << c.action << " to " << c.plot_end;
        EXPECT_EQ(work, c.decides) << label;
        ASSERT_EQ(match->phase_player_count, c.decides ? 1 : 0) << label;
        if (c.decides) {
            EXPECT_EQ(match->phase_players[0], player) << label;
        }
        // Hurried or not, his own decision tick stands.
        EXPECT_EQ(player->next_decision_tick, match->now + 12) << label;
    }
}

// A ball in play that nobody holds hurries the men within 150 of it, or of where its
// flight comes down, at every tick the match works on, though it was played before their
// last look; the men further off, a man held by his action, and everybody once a man
// has the ball or play has stopped, keep their own time. Choosing them draws nothing.
TEST_F(MatchRestart, ALooseBallHurriesTheMenNearItAndWhereItComesDown)
{
    MATCH_BALL &ball = *match->balls[0];
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *p : side->squad)
            if (p)
                p->may_decide_early = 0;
    match->state_flags |= match_states::ball_in_play;
    match->ball_player = nullptr;
    // A long ball in the air, kicked before anybody's last look.
    match->now = 3990;
    BALL_KICK kick;
    kick.target_x = 375;
    kick.target_y = 950;
    kick.target_height = 0;
    kick.speed = 400;
    kick.lift = 6;
    kick.no_checks = 1;
    ball.place(375, 200, 0);
    ball.plot_kick(kick);
    match->now = 4000;
    match->previous_tick = 3998;
    ASSERT_GT(ball.first_landing_tick, match->now + 4);
    int32_t height = 0;
    int32_t pace = 0;
    ball.get_position_at(match->ball_x, match->ball_y, height, pace, match->now);
    int32_t land_x = 0;
    int32_t land_y = 0;
    ball.get_position_at(land_x, land_y, height, pace, ball.first_landing_tick);
    ASSERT_GE(get_distance(match->ball_x, match->ball_y, land_x, land_y), 500);

    MATCH_PLAYER *holder = home->squad[9];
    const struct
    {
        const char *what;
        int32_t x;
        int32_t y;
        bool held;
        bool someone_on_it;
        bool in_play;
        bool decides;
    } cases[] = {
        {"near the ball", match->ball_x + 140, match->ball_y, false, false, true, true},
        {"near where it comes down", land_x - 100, land_y - 100, false, false, true, true},
        {"just out of reach", match->ball_x + 160, match->ball_y, false, false, true, false},
        {"near but held", match->ball_x + 100, match->ball_y, true, false, true, false},
        {"near a ball a man has", match->ball_x + 100, match->ball_y, false, true, true, false},
        {"near a ball out of play", match->ball_x + 100, match->ball_y, false, false, false, false},
    };
    MATCH_PLAYER *defender = away->squad[3];
    for (const auto &c : cases) {
        defender->place(c.x, c.y, 0);
        defender->ball_distance = get_distance(c.x, c.y, match->ball_x, match->ball_y);
        defender->last_look_tick = 3998;
        defender->next_decision_tick = match->now + 12;
        defender->may_decide_early = c.held ? 0 : 1;
        match->ball_player = c.someone_on_it ? holder : nullptr;
        if (c.in_play)
            match->state_flags |= match_states::ball_in_play;
        else
            match->state_flags &= ~match_states::ball_in_play;
        const RANDOM before = match->random;
        const bool work = match->select_deciding_players(false);
        EXPECT_EQ(work, c.decides) << c.what;
        ASSERT_EQ(match->phase_player_count, c.decides ? 1 : 0) << c.what;
        if (c.decides) {
            EXPECT_EQ(match->phase_players[0], defender) << c.what;
        }
        EXPECT_EQ(defender->next_decision_tick, match->now + 12) << c.what;
        expect_draws(before, match->random, {}, c.what);
    }
    match->ball_player = nullptr;
}

// A pass in which a hurried man keeps his decision (the ball is far from everyone) is no
// look for him: the ball played before it hurries him at the next pass that is not kept,
// though others decided in between, and no longer once he has thought.
TEST_F(MatchRestart, AKeptPassLeavesTheHurryForTheNext)
{
    MATCH_BALL &ball = *match->balls[0];
    MATCH_PLAYER *player = home->squad[6];
    MATCH_PLAYER *other = away->squad[6];
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *p : side->squad)
            if (p)
                p->may_decide_early = 0;
    match->now = 4000;
    match->previous_tick = 3999;
    ball.plot_start_tick = 3999;
    player->last_look_tick = 3999;
    player->may_decide_early = 1;
    player->next_decision_tick = 4012;

    ASSERT_TRUE(match->select_deciding_players(false));
    ASSERT_EQ(match->phase_player_count, 1);
    ASSERT_EQ(match->phase_players[0], player);
    match->flag_phase_players(true);
    EXPECT_EQ(player->keeps_decision, 1);

    // The kept pass: he is left alone while another man's decision comes due.
    match->now = 4001;
    other->next_decision_tick = 4001;
    ASSERT_TRUE(match->select_deciding_players(false));
    ASSERT_EQ(match->phase_player_count, 1);
    EXPECT_EQ(match->phase_players[0], other);
    match->previous_tick = 4001;
    other->next_decision_tick = not_due;

    match->now = 4002;
    ASSERT_TRUE(match->select_deciding_players(false));
    ASSERT_EQ(match->phase_player_count, 1);
    EXPECT_EQ(match->phase_players[0], player);
    player->think();
    EXPECT_EQ(player->last_look_tick, 4002);
    player->next_decision_tick = 4012;
    player->may_decide_early = 1;
    match->previous_tick = 4002;

    match->now = 4003;
    EXPECT_FALSE(match->select_deciding_players(false));
    EXPECT_EQ(match->phase_player_count, 0);
}

// A receiver forgotten with the restart links, or at the start of a phase, is no longer the
// intended receiver: the next pass's receiver is the only man who still thinks he is one.
TEST_F(MatchRestart, AForgottenReceiverNoLongerThinksHeIsOne)
{
    const struct
    {
        const char *how;
        void (*forget)(MATCH &);
    } cases[] = {
        {"restart links", [](MATCH &m) { m.forget_restart_links(); }},
        {"phase start", [](MATCH &m) { m.begin_phase(match_phases::free_kick); }},
    };
    for (const auto &c : cases) {
        SetUp();
        MATCH_PLAYER &first = *home->squad[9];
        MATCH_PLAYER &second = *away->squad[7];
        match->set_intended_receiver(&first, match->now + 5);
        ASSERT_EQ(first.is_intended_receiver, 1) << c.how;
        c.forget(*match);
        EXPECT_EQ(match->expected_receiver, nullptr) << c.how;
        EXPECT_EQ(first.is_intended_receiver, 0) << c.how;
        match->set_intended_receiver(&second, match->now + 8);
        int32_t flagged = 0;
        for (MATCH_TEAM *side : match->teams)
            for (MATCH_PLAYER *player : side->squad)
                if (player && player->is_intended_receiver)
                    ++flagged;
        EXPECT_EQ(flagged, 1) << c.how;
        EXPECT_EQ(second.is_intended_receiver, 1) << c.how;
    }
}
