// Who decides when, who wins a ball two players go for, who fetches a ball that left play
// and how a restart is driven from the whistle to the kick. The players' own decisions
// are theirs; the match schedules them, settles their contests and brings the ball back.
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t fetching = 478;
constexpr int32_t lost_to_group_a = 602;
constexpr int32_t lost_to_group_b = 604;
constexpr int32_t beaten_by_goalkeeper = 605;
constexpr int32_t goalkeeper_claim = 902;
constexpr int32_t restart_awarded = 40;
constexpr int32_t restart_prepared = 1;
constexpr int32_t return_tag = 151;
constexpr int32_t longest_return = 600;
constexpr int32_t short_return = 200;
constexpr int32_t stepping_up_period = 6;
// How near a loose ball, or where its flight comes down, a man decides at every tick.
constexpr int32_t loose_ball_reach = 150;

bool is_stepping_up(int32_t action)
{
    return action == player_actions::step_back_to_take_set_piece ||
           action == player_actions::step_up_to_take_set_piece;
}

// Decisions that go for the ball.
bool goes_for_ball(int32_t code)
{
    return code == 100 || (code >= 102 && code <= 114) || (code >= 116 && code <= 124) ||
           (code >= 200 && code <= 203) || code == 205 || code == 206 || (code >= 212 && code <= 214) ||
           (code >= 300 && code <= 316) || code == 1000;
}

bool has_lost(int32_t code)
{
    return code == lost_to_group_a || code == lost_to_group_b || code == beaten_by_goalkeeper;
}

// Decisions that contest a ball another goes for: 1 group A, 2 group B, 0 neither.
int32_t contest_group(int32_t code)
{
    if (code == 500 || (code >= 801 && code <= 803))
        return 1;
    if ((code >= 501 && code <= 511) || code == 806 || (code >= 900 && code <= 902))
        return 2;
    return 0;
}

} // namespace

bool MATCH::select_deciding_players(bool something_happened)
{
    if (ball_player && is_stepping_up(ball_player->current.action) && ball_player->plot_end_tick > now &&
        now % stepping_up_period != 0)
        return false;
    phase_player_count = 0;
    int64_t sum_x = 0;
    int64_t sum_y = 0;
    int32_t outfield = 0;
    bool any_now = false;
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        for (MATCH_PLAYER *player : side->squad) {
            if (!player)
                continue;
            if (player->pitch_status == pitch_statuses::injured_on_pitch && player->exit_kind == 0 &&
                random.get_number(480) < now - player->next_decision_tick) {
                player->pitch_status = pitch_statuses::on_pitch;
                if (waiting_player == player)
                    waiting_player = nullptr;
                if (side->manager)
                    side->manager->injury_review = 0;
            }
            if (!player->is_on_pitch() ||
                (player->current.action == fetching && player->plot_end_tick > now))
                continue;
            if (!player->is_goalkeeper()) {
                sum_x += player->x;
                sum_y += player->y;
                ++outfield;
            }
            // A kept decision holds for this pass only, though nobody else decides in it:
            // kept again and again, a decision left due would never be taken.
            if (player->keeps_decision) {
                player->keeps_decision = 0;
                continue;
            }
            const int32_t due = schedule_player_decision(*player);
            if (due == now) {
                any_now = true;
                if (phase_player_count < phase_list_size)
                    phase_players[phase_player_count++] = player;
            }
        }
    }
    if (outfield > 0) {
        mean_x = static_cast<int32_t>(sum_x / outfield);
        mean_y = static_cast<int32_t>(sum_y / outfield);
    }
    const bool taker_alone = phase_player_count == 1 && phase_players[0] == set_piece_taker;
    if (taker_alone || any_now)
        return true;
    // A line crossed, a whistle or a kick-off to take is work though nobody decides: the
    // restart it brings is awarded and driven (a second half's kick-off would wait for ever).
    return something_happened;
}

