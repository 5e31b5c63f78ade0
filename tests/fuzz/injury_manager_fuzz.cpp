// The injury manager's file "injury_manager" as a damaged or hostile saved game may hold
// it, read against the small world of three clubs with three players in the person
// table. The input is the file after its header.
//
// Beyond not crashing: a load that answers true holds no more records than the file had
// room for, each naming a person and club the world holds, and what it then saves loads
// again and saves the same bytes. A file the load refuses leaves every list empty. Either
// way the history files are in reach.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/folder.h"
#include "managers/people/injury_manager.h"
#include "managers/people/injury_records.h"

#include <string>

namespace {

const char *const file_name = "injury_manager";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < 3; ++i)
            database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, 1, data, size);

    INJURY_MANAGER manager;
    const bool loaded = manager.load(folder);
    fuzz::check(manager.get_history_desc() != nullptr, "the history files are in reach");
    const int32_t dangers = manager.get_danger_dates().get_count();
    const int32_t light = manager.get_light_training().get_count();
    const int32_t full = manager.get_full_training().get_count();
    if (!loaded) {
        fuzz::check(dangers + light + full == 0, "a refused file leaves no list");
        return 0;
    }
    fuzz::check(static_cast<size_t>(12 + dangers * 16 + (light + full) * 13) <= size, "no more than the file holds");
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    const int32_t clubs = database.get_table(table_ids::clubs)->get_count();
    for (int32_t i = 0; i < dangers; ++i) {
        const int32_t club = manager.get_danger_dates().get(i)->club;
        fuzz::check(club >= -1 && club < clubs, "a danger date names a club of the world");
    }
    for (auto *list : {&manager.get_light_training(), &manager.get_full_training()})
        for (int32_t i = 0; i < list->get_count(); ++i) {
            const int32_t person = list->get(i)->person;
            fuzz::check(person >= -1 && person < persons, "a recovery names a person of the world");
        }

    fuzz::check_saves_alike(manager, folder, file_name);
    return 0;
}
