// The notes manager's request that files a note from a news item, as a peer's window sends
// it. The input is a run of requests, each a selector byte, a length byte and that many
// bytes of body (fewer at the input's end): the selector's bit 0 sends another code than
// the filing one, bit 4 sends it from a window the game never saw. Every input starts from
// the same small game: the local window with one human and a world of one person.
//
// Beyond not crashing: each request files at most one note, and a note is filed only for
// the window's human.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/notes_manager.h"
#include "tests/managers/enrolled_human.h"


namespace {

constexpr int32_t most_requests = 32;
constexpr uint32_t notes_screen = 44;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::persons)->add_record(create_person(person_kinds::actual_player));
    {
        HUMAN_NON_PLAYERS registry;
        NOTES_MANAGER notes;
        GAME game;
        fuzz::attach_local_human(game, registry, notes_screen);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            const bool unknown = (selector & 0x10) != 0;
            QVOS_MSG message;
            message.write_unsigned_long(unknown ? 9 : 1);
            message.write_unsigned_long(1);
            message.write_unsigned_long(notes_screen);
            message.write_long((selector & 0x01) ? 2 : NOTES_MANAGER::add_note_request);
            next.append_to(message);
            const int32_t before = notes.get_note_count();
            notes.receive_message(message, process_ids::screen_client_manager, -1);
            fuzz::check(notes.get_note_count() <= before + 1, "a request files one note at most");
            fuzz::check(notes.get_note_count() == before || (!unknown && !(selector & 0x01)) ||
                            notes.get_note_count() < before,
                        "only the filing request of a known window files a note");
        }
    }
    database.clear_tables();
    return 0;
}
