/*
 * Fills the messages that tell a window about the game, field by field in a fixed order. Writing
 * the client state is more than a read: the current human's continue state is used up once it is
 * in the message, so a second body written straight after would carry state 0 for him.
 */
#include "screen_framework/client_state_body.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/client_records/client_human.h"
#include "managers/human_non_players.h"

bool write_client_state_body(MESSAGE &message, CLIENT_WINDOW &window)
{
    const GAME *game = get_game();
    const uint8_t running = game && game->is_running() ? 1 : 0;
    // With no game the running flag is 0 and the timeout -1, the same timeout a window gets when
    // it is not waiting.
    const int16_t timeout = game && window.waiting ? game->get_continue_game_timeout() : -1;
    if (!message.write_char(running) || !message.write_char(window.ready) || !message.write_short(timeout))
        return false;

    HUMAN_NON_PLAYER *current = window.current_human;
    if (!message.write_char(current ? 1 : 0))
        return false;
    if (current) {
        if (!message.write_char(current->continue_state) || !message.write_char(current->confirmed))
            return false;
        // Team references arrive with the world's teams; a continue team is not set before.
        if (current->continue_state != 0 &&
            (!message.write_long(-1) || !message.write_long(current->continue_argument)))
            return false;
        // Cleared only after both values are written: a failed write above returns first and
        // leaves them in place.
        current->continue_state = 0;
        current->continue_argument = 0;
        if (!current->continue_ready)
            current->resume = 0;
    }

    const int32_t count = window.get_human_count();
    if (!message.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const HUMAN_NON_PLAYER *human = window.get_human(i);
        RAW_STRING name;
        human->get_text(name, "");
        if (!message.write_short(human->client_id) || !message.write_char(human->away) ||
            !message.write_char(human->continue_ready) || !name.pack(message))
            return false;
    }

    // The screens' managers menu shows every human manager of the game.
    if (const HUMAN_NON_PLAYERS *registry = get_human_registry())
        for (int32_t i = 0; i < registry->get_count(); ++i)
            write_client_human(message, registry->get_human(i));
    const DATABASE *database = get_database();
    // The list needs its closing reference with or without a database; the last line spells it out
    // as -1 and a zero byte.
    if (database)
        return database->write_person_reference(nullptr, message, 0);
    return message.write_long(-1) && message.write_char(0);
}

bool write_comp_list_body(MESSAGE &message)
{
    // The competitions are the world's; an empty world has none.
    return message.write_short(0);
}
