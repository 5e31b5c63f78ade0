/*
 * Serves the notes list from the game side and enters the screen in the registry as the program
 * starts. A request is first tied to the manager of the window that sent it, and only his note
 * book is read or changed. A refresh counts the listed persons and then writes each one through
 * write_entry, whose field order must match NOTES_LIST_SCREEN::read_data. A save reads a counted
 * list of persons, deletes his notes on them and sends no reply.
 */
#include "game_screens/notes_list_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "managers/human_managers/notes_manager.h"
#include "screen_framework/screen_server.h"

#include <vector>

namespace {

// A player's positions, else the title of his job at his club without the player's.
RAW_STRING position_of(PERSON *person)
{
    RAW_STRING text;
    if (const PLAYER *player = PERSON::as_player(person)) {
        player->get_positions_text(text, "short");
        return text;
    }
    RAW_STRING title;
    job_title_text(title, person->get_club_job(), true);
    // The title goes in through a pattern, so the text packed for the client has the same form as
    // other inserted texts.
    text.translate("<%string#1>", 0);
    text.insert_string(1, title);
    return text;
}

bool write_entry(MESSAGE &reply, const PERSON_NOTES &notes)
{
    const DATABASE *database = get_database();
    PERSON *person = notes.person;
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    const CLUB *club = team ? dynamic_cast<const CLUB *>(team->get_owner()) : nullptr;
    // The starting value is the same as NOTE_DATA's default and goes out unchanged for a person
    // without a later note. The notes need not be in date order, as all of them are compared.
    QV_SHORT_DATE latest(0, 1900);
    for (int16_t i = 0; i < notes.get_count(); ++i)
        if (const NOTE *note = notes.get(i); note && note->created.get_value() > latest.get_value())
            latest = note->created;
    // The chain stops at the first field that fails, and the caller then drops the whole reply.
    return database && person && database->write_person_reference(person, reply, 0) &&
           DATABASE::write_club_reference(club, reply) && position_of(person).pack(reply) &&
           reply.write_short(notes.get_count()) && latest.pack(reply);
}

} // namespace

bool NOTES_LIST_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    GAME *game = get_game();
    HUMAN_NON_PLAYER *own = game ? game->get_human_for_client(request) : nullptr;
    NOTES_MANAGER *notes = get_notes_manager();
    if (!database || !own)
        return false;
    switch (request.request_code) {
    case refresh_request: {
        // A manager without a book still gets an answer, with a count of 0.
        const HUMAN_NOTES *book = notes ? notes->get_human_notes(own) : nullptr;
        // Persons whose notes went since are left out of the list.
        int16_t count = 0;
        for (int16_t i = 0; book && i < book->get_count(); ++i)
            if (book->get(i) && book->get(i)->person)
                ++count;
        QVOS_MSG reply;
        if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !reply.write_short(count))
            return false;
        // The test must stay the same as in the counting loop, or the client would read more or
        // fewer entries than were written.
        for (int16_t i = 0; book && i < book->get_count(); ++i)
            if (book->get(i) && book->get(i)->person && !write_entry(reply, *book->get(i)))
                return false;
        PROCESS *server = request.server ? request.server : game;
        server->send(reply, process_ids::screen_client_manager, request.connection);
        return true;
    }
    case save_request: {
        int16_t count = 0;
        // A count of 0 is valid and deletes nothing.
        if (!message.read_short(count) || count < 0)
            return false;
        // Read whole before anything goes: a cut request deletes nothing.
        std::vector<PERSON *> persons;
        for (int16_t i = 0; i < count; ++i) {
            PERSON *person = nullptr;
            if (!database->read_person_reference(person, message))
                return false;
            persons.push_back(person);
        }
        // A reference that named nobody is passed over, and the others are still handled.
        for (PERSON *person : persons)
            if (notes && person)
                notes->delete_person_notes(own, person);
        return true;
    }
    default:
        return false;
    }
}

namespace {

// The first function builds the window's screen, from a message when there is one; the second
// takes requests on the game side and ignores the result.
const SCREEN_REGISTRY::ENTERED entered_notes_list_screen(
    NOTES_LIST_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new NOTES_LIST_SCREEN(*message) : new NOTES_LIST_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        NOTES_LIST_SCREEN::server_receive(message, request);
    });

} // namespace
