// The absence file "awol" as a damaged or hostile saved game may hold it, read against the
// small world with three players in the person table. The input is the file after its
// header.
//
// Beyond not crashing: whatever the load answers, the three lists exist, hold no more
// records than the file had room for and name only persons of the world; a file that loads
// saves, and what it saves loads again and saves the same bytes.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/folder.h"
#include "managers/discipline/awol_manager.h"

#include <string>

namespace {

const char *const file_name = "awol";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_saved_file(folder, file_name);
}

template <class LIST> bool names_persons(const LIST &list, int32_t persons)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i)->person < 0 || list.get(i)->person >= persons)
            return false;
    return true;
}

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
    fuzz::write_saved_file(folder, file_name, AWOL_MANAGER::file_version, data, size);

    AWOL_MANAGER manager;
    const bool loaded = manager.load(folder);
    fuzz::check(manager.get_awol_players() && manager.get_skive_data() && manager.get_pissed_up_data(),
                "the three lists exist");
    const int32_t absent = manager.get_awol_players()->get_count();
    const int32_t skives = manager.get_skive_data()->get_count();
    const int32_t drinks = manager.get_pissed_up_data()->get_count();
    fuzz::check(size_t(absent * AWOL_PLAYER::stream_size + skives * SKIVE_DATA::stream_size +
                       drinks * PISSED_UP_DATA::stream_size) <= size,
                "no more than the file holds");
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    fuzz::check(names_persons(*manager.get_awol_players(), persons) &&
                    names_persons(*manager.get_skive_data(), persons) &&
                    names_persons(*manager.get_pissed_up_data(), persons),
                "every record names a person of the world");
    // The players' absences follow the records; they are the world's, shared by every input.
    for (int32_t i = 0; i < persons; ++i)
        if (auto *player =
                dynamic_cast<ACTUAL_PLAYER *>(database.get_table(table_ids::persons)->get_record(i)))
            player->clear_absence_status();
    if (!loaded)
        return 0;

    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    AWOL_MANAGER again;
    fuzz::check(again.load(folder), "a saved file loads");
    fuzz::check(again.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
