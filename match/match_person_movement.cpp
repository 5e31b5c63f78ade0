// How a figure runs: a decision to go somewhere is planned at once into the plot, tick by
// tick. The figure turns towards the facing it is to end with, speeds up to a top speed
// that tiredness, that facing and its attributes allow, pays for the run in exertion,
// arrives and turns on the spot. Positions are stepped in 14-bit fixed point.
#include "match/match_person.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/person_pos_container.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A run's positions in fixed point, as its straight stretches are kept in the plot.
constexpr int32_t fixed_shift = PLOT_LINE::fixed_shift;
constexpr int32_t plot_entries = PERSON_POS_CONTAINER::entry_count;
// Bits that make a curved run or a turn by the stronger foot.
constexpr int32_t facing_goal_flags = run_flags::curve_to_attack | run_flags::curve_to_own_goal |
                                      run_flags::face_centre_spot | run_flags::face_along;
constexpr int32_t curved_flags = run_flags::curve_to_attack | run_flags::curve_to_own_goal;

int32_t fold(int32_t d)
{
    return geometry_tables::fold_degrees(d);
}

} // namespace

int32_t MATCH_PERSON::finish_run(int32_t base, int32_t offset, int32_t count)
{
    plot_start_tick = base;
    // A dry run appended near the table's end counts no further than the table.
    plot_end_tick = base + std::min(offset + count, plot_entries) - 1;
    ++plot_changes;
    return plot_end_tick;
}

