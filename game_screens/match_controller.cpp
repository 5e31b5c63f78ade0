/*
 * Runs a viewer's side of a match session: it sends requests to the screen server, reads the
 * replies and steps the match shown. attach asks for the match list, whose reply leads to the
 * join; the join reply brings a match or its statistics, and send_ready then reports the tick
 * reached. An update gives the next target tick, idle_step animates up to it, and another ready
 * report follows. The session and viewer handles go into each session request, play_state decides
 * which replies and clicks count, and the match and statistics may be owned or borrowed.
 */
#include "game_screens/match_controller.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/match_panel.h"
#include "game_screens/tactic_screen.h"
#include "kernel/process.h"
#include "match/match_event_handler.h"
#include "match/match_protocol.h"
#include "match/match_server.h"
#include "match/match_stats.h"
#include "platform/timers.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"
#include "widgets/pitch.h"
#include "widgets/progress_bar.h"

#include <cmath>

namespace {

constexpr uint32_t possession_bar_id = 0x6C73356Du; // 'ls5m'
constexpr uint32_t home_colour_key = 0x68636F6Cu;   // 'hcol'
constexpr uint32_t away_colour_key = 0x61636F6Cu;   // 'acol'
constexpr uint32_t action_event_key = 0x6163746Eu;  // 'actn'
constexpr uint32_t grab_action = 0x67726162u;       // 'grab'
constexpr uint32_t visible_mask = 2;

// The wishes of request 1.
constexpr uint32_t wish_play = 1;
constexpr uint32_t wish_pause = 2;

// The session-state event bytes that mean play stopped by itself.
constexpr uint8_t stopped_at_break = 1;
constexpr uint8_t stopped_at_full_time = 5;

} // namespace

MATCH_CONTROLLER::MATCH_CONTROLLER()
{
    step_timer.start(0);
    // forget_figures sets the clock and goals timers back to 100 and 1000, so a change of either
    // period belongs in both places.
    clock_timer.start_with_period(0, 100);
    goals_timer.start_with_period(TICK_TIMER::catch_up, 1000);
    commentary_timer.start(TICK_TIMER::catch_up);
    flash_timer.start_with_period(TICK_TIMER::catch_up, 100);
    commentary_clear_timer.start_with_period(TICK_TIMER::catch_up, 2000);
}

MATCH_CONTROLLER::~MATCH_CONTROLLER()
{
    delete_match();
    delete_stats();
    incidents.clear(true, false);
}

// ---- Requests ----

bool MATCH_CONTROLLER::is_local_connection() const
{
    // A missing screen, client, manager or record counts as not local. read_match_block relies on
    // that: it takes a non-zero address as a sign of a shared object only on the local connection.
    if (!screen || !screen->get_client())
        return false;
    const auto *manager =
        dynamic_cast<const SCREEN_CLIENT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    if (!manager)
        return false;
    for (int32_t i = 0; i < manager->get_client_count(); ++i) {
        const SCREEN_CLIENT_MANAGER::CLIENT_RECORD *record = manager->get_client(i);
        if (record && record->client == screen->get_client())
            return record->connection == -1;
    }
    return false;
}

bool MATCH_CONTROLLER::begin_request(MESSAGE &message, int32_t code) const
{
    return screen && screen->begin_message(message, code);
}

void MATCH_CONTROLLER::send_request(MESSAGE &message)
{
    if (screen)
        screen->send_message(message, process_ids::screen_server);
}

bool MATCH_CONTROLLER::begin_session_request(MESSAGE &message, int32_t code) const
{
    // The chain stops at the first failed write, and callers add their own fields in the same
    // condition, so a message with a missing field is not sent.
    return begin_request(message, code) && message.write_unsigned_long(session) &&
           message.write_unsigned_long(viewer);
}

void MATCH_CONTROLLER::attach(SCREEN *owner, int32_t first, int32_t second, uint8_t control, COMP *competition)
{
    screen = owner;
    fixture_first = first;
    fixture_second = second;
    control_flag = control;
    comp = competition;
    // Stops here, since the reply to the list request would go on to join a match.
    if (is_latest_scores())
        return;
    QVOS_MSG message;
    if (begin_request(message, request_match_list))
        send_request(message);
}

void MATCH_CONTROLLER::request_join(int32_t first, int32_t second)
{
    // Another match is joined only after this one is left: its session would wait for
    // this viewer's ready report for ever.
    if (play_state != play_state_not_joined && play_state != play_state_refused && session != 0) {
        QVOS_MSG leave;
        if (begin_session_request(leave, request_leave))
            send_request(leave);
        // Cleared so that nothing sent before the new join reply carries the handles of the match
        // just left.
        session = 0;
        viewer = 0;
    }
    QVOS_MSG message;
    if (begin_request(message, request_join_code) && message.write_unsigned_long(static_cast<uint32_t>(first)) &&
        message.write_long(second) && message.write_char(control_flag))
        send_request(message);
    set_play_state(play_state_waiting);
}

