// The personal values of the one person the morale passes are looking at, which the
// morale rules' values read in place of his personal data while he is looked at.
#pragma once

#include <cstdint>

class PERSON;

// Read once for all his checks, none of which changes them; on each thread, none outside
// a pass.
struct KEPT_CHARACTER
{
    const PERSON *person = nullptr;
    // values[n] is the person's personal value n (1..7).
    int32_t values[8] = {};
};
[[gnu::tls_model("initial-exec")]] extern constinit thread_local const KEPT_CHARACTER *kept_character;