int32_t MATCH_PERSON::plot_path(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags,
                                int32_t from_tick, uint8_t action, int32_t given_up_after)
{
    const bool dry = (flags & run_flags::dry_run) != 0;
    // A figure without a table plots nothing; a dry run from now still answers.
    if (!match || (!plot && (!dry || from_tick != -1)))
        return plot_end_tick;
    const int32_t now = match->now;
    // Only a player's figure is of the player kind.
    MATCH_PLAYER *player = figure_kind == figure_kinds::player ? static_cast<MATCH_PLAYER *>(this) : nullptr;
    const bool in_possession = player && match->ball_player == player;

    // 1. Where the run starts.
    int32_t start_x = x;
    int32_t start_y = y;
    int16_t facing = direction;
    int32_t start_speed = speed;
    int32_t offset = 0;
    int32_t base = now;
    if (from_tick != -1) {
        uint8_t start_action = 0;
        int32_t start_exertion = 0;
        int32_t plotted_speed = 0;
        get_plot_state(start_x, start_y, start_action, facing, plotted_speed, start_exertion, from_tick);
        // An appended run starts standing.
        start_speed = 0;
        base = plot_start_tick;
        offset = std::max(from_tick - plot_start_tick, 0);
    }
    const int32_t distance = get_distance(start_x, start_y, target_x, target_y);
    int16_t travel = 0;
    int16_t refined = 0;
    if (target_x == start_x && target_y == start_y) {
        travel = refined = get_direction(start_x, start_y, match->ball_x, match->ball_y);
    } else {
        travel = get_direction_with_alternative(start_x, start_y, target_x, target_y, refined);
        top_speed = std::max(top_speed, 20);
    }
    if (from_tick == -1 && speed != 0)
        start_speed = std::max(0, speed - 3 * get_angle_difference(travel, run_direction) / 2);

    // 2. What the run costs, and the exertion not yet charged goes onto the condition.
    int32_t per_tick = 0;
    if (!dry) {
        const int32_t tiredness = (recent_exertion - 1600) * 10 / 200;
        int32_t divisor = tiredness < 1 ? 2 * pace + 150 - hindrance
                                        : 2 * (pace - std::min(tiredness, 10)) + 150 - hindrance;
        // Hindrance beyond his pace would leave nothing to divide by.
        divisor = std::max(divisor, 1);
        const int32_t wind_angle = get_angle_difference(travel, match->wind_direction);
        per_tick = static_cast<int32_t>(std::trunc(double(top_speed) * 15.0 / divisor - stamina * 50 / 100)) +
                   match->exertion_modifier + (wind_angle * wind_angle / 1800 * match->weather[0]) / 4;
        per_tick = std::max(per_tick, 1);
        if (condition_fine - pending_exertion < 7000)
            pending_exertion /= 2;
        condition_fine -= pending_exertion;
        // Charged, it is no longer pending: a second plan in the same tick must not charge
        // it again, nor may his margin count it twice until the plot is next read.
        pending_exertion = 0;
        run_direction = travel;
    }

    // 3. A player running with the ball at his feet.
    const bool dribbling = in_possession &&
                           player->current.action != player_actions::step_back_to_take_set_piece &&
                           player->current.action != player_actions::step_up_to_take_set_piece;

    // 4. The facing at the end, every direction taken from the start.
    const auto towards = [&](int32_t to_x, int32_t to_y) {
        return get_direction(start_x, start_y, to_x, to_y);
    };
    const int32_t attacked_y = get_attacked_goal_line();
    const int32_t own_y = get_defended_goal_line();
    const int32_t foot_bias = player ? 2 * (player->right_foot - player->left_foot) : 0;
    int16_t end_facing_wanted = travel;
    bool facing_asked = true;
    if (flags & facing_goal_flags) {
        if (flags & run_flags::curve_to_own_goal)
            end_facing_wanted = towards(centre_x, own_y);
        else if (player && (flags & run_flags::face_along))
            end_facing_wanted = attacks_up ? 0 : 180;
        else if (flags & run_flags::face_centre_spot)
            end_facing_wanted = static_cast<int16_t>(fold(towards(centre_x, centre_y) + foot_bias));
        else if (player)
            end_facing_wanted = static_cast<int16_t>(
                fold(bisect_direction(towards(centre_x, attacked_y), attacks_up ? 0 : 180, 0) + foot_bias));
        else
            end_facing_wanted = towards(centre_x, attacked_y);
    } else if (flags & run_flags::half_way_to_goal) {
        end_facing_wanted = towards((match->ball_x + 3 * centre_x) / 4, (match->ball_y + 3 * attacked_y) / 4);
    } else if (flags & run_flags::face_ball) {
        end_facing_wanted = towards(match->ball_x, match->ball_y);
    } else if (flags & run_flags::face_restart_spot) {
        end_facing_wanted = towards(match->restart_x, match->restart_y);
    } else if (flags & run_flags::between_ball_and_own_goal) {
        end_facing_wanted = towards((match->ball_x + (target_x + centre_x) / 2 * 3) / 4,
                                    (match->ball_y + (target_y + own_y) / 2 * 3) / 4);
    } else if (flags & run_flags::bisect_spot_and_goal) {
        end_facing_wanted =
            bisect_direction(towards(match->restart_x, match->restart_y), towards(centre_x, attacked_y), 0);
    } else if (flags & run_flags::bisect_ball_and_attacked_goal) {
        end_facing_wanted =
            bisect_direction(towards(match->ball_x, match->ball_y), towards(centre_x, attacked_y), 0);
    } else if (flags & run_flags::bisect_ball_and_own_goal) {
        end_facing_wanted =
            bisect_direction(towards(match->ball_x, match->ball_y), towards(centre_x, own_y), 0);
    } else if (flags & run_flags::bisect_ball_and_target) {
        end_facing_wanted =
            bisect_direction(towards(match->ball_x, match->ball_y), towards(target_x, target_y), 0);
    } else if (flags & run_flags::bisect_ball_and_across) {
        end_facing_wanted = bisect_direction(towards(match->ball_x, match->ball_y), towards(centre_x, y), 0);
    } else if (flags & run_flags::keep_facing) {
        end_facing_wanted = direction;
    } else {
        facing_asked = false;
    }

    // 5, 6. Running with a facing away from the way he goes costs speed.
    if (facing_asked) {
        const int32_t off = get_angle_difference(end_facing_wanted, travel);
        top_speed = top_speed * std::min(90 + agility + balance - off / 9, 100) / 100;
    }
    top_speed = std::max(top_speed, 30);

    // 7. Which way he turns, and how far.
    int32_t sense = 1;
    int32_t turn = 0;
    if (player && (flags & facing_goal_flags)) {
        const int32_t weaker = player->weaker_foot;
        if (player->left_foot < player->right_foot) {
            sense = -1;
            turn = fold(facing - end_facing_wanted);
            if (turn > 250 - 3 * weaker) {
                sense = 1;
                turn = 360 - turn;
            }
        } else {
            turn = fold(end_facing_wanted - facing);
            if (turn > 280 - 5 * weaker) {
                sense = -1;
                turn = 360 - turn;
            }
        }
        if (flags & run_flags::long_way_round) {
            sense = -sense;
            turn = 360 - turn;
        }
    } else {
        turn = get_signed_angle_difference(end_facing_wanted, facing);
        sense = turn >= 0 ? 1 : -1;
        turn = std::abs(turn);
    }

    // 8. How fast he turns; turning costs too.
    int32_t rate = turn_rate;
    int16_t new_turn_sense = 0;
    if (turn != 0) {
        new_turn_sense = static_cast<int16_t>(sense);
        if (in_possession)
            rate = std::clamp(player->get_technique() * turn_rate / 45, turn_rate / 2, int32_t(turn_rate));
        if (!dry)
            per_tick += turn / 10;
    }
    // A figure that could not turn at all would never finish its turn.
    rate = std::max(rate, 1);

    // 9. The exertion each plotted tick records: more for a tired figure.
    int32_t plotted_exertion = 0;
    if (!dry) {
        const int64_t freshness =
            std::max<int64_t>((int64_t(condition_fine) - pending_exertion) / 2 + 500000, 1);
        plotted_exertion = static_cast<int32_t>(int64_t(per_tick) * 1000000 / freshness);
    }

    // 10-12. Side step, first speed and the way he goes, in fixed point.
    const int32_t side_step = std::clamp(20 - agility, 0, 20);
    // What each tick adds to his speed until the top: less while he turns.
    const int32_t speed_gain = (acceleration + 8) * 5;
    const int32_t turn_cap = 2 * (45 - 3 * agility);
    const int32_t straight_gain = (90 - std::min(0, turn_cap)) * speed_gain / 180;
    const int32_t first_speed = (90 - std::min(turn, 90)) * speed_gain / 180;
    int32_t v =
        top_speed < std::max(start_speed, first_speed) ? top_speed : std::max(start_speed, first_speed);
    int64_t vx = get_coarse_sine(travel);
    int64_t vy = get_coarse_cosine(travel);
    if (refined != travel && distance > 30) {
        vx = vx / 2 + get_coarse_sine(refined) / 2;
        vy = vy / 2 + get_coarse_cosine(refined) / 2;
    }
    int64_t fixed_x = int64_t(start_x) << fixed_shift;
    int64_t fixed_y = int64_t(start_y) << fixed_shift;

    // 13. However short the run, it takes a few ticks; it arrives 4 short of the target.
    const int32_t least = ((top_speed - v) / 10 + 160) * distance / (top_speed * 10);
    const int32_t minimum_ticks = least <= 40 ? least : (least < 120 ? 40 : least - 80);
    const int64_t arrival_squared = distance >= 5 ? int64_t(distance - 4) * (distance - 4) : 0;

    // 14. A ball about to go out of play stops the runs, not all on one tick.
    int32_t stop_tick = INT32_MAX;
    const MATCH_BALL *ball = match->balls[0];
    if ((match->state_flags & match_states::ball_in_play) &&
        !(match->state_flags & match_states::break_time) && !dry && !match->waiting_player && ball &&
        !ball->scoring_side && ball->frame_hit_tick == -1 && ball->out_of_play_tick != -1 &&
        ball->out_of_play_tick > now)
        stop_tick = ball->out_of_play_tick - 4 + travel % 8;

    const bool curved = (flags & curved_flags) != 0;
    // The entries from the run's first on are written again.
    if (!dry)
        plot->cut_line(offset);
    int32_t accumulated = 0;
    int32_t i = 0;
    int32_t at_x = start_x;
    int32_t at_y = start_y;
    bool top_reached = false;
    // Writes the entry for run tick i; false at the table's end.
    const auto write = [&](int32_t index, int32_t px, int32_t py, int32_t entry_speed, int16_t entry_facing,
                           int32_t entry_accumulated, int32_t entry_exertion) {
        if (index >= plot_entries)
            return false;
        PERSON_POS &entry = plot->entries[index];
        entry.x = px;
        entry.y = py;
        entry.action = action;
        entry.speed = entry_speed;
        entry.facing = entry_facing;
        entry.accumulated_exertion = entry_accumulated;
        entry.exertion = entry_exertion;
        return true;
    };
    // The run is cut at the table's end: the figure holds the last entry it has.
    const auto cut = [&]() {
        const int32_t last = std::min(offset + i, plot_entries) - 1;
        if (last < 0)
            return plot_end_tick;
        const PERSON_POS entry = plot->get(last);
        end_x = entry.x;
        end_y = entry.y;
        end_facing = entry.facing;
        end_speed = entry.speed;
        end_action = entry.action;
        turn_sense = new_turn_sense;
        plot_start_tick = base;
        plot_end_tick = base + last;
        ++plot_changes;
        return plot_end_tick;
    };
    const auto early_stop = [&]() {
        end_x = at_x;
        end_y = at_y;
        end_facing = facing;
        end_speed = v;
        end_action = action;
        if (!dry)
            turn_sense = new_turn_sense;
        return finish_run(base, offset, i);
    };

    // 15, 16. The run itself.
    for (;;) {
        if (!curved && turn == 0 && top_reached) {
            // From here on every tick adds the same step, and he only gets further from
            // the start: the tick he arrives is found by halving, and the ticks up to it
            // are one stretch of the plot, worked out as they are read. The run ends where
            // the tick by tick run would.
            const int64_t step_x = vx * v;
            const int64_t step_y = vy * v;
            const auto x_after = [&](int64_t k) {
                return static_cast<int32_t>((fixed_x + (k - i) * step_x) >> fixed_shift);
            };
            const auto y_after = [&](int64_t k) {
                return static_cast<int32_t>((fixed_y + (k - i) * step_y) >> fixed_shift);
            };
            const auto arrived_by = [&](int64_t k) {
                const int64_t dx = int64_t(x_after(k)) - start_x;
                const int64_t dy = int64_t(y_after(k)) - start_y;
                return dx * dx + dy * dy >= arrival_squared;
            };
            // The first tick whose entry cannot be had, the first tick of an early stop,
            // and the first tick he has arrived by.
            int64_t no_entry = dry ? std::min<int64_t>(plot_entries, int64_t(given_up_after) - now + 1)
                                   : int64_t(plot_entries) - offset;
            no_entry = std::max<int64_t>(no_entry, i);
            int64_t stop = stop_tick == INT32_MAX ? INT64_MAX : int64_t(stop_tick) - base - offset;
            if (flags & run_flags::sixteen_ticks)
                stop = std::min<int64_t>(stop, 16);
            stop = std::max<int64_t>(stop, i + 1);
            int64_t arrival = INT64_MAX;
            int64_t low = std::max<int64_t>(i + 1, minimum_ticks);
            int64_t high = std::min(stop, no_entry);
            if (low <= high && arrived_by(high)) {
                while (low < high) {
                    const int64_t middle = low + (high - low) / 2;
                    if (arrived_by(middle))
                        high = middle;
                    else
                        low = middle + 1;
                }
                arrival = low;
            }
            const int64_t end = std::min(stop, arrival);
            const auto last = static_cast<int32_t>(no_entry < end ? no_entry : end);
            if (!dry && last > i) {
                PLOT_LINE line;
                line.origin = line.first = offset + i;
                line.end = offset + last;
                line.fixed_x = fixed_x;
                line.fixed_y = fixed_y;
                line.step_x = step_x;
                line.step_y = step_y;
                line.speed = v;
                line.facing = facing;
                line.action = action;
                line.accumulated_exertion = accumulated;
                line.exertion_step = per_tick;
                line.exertion = plotted_exertion;
                plot->set_line(line);
                accumulated = static_cast<int32_t>(static_cast<uint32_t>(accumulated) +
                                                   static_cast<uint32_t>(int64_t(last - i) * per_tick));
            }
            at_x = x_after(last);
            at_y = y_after(last);
            fixed_x += (last - i) * step_x;
            fixed_y += (last - i) * step_y;
            i = last;
            if (no_entry < end)
                return dry ? now + i : cut();
            if (stop <= arrival)
                return early_stop();
            break;
        }
        if (!dry) {
            if (!write(offset + i, at_x, at_y, v, facing, accumulated, plotted_exertion))
                return cut();
            accumulated += per_tick;
        } else if (i >= plot_entries || now + i > given_up_after) {
            return now + i;
        }
        if (turn > 0) {
            const int32_t step = std::min(rate, turn);
            facing = static_cast<int16_t>(fold(facing + sense * step));
            turn -= step;
            if (curved) {
                // A curved run steps sideways while it turns and aims again at the target.
                const STEP_OFFSET &aside = get_long_step(facing, side_step);
                fixed_x += int64_t(aside.x) << fixed_shift;
                fixed_y += int64_t(aside.y) << fixed_shift;
                const int32_t now_x = static_cast<int32_t>(fixed_x >> fixed_shift);
                const int32_t now_y = static_cast<int32_t>(fixed_y >> fixed_shift);
                const int16_t aim = now_x == target_x && now_y == target_y
                                        ? get_direction(now_x, now_y, match->ball_x, match->ball_y)
                                        : get_direction(now_x, now_y, target_x, target_y);
                vx = get_coarse_sine(aim);
                vy = get_coarse_cosine(aim);
            }
        }
        fixed_x += vx * v;
        fixed_y += vy * v;
        at_x = static_cast<int32_t>(fixed_x >> fixed_shift);
        at_y = static_cast<int32_t>(fixed_y >> fixed_shift);
        if (!top_reached) {
            v += turn == 0 ? straight_gain : (90 - std::min(turn, turn_cap)) * speed_gain / 180;
            if (v >= top_speed) {
                v = top_speed;
                top_reached = true;
            }
        }
        ++i;
        if (base + offset + i >= stop_tick || ((flags & run_flags::sixteen_ticks) && i >= 16))
            return early_stop();
        const int64_t dx = int64_t(at_x) - start_x;
        const int64_t dy = int64_t(at_y) - start_y;
        if (i >= minimum_ticks && dx * dx + dy * dy >= arrival_squared)
            break;
    }

    // 18. Arrival.
    if (dry)
        return now + i;
    if (!dribbling) {
        if (!write(offset + i, target_x, target_y, v, facing, accumulated, plotted_exertion))
            return cut();
        accumulated += per_tick;
        ++i;
    }
    int16_t final_facing = end_facing_wanted;
    bool final_turn = true;
    const auto from_target = [&](int32_t to_x, int32_t to_y) {
        return get_direction(target_x, target_y, to_x, to_y);
    };
    if (flags & run_flags::turn_to_ball)
        final_facing = from_target(match->ball_x, match->ball_y);
    else if (flags & run_flags::turn_between_ball_and_goal)
        final_facing = from_target((match->ball_x + centre_x) / 2, (match->ball_y + attacked_y) / 2);
    else if (flags & run_flags::turn_between_spot_and_goal)
        final_facing = from_target((match->restart_x + centre_x) / 2, (match->restart_y + attacked_y) / 2);
    else if (flags & run_flags::turn_to_restart_spot)
        final_facing = from_target(match->restart_x, match->restart_y);
    else
        final_turn = false;
    if (final_turn) {
        turn = get_signed_angle_difference(final_facing, facing);
        sense = turn >= 0 ? 1 : -1;
        turn = std::abs(turn);
    }
    int32_t aside_x = 0;
    int32_t aside_y = 0;
    while (turn > 9) {
        if (curved) {
            const STEP_OFFSET &aside = get_long_step(facing, side_step);
            aside_x += aside.x;
            aside_y += aside.y;
        }
        const int32_t step = std::min(rate, turn);
        facing = static_cast<int16_t>(fold(facing + sense * step));
        accumulated += per_tick / 2;
        if (!write(offset + i, target_x + aside_x, target_y + aside_y, v, facing, accumulated, per_tick / 2))
            return cut();
        ++i;
        turn -= step;
    }
    if (turn != 0 && offset + i - 1 >= 0)
        plot->at(offset + i - 1).facing = final_facing;
    if (dribbling) {
        end_x = at_x;
        end_y = at_y;
    } else {
        end_x = target_x + aside_x;
        end_y = target_y + aside_y;
    }
    end_facing = final_facing;
    end_speed = v;
    end_action = action;
    turn_sense = new_turn_sense;
    return finish_run(base, offset, i);
}

