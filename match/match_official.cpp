/*
 * Moves the referee and linesmen to follow play, and turns fouls and misconduct into cards.
 * Movement first brings the figure to where its plot has it now, then plots a new path to a fresh
 * target. A foul goes through judge_foul, which sets the odds, lets grade_foul settle action, kind
 * and severity, and hands the severity to choose_card; carded violent conduct goes on the match's
 * list and can hold up play. Misconduct takes a separate route and is queued on the match.
 * Outcomes rest on random draws made in sequence, so adding, dropping or moving one shifts the
 * results of those after it.
 */
#include "match/match_official.h"

#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A referee's run is re-planned every sixteen ticks, facing the ball all the way.
constexpr int32_t referee_run_flags = run_flags::sixteen_ticks | run_flags::face_ball;
// A plain run: faces where it goes.
constexpr int32_t plain_run = 0x10;
// A player who went for the ball after the opponent had it: an offence with no name.
constexpr int32_t foul_for_the_ball = 513;
// How far short of an offender the referee stops to speak to him.
constexpr int32_t word_distance = 60;

// A player without a stats record counts as having no fouls, which keeps the draws built on this
// at their lowest.
int32_t fouls_made(const MATCH_PLAYER &player)
{
    return player.match_stats ? player.match_stats->fouls_made : 0;
}

int32_t bookings(const MATCH_PLAYER &player)
{
    return player.match_stats ? player.match_stats->yellow_cards : 0;
}

// The victim takes the foul, unless he is already going down of his own accord.
void fell_victim(MATCH_PLAYER *victim)
{
    // Null is allowed because ME_BLOCK_TACKLE and ME_SHOULDER_CHARGE get here without testing for
    // a victim.
    if (victim && victim->current.action != ME_TAKE_A_DIVE)
        victim->current.action = ME_GET_FOULED;
}

} // namespace

void MATCH_OFFICIAL::setup(MATCH *new_match, PERSON *new_person)
{
    team = nullptr;
    opposition = nullptr;
    set_person(new_match, new_person);
}

void MATCH_OFFICIAL::bring_up_to_date()
{
    // Direction and speed pass through locals and are copied back. The exertion has to be supplied
    // but is dropped.
    int16_t facing = direction;
    int32_t at_speed = speed;
    int32_t exertion = 0;
    update_from_plot(x, y, facing, at_speed, exertion);
    direction = facing;
    speed = at_speed;
}

// ---- The referee follows play ----

void MATCH_REFEREE::follow_play()
{
    if (!match)
        return;
    // The position is refreshed before the pause test, so a paused referee still moves along the
    // path he has and only gets no new one.
    bring_up_to_date();
    if (match->referee_paused)
        return;

    const MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];
    const MATCH_PLAYER *holder = m.ball_player;
    int32_t point_x = m.ball_x;
    int32_t point_y = m.ball_y;
    const bool keeper_holds =
        holder && holder->is_goalkeeper() && holder->is_near_own_goal_line(holder->x, holder->y);
    if (m.is_goal_kick_or_own_area_free_kick() || keeper_holds) {
        // The ball will be kicked long: wait in the middle, on the far side of the centre.
        point_x = centre_x;
        // A ball at a y below centre_y puts the point 200 above it; any other ball, one exactly on
        // centre_y included, puts it 200 below.
        point_y = m.ball_y < centre_y ? centre_y + 200 : centre_y - 200;
    } else if ((m.is_free_kick_after_foul() && m.restart_side && m.restart_side->get_nearest_player(false)) ||
               m.is_corner() || m.is_throw_in()) {
        // Only the restart's y is used, so a throw-in on the touchline still leaves the point in
        // the middle of the pitch's width.
        point_x = centre_x;
        point_y = m.restart_y;
    } else if (ball && ball->get_plot_end_tick() > m.now) {
        // While the ball's plot is running he looks halfway between its present y and the y where
        // its flight ends: 400 now and 800 then give 600.
        point_y = m.ball_y / 2 + ball->get_y_at(ball->get_flight_end_tick()) / 2;
    }

    // Two parts point of interest to one part mean position: a point at x 600 and a mean of 300
    // give 400 + 100 = 500.
    const int32_t spot_x = 2 * point_x / 3 + m.mean_x / 3;
    int32_t spot_y = 2 * point_y / 3 + m.mean_y / 3;
    int32_t target_y = 0;
    // He keeps between the play and the goal the attack comes from.
    if (m.possession_side && m.possession_side == m.get_side_defending_low_end()) {
        // The spot is not left behind the players' mean, and the target then lies 100 back from
        // it: spot 700 and mean 760 give 760, then 660.
        spot_y = std::max(spot_y, m.mean_y);
        target_y = spot_y - 100;
    } else {
        // Also taken when no side has possession, so a loose ball is followed like an attack
        // towards the low end.
        spot_y = std::min(spot_y, m.mean_y);
        target_y = spot_y + 100;
    }
    int32_t target_x = spot_y < centre_y ? spot_x + 100 : spot_x - 100;
    // Clamped after the offsets, since those can push a spot near a line over it.
    target_x = std::clamp(target_x, 100, pitch_max_x - 100);
    target_y = std::clamp(target_y, 100, pitch_max_y - 100);
    plot_path(target_x, target_y, get_sprinting_speed(), referee_run_flags, -1, 0);
}

