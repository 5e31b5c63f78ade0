// Where a player stands to keep his side's shape: the point his tactic gives for the grid
// cell of a reference point, that point bent by his role, his mentality and the state of
// play, whether he plays as if his side has the ball, and his place among those who stay
// back at a restart.
#include "match/match_player.h"

#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactics.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The low bits name the line a man plays in, from 0x1 for the keeper up to 0x40 for a forward, and
// 0x80 to 0x800 his place across the pitch. The group masks overlap: 0x20 lies in both
// midfield_flags and attacker_flags, so an attacking midfielder passes either test, and the order
// of the tests decides which rule he gets.
constexpr uint16_t keeper_flag = 0x1;
constexpr uint16_t sweeper_flag = 0x2;
constexpr uint16_t back_flags = 0x6;
constexpr uint16_t defensive_midfield_flag = 0x8;
constexpr uint16_t midfield_flags = 0x38;
constexpr uint16_t outer_midfield_flags = 0x30;
constexpr uint16_t attacking_midfield_flag = 0x20;
constexpr uint16_t forward_bit = 0x40;
constexpr uint16_t attacker_flags = 0x60;
constexpr uint16_t left_flank = 0x80;
constexpr uint16_t central_flags = 0x700;
constexpr uint16_t right_flank = 0x800;
constexpr uint16_t flank_flags = left_flank | right_flank;

// A grid point is held on a scale of 0-120 in each direction.
constexpr int32_t grid_scale = 120;
constexpr int32_t grid_columns = 3;
constexpr int32_t grid_rows = 4;
// A row is dropped for every 15 the opposing attack's pace is ahead of the defence's.
constexpr int32_t pace_step = 15;
constexpr int32_t free_kick_hold = 400;
constexpr int32_t lane_offset = 40;
constexpr int32_t area_half_width = 220;
constexpr int32_t edge_margin = 60;
constexpr int32_t jitter_reach = 20;
// A goal kick in flight still shapes the side for this many ticks.
constexpr int32_t goal_kick_ticks = 8;
constexpr int32_t zone_depth = 450;

// True when at least one of the bits is shared; a group mask such as 0x700 need not match in full.
bool has(uint16_t flags, uint16_t bits)
{
    return (flags & bits) != 0;
}

int32_t goals_total(const MATCH_TEAM *side)
{
    return side ? side->goals + side->carried_goals : 0;
}

// The goals that count as away goals: those scored at the other side's ground.
int32_t away_tally(const MATCH_TEAM *side)
{
    return !side ? 0 : side->at_home ? side->goals : side->carried_goals;
}

// Reads the flags straight through the pointer, so the caller must have checked that there is a
// match.
bool in_shoot_out(const MATCH *match)
{
    return (match->state_flags & (match_states::shoot_out | match_states::shoot_out_running)) != 0;
}

} // namespace

// ---- The formation grid

