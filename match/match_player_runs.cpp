// A player going at goal: whether he is clear through, whether a run is free of
// opponents, the trick that wrong-foots the men around him and how keen he is to take a
// man on.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Closer than this to the middle of the goal nobody counts as through: he is there.
constexpr int32_t goal_reach = 120;
// The goal must lie within this arc of his facing. Being more than clear_angle off it is still
// allowed, but costs margin.
constexpr int32_t view_arc = 270;
constexpr int32_t clear_angle = 60;
// An opponent who cannot decide again within this many ticks cannot stop a run.
constexpr int32_t slowest_reaction = 8;
constexpr int32_t trick_reach = 96;
constexpr int32_t trick_rating = 50;

} // namespace

// A larger margin is more lenient, both in the race with the last defender and against the men
// getting back. Naming an excluded opponent asks how things would stand without him.
bool MATCH_PLAYER::is_through_on_goal(int32_t margin, const MATCH_PLAYER *excluded, bool ignore_pressure,
                                      bool ignore_facing)
{
    if (!match || !opposition)
        return false;
    // Measures from his own goal line, so a larger value is further forward whichever way he
    // attacks.
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    const int32_t goal_y = get_attacked_goal_line();
    const int32_t to_goal = get_distance_to(centre_x, goal_y, false);

    // Level with the last defender, or near enough behind him and free, or winning the race.
    const MATCH_PLAYER *last = opposition->deepest_player;
    bool through = !last || own(y) >= own(last->y);
    if (!through) {
        const int32_t d = last->get_distance_to(x, y, true);
        // With pace 12 and the last man 30 away, the allowance is 24 + 10, so he may be up to 33
        // behind him. Failing that, he must win the race to goal, helped by the margin.
        if (own(last->y) - 2 * pace - d / 3 < own(y) && (ignore_pressure || get_pressure() < 50))
            through = true;
        else
            through = to_goal - margin < last->get_distance_to(centre_x, goal_y, false);
    }
    // With an opponent excluded, his team's most advanced player goes on to the later tests even
    // if the last defender is ahead, since that defender may be the one excluded.
    if (!through && !(excluded && team && team->most_advanced_player == this))
        return false;
    if (has_ball && !(on_ball_flags & 0x1))
        return false;

    if (to_goal <= goal_reach)
        return false;
    const int16_t towards = get_direction_to(centre_x, goal_y);
    // Rejects a goal lying almost square across the pitch from him, where the angle is too narrow
    // to be through.
    if ((towards > 60 && towards < 120) || (towards > 240 && towards < 300))
        return false;
    int32_t reduction = 0;
    if (!ignore_facing) {
        int16_t off = 0;
        if (!is_facing(centre_x, goal_y, view_arc, &off))
            return false;
        // Facing 100 off the goal lowers the margin by 40, which makes it easier for an opponent
        // to be counted as getting back.
        if (off > clear_angle)
            reduction = off - clear_angle;
    }
    return no_opponent_can_get_back(margin - reduction, excluded);
}

bool MATCH_PLAYER::no_opponent_can_get_back(int32_t margin, const MATCH_PLAYER *excluded)
{
    if (!opposition)
        return true;
    const int32_t goal_y = get_attacked_goal_line();
    const int32_t c = get_distance_to(centre_x, goal_y, false);
    const int32_t slowed = get_pressure() / 5 + 3;
    const int32_t count = std::clamp(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places);
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_PLAYER *r = opposition->ball_order_list[i];
        if (!r || r == excluded || r->is_goalkeeper())
            continue;
        // Pressure raises the divisor, so opponents count as nearer. At pressure 10 it is 5: a man
        // 100 away and 220 from goal scores 240, and gets back against a player 300 from goal with
        // a margin of 50.
        const int32_t f = r->get_distance_to(x, y, false) / slowed;
        const int32_t g = r->get_distance_to(centre_x, goal_y, false);
        if (f + g < c - margin)
            return false;
    }
    return true;
}

void MATCH_PLAYER::update_through_on_goal()
{
    if (!match || !opposition)
        return;
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    get_pressure();
    const MATCH_PLAYER *last = opposition->deepest_player;
    const int32_t ball_y = own(match->ball_y);
    const int32_t last_y = last ? own(last->y) : ball_y;
    const int32_t v = std::max(0, 6 - opposition->goal_side_count - opponents_closing - opponents_goal_side);
    // With a count of 3 left, the ball 20 past the last man and 5 ahead of the player, and pace
    // 12, the margin is 30 + 20 + 24 + 5 = 79.
    const int32_t margin = 10 * v + std::max(0, ball_y - last_y) + 2 * pace + (ball_y - own(y));
    const bool clear = is_through_on_goal(margin, nullptr, false, false);
    through_on_goal_raw = through_on_goal = clear ? 1 : 0;
    // The second test allows only the ball's lead over the last man, so through_on_goal can be
    // dropped while through_on_goal_raw stays set; the reverse can't happen here.
    if (clear)
        through_on_goal = is_through_on_goal(std::max(0, ball_y - last_y), nullptr, false, false) ? 1 : 0;
}

bool MATCH_PLAYER::is_denying_chance(MATCH_PLAYER &victim)
{
    // Leaves this player out of the check, so it asks whether the victim would be through but for
    // him.
    return victim.through_on_goal != 0 || victim.is_through_on_goal(0, this, false, false);
}

