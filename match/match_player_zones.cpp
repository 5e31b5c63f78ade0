// Where a player stands for his side's direction of play, and the state every decision
// reads that is brought up to date each tick: his place along his plot, his distance to
// the ball, his zone-grid cell, his tiredness and temper, and the pressure on him.
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Depths are measured from a goal line and half widths from centre_x. Comparisons that use them
// are strict, so a point exactly 180 from the line or 220 from the centre is outside the area.
constexpr int32_t area_depth = 180;
constexpr int32_t area_half_width = 220;
constexpr int32_t box_depth = 60;
constexpr int32_t box_half_width = 100;
constexpr int32_t third_depth = 300;
constexpr int32_t zone_depth = 450;
constexpr int32_t corner_depth = 150;
constexpr int32_t corner_width = 120;
constexpr int32_t wide_depth = 350;
constexpr int32_t wide_offset = 200;
constexpr int32_t upkeep_interval = 80;
constexpr int32_t pressure_reach = 150;
// Squared distances are cut off here, at roughly 223 units. That is beyond the reach of 150 (22500
// squared), so the cut never alters a pressure share. It only makes all men further off compare
// equal, the first listed staying the nearest.
constexpr int32_t capped_square = 49999;

bool in_shoot_out(const MATCH *match)
{
    return match && (match->state_flags & (match_states::shoot_out | match_states::shoot_out_running)) != 0;
}

} // namespace

// ---- Zones

// Strictly nearer than depth to the goal line y = 0 (low) or y = pitch_max_y.
static bool near_line(bool low, int32_t at_y, int32_t depth, int32_t max_y)
{
    return low ? at_y < depth : at_y > max_y - depth;
}

// The area is picked by attacks_up in open play, but in a shoot-out by the end in use, so the
// answer is then the same for both sides. The x bounds exclude the edges themselves.
bool MATCH_PLAYER::is_point_in_own_area(int32_t at_x, int32_t at_y) const
{
    // In a shoot-out every player's area is the one the kicks are taken at.
    const bool low = in_shoot_out(match) ? match->shoot_out_at_high_end == 0 : attacks_up != 0;
    return near_line(low, at_y, area_depth, pitch_max_y) && at_x > centre_x - area_half_width &&
           at_x < centre_x + area_half_width;
}

// There is no shoot-out case here, because periodic_upkeep points attacks_up at the shoot-out end
// for the kickers and this test follows it.
bool MATCH_PLAYER::is_point_in_attacking_area(int32_t at_x, int32_t at_y) const
{
    return near_line(!attacks_up, at_y, area_depth, pitch_max_y) && std::abs(at_x - centre_x) < area_half_width;
}

bool MATCH_PLAYER::is_point_in_own_six_yard_box(int32_t at_x, int32_t at_y) const
{
    return near_line(attacks_up, at_y, box_depth, pitch_max_y) && std::abs(at_x - centre_x) < box_half_width;
}

bool MATCH_PLAYER::is_point_in_attacking_six_yard_box(int32_t at_x, int32_t at_y) const
{
    return near_line(!attacks_up, at_y, box_depth, pitch_max_y) && std::abs(at_x - centre_x) < box_half_width;
}

// A point exactly on centre_y is in neither half, so this is not the negation of
// is_point_in_opposition_half.
bool MATCH_PLAYER::is_point_in_own_half(int32_t, int32_t at_y) const
{
    return attacks_up ? at_y < centre_y : at_y > centre_y;
}

bool MATCH_PLAYER::is_point_in_opposition_half(int32_t, int32_t at_y) const
{
    return attacks_up ? at_y > centre_y : at_y < centre_y;
}

bool MATCH_PLAYER::is_point_in_defensive_third(int32_t, int32_t at_y) const
{
    return near_line(attacks_up, at_y, third_depth, pitch_max_y);
}

bool MATCH_PLAYER::is_point_in_attacking_third(int32_t, int32_t at_y) const
{
    return near_line(!attacks_up, at_y, third_depth, pitch_max_y);
}

bool MATCH_PLAYER::is_point_in_defensive_zone(int32_t, int32_t at_y) const
{
    return near_line(attacks_up, at_y, zone_depth, pitch_max_y);
}