void MATCH_CONTROLLER::send_wish(uint32_t wish)
{
    // Only a wish is sent: play_state changes when the session's state comes back in
    // read_session_state, since other viewers may still hold the match.
    QVOS_MSG message;
    if (begin_session_request(message, request_wish) && message.write_unsigned_long(wish))
        send_request(message);
}

void MATCH_CONTROLLER::send_ready(uint8_t resync, int32_t state)
{
    QVOS_MSG message;
    const int32_t reached = match ? match->now : 0;
    // The lag is reported only outside skipping and with at least two commentary events unread;
    // otherwise 0 is sent.
    const int32_t lag = step_mode != step_skip && lags_commentary() ? commentary_lag : 0;
    if (begin_session_request(message, request_ready) && message.write_char(resync) && message.write_long(reached) &&
        message.write_long(lag))
        send_request(message);
    // The state to take up once the session answers: read_update sets it after advancing the
    // match, and a session state that arrives in the meantime replaces it.
    requested_state = state;
    set_play_state(play_state_awaiting);
}

void MATCH_CONTROLLER::request_jump_to_tick(int32_t tick)
{
    // The jump message has four numbers, tick, period, minute and second, with -1 for a part not
    // given. Tick 900 goes as 900, -1, -1, -1 and period 2 at 10:30 as -1, 2, 10, 30.
    QVOS_MSG message;
    if (begin_session_request(message, request_jump) && message.write_long(tick) && message.write_long(-1) &&
        message.write_long(-1) && message.write_long(-1))
        send_request(message);
    // While jumping, read_update drops steps, so steps sent for the old position are not played.
    set_play_state(play_state_jumping);
}

void MATCH_CONTROLLER::request_jump_to_time(int32_t period, int32_t minute, int32_t second)
{
    QVOS_MSG message;
    if (begin_session_request(message, request_jump) && message.write_long(-1) && message.write_long(period) &&
        message.write_long(minute) && message.write_long(second))
        send_request(message);
    set_play_state(play_state_jumping);
}

void MATCH_CONTROLLER::request_tactics(uint8_t side)
{
    QVOS_MSG message;
    if (begin_session_request(message, request_tactics_code) && message.write_char(side))
        send_request(message);
}

void MATCH_CONTROLLER::request_speed(double value)
{
    // speed itself is not changed here: read_update takes the session's value from the next step
    // and refreshes the options if it differs. The highlight mode below works the same way.
    QVOS_MSG message;
    if (begin_session_request(message, request_speed_code) && message.write_double(value))
        send_request(message);
}

void MATCH_CONTROLLER::request_highlight_mode(uint8_t mode)
{
    QVOS_MSG message;
    if (begin_session_request(message, request_highlight_code) && message.write_char(mode))
        send_request(message);
}

void MATCH_CONTROLLER::request_latest_scores(uint8_t kind, int16_t first, int16_t second)
{
    QVOS_MSG message;
    // After full time 1000000 stands for the tick, a running match gives its own, and -1 goes
    // without a match. request_league_table sends -1 for full time instead, so the two are not
    // interchangeable.
    const int32_t tick = play_state == play_state_full_time ? 1000000 : (match ? match->now : -1);
    const COMP *fixture_comp = match ? match->competition : nullptr;
    if (begin_request(message, request_latest_scores_code) && message.write_long(tick) &&
        DATABASE::write_comp_reference(comp, message, false) &&
        DATABASE::write_comp_reference(fixture_comp, message, false) && message.write_char(kind) &&
        message.write_short(first) && message.write_short(second))
        send_request(message);
}

void MATCH_CONTROLLER::request_league_table(uint8_t kind, int32_t value)
{
    // A match from the store has statistics but no match object, so it sends nothing.
    if (!match)
        return;
    QVOS_MSG message;
    const int32_t tick = play_state == play_state_full_time ? -1 : match->now;
    const uint8_t stage = stats ? stats->result.stage_index : 255;
    const uint8_t group = stats ? stats->result.group_index : 255;
    if (begin_request(message, request_league_table_code) && message.write_long(tick) && message.write_char(kind) &&
        message.write_long(value) && DATABASE::write_comp_reference(match->competition, message, false) &&
        message.write_char(stage) && message.write_char(group))
        send_request(message);
}

void MATCH_CONTROLLER::time_whole_match()
{
    // The flag waits for the next join reply, which runs time_match_run and clears it.
    timing_next_join = true;
    request_jump_to_tick(0);
}

void MATCH_CONTROLLER::time_match_run()
{
    // The match shown is left as it stands (on the local connection it is the session's
    // own): a copy of it from the kick-off snapshot is run.
    MATCH *run = build_from_snapshot();
    if (!run)
        return;
    const uint32_t started = get_time_ms();
    // Each pass runs on to the end; one that runs no further ends the loop.
    for (int32_t passes = 0; passes < MATCH::tick_limit; ++passes) {
        const int32_t before = run->now;
        run->run(run_modes::run_through, 0, 0, 0, INT32_MAX);
        // A pass that leaves now unchanged ends the loop, which keeps a match that cannot go on
        // from spinning through tick_limit passes.
        if (run->now <= before || (run->state_flags & (match_states::finished | match_states::abandoned)))
            break;
    }
    delete run;
    RAW_STRING text;
    text.translate("Match took <%fraction#1> milliseconds", 0);
    text.insert_fraction(1, double(get_time_ms() - started) * 0.001);
    report_error(true, text.get_text(), 0);
}

