// The action data reply of a person's actions, as a client reads it from the game: the
// whole input is the reply's body after its code. Every input starts from the same small
// world of two persons; the menu is for the first.
//
// Beyond not crashing: a reply that is not read whole leaves the menu as it was (here
// empty), and a reply read whole builds a menu without failing.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game_screens/person_actions.h"
#include "managers/client_records/client_human.h"
#include "widgets/menu_item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, false);
    for (int32_t i = 0; i < 2; ++i) {
        PERSON *person = create_person(i == 0 ? person_kinds::actual_player : person_kinds::actual_non_player);
        person->set_unique_id(900 + i);
        database.get_table(table_ids::persons)->add_record(person);
    }
    PERSON *person = dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(0));
    {
        CLIENT_HUMAN human;
        human.person = 1;
        PERSON_ACTIONS actions;
        actions.set_target(person, &human, nullptr);
        QVOS_MSG message;
        if (size > 0)
            message.write_bytes(data, static_cast<int32_t>(size));
        message.seek(0);
        const bool read = actions.receive_data(message);
        fuzz::check(read == actions.has_received(), "only a whole reply is taken in");
        auto *source = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        source->add_reference();
        const bool built = actions.build_menu(*source);
        fuzz::check(read || (!built && source->count_items() == 0), "a reply not taken in builds no menu");
        source->release();
    }
    database.clear_tables();
    return 0;
}
