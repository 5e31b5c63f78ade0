// The kick the man on the ball strikes, with his error of direction, length and height,
// and what he does when no option of his decision won: the overhead clearance, the wait at
// a restart, the keeper's release, the clearances, the goal kick, the clearance to
// halfway, the quick cross or corner, the throw down the line, the turns and the hold-up.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Besides testing bits, the fall-back compares the whole word with this value, so one extra bit is
// enough to leave ordinary open play.
constexpr int32_t open_play_flag = 0x1;
constexpr int32_t corner_taker_flag = 0x40;
constexpr int32_t free_kick_taker_flag = 0x80;
constexpr int32_t throw_in_taker_flag = 0x100;
constexpr int32_t goal_kick_taker_flag = 0x400;
constexpr int32_t kick_off_flag = 0x800;
constexpr int32_t overhead_flag = 0x2000;
constexpr int32_t keeper_hold_ticks = 48;
constexpr int32_t release_detail = 200;
constexpr int32_t release_move_flags = 2;
constexpr int32_t kick_move_flags = 16;
constexpr int32_t turn_towards_goal = 128;
constexpr int32_t turn_away = 256;

// The remainder keeps the sign of its operand in C++, hence the added 360: -30 becomes 330 and 725
// becomes 5.
int16_t wrap(int32_t direction)
{
    return static_cast<int16_t>(((direction % 360) + 360) % 360);
}

} // namespace

// Copies the match's kick into this player's decision. Target and action must be final by then,
// because later changes to the kick do not reach the decision.
void MATCH_PLAYER::write_kick_decision()
{
    const KICK_DECISION &kick = match->kick;
    decision.x = kick.target_x;
    decision.y = kick.target_y;
    decision.speed = -1;
    decision.move_flags = kick_move_flags;
    decision.action = kick.action;
    decision.detail = possession_score + 100;
}

void MATCH_PLAYER::roll_ball_out(const ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const MATCH_PLAYER *second = team && team->ball_order_count > 1 ? team->ball_order_list[1] : nullptr;
    // A second man in the ball order within 50 of the ball shortens the roll just as pressure
    // does.
    const bool close = second && get_distance(second->x, second->y, m.ball_x, m.ball_y) < 50;
    const int32_t depth = v.pressure_value != 0 || close ? 60 : 150;
    const int32_t own_line = get_defended_goal_line();
    decision.action = ME_GK_USE_SIX_SECONDS;
    decision.x = centre_x;
    // The depth is measured from his own goal line into the pitch, so the sign follows the
    // direction of attack.
    decision.y = attacks_up ? own_line + depth : own_line - depth;
    decision.speed = get_walking_speed();
    decision.move_flags = release_move_flags;
    decision.tick = m.restart_ready_tick + keeper_hold_ticks;
    decision.detail = release_detail;
}

void MATCH_PLAYER::turn_on_ball(int32_t move_flags)
{
    decision.action = ME_TURN_ON_BALL;
    decision.x = x;
    decision.y = y;
    decision.speed = -1;
    decision.move_flags = move_flags;
    // Strength and technique are drawn in separate statements to fix the order of the draws, which
    // operands of one sum would not guarantee. Rolls of 5, 6 and 4 on a score of 500 give a detail
    // of 650.
    const int32_t strength = roll_strength();
    const int32_t technique = roll_technique();
    decision.detail = possession_score + 10 * (strength + technique + roll_balance());
}

