// The passes a player weighs to each of his team-mates: whom he sees, how each scores as a
// receiver, how the ball is played to him or into the space ahead, and what the risk of
// losing it costs.

#include "match/match_kick_choice.h"

#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace kick_choice {
namespace {

// Weighs the team-mates one after another as receivers of a pass and leaves the best kick in the
// shared KICK_CHOICE. choose_passes filters the squad by distance and sight, and a CANDIDATE
// carries what is learnt about one man from step to step. For him a lofted ball is tried first,
// then score_candidate rates him, and shape_pass turns a good enough score into a concrete kick,
// into space or to his feet, and takes off the cost of the risk. Since choice.best_score rises as
// kicks are stored, the order of the team-mates and of these steps affects the result.
constexpr int32_t open_play_flag = 0x1;
constexpr int32_t corner_taker_flag = 0x40;
constexpr int32_t free_kick_taker_flag = 0x80;
constexpr int32_t throw_in_taker_flag = 0x100;
// Bits of on_ball_flags, of which 0x100 is also the throw-in taker's. With either one set,
// choose_passes passes over team-mates more than 200 away, unless the kick is a header at a ball
// not in the hands.
constexpr int32_t header_reach_flags = 0x100 | 0x800;
// The flank bits belong to attacking_position_flags and not to on_ball_flags, so right_flank and
// the 0x800 in header_reach_flags have the same value without meaning the same thing.
constexpr uint16_t left_flank = 0x80;
constexpr uint16_t right_flank = 0x800;
// The restart kind besides the corner that the side's corner routines are played from.
constexpr int32_t routine_restart_kind = 9;
// Team-mates farther off than this are passed over, and shape_pass pulls a target beyond it back
// to this distance along the same direction.
constexpr int32_t pass_reach = 600;
// The lower limit also keeps the distance see_arc divides by above zero.
constexpr int32_t shortest_pass = 30;
// From this data version an open team-mate under little pressure keeps a small floor.
constexpr uint16_t floor_version = 103;
// The second try at a pass the opponents may reach repeats at most this often.
constexpr int32_t second_try_limit = 8;

// The state of one team-mate weighed as the receiver.
struct CANDIDATE
{
    MATCH_PLAYER *mate = nullptr;
    // Measured from the ball to the man himself. The distance to the chosen target is kept apart
    // in KICK_DECISION, and shape_normal_pass corrects the speed by the difference between the
    // two.
    int32_t pass_distance = 0;
    // Set by see_arc as a side effect, so it means nothing before that call. choose_passes may
    // still turn it true for a point 100 ahead of the man.
    bool foot_ok = false;
    // His pressure after the corrections in score_candidate, not the plain value of
    // get_pressure(). The shaping steps read this one.
    int32_t pressure = 0;
    // The zone flags are nested: in_area implies in_final_third, which implies in_attacking_zone,
    // and in_own_area implies in_own_third. Later branches test them from the narrowest outwards
    // and count on that.
    bool in_area = false;
    bool in_final_third = false;
    bool in_own_area = false;
    bool in_own_third = false;
    bool in_attacking_zone = false;
    // Stays at -100 when the offside check is skipped, which is below the -60 and -59 that
    // find_run_point and shape_pass compare it with.
    int32_t offside_margin = -100;
    bool aerial = false;
    // While this is true the score holds a bonus of 5000. Code that clears the flag has to take
    // the 5000 off again, and code that sets it has to add it.
    bool through_chance = false;
    bool cross = false;
    int32_t score = 0;
};

// A score worked out in 64 bits, held within the 32 it is kept in.
int32_t to_score(int64_t value)
{
    // Needed where a product with a squared pressure or distance could leave the 32-bit range. The
    // bound of a thousand million also leaves room for the ordinary additions that follow.
    return static_cast<int32_t>(std::clamp<int64_t>(value, -1000000000, 1000000000));
}

// Counts both the start and the continuation of a run, so a man is treated alike in the first tick
// of his run and in the later ones.
bool is_run_into_space(int32_t code)
{
    return code == ME_MOVE_INTO_SPACE || code == ME_CONTINUE_MOVE_INTO_SPACE || code == ME_MOVE_INTO_CHANNEL ||
           code == ME_CONTINUE_MOVE_INTO_CHANNEL || code == ME_OVERLAP || code == ME_CONTINUE_OVERLAP;
}

// How far the y lies ahead of the other y towards the goal he attacks (behind: negative).
int32_t ahead_of(const MATCH_PLAYER &p, int32_t at_y, int32_t from_y)
{
    // The sign depends on the end the player attacks: going from y 300 to y 400 gives 100 when he
    // attacks up and -100 when he attacks down.
    return p.attacks_up ? at_y - from_y : from_y - at_y;
}

void clamp_to_pitch(const MATCH_PLAYER &p, KICK_DECISION &candidate)
{
    // Keeps the target 10 inside the pitch on each side. It relies on the pitch being at least 20
    // wide and long, as std::clamp needs a lower bound no greater than the upper.
    candidate.target_x = std::clamp(candidate.target_x, 10, p.pitch_max_x - 10);
    candidate.target_y = std::clamp(candidate.target_y, 10, p.pitch_max_y - 10);
}

// Where the ball sits at the feet of a man at the point facing the direction.
void ball_point(int32_t at_x, int32_t at_y, int16_t facing, KICK_DECISION &candidate)
{
    // The target lies one short step in front of the man in the direction he faces, not on his own
    // position.
    const STEP_OFFSET &ahead = get_short_step(facing, 0);
    candidate.target_x = at_x + ahead.x;
    candidate.target_y = at_y + ahead.y;
}

int32_t held_ticks(const MATCH_PLAYER &p)
{
    // Ticks since possession_tick. The longer he has held the ball, the wider he sees, and the
    // milder several penalties become.
    return p.match->now - p.possession_tick;
}

// The passing style's amount: Short, Mixed, Direct, any other.
int32_t by_style(const MATCH_PLAYER &p, int32_t short_amount, int32_t mixed, int32_t direct, int32_t other)
{
    // The styles are tested in the order short, mixed, direct, and the first that holds decides.
    // The amounts are worked out by the caller whichever style applies.
    return p.passes_short() ? short_amount : p.passes_mixed() ? mixed : p.passes_direct() ? direct : other;
}

// The arc within which the kicker must face the team-mate to see him.
int32_t see_arc(MATCH_PLAYER &p, const KICK_CHOICE &choice, CANDIDATE &c)
{
    MATCH_PLAYER &mate = *c.mate;
    const int32_t d = c.pass_distance;
    const int32_t creativity = p.match_creativity;
    int32_t arc = 0;
    // Up to 150 the kicker has his full vision arc, and 100 more for men closer than five times
    // his creativity roll: with a roll of 12 that means nearer than 60.
    if (d < 151) {
        arc = choice.vision_arc;
        if (d < 5 * p.roll_creativity())
            arc += 100;
    } else {
        // Beyond 150 the arc shrinks with distance, faster under pressure and slower with a good
        // roll. With a roll of 10, k is 40: without pressure the step is 200 / 40 = 5, so a man at
        // 400 costs 250 / 5 = 50, while pressure 100 gives step 2 and costs 125. Both lower limits
        // of 1 prevent a division by zero, and the arc does not fall under 90 here.
        const int32_t k = std::max(50 - p.roll_creativity(), 1);
        const int32_t step = std::max((200 - p.get_pressure()) / k, 1);
        arc = std::max(choice.vision_arc - (d - 150) / step, 90);
    }
    if (choice.crossing_position && mate.is_in_attacking_area())
        arc = std::max(arc, 200);
    // Good movement and a creative kicker raise the distance asked for here, and pressure on
    // either man lowers it. With rolls of 10 and 10 and no pressure it is 300, and from there on
    // the arc is at least 180 or 250.
    const int32_t a = p.roll_creativity();
    const int32_t b = mate.roll_off_the_ball();
    const int32_t pressed = mate.get_pressure();
    if (d >= b * a - pressed - p.get_pressure() + 200)
        arc = std::max(arc, mate.get_distance_to_attacked_goal() < 10 * creativity ? 180 : 250);
    const int32_t held = held_ticks(p);
    // Waiting opens the view: after 12 ticks a roll of 10 adds 10 * 4 = 40.
    if (held > 8)
        arc += p.roll_creativity() * (held - 8);
    // This cap must stand before the foot and path rules below, because those may lift the arc
    // above creativity + 180 again.
    arc = std::min(arc, creativity + 180);
    c.foot_ok = p.check_striking_foot(mate.x, mate.y, nullptr);
    // A man within 300 is easier to find on a foot that can reach him. At 200, w is 230; if the
    // striking foot check fails, a weaker foot of 16 still gives 230 * 16 / 20 = 184, and one of
    // 15 or less gives nothing.
    if (d < 300) {
        const int32_t w = 250 - d / 10;
        if (c.foot_ok)
            arc = std::max(arc, w);
        else if (p.match_weaker_foot > 15)
            arc = std::max(arc, w * p.match_weaker_foot / 20);
    }
    const int32_t roll = p.roll_creativity();
    if (roll != 0) {
        // A roll other than zero secures at least 90. When the run path check also returns
        // something other than zero and the man is within 200, it secures 10 * roll + 90, at most
        // 250.
        if (p.check_run_path(-1, nullptr, false, 60) != 0 && d < 200)
            arc = std::max(arc, std::min(10 * roll + 90, 250));
        else
            arc = std::max(arc, 90);
    }
    // The last cap falls with distance. For creativity 10 it is 600 * 100 / 200 = 300 at 200, but
    // at 600 it is 200 * 100 / 600 = 33, which the floor lifts to 90.
    const int32_t f = (800 - d) * creativity * 10 / d;
    return std::min(arc, std::max(f, 90));
}

// The lofted ball to a tall attacker level with the opponents' line.
void weigh_aerial_pass(MATCH_PLAYER &p, KICK_CHOICE &choice, const CANDIDATE &c)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    // Requires one of the 0x60 position bits, a ball not met with the head, a man within 100 of
    // the opponents' line and at least 250 from the kicker lengthwise. Closer men are left to the
    // ordinary pass.
    if (!((mate.position_flags | mate.alt_position_flags) & 0x60) || p.heading_contact ||
        std::abs(mate.y - p.opposition->defensive_line_y) >= 100 || std::abs(mate.y - p.y) <= 249)
        return;
    // The bar his jumping has to clear, lowest for a side that passes long. A random amount and a
    // forced kick lower it, and headers he has lost in this match enter through the roll below.
    int32_t t = p.passes_short() ? 18 : p.passes_direct() ? 10 : p.passes_long() ? 5 : 15;
    t -= p.random(5);
    if (choice.forced)
        t -= 10;
    const MATCH_PLAYER_STATS *stats = mate.match_stats;
    const int32_t lost_headers = stats ? stats->headers_attempted - stats->headers_won : 0;
    t += p.random(lost_headers - 5);
    // The jumping must exceed the bar, and the team's offside margin may not be above the
    // tolerance of this choice.
    if (t >= mate.match_jumping || choice.offside_tolerance < p.judge_offside_margin(p.team))
        return;
    KICK_DECISION candidate;
    candidate.action = ME_LONG_PASS_UP_TO_EDGE_OF_AREA;
    candidate.target_x = mate.x;
    candidate.target_y = mate.y;
    candidate.distance = measure(p, candidate);
    // The ball is meant to arrive at head height for him, so it gets an arrival height of 20 and a
    // target at his own position, without a step in front of his feet.
    candidate.arrival_height = 20;
    candidate.lift = p.random_between(7, 15);
    candidate.speed = p.random_between_percent(350, 450);
    candidate.receiver = &mate;
    const int32_t swerve = p.random_between(-4, 4);
    candidate.curl = swerve + p.roll_technique() / 4;
    const bool good_foot = check_foot(p, candidate);
    const int32_t r = m.rate_kick_danger(candidate, p, kick_danger_flags::short_of_attacked_goal);
    // A forced kicker may accept a risk up to 10 even above the limit. That bound matters below,
    // where such a kick scores at most 11 - r and so cannot fall under 1 through that cap.
    if (!(r <= choice.risk_limit || (r <= 10 && choice.forced)))
        return;
    const int32_t jumping = mate.match_jumping;
    // Both sides are squared, so a strong jumper outweighs a small risk: jumping 15 and risk 3
    // give 225 - 9 = 216. Off the weaker foot this is scaled, with 10 of 20 leaving 108.
    int32_t s = jumping * jumping - r * r;
    if (!good_foot)
        s = p.match_weaker_foot * s / 20;
    if (!choice.forced) {
        // A roll other than zero keeps him to the team's passing style, which caps the score for
        // short passers and raises it for direct and long ones. A zero roll ignores the style and
        // caps the score at 100.
        if (p.random(p.match_teamwork + 2) != 0) {
            if (p.passes_short())
                s = std::min(s, jumping);
            else if (p.passes_direct())
                s += 200;
            else if (p.passes_long())
                s += 1000;
        } else {
            s = std::min(s, 100);
        }
    } else {
        s = std::max(s, 500);
    }
    if (p.get_pressure() > 30)
        s = std::max(s, 10);
    // Comes after the floors of 500 and 10, so a kick above the risk limit ends low whatever they
    // gave: risk 8 leaves at most 3.
    if (r > choice.risk_limit)
        s = std::min(s, 11 - r);
    // A stored kick raises best_score and sets best_receiver before score_candidate looks at the
    // same man, so his ordinary pass has to compete with this one.
    if (s > choice.best_score) {
        store(m, choice, candidate, s);
        choice.best_receiver = &mate;
    }
}

