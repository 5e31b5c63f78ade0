// The game clock and the continue protocol: game time moves only here.

#include "game/game.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "game/client_window.h"
#include "game/deferred_command.h"
#include "managers/human_non_players.h"
#include "match/matchday_manager.h"
#include "platform/program_entry.h"

namespace {

// A running step ends at the next slot whose time code is a multiple of this: 00:00
// (slot 0), 06:00, 12:00 and 18:00.
constexpr int32_t mark_interval = 600;
// Time advances on every this many idle calls while it runs.
constexpr int32_t pacing_interval = 4;

bool is_six_hour_mark(const QV_DATE &date)
{
    return date.get_time_code() % mark_interval == 0;
}

bool has_matches_pending()
{
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    return matchday && matchday->is_batch_open();
}

QV_DATE one_slot_on(const QV_DATE &date)
{
    QV_DATE next = date;
    next.next_time_slot();
    return next;
}

} // namespace

const QV_DATE &GAME::get_current_date() const
{
    static const QV_DATE no_date;
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : no_date;
}

int32_t GAME::tick()
{
    handle_lost_connections();

    if (countdown > 0)
        --countdown;
    if (countdown == 0 && deferred_command != deferred_commands::none) {
        if (deferred_command == deferred_commands::save_step) {
            // The clock stands still while a save is under way: one step per idle call.
            if (!run_save_step()) {
                // The program stays: a save meant to end it failed.
                exit_after_save = 0;
                RAW_STRING text;
                text.translate("The game could not be saved", 0);
                if (!save_failure.is_empty()) {
                    text.append_text(": ");
                    text.append(save_failure);
                    text.append_text(".");
                }
                show_message_box(RAW_STRING().translate("Save Game Failed", 0), text);
                end_progress();
            }
            if (exit_pending) {
                // The save was asked to end the program once written.
                exit_pending = 0;
                return tick_results::end_program;
            }
            return tick_results::go_on;
        }
        run_deferred_command();
    }

    if (!running)
        return tick_results::go_on;
    const int32_t calls_before = pacing_counter++;
    if (calls_before < pacing_interval - 1)
        return tick_results::go_on;
    pacing_counter = 0;

    if (paused || match_day_hold)
        return tick_results::go_on;
    // A window has not yet confirmed the last 6-hour mark.
    if (!running_through_dates && acknowledged_windows < windows.get_count())
        return tick_results::go_on;
    advance_clock();
    return tick_results::go_on;
}

bool GAME::has_work() const
{
    return running || countdown > 0 || deferred_command != deferred_commands::none || lost_connections.get_count() > 0;
}

void GAME::advance_clock()
{
    DATABASE *database = get_database();
    if (!database)
        return;
    for (;;) {
        database->advance_time_slot();
        unsaved_changes = 1;
        // Each slot counts its fresh generators from nothing.
        reserved_counter = 0;
        const QV_DATE now = database->get_current_date();

        QVOS_MSG event;
        event.write_short(static_cast<int16_t>(now.get_time_code()));
        broadcast_event(process_events::clock_tick, &event);
        // The slot that reaches the match window's end was played with the window's batch.
        if (finishing_match_window && now.get_value() >= match_window_end.get_value())
            finishing_match_window = 0;

        if (now.get_value() == target.get_value()) {
            if (run_to_date_flag) {
                // Reaching the date ends the run as a run to no date does: the clock
                // runs on as after a continue, unless matches are waiting.
                run_to_date(nullptr);
            } else {
                reset_ready_flags(true, 0);
            }
        }

        const QV_SHORT_DATE today = database->get_current_date();
        if (in_progress && auto_save != 0 && !run_to_date_flag &&
            today.get_value() == next_autosave_date.get_value())
            save_game(nullptr, nullptr, true, false);

        if (is_six_hour_mark(database->get_current_date()) || paused || !running || match_day_hold) {
            send_game_state();
            return;
        }
    }
}

void GAME::update_autosave_date()
{
    static const int16_t days_to_next_save[] = {0, 7, 30, 92, 365};
    if (auto_save == 0 || auto_save >= sizeof(days_to_next_save) / sizeof(days_to_next_save[0])) {
        // Day 0 of 1900 is never reached.
        next_autosave_date = QV_SHORT_DATE();
        return;
    }
    const QV_SHORT_DATE today = get_current_date();
    next_autosave_date = today.add_days(days_to_next_save[auto_save]);
}

void GAME::set_running(bool flag)
{
    const uint8_t was_running = running;
    running = flag ? 1 : 0;
    if (running && !was_running)
        broadcast_event(process_events::game_time_started, nullptr);
}

void GAME::set_window_ready(CLIENT_WINDOW *window, uint8_t flag)
{
    if (!window || window->ready == flag)
        return;
    window->ready = flag;
    if (flag) {
        ++ready_windows;
    } else {
        --ready_windows;
        running = 0;
    }
}

bool GAME::send_game_state()
{
    const bool mark = is_six_hour_mark(get_current_date());
    if (!running) {
        const HUMAN_NON_PLAYERS *registry = get_human_registry();
        ready_humans = registry ? registry->count_ready_humans() : 0;
    }
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (mark)
            window->acknowledged = 0;
        send_game_state_to(window);
    }
    if (mark)
        acknowledged_windows = 0;
    return mark;
}

