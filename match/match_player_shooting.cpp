// The shot of the man on the ball: whether he weighs one at all, what it is worth against
// his other options, and, once it wins, its type, aim, strength and the error of its
// direction, written into the match's shot record and his decision.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns one ON_BALL_VALUES record into a shot in two passes that must run in order. weigh_shot
// fills in the accuracy, length, difficulty, keeper distance and score, and may shorten the goal
// distance; decide_shot then reads those same fields and goes on changing the accuracy as it
// works. Between the two, the caller can compare shot_score with the worth of other actions.
// decide_shot settles a type, builds the intended strike in a local SHOT_AIM, bends it by a drawn
// error and copies the result into the match's shot record and the player's decision. Most choices
// are draws against ratings, so the same position can give different shots.
constexpr int32_t shot_flags = 0x1 | 0x4 | 0x20 | 0x1000 | 0x2000;
constexpr int32_t free_kick_taker_flag = 0x80;
constexpr int32_t penalty_flag = 0x200;
constexpr int32_t move_on_flag = 0x1000;
constexpr int32_t overhead_flag = 0x2000;
constexpr int32_t wide_free_kick_kind = 7;
constexpr int32_t aim_clamp = 30;
// Wider than aim_clamp, so a curled effort may be aimed up to 39 from the centre, where overheads
// and undirected shots stay within 30.
constexpr int32_t curl_clamp = 39;
constexpr int32_t deviation_limit = 25;
// How far a shot struck off its line rises above its aim, for each degree of the error
// drawn: at 2 a shot that missed its line still dipped under the bar almost every time, so
// some 58 % of shots were on target where football's leagues have about a third.
constexpr int32_t rise_per_error = 24;
constexpr int32_t shot_move_flags = 16;

int16_t wrap(int32_t direction)
{
    // C++ keeps the sign of the left operand in a remainder, so 360 is added before the second
    // one: -30 stays -30, becomes 330 and is returned as 330. The result lies in 0 to 359 and fits
    // 16 bits.
    return static_cast<int16_t>(((direction % 360) + 360) % 360);
}

// The cube of a height, held within what a draw's bound can take.
int32_t lob_bound(int32_t ball_z, int32_t less)
{
    // The cube is taken in 64 bits because a height of 1300 would already overflow 32 before the
    // clamp could act. On the ground the bound is 200 less the allowance; at a height of 3 it is
    // (50 - 27) * 4 = 92. From 4 upwards it is negative.
    const int64_t z = ball_z;
    const int64_t bound = (50 - z * z * z) * 4 - less;
    return static_cast<int32_t>(std::clamp<int64_t>(bound, -1000000000, 1000000000));
}

bool is_make_sure(int32_t kind)
{
    return kind == ME_SHOT_TYPE_MAKE_SURE || kind == ME_HEADER_TYPE_MAKE_SURE;
}

// The aim, height, curl, length, lift and speed a type gives the shot.
struct SHOT_AIM
{
    // This is the intended point. The directional error goes into separate target values, so the
    // curl, foot and height rules still work from where he meant to put it.
    int32_t x = 0;
    int32_t y = 0;
    int32_t height = 0;
    int32_t curl = 0;
    int32_t distance = 0;
    int32_t lift = 0;
    int32_t speed = 0;
};

} // namespace

// Difficulty falls as the rating rises: 15 gives 6480 / 300 = 21. Ratings of 1 or less share the
// divisor 20, giving 324, which also keeps a zero rating from dividing by zero.
int32_t MATCH_PLAYER::get_penalty_difficulty(int32_t penalty_taking)
{
    return 6480 / (penalty_taking <= 1 ? 20 : 20 * penalty_taking);
}

