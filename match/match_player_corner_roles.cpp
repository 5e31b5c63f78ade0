// The roles at a corner (and a free kick at the corner flag, taken like one) and at a free
// kick near the corner flag and the goal: each player's set-piece instructions pick his
// role, the first one found in the role's order winning.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The attacking-corner instructions (the last four in the high word); Default and no
// instruction at all are the same.
constexpr uint64_t attack_stay_back = 0x2000000 | 0x4000000;
constexpr uint64_t attack_go_forward = 0x8000000;
constexpr uint64_t attack_near_post = 0x10000000;
constexpr uint64_t attack_far_post = 0x20000000;
constexpr uint64_t attack_flick_on = 0x40000000;
constexpr uint64_t attack_stand_far_post = 0x80000000;
// The cast comes before the shift because these four bits lie above bit 31; shifting a plain
// 32-bit int by 32 would be undefined. Tests against them need the full 64-bit instruction word.
constexpr uint64_t attack_from_deep = uint64_t(0x1) << 32;
constexpr uint64_t attack_challenge_keeper = uint64_t(0x2) << 32;
constexpr uint64_t attack_lurk = uint64_t(0x4) << 32;
constexpr uint64_t attack_short = uint64_t(0x8) << 32;
// The defending-corner instructions; Go Back, Man Mark and the tall and small markers all
// mark a man.
constexpr uint64_t defend_stay_forward = 0x20000;
// Four separate bits, 0x10000, 0x40000, 0x200000 and 0x400000, so a test with & succeeds when any
// one of them is set. None overlaps the other defending masks.
constexpr uint64_t defend_marking = 0x650000;
constexpr uint64_t defend_near_post = 0x80000;
constexpr uint64_t defend_far_post = 0x100000;
constexpr uint64_t defend_close_down = 0x800000;
// The Form Wall instruction of the defending free-kick group.
constexpr uint64_t form_wall = 0x10;

// Back men look for a man of their own only after this long.
constexpr int32_t back_marking_ticks = 16;

} // namespace

// Sends the player to one of three role pickers, which write the target point through to_x and
// to_y and the action into decision. Restart kind 9 matters to the defending side alone; the
// attackers use the same roles at both restarts.
void MATCH_PLAYER::decide_corner_roles(int32_t &to_x, int32_t &to_y)
{
    if (own_side_in_possession)
        decide_attacking_corner_role(to_x, to_y);
    else if (match->restart_kind == 9)
        decide_defending_near_corner_role(to_x, to_y);
    else
        decide_defending_corner_role(to_x, to_y);
}

