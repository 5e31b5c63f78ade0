/*
 * Lists called-up players beside their national sides, lets the manager pick one of three
 * instructions for each, and carries the choices out on the game side. The screen keeps three
 * parallel lists in which one index is one table row: fill_table shows them, handle_action changes
 * the instructions, and write_request packs all three with the notice's id. The message
 * constructor and server_receive both read that layout, so a change to its field order has to be
 * made in all three places. server_receive applies the request through an edit session and answers
 * with a code that read_data turns into going back or rebuilding.
 */
#include "game_screens/int_friendly_inst_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"
#include "screen_framework/screen_server.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <new>
#include <vector>

namespace {

constexpr uint32_t person_key = 0x70657273u;    // 'pers'
constexpr uint32_t select_event_key = 0x73656C65u;    // 'sele'

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// Accepts codes 1 to 3. Both readers of a message store none in place of a code such as 0 or 4, so
// neither keeps a value the pop-up has no item for.
bool is_instruction(uint8_t code)
{
    return code >= INT_FRIENDLY_INST_SCREEN::none && code <= INT_FRIENDLY_INST_SCREEN::withdraw;
}

// The reply goes out through the server the request names, or through the game when it names none,
// to the connection the request came from. With neither server, or when start_reply fails, nothing
// is sent.
void send_reply(int32_t code, const SELECT_SCREEN_INFO &request)
{
    QVOS_MSG reply;
    PROCESS *server = request.server ? request.server : get_game();
    if (server && SCREEN_SERVER::start_reply(reply, code, request))
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

} // namespace

INT_FRIENDLY_INST_SCREEN::INT_FRIENDLY_INST_SCREEN(const ARRAY<PERSON *, int32_t> &players,
                                                   const ARRAY<TEAM_BASE *, int32_t> &sides, int32_t news_serial_id)
    : XML_BASED_SCREEN(screen_id), news_serial_id(news_serial_id)
{
    // The shorter list and the limit both bound the copy: 3 players with 2 sides give two rows and
    // drop the third player. Each pass adds one entry to each list, which keeps their lengths
    // equal; write_request and fill_table index all three by the player count alone.
    for (int32_t i = 0; i < players.get_count() && i < sides.get_count() && i < most_players; ++i) {
        this->players.add(players.get(i));
        this->sides.add(sides.get(i));
        instructions.add(none);
    }
}

INT_FRIENDLY_INST_SCREEN::INT_FRIENDLY_INST_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !arguments.read_char(count))
        return;
    // At most 127 players: the positions are signed bytes.
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        uint8_t instruction = none;
        TEAM_BASE *side = nullptr;
        // A failed read ends the constructor with the complete rows read so far, because the three
        // adds come after the three reads. The notice's id then stays -1.
        if (!database->read_person_reference(player, arguments))
            return;
        if (!arguments.read_char(instruction) || !database->read_team_reference(side, arguments))
            return;
        // Entries past the limit are read in full before they are skipped, since the notice's id
        // follows the last of them. With a count of 130, the last three are consumed and dropped,
        // and the id is still read from its own place.
        if (i >= most_players)
            continue;
        players.add(player);
        instructions.add(is_instruction(instruction) ? instruction : none);
        sides.add(side);
    }
    int32_t news = -1;
    if (arguments.read_long(news))
        news_serial_id = news;
}

void INT_FRIENDLY_INST_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("int freindly inst");
}

// Writes the count as one byte, then person, instruction and side for each player, then the
// notice's id. The count fits its byte because both constructors stop at 127 rows. The first
// failed write ends the method.
void INT_FRIENDLY_INST_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (!database || !message.write_char(static_cast<uint8_t>(players.get_count())))
        return;
    for (int32_t i = 0; i < players.get_count(); ++i)
        if (!database->write_person_reference(players.get(i), message, 0) ||
            !message.write_char(instructions.get(i)) ||
            !DATABASE::write_team_reference(sides.get(i), message, 0, false))
            return;
    message.write_long(news_serial_id);
}

void INT_FRIENDLY_INST_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    // An empty list and a null first player both give -1. server_receive derives its session key
    // from the first player in the same way.
    const PERSON *first = players.get_count() > 0 ? players.get(0) : nullptr;
    arguments.set_value(person_key, TYPED_VALUE::construct_long(first ? first->get_unique_id() : -1));
}

void INT_FRIENDLY_INST_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->clear(true);
    const PROPERTY_LIST none_given;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PERSON *player = players.get(i);
        TEAM_BASE *side = sides.get(i);
        // A row without a player or a side is left out, but i still advances, so the row number
        // remains the index into the lists. Renumbering the rows would make handle_action store a
        // choice against the wrong player.
        if (!player || !side)
            continue;
        if (auto *name = dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, i, PERSON_BUTTON::class_code, none_given)))
            name->setup(player);
        if (auto *team = dynamic_cast<TEAM_BUTTON *>(table->create_cell(1, i, TEAM_BUTTON::class_code, none_given)))
            team->setup(side);
        auto *choice = dynamic_cast<POPUP_BUTTON *>(table->create_cell(2, i, POPUP_BUTTON::class_code, none_given));
        if (!choice)
            continue;
        // The event given to the pop-up for its selections. It targets the screen with
        // instruct_action, and handle_action reads the row from index_key and the instruction code
        // from id_key, so both keys have to be present.
        PROPERTY_LIST chosen;
        chosen.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
        chosen.set_value(EVENT::flags_key, TYPED_VALUE::construct_unsigned_long(0));
        chosen.set_value(ACTION_EVENT::action_key, TYPED_VALUE::construct_unsigned_long(instruct_action));
        chosen.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
        chosen.set_value(index_key, TYPED_VALUE::construct_short(static_cast<int16_t>(i)));
        chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_char(static_cast<int8_t>(instructions.get(i))));
        choice->set_property(select_event_key, TYPED_VALUE::construct_property_list(chosen));
        choice->add_item(translated("None"), none, 0);
        choice->add_item(translated("45 Minutes Per Game"), half_game, 0);
        choice->add_item(translated("Withdraw From Squad"), withdraw, 0);
        // The selection comes from the instruction list and not from a fixed default, so filling
        // the table again shows the choices already made.
        choice->set_property(WIDGET::select_key, TYPED_VALUE::construct_char(static_cast<int8_t>(instructions.get(i))));
    }
}

