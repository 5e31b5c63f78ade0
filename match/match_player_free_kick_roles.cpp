// The roles at free kicks away from the corner flags: within shooting range a wall, men
// on the posts, markers and runners over the ball; further out a two-man wall or a single
// man in front of the ball, markers held near their places, and the men kept back.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The attacking free-kick instructions.
constexpr uint64_t attack_stay_back = 0x100 | 0x200;
constexpr uint64_t attack_go_forward = 0x400;
constexpr uint64_t attack_disrupt_wall = 0x800;
constexpr uint64_t attack_mark_keeper = 0x1000;
constexpr uint64_t attack_stand_with_taker = 0x2000;
constexpr uint64_t attack_run_over_ball = 0x4000;
// The defending free-kick instructions.
constexpr uint64_t defend_stay_forward = 0x4;
constexpr uint64_t defend_man_mark = 0x8;
constexpr uint64_t defend_form_wall = 0x10;
constexpr uint64_t defend_left_post = 0x20;
constexpr uint64_t defend_right_post = 0x40;

// Markers and the man in front of the ball wait this long before they look for a man.
constexpr int32_t marking_wait_ticks = 16;
// A Man Mark forward with nobody to mark stays forward, up to this many a side.
constexpr int32_t converted_forward_limit = 2;

// Either code shows that a man already has the job in front of the ball. The choosing and marking
// code tests this so that he isn't sent off to mark someone or replaced halfway through.
bool is_front_code(int32_t code)
{
    return code == ME_DEF_IFK_BLOCK_SHORT_PASS || code == ME_DEF_IFK_ONE_MAN_WALL;
}

} // namespace

// Fills in the target point and, in most branches, the action and move flags in decision. Kinds 8
// and 12 share both functions, and the defending one tells them apart again. A kind not listed
// here is treated as a kick in the area.
void MATCH_PLAYER::decide_free_kick_roles(int32_t &to_x, int32_t &to_y)
{
    switch (match->restart_kind) {
    case 7:
        if (own_side_in_possession)
            decide_direct_free_kick_attack(to_x, to_y);
        else
            decide_direct_free_kick_defence(to_x, to_y);
        break;
    case 8:
    case 12:
        if (own_side_in_possession)
            decide_far_free_kick_attack(to_x, to_y);
        else
            decide_far_free_kick_defence(to_x, to_y);
        break;
    case 11:
        decide_wide_free_kick(to_x, to_y);
        break;
    default:
        decide_area_free_kick(to_x, to_y);
        break;
    }
}

// ---- The pieces they share

void MATCH_PLAYER::join_wall(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    // Each wall rank stands 10 degrees from the next around the line from the ball to the centre
    // of the goal: rank 1 at -10, rank 2 on the line, rank 3 at +10, rank 4 at +20.
    const int32_t towards =
        get_direction(m.restart_x, m.restart_y, centre_x, get_defended_goal_line()) + (wall_rank - 2) * 10;
    // The remainder keeps the sign of a negative angle in C++, so a full turn is added before the
    // second one: -10 becomes 350, and 365 becomes 5.
    const auto facing = static_cast<int16_t>((towards % 360 + 360) % 360);
    to_x = m.restart_x + direction_offset_x(facing, 100);
    to_y = m.restart_y + direction_offset_y(facing, 100);
    decision.move_flags = 2;
    decision.action = ME_DEF_DFK_FORM_WALL;
}

// Used by men told to stay forward. The caller passes the action code, which doubles as the sign
// that he has already reached this job on an earlier decision.
void MATCH_PLAYER::take_stay_forward_job(int32_t code, uint32_t cover_mask, int32_t &to_x, int32_t &to_y)
{
    MATCH &m = *match;
    if (!covered_teammate && !is_central_striker())
        replace_chosen_teammate(cover_mask, 0);
    // The grid must be refreshed before the zone is read, or the counts would describe earlier
    // positions.
    m.refresh_zone_grid();
    const MATCH_ZONE *zone = m.get_zone(zone_column, zone_row);
    // Both sides' men are added together, and a missing zone counts as empty.
    const int32_t standing = zone ? zone->occupant_counts[0] + zone->occupant_counts[1] : 0;
    // A man already on the job in an uncrowded zone only drifts by up to 20 each way. Otherwise he
    // is sent to his formation place again.
    if (current.action == code && standing < 2) {
        to_x = current.x + random_between(-20, 20);
        to_y = current.y + random_between(-20, 20);
    } else {
        int32_t formation_y = 0;
        // Only the x of the formation point is kept. The y is set a tenth of the way from the
        // centre towards his own goal line: with centre_y at 500 and his line at 0, that is 450.
        get_formation_point(centre_x, m.restart_y, to_x, formation_y, 1, 0);
        to_y = (get_defended_goal_line() + 9 * centre_y) / 10;
    }
    decision.move_flags = 0x20000;
    decision.action = code;
}

