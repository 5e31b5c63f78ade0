// Offside as a figure sees it: the line it judges against, and the errors its distance
// from the line, the way it faces and, for a player, its loyalties put into what it sees.
#include "match/match_person.h"

#include "database/persons/playing_data.h"
#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What answers a figure gives when it does not judge.
constexpr int32_t no_judgement = -100;
// Stands in for the rearmost opponent when there is none, and also bounds the line, which never
// falls in the attackers' own half.
constexpr int32_t halfway_y = 550;
constexpr int32_t largest_error = 50;

// Who is judging decides which side is covered and which errors apply. Officials err by distance
// alone; everybody else is other, and can also err by facing and loyalty.
enum class JUDGE
{
    first_linesman,
    second_linesman,
    referee,
    other
};

JUDGE judge_of(const MATCH_PERSON &figure)
{
    const MATCH *match = figure.match;
    if (!match)
        return JUDGE::other;
    // Officials are told apart by address. An unset slot cannot match, as the address of a figure
    // is never null.
    if (&figure == static_cast<const MATCH_PERSON *>(match->referee))
        return JUDGE::referee;
    if (&figure == static_cast<const MATCH_PERSON *>(match->linesmen[0]))
        return JUDGE::first_linesman;
    if (&figure == static_cast<const MATCH_PERSON *>(match->linesmen[1]))
        return JUDGE::second_linesman;
    return JUDGE::other;
}

// The side attacks towards growing y.
bool plays_up(const MATCH_TEAM &side)
{
    return side.defends_low_end();
}

const MATCH_PLAYER *rearmost_of(const MATCH_TEAM *side)
{
    return side ? side->deepest_player : nullptr;
}

// The offside line for the side's attackers: the ball, the opponents' rearmost outfield
// player and the halfway line, whichever is furthest towards the goal attacked.
int32_t offside_line(const MATCH &match, const MATCH_TEAM &side)
{
    const MATCH_PLAYER *last = rearmost_of(side.other_side);
    // An attacker level with the ball or behind it is not off, even past the last defender: with
    // the ball at 900 and the defender at 820 the line is 900.
    if (plays_up(side))
        return std::max({match.ball_y, last ? last->y : halfway_y, halfway_y});
    return std::min({match.ball_y, last ? last->y : halfway_y, halfway_y});
}

} // namespace

int32_t MATCH::get_offside_line(const MATCH_TEAM &side) const
{
    return offside_line(*this, side);
}

namespace {

bool ball_on_its_way(const MATCH_BALL *ball)
{
    // True until the ball has been received on its current plot. Meanwhile the methods that ask
    // this judge only positions beyond the kick's target.
    return ball && ball->received_tick < ball->get_plot_end_tick();
}

// The y lies beyond the ball's kick target for the side's attack.
bool beyond_kick_target(const MATCH_BALL &ball, const MATCH_TEAM &side, int32_t at_y)
{
    return plays_up(side) ? at_y > ball.target_y : at_y < ball.target_y;
}

int32_t clamp_error(int32_t value)
{
    return std::clamp(value, -largest_error, largest_error);
}

} // namespace

int32_t MATCH_PERSON::get_offside_distance_error(int32_t distance) const
{
    // A figure level with the line makes no error and uses no draw, and random is not called with
    // 0.
    if (distance == 0)
        return 0;
    // The error reaches three tenths of the distance either way: 100 from the line gives -30 to
    // 29. From about 170 on the limit of 50 starts to cut it.
    return clamp_error((random(6 * distance) - 3 * distance) / 10);
}

int32_t MATCH_PERSON::get_offside_facing_error(const MATCH_PERSON *other, int32_t limit) const
{
    if (!other || other == this)
        return 0;
    // Within the limit there is no error and no draw. Beyond it the error is -30 to 29, however
    // far he is turned away.
    if (get_angle_difference(direction, get_direction_to(other->x, other->y)) <= limit)
        return 0;
    return random(60) - 30;
}

int32_t MATCH_PERSON::get_offside_bias(const MATCH_TEAM *judged) const
{
    // The result is added to the margin, so a positive value makes offside likelier. Any side but
    // his own gets 0 to 29 against it.
    return judged == team ? random(-30) : random(30);
}

