// Carrying out what a contact, a save or a tackle came to: failures, deflections, headers,
// dives, lunges and set-ups for an overhead kick, the keeper's saves, and the tackles,
// with their ratings, statistics and commentary.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stats.h"
#include "match/match_tally.h"
#include "match/match_team.h"

#include <algorithm>
#include <tuple>

namespace {

// Taken off his condition for a tackle, won or failed, and for a first-time clearance: twice the
// cost of a header, a dive or an overhead set-up.
constexpr int32_t challenge_effort = -2000;
constexpr int32_t jump_effort = -1000;
// The incident kind of a missed penalty.
constexpr uint8_t missed_penalty_kind = 4;
// Recorded against the shooter, while the kind above goes to the match and its statistics; the two
// numbers belong to different lists.
constexpr uint8_t missed_penalty_action = 23;

// Much of the rating and counting below is withheld while this holds, though the play itself still
// goes ahead. A match with no referee counts as having no incident.
bool referee_holds_incident(const MATCH &m)
{
    return m.referee && m.referee->has_incident();
}

// True while the ball in the first slot has a side marked to score from it. A deflection or parry
// can change the answer, so callers ask again after touching the ball.
bool into_goal(const MATCH &m)
{
    return m.balls[0] && m.balls[0]->scoring_side != nullptr;
}

// The range test leans on the order of the enumerators: a kind added between the two ends becomes
// a header here without further change.
bool is_header_shot(int32_t kind)
{
    return (kind >= ME_SHOT_TYPE_HEADER_DEFAULT && kind <= ME_SHOT_TYPE_DIVING_HEADER) || kind == 311;
}

bool is_penalty_kind(int32_t kind)
{
    return kind >= ME_SHOT_TYPE_PENALTY_POWER && kind <= ME_SHOT_TYPE_PENALTY_DEFAULT;
}

// One more of the figure for him and for his side.
template <typename OWN, typename SIDE> void count(MATCH_PLAYER &p, OWN MATCH_PLAYER_STATS::*own, SIDE MATCH_TEAM_STATS::*side)
{
    // The two counters are guarded separately, so a player without his own record still adds to
    // his side's, and the other way round.
    if (p.match_stats)
        count_up(p.match_stats->*own);
    MATCH_TEAM_STATS *team = p.team ? p.team->team_stats : nullptr;
    if (team)
        count_up(team->*side);
}

// The sides' run of momentum is halved by a contact; the side of the man making it has
// the ball as of now.
void halve_tallies(MATCH_PLAYER &p)
{
    // Both sides are cut, not just the opponents. The division drops the fraction towards zero: a
    // total of 101 passes on -50, and a total of 1 passes on 0.
    for (MATCH_TEAM *side : p.match->teams)
        if (side)
            side->add_momentum(-side->rating_total / 2);
    if (p.team)
        p.team->last_possession_tick = p.match->now;
}

// The victim of a tackle makes it a key one when he was near a chance.
bool is_key_tackle(const MATCH_PLAYER &victim)
{
    MATCH_PLAYER &v = const_cast<MATCH_PLAYER &>(victim);
    const int32_t pressure = v.get_pressure();
    // The nearer the goal, the more pressure is allowed. With a pressure of 40 and no other clause
    // met, a victim in the attacking third does not make it key, but one in the attacking area
    // does. Within 120 of the goal, or through on goal, pressure is not asked about.
    return (v.is_in_attacking_third() && pressure == 0) || (v.is_in_attacking_area() && pressure < 100) ||
           v.get_distance_to_attacked_goal() <= 120 || (v.is_in_attacking_area() && v.through_on_goal_raw) ||
           v.through_on_goal;
}

// The referee notes a keeper handling the ball outside his area.
void note_handball(MATCH_PLAYER &keeper)
{
    MATCH &m = *keeper.match;
    // The place noted is the ball's, not the keeper's; callers test the ball's position too before
    // coming here.
    if (m.referee)
        m.referee->set_incident(&keeper, m.ball_x, m.ball_y, ME_HANDBALL, ME_HANDBALL, nullptr, 0, 0, 0);
}

} // namespace