// The team-mate's score as a receiver; false when he is passed over.
bool score_candidate(MATCH_PLAYER &p, KICK_CHOICE &choice, CANDIDATE &c)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    const MATCH_MANAGER *manager = p.team->manager;
    const bool chasing = manager && manager->chasing_game;
    const bool counter = p.team->counter_attacking != 0;
    const int32_t pressure = p.get_pressure();
    const int32_t d = c.pass_distance;
    const int32_t ahead = ahead_of(p, mate.y, p.y);
    const int32_t held = held_ticks(p);
    const bool ball_in_attacked_area = p.is_point_in_attacking_area(m.ball_x, m.ball_y);
    const int32_t mate_goal_distance = mate.get_distance_to_attacked_goal();
    // A forced kicker starts every team-mate 1000 higher, which favours finding a receiver over
    // the alternatives already stored.
    int32_t score = choice.forced ? 1000 : 0;

    // Where he stands and how closely he is watched.
    if (p.is_goalkeeper() && p.is_in_own_half() && p.is_wide_of_area() && p.get_distance_to_own_goal() > 200)
        score -= 4000;
    c.in_area = mate.is_in_attacking_area();
    c.in_final_third = c.in_area || mate.is_in_attacking_third();
    KICK_DECISION at_feet;
    // The own area is tested at the point where the ball would lie at his feet, so a man just
    // outside the area but facing into it may count as inside.
    ball_point(mate.x, mate.y, mate.direction, at_feet);
    c.in_own_area = mate.is_point_in_own_area(at_feet.target_x, at_feet.target_y);
    c.in_own_third = c.in_own_area || mate.is_in_defensive_third();
    c.in_attacking_zone = c.in_final_third || mate.is_in_attacking_zone();
    int32_t cp = mate.get_pressure();
    if (!c.in_own_third) {
        // Outside the own third, few opponents near limit the pressure: none gives at most 10, one
        // 12, two 26, three 64. In the own third the full pressure stands.
        const int32_t n = mate.get_opponents_near();
        cp = std::min(cp, 2 * n * n * n + 10);
    }
    // Pressure counts half close to the attacked goal and within 60 of the opponents' line, where
    // being marked is normal. Otherwise a goalkeeper keeps at least 2, so that the tests for a
    // pressure other than zero still hold for him.
    if ((c.in_area && mate_goal_distance < 120) || std::abs(mate.y - p.opposition->defensive_line_y) < 60)
        cp /= 2;
    else if (mate.is_goalkeeper() && cp <= 2)
        cp = 2;
    if (p.on_ball_flags & (corner_taker_flag | free_kick_taker_flag))
        cp = std::min(cp, 75);

    // Room in front of goal.
    if (c.in_area && mate_goal_distance < p.get_distance_to_attacked_goal()) {
        // Distance from the marker thins out the pressure: at q 30 a pressure of 40 becomes 400 /
        // 20 = 20. The test for q above 19 keeps the divisor at 10 or more. A man then under 20
        // earns a bonus that grows with the room, so pressure 10 at q 30 gives 40 * 30 * 2 = 2400.
        const MATCH_PLAYER *marker = mate.get_nearest_opponent();
        if (marker) {
            const int32_t q = mate.ball_distance_to(*marker);
            if (q > 19)
                cp = cp * 10 / (q - 10);
            if (cp < 20)
                score += (50 - cp) * q * 2;
        }
    }
    // From here on the pressure is final. find_run_point, play_to_feet and the shaping of the kick
    // read it from the candidate.
    c.pressure = cp;

    // Back to the defender who gave it him; across the face of the attacked third.
    if ((&mate == p.passer || (!p.has_ball && &mate == m.last_passer)) && m.last_kick_code != ME_THROW &&
        mate.is_defender())
        score -= 2000;
    if (choice.ball_in_attacking_third &&
        ((p.is_wide_on_left() && mate.is_wide_on_right()) || (p.is_wide_on_right() && mate.is_wide_on_left())))
        score -= 5000;

    // Open play.
    if (p.on_ball_flags & open_play_flag) {
        // Rewards a run that is about to end and is hardly watched. In the area pressure 0 to 4
        // earns the full 5000, and pressure 13 earns 5000 / 10 = 500; the lower limit of 1 covers
        // a pressure of 3 or less.
        if (is_run_into_space(mate.current.action) && mate.plot_end_tick < m.now + 2 && cp < 20 &&
            p.roll_creativity() != 0) {
            const int32_t v = c.in_area             ? 5000
                              : c.in_final_third    ? 4000
                              : c.in_attacking_zone ? 3000
                              : c.in_own_third      ? 1000
                                                    : 2000;
            score += v / std::max(cp - 3, 1);
        }
        const uint16_t own_flags = p.attacking_position_flags;
        const uint16_t mate_flags = mate.attacking_position_flags;
        const int32_t w = std::abs(mate.x - p.x);
        // Switching from one flank to the other costs more the wider it is and less the more
        // ground it gains. With w 400 and 100 gained the score changes by 500 - 1600 = -1100; a
        // switch that goes forward far enough costs nothing.
        if (((own_flags & left_flank) && (mate_flags & right_flank)) ||
            ((own_flags & right_flank) && (mate_flags & left_flank))) {
            if (4 * w > 5 * ahead)
                score += 5 * ahead - 4 * w;
        } else if (choice.ball_in_attacking_zone && mate_goal_distance > 200 && w > 400) {
            const int32_t penalty = 5 * (100 - ahead) + 4 * w;
            if (penalty > 0)
                score -= penalty;
        }
        // Playing back to a defender, or to a keeper more than 300 away, costs more for
        // adventurous mentalities and less direct need. For a short passer at level 10 it is 1500
        // + 250 = 1750, or 750 when he is forced, the manager is under pressure or he has held the
        // ball over 16 ticks.
        if ((mate.is_defender() || (mate.is_goalkeeper() && d > 300)) && !p.is_goalkeeper() && !c.in_attacking_zone) {
            const int32_t level = p.get_mentality_level();
            const bool easy = choice.forced || (manager && manager->under_pressure) || held > 16;
            score -= by_style(p, (easy ? 500 : 1500) + 25 * level, (easy ? 1000 : 2000) + 35 * level,
                              (easy ? 1500 : 3000) + 45 * level, (easy ? 2000 : 4000) + 55 * level);
        }
        if (d > 299 && ahead > 100) {
            const int32_t next = score + (p.passes_long() ? 2000 : p.passes_direct() ? 1000 : p.passes_short() ? -1000 : 0);
            score = next;
            if (c.in_attacking_zone && !choice.deep_own_area && (mate.is_attacking_position() || c.in_area)) {
                // The random draw is kept in a local so that it comes before the team-mate's roll.
                // In a single comparison C++ would leave the order of the two calls open, and with
                // it the sequence of random numbers. The same pattern is used further down.
                const int32_t first = p.random(100);
                if (first < mate.roll_jumping()) {
                    // Besides the bonus, the flag makes accept_space ask more of a space, and
                    // gives a cross or ordinary pass to the man himself an arrival height of 20.
                    c.aerial = true;
                    score = next + 1000;
                }
            }
        } else if (!(c.in_final_third || c.in_own_third || d > 200)) {
            // Reached for balls up to 200 into the middle of the pitch. The style counts once the
            // kicker is out of his own half, with the opposite sign to the long forward ball
            // above.
            if (!p.is_in_own_half())
                score += p.passes_long() ? -2000 : p.passes_direct() ? -1000 : p.passes_short() ? 1000 : 0;
            // A side that chases the game or counters wants the ball to move forward. A man short
            // of the opponents' line escapes the larger cost if he is already running fast towards
            // goal and is not closely watched; otherwise it is 1500, or 3000 behind the kicker.
            if ((chasing || counter) && std::abs(mate.y - p.opposition->defensive_line_y) >= 60) {
                const int16_t to_goal = mate.get_direction_to(mate.centre_x, mate.get_attacked_goal_line());
                if (mate.speed > 100 && get_angle_difference(mate.run_direction, to_goal) < 60 && cp < 30 &&
                    ahead >= -150) {
                    if (!is_run_into_space(mate.current.action))
                        score -= 500;
                } else {
                    score -= ahead < 0 ? 3000 : 1500;
                }
            }
        }
    }

    // Offside.
    if (!mate.is_in_own_half() && !(p.on_ball_flags & (corner_taker_flag | throw_in_taker_flag))) {
        int32_t o = -100;
        const bool offside = p.judge_offside(&mate, o, false);
        if (offside && ahead > 0)
            return false;
        c.offside_margin = o;
        // Close to the line the cost rises steeply. At a margin of -40 the cube of 20 is 8000,
        // held to 2500 - 1600 = 900. If his pressure is below 20, half the margin, the smaller
        // part 400 / 60 = 6 is cubed instead and costs 216.
        if (o >= -59 && ahead > 0) {
            int32_t cost = (o + 60) * (o + 60) * (o + 60);
            if (o < 0 && cp < -o / 2) {
                const int32_t part = (o + 60) * (o + 60) / 60;
                cost = part * part * part;
            }
            score -= std::min(2500 - o * o, cost);
        }
        if (!ball_in_attacked_area && c.in_area)
            score += 2500;
    }

    // The side's corner routines.
    if ((m.restart_kind == restart_kinds::corner || m.restart_kind == routine_restart_kind) &&
        (p.on_ball_flags & (corner_taker_flag | free_kick_taker_flag | throw_in_taker_flag))) {
        if (mate.current.action == ME_ATT_CORNER_NEAR_POST_FLICK_ON)
            score += 5000;
        // A throw-in taker gets this far for the flick-on bonus above, but the routines below are
        // for corners and free kicks.
        if (p.on_ball_flags & (corner_taker_flag | free_kick_taker_flag)) {
            const bool left_side = p.attacks_up ? p.x < p.centre_x / 2 : p.x > p.centre_x * 3 / 4;
            const uint32_t routines = p.team_set_piece_instructions;
            const int32_t line = p.get_attacked_goal_line();
            const int32_t near_post = get_distance(mate.x, mate.y, p.get_near_post_x(), line);
            const int32_t far_post = get_distance(mate.x, mate.y, p.get_far_post_x(), line);
            // A routine has one bit for the left side and the same bit moved up six places for the
            // right: 0x2 and 0x80, 0x4 and 0x100, and so on. If several are set, the first in this
            // order applies.
            if (routines & (left_side ? 0x2 : 0x80)) {
                if (mate.ball_distance < 200)
                    score += 5000;
            } else if (routines & (left_side ? 0x4 : 0x100)) {
                // The bonus fades with distance from the post: at 20 it is 4000, at 59 it is 2050,
                // and from 60 on there is none.
                if (near_post < 60)
                    score += 5000 - 50 * near_post;
            } else if (routines & (left_side ? 0x8 : 0x200)) {
                if (far_post < 60)
                    score += 5000 - 50 * far_post;
            } else if (routines & (left_side ? 0x10 : 0x400)) {
                if (mate.is_in_attacking_third() && !mate.is_wide_of_area() && !mate.is_in_attacking_area())
                    score += 5000;
            }
        }
    }

    // Pressure on him, and the keeper's own danger.
    score += 1000 - 40 * cp;
    // In front of the own goal pressure is punished by its square, but by no less than 1000:
    // pressure 4 costs 1000 and pressure 10 costs 5000. A decision roll of zero makes the kicker
    // overlook this danger.
    if (cp != 0 && choice.decision_roll != 0 &&
        ((p.is_goalkeeper() && mate.is_in_defensive_zone()) ||
         (!mate.is_goalkeeper() && mate.is_in_own_six_yard_box()))) {
        score = to_score(score - std::max<int64_t>(int64_t{50} * cp * cp, 1000));
    } else if (choice.in_attacking_area &&
               ((p.get_distance_to_attacked_goal() < 180 &&
                 3 * p.get_distance_to_attacked_goal() < 2 * mate_goal_distance) ||
                (p.get_distance_to_attacked_goal() < 250 && mate.ball_distance > 200 && !c.in_final_third))) {
        score -= 2000;
    } else if (cp < 20) {
        // The bonus for an open man falls off with the cube: pressure 0 gives 8000 and pressure 10
        // gives 1000, divided by 5 in the final third while the ball is outside the area, and by
        // 20 elsewhere.
        const int32_t open = (20 - cp) * (20 - cp) * (20 - cp);
        score += c.in_final_third && !ball_in_attacked_area ? open / 5 : open / 20;
    }
    // A keeper with a decision roll other than zero refuses a short ball to a man within 100 of
    // the opponent nearest to the keeper himself.
    if (p.is_goalkeeper() && d < 200 && choice.decision_roll != 0) {
        const MATCH_PLAYER *theirs = p.get_nearest_opponent();
        if (theirs && get_distance(mate.x, mate.y, theirs->x, theirs->y) < 100)
            return false;
    }

    // Back to the keeper, into the own area or third, or the touch he took.
    const int32_t decisions = p.match_decisions;
    const int32_t control = p.possession_score;
    if (mate.is_goalkeeper() && !choice.forced) {
        // The distance a back pass may cover without cost grows with the time on the ball, from
        // 300 upwards. At 400 after 10 ticks the cost is 25 * 100 = 2500. After 16 ticks, or under
        // pressure above 50, the loss is limited so the keeper stays a way out.
        const int32_t reach = 10 * std::max(held, 30);
        if (d > 99) {
            if (reach < d) {
                score += 25 * (reach - d);
                if (held > 16 || pressure > 50)
                    score = std::max(score, std::min(choice.best_score / 2, 100 * held));
            } else if (choice.deep_own_area) {
                score -= 1500;
            }
        } else {
            // A very short ball to the keeper is discouraged: at 50 it changes the score by 1000 -
            // 3500 = -2500, and by 1500 more when he is outside his own area.
            score += 20 * d - 3500;
            if (!c.in_own_area)
                score -= 1500;
        }
        // A negative possession_score counts against a ball towards the own goal, within a limit.
        // With a decision roll of zero it is disregarded.
        if (control < 0 && choice.decision_roll != 0)
            score += std::max(2 * control, -750);
        score -= decisions * (cp / 10) * 100;
        // The deduction starts from zero at the threshold, so the score does not jump there: at
        // 500 it is 2250 - 2500 = -250. The two branches below are built the same way around 250.
        if (d > 450)
            score += 2250 - 5 * d;
    } else if (c.in_own_area) {
        if (choice.deep_own_area)
            score = to_score(score - int64_t{250} * cp);
        if (control < 0 && choice.decision_roll != 0)
            score += std::max(3 * control, -1000);
        score -= (32 * decisions + 200) * cp / 100;
        if (d > 250)
            score += 2500 - 10 * d;
    } else if (c.in_own_third && !(p.on_ball_flags & throw_in_taker_flag)) {
        if (choice.deep_own_area && d < 100)
            score -= 1000;
        if (control < 0 && choice.decision_roll != 0)
            score += std::max(2 * control, -1000);
        score -= (32 * decisions + 100) * cp / 10;
        if (d > 250)
            score += 1250 - 5 * d;
    } else {
        score += control / 2;
    }

    // A cross to him.
    if (p.on_ball_flags & corner_taker_flag) {
        c.cross = true;
    } else if (choice.crossing_position && c.in_area && mate_goal_distance < p.get_distance_to_attacked_goal()) {
        // Here an ordinary pass turns into a cross, which changes the target in play_to_feet, the
        // kick in shape_kick and the treatment of risk in shape_pass.
        c.cross = true;
        if (p.random(p.match_teamwork + 2) != 0 && !p.aims_crosses_mixed()) {
            // Measured from the kicker's own side, so it is positive beyond the centre whichever
            // wing he is on. Far-post crosses want more than 20, near-post crosses less than -20.
            const int32_t past = p.x < p.centre_x ? mate.x - p.centre_x : p.centre_x - mate.x;
            if (p.aims_crosses_far_post()) {
                if (past > 20)
                    score += 1000;
            } else if (p.aims_crosses_near_post()) {
                if (past < -20)
                    score += 1000;
            } else if (p.aims_crosses_centre()) {
                if (std::abs(mate.x - p.centre_x) < 20)
                    score += 1000;
            }
        }
        // Worth 3000 at 100 from goal and nothing at 250, with a deduction beyond that. A player
        // who crosses often gets the same amount twice, in both directions.
        score += 5000 - 20 * mate_goal_distance;
        if (p.crosses_often())
            score += 5000 - 20 * mate_goal_distance;
    }

    // Behind the kicker: the ends are weighed differently.
    const int32_t behind = -ahead;
    // The cost of a backward ball grows with the square of the distance. For 100 behind, pressure
    // 30 and no forced kick it is (10 + 3) * 10000 / 500 = 260 when he attacks up, and 30 * 10000
    // / 500 = 600 when he attacks down. Crosses that do not reach the final third cost at least
    // 1000 at both ends.
    if (p.attacks_up) {
        if (c.cross && !c.in_final_third)
            score = to_score(score - std::max<int64_t>(int64_t{cp + 3} * std::max(behind, 100), 1000));
        else if (behind > 0)
            score = to_score(score - int64_t{std::min(cp, behind / 10) + 3} * behind * behind /
                                         (choice.forced ? 1500 : 500));
    } else {
        if (c.cross && !c.in_final_third)
            score = to_score(score - std::max<int64_t>(int64_t{cp} * std::max(behind, 100), 1000));
        else if (behind > 0)
            score = to_score(score - int64_t{cp} * behind * behind / (choice.forced ? 1500 : 500));
    }

    // Near his own goal, near the attacked one, through on goal himself.
    if (choice.deep_own_area && !p.is_goalkeeper()) {
        if (c.in_own_third) {
            if (c.in_own_area)
                score = to_score(score - int64_t{2} * decisions * cp * cp);
        } else {
            // Getting the ball out of the own third is itself worth something here, up to 1000, or
            // up to 500 in the milder case below.
            score += 1000 - 2 * cp;
        }
    } else if (choice.defensive_situation) {
        if (c.in_own_third) {
            if (p.is_goalkeeper() && cp > 100)
                score -= 2000;
            else if (c.in_own_area)
                score = to_score(score - int64_t{decisions} * cp * cp);
        } else {
            score += 500 - cp;
        }
    }
    if (choice.in_attacking_area) {
        if (c.in_final_third) {
            if (!c.in_area && !mate.is_wide_of_area())
                score -= 1000;
        } else {
            score -= 3000;
        }
    } else if (!choice.crossing_position || c.in_attacking_zone) {
        const bool placed = c.in_attacking_zone && (c.in_final_third || mate.ball_distance < 200);
        if (choice.ball_in_attacking_third && !placed) {
            if (mate.ball_distance < 200)
                score -= 1000;
            else
                score += 1000 * (p.get_opponents_closing() - 3);
        }
    } else {
        score -= 3000;
    }
    if (p.through_on_goal && !c.in_final_third)
        score -= 3000;

    // The short square ball.
    if (!choice.ball_in_attacking_zone && !c.in_attacking_zone && d < 300 && pressure == 0 &&
        !mate.is_central_midfielder() && (!p.passes_short() || chasing || counter) && score >= 100)
        score = std::max(score - 3000, 100);

    // Through on goal with the ball played to him.
    if (score >= -4999 && !choice.own_corner_danger && (std::abs(mate.x - p.x) < 501 || std::abs(mate.y - p.y) > 199)) {
        const int32_t first = p.random(cp);
        if (first < p.roll_creativity()) {
            // The start he is allowed depends on his pace, and on a good roll also on how long the
            // ball travels: pace 15 at distance 200 gives 45 + 30 = 75.
            int32_t margin = 3 * mate.pace;
            const int32_t pace_roll = p.random(200);
            if (pace_roll < mate.roll_pace())
                margin += mate.pace * d / 100;
            if (mate.is_through_on_goal(margin, nullptr, true, true)) {
                c.through_chance = true;
                score += 5000;
            }
        }
    }

    // His own passing, and a throw-in.
    if (!mate.is_defender() && !mate.is_goalkeeper() && score > 0)
        score += std::min({mate.match_passing * mate.match_creativity * choice.decision_roll / 5, 3000 - 40 * cp, 2000});
    if (p.on_ball_flags & throw_in_taker_flag) {
        if (mate.is_defender() && !c.in_attacking_zone)
            score = to_score(score - int64_t{10} * cp * cp);
        if (mate.current.action == ME_MOVE_TO_RECEIVE_THROW)
            score += 1000;
    }

    // A short passer keeps the ball a while before passing to a man more closely
    // watched than he is.
    if (!p.ball_in_hands && !p.heading_contact && !choice.forced && pressure < cp &&
        (!mate.is_central_midfielder() || cp > 29) && (cp > 5 || score < 1000)) {
        // The first 3000 points are divided and the rest is set aside, so an outstanding chance
        // survives the waiting. A score of 5000 for a short passer after 4 ticks becomes 3000 / 6
        // + 2000 = 2500. The limits of 16 and 8 ticks keep both divisors at 1 or more.
        const int32_t aside = std::max(score - 3000, 0);
        int32_t rest = score - aside;
        if (p.passes_short() && held < 16)
            rest /= 8 - held / 2;
        else if (p.passes_mixed() && held < 8)
            rest /= 8 - held;
        score = rest + aside;
    }

    // The weaker foot.
    if (!c.foot_ok && (!m.is_ball_dead(true) || d > 300) && !choice.forced && pressure < 50) {
        // Confidence sets how far he trusts the weaker foot. With confidence 10 that is 100; a
        // ball of 200 with a weaker foot of 10 then costs 100 * 100 / 20 = 500.
        const int32_t easy = 4 * p.confidence + 60;
        if (d > easy)
            score -= (20 - p.match_weaker_foot) * (20 - p.match_weaker_foot) * (d - easy) / 20;
    }

    // Floors.
    if (cp < pressure && (mate.get_distance_to_own_goal() > 119 || mate.is_goalkeeper()))
        score = std::max(score, 100);
    else if (m.data_version >= floor_version && !choice.best_receiver && cp <= 19 && !mate.is_goalkeeper())
        score = std::max(score, 30 - cp);

    // Forced to get rid of it, the first good enough team-mate beats the kicks into space.
    const int32_t promote = p.heading_contact ? p.roll_heading() : p.roll_passing();
    // Lifts him 100 above the best kick so far. Once a receiver is stored, best_receiver is set
    // and later team-mates no longer get this lift. A header from the own area to the keeper is
    // excluded.
    if (choice.forced && score >= -1500 && score <= choice.best_score && promote != 0 && !choice.best_receiver &&
        !(p.is_in_own_area() && p.heading_contact && mate.is_goalkeeper()))
        score = std::max(score, choice.best_score + 100);

    c.score = score;
    // A tie is let through, as the ball into space can still add to the score. shape_pass stores a
    // kick when it is strictly better.
    return score >= choice.best_score;
}