// Tells how far the side's most advanced player seems to be beyond the line; above 0 he is off.
// With an attack towards growing y, the player at 800, the line at 780 and an error of 5, the
// second linesman answers 15.
int32_t MATCH_PERSON::judge_offside_margin(const MATCH_TEAM *side)
{
    if (!match || !side || !side->other_side)
        return no_judgement;
    const MATCH_PLAYER *advanced = side->most_advanced_player;
    if (!advanced)
        return no_judgement;
    const MATCH_BALL *ball = match->balls[0];
    if (ball_on_its_way(ball) && !beyond_kick_target(*ball, *side, advanced->y))
        return no_judgement;
    const bool up = plays_up(*side);
    const int32_t line = offside_line(*match, *side);
    const int32_t distance = std::abs(y - line);
    switch (judge_of(*this)) {
    case JUDGE::first_linesman:
        if (up)
            return no_judgement;
        return line + get_offside_distance_error(distance) - advanced->y;
    case JUDGE::referee: {
        const int32_t error = get_offside_distance_error(distance);
        return up ? advanced->y - (line + error) : line + error - advanced->y;
    }
    case JUDGE::second_linesman:
        // He answers 0 for the side he does not cover.
        if (!up)
            return 0;
        return advanced->y - (line + get_offside_distance_error(distance));
    case JUDGE::other:
        break;
    }
    // The bias applies here without a flag to turn it off. The parts are summed before clamping,
    // so the limit of 50 holds for the total and not for each part.
    int32_t seen = get_offside_bias(side);
    if (distance != 0)
        seen += (random(6 * distance) - 3 * distance) / 10;
    // He may be turned up to 65 away from the rearmost opponent but only 37 from the attacker
    // before an error is added, and the two are drawn separately.
    seen += get_offside_facing_error(rearmost_of(side->other_side), 65);
    seen += get_offside_facing_error(advanced, 37);
    seen = clamp_error(seen);
    return up ? advanced->y + seen - line : line + seen - advanced->y;
}

// Returns true only for a margin above 0. The margin starts as no_judgement and keeps that value
// on the early returns.
bool MATCH_PERSON::judge_offside(const MATCH_PLAYER *player, int32_t &margin, bool biased)
{
    margin = no_judgement;
    if (!match || !player || !player->team || !player->team->other_side)
        return false;
    const MATCH_TEAM &side = *player->team;
    const MATCH_BALL *ball = match->balls[0];
    if (ball_on_its_way(ball) && !beyond_kick_target(*ball, side, player->y))
        return false;
    const bool up = plays_up(side);
    const int32_t line = offside_line(*match, side);
    // A set piece about to be taken from his feet: nobody is off at the spot.
    const MATCH_PLAYER *holder = match->ball_player;
    if (holder && (holder->state_bits & 0x100) &&
        player->get_distance_to(match->restart_x, match->restart_y, true) < 150)
        return false;
    const int32_t distance = std::abs(y - line);
    const JUDGE judge = judge_of(*this);
    if (judge != JUDGE::other) {
        // The comparison gives the first linesman the side attacking towards low y and the second
        // the other one; the referee covers both.
        const bool covers = judge == JUDGE::referee || (judge == JUDGE::first_linesman) != up;
        if (!covers || player->is_in_own_half())
            return false;
        const int32_t error = get_offside_distance_error(distance);
        // Up to 19 more is taken off in the attacker's favour: with no other error a player 10
        // beyond the line is given only on draws 0 to 9, half the time.
        margin = up ? player->y + error - line - random(20) : line + error - player->y - random(20);
        return margin > 0;
    }

    int32_t divisor = 10;
    if (figure_kind == figure_kinds::player) {
        const auto *self = static_cast<const MATCH_PLAYER *>(this);
        // The draw on vision replaces the divisor of 10, and a larger divisor means a smaller
        // error. The floor of 5 below prevents a division by 0 and keeps a spread of 300 to about
        // 60 either way before clamping.
        if (self->judges_offside)
            divisor = random(self->get_effective_attribute(playing_items::vision) + 2);
    }
    int32_t seen = 0;
    // Without the bias, a player of his own side within 300 of the goal line he attacks still gets
    // a fixed 30 in his favour.
    if (biased)
        seen = get_offside_bias(&side);
    else if (&side == team && std::abs(player->y - player->get_attacked_goal_line()) < 300)
        seen = -30;
    // Tested after the bias, so a biased call uses that draw even for a player in his own half.
    if (player->is_in_own_half())
        return false;
    if (distance != 0) {
        // The spread stops growing once he is 100 from the line.
        const int32_t spread = std::min(3 * distance, 300);
        seen += (random(2 * spread) - spread) / std::max(divisor, 5);
    }
    seen += get_offside_facing_error(rearmost_of(side.other_side), 65);
    seen += get_offside_facing_error(player, 37);
    seen = clamp_error(seen);
    margin = up ? player->y + seen - line : line + seen - player->y;
    return margin > 0;
}

