// What the game shows on the global screen of its local window, when the window shows a
// screen: a long operation's progress, the join of a network game, the game status after a
// load or a new game, the new-game screen, and the clients' state that goes when the game is
// cleared; and the opening screen the start-up opens and the person actions the screens'
// common handler answers. The screens enter it when the program starts
// (game_screens/game_screen_side.cpp); a program built without them leaves it empty, and the game then shows
// none of it.
#pragma once

#include <cstdint>

class GAME;
class MESSAGE;
class RAW_STRING;
class SCREEN;
struct SELECT_SCREEN_INFO;

struct GAME_SCREEN_SIDE
{
    // Whether the local window shows a screen.
    bool (*shows_a_screen)() = nullptr;
    void (*show_progress)(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total) = nullptr;
    void (*step_progress)(int32_t steps) = nullptr;
    void (*end_progress)() = nullptr;
    void (*show_join)() = nullptr;
    void (*show_game_status_after_load)() = nullptr;
    void (*show_game_status_after_new_game)() = nullptr;
    void (*show_start_new_game)() = nullptr;
    void (*reset_client_state)() = nullptr;
    // The opening screen in its initial state, which the start-up opens in the first window.
    SCREEN *(*make_opening_screen)() = nullptr;
    // The person actions a person link of any screen asks for: whether the request code is
    // one of them, and the request run for the manager of the requesting window.
    bool (*is_person_action_request)(int32_t code) = nullptr;
    bool (*handle_person_action_request)(GAME &game, MESSAGE &message,
                                         const SELECT_SCREEN_INFO &request) = nullptr;
};

void enter_game_screen_side(const GAME_SCREEN_SIDE &side);
const GAME_SCREEN_SIDE &get_game_screen_side();