// The space ahead of him the search finds, if it is worth playing into: its point and worth.
bool accept_space(MATCH_PLAYER &p, const KICK_CHOICE &choice, const CANDIDATE &c, int32_t flags, int32_t tick,
                  bool near_kicker, int32_t &run_x, int32_t &run_y, int32_t &value)
{
    MATCH_PLAYER &mate = *c.mate;
    // The search takes the man's own position as its starting point and overwrites it with the
    // point found. On a false return the three outputs must not be used.
    run_x = mate.x;
    run_y = mate.y;
    value = 0;
    if (!mate.find_space(run_x, run_y, &value, flags, c.pass_distance, tick))
        return false;
    if (c.aerial) {
        const MATCH_MANAGER *manager = p.team->manager;
        const int32_t bound = manager ? static_cast<int32_t>(std::min<uint32_t>(manager->space_pass_threshold, 0x7FFFFFFF)) : 0;
        // For the lofted ball the space has to beat a random draw bounded by the manager's
        // threshold, which is first cut to the largest positive 32-bit number. Without a manager
        // the bound is 0.
        if (value < p.random(bound))
            return false;
    }
    const int32_t mate_to_point = get_distance(mate.x, mate.y, run_x, run_y);
    const MATCH_PLAYER *marker = mate.get_nearest_opponent();
    // Rejected when the marker has less than two thirds of the man's way to the point: with 90 for
    // the man, a marker at 59 rules it out and one at 60 does not.
    if (marker && 3 * get_distance(marker->x, marker->y, run_x, run_y) < 2 * mate_to_point)
        return false;
    if (near_kicker && get_distance(p.x, p.y, run_x, run_y) >= 700)
        return false;
    // A point farther from the attacked goal than the kicker is worth 8 at most, before distance
    // is taken into account.
    if (p.get_distance_to_attacked_goal() < p.get_point_distance_to_attacked_goal(run_x, run_y) && value > 7)
        value = 8;
    // The worth grows with the square of the run, in whole steps: value 8 at 70 gives 8 * 70 =
    // 560, and a run shorter than 9 gives 0 because 64 / 70 is cut to zero.
    value = to_score(int64_t{value} * (mate_to_point * mate_to_point / 70));
    // With a decision roll of 10 an opponent near him costs 120 + 250 = 370, so a clever kicker is
    // put off more easily by company. The result may be negative, and play_into_space then refuses
    // it.
    value -= mate.get_opponents_near() * (12 * choice.decision_roll + 250);
    // Played into the space when he can strike the point with his stronger foot, or when
    // he could not strike the man himself with it.
    return !c.foot_ok || p.check_striking_foot(run_x, run_y, nullptr);
}