// Judges a bare y instead of a player, so a comparison with centre_y replaces the own-half test
// and there is no attacker to be facing. The distance error comes from how far he is from the
// rearmost opponent, not from the line; with no such opponent it is 0.
int32_t MATCH_PERSON::judge_offside_margin_at(const MATCH_TEAM *side, int32_t at_y, bool biased)
{
    if (!match || !side || !side->other_side)
        return no_judgement;
    const MATCH_BALL *ball = match->balls[0];
    if (ball_on_its_way(ball) && !beyond_kick_target(*ball, *side, at_y))
        return no_judgement;
    const bool up = plays_up(*side);
    const int32_t line = offside_line(*match, *side);
    const MATCH_PLAYER *last = rearmost_of(side->other_side);
    const int32_t from_last = last ? std::abs(y - last->y) : 0;
    const JUDGE judge = judge_of(*this);
    if (judge != JUDGE::other) {
        const bool covers = judge == JUDGE::referee || (judge == JUDGE::first_linesman) != up;
        if (!covers)
            return no_judgement;
        const int32_t error = get_offside_distance_error(from_last);
        if (up)
            return at_y > centre_y ? at_y - error - line : no_judgement;
        return at_y < centre_y ? error + line - at_y : no_judgement;
    }
    int32_t seen = biased ? get_offside_bias(side) : 0;
    if (from_last != 0)
        seen += (random(6 * from_last) - 3 * from_last) / 10;
    seen += get_offside_facing_error(last, 65);
    seen = clamp_error(seen);
    if (up)
        return at_y > centre_y ? at_y + seen - line : no_judgement;
    return at_y < centre_y ? seen + line - at_y : no_judgement;
}

// The exact margin, without errors or draws, so asking for it leaves the random sequence alone. A
// y 10 beyond the line gives 10.
int32_t MATCH_PERSON::get_offside_margin(const MATCH_TEAM *side, int32_t at_y) const
{
    if (!match || !side || !side->other_side)
        return no_judgement;
    const MATCH_BALL *ball = match->balls[0];
    if (ball_on_its_way(ball) && !beyond_kick_target(*ball, *side, at_y))
        return no_judgement;
    const int32_t line = offside_line(*match, *side);
    if (plays_up(*side))
        return at_y > centre_y ? at_y - line : no_judgement;
    return at_y < centre_y ? line - at_y : no_judgement;
}

