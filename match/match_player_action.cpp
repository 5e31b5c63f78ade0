// A player's action: what every decision goes through before it is carried out (the
// foul judgement and how it is seen, a dribble past a man, the spotlight, a set-piece
// taker's step up), the action itself by its code, and the commit that makes the decision
// what he is doing. The fouls, going down and the stoppage actions are carried out here.
#include "match/match_player.h"

#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>

namespace {

// Standing falls without end for a man who keeps diving (by half of itself each time): it
// stops at the lowest value its per-tick recovery (a draw below 240 - standing) can take.
constexpr int64_t lowest_standing = 240 - int64_t(INT32_MAX);

void lower_standing(int32_t &standing, int64_t by)
{
    standing = static_cast<int32_t>(std::max(int64_t(standing) - by, lowest_standing));
}

// A decision that waits for the ball's contact on the next tick: no action and no error.
constexpr int32_t contact_next_tick = 3;
// Within this distance of the ball every decision is judged as a possible foul.
constexpr int32_t judged_distance = 50;
constexpr int32_t dive_event_code = ME_TAKE_A_DIVE;
constexpr int32_t dive_level = 2;
constexpr int32_t dive_verdict = 5;
// The spotlight is reconsidered at most every this many ticks, away from both goals.
constexpr int32_t spotlight_interval = 16;
constexpr int32_t spotlight_goal_distance = 180;
constexpr int32_t beaten_angle = 90;
constexpr int32_t beaten_event = 8010;
constexpr int32_t keeper_beaten_in_area_event = 8021;
constexpr int32_t keeper_beaten_event = 8536;
constexpr int32_t step_up_event = 8141;
constexpr int32_t dribble_points = 100;
constexpr uint8_t dribble_kind = 10;
constexpr uint32_t restart_taker_flags = 0x40 | 0x80 | 0x200 | 0x400;
constexpr int32_t foul_effort = -2000;
constexpr int32_t going_down_effort = -500;
constexpr int32_t going_down_pause = 40;
constexpr int32_t assault_pause_range = 8;
constexpr int32_t least_loose_speed = 50;
constexpr int32_t angry_run_flags = 16;
constexpr int32_t own_temper_after_angry_run = 120;
constexpr int32_t rival_temper_after_angry_run = 140;
// A ball is misjudged only when it comes higher and faster than a draw from these.
constexpr int32_t misjudge_height_range = 20;
constexpr int32_t misjudge_least_height = 10;
constexpr int32_t misjudge_pace_range = 1000;
constexpr int32_t misjudge_least_pace = 100;

// The offence the referee may find in a player going for a ball the opponent had: it has
// no name but is carried out as a foul.
constexpr int32_t unnamed_foul = 513;

// Decisions that carry on what he is doing: his announced contacts stand.
bool is_continuing_code(int32_t code)
{
    switch (code) {
    case ME_WAITING_TO_MAKE_ON_BALL_DECISION:
    case ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_CONTINUE_MOVE_TO_BALL:
    case ME_CONTINUE_MOVE_INTO_SPACE:
    case ME_CONTINUE_MOVE_TO_INTERCEPT_BALL:
    case ME_CONTINUE_MOVE_TO_REBOUND:
    case ME_CONTINUE_MOVE_INTO_CHANNEL:
    case ME_CONTINUE_OVERLAP:
        return true;
    default:
        return false;
    }
}

// What a watcher took the challenge as, and how badly.
struct PERCEPTION
{
    int32_t code = 0;
    uint8_t level = 0;
};

} // namespace

