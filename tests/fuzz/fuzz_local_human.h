// A human manager at the local client, present in the game and looking at one screen of
// his own window, for the targets that replay a peer's requests to a process.
#pragma once

#include "database/persons/human_non_player.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

namespace fuzz {

inline HUMAN_NON_PLAYER *attach_local_human(GAME &game, HUMAN_NON_PLAYERS &registry, int32_t screen_id)
{
    HUMAN_NON_PLAYER *local = enrol_new_human(registry);
    local->client_id = HUMAN_NON_PLAYER::local_client;
    local->in_game = 1;
    SELECT_SCREEN_INFO key;
    key.connection = -1;
    key.client_key = 1;
    key.screen_serial = 1;
    key.screen_id = screen_id;
    game.add_window(key);
    if (CLIENT_WINDOW *window = game.find_window(key)) {
        window->add_human(local);
        window->current_human = local;
    }
    return local;
}

} // namespace fuzz