bool MATCH_PLAYER::is_point_in_attacking_zone(int32_t, int32_t at_y) const
{
    return near_line(!attacks_up, at_y, zone_depth, pitch_max_y);
}

bool MATCH_PLAYER::is_point_in_attacking_corner_zone(int32_t at_x, int32_t at_y) const
{
    return near_line(!attacks_up, at_y, corner_depth, pitch_max_y) &&
           (at_x > pitch_max_x - corner_width || at_x < corner_width);
}

// Width is counted outwards from the centre here, where the corner zone counts inwards from the
// touchlines. It reads the player's own x and y and takes no point.
bool MATCH_PLAYER::is_in_attacking_wide_zone() const
{
    return near_line(!attacks_up, y, wide_depth, pitch_max_y) &&
           (x > centre_x + wide_offset || x < centre_x - wide_offset);
}

// The point is put on the defended goal line so that depth does not decide and the width test is
// left. An x exactly 220 from the centre counts as wide.
bool MATCH_PLAYER::is_x_wide_of_area(int32_t at_x) const
{
    return !is_point_in_own_area(at_x, get_defended_goal_line());
}

// Left is as the player sees it: lower x when he attacks up, higher x when he attacks down. at_x
// settles the side alone, since the width test is not given it, and at_x equal to centre_x is
// neither left nor right.
bool MATCH_PLAYER::is_wide_on_left_of(int32_t at_x) const
{
    return (attacks_up ? at_x < centre_x : at_x > centre_x) && is_wide_of_area();
}

bool MATCH_PLAYER::is_wide_on_right_of(int32_t at_x) const
{
    return (attacks_up ? at_x > centre_x : at_x < centre_x) && is_wide_of_area();
}

// True at either end, whichever way he attacks. Multiplying y by 3 instead of dividing the pitch
// length keeps the thirds exact in integers.
bool MATCH_PLAYER::is_in_end_third() const
{
    return 3 * y < pitch_max_y || 3 * y > 2 * pitch_max_y;
}

// The limit is inclusive, so a man exactly 450 from his line is in his own end although
// is_point_in_defensive_zone, with the same depth, excludes him.
bool MATCH_PLAYER::is_in_own_end() const
{
    const int32_t from_line = y - get_defended_goal_line();
    return (from_line < 0 ? -from_line : from_line) <= 450;
}

bool MATCH_PLAYER::may_handle_ball() const
{
    return match && may_handle_ball(match->ball_x, match->ball_y);
}

// Without a match the last stored distance is returned unchanged. Outfield players, and a keeper
// going for a ball he may not handle, are measured by get_distance_to, with its last argument true
// while the ball is below 15.
int32_t MATCH_PLAYER::get_table_distance_to_ball() const
{
    if (!match)
        return ball_distance;
    const int32_t code = current.action;
    const bool chasing = code == ME_MOVE_TO_BALL || code == ME_CONTINUE_MOVE_TO_BALL ||
                         code == ME_MOVE_TO_INTERCEPT_BALL || code == ME_CONTINUE_MOVE_TO_INTERCEPT_BALL ||
                         code == ME_MOVE_TO_INTERCEPT_HIGH_BALL;
    if (!is_goalkeeper() || ((is_intended_receiver || chasing) && !may_handle_ball()))
        return get_distance_to(match->ball_x, match->ball_y, match->ball_z < 15);
    // A keeper who may handle it reaches for the ball itself, not for a point at his feet.
    const auto tenths = [](int32_t d) { return (d > 0 ? d + 5 : d < 0 ? d - 5 : 0) / 10; };
    // Half of ten is added away from zero before dividing because integer division truncates
    // towards zero: 14 gives 1, 15 gives 2 and -15 gives -2, so both sides of the keeper round
    // alike.
    return get_step_distance(tenths(match->ball_x - x), tenths(match->ball_y - y));
}