void MATCH_CONTROLLER::toggle_play()
{
    switch (play_state) {
    case play_state_waiting:
    case play_state_playing:
        // A second click while waiting for the others withdraws the wish to play.
        send_wish(wish_pause);
        break;
    case play_state_paused:
        send_wish(wish_play);
        break;
    case play_state_awaiting:
        // No wish goes out while a ready report is unanswered; read_update carries the click out.
        // Two clicks cancel each other.
        toggle_pending = !toggle_pending;
        break;
    default:
        break;
    }
}

void MATCH_CONTROLLER::detach()
{
    // The view is emptied first, which ends any loan, and the screen is let go last because the
    // leave request is sent through it.
    reset_view(false);
    if (play_state != play_state_not_joined && play_state != play_state_refused) {
        QVOS_MSG message;
        if (begin_session_request(message, request_leave))
            send_request(message);
    }
    // Set directly: set_play_state would publish texts to the screen being left.
    play_state = play_state_not_joined;
    session = 0;
    viewer = 0;
    screen = nullptr;
}

bool MATCH_CONTROLLER::can_control() const
{
    // -1 means a live match and not one from the store. With control_flag 0 and two counted
    // viewers this viewer cannot control; with no counted viewer it can.
    return stored_match_number == -1 && (control_flag != 0 || counted_viewers == 0);
}

// ---- Replies ----

bool MATCH_CONTROLLER::receive_server_message(int32_t code, MESSAGE &message)
{
    // True means the code was recognised, even if its body could not be read. The latest scores
    // and the codes left to a panel return the panel's own answer.
    switch (code) {
    case reply_joined:
        read_join_reply(message);
        return true;
    case reply_join_refused:
        set_play_state(play_state_refused);
        return true;
    case reply_session_state:
        read_session_state(message);
        return true;
    case reply_update:
        read_update(message);
        return true;
    case reply_match_list:
        read_match_list(message);
        return true;
    case reply_tactics_status:
        read_tactics_status(message);
        return true;
    case reply_open_tactics:
        open_tactics(message);
        return true;
    case reply_latest_scores:
        return pass_latest_scores(message);
    case reply_full_match:
        load_full_match(&message);
        return true;
    case reply_incident_menu:
        read_incident_menu(message);
        return true;
    default:
        return pass_to_panel(code, message);
    }
}

void MATCH_CONTROLLER::read_match_list(MESSAGE &message)
{
    int32_t count = 0;
    if (message.read_long(count)) {
        match_list = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        // Each entry takes at least its fixture's eight bytes: a count beyond what the
        // message holds stops at its end.
        for (int32_t i = 0; i < count && !message.at_end(); ++i) {
            uint32_t date_key = 0;
            int32_t team_index = 0;
            RAW_STRING name;
            if (!message.read_unsigned_long(date_key) || !message.read_long(team_index) || !name.unpack(message))
                break;
            match_list->add_item(name, date_key);
        }
    }
    // With or without a list, the viewer's own match is joined.
    request_join(fixture_first, fixture_second);
}

void MATCH_CONTROLLER::read_join_reply(MESSAGE &message)
{
    MATCH_SESSION_START head;
    // If the head cannot be read, no session handle is known yet, so there is nothing to leave.
    if (!head.read(message)) {
        report_error(true, "MATCH_CONTROLLER::read_join_reply() - Could not read the join reply.", 0);
        set_play_state(play_state_refused);
        return;
    }
    // The session's own fixture replaces the one asked for, so a later request_join from the match
    // list names the match actually joined.
    fixture_first = static_cast<int32_t>(head.date_key);
    fixture_second = head.team_index;
    // Stored before the match block: read_match_block finds a local session by this handle, and
    // the leave request after a failure needs both.
    session = head.session;
    viewer = head.client;
    counted_viewers = head.counted_clients;
    league_table_flag = head.league_table_flag;
    if (!read_match_block(message, head.has_match)) {
        // Nothing was read at a peer's address, and a broken match is no match: the join
        // fails. The session has counted this viewer, so it is left at once rather than
        // kept waiting for a ready report that never comes.
        QVOS_MSG leave;
        if (begin_session_request(leave, request_leave))
            send_request(leave);
        session = 0;
        viewer = 0;
        set_play_state(play_state_refused);
        return;
    }
    // Runs after the match block, which has just stored the snapshot that time_match_run builds
    // from. A jump then takes the place of the ready report.
    if (timing_next_join) {
        time_match_run();
        timing_next_join = false;
        QVOS_MSG jump;
        if (begin_session_request(jump, request_jump) && jump.write_long(1) && jump.write_long(0) &&
            jump.write_long(0) && jump.write_long(-1))
            send_request(jump);
        set_play_state(play_state_jumping);
    } else {
        // A viewer who can control begins paused, others begin playing. The state takes effect
        // with the first update; can_control reads counted_viewers, set above.
        send_ready(1, can_control() ? play_state_paused : play_state_playing);
    }
    if (panels_container)
        set_panel_item(MULTI_BOX::disable_page_key, league_table_panel);
}

