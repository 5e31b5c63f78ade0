// The disputes process's file "dispute.dat" as a damaged or hostile saved game may hold it.
// The input is the file after its header.
//
// Beyond not crashing: the count read is one the file could hold, and a load that answers
// true saves bytes that load again and save the same.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/folder.h"
#include "managers/discipline/dispute.h"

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
    fuzz::write_saved_file(folder, "dispute", 1, data, size);

    DISPUTE disputes;
    const bool loaded = disputes.load(folder);
    fuzz::check(disputes.get_disputes() != nullptr, "a load always leaves a list");
    fuzz::check(disputes.get_disputes()->get_count() <=
                    static_cast<int32_t>(size / DISPUTE_PLAYER::stream_size),
                "no more records than the file holds");
    if (!loaded)
        return 0;
    fuzz::check_saves_alike(disputes, folder, "dispute");
    return 0;
}