// Each case pays the effort, moves the man, plays the ball and then sets his next decision. A code
// without a case of its own goes to the tackles, where it costs a tackle's effort and marks the
// ball as taken, so a new outcome needs a case here.
void MATCH_PLAYER::carry_out_outcome(int32_t code)
{
    MATCH &m = *match;
    // Copies the whole decision, so a field changed before the call, such as the action for a ball
    // cleared off the line, is carried into the current one, and a later change is not.
    const auto commit = [this]() { current = decision; };
    const auto decide_now = [this](uint8_t kick) { decide_on_ball_now(kick); };
    switch (code) {
    // ---- Failures
    case ME_NOT_SAVED:
        postpone_decision(8, 3);
        // The remark needs a ball that is going in and has more than two ticks left in play: at
        // tick 100, leaving at 103 raises it and leaving at 102 does not.
        if (into_goal(m) && m.balls[0]->out_of_play_tick > m.now + 2)
            raise_event(8406, 0, 0);
        commit();
        return;
    case ME_FAIL_CONTROL:
        set_next_decision(m.now + 16, false);
        commit();
        return;
    case ME_LOSE_OUT_IN_CHALLENGE:
    case ME_LOSE_SHOULDER_CHARGE: {
        if (code == ME_LOSE_OUT_IN_CHALLENGE)
            commit();
        // The first place that fits decides: -200 in his own area, -120 in the defensive third or
        // as the deepest man, -10 in the attacking zone, and -50 elsewhere. A deepest man who is
        // also in the attacking zone therefore loses 120.
        int32_t points = -50;
        if (is_in_own_area())
            points = -200;
        else if (is_in_defensive_third() || is_deepest_player(true))
            points = -120;
        else if (is_in_attacking_zone())
            points = -10;
        add_rating(points);
        if (code == ME_LOSE_OUT_IN_CHALLENGE) {
            // A draw below his agility roll halves the wait. With a roll of 12, a draw of 11 costs
            // 8 ticks and a draw of 12 costs 16.
            const int32_t draw = random(20);
            postpone_decision(draw >= roll_agility() ? 16 : 8, 3);
            return;
        }
        // Knocked aside, straight away from the man who won it.
        if (const MATCH_PLAYER *winner = m.contest_winner) {
            // The direction runs from the winner through him, so the 20 units push him further
            // away. Each coordinate is then held to the pitch, which shortens the push near a
            // line.
            const int16_t away = get_direction(winner->x, winner->y, x, y);
            place_at(std::clamp(x + direction_offset_x(away, 20), 0, pitch_max_x),
                     std::clamp(y + direction_offset_y(away, 20), 0, pitch_max_y), -1);
        } else {
            place_at(x, y, -1);
        }
        const int32_t draw = random(20);
        // Strength shortens the wait after a charge, where agility did so for the lost challenge:
        // a draw under the roll gives 4 ticks, otherwise 8.
        postpone_decision(draw >= roll_strength() ? 8 : 4, 0);
        commit();
        return;
    }
    case ME_FAIL_TO_WIN_TACKLE:
        // The effort is spent whether or not the attempt is counted below.
        change_condition(challenge_effort);
        // A ball in the air was never a tackle.
        if (!referee_holds_incident(m) && m.ball_player && m.ball_z < 15)
            count(*this, &MATCH_PLAYER_STATS::tackles_attempted, &MATCH_TEAM_STATS::tackles_attempted);
        postpone_decision(16, 1);
        commit();
        return;
    // ---- Deflections, headers, dives and set-ups
    case ME_DEFLECT_BALL: {
        // Taken once for all four kinds of deflection below, before the ball is touched.
        halve_tallies(*this);
        place_at_ball(2);
        const MATCH_BALL &ball = *m.balls[0];
        // Read before the deflection, which may alter the flight. A scoring side other than his
        // own means the ball is heading for the goal he defends.
        const bool own_goal_flight = ball.scoring_side && ball.scoring_side != team;
        if (m.expected_receiver == this) {
            m.deflect_ball(this, true, false);
            raise_event(8002, 0, 0);
        } else if (own_goal_flight && std::abs(x - centre_x) <= 50 &&
                   std::abs(y - get_defended_goal_line()) <= 29) {
            // Off the line: the shot heading in is turned away.
            m.deflect_ball(this, false, false);
            raise_event(8190, 0, 0);
            // A block tackler reads this flag later: once it is set he no longer plays the ball on
            // at once from his best draw.
            m.shot_deflected = 1;
            decision.action = ME_DEFLECT_BALL_OFF_LINE;
        } else if (m.shooter && m.shooter == m.last_ball_player) {
            // This branch needs the shooter to be the last man on the ball, so that the contact is
            // with his shot and not with some later touch.
            m.deflect_ball(this, false, false);
            const MATCH_BALL &after = *m.balls[0];
            // Compares the ball's new direction with the one the shot was struck in, so it has to
            // follow the deflection.
            const int32_t turned = get_angle_difference(after.kick_direction, m.shot.direction);
            const int32_t leave = after.out_of_play_tick;
            // Out of play one to three ticks from now, and not by way of the goal.
            const bool goes_out = leave >= m.now + 1 && leave <= m.now + 3 && !into_goal(m);
            const bool header = is_header_shot(m.shot.kind);
            // A turn of 50 or more that keeps the ball out gets the stronger event. A turn of 30
            // gets the lesser one, unless the ball is about to go out, when nothing is said; a
            // deflected shot still going in also gets the lesser one.
            if (turned >= 50 && !into_goal(m))
                raise_event(header ? 8038 : 8037, 0, 0);
            else if (!goes_out)
                raise_event(header ? 8069 : 8068, 0, 0);
            m.shot_deflected = 1;
        } else {
            m.deflect_ball(this, false, false);
            raise_event(8030, 0, 0);
        }
        postpone_decision(8, 1);
        commit();
        return;
    }
    case ME_JUMP_FOR_BALL:
        carry_out_header();
        return;
    case ME_DIVE_TO_HEAD_BALL:
        change_condition(jump_effort);
        // Committed ahead of the decision on the ball, which may replace the dive in the decision
        // with a new action.
        commit();
        place_at_ball(2);
        set_plot_action(1);
        take_possession(decision.detail, 32);
        decide_now(0);
        return;
    case ME_LUNGE_FOR_BALL:
        // The cost grows with the reach and is worked out before he is moved to the ball: 350 at a
        // distance of 10, and 2000, as much as a tackle, at 76.
        change_condition(-(100 + 25 * ball_distance));
        place_at_ball(2);
        take_possession(decision.detail, 1);
        lunge_shot();
        postpone_decision(16, 3);
        commit();
        return;
    case ME_FIRST_TIME_CLEARANCE:
        carry_out_first_time_clearance();
        return;
    case ME_SET_FOR_OVERHEAD_KICK:
        change_condition(jump_effort);
        // The clean-contact figure in the detail is lowered by 1000 for the harder set-up, as it
        // is for a first-time clearance.
        take_possession(decision.detail - 1000, 0x2000);
        decide_now(0);
        return;
    // ---- Saves
    case ME_SAVE_NOT_HELD:
    case ME_SAVE_SLIGHTEST_TOUCH:
        carry_out_parried_save(code);
        return;
    case ME_SAVE_HELD:
    case ME_SAVE_HELD_LOW_DOWN:
    case ME_CATCH_BALL:
        carry_out_held_save(code);
        return;
    case ME_PUNCH_BALL:
        halve_tallies(*this);
        place_at_ball(0);
        // A punched shot has been saved: the punch takes nothing off the counts.
        m.close_shot_record();
        m.punch_ball_clear(*this, false);
        m.last_passer = this;
        add_rating(30);
        raise_event(8163, 0, 0);
        // A punch made outside the area is a handball like any other touch there, even though it
        // has already earned its rating and event.
        if (!is_point_in_own_area(m.ball_x, m.ball_y))
            note_handball(*this);
        postpone_decision(8, 1);
        commit();
        return;
    case ME_GOALIE_SCATTER_BALL:
        halve_tallies(*this);
        place_at_ball(2);
        m.scatter_ball_wide(*this, 20, false);
        postpone_decision(16, 1);
        commit();
        return;
    // ---- Tackles
    default:
        carry_out_tackle(code);
        return;
    }
}