// The order of the tests is the priority: a player with several instructions gets the first match
// and the rest are ignored. Branches that don't set move_flags leave the value decision already
// held, so a new branch that needs particular flags must set them itself.
void MATCH_PLAYER::decide_attacking_corner_role(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    const int32_t line = get_attacked_goal_line();
    // The post on the corner's side of him, and the other.
    const bool spot_beyond = m.restart_x > x;
    if (bits & attack_go_forward) {
        draw_centre_point(line, 600, 400, to_x, to_y);
        decision.move_flags = 0x20000;
        decision.action = ME_ATT_CORNER_FORWARD;
    } else if (bits & attack_stay_back) {
        // Just the first stay_back_count men by rank remain behind. With a count of 3, rank 4 is
        // surplus and joins the forward men under the same action code, while ranks 1 to 3 go on
        // to decide_back_man.
        if (get_stay_back_rank() > team->stay_back_count) {
            draw_centre_point(line, 500, 500, to_x, to_y);
            decision.move_flags = 0x20000;
            decision.action = ME_ATT_CORNER_FORWARD;
        } else {
            // 0x6000000 is the two Stay Back bits together. Passing true makes him leave alone an
            // opponent who already has a marker.
            decide_back_man(ME_ATT_CORNER_BACK, ME_ATT_CORNER_MARK_FORWARD_PLAYER, 0x6000000, true, to_x, to_y);
        }
    } else if (bits & attack_near_post) {
        // With centre_x at 400, a man at x 380 and the ball at x 800, the near-post run aims at
        // 440 and the far-post run below at 360.
        to_x = spot_beyond ? centre_x + 40 : centre_x - 40;
        to_y = in_front_of_attacked_line(120);
        decision.move_flags = 2;
        decision.action = ME_ATT_CORNER_ATTACK_NEAR_POST;
    } else if (bits & attack_far_post) {
        to_x = m.restart_x < x ? centre_x + 40 : centre_x - 40;
        to_y = in_front_of_attacked_line(120);
        decision.move_flags = 2;
        decision.action = ME_ATT_CORNER_ATTACK_FAR_POST;
    } else if (bits & attack_flick_on) {
        to_x = spot_beyond ? centre_x + 60 : centre_x - 60;
        to_y = in_front_of_attacked_line(20);
        decision.action = ME_ATT_CORNER_NEAR_POST_FLICK_ON;
    } else if (bits & attack_stand_far_post) {
        to_x = m.restart_x < x ? centre_x + 60 : centre_x - 60;
        to_y = in_front_of_attacked_line(20);
        decision.action = ME_ATT_CORNER_STAND_ON_FAR_POST;
    } else if (bits & attack_from_deep) {
        to_x = centre_x + random_between(-30, 30);
        // Scaling after the draw gives distances in steps of ten, here between 160 and 200. The
        // draw is repeated on each call, so the target shifts from one decision to the next.
        to_y = in_front_of_attacked_line(random_between(16, 20) * 10);
        decision.move_flags = 2;
        decision.action = ME_ATT_CORNER_ATTACK_BALL_FROM_EDGE_OF_AREA;
    } else if (bits & attack_challenge_keeper) {
        to_x = centre_x + random_between(-30, 30);
        to_y = in_front_of_attacked_line(random_between(2, 6) * 10);
        decision.move_flags = 2;
        decision.action = ME_ATT_CORNER_CHALLENGE_KEEPER;
    } else if (bits & attack_lurk) {
        to_x = centre_x + random_between(-60, 60);
        to_y = in_front_of_attacked_line(random_between(22, 30) * 10);
        decision.move_flags = 2;
        decision.action = ME_ATT_CORNER_LURK_OUTSIDE_AREA;
    } else if (bits & attack_short) {
        const int32_t across = random_between(8, 15) * 10;
        // He offers himself 80 to 150 to the side of the ball on which he already stands, so he
        // need not cross it. With the ball at x 0, a man at x 300 and a draw of 100, the target is
        // x 100.
        to_x = x < m.restart_x ? m.restart_x - across : m.restart_x + across;
        to_y = in_front_of_attacked_line(random_between(5, 16) * 10);
        decision.action = ME_ATT_CORNER_OFFER_SHORT;
    } else {
        get_formation_point(m.restart_x, m.restart_y, to_x, to_y, 1, 0);
        decision.action = ME_ATT_CORNER_NORMAL_TACTIC_POSITION;
    }
}

// Places a man who stays back. The leading back man takes a deep central spot and returns early;
// the others hold a formation spot and may pick up an opponent. back_code is set first and stands
// unless the marking step, which is handed mark_code, comes into play.
void MATCH_PLAYER::decide_back_man(int32_t back_code, int32_t mark_code, uint32_t cover_mask, bool unmarked_only,
                                   int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    decision.action = back_code;
    if (!covered_teammate)
        replace_chosen_teammate(cover_mask, 0);
    const int32_t rank = get_stay_back_rank();
    // When the man on the ball is himself rank 1 he can't hold the leading spot, so rank 2 takes
    // it. With no ball player this is false and rank 2 is treated like the others.
    const bool taker_first = ball_player && ball_player->get_stay_back_rank() == 1;
    if (rank == 1 || (rank == 2 && taker_first)) {
        const MATCH_PLAYER *advanced = opposition ? opposition->most_advanced_player : nullptr;
        to_x = opposition ? opposition->get_attack_centre_x() : centre_x;
        // Three parts the opponent's most advanced man and one part the attacked goal line: with
        // the line at 0 and that man at 800, the result is 600. Without such a man, the halfway
        // line takes his place.
        to_y = (get_attacked_goal_line() + 3 * (advanced ? advanced->y : centre_y)) / 4;
        decision.move_flags = 0x800;
        return;
    }
    get_formation_point(centre_x, m.restart_y, to_x, to_y, 1, 0);
    // Pulls the formation spot a third of the way to the middle: with centre_x at 400, a spot at
    // 700 becomes 600.
    to_x = (centre_x + 2 * to_x) / 3;
    decision.move_flags = 0x20000;
    if (m.now - m.restart_ordered_tick > back_marking_ticks) {
        MATCH_PLAYER *man = find_unmarked_opponent_near(to_x, to_y);
        if (man && (!unmarked_only || man->marker_count == 0))
            mark_for_set_piece(*man, 20, mark_code, to_x, to_y);
    }
    // Applied after the marking step so that following an opponent can't carry him past the limit.
    // With centre_y at 600, to_y is held to at least 570 when attacks_up is set and to at most 630
    // otherwise.
    to_y = attacks_up ? std::max(to_y, centre_y - 30) : std::min(to_y, centre_y + 30);
    // Measured to the final, limited point, so it must stay last. At 100 or more away, these flags
    // replace whatever was set above.
    if (get_distance_to(to_x, to_y, false) >= 100)
        decision.move_flags = 0x10010;
}