// ---- The referee judges a foul ----

int32_t MATCH_REFEREE::judge_foul(MATCH_PLAYER *offender, MATCH_PLAYER *victim, int32_t action, int32_t &card,
                                  int32_t &kind, bool no_card)
{
    // Both outputs are reset before the checks, so the early return leaves them at none and hands
    // the action back unchanged.
    card = card_codes::none;
    kind = foul_kinds::none;
    if (!match || !offender) {
        report_error(true, "MATCH_REFEREE::judge_foul() - There is no match or no offender.", 0);
        return action;
    }
    // The second draw is bounded by the first, so b leans towards 0: with 6 earlier fouls a is 0
    // to 5, and b stays below any a above 0. b is the part of the severity that comes from his
    // record.
    const int32_t a = random(fouls_made(*offender));
    const int32_t b = random(a);

    const MATCH &m = *match;
    bool denied = false;
    bool dive = false;
    if (victim) {
        const int32_t goal_y = victim->get_attacked_goal_line();
        // Both distances run to the middle of the goal the victim attacks. A chance is denied only
        // if the ball is below 15 in height and nearer that goal than he is, and is_denying_chance
        // agrees.
        const bool ball_nearer = get_distance(m.ball_x, m.ball_y, centre_x, goal_y) <
                                 get_distance(victim->x, victim->y, centre_x, goal_y);
        denied = m.ball_z < 15 && ball_nearer && offender->is_denying_chance(*victim);
        // Only a dive decided on this very tick counts.
        dive = victim->current.action == ME_TAKE_A_DIVE && victim->current.decided_at_tick == m.now;
    }

    // The bound of the draw that turns a challenge into a foul. The draw succeeds on 0, so a
    // larger bound means fewer fouls: 10 for a plain challenge, 210 for a denied chance, and a
    // dive cuts these to 3 and 70.
    int32_t c = denied ? 210 : 10;
    if (dive)
        c /= 3;
    int32_t leniency = c;
    // In his own area a plain 10 becomes 210, so a challenge there is far less often a foul; with
    // a dive 3 becomes 8. Elsewhere within 300 of his goal line the bound is multiplied by 3, 4 or
    // 5.
    if (offender->is_in_own_area())
        leniency = dive ? c + 5 : c + 200;
    else if (std::abs(offender->y - offender->get_defended_goal_line()) < 300)
        leniency = c * (random(3) + 3);

    int32_t severity = 0;
    // True ends the matter without a card, though action and kind may have been changed through
    // their references.
    if (grade_foul(*offender, victim, action, b, dive, leniency, severity, kind))
        return action;
    card = choose_card(*offender, action, severity, denied, no_card, kind);
    // The test uses the action as grade_foul left it, and an act that drew no card is not listed.
    if (card != card_codes::none && is_violent_conduct(action))
        list_violent_conduct(*offender, action, card, kind);
    return action;
}