void MATCH_PLAYER::decide_on_ball_now(uint8_t play_chosen_kick)
{
    // A decision on the ball that leaves the outcome standing is committed, not carried
    // out again: the outcome would only come round once more.
    const int32_t outcome = decision.action;
    // The action in the decision must still be the outcome just carried out when this is called,
    // as it is what the new choice is compared with. A different action is carried out at once, in
    // the same tick.
    decide_on_ball(play_chosen_kick);
    if (decision.action == outcome) {
        current = decision;
        return;
    }
    action();
}

void MATCH_PLAYER::carry_out_header()
{
    MATCH &m = *match;
    change_condition(jump_effort);
    uncount_blocked_shot();
    MATCH_PLAYER *near = get_nearest_opponent();
    // A header counts in the statistics just when an opponent is within 30 of the ball. An
    // unchallenged one skips to taking the ball, with no rating or count.
    if (!referee_holds_incident(m) && near && near->ball_distance < 31) {
        const MATCH_PLAYER *r = m.expected_receiver;
        const bool opposing = r && r->team != team;
        MATCH_PLAYER *rr = const_cast<MATCH_PLAYER *>(r);
        // Key when the expected receiver is an opponent well placed and little pressed, when the
        // header is within 100 of his own goal, or when the receiver, of either side, is through
        // on goal. The tests on the receiver come after a null check in each clause.
        const bool key =
            (opposing && is_in_defensive_third() && rr->is_in_attacking_third() && rr->get_pressure() == 0) ||
            (opposing && is_in_own_area() && rr->is_in_attacking_area() && rr->get_pressure() < 50) ||
            get_distance_to_own_goal() < 100 || (r && rr->is_in_attacking_area() && r->through_on_goal_raw) ||
            (r && r->through_on_goal);
        if (key) {
            if (match_stats)
                ++match_stats->key_headers;
            add_rating(500);
        }
        count(*this, &MATCH_PLAYER_STATS::headers_attempted, &MATCH_TEAM_STATS::headers_attempted);
        count(*this, &MATCH_PLAYER_STATS::headers_won, &MATCH_TEAM_STATS::headers_won);
        // The 60 is the price of contesting, which the beaten men pay as well; with the 200 for
        // winning, he gains 140.
        add_rating(-60);
        add_rating(200);
        // The men he rose above.
        if (decision.opponent_index < 0 && near->ball_distance < 20)
            decision.opponent_index = static_cast<int8_t>(near->team_list_index);
        else if (decision.second_opponent_index < 0 && near->ball_distance < 20 &&
                 get_opponent_at(decision.opponent_index) != near)
            decision.second_opponent_index = static_cast<int8_t>(near->team_list_index);
        // The slots may have been filled before this method. The nearest man is added when within
        // 19 of the ball, to the second slot if the first holds someone else, so no one is marked
        // down twice through him.
        MATCH_PLAYER *first = decision.opponent_index >= 0 ? get_opponent_at(decision.opponent_index) : nullptr;
        MATCH_PLAYER *second =
            decision.second_opponent_index >= 0 ? get_opponent_at(decision.second_opponent_index) : nullptr;
        for (MATCH_PLAYER *beaten : {first, second}) {
            if (!beaten)
                continue;
            count(*beaten, &MATCH_PLAYER_STATS::headers_attempted, &MATCH_TEAM_STATS::headers_attempted);
            beaten->add_rating(-60);
        }
        // The event names the first beaten man alone; without one the header is credited in
        // silence.
        if (first)
            raise_event_with(8029, *first, 0, 0);
    }
    place_at_ball(0);
    set_plot_action(1);
    take_possession(decision.detail, 32);
    decide_on_ball_now(0);
}