void MATCH_PLAYER::action()
{
    if (!match)
        return;
    MATCH &m = *match;
    // Everybody thinks before anybody acts: a man who went to meet the loose ball finds
    // that another, acting before him this tick, has taken it. He meets nothing and looks
    // again next tick; met, the ball would go to whoever happens to act last.
    if (is_ball_contact_action(decision.action) && m.ball_taken_tick == m.now && m.ball_taken_by &&
        m.ball_taken_by != this) {
        decision.action = ME_NO_ACTION;
        set_next_decision(m.now + 1, false);
        return;
    }
    decision_roll = roll_decisions();
    decision.decided_at_tick = m.now;
    const int32_t entry = decision.action;
    int32_t severity = 0;
    const bool entry_foul = get_foul_severity(entry, severity);

    // The referee's level and verdict, passed on unchanged into every incident noted.
    int32_t level = 0;
    int32_t verdict = 0;
    if (ball_distance < judged_distance || entry_foul)
        judge_incident(entry, level, verdict);
    credit_dribble();
    keep_spotlight();
    if (step_up_to_set_piece(entry))
        return;
    // A man who no longer goes to meet the ball gives up his claim on it.
    if (m.interceptor == this && entry != ME_MOVE_TO_INTERCEPT_HIGH_BALL && entry != ME_MOVE_TO_INTERCEPT_BALL &&
        entry != ME_CONTINUE_MOVE_TO_INTERCEPT_BALL) {
        m.interceptor = nullptr;
        m.interceptor_tick = -1;
    }
    if (entry != ME_NO_ACTION && !is_continuing_code(entry))
        clear_contact_ticks();
    carry_out(entry, entry_foul, level, verdict);
}

void MATCH_PLAYER::judge_incident(int32_t entry, int32_t &level, int32_t &verdict)
{
    MATCH &m = *match;
    MATCH_REFEREE *referee = m.referee;
    if (!referee)
        return;
    MATCH_PERSON *own_manager = team ? team->manager : nullptr;
    MATCH_PERSON *other_manager = opposition ? opposition->manager : nullptr;
    // The watchers see the action being carried out, as the referee judged it.
    const auto perceive = [this](MATCH_PERSON *watcher, MATCH_PLAYER *victim) {
        PERCEPTION seen;
        const int32_t committed = current.action;
        current.action = decision.action;
        seen.code = watcher->perceive_challenge(this, seen.level, victim, true);
        current.action = committed;
        return seen;
    };

    const bool named = decision.opponent_index >= 0 || decision.mark_index >= 0;
    MATCH_PLAYER *victim = named ? get_opponent_at(decision.opponent_index >= 0 ? decision.opponent_index
                                                                              : decision.mark_index)
                                 : nullptr;
    if (!victim) {
        decision.action = referee->judge_foul(this, nullptr, entry, level, verdict, false);
        const auto verdict_byte = static_cast<uint8_t>(verdict);
        for (MATCH_PERSON *watcher : {static_cast<MATCH_PERSON *>(this), own_manager, other_manager}) {
            if (!watcher)
                continue;
            const PERCEPTION seen = perceive(watcher, nullptr);
            if (seen.code == ME_HANDBALL)
                watcher->set_incident(this, m.ball_x, m.ball_y, ME_HANDBALL, entry, nullptr, seen.level,
                                      verdict_byte, 0);
        }
        return;
    }

    if (!victim->check_discipline_reaction(3, nullptr))
        victim->grudge_target = nullptr;
    if (const int32_t hurt = roll_foul_injury(); hurt != 0) {
        victim->suffer_injury(hurt, this, entry, -1);
        lower_standing(standing, hurt);
    }
    decision.action = referee->judge_foul(this, victim, entry, level, verdict, false);
    const auto verdict_byte = static_cast<uint8_t>(verdict);
    int32_t judged_severity = 0;
    const bool dive = victim->current.action == ME_TAKE_A_DIVE;
    if (dive) {
        const bool judged_foul = get_foul_severity(decision.action, judged_severity);
        if (!judged_foul && (victim->is_in_attacking_third() || victim->through_on_goal))
            referee->set_incident(victim, victim->x, victim->y, dive_event_code, dive_event_code, nullptr,
                                  dive_level, dive_verdict, 0);
        lower_standing(victim->standing, std::max<int64_t>(10, -int64_t(victim->standing) / 2));
    }

    // The victim's own view of it, then the offender's and the two managers'.
    const PERCEPTION felt = perceive(victim, victim);
    int32_t felt_severity = 0;
    if (get_foul_severity(felt.code, felt_severity)) {
        lower_standing(standing, felt_severity / 5);
        victim->raise_temper(felt_severity);
        if (victim->check_discipline_reaction(2, this))
            victim->grudge_target = this;
        victim->set_incident(this, m.ball_x, m.ball_y, felt.code, entry, victim, felt.level, verdict_byte, 0);
    }
    for (MATCH_PERSON *watcher : {static_cast<MATCH_PERSON *>(this), own_manager, other_manager}) {
        if (!watcher)
            continue;
        const PERCEPTION seen = perceive(watcher, victim);
        int32_t seen_severity = 0;
        if (get_foul_severity(seen.code, seen_severity))
            watcher->set_incident(this, m.ball_x, m.ball_y, seen.code, entry, victim, seen.level, verdict_byte,
                                  dive ? 1 : 0);
    }
}