int32_t MATCH_PERSON::extend_path(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags,
                                  uint8_t action)
{
    return plot_path(target_x, target_y, top_speed, flags, plot_end_tick, action);
}

int32_t MATCH_PERSON::estimate_arrival(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags)
{
    return plot_path(target_x, target_y, top_speed, flags | run_flags::dry_run, -1, 0);
}

int32_t MATCH_PERSON::estimate_arrival_by(int32_t target_x, int32_t target_y, int32_t top_speed, int32_t flags,
                                          int32_t latest)
{
    return plot_path(target_x, target_y, top_speed, flags | run_flags::dry_run, -1, 0, latest);
}

void MATCH_PERSON::set_plot_action(uint8_t code)
{
    end_action = code;
    if (plot && match)
        plot->at(std::clamp(match->now - plot_start_tick, 0, plot_entries - 1)).action = code;
}

void MATCH_PERSON::hold_position(int32_t count, uint8_t code)
{
    if (!plot)
        return;
    for (int32_t n = 0; n < count; ++n) {
        const int32_t last = plot_end_tick - plot_start_tick;
        // A full table holds the figure at its last entry.
        if (last < 0 || last + 1 >= plot_entries)
            return;
        PERSON_POS held = plot->get(last);
        held.action = code;
        plot->at(last + 1) = held;
        ++plot_end_tick;
        ++plot_changes;
    }
}

bool MATCH_PERSON::can_reach_in_time(int32_t to_x, int32_t to_y, int32_t tick, bool strict) const
{
    const int32_t need = get_reach_need(to_x, to_y, tick, get_direction_to(centre_x, get_attacked_goal_line()));
    return strict ? need < 10 : need < 30;
}

int32_t MATCH_PERSON::get_reach_need(int32_t to_x, int32_t to_y, int32_t tick, int16_t goal) const
{
    int32_t far = get_distance_to(to_x, to_y, true);
    const int16_t way = get_direction_to(to_x, to_y);
    const int32_t off_facing = get_angle_difference(direction, way);
    const int32_t off_goal = get_angle_difference(way, goal);
    const int32_t ticks_left = std::max(tick - (match ? match->now : 0), 1);
    const int32_t turn = std::max(std::min(int32_t(turn_rate), 40), 1);
    return (far + (off_goal + off_facing) * 15 / turn) / ticks_left;
}