void MATCH_PLAYER::carry_out_first_time_clearance()
{
    MATCH &m = *match;
    change_condition(challenge_effort);
    bool key = false;
    MATCH_PLAYER *victim = choose_ball_player();
    // It counts as a tackle when an opponent has the ball within 19 of him. Otherwise it is a
    // plain clearance, with no rating.
    if (!referee_holds_incident(m) && victim && victim != this && victim->team != team && victim->ball_distance < 20) {
        key = is_key_tackle(*victim);
        if (key) {
            if (match_stats)
                ++match_stats->key_tackles;
            add_rating(300);
        }
        add_rating(100);
        count(*this, &MATCH_PLAYER_STATS::tackles_attempted, &MATCH_TEAM_STATS::tackles_attempted);
        count(*this, &MATCH_PLAYER_STATS::tackles_won, &MATCH_TEAM_STATS::tackles_won);
    }
    uncount_blocked_shot();
    place_at_ball(2);
    // Rolled in a statement of its own: the two operands of a single addition could be evaluated
    // in either order, and so could the rolls.
    const int32_t technique = roll_technique();
    const int32_t q = technique + roll_creativity();
    // The sum of both rolls is tested. Rolls of 8 and 5 give 13, so a draw of 13 or more takes the
    // ball without looking for a target, and a lower draw tries for one.
    if (random(20) >= q) {
        take_possession(decision.detail - 1000, 0x9000);
    } else {
        take_possession(decision.detail - 1000, 1);
        if (choose_kick_target(true)) {
            decide_on_ball_now(1);
            // Raised after the kick has been carried out, here and at the end, so the commentary
            // on the challenge follows that on the clearance.
            if (key)
                raise_event(8694, 0, 0);
            return;
        }
        // Assigned, not added, so the other flags are dropped. It applies when no target was found
        // and he is pressed, unless 0x4000 is already set.
        if (get_pressure() >= 31 && !(on_ball_flags & 0x4000))
            on_ball_flags = 0x1000;
    }
    decide_on_ball_now(0);
    if (key)
        raise_event(8694, 0, 0);
}

