// The match loop: a call of run plays ticks of a prepared match in the order a replay
// depends on, since every part draws from the match's one generator. Most ticks only
// advance the clocks: figures and ball move along plots computed ahead, and the full work
// is done at decision ticks and at ticks a figure has marked.
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// The last stretch of a period in which the stoppage is announced, and the ticks a
// period stays open past a set piece still to be taken.
constexpr int32_t announcement_ticks = 320;
constexpr int32_t hold_open_ticks = 80;
constexpr int32_t ticks_per_minute = 320;
constexpr int32_t stoppage_event = 8641;
constexpr int32_t shoot_out_start_event = 8194;
constexpr int32_t shoot_out_goal_event = 8192;
constexpr int32_t shoot_out_miss_event = 8200;
constexpr int32_t kick_levels_event = 8197;
constexpr int32_t kick_wins_event = 8198;
constexpr int32_t penalty_run_up_event = 8063;
constexpr uint8_t shoot_out_scored_incident = 7;
constexpr uint8_t shoot_out_missed_incident = 8;
constexpr int32_t shoot_out_speed = 30;
// The mode-6 clock counts 480 ticks for each of its first values and 8 for each second.
constexpr int32_t time_unit_large = 480;
constexpr int32_t time_unit_small = 8;
// Nothing of a match goes on for more transitions than a match has periods.
constexpr int32_t transition_limit = 8;

enum TICK_OUTCOME { tick_goes_on = 0, tick_ends = 1, call_returns = 2 };

// The period a mode-6 call names: below 2 the first half, 2 the second, 3 the first half
// of extra time, 4 or more its second half.
int32_t named_period(int8_t period)
{
    return period < 2 ? 1 : (period > 4 ? 4 : period);
}

} // namespace

int32_t MATCH::run(int32_t mode, int8_t period, int8_t first, int8_t second, int32_t stop_tick)
{
    if (!usable) {
        report_error(true, "MATCH::run() - The match is not set up", 0);
        return 0;
    }
    // A decided match is not simulated again: its end steps would draw its closing figures
    // a second time.
    if (state_flags & (match_states::finished | match_states::abandoned))
        return 0;
    if (quick_simulation) {
        quick_simulate();
        return 0;
    }
    if (!started) {
        report_error(true, "MATCH::run() - The kick-off is not prepared", 0);
        return 0;
    }
    // However the call returns, the stoppage it ended on is noted for a watcher.
    struct STOPPAGE_NOTE
    {
        MATCH &match;
        uint32_t state_before;
        ~STOPPAGE_NOTE() { match.note_stoppage(state_before); }
    } stoppage_note{*this, state_flags};
    const int32_t start_tick = now;
    const int32_t start_clock = clock;
    const int32_t period_ticks = time_unit_large * first + time_unit_small * second;
    for (;;) {
        if (now >= tick_limit) {
            finish_at_tick_limit();
            return 0;
        }
        if (after_period_flag) {
            after_period_flag = 0;
            teams[1]->clear_period_flags();
            teams[0]->clear_period_flags();
        }
        const int32_t home_sum = teams[0]->get_position_checksum();
        const int32_t away_sum = teams[1]->get_position_checksum();
        state_checksum ^= home_sum ^ away_sum;
        if (mode == run_modes::while_timed && !(state_flags & match_states::timed_play))
            return 0;

        if (state_flags & (match_states::timed_play | match_states::timed_play_too)) {
            if (play_timed_tick(mode, period, period_ticks, start_clock) == call_returns)
                return 0;
        } else if (kick_off_argument != -1 && now >= next_decision_tick) {
            play_shoot_out_tick();
        }

        if (!(state_flags & (match_states::break_time | match_states::over)))
            ++clock;
        ++now;
        const int32_t played = now - start_tick;
        if (stop_tick != -1 && now >= stop_tick)
            return played;
        switch (mode) {
        case run_modes::one_tick:
            return played;
        case run_modes::forty_ticks:
            if (played >= 40)
                return played;
            break;
        case run_modes::step_ticks:
        case run_modes::skip_ticks:
            if (played >= 480)
                return played;
            break;
        case run_modes::for_a_time:
            if (get_period_number() == named_period(period) && clock - start_clock >= period_ticks)
                return played;
            break;
        case run_modes::to_kick_off:
            if (!(state_flags & match_states::break_time) || now > next_decision_tick - hold_open_ticks)
                return played;
            break;
        default:
            break;
        }
    }
}