// Returns 2 when an opponent can block, 1 when the run would leave the pitch and 0 when it is free
// or there is no match. Opponents are checked first, so 2 wins over 1. A negative direction means
// the way he faces.
int32_t MATCH_PLAYER::check_run_path(int32_t run_direction, const MATCH_PLAYER *excluded, bool cautious,
                                     int32_t run_speed)
{
    if (!match)
        return 0;
    const int32_t d = roll_decisions();
    // The range within which opponents matter; skill shortens it. Pace 12 and dribbling 10 give
    // 200 - 42 = 158. A turn adds half its angle, and speeds over 60 stretch it.
    int32_t e = is_goalkeeper() ? d / 3 * 10 + 200 : 200 - (pace + match_dribbling / 2) * 5 / 2;
    const int16_t heading = run_direction < 0 ? direction : static_cast<int16_t>(run_direction % 360);
    if (run_direction >= 0)
        e += get_angle_difference(heading, direction) / 2;
    const int32_t speed_used = std::max(run_speed, 1);
    if (speed_used > 60)
        e = speed_used * e / 60 + (speed_used - 60) / 2;
    if (cautious)
        e /= 3;

    const int32_t step = speed_used * 16 / 10;
    const int32_t end_x = x + direction_offset_x(heading, step);
    const int32_t end_y = y + direction_offset_y(heading, step);
    const int32_t mid_x = (x + end_x) / 2;
    const int32_t mid_y = (y + end_y) / 2;
    const int32_t agility_term = std::max(25, 75 - match_dribbling / 2 - pace);

    const int32_t count = opposition ? std::clamp(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_PLAYER *r = opposition->ball_order_list[i];
        if (!r || r == excluded)
            continue;
        // Relies on the list being ordered by distance from the ball. Nobody further out can
        // block, because the cost below is never less than ball_distance.
        if (r->ball_distance > e + 30)
            break;
        // Ticks until he can react. Up to 8 they add ten times their square to his cost, so 5
        // ticks add 250.
        int32_t o = r->next_decision_tick - (match->now + 1);
        if (o > 0 && !r->may_decide_early) {
            if (o > slowest_reaction)
                continue;
        } else {
            o = 0;
        }
        const int32_t b = get_angle_difference(heading, get_direction_to(r->x, r->y));
        const int32_t a = get_angle_difference(r->direction, r->get_direction_to(mid_x, mid_y));
        // Men within 40 degrees of the path count at any range reached here; wider ones only when
        // close: at 60 degrees within 75 of the ball, at 90 within 30.
        if (b < 40 || 195 - std::min(b, 75) >= b + r->ball_distance) {
            // Turning matters less the faster the run. With b 20, a 40, speed 60 and an agility
            // term of 58, the angle part is 20 * 20 / 58 = 6; at ball distance 100 the cost is
            // 106, which blocks a range of 158.
            int32_t c = (b + (a / 2 * 60) / speed_used) / 2;
            c = c * c / agility_term + r->ball_distance + 10 * o * o;
            if (e + (r->is_goalkeeper() ? 1 : 0) >= c)
                return 2;
        }
    }
    return end_x < 0 || end_x > pitch_max_x || end_y < 0 || end_y > pitch_max_y ? 1 : 0;
}

void MATCH_PLAYER::wrong_foot_opponents()
{
    if (!match || !opposition)
        return;
    const int32_t t = roll_technique();
    const int32_t r1 = roll_dribbling();
    const int32_t f = random(std::max(0, confidence + match_flair - 8));
    // Rolls of 10, 10 and 5 give 11 * 11 * 6 / 30 = 24. A man 10 from the ball and 20 degrees off
    // the run counts as 20 and is caught; the added ones keep a single zero roll from cancelling
    // the trick.
    const int64_t reach = int64_t(t + 1) * (r1 + 1) * (f + 1) / 30;
    const int32_t count = std::clamp(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places);
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *r = opposition->ball_order_list[i];
        if (!r)
            continue;
        if (r->ball_distance > trick_reach)
            break;
        const int32_t off = get_angle_difference(run_direction, get_direction_to(r->x, r->y));
        if (r->ball_distance + off / 2 < reach) {
            // His next decision is set up to 7 ticks ahead, and the rating is earned once for each
            // man caught.
            r->set_next_decision(match->now + random(slowest_reaction), true);
            add_rating(trick_rating);
        }
    }
}

// The draws are multiplied, so one zero leaves only the pressure term. try_point sets the result
// against a draw below 5000.
int32_t MATCH_PLAYER::get_dribble_desire()
{
    const int32_t flair = std::max(0, confidence + match_flair - 8);
    int64_t v = random(flair);
    v *= random(flair);
    v *= random(pace);
    if (random(match_teamwork + 2) != 0 && (instructions2 & 0x80))
        v *= 2;
    const int32_t first = random(match_dribbling + 2);
    const int32_t second = random(match_dribbling + 2);
    v = v * first * second + 3 * int64_t(get_pressure());
    // A decisions roll of zero skips both cuts. Together they divide by 50: 8670 becomes 867, then
    // 173.
    if (roll_decisions() != 0) {
        const MATCH_PLAYER *last = team ? team->deepest_player : nullptr;
        const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
        if (last && own(y) < own(last->y) + 150)
            v /= 10;
        if (!is_in_attacking_zone())
            v /= 5;
    }
    // The product is built in 64 bits and capped here, so the narrowing can't wrap to a negative
    // desire.
    return static_cast<int32_t>(std::min<int64_t>(v, std::numeric_limits<int32_t>::max()));
}
