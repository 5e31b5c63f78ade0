// The notes screen's and the notes list's requests, as a peer's window sends them. The
// input is a run of requests, each a selector byte, a length byte and that many bytes of
// body (fewer at the input's end): the selector's bit 0 picks the notes list over the notes
// screen, bit 1 the save over the refresh, bit 4 a window the game never saw. Every input
// starts from the same small game: the local window with its human, another human, and two
// persons on whom both keep a note.
//
// Beyond not crashing: the other human's notes never change, and a window the game never
// saw changes nobody's.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

namespace {

constexpr int32_t most_requests = 32;

// Every note of the human, as id and text, in store order.
std::string notes_of(const NOTES_MANAGER &notes, const PERSON *human)
{
    std::string all;
    const HUMAN_NOTES *book = notes.get_human_notes(human);
    for (int16_t p = 0; book && p < book->get_count(); ++p)
        for (int16_t n = 0; n < book->get(p)->get_count(); ++n)
            all += std::to_string(book->get(p)->get(n)->id) + ":" + book->get(p)->get(n)->text.to_c_string() + ";";
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    for (int32_t i = 0; i < 2; ++i) {
        PERSON *person = create_person(person_kinds::actual_player);
        person->set_unique_id(900 + i);
        database.get_table(table_ids::persons)->add_record(person);
    }
    {
        HUMAN_NON_PLAYERS registry;
        NOTES_MANAGER notes;
        GAME game;
        HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, NOTES_SCREEN::screen_id);
        HUMAN_NON_PLAYER *other = enrol_new_human(registry);
        for (int32_t i = 0; i < 2; ++i) {
            PERSON *person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(i));
            NOTE note;
            note.text = "kept";
            notes.set_note(human, person, note);
            notes.set_note(other, person, note);
        }
        const std::string others = notes_of(notes, other);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            QVOS_MSG message;
            next.append_to(message);
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = (selector & 0x10) ? 9 : 1;
            request.screen_serial = 1;
            request.screen_id = (selector & 0x01) ? NOTES_LIST_SCREEN::screen_id : NOTES_SCREEN::screen_id;
            request.request_code = (selector & 0x02) ? NOTES_SCREEN::save_request : NOTES_SCREEN::refresh_request;
            const std::string own_before = notes_of(notes, human);
            create_screen(request.screen_id, 1, &message, &request);
            fuzz::check(notes_of(notes, other) == others, "another manager's notes never change");
            if (selector & 0x10)
                fuzz::check(notes_of(notes, human) == own_before, "an unknown window changes nothing");
        }
    }
    database.clear_tables();
    return 0;
}
