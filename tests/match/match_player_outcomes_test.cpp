#include "match/match_player.h"

#include "player_move_fixture.h"

#include "match/match_official.h"
#include "match/match_stats.h"

namespace {

using MatchPlayerOutcomes = PLAYER_MOVE_FIXTURE;

// A defender on his goal line, within 50 of the middle, who gets a touch to a shot heading
// into his goal turns it off the line: 8190, the shot marked deflected. 30 off the line it
// is a deflection of the shot like any other.
TEST_F(MatchPlayerOutcomes, AShotHeadingInIsDeflectedOffTheLine)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &shooter = player(1 - up, 9);
    for (const int32_t own_y : {29, 30}) {
        RAISED_EVENT_IDS &events = watch();
        match->shot_deflected = 0;
        match->shooter = match->last_ball_player = &shooter;
        match->shot.kind = ME_SHOT_TYPE_DEFAULT;
        p.place_at(400, pitch_y(p, own_y), 0);
        lay_flight(match->now - 4, 10, 400, pitch_y(p, own_y + 40), 0, p.attacks_up ? -10 : 10);
        ball().scoring_side = match->teams[1 - up];
        put_ball(p.x, p.y, 5);
        p.ball_distance = 0;
        p.decision = p.current = DECISION();
        p.decision.action = ME_DEFLECT_BALL;
        p.action();
        const bool off_line = own_y <= 29;
        EXPECT_EQ(p.current.action, off_line ? ME_DEFLECT_BALL_OFF_LINE : ME_DEFLECT_BALL) << own_y;
        EXPECT_EQ(events.has(8190), off_line) << own_y;
        EXPECT_EQ(match->shot_deflected, 1) << own_y;
        EXPECT_EQ(p.next_decision_tick, match->now + 8);
    }
}

// A held penalty outside a shoot-out costs the taker 1,000 and earns the keeper 1,300, with
// the missed penalty recorded; in a shoot-out neither, but 8482 is raised both ways.
TEST_F(MatchPlayerOutcomes, APenaltySavedInAShootOutCostsNothing)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &taker = player(1 - up, 9);
    for (const bool shoot_out : {false, true}) {
        RAISED_EVENT_IDS &events = watch();
        match->state_flags = shoot_out ? (0x220290 | match_states::shoot_out_running) : 0x220290;
        match->shooter = match->last_ball_player = &taker;
        match->shot.kind = ME_SHOT_TYPE_PENALTY_PLACED;
        ball().scoring_side = nullptr;
        put_ball(k.x, k.y, 10);
        const int32_t taker_before = taker.rating_points;
        const int32_t keeper_before = k.rating_points;
        const int32_t incidents_before = match->stats->incident_count;
        const int32_t lines_before = match->key_incident_line_count;
        k.decision = k.current = DECISION();
        k.decision.action = ME_SAVE_HELD;
        k.action();
        EXPECT_TRUE(events.has(8482)) << shoot_out;
        EXPECT_EQ(taker.rating_points - taker_before, shoot_out ? 0 : -1000);
        EXPECT_EQ(k.rating_points - keeper_before, shoot_out ? 0 : 1300);
        EXPECT_EQ(match->stats->incident_count - incidents_before, shoot_out ? 0 : 1);
        ASSERT_EQ(match->key_incident_line_count - lines_before, shoot_out ? 0 : 1);
        if (!shoot_out) {
            const MATCH::KEY_INCIDENT_LINE &line = match->key_incident_lines[lines_before];
            EXPECT_EQ(line.kind, 4);
            EXPECT_EQ(line.side, taker.side);
            EXPECT_EQ(line.player, taker.team_list_index);
            EXPECT_EQ(line.tick, match->now);
        }
        match->ball_player = nullptr;
        k.has_ball = 0;
    }
}

// A keeper holding the ball outside his area is noted for handball and decides again in
// 8 ticks; inside it he has the ball at 1,000 and waits 16.
TEST_F(MatchPlayerOutcomes, AKeeperHoldingOutsideHisAreaHandlesIt)
{
    MATCH_PLAYER &k = keeper();
    for (const int32_t own_y : {100, 200}) {
        match->referee->clear_incident();
        match->ball_player = nullptr;
        k.has_ball = 0;
        k.place_at(375, pitch_y(k, own_y), 0);
        put_ball(375, pitch_y(k, own_y), 10);
        k.decision = k.current = DECISION();
        k.decision.action = ME_SAVE_HELD;
        k.action();
        const bool inside = own_y == 100;
        EXPECT_EQ(match->referee->has_incident(), !inside) << own_y;
        EXPECT_EQ(match->ball_player == &k, inside);
        EXPECT_EQ(k.next_decision_tick, match->now + (inside ? 16 : 8));
        if (inside) {
            EXPECT_EQ(k.possession_score, 1000);
        }
    }
}

