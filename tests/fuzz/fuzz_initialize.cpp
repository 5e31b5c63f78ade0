// The once-per-process start of every fuzz target (see fuzz_support.h), linked into each
// target and not into the seed writer, which has no target to start.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const uint8_t none = 0;
    LLVMFuzzerTestOneInput(&none, 0);
    return 0;
}
