// The human managers in their windows: which of a window's humans it shows, and what
// each must do before the clock may run.

#include "game/game.h"

#include "database/persons/human_non_player.h"
#include "game/client_window.h"
#include "managers/human_non_players.h"
#include "match/match_server.h"
#include "match/matchday_manager.h"

namespace {

// Continue states.
constexpr uint8_t state_none = 0;
constexpr uint8_t state_held_by_match_day = 1;
constexpr uint8_t state_news = 2;
constexpr uint8_t state_not_in_game = 3;
constexpr uint8_t state_prepare_match = 4;
constexpr uint8_t state_playing_followed_match = 5;
constexpr uint8_t state_playing_match = 6;
constexpr uint8_t state_watching_match = 12;

// Kinds of a human's part in a match.
constexpr uint8_t match_to_prepare = 1;
constexpr uint8_t match_followed = 2;

} // namespace

void GAME::choose_current_human(CLIENT_WINDOW *window)
{
    if (!window)
        return;
    HUMAN_NON_PLAYER *current = window->current_human;
    if (current && current->is_active()) {
        update_continue_state(current, false);
        if (current->continue_state != state_none || !current->continue_ready)
            return;
    }

    for (int32_t i = 0; i < window->get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window->get_human(i);
        update_continue_state(human, false);
        if (human->is_active() && human->continue_state != state_none) {
            window->current_human = human;
            return;
        }
        if (!human->continue_ready && human->resume) {
            // The hold that stopped him has passed: he carries on by himself.
            set_manager_ready(window->get_link(), 1, human, 0, 0, 0, nullptr);
            return;
        }
    }

    if (current && !current->continue_ready && current->is_active())
        return;
    for (int32_t i = 0; i < window->get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window->get_human(i);
        if (human->is_active() && !human->continue_ready) {
            window->current_human = human;
            return;
        }
    }
    if (current && window->has_human(current))
        return;
    window->current_human = window->get_human_count() > 0 ? window->get_human(0) : nullptr;
}

void GAME::update_continue_state(HUMAN_NON_PLAYER *human, bool strict)
{
    if (!human || human->continue_state != state_none)
        return;
    if (!human->in_game) {
        human->continue_state = state_not_in_game;
        return;
    }
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (matchday && matchday->holds_human(human)) {
        human->continue_state = state_held_by_match_day;
        return;
    }

    bool match_found = false;
    if (human->is_active()) {
        MATCH_PARTICIPATION participation;
        const MATCHDAY_MATCH *match = matchday ? matchday->find_human_match(human, participation) : nullptr;
        if (match) {
            match_found = true;
            if (match->has_started() && !match->has_ended()) {
                human->continue_state =
                    participation.kind == match_followed ? state_playing_followed_match : state_playing_match;
                human->continue_argument = 0;
                return;
            }
            if (participation.kind == match_to_prepare && !match->has_started()) {
                // His team selection is held with the human managers' edit sessions;
                // until they exist every match he must prepare waits for one.
                (void)strict;
                human->continue_state = state_prepare_match;
                human->continue_argument = 0;
                human->continue_team = participation.team;
                return;
            }
        } else {
            const MATCH_SERVER *server = get_match_server();
            if (server && server->is_serving_match() && paused) {
                human->continue_state = state_watching_match;
                human->continue_argument = 0;
                return;
            }
        }
    }

    if (!match_found && (human->has_news_needing_answer() || human->news_pending)) {
        human->continue_state = state_news;
        human->news_pending = 0;
    } else {
        human->continue_state = state_none;
    }
    human->continue_argument = 0;
}

void GAME::remove_human(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() != human->client_id)
            continue;
        if (window->has_human(human)) {
            set_manager_ready(window->get_link(), 1, human, 0, 1, 0, nullptr);
            window->remove_human(human);
        }
        window->waiting = 0;
        if (window->current_human == human)
            window->current_human = nullptr;
        choose_current_human(window);
        set_window_ready(window, window->are_all_humans_ready() ? 1 : 0);
        send_client_state(window, 0);
    }
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager())
        matchday->release_human(human);
    if (HUMAN_NON_PLAYERS *registry = get_human_registry())
        registry->remove_human(human);
    // Counted again rather than taken down by one: a human who leaves from holiday or
    // while absent was not among the active ones.
    recount_humans();
    send_game_state();
}
