// The match controller's replays of key incidents, all on a match of its own built from the
// kick-off snapshot, and the match report's key incidents.
#include "game_screens/match_controller.h"

#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "game_screens/global_screen.h"
#include "match/match_event_handler.h"
#include "match/match_key_incidents.h"
#include "match/match_stats.h"
#include "widgets/container.h"
#include "widgets/multi_box.h"

namespace {

constexpr uint32_t visible_mask = 2;

} // namespace

int16_t MATCH_CONTROLLER::count_incidents() const
{
    return incidents.get_count();
}

MATCH_KEY_INCIDENT *MATCH_CONTROLLER::get_incident(int32_t index) const
{
    // An index outside the list is reported and gives null, and a slot inside it may be null too,
    // so callers test the pointer in either case.
    if (index < 0 || index >= incidents.get_count()) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return incidents.get(index);
}

// Searches from the given index, that one included, and returns -1 when no incident suits
// highlight_mode. A start outside the list is pulled in: with 5 incidents, a backward search from
// 9 begins at 4 and a forward one from -3 begins at 0.
int32_t MATCH_CONTROLLER::find_shown_incident(int32_t from, bool forwards) const
{
    const int32_t count = incidents.get_count();
    if (forwards) {
        for (int32_t i = from < 0 ? 0 : from; i < count; ++i)
            if (const MATCH_KEY_INCIDENT *incident = incidents.get(i); incident && incident->is_shown_in_mode(highlight_mode))
                return i;
        return -1;
    }
    for (int32_t i = from >= count ? count - 1 : from; i >= 0; --i)
        if (const MATCH_KEY_INCIDENT *incident = incidents.get(i); incident && incident->is_shown_in_mode(highlight_mode))
            return i;
    return -1;
}

// An index of -1 with a mode from 0 to 4 starts a run through that mode's incidents. A mode
// outside the range, such as -1, plays the one incident given, clears next_replay and leaves
// highlight_mode as it was.
void MATCH_CONTROLLER::replay_incident(int32_t index, int32_t mode)
{
    replay_paused = false;
    if (mode >= 0 && mode <= 4) {
        highlight_mode = static_cast<uint8_t>(mode);
        if (index == -1) {
            index = find_shown_incident(0, true);
            if (index == -1)
                return;
            // With only incidents 1 and 3 shown in the mode, index is 1 here and next_replay
            // becomes 3; if none follows, it becomes -1.
            next_replay = find_shown_incident(index + 1, true);
        }
    } else {
        next_replay = -1;
    }
    if (index < 0 || index >= incidents.get_count())
        return;
    const MATCH_KEY_INCIDENT *incident = incidents.get(index);
    if (!incident)
        return;
    replay_index = index;
    current_incident.reset();
    current_incident.copy_details(*incident);
    forget_figures();
    // The match is run forwards to reach an incident, so one already past the start has to be
    // replaced. With now at 300, a start at 500 keeps the owned match and runs it on, while a
    // start at 200 builds another from the snapshot.
    if (!(match && match_owned && match->now <= incident->start_tick)) {
        MATCH *built = build_from_snapshot();
        if (!built) {
            delete_match();
            replay_index = -1;
            return;
        }
        set_match_object(built, true);
    }
    if (match->now < incident->start_tick)
        match->run(run_modes::run_through, 0, 0, 0, incident->start_tick);
    if (MATCH_EVENT_HANDLER *handler = match->get_event_handler()) {
        // Skips the commentary gathered on the way to the incident, except the last three entries:
        // with 10 of them the cursor moves to 7. With fewer than three the result is negative, so
        // a cursor at 0 or beyond stays put.
        const int32_t to = handler->get_count() - 3;
        if (handler->read_cursor < to) {
            handler->read_cursor = to;
            handler->line_count = 0;
            handler->line_index = 0;
        }
    }
    replay_end_tick = incident->end_tick;
    target_tick = incident->end_tick;
    step_mode = step_play;
    set_up_panels();
    set_panel_item(MULTI_BOX::enable_page_key, highlights_panel);
    set_panel_item(MULTI_BOX::selected_key, highlights_panel);
    play_crowd();
}