// A tackle that fails on a ball below 15 counts as a tackle tried; on a ball at 15 or
// more it was never a tackle.
TEST_F(MatchPlayerOutcomes, AFailedTackleOnAHighBallCountsNoAttempt)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &on_ball = player(1 - up, 9);
    for (const int32_t height : {14, 15}) {
        match->ball_player = &on_ball;
        match->ball_z = height;
        const int32_t before = p.match_stats->tackles_attempted;
        const int32_t side_before = p.team_stats->tackles_attempted;
        p.decision = p.current = DECISION();
        p.decision.action = ME_FAIL_TO_WIN_TACKLE;
        p.action();
        EXPECT_EQ(p.match_stats->tackles_attempted - before, height < 15 ? 1 : 0) << height;
        EXPECT_EQ(p.team_stats->tackles_attempted - side_before, height < 15 ? 1 : 0) << height;
        EXPECT_EQ(p.next_decision_tick, match->now + 16);
    }
}

// A header won with the nearest opponent 19 from the ball beats him: his header tried,
// 60 off his rating and 8029; with him 20 away nobody is named and 8029 is not raised.
TEST_F(MatchPlayerOutcomes, AWonHeaderNamesOnlyAnOpponentRightThere)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &near = player(1 - up, 9);
    for (const int32_t gap : {19, 20}) {
        RAISED_EVENT_IDS &events = watch();
        match->referee->clear_incident();
        match->ball_player = nullptr;
        p.has_ball = 0;
        p.possession_tick = -1;
        p.place_at(300, pitch_y(p, 500), 0);
        put_ball(300, pitch_y(p, 500), 20);
        near.place_at(300 + gap, pitch_y(p, 500), 0);
        near.ball_distance = gap;
        p.nearest_opponent = &near;
        p.pressure_valid = 1;
        const int32_t tried_before = near.match_stats->headers_attempted;
        const int32_t rating_before = near.rating_points;
        const int32_t won_before = p.match_stats->headers_won;
        p.decision = p.current = DECISION();
        p.decision.action = ME_JUMP_FOR_BALL;
        p.decision.detail = 500;
        p.action();
        const bool beaten = gap < 20;
        EXPECT_EQ(p.match_stats->headers_won - won_before, 1) << gap;
        EXPECT_EQ(near.match_stats->headers_attempted - tried_before, beaten ? 1 : 0) << gap;
        EXPECT_EQ(near.rating_points - rating_before, beaten ? -60 : 0) << gap;
        EXPECT_EQ(events.has(8029), beaten) << gap;
        // He won the ball, whatever he did with it at once.
        EXPECT_EQ(p.possession_tick, match->now);
    }
}

// A block tackle's quality sets what comes of it: at 0 every band fails and the ball is
// knocked loose; at 1,000 the first band always holds and he has the ball.
TEST_F(MatchPlayerOutcomes, ABlockTacklesQualityDecidesWhoHasTheBall)
{
    MATCH_PLAYER &p = player(up, 3);
    MATCH_PLAYER &on_ball = player(1 - up, 9);
    for (const int32_t quality : {0, 1000}) {
        for (int32_t trial = 0; trial < 6; ++trial) {
            p.has_ball = on_ball.has_ball = 0;
            p.place_at(300, 500, 0);
            on_ball.place_at(300, 515, 180);
            match->ball_player = &on_ball;
            on_ball.has_ball = 1;
            put_ball(300, 512, 0);
            p.decision = p.current = DECISION();
            p.decision.action = ME_BLOCK_TACKLE;
            p.decision.detail = quality;
            // Far enough from the referee's judgement for the tackle to stand as made.
            p.ball_distance = 1000;
            const int32_t plot_before = ball().plot_start_tick;
            p.action();
            if (quality == 0) {
                EXPECT_EQ(match->ball_player, nullptr);
                EXPECT_EQ(ball().plot_start_tick, match->now) << plot_before;
                EXPECT_EQ(p.next_decision_tick, match->now + 2);
            } else {
                EXPECT_EQ(match->ball_player, &p);
            }
        }
    }
}