bool MATCH_CONTROLLER::read_match_block(MESSAGE &message, uint8_t full_match)
{
    // With full_match set the block holds an address and, if it is 0, a packed match; otherwise an
    // address, statistics if it is 0, and the stored match number. Either way the old view is
    // emptied before anything is read, so a failure does not leave the previous match on show.
    uint32_t address = 0;
    if (full_match) {
        reset_view(true);
        if (!message.read_unsigned_long(address))
            return false;
        if (address != 0) {
            // Only the local connection's game holds the session: its own match is
            // found by the session's handle.
            if (!is_local_connection())
                return false;
            MATCH_SERVER *server = get_match_server();
            MATCH_SESSION *joined = server ? server->find_any_session_by_handle(session) : nullptr;
            MATCH *shared = server ? server->get_session_match(joined) : nullptr;
            if (!shared)
                return false;
            // Borrowed and not owned: the session keeps the match, and match_replaced and
            // match_handed_over follow what becomes of it.
            borrow_match(*joined);
            // The session's start message becomes the snapshot, so build_from_snapshot works for a
            // borrowed match as for a received one.
            snapshot = QVOS_MSG();
            const MESSAGE &start = joined->get_start_message();
            if (start.get_length() > 0)
                snapshot.write_bytes(start.get_body(), start.get_length());
        } else {
            auto *built = new MATCH;
            if (!built->unpack(message) || !built->is_usable()) {
                delete built;
                return false;
            }
            snapshot = QVOS_MSG();
            // Packed before prepare_kick_off changes the match: build_from_snapshot calls that
            // itself, and a snapshot taken later would be prepared twice.
            if (!built->pack(snapshot)) {
                delete built;
                return false;
            }
            built->prepare_kick_off(0, true);
            set_match_object(built, true);
        }
        // These statistics live and die with the match: delete_match clears the pointer, and
        // delete_stats must not free them.
        stats = match->stats;
        stats_owned = false;
    } else {
        reset_view(false);
        if (!message.read_unsigned_long(address))
            return false;
        if (address != 0) {
            if (!is_local_connection())
                return false;
            MATCH_SERVER *server = get_match_server();
            const MATCH_SESSION *joined = server ? server->find_any_session_by_handle(session) : nullptr;
            if (!joined || !joined->get_statistics())
                return false;
            // The session keeps its statistics for its viewers; this one only reads them.
            stats = const_cast<MATCH_STATS *>(joined->get_statistics());
            stats_owned = false;
        } else {
            auto *read = new MATCH_STATS;
            if (!read->unpack(message)) {
                delete read;
                return false;
            }
            stats = read;
            stats_owned = true;
        }
        // Follows the statistics in both cases above. Any value but -1 takes away control in
        // can_control and hides the latest scores page.
        if (!message.read_long(stored_match_number))
            return false;
    }
    if (stats_owned)
        stats->set_display_names();
    // Finds the containers again that reset_view dropped, so it comes before the event posted to
    // panels_container.
    set_up_panels();
    if (panels_container) {
        EVENT grab(ACTION_EVENT::action_type);
        grab.set_value(action_event_key, TYPED_VALUE::construct_unsigned_long(grab_action));
        panels_container->post_event(grab);
    }
    post_to_screen(panels_update_type, visible_mask);
    return true;
}

void MATCH_CONTROLLER::read_session_state(MESSAGE &message)
{
    MATCH_STATE_MESSAGE body;
    // A state the viewer does not know would leave its controls and panels in none.
    if (!body.read(message) || body.session_state < play_state_not_joined ||
        body.session_state > play_state_awaiting)
        return;
    // Example: the session is paused and this viewer's client state is wish_play, 1; shown becomes
    // waiting and the button reads "Waiting...".
    int32_t shown = body.session_state;
    // This viewer wants play and waits for the others.
    if (body.client_state == wish_play && shown != play_state_playing)
        shown = play_state_waiting;
    // While a ready report is out, the new state is only noted; read_update takes it up with the
    // step, after the match has been advanced.
    if (play_state == play_state_awaiting)
        requested_state = shown;
    else
        set_play_state(shown);
    // Play that stopped by itself: the crowd again when it goes on, else silence.
    if (body.stop_kind == stopped_at_full_time || body.stop_kind == stopped_at_break) {
        if (body.session_state == play_state_playing)
            play_crowd();
        else if (sounds)
            sounds->stop_all();
    }
}

