// Where a player sends the ball he is about to kick: the situation he reads, the limits he
// rolls, and the restart kicks (the throws, a free kick towards the area, a goal kick or a
// long free kick, a corner).

#include "match/match_player.h"

#include "match/match.h"
#include "match/match_kick_choice.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t free_kick_taker_flag = 0x80;
// Outside a throw-in, a man carrying this flag skips the restart kicks and the kicks into space
// and is left with the passes.
constexpr int32_t throw_in_taker_flag = 0x100;
// Has two effects in choose_kick_target: the kick becomes forced, and the risk limit is rolled
// anew.
constexpr int32_t move_on_flag = 0x1000;
// A free kick by the side of the area.
constexpr int32_t wide_free_kick_kind = 7;
// A free kick whose taker aims for the area wherever the opponents' line stands.
constexpr int32_t deep_free_kick_kind = 12;
// A free kick beyond this distance is brought back by 100 at a time, at most free_kick_pull_backs
// times; after that it is played whatever its length.
constexpr int32_t free_kick_reach = 600;
constexpr int32_t free_kick_pull_backs = 5;
constexpr int32_t goal_kick_reach = 700;

} // namespace

namespace kick_choice {

// Replaces the match's chosen kick without comparing scores, so callers must have decided already.
// The kick's score and best_score are set together because offer relies on them agreeing. The
// receiver is cleared since these kicks go to a place, not to a man.
void store(MATCH &m, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score)
{
    m.kick = candidate;
    m.kick.score = score;
    choice.best_score = score;
    choice.best_receiver = nullptr;
}

// When the offside margin exceeds the tolerance nothing changes, and any kick stored earlier
// remains the choice.
void store_if_onside(MATCH_PLAYER &p, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score)
{
    if (choice.offside_tolerance >= p.judge_offside_margin(p.team))
        store(*p.match, choice, candidate, score);
}

void offer(MATCH_PLAYER &p, KICK_CHOICE &choice, const KICK_DECISION &candidate, int32_t score)
{
    // A tie keeps the earlier kick, so the order in which kicks are offered matters.
    if (score > choice.best_score)
        store_if_onside(p, choice, candidate, score);
}

// Sets the target only; the candidate's distance is out of date until the caller measures or sets
// it.
void place_along(const MATCH_PLAYER &p, int16_t direction, int32_t length, KICK_DECISION &candidate)
{
    candidate.target_x = p.x + direction_offset_x(direction, length);
    candidate.target_y = p.y + direction_offset_y(direction, length);
}

int32_t measure(const MATCH_PLAYER &p, const KICK_DECISION &candidate)
{
    return p.get_distance_to(candidate.target_x, candidate.target_y, true);
}

// Reports whether the kick suits his foot and reverses the curl when the other side of the foot is
// used. Call it once, after the curl is set, because a second call could turn the curl back. A bad
// foot doesn't reject the kick; callers lower its score.
bool check_foot(const MATCH_PLAYER &p, KICK_DECISION &candidate)
{
    int32_t other_side = 0;
    const bool good_foot = p.check_striking_foot(candidate.target_x, candidate.target_y, &other_side);
    if (other_side)
        candidate.curl = -candidate.curl;
    return good_foot;
}

int32_t forward_of(const MATCH_PLAYER &p, int32_t at_y, int32_t amount)
{
    return p.attacks_up ? at_y + amount : at_y - amount;
}

int32_t from_line(int32_t at_y, int32_t line)
{
    return std::abs(at_y - line);
}

int16_t wrap(int32_t direction)
{
    // The remainder keeps the sign in C++, so 360 is added before the second one: -30 becomes 330
    // and 390 becomes 30.
    return static_cast<int16_t>(((direction % 360) + 360) % 360);
}

} // namespace kick_choice