// Whether the ball goes into the space ahead of him (the point and its worth given back).
bool find_run_point(MATCH_PLAYER &p, const KICK_CHOICE &choice, const CANDIDATE &c, int32_t &run_x, int32_t &run_y,
                    int32_t &value)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    const MATCH_MANAGER *manager = p.team->manager;
    const int32_t pressure = p.get_pressure();
    const int32_t wide_roll = p.roll_creativity();
    // On a counter-attack, or for a wide man far forward, the space is searched at once, without
    // the tests of readiness and marking below.
    if (p.team->counter_attacking || (c.in_attacking_zone && mate.is_wide_of_area() && wide_roll != 0))
        return accept_space(p, choice, c, 206, m.now + 8, false, run_x, run_y, value);
    // Deep men are played into space when the kicker judges nothing, with both rolls at zero, or
    // when they have no opponent near, are at least 200 away and he is facing the attacked goal.
    const bool open = !mate.is_in_defensive_zone() || (choice.decision_roll == 0 && choice.anticipation_roll == 0) ||
                      (mate.get_opponents_near() == 0 && c.pass_distance > 199 &&
                       p.is_facing(p.centre_x, p.get_attacked_goal_line(), 75, nullptr));
    const bool minded = (!(p.on_ball_flags & free_kick_taker_flag) && p.get_mentality_level() >= choice.decision_roll) ||
                        mate.is_wide_of_area() || c.in_attacking_zone || c.offside_margin >= -60;
    if (c.in_own_area || !open || !minded || (c.in_area && mate.get_distance_to_attacked_goal() <= 129))
        return false;
    if (c.in_attacking_zone && manager && manager->chasing_game)
        return accept_space(p, choice, c, 78, m.now + 8, true, run_x, run_y, value);

    const int32_t a = p.roll_creativity();
    const int32_t b = p.roll_passing();
    const int32_t roll = p.random(pressure / 5 + 10);
    const MATCH_PLAYER *deepest = p.opposition->deepest_player;
    // A man who is not the most advanced counts as far back when he is at least one and a half
    // times as far from goal as the deepest opponent, such as 300 against 200.
    const bool far_back = p.team->most_advanced_player != &mate && deepest &&
                          2 * mate.get_distance_to_attacked_goal() >= 3 * deepest->get_distance_to_own_goal();
    int32_t flags = 78;
    int32_t tick = m.now + 8;
    // If all three tests are passed, the search uses the settings above. Otherwise a second roll
    // decides whether it is tried at all, and the settings are built up anew.
    if (roll >= a * b + 10 || c.pressure >= (c.in_attacking_zone ? 50 : 30) || far_back) {
        const int32_t e = p.random(pressure / 3 + 20);
        const int32_t f = p.roll_creativity();
        if (e >= f)
            return false;
        flags = ((f != 0 || choice.decision_roll != 0) ? 8 : 0) | 0x40;
        const int32_t g = p.random(100);
        const int32_t h = p.roll_creativity();
        const bool near_goal = mate.is_in_attacking_zone();
        // A failed creativity roll gives up the look ahead of 8 ticks and passes -1, and it asks
        // for an extra creativity roll before the man's pace is considered.
        if (g >= h) {
            if (near_goal || (deepest && std::abs(mate.y - deepest->y) < 100)) {
                flags |= 2;
                if (mate.is_in_attacking_third())
                    flags |= 0x41;
            }
            if (!c.in_own_third) {
                const int32_t first = p.random(10);
                if (first < p.roll_creativity()) {
                    const int32_t second = p.random(20);
                    if (second < mate.roll_pace())
                        flags |= 4;
                }
            }
            tick = -1;
        } else {
            if (near_goal) {
                flags |= 2;
                if (mate.is_in_attacking_third())
                    flags |= 0x41;
            }
            if (!c.in_own_third) {
                const int32_t first = p.random(20);
                if (first < mate.roll_pace())
                    flags |= 4;
            }
        }
    }
    return accept_space(p, choice, c, flags, tick, false, run_x, run_y, value);
}