void MATCH_CONTROLLER::read_update(MESSAGE &message)
{
    if (play_state == play_state_jumping)
        return;
    // The kept incident is emptied first: a read appends its entries.
    current_incident.reset();
    MATCH_STEP_MESSAGE body;
    if (!body.read(message, current_incident)) {
        current_incident.reset();
        return;
    }
    const uint8_t old_mode = step_mode;
    // Compared before the two fields are overwritten, so that the option controls are refreshed
    // only on a real change.
    const bool options_changed = body.highlight_mode != highlight_mode || body.speed != speed;
    highlight_mode = body.highlight_mode;
    speed = body.speed;
    // Kind 0 carries no step mode and keeps the present one.
    if (body.kind != 0)
        step_mode = body.kind;
    first_commentary_event = body.incident_id;
    if (options_changed)
        refresh_match_options();
    // True on entering or leaving step_play. The highlights page is enabled only in that mode, so
    // on leaving it the panel shown before is selected again.
    if (step_mode != old_mode && (step_mode == step_play || old_mode == step_play) && panels_container) {
        if (step_mode == step_play) {
            set_panel_item(MULTI_BOX::enable_page_key, highlights_panel);
        } else {
            set_panel_item(MULTI_BOX::disable_page_key, highlights_panel);
            set_panel_item(MULTI_BOX::selected_key, last_panel);
        }
    }
    advance_to(body.from_tick, body.target_tick);
    // The full-time state overrides requested_state, and no further ready report is sent from
    // here.
    if (body.finished) {
        set_play_state(play_state_full_time);
        post_to_screen(panels_update_type, visible_mask);
        refresh_match_options();
        return;
    }
    set_play_state(requested_state);
    // Comes after set_play_state, since toggle_play acts on the state just taken up and while
    // awaiting would only set the flag again.
    if (toggle_pending) {
        toggle_pending = false;
        toggle_play();
    }
    // On going from skipping to play, the panel now open is remembered and the highlights take its
    // place; on going back it returns. A viewer already on the highlights or the debug pitch is
    // not moved.
    if (play_state != play_state_paused) {
        if (old_mode == step_skip && step_mode == step_play && shown_panel != debug_pitch_panel &&
            shown_panel != highlights_panel) {
            last_panel = shown_panel;
            set_panel_item(MULTI_BOX::selected_key, highlights_panel);
        } else if (old_mode == step_play && step_mode == step_skip && last_panel != shown_panel) {
            set_panel_item(MULTI_BOX::selected_key, last_panel);
        }
    }
    // Reports ready at once instead of waiting for idle_step to reach the target.
    if (body.not_advancing && play_state == play_state_playing)
        send_ready(0, play_state_playing);
    // The restart-sound field repeats the resync byte: the crowd comes back when the
    // match stands in a period of play.
    if (body.not_advancing && match) {
        const uint8_t phase = match->get_period_code();
        if (phase == 2 || phase == 3 || phase == 6 || phase == 7 || phase == 8)
            play_crowd();
    }
}

void MATCH_CONTROLLER::read_tactics_status(MESSAGE &message)
{
    uint8_t status = 0, side = 0;
    if (!message.read_char(status) || !message.read_char(side))
        return;
    // Both marks are cleared first, so at most one side shows as waiting; a status other than 2
    // leaves both clear. Side 1 is away and any other value home.
    publish(home_waiting_key, TYPED_VALUE::construct_bool(false));
    publish(away_waiting_key, TYPED_VALUE::construct_bool(false));
    if (status == 2)
        publish(side == 1 ? away_waiting_key : home_waiting_key, TYPED_VALUE::construct_bool(true));
}

void MATCH_CONTROLLER::open_tactics(MESSAGE &message)
{
    uint8_t side = 0;
    if (!message.read_char(side) || stored_match_number != -1 || !screen)
        return;
    const MATCH_STATS *from = match ? match->stats : stats;
    if (!from)
        return;
    TEAM_BASE *team = side == 0 ? from->result.home_team : from->result.away_team;
    if (team)
        screen->goto_screen(new TACTIC_SCREEN(team, session, -1));
}

bool MATCH_CONTROLLER::pass_latest_scores(MESSAGE &message)
{
    if (!screen)
        return false;
    // The panel is sought in the panels container and then in the whole screen, and gets the
    // scores whenever it is shown, even if shown_panel is another. Replies sent through
    // pass_to_panel reach only the panel in shown_panel.
    WIDGET *panel = panels_container ? panels_container->find_child(latest_scores_panel) : nullptr;
    if (!panel)
        panel = screen->find_child(latest_scores_panel);
    auto *scores = dynamic_cast<MATCH_PANEL *>(panel);
    if (!scores || !scores->is_shown())
        return false;
    return scores->receive_reply(reply_latest_scores, message);
}

void MATCH_CONTROLLER::read_incident_menu(MESSAGE &message)
{
    int32_t count = 0;
    if (message.read_long(count)) {
        // A negative count, or one the list's 16-bit index cannot hold, reads nothing.
        if (count < 0 || count > incident_menu_limit)
            return;
        incident_menu = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        for (int32_t i = 0; i < count && !message.at_end(); ++i) {
            MATCH_KEY_INCIDENT incident;
            if (!incident.read(message))
                break;
            incident_menu->add_item(incident.text, static_cast<uint32_t>(incident.start_tick));
        }
    }
    // If the count cannot be read, the menu from an earlier reply is published again.
    if (incident_menu)
        publish(incident_menu_key, TYPED_VALUE::construct_pointer(incident_menu.get()));
}

bool MATCH_CONTROLLER::pass_to_panel(int32_t code, MESSAGE &message)
{
    WIDGET *panel = panels_container && shown_panel != 0 ? panels_container->find_child(shown_panel) : nullptr;
    auto *shown = dynamic_cast<MATCH_PANEL *>(panel);
    return shown && shown->receive_reply(code, message);
}

