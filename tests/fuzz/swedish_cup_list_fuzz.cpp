// The Swedish cup's team list of its own in a damaged or hostile competition file.
#include "fuzz_team_list.h"

#include "rules/swe_cups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::run_team_list_case<SWE_CUP>(
        data, size, [](const SWE_CUP &cup) -> const auto & { return cup.get_listed_teams(); });
}