void MATCH_PLAYER::credit_shooter_for_save()
{
    MATCH &m = *match;
    MATCH_PLAYER *shooter = m.shooter;
    if (!shooter || shooter != m.last_ball_player)
        return;
    const int32_t d = m.shot.distance;
    // The shot's value counts in the second figure, up to 300; the first keeps a floor of half the
    // distance, up to 100. At distance 120 a value of 50 gives 210, while a value of -150 gives 60
    // instead of 10.
    shooter->add_rating(std::max(std::min(d / 2, 100), std::min(d / 2 + m.shot.value + 100, 300)));
    // The caller marks the shot resolved after this call. Marking it first would lose the count,
    // and leaving it unmarked would let a second touch count the shot again.
    if (!into_goal(m) && !m.shot_resolved)
        count(*shooter, &MATCH_PLAYER_STATS::shots_on_target, &MATCH_TEAM_STATS::shots_on_target);
}

// True means the save has been remarked on as a penalty, so the caller leaves out its usual save
// events and ratings. A ball still going in returns false.
bool MATCH_PLAYER::credit_penalty_save(int32_t keeper_points)
{
    MATCH &m = *match;
    MATCH_PLAYER *shooter = m.shooter;
    const bool normal_play = (m.state_flags & match_states::shoot_out_running) == 0;
    if (into_goal(m) || !shooter || !is_penalty_kind(m.shot.kind) || !normal_play) {
        // A kick of a shoot-out saved is still remarked on.
        if (!into_goal(m) && shooter && is_penalty_kind(m.shot.kind)) {
            // In a shoot-out there is the remark and nothing else: no ratings, no recorded miss
            // and no incident.
            raise_event(8482, 0, 0);
            return true;
        }
        return false;
    }
    // With an incident open the miss is not booked, but the event below is still raised and the
    // save still counts as dealt with.
    if (!referee_holds_incident(m)) {
        shooter->add_rating(-1000);
        add_rating(keeper_points);
        shooter->record_action(missed_penalty_action);
        m.add_key_incident(*shooter, missed_penalty_kind);
        if (m.stats && shooter->team)
            m.stats->add_incident(shooter->side, static_cast<uint8_t>(shooter->team_list_index), missed_penalty_kind,
                                  shooter->get_current_minute(), m.now, 1, -1);
    }
    raise_event(8482, 0, 0);
    return true;
}