bool MATCH::is_near_loose_ball(const MATCH_PLAYER &player) const
{
    // A ball in play that nobody holds is anybody's: the men near it, or near where its
    // flight comes down, meet it or deny it, and a plan made before its last bounce or
    // touch sends them where it no longer goes. So they look at every tick the match works
    // on, while those further off keep their own time.
    if (ball_player || !(state_flags & match_states::ball_in_play))
        return false;
    if (player.ball_distance <= loose_ball_reach)
        return true;
    const MATCH_BALL &ball = *balls[0];
    if (ball.first_landing_tick <= now)
        return false;
    int32_t land_x = 0;
    int32_t land_y = 0;
    int32_t land_height = 0;
    int32_t land_pace = 0;
    ball.get_position_at(land_x, land_y, land_height, land_pace, ball.first_landing_tick);
    return get_distance(player.x, player.y, land_x, land_y) <= loose_ball_reach;
}

int32_t MATCH::schedule_player_decision(MATCH_PLAYER &player)
{
    // A player decides again when his decision comes due, held or not (a hold only keeps
    // him from deciding sooner). One who may decide sooner does so when the ball was
    // played since the last look or lies loose near him; a goalkeeper facing a ball from
    // his opponents reacts after his own delay.
    const MATCH_BALL &ball = *balls[0];
    const bool shot_at = shooter && shooter->team != player.team;
    const bool goal_bound = ball.scoring_side && ball.scoring_side != player.team;
    if (!player.is_goalkeeper() || !(shot_at || goal_bound)) {
        if (player.next_decision_tick <= now)
            return now;
        // A run for the ball, to cut it off or up with the line is no exception: the ball
        // played since the last look was played after he planned it, and whether he runs on
        // or plans again is his own decision's (he carries on only to a ball not played
        // since). Left to run out, he would chase a point the ball no longer comes to while
        // its receiver turned or shot past him.
        // The look is his own: a pass in which he kept his decision was no look, and the
        // ball played before it still hurries him at the next. A man who has not yet thought
        // has no plan for it to hurry.
        const bool ball_played = player.last_look_tick >= 0 && ball.plot_start_tick >= player.last_look_tick &&
                                 ball.plot_start_tick <= now;
        if (player.may_decide_early && !player.is_doing_action_479() && (ball_played || is_near_loose_ball(player)))
            return now;
        return -1;
    }
    const int32_t r = player.get_reaction();
    int32_t u = random.get_number(r + 2);
    u = u * random.get_number(r + 2) / 5 + 1;
    if (shooter) {
        if (shot.kind >= 312 && shot.kind <= 315) {
            u = random.get_number(u);
        } else {
            const int32_t q = shot.value;
            if (random.get_number(75) < q * q)
                u = random.get_number(u);
            if (shot.kind == 303) {
                const int32_t first = random.get_number(100);
                if (first < random.get_number(shooter->get_finesse() + 2))
                    u = random.get_number(u);
            }
        }
    } else if (MATCH_PLAYER *credited = last_toucher; credited && credited->team != player.team) {
        // The ball is on its way in without a recorded shot: the last toucher's shot. A
        // ball already in the net after a goal is out of play, its shot counted when it was
        // struck and its links cleared by the goal: it is no second shot.
        shooter = credited;
        if (state_flags & match_states::ball_in_play) {
            if (credited->match_stats)
                ++credited->match_stats->shots;
            if (credited->team_stats)
                ++credited->team_stats->shots;
        }
        credited->record_action(goal_bound ? 3 : 4);
    }
    int32_t tick = now + 3;
    if (random.get_number(15) < u)
        tick = now;
    else if (random.get_number(8) < u)
        tick = now + 1;
    else if (random.get_number(3) < u)
        tick = now + 2;
    // His reaction brings his decision forward; it never puts off one that is due (drawn
    // again at every look, a "next tick" would otherwise never come).
    tick = std::min(tick, std::max(player.next_decision_tick, now));
    player.set_next_decision(tick, false);
    return tick;
}