void MATCH_PLAYER::get_formation_point(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y,
                                       uint8_t in_possession, uint8_t own_role)
{
    // Without a match, a manager or his tactics there is no grid to read, so the reference point
    // itself is handed back and the caller still gets a usable position.
    const MATCH_MANAGER *own_manager = team ? team->manager : nullptr;
    const TACTICS *tactics = own_manager ? own_manager->get_tactics() : nullptr;
    if (!match || !tactics) {
        out_x = ref_x;
        out_y = ref_y;
        return;
    }
    const MATCH &m = *match;
    const int32_t width = std::max(pitch_max_x, 1);
    const int32_t length = std::max(pitch_max_y, 1);

    // The grid is kept for a side attacking towards the far goal line.
    const int32_t rx = attacks_up ? ref_x : pitch_max_x - ref_x;
    const int32_t ry = attacks_up ? ref_y : pitch_max_y - ref_y;
    // Three columns across and four rows from his own goal: a reference at half the length falls
    // in row 2, one at three quarters in row 3. A point right on the far edge gives column 3 or
    // row 4, one past the end, and one off the pitch can be negative. The clamp further down must
    // stay before the table is read.
    int32_t column = rx * grid_columns / width;
    int32_t row = ry * grid_rows / length;

    // Before the clock starts the side stands on its grid as it is.
    if (m.now != 0) {
        const bool restart = m.is_ball_dead(true);
        const MATCH_MANAGER *other_manager = opposition ? opposition->manager : nullptr;
        const int32_t mentality = own_manager->attacking_bias;
        if (!in_possession) {
            if (!(team_instructions & 0x10000) && !restart) {
                // The pace sums and the allowance are the load figures of the managers'
                // briefings: his defence's pace, the opposing attack's and his pressure figure.
                namespace figure = set_piece_figure;
                // The shortfall of his defence's pace, with the pressure figure added to the
                // attack's, is turned into rows. With defence 100, attack 120 and margin 15 it is
                // 35, and 35 / 15 drops two rows; a shortfall under 15 drops none, and two is the
                // most.
                const int32_t defence = own_manager->set_piece_figures[figure::defensive_pace];
                const int32_t attack = other_manager ? other_manager->set_piece_figures[figure::attacking_pace] : 0;
                const int32_t margin = own_manager->set_piece_figures[figure::pressure];
                int32_t drop = 0;
                if (defence < attack + margin)
                    drop = std::min((attack + margin - defence) / pace_step, 2);
                if (drop > 0) {
                    // A side that is ahead, or whose mentality is above 5, gives up one row at
                    // most.
                    const int32_t mine = goals_total(team);
                    const int32_t theirs = goals_total(opposition);
                    if (mentality > 5 || mine > theirs)
                        drop = std::min(drop, 1);
                    else if (team->counts_away_goals() && mine == theirs && away_tally(team) > away_tally(opposition))
                        drop = std::min(drop, 1);
                    row = std::max(0, row - drop);
                }
            }
        } else if ((mentality > 18 || own_manager->chasing_game) && !restart) {
            // One row further up, so that his place is read as though the ball were nearer the
            // goal attacked; the last row stays the last.
            row = std::min(row + 1, grid_rows - 1);
        } else if (m.data_version >= 103 && row > 1 && (instructions2 & 0x20) && !restart) {
            // Since the row must already be above 1, this moves a man from row 2 to row 3 and
            // leaves the side's own half of the grid alone.
            row = std::min(row + 1, grid_rows - 1);
        }
    }
    column = std::clamp(column, 0, grid_columns - 1);
    row = std::clamp(row, 0, grid_rows - 1);

    // A man standing in for a team-mate reads that man's slot in the tactics. With own_role set he
    // keeps his own slot, and the links between the two men are left untouched.
    int32_t slot = formation_slot;
    MATCH_PLAYER *covered = covered_teammate;
    if (covered && !own_role) {
        // While the covered man is in one of these three states his slot is used and nothing else
        // changes.
        const uint8_t status = covered->pitch_status;
        if (status == pitch_statuses::on_pitch || status == pitch_statuses::injured_on_pitch || status == 7) {
            slot = covered->formation_slot;
        } else {
            // The man he covered has left the play: he takes back his own job and covers
            // whoever fits now.
            covered->covered_by = nullptr;
            // His own marker and flags must be back in place before a new man is chosen and before
            // they are saved again below. Otherwise the departed man's job would be saved as his
            // own and could not be undone. It also means that asking for a formation point can
            // change the state of this player and of two others.
            assigned_marker_target = saved_marker_target;
            position_flags = saved_position_flags;
            covered_teammate = nullptr;
            const bool corner = m.restart_kind == restart_kinds::corner || m.restart_kind == 9;
            MATCH_PLAYER *chosen = choose_teammate_to_replace(corner ? 0x6000000 : 0x300, 0);
            // With nobody to stand in for he covers himself: both links point to him, the saved
            // and copied values are equal, and the slot is his own. A set covered_teammate
            // therefore does not prove that he is standing in; it has to be compared with this as
            // well, as step 9 of the tactical position does.
            if (!chosen)
                chosen = this;
            covered_teammate = chosen;
            chosen->covered_by = this;
            saved_position_flags = position_flags;
            saved_marker_target = assigned_marker_target;
            position_flags = chosen->position_flags;
            assigned_marker_target = chosen->assigned_marker_target;
            slot = chosen->formation_slot;
        }
    }

    // Each slot holds separate points for having the ball and for not having it, one for each cell
    // of the grid.
    const PLAYER_TACTICS &grid = tactics->get_player_tactics(slot);
    const TACTICS_POSITIONS &entry =
        grid.positions[PLAYER_TACTICS::get_position_entry(in_possession ? 1 : 0, column, row)];
    // Multiplied before it is divided, to keep the precision of whole numbers: an entry of 90 on a
    // length of 1200 gives 900.
    int32_t at_x = entry.x * pitch_max_x / grid_scale;
    int32_t at_y = entry.y * pitch_max_y / grid_scale;

    // Defending a free kick in midfield nobody stands further back than 400 behind it.
    if (!in_possession && (row == 1 || row == 2) && !has(position_flags, keeper_flag) &&
        m.is_free_kick_after_foul())
        at_y = std::max(at_y, ry - free_kick_hold);

    // Up to here the point is in the grid's frame, attacking towards the far goal line, as is ry
    // in the free-kick rule above. From here on it is in pitch coordinates, so a rule that uses rx
    // or ry has to come before this.
    if (!attacks_up) {
        at_x = pitch_max_x - at_x;
        at_y = pitch_max_y - at_y;
    }

    // A central attacker leans towards the flank the ball player attacks down.
    const MATCH_PLAYER *b = ball_player;
    if (in_possession && row > 1 && has(attacking_position_flags, attacker_flags) &&
        has(position_flags, central_flags) && b && b->is_x_wide_of_area(b->x)) {
        // The grid's x is replaced, not adjusted. Attacking up, a man with 0x100 starts 40 below
        // the centre, one with 0x200 on it and the rest 40 above. With the ball player on the low
        // side he shifts another 40 that way, to 80 below. If the ball player is a forward who
        // also has 0x100 he shifts 40 more, to 120, which leaves that man room.
        const int32_t toward_low = attacks_up ? -lane_offset : lane_offset;
        if (attacking_position_flags & 0x100)
            at_x = centre_x + toward_low;
        else if (attacking_position_flags & 0x200)
            at_x = centre_x;
        else
            at_x = centre_x - toward_low;
        // Low and high are taken in the ball player's own direction of attack; exactly on the
        // centre neither holds and the lean is left out.
        const bool low = b->attacks_up ? b->x < centre_x : b->x > centre_x;
        const bool high = b->attacks_up ? b->x > centre_x : b->x < centre_x;
        const bool b_attacker = has(b->position_flags, forward_bit);
        if (low) {
            at_x += toward_low;
            if (b_attacker && (b->position_flags & 0x100))
                at_x += toward_low;
        } else if (high) {
            at_x -= toward_low;
            if (b_attacker && (b->position_flags & 0x400))
                at_x -= toward_low;
        }
    }
    out_x = at_x;
    out_y = at_y;
}