void GAME::send_game_state_to(CLIENT_WINDOW *window)
{
    if (!window)
        return;
    QVOS_MSG body;
    body.write_char(running);
    body.write_char(window->ready);
    body.write_short(active_humans);
    body.write_short(ready_humans);
    get_current_date().pack(body);
    send_to_window(window, game_server_codes::game_state, &body);
}

void GAME::acknowledge_mark(const SELECT_SCREEN_INFO &key, int16_t time_code)
{
    CLIENT_WINDOW *window = find_window(key);
    if (!window || window->acknowledged)
        return;
    // Only the time code counts: a window answers with the code it was sent.
    if (time_code != get_current_date().get_time_code())
        return;
    window->acknowledged = 1;
    ++acknowledged_windows;
}

bool GAME::set_manager_ready(const SELECT_SCREEN_INFO &key, uint8_t ready, HUMAN_NON_PLAYER *human,
                             uint8_t confirm, uint8_t quiet, uint8_t returning, const RAW_STRING *password)
{
    CLIENT_WINDOW *window = find_window(key);
    if (!window)
        return false;
    if (!human)
        human = window->current_human;
    // A flag: any other value would count the window ready a second time.
    ready = ready != 0 ? 1 : 0;

    if (!ready) {
        if (human && human->continue_ready)
            window->current_human = human;
        if (returning && human) {
            // A password that matches his leaves his state as it was.
            if (password) {
                if (!human->check_password(*password)) {
                    human->continue_state = 10;
                    human->continue_argument = returning;
                }
            } else {
                human->continue_state = human->has_password() ? 9 : 8;
                human->continue_argument = returning;
            }
        }
    }

    if (running && !ready) {
        reset_ready_flags(false, 0);
        stop_request = 1;
        return false;
    }

    if (human) {
        if (ready != human->continue_ready) {
            if (ready && !quiet) {
                // An unconfirmed team selection or one with open problems holds him too.
                update_continue_state(human, true);
                if (human->continue_state != 0) {
                    send_client_state(window, 0);
                    return false;
                }
            }
            human->continue_ready = ready;
            if (confirm && ready)
                human->confirmed = 1;
            choose_current_human(window);
            set_window_ready(window, window->are_all_humans_ready() ? 1 : 0);
        }
    } else if (window->ready != ready) {
        set_window_ready(window, ready);
    }

    if (!ready) {
        if (human)
            human->resume = 0;
        window->waiting = 0;
    } else {
        window->waiting = 1;
    }

    refresh_game_status_windows();
    send_client_state(window, 0);

    countdown = deferred_commands::ready_change_countdown;

    if (ready_windows == windows.get_count()) {
        // One day behind now: reaching the target never ends this run; a stop, a pause,
        // a run to a date or a holiday return's target does.
        target = get_current_date().subtract_days(1);
        set_running(true);
    }
    return send_game_state();
}

void GAME::reset_ready_flags(bool stop_if_no_windows, uint8_t resume)
{
    if (run_to_date_flag)
        return;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (!window->ready)
            continue;
        if (window->get_human_count() == 0) {
            set_window_ready(window, 0);
            continue;
        }
        for (int32_t h = 0; h < window->get_human_count(); ++h) {
            HUMAN_NON_PLAYER *human = window->get_human(h);
            if (!human->is_active())
                continue;
            human->continue_ready = 0;
            human->resume = resume;
            set_window_ready(window, 0);
            human->confirmed = 0;
            human->state_sent = 0;
        }
    }
    refresh_all_windows();
    if (ready_windows < windows.get_count() || (windows.get_count() == 0 && stop_if_no_windows))
        running = 0;
    refresh_game_status_windows();
    send_client_state_to_all(1);
    send_game_state();
    stop_request = 0;
}

void GAME::pause()
{
    if (has_matches_pending())
        reset_ready_flags(false, 1);
    paused = 1;
}

void GAME::run_to_date(const QV_DATE *date)
{
    if (date && in_progress) {
        target = *date;
        paused = 0;
        run_to_date_flag = 1;
        return;
    }
    paused = 0;
    run_to_date_flag = 0;
    if (has_matches_pending()) {
        reset_ready_flags(false, 1);
    } else {
        refresh_all_windows();
        send_client_state_to_all(1);
    }
}

void GAME::pause_for_news()
{
    // A run to a date keeps its target: the humans see their news when it ends.
    if (run_to_date_flag)
        return;
    reset_ready_flags(false, 0);
}

void GAME::stop_at_next_slot()
{
    if (paused)
        target = one_slot_on(get_current_date());
    else
        reset_ready_flags(false, 0);
}

void GAME::refresh_all_windows()
{
    for (int32_t i = 0; i < windows.get_count(); ++i)
        choose_current_human(windows.get(i));
}

void GAME::send_client_state_to_all(uint8_t flag)
{
    for (int32_t i = 0; i < windows.get_count(); ++i)
        send_client_state(windows.get(i), flag);
}

void GAME::recount_humans()
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    active_humans = registry ? registry->count_active_humans() : 0;
    ready_humans = registry ? registry->count_ready_humans() : 0;
}
