// Zonal marking and cover: the opponent a zonal marker picks, the nearest man left
// unmarked, taking over the job of a team-mate drawn away and the test that names a side's
// player out of position.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Position words are bit sets, and these constants are masks over them. A player can hold bits
// from several groups at once, so the tests below combine a line of the team with a column of the
// pitch.
constexpr uint16_t back_flags = 0x6;
constexpr uint16_t defensive_midfield_flag = 0x8;
constexpr uint16_t left_flank = 0x80;
constexpr uint16_t left_centre = 0x100;
constexpr uint16_t middle_column = 0x200;
constexpr uint16_t right_centre = 0x400;
// Union of the three centre columns 0x100, 0x200 and 0x400; it has to change together with them.
constexpr uint16_t central_flags = 0x700;
constexpr uint16_t right_flank = 0x800;
constexpr uint16_t flank_flags = left_flank | right_flank;
constexpr uint16_t attacker_flags = 0x60;
// The mark a search gives in open play is kept this many ticks (twice as long after a
// lapse of anticipation).
constexpr int32_t search_hold_ticks = 4;
// Measured from the marking point after the wide man's additions, so a penalty alone can push an
// opponent out of reach.
constexpr int32_t search_reach = 300;
constexpr int32_t no_score = 100000;

// True when at least one of the bits is shared, not only when all of them are.
bool has(uint16_t flags, uint16_t bits)
{
    return (flags & bits) != 0;
}

// Needs a back bit and a centre column bit: 0x202 passes, 0x82 (a back on a flank) does not.
bool is_central_back(uint16_t flags)
{
    return has(flags, back_flags) && has(flags, central_flags);
}

bool marks_on(const MATCH_PLAYER &p, const MATCH_PLAYER &h)
{
    const int32_t code = p.current.action;
    return code >= 408 && code <= 410 && p.current.mark_index == static_cast<int8_t>(h.team_list_index);
}

} // namespace

