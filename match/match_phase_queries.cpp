/*
 * Answers what phase the match is in and rates how risky a kick would be. The phase queries
 * combine three pieces of shared match state: the phase bits in state_flags, the restart kind, and
 * the flags carried by the player in possession or the naming of a set-piece taker. Anonymous
 * helpers hold the tests that is_ball_dead shares with the public queries, and resume_play clears
 * the phase bits they read. The danger rating plots the option on the second ball, then walks the
 * opponents in their order to the ball and scores who could cut the flight off, so each rating
 * overwrites that ball's earlier plot.
 */
#include "match/match.h"

#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The set-piece flags of the player in possession: none without him.
uint32_t holder_flags(const MATCH_PLAYER *holder)
{
    return holder ? static_cast<uint32_t>(holder->on_ball_flags) : 0;
}

// The restarts being taken, worked here so that the dead-ball test, asked by nearly every
// decision, reads them without a call each.
bool corner_now(const MATCH &m)
{
    // Either source is enough by itself; the restart kind is not consulted here, unlike for
    // throw-ins and penalties.
    return (m.state_flags & match_phases::corner) || (holder_flags(m.ball_player) & 0x40);
}

bool throw_in_now(const MATCH &m)
{
    const bool kind = m.restart_kind == restart_kinds::quick_throw_in ||
                      m.restart_kind == restart_kinds::throw_in ||
                      m.restart_kind == restart_kinds::throw_in_into_area;
    // A matching restart kind does not count alone: a taker must be named, or the holder must
    // carry 0x100. The phase bit needs no such support.
    return (m.state_flags & match_phases::throw_in) ||
           (kind && (m.set_piece_taker || (holder_flags(m.ball_player) & 0x100)));
}

bool penalty_now(const MATCH &m)
{
    return (m.state_flags & match_phases::penalty) ||
           (m.restart_kind == restart_kinds::penalty && (m.set_piece_taker || (holder_flags(m.ball_player) & 0x200)));
}

// Ranks offences so that two can be compared; the numbers matter only by their order, and codes
// outside the offence range rank 0.
int32_t offence_rank(int32_t code)
{
    switch (code) {
    case ME_HEAD_BUTT:
        return 6;
    case ME_PUNCH_OPPONENT:
        return 5;
    case ME_KICK_OPPONENT:
        return 4;
    case ME_SHOVE_OPPONENT:
        return 3;
    case ME_EYEBALL_OPPONENT:
        return 2;
    default:
        // The graver codes have been caught above, so this range gives rank 1 to what is left of
        // it. It relies on the enumeration running from ME_HANDBALL to ME_ELBOW_OPPONENT.
        return code >= ME_HANDBALL && code <= ME_ELBOW_OPPONENT ? 1 : 0;
    }
}

bool is_within_line(int32_t at_y, int32_t line, int32_t n)
{
    return std::abs(at_y - line) < n;
}

// The comparison is strict, as in is_in_opponents_half, so a point exactly on the halfway line
// belongs to neither half.
bool is_in_own_half(const MATCH_PERSON &q, int32_t at_y)
{
    return q.attacks_up ? at_y < q.centre_y : at_y > q.centre_y;
}

bool is_in_opponents_half(const MATCH_PERSON &q, int32_t at_y)
{
    return q.attacks_up ? at_y > q.centre_y : at_y < q.centre_y;
}

bool is_in_wide_attacking_corner(const MATCH_PERSON &q, int32_t at_x, int32_t at_y)
{
    return is_within_line(at_y, q.get_attacked_goal_line(), 150) && (at_x < 120 || at_x > q.pitch_max_x - 120);
}

bool is_in_attacking_box_zone(const MATCH_PERSON &q, int32_t at_x, int32_t at_y)
{
    return is_within_line(at_y, q.get_attacked_goal_line(), 180) && std::abs(at_x - q.centre_x) < 220;
}

// Outside timed play, in a shoot-out, the shoot-out's goal stands for either side's own.
bool is_in_own_box_zone(const MATCH &m, const MATCH_PERSON &q, int32_t at_x, int32_t at_y)
{
    int32_t line = q.get_defended_goal_line();
    if (!(m.state_flags & match_states::timed_play) && (m.state_flags & match_states::shoot_out))
        line = m.shoot_out_at_high_end ? q.pitch_max_y : 0;
    return is_within_line(at_y, line, 180) && std::abs(at_x - q.centre_x) < 220;
}