// How far the point lies ahead of him, for his run through on goal.
bool still_through(const MATCH_PLAYER &p, MATCH_PLAYER &mate, int32_t at_y)
{
    // Asks the same question as score_candidate, but for the final target: the man's lead is the
    // distance from him to that point and no longer an estimate from his pace.
    return mate.is_through_on_goal(ahead_of(p, at_y, mate.y), nullptr, true, true);
}

// The ball into the space: false when he is not facing it or it is worth too little.
bool play_into_space(MATCH_PLAYER &p, const KICK_CHOICE &choice, CANDIDATE &c, int32_t run_x, int32_t run_y,
                     int32_t value, KICK_DECISION &candidate, int32_t &score, bool &dropped)
{
    MATCH_PLAYER &mate = *c.mate;
    const int32_t line = p.get_attacked_goal_line();
    const int32_t roll = p.random(p.match_teamwork + 2);
    if (p.plays_through_balls_often() && p.is_point_in_attacking_zone(run_x, run_y) && roll != 0)
        value += 2000;
    // The man must be able to see the point within the vision arc. A false return is not the end
    // of the pass: shape_pass then plays the ball to his feet.
    if (!mate.is_facing(run_x, run_y, choice.vision_arc, nullptr) || value < 1)
        return false;
    const int32_t first = p.random(10);
    const MATCH_PLAYER *deepest = p.opposition->deepest_player;
    if (first < mate.roll_pace() && deepest && ahead_of(p, run_y, deepest->y) > 0) {
        // On towards goal, short of the keeper and the goal line.
        for (int32_t step = 0; step < 10; ++step) {
            // Tries 100 farther on first and comes back in steps of 10 to 10 farther on, keeping
            // the first that fits. For a pass over 400 the lead is limited too: at 500 he may be
            // sent 150 ahead. If none fits, the point stays where it was.
            const int32_t at_y = p.attacks_up ? run_y + 100 - 10 * step : run_y - 100 + 10 * step;
            if (get_distance(run_x, at_y, p.centre_x, line) > 249 && from_line(at_y, line) >= 120 &&
                (c.pass_distance <= 400 || ahead_of(p, at_y, mate.y) <= c.pass_distance / 2 - 100)) {
                run_y = at_y;
                break;
            }
        }
    }
    const int32_t mate_to_point = get_distance(mate.x, mate.y, run_x, run_y);
    // When he would have farther to go than the ball, the point is set along his run at the pass
    // distance from him.
    if (std::min(get_distance(p.x, p.y, run_x, run_y), c.pass_distance) < mate_to_point) {
        const int16_t way = get_direction(mate.x, mate.y, run_x, run_y);
        run_x = mate.x + direction_offset_x(way, c.pass_distance);
        run_y = mate.y + direction_offset_y(way, c.pass_distance);
    }
    candidate.target_x = run_x;
    candidate.target_y = run_y;
    candidate.into_space = 1;
    int32_t base = c.score;
    // Moving the point may have cost him the clear run, so the 5000 added by score_candidate is
    // withdrawn along with the flag.
    if (c.through_chance && !still_through(p, mate, run_y)) {
        c.through_chance = false;
        base = c.score - 5000;
    }
    // The space cannot carry a poor receiver alone. With worth 2500, k is 1500: a base of 1000
    // gives 1000 + 2500 = 3500, but a base of 200 gives 200 + 1700 = 1900.
    const int32_t k = std::max(std::min(value, 3000) - 1000, 500);
    score = base + std::min(value, base + k);
    // Tells the caller to abandon this team-mate altogether, unlike a false return, which still
    // allows the ball to his feet.
    dropped = score < 0;
    return true;
}

