// The roles at a throw-in: the throwing side's men come short for the throw, stay back or
// make their runs; the other side blocks the throw, marks the men coming for it, stands
// off its men or holds its shape.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The throw-in instructions of each touchline, in the high word.
struct THROW_BITS
{
    // Masks tested against a man's set_piece_instructions. Both tables below fill the struct by
    // position, so a field moved here must be moved in both of them.
    uint64_t stay_back, come_short, lurk, near_post, forward;
    int32_t lurk_code, near_post_code, back_code, forward_code, mark_code;
    // The stay_back bit without the shift into the high word, kept in the 32-bit form that
    // replace_chosen_teammate is given.
    uint32_t stay_back_high;
};
constexpr THROW_BITS left_bits{uint64_t(0x20) << 32,
                               uint64_t(0x40) << 32,
                               uint64_t(0x80) << 32,
                               uint64_t(0x100) << 32,
                               uint64_t(0x200) << 32,
                               ME_ATT_THROW_LEFT_LURK_OUTSIDE_AREA,
                               ME_ATT_THROW_LEFT_NEAR_POST,
                               ME_ATT_THROW_LEFT_STAY_BACK,
                               ME_ATT_THROW_LEFT_FORWARD,
                               ME_ATT_THROW_LEFT_MARK_PLAYER,
                               0x20};
// The same five instructions seven bits further up: 0x20 becomes 0x1000 and 0x200 becomes 0x10000.
constexpr THROW_BITS right_bits{uint64_t(0x1000) << 32,
                                uint64_t(0x2000) << 32,
                                uint64_t(0x4000) << 32,
                                uint64_t(0x8000) << 32,
                                uint64_t(0x10000) << 32,
                                ME_ATT_THROW_RIGHT_LURK_OUTSIDE_AREA,
                                ME_ATT_THROW_RIGHT_NEAR_POST,
                                ME_ATT_THROW_RIGHT_STAY_BACK,
                                ME_ATT_THROW_RIGHT_FORWARD,
                                ME_ATT_THROW_RIGHT_MARK_PLAYER,
                                0x1000};

// Men wait this long after the whistle before they mark late or push on.
constexpr int32_t settle_ticks = 16;
// The depth of a penalty area.
constexpr int32_t area_depth = 180;

// True when at least one of the bits is set, not when all of them are: has(flags, 0x880) accepts a
// man with 0x80 or with 0x800.
bool has(uint16_t flags, uint16_t bits)
{
    return (flags & bits) != 0;
}

} // namespace

// Left as this man's side sees it when facing the goal it attacks. The same throw is therefore on
// the left for one side and on the right for the other, which is why the opponents' wide man is
// looked up on the swapped flank.
bool MATCH_PLAYER::is_throw_on_left() const
{
    const int32_t spot_x = match->restart_x;
    return attacks_up ? spot_x < centre_x : spot_x > centre_x;
}

// Writes the whole move into decision, so callers report finish as false afterwards. A long throw
// also keeps the target 40 off both goal lines. The distance is taken after clamping, because the
// clamped point is where he really goes: up to 200 away he moves at 40, beyond that he sprints.
void MATCH_PLAYER::finish_throw_in_run(int32_t to_x, int32_t to_y, int32_t code)
{
    const bool long_throw = match->restart_kind == restart_kinds::throw_in_into_area;
    decision.x = std::clamp(to_x, 0, pitch_max_x);
    decision.y = long_throw ? std::clamp(to_y, 40, pitch_max_y - 40) : std::clamp(to_y, 0, pitch_max_y);
    decision.action = code;
    if (get_distance_to(decision.x, decision.y, true) <= 200) {
        decision.speed = 40;
        decision.move_flags = 0x20000;
    } else {
        decision.speed = get_sprinting_speed();
        decision.move_flags = 16;
    }
}