int32_t MATCH::play_timed_tick(int32_t mode, int8_t period, int32_t period_ticks, int32_t start_clock)
{
    if (!pending_goal_side) {
        if (abandon_match() != abandon_reasons::none) {
            after_period_flag = 1;
            rate_match();
            return call_returns;
        }
        if (!stoppage_announced && now > period_end_tick - announcement_ticks &&
            !(state_flags & match_states::ball_in_play)) {
            stoppage_ticks = static_cast<int32_t>((stoppage_ticks + 160) / 480.0 * 480);
            stoppage_announced = 1;
            const bool normal_half = (state_flags & match_states::normal_time) &&
                                     (state_flags & (match_states::first_half | match_states::second_half));
            if (normal_half) {
                injury_minutes_shown = stoppage_ticks / ticks_per_minute;
                if (events_on && event_handler)
                    event_handler->raise_event(stoppage_event, 255, 255, 255, 255, injury_minutes_shown, 0);
            }
        }
    }

    int32_t end_tick = std::max({period_end_tick + stoppage_ticks, card_tick, card_queue_hold_ticks[1],
                                 card_queue_hold_ticks[0]});
    if (is_period_held_open())
        end_tick = std::max(end_tick, now + hold_open_ticks);
    // The player called over is shown his card before the period ends, however long after
    // the card tick the restart's next look comes: the kick-off after the break forgets
    // the offence, and the card with it.
    if (card_offender)
        end_tick = std::max(end_tick, now);
    // A penalty just taken keeps the period open until it has been dealt with.
    if (last_restart_kind == restart_kinds::penalty)
        end_tick = std::max(end_tick, last_restart_hold_tick);

    const bool golden_goal_in = (state_flags & match_states::golden_goal) && golden_goal_scored;
    if (now > end_tick || golden_goal_in || (state_flags & match_states::over)) {
        if (state_flags & match_states::over) {
            if (now < next_decision_tick)
                return tick_ends;
            state_flags |= match_states::finished;
            rate_match();
            after_period_flag = 1;
            ++now;
            return call_returns;
        }
        if (golden_goal_in && break_end_tick >= 0 && now < break_end_tick) {
            next_decision_tick = break_end_tick;
            return tick_ends;
        }
        const int32_t ended = get_period_number();
        const bool second = (state_flags & match_states::second_half) != 0;
        if (state_flags & match_states::normal_time)
            second ? end_normal_time() : end_first_half();
        else
            second ? end_extra_time() : end_extra_time_first_half();
        after_period_flag = 1;
        if (state_flags & match_states::over) {
            after_period_flag = 0;
            return tick_ends;
        }
        // The next full tick of work is the kick-off after the break.
        if (state_flags & match_states::break_time)
            next_decision_tick = break_end_tick;
        bool goes_on = false;
        if (mode == run_modes::while_timed)
            goes_on = (state_flags & match_states::timed_play) != 0;
        else if (mode == run_modes::run_through)
            goes_on = true;
        else if (mode == run_modes::for_a_time)
            goes_on = !(ended == named_period(period) && (clock - start_clock) * 3 >= period_ticks * 2);
        if (goes_on)
            return tick_ends;
        ++now;
        return call_returns;
    }

    apply_tactic_changes();
    if (kick_off_argument == -1)
        return tick_ends;

    const int32_t out_tick = balls[0]->out_of_play_tick;
    const bool marked = get_tick_mark(now) != 0;
    // A ball that never leaves play has no out-of-play tick to come before.
    const bool before_out = out_tick < 0 || now < out_tick - 1;
    if (skip_flag && before_out && now != expected_reception_tick && now != attempt_tick && !marked &&
        now % 5 != 0) {
        const bool receiver_due = expected_receiver && expected_receiver->plot_end_tick <= expected_reception_tick;
        const bool attempt_due = attempt_player && attempt_player->plot_end_tick <= attempt_tick &&
                                 attempt_player->current.action != 420;
        if (!receiver_due && !attempt_due)
            return tick_ends;
    }

    if (now < next_decision_tick) {
        if ((state_flags & match_states::break_time) || pending_goal_side || !marked)
            return tick_ends;
    } else if (pending_goal_side) {
        pending_goal_side->remove_goal();
    }

    skip_flag = 0;
    if (state_flags & match_states::break_time) {
        ++break_count;
        begin_phase(match_phases::kick_off);
        teams[0]->manager->update_attacking_bias();
        teams[1]->manager->update_attacking_bias();
        teams[0]->manager->setup_markers();
        teams[1]->manager->setup_markers();
        kick_off_ready = 1;
    }
    if (!(state_flags & match_states::timed_play))
        return tick_ends;
    play_in_play_work();
    return tick_goes_on;
}