void MATCH_PLAYER::credit_dribble()
{
    MATCH &m = *match;
    if (!is_dribbling_ball_player() || current.mark_index < 0 || current.opponent_index >= 0)
        return;
    MATCH_PLAYER *beaten = get_opponent_at(current.mark_index);
    if (!beaten)
        return;
    if (get_angle_difference(run_direction, get_direction_to(beaten->x, beaten->y)) <= beaten_angle) {
        if (decision.mark_index < 0)
            decision.mark_index = current.mark_index;
        return;
    }
    int32_t event = beaten_event;
    if (beaten == get_opposing_keeper()) {
        if (beaten->is_in_own_area()) {
            event = keeper_beaten_in_area_event;
        } else {
            event = keeper_beaten_event;
            m.keeper_beaten_tick = m.now;
        }
    }
    raise_event_with(event, *beaten, 0, 0);
    if (m.referee && m.referee->has_incident())
        return;
    if (match_stats && match_stats->runs_past_opponent < 255)
        ++match_stats->runs_past_opponent;
    add_rating(dribble_points);
    const auto tenth = [](int32_t value) { return static_cast<uint8_t>(std::clamp(value / 10, 0, 255)); };
    last_action.set(dribble_kind, team_list_index, beaten->team_list_index, 0, tenth(m.ball_x), tenth(m.ball_y),
                    tenth(decision.x), tenth(decision.y));
}

void MATCH_PLAYER::keep_spotlight()
{
    const MATCH &m = *match;
    if (!m.events_on || m.now - spotlight_tick <= spotlight_interval)
        return;
    const bool in_play = is_set_piece_taker() || has_ball || is_dribbling_ball_player() || is_intended_receiver ||
                         m.contest_winner == this;
    if (spotlight && !in_play) {
        spotlight = 0;
        spotlight_tick = m.now;
        return;
    }
    const bool away_from_goals = get_distance_to(centre_x, 0, false) > spotlight_goal_distance &&
                                 get_distance_to(centre_x, pitch_max_y, false) > spotlight_goal_distance;
    if (!away_from_goals)
        return;
    const bool lit = (is_intended_receiver && m.expected_reception_tick >= 0) || has_ball ||
                     is_dribbling_ball_player() || is_set_piece_taker() || m.contest_winner == this;
    if (!lit)
        return;
    if (!spotlight)
        spotlight_tick = m.now;
    spotlight = 1;
}

bool MATCH_PLAYER::step_up_to_set_piece(int32_t entry)
{
    MATCH &m = *match;
    if (!has_ball || !(on_ball_flags & restart_taker_flags) || current.action != ME_STEP_BACK_TO_TAKE_SET_PIECE ||
        entry == ME_WAIT_TO_FIND_SET_PIECE_ACTION || plot_end_tick > m.now)
        return false;
    raise_event(step_up_event, 0, 0);
    const STEP_OFFSET &foot = get_short_step(get_direction_to(m.ball_x, m.ball_y), 0);
    current.x = m.ball_x - foot.x;
    current.y = m.ball_y - foot.y;
    current.action = ME_STEP_UP_TO_TAKE_SET_PIECE;
    move_to(current.x, current.y, get_running_speed(), run_flags::face_ball);
    set_next_decision(plot_end_tick, true);
    possession_tick = m.now;
    announce_contact_ticks(plot_end_tick, 0);
    return true;
}

void MATCH_PLAYER::misjudge_target(int32_t reach, int32_t extra_bound)
{
    const MATCH &m = *match;
    if (random(misjudge_height_range) + misjudge_least_height >= m.ball_z ||
        random(misjudge_pace_range) + misjudge_least_pace >= m.ball_pace || random(extra_bound) != 0)
        return;
    decision.x = std::clamp(decision.x + random_between(-reach, reach), 0, pitch_max_x);
    decision.y = std::clamp(decision.y + random_between(-reach, reach), 0, pitch_max_y);
}

