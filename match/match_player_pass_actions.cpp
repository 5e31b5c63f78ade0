// Carrying out a kick of the pass family: passes, crosses, clearances, headers, corners,
// free kicks, goal kicks and throws. The handler spends the kicker's effort, releases the
// ball, counts the kick when it counts, writes what he did and decides how long he stands
// before deciding again.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_tally.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// The group settles four things in carry_out_kick: the effort spent, whether the counting mark is
// rewritten, which counters rise, and whether the pause is certain or left to a roll.
enum class KICK_GROUP
{
    pass,
    cross,
    header,
    corner,
    throw_in
};

// A code not listed here falls to the pass group, and so do the kick-off, the goal kick and the
// ball put out for an injury. A new cross or header code has to be added, or it is counted as a
// pass.
KICK_GROUP get_kick_group(int32_t code)
{
    switch (code) {
    case ME_CROSS_BALL_TO_PLAYER:
    case ME_CROSS_INTO_AREA:
        return KICK_GROUP::cross;
    case ME_HEADED_CLEARANCE:
    case ME_HEADER_PASS:
    case ME_HEADER_INTO_AREA:
    case ME_HEADER_INTO_CHANNEL:
        return KICK_GROUP::header;
    case ME_CORNER:
        return KICK_GROUP::corner;
    case ME_THROW:
    case ME_THROW_DOWN_LINE:
    case ME_THROW_TO_NEAR_POST:
        return KICK_GROUP::throw_in;
    default:
        return KICK_GROUP::pass;
    }
}

constexpr int32_t kick_effort = -500;
constexpr int32_t header_effort = -250;
constexpr int32_t corner_event = 8064;
constexpr int32_t counted_kick_points = -65;
constexpr uint32_t free_kick_taker_flag = 0x80;
constexpr int32_t settled_product = 100;
constexpr int32_t kick_pause = 2;

// Pitch coordinates are kept in tens so that they fit a byte: 1234 becomes 123, anything below
// zero 0, and 2560 or more stays at 255. credit_pass multiplies the first value by 10 again, so
// the last digit is lost.
uint8_t tenth(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value / 10, 0, 255));
}

} // namespace

void MATCH_PLAYER::carry_out_kick(int32_t code)
{
    if (!match || !match->balls[0] || !match->balls[1])
        return;
    MATCH &m = *match;
    const KICK_GROUP group = get_kick_group(code);

    // 1.-3.
    if (group == KICK_GROUP::header)
        change_condition(header_effort);
    else if (group != KICK_GROUP::throw_in)
        change_condition(kick_effort);
    if (group == KICK_GROUP::corner)
        raise_event(corner_event, 0, 0);
    release_ball();

    // 4. Whether it counts; a throw leaves the mark as it was.
    const bool play_on = m.referee && m.referee->has_incident();
    if (group == KICK_GROUP::pass) {
        // credit_pass reads this mark when the ball arrives, so a kick ruled out here earns no
        // completion either.
        m.pass_counts = !play_on && code != ME_KICK_OFF_PASS && code != ME_GOAL_KICK &&
                        code != ME_PUT_BALL_OUT_FOR_INJURY;
        m.ball_put_out_for_injury = code == ME_PUT_BALL_OUT_FOR_INJURY && m.balls[0]->out_of_play_tick != -1;
    } else if (group != KICK_GROUP::throw_in) {
        m.pass_counts = !play_on;
    }

    // 5. The counters, the rating and what he did.
    const MATCH_BALL &ball = *m.balls[0];
    // 255 stands for no receiver.
    const uint8_t receiver = m.expected_receiver ? m.expected_receiver->team_list_index : 255;
    const auto describe = [&](uint8_t kind) {
        last_action.set(kind, team_list_index, receiver, 0, tenth(m.ball_x), tenth(m.ball_y),
                        tenth(ball.target_x), tenth(ball.target_y));
    };
    // A throw is noted whatever the mark says, with no counter or rating touched. Other kicks that
    // do not count leave last_action as it was.
    if (group == KICK_GROUP::throw_in) {
        describe(17);
    } else if (m.pass_counts) {
        // Each counted kick first costs points and wins them back on arrival: an ordinary
        // completed pass gets 100 in credit_pass, so -65 + 100 leaves 35.
        add_rating(counted_kick_points);
        const bool cross = group == KICK_GROUP::cross || group == KICK_GROUP::corner;
        if (match_stats)
            count_up(cross ? match_stats->crosses_attempted : match_stats->pass_attempts);
        if (team_stats)
            count_up(cross ? team_stats->crosses_attempted : team_stats->passes_attempted);
        // Read after release_ball, so the bit has to outlast that call for kind 14 to be written.
        const bool free_kick = (on_ball_flags & free_kick_taker_flag) != 0;
        switch (group) {
        case KICK_GROUP::pass:
            describe(free_kick ? 14 : 0);
            break;
        case KICK_GROUP::cross:
            describe(free_kick ? 14 : 26);
            break;
        case KICK_GROUP::corner:
            describe(19);
            break;
        default:
            describe(0);
            break;
        }
    }

    // 6. The pause, then the commit.
    bool pause = group != KICK_GROUP::pass;
    if (group == KICK_GROUP::pass && code != ME_PASS_ONE_TWO) {
        // Technique is rolled in a statement of its own because C++ leaves open which operand of a
        // product is evaluated first. Rolls of 9 and 11 give 99 and a pause, 10 and 10 give none;
        // the deepest man is spared the pause while decision_roll is not 0.
        const int32_t technique = roll_technique();
        const int32_t q = technique * roll_anticipation();
        pause = q < settled_product && !(team && team->deepest_player == this && decision_roll != 0);
    }
    if (pause)
        postpone_decision(kick_pause, 0);
    current = decision;
    possession_score = 0;
}