// ---- States and what the screen shows ----

void MATCH_CONTROLLER::set_play_state(int32_t state)
{
    play_state = state;
    // Awaiting lasts only from a ready report to the next update; leaving the texts alone keeps
    // the button from changing at each step.
    if (state == play_state_awaiting)
        return;
    const char *text = "";
    switch (state) {
    case play_state_waiting:
        text = "Waiting...";
        break;
    case play_state_playing:
        text = "Pause";
        break;
    case play_state_paused:
    case play_state_full_time:
        text = "Play";
        break;
    default:
        break;
    }
    RAW_STRING shown;
    shown.translate(text, 0);
    publish(play_text_key, TYPED_VALUE::construct_string(shown));
    publish(play_disabled_key, TYPED_VALUE::construct_bool(!can_control() || state == play_state_full_time));
    // The match stands still from here: the period line catches up with where it stopped.
    if (stored_match_number == -1 && (state == play_state_paused || state == play_state_full_time))
        show_clock();
    if (state == play_state_full_time) {
        take_figure_positions();
        if (panels_container)
            set_panel_item(MULTI_BOX::enable_page_key, report_panel);
        if (stats)
            set_possession_bar(stats->get_team_share(0, 0));
    } else if (match) {
        // possession_share is in hundredths of a percent: 5460 gives 54.6, which the bar rounds to
        // 55.
        set_possession_bar(match->possession_share / 100.0);
    }
    publish_continue_mode();
}

void MATCH_CONTROLLER::publish_continue_mode()
{
    // 0 means that there is nothing to continue, 1 a paused match and 2 any other state of a match
    // this viewer controls.
    int32_t mode = 0;
    if (play_state != play_state_full_time && stored_match_number == -1 && (control_flag != 0 || counted_viewers == 0))
        mode = play_state == play_state_paused ? 1 : 2;
    // Before a match is held nothing is published, but full time is, as 0, even for statistics
    // alone.
    if (!match && play_state != play_state_full_time)
        return;
    publish(continue_mode_key, TYPED_VALUE::construct_long(mode));
}

// Rounds to the nearest whole percent and keeps it in 0 to 100: 54.6 gives 55, 100.4 gives 100,
// and a negative share gives 0.
void MATCH_CONTROLLER::set_possession_bar(double share)
{
    if (!info_container)
        return;
    // The share is a percentage and the bar counts to 100: given as a fraction of its
    // maximum, 50 filled the bar whole, and the layout's bar had no maximum to fill.
    const int32_t percent = share >= 100.0 ? 100 : share > 0.0 ? static_cast<int32_t>(share + 0.5) : 0;
    info_container->set_child_property(possession_bar_id, PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(100));
    info_container->set_child_property(possession_bar_id, WIDGET::value_key, TYPED_VALUE::construct_long(percent));
    if (play_state == play_state_full_time) {
        RAW_STRING text;
        text.translate("Possession", 0);
        info_container->set_child_property(possession_bar_id, WIDGET::text_key, TYPED_VALUE::construct_string(text));
    }
}

void MATCH_CONTROLLER::publish(uint32_t key, const TYPED_VALUE &value)
{
    if (!screen)
        return;
    // The property call works on the current screen, so the controller's screen is made current
    // for it and the earlier one is put back. If none was current, this screen stays so.
    SCREEN *was = SCREEN::get_current_screen();
    if (was != screen)
        screen->make_current();
    SCREEN::set_current_screen_property(key, value);
    if (was && was != screen)
        was->make_current();
}

void MATCH_CONTROLLER::post_to_screen(uint32_t type, uint32_t mask)
{
    if (!screen)
        return;
    EVENT event(type, EVENT::to_children_flag);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(mask));
    screen->post_event(event);
}

void MATCH_CONTROLLER::set_panel_item(uint32_t key, uint32_t panel)
{
    if (panels_container)
        panels_container->set_property(key, TYPED_VALUE::construct_unsigned_long(panel));
}

void MATCH_CONTROLLER::panel_shown(uint32_t code)
{
    if (code == shown_panel)
        return;
    shown_panel = code;
    // last_panel does not take the highlights, so there is another panel to go back to when they
    // close.
    if (code != highlights_panel)
        last_panel = code;
}

namespace {

RAW_STRING team_text(const char *format, const TEAM_BASE *team)
{
    RAW_STRING text;
    text.translate(format, 0);
    text.insert_client(1, team);
    return text;
}

} // namespace