// The direction is given as for a side attacking up and is turned by 180 here for the other side,
// so callers must not turn it themselves. The result is brought into 0 to 359: 235 for a side
// attacking down is 415, which becomes 55 before jitter.
void MATCH_PLAYER::come_short(int32_t towards, int32_t jitter, int32_t low, int32_t high, bool capped)
{
    const MATCH &m = *match;
    const int32_t turned = towards + (attacks_up ? 0 : 180) + random_between(-jitter, jitter);
    const auto facing = static_cast<int16_t>((turned % 360 + 360) % 360);
    int32_t length = random_between(low, high + 1);
    if (m.ball_player && m.ball_player->current.action == ME_WAIT_TO_FIND_SET_PIECE_ACTION)
        length -= random(100);
    if (capped) {
        // The division by 2 comes first and drops the remainder: a rating of 15 gives 7 * 10 + 90
        // = 160, and a rating of 1, or no ball player, gives 90.
        const int32_t reach = (ball_player ? ball_player->match_throw_ins : 1) / 2 * 10 + 90;
        if (length >= reach)
            length = reach;
    }
    finish_throw_in_run(m.restart_x + direction_offset_x(facing, length), m.restart_y + direction_offset_y(facing, length),
                        ME_MOVE_TO_RECEIVE_THROW);
}

// Unlike come_short, this takes a direction already turned for the way the side attacks; nothing
// is added here but a jitter of up to 10.
void MATCH_PLAYER::block_throw(int32_t towards)
{
    const MATCH &m = *match;
    const auto facing = static_cast<int16_t>(((towards + random_between(-10, 10)) % 360 + 360) % 360);
    const int32_t length = random_between(80, 121);
    finish_throw_in_run(m.restart_x + direction_offset_x(facing, length), m.restart_y + direction_offset_y(facing, length),
                        ME_MOVE_TO_BLOCK_THROW);
}

// come_short rolls a new direction and length at each call, so without this check a man would
// change his run whenever he thinks again. When it returns true the whole of decision has been
// replaced by the current action.
bool MATCH_PLAYER::keeps_throw_in_run()
{
    if (current.action != ME_MOVE_TO_RECEIVE_THROW)
        return false;
    // A run plotted from tick 100 to 140 is kept through tick 119; from tick 120 he may choose
    // again.
    if (match->now - plot_start_tick >= (plot_end_tick - plot_start_tick) / 2)
        return false;
    decision = current;
    return true;
}

// Gives a point on the line from the man to the centre of the goal line this player defends, so
// that the marker stands between the two. A close mark is 20 off him.
void MATCH_PLAYER::get_throw_in_mark(const MATCH_PLAYER &man, int32_t &out_x, int32_t &out_y, bool stand_off) const
{
    int32_t at_x = man.x, at_y = man.y, speed_now = 0, exertion = 0;
    uint8_t code = 0;
    int16_t facing = 0;
    // The man is taken where his plotted path has him two ticks from now, so the marker does not
    // aim at a place already left.
    man.get_plot_state(at_x, at_y, code, facing, speed_now, exertion, match->now + 2);
    int32_t length = 20;
    if (stand_off) {
        // The gap shrinks as the man nears the goal he attacks: 90 away gives 30, and from 180
        // outwards it stays at 60, so there is no jump at the boundary.
        const int32_t from_goal = std::abs(at_y - man.get_attacked_goal_line());
        length = from_goal < 180 ? from_goal / 3 : 60;
    }
    const int16_t towards = get_direction(at_x, at_y, centre_x, get_defended_goal_line());
    out_x = at_x + direction_offset_x(towards, length);
    out_y = at_y + direction_offset_y(towards, length);
}