// Both the ball and the player are moved on to the given tick, the ball by its flight and the
// player by his plot, before the distance is taken. Without a ball it falls back on the stored
// ball_distance.
int32_t MATCH_PLAYER::get_distance_to_ball_at(int32_t tick) const
{
    const MATCH_BALL *ball = match ? match->balls[0] : nullptr;
    if (!ball)
        return ball_distance;
    int32_t ball_x = 0, ball_y = 0, ball_z = 0, pace = 0;
    ball->get_position_at(ball_x, ball_y, ball_z, pace, tick);
    int32_t at_x = x, at_y = y, at_speed = 0, exertion = 0;
    uint8_t code = 0;
    int16_t facing = direction;
    get_plot_state(at_x, at_y, code, facing, at_speed, exertion, tick);
    if ((is_goalkeeper() && (!is_intended_receiver || may_handle_ball())) || ball_z >= 15)
        return get_distance(at_x, at_y, ball_x, ball_y);
    const int32_t o = get_short_step(facing, 0).y;
    return get_distance(at_x - o, at_y - o, ball_x, ball_y);
}

int32_t MATCH_PLAYER::get_distance_from_tactical_position()
{
    return get_point_distance_from_tactical_position(x, y);
}

int32_t MATCH_PLAYER::get_point_distance_from_tactical_position(int32_t at_x, int32_t at_y)
{
    int32_t home_x = 0, home_y = 0;
    get_tactical_position(home_x, home_y, 0);
    return get_distance(at_x, at_y, home_x, home_y);
}

// The other person is measured against this player's tactical position, not against his own.
int32_t MATCH_PLAYER::get_player_distance_from_tactical_position(const MATCH_PERSON &other)
{
    return get_point_distance_from_tactical_position(other.x, other.y);
}

// The home position is worked out afresh for a ref_x, ref_y supplied by the caller, so a position
// can be weighed for a situation that does not hold now.
int32_t MATCH_PLAYER::get_distance_to_tactical_position_for(int32_t at_x, int32_t at_y, int32_t ref_x, int32_t ref_y)
{
    int32_t home_x = 0, home_y = 0;
    tactical_position_for(ref_x, ref_y, home_x, home_y, own_side_in_possession, 0, 0);
    return get_distance(at_x, at_y, home_x, home_y);
}

bool MATCH_PLAYER::is_last_kicker() const
{
    return match && match->last_passer == this;
}

bool MATCH_PLAYER::is_set_piece_taker() const
{
    return match && match->set_piece_taker == this;
}

// Both conditions are needed: a man may still be carrying out one of these actions after someone
// else has become last_ball_player. move_step and assess_pressure rely on this to tell a man
// running with the ball from one merely near it.
bool MATCH_PLAYER::is_dribbling_ball_player() const
{
    if (!match || match->last_ball_player != this)
        return false;
    switch (current.action) {
    case ME_RUN_WITH_BALL:
    case ME_CONTINUE_RUN_WITH_BALL:
    case ME_PLAY_BALL_AHEAD_AND_RUN_ONTO:
    case ME_RECEIVE_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_WAIT_FOR_BALL_PLAYED_AHEAD_AND_RUN_ONTO:
    case ME_ATTEMPT_TO_ROUND_KEEPER:
    case ME_CREATE_SPACE_ON_RECEIVING_BALL:
        return true;
    default:
        return false;
    }
}

// He is turned towards the far side: 90 from the low-x half, 270 otherwise, which includes
// standing exactly on centre_x.
void MATCH_PLAYER::face_across_pitch(bool reset)
{
    direction = x < centre_x ? 90 : 270;
    if (reset)
        place(x, y, direction);
}

void MATCH_PLAYER::face_attacked_goal_from(int32_t from_x, int32_t from_y, bool reset, bool turn_for_foot)
{
    int32_t facing = get_direction(from_x, from_y, centre_x, get_attacked_goal_line());
    // The turn is three degrees for each point between his feet. The double remainder keeps the
    // result within 0 to 359 even when it goes negative: facing 10 with right 5 and left 15 gives
    // -20, stored as 340.
    if (turn_for_foot)
        facing = ((facing + 3 * (match_right_foot - match_left_foot)) % 360 + 360) % 360;
    direction = static_cast<int16_t>(facing);
    if (reset) {
        // He is set back by the short-step offset for his new direction, so that the offset point,
        // not his own position, falls on from_x, from_y. The direction must therefore be settled
        // first.
        const STEP_OFFSET &foot = get_short_step(direction, 0);
        place(from_x - foot.x, from_y - foot.y, direction);
    }
}

