// The match controller's local playback: its copy of the match brought to each step's
// start, played tick by tick in the step mode and paced by the step timer, and the clock.
#include "game_screens/match_controller.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "match/match_event_handler.h"
#include "match/match_team.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/pitch.h"
#include "widgets/pitch_icon.h"

#include <algorithm>
#include <cmath>

namespace {

// The engine's clock counts 320 per match minute; 1.5 counts make 8 per second.
constexpr int32_t counts_per_minute = 320;

} // namespace

double MATCH_CONTROLLER::pacing_speed(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 1.0;
}

int32_t MATCH_CONTROLLER::skip_step_period(int32_t ticks, double value)
{
    const double shown = double(ticks < 1 ? 1 : ticks) * 10.0 / (pacing_speed(value) * 2.0 / 3.0 * 8.0);
    // A very slow speed would not fit the period: the longest one is kept.
    return shown >= double(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(shown);
}

int32_t MATCH_CONTROLLER::play_step_period(int32_t ticks, uint8_t replay)
{
    int32_t rate = 1000;
    switch (replay) {
    case 1:
        rate = 4000;
        break;
    case 2:
        rate = 2000;
        break;
    case 4:
        rate = 600;
        break;
    case 5:
        rate = 300;
        break;
    default:
        break;
    }
    return static_cast<int32_t>(double(ticks < 1 ? 1 : ticks) * rate * 0.125);
}

void MATCH_CONTROLLER::get_clock(uint8_t &period, int32_t &minutes, int32_t &seconds) const
{
    if (!match) {
        period = 5;
        minutes = 0;
        seconds = 0;
        return;
    }
    const uint32_t flags = match->state_flags;
    const bool first = (flags & match_states::first_half) != 0;
    if (flags & match_states::normal_time)
        period = first ? 1 : 2;
    else if (flags & match_states::extra_time)
        period = first ? 3 : 4;
    else if (flags & match_states::timed_play)
        period = 0;
    else
        period = 5;
    const int32_t count = match->clock < 0 ? 0 : match->clock;
    minutes = count / counts_per_minute;
    seconds = static_cast<int32_t>(std::fmod(double(count) * 1.5, 480.0) / 8.0);
}

void MATCH_CONTROLLER::advance_to(int32_t start, int32_t target)
{
    if (!match || !match->is_usable())
        return;
    start_tick = start;
    target_tick = target;
    // Each pass runs one tick; a match that runs no further (it is over) ends the loop.
    while (start > match->now) {
        const int32_t before = match->now;
        match->run(run_modes::one_tick, 0, 0, 0, 0);
        if (match->now <= before)
            break;
    }
    // A reader far behind the events (a skip, a jump, a first step) does not tell what
    // is long past: it moves to just before the last two entries.
    if (MATCH_EVENT_HANDLER *handler = match->get_event_handler()) {
        const int32_t count = handler->get_count();
        if (count - 1 - handler->read_cursor > 7) {
            const int32_t to = std::max(count - 3, handler->read_cursor);
            const int32_t at = handler->read_cursor;
            if (at < 0 || (at < count && handler->get_log()[at].tick < match->now - 80)) {
                handler->read_cursor = to;
                handler->line_count = 0;
                handler->line_index = 0;
            }
        }
    }
    if (!(requested_state == play_state_playing && commentary_started)) {
        take_figure_positions();
        step_commentary();
    }
    first_step_pending = true;
}

void MATCH_CONTROLLER::animate()
{
    if (!match)
        return;
    if (first_step_pending) {
        step_timer.restart();
        first_step_pending = false;
        step_match();
        step_commentary();
    } else if (step_timer.poll() > 0) {
        step_match();
        step_commentary();
    }
    if (flashing && flash_timer.poll() > 0)
        swap_commentary_colours();
    if (!pitch)
        return;
    // Between engine ticks the figures glide from the last step's places to this one's.
    double f = step_timer.fraction_elapsed();
    if (!(f >= 0.0))
        f = 0.0;
    if (f > 1.0)
        f = 1.0;
    for (int32_t i = 0; i < slots_used; ++i) {
        const FIGURE_SLOT &slot = slots[i];
        PITCH_POSITION at;
        at.x = slot.old_position[0] + (slot.new_position[0] - slot.old_position[0]) * f;
        at.y = slot.old_position[1] + (slot.new_position[1] - slot.old_position[1]) * f;
        at.height = slot.old_position[2] + (slot.new_position[2] - slot.old_position[2]) * f;
        pitch->set_icon_position(slot.icon, at, slot.facing);
    }
    uint8_t period = 0;
    int32_t minutes = 0, seconds = 0;
    get_clock(period, minutes, seconds);
    pitch->set_property(PITCH_WITH_PLAYERS::minutes_key, TYPED_VALUE::construct_double(match->clock * 0.003125));
    pitch->set_property(PITCH_WITH_PLAYERS::seconds_key, TYPED_VALUE::construct_long(seconds));
}

int32_t MATCH_CONTROLLER::step_match()
{
    if (!match || !match->is_usable())
        return 0;
    for (int32_t i = 0; i < slots_used; ++i)
        for (int32_t c = 0; c < 3; ++c)
            slots[i].old_position[c] = slots[i].new_position[c];
    const int32_t before = match->now;
    switch (step_mode) {
    case step_skip:
        match->run(run_modes::forty_ticks, 0, 0, 0, target_tick);
        step_timer.set_period(skip_step_period(match->now - before, speed));
        break;
    case step_play:
        match->run(run_modes::one_tick, 0, 0, 0, 0);
        step_timer.set_period(play_step_period(match->now - before, replay_speed));
        break;
    case step_commentary_only:
        match->run(run_modes::one_tick, 0, 0, 0, 0);
        step_timer.set_period(1);
        break;
    default:
        break;
    }
    if (step_mode == step_play)
        read_figure_positions(false);
    return match->now - before;
}

bool MATCH_CONTROLLER::step_commentary()
{
    commentary_started = true;
    if (!screen || !match || !info_container)
        return true;
    const int16_t due = commentary_timer.poll();
    bool shown_line = false;
    MATCH_EVENT_HANDLER *handler = match->get_event_handler();
    if (step_mode != step_skip && due > 0 && handler) {
        RAW_STRING text;
        COLOUR text_colour, back_colour;
        uint8_t flash = 0;
        int32_t delay = 0, sound_row = -1;
        if (handler->get_next_commentary(text, match->now - 1, text_colour, back_colour, match->stats, flash, delay,
                                         sound_row, 0)) {
            shown_line = true;
            show_commentary(&text, text_colour, back_colour);
            commentary_clear_timer.set_period(2000);
            const double pace = pacing_speed(speed);
            if (step_mode == step_commentary_only) {
                const int32_t period = static_cast<int32_t>(delay / pace);
                step_timer.set_period(period);
                commentary_timer.set_period(period);
            } else {
                // Outside play a line stays up a little while at least.
                const bool in_play = (match->state_flags & match_states::ball_in_play) != 0;
                commentary_timer.set_period(in_play ? delay : 700);
            }
            flashing = flash != 0;
            if (flashing)
                flash_timer.set_period(100);
        }
    }
    if (commentary_shown && due <= 0) {
        if (step_mode == step_skip)
            clear_commentary();
        else if (step_mode == step_play && commentary_clear_timer.poll() > 0)
            clear_commentary();
    }
    refresh_substitutes(0);
    refresh_substitutes(1);
    if (stored_match_number == -1 && clock_timer.poll() > 0) {
        publish(screen_key, TYPED_VALUE::construct_pointer(this));
        RAW_STRING clock;
        match->get_clock_text(clock);
        if (!clock.is_empty())
            screen->set_child_property(0x74696D65u, 0x76616C75u, TYPED_VALUE::construct_string(clock)); // 'time', 'valu'
        if (step_mode == step_skip && info_container)
            info_container->set_child_property(0x6C73356Du, 0x76616C75u, // 'ls5m', 'valu'
                                               TYPED_VALUE::construct_double(match->possession_share / 100.0));
    }
    if (goals_timer.poll() > 0) {
        const uint8_t home = static_cast<uint8_t>(match->teams[0] ? match->teams[0]->goals : 0);
        const uint8_t away = static_cast<uint8_t>(match->teams[1] ? match->teams[1]->goals : 0);
        if (home != goals_seen[0] || away != goals_seen[1]) {
            RAW_STRING text;
            text.assign_number(home);
            screen->set_child_property(0x68676C73u, 0x76616C75u, TYPED_VALUE::construct_string(text)); // 'hgls'
            text.assign_number(away);
            screen->set_child_property(0x61676C73u, 0x76616C75u, TYPED_VALUE::construct_string(text)); // 'agls'
            goals_seen[0] = home;
            goals_seen[1] = away;
        }
        post_to_screen(panels_update_type, 2);
    }
    return step_mode == step_skip || due <= 0 || shown_line;
}

void MATCH_CONTROLLER::show_commentary(const RAW_STRING *text, COLOUR text_colour, COLOUR back_colour)
{
    if (!info_container)
        return;
    if (text) {
        info_container->set_child_property(0x636D6E74u, 0x76616C75u, TYPED_VALUE::construct_string(*text)); // 'cmnt'
        info_container->set_child_property(0x636D6E74u, 0x636F6C72u, TYPED_VALUE::construct_colour(text_colour));
        info_container->set_child_property(0x636D7063u, 0x62636F6Cu, TYPED_VALUE::construct_colour(back_colour));
    }
    if (!(commentary_shown && text)) {
        info_container->set_child_property(0x636D7063u, 0x6274726Eu, TYPED_VALUE::construct_double(1.0)); // 'btrn'
        info_container->set_child_property(0x636D7063u, 0x6869646Eu, TYPED_VALUE::construct_bool(false)); // 'hidn'
    }
    commentary_shown = true;
}

void MATCH_CONTROLLER::swap_commentary_colours()
{
    if (!info_container)
        return;
    TYPED_VALUE ink, plate;
    if (!info_container->get_child_property(0x636D6E74u, 0x636F6C72u, ink) ||
        !info_container->get_child_property(0x636D7063u, 0x62636F6Cu, plate))
        return;
    info_container->set_child_property(0x636D6E74u, 0x636F6C72u, plate);
    info_container->set_child_property(0x636D7063u, 0x62636F6Cu, ink);
}

void MATCH_CONTROLLER::clear_commentary()
{
    commentary_shown = false;
    flashing = false;
    if (!info_container)
        return;
    info_container->set_child_property(0x636D6E74u, 0x76616C75u, TYPED_VALUE::construct_string(RAW_STRING()));
    info_container->set_child_property(0x636D7063u, 0x6274726Eu, TYPED_VALUE::construct_double(0.0));
}

bool MATCH_CONTROLLER::target_reached() const
{
    return match && match->is_usable() && match->now >= target_tick;
}