// Bends the chosen kick by the player's error and turns it into his decision. It changes
// match->kick in place, so it needs a fully chosen kick and must run once for each: a second call
// would add a second error on top of the first.
void MATCH_PLAYER::play_chosen_kick(const ON_BALL_VALUES &v, int32_t pass_score)
{
    MATCH &m = *match;
    KICK_DECISION &kick = m.kick;
    const int32_t pv = v.pressure_value;

    // 1. A keeper with a weak pass in mind rolls the ball out while he may.
    if (!heading_contact && pass_score < 3000 && v.keeper_holding &&
        random(10 * v.decisions_roll + 100) != 0) {
        roll_ball_out(v);
        return;
    }

    // 2. His accuracy with the kick, less off his weaker foot.
    int32_t a = get_kick_accuracy(true, kick.action);
    int32_t side = 0;
    if (!check_striking_foot(kick.target_x, kick.target_y, &side))
        a = std::max(a + 2 * match_weaker_foot - 40, 0);
    // The second accuracy is only half counted, and pressure makes it harder to earn.
    if (a >= random(pv))
        a += get_kick_accuracy(false, kick.action) / 2;
    const int32_t lucky = random(300);
    if (lucky < random(possession_score))
        a += 5;

    // 3-4. The spread of the direction.
    int32_t way = get_direction_to(kick.target_x, kick.target_y);
    // Quality on a scale of 0 to 20: score 300, accuracy 3 and pressure 10 give 4 + 12 - 10 = 6.
    const int32_t e = std::clamp((possession_score - 100) / 50 + 4 * a - pv, 0, 20);
    const int32_t h = pv / 2;
    // The tightest of three limits counts. Continuing with pressure 10 and a distance of 400 they
    // are 25, 14 and 15, so the spread is 14; a quality of 20 brings it to 0.
    int32_t spread = std::min({h + kick.distance / 20, 20 - e, h + 10});
    // Long kicks keep a minimum error whatever the quality: distance 600 with passing 10 gives
    // (600 - 100 - 200) / 20 = 15. For shorter kicks it is zero or negative and has no effect.
    const int32_t least = (kick.distance - 10 * match_passing - 200) / 20;
    if (spread < least)
        spread = least;
    if (a < 2)
        spread = std::clamp(spread + v.goal_distance / (25 * a + 25), 0, 35);
    if (!heading_contact) {
        const int32_t r = random(kick.distance);
        const int32_t p = roll_passing();
        // Good technique nearly removes the error, more easily on short kicks: a spread of 7 drops
        // to 2 and one of 4 to 0. Failing that, a slow kick can still have it halved.
        if (r < (p + 5) * v.technique_roll)
            spread = std::clamp(spread - 5, 0, 2);
        else if (kick.speed < 350 && roll_passing() >= kick.speed / 100)
            spread /= 2;
    }

    // 5-7. The error of direction, length and height.
    if (spread != 0) {
        // The error leans to one side, and side turns it over. A spread of 9 draws from -10 to 4,
        // or from -4 to 10 when side is set; a header without side draws evenly from -5 to 5.
        int32_t lo = -spread - 1;
        int32_t hi = spread / 3 + 1;
        if (side) {
            lo = -(spread / 3) - 1;
            hi = spread + 1;
        } else if (heading_contact) {
            lo = -(spread / 2) - 1;
            hi = spread / 2 + 1;
        }
        way += random_between(lo, hi);
    }
    int32_t length = kick.distance;
    // Up to 200 the length is exact. Beyond that it can miss by a fifth either way, 400 by up to
    // 80, and higher accuracy makes this less likely.
    if (length > 200) {
        const int32_t sure = random(a);
        if (sure < random(75))
            length += random_between(-length / 5, length / 5);
    }
    // The error can push the direction outside 0 to 359, so it is brought back before the target
    // is rebuilt from his own position.
    const int16_t d = wrap(way);
    kick.target_x = x + direction_offset_x(d, length);
    kick.target_y = y + direction_offset_y(d, length);
    kick.arrival_height =
        std::clamp(kick.arrival_height + random_between(-(spread / 2) - 1, spread / 2 + 1), 0, 50);
    // The distance has to follow the moved target, and the decision is written last so that it
    // carries the error too.
    kick.distance = get_distance_to(kick.target_x, kick.target_y, true);
    write_kick_decision();
}