// Whether any entry of the plot from its start through the tick lies off the pitch.
bool leaves_pitch_by(const MATCH_BALL &ball, const MATCH_PERSON &kicker, int32_t last_tick)
{
    // Capped at the table's last entry. A tick before the plot's start makes this negative, the
    // loop does not run and the answer is false.
    const int32_t last = std::min(last_tick - ball.plot_start_tick, MATCH_BALL::entry_count - 1);
    for (int32_t i = 0; i <= last; ++i) {
        const BALL_POS &e = ball.get_entry(i);
        // The boundary lines themselves still count as on the pitch.
        if (e.x < 0 || e.x > kicker.pitch_max_x || e.y < 0 || e.y > kicker.pitch_max_y)
            return true;
    }
    return false;
}

} // namespace

// Holds the same sixteen codes as MATCH::is_kick_into_space_code, but in a separate list, so a
// code added to one is not seen by the other.
bool is_play_code_in_main_class(int32_t code)
{
    switch (code) {
    case 102: case 103: case 104: case 106: case 107: case 108: case 109: case 110:
    case 112: case 113: case 114: case 116: case 118: case 119: case 122: case 124:
        return true;
    default:
        return false;
    }
}

bool is_violent_conduct(int32_t code)
{
    // A range test, so it depends on the order of the offence codes in their enumeration.
    return code >= ME_PUNCH_OPPONENT && code <= ME_EYEBALL_OPPONENT;
}

// On equal rank the second offence is returned, also when neither code is ranked.
int32_t get_more_serious_offence(int32_t first, int32_t second)
{
    return offence_rank(first) > offence_rank(second) ? first : second;
}

// Wider than is_goal_kick: kind 15 counts too, and the holder's 0x80 flag supports the kind as
// well as 0x400 does.
bool MATCH::is_goal_kick_or_own_area_free_kick() const
{
    const bool kind = restart_kind == restart_kinds::goal_kick || restart_kind == 15;
    return (state_flags & match_phases::goal_kick) ||
           (kind && (set_piece_taker || (holder_flags(ball_player) & (0x80 | 0x400))));
}

bool MATCH::is_free_kick_after_foul() const
{
    return (state_flags & match_phases::foul_free_kick) || (holder_flags(ball_player) & 0x80);
}

bool MATCH::is_corner() const
{
    return corner_now(*this);
}

bool MATCH::is_throw_in() const
{
    return throw_in_now(*this);
}

bool MATCH::is_free_kick_being_taken() const
{
    return (state_flags & match_phases::foul_free_kick) || (holder_flags(ball_player) & 0x80);
}

bool MATCH::is_penalty() const
{
    return penalty_now(*this);
}

// The loose test looks only at the ball-in-play bit. The strict one also calls the ball dead while
// a set piece is being taken: with play resumed but the holder still carrying 0x40, loose gives
// false and strict gives true.
bool MATCH::is_ball_dead(bool strict) const
{
    if (!(state_flags & match_states::ball_in_play))
        return true;
    if (!strict)
        return false;
    if ((state_flags & (match_phases::kick_off | match_phases::foul_free_kick)) ||
        (holder_flags(ball_player) & (0x80 | 0x40)))
        return true;
    const bool goal_kick = (state_flags & match_phases::goal_kick) ||
                           (restart_kind == restart_kinds::goal_kick &&
                            (set_piece_taker || (holder_flags(ball_player) & 0x400)));
    return corner_now(*this) || throw_in_now(*this) || goal_kick || penalty_now(*this);
}

bool MATCH::is_corner_or_wide_free_kick() const
{
    const bool kind = restart_kind == restart_kinds::corner || restart_kind == 9 || restart_kind == 10;
    return (state_flags & match_phases::corner) ||
           (kind && (set_piece_taker || (holder_flags(ball_player) & (0x40 | 0x80))));
}