void MATCH_PLAYER::carry_out(int32_t entry, bool entry_foul, int32_t level, int32_t verdict)
{
    MATCH &m = *match;
    const int32_t code = decision.action;
    switch (code) {
    case ME_NO_ACTION:
    case ME_WAIT_TO_FIND_SET_PIECE_ACTION:
    case ME_MISCONTROL_BALL_WHILE_RUNNING:
    case ME_CELEBRATE_GOAL:
    case ME_LEAVE_PITCH:
    case ME_ENTER_PITCH:
    case ME_FETCH_DEAD_BALL:
    case ME_GET_TREATMENT_OFF_FIELD:
    case ME_GET_TREATMENT_ON_FIELD:
    case ME_KICK_BALL_AWAY:
    case ME_DISSENT:
    case ME_SWEAR_AT_REF:
    case ME_SWEAR_AT_LINESMAN:
    case ME_PUSH_REF:
    case ME_HIT_REF:
        return;
    case ME_CANT_BE_ARSED: {
        const bool effort = roll_work_rate() != 0;
        postpone_decision(effort ? 4 : 16, 1);
        add_rating(effort ? -3 : -10);
        break;
    }
    case ME_TOO_TIRED:
        postpone_decision(16, 1);
        add_rating(-3);
        break;
    case ME_WAITING_TO_MAKE_ON_BALL_DECISION:
    case ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_CONTINUE_MOVE_TO_BALL:
    case ME_CONTINUE_MOVE_INTO_SPACE:
    case ME_CONTINUE_MOVE_TO_REBOUND:
    case ME_CONTINUE_MOVE_INTO_CHANNEL:
    case ME_CONTINUE_OVERLAP:
    case ME_GK_WAIT_ON_INTERCEPTION:
        break;
    case ME_RUN_WITH_BALL:
    case ME_CONTINUE_RUN_WITH_BALL:
    case ME_TURN_ON_BALL:
    case ME_HOLD_UP_BALL:
    case ME_PLAY_BALL_AHEAD_AND_RUN_ONTO:
    case ME_GK_DROP_BALL_FOR_DISTRIBUTION:
    case ME_ATTEMPT_TO_ROUND_KEEPER:
    case ME_CREATE_SPACE_ON_RECEIVING_BALL:
        carry_out_on_ball_move(code);
        return;
    case ME_CONTROL_BALL:
    case ME_INTERCEPT_BALL:
    case ME_PICK_UP_LOOSE_BALL:
        if (carry_out_ball_gain(code))
            break;
        return;
    case ME_TAKE_A_DIVE:
    case ME_GET_FOULED:
        go_down();
        break;
    case ME_GET_ASSAULTED:
        go_down();
        // Carried out, the assault imposes no more: once up he decides for himself again.
        action_imposed = 0;
        break;
    // The kicks and the penalties commit themselves, as the shots do.
    case ME_NORMAL_PASS:
    case ME_PASS_INTO_AREA:
    case ME_PASS_INTO_CHANNEL:
    case ME_LONG_PASS_UP_TO_EDGE_OF_AREA:
    case ME_CROSS_BALL_TO_PLAYER:
    case ME_CROSS_INTO_AREA:
    case ME_CLEARANCE:
    case ME_CLEARANCE_TO_HALFWAY:
    case ME_CLEARANCE_INTO_CHANNEL:
    case ME_HEADED_CLEARANCE:
    case ME_HEADER_PASS:
    case ME_HEADER_INTO_AREA:
    case ME_HEADER_INTO_CHANNEL:
    case ME_CORNER:
    case ME_FREE_KICK:
    case ME_GOAL_KICK:
    case ME_THROW:
    case ME_THROW_DOWN_LINE:
    case ME_THROW_TO_NEAR_POST:
    case ME_PASS_ONE_TWO:
    case ME_KICK_OFF_PASS:
    case ME_FREE_KICK_TOWARDS_AREA:
    case ME_PUT_BALL_OUT_FOR_INJURY:
    case ME_OVERHEAD_KICK_CLEARANCE:
        carry_out_kick(code);
        return;
    case ME_SHOT_TYPE_PENALTY_POWER:
    case ME_SHOT_TYPE_PENALTY_PLACED:
    case ME_SHOT_TYPE_PENALTY_WRONG_WAY:
    case ME_SHOT_TYPE_PENALTY_DEFAULT:
        carry_out_penalty(code);
        return;
    case ME_MOVE_ANGRILY_TOWARDS_PLAYER:
        move_to(decision.x, decision.y, decision.speed, angry_run_flags);
        set_next_decision(plot_end_tick, true);
        current = decision;
        announce_contact_ticks(plot_end_tick, 0);
        raise_temper(own_temper_after_angry_run);
        if (MATCH_PLAYER *rival = get_opponent_at(decision.mark_index))
            rival->raise_temper(rival_temper_after_angry_run);
        return;
    // The moves without the ball, a keeper's moves to save and the restart places.
    case ME_MOVE_TO_BALL:
    case ME_MOVE_TO_TACTIC_POS:
    case ME_MOVE_ONSIDE:
    case ME_MOVE_INTO_SPACE:
    case ME_MOVE_TO_RECEIVE_BALL:
    case ME_MOVE_TO_MARK_PLAYER:
    case ME_MOVE_TO_STAND_OFF_BALL_PLAYER:
    case ME_MOVE_TO_STAND_OFF_PLAYER:
    case ME_MOVE_TO_STAND_OFF_RECEIVING_PLAYER:
    case ME_MOVE_TO_RECEIVE_THROW:
    case ME_CONTINUE_MOVE_TO_RECEIVE_THROW:
    case ME_GK_NARROW_THE_ANGLE:
    case ME_MOVE_TO_INTERCEPT_BALL:
    case ME_CONTINUE_MOVE_TO_INTERCEPT_BALL:
    case ME_MOVE_TO_MARK_RECEIVING_PLAYER:
    case ME_MOVE_TO_COVER_OPPOSITE_AND_RECEIVING_PLAYERS:
    case ME_MOVE_TO_MARK_BALL_PLAYER:
    case ME_MOVE_TO_COVER_OPPOSITE_AND_BALL_PLAYERS:
    case ME_LET_BALL_RUN_OUT:
    case ME_MOVE_BEHIND_BALL:
    case ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER:
    case ME_MOVE_TO_REBOUND:
    case ME_PUSH_UP:
    case ME_MARK_OPPOSITE_AT_GOAL_KICK:
    case ME_MOVE_TO_COVER_KEEPER:
    case ME_LEAVE_BALL_FOR_KEEPER:
    case ME_MOVE_INTO_CHANNEL:
    case ME_OVERLAP:
    case ME_MOVE_TO_BLOCK_THROW:
    case ME_MOVE_TO_INTERCEPT_HIGH_BALL:
    case ME_RECEIVE_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_GK_USE_SIX_SECONDS:
    case ME_MOVE_TO_MAKE_SAVE:
    case ME_MOVE_TO_SAVE_PENALTY:
        carry_out_movement(code);
        return;
    // What a contact, a save or a tackle came to.
    case ME_NOT_SAVED:
    case ME_FAIL_CONTROL:
    case ME_LOSE_OUT_IN_CHALLENGE:
    case ME_FAIL_TO_WIN_TACKLE:
    case ME_LOSE_SHOULDER_CHARGE:
    case ME_DEFLECT_BALL:
    case ME_JUMP_FOR_BALL:
    case ME_DIVE_TO_HEAD_BALL:
    case ME_LUNGE_FOR_BALL:
    case ME_FIRST_TIME_CLEARANCE:
    case ME_SET_FOR_OVERHEAD_KICK:
    case ME_SAVE_HELD:
    case ME_SAVE_HELD_LOW_DOWN:
    case ME_SAVE_NOT_HELD:
    case ME_SAVE_SLIGHTEST_TOUCH:
    case ME_CATCH_BALL:
    case ME_PUNCH_BALL:
    case ME_GOALIE_SCATTER_BALL:
    case ME_SLIDE_TACKLE:
    case ME_BLOCK_TACKLE:
    case ME_SHOULDER_CHARGE:
    case ME_FORCE_OPPONENT_TO_LOSE_BALL:
        carry_out_outcome(code);
        return;
    case contact_next_tick:
        m.next_decision_tick = std::min(m.next_decision_tick, next_decision_tick);
        return;
    default:
        if ((code >= ME_SHOT_TYPE_DEFAULT && code <= ME_HEADER_TYPE_MAKE_SURE) || code == ME_SHOT_TYPE_CURLED_EFFORT) {
            carry_out_shot(code);
            return;
        }
        if (is_attacking_set_piece_role(code) || is_defending_set_piece_role(code)) {
            carry_out_movement(code);
            return;
        }
        if ((code >= ME_HANDBALL && code <= ME_EYEBALL_OPPONENT) || code == unnamed_foul) {
            carry_out_foul(entry, entry_foul, level, verdict);
            break;
        }
        report_error(true, "MATCH_PLAYER::action() - No decision found", 1);
        m.next_decision_tick = std::min(m.next_decision_tick, next_decision_tick);
        return;
    }
    current = decision;
}