// The side's man on the pitch, not off for treatment and not on the ball, whose plot has
// him nearest the point at the tick; the earlier squad entry on a tie.
static MATCH_PLAYER *nearest_planned(const MATCH_TEAM &side, int32_t at_x, int32_t at_y, int32_t tick)
{
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    const MATCH_PLAYER *on_ball = side.match ? side.match->ball_player : nullptr;
    for (int32_t i = 0; i < side.squad_size && i < MATCH_TEAM::player_slots; ++i) {
        MATCH_PLAYER *p = side.squad[i];
        if (!p || !p->is_on_pitch() || p->is_doing_action_479() || p == on_ball)
            continue;
        // The values start from where he is now, and get_plot_state then works on them for the
        // tick asked about.
        int32_t px = p->x, py = p->y, at_speed = 0, exertion = 0;
        uint8_t code = 0;
        int16_t facing = p->direction;
        p->get_plot_state(px, py, code, facing, at_speed, exertion, tick);
        const int32_t d = get_distance(px, py, at_x, at_y);
        // The strict comparison is what gives a tie to the earlier squad entry. best means nothing
        // until a first man has been found, hence the null test before it.
        if (!nearest || d < best) {
            nearest = p;
            best = d;
        }
    }
    return nearest;
}

bool MATCH_PLAYER::is_team_first_at_landing() const
{
    const MATCH_BALL *ball = match ? match->balls[0] : nullptr;
    if (!ball || !team)
        return false;
    // A reference to the side's slot in the match, so the first player to ask does the search and
    // his team-mates read the answer. Nothing here clears it: a new ball flight needs the slot
    // emptied elsewhere. If nobody qualifies it stays null and the next call searches again.
    MATCH_PLAYER *&first = match->landing_first[side & 1];
    if (!first) {
        const int32_t tick = ball->get_next_bounce_tick();
        int32_t at_x = 0, at_y = 0, at_z = 0, pace = 0;
        ball->get_position_at(at_x, at_y, at_z, pace, tick);
        first = nearest_planned(*team, at_x, at_y, tick);
    }
    return first == this;
}

// Unlike the landing test, nothing is kept: each call walks the squad again, using plotted
// positions for the current tick.
bool MATCH_PLAYER::is_team_first_to_point(int32_t at_x, int32_t at_y) const
{
    return match && team && nearest_planned(*team, at_x, at_y, match->now) == this;
}

MATCH_PLAYER *MATCH_PLAYER::get_opposing_keeper() const
{
    return match ? match->goalkeepers[1 - (side & 1)] : nullptr;
}

// ---- Per-tick state

void MATCH_PLAYER::move_step()
{
    if (!has_plot())
        return;
    // The position is brought up to date even before the match has started; the distances and
    // flags below depend on it and so must come after.
    update_from_plot(x, y, direction, speed, pending_exertion);
    if (!match || !match->started)
        return;
    ball_distance = get_table_distance_to_ball();
    const bool still_going = plot_end_tick > match->now;
    // A man on the ball, or running with it, is not the nearest to it while his plot
    // still carries him there.
    const bool held_back =
        still_going && (has_ball || (is_dribbling_ball_player() && ball_distance != 0));
    // Each player's step can only lower the match's nearest distance, so the result is complete
    // once all have moved. On equal distances the man who moved first keeps the place.
    if (!in_shoot_out(match) && ball_distance < match->nearest_ball_distance && !held_back) {
        match->nearest_ball_distance = ball_distance;
        match->nearest_to_ball = this;
    }
    // He must be more than 10 nearer his own goal than the ball is: with the ball 400 from it, 389
    // counts and 390 does not.
    goal_side = get_distance_to_own_goal() < get_point_distance_to_own_goal(match->ball_x, match->ball_y) - 10;
}