// The ball to his feet, or a little short of him, or where he will be; false when dropped.
bool play_to_feet(MATCH_PLAYER &p, CANDIDATE &c, KICK_DECISION &candidate, int32_t &score)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    candidate.into_space = 0;
    bool adjust = true;
    if (c.cross) {
        if (p.roll_crossing() != 0) {
            // A good crossing roll aims between him and the ball when that lies nearer the goal
            // line than he does, so that he can run on to it.
            const int32_t mid = (mate.y + m.ball_y) / 2;
            const int32_t line = p.get_attacked_goal_line();
            const int32_t at_y = from_line(mid, line) < from_line(mate.y, line) ? mid : mate.y;
            ball_point(mate.x, at_y, mate.direction, candidate);
        } else {
            ball_point(mate.x, mate.y, mate.direction, candidate);
        }
        clamp_to_pitch(p, candidate);
    } else if (p.roll_passing() == 0) {
        ball_point(mate.x, mate.y, mate.direction, candidate);
        clamp_to_pitch(p, candidate);
        candidate.distance = c.pass_distance;
        adjust = false;
    } else if (p.random(c.pressure) != 0) {
        // A man under pressure comes to meet the ball: the target is a fifth of the distance back
        // towards the kicker, 40 for a pass of 200.
        const int16_t back = get_direction(mate.x, mate.y, p.x, p.y);
        candidate.target_x = mate.x + direction_offset_x(back, c.pass_distance / 5);
        candidate.target_y = mate.y + direction_offset_y(back, c.pass_distance / 5);
    } else {
        // The target is where his planned run will have taken him. At 350 the lead is 80, which
        // makes 8 ticks; a creativity roll of zero then misjudges it by up to 5, but not below
        // zero.
        const int32_t lead = 8 * c.pass_distance / 35;
        int32_t t = lead / 10;
        if (p.roll_creativity() == 0) {
            const int32_t u = lead / 20;
            t = std::max(t + p.random_between(-u - 1, u + 1), 0);
        }
        int32_t at_x = mate.x;
        int32_t at_y = mate.y;
        int32_t at_speed = 0;
        int32_t exertion = 0;
        uint8_t code = 0;
        int16_t facing = mate.direction;
        mate.get_plot_state(at_x, at_y, code, facing, at_speed, exertion, m.now + t);
        ball_point(at_x, at_y, facing, candidate);
        clamp_to_pitch(p, candidate);
    }
    if (adjust) {
        candidate.distance = measure(p, candidate);
        if (mate.is_goalkeeper()) {
            // A back pass is aimed to the side of the goal, at least a third of its length from
            // the centre line: 100 for a ball of 300.
            const int32_t out = candidate.distance / 3;
            if (candidate.target_x >= p.centre_x)
                candidate.target_x = std::max(candidate.target_x, p.centre_x + out);
            else
                candidate.target_x = std::min(candidate.target_x, p.centre_x - out);
        }
        if (p.on_ball_flags & throw_in_taker_flag) {
            // A throw is aimed two thirds of the way to the target, so the distance has to be
            // measured again afterwards.
            candidate.target_x = (p.x + 2 * candidate.target_x) / 3;
            candidate.target_y = (p.y + 2 * candidate.target_y) / 3;
        }
        candidate.distance = measure(p, candidate);
    }
    score = c.score;
    // The flag and its 5000 go together once more. If the remaining score is negative the pass is
    // dropped.
    if (c.through_chance && !still_through(p, mate, candidate.target_y)) {
        c.through_chance = false;
        score -= 5000;
        if (score < 0)
            return false;
    }
    return true;
}

// The ordinary pass: its height, lift and pace, and the second try at a ball the
// opponents may reach. Gives back the risk.
int32_t shape_normal_pass(MATCH_PLAYER &p, const KICK_CHOICE &choice, const CANDIDATE &c, KICK_DECISION &candidate,
                          int32_t score)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    const MATCH_MANAGER *manager = p.team->manager;
    const bool chasing = manager && manager->chasing_game;
    const int32_t pressure = p.get_pressure();
    const int32_t d = candidate.distance;
    candidate.action = ME_NORMAL_PASS;
    const bool lofted = (p.is_goalkeeper() && !mate.is_defender() && c.pressure != 0 && d > 250) || c.aerial;
    candidate.arrival_height = lofted && !candidate.into_space ? 20 : 0;
    int32_t low = 2;
    int32_t high = 6;
    if (p.roll_passing() != 0 && d > 200) {
        // A very high score also justifies a lofted ball, and the longer it is the less is needed:
        // at 300 the score must exceed 12000.
        if (lofted || 15000 - 10 * d < score) {
            low = 9;
            high = 13;
        } else {
            low = 6;
            high = 10;
        }
    }
    candidate.lift = p.random_between(low, high);
    int32_t s = 0;
    if (mate.is_goalkeeper()) {
        s = p.random_between_percent(200, 250) + d / 10;
        candidate.lift = p.random_between(1, 3);
    } else if (d < 100) {
        candidate.lift = 0;
        // At 80 this gives 80 * 208 / 100 = 166, which the final limits raise to 200.
        s = d * (d / 10 + 200) / 100;
    } else if (d < 200) {
        if (candidate.lift > 9)
            candidate.lift = 10;
        if (candidate.arrival_height == 0)
            candidate.lift = m.ball_z > 0 ? -1 : 0;
        s = d / 10 + 250;
        if (p.roll_passing() == 0)
            s += p.random_between(-(d / 3) - 1, d / 3 + 1);
    } else {
        s = p.random_between_percent(150, 250) + 6 * d / 10;
        if (p.roll_passing() == 0)
            s += 100;
    }
    // Corrects for a target that is not at the man himself: one that lies 100 short of his
    // distance adds 50 to the speed, and one 100 beyond takes 50 off.
    s -= (d - c.pass_distance) / 2;
    // The minimum of three quarters of the distance is applied before the limits: a ball over 600
    // starts with at least 450.
    candidate.speed = std::clamp(std::max(s, 3 * d / 4), 200, 600);

    // The score selects how the danger is rated, so a promising pass is judged under different
    // flags from a plain one. Chasing the game, a through chance or a poor creativity roll lowers
    // the scores needed.
    int32_t flags = c.in_own_area ? kick_danger_flags::first_segment : 0;
    if (p.roll_creativity() != 0) {
        if (score >= (chasing || c.through_chance ? 5000 : 10000))
            flags |= kick_danger_flags::near_own_goal;
        else if (choice.forced || score >= (chasing ? 4000 : 7500))
            flags |= kick_danger_flags::short_of_attacked_goal;
    } else if (score >= (chasing ? 2500 : 5000)) {
        flags |= kick_danger_flags::near_own_goal;
    } else if (choice.forced) {
        flags |= kick_danger_flags::short_of_attacked_goal;
    }
    int32_t r = m.rate_kick_danger(candidate, p, flags);
    // A central midfielder who is freer than the kicker is forgiven 4 points of risk, which turns
    // a small risk into none and lets shape_pass skip the weighing.
    if (!c.in_own_third && mate.is_central_midfielder() && c.pressure < pressure && c.pressure < 25)
        r = std::max(r - 4, 0);

    // Another try is spent on outstanding passes alone, above both 10000 and the best so far. It
    // changes the candidate in place.
    if (r != 0 && score > std::max(choice.best_score, 10000))
        r = try_pass_again(p, candidate, flags, r);
    return r;
}

