// The game side of the chat screen: a line passed on to every window showing the screen,
// and the list of the managers looking at it.
#include "game_screens/chat_screen.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/human_non_players.h"
#include "screen_framework/screen_server.h"

// Markup goes first, so the length limit counts only what is left of the line. The limit is
// checked against the kept bytes, not the bytes read: 55 bytes with 5 control bytes among them
// still give 50. The cast to unsigned matters, because with a signed char the bytes from 0x80 up
// would compare below 0x20 and be dropped.
RAW_STRING CHAT_SCREEN::clean_line(const RAW_STRING &text)
{
    RAW_STRING out = text;
    out.strip_link_markup();
    RAW_STRING kept;
    const char *bytes = out.get_text();
    for (int32_t i = 0; i < out.get_length() && kept.get_length() < max_text_length; ++i)
        if (static_cast<uint8_t>(bytes[i]) >= 0x20 && static_cast<uint8_t>(bytes[i]) != 0x7F)
            kept.append_char(bytes[i]);
    return kept;
}

// The static cursor carries the place in the registry from one piece to the next, and a null
// person reference closes each piece.
bool CHAT_SCREEN::write_chat_managers(MESSAGE &message)
{
    const DATABASE *database = get_database();
    const GAME *game = get_game();
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    if (!database || !game || !registry) {
        manager_cursor = 0;
        return database ? database->write_person_reference(nullptr, message, 0) : true;
    }
    for (; manager_cursor < registry->get_count(); ++manager_cursor) {
        // The size is tested before a manager is written, so an entry is never split, but a piece
        // can end up longer than piece_bytes by one entry.
        if (message.get_length() > piece_bytes) {
            database->write_person_reference(nullptr, message, 0);
            return false;
        }
        const HUMAN_NON_PLAYER *human = registry->get_human(manager_cursor);
        if (!human || !game->is_window_showing(human, screen_id))
            continue;
        // A failed write ends the whole list: the cursor goes back to 0 and the caller is told it
        // is complete.
        if (!database->write_person_reference(human, message, 0) ||
            !DATABASE::write_team_reference(human->get_club_team(), message, 0, false) ||
            !DATABASE::write_team_reference(human->get_national_team(), message, 0, false))
            break;
    }
    manager_cursor = 0;
    database->write_person_reference(nullptr, message, 0);
    return true;
}

void CHAT_SCREEN::send_chat_managers(const SELECT_SCREEN_INFO *requester)
{
    GAME *game = get_game();
    if (!game)
        return;
    const bool in_progress = game->is_game_in_progress();
    if (!in_progress && !requester)
        return;
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // Each piece moves the cursor on by at least one manager; the bound stops a piece that
    // could not.
    const int32_t most_pieces = (registry ? registry->get_count() : 0) + 2;
    bool complete = false;
    for (int32_t piece = 0; !complete && piece < most_pieces; ++piece) {
        QVOS_MSG message;
        if (in_progress) {
            // The leading byte is 1 on the first piece and 0 on those that continue it.
            if (!message.write_char(piece == 0 ? 1 : 0))
                break;
            complete = write_chat_managers(message);
            game->send_screen_message(managers_reply, screen_id, &message, nullptr);
        } else {
            if (!SCREEN_SERVER::start_reply(message, managers_reply, *requester) ||
                !message.write_char(piece == 0 ? 1 : 0))
                break;
            complete = write_chat_managers(message);
            PROCESS *server = requester->server ? requester->server : game;
            server->send(message, process_ids::screen_client_manager, requester->connection);
        }
    }
    // A loop left early may leave the cursor midway, and the next list would then start there.
    manager_cursor = 0;
}

void CHAT_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    GAME *game = get_game();
    if (!database || !game)
        return;
    switch (request.request_code) {
    case line_request: {
        PERSON *sender = nullptr;
        RAW_STRING text;
        if (!database->read_person_reference(sender, message) || !text.unpack(message))
            return;
        // A line goes out only under the name of the window's own manager.
        const HUMAN_NON_PLAYER *own = game->get_human_for_client(request);
        // The sender named in the message is only compared with the manager the game knows for
        // this window; any difference drops the line.
        if (!own || sender != own)
            return;
        QVOS_MSG line;
        if (line.write_char(0) && line.write_char(1) && clean_line(text).pack(line) &&
            database->write_person_reference(sender, line, 0) && line.write_char(0))
            game->send_screen_message(lines_reply, screen_id, &line, nullptr);
        return;
    }
    case closing_request:
        // With no requester, this sends the list only while a game is in progress.
        send_chat_managers(nullptr);
        return;
    default: {
        PERSON *person = nullptr;
        uint8_t has_managers = 0;
        if (!database->read_person_reference(person, message) || !message.read_char(has_managers))
            return;
        // A client that already has the managers gets no reply. The person is read first because
        // the flag lies behind it in the message.
        if (has_managers == 0)
            send_chat_managers(&request);
        return;
    }
    }
}