bool MATCH::set_piece_holds_period(const MATCH_TEAM *side) const
{
    // A side ahead on aggregate, or level and ahead on away goals, is not waited for.
    if (!side)
        return true;
    const int32_t own = get_total(side->is_away);
    const int32_t other = get_total(1 - side->is_away);
    if (own > other)
        return false;
    if (own == other && side->counts_away_goals() &&
        get_away_goals(side->is_away) > get_away_goals(1 - side->is_away))
        return false;
    return true;
}

bool MATCH::is_period_held_open() const
{
    if (state_flags & match_states::period_held_open)
        return true;
    const MATCH_PLAYER *holder = ball_player;
    if ((restart_kind == restart_kinds::penalty && set_piece_taker) || (holder && holder->takes_penalty))
        return true;
    if (state_flags & match_states::set_piece_hold_off)
        return false;
    const uint32_t flags = holder ? static_cast<uint32_t>(holder->on_ball_flags) : 0;
    bool set_piece = false;
    switch (restart_kind) {
    case restart_kinds::corner:
    case 9:
    case 10:
        set_piece = set_piece_taker || (flags & 0xC0) != 0;
        break;
    case 7:
    case 8:
        set_piece = set_piece_taker || (flags & 0x80) != 0;
        break;
    default:
        break;
    }
    return set_piece && set_piece_holds_period(restart_side);
}

void MATCH::rate_match()
{
    rate_players();
    rate_teams();
}

void MATCH::finish_at_tick_limit()
{
    report_error(true, "MATCH::run() - The match reached its last tick and was ended", 0);
    if (state_flags & (match_states::shoot_out_running | match_states::shoot_out_over)) {
        if (state_flags & match_states::shoot_out_running)
            play_quick_shoot_out_kicks(teams[0]->period_goals[MATCH_TEAM::period_goal_points - 1],
                                       teams[1]->period_goals[MATCH_TEAM::period_goal_points - 1],
                                       shoot_out_kicking_side);
        end_shoot_out();
    } else {
        for (int32_t i = 0; i < transition_limit && !(state_flags & match_states::over); ++i) {
            if (state_flags & match_states::shoot_out) {
                play_quick_shoot_out();
                end_shoot_out();
                break;
            }
            const bool second = (state_flags & match_states::second_half) != 0;
            if (state_flags & match_states::normal_time)
                second ? end_normal_time() : end_first_half();
            else if (state_flags & match_states::extra_time)
                second ? end_extra_time() : end_extra_time_first_half();
            else
                break;
        }
    }
    state_flags |= match_states::finished;
    after_period_flag = 1;
    rate_match();
}

// ---- The shoot-out ----

