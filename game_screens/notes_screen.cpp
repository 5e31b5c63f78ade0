/*
 * Answers the screen's two requests on the game side and registers the screen. server_receive
 * reads a request whole and checks the manager it names before it acts. A refresh is answered with
 * a tagged reply that write_notes_data fills; a save goes to the notes manager and sends no reply.
 * No state is kept here between calls: the database, the game and the notes manager are looked up
 * anew.
 */
#include "game_screens/notes_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "managers/human_managers/notes_manager.h"
#include "screen_framework/screen_server.h"

namespace {

constexpr uint32_t season_end_tag = 0x61656F73u;     // 'aeos'
constexpr uint32_t contract_end_tag = 0x61656F63u;   // 'aeoc'
constexpr uint32_t protection_end_tag = 0x61656370u; // 'aecp'
constexpr uint32_t notes_tag = 0x616C6E74u;          // 'alnt'

bool write_date(MESSAGE &reply, uint32_t tag, const QV_SHORT_DATE &date)
{
    return reply.write_unsigned_long(tag) && date.pack(reply);
}

// The dates a reminder may follow, then the manager's notes on the person.
bool write_notes_data(MESSAGE &reply, PERSON *person, const HUMAN_NON_PLAYER *human)
{
    TEAM_BASE *team = person->get_club_team();
    // Without a club no date is written. The reader tells the items apart by their tags, so an
    // absent one needs no filler.
    if (const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr) {
        QV_SHORT_DATE season_end;
        club->get_season_end_date(season_end);
        if (!write_date(reply, season_end_tag, season_end))
            return false;
        if (const CONTRACT *contract = person->get_contract_with(team))
            if (!write_date(reply, contract_end_tag, contract->get_end_date()) ||
                !write_date(reply, protection_end_tag, contract->get_protected_until(person)))
                return false;
    }
    const NOTES_MANAGER *notes = get_notes_manager();
    PERSON_NOTES *found = nullptr;
    // A person without notes is no failure: the item is left out, and true still lets the dates be
    // sent.
    if (notes && notes->get_person_notes(human, person, found))
        return reply.write_unsigned_long(notes_tag) && found->write(reply);
    return true;
}

} // namespace

bool NOTES_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    GAME *game = get_game();
    if (!database || !game)
        return false;
    // Tested for null below as well as compared, since a reference that reads as null would equal
    // a missing manager.
    HUMAN_NON_PLAYER *own = game->get_human_for_client(request);
    PERSON *person = nullptr;
    PERSON *human = nullptr;
    switch (request.request_code) {
    case refresh_request: {
        // The notes are the window's own manager's; a request naming another is refused.
        if (!database->read_person_reference(person, message) || !database->read_person_reference(human, message) ||
            !person || !own || human != own)
            return false;
        // The reply is finished before it is sent, so a failed write sends nothing.
        QVOS_MSG reply;
        if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !write_notes_data(reply, person, own))
            return false;
        PROCESS *server = request.server ? request.server : game;
        server->send(reply, process_ids::screen_client_manager, request.connection);
        return true;
    }
    case save_request: {
        // The manager comes before the person here, the reverse of the refresh; both orders must
        // match what the window writes. Both lists are read before update_notes runs, so a message
        // cut short changes no note.
        NOTE_LIST changed;
        NOTE_LIST deleted;
        if (!database->read_person_reference(human, message) || !database->read_person_reference(person, message) ||
            !changed.read(message) || !deleted.read(message) || !person || !own || human != own)
            return false;
        NOTES_MANAGER *notes = get_notes_manager();
        return notes && notes->update_notes(own, person, changed, deleted);
    }
    default:
        return false;
    }
}

namespace {

// The second handler drops server_receive's result, so a refused request gets no answer.
const SCREEN_REGISTRY::ENTERED entered_notes_screen(
    NOTES_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new NOTES_SCREEN(*message) : new NOTES_SCREEN(static_cast<PERSON *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { NOTES_SCREEN::server_receive(message, request); });

} // namespace