void MATCH_PLAYER::carry_out_parried_save(int32_t code)
{
    MATCH &m = *match;
    const bool slight = code == ME_SAVE_SLIGHTEST_TOUCH;
    // Distance, holder and pace are taken before the parry and the move to the ball, since the
    // difficulty is judged on the ball as it came.
    const int32_t distance_at_entry = ball_distance;
    const bool held_at_entry = m.ball_player != nullptr;
    const int32_t pace_at_entry = m.ball_pace;
    credit_shooter_for_save();
    halve_tallies(*this);
    m.shot_resolved = 1;
    parry_ball(slight ? 1 : 0);
    // Outside the area a full parry is noted every time, a slight touch on one result of a two-way
    // draw.
    if (!is_point_in_own_area(m.ball_x, m.ball_y) && (!slight || random(2) == 1))
        note_handball(*this);
    if (!into_goal(m) && !credit_penalty_save(1000)) {
        if (held_at_entry) {
            raise_event(8033, 0, 0);
            raise_event(8001, 0, 0);
        } else {
            // Pace times reach measures the difficulty. A pace of 500 at a distance of 15 makes
            // 7500 and earns 600; 500 at 10 makes 5000 and earns 350; 400 at 10 makes 4000 and
            // falls to the easier cases.
            const int32_t h = pace_at_entry * distance_at_entry;
            if (h >= 7001) {
                add_rating(600);
                raise_event(8465, 0, 0);
            } else if (h >= 4001) {
                add_rating(350);
                raise_event(8463, 0, 0);
            } else if (m.balls[0]->frame_hit_tick >= 0) {
                add_rating(120);
                const int32_t end_y = m.balls[0]->rest_y;
                const bool behind = attacks_up ? end_y < 120 : end_y > pitch_max_y + 120;
                raise_event(behind ? 8714 : 8164, 0, 0);
            } else {
                add_rating(140);
                raise_event(m.shot.distance >= 80 ? 8166 : 8167, 0, 0);
            }
        }
        if (m.shooter && m.balls[0]->out_of_play_tick >= 0)
            m.shooter->comment_on_shot(true);
    }
    // Added on top of whatever the save has earned above, and given even when the parried ball is
    // still going in.
    if (!slight)
        add_rating(120);
    place_at_ball(slight ? 3 : 2);
    // His claim on the ball ends with the parry, and the start tick goes back to -1 with it.
    if (m.claiming_keeper == this) {
        m.clear_claim();
        m.claim_start_tick = -1;
    }
    // The further he had to reach, the longer he waits: a distance of 3 gives 5 ticks, and from 6
    // upwards it stays at 8.
    postpone_decision(std::min(distance_at_entry + 2, 8), 1);
    current = decision;
}

