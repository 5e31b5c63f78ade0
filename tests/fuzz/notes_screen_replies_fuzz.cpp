// The notes screens' data replies as a client reads them from the game: the first input
// byte chooses the screen (bit 0: the notes list), the rest is the reply's body after its
// code. The notes reply is tagged items (dates and a note list); the list's is a count,
// then per person his reference, his club's, a position text, a count and a date. Both are
// read into screens without a window or layout, over a small world of two persons.
//
// Beyond not crashing: the notes screen never selects outside its list, and the list
// never holds more entries than its reply counted.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, false);
    for (int32_t i = 0; i < 2; ++i) {
        PERSON *person = create_person(person_kinds::actual_player);
        person->set_unique_id(900 + i);
        database.get_table(table_ids::persons)->add_record(person);
    }
    if (size > 0) {
        QVOS_MSG message;
        if (size > 1)
            message.write_bytes(data + 1, static_cast<int32_t>(size - 1));
        message.seek(0);
        if (data[0] & 1) {
            int16_t counted = 0;
            const bool counts = message.read_short(counted);
            message.seek(0);
            NOTES_LIST_SCREEN screen;
            screen.read_data(NOTES_LIST_SCREEN::data_reply, message);
            fuzz::check(!counts || screen.get_entries().get_count() <= (counted > 0 ? counted : 0),
                        "no more entries than the reply counts");
        } else {
            NOTES_SCREEN screen(dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0)));
            screen.read_data(NOTES_SCREEN::data_reply, message);
            fuzz::check(screen.get_selected() < screen.get_notes().get_count(), "the selection lies in the list");
        }
    }
    database.clear_tables();
    return 0;
}