// Returns false when choose_card is to weigh the severity, and true when no card is considered,
// which leaves the severity unused. Offences that are fouls by nature mostly stand, with a small
// draw that lets the referee miss them; fair challenges become fouls only when acts() succeeds,
// and most of them then get a new action code.
bool MATCH_REFEREE::grade_foul(MATCH_PLAYER &offender, MATCH_PLAYER *victim, int32_t &action, int32_t b,
                               bool dive, int32_t leniency, int32_t &severity, int32_t &kind)
{
    const MATCH &m = *match;
    const int32_t v = dive ? 1 : 0;
    const auto acts = [this, leniency] { return random(leniency) == 0; };
    // choose_card sends off on a severity above random(20) + 5, so one held to 5 cannot pass that
    // test.
    const auto capped = [](int32_t value) { return std::min(value, 5); };
    switch (action) {
    case ME_HANDBALL: {
        // One handball in ten goes unseen, and a fair action that suits the ball's height takes
        // its place.
        if (random(10) == 0) {
            action = m.ball_z > 15 ? ME_JUMP_FOR_BALL : ME_CONTROL_BALL;
            return true;
        }
        kind = foul_kinds::handball;
        // The 20 goes to a goalkeeper, or to a hand on a ball last touched by the other side
        // within 20 of the offender's goal line. It passes the sending-off draw at least 15 times
        // in 20, while b + 4 needs b to be 2 or more to pass at all.
        const bool off_opponent = m.last_toucher && m.last_toucher->team != offender.team;
        const bool on_line = std::abs(offender.y - offender.get_defended_goal_line()) <= 20;
        severity = (off_opponent && on_line) || offender.is_goalkeeper() ? b + 20 : b + 4;
        return false;
    }
    case ME_SHIRT_TUG:
    case ME_OBSTRUCT:
    case ME_TRIP_OPPONENT:
        if (random(50) == 0) {
            action = ME_FORCE_OPPONENT_TO_LOSE_BALL;
            return true;
        }
        kind = foul_kinds::ordinary;
        severity = action == ME_TRIP_OPPONENT ? (dive ? b + 8 : b + 5)
                   : action == ME_SHIRT_TUG   ? (dive ? b + 6 : b + 4)
                                              : (dive ? b + 6 : b + 3);
        return false;
    case ME_TWO_FOOTED_TACKLE:
        if (random(100) == 0) {
            action = ME_SLIDE_TACKLE;
            return true;
        }
        kind = foul_kinds::dangerous_play;
        // With b at 0 the 9 is sent off on draws 0 to 3, four in twenty; a dive makes it 11 and
        // six in twenty.
        severity = dive ? b + 11 : b + 9;
        return false;
    case ME_PUSH_OPPONENT:
        if (!victim) {
            // Without anybody to push it was a jump for a ball off the ground.
            action = m.ball_z > 1 ? ME_JUMP_FOR_BALL : 0;
            return true;
        }
        if (random(30) == 0) {
            action = m.ball_z > 15 ? ME_JUMP_FOR_BALL : ME_FORCE_OPPONENT_TO_LOSE_BALL;
            return true;
        }
        kind = foul_kinds::ordinary;
        severity = capped(b + 3 + v);
        return false;
    case ME_ELBOW_OPPONENT:
        if (!victim) {
            action = offender.current.action;
            return true;
        }
        if (random(75) == 0) {
            action = m.ball_z > 15 ? ME_JUMP_FOR_BALL : ME_SHOULDER_CHARGE;
            return true;
        }
        kind = foul_kinds::dangerous_play;
        severity = b + 7 + (dive ? random(5) : 0);
        return false;
    case ME_PUNCH_OPPONENT:
    case ME_HEAD_BUTT:
    case ME_KICK_OPPONENT:
    case ME_SHOVE_OPPONENT:
    case ME_EYEBALL_OPPONENT: {
        // One in a hundred escapes notice and comes back as action 0, without a kind or a card.
        if (random(100) == 0) {
            action = 0;
            return true;
        }
        kind = action == ME_EYEBALL_OPPONENT ? foul_kinds::threatening : foul_kinds::violent_conduct;
        const int32_t base = action == ME_PUNCH_OPPONENT                            ? 20
                             : action == ME_HEAD_BUTT || action == ME_KICK_OPPONENT ? 15
                             : action == ME_SHOVE_OPPONENT                          ? 9
                                                                                    : 5;
        severity = b + base + (dive ? random(action == ME_HEAD_BUTT ? 10 : 5) : 0);
        // Held to 6, this passes the sending-off test only when random(20) gives 0.
        if (action == ME_EYEBALL_OPPONENT)
            severity = std::min(severity, 6);
        return false;
    }
    case ME_FAIL_TO_WIN_TACKLE: {
        // Drawn before the other conditions are looked at, so the draw is used up whatever they
        // say. The tackle stays fair if his side won the contest, if no_foul is set or if there is
        // no victim.
        const bool acted = acts();
        const bool contest_lost = !m.contest_winner || m.contest_winner->team != offender.team;
        if (!acted || offender.no_foul || !contest_lost || !victim)
            return true;
        action = ME_TRIP_OPPONENT;
        fell_victim(victim);
        kind = foul_kinds::ordinary;
        severity = capped(b + 2 * v);
        return false;
    }
    case ME_CONTROL_BALL:
    case ME_INTERCEPT_BALL:
    case ME_PICK_UP_LOOSE_BALL:
        if (victim && random(10) == 0 && m.ball_z > 10 &&
            victim->get_distance_to(m.ball_x, m.ball_y, false) <
                offender.get_distance_to(m.ball_x, m.ball_y, false)) {
            kind = foul_kinds::ordinary;
            action = foul_for_the_ball;
            return true;
        }
        kind = foul_kinds::none;
        severity = b;
        return false;
    case ME_JUMP_FOR_BALL: {
        // Drawn even without a victim, unlike ME_SLIDE_TACKLE, where a missing victim skips the
        // draw.
        const bool acted = acts();
        if (!victim || !acted)
            return true;
        // Earlier fouls shrink the bound, so aggression beats r more often: 230 with b at 0, 200
        // with b at 3. An elbow also needs a dive.
        const int32_t r = random(230 - 10 * b);
        if (dive && offender.get_aggression_value() > r) {
            action = ME_ELBOW_OPPONENT;
            severity = capped(b + 3 + v);
        } else {
            action = ME_PUSH_OPPONENT;
            // This can be negative: b at 0 without a dive gives -2, which passes none of the
            // severity tests, so only a denied chance could still bring a card.
            severity = capped(b - 2 + v);
        }
        kind = foul_kinds::unseen_by_offender;
        return false;
    }
    case ME_FIRST_TIME_CLEARANCE:
    case ME_SLIDE_TACKLE: {
        if (!victim || !acts())
            return true;
        // An aggression of 50 beats draws 0 to 49, a quarter of them, and makes it a two-footed
        // tackle; otherwise it is a trip.
        const int32_t r = random(200);
        if (offender.get_aggression_value() > r) {
            action = ME_TWO_FOOTED_TACKLE;
            severity = capped(dive ? b + 7 : b + 5);
        } else {
            action = ME_TRIP_OPPONENT;
            severity = capped(b + 2 * v);
        }
        fell_victim(victim);
        kind = foul_kinds::unseen_by_offender;
        return false;
    }
    case ME_SAVE_HELD:
    case ME_SAVE_HELD_LOW_DOWN:
    case ME_SAVE_NOT_HELD:
    case ME_SAVE_SLIGHTEST_TOUCH:
    case ME_CATCH_BALL:
    case ME_PUNCH_BALL:
        // With the ball in his side's own area the handling is fair. Outside it the action code is
        // kept and only the kind and severity mark the foul.
        if (m.teams[0] && offender.team && m.balls[0] && m.balls[0]->is_in_own_penalty_area(*offender.team))
            return true;
        kind = foul_kinds::unseen_by_offender;
        severity = b + 8;
        return false;
    case ME_GOALIE_SCATTER_BALL:
        if (!victim || !acts())
            return true;
        action = ME_TRIP_OPPONENT;
        fell_victim(victim);
        kind = foul_kinds::unseen_by_offender;
        severity = capped(b + 2 * v);
        return false;
    case ME_BLOCK_TACKLE:
    case ME_SHOULDER_CHARGE: {
        if (!acts())
            return true;
        const bool charge = action == ME_SHOULDER_CHARGE;
        action = charge ? ME_OBSTRUCT : ME_TRIP_OPPONENT;
        fell_victim(victim);
        kind = foul_kinds::unseen_by_offender;
        severity = charge ? capped(b - 1 + 2 * v) : capped(b + 2 * v);
        return false;
    }
    // Codes not handled above bring no card. acts() is drawn only after a dive, and success picks
    // one of two offences evenly.
    default:
        kind = foul_kinds::ordinary;
        if (dive && acts())
            action = random(2) != 0 ? ME_OBSTRUCT : ME_PUSH_OPPONENT;
        return true;
    }
}

