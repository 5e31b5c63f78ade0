// The Welsh Cup's list of last season's semi-final losers in a damaged or hostile
// competition file.
#include "fuzz_team_list.h"

#include "rules/wal_cups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::run_team_list_case<WAL_CUP>(
        data, size, [](const WAL_CUP &cup) -> const auto & { return cup.get_semi_final_losers(); });
}