// Has one of two results: it rewrites his instructions, or it pulls deep_y back. The caller must
// therefore test the stay-forward bit after this call, not before.
void MATCH_PLAYER::convert_man_marker(int32_t &deep_y)
{
    MATCH_MANAGER *manager = team->manager;
    // The count lives with the manager, so it is shared by the whole side. Without a manager
    // nobody is converted.
    int32_t *forwards = manager ? &manager->set_piece_counts[set_piece_count::free_kick_forward] : nullptr;
    if (is_central_striker() && forwards && *forwards < converted_forward_limit) {
        // For the rest of the match he stays forward at free kicks.
        set_piece_instructions = (set_piece_instructions & ~defend_man_mark) | defend_stay_forward;
        ++*forwards;
        return;
    }
    const int32_t spot_y = match->restart_y;
    // Keeps his place at least 100 to the own-goal side of the ball. Attacking up with the ball at
    // 300, a deep_y of 260 becomes 200, while 150 stays as it is.
    deep_y = attacks_up ? std::min(deep_y, spot_y - 100) : std::max(deep_y, spot_y + 100);
}

void MATCH_PLAYER::keep_marker_limits(const MATCH_PLAYER &man, int32_t deep_y, int32_t &to_y) const
{
    // Worked in his own frame: his goal line at 0, forward growing.
    const auto own = [this](int32_t at_y) { return attacks_up ? at_y : pitch_max_y - at_y; };
    int32_t f = own(to_y);
    // The order of these limits matters, because the last one wins. With the ball at 500, the man
    // ending at 220, deep_y 150 and a target of 230, the value goes to 210, then 180, and the
    // floor of 180 leaves it there. If the man ends at 100, the first limit gives 90, but the
    // floor lifts it back to 180.
    f = std::min(f, own(man.end_y) - 10);
    f = std::min(f, own(deep_y) + 30);
    f = std::max(f, std::min(own(match->restart_y) - 200, 180));
    to_y = attacks_up ? f : pitch_max_y - f;
}

// Picks one man through match->corner_closer, which holds whoever has claimed the place. This
// function only reads it; the callers write it once he takes up his position.
bool MATCH_PLAYER::is_chosen_front_man(bool attacking_only)
{
    MATCH &m = *match;
    // A man already in front of the ball keeps the job until play moves on.
    if (is_front_code(current.action) || m.corner_closer == this)
        return true;
    // Someone else holds the place, so no second man is sent.
    if (m.corner_closer)
        return false;
    if (attacking_only && !is_attacking_position())
        return false;
    return team->nearest_by_tactical_position(m.restart_x, m.restart_y, nullptr, 0) == this;
}