void MATCH_PLAYER::carry_out_held_save(int32_t code)
{
    MATCH &m = *match;
    // Kept from the start because the shooter's remark comes last, after the ball has been taken,
    // when the match may no longer name him.
    MATCH_PLAYER *shooter_at_entry = m.shooter;
    const bool held_at_entry = m.ball_player != nullptr;
    if (m.shooter && m.shooter == m.last_ball_player) {
        m.shooter->spotlight = 1;
        if (!into_goal(m) && !m.shot_resolved)
            count(*m.shooter, &MATCH_PLAYER_STATS::shots_on_target, &MATCH_TEAM_STATS::shots_on_target);
    }
    // Holding a penalty is worth 1300, against 1000 for parrying one.
    if (!credit_penalty_save(1300)) {
        const bool rate = !referee_holds_incident(m);
        if (code == ME_CATCH_BALL) {
            raise_event(8162, 0, 0);
        } else if (held_at_entry) {
            raise_event(8033, 0, 0);
        } else if (m.shooter || (into_goal(m) && m.ball_pace >= 401 && m.now - plot_start_tick <= 8)) {
            // Read directly, unlike in the parry, because the keeper is not moved to the ball
            // until further down.
            const int32_t h = m.ball_pace * ball_distance;
            if (h >= 7001) {
                if (rate)
                    add_rating(600);
                raise_event(8466, 0, 0);
            } else if (h < 4001) {
                // The easiest band pays 66 here, and the 100 below may be added to it for a catch
                // or a ball held low.
                if (rate)
                    add_rating(66);
                raise_event(8165, 0, 0);
            } else {
                if (rate)
                    add_rating(350);
                raise_event(8464, 0, 0);
            }
        } else {
            raise_event(8682, 0, 0);
        }
    }
    m.shot_resolved = 1;
    // Given for the manner of the save, outside the incident check and for penalties as well.
    if (code == ME_SAVE_HELD_LOW_DOWN || code == ME_CATCH_BALL)
        add_rating(100);
    place_at_ball(0);
    if (is_point_in_own_area(m.ball_x, m.ball_y)) {
        // Inside the area he keeps the ball and waits 16 ticks. Outside it he gains no possession:
        // the handball is noted and he waits 8.
        take_possession(1000, 1);
        postpone_decision(16, 1);
    } else {
        note_handball(*this);
        postpone_decision(8, 1);
    }
    current = decision;
    if (shooter_at_entry)
        shooter_at_entry->comment_on_shot(false);
}

void MATCH_PLAYER::carry_out_tackle(int32_t code)
{
    MATCH &m = *match;
    change_condition(challenge_effort);
    // A tackle plays the ball, won or knocked loose: the man it was coming to, acting after
    // him in the same tick, finds it gone as he would a ball another took. His touch would
    // set it back at his feet where it was, and the tackle would come to nothing.
    m.ball_taken_tick = m.now;
    m.ball_taken_by = this;
    // Looked up before the ball is played, while it still has its holder. For a forced loss with
    // nobody on the ball, the man marked in the current decision stands in.
    MATCH_PLAYER *victim = m.ball_player;
    if (!victim && code == ME_FORCE_OPPONENT_TO_LOSE_BALL)
        victim = get_opponent_at(current.mark_index);
    const bool credited = !referee_holds_incident(m) && victim;
    bool key = false;
    if (credited) {
        key = is_key_tackle(*victim);
        if (key) {
            // A forced loss earns the ratings but is no tackle in the statistics: neither key,
            // attempted nor won.
            if (code != ME_FORCE_OPPONENT_TO_LOSE_BALL && match_stats)
                ++match_stats->key_tackles;
            add_rating(300);
        }
        const bool slide_or_block = code == ME_SLIDE_TACKLE || code == ME_BLOCK_TACKLE;
        add_rating(slide_or_block ? get_own_area_rating(300, 250, 200) : get_own_area_rating(200, 150, 100));
        if (code != ME_FORCE_OPPONENT_TO_LOSE_BALL) {
            count(*this, &MATCH_PLAYER_STATS::tackles_attempted, &MATCH_TEAM_STATS::tackles_attempted);
            count(*this, &MATCH_PLAYER_STATS::tackles_won, &MATCH_TEAM_STATS::tackles_won);
        }
    }
    // The man named in the events comes from the mark in the new decision and need not be the
    // victim. Without one the event goes out with no second player.
    MATCH_PLAYER *marked = get_opponent_at(decision.mark_index);
    const auto event_on_marked = [&](int32_t event) {
        if (marked)
            raise_event_with(event, *marked, 0, 0);
        else
            raise_event(event, 0, 0);
    };
    switch (code) {
    case ME_SLIDE_TACKLE:
        if (credited)
            event_on_marked(key ? 8531 : 8034);
        place_at_ball(2);
        m.deflect_ball(this, false, true);
        postpone_decision(2, 3);
        current = decision;
        return;
    case ME_BLOCK_TACKLE:
        if (credited)
            event_on_marked(key ? 8695 : 8528);
        place_at_ball(2);
        // Of the four tackles this is the one that can keep the ball; the others knock it loose
        // and decide again in 2 ticks.
        take_block_tackle_possession();
        return;
    case ME_SHOULDER_CHARGE:
        if (credited)
            event_on_marked(8036);
        place_at_ball(1);
        m.deflect_ball(this, false, true);
        postpone_decision(2, 1);
        current = decision;
        return;
    case ME_FORCE_OPPONENT_TO_LOSE_BALL:
        if (credited) {
            // The teller changes with the case: a key one is raised by the tackler naming the
            // victim, an ordinary one by the victim naming the tackler.
            if (key)
                raise_event_with(8695, *victim, 0, 0);
            else
                victim->raise_event_with(8696, *this, 0, 0);
        }
        place_at_ball(1);
        m.deflect_ball(this, false, true);
        postpone_decision(2, 1);
        current = decision;
        return;
    default:
        return;
    }
}

