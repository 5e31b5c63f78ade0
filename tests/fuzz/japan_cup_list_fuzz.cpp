// The Japanese cups' team list of their own in a damaged or hostile competition file.
#include "fuzz_team_list.h"

#include "rules/jap_cups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::run_team_list_case<JAP_CUP>(
        data, size, [](const JAP_CUP &cup) -> const auto & { return cup.get_listed_teams(); });
}