namespace {

using namespace kick_choice;

// The taker's own swerve: away from his stronger foot, up to half a roll of technique.
int32_t roll_set_piece_curl(const MATCH_PLAYER &p)
{
    // A technique of 18 draws 0 to 19 and gives a curl of 0 to 9. Equal feet take the negative
    // sign.
    const int32_t half = p.random(p.match_technique + 2) / 2;
    return p.match_left_foot < p.match_right_foot ? half : -half;
}


// The situation read before any candidate.
void read_situation(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    const MATCH &m = *p.match;
    choice.in_attacking_area = p.is_point_in_attacking_area(m.ball_x, m.ball_y) || p.is_in_attacking_area();
    // Uses the middle of the pitch instead of his own x, so only his depth counts, however wide he
    // stands.
    choice.deep_own_area = p.is_point_in_own_area(p.centre_x, p.y);
    choice.ball_in_attacking_third = p.is_point_in_attacking_third(m.ball_x, m.ball_y);
    // The readings widen step by step: deep_own_area implies defensive_situation, which implies
    // defending_zone.
    choice.defensive_situation = choice.deep_own_area || p.is_point_in_defensive_third(m.ball_x, m.ball_y);
    choice.defending_zone = choice.defensive_situation || p.is_point_in_defensive_zone(m.ball_x, m.ball_y);
    choice.ball_in_attacking_zone = p.is_point_in_attacking_zone(m.ball_x, m.ball_y);
    choice.own_corner_danger = from_line(m.ball_y, p.get_defended_goal_line()) < 150 &&
                               (m.ball_x > p.pitch_max_x - 120 || m.ball_x < 120);
    const bool near_attacked_line = p.is_point_in_attacking_third(m.ball_x, m.ball_y);
    // Unless the ball is both wide and in the attacking third, a cross needs it inside the area
    // and clearly nearer the goal line than the centre. At 50 from the line and 100 off centre, 90
    // < 100 allows it; at 70 from the line, 110 does not.
    if (!p.is_x_wide_of_area(m.ball_x) || !near_attacked_line) {
        const int32_t line = p.get_attacked_goal_line();
        choice.crossing_position = p.is_point_in_attacking_area(m.ball_x, m.ball_y) &&
                                   std::abs(m.ball_y - line) + 40 < std::abs(m.ball_x - p.centre_x) &&
                                   !p.is_point_in_attacking_six_yard_box(m.ball_x, m.ball_y) && !p.heading_contact;
    } else {
        choice.crossing_position = !p.heading_contact;
    }
}

// A throw-in: a long one at the near post, else one down the line when he is not near the
// goal and has waited; both stored.
void choose_throw_in(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    KICK_DECISION candidate;
    const int32_t t = p.match_throw_ins;
    if (m.restart_kind == restart_kinds::throw_in_into_area) {
        candidate.action = ME_THROW_TO_NEAR_POST;
        const int32_t aim_y = (p.y + p.get_attacked_goal_line()) / 2;
        // The length comes from his throwing alone, so a rating of 15 reaches 150 and the ball may
        // drop short of the post.
        place_along(p, p.get_direction_to(p.get_near_post_x(), aim_y), t * 10, candidate);
        candidate.arrival_height = p.random(20);
        candidate.distance = measure(p, candidate);
        candidate.lift = p.random_between(10, 15);
        candidate.speed = std::clamp(p.random_between_percent(13 * t, 15 * t) + candidate.distance / 3, 150, 450);
        // Stored with no offside check, as a throw-in can't put anyone offside under the laws of
        // the game.
        store(m, choice, candidate, 3000);
        return;
    }
    if (p.is_in_attacking_third())
        return;
    // A quick throw waits 0 to 16 steps of eight ticks after the restart is ready, any other 12 to
    // 16, so 96 to 128 ticks. The wait is drawn again on each call. Until it has passed nothing is
    // stored here.
    const int32_t wait = m.restart_kind == restart_kinds::quick_throw_in ? p.random(17) : p.random(5) + 12;
    if (m.now < m.restart_ready_tick + 8 * wait)
        return;
    candidate.action = ME_THROW_DOWN_LINE;
    int32_t direction = 0;
    // The base is 17 degrees to one side of 0 or 180. The scatter of up to 15 therefore leaves 2
    // to 32 degrees on that same side and doesn't carry the throw across the straight line.
    if (p.attacks_up)
        direction = p.x < p.centre_x / 2 ? 17 : 343;
    else
        direction = p.x > p.centre_x * 3 / 4 ? 197 : 163;
    direction = (direction + p.random_between(-15, 15) + 360) % 360;
    place_along(p, static_cast<int16_t>(direction), t / 2 * 10 + 180, candidate);
    candidate.arrival_height = 20;
    candidate.distance = measure(p, candidate);
    candidate.lift = p.random_between(10, 15);
    candidate.speed = std::clamp(p.random_between_percent(13 * t, 15 * t) + candidate.distance / 3, 220, 350);
    // The lowest score that choose_kick_target still accepts as a kick.
    store(m, choice, candidate, 1);
}

void choose_free_kick_towards_area(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    KICK_DECISION candidate;
    candidate.action = ME_FREE_KICK_TOWARDS_AREA;
    // The target falls on the other side of the centre from the ball, by up to 200.
    candidate.target_x = p.centre_x + p.random(m.ball_x > p.centre_x ? -200 : 200);
    candidate.arrival_height = p.random(20);
    const int32_t line = p.get_attacked_goal_line();
    const int32_t aim_y = forward_of(p, p.opposition->defensive_line_y, 60);
    const int32_t nearest_y = forward_of(p, line, -60);
    // Aims 60 beyond the opponents' defensive line but stays at least 60 short of the goal line;
    // min and max swap with the direction of attack.
    candidate.target_y = p.attacks_up ? std::min(aim_y, nearest_y) : std::max(aim_y, nearest_y);
    candidate.distance = measure(p, candidate);
    for (int32_t n = 0; n < free_kick_pull_backs && candidate.distance > free_kick_reach; ++n) {
        candidate.target_y = forward_of(p, candidate.target_y, -100);
        candidate.distance = measure(p, candidate);
    }
    candidate.curl = roll_set_piece_curl(p);
    candidate.lift = p.random_between(6, 15);
    candidate.distance = measure(p, candidate);
    candidate.speed = std::max(p.random_between_percent(200, 350) + candidate.distance / 3, 375);
    candidate.into_space = 1;
    // The longer the side's passing style, the higher the score. It is stored without an offside
    // check or a danger rating, and later kicks into space have to beat it.
    const int32_t score = p.passes_short() ? 100 : p.passes_mixed() ? 500 : p.passes_direct() ? 1000 : 1500;
    store(m, choice, candidate, score);
}

// A goal kick or a long free kick from deep, up to the edge of the opponents' half; none
// when the opponents are too likely to get to it.
void choose_long_restart(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    KICK_DECISION candidate;
    candidate.action = m.is_free_kick_after_foul() ? ME_FREE_KICK : ME_GOAL_KICK;
    candidate.arrival_height = 20;
    candidate.target_x = p.centre_x + p.random_between(-300, 300);
    candidate.target_y = forward_of(p, p.get_attacked_goal_line(), -400);
    candidate.distance = measure(p, candidate);
    // Cut to 700 along the same direction, with the distance reset for the speed below.
    if (candidate.distance > goal_kick_reach) {
        place_along(p, p.get_direction_to(candidate.target_x, candidate.target_y), goal_kick_reach, candidate);
        candidate.distance = goal_kick_reach;
    }
    candidate.lift = p.random_between(6, 15);
    candidate.speed = std::min(p.random_between_percent(350, 500), candidate.distance / 2 + 300);
    candidate.into_space = 1;
    candidate.curl = p.random(6);
    const bool good_foot = check_foot(p, candidate);
    const int32_t risk = m.rate_kick_danger(candidate, p, kick_danger_flags::near_own_goal);
    // Leaving here stores nothing, yet restart_tried stays set in the caller, so no cross or pass
    // into the area takes its place.
    if (risk > choice.risk_limit)
        return;
    const MATCH_MANAGER *manager = p.team ? p.team->manager : nullptr;
    const int32_t aerial = manager ? manager->set_piece_figures[set_piece_figure::total_height] : 0;
    // The side's mentality is the attacking bias he keeps through the match.
    const int32_t mentality = manager ? manager->attacking_bias : 0;
    // An aerial figure of 100, a mentality of 10 and a draw of 4 give 6 * 100 + 1000 = 1600. When
    // aerial + 8 * mentality is under 80, the score falls below 1000 instead.
    int32_t score = (10 - p.random(risk)) * (aerial + 8 * mentality - 80) + 1000;
    if (!good_foot)
        score = p.match_weaker_foot * score / 20;
    // The floors follow the weaker-foot scaling, so they hold for either foot. Attacking sides,
    // and one draw in teamwork + 2, get at least 2500 regardless of passing style.
    if (p.random(p.match_teamwork + 2) == 0 || p.get_mentality_level() > 14) {
        score = std::max(score, 2500);
    } else if (p.passes_short()) {
        // Above 1500 this takes off 1000, below it keeps a third: 1600 becomes 600 and 1200
        // becomes 400.
        score = std::max(score / 3, score - 1000);
    } else if (p.passes_direct()) {
        score = std::max(score, 2500);
    } else if (p.passes_long()) {
        score = std::max(score, 4000);
    }
    // A pressed man, one in his own area or a goalkeeper gets at least 100, so the long kick
    // remains available to him.
    if (!(p.get_pressure() <= 30 && !p.is_in_own_area() && !p.is_goalkeeper()))
        score = std::max(score, 100);
    if (score >= 1)
        store_if_onside(p, choice, candidate, score);
}

void choose_corner(MATCH_PLAYER &p, KICK_CHOICE &choice)
{
    MATCH &m = *p.match;
    KICK_DECISION candidate;
    candidate.action = m.is_corner() ? ME_CORNER : ME_FREE_KICK;
    const bool left_side = p.attacks_up ? p.x < p.centre_x / 2 : p.x > p.centre_x * 3 / 4;
    const uint32_t routines = p.team_set_piece_instructions;
    const uint32_t near_bit = left_side ? 0x4 : 0x100;
    const uint32_t far_bit = left_side ? 0x8 : 0x200;
    const int32_t line = p.get_attacked_goal_line();
    // Into the pitch from the goal line by up to the spread.
    const auto spread_from_line = [&p, line](int32_t spread) { return line + p.random(p.attacks_up ? -spread : spread); };
    // The near-post routine is tested first and wins when both bits are set. With neither, the
    // ball goes about the centre and up to twice as far out from the line.
    if (routines & near_bit) {
        candidate.target_x = p.get_near_post_x();
        candidate.target_y = spread_from_line(60);
    } else if (routines & far_bit) {
        candidate.target_x = p.get_far_post_x();
        candidate.target_y = spread_from_line(60);
    } else {
        candidate.target_x = p.centre_x + p.random_between(-50, 50);
        candidate.target_y = spread_from_line(120);
    }
    candidate.curl = roll_set_piece_curl(p);
    // For a kick taken from close to the goal line the target is kept at least 60 off it, so a
    // spread of 25 becomes 60. The curl is also limited to 2 in one direction, which depends on
    // the side he kicks from.
    if (std::abs(m.restart_y - line) < 60) {
        candidate.target_y = std::clamp(candidate.target_y, 60, p.pitch_max_y - 60);
        const bool right_hand = p.attacks_up ? p.x > p.centre_x : p.x < p.centre_x;
        candidate.curl = right_hand ? std::min(candidate.curl, 2) : std::max(candidate.curl, -2);
    }
    candidate.lift = p.random_between(2, 15);
    candidate.arrival_height = 20;
    candidate.distance = measure(p, candidate);
    const int32_t corners = p.roll_corners();
    // A better corner roll raises only the lower speed bound: 15 gives 450 against an upper bound
    // of 600.
    candidate.speed = p.random_between_percent(5 * corners + 375, 600);
    candidate.into_space = 1;
    store(m, choice, candidate, 100);
}

} // namespace

