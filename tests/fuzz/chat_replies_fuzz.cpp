// The chat screen's replies as a client reads them from the game: the first input byte
// chooses the reply (bit 0: the managers list, else the lines), the rest is its body after
// the code. They are read into a screen without a window, over a small world of two
// persons, twice, so that a second reply adds to the first.
//
// Beyond not crashing: the screen never keeps more than its 500 lines, and a managers
// list holds only managers.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game_screens/chat_screen.h"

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
        CHAT_SCREEN screen;
        const int32_t code = (data[0] & 1) ? CHAT_SCREEN::managers_reply : CHAT_SCREEN::lines_reply;
        for (int32_t round = 0; round < 2; ++round) {
            QVOS_MSG message;
            if (size > 1)
                message.write_bytes(data + 1, static_cast<int32_t>(size - 1));
            message.seek(0);
            screen.read_data(code, message);
            fuzz::check(screen.get_lines().get_count() <= CHAT_SCREEN::max_lines, "at most 500 lines are kept");
            for (int32_t i = 0; i < screen.get_managers().get_count(); ++i)
                fuzz::check(screen.get_managers().get(i)->manager != nullptr, "every entry names a manager");
        }
        fuzz::check(screen.has_data(), "a reply makes the data present");
    }
    database.clear_tables();
    return 0;
}