void MATCH_PLAYER::stand_in_front_of_ball(int32_t &to_x, int32_t &to_y)
{
    MATCH &m = *match;
    const bool in_area = m.restart_kind == 13 || m.restart_kind == 14;
    // The roll is made first, even for a man already on the job. A failed roll sends a newcomer
    // straight to the spot in front of the ball.
    if (roll_decisions() != 0 || is_front_code(current.action)) {
        const MATCH_PLAYER *taker = m.set_piece_taker;
        // Blocking a short pass needs the ball more than 450 from his own goal line, and for kinds
        // 13 and 14 also more than 300 from the other one. A taker, if there is one, must be
        // within 30 of the ball.
        const bool may_block = (!in_area || std::abs(m.restart_y - get_attacked_goal_line()) > 300) &&
                               std::abs(m.restart_y - get_defended_goal_line()) > 450 &&
                               (!taker || taker->ball_distance < 30);
        if (may_block && opposition) {
            // Entry 0 is passed over and at most entries 1 and 2 are tried, fewer if the list is
            // short.
            for (int32_t place = 1; place <= 2 && place < opposition->ball_order_count; ++place) {
                MATCH_PLAYER *man = opposition->ball_order_list[place];
                if (!man || man == ball_player || man->goal_side ||
                    get_distance(man->x, man->y, m.ball_x, m.ball_y) > 200)
                    continue;
                // A man already under pressure isn't worth a new blocker. One who is already
                // blocking skips this test, so he doesn't drop the job because of it.
                if (man->pressure >= 20 && current.action != ME_DEF_IFK_BLOCK_SHORT_PASS)
                    continue;
                mark_for_set_piece(*man, 40, ME_DEF_IFK_BLOCK_SHORT_PASS, to_x, to_y);
                decision.move_flags = 0x40010;
                return;
            }
        }
    }
    get_spot_towards_own_goal(100, to_x, to_y);
    decision.move_flags = 0x40010;
    decision.action = ME_DEF_IFK_ONE_MAN_WALL;
    // Only this fallback claims the place here. A man blocking a pass is recognised by his action
    // code instead.
    m.corner_closer = this;
}

// ---- Within shooting range

void MATCH_PLAYER::decide_direct_free_kick_attack(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    const int32_t line = get_attacked_goal_line();
    const int32_t ahead = attacks_up ? 1 : -1;
    // The order of the tests is the priority when several instructions are set: wall, keeper,
    // taker, then staying back.
    if (bits & attack_disrupt_wall) {
        to_x = (centre_x + m.restart_x) / 2 + random_between(-50, 50);
        to_y = std::clamp(m.restart_y + 100 * ahead, 0, pitch_max_y);
        decision.action = ME_ATT_DFK_DISRUPT_WALL;
    } else if (bits & attack_mark_keeper) {
        const MATCH_PLAYER *deepest = opposition ? opposition->deepest_player : nullptr;
        // Nine tenths of the way from the centre to the ball's x: with the centre at 300 and the
        // ball at 400, he stands at 390.
        to_x = (centre_x + 9 * m.restart_x) / 10;
        to_y = deepest ? deepest->y : line;
        // However deep the last opponent is, he goes no nearer the goal line than this limit.
        const int32_t limit = in_front_of_attacked_line(50);
        to_y = attacks_up ? std::min(to_y, limit) : std::max(to_y, limit);
        decision.action = ME_ATT_DFK_STAND_IN_FRONT_OF_GK;
    } else if (bits & (attack_stand_with_taker | attack_run_over_ball)) {
        const int32_t l = random(match_left_foot);
        const int32_t r = random(match_right_foot);
        // One draw for each foot picks the side, the larger winning and a tie counting for the
        // right. The test is reversed when attacking down, so the side stays the same relative to
        // his direction of play.
        const bool left_of_spot = attacks_up ? r < l : r >= l;
        to_x = m.restart_x + (left_of_spot ? -30 : 30);
        to_y = m.restart_y - 10 * ahead;
        decision.action = (bits & attack_stand_with_taker) ? ME_ATT_DFK_STAND_WITH_TAKER : ME_ATT_DFK_RUN_OVER_BALL;
    } else {
        const int32_t rank = get_stay_back_rank();
        // Only ranks 1 to stay_back_count stay behind. Others with the instruction fall through
        // and go forward with the defenders.
        const bool stays_back = (bits & attack_stay_back) && rank > 0 && rank <= team->stay_back_count;
        if (stays_back) {
            decide_back_man(ME_ATT_DFK_BACK, ME_ATT_DFK_MARK_FORWARD_PLAYER, 0x300, false, to_x, to_y);
            return;
        }
        tactical_position_for(centre_x, line, to_x, to_y, own_side_in_possession, 0, 0);
        if ((bits & attack_stay_back) || is_defender()) {
            to_x = (centre_x + to_x) / 2;
            to_y = (line + m.restart_y) / 2;
            // Out of the line of the shot near the ball.
            const int32_t shot = get_direction(m.restart_x, m.restart_y, centre_x, line);
            const int32_t aside = to_x >= m.restart_x ? 30 : -30;
            // Steps sideways 30 at a time, at most 8 times, until he is over 45 degrees off the
            // shot or at least 100 from the ball. With the ball central and 160 out he starts 80
            // ahead of it; after two steps he is 60 across and 100 away, and stops.
            for (int32_t i = 0; i < 8; ++i) {
                if (get_angle_difference(get_direction(m.restart_x, m.restart_y, to_x, to_y), shot) > 45 ||
                    get_distance(to_x, to_y, m.restart_x, m.restart_y) > 99)
                    break;
                to_x += aside;
            }
            decision.move_flags = 0x20000;
            decision.action = ME_ATT_DFK_FORWARD;
        } else {
            decision.action = ME_ATT_DFK_NORMAL_TACTIC_POSITION;
        }
    }
}