void MATCH::play_shoot_out_tick()
{
    MATCH_BALL &ball = *balls[0];
    ball.mark_received();
    ball.get_position_now(ball_x, ball_y, ball_z, ball_pace);
    for (MATCH_TEAM *side : teams) {
        side->update_order();
        side->update_reference_all();
    }
    accounted_tick = now;

    if (state_flags & match_states::shoot_out) {
        if (events_on && event_handler)
            event_handler->raise_event(shoot_out_start_event, 255, 255, 255, 255, 0, 0);
        for (MATCH_TEAM *side : teams)
            side->period_goals[MATCH_TEAM::period_goal_points - 1] = 0;
        shoot_out_at_high_end = random.get_number(2) > 0 ? 1 : 0;
        shoot_out_ready_tick = now;
        teams[0]->line_up_shoot_out();
        teams[1]->line_up_shoot_out();
        penalty_spot_x = stadium->centre_x;
        penalty_spot_y = shoot_out_at_high_end ? stadium->length - 120 : 120;
        shoot_out_kicking_side = first_kicker_side == 1 ? 1 : 0;
        previous_taker = nullptr;
        kick_goalkeeper = nullptr;
        referee->plot_path(penalty_spot_x - 100, penalty_spot_y, shoot_out_speed, 0, -1, 0);
        next_kick_due = 1;
        next_decision_tick = now + 1;
        state_flags = (state_flags & ~match_states::shoot_out) | match_states::shoot_out_running;
        return;
    }

    if (state_flags & match_states::shoot_out_running) {
        if (next_kick_due) {
            set_up_next_kick();
            return;
        }
        MATCH_PLAYER *taker = previous_taker;
        MATCH_PLAYER *keeper = kick_goalkeeper;
        int32_t at_x = ball_x;
        int32_t at_y = ball_y;
        const int32_t code = ball.clip_to_pitch(at_x, at_y);
        // A keeper's parry makes him the last toucher; a keeper who holds the ball gained it
        // last, as the taker did on his run-up.
        const MATCH_PLAYER *touched_last = last_toucher ? last_toucher : last_ball_player;
        const bool frame_hit = code == 0 && now == ball.frame_hit_tick && !ball.out && !ball.scoring_side;
        // A kick struck while the ball was not in play crosses no line the clip can see;
        // its plot still says where it went, and the kick is decided once it is there.
        const bool gone_unseen = code == 0 && !(state_flags & match_states::ball_in_play) && ball.out &&
                                 ball.out_of_play_tick >= 0 && now >= ball.out_of_play_tick;
        if (code == 4 || code == 5 || (gone_unseen && ball.scoring_side)) {
            decide_shoot_out_kick(true, false);
        } else if ((code >= 1 && code <= 3) || gone_unseen) {
            decide_shoot_out_kick(false, true);
        } else if (frame_hit || (touched_last && touched_last != taker && !ball.scoring_side)) {
            decide_shoot_out_kick(false, false);
        } else {
            if (taker)
                taker->move_step();
            if (keeper)
                keeper->move_step();
            if (taker && now >= taker->next_decision_tick && now >= ball.plot_end_tick) {
                // His run-up gives him the ball: from then on his decision is due at each
                // of his decision ticks, to step up and then to kick.
                if (taker->has_ball) {
                    taker->think();
                    if (keeper)
                        keeper->decide_goalkeeper();
                    taker->action();
                    if (keeper)
                        keeper->action();
                } else if (taker == set_piece_taker) {
                    const MATCH_TEAM &own = *taker->team;
                    const MATCH_TEAM &other = *own.other_side;
                    const int32_t own_goals = own.period_goals[MATCH_TEAM::period_goal_points - 1];
                    const int32_t other_goals = other.period_goals[MATCH_TEAM::period_goal_points - 1];
                    int32_t event_id = penalty_run_up_event;
                    if (own_goals + own.shoot_out_kicks_left == other_goals)
                        event_id = kick_levels_event;
                    else if (own_goals + 1 > other_goals + other.shoot_out_kicks_left)
                        event_id = kick_wins_event;
                    taker->raise_event(event_id, 0, 0);
                    taker->prepare_set_piece(event_id == penalty_run_up_event ? 0 : 1);
                    // As a restart in play: the ball is his and in play, so the lines it
                    // crosses decide the kick.
                    resume_play();
                } else if (keeper) {
                    keeper->decide_goalkeeper();
                    keeper->action();
                }
            } else if (keeper && now < ball.plot_end_tick && now >= keeper->next_decision_tick) {
                keeper->decide_goalkeeper();
                keeper->action();
            }
        }
        return;
    }

    if (state_flags & match_states::shoot_out_over) {
        after_period_flag = 1;
        end_shoot_out();
        rate_match();
    }
}

void MATCH::decide_shoot_out_kick(bool scored, bool commentary)
{
    MATCH_PLAYER *taker = previous_taker;
    MATCH_PLAYER *keeper = kick_goalkeeper;
    MATCH_TEAM *side = taker ? taker->team : teams[1 - shoot_out_kicking_side];
    const uint8_t minute = static_cast<uint8_t>(std::clamp(get_minute(clock), 0, 255));
    const uint8_t player = taker ? taker->team_list_index : 255;
    if (scored) {
        stats->add_incident(static_cast<uint8_t>(side->is_away), player, shoot_out_scored_incident, minute, now, -1,
                            -1);
        if (taker)
            taker->raise_event(shoot_out_goal_event, 0, 0);
        uint8_t &goals = side->period_goals[MATCH_TEAM::period_goal_points - 1];
        ++goals;
        SIDE_RESULT &result = side->is_away ? stats->result.away : stats->result.home;
        result.shootout_goals = static_cast<int8_t>(goals);
        if (side->team_stats)
            ++side->team_stats->shoot_out_goals;
    } else {
        stats->add_incident(static_cast<uint8_t>(side->is_away), player, shoot_out_missed_incident, minute, now, -1,
                            -1);
        if (taker) {
            taker->raise_event(shoot_out_miss_event, 0, 0);
            const MATCH_PLAYER *touched_last = last_toucher ? last_toucher : last_ball_player;
            if (commentary && touched_last == taker && events_on)
                taker->raise_event(get_miss_event(true), 0, 0);
        }
    }
    if (side->shoot_out_kicks_left > 0)
        --side->shoot_out_kicks_left;

    const int32_t home = teams[0]->period_goals[MATCH_TEAM::period_goal_points - 1];
    const int32_t away = teams[1]->period_goals[MATCH_TEAM::period_goal_points - 1];
    MATCH_TEAM *winners = nullptr;
    if (home > away + teams[1]->shoot_out_kicks_left)
        winners = teams[0];
    else if (away > home + teams[0]->shoot_out_kicks_left)
        winners = teams[1];
    if (winners) {
        winners->celebrate_victory(scored ? static_cast<MATCH_PERSON *>(taker) : keeper);
        state_flags = (state_flags & ~match_states::shoot_out_running) | match_states::shoot_out_over;
        next_decision_tick = break_end_tick;
        return;
    }
    next_kick_due = 1;
    next_decision_tick = balls[0]->get_flight_end_tick() + 8;
}

