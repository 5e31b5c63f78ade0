// Running with the ball: how much a run is worth to the man on the ball, where it goes,
// the closing man he takes on, and the run decision itself when the run wins.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t run_move_flags = 16;
constexpr int32_t round_keeper_move_flags = 16 | 0x400;
// Compared with speed times possession_score: speed 200 at score -250 gives -50000 and falls below
// it, while -249 gives -49800 and doesn't. With a score of zero or more, a moving player can't
// fall below it.
constexpr int32_t blocked_speed_product = -49999;

} // namespace

// Fills run_score, run_x, run_y and beating for decide_run_with_ball, which reads the target back
// from v. The steps run in order and may overwrite one another: the space found in step 3 is
// weighed in step 4, can be replaced by a take-on in step 5, and is capped in step 6.
void MATCH_PLAYER::weigh_run_with_ball(ON_BALL_VALUES &v)
{
    // Cleared before any return, so each early exit below leaves a score of zero. run_x and run_y
    // aren't cleared here, so they mean something only once a step has set them.
    v.run_score = 0;
    v.beating = 0;
    v.saved_run_score = 0;
    v.run_kept = 0;
    if (!match)
        return;
    const int32_t pv = v.pressure_value;
    const int32_t dribble = v.dribble_roll;
    const int16_t up_field = attacks_up ? 0 : 180;
    const int32_t goal_line = get_attacked_goal_line();

    // When the run is weighed at all.
    if (v.shoot_out || heading_contact || ball_in_hands || v.facing_out)
        return;
    // The cheap tests stand before check_run_path, which walks the opponents and makes a decisions
    // roll of its own. The product is taken in 64 bits so it can't overflow.
    if (int64_t(speed) * possession_score < blocked_speed_product && v.goal_distance >= 351 &&
        check_run_path(-1, nullptr, false, 60) != 0 && v.decisions_roll != 0)
        return;
    if (is_goalkeeper() && pressure != 0 && v.decisions_roll != 0)
        return;
    if (!(on_ball_flags & 0x1) || (on_ball_flags & 0x1000))
        return;
    // 1. Near goal, not through and too slow for the pressure: the shot comes first.
    if (v.goal_distance <= 199 && !through_on_goal && acceleration * pace < pv && v.decisions_roll != 0)
        return;

    // 2. Keeping the run he is on.
    const int32_t nearest_gap = nearest_opponent ? get_distance(nearest_opponent->x, nearest_opponent->y,
                                                                match->ball_x, match->ball_y)
                                                 : 1000;
    // The path must be fresh and unfinished: one plotted at tick 100 can be kept up to tick 103,
    // and only before plot_end_tick. The gap is measured from the ball, not from the man, and
    // counts as 1000 when there is no nearest opponent.
    if ((current.action == ME_RUN_WITH_BALL || current.action == ME_CONTINUE_RUN_WITH_BALL) && !v.keeper_beaten &&
        nearest_gap > 30 && (possession_score > 0 || (v.decisions_roll == 0 && pv == 0)) &&
        match->now - 4 < plot_start_tick && match->now < plot_end_tick && !is_in_attacking_third() &&
        !is_in_defensive_third() && pv < dribble) {
        decision.action = ME_CONTINUE_RUN_WITH_BALL;
        decision.x = end_x;
        decision.y = end_y;
        decision.speed = speed;
        decision.move_flags = run_move_flags;
        decision.detail = 15 * dribble + possession_score - 300;
        // The decision is already filled in at this point, so the score stays zero and run_kept is
        // what marks the run as chosen.
        v.run_score = 0;
        v.run_x = end_x;
        v.run_y = end_y;
        v.run_kept = 1;
        return;
    }

    // 3. Space to run into.
    const int32_t d3 = dribble * dribble * dribble;
    const bool counter = team && team->counter_attacking;
    // The flair bonus: a teamwork roll, then a flair test (in the opposition half only when
    // asked) or a draw below the men near.
    const auto add_flair_bonus = [&](bool opposition_half_only) {
        // When the teamwork roll is zero the flair test is skipped and the divisor is drawn, so
        // the bonus can be larger. With a dribble roll of 10 and two men near, the tested bonus is
        // 1000 / 5 = 200, while the drawn one can reach 1000 / 3 = 333.
        if (random(match_teamwork + 2) != 0) {
            const int32_t draw = random(20);
            if (draw < roll_flair() && (!opposition_half_only || is_in_opposition_half()))
                v.run_score += d3 / (opponents_near + 3);
        } else {
            v.run_score += d3 / (random(opponents_near) + 3);
        }
    };
    const auto pushes_on = [&]() {
        // Leaves run_score at zero, so step 4 is skipped, but step 5 can still give the run a
        // score.
        if (std::abs(y - goal_line) <= 50)
            return;
        const int32_t l = roll_confidence();
        int32_t foot = 0;
        const int32_t towards = attacks_up ? 1 : -1;
        // The diagonal push needs every one of these to fail: close to goal, a low enough weaker
        // foot, through, and the goal on the wrong foot. Otherwise he pushes 60 straight up the
        // pitch.
        if (v.goal_distance > 179 || match_weaker_foot >= 20 - l ||
            !(through_on_goal || (through_on_goal_raw && pv <= 9)) || check_striking_foot(centre_x, goal_line, &foot)) {
            v.run_x = x;
            v.run_y = y + 60 * towards;
        } else {
            // The sideways step depends on both the foot rated 20 and the end attacked, because x
            // doesn't turn round with the teams: a right foot of 20 goes to x + 40 attacking up,
            // but to x - 40 attacking down unless the left is 20 as well.
            const bool strong_out = (match_right_foot == 20 && attacks_up) || (match_left_foot == 20 && !attacks_up);
            v.run_x = x + (strong_out ? 40 : -40);
            v.run_y = y + 20 * towards;
        }
        v.run_score = 3000;
        add_flair_bonus(false);
    };
    if (v.goal_distance > 150 && !ball_in_hands && (dribble != 0 || possession_score > 0 || pv < 50 || through_on_goal_raw)) {
        // The opposition's goal-side outfield man nearest the ball.
        const MATCH_PLAYER *goal_side_man = nullptr;
        // The count is clamped to the list's size, and the loop ends at the first man who fits.
        for (int32_t i = 0; opposition && i < std::clamp<int32_t>(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places) &&
                            !goal_side_man;
             ++i) {
            const MATCH_PLAYER *r = opposition->ball_order_list[i];
            if (r && r->goal_side && !r->is_goalkeeper())
                goal_side_man = r;
        }
        int32_t flags = 128;
        if (is_in_attacking_third() || counter ||
            (goal_side_man && get_distance(goal_side_man->x, goal_side_man->y, match->ball_x, match->ball_y) <= 100))
            flags = 0;
        // Bits 1 and 2 are set apart from the 128 chosen above. Bit 1 may be set again by the
        // confidence roll below, which is harmless because it is or-ed in; 1024 can be added
        // because nothing before it sets that bit.
        if (is_in_attacking_third() || pv == 0)
            flags |= 3;
        else if ((is_in_own_half() && is_wide_of_area()) || counter)
            flags |= 2;
        // Drawn in its own statement so that the draw comes before the confidence roll. A draw of
        // 12 against a confidence of 5 sets bit 1.
        const int32_t r = random(20);
        const int32_t c = roll_confidence();
        if (c < r)
            flags |= 1;
        if ((through_on_goal && is_in_attacking_third()) || (through_on_goal_raw && v.goal_distance < 180) ||
            is_point_in_attacking_six_yard_box(centre_x, match->ball_y))
            flags += 1024;
        int32_t s = 0;
        int32_t at_x = x;
        int32_t at_y = y;
        // The search starts from his own place, and run_x and run_y are written only when it
        // succeeds.
        if (find_space(at_x, at_y, &s, flags, -1, -1)) {
            v.run_x = at_x;
            v.run_y = at_y;
            // The added one keeps good space worth something on a dribble roll of zero. A roll of
            // 9 with a space value of 15 gives 10 * 15 * 20 = 3000.
            v.run_score = (dribble + 1) * s * 20;
            add_flair_bonus(true);
        } else if (through_on_goal_raw || (is_in_attacking_zone() &&
                                           random((is_in_attacking_third() || runs_with_ball_often()) ? 10 : 25) <
                                               dribble)) {
            // No space: a push towards the line, worth nothing within 50 of it, though the
            // closing man may still be taken on below.
            pushes_on();
        }
    }

    // 4. The run's worth, weighed.
    v.saved_run_score = v.run_score;
    // A run worth nothing skips the weighing, so the floors below can't turn it into a choice. The
    // score saved just above is still unweighed, and a take-on in step 5 starts from that one.
    if (v.run_score != 0) {
        int32_t &rs = v.run_score;
        if (!through_on_goal_raw && covered_teammate && covered_teammate->is_defensive_position() &&
            v.decisions_roll != 0 && is_point_in_opposition_half(v.run_x, v.run_y))
            rs -= 5000;
        if (possession_score < 0) {
            // possession_score is negative here, so this is a deduction that grows with pressure:
            // -200 at a pressure value of 20 takes off 400.
            rs += possession_score * pv / 10;
            if (!is_in_opposition_half() && is_defender()) {
                // With two men near and a decisions roll of 10 this takes off 2 * 370 = 740. If an
                // opponent is also within 30 of the ball in the defensive zone, another 740 + 500
                // goes, 1980 in all.
                rs -= opponents_near * (12 * v.decisions_roll + 250);
                if (nearest_gap <= 30 && is_in_defensive_zone())
                    rs -= opponents_near * (12 * v.decisions_roll + 250) + 500;
            }
        } else {
            rs += possession_score * dribble / 4;
        }
        // In his own area the score can't pass 200, whatever space was found; a pressure value of
        // 10 costs 1500 before that cap. Elsewhere the divisor is held at one or more, since a
        // dribble roll of 0 or 1 would halve to zero.
        if (is_in_own_area())
            rs = std::min(rs - 5 * pv * pv - 1000, 200);
        else if (!through_on_goal_raw)
            rs -= pv * pv / std::max(dribble / 2, 1);
        const bool facing_up = attacks_up ? (direction <= 90 || direction >= 270) : (direction >= 90 && direction <= 270);
        // A floor, set after the deductions so that it can undo them: rolls of 10 and 8 make an
        // unopposed run worth at least 1800. Only the adjustments below can still lower it.
        if (opponents_closing == 0 && !covered_teammate && !v.must_clear && facing_up)
            rs = std::max(rs, (dribble + v.pace_roll) * 100);
        if (is_in_opposition_half() && !covered_teammate && !through_on_goal_raw && random(match_teamwork + 2) != 0 &&
            runs_with_ball_often())
            rs = std::max(rs + 1000, 100 - 3 * pv);
        // The two adjustments that follow exclude each other: the 2000 for running backwards needs
        // a pressure value of zero, and the cap needs one that isn't. A dribble roll of 10 caps
        // the score at 2000.
        bool skip_cap = pv == 0;
        const bool behind = attacks_up ? v.run_y < y : v.run_y > y;
        if (behind && is_in_defensive_zone() && pv == 0)
            rs -= 2000;
        if (!skip_cap && !is_in_attacking_zone() && !counter)
            rs = std::min(rs, 150 * dribble + 500);
    }

    // 5. Taking the closing man on.
    const int32_t f = roll_flair();
    // Only a lone closing man is taken on; with two or more there is no candidate and the whole
    // step is skipped.
    const MATCH_PLAYER *o = opponents_closing == 1 ? closing_opponents[0] : nullptr;
    // The draw below 20 comes before the flair roll it is set against.
    const auto flair_beats_draw = [this]() {
        const int32_t draw = random(20);
        return draw < roll_flair();
    };
    // Needs no run_score, so a man without space to run into can still choose a take-on. The last
    // test widens with the square of the dribble roll: a roll of 10 lets the goal lie within an
    // arc argument of 140.
    if (o &&
        (!v.must_clear || (v.decisions_roll == 0 && v.creativity_roll == 0 && v.anticipation_roll == 0) ||
         v.decisions_roll < f || runs_with_ball_often()) &&
        (flair_beats_draw() || is_facing(centre_x, goal_line, dribble * dribble / 2 + 90, nullptr))) {
        const auto try_point = [&](int16_t way, int32_t px, int32_t py) {
            int32_t foot = 0;
            if (!check_striking_foot(px, py, &foot)) {
                random(20 - match_weaker_foot);
                if (roll_confidence() < match_weaker_foot)
                    return false;
            }
            // Keeps the point 10 inside the side lines and 20 inside the goal lines, before the
            // costlier path check.
            if (px < 10 || px > pitch_max_x - 10 || py < 20 || py > pitch_max_y - 20)
                return false;
            const int32_t desire = get_dribble_desire();
            const int32_t draw = random(5000);
            // bold is passed as check_run_path's cautious argument, which cuts the range at which
            // opponents block to a third. A keen dribbler therefore accepts tighter gaps; a desire
            // of 5000 or more beats every draw.
            const bool bold = (v.must_clear && !is_in_defensive_third() && is_attacking_position()) || draw < desire;
            // The man being beaten is left out of the check, or he would block the very run meant
            // to go past him.
            if (check_run_path(way, o, bold, 60) != 0)
                return false;
            v.beating = 1;
            decision.mark_index = static_cast<int8_t>(o->team_list_index);
            // Starts again from the score saved before step 4, so its deductions no longer count.
            // 500 is the least a take-on is worth, even where no space was found.
            v.run_score = std::max(v.saved_run_score, 500);
            v.run_x = px;
            v.run_y = py;
            return true;
        };
        const auto try_base = [&](int16_t base) {
            const int16_t to_o = get_direction_to(o->x, o->y);
            // The swing away from the man widens with his edge in pace: 16 against 10 gives 99
            // degrees, 10 against 14 gives 84.
            int32_t k = (o->pace - pace) * 3 / 2 + 90;
            const int32_t a = get_signed_angle_difference(to_o, base) + (attacks_up ? o->x - x : x - o->x);
            int32_t w = 30;
            // His foot balance is set against where the man stands relative to the base direction,
            // and both swings change sign together so that the two ways lie on the same side.
            if (match_right_foot - match_left_foot < a) {
                k = -k;
                w = -30;
            }
            const int16_t d1 = fold_direction(to_o + k);
            const int32_t p1x = x + direction_offset_x(d1, 75);
            const int32_t p1y = y + direction_offset_y(d1, 75);
            if (dribble > 5) {
                // The tighter way starts 30 off the man and each pass closes half the gap to the
                // wider one. From 30 towards 84 it goes 57, 70, 77 and stops, being within 10; the
                // count of 8 bounds the loop.
                int16_t d2 = fold_direction(to_o + w);
                // Bent back towards the first way while the man would see the second.
                for (int32_t n = 0; n < 8 && get_angle_difference(d2, d1) > 10 && o->is_facing(p1x, p1y, 180, nullptr); ++n)
                    d2 = fold_direction(d2 + get_signed_angle_difference(d1, d2) / 2);
                if (try_point(d2, x + direction_offset_x(d2, 75), y + direction_offset_y(d2, 75)))
                    return true;
            }
            return try_point(d1, p1x, p1y);
        };
        bool taken = false;
        // Going up the pitch is tried first, if he can turn that far: acceleration 12 and agility
        // 13 allow 55 degrees. If it is too far or both points fail, his present direction is
        // tried.
        if (get_angle_difference(direction, up_field) <= acceleration + agility + 30)
            taken = try_base(up_field);
        if (!taken)
            try_base(direction);
    }

    // 6. Heading away from goal.
    if (is_dribbling_ball_player() && !is_point_in_attacking_area(centre_x, y)) {
        const int16_t to_target = get_direction_to(v.run_x, v.run_y);
        const int32_t a = get_angle_difference(to_target, up_field);
        const int32_t b = get_angle_difference(to_target, get_direction_to(centre_x, goal_line));
        // Outside the attacking third, angles of 80 and 100 are enough, as they sum to 180. The
        // score is cut to 100, not zero, and this also applies to a take-on from step 5.
        if (((a > 90 && b > 90) || (!is_in_attacking_third() && a > 60 && b > 60 && a + b > 179)) && v.run_score > 99)
            v.run_score = 100;
    }
}