// Returns true only when he has to turn towards goal first, in which case his decision is already
// written and there is no shot score. On false, shot_considered tells whether there is a shot to
// compare; shot_score is written only when the method runs to its end.
bool MATCH_PLAYER::weigh_shot(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    v.shot_considered = 0;
    if (!(on_ball_flags & shot_flags))
        return false;
    const int32_t pv = v.pressure_value;
    const int32_t goal_line = get_attacked_goal_line();
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    const bool free_kick_taker = (on_ball_flags & free_kick_taker_flag) != 0;
    const bool direct_free_kick = free_kick_taker && m.restart_kind == wide_free_kick_kind;
    // A reference, so the shortening further down changes goal_distance in the record too, and
    // decide_shot works with the shortened value.
    int32_t &gd = v.goal_distance;

    // Considered at once, or by how close he is and how he rolls.
    if (v.penalty || v.keeper_beaten || (on_ball_flags & move_on_flag) || (v.overhead && gd < 250) ||
        direct_free_kick) {
        v.shot_considered = 1;
    } else {
        // With no keeper the stand-off is 10000, which counts as far off his line and makes any
        // position within 249 a close chance.
        const int32_t k = keeper ? keeper->get_distance_to_own_goal() : 10000;
        if (k >= 121 && gd <= 249) {
            v.close = 1;
            v.shot_considered = 1;
        } else if (heading_contact) {
            const int32_t heading = roll_heading();
            v.shot_considered = gd < heading + roll_jumping() + 200;
        } else if (gd < (v.keeper_angle / 10 + v.creativity_roll + 35) * 10 &&
                   (std::max(gd * 2 / 5, 120) < k || !keeper || !keeper->is_on_pitch())) {
            v.close = 1;
            v.shot_considered = 1;
        } else if (gd < match_long_shots / 3 * 10 + 250) {
            v.shot_considered = 1;
        } else if (gd < (35 - random(35 - get_shot_accuracy(gd, true))) * 10) {
            v.shot_considered = 1;
        } else if (free_kick_taker && gd <= 2 * match_set_pieces + 250) {
            v.shot_considered = 1;
        } else {
            const int32_t r = random(has_instruction_40() ? 2 : 10);
            v.shot_considered = r < roll_flair() && gd < 400;
        }
    }
    v.chip_chance = v.close && v.creativity_roll != 0;

    // The keeper's distance, and the goal as near as he is.
    const int32_t g = keeper ? get_distance_to(keeper->x, keeper->y, true) : 10000;
    v.keeper_distance = g;
    // With the keeper nearer than half the way to goal, running on is worth at most 3000.
    if (g < gd / 2 && v.run_score >= 3000)
        v.run_score = 3000;
    if (!v.keeper_beaten && (through_on_goal_raw || (gd <= 219 && pv < 20)))
        gd = gd / 2 + g / 2;

    // Outpacing the last man.
    if (v.shot_considered && gd > 180 && !v.overhead && !heading_contact && !v.close && !v.penalty) {
        // The first draw can only succeed with a positive run score, and a score of 2000 or more
        // always passes it. The second favours him when the keeper is further away.
        const bool beat = random(2000) < v.run_score && random(200) < g;
        if (beat && through_on_goal_raw) {
            v.shot_considered = 0;
            // The score was positive to get here, so after the cap below it is exactly 7500, and
            // the shot is given up for the run.
            v.run_score += 7500;
        } else {
            const int16_t to_goal = get_direction_to(centre_x, goal_line);
            const MATCH_PLAYER *last = opposition ? opposition->deepest_player : nullptr;
            if (last && get_angle_difference(to_goal, attacks_up ? 0 : 180) <= 55) {
                // How far ahead he is looked for when matched against the last man. Pressure
                // shortens it in whole tens: at 37 it is 100 - 30 = 70.
                const int32_t step = 100 - pv / 10 * 10;
                const int32_t ahead = attacks_up ? y + step : y - step;
                const bool beyond = attacks_up ? last->y > ahead : last->y < ahead;
                // A last man further towards the goal than that point still has him covered, so
                // the race is not tried.
                if (!beyond) {
                    const int32_t r = last->roll_pace();
                    // Each 10 units between that point and the last man count as one point of
                    // pace: a pace roll of 12 with a gap of 40 beats any roll below 16.
                    if (v.pace_roll + std::abs(ahead - last->y) / 10 > r) {
                        v.run_score += 5000;
                        // Having won the race he shoots only if he is under some pressure and
                        // within 299; otherwise the raised run score stands alone.
                        v.shot_considered = pv >= 1 && gd <= 299;
                    }
                }
            }
        }
        v.run_score = std::min(v.run_score, 7500);
    }
    if (!v.shot_considered)
        return false;

    // The accuracy, the length with the angle and how hard the shot is.
    int32_t &accuracy = v.shot_accuracy;
    int32_t &length = v.shot_length;
    int32_t &difficulty = v.difficulty;
    accuracy = get_shot_accuracy(gd, true);
    if (v.penalty) {
        length = 180;
        difficulty = get_penalty_difficulty(match_penalty_taking);
    } else {
        if (v.overhead) {
            length = gd;
        } else {
            int16_t off = 0;
            // The arc in which he can shoot without turning grows with accuracy, to 140 at an
            // accuracy of 20. With the keeper beaten it is 180 whatever his accuracy.
            const int32_t arc = v.keeper_beaten ? 180 : 2 * accuracy + 100;
            const bool facing_goal = is_facing(centre_x, goal_line, arc, &off);
            // Drops the shot and returns false, so callers can return its result directly. Near
            // goal with a weak run score it also points the run at the middle of the goal, so he
            // has somewhere to go instead.
            const auto no_shot = [&]() {
                v.shot_considered = 0;
                if (gd <= 179 && v.run_score <= 1999) {
                    v.run_x = centre_x;
                    v.run_y = goal_line;
                    v.run_score = 3500 - 100 * gd;
                }
                return false;
            };
            if (facing_goal) {
                const int32_t t = std::abs(off);
                // The turn away from goal adds length by its square: 30 degrees add 30 units, 60
                // add 120. The length, not the plain distance, drives the difficulty.
                length = gd + t * t / 30;
                // From the corner zone a longer effort is more often dropped: a length of 175
                // fails half of the possible draws, and 350 or more fails them all.
                if (is_in_attacking_corner_zone() && !v.close && random(350) < length)
                    return no_shot();
            } else if (!heading_contact) {
                // Facing away and beyond 179 he does not shoot, unless the move-on flag is set.
                if (gd > 179 && !(on_ball_flags & move_on_flag))
                    return no_shot();
                // He turns to face the goal first.
                decision.action = ME_TURN_ON_BALL;
                decision.x = x;
                decision.y = y;
                decision.speed = -1;
                decision.move_flags = 128;
                const int32_t strength = roll_strength();
                const int32_t technique = roll_technique();
                // The turn gets its own detail value from rolls of strength, technique and
                // balance, and the early return skips all the shot scoring below.
                decision.detail = possession_score + 10 * (strength + technique + roll_balance());
                return true;
            } else {
                // A header needs no turn to face the goal; the angle only makes it longer, and so
                // harder.
                const int32_t t = get_angle_difference(direction, get_direction_to(centre_x, goal_line));
                length = gd + t * t / 30;
            }
        }
        int32_t divisor = 0;
        if (on_ball_flags & (penalty_flag | free_kick_taker_flag)) {
            // At a set piece pressure is left out and accuracy counts by its square, with 1 as the
            // floor to keep the division valid.
            divisor = std::max(accuracy * accuracy, 1);
        } else {
            const int32_t sum = -(pv / 20) - gd / 10 + 21;
            const int32_t q = sum > -20 ? sum : 1;
            // Under heavy pressure from afar both terms can fall below 0, and a divisor
            // under 1 would turn the hardest shot into the easiest.
            divisor = std::max({accuracy * 8 - pv, q, 1});
        }
        // Grows with the square of the length. At accuracy 10, pressure 30 and distance 200 the
        // divisor is 80 - 30 = 50, so a length of 230 gives 230 * 46 / 50 = 211.
        difficulty = length * (length / 5) / divisor;
    }
    // A possession score above 100 makes the shot easier and one below makes it harder: 120 takes
    // off 10 and 80 adds 10, before the random 20 either way.
    difficulty += (possession_score - 100) / -2 + random_between(-20, 20);
    // Close in, the difficulty shrinks in proportion to the distance, from 100 for headers and 180
    // for kicks: a kick from 90 keeps half.
    if (heading_contact && gd < 100)
        difficulty = gd * difficulty / 100;
    else if (!heading_contact && gd < 180)
        difficulty = gd * difficulty / 180;
    // The more accurate he is, the more often the difficulty is replaced by a draw below it. From
    // an accuracy of 60 this always happens.
    if (random(60) < accuracy)
        difficulty = random(difficulty);

    // The score.
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    int32_t score = 0;
    bool to_step_7 = false;
    if (v.penalty)
        score = 5000;
    if (v.keeper_beaten) {
        if (!v.penalty) {
            // The minimum matters when the difficulty is already negative: 80 becomes 20, but -20
            // stays -20 instead of rising to -5.
            difficulty = std::min(difficulty, difficulty / 4);
            score = 5000 - 30 * difficulty;
        }
        score = std::max(score + 2000, 5000 - 25 * pv);
        // The beaten-keeper branch has just added its own 2000, so the flag keeps the next block
        // from adding it again.
        to_step_7 = true;
    } else if (!v.penalty) {
        if (v.chip_chance) {
            // A flair of 15 gives 4000, cut to 1333 when he is through on goal and to 2000 when
            // only the raw flag is set.
            score = (100 * match_flair + 2500) / (through_on_goal ? 3 : through_on_goal_raw ? 2 : 1);
        } else {
            const int32_t r = random(20);
            bool sure = r < roll_flair();
            if (!sure) {
                const int32_t s = random(40);
                sure = s < get_shot_accuracy(gd, true);
            }
            if (sure)
                score = 4000 - 30 * random(difficulty);
            else
                score = 4000 - 30 * difficulty;
        }
    }
    if (!to_step_7) {
        // Accuracy sets the range that earns the full bonus: at 10 it reaches 280. Beyond it there
        // is only a chance of a floor, and only for lengths under 250.
        if (accuracy * 10 + 180 < gd) {
            if (length < 250) {
                const int32_t r = random(10);
                const int32_t s = random(pv - possession_score);
                if (s < r)
                    score = std::max(score, 5000 - 20 * length);
            }
        } else {
            const int32_t base = through_on_goal ? 2000 : through_on_goal_raw ? 3500 : 5000;
            score = std::max(score + 2000, base - 25 * pv);
        }
    }
    // A shorter length gives a higher floor: 8750 - 25 * 150 = 5000 at 150, and 0 at 350, where
    // the outer test stops it. Being through on goal halves it.
    if (!is_wide_of_area() && !heading_contact && length <= 350) {
        const int32_t r = random(5);
        const int32_t s = random(pv - accuracy);
        if (s < r) {
            const int32_t c = 8750 - 25 * length;
            score = std::max(score, through_on_goal ? c / 2 : c);
        }
    }
    // Difficulty and teamwork widen the draw, so a hard shot or a team player makes an impulsive
    // one rarer. The floor of 10000 comes before the weaker-foot scaling, which can still cut it.
    const int32_t restraint = random(difficulty + 50 * match_teamwork + 200);
    if (restraint < roll_flair()) {
        m.shot.on_impulse = 1;
        score = std::max(score, 10000);
    }
    // Applies only when neither post suits his stronger foot; a weaker-foot rating of 10 halves
    // the score. The floors that follow come after this step and so are not scaled down.
    if (!heading_contact && !check_striking_foot(get_far_post_x(), goal_line, nullptr) &&
        !check_striking_foot(get_near_post_x(), goal_line, nullptr))
        score = score * match_weaker_foot / 20;
    if (manager && manager->chasing_game)
        score = std::max(score, 100);
    if (direct_free_kick) {
        score = std::max(score, 8000);
    } else if (gd > 199 && !v.close) {
        // This gives a floor of just 100, so that a long shot stays possible without beating a
        // good alternative. Instruction 40 grants it without a draw, unless the teamwork roll is
        // 0.
        bool long_shot = false;
        if (roll_teamwork() == 0) {
            const int32_t r = random(15);
            long_shot = gd <= 300 && r < roll_long_shots();
        } else if (has_instruction_40()) {
            long_shot = true;
        } else if (gd <= 300) {
            const int32_t r = random(15);
            long_shot = r < roll_long_shots();
        }
        if (long_shot)
            score = std::max(score, 100);
    }
    const int32_t n = random_between(5, 10);
    const int32_t c = random(confidence);
    const int32_t shots = team && team->team_stats ? team->team_stats->shots : 0;
    // A speculative shot needs some pressure, a poor run score and no clear way through. It then
    // comes either from a team short of shots, fewer than 10 at minute 60 when n is 6, or on the
    // very tick he won the ball, through a confidence draw.
    if (pv != 0 && v.run_score < 2000 && !through_on_goal_raw &&
        ((!(manager && manager->under_pressure) && gd > 180 && shots < m.get_match_minute(0) / n) ||
         (possession_tick == m.now && n < c))) {
        const int32_t f = roll_flair();
        const int32_t value = 50 * f - gd;
        // The upper bound is kept at least one above the current score so that the range cannot
        // turn over when the score is already high.
        if (has_instruction_40() && f != 0 && gd <= 300)
            score = random_between(score, std::max(10000 - 5 * std::max(v.run_score, 0), score + 1));
        score = std::max(score, value);
    }
    if (on_ball_flags & (move_on_flag | overhead_flag))
        score = std::max(score, 1);
    if (pv > 15) {
        // Pressure pushes him to get rid of the ball. Pressure 25, confidence 10 and distance 200
        // give 10 * 30 * 5 - 2000 + 2500 = 2000; the raise stops at 3000.
        int32_t value = (pv - 15) * (confidence + 20) * 5 - 10 * gd + 2500;
        if (through_on_goal)
            value /= 3;
        else if (through_on_goal_raw)
            value /= 5;
        score = std::max(score, std::min(value, 3000));
    }
    v.shot_score = score;
    return false;
}

