// The treatment exits: every player lying injured on the pitch is dealt with in one go, the
// home side first and each side in squad order. The stretcher bearers carry a man off, the
// physio helps one off, treats one beside the pitch or where he lies, or he gets up at once.
#include "match/match.h"

#include "match/match_actions.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_physio.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_stadium.h"
#include "match/match_stretcher_bearer.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t walk_on_speed = 80;
constexpr int32_t walk_off_speed = 30;
constexpr int32_t plot_flag = 16;
// -2 does not fit an unsigned byte and wraps to 254, the action given to the holds and walks here
// in which the man stays down.
constexpr uint8_t lying = static_cast<uint8_t>(-2);

// The hold is a length counted from the end of what is already plotted: a figure whose plot ends
// at tick 400 and who must wait until 460 gets 60. The tick must not lie before that plot end, or
// the length turns negative.
void hold_until(MATCH_PERSON &figure, int32_t tick, uint8_t action)
{
    figure.hold_position(tick - figure.plot_end_tick, action);
}

// Puts the man at the place and heading he already has; the exits that make him wait do this
// before his hold is measured from his plot_end_tick.
void settle(MATCH_PLAYER &p)
{
    p.place(p.x, p.y, p.direction);
}

void occupy_until_plot_end(MATCH_PLAYER &p, int32_t tick)
{
    p.busy_until_tick = tick;
    p.free_for_ball = 0;
}

} // namespace