// Scores the opponents by cost, starting from distance, and the lowest cost wins. Kind 0 is the
// positional search, which may reuse its last result and considers only unmarked men; other kinds
// measure from where he stands. The result is null when nobody gets under the limits, so callers
// must handle that.
MATCH_PLAYER *MATCH_PLAYER::find_man_to_mark(int32_t kind)
{
    if (!match || !team || !opposition)
        return nullptr;
    MATCH &m = *match;
    const MATCH_BALL *ball = m.balls[0];

    // 1. The situation.
    const int32_t bx = m.ball_x;
    const int32_t by = m.ball_y;
    const bool area = is_point_in_own_area(bx, by);
    bool danger = area || is_point_in_defensive_third(bx, by);
    // A ball nobody has, still on its plotted path, already counts as danger when the y of its
    // next bounce lies in the defensive third, so the tighter rules apply before it lands.
    if (!danger && ball && !m.ball_player && m.now <= ball->get_plot_end_tick())
        danger = is_point_in_defensive_third(bx, ball->get_y_at(ball->get_next_bounce_tick()));
    const bool deep = is_in_defensive_third();
    const bool restart = m.is_ball_dead(true);
    const MATCH_MANAGER *manager = team->manager;
    // Without a manager the side never counts as outnumbered.
    const bool outnumbered = manager && manager->own_central_defenders < manager->opposing_central_attackers;
    // A back with no centre column bit, or a defensive midfielder with a flank bit: 0x82 and 0x88
    // qualify, 0x202 does not.
    const bool wide_back = (has(position_flags, back_flags) && !has(position_flags, central_flags)) ||
                           (has(position_flags, defensive_midfield_flag) && has(position_flags, flank_flags));
    const bool wide_up = wide_back && attacks_up;
    const bool wide_down = wide_back && !attacks_up;

    // 2. The marking point.
    int32_t dx = x, dy = y;
    if (kind == 0) {
        const int32_t anticipation = roll_anticipation();
        const int32_t hold = search_hold_ticks + (anticipation == 0 ? search_hold_ticks : 0);
        // With a search made at tick 100, the current target is returned up to tick 103, or up to
        // 107 when the anticipation roll is 0. The roll is drawn anew on each call, and without a
        // target the search runs every time. This early return leaves the search tick alone, so
        // the hold does expire.
        if (m.now - hold < mark_search_tick && marking_target)
            return marking_target;
        int32_t tx = 0, ty = 0;
        get_tactical_position(tx, ty, 0);
        // Halfway between where he stands and his tactical spot: x 100 and a spot at 200 give 150.
        dx = (x + tx) / 2;
        dy = (y + ty) / 2;
    }

    MATCH_PLAYER *best_player = nullptr;
    int32_t best = no_score;
    for (MATCH_PLAYER *h : opposition->squad) {
        // 3. Who is not marked at all.
        if (!h || !h->is_on_pitch() || h->is_goalkeeper() || h == m.set_piece_taker ||
            h->current.action == ME_GET_TREATMENT_OFF_FIELD)
            continue;
        if (kind == 0) {
            if (h->marker_count != 0 || h == ball_player)
                continue;
            // Drops a man still in his own half when the restart point is nearer the goal he
            // attacks than he is, that is, a man behind the ball.
            if (h->is_in_own_half() && h->get_point_distance_to_attacked_goal(m.restart_x, m.restart_y) <
                                           h->get_distance_to_attacked_goal())
                continue;
        }
        // 4. Who is worth a look.
        if (!(h->marker_count < 2 || h == assigned_marker_target || ball_order < 2 || h == marking_target))
            continue;
        // In open play the present target is spared these zone tests, so a mark is not lost merely
        // because the man drops a little deeper. The assigned man escapes the first test but must
        // still be in his attacking zone.
        if (kind == 0 && !(h == marking_target && !restart)) {
            if (is_near_own_goal_line(m.restart_x, m.restart_y) && !h->is_in_attacking_third() &&
                h != assigned_marker_target)
                continue;
            if (!h->is_in_attacking_zone())
                continue;
        }
        // 5. How far he is from the marking point, a wide man measured level with it.
        int32_t c = 0;
        const bool special = h == assigned_marker_target || h->has_ball || h->is_intended_receiver ||
                             ball_player_order == 1 || marks_on(*this, *h);
        if (wide_up) {
            // Attacking up, his own goal is at low y. Taking the smaller y means an opponent
            // goalward of the marking point is judged on sideways distance alone: with the point
            // at (50, 200), a man at (90, 120) is measured from (50, 120), leaving a gap of 40. A
            // man upfield is measured in full, and the next lines add the y gap once more.
            c = h->get_distance_to(dx, std::min(h->y, dy), true);
            if (h->y > y && h->y > dy && !special)
                c += h->y - dy;
        } else if (wide_down) {
            // The mirror case: attacking towards low y, the larger y is the goalward side.
            c = h->get_distance_to(dx, std::max(h->y, dy), true);
            if (h->y < y && h->y < dy && !special && !h->is_in_attacking_third())
                c += dy - h->y;
        } else {
            c = h->get_distance_to(dx, dy, true);
        }
        if (c > search_reach)
            continue;
        // 6. Deep in his own end only the men near goal matter.
        if (danger && h->ball_distance > 150 && deep && c > 150 && !h->is_in_attacking_third())
            continue;
        // 7. The score.
        const int32_t hp = h->get_pressure();
        // The cost e moves away from the plain distance c from here on. Both are kept because
        // later steps compare them to see whether bonuses have made a man look closer than he is.
        int32_t e = c;
        // With the ball in his own area, men outside it cost more the better they are covered:
        // pressure 40 adds 40 for an unmarked man and 180 for a marked one.
        if (area && !h->is_in_attacking_area())
            e += h->marker_count > 0 ? 2 * hp + 100 : hp;
        if (outnumbered && is_central_back(position_flags) && h->marker_count == 0 &&
            has(h->position_flags, middle_column))
            e -= 100;
        // This bonus keeps him with his present man when another is only slightly better, so he
        // does not switch back and forth.
        if (h == marking_target)
            e -= 50;
        // 8. The man he is told to mark, a receiver, a man free before goal.
        const int32_t goal_distance = h->get_distance_to_attacked_goal();
        bool settled = false;
        if (c < 200 || h == marking_target || h == assigned_marker_target) {
            // When the side is outnumbered the assigned man loses this bonus, and the central back
            // may pick up whoever is free instead. A settled man also skips step 9 with its
            // cut-off and its larger adjustments.
            if ((!outnumbered && h == assigned_marker_target) || h->is_intended_receiver) {
                e -= 100;
                settled = true;
            } else if (goal_distance < 150 && hp < 30) {
                e -= 100;
                settled = true;
            }
        }
        // 9.
        if (!settled) {
            if (kind != 0) {
                // The limit is 200 until a very good mark exists; with best at -150 it tightens to
                // 150.
                if (e > std::min(best + 300, 200))
                    continue;
                // Discourages joining a crowd: pressure 60 with three opponents near adds 60 * 2 *
                // 10 / 6 = 200.
                if (h->marker_count > 0 && h != marking_target && h->opponents_near > 1)
                    e += hp * (h->opponents_near - 1) * 10 / 6;
            } else if (h->is_in_attacking_third() && hp < 20) {
                // A free man near goal becomes very cheap: distance 200 and pressure 10 take off
                // 200 * 30 / 10 = 600. Beyond 400 from goal the sign turns and the term becomes a
                // cost.
                e -= (400 - goal_distance) * (40 - hp) / 10;
            }
        }
        // 10. A central defender keeps to the middle.
        if (is_central_back(position_flags) && h->is_x_wide_of_area(h->x))
            e += h->is_in_attacking_area() || h == ball_player ? 50 : h == assigned_marker_target ? 150 : 250;
        if (danger && h->marker_count > 0)
            e += goal_distance / 2 - 50;
        if (h == ball_player && !goal_side && !is_marking_code(current) && std::abs(y - h->y) > 60)
            e += 100 * h->marker_count + 100;
        // 11. The choice.
        const bool through = h == ball_player && h->through_on_goal;
        const bool receiving_mark = h == marking_target && h->is_intended_receiver;
        if (best_player) {
            // A later man may be up to 80 dearer at this point, but after the pressure adjustment
            // he must be strictly cheaper than the best so far. On a tie the earlier man in the
            // squad list stays.
            if (e >= best + 80)
                continue;
            if (hp >= 30) {
                // Takes back half of the bonuses of a well covered, distant man. With pressure
                // 100, e 120 and c 240 the cost becomes 30 + 180 = 210, over the limit of 200
                // unless he is through on goal with the ball.
                if (hp > 80 && h != assigned_marker_target && e < c && c > 200 && !receiving_mark)
                    e = (15 * hp - 1200) / 10 + (e + c) / 2;
            } else {
                e += hp - 30;
            }
            if ((e > 200 && !through) || e >= best)
                continue;
        } else {
            if (hp > 50 && h != assigned_marker_target && !receiving_mark) {
                if (c < e || c <= 200) {
                    // Flank bits follow the direction of play, so they swap with attacks_up. Here
                    // right_side stands for the high x side of the pitch, which lets the test
                    // below recognise an opponent infield of a wide back.
                    const bool right_side = attacks_up ? has(position_flags, right_flank) : has(position_flags, left_flank);
                    const bool left_side = attacks_up ? has(position_flags, left_flank) : has(position_flags, right_flank);
                    const bool wide_man = has(position_flags, back_flags) && !has(position_flags, central_flags);
                    if (wide_man && ((right_side && h->x < dx) || (left_side && h->x > dx)))
                        e = (e + c + std::abs(h->x - dx) / 2) / 2 + (15 * hp - 750) / 10;
                } else {
                    e = (15 * hp - 750) / 10 + (e + c) / 2;
                }
            } else if (hp < 30) {
                e += hp - 30;
            }
            // The first candidate must pass the limit as well, which is why the search can end
            // with no man at all.
            if (e > 200 && !through)
                continue;
        }
        best_player = h;
        best = e;
    }
    // 12.
    mark_search_tick = m.now;
    return best_player;
}