// ---- The tactical position

int32_t MATCH_PLAYER::get_mentality_level() const
{
    // The counter-attack overrides his personal instructions. After it the first bit found
    // decides, 0x800000 handing the choice to the manager, with 10 when there is none. Having no
    // bit set gives 20, the same as the counter-attack, not the neutral 10.
    if (team && team->counter_attacking)
        return 20;
    if (instructions & 0x800000)
        return team && team->manager ? team->manager->attacking_bias : 10;
    if (instructions & 0x40000)
        return 1;
    if (instructions & 0x80000)
        return 5;
    if (instructions & 0x100000)
        return 10;
    if (instructions & 0x200000)
        return 15;
    return 20;
}

// The kind of restart picks which of his ranks applies: kinds 9 and 10 share the corner's,
// throw-ins have one for each side, and everything else, having no match included, uses the
// free-kick rank.
int32_t MATCH_PLAYER::get_stay_back_rank() const
{
    if (!match)
        return free_kick_stay_back_rank;
    const int32_t kind = match->restart_kind;
    if (kind == restart_kinds::corner || kind == 9 || kind == 10)
        return corner_stay_back_rank;
    if (kind == restart_kinds::throw_in || kind == restart_kinds::throw_in_into_area) {
        const int32_t spot = match->restart_x;
        const bool left = attacks_up ? spot < centre_x / 2 : spot > centre_x * 3 / 4;
        return left ? throw_left_stay_back_rank : throw_right_stay_back_rank;
    }
    return free_kick_stay_back_rank;
}