int32_t MATCH_REFEREE::choose_card(const MATCH_PLAYER &offender, int32_t action, int32_t severity,
                                   bool denied, bool no_card, int32_t &kind)
{
    const bool may_card = offender.is_on_pitch() && !no_card;
    // A severity of 6 passes only on a draw of 0, one in twenty; 20 passes on fifteen draws and 25
    // on all of them. If no card may be shown, the answer is none and the later tests are not
    // reached.
    if (severity > random(20) + 5) {
        if (!may_card)
            return card_codes::none;
        if (action != ME_HANDBALL)
            return card_codes::sending_off;
        kind = foul_kinds::professional;
        return card_codes::denied_chance;
    }
    // Denying a clear chance is a sending-off almost whatever the foul looked like.
    if (random(20) != 0 && denied && !is_violent_conduct(action)) {
        // The random(20) stands first in the condition, so it is drawn whether or not a chance was
        // denied. On a 0 the foul goes on to the booking test.
        kind = foul_kinds::professional;
        return card_codes::denied_chance;
    }
    // Fouling again books a man more readily, as his earlier fouls add to the severity,
    // and a man already booked is booked again more rarely.
    if (severity > random(6 * bookings(offender) + 10) + booking_margin)
        return may_card ? card_codes::booking : card_codes::none;
    if (severity > random(15) + 2 && may_card)
        return random(10) == 0 ? card_codes::none : card_codes::word;
    return card_codes::none;
}