// Takes the closest opponent without a marker, with no limit on distance. Men in their own
// defensive third are left out, and the result is null when nobody qualifies.
MATCH_PLAYER *MATCH_PLAYER::find_unmarked_opponent_near(int32_t at_x, int32_t at_y)
{
    if (!match || !opposition)
        return nullptr;
    MATCH_PLAYER *nearest = nullptr;
    int32_t best = 0;
    for (MATCH_PLAYER *h : opposition->squad) {
        if (!h || !h->is_on_pitch() || h->is_goalkeeper() || h == match->set_piece_taker ||
            h->current.action == ME_GET_TREATMENT_OFF_FIELD || h->marker_count != 0 || h->is_in_defensive_third())
            continue;
        int32_t d = h->get_distance_to(at_x, at_y, true);
        if (h == marking_target)
            d -= 50;
        // The null test has to come first: best starts at 0 and means nothing until a man is held,
        // and the bonus can make d negative.
        if (!nearest || d < best) {
            nearest = h;
            best = d;
        }
    }
    return nearest;
}

// ---- Taking over a team-mate's job

void MATCH_PLAYER::replace_teammate(MATCH_PLAYER *mate)
{
    // Asking again for the same mate changes nothing, so the saved position and man stay as they
    // were.
    if (!mate || mate == covered_teammate)
        return;
    // A man already doing another's job hands it back first, so that what he keeps for his
    // return is his own position and man, never the job he was doing.
    if (MATCH_PLAYER *earlier = covered_teammate) {
        // Cleared only if the link still points here, since another player may have taken over the
        // same mate in the meantime.
        if (earlier->covered_by == this)
            earlier->covered_by = nullptr;
        position_flags = saved_position_flags;
        assigned_marker_target = saved_marker_target;
        covered_teammate = nullptr;
    }
    covered_teammate = mate;
    mate->covered_by = this;
    // His own job must be saved before the next two lines overwrite it. The mate's current flags
    // are copied, so a mate who is himself covering passes on the borrowed job.
    saved_position_flags = position_flags;
    saved_marker_target = assigned_marker_target;
    position_flags = mate->position_flags;
    assigned_marker_target = mate->assigned_marker_target;
}