// Each step bends the depth left by the one before, so moving a step changes the result even where
// its own rule stays the same. Steps 1 and 6 can return early, and the keeper leaves before the
// jitter. Several steps roll his ability or draw a random number, so two calls with the same
// arguments may give different points.
void MATCH_PLAYER::tactical_position_for(int32_t ref_x, int32_t ref_y, int32_t &out_x, int32_t &out_y,
                                         uint8_t in_possession, uint8_t own_role, uint8_t no_depth_cap)
{
    if (!match || !team) {
        out_x = ref_x;
        out_y = ref_y;
        return;
    }
    MATCH &m = *match;
    const MATCH_MANAGER *manager = team->manager;
    const bool chasing = manager && manager->chasing_game;
    const bool under_pressure = manager && manager->under_pressure;

    // The rules are worked in his own frame: his own goal line at 0, forward growing.
    const auto own = [this](int32_t pitch_y) { return attacks_up ? pitch_y : pitch_max_y - pitch_y; };
    // The same mirroring undoes itself, so this turns a depth back into a pitch coordinate:
    // attacking down a pitch of 1200, y 1000 is depth 200 and depth 200 is y 1000. Only y is
    // turned; at_x stays in pitch coordinates throughout.
    const auto pitch = [this](int32_t own_y) { return attacks_up ? own_y : pitch_max_y - own_y; };
    const int32_t top = pitch_max_y;
    const int32_t half = own(centre_y);
    const int32_t line = own(team->defensive_line_y);
    // The other side's line is turned into this player's frame too, so it can be compared and
    // averaged with his own side's; without an opposition it lies at the far goal line.
    const int32_t other_line = opposition ? own(opposition->defensive_line_y) : top;
    // These copies are taken before the grid lookup, which may give him another man's
    // position_flags; such a change shows from the next call on.
    const uint16_t flags = position_flags;
    const uint16_t deeper = defending_position_flags;
    const bool keeper = has(flags, keeper_flag);
    const bool back = has(flags, back_flags);
    const bool sweeper = has(flags, sweeper_flag);
    const bool central = has(flags, central_flags);
    const bool midfielder = has(flags, midfield_flags);
    const bool restart = m.is_ball_dead(true);
    const bool throw_in = m.is_throw_in();
    MATCH_PLAYER *on_ball = ball_player;

    // 1. While a keeper has the ball or kicks it out, the outfield shape is built around
    // the middle of the pitch.
    const MATCH_BALL *ball = m.balls[0];
    const bool in_flight = !m.ball_player && ball && m.now <= ball->get_plot_end_tick();
    // The last passer still being the last man to have had the ball means that no one else has had
    // it since the kick, so the shape is given up at the next touch even inside the eight ticks.
    const bool goal_kick_flight = in_flight && m.last_passer && m.last_passer == m.last_ball_player &&
                                  m.last_kick_code == ME_GOAL_KICK && ball->plot_start_tick > m.now - goal_kick_ticks;
    if (!keeper && (m.is_goal_kick_or_own_area_free_kick() || m.keeper_has_ball() || goal_kick_flight)) {
        int32_t gx = 0, gy = 0;
        // Both sides read the points meant for having the ball, at the middle of the pitch's
        // length; the blends below are what tell them apart.
        get_formation_point(m.restart_x, centre_y, gx, gy, 1, own_role);
        gy = own(gy);
        int32_t at_x = 0, at_y = 0;
        if (!in_possession) {
            // The weights of the depth blends add up to less than the divisor, so each line stands
            // deeper than a plain average. With halfway at 600, a back whose grid depth is 300
            // goes to (1800 + 600) / 6 = 400, a midfielder at 600 to 514 and a forward at 900 to
            // 675.
            at_x = (centre_x + 3 * gx) / 4;
            if (back) {
                at_y = (3 * half + 2 * gy) / 6;
            } else if (midfielder) {
                at_y = (3 * half + 3 * gy) / 7;
                if (const MATCH_PLAYER *man = assigned_marker_target) {
                    // He aims 20 nearer his own goal than where his man is heading, but may leave
                    // his place in the shape by no more than 60 either way to do so.
                    const int32_t goal_side_of_him = own(man->end_y) - 20;
                    at_y = std::clamp(goal_side_of_him, at_y - edge_margin, at_y + edge_margin);
                }
            } else {
                at_y = (3 * half + 4 * gy) / 8;
            }
            // Before the jitter he is not left deeper than the reference point while that is
            // within 350 of his goal: a reference at 200 gives a floor of 200, one at 500 a floor
            // of 350.
            at_y = std::max(at_y, std::min(own(ref_y), 350));
        } else {
            // With the ball the blends differ by role again: with halfway at 600, a back at grid
            // depth 300 goes to 325, a central midfielder at 600 to 471 and a forward at 900 to
            // 656.
            at_x = gx;
            if (back)
                at_y = (5 * gy + 4 * half) / 12;
            else if (has(flags, outer_midfield_flags) && has(flags, flank_flags))
                at_y = (4 * half + 8 * gy) / 15;
            else if (midfielder)
                at_y = (7 * gy + 4 * half) / 14;
            else
                at_y = (9 * gy + 4 * half) / 16;
            if (back && !central)
                at_y += 30;
            // Men ahead of the holding midfield go at most 150 beyond where they stand now, so
            // they move up by stages instead of setting off for a distant point at once.
            if (!has(flags, keeper_flag | back_flags | defensive_midfield_flag))
                at_y = std::min(at_y, own(y) + 150);
        }
        at_x += random_between(-jitter_reach, jitter_reach);
        at_y += random_between(-jitter_reach, jitter_reach);
        out_x = at_x;
        out_y = pitch(at_y);
        return;
    }

    // 2. On the counter-attack the reference moves to the goal attacked.
    const int32_t level = get_mentality_level();
    int32_t f = ref_y;
    if (in_possession && team->counter_attacking && !keeper && !(back && central)) {
        // The keeper and central backs keep the real reference and stay home. A full-back not
        // chasing the game joins only when the reference is near the goal: the level is 20 on the
        // counter, so that means within 300.
        const int32_t attacked = get_attacked_goal_line();
        if (!back || chasing)
            f = attacked;
        else
            f = std::abs(ref_y - attacked) >= 15 * level ? ref_y : attacked;
    }

    // 3. His grid point.
    int32_t at_x = 0, grid_y = 0;
    // grid_y keeps the plain grid depth for step 5b, while at_y is the value the later steps bend.
    get_formation_point(ref_x, f, at_x, grid_y, in_possession, own_role);
    const int32_t fy = own(f);
    grid_y = own(grid_y);
    int32_t at_y = grid_y;

    // 4. With a team-mate on the ball going down a flank, men near the goal come inside and
    // central midfielders hold nearer their line.
    if (in_possession && on_ball && on_ball != this && !restart) {
        // Where the ball player is heading counts, not where he is; within 100 of the centre is
        // the middle, and nobody is shifted.
        const int32_t gx = on_ball->end_x;
        const bool down_the_middle = std::abs(gx - centre_x) < area_half_width && std::abs(gx - centre_x) < 100;
        if (!down_the_middle) {
            if (own(y) > top - zone_depth) {
                // Two thirds of the way to the centre: from x 100 with the centre at 400 he goes
                // to 300. His depth is then drawn afresh between his grid depth and the goal line,
                // which spreads the men in front of goal.
                at_x = (at_x + 2 * centre_x) / 3;
                at_y = random_between(at_y - 1, top);
            }
            if (keeper || sweeper || !has(flags, 0x4)) {
                if (midfielder && central) {
                    // Midway between ball and defensive line, plus 150: with the ball at 900 and
                    // the line at 500 he goes no further than 850. While the ball is within 350 of
                    // halfway he is drawn in closer still, half the way to the centre and half the
                    // way to the line.
                    at_y = std::min(at_y, (fy + line) / 2 + 150);
                    if (!restart && std::abs(fy - half) < 350) {
                        at_x = (centre_x + at_x) / 2;
                        at_y = (at_y + std::min(half, line)) / 2;
                    }
                }
            } else {
                // The other backs do not go ahead of the ball in this case, except that a ball
                // deep in their own half still lets them up to 30 short of halfway.
                at_y = std::min(at_y, std::max(fy, half - 30));
            }
        }
    }

    // 5. Full-backs in normal play.
    if (back && !central && (m.state_flags & match_states::timed_play)) {
        // Too few central defenders for the attackers facing them keeps the full-backs at home,
        // unless the side is chasing the game; being under pressure keeps them there even then.
        const bool outnumbered =
            manager && manager->own_central_defenders < manager->opposing_central_attackers && !chasing;
        if (outnumbered || under_pressure) {
            at_y = std::min(at_y, half - 30);
        } else if (throw_in && fy > top - zone_depth && std::abs(at_x - ref_x) < 200) {
            // The gain shrinks as the throw gets nearer the goal: with the ball at 900 he goes up
            // by 250 - 90 = 160, but not past the ball.
            at_y = std::min(at_y - fy / 10 + 250, fy);
        } else if (on_ball && on_ball != this && std::abs(on_ball->x - centre_x) >= area_half_width &&
                   (((on_ball->position_flags & right_flank) && (flags & right_flank)) ||
                    ((on_ball->position_flags & left_flank) && (flags & left_flank)))) {
            // He backs up a team-mate on his own flank, no more than 100 behind him, though being
            // further forward already is left alone.
            at_y = std::max(at_y, own(on_ball->y) - 100);
        }
    }

    // 5b. Deep in his own half with the ball out on the other flank he tucks in towards
    // the far post.
    if (!in_possession && !throw_in && grid_y < 300 && fy < 350 && std::abs(ref_x - centre_x) > 200 &&
        ((x < centre_x) != (ref_x < centre_x)) && x != centre_x)
        at_x = (at_x + get_far_post_x()) / 2;

    // 6. The goalkeeper.
    if (keeper) {
        // Directions are those of the pitch while at_y is in his own frame, so the y part changes
        // sign when he attacks down. The step is added to the grid point, not to where he stands.
        const auto move = [&](int16_t towards, int32_t length) {
            at_x += direction_offset_x(towards, length);
            at_y += attacks_up ? direction_offset_y(towards, length) : -direction_offset_y(towards, length);
        };
        const bool set_piece = m.is_attacking_free_kick() || m.is_penalty() || m.is_corner_or_wide_free_kick();
        if (in_shoot_out(&m) || set_piece) {
            if (m.is_attacking_free_kick() && !in_possession) {
                const int32_t p = std::max(1, match_positioning);
                const int32_t counter = ((m.now % 5) + 5) % 5;
                // The spot of the kick fixes one side of the test and the tick the other, so he
                // takes this place on some ticks out of five. With positioning 10 and ref_x 303
                // the remainder is 3, and ticks 0, 1 and 2 of the five qualify. The doubled
                // remainders keep negative values in range.
                if (counter < ((ref_x % p) + p) % p) {
                    const int32_t behind = get_behind_own_goal_y();
                    const int16_t towards = get_direction(centre_x, behind, ref_x, f);
                    // He stands 25 along the line from behind the middle of his goal to the ball.
                    // This point is already in pitch coordinates, so it is returned without being
                    // turned back.
                    out_x = centre_x + direction_offset_x(towards, 25);
                    out_y = std::clamp(behind + direction_offset_y(towards, 25), 0, pitch_max_y);
                    return;
                }
            }
        } else if (!in_possession || (fy < 300 && !m.ball_player)) {
            const int16_t towards = get_direction_to(ref_x, f);
            if (!on_ball || !on_ball->is_in_attacking_corner_zone()) {
                // He comes off his grid point by a tenth of the distance to the ball: 40 for one
                // 400 away.
                move(towards, get_distance_to(ref_x, f, true) / 10);
            } else {
                int32_t divisor = 25;
                // Against a ball in the corner zone a good roll brings him nearer to it when it is
                // close. At 150 the divisor is 5 and he moves 30; at 200 it is 40 - 25 = 15 and he
                // moves 13. It nears the plain 25 at 250, so there is no jump in his position
                // there.
                if (roll_positioning() != 0 && ball_distance < 250)
                    divisor = ball_distance / 5 < 31 ? 5 : ball_distance / 5 - 25;
                move(towards, ball_distance / divisor);
                if (ball_distance > 220 && roll_positioning() != 0)
                    at_y = std::max(at_y, 20);
            }
        } else {
            move(get_direction_to(centre_x, get_attacked_goal_line()), ball_distance * 15 / 100);
        }
        if (fy >= zone_depth) {
            // The last cap wins. With the line at 500, halfway at 600 and the ball at 700, h is
            // 200: the depth is brought to between 300 and 400, then cut to 120 with the ball or
            // 80 without. As the ball is at least 450 out, the second bound cannot fall below 50,
            // so he is not pushed behind his goal line. The possession flag read here is the one
            // last stored by update_own_side_in_possession.
            const int32_t h = fy > half || own_side_in_possession ? 200 : 300;
            at_y = std::max(at_y, line - h);
            at_y = std::min(at_y, fy - h - 100);
            const bool far = fy > top - zone_depth;
            const int32_t t = in_possession ? (far ? 220 : 120) : (far ? 180 : 80);
            at_y = std::min(at_y, t);
        }
    } else {
        // 7. Depth for the outfield players.
        const int32_t k = restart ? 120 : 200;
        const int32_t h = restart ? 220 : 300;
        const int32_t l = restart ? 320 : 400;
        // How far out the floor further down may hold a man when his side is without the ball; it
        // grows from backs to forwards and is 80 less at a restart.
        const int32_t reach = back ? k : midfielder ? h : l;
        const int32_t ball_own_y = own(m.ball_y);
        if (!m.restart_side) {
            if (!in_possession && on_ball && !on_ball->is_in_attacking_zone()) {
                // A ball player facing away from this goal lets the side step up.
                const int16_t facing = attacks_up ? on_ball->direction : static_cast<int16_t>((540 - on_ball->direction) % 360);
                // The step up is cut to whole tens: a ball player side-on, 90 off the way to this
                // goal, adds 90, and one turned right round adds 180.
                at_y += get_angle_difference(facing, 180) / 10 * 10;
            }
            // Level 10 changes nothing. Level 20 moves him a tenth of the way to the goal
            // attacked, from 400 to 480 on a length of 1200, and level 1 takes off nine
            // hundredths, to 364. Both branches need a level on this scale.
            if (level > 9)
                at_y = ((110 - level) * at_y + (level - 10) * top) / 100;
            else
                at_y = ((level + 90) * at_y) / 100;
            if (!in_possession) {
                if (back) {
                    // A back must stay behind the ball by 200 less ten for each level: 100 at
                    // level 10, and none at level 20. The floor keeps a ball near his goal from
                    // putting him behind the goal line.
                    at_y = std::max(0, std::min(at_y, fy + 10 * level - 200));
                } else if (!(has(deeper, forward_bit) && has(deeper, central_flags))) {
                    if (under_pressure) {
                        at_y = std::max(0, std::min(at_y, fy - 200));
                    } else {
                        // Drawn on each call, so a midfielder's depth varies: at level 10 a draw
                        // under 80 holds him 100 behind the ball, and a higher one leaves him
                        // where he was. Only below level 6 are the rest, attackers among them,
                        // held back too, and then by less.
                        const int32_t r = random(100);
                        const bool attacker = has(flags | deeper, attacker_flags);
                        if (!attacker && r < 100 - 2 * level)
                            at_y = std::min(at_y, fy + 10 * level - 200);
                        else if (level < 6)
                            at_y = std::min(at_y, fy + 10 * level - 60);
                    }
                }
            }
        }
        const bool throw_near_own_line = throw_in && own(m.restart_y) < 300;
        // A roll other than zero gives him the full shaping against both lines. On zero he gets
        // just the floor in the last branch, and only when his side is without the ball.
        if (roll_positioning() != 0) {
            if (throw_in && fy < 300 && back)
                at_x = (centre_x + at_x) / 2;
            if (goal_side && (!sweeper || restart) && at_y < half &&
                (std::abs(line - own(y)) < 100 || at_y < line)) {
                // The depth before the step up is kept, since the limits below are measured from
                // it and not from the raised value.
                const int32_t y0 = at_y;
                const MATCH_PLAYER *foremost = opposition ? opposition->most_advanced_player : nullptr;
                // Ten nearer his own goal than the foremost opponent, which keeps that man in
                // front of him.
                const int32_t a = (foremost ? own(foremost->y) : top) - 10;
                if (!in_possession) {
                    // With halfway at 600, the ball at 700, the foremost opponent at 410 and his
                    // own depth 300, he steps up to 400. A back is then held to the line: with it
                    // at 350 he ends at 350 in open play, or at (400 + 350) / 2 = 375 at a
                    // restart.
                    at_y = std::min({half - 10, fy - 100, std::max(a, y0)});
                    if (back) {
                        if (m.restart_side)
                            at_y = (at_y + std::min(at_y, std::max(line, y0))) / 2;
                        else
                            at_y = std::min(at_y, std::max(line, y0));
                    }
                } else {
                    at_y = std::min(half - 10, std::max(a, y0));
                }
                if (back) {
                    // A back may always gain 100 from his earlier depth, and up to 150 when the
                    // foremost opponent is that far out.
                    at_y = std::min(at_y, std::max(y0 + 100, std::min(a, y0 + 150)));
                    // Central backs, and full-backs without the ball, also keep to the deeper of
                    // two marks: their line, or 200 short of midway between the lines when that is
                    // further up. no_depth_cap lifts this.
                    if ((central || !in_possession) && !no_depth_cap && !restart)
                        at_y = std::min(at_y, std::max(line, (other_line + line) / 2 - 200));
                } else {
                    at_y = std::min(at_y, std::max(y0 + 100, a));
                }
            }
            // Half his own depth and a quarter of each line, which holds the midfield between the
            // two defences.
            if (in_possession && midfielder && !m.restart_side)
                at_y = other_line / 4 + line / 4 + at_y / 2;
            const bool wide_holding = has(flags, defensive_midfield_flag) && !central;
            if (!in_possession && !back && !wide_holding) {
                const int32_t ahead = has(deeper, defensive_midfield_flag)  ? 60
                                      : has(deeper, forward_bit)           ? 240
                                      : has(deeper, attacking_midfield_flag) ? 180
                                                                            : 120;
                // He drops back towards his distance ahead of the line, but by 60 at most: with
                // the line at 350, a distance of 120 and a depth of 500 he goes to 470. If the
                // ball is nearer than that mark, it takes the mark's place.
                at_y = std::max(std::min(line + ahead, fy), at_y - 60);
                if (throw_near_own_line)
                    at_y = std::max(at_y, std::min(ball_own_y, reach - 100));
                else
                    at_y = std::max(at_y, std::min(ball_own_y - 60, reach));
            }
        } else if (!in_possession) {
            // A second roll softens the miss. The floor is the full reach only from 20 up: with a
            // reach of 300, a roll of 10 gives 250, so a worse roll can leave him deeper.
            const int32_t r = roll_positioning();
            if (throw_near_own_line) {
                const int32_t u = std::min(reach + 5 * r - 200, reach - 100);
                at_y = std::max(at_y, std::min(ball_own_y, u));
            } else {
                const int32_t u = std::min(reach, reach + 5 * r - 100);
                at_y = std::max(at_y, std::min(ball_own_y - 60, u));
            }
        }
    }

    // 8. The last line holds around halfway.
    const bool wide_back = back && !central;
    // The cap lies between 60 and 20 short of halfway. With halfway at 600, a line at 500 gives
    // 540, one at 560 gives 560 and one at 590 gives 580.
    if ((team->deepest_player == this || (back && central) || (wide_back && level <= 5)) && roll_positioning() != 0)
        at_y = std::min(at_y, std::max(std::min(line, half - 20), half - 60));

    // 9. A full-back standing in for a team-mate stays in his own half.
    if (covered_teammate && covered_teammate != this && wide_back)
        at_y = std::min(at_y, half - 30);

    // The keeper leaves before the jitter and the margin, since a depth under 60 is normal for
    // him.
    if (keeper) {
        out_x = at_x;
        out_y = pitch(at_y);
        return;
    }
    // 10. A little jitter, and never right on a line.
    at_x += random_between(-jitter_reach, jitter_reach);
    at_y += random_between(-jitter_reach, jitter_reach);
    // The margin is applied in his own frame, where it is the same at both ends, and only then
    // turned back.
    out_x = std::clamp(at_x, 0, pitch_max_x);
    out_y = pitch(std::clamp(at_y, edge_margin, pitch_max_y - edge_margin));
}