// Replays the first incident whose span holds the tick, both ends included; a tick between
// incidents starts nothing. While the match is still to come from the server, the tick waits in
// pending_replay_tick for load_full_match.
void MATCH_CONTROLLER::replay_at_tick(int32_t tick)
{
    if (incidents.get_count() == 0 && !prepare_report()) {
        pending_replay_tick = tick;
        return;
    }
    for (int32_t i = 0; i < incidents.get_count(); ++i) {
        const MATCH_KEY_INCIDENT *incident = incidents.get(i);
        if (incident && incident->start_tick <= tick && incident->end_tick >= tick) {
            replay_incident(i, -1);
            return;
        }
    }
}

void MATCH_CONTROLLER::exit_replay()
{
    replay_end_tick = -1;
    // A match that is not owned is merely let go of, since its owner still needs it.
    if (match_owned)
        delete_match();
    match = nullptr;
    match_owned = false;
    replay_index = -1;
    refresh_match_options();
    set_panel_item(MULTI_BOX::disable_page_key, highlights_panel);
    set_panel_item(MULTI_BOX::selected_key, last_panel);
    post_to_screen(panels_update_type, visible_mask);
}

// False means that the match has still to arrive and the incidents will follow through
// load_full_match. True does not promise that there are incidents.
bool MATCH_CONTROLLER::prepare_report()
{
    if (stored_match_number < 0) {
        if (!match || stats_owned)
            return true;
        // The statistics are copied before load_full_match puts another match in place and
        // build_report deletes it. The stats_owned flag then stops a later call from doing the
        // work again.
        stats = stats ? new MATCH_STATS(*stats) : nullptr;
        stats_owned = stats != nullptr;
        report_asked = true;
        load_full_match(nullptr);
        return true;
    }
    if (!report_asked && !match) {
        full_match_loaded = false;
        QVOS_MSG message;
        if (begin_session_request(message, request_full_match))
            send_request(message);
        report_asked = true;
        return false;
    }
    return true;
}

void MATCH_CONTROLLER::load_full_match(MESSAGE *message)
{
    // Set before anything is read, so that a reply without a usable match also ends the wait and
    // the report panel can say that there is no report.
    full_match_loaded = true;
    if (message) {
        uint8_t has_match = 0;
        if (!message->read_char(has_match) || !has_match)
            return;
        auto *read = new MATCH;
        if (!read->unpack(*message) || !read->is_usable()) {
            delete read;
            return;
        }
        snapshot = QVOS_MSG();
        // Packed before prepare_kick_off changes the match, because later replays are built from
        // this snapshot.
        if (!read->pack(snapshot)) {
            delete read;
            return;
        }
        read->prepare_kick_off(0, true);
        set_match_object(read, true);
    } else {
        MATCH *built = build_from_snapshot();
        if (!built)
            return;
        set_match_object(built, true);
    }
    set_up_panels();
    build_report();
    post_to_screen(panels_update_type, visible_mask);
    if (pending_replay_tick != -1) {
        const int32_t tick = pending_replay_tick;
        pending_replay_tick = -1;
        if (incidents.get_count() > 0 || prepare_report())
            replay_at_tick(tick);
    }
}

void MATCH_CONTROLLER::build_report()
{
    incidents.clear(true, false);
    if (!match)
        return;
    // The recorder tells its progress as it plays the match through.
    class PROGRESS : public MATCH_PROGRESS_SINK
    {
    public:
        explicit PROGRESS(MATCH_CONTROLLER &controller) : controller(controller) {}
        void show_progress(int32_t, const RAW_STRING &, int32_t value, int32_t) override
        {
            controller.show_report_progress(value);
        }
        MATCH_CONTROLLER &controller;
    } progress(*this);
    show_report_progress(0);
    record_key_incidents(*match, nullptr, incidents, 2, incident_texts::report, &progress);
    // Recording has played the match to its end, so it is of no more use here; a replay builds its
    // own.
    delete_match();
    end_report_progress();
}

void MATCH_CONTROLLER::show_report_progress(int32_t percent)
{
    GLOBAL_SCREEN::show_progress(MATCH_PROGRESS_SINK::generating_match_report, RAW_STRING(), percent, 100);
}

void MATCH_CONTROLLER::end_report_progress()
{
    GLOBAL_SCREEN::end_progress();
}