void MATCH_PLAYER::decide_direct_free_kick_defence(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    int32_t deep_x = 0, deep_y = 0;
    current_tactical_position_for(m.restart_x, m.restart_y, deep_x, deep_y, 0);
    const int32_t own_line = get_defended_goal_line();
    if (bits & defend_left_post) {
        to_x = attacks_up ? centre_x + 30 : centre_x - 30;
        to_y = own_line;
        decision.move_flags = 0x20000;
        decision.action = ME_DEF_DFK_STAND_ON_LEFT_POST;
        return;
    }
    if (bits & defend_right_post) {
        to_x = attacks_up ? centre_x - 30 : centre_x + 30;
        to_y = own_line;
        decision.move_flags = 0x20000;
        decision.action = ME_DEF_DFK_STAND_ON_RIGHT_POST;
        return;
    }
    // Ranks 1 to 3 always join. Higher ranks do so only when the ball is within 100 of the centre
    // line, so a kick from the side gets a smaller wall. Rank 0 means he isn't in it.
    if ((bits & defend_form_wall) && wall_rank > 0 &&
        (wall_rank <= 3 || std::abs(m.restart_x - centre_x) <= 100)) {
        join_wall(to_x, to_y);
        return;
    }
    to_x = deep_x;
    to_y = deep_y;
    if (!(bits & defend_stay_forward)) {
        MATCH_PLAYER *man = find_man_to_mark(1);
        // Stored even when null, so a target from an earlier decision doesn't linger.
        marking_target = man;
        if (man && has_replanned(*man)) {
            // A man whose run ends more than 300 from the goal isn't followed; the marker goes to
            // his tactical place instead.
            if (std::abs(man->end_y - man->get_attacked_goal_line()) <= 300) {
                mark_for_set_piece(*man, 20, ME_DEF_DFK_MAN_MARK, to_x, to_y);
                // Never left behind his deep point: up to 40 forward, no further than it.
                const bool behind = attacks_up ? to_y < deep_y : to_y > deep_y;
                // With deep_y 150 while attacking up, a target of 90 becomes 130, and one of 130
                // stops at 150.
                if (behind)
                    to_y = attacks_up ? std::min(to_y + 40, deep_y) : std::max(to_y - 40, deep_y);
            } else {
                decision.action = ME_MOVE_TO_TACTIC_POS;
            }
            return;
        }
    }
    decision.action = ME_DEF_DFK_NORMAL_TACTIC_POSITION;
}

// ---- At middle range and far out in front of goal

void MATCH_PLAYER::decide_far_free_kick_attack(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    const uint64_t bits = set_piece_instructions;
    const int32_t line = get_attacked_goal_line();
    if (!is_attacking_position() && (bits & attack_go_forward)) {
        draw_centre_point(line, 600, 400, to_x, to_y);
        // Shifts him 100 to the side of the pitch away from the ball.
        to_x += m.restart_x > centre_x ? -100 : 100;
        decision.move_flags = 0x20000;
        decision.action = ME_ATT_IFK_FORWARD;
    } else if (bits & attack_stay_back) {
        const int32_t rank = get_stay_back_rank();
        if (rank > 0 && rank <= team->stay_back_count) {
            decide_back_man(ME_ATT_IFK_BACK, ME_ATT_IFK_MARK_FORWARD_PLAYER, 0x300, false, to_x, to_y);
        } else {
            draw_centre_point(line, 500, 500, to_x, to_y);
            decision.move_flags = 0x20000;
            decision.action = ME_ATT_IFK_FORWARD;
        }
    } else {
        tactical_position_for(m.restart_x > centre_x ? pitch_max_x : 0, line, to_x, to_y, own_side_in_possession, 0,
                              0);
    }
}