bool INT_FRIENDLY_INST_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The table has to exist before fill_table can find it, so the rows wait for the built event.
    // The event then goes on to the base class.
    if (type == built_type)
        fill_table();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool INT_FRIENDLY_INST_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case instruct_action: {
        const int32_t at = event.get_value(index_key).get_long();
        const int32_t code = event.get_value(WIDGET::id_key).get_long();
        // Row and code are both checked before the list is touched: with 5 players, row 5 or code
        // 4 changes nothing. The action counts as handled either way, and the choice stays on this
        // side until Finish.
        if (at >= 0 && at < instructions.get_count() && code >= none && code <= withdraw)
            instructions.set(static_cast<uint8_t>(code), at, false);
        return true;
    }
    case finish_action: {
        QVOS_MSG message;
        if (begin_message(message, finish_request)) {
            write_request(message);
            send_message(message, process_ids::screen_server);
        }
        return true;
    }
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

void INT_FRIENDLY_INST_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // done_reply means the instructions were applied, so the screen closes. Any other code,
    // open_reply included, rebuilds it.
    if (code == done_reply)
        go_back();
    else
        request_rebuild(true);
}

void INT_FRIENDLY_INST_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    DATABASE *database = get_database();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!game || !database || !sessions || request.request_code == 1)
        return;
    HUMAN_NON_PLAYER *human = game->get_human_for_client(request);
    uint8_t count = 0;
    if (!message.read_char(count))
        return;
    std::vector<PERSON *> players;
    std::vector<uint8_t> instructions;
    // The whole message is read before a session is looked up or changed, so one that ends early
    // has no partial effect.
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        uint8_t instruction = none;
        TEAM_BASE *side = nullptr;
        if (!database->read_person_reference(player, message) || !message.read_char(instruction) ||
            !database->read_team_reference(side, message))
            return;
        players.push_back(player);
        // Only the screen's own choices: any other code would release the player.
        instructions.push_back(is_instruction(instruction) ? instruction : none);
    }
    int32_t news_id = -1;
    if (!message.read_long(news_id) || !human)
        return;
    // Only his own players, and his own call-up notice.
    if (const char *refusal = INT_FRIENDLY_INST_ES::get_refusal(human, players, news_id)) {
        RAW_STRING text("INT_FRIENDLY_INST_SCREEN::server_receive - ");
        text.append_text(refusal);
        report_error_string(true, text, 0);
        return;
    }
    if (players.empty()) {
        // No player to key a session on: the notice is answered all the same.
        if (request.request_code == finish_request) {
            // This session lives on the stack and is not handed to the session manager, so its
            // owner is set here, before the instructions are applied.
            INT_FRIENDLY_INST_ES session(players, instructions, news_id);
            session.owner = human;
            session.apply_instructions();
            send_reply(done_reply, request);
        } else {
            send_reply(open_reply, request);
        }
        return;
    }
    // The first player's id serves as both key arguments, so a later request whose list starts
    // with the same player finds the same session. A null first player gives -1.
    const int32_t key = players.front() ? players.front()->get_unique_id() : -1;
    auto *session = dynamic_cast<INT_FRIENDLY_INST_ES *>(
        sessions->find_edit_session(human, INT_FRIENDLY_INST_ES::type, key, key));
    if (!session) {
        session = new (std::nothrow) INT_FRIENDLY_INST_ES(players, instructions, news_id);
        // Once added, the session is left to the manager and removed through discard_edit_session.
        // If adding fails it still belongs to this method, which deletes it; deleting null after a
        // failed allocation does nothing.
        if (!session || !sessions->add_edit_session(human, session)) {
            delete session;
            return;
        }
    } else if (request.request_code == finish_request) {
        // What Finish sends is what the manager chose.
        session->players = players;
        session->instructions = instructions;
        session->news_id = news_id;
    }
    if (request.request_code == finish_request) {
        // Applying comes before discarding because the session pointer must not be used once the
        // manager has discarded it. Requests other than Finish leave the session in place for a
        // later one to find.
        session->apply_instructions();
        sessions->discard_edit_session(human, session);
        send_reply(done_reply, request);
    } else {
        send_reply(open_reply, request);
    }
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_int_friendly_inst_screen(
    INT_FRIENDLY_INST_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Only from the history's state: without one it has no players.
        QVOS_MSG none;
        return new INT_FRIENDLY_INST_SCREEN(message ? *message : none);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        INT_FRIENDLY_INST_SCREEN::server_receive(message, request);
    });

} // namespace