// ---- Possession as he sees it

uint8_t MATCH_PLAYER::update_own_side_in_possession()
{
    // The lambda lets each test return at once while the answer is still stored in one place. A
    // restart of his own counts as possession before the match's record is looked at; once that
    // record favours his side, the tests after it look for reasons to doubt it.
    const auto judge = [this]() -> uint8_t {
        if (!match || !team)
            return 0;
        MATCH &m = *match;
        if (m.restart_side == team && m.is_ball_dead(true))
            return 1;
        if (m.possession_side != team)
            return 0;
        // A missing man is no opponent, so the tests below need no null checks of their own.
        const auto opponent = [this](const MATCH_PLAYER *p) { return p && p->team != team; };
        // A keeper is warier than the others: any opponent in the passing of the ball is enough.
        if (is_goalkeeper() && (opponent(m.last_passer) || opponent(m.expected_receiver) || opponent(m.interceptor)))
            return 0;
        const MATCH_BALL *ball = m.balls[0];
        if (!m.ball_player && m.interceptor && m.interceptor_tick >= m.now && ball && opposition) {
            // The pass is doubted only if it comes down before the opponents' line, the opponent
            // gets there in time and he beats the receiver. A negative reception tick means no one
            // is expected, which counts as being beaten.
            const int32_t landing = ball->get_y_at(ball->get_next_bounce_tick());
            const int32_t their_line = opposition->defensive_line_y;
            const bool short_of_line = attacks_up ? their_line >= landing : their_line <= landing;
            const bool first_there = m.expected_reception_tick < 0 || m.interceptor_tick < m.expected_reception_tick ||
                                     m.last_passer == m.goalkeepers[side & 1];
            const MATCH_PLAYER *cutter = m.interceptor;
            if (short_of_line && first_there && opponent(cutter) && cutter->plot_end_tick <= m.interceptor_tick) {
                if (is_point_in_defensive_zone(m.ball_x, m.ball_y)) {
                    // Near his own goal the draw is added to the roll, so he passes over the
                    // danger only when the two sum to zero. Even then he rolls again below, like
                    // everyone else.
                    const int32_t r = random(5);
                    if (r + roll_anticipation() != 0)
                        return 0;
                }
                if (roll_anticipation() != 0)
                    return 0;
                if (is_goalkeeper() && roll_decisions() != 0)
                    return 0;
            }
        }
        if (roll_anticipation() != 0) {
            const MATCH_PLAYER *theirs =
                opposition && opposition->ball_order_count > 0 ? opposition->ball_order_list[0] : nullptr;
            const MATCH_PLAYER *ours = team->ball_order_count > 0 ? team->ball_order_list[0] : nullptr;
            // A slow, low ball counts as lost when the first opponent in the order is within 30 of
            // it and more than 20 nearer than the first of his own side: 10 against 31 will do, 10
            // against 30 will not.
            if (m.ball_pace < 300 && m.ball_z <= 10 && theirs && theirs->ball_distance < 30 &&
                (!ours || theirs->ball_distance + 20 < ours->ball_distance))
                return 0;
            if (m.ball_player && m.ball_player->must_clear_ball() && m.ball_player->get_pressure() > 50)
                return 0;
        }
        return 1;
    };
    own_side_in_possession = judge();
    return own_side_in_possession;
}