// No phase bit is read here. Kind 9 also satisfies is_corner_or_wide_free_kick, so the two queries
// can both be true at once.
bool MATCH::is_attacking_free_kick() const
{
    const bool kind = restart_kind >= 7 && restart_kind <= 9;
    return kind && (set_piece_taker || (holder_flags(ball_player) & 0x80));
}

void MATCH::refresh_zone_grid()
{
    // A player already listed in the cell he stands in stays where he is in its list.
    for (MATCH_TEAM *side : teams)
        for (int32_t i = 0; side && i < side->squad_size && i < MATCH_TEAM::player_slots; ++i)
            if (side->squad[i] && side->squad[i]->is_on_pitch())
                side->squad[i]->update_zone_cell();
}

bool MATCH::keeper_has_ball() const
{
    return ball_player && ball_player->ball_in_hands;
}

int32_t MATCH::get_match_minute(int32_t) const
{
    // The clock runs 320 units to a minute and the first minute is 1: 0 to 319 gives 1, 640 gives
    // 3.
    return quick_simulation ? quick_minute : clock / 320 + 1;
}

bool MATCH::is_goal_kick() const
{
    return (state_flags & match_phases::goal_kick) ||
           (restart_kind == restart_kinds::goal_kick && (set_piece_taker || (holder_flags(ball_player) & 0x400)));
}

bool MATCH::is_free_kick_after_infringement() const
{
    const uint32_t flags = holder_flags(ball_player);
    // The phase bit decides alone; otherwise the holder's 0x80 counts only without 0x4.
    return (state_flags & match_phases::free_kick) || ((flags & 0x80) && !(flags & 0x4));
}

bool MATCH::is_clearance_kick() const
{
    return last_kick_code == 107 || last_kick_code == 110 || last_kick_code == 116 || last_kick_code == 124;
}

bool MATCH::is_upfield_clearance() const
{
    return is_clearance_kick() || last_kick_code == 109;
}

bool MATCH::is_kick_into_space_code(int32_t code)
{
    static constexpr int32_t into_space[] = {102, 103, 104, 106, 107, 108, 109, 110,
                                             112, 113, 114, 116, 118, 119, 122, 124};
    return std::find(std::begin(into_space), std::end(into_space), code) != std::end(into_space);
}

// Only state_flags changes. The restart kind, the taker and the holder's flags stay, so queries
// such as is_throw_in can still be true after this call.
void MATCH::resume_play()
{
    constexpr uint32_t phase_bits = match_phases::kick_off | match_phases::free_kick | match_phases::foul_free_kick |
                                    match_phases::corner | match_phases::throw_in | match_phases::goal_kick |
                                    match_phases::penalty;
    state_flags = (state_flags & ~phase_bits) | match_states::ball_in_play;
}

// Finds the next tick at which the ball needs attention, at most three ahead. With now at 100, a
// plot ending at 101 gives 101, one ending at 102 gives 102, and a quiet ball gives 103. Tick 103
// needs no test because it is the answer anyway.
int32_t MATCH::get_ball_attention_tick() const
{
    const MATCH_BALL &ball = *balls[0];
    const int32_t next = now + 1;
    // The ball's record names no side of its own and no side's reach is measured:
    // those two tests are left out.
    if (ball_player || (expected_receiver && expected_reception_tick <= next) ||
        (interceptor && interceptor_tick <= next) || shooter || ball.plot_end_tick <= next ||
        ball.plot_start_tick == next || get_tick_mark(next))
        return next;
    if (ball.plot_end_tick == now + 2 || get_tick_mark(now + 2))
        return now + 2;
    return now + 3;
}

namespace {

// The option's test flight on the second ball, from the point ahead of the kicker.
void plot_option(MATCH_BALL &spare, const KICK_DECISION &option, const MATCH_PLAYER &kicker, bool one_segment)
{
    spare.place_ahead_of(kicker);
    BALL_KICK kick;
    kick.target_x = option.target_x;
    kick.target_y = option.target_y;
    kick.target_height = option.arrival_height;
    kick.speed = option.speed;
    kick.lift = option.lift;
    kick.curl = option.curl;
    kick.tag = 152;
    kick.one_segment = one_segment ? 1 : 0;
    kick.hold_until = -1;
    kick.no_checks = 0;
    kick.fixed_height = -1;
    spare.plot_kick(kick);
}

} // namespace