void MATCH_PLAYER::periodic_upkeep(int32_t reference_y)
{
    if (!has_plot())
        return;
    // Values worked out on demand are marked stale before any early return, so they are dropped
    // even when the match is not running. assess_pressure sets pressure_valid again.
    pressure_valid = 0;
    get_recent_exertion();
    tactical_position_x = tactical_position_y = -1;
    tactical_position_valid = 0;
    ball_player_valid = 0;
    // This must precede the shoot-out branch, which overrides the direction it sets.
    update_attack_direction();
    if (!match || !match->started || (match->state_flags & match_states::finished))
        return;
    if (in_shoot_out(match)) {
        // The kickers attack the shoot-out end; the keeper facing the kick defends it.
        attacks_up = match->shoot_out_at_high_end ? 1 : 0;
        if (is_goalkeeper() && this == match->kick_goalkeeper)
            attacks_up ^= 1;
        // Condition, temper, rating and standing are left as they are during a shoot-out.
        return;
    }
    if (match->now % upkeep_interval == 0) {
        // Exertion still pending in the plot is taken off before scaling: 870000 less 15000 shows
        // as 85.
        if (match_stats)
            match_stats->condition = static_cast<int8_t>((condition_fine - pending_exertion) / 10000);
        raise_temper(get_temper_factor());
        compute_match_attributes(1);
        // Ratings above 6000 slip by 8 every 80 ticks. The last step may overshoot, 6001 becoming
        // 5993, after which the drift stops.
        if (rating_points > 6000)
            rating_points -= 8;
    }
    if (match_stats) {
        const MATCH_PLAYER_STATS &s = *match_stats;
        const int32_t g = s.goals;
        const int32_t a = s.assists;
        const int32_t d = s.runs_past_opponent;
        const int32_t k = s.key_passes;
        const int32_t w = s.tackles_won;
        const int32_t kt = s.key_tackles;
        const int32_t h = s.headers_won;
        // This runs on every call, not just each 80 ticks. Three goals, or five goals and assists
        // together, lift the ceiling altogether; so do two goals and assists backed by 7 key
        // tackles, 4 key passes and 6 runs past an opponent.
        if (g < 3 && g + a < 5 && (g + a < 2 || kt < 7 || k < 4 || d < 6)) {
            // Cubing makes a repeated feat count far more than scattered ones. Counts of 2, 3, 1,
            // 0 and 2 add 44, giving 8294; a rating of 9294 then falls to 9194, losing about a
            // tenth of the excess on each call instead of being cut at once.
            const int32_t ceiling = d * d * d + k * k * k + w * w * w + kt * kt * kt + h * h * h + 8250;
            if (rating_points > ceiling)
                rating_points = ceiling + (rating_points - ceiling) * 9 / 10;
        }
    }
    goal_side = get_distance_to_own_goal() < get_point_distance_to_own_goal(match->ball_x, reference_y) - 10;
    // The deeper the standing, the rarer the recovery: at -60 the draw is from random(300), near
    // zero from about random(240). It climbs one point at a time and stops at zero.
    if (standing < 0 && random(240 - standing) == 0)
        ++standing;
}

// Confidence lowers the result in every case. With confidence 60, a man whose side leads gets 30;
// when level a random part is added; when behind the base is 105, so draws of 12, 5 and 3 give 105
// + 4 - 60 = 49.
int32_t MATCH_PLAYER::get_temper_factor() const
{
    const MATCH_TEAM *own = team;
    const MATCH_TEAM *other = opposition;
    const auto total = [](const MATCH_TEAM *t) { return t ? t->goals + t->carried_goals : 0; };
    const auto away = [](const MATCH_TEAM *t) { return !t ? 0 : t->at_home ? t->goals : t->carried_goals; };
    const bool two_legs = match && match->tie_kind != tie_kinds::single;
    const int32_t mine = total(own);
    const int32_t theirs = total(other);
    const bool ahead = mine > theirs || (two_legs && mine == theirs && away(own) > away(other));
    const bool behind = mine < theirs || (two_legs && mine == theirs && away(own) < away(other));
    if (ahead)
        return 90 - confidence;
    if (!behind)
        return 90 + random(20) - confidence;
    const int32_t keen = random(match_determination + 2);
    const int32_t calm = random(led_person_byte_16);
    const int32_t cool = random(led_person_byte_18);
    return 105 + (keen - calm - cool) - confidence;
}