void MATCH_PLAYER::take_block_tackle_possession()
{
    MATCH &m = *match;
    const int32_t t = decision.detail;
    const auto facing_goal = [this]() {
        return is_facing(centre_x, get_attacked_goal_line(), 120, nullptr);
    };
    // The detail is tried against up to three draws, of 500, 300 and 100, each made afresh after
    // the last has failed. With a detail of 150, the first needs a draw under 150, and so does the
    // second.
    if (random(500) < t) {
        // He plays on at once when technique allows, the shot was not deflected, and he is either
        // not facing the goal or pressed by 31 or more. Otherwise he keeps the ball and thinks
        // again next tick.
        if (roll_technique() != 0 && !m.shot_deflected && (!facing_goal() || get_pressure() >= 31)) {
            if (roll_creativity() == 0) {
                take_possession(t - 1000, 0x9000);
                decide_on_ball_now(0);
                return;
            }
            take_possession(t - 1000, 1);
            if (choose_kick_target(false)) {
                decide_on_ball_now(1);
                return;
            }
            if (get_pressure() >= 31 && !(on_ball_flags & 0x4000))
                on_ball_flags = 0x1000;
            decide_on_ball_now(0);
            return;
        }
        take_possession(t, 1);
        set_next_decision(m.now + 1, false);
        current = decision;
        return;
    }
    // Each row holds the draw's bound, the cut to the detail when he moves on quickly, and the
    // pause when he does not. A detail of 250 that wins the 300 draw is taken as -50 with a
    // decision next tick, or as 250 with a pause of 2.
    for (const auto &[bound, cut, pause] : {std::tuple{300, 300, 2}, std::tuple{100, 600, 3}}) {
        if (random(bound) < t) {
            if (roll_technique() != 0 && (!facing_goal() || get_pressure() >= 31)) {
                take_possession(t - cut, 1);
                set_next_decision(m.now + 1, false);
            } else {
                take_possession(t, 1);
                postpone_decision(pause, 1);
                current = decision;
            }
            return;
        }
    }
    // With all three draws lost he does not keep the ball, and the block ends like a slide tackle,
    // with the ball knocked loose.
    m.deflect_ball(this, false, true);
    postpone_decision(2, 1);
    current = decision;
}
