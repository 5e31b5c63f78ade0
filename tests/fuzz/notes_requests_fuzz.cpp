// The notes manager's request that files a note from a news item, as a peer's window sends
// it. The input is a run of requests, each a selector byte, a length byte and that many
// bytes of body (fewer at the input's end): the selector's bit 0 sends another code than
// the filing one, bit 4 sends it from a window the game never saw. Every input starts from
// the same small game: the local window with one human and a world of one person.
//
// Beyond not crashing: each request files at most one note, a note is filed only for the
// window's human, and no note holds a longer text than a note may.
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
#include "managers/human_managers/notes_manager.h"
#include "tests/managers/enrolled_human.h"


namespace {

constexpr int32_t most_requests = 32;
constexpr uint32_t notes_screen = 44;

int32_t count_notes(const NOTES_MANAGER &notes)
{
    int32_t count = 0;
    const HUMAN_NOTES_LIST &humans = notes.get_notes();
    for (int32_t h = 0; h < humans.get_count(); ++h)
        for (int32_t p = 0; p < humans.get(h)->get_count(); ++p) {
            const PERSON_NOTES &person = *humans.get(h)->get(p);
            for (int32_t n = 0; n < person.get_count(); ++n)
                fuzz::check(person.get(n)->text.get_length() <= NOTE::longest_text, "no note is over-long");
            count += person.get_count();
        }
    return count;
}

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
            message.write_long((selector & 0x01) ? 2 : NOTES_MANAGER::set_note_message);
            next.append_to(message);
            const int32_t before = count_notes(notes);
            notes.receive_message(message, process_ids::screen_client_manager, -1);
            fuzz::check(count_notes(notes) <= before + 1, "a request files one note at most");
            fuzz::check(count_notes(notes) == before || (!unknown && !(selector & 0x01)) ||
                            count_notes(notes) < before,
                        "only the filing request of a known window files a note");
            fuzz::check(notes.get_notes().get_count() <= 1, "notes are filed for the window's human alone");
        }
    }
    database.clear_tables();
    return 0;
}