// Higher means more dangerous: 0 when no opponent threatens, 40 for a tested kick that leaves the
// pitch, and at most 20 otherwise. The random spread added below means the same option can rate
// differently on another call.
int32_t MATCH::rate_kick_danger(KICK_DECISION &option, MATCH_PLAYER &kicker, int32_t flags)
{
    MATCH_PLAYER &k = kicker;
    MATCH_BALL &spare = *balls[1];
    MATCH_TEAM *own = k.team;
    MATCH_TEAM *opponents = own ? own->other_side : nullptr;
    const int32_t v = option.distance;
    const int32_t own_line = k.get_defended_goal_line();
    const int32_t attacked_line = k.get_attacked_goal_line();

    // 1.
    const int32_t j = std::max(30 - option.speed / 20, 10);
    const int16_t kick_direction = k.get_direction_to(option.target_x, option.target_y);
    int32_t l = k.roll_decisions();

    // 2. How far an opponent may be and still get there, and how fast he closes.
    bool long_reach = false;
    if (k.on_ball_flags & (0x80 | 0x100)) {
        long_reach = true;
        // Keeps l off zero, so at a set piece the facing allowance in the scan takes the branch
        // that depends on time and agility.
        l = std::max(l, 1);
    } else if (k.roll_creativity() != 0) {
        long_reach = true;
    } else {
        const int32_t r = k.roll_decisions();
        if (k.is_goalkeeper() && r != 0)
            long_reach = true;
        else if (is_in_own_half(k, option.target_y) &&
                 get_length(option.target_x - k.centre_x, option.target_y - own_line) <
                     get_length(k.x - k.centre_x, k.y - own_line) + 150)
            long_reach = true;
    }
    int32_t d = 0;
    int32_t h = 0;
    if (long_reach) {
        // d is how far from the ball an opponent straight along the kick may stand and still be
        // considered. For a distance of 300 at speed 200, j is 20, so this gives min(1200, 500) =
        // 500, while the short branch gives min(600, 400) = 400.
        d = std::min(v * j / 5, v + 200);
        h = v < 120 ? v / 40 + 8 : 11;
    } else {
        d = std::min(v * j / 10, v + 100);
        h = 7;
    }

    // 3. A ball towards a man the opponents watch closely.
    if (MATCH_PLAYER *r = option.receiver) {
        bool watched = own && std::abs(r->y - own->defensive_line_y) < 100;
        if (!watched && (r->position_flags & 0x6)) {
            watched = r->get_threat_value() != 0;
        }
        if (watched || r->is_goalkeeper()) {
            const int32_t roll = k.roll_decisions();
            // The watched receiver can only raise both limits, never lower those already set.
            h = std::max(h, std::min(roll + 11, 21));
            d = std::max(d, v + 200);
        }
    }

    // 4. and 5.
    spare.set_coords_to_ball_player(ball_z, &k);
    option.plot_flag = 0;
    // At a dead ball other than a throw-in opponents are credited with 8 more ticks of running,
    // through s in the scan.
    const int32_t b = (!is_ball_dead(true) || is_throw_in()) ? 0 : 8;

    // 6. A bending kick or a corner is tested for leaving the pitch before it lands.
    bool plotted = false;
    if (!(flags & kick_danger_flags::no_early_plot) &&
        (std::abs(option.curl) > 6 || (std::abs(option.curl) > 2 && v > 200) || option.action == ME_CORNER)) {
        k.roll_dribbling();
        plot_option(spare, option, k, true);
        plotted = true;
        if (spare.out && leaves_pitch_by(spare, k, spare.first_landing_tick))
            return 40;
    }

    // 7.
    bool pressed = false;
    if ((k.position_flags & 0x7) && (is_in_own_half(k, k.y) || (own && own->most_advanced_player == &k))) {
        const MATCH_PLAYER *threat = k.get_threat_figure();
        pressed = threat && k.get_distance_to(threat->x, threat->y, true) < 150;
    }
    // True when the kicker stands 450 or more from the line he attacks; it widens the band around
    // his own deepest man that scores higher.
    const bool far = !is_within_line(k.y, attacked_line, 450);

    // 8. The opponents in their order to the ball.
    int32_t score = 0;
    bool end_settled = false;
    int32_t plot_end = spare.plot_end_tick;
    // Clamped so that a bad count cannot read past the order list; without opponents the loop is
    // skipped.
    const int32_t count = opponents ? std::clamp(opponents->players_on_pitch, 0, MATCH_TEAM::pitch_places) : 0;
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *p = opponents->ball_order_list[i];
        if (!p || !p->is_on_pitch())
            continue;
        // An uncreative roll lets the kicker overlook opponents outside his view, even ones who
        // could reach the ball. Those within 50 of the ball or in his own box zone are not
        // overlooked. Better rolls widen the arc from its base of 130.
        if (p->ball_distance > 50 && k.roll_creativity() == 0 && !is_in_own_box_zone(*this, k, p->x, p->y)) {
            const int32_t decisions = k.roll_decisions();
            const int32_t creativity = k.roll_creativity();
            const int32_t arc = 2 * (decisions + creativity + k.roll_anticipation()) + 130;
            if (!k.is_facing(p->x, p->y, arc, nullptr))
                continue;
        }
        if (p->ball_distance >= 60) {
            const int32_t g = get_angle_difference(kick_direction, k.get_direction_to(p->x, p->y));
            // The further he stands off the kick's line, the closer he must be: with d at 500 the
            // limit is 500 straight ahead and 200 at 60 degrees. From 100 degrees the limit is
            // zero or less, so he is dropped.
            if (p->ball_distance >= (100 - g) * d / 100)
                continue;
        }
        // The flight is plotted only once an opponent has passed the cheaper filters, and is then
        // shared by those after him.
        if (!plotted) {
            plot_option(spare, option, k, !(flags & kick_danger_flags::whole_flight));
            plotted = true;
            option.plot_flag = spare.scoring_side && spare.scoring_side == own ? 1 : 0;
        }
        // The last tick worth scanning depends on the flight and not on the opponent, so it is
        // worked out once.
        if (!end_settled) {
            end_settled = true;
            plot_end = spare.plot_end_tick;
            const int32_t landing = spare.first_landing_tick;
            if (option.into_space && plot_end >= landing && is_in_opponents_half(k, option.target_y))
                plot_end = landing - 1;
            if (is_within_line(option.target_y, attacked_line, 450))
                plot_end = std::min(plot_end, landing - 1);
            if (spare.out) {
                const int32_t last = std::min(spare.plot_end_tick - spare.plot_start_tick, MATCH_BALL::entry_count - 1);
                // Starts at entry 1, so a ball placed off the pitch at the start does not end the
                // scan; the last tick kept is the one before it goes out.
                for (int32_t e = 1; e <= last; ++e) {
                    const BALL_POS &at = spare.get_entry(e);
                    if (at.x < 0 || at.x > k.pitch_max_x || at.y < 0 || at.y > k.pitch_max_y) {
                        plot_end = spare.plot_start_tick + e - 1;
                        break;
                    }
                }
            }
        }

        // The scan of his run against the flight.
        const int32_t t0 = spare.plot_start_tick + 1;
        const int32_t u = p->free_for_ball ? 0 : std::max(p->busy_until_tick - t0, 0);
        const MATCH_TEAM *their = p->team;
        const bool foremost =
            their && their->most_advanced_player == p && is_in_opponents_half(*p, p->y);
        const bool marker = ((p->position_flags | p->alt_position_flags) & 0x60) && is_in_opponents_half(*p, p->y);
        const int32_t last_tick = std::min(plot_end, spare.plot_start_tick + MATCH_BALL::entry_count - 1);
        // s is the running time he is credited with, busy ticks included: 2 at the first tick for
        // a free man with the ball live, 10 at a dead ball. It goes up with t even on ticks that
        // are skipped.
        int32_t s = u + b + 2;
        for (int32_t t = t0 + u; t <= last_tick; ++t, ++s) {
            const BALL_POS &e = spare.get_entry(t - spare.plot_start_tick);
            const int32_t z = e.height;
            // Too high for him at this tick, but a later one may be lower: jumping of 15 reaches
            // up to 24.
            if (z > p->match_jumping / 3 + 19)
                continue;
            const int32_t y = p->get_distance_to(e.x, e.y, true);
            // So close that he is taken to get there whatever the rolls say; this replaces the
            // score gathered so far.
            if (y <= 5 * s)
                return 20;
            if ((flags & (kick_danger_flags::near_own_goal | kick_danger_flags::short_of_attacked_goal)) &&
                p->ball_distance >= 100 &&
                !(is_within_line(e.y, p->get_attacked_goal_line(), 300) && !is_in_wide_attacking_corner(*p, e.x, e.y))) {
                // If both flags are set, near_own_goal decides.
                const bool counts = (flags & kick_danger_flags::near_own_goal)
                                        ? is_within_line(e.y, own_line, 300)
                                        : !is_within_line(e.y, attacked_line, 450);
                if (!counts)
                    continue;
            }
            int32_t a = h * s + 10;
            // Reach beyond 100 counts half: h of 11 and s of 12 give 142, which becomes 121.
            if (a > 100)
                a = (a - 100) / 2 + 100;
            int16_t c = 0;
            p->is_facing(e.x, e.y, 120, &c);
            if (l == 0)
                a -= c / 2;
            else
                a += (-5 * c) / std::max(s + 2 * p->agility, 2);
            if (z > 10) {
                a -= z / 2;
                // s is at least 2, so the divisor is at least 1. A high ball costs most early on:
                // at height 16 the two cuts total 24 when s is 3, but 12 when s is 9.
                if (z >= 15)
                    a += (-2 * z) / (s - 1);
            }
            if (k.roll_creativity() == 0) {
                // The spread is centred on -10 and widens with a: for 50 it runs from -20 to 0,
                // for 100 from -30 to 10. Taking min and max keeps the span from going negative
                // when a is below zero.
                const int32_t lo = std::min(a / 5 - 10, -10 - a / 5);
                const int32_t hi = std::max(a / 5 - 10, -10 - a / 5);
                a += lo + random.get_number(hi - lo);
            }
            if (is_within_line(e.y, own_line, 300))
                a += std::max(a / 3, std::min(s * s, 10));
            if (y > a)
                continue;
            const int32_t rear_y = own && own->deepest_player ? own->deepest_player->y : own_line;
            const int32_t gap = std::abs(e.y - rear_y);
            // Three grades follow, by how much an interception there would hurt. Within each, the
            // bonus grows with the margin: here, with a at 70, a distance of 30 scores 10, 45
            // scores 8 and 60 scores 5.
            if (foremost || is_in_attacking_box_zone(*p, e.x, e.y) || (far && gap < 100)) {
                score += 5;
                if (y < a / 2)
                    score += 5;
                else if (y + 20 < a)
                    score += 3;
            } else if (pressed || gap < 100 || (far && gap < 200) || marker ||
                       is_within_line(e.y, p->get_attacked_goal_line(), 300)) {
                score += 3;
                if (y <= 10)
                    score += 5;
                else if (y < a / 2)
                    score += 3;
                else if (y + 20 < a)
                    score += 2;
            } else {
                score += 1;
                if (y <= 10)
                    score += 5;
                else if (y < a / 2)
                    score += 2;
                else if (y + 20 < a)
                    score += 1;
            }
            // Only the first tick he can reach counts, so each opponent adds to the score once at
            // most.
            break;
        }
        // Past 10 the remaining opponents are not looked at, so a high score does not measure how
        // many more could intervene.
        if (score > 10)
            return score;
    }

    // 9. A ball that may end near his own goal.
    if (flags & (kick_danger_flags::first_segment | kick_danger_flags::whole_flight)) {
        if (!plotted)
            plot_option(spare, option, k, (flags & kick_danger_flags::first_segment) != 0);
        // Lifts a low score to 5 when the ball would come to rest within 300 of his own goal's
        // centre; a score of 5 or more already stands.
        if (spare.margin > -30 && get_length(spare.rest_x - k.centre_x, spare.rest_y - own_line) < 300 && score < 5)
            return 5;
    }
    return score;
}