void MATCH_PLAYER::update_zone_cell()
{
    // The size checks also protect the divisions below from a zero divisor.
    if (!match || !is_on_pitch() || match->zone_size_x <= 0 || match->zone_size_y <= 0)
        return;
    // Most steps stay inside the cell he is in: it is kept without working out the cell.
    if (zone_column >= 0 && zone_row >= 0 &&
        static_cast<uint32_t>(x - zone_column * match->zone_size_x) < static_cast<uint32_t>(match->zone_size_x) &&
        static_cast<uint32_t>(y - zone_row * match->zone_size_y) < static_cast<uint32_t>(match->zone_size_y))
        return;
    // Positions off the pitch are clamped into the edge cells. Such a man fails the quick test
    // above on every call, and the comparison of column and row then ends the work.
    const int32_t column = std::clamp(x / match->zone_size_x, 0, MATCH::zone_columns - 1);
    const int32_t row = std::clamp(y / match->zone_size_y, 0, MATCH::zone_rows - 1);
    if (column == zone_column && row == zone_row)
        return;
    MATCH_ZONE *cell = match->get_zone_cell(column, row);
    if (!cell)
        return;
    // He must leave before the column and row are overwritten, as leave_zone_cell uses them to
    // find the old cell.
    leave_zone_cell();
    zone_column = static_cast<int8_t>(column);
    zone_row = static_cast<int8_t>(row);
    const int32_t s = side & 1;
    // In a full cell he is not listed: column and row name the cell but zone_slot stays -1, which
    // tells leave_zone_cell that there is nothing to remove.
    if (cell->occupant_counts[s] >= MATCH_ZONE::occupant_limit) {
        report_error(true, "MATCH_PLAYER::update_zone_cell() - The zone cell is full", 0);
        return;
    }
    // Each side's list is kept without gaps, so the count is the next free index, and zone_slot
    // must always match his index for removal to work without a search.
    zone_slot = static_cast<int8_t>(cell->occupant_counts[s]);
    cell->occupants[s][cell->occupant_counts[s]++] = this;
}

void MATCH_PLAYER::leave_zone_cell()
{
    MATCH_ZONE *cell = match && zone_slot >= 0 ? match->get_zone_cell(zone_column, zone_row) : nullptr;
    const int32_t s = side & 1;
    // The entry is checked to be this player before anything is changed, so a stale slot cannot
    // remove another man.
    if (cell && zone_slot < cell->occupant_counts[s] && cell->occupants[s][zone_slot] == this) {
        // The last of the side's list takes the freed slot.
        const int32_t last = --cell->occupant_counts[s];
        MATCH_PLAYER *moved = cell->occupants[s][last];
        cell->occupants[s][last] = nullptr;
        if (moved != this) {
            cell->occupants[s][zone_slot] = moved;
            // The moved man's own slot has to follow him, or his later removal would fail the
            // check above. When the leaver is himself last, clearing the entry is enough.
            moved->zone_slot = zone_slot;
        }
    }
    zone_slot = -1;
}

// ---- Pressure