void MATCH_CONTROLLER::publish_teams()
{
    RAW_STRING away_name;
    if (stats) {
        const MATCH_TEAM_STATS &home = stats->sides[0];
        const MATCH_TEAM_STATS &away = stats->sides[1];
        publish(0x74656131u, TYPED_VALUE::construct_string(team_text("<%team#1-short>", stats->result.home_team))); // 'tea1'
        publish(0x74656132u, TYPED_VALUE::construct_string(team_text("<%team#1-short>", stats->result.away_team))); // 'tea2'
        away_name = team_text("<%team#1-short>", stats->result.away_team);
        publish(0x74316667u, TYPED_VALUE::construct_colour(home.colour_1)); // 't1fg'
        publish(0x74316267u, TYPED_VALUE::construct_colour(home.colour_2)); // 't1bg'
        publish(0x74326667u, TYPED_VALUE::construct_colour(away.colour_1)); // 't2fg'
        publish(0x74326267u, TYPED_VALUE::construct_colour(away.colour_2)); // 't2bg'
    }
    // These go out even without statistics; the away name is then empty.
    publish(0x6D747462u, TYPED_VALUE::construct_long(1));                                  // 'mttb'
    publish(0x68646474u, TYPED_VALUE::construct_bool(stored_match_number == -1));          // 'hddt'
    publish(0x73756274u, TYPED_VALUE::construct_string(away_name));                        // 'subt'
    publish(controller_key, TYPED_VALUE::construct_pointer(this));
    publish(screen_key, TYPED_VALUE::construct_pointer(this));
    publish(match_list_key, TYPED_VALUE::construct_pointer(match_list.get()));
}

void MATCH_CONTROLLER::set_up_panels()
{
    if (!screen)
        return;
    info_container = screen->find_container(info_container_id);
    panels_container = screen->find_container(panels_container_id);
    controls_panel = screen->find_child(controls_panel_id);
    post_to_screen(panels_reset_type, 0);
    publish_teams();
    refresh_match_options();
    if (!sounds)
        sounds = make_sounds();
    if (sounds)
        sounds->setup(-100, 70, 100, 35, 55);
    if (panels_container && stats) {
        panels_container->set_child_property(0x68666D73u, MULTI_BOX::title_key, // 'hfms'
                                             TYPED_VALUE::construct_string(team_text("<%team#1-short> Stats",
                                                                                     stats->result.home_team)));
        panels_container->set_child_property(0x61666D73u, MULTI_BOX::title_key, // 'afms'
                                             TYPED_VALUE::construct_string(team_text("<%team#1-short> Stats",
                                                                                     stats->result.away_team)));
    }
    if (panels_container) {
        if (stored_match_number == -1 && play_state != play_state_full_time)
            set_panel_item(MULTI_BOX::disable_page_key, report_panel);
        if (stored_match_number != -1) {
            set_panel_item(MULTI_BOX::hide_page_key, latest_scores_panel);
            set_panel_item(MULTI_BOX::hide_page_key, debug_pitch_panel);
        }
        // Stays disabled until read_update enters step_play.
        set_panel_item(MULTI_BOX::disable_page_key, highlights_panel);
        if (!league_table_flag)
            set_panel_item(MULTI_BOX::hide_page_key, league_table_panel);
        set_panel_item(MULTI_BOX::hide_page_key, debug_pitch_panel);
    }
    post_to_screen(panels_update_type, visible_mask);
    // The first step may have come before the layout was done; a match waiting at its
    // start is not stepped again until it is played, and its clock would stand empty.
    if (stored_match_number == -1) {
        show_clock();
    } else {
        // A match of the store was played to its end and no clock runs to name its period.
        RAW_STRING ended;
        ended.translate("Full Time", 0);
        screen->set_child_property(0x74696D65u, 0x76616C75u, TYPED_VALUE::construct_string(ended)); // 'time', 'valu'
    }
    // A screen made again (on coming back from the tactics while the match waits) has
    // its layout's goals until the match steps on: the score is shown at once.
    show_goals(true);
    if (stats && info_container) {
        // The information strip names both sides beside their goals, plain as its clock.
        info_container->set_child_property(home_name_id, WIDGET::text_key,
                                           TYPED_VALUE::construct_string(team_text("<%team#1-short>", stats->result.home_team)));
        info_container->set_child_property(away_name_id, WIDGET::text_key,
                                           TYPED_VALUE::construct_string(team_text("<%team#1-short>", stats->result.away_team)));
        info_container->set_child_property(possession_bar_id, home_colour_key,
                                           TYPED_VALUE::construct_colour(stats->sides[0].colour_2));
        info_container->set_child_property(possession_bar_id, away_colour_key,
                                           TYPED_VALUE::construct_colour(stats->sides[1].colour_2));
    }
    if (stats && panels_container) {
        // Statistics with no play counted by thirds have nothing for the action zones.
        bool zones = false;
        for (int32_t period = 0; period < match_periods::count && !zones; ++period)
            zones = stats->home_defending_third[period] != 0 || stats->middle_third[period] != 0 ||
                    stats->home_attacking_third[period] != 0;
        if (!zones)
            set_panel_item(MULTI_BOX::disable_page_key, action_zones_panel);
    }
}

void MATCH_CONTROLLER::refresh_match_options()
{
    // The cast gives null for a missing panel or one that shows no match options, and nothing is
    // refreshed.
    auto *owner = dynamic_cast<MATCH_OPTIONS_OWNER *>(controls_panel);
    if (owner)
        owner->refresh_match_options(*this);
}

// ---- The match objects ----