// A lunge more than 120 from the goal he attacks that does not go in is a loose ball he is
// to receive, not a shot; from inside 120 it is a shot counted for him, and nobody's pass:
// he no longer stands as the receiver of the ball he lunged for.
TEST_F(MatchPlayerOutcomes, ALungeFarOutIsALooseBallNotAShot)
{
    MATCH_PLAYER &p = player(up, 9);
    for (const int32_t to_goal : {400, 100}) {
        match->shooter = nullptr;
        match->ball_player = nullptr;
        match->set_intended_receiver(&p, match->now + 3);
        const int32_t at_y = p.attacks_up ? 1099 - to_goal : to_goal;
        p.place_at(375, at_y, p.attacks_up ? 0 : 180);
        put_ball(375, at_y, 0);
        match->ball_pace = 200;
        const int32_t shots_before = p.match_stats->shots;
        p.decision = p.current = DECISION();
        p.decision.action = ME_LUNGE_FOR_BALL;
        p.action();
        if (to_goal > 120 && !ball().scoring_side) {
            EXPECT_EQ(match->shooter, nullptr);
            EXPECT_EQ(match->expected_receiver, &p);
            EXPECT_EQ(p.match_stats->shots, shots_before);
        } else {
            EXPECT_EQ(match->shooter, &p) << to_goal;
            EXPECT_EQ(match->expected_receiver, nullptr);
            EXPECT_EQ(p.is_intended_receiver, 0);
            EXPECT_EQ(p.match_stats->shots - shots_before, 1);
        }
        EXPECT_EQ(p.next_decision_tick, match->now + 16);
        EXPECT_EQ(ball().kick_tag, ME_LUNGE_FOR_BALL);
    }
}

// A team-mate the linesman sees offside at a lunge (the second of two men beyond the
// line) is noted by the referee only while the lunger stands short of the offside line
// and the man lies less than 300 beyond it.
TEST_F(MatchPlayerOutcomes, AStrayOffsideAtALungeIsNotedNearTheLine)
{
    MATCH_PLAYER &p = player(up, 9);
    MATCH_PLAYER &first = player(up, 8);
    MATCH_PLAYER &second = player(up, 10);
    const struct
    {
        int32_t lunger_y, mates_y;
        bool noted;
    } cases[] = {{450, 620, true}, {450, 860, false}, {600, 700, false}};
    for (const auto &c : cases) {
        match->referee->clear_incident();
        match->shooter = nullptr;
        match->ball_player = nullptr;
        match->set_intended_receiver(nullptr, -1);
        p.place_at(375, pitch_y(p, c.lunger_y), p.attacks_up ? 0 : 180);
        first.place_at(240, pitch_y(p, c.mates_y), p.attacks_up ? 0 : 180);
        second.place_at(520, pitch_y(p, c.mates_y + 30), p.attacks_up ? 0 : 180);
        put_ball(p.x, p.y, 0);
        match->ball_pace = 200;
        p.lunge_shot();
        const FIGURE_INCIDENT &noted = match->referee->incident;
        if (c.noted) {
            EXPECT_TRUE(noted.figure == &first || noted.figure == &second) << c.mates_y;
            EXPECT_EQ(noted.kind, ME_STRAY_OFFSIDE) << c.mates_y;
        } else {
            EXPECT_FALSE(match->referee->has_incident()) << c.lunger_y << " " << c.mates_y;
        }
    }
}

// Put on the ball (kind 0) he stands exactly where it is.
TEST_F(MatchPlayerOutcomes, PlacedAtTheBallHeStandsOnIt)
{
    MATCH_PLAYER &p = player(up, 3);
    p.place_at(300, 500, 0);
    put_ball(331, 547, 0);
    p.place_at_ball(0);
    EXPECT_EQ(p.x, 331);
    EXPECT_EQ(p.y, 547);
}

} // namespace