// Returns true when the wing back's depth has been settled here, even if to_y was already far
// enough up and did not change. Callers then skip their own depth rules, which would pull him back
// again. On false the target is untouched.
bool MATCH_PLAYER::push_wing_back(int32_t &to_x, int32_t &to_y)
{
    const MATCH &m = *match;
    if (m.now - m.restart_ordered_tick <= settle_ticks || !has(position_flags, 0x8) || !has(position_flags, 0x880))
        return false;
    const MATCH_PLAYER *man = assigned_marker_target;
    if (man && get_distance(man->x, man->y, to_x, to_y) <= 200)
        return false;
    if (nearest_opponent && get_distance(nearest_opponent->x, nearest_opponent->y, to_x, to_y) <= 150)
        return false;
    // Depth counted from his own goal line, growing towards the goal he attacks, so the limits
    // below serve both directions of play.
    const auto own = [this](int32_t at_y) { return attacks_up ? at_y : pitch_max_y - at_y; };
    // He goes up by at most 200 and stays 150 short of the throw and 60 short of his man. With the
    // throw at 700 and his man at 560 the limit is min(550, 500) = 500: from 250 he goes to 450,
    // from 350 to 500.
    int32_t limit = own(m.restart_y) - 150;
    if (man)
        limit = std::min(limit, own(man->y) - 60);
    const int32_t f = own(to_y);
    if (f < limit)
        to_y = attacks_up ? std::min(f + 200, limit) : pitch_max_y - std::min(f + 200, limit);
    return true;
}

// On return, finish is false where decision already holds the complete move, and true where the
// place wanted is in to_x and to_y and still has to be made into a move.
void MATCH_PLAYER::decide_throw_in_roles(int32_t &to_x, int32_t &to_y, bool &finish)
{
    if (match->restart_kind == restart_kinds::throw_in_into_area)
        decide_long_throw_in_role(to_x, to_y, finish);
    else
        decide_throw_in_role(to_x, to_y, finish);
}