void MATCH::resolve_contests()
{
    if (phase_player_count < 2)
        return;
    contest_winner = nullptr;
    const int32_t count = std::min(phase_player_count, phase_list_size);
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *goer = phase_players[i];
        if (!goer || !goes_for_ball(goer->decision.action) || has_lost(goer->decision.action))
            continue;
        for (int32_t j = 0; j < count; ++j) {
            MATCH_PLAYER *contester = phase_players[j];
            if (!contester || contester == goer)
                continue;
            const int32_t group = contest_group(contester->decision.action);
            if (group == 0)
                continue;
            const bool goer_wins = goer->decision.detail >= contester->decision.detail;
            // Men of the two sides who meet over the ball each name the other as the
            // opponent of their decision: the loser's failed challenge has its victim.
            if (goer->team != contester->team) {
                goer->decision.opponent_index = static_cast<int8_t>(contester->team_list_index);
                contester->decision.opponent_index = static_cast<int8_t>(goer->team_list_index);
            }
            if (goer_wins) {
                contester->decision.action = group == 1 ? lost_to_group_a : lost_to_group_b;
                contest_winner = goer;
                continue;
            }
            if (contester->decision.action == goalkeeper_claim && goer->may_decide_early)
                goer->decision.action = beaten_by_goalkeeper;
            else
                goer->decision.action = group == 1 ? lost_to_group_a : lost_to_group_b;
            contest_winner = contester;
            break;
        }
    }

    // Two or more who meet the one ball in the same tick: the best contact meets it, and
    // the others meet nothing and look again next tick. Acting in turn, each would play
    // it from the last, and the side listed second would have every loose ball.
    MATCH_PLAYER *best = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *player = phase_players[i];
        if (player && is_ball_contact_action(player->decision.action) &&
            (!best || player->decision.detail > best->decision.detail))
            best = player;
    }
    for (int32_t i = 0; i < count && best; ++i) {
        MATCH_PLAYER *player = phase_players[i];
        if (player && player != best && is_ball_contact_action(player->decision.action)) {
            player->decision.action = ME_NO_ACTION;
            player->set_next_decision(now + 1, false);
        }
    }
}

MATCH_PLAYER *MATCH::choose_ball_fetcher(bool to_intercept)
{
    MATCH_PLAYER *best = nullptr;
    int32_t best_score = 0;
    const bool kick_off = restart_kind == kick_off_restart || (state_flags & match_phases::kick_off) != 0;
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        const MATCH_MANAGER *manager = side->manager;
        for (MATCH_PLAYER *player : side->squad) {
            if (!player || !player->is_on_pitch() || player->is_doing_action_479() || player == card_offender)
                continue;
            // The draws come first, for every candidate.
            const int32_t e = random.get_number(player->get_fetching_keenness());
            const int32_t f = random.get_number(200);
            const int32_t g = random.get_number(player->get_fetching_pace()) + (f < e ? 20 : 2);
            int32_t score = player->ball_distance;
            if (score <= 59)
                score -= 60;
            if (manager) {
                if (manager->attack_flag)
                    score -= 200;
                else if (manager->defend_flag)
                    score += 10 * (40 - player->get_defensive_fetching());
                else
                    score += -10 * manager->attacking_bias + 100;
            }
            if (player->fetches_balls) {
                if (kick_off)
                    score -= player->is_goalkeeper() && player->ball_distance <= 200 ? 500 : 200;
                else
                    score -= 50;
            }
            const MATCH_PLAYER *first = side->ball_order_count > 0 ? side->ball_order_list[0] : side->squad[0];
            if (first != player && player->current.action != fetching &&
                player->recent_exertion > 100 * g + 800)
                score += 100;
            if (player == set_piece_taker)
                score -= 100;
            if (!best || score < best_score) {
                best = player;
                best_score = score;
            }
        }
    }
    if (!best)
        return nullptr;
    int32_t to_x = ball_x;
    int32_t to_y = ball_y;
    if (to_intercept) {
        int32_t meet_height = 0;
        if (best->find_interception_point(to_x, to_y, meet_height, MATCH_PLAYER::dead_ball_meeting_flags) == -1)
            return nullptr;
    }
    best->plot_path(to_x, to_y, best->get_running_speed(), 0, -1, 0);
    best->current.action = fetching;
    return best;
}