// The kind of kick to him with its height, pace and lift, and its risk; false when the
// pass is dropped.
bool shape_kick(MATCH_PLAYER &p, const KICK_CHOICE &choice, const CANDIDATE &c, KICK_DECISION &candidate,
                int32_t &score, int32_t &r)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    const int32_t d = candidate.distance;
    // The order of the branches decides: a throw or a corner takes precedence over a header, and a
    // header over a cross.
    if (p.on_ball_flags & throw_in_taker_flag) {
        candidate.action = ME_THROW;
        candidate.arrival_height = 0;
        candidate.speed = p.random_between_percent(250, 350);
        candidate.lift = p.random_between(2, 10);
        r = m.rate_kick_danger(candidate, p, 0);
    } else if (p.on_ball_flags & corner_taker_flag) {
        candidate.action = ME_CORNER;
        candidate.arrival_height = mate.is_in_attacking_area() ? 20 : 0;
        const int32_t corners = p.roll_corners();
        candidate.speed = p.random_between_percent(5 * corners + 375, 600);
        candidate.lift = p.random_between(4, 15);
        if (p.random(p.match_corners) != 0) {
            // Limits the swerve towards one side by the distance from the goal line, one point for
            // 30: at 90 it may be no more than 3. Which bound is applied depends on the side the
            // corner is taken from.
            const int32_t limit = from_line(m.ball_y, p.get_attacked_goal_line()) / 30;
            const bool right_hand = p.attacks_up ? p.x > p.centre_x : p.x < p.centre_x;
            candidate.curl = right_hand ? std::min(candidate.curl, limit) : std::max(candidate.curl, -limit);
        }
        r = m.rate_kick_danger(candidate, p, 0);
    } else if (p.heading_contact) {
        candidate.action = ME_HEADER_PASS;
        candidate.speed = std::max(p.random_between_percent(300, 400), m.ball_pace - 100);
        int32_t bound = 20;
        bool rolled = true;
        if (mate.is_goalkeeper() && choice.decision_roll != 0) {
            candidate.arrival_height = d < 200 ? p.random(10) : 0;
            candidate.speed = std::max(candidate.speed - 100, m.ball_pace - 100);
            // Too hard back to the keeper from close in.
            if (d < 120 && c.pass_distance / 2 + 225 < candidate.speed)
                return false;
            rolled = false;
        } else if (choice.decision_roll != 0) {
            if (c.pass_distance < 100 && choice.defending_zone) {
                candidate.arrival_height = 0;
                score -= 1000;
                candidate.lift = -1;
                rolled = false;
            } else {
                const int32_t jumping = mate.roll_jumping();
                // The range of the arrival height follows what the receiver does better: up to
                // head height for a jumper, lower for a man whose technique roll is higher.
                bound = jumping < mate.roll_technique() ? 10 : 20;
            }
        }
        if (rolled)
            candidate.arrival_height = p.random(bound);
        // Has to follow the arrival height: above 9 the header is lifted, otherwise it is sent
        // down with -1. The short header in the defending zone has already set its own lift.
        if (rolled || mate.is_goalkeeper())
            candidate.lift = candidate.arrival_height > 9 ? p.random_between(2, 10) : -1;
        r = m.rate_kick_danger(candidate, p, c.in_own_area ? kick_danger_flags::first_segment : 0);
    } else if (c.cross) {
        candidate.action = ME_CROSS_BALL_TO_PLAYER;
        candidate.arrival_height = p.random(20);
        if (c.aerial && !candidate.into_space)
            candidate.arrival_height = 20;
        const int32_t crossing = p.roll_crossing();
        candidate.speed = p.random_between_percent(4 * crossing + 400, 600);
        if (candidate.into_space && crossing != 0)
            candidate.speed = std::min(candidate.speed, 350);
        candidate.lift = p.random_between(2, 15);
        // A cross is meant to be contested, so 4 points of its risk are forgiven.
        r = std::max(m.rate_kick_danger(candidate, p, 0) - 4, 0);
    } else {
        r = shape_normal_pass(p, choice, c, candidate, score);
    }
    return true;
}