// The steps run in order of priority, and decided keeps a later marking or shape step from
// replacing an earlier one. Step 7 does not look at decided: a man of the throwing side who was
// given a mark can still have his decision replaced by a short run.
void MATCH_PLAYER::decide_throw_in_role(int32_t &to_x, int32_t &to_y, bool &finish)
{
    MATCH &m = *match;
    const bool deep = m.restart_kind == restart_kinds::quick_throw_in;
    const bool throwing = own_side_in_possession != 0;
    const bool left = is_throw_on_left();
    const bool taken = m.is_throw_in();
    const MATCH_MANAGER *manager = team->manager;
    // Null without a manager, and then nobody matches it and the throw is not blocked.
    const MATCH_PLAYER *wide_mid = manager ? (left ? manager->left_most : manager->right_most) : nullptr;
    // own turns a pitch y into depth from his own goal line and pitch turns it back. Depth rules
    // are worked out between the two, so one set of numbers does for both directions of play.
    const auto own = [this](int32_t at_y) { return attacks_up ? at_y : pitch_max_y - at_y; };
    const auto pitch = [this](int32_t f) { return attacks_up ? f : pitch_max_y - f; };
    const int32_t spot_f = own(m.restart_y);
    finish = true;

    // 1. After a ball put out for an injured man everybody takes his place as if the other
    //    side had the ball, and nobody comes short.
    if (m.ball_put_out_for_injury) {
        tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, own_side_in_possession ? 0 : 1, 0, 0);
        decision.x = to_x;
        decision.y = to_y;
        decision.action = ME_MOVE_TO_TACTIC_POS;
        decision.move_flags = 0x8000;
        finish = false;
        return;
    }

    // His usual place for this throw, used as the yardstick for how far a man may draw him away.
    int32_t tactical_x = 0, tactical_y = 0;
    current_tactical_position_for(m.restart_x, m.restart_y, tactical_x, tactical_y, 0);
    // A marker_count of zero in the tests below means that nobody else has this man: think()
    // releases the player's own counted mark before it decides anything.
    MATCH_PLAYER *man = assigned_marker_target;
    bool decided = false;

    // 2. The man coming for the throw is marked.
    if (man && man->marker_count == 0 && man->current.action == ME_MOVE_TO_RECEIVE_THROW) {
        const int32_t near = get_distance(man->x, man->y, tactical_x, tactical_y);
        // At a quick throw anyone but a central defender takes his man if the throw is more than
        // 300 from the goal he attacks; otherwise the man must be within 250 of his place.
        const int32_t attacked_gap = std::abs(m.restart_y - get_attacked_goal_line());
        bool marks = false;
        if (deep) {
            marks = (!is_central_defender() && attacked_gap > 300) || near <= 250;
        } else {
            // A central defender is harder to draw out. He follows a man within 300 of the goal
            // that man attacks, a central striker within 450, or one close to his place. A
            // midfielder 400 out is left unless he is within 60 of that place, or 150 when the
            // throw is near the defender's own goal.
            const int32_t his_gap = std::abs(man->y - man->get_attacked_goal_line());
            const bool own_end = std::abs(m.restart_y - get_defended_goal_line()) <= 450;
            marks = !is_central_defender() || his_gap <= 300 || (man->is_central_striker() && his_gap <= 450) ||
                    near <= (own_end ? 150 : 60);
        }
        if (marks) {
            mark_for_set_piece(*man, 0, ME_MOVE_TO_MARK_PLAYER, to_x, to_y);
            // Called after mark_for_set_piece so that this point, between the man and the goal, is
            // the target that stands.
            get_throw_in_mark(*man, to_x, to_y, false);
            decided = true;
        }
    }
    // 3. The wide man of the throw's side blocks it.
    if (!decided && !throwing && taken && wide_mid == this) {
        int32_t towards = 0;
        if (deep) {
            const MATCH_MANAGER *other = opposition ? opposition->manager : nullptr;
            // The flank is swapped because the opponents see the same throw from the other end.
            const MATCH_PLAYER *their_wide = other ? (left ? other->right_most : other->left_most) : nullptr;
            const bool theirs = ball_player && ball_player == their_wide;
            // The right-hand angles mirror the left ones, 360 - 120 = 240 and 360 - 160 = 200. The
            // half turn is added here because block_throw does not add it: 240 + 180 = 420, which
            // block_throw brings back to 60.
            towards = left ? (theirs ? 120 : 160) : (theirs ? 240 : 200);
            towards += attacks_up ? 0 : 180;
        } else {
            // At an ordinary throw he stands on the line from the throw to the middle of his own
            // goal.
            towards = get_direction(m.restart_x, m.restart_y, centre_x, get_defended_goal_line());
        }
        block_throw(towards);
        finish = false;
        return;
    }
    // 4. A man of his own is stood off.
    const bool counts_allow = manager && manager->own_central_defenders >= manager->opposing_central_attackers;
    if (!decided && man && man->marker_count == 0 && has_replanned(*man) && man->is_in_play() &&
        man->current.action != ME_MOVE_TO_RECEIVE_THROW && man != ball_player && counts_allow) {
        // At a quick throw any man of the defending side may stand off, but on the throwing side
        // just a central defender whose man is within 450 of goal. At an ordinary throw it takes a
        // defender, with his man under 200 from his place and more than 450 from the goal that man
        // defends.
        const int32_t his_gap = std::abs(man->y - man->get_attacked_goal_line());
        bool stands_off = false;
        if (deep)
            stands_off = !throwing || (is_central_defender() && his_gap <= 450);
        else
            stands_off = is_defender() && get_distance(man->x, man->y, tactical_x, tactical_y) <= 199 &&
                         std::abs(man->y - man->get_defended_goal_line()) > 450;
        if (stands_off) {
            mark_for_set_piece(*man, 0, ME_MOVE_TO_STAND_OFF_PLAYER, to_x, to_y);
            get_throw_in_mark(*man, to_x, to_y, true);
            int32_t f = own(to_y);
            // Standing off must not break the team's depth: the throwing side keeps at least 180
            // off its own line, and the defending side at a quick throw stays 400 short of the far
            // one.
            if (throwing) {
                f = std::max(f, 180);
            } else if (deep) {
                f = std::min(f, pitch_max_y - 400);
            } else {
                f = std::min(f, own(centre_y) - 30);
                // A throw at depth 600 holds him to 350 at most. One at 400 would give 150, which
                // is raised to 200 so that he is not pressed back onto his own goal.
                f = std::min(f, std::max(spot_f - 250, 200));
            }
            to_y = pitch(f);
            decided = true;
        }
    }
    // 5. Late marking by the other side.
    if (!decided && !throwing && m.now - m.restart_ordered_tick > settle_ticks &&
        (deep ? !is_defender() : is_midfielder())) {
        MATCH_PLAYER *late = find_man_to_mark(1);
        if (late && has_replanned(*late)) {
            mark_for_set_piece(*late, 40, ME_MOVE_TO_MARK_PLAYER, to_x, to_y);
            // Set after mark_for_set_piece so that this value is the one that stands.
            decision.move_flags = 0x20000;
            decided = true;
        }
    }
    // 6. The shape.
    if (!decided) {
        tactical_position_for(m.restart_x, m.restart_y, to_x, to_y, 0, 0, 0);
        if (throwing) {
            if (deep) {
                // The lines are staggered from the throw, or from the edge of his own area if the
                // throw is deeper. A throw at 100 gives a base of 180: defenders at 180,
                // midfielders at 330, attacking men at 380 and central strikers at 430. The first
                // test that fits wins, so the order matters for a man who passes several.
                const int32_t base = std::max(spot_f, area_depth);
                int32_t f = base;
                if (is_defender())
                    f = base;
                else if (is_central_striker())
                    f = base + 250;
                else if (is_attacking_position())
                    f = base + 200;
                else if (is_midfielder())
                    f = base + 150;
                else
                    f = own(to_y);
                to_y = pitch(f);
            } else {
                if (is_midfielder()) {
                    // Only the sideways place is taken from this second shape; the depth stays
                    // that of the first.
                    int32_t in_x = 0, in_y = 0;
                    tactical_position_for(m.restart_x, m.restart_y, in_x, in_y, 1, 0, 0);
                    to_x = in_x;
                }
                // Compares where he stands now, not his target: a wing back more than 200 across
                // from the throw is on neither side of it as a short option and gets a depth of
                // his own.
                const bool wing_back_wide = has(position_flags, 0x8) && has(position_flags, 0x880) &&
                                            std::abs(x - m.restart_x) > 200;
                int32_t f = own(to_y);
                // Near the goal attacked, men other than central strikers bunch around the throw's
                // depth instead of going well beyond it. A defender who is not a wide wing back
                // matches no test here and keeps the depth of the shape.
                if (std::abs(m.restart_y - get_attacked_goal_line()) <= 450 && !is_central_striker()) {
                    if (wing_back_wide)
                        f = spot_f - 100;
                    else if (is_attacking_position())
                        f = spot_f + 50;
                    else if (is_midfielder())
                        f = spot_f - 80;
                } else {
                    if (wing_back_wide)
                        f = spot_f + 80;
                    else if (is_defender())
                        f = spot_f;
                    else if (is_attacking_position())
                        f = spot_f + 200;
                    else if (is_midfielder())
                        f = spot_f + 150;
                }
                // Taken off after the role is chosen, so it moves whole lines back alike and keeps
                // their spacing.
                if (manager && manager->under_pressure)
                    f -= 120;
                to_y = pitch(f);
            }
            to_x = std::clamp(to_x + random_between(-20, 20), 60, pitch_max_x - 60);
            // This clamp also catches the depths above that run past the goal line, such as 200
            // beyond a throw close to it.
            to_y = std::clamp(to_y + random_between(-20, 20), 0, pitch_max_y);
        } else if (!push_wing_back(to_x, to_y)) {
            const int32_t line_f = own(team->defensive_line_y);
            int32_t f = own(to_y);
            if (is_defender()) {
                if (deep) {
                    f = std::min({spot_f - 250, own(centre_y) - 30, f});
                    // The floor comes after the caps, so the defensive line wins. With the throw
                    // at 500, a shape depth of 300 is cut to 250, and a line at 280 raises it to
                    // 280.
                    f = std::max(f, line_f);
                } else {
                    f = std::min(f, own(centre_y) - 30);
                    f = std::min(f, std::max(spot_f - 250, 200));
                }
            } else if (deep) {
                // Men ahead of the defence keep 120 in front of its line and no more than 300
                // behind the throw: with the line at 250 and the throw at 700, 370 is raised to
                // 400.
                f = std::max(f, line_f + 120);
                f = std::max(f, spot_f - 300);
            }
            to_y = pitch(f);
        }
    }

    // 7. The throwing side's short options.
    if (!throwing)
        return;
    // The central lane on the side of the throw; 0x200 is the lane between the two.
    const uint16_t central_lane = left ? 0x100 : 0x400;
    // Draws the striker a third of the way across to the throw: from 300 to 200 when the throw is
    // at 0.
    if (is_central_striker() && has(position_flags, central_lane))
        to_x = (m.restart_x + 2 * to_x) / 3;
    // Must come before the come_short calls, which would roll a fresh run over the one he is
    // making.
    if (keeps_throw_in_run()) {
        finish = false;
        return;
    }
    const MATCH_PLAYER *b = ball_player;
    const auto central_defender_in = [](const MATCH_PLAYER *p, uint16_t lane) {
        return p && p->is_central_defender() && has(p->position_flags, lane);
    };
    const auto central_midfielder_in = [](const MATCH_PLAYER *p, uint16_t lane) {
        return p && p->is_central_midfielder() && has(p->position_flags, lane);
    };
    // Angles below are written for a throw on the left; on the right an angle a becomes 360 - a,
    // so 90 becomes 270.
    const int32_t sign = left ? 1 : -1;
    const int32_t mirror = left ? 0 : 360;
    if (deep) {
        const uint16_t next_lane = 0x200;
        // The defender in the middle lane steps in when the one nearest the throw is taking it
        // himself. These runs are capped by the thrower's reach.
        if (central_defender_in(this, central_lane) ||
            (central_defender_in(this, next_lane) && central_defender_in(b, central_lane))) {
            come_short(mirror + sign * 90, 30, 120, 199, true);
            finish = false;
        } else if (wide_mid == this || (central_midfielder_in(this, central_lane) && b && b == wide_mid)) {
            come_short(mirror + sign * 10, 10, 150, 179, false);
            finish = false;
        }
        // Nobody else comes short at a quick throw; the target found above stands.
        return;
    }
    const uint16_t wide_lane = left ? 0x80 : 0x800;
    // Each role has its own arc, so the options do not run into each other: with a jitter of 10
    // they cover 115 to 135, 80 to 100, 10 to 30 and 45 to 65. Only the defender's run is capped
    // by the thrower's reach.
    if (central_defender_in(this, central_lane)) {
        come_short(mirror + sign * 125, 10, 120, 179, true);
        finish = false;
    } else if (central_midfielder_in(this, central_lane)) {
        come_short(mirror + sign * 90, 10, 150, 199, false);
        finish = false;
    } else if ((position_flags & 0x30) && has(position_flags, wide_lane)) {
        come_short(mirror + sign * 20, 10, 150, 199, false);
        finish = false;
    } else if (is_central_striker() && has(position_flags, central_lane)) {
        come_short(mirror + sign * 55, 10, 150, 199, false);
        finish = false;
    }
}

