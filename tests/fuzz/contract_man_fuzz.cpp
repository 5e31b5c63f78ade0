// The contract manager's file "contract_man.dat" as a damaged or hostile saved game may
// hold it, read against the small world. The input is the file after its header.
//
// Beyond not crashing: no more decisions than the file holds, a cursor within the list,
// and a load that answers true saves bytes that load again and save the same.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/folder.h"
#include "managers/contracts/contract_manager.h"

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
    fuzz::write_saved_file(folder, "contract_man", 1, data, size);

    CONTRACT_MANAGER contracts;
    const bool loaded = contracts.load(folder);
    fuzz::check(contracts.get_decisions().get_count() <= static_cast<int32_t>(size / 9),
                "no more decisions than the file holds");
    fuzz::check(contracts.get_next_decision() >= 0 &&
                    contracts.get_next_decision() <= contracts.get_decisions().get_count(),
                "the cursor lies within the list");
    if (!loaded)
        return 0;
    fuzz::check_saves_alike(contracts, folder, "contract_man");
    return 0;
}