// Sends him to a point between the ball and his own goal and records him in the match as the
// closer. That record is shared: it lets a marker keep the job on later calls and stops other
// markers from volunteering.
void MATCH_PLAYER::close_down_corner(int32_t length, int32_t &to_x, int32_t &to_y)
{
    get_spot_towards_own_goal(length, to_x, to_y);
    // Keeps the point at least 30 inside both goal lines, since a ball at the corner would
    // otherwise put it almost on the line: a to_y of 12 becomes 30.
    to_y = std::clamp(to_y, 30, pitch_max_y - 30);
    decision.action = ME_DEF_CORNER_CLOSE_DOWN;
    match->corner_closer = this;
}

// Picks the first matching role in the order near post, far post, marking, closing down, staying
// forward, then a fallback for men with none of these. Several branches read or change match and
// team state, so the order in which players decide can affect the result.
void MATCH_PLAYER::decide_defending_corner_role(int32_t &to_x, int32_t &to_y)
{
    MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    const int32_t own_line = get_defended_goal_line();
    const bool spot_left = m.restart_x < centre_x;
    if (bits & defend_near_post) {
        // The near post is on the ball's side of the middle: with centre_x at 400 and the ball at
        // x 0, it gives 370 and the far post 430.
        to_x = spot_left ? centre_x - 30 : centre_x + 30;
        to_y = own_line;
        decision.move_flags = 0x10010;
        decision.action = ME_DEF_CORNER_MARK_NEAR_POST;
    } else if (bits & defend_far_post) {
        to_x = spot_left ? centre_x + 30 : centre_x - 30;
        to_y = own_line;
        decision.move_flags = 0x10010;
        decision.action = ME_DEF_CORNER_MARK_FAR_POST;
    } else if (bits & defend_marking) {
        // A marker who took the closing job keeps it until play moves on.
        if (m.corner_closer == this) {
            close_down_corner(100, to_x, to_y);
            return;
        }
        // An existing target is kept in preference to a new search, so a marker doesn't swap men
        // at every decision.
        MATCH_PLAYER *man = marking_target;
        if (!man)
            man = find_man_to_mark(1);
        // The opponent's planned end point is read below, so he must first pass has_replanned.
        // Until then, or with nobody to mark, the marker holds his tactical position.
        if (!man || !has_replanned(*man)) {
            current_tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, 0);
            decision.action = ME_DEF_CORNER_NORMAL_TACTIC_POSITION;
        } else if (man->is_point_in_attacking_area(man->end_x, man->end_y)) {
            mark_for_set_piece(*man, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
        } else if (MATCH_PLAYER *other = find_man_to_mark(1)) {
            mark_for_set_piece(*other, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
            // Keeps the marker within 160 of his own goal line even if this man is further out.
            // The range extends both ways so that the same line serves either end of the pitch.
            to_y = std::clamp(to_y, own_line - 160, own_line + 160);
        } else {
            // Dropping the target makes the next decision search afresh instead of returning to a
            // man outside the attacking area.
            marking_target = nullptr;
            // A spare marker with a wall rank closes the ball down if nobody has the job yet.
            // Taking it fills corner_closer, so later spare markers drop back instead.
            if (wall_rank != -1 && !m.corner_closer) {
                close_down_corner(100, to_x, to_y);
            } else {
                draw_centre_point(own_line, 600, 400, to_x, to_y);
                decision.action = ME_DEF_CORNER_BACK;
            }
        }
    } else if (bits & defend_close_down) {
        // Takes the job without checking for a holder, so a marker who had it loses it and returns
        // to marking at his next decision.
        close_down_corner(110, to_x, to_y);
    } else if (bits & defend_stay_forward) {
        if (!covered_teammate && !is_central_striker())
            replace_chosen_teammate(0x20000, 0);
        // The grid must be brought up to date before the occupant counts are read. A null zone
        // counts as empty.
        m.refresh_zone_grid();
        const MATCH_ZONE *zone = m.get_zone(zone_column, zone_row);
        const int32_t standing = zone ? zone->occupant_counts[0] + zone->occupant_counts[1] : 0;
        // A man already forward in an uncrowded zone drifts up to 20 each way from where he is.
        // With two or more in the zone he goes back to his formation spot, which spreads the
        // forwards out.
        if (current.action == ME_DEF_CORNER_FORWARD && standing < 2) {
            to_x = current.x + random_between(-20, 20);
            to_y = current.y + random_between(-20, 20);
        } else {
            // A throwaway output: the formation supplies x alone, and y is set a tenth of the way
            // from halfway to the own goal line. With that line at 0 and centre_y at 600, it is
            // 540.
            int32_t formation_y = 0;
            get_formation_point(centre_x, m.restart_y, to_x, formation_y, 1, 0);
            to_y = (own_line + 9 * centre_y) / 10;
        }
        decision.move_flags = 0x20000;
        decision.action = ME_DEF_CORNER_FORWARD;
    } else {
        // A man already closing down keeps doing so even if another becomes nearest, which
        // prevents the two from swapping back and forth. This branch sets its own flags and
        // doesn't touch corner_closer.
        if (current.action == ME_DEF_CORNER_CLOSE_DOWN ||
            team->nearest_by_tactical_position(m.restart_x, m.restart_y, nullptr, 0) == this) {
            get_spot_towards_own_goal(100, to_x, to_y);
            decision.move_flags = 0x40010;
            decision.action = ME_DEF_CORNER_CLOSE_DOWN;
        } else if (MATCH_PLAYER *man = find_man_to_mark(1)) {
            mark_for_set_piece(*man, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
        } else {
            get_formation_point(m.restart_x, m.restart_y, to_x, to_y, 0, 0);
            decision.move_flags = 0x20000;
            decision.action = ME_DEF_CORNER_NORMAL_TACTIC_POSITION;
        }
    }
}

// Follows the order of the ordinary corner, but a wall comes first and no branch closes the ball
// down or uses corner_closer.
void MATCH_PLAYER::decide_defending_near_corner_role(int32_t &to_x, int32_t &to_y)
{
    MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    const int32_t own_line = get_defended_goal_line();
    const bool spot_left = m.restart_x < centre_x;
    // Odd positive wall ranks form the wall; other ranks fall through to the later tests. The men
    // fan out around the line from ball to goal: rank 1 stands 5 degrees to one side, rank 3 5
    // degrees to the other and rank 5 at 15.
    if ((bits & form_wall) && wall_rank > 0 && (wall_rank & 1)) {
        const int32_t towards = get_direction(m.restart_x, m.restart_y, centre_x, own_line) + (wall_rank - 2) * 5;
        // In C++ the remainder keeps the sign of the dividend, so a full turn is added before the
        // second remainder: -5 becomes 355 and 365 becomes 5.
        const auto facing = static_cast<int16_t>((towards % 360 + 360) % 360);
        to_x = m.restart_x + direction_offset_x(facing, 100);
        to_y = m.restart_y + direction_offset_y(facing, 100);
        decision.move_flags = 2;
        decision.action = ME_DEF_DFK_FORM_WALL;
    } else if (bits & defend_near_post) {
        to_x = spot_left ? centre_x - 30 : centre_x + 30;
        to_y = own_line;
        decision.move_flags = 0x10010;
        decision.action = ME_DEF_CORNER_MARK_NEAR_POST;
    } else if (bits & defend_far_post) {
        to_x = spot_left ? centre_x + 30 : centre_x - 30;
        to_y = own_line;
        decision.move_flags = 0x10010;
        decision.action = ME_DEF_CORNER_MARK_FAR_POST;
    } else if (bits & defend_marking) {
        MATCH_PLAYER *man = marking_target;
        if (!man)
            man = find_man_to_mark(1);
        if (man && has_replanned(*man)) {
            // Depth alone decides here, not sideways position. With the attacked line at 0, a man
            // whose planned end is at y 250 is marked, while one at 350 prompts a search for
            // another.
            if (std::abs(man->end_y - man->get_attacked_goal_line()) <= 300) {
                mark_for_set_piece(*man, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
            } else if (MATCH_PLAYER *other = find_man_to_mark(1)) {
                mark_for_set_piece(*other, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
            } else {
                marking_target = nullptr;
                draw_centre_point(own_line, 600, 400, to_x, to_y);
                decision.action = ME_DEF_CORNER_BACK;
            }
        } else {
            current_tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, 0);
            decision.action = ME_DEF_CORNER_NORMAL_TACTIC_POSITION;
        }
    } else if (bits & defend_stay_forward) {
        if (!covered_teammate)
            replace_chosen_teammate(0x20000, 0);
        // Unlike at the ordinary corner, neither formation nor crowding matters: x is drawn afresh
        // within 100 of the middle on each call.
        to_x = centre_x + random_between(-100, 100);
        to_y = (own_line + 9 * centre_y) / 10;
        decision.move_flags = 0x20000;
        decision.action = ME_DEF_CORNER_FORWARD;
    } else if (MATCH_PLAYER *man = find_man_to_mark(1)) {
        // Men without a matching instruction still mark if someone can be found, and take a
        // formation spot otherwise.
        mark_for_set_piece(*man, 20, ME_DEF_CORNER_MARK_MAN, to_x, to_y);
    } else {
        get_formation_point(m.restart_x, m.restart_y, to_x, to_y, 0, 0);
        decision.move_flags = 0x20000;
        decision.action = ME_DEF_CORNER_NORMAL_TACTIC_POSITION;
    }
}