// A player already listed has his entry updated without a further hold; only a new entry holds
// play up.
void MATCH_REFEREE::list_violent_conduct(MATCH_PLAYER &offender, int32_t action, int32_t card, int32_t kind)
{
    MATCH &m = *match;
    // Clamped so that the loop stays inside the array even if the count is out of range.
    const int32_t count = std::clamp(m.violent_conduct_count, 0, MATCH::violent_conduct_size);
    for (int32_t i = 0; i < count; ++i) {
        VIOLENT_CONDUCT_ENTRY &entry = m.violent_conduct[i];
        if (entry.player != &offender)
            continue;
        entry.kind = kind;
        const auto serious = [](int32_t level) {
            return level == card_codes::booking || level == card_codes::sending_off;
        };
        if (!serious(card) && !serious(entry.card)) {
            if (entry.card == card_codes::word) {
                entry.card = card;
                entry.code = action;
            }
        } else {
            // A second act on top of a booking-level one is a sending-off.
            entry.card = card_codes::sending_off;
            // One booking or sending-off among the two cards is enough, so a word followed by a
            // booking also ends as a sending-off. The more serious code is kept, not the later
            // one.
            entry.code = get_more_serious_offence(entry.code, action);
        }
        m.violent_conduct_spare_card = card;
        return;
    }
    if (!m.list_violent_conduct(&offender, action, card, kind))
        return;
    // Play is held for at least 40 ticks from now, and the walk can only lengthen that.
    int32_t hold = m.now + 40;
    if (m.data_version > 100) {
        // He walks over to have a word, stopping short of the offender.
        const int16_t towards = get_direction_to(offender.x, offender.y);
        const int32_t spot_x = offender.x - direction_offset_x(towards, word_distance);
        const int32_t spot_y = offender.y - direction_offset_y(towards, word_distance);
        if (m.now >= plot_end_tick)
            place(x, y, direction);
        hold = std::max(hold, extend_path(spot_x, spot_y, get_walking_speed(), plain_run, 0));
    }
    // The later tick wins, so a longer hold already set is not cut short.
    m.hold_play_tick = std::max(m.hold_play_tick, hold);
}