void MATCH_PLAYER::assess_pressure()
{
    nearest_opponent = nullptr;
    closing_opponents[0] = nullptr;
    opponents_near = opponents_closing = opponents_goal_side = 0;
    pressure = 0;
    // Set before the early return, so having no opposition counts as an assessed pressure of zero.
    pressure_valid = 1;
    if (!opposition || !match)
        return;
    const int32_t count = std::clamp(opposition->ball_order_count, 0, MATCH_TEAM::pitch_places);
    int32_t smallest = -1;
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER *other = opposition->ball_order_list[i];
        if (!other || other->is_goalkeeper())
            continue;
        const int32_t dx = other->x - x;
        const int32_t dy = other->y - y;
        // The sum is formed in 64 bits and capped before narrowing, so large offsets cannot
        // overflow.
        const int32_t d2 = static_cast<int32_t>(std::min<int64_t>(int64_t(dx) * dx + int64_t(dy) * dy, capped_square));
        if (smallest < 0 || d2 < smallest) {
            smallest = d2;
            nearest_opponent = other;
        }
        if (d2 >= pressure_reach * pressure_reach)
            continue;
        const int32_t dist = get_table_square_root(d2);
        int32_t w = pressure_reach - dist;
        if (dist <= 100) {
            ++opponents_near;
            const bool first = i == 0;
            const int16_t to_him = get_direction_to(other->x, other->y);
            const int16_t reference = first ? bisect_direction(direction, attacks_up ? 0 : 180, 0) : direction;
            // Distance and angle are traded against each other. A man 60 away and 45 degrees off
            // the reference scores 105: too much for the others, limit 100, but enough for the
            // first in the list, limit 150, whose reference also leans towards the attacking
            // direction.
            if (dist + get_angle_difference(reference, to_him) < (first ? 150 : 100) &&
                opponents_closing < squad_places) {
                // A null follows the last entry while there is room, so a reader can stop at it or
                // use the count.
                closing_opponents[opponents_closing++] = other;
                if (opponents_closing < squad_places)
                    closing_opponents[opponents_closing] = nullptr;
            }
            if (other->goal_side)
                ++opponents_goal_side;
        }
        // The ball player who is not due to decide again yet bears down less.
        if (i == 0 && other->next_decision_tick > match->now + 1 && other->may_decide_early == 0)
            w /= 3;
        // Squaring makes near men dominate: at distance 50 the share is 100 * 100 / 150 = 66, at
        // 120 only 6.
        pressure += w * w / pressure_reach;
    }
    // Contact keeps full pressure and it eases quickly with distance, but never below half. A lone
    // man 4 away gives 142, less twice 16, so 110; at 10 away 130 becomes 65. Distance zero skips
    // this.
    if (smallest > 0)
        pressure = std::max(pressure / 2, pressure - 2 * smallest);

    // The man the ball is played to and the man who has claimed it in flight are both about
    // to have it once it is near them.
    const bool meets_ball = is_intended_receiver || match->interceptor == this;
    const bool on_ball = has_ball || is_dribbling_ball_player() || (meets_ball && ball_distance < 20);
    // A man without the ball keeps the plain sum; everything below adjusts it for one who has it
    // or is about to.
    if (!on_ball || !nearest_opponent)
        return;
    int32_t v = pressure;
    // An opponent far from the ball presses less: 80 with him 30 away becomes 800 / 20 = 40. Up to
    // 20 nothing changes, and the test above 10 keeps the divisor positive.
    if (nearest_opponent->ball_distance > 10)
        v = std::min(v, 10 * v / (nearest_opponent->ball_distance - 10));
    if (heading_contact) {
        pressure = v / 2;
        return;
    }
    // With nobody closing, light pressure is eased further: 30 gives a divisor of 14 and becomes
    // 21. The divisor never drops below 10.
    if (opponents_closing == 0 && pressure < 50)
        v = 10 * v / ((50 - pressure) / 5 + 10);
    if (nearest_opponent->current.action == ME_MOVE_TO_CLOSE_DOWN_BALL_PLAYER && nearest_opponent->ball_distance < 100)
        v += 50 - nearest_opponent->ball_distance / 2;
    const int32_t shrug = random(3500);
    // Strength and technique are drawn for separately, and each success takes off 20 or half,
    // whichever is less. Both succeeding turns 60 into 40 and then 20.
    if (random((match_strength - 9) * (match_strength - 9)) > shrug)
        v = std::max(v - 20, v / 2);
    const int32_t touch = random(500);
    if (roll_technique() > touch)
        v = std::max(v - 20, v / 2);
    // Only the first three listed are looked at, and goalkeepers count here although the loop
    // above passes them over.
    for (int32_t i = 0; i < std::min(count, 3); ++i) {
        MATCH_PLAYER *other = opposition->ball_order_list[i];
        if (!other)
            continue;
        const int32_t e = other->get_distance_to(x, y, true);
        if (e < 20) {
            const int32_t push = std::max(0, other->match_strength - e / 2 - match_strength / 2);
            // hindrance is added to and not reset in this method, so every assessment with a man
            // within 20 raises it again. Strengths of 16 against 12 at distance 10 push by 16 - 5
            // - 6 = 5.
            hindrance += push;
            v += push;
        }
    }
    pressure = v;
}