void MATCH_PLAYER::decide_far_free_kick_defence(int32_t &to_x, int32_t &to_y)
{
    MATCH &m = *match;
    const bool middle = m.restart_kind == 8;
    // Only kind 8 has this wall, and only ranks 1 and 2 form it.
    if (middle && (set_piece_instructions & defend_form_wall) && (wall_rank == 1 || wall_rank == 2)) {
        join_wall(to_x, to_y);
        return;
    }
    const int32_t own_line = get_defended_goal_line();
    int32_t deep_x = 0, deep_y = 0;
    if (middle)
        current_tactical_position_for(m.restart_x > centre_x ? pitch_max_x : 0, own_line, deep_x, deep_y, 0);
    else
        current_tactical_position_for(centre_x, own_line, deep_x, deep_y, 0);

    // Looked up before the conversion below, which applies only to a marker with nobody to mark.
    MATCH_PLAYER *man = find_man_to_mark(1);
    if ((set_piece_instructions & defend_man_mark) && !man)
        convert_man_marker(deep_y);
    // Must follow the conversion, which may just have set this bit.
    if (set_piece_instructions & defend_stay_forward) {
        take_stay_forward_job(ME_DEF_IFK_FORWARD, 4, to_x, to_y);
        return;
    }
    const bool near_goal = man && std::abs(man->end_y - man->get_attacked_goal_line()) <= 450;
    // For kind 8 the man is marked wherever his run ends; for kind 12 only within 450 of the goal.
    if (man && has_replanned(*man) && (middle || near_goal)) {
        mark_for_set_piece(*man, 20, ME_DEF_IFK_MAN_MARK, to_x, to_y);
        keep_marker_limits(*man, deep_y, to_y);
        return;
    }
    if (!middle && is_chosen_front_man(true)) {
        get_spot_towards_own_goal(100, to_x, to_y);
        decision.move_flags = 0x40010;
        decision.action = ME_DEF_DFK_FORM_WALL;
        // The wall action set above isn't one that is_front_code knows, so this claim is what
        // keeps him in place on the next decision.
        m.corner_closer = this;
        return;
    }
    if ((set_piece_instructions & defend_man_mark) && !man)
        convert_man_marker(deep_y);
    if (middle) {
        // Half way across to the ball, but no deeper than the opponents' most advanced man:
        // attacking up with deep_y 200 and that man at 260, he holds at 260.
        to_x = (m.restart_x + deep_x) / 2;
        const MATCH_PLAYER *advanced = opposition ? opposition->most_advanced_player : nullptr;
        to_y = deep_y;
        if (advanced)
            to_y = attacks_up ? std::max(to_y, advanced->y) : std::min(to_y, advanced->y);
    } else {
        to_x = deep_x;
        to_y = deep_y;
    }
}

// ---- Far out and wide