namespace {

// A parry of a high ball on the goal line lands in the goal whichever way it goes. When
// the keeper's rolls all fail the first rebound's goal stands and the opponent who last
// had the ball is credited with the shot; with every retry granted the parry is tried
// again with a wider spread only so often, and then the goal stands the same way.
TEST_F(MatchPlayerOutcomes, AParryIntoTheGoalIsRetriedThenTheGoalStands)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &forward = player(1 - up, 9);
    for (const bool retries : {false, true}) {
        for (int32_t trial = 0; trial < 8; ++trial) {
            match->shooter = nullptr;
            match->ball_player = nullptr;
            match->last_ball_player = &forward;
            k.place_at(375, pitch_y(k, 2), k.attacks_up ? 0 : 180);
            put_ball(375, pitch_y(k, 2), 100);
            match->ball_pace = 900;
            ball().kick_direction = k.attacks_up ? 0 : 180;
            k.match_handling = retries ? 1000 : -2;
            k.match_reflexes = retries ? 1000 : -2;
            k.decision.detail = retries ? 100000 : 0;
            const int32_t shots_before = forward.match_stats->shots;
            match->last_toucher = &forward;
            k.parry_ball(0);
            EXPECT_EQ(match->last_ball_player, &k);
            // The ball came off him last: parried over his line it is a corner.
            EXPECT_EQ(match->last_toucher, &k);
            EXPECT_EQ(match->ball_parried, 1);
            const bool goal = ball().scoring_side != nullptr;
            if (goal) {
                EXPECT_EQ(match->shooter, &forward);
                EXPECT_EQ(forward.match_stats->shots - shots_before, 1);
            } else {
                EXPECT_EQ(forward.match_stats->shots, shots_before);
            }
            EXPECT_TRUE(goal) << retries << " " << trial;
            match->random.get_number(2);
        }
    }
}

// How many draws lie between two states of the match's generator: the earlier copy is
// drawn from until it runs on as the later one does (-1 beyond the limit).
int32_t count_draws(RANDOM earlier, const RANDOM &later)
{
    for (int32_t n = 0; n < 5000; ++n) {
        RANDOM a = earlier;
        RANDOM b = later;
        bool same = true;
        for (int32_t i = 0; i < 8 && same; ++i)
            same = a.get_number(1 << 30) == b.get_number(1 << 30);
        if (same)
            return n;
        earlier.get_number(2);
    }
    return -1;
}

// A keeper standing inside his goal parries every rebound into it, whichever way it goes,
// and with his retry rolls always holding the parry is tried again until the bound: the
// first rebound and eighteen more, each retry two draws of its own beyond those of a
// rebound. Then the goal stands and the shot is credited.
TEST_F(MatchPlayerOutcomes, AParryThatAlwaysGoesInStopsAtTheRetryBound)
{
    MATCH_PLAYER &k = keeper();
    MATCH_PLAYER &forward = player(1 - up, 9);
    int32_t draws[2] = {};
    for (const bool retries : {false, true}) {
        match->shooter = nullptr;
        match->ball_player = nullptr;
        match->last_ball_player = &forward;
        k.place_at(375, pitch_y(k, -8), k.attacks_up ? 0 : 180);
        put_ball(375, pitch_y(k, 1), 0);
        k.ball_distance = 0;
        match->ball_pace = 0;
        ball().place(375, pitch_y(k, 1), 0);
        ball().kick_direction = k.attacks_up ? 180 : 0;
        // A handling roll is always 0, so a retry rests on the reflexes and the detail.
        k.match_handling = -1;
        k.match_reflexes = retries ? 100000 : -1;
        k.decision.detail = 100000;
        const int32_t shots_before = forward.match_stats->shots;
        const RANDOM before = match->random;
        k.parry_ball(0);
        draws[retries ? 1 : 0] = count_draws(before, match->random);
        ASSERT_NE(ball().scoring_side, nullptr) << retries;
        EXPECT_EQ(match->shooter, &forward) << retries;
        EXPECT_EQ(forward.match_stats->shots - shots_before, 1) << retries;
    }
    // Before the first rebound: its pace and the way he turns it.
    const int32_t rebound = draws[0] - 2;
    ASSERT_GT(rebound, 0);
    EXPECT_EQ(draws[1], 2 + 19 * rebound + 18 * 2);
}

