// The finance manager's file "finance_manager" as a damaged or hostile saved game may
// hold it, read against the small world of three clubs with two grounds. The input is
// the file after its header.
//
// Beyond not crashing: a load that answers true holds no more records than the file had
// room for, each naming a club of the world, and what it then saves loads again and
// saves the same bytes.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/finance/finance_manager.h"

#include <string>

namespace {

const char *const file_name = "finance_manager";

std::string read_saved(const FOLDER &folder)
{
    return fuzz::read_file(folder.build_path(FILE_NAME(file_name), FILE_TYPE(".dat")).get_text());
}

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
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              FINANCE_MANAGER::file_version, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    FINANCE_MANAGER manager;
    const bool loaded = manager.load(folder);
    const int32_t projects = manager.get_stadium_expansions().get_count();
    const int32_t loans = manager.get_loans().get_count();
    fuzz::check(static_cast<size_t>(8 + projects * 22 + loans * 17) <= size || !loaded, "no more than the file holds");
    for (int32_t i = 0; i < projects; ++i)
        fuzz::check(manager.get_stadium_expansions().get(i)->club != nullptr, "a project names a club");
    for (int32_t i = 0; i < loans; ++i)
        fuzz::check(manager.get_loans().get(i)->club != nullptr, "a loan names a club");
    if (!loaded)
        return 0;

    fuzz::check(manager.save(folder), "a loaded file saves");
    const std::string first = read_saved(folder);
    fuzz::check(manager.load(folder), "a saved file loads");
    fuzz::check(manager.save(folder), "it saves again");
    fuzz::check(read_saved(folder) == first, "the second saving is the first");
    return 0;
}