void MATCH::return_ball_to_spot(const MATCH_PLAYER *fetcher)
{
    MATCH_BALL &ball = *balls[0];
    const int32_t d = std::min(get_distance(ball_x, ball_y, restart_x, restart_y), longest_return);
    BALL_KICK kick;
    kick.tag = return_tag;
    kick.no_checks = 1;
    if (!fetcher) {
        // Thrown back from beside the pitch, not held.
        if (d < short_return) {
            kick.target_x = restart_x;
            kick.target_y = restart_y;
            kick.speed = random.get_number(15000) / 100 + 150;
            kick.lift = 2;
            kick.one_segment = 1;
        } else {
            const int32_t a = d / 8;
            kick.target_x = restart_x + a - 1 + random.get_number(2);
            kick.target_y = restart_y + a - 1 + random.get_number(2);
            kick.speed = std::max(random.get_number(15000) / 100 + 150, d / 2);
            kick.lift = random_between(2, 8);
            kick.curl = random_between(-2, 2);
        }
        ball.plot_kick(kick);
        return;
    }
    kick.hold_until = fetcher->plot_end_tick + 8;
    if (d < short_return) {
        kick.target_x = restart_x;
        kick.target_y = restart_y;
        kick.speed = 150 + random_hundredths(150);
        kick.lift = 2;
        kick.one_segment = 1;
    } else {
        const int32_t length = d * random_between(5, 7) / 10;
        int32_t direction = get_direction(ball_x, ball_y, restart_x, restart_y) + random_between(-10, 10);
        direction = ((direction % 360) + 360) % 360;
        const auto along = static_cast<int16_t>(direction);
        kick.target_x = ball_x + direction_offset_x(along, length);
        kick.target_y = ball_y + direction_offset_y(along, length);
        kick.speed = std::max(200 + random_hundredths(100), length / 2);
        kick.lift = random_between(2, 8);
        kick.curl = random_between(-2, 2);
    }
    ball.plot_kick(kick);
}

void MATCH::play_ball_to_taker(MATCH_PLAYER &taker)
{
    BALL_KICK kick;
    kick.target_x = restart_x;
    kick.target_y = restart_y;
    kick.speed = taker.get_positioning_speed();
    kick.lift = 2;
    kick.tag = return_tag;
    kick.one_segment = 1;
    kick.hold_until = taker.plot_end_tick;
    kick.no_checks = 1;
    kick.fixed_height = 0;
    balls[0]->plot_kick(kick);
    taker.plot_path(restart_x, restart_y, taker.get_positioning_speed(), 0, -1, 0);
}

void MATCH::restart_moved_free_kick()
{
    MATCH_TEAM *side = possession_side;
    if (!side)
        return;
    side->raise_event(8633, 0, 0);
    if (!set_piece_taker)
        set_piece_taker = ball_player;
    restart_kind = get_free_kick_kind(*side->other_side, restart_x, restart_y, true);
    if (set_piece_taker)
        set_piece_taker->plot_path(restart_x, restart_y, set_piece_taker->get_positioning_speed(), 0, -1, 0);
    restart_counter = restart_awarded;
    flag_phase_players(false);
}