void MATCH_CONTROLLER::set_match_object(MATCH *held, bool owned)
{
    // Setting the match already held must not delete it first.
    if (held != match)
        delete_match();
    match = held;
    match_owned = held && owned;
}

void MATCH_CONTROLLER::delete_match()
{
    // The pointer is compared while the match still exists. Statistics inside it are dropped with
    // it, while ones owned separately are left for delete_stats.
    if (match && stats == match->stats && !stats_owned)
        stats = nullptr;
    if (match_owned)
        delete match;
    if (lender)
        lender->end_loan(*this);
    lender = nullptr;
    match = nullptr;
    match_owned = false;
}

void MATCH_CONTROLLER::borrow_match(MATCH_SESSION &session)
{
    // Comes before lender is set: delete_match, called from here, ends an earlier loan and clears
    // lender, which would wipe out the new one.
    set_match_object(session.get_match(), false);
    lender = &session;
    session.lend_match(*this);
}

// Moves both pointers to the session's new match. The loan stays, so ownership does not change;
// statistics that were not the old match's are kept.
void MATCH_CONTROLLER::match_replaced(MATCH *replacement)
{
    // The old match is still whole while this is told.
    if (match && stats == match->stats && !stats_owned)
        stats = replacement ? replacement->stats : nullptr;
    match = replacement;
}

void MATCH_CONTROLLER::match_handed_over(MATCH *kept)
{
    // The match day files the result while the final whistle is still shown: the match
    // stays on the screen, now the controller's own.
    if (match && stats == match->stats && !stats_owned)
        stats = kept ? kept->stats : nullptr;
    // From here delete_match frees the match, and with no lender it ends no loan.
    match = kept;
    match_owned = kept != nullptr;
    lender = nullptr;
}

void MATCH_CONTROLLER::delete_stats()
{
    if (stats_owned)
        delete stats;
    stats = nullptr;
    stats_owned = false;
}

MATCH_STATS *MATCH_CONTROLLER::get_match_stats() const
{
    // During a replay the figures come from the match being replayed; otherwise from stats, which
    // may be the same object.
    if (replay_end_tick != -1 && match && match->stats)
        return match->stats;
    return stats;
}

MATCH *MATCH_CONTROLLER::build_from_snapshot()
{
    if (snapshot.get_length() == 0)
        return nullptr;
    auto *built = new MATCH;
    // Rewound so that the snapshot can be read again for each build; the caller owns the match
    // returned.
    snapshot.seek(0);
    if (!built->unpack(snapshot) || !built->is_usable()) {
        delete built;
        return nullptr;
    }
    built->prepare_kick_off(0, true);
    return built;
}

void MATCH_CONTROLLER::forget_figures()
{
    pitch = nullptr;
    slots_used = 0;
    player_count = 0;
    official_count = 0;
    ball_icon = -1;
    selected_slot = -1;
    goals_seen[0] = goals_seen[1] = 255;
    step_timer.restart();
    goals_timer.set_period(1000);
    clock_timer.set_period(100);
    first_step_pending = true;
    start_tick = 0;
    target_tick = 0;
}

void MATCH_CONTROLLER::reset_view(bool empty_pitch)
{
    // Must come before forget_figures, which clears pitch.
    if (empty_pitch && pitch)
        pitch->remove_all_icons();
    forget_figures();
    substitutions_seen[0] = substitutions_seen[1] = 0;
    info_container = nullptr;
    panels_container = nullptr;
    controls_panel = nullptr;
    delete_match();
    delete_stats();
    incident_menu = nullptr;
}

bool MATCH_CONTROLLER::lags_commentary() const
{
    const MATCH_EVENT_HANDLER *handler = match ? match->get_event_handler() : nullptr;
    // Counts the events after the one at the cursor: with 10 events and the cursor at 7 two remain
    // and it lags, at 8 one remains and it does not.
    return handler && handler->get_count() - 1 - handler->read_cursor > 1;
}

// ---- The idle step ----

void MATCH_CONTROLLER::idle_step()
{
    // A replay comes before the live state: while it lasts, this method sends no ready report for
    // the live match.
    if (replay_end_tick != -1) {
        if (replay_paused)
            return;
        animate();
        // Plays three ticks past the end: with an end of 500 the replay closes once now is 504.
        if (match && match->now > replay_end_tick + 3) {
            // Cleared before the panels are told, so that get_match_stats gives them the ordinary
            // statistics again.
            replay_end_tick = -1;
            post_to_screen(panels_update_type, visible_mask);
            refresh_match_options();
            if (next_replay != -1) {
                // Kept in a local for the check below: the queue moves on only if replay_index
                // shows that this incident was taken up.
                const int32_t next = next_replay;
                replay_incident(next, highlight_mode);
                // The queue moves on past the incident now replayed.
                if (replay_index == next)
                    next_replay = find_shown_incident(next + 1, true);
            }
        }
        return;
    }
    if (play_state == play_state_playing) {
        // send_ready changes the state to awaiting, so one report goes out per target and not one
        // on each idle call.
        if (target_reached())
            send_ready(0, play_state_playing);
        else
            animate();
        return;
    }
    if (commentary_shown && commentary_timer.poll() > 0)
        clear_commentary();
}