void MATCH_PLAYER::carry_out_foul(int32_t entry, bool entry_foul, int32_t level, int32_t verdict)
{
    MATCH &m = *match;
    const int32_t code = decision.action;
    if (code >= ME_PUNCH_OPPONENT && code <= ME_EYEBALL_OPPONENT) {
        // The referee has judged violent conduct already: it is only described.
        MATCH_PLAYER *victim = get_opponent_at(decision.mark_index);
        if (m.data_version > 100 && victim)
            raise_event_with(get_foul_event(code), *victim, 0, 0);
        return;
    }
    MATCH_REFEREE *referee = m.referee;
    const auto report = [&](MATCH_PLAYER *victim) {
        const bool dive = victim && victim->current.action == ME_TAKE_A_DIVE;
        if (referee)
            referee->set_incident(this, m.ball_x, m.ball_y, code, entry, victim, level,
                                  static_cast<uint8_t>(verdict), dive ? 1 : 0);
    };
    // The offender is where the ball was: on it for a handball, just behind it on his
    // line for a foul.
    if (code == ME_HANDBALL) {
        place_at_ball(0);
        m.deflect_ball(this, false, false);
        report(nullptr);
        return;
    }

    change_condition(foul_effort);
    place_at_ball(1);
    const int32_t named = decision.mark_index >= 0 ? decision.mark_index : decision.opponent_index;
    MATCH_PLAYER *victim = code != unnamed_foul && m.ball_player ? m.ball_player : get_opponent_at(named);
    report(victim);
    // What the foul turned from springs the ball off the man who made it; a foul meant as
    // one, off the man fouled.
    MATCH_PLAYER *rebound = entry_foul ? victim : this;
    switch (code) {
    case ME_SHIRT_TUG:
    case ME_ELBOW_OPPONENT:
        m.deflect_ball(nullptr, false, true);
        break;
    case ME_OBSTRUCT:
        m.deflect_ball(nullptr, false, true);
        postpone_decision(8, 1);
        break;
    case ME_TWO_FOOTED_TACKLE:
        m.deflect_ball(rebound, false, true);
        postpone_decision(16, 3);
        break;
    case ME_PUSH_OPPONENT:
        m.deflect_ball(nullptr, false, true);
        postpone_decision(4, 1);
        break;
    default: // a trip, and the foul with no name
        m.deflect_ball(rebound, false, true);
        postpone_decision(8, 1);
        break;
    }
}

void MATCH_PLAYER::go_down()
{
    MATCH &m = *match;
    change_condition(going_down_effort);
    int32_t pause = decision.action == ME_GET_ASSAULTED ? random(assault_pause_range) : going_down_pause;
    if (has_ball) {
        // The ball runs on along the ground to where he was going.
        MATCH_BALL &ball = *m.balls[0];
        ball.set_coords_to_ball_player(m.ball_z, this);
        BALL_KICK kick;
        kick.target_x = decision.x;
        kick.target_y = decision.y;
        kick.speed = std::max(speed, least_loose_speed);
        kick.lift = -1;
        kick.tag = MATCH::loose_ball_tag;
        ball.plot_kick(kick);
        has_ball = 0;
        if (m.ball_player == this)
            m.ball_player = nullptr;
    } else if (m.ball_player) {
        pause = going_down_pause;
    }
    postpone_decision(pause, 3);
}