void MATCH::drive_restart()
{
    // 1. An injured player still on his way off goes; the ball runs loose.
    if (waiting_player && !waiting_player->exit_done)
        complete_treatment_exits();
    ball_z = 0;
    if (ball_player)
        spill_ball(ball_player, false);
    // What the referee took up while the ball was in play is dealt with now.
    take_referee_lists();

    // 2. and 3. The restart's own players are put in place, the others think; then every
    // player left in the list acts.
    in_place = 1;
    next_decision_tick = now + 8;
    const bool kick_off = is_kick_off_phase();
    const int32_t count = std::min(phase_player_count, phase_list_size);
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *player = phase_players[i];
        if (!player)
            continue;
        if (player == set_piece_taker || kick_off || (card_offender && player == card_offender)) {
            apply_in_place_rule(*player, false);
            player->leave_phase_list();
        } else {
            player->think();
        }
    }
    for (int32_t i = 0; i < count; ++i)
        if (MATCH_PLAYER *player = phase_players[i]) {
            player->action();
            apply_in_place_rule(*player, true);
        }

    // 4. The officials.
    if (!card_offender)
        referee->follow_play();
    for (MATCH_LINESMAN *linesman : linesmen)
        linesman->follow_play();
    next_decision_tick = now + 8;

    // 5. and 6.
    if (!bring_ball_back() || !work_cards_and_take_restart())
        restart_counter = restart_prepared;

    // 7. The taker keeps making for the spot.
    MATCH_PLAYER *taker = set_piece_taker;
    if (taker && !taker_at_ball && taker != ball_fetcher && (taker->end_x != restart_x || taker->end_y != restart_y))
        taker->plot_path(restart_x, restart_y, taker->get_positioning_speed(), 0, -1, 0);
    last_restart_work_tick = now;
}

bool MATCH::bring_ball_back()
{
    MATCH_BALL &ball = *balls[0];
    MATCH_PLAYER *taker = set_piece_taker;
    if (taker_at_ball || (taker && taker->plot_end_tick > now))
        return true;
    const bool moving = now < ball.get_plot_end_tick();
    if (ball_fetcher && !moving)
        ball_fetcher = nullptr;
    if (taker && taker->get_distance_to(ball_x, ball_y, false) < 30 &&
        get_distance(taker->x, taker->y, restart_x, restart_y) <= 20) {
        taker_at_ball = 1;
        taker->place_at(restart_x, restart_y, -1);
        return true;
    }
    const bool kick_off = is_kick_off_phase();
    if (moving && !kick_off) {
        if (!ball_fetcher) {
            ball_fetcher = choose_ball_fetcher(true);
            if (ball_fetcher && ball_fetcher == taker)
                play_ball_to_taker(*taker);
        }
        return false;
    }
    const bool on_pitch =
        ball_x >= 0 && ball_x < stadium->width && ball_y >= 0 && ball_y < stadium->length;
    if (!on_pitch && !kick_off) {
        return_ball_to_spot(nullptr);
        return true;
    }
    // At a kick-off the ball on its way back with its fetcher is waited for: played again
    // at every pass, and the waiting side sent again with it, the fetcher's run and the
    // ball's hold would grow without end.
    if (kick_off && moving && ball_fetcher)
        return false;
    if (!ball_fetcher)
        ball_fetcher = choose_ball_fetcher(false);
    if (ball_fetcher && ball_fetcher == taker)
        play_ball_to_taker(*taker);
    else if (ball_fetcher)
        return_ball_to_spot(ball_fetcher);
    if (kick_off && ((break_end_tick >= 0 && now >= break_end_tick) || ball_fetcher))
        send_to_kick_off_places();
    return false;
}

bool MATCH::is_kick_off_phase() const
{
    return (state_flags & match_phases::kick_off) != 0;
}

void MATCH::send_to_kick_off_places()
{
    if (MATCH_TEAM *waiting_side = kick_off_side ? kick_off_side->other_side : nullptr) {
        if (goal_flag && waiting_side->manager)
            waiting_side->manager->make_tactical_change(change_reason_restart);
        waiting_side->send_to_kick_off();
    }
    break_end_tick = -1;
    goal_flag = 0;
}

void MATCH::apply_in_place_rule(MATCH_PLAYER &player, bool left_in_list)
{
    if (player.plot_end_tick <= now)
        return;
    bool moving = is_kick_off_phase() || &player == set_piece_taker;
    const bool penalty_phase = (state_flags & match_phases::penalty) != 0;
    if (!moving && player.is_goalkeeper() && player.team != possession_side &&
        player.is_near_own_goal_line(ball_x, ball_y) && player.plot_end_tick > now + 2) {
        // During a penalty a goalkeeper must also be on his line and settled.
        const bool off_line = penalty_phase && left_in_list &&
                              (player.get_distance_to_own_goal() > 10 || player.plot_end_tick > now + 8);
        moving = !player.is_in_own_area() || off_line;
    }
    if (!moving) {
        const MATCH_PLAYER *kicker = set_piece_taker ? set_piece_taker : ball_player;
        const bool penalty = penalty_phase || (restart_kind == restart_kinds::penalty &&
                                               (set_piece_taker || (ball_player && (ball_player->on_ball_flags & 0x200))));
        moving = penalty && kicker && now < kicker->plot_end_tick + 80;
    }
    if (moving)
        in_place = 0;
}