bool MATCH_PLAYER::must_clear_ball()
{
    if (!match || match->is_ball_dead(true))
        return false;
    const int32_t p = get_pressure();
    const bool deep = is_in_defensive_third();
    // The better his technique, the more pressure he bears before clearing, but less of it in the
    // defensive third: with 12 he clears above 4 there and above 6 in the rest of the zone.
    if (is_in_defensive_zone() && p > (deep ? match_technique / 3 : match_technique / 2))
        return true;
    if (is_goalkeeper() && p != 0 && !is_in_attacking_third())
        return true;
    if (is_defender()) {
        // For a central defender the limit is 5 whatever his technique, as the other side of the
        // minimum is at least 10. A wide one has half his technique, kept between 10 and 20.
        const int32_t limit = std::min(std::max(match_technique / 2, 10), has(position_flags, central_flags) ? 5 : 20);
        if (p > limit && !is_in_attacking_zone())
            return true;
    }
    const bool on_line = is_defender() && team && std::abs(y - team->defensive_line_y) < 60;
    if (deep || on_line || (team && team->deepest_player == this)) {
        const bool forward_minded = (team && team->counter_attacking) || is_attacking_position();
        // For the last men, any pressure at all is enough to clear, unless the side is countering
        // or he plays an attacking position, when it must pass 5.
        return p > (forward_minded ? 5 : 0);
    }
    return false;
}