// Returns the first player in squad order who seems beyond the line and involved in play, or null.
// With relative set, involvement is measured against reference, who is never returned himself.
MATCH_PLAYER *MATCH_PERSON::find_offside_player(const MATCH_TEAM *side, const MATCH_PLAYER *reference,
                                                const MATCH_PLAYER *chosen, bool relative,
                                                const MATCH_BALL *ball, bool biased)
{
    if (!match || !side || !side->other_side)
        return nullptr;
    const bool up = plays_up(*side);
    const int32_t r = random(relative ? 30 : 10);
    const MATCH_PLAYER *last = rearmost_of(side->other_side);
    int32_t line = 0;
    if (up) {
        // r moves the line towards the attacked goal, by up to 29 with relative and 9 without,
        // which favours the attackers. A ball coming to rest more than 50 short of it rules
        // everybody out: 740 against a line of 800.
        line = std::max(std::max(match->ball_y, last ? last->y : halfway_y) + r, halfway_y);
        if (ball && ball->rest_y < line - 50)
            return nullptr;
    } else {
        line = std::min(std::min(last ? last->y : halfway_y, match->ball_y) - r, halfway_y);
        if (ball && ball->rest_y > line + 50)
            return nullptr;
    }
    int32_t reach = 150;
    if (ball) {
        // Short kicks narrow the reach: a kick of 40 gives 120, and from 50 on it stays at 150.
        const int32_t kick_length =
            3 * get_distance(ball->kick_x, ball->kick_y, ball->target_x, ball->target_y);
        if (kick_length <= 150)
            reach = kick_length;
    }

    const JUDGE judge = judge_of(*this);
    if ((judge == JUDGE::first_linesman && up) || (judge == JUDGE::second_linesman && !up))
        return nullptr;
    // This error is drawn once and shared by all candidates; only the facing term in the loop is
    // drawn for each.
    const int32_t distance = std::abs(y - line);
    int32_t error = 0;
    if (judge != JUDGE::other) {
        error = get_offside_distance_error(distance);
    } else {
        error = biased ? get_offside_bias(side) : 0;
        if (distance != 0)
            error += (random(6 * distance) - 3 * distance) / 10;
        error += get_offside_facing_error(last, 65);
        error = clamp_error(error);
    }

    const int16_t attack_direction = up ? 0 : 180;
    int32_t counted = 0;
    for (int32_t i = 0; i < side->squad_size && i < MATCH_TEAM::player_slots; ++i) {
        MATCH_PLAYER *candidate = side->squad[i];
        if (!candidate || !candidate->is_on_pitch() || candidate == reference ||
            candidate->is_in_own_half() || candidate->current.action == ME_GET_TREATMENT_OFF_FIELD)
            continue;
        int32_t seen = 0;
        if (judge == JUDGE::other) {
            int32_t term = 0;
            if (candidate != this &&
                get_angle_difference(direction, get_direction_to(candidate->x, candidate->y)) >= 38)
                term = random(60) - 30;
            seen = up ? candidate->y + term + error - line : term + error + line - candidate->y;
        } else {
            seen = up ? candidate->y - error - line : error + line - candidate->y;
        }
        const int32_t attacked_line = candidate->get_attacked_goal_line();
        const bool in_box_width = std::abs(candidate->x - centre_x) < 220;
        if (!relative) {
            // Far enough beyond the line, position alone decides: over 60 anywhere, or over 30
            // within 220 of the middle. Over 9 is enough within 300 of the attacked goal line.
            if (seen > 60 || (seen > 30 && in_box_width))
                return candidate;
            if (seen > 9) {
                if (std::abs(candidate->y - attacked_line) < 300)
                    return candidate;
                const uint16_t flags = candidate->position_flags;
                if (in_box_width && (flags & 0x40) && (flags & 0x700))
                    return candidate;
            }
        }
        if (seen < 1)
            continue;
        // A player only 1 to 10 beyond the line is let off if he is running back, more than 110
        // away from the direction of attack.
        if (seen <= 10 && get_angle_difference(candidate->run_direction, attack_direction) > 110)
            continue;
        // Most distances below are taken from this point, 15 in front of him the way he faces.
        const int32_t ahead_x = candidate->x + direction_offset_x(candidate->direction, 15);
        const int32_t ahead_y = candidate->y + direction_offset_y(candidate->direction, 15);
        if (candidate->speed > 0 && ball &&
            get_angle_difference(candidate->run_direction, ball->kick_direction) <= 75 &&
            get_distance(ahead_x, ahead_y, ball->target_x, ball->target_y) < 400)
            return candidate;
        // The count rises before the comparison, so a candidate who gets this far counts even if
        // no later test picks him, and the second one is returned whatever he is doing.
        if (++counted == 2 || candidate == chosen)
            return candidate;
        if (relative) {
            if (!reference || (up ? candidate->y <= reference->y : candidate->y >= reference->y))
                continue;
            // Only players further forward than the reference get here. His way to goal must be
            // shorter than their gap in y plus 100.
            int32_t to_goal = get_distance(ahead_x, ahead_y, centre_x, attacked_line);
            if (to_goal >= std::abs(candidate->y - reference->y) + 100)
                continue;
            const int32_t angle = get_angle_difference(
                get_direction(candidate->x, candidate->y, centre_x, attacked_line), attack_direction);
            if (angle > 30) {
                // The addition is 0 at an angle of 30, so it starts without a jump; 40 adds 40.
                to_goal += 4 * angle - 120;
                if (to_goal >= 180)
                    continue;
            }
            if (to_goal < 120 || get_distance(ahead_x, ahead_y, reference->x, reference->y) < 180)
                return candidate;
            continue;
        }
        if (get_distance(candidate->x, candidate->y, centre_x, attacked_line) < 151)
            return candidate;
        if (ball) {
            // Ball and candidate are both placed at the tick of the next bounce to see whether
            // they come together. Subtracting seen makes the test easier to pass the further off
            // he is.
            const int32_t bounce = ball->get_next_bounce_tick();
            int32_t ball_x = 0;
            int32_t ball_y = 0;
            int32_t height = 0;
            int32_t pace = 0;
            ball->get_position_at(ball_x, ball_y, height, pace, bounce);
            int32_t then_x = 0;
            int32_t then_y = 0;
            uint8_t action = 0;
            int16_t facing = 0;
            int32_t then_speed = 0;
            int32_t exertion = 0;
            candidate->get_plot_state(then_x, then_y, action, facing, then_speed, exertion, bounce);
            const int32_t meet = get_distance(then_x + direction_offset_x(facing, 15),
                                              then_y + direction_offset_y(facing, 15), ball_x, ball_y) -
                                 seen;
            const int32_t now_gap = get_distance(ahead_x, ahead_y, ball_x, ball_y);
            if ((meet < reach && meet < 2 * now_gap) || (meet < 150 && now_gap < 150))
                return candidate;
        } else if (chosen) {
            // With no ball to go by, being within 300 of both the goal and chosen is enough.
            if (get_distance(ahead_x, ahead_y, centre_x, chosen->get_attacked_goal_line()) < 300 &&
                get_distance(ahead_x, ahead_y, chosen->x, chosen->y) < 300)
                return candidate;
        }
    }
    return nullptr;
}