void MATCH_PLAYER::replace_chosen_teammate(uint32_t instruction_mask, uint32_t instruction_mask_high)
{
    // When nobody suits, the chooser returns this player. He then hands back any earlier job and
    // is recorded as covering himself, which is why other code compares these links with this.
    replace_teammate(choose_teammate_to_replace(instruction_mask, instruction_mask_high));
}

// Rates each eligible team-mate and returns the highest, the earlier in the squad list on a tie,
// or this player when there is none; never null.
MATCH_PLAYER *MATCH_PLAYER::choose_teammate_to_replace(uint32_t instruction_mask, uint32_t instruction_mask_high)
{
    // A stay-forward instruction asks for the men who are not told to go up as well.
    const bool stay_forward = (instruction_mask & (0x20000 | 0x4)) != 0;
    if (!stay_forward && is_central_back(position_flags))
        return this;
    if (!team || !match)
        return this;
    const MATCH &m = *match;
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    const uint64_t asked = uint64_t(instruction_mask) | (uint64_t(instruction_mask_high) << 32);
    // Left wins when several columns are set, and a player with neither left nor middle bits is
    // treated as a right-sided man.
    const bool own_left = has(position_flags, left_flank | left_centre);
    const bool own_middle = has(position_flags, middle_column) && !own_left;
    const MATCH_MANAGER *manager = team->manager;
    // At 150 the middle man beats even the defender on the player's own side, who rates 100; at 50
    // he falls between that man and the far one, who rates 10.
    const int32_t middle_value = manager && manager->back_line_setting == 1 ? 150 : 50;
    // The Default choice of the group the stay-forward bit belongs to: corners or free kicks.
    const uint64_t default_bit = (instruction_mask & 0x20000) ? 0x8000 : 0x1;

    // The table of a central defender by his column against the player's own.
    const auto central_rating = [&](uint16_t flags, int32_t middle) {
        const bool in_left_centre = has(flags, left_centre);
        const bool in_middle = has(flags, middle_column) && !in_left_centre;
        if (own_middle)
            return in_middle ? 100 : 50;
        if (in_middle)
            return middle;
        if (in_left_centre)
            return own_left ? 100 : 10;
        return own_left ? 10 : 100;
    };

    MATCH_PLAYER *chosen = nullptr;
    // Starting below zero lets a man rated 0 be chosen as a last resort.
    int32_t best = -1;
    for (MATCH_PLAYER *s : team->squad) {
        if (!s || s == this || s->covered_by || s->is_goalkeeper() || !s->is_in_play())
            continue;
        const bool carries = (s->set_piece_instructions & asked) != 0;
        // A man with the instruction whose rank falls within the stay-back count is passed over,
        // unless he is taking the restart within 450 of the goal attacked.
        if (carries && s->get_stay_back_rank() >= 1 && s->get_stay_back_rank() <= team->stay_back_count) {
            const bool taking_near_goal = s == m.set_piece_taker &&
                                          s->get_point_distance_to_attacked_goal(m.restart_x, m.restart_y) <= 450;
            if (!taking_near_goal)
                continue;
        }
        const uint16_t flags = s->position_flags;
        int32_t rating = 0;
        // Men without the instruction are rated as defenders only when no stay-forward bit is
        // asked for. Otherwise only certain forwards get a rating, and the rest keep 0 but remain
        // in the running.
        if (carries || !stay_forward) {
            if (is_central_back(flags)) {
                rating = central_rating(flags, middle_value);
            } else if (has(flags, back_flags)) {
                const bool same_flank = own_left ? has(flags, left_flank) : !own_middle && has(flags, right_flank);
                rating = same_flank ? 5 : 2;
            } else if (has(flags, defensive_midfield_flag)) {
                rating = has(flags, central_flags) ? 1 : 0;
            } else {
                continue;
            }
        } else if (has(flags, 0x40) && has(flags, central_flags) && !(s->set_piece_instructions & default_bit)) {
            // A forward left up front is rated like a central defender.
            rating = central_rating(flags, 50);
        }
        if (rating > best) {
            best = rating;
            chosen = s;
        }
    }
    return chosen ? chosen : this;
}