// The pass to the team-mate: shaped, weighed against the risk and kept when it is the best.
void shape_pass(MATCH_PLAYER &p, KICK_CHOICE &choice, CANDIDATE &c)
{
    MATCH &m = *p.match;
    MATCH_PLAYER &mate = *c.mate;
    const MATCH_MANAGER *manager = p.team->manager;
    const bool chasing = manager && manager->chasing_game;
    const int32_t pressure = p.get_pressure();
    KICK_DECISION candidate;
    int32_t score = c.score;

    // Into space or to his feet.
    int32_t run_x = 0;
    int32_t run_y = 0;
    int32_t value = 0;
    bool in_space = false;
    if (find_run_point(p, choice, c, run_x, run_y, value)) {
        bool dropped = false;
        in_space = play_into_space(p, choice, c, run_x, run_y, value, candidate, score, dropped);
        // Leaves before the ball to his feet is tried, as the space already brought the score
        // below zero.
        if (dropped)
            return;
        if (in_space)
            candidate.distance = measure(p, candidate);
    }
    if (!in_space && !play_to_feet(p, c, candidate, score))
        return;

    // Where exactly, and how it swerves.
    const int32_t header_reach = m.ball_pace / 2 + 100;
    if (candidate.distance > pass_reach) {
        place_along(p, p.get_direction_to(candidate.target_x, candidate.target_y), pass_reach, candidate);
        candidate.distance = pass_reach;
    } else if (p.heading_contact && candidate.distance > header_reach) {
        place_along(p, p.get_direction_to(candidate.target_x, candidate.target_y), header_reach, candidate);
        candidate.distance = header_reach;
    }
    // A target moved by the steps above can end up close to goal, at most 180 away and no farther
    // than the kicker. The kick is then treated as a cross although the man was not rated as one.
    if (choice.crossing_position && !c.cross &&
        p.get_point_distance_to_attacked_goal(candidate.target_x, candidate.target_y) <=
            std::min(180, p.get_distance_to_attacked_goal()))
        c.cross = true;
    int32_t other_side = 0;
    const bool good_foot = p.check_striking_foot(candidate.target_x, candidate.target_y, &other_side);
    // Short balls and balls off the ground get a slight random swerve. Others are bent by
    // technique, 5 for a roll of 15, with the sign following the foot check.
    if (m.ball_z > 2 || candidate.distance < 121) {
        candidate.curl = p.random_between(-2, 2);
    } else {
        candidate.curl = p.roll_technique() * 11 / 30;
        if (other_side)
            candidate.curl = -candidate.curl;
        if (candidate.curl != 0) {
            // Confidence and flair are matched against this draw, and a failure replaces the
            // swerve by a random one. Off the weaker foot a second failure scales it down as well.
            const int32_t twenty = p.random(20);
            if (p.random(std::max(p.confidence + p.match_flair - 8, 0)) < twenty)
                candidate.curl = p.random(candidate.curl);
            if (!good_foot) {
                const int32_t hundred = p.random(100);
                if (p.random(p.match_weaker_foot) < hundred)
                    candidate.curl = p.match_weaker_foot * candidate.curl / 20;
            }
        }
    }
    // Targets nearer than 50 are pointless outside the attacking third and expensive inside it.
    // Throws and headers are exempt because their targets are shortened on purpose.
    if (candidate.distance < 50 && !(p.on_ball_flags & throw_in_taker_flag) && !p.heading_contact) {
        if (!choice.ball_in_attacking_third)
            return;
        score -= 5000;
    }
    candidate.receiver = &mate;
    int32_t r = 0;
    if (!shape_kick(p, choice, c, candidate, score, r))
        return;
    if (!good_foot) {
        // With a target at 220, pressure 20, weaker foot 10 and confidence 10 this costs 200 * 10
        // * 100 / 400 = 500. The limit at 0 keeps high pressure from turning the cost into a gain.
        score -= std::max((candidate.distance - pressure) * (20 - p.match_weaker_foot) * 100 / ((p.confidence + 10) * 20), 0);
        score = std::max(score, 100);
    }
    if (mate.is_in_own_half() && mate.get_distance_to_own_goal() < p.get_distance_to_own_goal() && score > 999 &&
        !(manager && manager->under_pressure))
        score = 1000;
    // A run from close to the offside line counts as a through chance even if the earlier check
    // missed it. Testing the flag first keeps the 5000 from being added twice.
    if (candidate.into_space && c.offside_margin >= -59 && c.pressure < 25 && !c.through_chance) {
        c.through_chance = true;
        score += 5000;
    }

    // The risk of the opponents getting to it.
    const MATCH_PLAYER *deepest = p.opposition->deepest_player;
    const bool lofted_through = r <= 4 && candidate.into_space && !(p.is_defender() && choice.defensive_situation) &&
                                mate.is_in_opposition_half() && candidate.distance > 250 && candidate.lift > 5 &&
                                deepest &&
                                p.get_point_distance_to_attacked_goal(candidate.target_x, candidate.target_y) <
                                    deepest->get_distance_to_own_goal();
    // A lofted ball over the last man is worth its score as it is, or a little when the
    // risk is real; a safe or forced one keeps its score.
    bool weigh = true;
    if (lofted_through) {
        weigh = false;
        if (r != 0 && !c.through_chance)
            score = std::max(10 * (10 - r * r), 1);
    } else if (r == 0 || (choice.forced && r <= 4 && candidate.distance > 30 * r + 200)) {
        weigh = false;
    }
    if (weigh) {
        const int32_t p_roll = p.random(pressure);
        // The risk is too much when pressure beats his creativity, when it is above 4, or when the
        // score does not pay for it: risk 3 with creativity 10 and level 10 asks for more than (30
        // - 20 + 40) * 100 = 5000.
        if ((p_roll >= p.match_creativity && r > 2) || r > 4 ||
            (10 * r - p.match_creativity - p.get_mentality_level() + 40) * 100 >= score) {
            if ((!c.cross && pressure <= 100) || r > 4) {
                const bool taker = (p.on_ball_flags & (corner_taker_flag | free_kick_taker_flag)) != 0;
                // Drops the pass outright. Forced kicks, corner and free kick takers, and a side
                // chasing the game without a man through on goal go on instead, with the
                // deductions below.
                if ((candidate.action == ME_THROW && !p.is_in_attacking_third()) ||
                    ((!chasing || p.through_on_goal) && !choice.forced && !taker && choice.decision_roll != 0))
                    return;
            } else {
                score -= 100 * r;
            }
        } else if (p.through_on_goal) {
            score -= 6000 * r;
        } else if (m.data_version < floor_version) {
            score += 100;
        } else if (!c.through_chance) {
            // Compresses an accepted but risky pass to a small score, so that it wins against poor
            // alternatives: 8000 with risk 2 becomes 80 - 40 + 100 = 140.
            score = std::min(score, score / 100 - 20 * r + 100);
        }
        const int32_t q = p.roll_passing();
        if ((!chasing || p.through_on_goal) && r > 4 && q != 0)
            score = -10000;
        else if (!p.is_in_attacking_third() && candidate.distance < 200)
            score -= 2000;
        const int32_t t = p.random(1000);
        if ((chasing || p.team->counter_attacking) && !choice.defensive_situation && c.in_final_third) {
            score -= 100 * r;
        } else if (choice.decision_roll != 0 || t != 0) {
            if (choice.deep_own_area) {
                // The cost depends on where the ball would be lost. Risk 1 costs 8 * 500 = 4000 in
                // the deep own area, 4 * 500 = 2000 in the defensive situation and 500 elsewhere.
                score -= (r + 1) * (r + 1) * (r + 1) * 500;
            } else if (choice.defensive_situation) {
                score -= (r + 1) * (r + 1) * r * 500;
            } else {
                const MATCH_PLAYER *theirs = p.get_nearest_opponent();
                const bool exposed = p.is_defender() && p.is_in_own_half() && theirs &&
                                     (p.is_point_in_own_half(theirs->x, theirs->y) ||
                                      theirs == p.opposition->most_advanced_player);
                // A defender with an opponent lurking in his own half pays steeply: risk 2 costs 4
                // * 3 * 500 = 6000 instead of 1000.
                score -= exposed ? r * r * (r + 1) * 500 : 500 * r;
            }
        } else {
            score -= p.random(1000) * r;
        }
    }
    // Strictly greater, so of two equal passes the earlier team-mate in the list keeps his place.
    if (score > choice.best_score) {
        store(m, choice, candidate, score);
        choice.best_receiver = &mate;
    }
}

} // namespace

// Varies the speed, swerve and lift of a risky pass until the danger falls below the given risk.
// Returns the lower risk with the changed kick left in the candidate, or the given risk when no
// try improves on it.
int32_t try_pass_again(MATCH_PLAYER &p, KICK_DECISION &candidate, int32_t flags, int32_t risk)
{
    MATCH &m = *p.match;
    const int32_t pressure = p.get_pressure();
    const int32_t d = candidate.distance;
    const int32_t kept_speed = candidate.speed;
    const int32_t kept_curl = candidate.curl;
    const int32_t a = p.roll_creativity();
    for (int32_t attempt = 0; attempt < second_try_limit; ++attempt) {
        // A higher risk and more pressure make him give up sooner, and creativity keeps him
        // trying. Pressure counts as at least 10, so a calm kicker can stop early as well.
        if (p.random(risk * std::max(pressure, 10)) >= a)
            break;
        // The changes build on one another: a try starts from the speed, swerve and lift the
        // previous one left.
        candidate.speed += p.random_percent(50);
        if (d < 20 * p.roll_technique())
            candidate.curl = std::clamp(p.random(-2 * candidate.curl), -15, 15);
        candidate.lift = p.random_between(candidate.lift, 18);
        // Keeps short balls low while the lift is drawn upwards: at most 10 from 100 to 199, and
        // at most 6 below 100.
        if (d >= 100 && d < 200)
            candidate.lift = std::min(candidate.lift, 10);
        else if (d < 100)
            candidate.lift = std::min(candidate.lift, 6);
        const int32_t again = m.rate_kick_danger(candidate, p, flags);
        if (again < risk)
            return again;
    }
    candidate.speed = kept_speed;
    candidate.curl = kept_curl;
    return risk;
}

// Walks through the sorted partners and improves the choice in place. The caller's best_score is
// the mark to beat, so kicks weighed earlier stay unless a pass is better.
void choose_passes(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    // An empty first place means the list has not been filled, so it is sorted now.
    if (!p.pass_partners[0])
        p.sort_pass_partners(nullptr);
    // Holds the count within the array of partners, whatever the squad size says.
    const int32_t count = std::clamp<int32_t>(p.team->squad_size, 0, MATCH_PLAYER::squad_places);
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *mate = p.pass_partners[i];
        if (!mate || mate->pitch_status != pitch_statuses::on_pitch || mate == &p ||
            mate->current.action == ME_GET_TREATMENT_OFF_FIELD)
            continue;
        CANDIDATE c;
        c.mate = mate;
        c.pass_distance = p.ball_distance_to(*mate);
        if (c.pass_distance > pass_reach || c.pass_distance < shortest_pass)
            continue;
        // A header cannot travel farther than the ball's pace allows, 250 for a pace of 300, so
        // farther men are left out before the costly scoring.
        if (p.heading_contact && !p.ball_in_hands) {
            if (c.pass_distance > m.ball_pace / 2 + 100)
                continue;
        } else if ((p.on_ball_flags & header_reach_flags) && c.pass_distance > 200) {
            continue;
        }
        const int32_t own_line = p.get_defended_goal_line();
        // A goalkeeper does not pass to a man nearer the own goal line than he is himself.
        if (p.is_goalkeeper() && from_line(mate->y, own_line) < from_line(p.y, own_line))
            continue;
        // see_arc has to run before the foot test below, because it sets foot_ok as well as giving
        // the arc.
        if (!p.is_facing(mate->x, mate->y, see_arc(p, choice, c), nullptr))
            continue;
        // A foot that cannot reach the man may still reach a point 100 ahead of him, which spares
        // him the weaker foot penalty in score_candidate.
        if (!c.foot_ok)
            c.foot_ok = p.check_striking_foot(mate->x, forward_of(p, mate->y, 100), nullptr);
        // Stands before the scoring on purpose of order: a lofted ball stored here already raises
        // the mark for the ordinary pass to the same man.
        weigh_aerial_pass(p, choice, c);
        if (score_candidate(p, choice, c))
            shape_pass(p, choice, c);
    }
}

} // namespace kick_choice