namespace {

// The point on the goal line either side of the centre that a power or placed shot goes
// for: the one further from the keeper's reach, unless his weaker foot would strike it.
int32_t choose_side_point(const MATCH_PLAYER &p, const ON_BALL_VALUES &v, int32_t accuracy, bool header)
{
    const int32_t line = p.get_attacked_goal_line();
    // The point lies 30 from the centre, or 38 when the accuracy and pressure draws succeed and
    // the possession score beats a third draw.
    int32_t offset = 30;
    if (p.random(header ? 20 : 25) < accuracy) {
        const int32_t c = p.random(header ? 25 : 20);
        if (v.pressure_value < c)
            offset = p.random_between(-200, 200) < p.possession_score ? 38 : 30;
    }
    const int32_t left = p.centre_x - offset;
    const int32_t right = p.centre_x + offset;
    const MATCH_PLAYER *keeper = p.get_opposing_keeper();
    // Without a keeper the centre of the goal stands in for him, so the angles are still defined.
    const int16_t to_keeper =
        keeper ? p.get_direction_to(keeper->x, keeper->y) : p.get_direction_to(p.centre_x, line);
    const int32_t u = get_angle_difference(p.get_direction_to(left, line), to_keeper);
    const int32_t w = get_angle_difference(p.get_direction_to(right, line), to_keeper);
    // The side with the larger angle from the keeper wins, and on a tie the point nearer to him
    // across the pitch. A header returns here because the foot has no say in it.
    if (header)
        return w < u || (w == u && std::abs(p.x + offset - p.centre_x) < std::abs(p.x - offset - p.centre_x))
                   ? left
                   : right;
    const int32_t weaker = p.match_weaker_foot;
    // The freer side is kept if his stronger foot suits it, or if its lead in degrees exceeds 20
    // less the weaker-foot rating. With a rating of 12 a lead of 9 is enough; with a lead of 8 he
    // goes for the other side.
    if (w < u || (w == u && std::abs(p.x + offset - p.centre_x) < std::abs(p.x - offset - p.centre_x))) {
        if (p.check_striking_foot(left, line, nullptr) || w + 20 < u + weaker)
            return left;
        return right;
    }
    if (p.check_striking_foot(right, line, nullptr) || u + 20 < w + weaker)
        return right;
    return left;
}

} // namespace