// Records this player as the side's man out of position. It only ever sets the record and never
// clears it, so a caller has to reset it.
void MATCH_PLAYER::check_out_of_position()
{
    if (!match || !team)
        return;
    const MATCH &m = *match;
    MATCH_PLAYER *recorded = team->out_of_position_player;
    if (own_side_in_possession || (covered_by && covered_by != this) || recorded == this || is_in_defensive_third() ||
        has(position_flags, attacker_flags) || has(alt_position_flags, attacker_flags))
        return;
    const bool back = has(position_flags, back_flags);
    const bool wide_holding = has(position_flags, defensive_midfield_flag) && has(position_flags, flank_flags);
    // A recorded central back is never displaced, while a recorded wide man can be replaced by a
    // later call.
    if (!(back || wide_holding) || (recorded && is_central_back(recorded->position_flags)))
        return;
    // While he covers, position_flags holds the borrowed job, so his own role has to be read from
    // the saved flags.
    if (covered_teammate && covered_teammate != this && is_central_back(saved_position_flags)) {
        team->out_of_position_player = this;
        return;
    }
    int32_t tx = 0, ty = 0;
    get_tactical_position(tx, ty, 0);
    // A back is judged against the height of the defensive line rather than the y of his tactical
    // spot.
    if (back)
        ty = team->defensive_line_y;
    const int32_t c = get_distance_to(tx, ty, false);
    if (next_decision_tick > m.now + 1 && !may_decide_early && c > 150) {
        team->out_of_position_player = this;
        return;
    }
    // Goal side he is allowed up to 300 from his spot, otherwise 200. Inside that range only the
    // case below can still record him.
    if (c < 301 && (goal_side || c < 201)) {
        const MATCH_MANAGER *manager = team->manager;
        // With three or more central defenders only the middle column counts as the centre, so the
        // outer two may follow the ball wide.
        const bool in_the_centre = manager && manager->own_central_defenders > 2 ? has(position_flags, middle_column)
                                                                                   : has(position_flags, central_flags);
        const MATCH_PLAYER *b = ball_player;
        const bool marking_ball_player = b && is_marking_code(current) &&
                                         current.mark_index == static_cast<int8_t>(b->team_list_index);
        if (back && in_the_centre && is_wide_of_area() && marking_ball_player && c >= 100 && !recorded)
            team->out_of_position_player = this;
        return;
    }
    team->out_of_position_player = this;
}
