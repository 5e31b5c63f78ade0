// The fines process's file "fine.dat" as a damaged or hostile saved game may hold it, read
// against the small world. The input is the file after its header.
//
// Beyond not crashing: every count read is one the file could hold, and a load that
// answers true saves bytes that load again and save the same.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/folder.h"
#include "managers/discipline/fine_manager.h"

#include <string>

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
    fuzz::write_saved_file(folder, "fine", 1, data, size);

    FINE_MANAGER fines;
    const bool loaded = fines.load(folder);
    fuzz::check(fines.get_club_count() <= static_cast<int32_t>(size), "no more counters than the file holds");
    fuzz::check(fines.get_fines()->get_count() <= static_cast<int32_t>(size / FINE_DATA::stream_size),
                "no more fines than the file holds");
    if (!loaded)
        return 0;
    fuzz::check_saves_alike(fines, folder, "fine");
    return 0;
}