// Turns the target in v into a decision, so run_x and run_y must have been set first. It ends in
// one of four ways: rounding the keeper, carrying the ball, clearing it, or knocking it ahead.
void MATCH_PLAYER::decide_run_with_ball(const ON_BALL_VALUES &v)
{
    if (!match)
        return;
    const int32_t pv = v.pressure_value;
    const int32_t dribble = v.dribble_roll;
    const int32_t goal_line = get_attacked_goal_line();
    const int16_t way = get_direction_to(v.run_x, v.run_y);
    const bool counter = team && team->counter_attacking;
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const bool chasing = manager && manager->chasing_game;
    const bool under = manager && manager->under_pressure;
    const bool blocked_speed = int64_t(speed) * possession_score < blocked_speed_product;
    decision.move_flags = run_move_flags;

    // 1. Round the keeper.
    if (v.round_keeper) {
        decision.action = ME_ATTEMPT_TO_ROUND_KEEPER;
        decision.x = v.run_x;
        decision.y = v.run_y;
        decision.speed = get_sprinting_speed();
        decision.detail = 15 * dribble + possession_score - 300;
        decision.move_flags = round_keeper_move_flags;
        return;
    }
    // A target within 9 on both axes of where he is already heading counts as the same run, so
    // small shifts in the target don't start a new one.
    const auto keeps_target = [&](int32_t tx, int32_t ty) { return std::abs(end_x - tx) <= 9 && std::abs(end_y - ty) <= 9; };
    const auto plain_run = [&]() {
        decision.action = keeps_target(v.run_x, v.run_y) ? ME_CONTINUE_RUN_WITH_BALL : ME_RUN_WITH_BALL;
        decision.x = v.run_x;
        decision.y = v.run_y;
        // The slower runs use this term, while those at get_dribble_speed take 300 off instead of
        // 75. With a dribble roll of 10 that is 75 against -150.
        const int32_t c = 15 * dribble - 75;
        if (is_goalkeeper() && (is_in_defensive_third() || check_run_path(-1, nullptr, false, 60) != 0)) {
            decision.speed = get_slow_dribble_speed();
            decision.detail = possession_score + 5 * (3 * dribble - 15);
        } else if (counter || through_on_goal_raw) {
            decision.speed = get_dribble_speed();
            decision.detail = possession_score + 5 * (3 * dribble - 60);
        } else if (!chasing && (is_in_own_half() || (!is_attacking_position() && !is_in_defensive_zone()) ||
                                (pressure == 0 && under))) {
            decision.speed = get_slow_dribble_speed();
            decision.detail = possession_score + c;
        } else if (possession_score >= -200 || through_on_goal_raw || dribble < 11) {
            // A pressure value of 12 or more passes the first draw every time. The second protects
            // good dribblers: a roll of 8 with possession_score 50 makes 13, so only a draw of 14
            // or more slows him.
            if (random(12) < pv && dribble + possession_score / 10 < random(20)) {
                decision.speed = get_slow_dribble_speed();
                decision.detail = possession_score + c;
            } else {
                decision.speed = get_dribble_speed();
                decision.detail = possession_score - 300 + 15 * dribble;
            }
        } else {
            decision.speed = get_slow_dribble_speed();
            decision.detail = possession_score - 75 + 15 * dribble;
        }
    };

    // 2. The way ahead is his own half's or blocked: run, or knock it on.
    if (!v.beating && !blocked_speed && (is_in_defensive_third() || check_run_path(way, nullptr, false, 60) != 0)) {
        const int32_t nearest_gap = nearest_opponent ? get_distance(nearest_opponent->x, nearest_opponent->y,
                                                                    match->ball_x, match->ball_y)
                                                     : 1000;
        // Pressure makes him keep the ball close, but pace works against it: at pace 10 the draw
        // is below 100, so a pressure value of 30 holds him back about three times in ten.
        if ((is_in_defensive_third() && nearest_gap < 180 && v.decisions_roll != 0) || pv >= random(pace * pace)) {
            plain_run();
            return;
        }
        const int32_t cr = roll_creativity();
        if ((is_facing(v.run_x, v.run_y, 2 * cr + 45, nullptr) || dribble == 0) &&
            (v.goal_distance > 200 || is_wide_of_area())) {
            // How far the target is from goal, less the distance he must cover to reach it. A
            // target 200 from goal and 100 from him leaves 100, under 121, so he carries the ball
            // rather than knocking it on.
            const int32_t t = get_distance(v.run_x, v.run_y, centre_x, goal_line) - get_distance_to(v.run_x, v.run_y, true);
            const MATCH_PLAYER *keeper = get_opposing_keeper();
            if (t < 121 || (through_on_goal_raw && keeper && get_distance(keeper->x, keeper->y, x, y) <= 180) ||
                ((is_in_defensive_zone() || !is_facing(centre_x, goal_line, 60, nullptr)) && v.decisions_roll != 0 &&
                 !is_attacking_position())) {
                plain_run();
                return;
            }
            int32_t tx = v.run_x;
            int32_t ty = v.run_y;
            // A long knock is halved when it would be risky; the path is then checked towards the
            // shortened point, not the original one.
            if (get_distance(x, y, v.run_x, v.run_y) > 70 && (is_in_attacking_area() || pv != 0)) {
                tx = (x + v.run_x) / 2;
                ty = (y + v.run_y) / 2;
            }
            decision.x = tx;
            decision.y = ty;
            // A blocked way means he carries the ball, never slower than he is already moving;
            // only a free one lets him knock it ahead and sprint.
            if (check_run_path(get_direction_to(tx, ty), nullptr, false, 60) != 0) {
                decision.action = keeps_target(tx, ty) ? ME_CONTINUE_RUN_WITH_BALL : ME_RUN_WITH_BALL;
                const int32_t run_speed = (counter || through_on_goal_raw) ? get_dribble_speed() : get_slow_dribble_speed();
                decision.speed = std::max(run_speed, speed);
            } else {
                decision.action = ME_PLAY_BALL_AHEAD_AND_RUN_ONTO;
                decision.speed = get_sprinting_speed();
            }
            decision.detail = possession_score + 5 * (3 * dribble - 60);
            return;
        }
        plain_run();
        return;
    }

    // 3. A free way, a man being beaten, or no speed to keep it: clear, or play it ahead.
    if ((is_goalkeeper() || (v.must_clear && is_in_defensive_third())) && check_run_path(way, nullptr, false, 60) != 0 &&
        blocked_speed && (v.decisions_roll != 0 || v.anticipation_roll != 0)) {
        decide_clearance(true);
        return;
    }
    // Reached with a free way, a man to beat or a blocked speed. The ball goes 60 along the way to
    // the target, not to the target itself.
    decision.action = ME_PLAY_BALL_AHEAD_AND_RUN_ONTO;
    decision.x = x + direction_offset_x(way, 60);
    decision.y = y + direction_offset_y(way, 60);
    decision.detail = 15 * dribble + possession_score - 300;
    // The path is checked at speed 100, which looks further ahead than the checks at 60. If it is
    // blocked he eases off by 100, but not below jogging speed.
    if (!through_on_goal_raw && !v.beating && !chasing &&
        (is_in_own_half() || (!is_attacking_position() && !is_in_defensive_zone()) || (pressure == 0 && under)) &&
        check_run_path(way, nullptr, false, 100) != 0)
        decision.speed = std::max(get_jogging_speed(), speed - 100);
    else
        decision.speed = get_sprinting_speed();
}