// After a shot that did not go in: a line for the chance by what the move was worth, else
// by the kind of shot and how free he was, and a word for the keeper who kept out a move
// worth a goal; nothing after a penalty.
TEST_F(MatchPlayerOutcomes, TheCommentOnAShotWeighsTheChance)
{
    MATCH_PLAYER &shooter = player(1 - up, 9);
    MATCH_PLAYER &mate = player(1 - up, 7);
    MATCH_PLAYER &k = keeper();
    const uint8_t side_line = 255;
    const uint8_t him = static_cast<uint8_t>(shooter.team_list_index);
    const uint8_t keeper_index = static_cast<uint8_t>(k.team_list_index);
    const int16_t straight = shooter.attacks_up ? 0 : 180;
    const struct
    {
        const char *name;
        int32_t kind;
        bool frame_hit;
        int32_t side_momentum;
        int32_t build_up;
        int32_t distance;
        int32_t pressure;
        int16_t off_straight;
        uint8_t goals;
        int32_t maker_build_up;
        std::vector<std::pair<int32_t, uint8_t>> said;
    } cases[] = {
        {"penalty", ME_SHOT_TYPE_PENALTY_POWER, false, 9000, 4000, 120, 0, 0, 0, 4000, {}},
        {"a chance his build-up made sure", ME_SHOT_TYPE_DEFAULT, false, 0, 3001, 100, 0, 0, 0, 0, {{8222, him}}},
        {"the side on top, a shot of nothing", ME_SHOT_TYPE_DEFAULT, false, 6000, 0, 100, 0, 90, 0, 0,
         {{8221, side_line}}},
        {"the side on top, a long bicycle kick", ME_SHOT_TYPE_BICYCLE_KICK, false, 6000, 3000, 100, 0, 0, 0, 0,
         {{8223, him}}},
        {"the same off the frame", ME_SHOT_TYPE_BICYCLE_KICK, true, 6000, 3000, 100, 0, 0, 0, 0, {{8224, him}}},
        {"his chance alone", ME_SHOT_TYPE_BICYCLE_KICK, false, 0, 3000, 400, 0, 0, 0, 0, {{8224, him}}},
        {"the side pressing", ME_SHOT_TYPE_DEFAULT, false, 4000, 0, 100, 0, 0, 0, 0, {{8221, side_line}}},
        {"free kick", ME_SHOT_TYPE_FREE_KICK, false, 0, 0, 100, 0, 0, 0, 4000, {}},
        {"header under pressure", ME_SHOT_TYPE_HEADER_DEFAULT, false, 0, 0, 100, 50, 0, 0, 0, {}},
        {"free header", ME_SHOT_TYPE_HEADER_DEFAULT, false, 0, 0, 100, 49, 0, 0, 0, {{8158, him}}},
        {"free header for his third", ME_SHOT_TYPE_HEADER_DEFAULT, false, 0, 0, 100, 0, 0, 2, 0, {{8159, him}}},
        {"tap-in from close", ME_SHOT_TYPE_MAKE_SURE, false, 0, 0, 179, 500, 0, 0, 0, {{8157, him}}},
        {"tap-in from further", ME_SHOT_TYPE_MAKE_SURE, false, 0, 0, 180, 500, 0, 0, 0, {{8158, him}}},
        {"straight shot close in", ME_SHOT_TYPE_DEFAULT, false, 0, 0, 50, 100, 0, 0, 0, {{8158, him}}},
        {"shot from a wide angle", ME_SHOT_TYPE_DEFAULT, false, 0, 0, 200, 0, 100, 0, 0, {}},
        {"the keeper kept out a worked move", ME_SHOT_TYPE_DEFAULT, false, 0, 0, 200, 0, 100, 0, 3001,
         {{8220, keeper_index}}},
    };
    for (const auto &c : cases) {
        RAISED_EVENT_IDS &events = watch();
        shooter.team->rating_total = c.side_momentum;
        shooter.team->pressure_count = 0;
        match->shooter = match->last_toucher = &shooter;
        match->shot.player = &shooter;
        match->shot.kind = c.kind;
        match->shot.distance = c.distance;
        match->shot.pressure = c.pressure;
        match->shot.direction = static_cast<int16_t>((straight + c.off_straight) % 360);
        shooter.build_up_value = c.build_up;
        shooter.build_up_start_tick = match->now;
        shooter.recent_chances = 0;
        shooter.match_stats->goals = c.goals;
        match->assist_maker = c.maker_build_up ? &mate : nullptr;
        mate.build_up_value = c.maker_build_up;
        mate.build_up_tick = mate.build_up_start_tick = match->now;
        mate.recent_chances = 0;
        match->last_set_piece_tick = -1000;
        match->last_ball_player = &k;
        shooter.comment_on_shot(c.frame_hit);
        std::vector<std::pair<int32_t, uint8_t>> said;
        for (size_t i = 0; i < events.ids.size(); ++i)
            said.emplace_back(events.ids[i], events.persons[i]);
        EXPECT_EQ(said, c.said) << c.name;
    }
    // The keeper is named only when he was the last to have the ball.
    RAISED_EVENT_IDS &events = watch();
    match->shot.kind = ME_SHOT_TYPE_DEFAULT;
    match->assist_maker = &mate;
    mate.build_up_value = 3001;
    match->last_ball_player = &shooter;
    shooter.comment_on_shot(false);
    EXPECT_FALSE(events.has(8220));
    // Without commentary nothing is said at all.
    match->events_on = 0;
    match->last_ball_player = &k;
    shooter.comment_on_shot(false);
    EXPECT_FALSE(events.has(8220));
}

} // namespace