// The throwing side follows the instructions in set_piece_instructions, tested in a fixed order so
// that the first match wins if several bits are set. The other side blocks, covers a gap, marks or
// stands off, and failing those holds its shape.
void MATCH_PLAYER::decide_long_throw_in_role(int32_t &to_x, int32_t &to_y, bool &finish)
{
    MATCH &m = *match;
    const bool left = is_throw_on_left();
    const bool taken = m.is_throw_in();
    const MATCH_MANAGER *manager = team->manager;
    const auto own = [this](int32_t at_y) { return attacks_up ? at_y : pitch_max_y - at_y; };
    const auto pitch = [this](int32_t f) { return attacks_up ? f : pitch_max_y - f; };
    finish = true;

    if (team == m.restart_side) {
        const THROW_BITS &g = left ? left_bits : right_bits;
        const uint64_t bits = set_piece_instructions;
        int32_t start_x = 0, start_y = 0;
        tactical_position_for(m.restart_x, m.restart_y, start_x, start_y, 1, 0, 0);
        const uint16_t central_lane = left ? 0x100 : 0x400;
        // Everyone is drawn towards the throw, the near striker by a third and others by a sixth:
        // with the throw at 0, a place at 300 becomes 200 or 250. This stands if no instruction
        // below applies.
        to_x = is_central_striker() && has(position_flags, central_lane) ? (m.restart_x + 2 * start_x) / 3
                                                                          : (m.restart_x + 5 * start_x) / 6;
        to_y = start_y;
        const int32_t rank = get_stay_back_rank();
        // Only the first stay_back_count men really stay. With a count of 3, the man ranked 4
        // falls through to the forward branch.
        const bool within = rank > 0 && rank <= team->stay_back_count;
        if (bits & g.lurk) {
            to_x = centre_x + random_between(-60, 60);
            to_y = in_front_of_attacked_line(random_between(22, 30) * 10);
            decision.move_flags = 2;
            decision.action = g.lurk_code;
        } else if (bits & g.near_post) {
            // The throw is taken at the touchline, so being to the left of it means it comes from
            // the right, and the near post is the one at the higher x. No attacking direction is
            // needed.
            to_x = x < m.restart_x ? centre_x + 60 : centre_x - 60;
            to_y = in_front_of_attacked_line(40);
            decision.move_flags = 2;
            decision.action = g.near_post_code;
        } else if ((bits & g.stay_back) && within) {
            // A man already covering a team-mate keeps that cover, so thinking again does not swap
            // him a second time.
            if (!covered_teammate)
                replace_chosen_teammate(0, g.stay_back_high);
            decision.action = g.back_code;
            if (rank == 1) {
                const MATCH_PLAYER *advanced = opposition ? opposition->most_advanced_player : nullptr;
                int32_t f = advanced ? own(advanced->y) : own(centre_y);
                // The last man goes by the opponent furthest forward, but counts him as no further
                // up than 120 past halfway. He then stands a quarter of the way from that depth to
                // the goal attacked: with f at 400 and that goal line at 1000, (1000 + 1200) / 4 =
                // 550.
                f = std::min(f, own(centre_y) + 120);
                to_x = opposition ? opposition->get_attack_centre_x() : centre_x;
                to_y = (get_attacked_goal_line() + 3 * pitch(f)) / 4;
                decision.move_flags = 0x800;
            } else {
                get_formation_point(m.restart_x, m.restart_y, to_x, to_y, 1, 0);
                to_x = (centre_x + 2 * to_x) / 3;
                decision.move_flags = 0x20000;
                if (m.now - m.restart_ordered_tick > settle_ticks) {
                    // Marking may move the target, so the halfway limit and the distance test come
                    // after it.
                    if (MATCH_PLAYER *man = find_unmarked_opponent_near(to_x, to_y))
                        mark_for_set_piece(*man, 20, g.mark_code, to_x, to_y);
                }
                // He is held no deeper than 30 behind halfway, even if the man he marks has
                // dropped further.
                to_y = attacks_up ? std::max(to_y, centre_y - 30) : std::min(to_y, centre_y + 30);
                if (get_distance_to(to_x, to_y, false) >= 100)
                    decision.move_flags = 0x10010;
            }
        } else if (bits & (g.forward | g.stay_back)) {
            to_x = centre_x + random_between(-60, 60);
            to_y = in_front_of_attacked_line(180);
            decision.move_flags = 2;
            decision.action = g.forward_code;
        } else if ((bits & g.come_short) && taken) {
            if (keeps_throw_in_run()) {
                finish = false;
                return;
            }
            // Rows are direction, shortest and longest run, by rank. The right-hand directions
            // mirror the left ones, 50 and 310 for example, but the lengths are set separately for
            // each side.
            static constexpr int32_t table[2][3][3] = {
                {{50, 120, 149}, {150, 150, 199}, {80, 120, 179}},
                {{310, 120, 179}, {210, 120, 149}, {280, 150, 199}},
            };
            const int32_t short_rank = left ? throw_left_come_short_rank : throw_right_come_short_rank;
            // A man with another rank has no row and takes the place worked out above.
            if (short_rank >= 1 && short_rank <= 3) {
                const int32_t *row = table[left ? 0 : 1][short_rank - 1];
                come_short(row[0], 10, row[1], row[2], false);
                finish = false;
            }
        }
        return;
    }

    // The other side.
    const MATCH_PLAYER *wide_mid = manager ? (left ? manager->left_most : manager->right_most) : nullptr;
    if (taken && wide_mid == this) {
        block_throw((left ? 115 : 245) + (attacks_up ? 0 : 180));
        finish = false;
        return;
    }
    MATCH_PLAYER *out = team->out_of_position_player;
    if (out && out != this && !out->covered_by && !covered_teammate && current.action != ME_MOVE_TO_RECEIVE_THROW &&
        current.action != ME_CONTINUE_MOVE_TO_RECEIVE_THROW && roll_teamwork() != 0) {
        int32_t his_x = 0, his_y = 0;
        out->tactical_position_for(m.restart_x, m.restart_y, his_x, his_y, 1, 0, 0);
        const bool defensive = is_defensive_position();
        // A defensive man will go further, 350 instead of 250, to fill in for a central defender.
        const int32_t limit = defensive && out->is_central_defender() ? 350 : 250;
        if (get_distance(x, y, his_x, his_y) <= limit) {
            replace_teammate(out);
            // The stored place belongs to the role he has just left. It is dropped before
            // current_tactical_position_for is called below, so that the lookup works from the
            // role he took over.
            tactical_position_valid = 0;
            marking_target = nullptr;
            if (defensive)
                team->out_of_position_player = this;
        }
    }
    int32_t tactical_x = 0, tactical_y = 0;
    current_tactical_position_for(m.restart_x, m.restart_y, tactical_x, tactical_y, 0);
    to_x = tactical_x;
    to_y = tactical_y;
    MATCH_PLAYER *man = assigned_marker_target;
    // Judged by where the man's run ends, not where he is now.
    const auto heads_for_area = [](const MATCH_PLAYER &p) {
        return std::abs(p.end_y - p.get_attacked_goal_line()) < area_depth;
    };
    if (man && has_replanned(*man) && man->current.action == ME_MOVE_TO_RECEIVE_THROW && taken &&
        heads_for_area(*man) && man->marker_count == 0 &&
        (!is_central_defender() || get_distance(man->x, man->y, tactical_x, tactical_y) <= 199)) {
        mark_for_set_piece(*man, 0, ME_MOVE_TO_MARK_PLAYER, to_x, to_y);
        get_throw_in_mark(*man, to_x, to_y, false);
        return;
    }
    const bool counts_allow = manager && manager->own_central_defenders >= manager->opposing_central_attackers;
    if (man && has_replanned(*man) && man->is_in_play() && man->current.action != ME_MOVE_TO_RECEIVE_THROW &&
        man != ball_player && heads_for_area(*man) && man->marker_count == 0 &&
        std::abs(man->y - man->get_defended_goal_line()) > 450 && is_defender() && taken && counts_allow) {
        mark_for_set_piece(*man, 0, ME_MOVE_TO_STAND_OFF_PLAYER, to_x, to_y);
        get_throw_in_mark(*man, to_x, to_y, true);
        // A lower limit here, where the ordinary throw sets an upper one: with the throw at 600 he
        // stands at 350 or higher, while a throw at 200 gives -50 and leaves the mark's own depth.
        const int32_t f = std::max(own(to_y), std::min(own(m.restart_y) - 250, own(centre_y) - 30));
        to_y = pitch(f);
        return;
    }
    if (m.now - m.restart_ordered_tick > settle_ticks) {
        MATCH_PLAYER *late = find_man_to_mark(1);
        // Central defenders leave their place late only for a man sent forward. Both codes are
        // tested because the throwers' left is this side's right.
        if (late && has_replanned(*late) &&
            (!is_central_defender() || late->current.action == ME_ATT_THROW_LEFT_FORWARD ||
             late->current.action == ME_ATT_THROW_RIGHT_FORWARD)) {
            mark_for_set_piece(*late, 40, ME_MOVE_TO_MARK_PLAYER, to_x, to_y);
            decision.move_flags = taken ? 16 : 0x20000;
            return;
        }
    }
    // push_wing_back is called first for its effect on to_y. Wide defenders it leaves alone get a
    // least depth: 250 for a throw at 500, and 300 from 550 upwards.
    if (!push_wing_back(to_x, to_y) && is_defender() && !is_central_defender()) {
        const int32_t f = std::max(own(to_y), std::min(own(m.restart_y) - 250, 300));
        to_y = pitch(f);
    }
}