// Works through the options in order, and the first that fits sets the decision and returns. The
// order matters: restarts may wait before anything is struck, and a keeper within his time rolls
// the ball out before a clearance is considered.
void MATCH_PLAYER::take_on_ball_fall_back(const ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    KICK_DECISION &kick = m.kick;
    const int32_t pv = v.pressure_value;
    const int32_t attacked_line = get_attacked_goal_line();
    // Finishes a kick whose target, speed, lift and curl are already set. It drops the receiver
    // left by an earlier choice, measures the distance to the new target and writes the decision,
    // so it must be called last.
    const auto clearance_form = [&]() {
        kick.receiver = nullptr;
        kick.distance = get_distance_to(kick.target_x, kick.target_y, true);
        kick.into_space = 0;
        kick.score = possession_score + 100;
        write_kick_decision();
    };
    const auto wait_at_restart = [&](int32_t until) {
        if (m.now >= until)
            return false;
        decision.action = ME_WAIT_TO_FIND_SET_PIECE_ACTION;
        // Puts the score back to its value at the start of this decision, so that waiting does not
        // let changes pile up from one try to the next.
        possession_score = v.start_possession_score;
        return true;
    };

    // 1. An overhead kick goes back over his head.
    if (on_ball_flags & overhead_flag) {
        // Behind him, give or take 45 degrees: facing 90 the ball goes somewhere between 225 and
        // 315.
        const int16_t d = wrap(direction + 180 + random_between(-45, 45));
        kick.action = ME_OVERHEAD_KICK_CLEARANCE;
        kick.target_x = x + direction_offset_x(d, 200);
        kick.target_y = y + direction_offset_y(d, 200);
        kick.arrival_height = 0;
        kick.lift = random_between(2, 18);
        kick.speed = random_between_percent(250, 400);
        kick.curl = random_between(-2, 2);
        clearance_form();
        return;
    }
    // 2. A restart taker waits a while for something better.
    if ((m.get_restart_flags() != 0 && !(on_ball_flags & kick_off_flag)) ||
        (on_ball_flags & throw_in_taker_flag)) {
        if (wait_at_restart(m.restart_ready_tick + 8 * random(5) + 96))
            return;
    }
    // 3-5. A keeper within his time rolls it out; a header, or a keeper near his goal,
    // is cleared.
    if (v.keeper_holding) {
        roll_ball_out(v);
        return;
    }
    // The keeper's margin grows with pressure: at 50 he clears when less than 110 from his goal.
    if (heading_contact || (is_goalkeeper() && get_distance_to_own_goal() < pressure + 60)) {
        decide_clearance(true);
        return;
    }

    // 6. The safe choices.
    const bool facing_goal = is_facing(centre_x, attacked_line, 110, nullptr);
    // Every path through this block returns, so the turn and hold-up after it are left to outfield
    // players in open play who are clear of their defensive third and not forced to clear.
    if (is_goalkeeper() || is_in_defensive_third() ||
        (is_in_defensive_zone() && pv > 50 && v.decisions_roll != 0) || v.must_clear ||
        on_ball_flags != open_play_flag) {
        const bool goal_kick = (on_ball_flags & goal_kick_taker_flag) || (is_goalkeeper() && ball_in_hands);
        // Outside a goal kick, the long clearance to halfway needs time on the ball: no pressure
        // or no opponent near.
        if (goal_kick || (is_in_own_area() && (pv == 0 || opponents_near == 0))) {
            kick.action = goal_kick ? ME_GOAL_KICK : ME_CLEARANCE_TO_HALFWAY;
            kick.target_x = centre_x + random_between(-200, 200);
            kick.target_y = centre_y;
            kick.arrival_height = random_between(20, 50);
            kick.curl = random_between(-5, 5);
            kick.lift = random_between(6, 18);
            kick.speed = random_between_percent(250, goal_kick ? 400 : 500);
            clearance_form();
            return;
        }
        if ((on_ball_flags & (corner_taker_flag | free_kick_taker_flag)) && is_in_attacking_third()) {
            const bool corner = (on_ball_flags & corner_taker_flag) != 0;
            kick.action = corner ? ME_CORNER : ME_CROSS_INTO_AREA;
            kick.target_x = centre_x + random_between(-50, 50);
            const int32_t in = random(180);
            // Up to 180 in front of the goal line, on the pitch side whichever way the team
            // attacks.
            kick.target_y = attacks_up ? attacked_line - in : attacked_line + in;
            kick.arrival_height = random_between(10, 30);
            kick.lift = random_between(2, 15);
            kick.receiver = nullptr;
            kick.speed = random_between_percent(350, 500);
            // The stronger foot sets the sign of the curl: a technique roll of 12 gives 3 for a
            // right-footed man and -3 for a left-footed or evenly footed one.
            kick.curl = match_left_foot < match_right_foot ? v.technique_roll / 4 : -(v.technique_roll / 4);
            if (corner) {
                const bool right_side = attacks_up ? x > centre_x : x < centre_x;
                // Limits the curl in one direction according to the side the corner comes from: on
                // the right a curl of 3 is cut to 2, while negative values stay as they are.
                kick.curl = right_side ? std::min(kick.curl, 2) : std::max(kick.curl, -2);
                // Keeps the corner at least 90 from the goal line, so a draw of 40 above ends up
                // at 90.
                kick.target_y = std::clamp(kick.target_y, 90, pitch_max_y - 90);
            }
            clearance_form();
            return;
        }
        if (on_ball_flags & throw_in_taker_flag) {
            const int16_t d = get_direction_to(get_near_post_x(), attacked_line);
            // A throw-in rating of 12 carries 170 towards the near post.
            const int32_t length = 10 * match_throw_ins + 50;
            kick.action = ME_THROW_DOWN_LINE;
            kick.target_x = x + direction_offset_x(d, length);
            kick.target_y = y + direction_offset_y(d, length);
            kick.arrival_height = m.ball_z;
            kick.lift = 10;
            kick.speed = 200;
            kick.curl = 0;
            clearance_form();
            return;
        }
        const MATCH_PLAYER *closest = nearest_opponent;
        if (!facing_goal) {
            // Only a man who reads the danger, with a decisions roll above 0, clears early because
            // an opponent is close. The others go on to the turn below.
            if (v.decisions_roll != 0 && is_in_defensive_third()) {
                if (is_in_own_area() && pv != 0 && closest &&
                    get_distance_to(closest->x, closest->y, true) <= 50) {
                    decide_clearance(true);
                    return;
                }
                const int32_t r = random(20);
                if (r + 30 < pv && closest && get_distance_to(closest->x, closest->y, true) <= 40) {
                    decide_clearance(true);
                    return;
                }
            }
            if (!v.facing_out) {
                const bool reads =
                    v.decisions_roll != 0 || v.anticipation_roll != 0 || v.creativity_roll != 0;
                const int32_t k = reads ? 3 : 2;
                // With no opponent the gap is set so large that the test below passes on distance.
                const int32_t gap = closest ? closest->ball_distance : 10000;
                // He turns if the nearest opponent is more than 30 from the ball, or 20 when all
                // three rolls failed. Pressure below 30 always passes, and from 30 on it depends
                // on the draw.
                if (gap > 10 * k && pv < random(30) + 30) {
                    if (on_ball_flags & open_play_flag) {
                        turn_on_ball(turn_towards_goal);
                        return;
                    }
                    // A restart taker cannot turn with the ball, so he waits on and clears once at
                    // least 160 ticks have gone by since the ready tick.
                    if (m.now >= m.restart_ready_tick + 8 * random(5) + 160) {
                        decide_clearance(true);
                        return;
                    }
                    decision.action = ME_WAIT_TO_FIND_SET_PIECE_ACTION;
                    possession_score = v.start_possession_score;
                    return;
                }
            }
        }
        // Pressure under 20 is enough on its own. Up to 99 he must also be out of his defensive
        // third, not facing out and have some technique. Anyone else clears.
        if (((pv < 100 && !v.facing_out && !is_in_defensive_third() && v.technique_roll != 0) || pv < 20) &&
            !v.must_clear && (on_ball_flags & open_play_flag)) {
            const int32_t s = roll_strength();
            if (!is_goalkeeper() && !facing_goal && s < v.technique_roll) {
                turn_on_ball(turn_towards_goal);
                return;
            }
            // A defender turns away only when unpressed. Those refused here hold the ball up,
            // except on a draw of 0, which sends them on to the clearance.
            if (!is_goalkeeper() && (!is_defender() || pv == 0) && !is_in_defensive_third()) {
                turn_on_ball(turn_away);
                return;
            }
            if (random(20) != 0) {
                hold_up_ball_at_last();
                return;
            }
        }
        decide_clearance(true);
        return;
    }

    // 7. A last turn, for a man who can keep the ball at his feet.
    if (v.technique_roll >= m.ball_z) {
        // Reached only when his technique roll is at least the height of the ball, so a high ball
        // goes straight to the hold-up.
        const bool facing_120 = is_facing(centre_x, attacked_line, 120, nullptr);
        if (v.facing_out || facing_120) {
            // Only a man already holding the ball up turns away here, which gives him a way out of
            // holding it again and again. If any condition fails he drops through to the last
            // hold-up.
            if (current.action == ME_HOLD_UP_BALL && !is_goalkeeper() && !(is_defender() && pv != 0) &&
                !is_in_defensive_third() && !v.facing_out && facing_120 && roll_technique() != 0) {
                turn_on_ball(turn_away);
                return;
            }
        } else {
            turn_on_ball(turn_towards_goal);
            return;
        }
    }
    // 8. The last hold-up.
    hold_up_ball_at_last();
}