// Walks and holds are appended to each figure's plot in one call, so the order of the statements
// is the order of movement, and plot_end_tick moves on with them. A wait on another figure
// therefore has to be measured before that figure's next walk is added.
void MATCH::complete_treatment_exits()
{
    const int32_t cy = stadium ? stadium->length / 2 : 550;
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        MATCH_PHYSIO *physio = side->physio;
        const int32_t count = std::min<int32_t>(side->squad_size, MATCH_TEAM::player_slots);
        for (int32_t i = 0; i < count; ++i) {
            MATCH_PLAYER *player = side->squad[i];
            // A man being carried or helped off is still down until his manager takes him
            // off; his exit is done and is not begun again.
            if (!player || player->pitch_status != pitch_statuses::injured_on_pitch || player->exit_done)
                continue;
            MATCH_PLAYER &p = *player;
            // Set before the exit is chosen, so it also stands when the exit breaks off for want
            // of bearers or a physio.
            p.exit_done = 1;
            const int32_t x = p.x;
            const int32_t y = p.y;
            bool back_in_play = false;
            switch (p.exit_kind) {
            case 0:
                if (injurer)
                    p.raise_event_with(8432, *injurer, 0, 0);
                back_in_play = true;
                break;
            case 1: {
                MATCH_STRETCHER_BEARER *s1 = stretcher_bearers[0];
                MATCH_STRETCHER_BEARER *s2 = stretcher_bearers[1];
                if (!s1 || !s2)
                    break;
                s1->plot_path(x - 20, y, walk_on_speed, plot_flag, -1, 0);
                s2->plot_path(x + 20, y, walk_on_speed, plot_flag, -1, 0);
                // Both bearers wait on the later of the two: arrivals at 300 and 340 with a draw
                // of 3 give 340 + 24 + 56 = 420, so they hold 120 and 80 ticks and set off
                // together.
                const int32_t t = std::max(s1->plot_end_tick, s2->plot_end_tick) + 8 * random.get_number(15) + 56;
                hold_until(*s1, t, 0);
                hold_until(*s2, t, 0);
                s1->extend_path(-80, cy, walk_off_speed, plot_flag, 0);
                s2->extend_path(-40, cy, walk_off_speed, plot_flag, 0);
                settle(p);
                hold_until(p, t, lying);
                p.extend_path(-60, cy, walk_off_speed, plot_flag, lying);
                occupy_until_plot_end(p, p.plot_end_tick);
                s1->extend_path(s1->home_x, s1->home_y, walk_off_speed, plot_flag, 0);
                s2->extend_path(s2->home_x, s2->home_y, walk_off_speed, plot_flag, 0);
                // Taken from the man's plot, so the bearers' walk home, plotted just above, is not
                // part of it.
                treatment_hold_tick = p.plot_end_tick;
                break;
            }
            case 2: {
                if (!physio)
                    break;
                physio->plot_path(x - 20, y, walk_on_speed, plot_flag, -1, 0);
                physio->hold_position(8 * random.get_number(25) + 40, 0);
                const STEP_OFFSET &up = get_long_step(180, 20);
                physio->extend_path(x + up.x, y + up.y, walk_off_speed, 0, 0);
                settle(p);
                // Measured between the physio's step and his walk home: one line lower, the man
                // would wait until the physio was home.
                hold_until(p, physio->plot_end_tick, 0);
                physio->extend_path(physio->home_x, physio->home_y, walk_off_speed, 0, 0);
                p.extend_path(-60, cy - 20, walk_off_speed, plot_flag, 0);
                occupy_until_plot_end(p, p.plot_end_tick);
                treatment_hold_tick = p.plot_end_tick;
                break;
            }
            case 3: {
                if (!physio)
                    break;
                const int32_t width = stadium ? stadium->width : p.pitch_max_x + 1;
                const int32_t length = stadium ? stadium->length : p.pitch_max_y + 1;
                physio->plot_path(x - 20, y, walk_on_speed, plot_flag, -1, 0);
                physio->hold_position(8 * random.get_number(10) + 40, 0);
                int32_t tx = x;
                int32_t ty = 0;
                const int32_t wait_x = physio->home_x;
                const int32_t wait_y = physio->home_y;
                settle(p);
                // Within 30 of halfway he leaves by a side, otherwise past the nearer end. With
                // length 1100 and cy 550, y 570 takes the side, y 700 gives ty 1119 and y 300
                // gives -20.
                if (std::abs(y - cy) < 30) {
                    ty = random.get_number(200) + y - 100;
                    // The side of the physio's own place serves when it is near enough, else its
                    // mirror image: width 800 and wait_x -30 give 829.
                    tx = std::abs(x - wait_x) < p.centre_x + 100 ? wait_x : width - 1 - wait_x;
                    hold_until(p, physio->plot_end_tick, 0);
                    physio->extend_path(tx, ty, walk_off_speed, plot_flag, 0);
                    p.extend_path(tx, ty + 20, walk_off_speed, plot_flag, 0);
                } else {
                    ty = y > cy ? length - 1 + 20 : -20;
                    hold_until(p, physio->plot_end_tick, 0);
                    physio->extend_path(x, ty, walk_off_speed, plot_flag, 0);
                    p.extend_path(x + 20, ty, walk_off_speed, plot_flag, 0);
                }
                // Read on arrival, before the treatment is added, whereas the man's
                // busy_until_tick below counts the treatment too.
                treatment_hold_tick = physio->plot_end_tick;
                const int32_t w = 8 * random.get_number(30) + 240;
                p.hold_position(w, lying);
                physio->hold_position(w, 0);
                occupy_until_plot_end(p, p.plot_end_tick);
                p.drop_action_target();
                p.current.action = ME_GET_TREATMENT_OFF_FIELD;
                // Back round the pitch to his place, never across it.
                constexpr int32_t walk_back_speed = 50;
                const bool same_side_off = (tx < 0 && wait_x < 0) || (tx > width - 1 && wait_x > width - 1);
                if (!same_side_off) {
                    // Off by the other side, so he has to go round an end: ty 600, wait_y 550 and
                    // length 1100 take him along 1149. When he is already past an end, ty itself
                    // is the line he crosses on.
                    if (ty >= 0 && ty <= length - 1) {
                        const int32_t round_y = ty > wait_y ? length - 1 + 50 : -50;
                        physio->extend_path(tx, round_y, walk_back_speed, plot_flag, 0);
                        physio->extend_path(wait_x, round_y, walk_back_speed, plot_flag, 0);
                    } else {
                        physio->extend_path(wait_x, ty, walk_back_speed, plot_flag, 0);
                    }
                }
                physio->extend_path(wait_x, wait_y, walk_back_speed, plot_flag, 0);
                back_in_play = true;
                break;
            }
            case 4:
                if (!physio)
                    break;
                physio->plot_path(x - 20, y, walk_on_speed, plot_flag, -1, 0);
                physio->hold_position(8 * random.get_number(25) + 40, 0);
                occupy_until_plot_end(p, physio->plot_end_tick);
                settle(p);
                hold_until(p, physio->plot_end_tick, lying);
                // Plotted before treatment_hold_tick is read, so unlike exit 3 that tick includes
                // the physio's way off.
                physio->extend_path(-60, cy, 100, plot_flag, 0);
                treatment_hold_tick = physio->plot_end_tick;
                back_in_play = true;
                break;
            default:
                break;
            }

            // What the exit tells the commentary, and when he went off.
            switch (p.exit_kind) {
            case 1:
            case 2:
                p.raise_event(8022, 0, 0);
                if (injurer)
                    p.raise_event_with(8438, *injurer, 0, 0);
                // Clamped to what the byte holds: a minute of 300 is stored as 255 instead of
                // wrapping to 44.
                if (p.match_stats)
                    p.match_stats->minute_injured = static_cast<uint8_t>(std::clamp(get_minute(clock), 0, 255));
                break;
            case 3:
            case 4:
                p.raise_event(p.exit_kind == 3 ? 8431 : 8430, 0, 0);
                if (injurer)
                    p.raise_event_with(8438, *injurer, 0, 0);
                break;
            default:
                break;
            }
            if (back_in_play) {
                p.pitch_status = pitch_statuses::on_pitch;
                if (side->manager)
                    side->manager->injury_review = 0;
                waiting_player = nullptr;
            }
        }
    }
    // Cleared after both sides, since the events of the men dealt with above name him.
    injurer = nullptr;
}
