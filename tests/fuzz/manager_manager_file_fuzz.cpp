// The job process's file "MANAGER_MANAGER" as a damaged or hostile saved game may hold it,
// read against the small world of three clubs. The input is the file after its header.
//
// Beyond not crashing: a load that answers true holds one record for each club of the
// table, each naming a club of the world or none, the board requests name clubs of the
// world or none, and what it then saves loads again and saves the same bytes.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "managers/manager_jobs/manager_manager.h"

#include <string>

namespace {

const char *const file_name = "MANAGER_MANAGER";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        built = true;
    }
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, 1, data, size);

    MANAGER_MANAGER manager;
    const bool loaded = manager.load(folder);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    if (!loaded)
        return 0;
    fuzz::check(manager.get_detail_count() == clubs->get_count(), "one record for each club");
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const MANAGER_DETAILS *record = manager.get_details(dynamic_cast<CLUB *>(clubs->get_record(i)));
        fuzz::check(record != nullptr, "every club finds its record");
        fuzz::check(!record->club || record->club->get_index() < clubs->get_count(), "a record names a club of the world");
    }

    const BOARD_REQUESTS &requests = manager.get_board_requests();
    for (int32_t i = 0; i < requests.get_count(); ++i) {
        const MANAGER_REQUEST_INFORMATION *request = requests.get_request(i);
        fuzz::check(!request->club || request->club->get_index() < clubs->get_count(), "a request names a club of the world");
        fuzz::check(request->last_kind == MANAGER_REQUEST_INFORMATION::no_kind, "a request read back has no last kind");
    }

    fuzz::check_saves_alike(manager, folder, file_name);
    return 0;
}