// Expects weigh_shot to have filled v. Types take their cost from accuracy after using it for
// speed, and the error step near the end works from what is left, so the order of the steps
// matters.
void MATCH_PLAYER::decide_shot(ON_BALL_VALUES &v)
{
    MATCH &m = *match;
    const int32_t pv = v.pressure_value;
    const int32_t gd = v.goal_distance;
    const int32_t g = v.keeper_distance;
    const int32_t a = v.keeper_angle;
    const int32_t line = get_attacked_goal_line();
    const MATCH_PLAYER *keeper = get_opposing_keeper();
    int32_t &accuracy = v.shot_accuracy;

    // 1. What the moment adds to his accuracy.
    if (pv < 10 && random(pv) < accuracy)
        accuracy += 10 - random(pv) / 2;
    const int32_t lucky = random(500);
    if (lucky < random(possession_score))
        accuracy += 5;
    if (through_on_goal) {
        const int32_t q = gd / 16;
        // The bonus is 15 close in and falls to 3 from a distance of 256. At 160 it is 18 - 10 =
        // 8, so an accuracy of 5 becomes the larger of 13 and 16.
        const int32_t t = q >= 16 ? 3 : q > 2 ? 18 - q : 15;
        accuracy = std::max(accuracy + t, 2 * t);
    }

    // 2. The type.
    int32_t kind = m.shot.kind;
    bool typed = true;
    if (v.penalty) {
        // From an accuracy of 10 the default penalty can no longer come up.
        if (random(10) < accuracy) {
            static constexpr int32_t kinds[] = {ME_SHOT_TYPE_PENALTY_POWER, ME_SHOT_TYPE_PENALTY_PLACED,
                                                ME_SHOT_TYPE_PENALTY_WRONG_WAY};
            kind = kinds[random(3)];
        } else {
            kind = ME_SHOT_TYPE_PENALTY_DEFAULT;
        }
    } else if (on_ball_flags & free_kick_taker_flag) {
        kind = ME_SHOT_TYPE_FREE_KICK;
    } else if (current.action == ME_DIVE_TO_HEAD_BALL) {
        kind = ME_SHOT_TYPE_DIVING_HEADER;
    } else if (v.overhead) {
        kind = ME_SHOT_TYPE_BICYCLE_KICK;
    } else {
        typed = false;
    }
    if (!typed) {
        // How much of the goal distance the keeper angle must exceed. A keeper 99 or more away
        // asks for half of it; one at 40 asks for 45 + 50 = 95 percent. Kicks use a third of this
        // figure.
        const int32_t near = (g > 99 ? 50 : (7500 - 75 * g) / 100 + 50) * gd;
        if (heading_contact && gd <= 100 && (v.keeper_beaten || near / 100 < a)) {
            kind = ME_HEADER_TYPE_MAKE_SURE;
            typed = true;
        } else if (!heading_contact &&
                   (gd < accuracy + 80 ||
                    ((gd < 181 || v.close) && (v.keeper_beaten || near / 300 < a || gd / 10 < a)))) {
            kind = ME_SHOT_TYPE_MAKE_SURE;
            typed = true;
        }
    }
    if (!typed) {
        const int32_t w = v.chip_chance ? -10 : v.close ? 0 : v.keeper_off_line ? 2 : 5;
        if (w < get_shot_accuracy(gd, true) && (v.decisions_roll != 0 || pv < 2 * match_technique) &&
            !v.shot_at_pass_target) {
            bool geometry = v.keeper_off_line && !v.keeper_beaten && !heading_contact && keeper;
            // A lob needs a keeper who is off his line and not yet beaten, and a ball played with
            // the foot. The test for a keeper comes last here, and the block below relies on it to
            // use the pointer.
            if (geometry) {
                const int32_t keeper_to_goal = keeper->get_distance_to_own_goal();
                const bool out = 2 * keeper_to_goal / 3 < 3 * m.ball_z + keeper->ball_distance ||
                                 keeper->ball_distance > 49;
                const bool between = (x < centre_x && keeper->x > x && keeper->x < centre_x) ||
                                     (x > centre_x && keeper->x < x && keeper->x > centre_x);
                geometry = out && (std::abs(keeper->x - centre_x) <= 30 || between);
            }
            // A smaller bound makes the lob easier to pull off. With the ball on the ground it is
            // 5 for a chip and 20 when close, against 200 otherwise, and the draw must fall below
            // the technique roll.
            const int32_t t8 = random(lob_bound(m.ball_z, v.chip_chance ? 195 : v.close ? 180 : 0));
            bool lob = geometry && (v.decisions_roll != 0 || v.chip_chance);
            if (lob && !v.chip_chance && !(keeper && keeper->get_distance_to_own_goal() > 180))
                lob = roll_flair() != 0;
            lob = lob && t8 < v.technique_roll && (v.chip_chance || v.anticipation_roll != 0);
            if (lob) {
                kind = ME_SHOT_TYPE_LOB;
                typed = true;
            }
        }
    }
    if (!typed) {
        // A wide keeper angle also counts as close from here on. It is stored in v because the
        // curl step further down reads it again.
        v.close = v.close || a > 45;
        const bool close = v.close;
        if (heading_contact) {
            if (close && accuracy != 0) {
                kind = ME_SHOT_TYPE_HEADER_PLACED;
            } else {
                const int32_t u = random(1000 - accuracy * accuracy);
                if (u < random_percent(m.ball_pace)) {
                    const int32_t r = random(20);
                    // The smaller the keeper angle, the more often the header goes for power.
                    if (random(a) < r) {
                        kind = ME_SHOT_TYPE_HEADER_POWER;
                    } else {
                        const int32_t hard = random(v.difficulty);
                        if (hard < random(1000 - accuracy * accuracy))
                            kind = ME_SHOT_TYPE_HEADER_PLACED;
                    }
                } else if (pv < random(a + accuracy * accuracy / 5)) {
                    kind = ME_SHOT_TYPE_HEADER_PLACED;
                }
            }
        } else if (close && accuracy != 0) {
            kind = ME_SHOT_TYPE_PLACED;
        } else if (v.keeper_off_line && accuracy != 0 && v.decisions_roll != 0 && pv < a) {
            kind = ME_SHOT_TYPE_PLACED;
        } else {
            const int32_t c = v.technique_roll * roll_flair();
            // find_curl_target comes last because it fills the target and foot in v; it runs only
            // after the range and skill tests pass. A technique roll of 12 and a flair roll of 10
            // pass 120 of the 200 possible draws.
            if (gd > 120 && random(200) < c && find_curl_target(v.curl_target_x, v.curl_left_foot)) {
                kind = ME_SHOT_TYPE_CURLED_EFFORT;
            } else {
                const int32_t r = random(20);
                bool power = random(a) < r;
                if (power) {
                    // Power must also be earned by accuracy times a strength roll: 10 * 12 passes
                    // for draws below 120.
                    const int32_t s = random(200);
                    power = s < accuracy * roll_strength();
                }
                if (power)
                    kind = ME_SHOT_TYPE_POWER;
                else if (pv < random(accuracy * accuracy / 5 + a))
                    kind = ME_SHOT_TYPE_PLACED;
            }
        }
    }
    m.shot.kind = kind;

    // The aim and strength of the type.
    SHOT_AIM aim;
    aim.y = line;
    const auto distance_to_aim = [&]() { return get_distance_to(aim.x, aim.y, true); };
    const auto clamp_x = [&](int32_t at_x, int32_t limit) {
        return std::clamp(at_x, centre_x - limit, centre_x + limit);
    };
    const auto small_curl = [&]() { return random_between(-2, 2); };
    // Gives real curl only when the ball is below a height of 3. With a technique roll of 12 it
    // yields 4 for a power shot and 6 for a placed one, replacing the small curl set before it.
    const auto flair_touch = [&](int32_t times, int32_t over) {
        const int32_t r = random(10);
        if (r <= roll_flair() && m.ball_z < 3)
            aim.curl = v.technique_roll * times / over;
    };
    const auto low_lift = [&]() { return random(6) - 1; };
    // Moves the aim to a point along the same line, no further away than the given reach. It has
    // to run before the distance is measured, or that would still be the distance to the old aim.
    const auto along_to_aim = [&](int32_t reach) {
        const int16_t way = get_direction_to(aim.x, aim.y);
        const int32_t length = std::min(gd, reach);
        aim.x = x + direction_offset_x(way, length);
        aim.y = y + direction_offset_y(way, length);
    };
    // The smallest of three limits: accuracy, the pace the ball came in with (at least 200), and
    // 500. A slow cross therefore holds a header to 200 however accurate he is.
    const auto header_speed = [&]() {
        return std::min({10 * accuracy + random_between_percent(300, 400), std::max(m.ball_pace, 200), 500});
    };
    const int32_t weaker = match_weaker_foot;
    switch (kind) {
    case ME_SHOT_TYPE_POWER: {
        if (accuracy < random(20)) {
            aim.x = centre_x;
        } else {
            const int32_t side = choose_side_point(*this, v, accuracy, false);
            // Any point from the centre out to the chosen side will do, so power gives less
            // certain placement than a placed shot, which takes the side point itself.
            aim.x = random_between(std::min(centre_x, side) - 1, std::max(centre_x, side) + 1);
        }
        aim.height = 5 + random(15);
        aim.curl = small_curl();
        flair_touch(11, 30);
        aim.distance = get_distance_to(centre_x, line, true);
        aim.lift = 0;
        aim.speed = random_between_percent(3 * accuracy + 650, 850);
        accuracy = std::max(accuracy - 2, 0);
        break;
    }
    case ME_SHOT_TYPE_PLACED: {
        aim.x = choose_side_point(*this, v, accuracy, false);
        aim.height = random(10);
        aim.curl = small_curl();
        flair_touch(1, 2);
        aim.distance = distance_to_aim();
        aim.lift = low_lift();
        const int32_t h = random_between_percent(300, 400) + 12 * accuracy;
        const int32_t floor = aim.distance / 2 + 250;
        // The floor makes sure a long placed shot is not too soft: at a distance of 300 it is 400.
        // The cap of 650 applies only to the accuracy-based speed.
        aim.speed = h >= floor ? std::min(h, 650) : floor;
        accuracy = std::max(accuracy - 2, 0);
        break;
    }
    case ME_SHOT_TYPE_LOB: {
        aim.x = centre_x;
        if ((v.decisions_roll != 0 && v.difficulty < 5 * roll_finishing()) ||
            !check_striking_foot(centre_x, line, nullptr)) {
            if (keeper && keeper->x > centre_x && check_striking_foot(centre_x - 30, line, nullptr))
                aim.x = centre_x - 30;
            else if (check_striking_foot(centre_x + 30, line, nullptr))
                aim.x = centre_x + 30;
        }
        aim.height = 10;
        aim.curl = small_curl();
        flair_touch(1, 3);
        aim.distance = distance_to_aim();
        aim.lift = random_between(10, 15);
        if (!((through_on_goal && pv < 2 * match_technique) ||
              (through_on_goal_raw && pv < match_technique)) &&
            random(m.ball_z) == 0) {
            const int32_t k = random(100000);
            bool loft = k >= roll_flair();
            if (!loft) {
                random(100);
                loft = random(100) >= v.technique_roll;
            }
            // Lofting lowers the lift here: a technique roll of 15 turns a lift of 14 into 7, and
            // the result does not go below 6.
            if (loft)
                aim.lift = std::max(v.technique_roll * aim.lift / 30, 6);
            if (m.ball_z == 0)
                aim.lift = std::min(aim.lift, match_technique / 4 + 7);
        }
        aim.speed = random_between_percent(-100, 100) + v.shot_length / 4 + 280;
        accuracy = std::max(accuracy - 10, 0);
        break;
    }
    case ME_SHOT_TYPE_FREE_KICK: {
        const int32_t post = random(3) != 0 ? get_near_post_x() : get_far_post_x();
        // Nine tenths of the way from the centre to the post drawn, so the aim stays inside the
        // frame.
        aim.x = (9 * post + centre_x) / 10;
        aim.height = random(26);
        aim.curl = v.technique_roll / 2;
        aim.distance = distance_to_aim();
        aim.lift = 1 + random(accuracy / 3 + 2);
        aim.speed = std::min(random_between_percent(300, 400) + 16 * accuracy, 750);
        accuracy = std::max(accuracy - 5, 0);
        break;
    }
    case ME_SHOT_TYPE_BICYCLE_KICK: {
        // He strikes it over his head, so the line to goal is projected from behind him, opposite
        // to the way he faces.
        aim.x = clamp_x(x + direction_offset_x(wrap(direction + 180), gd), aim_clamp);
        along_to_aim(200);
        aim.height = random(20);
        aim.curl = small_curl();
        aim.distance = distance_to_aim();
        aim.lift = low_lift();
        aim.speed = std::min(10 * accuracy + random_between_percent(300, 500), 600);
        accuracy = std::max(accuracy - 15, 0);
        break;
    }
    case ME_SHOT_TYPE_HEADER_DEFAULT:
    case ME_SHOT_TYPE_HEADER_PLACED:
    case ME_SHOT_TYPE_HEADER_POWER:
    case ME_SHOT_TYPE_DIVING_HEADER: {
        const bool placed =
            kind == ME_SHOT_TYPE_HEADER_PLACED || (kind == ME_SHOT_TYPE_DIVING_HEADER && accuracy > 20);
        if (kind == ME_SHOT_TYPE_HEADER_DEFAULT)
            aim.x = clamp_x(x + direction_offset_x(direction, gd), aim_clamp);
        else if (placed)
            aim.x = choose_side_point(*this, v, accuracy, true);
        else
            aim.x = centre_x;
        along_to_aim(150);
        aim.height = 0;
        aim.curl = small_curl();
        aim.distance = distance_to_aim();
        if (kind == ME_SHOT_TYPE_HEADER_DEFAULT || placed) {
            aim.lift = low_lift();
            aim.speed = header_speed();
        } else {
            aim.lift = -1;
            aim.speed = std::min({random_between_percent(m.ball_pace, m.ball_pace + 100) + 10 * accuracy,
                                  std::max(m.ball_pace + 100, 300), 600});
        }
        break;
    }
    case ME_SHOT_TYPE_PENALTY_POWER:
        aim.x = centre_x + random_between(-40, 40);
        aim.height = 20 + random_between(-5, 5);
        aim.curl = 0;
        aim.distance = distance_to_aim();
        aim.lift = 0;
        aim.speed = 3 * accuracy + 750;
        break;
    case ME_SHOT_TYPE_PENALTY_PLACED:
        aim.x = random(2) == 0 ? centre_x + 38 : centre_x - 38;
        aim.height = random(10);
        aim.curl = v.technique_roll / 4;
        aim.distance = distance_to_aim();
        aim.lift = low_lift();
        aim.speed = std::clamp(random_between_percent(300, 400) + 14 * accuracy + 140, 450, 650);
        break;
    case ME_SHOT_TYPE_PENALTY_WRONG_WAY:
        aim.x = centre_x + random_between(-40, 40);
        aim.height = random(20);
        aim.curl = v.technique_roll / 4;
        aim.distance = distance_to_aim();
        aim.lift = low_lift();
        aim.speed = std::clamp(random_between_percent(300, 400) + 14 * accuracy + 140, 500, 650);
        break;
    case ME_SHOT_TYPE_PENALTY_DEFAULT: {
        const int32_t r = random(5);
        // Draws of 0 and 1 go left and 2 and 3 go right, both 30 from the centre; a 4 lands
        // anywhere in between.
        aim.x = r == 4 ? centre_x + random_between(-30, 30) : r >= 2 ? centre_x + 30 : centre_x - 30;
        aim.height = random(20);
        aim.curl = v.technique_roll / 5;
        aim.distance = distance_to_aim();
        aim.lift = 6 + random(3);
        aim.speed = std::clamp(random_between_percent(300, 400) + 20 * accuracy + 200, 500, 700);
        break;
    }
    case ME_SHOT_TYPE_CURLED_EFFORT:
        aim.x = clamp_x(v.curl_target_x, curl_clamp);
        aim.height = 10 + random(10);
        aim.curl = match_technique / 3 + 5;
        aim.distance = distance_to_aim();
        aim.lift = 1 + random(6);
        aim.speed = std::min(random_between_percent(3 * accuracy + 500, 750), 600);
        accuracy = std::max(accuracy - 2, 0);
        break;
    case ME_SHOT_TYPE_MAKE_SURE:
    case ME_HEADER_TYPE_MAKE_SURE:
        accuracy = std::max(accuracy, 20);
        aim.x = centre_x;
        // The aim point lies 20 past the goal line in the direction of attack, so the distance and
        // the error are worked out to a point beyond the line.
        aim.y = attacks_up ? line + 20 : line - 20;
        aim.height = random(10);
        aim.curl = small_curl();
        aim.distance = distance_to_aim();
        aim.lift = random(3) - 1;
        aim.speed = random_between_percent(150, 300) + 10 * accuracy;
        break;
    default:
        // Reuses the kick already worked out for the pass target, so m.kick has to be filled
        // before this flag is set.
        if (v.shot_at_pass_target) {
            const KICK_DECISION &k = m.kick;
            aim.x = k.target_x;
            aim.y = k.target_y;
            aim.height = k.arrival_height;
            aim.curl = k.curl;
            aim.distance = k.distance;
            aim.lift = k.lift;
            aim.speed = k.speed;
        } else {
            aim.x = clamp_x(x + direction_offset_x(direction, gd), aim_clamp);
            aim.height = random(20);
            aim.curl = small_curl();
            flair_touch(11, 30);
            aim.distance = distance_to_aim();
            aim.lift = low_lift();
            aim.speed = std::clamp(20 * accuracy + random_between_percent(300, 400), 500, 600);
        }
        break;
    }

    // Finishing: the lift for the length, the weaker foot, the speed off the ball and the
    // curl's side.
    aim.lift = std::max(aim.lift, aim.distance / 300);
    // The curl target came with its foot, so the side is taken from there rather than asked of
    // check_striking_foot, and the two foot ratings decide whether it is the weaker one.
    if (kind == ME_SHOT_TYPE_CURLED_EFFORT) {
        m.shot.weak_side = v.curl_left_foot;
        const bool weak =
            m.shot.weak_side ? match_left_foot < match_right_foot : match_right_foot < match_left_foot;
        if (weak) {
            accuracy = std::max(accuracy + 2 * weaker - 40, 0);
            const int32_t foot = m.shot.weak_side ? match_left_foot : match_right_foot;
            aim.curl = random_between(foot * aim.curl / 20, aim.curl);
        }
    } else {
        int32_t side = 0;
        const bool strong = check_striking_foot(aim.x, aim.y, &side);
        m.shot.weak_side = static_cast<uint8_t>(side);
        if (!strong) {
            // A weaker-foot rating of 10 costs 20 points of accuracy, and one of 20 costs nothing.
            accuracy = std::max(accuracy + 2 * weaker - 40, 0);
            aim.curl = random_between(weaker * aim.curl / 20 - 1, aim.curl);
            if (m.data_version > 103) {
                // With a rating of 12 a speed of 600 drops to 600 * 8 / 10 = 480, then gets back a
                // random part of the 120 lost.
                const int32_t slower = aim.speed * (weaker / 4 + 5) / 10;
                aim.speed = slower + random_percent(aim.speed - slower);
            }
        }
    }
    aim.speed = std::max(aim.speed, m.ball_pace - 100);
    // Until here the curl is a plain amount; the foot gives it its sign. The side limit below
    // depends on that sign and so has to follow.
    if (m.shot.weak_side)
        aim.curl = -aim.curl;
    if (aim.curl != 0 && !v.close && aim.speed < 750 && kind != ME_SHOT_TYPE_CURLED_EFFORT) {
        const bool far_side = attacks_up ? aim.x > centre_x : aim.x < centre_x;
        aim.curl = far_side ? std::max(aim.curl, -2) : std::min(aim.curl, 2);
    }
    aim.curl = std::clamp(aim.curl, -12, 12);

    // The error of the direction, kept within 25 degrees of the goal's centre.
    const int16_t to_goal = get_direction_to(centre_x, line);
    int32_t way = get_direction_to(aim.x, aim.y);
    // Accuracy counts by its square against the square of pressure. Accuracy 20, pressure 10 and
    // possession 150 give b = 600 - 400 = 200 and e = 25; from 200 out the reach is min(5 + 10, 35
    // - 25) = 10, which becomes the spread.
    const int32_t b = accuracy * accuracy * 3 / 2 - (pv + 10) * (pv + 10);
    const int32_t e_limit = v.penalty || pv == 0 || (through_on_goal_raw && pv < accuracy / 2) ? 35 : 30;
    const int32_t e = std::clamp((b + (20 * possession_score - 3000) / 5) / 8, 0, e_limit);
    const int32_t reach = std::min(pv / 2 + gd / 20, 35 - e);
    int32_t spread = std::max((gd - 300) / 20, reach);
    // With almost no accuracy the distance adds to the spread directly: at accuracy 0 a shot from
    // 250 gains 10, up to 35 in all.
    if (accuracy < 2)
        spread = std::clamp(spread + gd / (25 * accuracy + 25), 0, 35);
    if (is_make_sure(kind))
        spread = std::min(spread, pv / 10 + 5 + (gd > 200 ? (gd - 200) / 10 : 0));
    int32_t target_x = aim.x;
    int32_t target_y = aim.y;
    int32_t height = aim.height;
    if (spread > 0) {
        // One draw feeds both errors. What it takes goes into height further down and is
        // subtracted from the sideways spread, so a shot that climbs a lot strays less to the
        // side.
        const int32_t drawn = std::min(random(spread), gd / 10 + 10);
        if (accuracy != 0)
            spread = std::min(spread, std::max(50 - accuracy * 5 / 2, 1));
        if (gd <= 300) {
            spread = std::max(spread - drawn, 0);
        } else {
            // From beyond 300 only the part of the draw above this allowance is taken off the
            // spread. At 400 with accuracy 10 the allowance is 10, so a draw of 14 takes off 4.
            const int32_t beyond = (gd - 300) / std::max(accuracy, 1);
            if (drawn >= beyond)
                spread += beyond - drawn;
        }
        // The error leans to one side: a spread of 6 gives -7 to 3, mirrored to -3 to 7 when
        // weak_side is set. Other headers get an even -4 to 4.
        int32_t lo = -spread - 1;
        int32_t hi = spread / 3 + 1;
        if (m.shot.weak_side) {
            lo = -(spread / 3) - 1;
            hi = spread + 1;
        } else if (heading_contact) {
            lo = -(spread / 2) - 1;
            hi = spread / 2 + 1;
        }
        way += random_between(lo, hi);
        const int32_t off = std::clamp<int32_t>(get_signed_angle_difference(wrap(way), to_goal),
                                                -deviation_limit, deviation_limit);
        const int16_t shot_way = wrap(to_goal + off);
        target_x = x + direction_offset_x(shot_way, aim.distance);
        target_y = y + direction_offset_y(shot_way, aim.distance);
        if (drawn != 0) {
            // With a draw of 2 the rise is at most 52, and a distance of 200 limits it to 40 above
            // the aim. The final height is held between 0 and 50; with no error drawn the aimed
            // height stands.
            height = std::min(aim.height + random(rise_per_error * drawn + 5), aim.height + aim.distance / 5);
            height = std::clamp(height, 0, 50);
            target_y += random_between(-20, 20);
        }
    }

    // 5. A long shot goes a little harder.
    int32_t speed_out = aim.speed;
    if (gd > 300) {
        // w is never above the speed, so the blend keeps or lowers it. At 400 with accuracy 10, a
        // speed of 600 gives w = 550 at half weight and 575 in the end; from 500 out w counts in
        // full.
        const int32_t w = std::max(speed_out - 300, std::min(speed_out, 10 * accuracy + 450));
        const int32_t k = std::clamp((gd - 300) / 2, 0, 100);
        speed_out = (w * k + (100 - k) * speed_out) / 100;
    }

    m.shot.aim_x = target_x;
    m.shot.aim_y = target_y;
    m.shot.height = height;
    m.shot.distance = aim.distance;
    m.shot.lift = aim.lift;
    m.shot.speed = speed_out;
    m.shot.curl = aim.curl;
    // Measured to the final target, after the sideways error and the shift in y, so direction and
    // target agree. The recorded distance remains that of the intended aim.
    m.shot.direction = get_direction_to(target_x, target_y);
    decision.action = kind;
    decision.x = target_x;
    decision.y = target_y;
    decision.speed = -1;
    decision.move_flags = shot_move_flags;
    decision.detail = possession_score + 100;
}