// ---- The referee judges misconduct ----

void MATCH_REFEREE::judge_misconduct(MATCH_PLAYER *offender, int32_t code, bool no_card)
{
    if (!match || !offender) {
        report_error(true, "MATCH_REFEREE::judge_misconduct() - There is no match or no offender.", 0);
        return;
    }
    int32_t c = random(fouls_made(*offender));
    uint8_t reason = misconduct_reasons::other;
    switch (code) {
    case ME_DISSENT:
    case ME_TAKE_A_DIVE:
        c += 4;
        reason = misconduct_reasons::dissent_or_diving;
        break;
    case ME_SWEAR_AT_LINESMAN:
        c += 7;
        reason = misconduct_reasons::foul_language;
        break;
    case ME_SWEAR_AT_REF:
        c += 8;
        reason = misconduct_reasons::foul_language;
        break;
    case ME_KICK_BALL_AWAY:
        c += 7;
        reason = misconduct_reasons::kicking_ball_away;
        break;
    case ME_PUSH_REF:
    case ME_HIT_REF:
        // The sending-off test needs a score above 31 at the very most, so 100 always passes it.
        c += 100;
        reason = misconduct_reasons::laying_hands_on_referee;
        break;
    default:
        break;
    }
    const int32_t booked = bookings(*offender);
    const bool dissent_or_dive = code == ME_DISSENT || code == ME_TAKE_A_DIVE;
    // A player already booked more often gets away with a word for complaining.
    if (random(2) != 0 && booked > 0 && dissent_or_dive) {
        match->queue_misconduct(offender, code, card_codes::word, reason);
        return;
    }
    const bool may_card = offender->is_on_pitch() && !no_card;
    const int32_t h = random(25);
    // Swearing at the referee with no earlier fouls scores 8 and passes only when h is 0, one in
    // twenty-five. The return applies even when no card may be shown, so nothing lighter follows.
    if (code != ME_KICK_BALL_AWAY && code != ME_DISSENT && c > h + 7) {
        if (may_card)
            match->queue_misconduct(offender, code, card_codes::sending_off, reason);
        return;
    }
    // Each earlier booking widens the draw by 5: a score of 7 passes three times in seven for an
    // unbooked man and three in twelve after one booking. Dissent with no earlier fouls scores 4
    // and never passes, leaving a word nine times in ten.
    if (c > random(5 * booked + 7) + 4) {
        if (may_card)
            match->queue_misconduct(offender, code, card_codes::booking, reason);
    } else if (may_card && random(10) != 0) {
        match->queue_misconduct(offender, code, card_codes::word, reason);
    }
}

// ---- The linesmen ----

void MATCH_LINESMAN::follow_play()
{
    if (!match)
        return;
    bring_up_to_date();

    // He watches the defenders of one end, which matches the offside calls: the first linesman
    // judges only sides attacking towards low y.
    const bool first = is_first_linesman();
    const MATCH_TEAM *watched =
        first ? match->get_side_defending_low_end() : match->get_side_defending_high_end();
    // The limits below keep him in his own half, at least 60 from the centre line, when the
    // defenders push up past it.
    const MATCH_PLAYER *rearmost = watched ? watched->deepest_player : nullptr;
    // With no outfield player left the side has no offside line to keep level with.
    const int32_t target_y = !rearmost ? y
                             : first   ? std::min(centre_y - 60, rearmost->y)
                                       : std::max(centre_y + 60, rearmost->y);
    // Each runs just outside his touchline, 20 beyond it.
    const int32_t target_x = first ? -20 : pitch_max_x + 1 + 20;
    // Only the distance along the touchline sets the pace. A gap of 0 still plots a path.
    const int32_t gap = std::abs(target_y - y);
    if (gap <= 120)
        plot_path(target_x, target_y, gap <= 80 ? get_running_speed() : get_sprinting_speed(),
                  run_flags::bisect_ball_and_across, -1, 0);
    else
        plot_path(target_x, target_y, get_sprinting_speed(), plain_run, -1, 0);
}