void MATCH_PLAYER::decide_wide_free_kick(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    if (own_side_in_possession) {
        const int32_t ref_y = (get_attacked_goal_line() + centre_y) / 2;
        tactical_position_for(centre_x, ref_y, to_x, to_y, own_side_in_possession, 0, 0);
        MATCH_PLAYER *b = ball_player;
        // Trades places with a central defender who has the ball, when this man's own place is
        // within 200 of it and the defender's is over 100 away.
        if (b && b != this && !b->covered_by && b->is_central_defender() && !is_central_defender() &&
            get_distance(to_x, to_y, m.restart_x, m.restart_y) <= 200) {
            int32_t his_x = 0, his_y = 0;
            b->tactical_position_for(centre_x, ref_y, his_x, his_y, b->own_side_in_possession, 0, 0);
            if (get_distance(his_x, his_y, m.restart_x, m.restart_y) > 100) {
                replace_teammate(b);
                // Asked for again because the first answer dates from before the swap.
                tactical_position_for(centre_x, ref_y, to_x, to_y, own_side_in_possession, 0, 0);
            }
        }
        return;
    }
    const int32_t own_line = get_defended_goal_line();
    int32_t deep_x = 0, deep_y = 0;
    current_tactical_position_for(centre_x, (own_line + centre_y) / 2, deep_x, deep_y, 0);
    if (m.now - m.restart_ordered_tick > marking_wait_ticks && !is_front_code(current.action) &&
        std::abs(y - own_line) <= 450) {
        if (MATCH_PLAYER *man = find_man_to_mark(1)) {
            int32_t mark_x = 0, mark_y = 0;
            get_marking_point(*man, 40, mark_x, mark_y);
            // A central defender isn't drawn more than 60 from his place; he holds it instead.
            if (is_central_defender() && get_distance(mark_x, mark_y, deep_x, deep_y) > 60) {
                to_x = deep_x;
                to_y = deep_y;
            } else {
                // The marking point goes into mark_x and mark_y, not the target, so that the
                // target can be set midway between it and his own place.
                mark_for_set_piece(*man, 40, ME_DEF_IFK_MAN_MARK, mark_x, mark_y);
                to_x = (mark_x + deep_x) / 2;
                to_y = (mark_y + deep_y) / 2;
                decision.move_flags = 0x20000;
            }
            const auto own = [this](int32_t at_y) { return attacks_up ? at_y : pitch_max_y - at_y; };
            // Applies to both branches above: 20 to the goal side of the man, then the floor,
            // which wins. With the ball at 400 and the man ending at 150, the result is 180, not
            // 130.
            int32_t f = std::min(own(to_y), own(man->end_y) - 20);
            f = std::max(f, std::min(own(m.restart_y) - 200, 180));
            to_y = attacks_up ? f : pitch_max_y - f;
            return;
        }
    }
    if (is_chosen_front_man(true)) {
        stand_in_front_of_ball(to_x, to_y);
        return;
    }
    to_x = deep_x;
    to_y = deep_y;
}

// ---- Inside the penalty area

void MATCH_PLAYER::decide_area_free_kick(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    current_tactical_position_for(centre_x, m.restart_y, to_x, to_y, 0);
    const bool wide = (position_flags & 0x700) == 0;
    // For kind 14 wide men move 120 upfield, except defensive ones on the defending side. The
    // defenders who move also come in by a fifth: with the centre at 300, an x of 100 becomes 140.
    if (m.restart_kind == 14 && wide) {
        if (own_side_in_possession) {
            to_y += attacks_up ? 120 : -120;
        } else if (!is_defensive_position()) {
            to_y += attacks_up ? 120 : -120;
            to_x = centre_x + (to_x - centre_x) * 8 / 10;
        }
    }
    if (own_side_in_possession)
        return;
    // Taken after the shift above, so the marking below is measured from the adjusted place.
    const int32_t deep_x = to_x, deep_y = to_y;
    MATCH_PLAYER *man = assigned_marker_target;
    if (m.now - m.restart_ordered_tick > marking_wait_ticks && !is_front_code(current.action) &&
        !is_attacking_position() && man && man->is_on_pitch() && !man->is_defender() && man != ball_player) {
        int32_t mark_x = 0, mark_y = 0;
        get_marking_point(*man, 40, mark_x, mark_y);
        // The target still holds his tactical place here, so returning keeps him on it.
        if (is_central_defender() && get_distance(mark_x, mark_y, deep_x, deep_y) > 60)
            return;
        mark_for_set_piece(*man, 40, ME_DEF_IFK_MAN_MARK, mark_x, mark_y);
        to_x = (mark_x + deep_x) / 2;
        to_y = (mark_y + deep_y) / 2;
        decision.move_flags = 0x20000;
        const int32_t goal_side_y = man->end_y + (attacks_up ? -20 : 20);
        // Keeps him at least 20 to the goal side of where the man's run ends. Unlike the wide
        // kick, there is no floor on how deep this takes him.
        to_y = attacks_up ? std::min(to_y, goal_side_y) : std::max(to_y, goal_side_y);
        return;
    }
    // Here a man of any position may be chosen. Anyone else keeps the tactical place set at the
    // top.
    if (is_chosen_front_man(false))
        stand_in_front_of_ball(to_x, to_y);
}