int32_t MATCH_PLAYER::ball_distance_to(const MATCH_PERSON &other) const
{
    return get_distance_to(other.x, other.y, true);
}

// Leaves the chosen kick in the match's kick and returns whether any scored above zero. Kicks into
// space are weighed first and passes after them, unless into_space_only leaves the passes out.
bool MATCH_PLAYER::choose_kick_target(bool into_space_only)
{
    if (!match || !team || !opposition)
        return false;
    MATCH &m = *match;
    // Only the action and the score are reset; the other fields keep their old values until a kick
    // is stored, so they mean nothing after a false return.
    m.kick.action = 0;
    m.kick.score = 0;
    KICK_CHOICE choice;

    // The rolls first, then the situation and how far he looks.
    choice.decision_roll = roll_decisions();
    choice.anticipation_roll = roll_anticipation();
    read_situation(*this, choice);
    const int32_t first = roll_creativity();
    // Two creativity rolls multiply: 5 and 12 give 180, a zero in either gives 120, and 270 is the
    // ceiling.
    choice.vision_arc = std::min(first * roll_creativity() + 120, 270);
    if ((is_wide_of_area() && is_in_attacking_third()) || m.set_piece_taker == this)
        choice.vision_arc = std::max(choice.vision_arc, 200);

    // Returns at once, so no throw or pass is weighed against this one.
    if (m.ball_put_out_for_injury && (on_ball_flags & throw_in_taker_flag)) {
        // The ball goes back to the opponents, towards their goal line.
        KICK_DECISION candidate;
        candidate.action = ME_THROW;
        place_along(*this, get_direction_to(centre_x, get_attacked_goal_line()), 150, candidate);
        candidate.arrival_height = random(20);
        candidate.distance = measure(*this, candidate);
        candidate.lift = random_between(6, 15);
        candidate.speed = random_between_percent(200, 400) + candidate.distance / 3;
        store(m, choice, candidate, 1000);
        return true;
    }
    if (m.is_throw_in()) {
        choose_throw_in(*this, choice);
    } else if (!(on_ball_flags & throw_in_taker_flag) && !through_on_goal &&
               (!choice.in_attacking_area || choice.crossing_position)) {
        // A man who must get rid of the ball is allowed a wider offside margin and, in several of
        // the kicks, a higher danger. The smaller tolerance of 30 comes from a failed creativity
        // roll.
        if (must_clear_ball() || (on_ball_flags & move_on_flag)) {
            choice.forced = true;
            choice.offside_tolerance = 100;
        } else if (roll_creativity() == 0) {
            choice.offside_tolerance = 30;
        }
        const MATCH_MANAGER *manager = team->manager;
        // Gives a limit from 4 to 13 to a side chasing the game, after a failed passing roll, or
        // for a man told to move on.
        if ((manager && manager->chasing_game) || roll_passing() == 0 || (on_ball_flags & move_on_flag))
            choice.risk_limit = random(10) + 4;

        const bool free_kick_towards_area =
            (on_ball_flags & free_kick_taker_flag) && m.restart_kind != wide_free_kick_kind &&
            !is_in_attacking_third() && !m.is_goal_kick() &&
            (is_point_in_attacking_third(centre_x, opposition->defensive_line_y) ||
             m.restart_kind == deep_free_kick_kind);
        // Set before the branches and cleared only when none applies, so a restart that stored
        // nothing still counts as tried.
        choice.restart_tried = true;
        if (free_kick_towards_area)
            choose_free_kick_towards_area(*this, choice);
        else if (ball_in_hands || m.is_goal_kick() || (m.is_free_kick_after_foul() && is_in_defensive_zone()))
            choose_long_restart(*this, choice);
        else if (m.is_corner_or_wide_free_kick())
            choose_corner(*this, choice);
        else
            choice.restart_tried = false;
        // Runs after a restart kick too; the headers, channel balls and clearances can then
        // replace it, but only with a higher score.
        choose_kicks_into_space(*this, choice);
    }
    if (!into_space_only)
        choose_passes(*this, choice);
    // Null for a kick into space, because store clears best_receiver.
    m.kick.receiver = choice.best_receiver;
    return choice.best_score > 0;
}
