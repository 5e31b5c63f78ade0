// Runs scaler operations that have no error variable of their own (character maps, glyph
// loading, the memory handler's operations) the way an entry point runs them: the handler's
// exit armed in this frame, and on a failure the handler released with everything in it.
// The call must hold nothing with a destructor, since the jump runs none.
#pragma once

#include "platform/scaler_memory.h"

#include <csetjmp>
#include <cstdint>

// The failure's code, or 0 when the call came back (the handler is then still there).
template <class CALL> int32_t call_scaler(SCALER_MEMORY *memory, CALL call)
{
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        return code;
    }
    call();
    return 0;
}
