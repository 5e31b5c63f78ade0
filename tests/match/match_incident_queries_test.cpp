/*
 * Checks two parts of MATCH without playing a game: how a change of state flags becomes a stoppage
 * kind, and how the phase queries answer for a given state, restart and tick. Each table row sets
 * the fields of a fresh match directly and compares the answers, so rows cannot affect one
 * another. The closing checks use a match with no player on the ball.
 */
#include "match/match.h"

#include "match_world.h"

#include "match/match_stop_time.h"

#include <gtest/gtest.h>

// A match reads its event table from the world's database folder when it is made.
class MatchIncidentQueries : public testing::Test
{
protected:
    MATCH_WORLD world;
};

TEST_F(MatchIncidentQueries, ACallOfRunNotesTheStoppageItEndedOn)
{
    using namespace match_states;
    // Rows give the flags before and after a run, and it is the change that counts. A match
    // finished on both sides gives 0, while break_time falling to 0 gives a jump.
    const struct
    {
        const char *what;
        uint32_t before, after;
        uint8_t kind;
    } cases[] = {
        {"play goes on", ball_in_play, ball_in_play, 0},
        {"the ball goes dead", ball_in_play, 0, stop_kinds::changes},
        {"a break begins", ball_in_play, break_time, stop_kinds::break_in_play},
        {"a break ends", break_time, 0, stop_kinds::jump},
        {"the match ends", ball_in_play, finished | break_time, stop_kinds::break_in_play},
        {"an abandoned match", ball_in_play, abandoned, stop_kinds::break_in_play},
        {"already over", finished, finished, 0},
        {"a break goes on", break_time, break_time, 0},
    };
    for (const auto &c : cases) {
        MATCH match;
        // Starts from a kind that no row expects, so a row expecting 0 proves that note_stoppage
        // writes the field even when nothing happened.
        match.stoppage_kind = 9;
        match.state_flags = c.after;
        match.note_stoppage(c.before);
        EXPECT_EQ(match.stoppage_kind, c.kind) << c.what;
    }
}

TEST_F(MatchIncidentQueries, ThePhaseTestsReadTheStateAndTheRestart)
{
    using namespace match_states;
    const struct
    {
        const char *what;
        uint32_t state;
        int32_t restart;
        int32_t hold_until;
        bool held, attacking, goal_kick, throw_in;
    } cases[] = {
        {"open play", ball_in_play, 0, 0, false, false, false, false},
        {"a break", break_time, 0, 0, true, false, false, false},
        {"the end", finished, 0, 0, true, false, false, false},
        {"the referee holds play", ball_in_play, 0, 50, true, false, false, false},
        {"a corner", match_phases::corner, 1, 0, false, true, false, false},
        {"an attacking free kick", 0, 8, 0, false, true, false, false},
        {"that free kick taken", ball_in_play, 8, 0, false, false, false, false},
        {"a goal kick", match_phases::goal_kick, 6, 0, false, false, true, false},
        {"a throw-in", match_phases::throw_in, 3, 0, false, false, false, true},
        {"a throw-in awarded", 0, 4, 0, false, false, false, true},
    };
    for (const auto &c : cases) {
        MATCH match;
        match.now = 10;
        match.state_flags = c.state;
        match.restart_kind = c.restart;
        // Play is held while this tick lies ahead: with now at 10, a hold until 50 stops a ball
        // that is in play.
        match.hold_play_tick = c.hold_until;
        EXPECT_EQ(match.is_play_held(), c.held) << c.what;
        // Restart kind 8 counts with no flags set, and no longer once ball_in_play is set.
        EXPECT_EQ(match.is_phase_7_to_9_restart(), c.attacking) << c.what;
        EXPECT_EQ(match.is_phase_6_restart(), c.goal_kick) << c.what;
        EXPECT_EQ(match.is_phase_2_to_4_restart(), c.throw_in) << c.what;
    }
    // Without a player on the ball nothing is settled, and without a restart due the phase
    // ends now.
    MATCH match;
    match.now = 77;
    EXPECT_FALSE(match.is_possession_settled());
    EXPECT_FALSE(match.is_phase_player_marked());
    EXPECT_EQ(match.get_timed_phase_end_tick(), 77);
    match.restart_ready_tick = 120;
    EXPECT_EQ(match.get_timed_phase_end_tick(), 120);
    EXPECT_EQ(match.get_last_action_mark(), -1);
}