void MATCH::set_up_next_kick()
{
    last_toucher = nullptr;
    last_ball_player = nullptr;
    int32_t earliest = std::max(now, shoot_out_ready_tick);
    if (MATCH_PLAYER *before = previous_taker) {
        const MATCH_TEAM &own = *before->team;
        const int32_t across = random.get_number(200) - 100;
        const int32_t along = random.get_number(200) - 100;
        const int32_t end = before->plot_path(own.waiting_x + across, own.waiting_y + along, shoot_out_speed, 0, -1, 0);
        earliest = std::max(earliest, end - 40);
        if (MATCH_PLAYER *keeper = kick_goalkeeper) {
            const int32_t towards_low_x = random.get_number(2) != 0;
            const int32_t spot_x = stadium->centre_x + (towards_low_x ? -300 : 300);
            const int32_t spot_y = keeper->y * 2 / 3 + stadium->centre_y / 3;
            const int32_t keeper_end = keeper->plot_path(spot_x, spot_y, shoot_out_speed, 0, -1, 0);
            earliest = std::max(earliest, keeper_end - 24);
        }
    }
    begin_phase(match_phases::penalty);
    restart_kind = restart_kinds::penalty;

    MATCH_TEAM &side = *teams[shoot_out_kicking_side];
    MATCH_PLAYER *taker = nullptr;
    if (side.shoot_out_taker_count > 0) {
        if (side.next_shoot_out_taker < 0 || side.next_shoot_out_taker >= side.shoot_out_taker_count)
            side.next_shoot_out_taker = 0;
        taker = side.shoot_out_takers[side.next_shoot_out_taker];
        side.next_shoot_out_taker = (side.next_shoot_out_taker + 1) % side.shoot_out_taker_count;
    }
    shoot_out_kicking_side = 1 - shoot_out_kicking_side;
    if (teams[0]->shoot_out_kicks_left == 0 && teams[1]->shoot_out_kicks_left == 0) {
        teams[0]->shoot_out_kicks_left = 1;
        teams[1]->shoot_out_kicks_left = 1;
    }

    possession_side = restart_side = &side;
    // The spot is the restart's: the taker's run-up and the ball at his feet are reckoned
    // from it.
    restart_x = penalty_spot_x;
    restart_y = penalty_spot_y;
    balls[0]->place(penalty_spot_x, penalty_spot_y, 0);
    // Nobody is on the ball lying on the spot: the keeper who held the last kick would
    // keep his mark of having it, and a taker so marked thinks on the ball at once where
    // his run-up is due, the run-up that puts the ball in play.
    for (MATCH_TEAM *each : teams)
        for (MATCH_PLAYER *player : each->squad)
            if (player)
                player->has_ball = 0;
    ball_player = nullptr;
    set_piece_taker = taker;
    MATCH_PLAYER *keeper = side.other_side ? side.other_side->get_goalkeeper() : nullptr;
    if (taker)
        earliest = std::max(earliest, taker->plot_path(penalty_spot_x, penalty_spot_y, taker->get_walking_speed(),
                                                       0, -1, 0));
    int32_t keeper_end = earliest;
    if (keeper) {
        const int32_t goal_y = shoot_out_at_high_end ? stadium->length - 1 : 0;
        keeper_end = keeper->plot_path(stadium->centre_x, goal_y, shoot_out_speed, 0, -1, 0);
    }
    next_decision_tick = std::max(earliest, keeper_end);
    forget_restart_links();
    next_kick_due = 0;
    previous_taker = taker;
    kick_goalkeeper = keeper;
}