bool MATCH::work_cards_and_take_restart()
{
    // The card the referee is about to show, then the two queues of cards.
    if (card_offender && now >= card_tick) {
        show_card();
        next_decision_tick = std::max({next_decision_tick, leaving_hold_tick, substitution_hold_tick});
        return false;
    }
    if (card_queue_counts[1] > 0) {
        if (now < card_queue_hold_ticks[1]) {
            next_decision_tick = std::max(next_decision_tick, card_tick);
        } else {
            work_second_card_queue();
            card_queue_hold_ticks[1] = next_decision_tick = std::max(next_decision_tick, now + 16);
        }
        return false;
    }
    if (card_queue_counts[0] > 0) {
        if (now < card_queue_hold_ticks[0]) {
            next_decision_tick = std::max(next_decision_tick, card_queue_hold_ticks[0]);
        } else {
            if (work_card_queue())
                restart_moved_free_kick();
            card_queue_hold_ticks[0] = next_decision_tick = std::max(next_decision_tick, now + 16);
        }
        return false;
    }
    MATCH_PLAYER *taker = set_piece_taker;
    const int32_t ready = std::max({break_end_tick, leaving_hold_tick, substitution_hold_tick, card_tick,
                                    card_queue_hold_ticks[0], card_queue_hold_ticks[1], treatment_hold_tick});
    if (!in_place || !taker_at_ball || !taker || now < ready)
        return false;

    const bool kick_off = is_kick_off_phase();
    if (MATCH_PLAYER *injured = waiting_player) {
        if (!injured->exit_done)
            return false;
        const bool hurried = restart_side && restart_side != injured->team && restart_side->manager &&
                             restart_side->manager->attacking_bias > 9;
        if (!injured->is_doing_action_479() && now < injured->next_decision_tick && !hurried)
            return false;
    }
    if (!kick_off && waiting_player) {
        const int32_t changes = count_manager_changes();
        get_side_defending_low_end()->manager->make_tactical_change(change_reason_restart);
        get_side_defending_high_end()->manager->make_tactical_change(change_reason_restart);
        next_decision_tick = std::max({next_decision_tick, leaving_hold_tick, substitution_hold_tick});
        waiting_player = nullptr;
        if (count_manager_changes() != changes)
            return false;
        if (now < substitution_hold_tick) {
            next_decision_tick = now + 1;
            return false;
        }
    } else if (!kick_off) {
        // He was placed on the spot when he reached it: he takes a moment over it.
        if (now - taker->plot_start_tick <= 32)
            return false;
    } else if (break_end_tick < 0 || now < break_end_tick) {
        if (now <= substitution_hold_tick)
            return false;
    } else {
        send_to_kick_off_places();
        next_decision_tick = std::max({next_decision_tick, leaving_hold_tick, substitution_hold_tick});
        return false;
    }
    last_restart_side = restart_side;
    last_restart_kind = restart_kind;
    last_restart_hold_tick = now + 80;
    restart_counter = 0;
    taker->prepare_set_piece(0);
    // The taker is on the ball with his restart's on-ball flags, and the ball is in play:
    // his run-up and kick are his decisions in play (a kick-off pass is played already).
    resume_play();
    next_decision_tick = get_ball_attention_tick();
    return true;
}

int32_t MATCH::count_manager_changes() const
{
    int32_t total = 0;
    for (const MATCH_TEAM *side : teams)
        if (side && side->manager)
            total += side->manager->change_count;
    return total;
}
