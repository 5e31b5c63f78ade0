// The finance manager's file "finance_manager" as a damaged or hostile saved game may
// hold it, read against the small world of three clubs with two grounds. The input is
// the file after its header.
//
// Beyond not crashing: a load that answers true holds no more records than the file had
// room for, each naming a club of the world, and what it then saves loads again and
// saves the same bytes.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "managers/finance/finance_manager.h"

#include <string>

namespace {

const char *const file_name = "finance_manager";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        for (int32_t i = 0; i < 2; ++i)
            database.get_table(table_ids::stadiums)->add_record(new STADIUM);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, FINANCE_MANAGER::file_version, data, size);

    FINANCE_MANAGER manager;
    const bool loaded = manager.load(folder);
    const int32_t projects = manager.get_stadium_expansions().get_count();
    const int32_t loans = manager.get_loans().get_count();
    fuzz::check(static_cast<size_t>(8 + projects * 24 + loans * 17) <= size || !loaded, "no more than the file holds");
    for (int32_t i = 0; i < projects; ++i)
        fuzz::check(manager.get_stadium_expansions().get(i)->club != nullptr, "a project names a club");
    for (int32_t i = 0; i < loans; ++i)
        fuzz::check(manager.get_loans().get(i)->club != nullptr, "a loan names a club");
    if (!loaded)
        return 0;

    fuzz::check_saves_alike(manager, folder, file_name);
    return 0;
}
