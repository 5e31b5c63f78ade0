// The match controller's local playback: its copy of the match brought to each step's
// start, played tick by tick in the step mode and paced by the step timer, and the clock.
#include "game_screens/match_controller.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "match/event_type.h"
#include "match/match_event_handler.h"
#include "match/match_team.h"
#include "platform/sound_player.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/pitch.h"
#include "widgets/pitch_icon.h"

#include <algorithm>
#include <cmath>

namespace {

// The engine's clock counts 320 per match minute; 1.5 counts make 8 per second.
constexpr int32_t counts_per_minute = 320;

// A played step of a highlight runs on through dead ball only this far inside the
// incident: not in its first 48 ticks nor in its last 80, and only once the last event
// told is more than 16 ticks old.
constexpr int32_t run_on_after_start = 48;
constexpr int32_t run_on_before_end = 80;
constexpr int32_t run_on_quiet_ticks = 16;
// A line told while play stands stays up at least this long.
constexpr int32_t stoppage_line_ms = 700;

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

bool MATCH_CONTROLLER::reader_behind() const
{
    // Without the info strip no line is told, and none is waited for.
    const MATCH_EVENT_HANDLER *handler = match && info_container ? match->get_event_handler() : nullptr;
    if (!handler || handler->read_cursor >= handler->get_count() - 1)
        return false;
    // An entry the commentary may not tell before a later tick holds nothing up: waiting
    // for it would stop the match for ever.
    const int32_t next = handler->read_cursor + 1 < 0 ? 0 : handler->read_cursor + 1;
    return handler->get_log()[next].tick <= match->now - 1;
}

bool MATCH_CONTROLLER::runs_on_dead_ball() const
{
    const MATCH_EVENT_HANDLER *handler = match->get_event_handler();
    if (!handler)
        return false;
    // The ball is out of play for a restart, or a taker stands at it.
    const bool restart = match->set_piece_taker || !(match->state_flags & match_states::ball_in_play);
    if (!restart || reader_behind())
        return false;
    const int32_t at = handler->read_cursor;
    if (at >= 0 && at < handler->get_count() && handler->get_log()[at].tick >= match->now - run_on_quiet_ticks)
        return false;
    const int32_t now = match->now;
    return now > current_incident.start_tick + run_on_after_start &&
           now < current_incident.end_tick - run_on_before_end && now < target_tick;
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
    show_pitch_clock();
}

void MATCH_CONTROLLER::show_pitch_clock()
{
    if (!match || !pitch)
        return;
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
    // A step waiting at its target for its lines runs no further: the session's next
    // step starts there. A replay plays a little past its end.
    if (step_mode != step_skip && replay_end_tick == -1 && match->now >= target_tick)
        return 0;
    switch (step_mode) {
    case step_skip:
        match->run(run_modes::forty_ticks, 0, 0, 0, target_tick);
        step_timer.set_period(skip_step_period(match->now - before, speed));
        break;
    case step_play: {
        const MATCH_EVENT_HANDLER *handler = match->get_event_handler();
        const int32_t events_before = handler ? handler->get_count() : 0;
        match->run(run_modes::one_tick, 0, 0, 0, 0);
        // Inside a highlight, dead ball is run through without pauses; each pass runs one
        // tick, and a match that runs no further ends it.
        if (highlight_mode != 0)
            while (runs_on_dead_ball()) {
                const int32_t at = match->now;
                match->run(run_modes::one_tick, 0, 0, 0, 0);
                if (match->now <= at)
                    break;
            }
        step_timer.set_period(play_step_period(match->now - before, replay_speed));
        play_event_sounds(events_before);
        break;
    }
    case step_commentary_only:
        // The step waits until every line of the events already played has been told.
        if (reader_behind())
            return 0;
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
    uint8_t minimum_level = 0;
    if (handler && step_mode == step_commentary_only) {
        // Commentary only starts telling an incident at its first event.
        if (first_commentary_event > 0 && handler->read_cursor < first_commentary_event - 1 &&
            first_commentary_event <= handler->get_count()) {
            handler->read_cursor = first_commentary_event - 1;
            handler->line_count = 0;
            handler->line_index = 0;
        }
        if (current_incident.event_only && current_incident.importance > 0)
            minimum_level = static_cast<uint8_t>(current_incident.importance);
    }
    if (step_mode != step_skip && due > 0 && handler) {
        RAW_STRING text;
        COLOUR text_colour, back_colour;
        uint8_t flash = 0;
        int32_t delay = 0, sound_row = -1;
        if (handler->get_next_commentary(text, match->now - 1, text_colour, back_colour, match->stats, flash, delay,
                                         sound_row, minimum_level)) {
            shown_line = true;
            play_sound_row(sound_row, true);
            show_commentary(&text, text_colour, back_colour);
            commentary_clear_timer.set_period(2000);
            const double pace = pacing_speed(speed);
            if (step_mode == step_commentary_only) {
                const int32_t period = static_cast<int32_t>(delay / pace);
                step_timer.set_period(period);
                commentary_timer.set_period(period);
            } else {
                // While play stands a line stays up a little while at least.
                const bool in_play = (match->state_flags & match_states::ball_in_play) != 0;
                const bool stoppage =
                    match->is_phase_7_to_9_restart() || match->is_phase_6_restart() || match->is_phase_2_to_4_restart();
                commentary_timer.set_period(in_play && !stoppage ? delay : stoppage_line_ms);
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
        show_clock();
        if (step_mode == step_skip)
            set_possession_bar(match->possession_share / 100.0);
    }
    if (goals_timer.poll() > 0) {
        show_goals(false);
        post_to_screen(panels_update_type, 2);
    }
    return step_mode == step_skip || due <= 0 || shown_line;
}

void MATCH_CONTROLLER::show_goals(bool anew)
{
    if (!screen || !match)
        return;
    const uint8_t home = static_cast<uint8_t>(match->teams[0] ? match->teams[0]->goals : 0);
    const uint8_t away = static_cast<uint8_t>(match->teams[1] ? match->teams[1]->goals : 0);
    if (!anew && home == goals_seen[0] && away == goals_seen[1])
        return;
    RAW_STRING text;
    text.assign_number(home);
    screen->set_child_property(0x68676C73u, 0x76616C75u, TYPED_VALUE::construct_string(text)); // 'hgls'
    text.assign_number(away);
    screen->set_child_property(0x61676C73u, 0x76616C75u, TYPED_VALUE::construct_string(text)); // 'agls'
    goals_seen[0] = home;
    goals_seen[1] = away;
}

void MATCH_CONTROLLER::show_clock()
{
    if (!screen || !match)
        return;
    // The period by name and its minutes ("Half Time", "Second Half : 61 mins", "Full
    // Time"); the pitch shows the running clock to the second beside it.
    RAW_STRING clock;
    match->get_period_text(clock, false);
    if (!clock.is_empty())
        screen->set_child_property(0x74696D65u, 0x76616C75u, TYPED_VALUE::construct_string(clock)); // 'time', 'valu'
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

bool MATCH_CONTROLLER::target_reached()
{
    if (step_mode == step_commentary_only && reader_behind() && step_timer.elapsed() < uint32_t(step_timer.period))
        return false;
    if (!match || !match->is_usable() || match->now < target_tick)
        return false;
    // Lines still due are told before the step is reported shown.
    if (play_state != play_state_full_time && step_mode != step_skip && reader_behind() && step_commentary())
        return false;
    return true;
}

// ---- The match sounds ----

void MATCH_VIEWER_SOUNDS::stop_all()
{
    if (player)
        player->stop(-1);
}

std::unique_ptr<SOUND_PLAYER> MATCH_VIEWER_SOUNDS::make_device()
{
    std::unique_ptr<SOUND_PLAYER> made = make_player();
    player = made.get();
    return made;
}

std::unique_ptr<SOUND_PLAYER> MATCH_VIEWER_SOUNDS::make_player()
{
    return MATCH_SOUNDS::make_device();
}

std::unique_ptr<MATCH_VIEWER_SOUNDS> MATCH_CONTROLLER::make_sounds()
{
    return std::make_unique<MATCH_VIEWER_SOUNDS>();
}

void MATCH_CONTROLLER::play_sound_row(int32_t row, bool first_position)
{
    if (sounds && row >= 0)
        sounds->play_row(row, first_position);
}

void MATCH_CONTROLLER::play_crowd()
{
    play_sound_row(MATCH_VIEWER_SOUNDS::crowd_row, true);
    play_sound_row(MATCH_VIEWER_SOUNDS::crowd_row, false);
}

void MATCH_CONTROLLER::play_event_sounds(int32_t from)
{
    const MATCH_EVENT_HANDLER *handler = match ? match->get_event_handler() : nullptr;
    if (!sounds || !handler || MATCH_EVENT_HANDLER::get_loaded_language() < 0)
        return;
    const int32_t count = std::min(handler->get_count(), MATCH_EVENT_HANDLER::log_size);
    for (int32_t i = std::max(from, 0); i < count; ++i) {
        const int32_t id = handler->get_log()[i].event_id;
        if (id < MATCH_EVENT_HANDLER::first_event_id ||
            id >= MATCH_EVENT_HANDLER::first_event_id + MATCH_EVENT_HANDLER::event_type_count)
            continue;
        const EVENT_TYPE *type = MATCH_EVENT_HANDLER::get_event_type(id);
        if (!type)
            continue;
        // The type's sounds are those its texts name, each once, in the texts' order.
        const int32_t texts = type->texts.get_count();
        for (int32_t t = 0; t < texts; ++t) {
            const int32_t row = type->texts.get(t)->sound_row;
            bool named_before = false;
            for (int32_t e = 0; e < t && !named_before; ++e)
                named_before = type->texts.get(e)->sound_row == row;
            if (!named_before)
                play_sound_row(row, true);
        }
    }
}
