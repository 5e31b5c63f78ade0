// A host name turned into a dotted address at most once a run, away from the main loop:
// the first ask starts a worker that resolves the name, and later asks collect its answer.
// A name under the reserved domain "invalid" can never resolve and is not looked up.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>
#include <memory>

class NAME_LOOKUP
{
public:
    explicit NAME_LOOKUP(const char *host_name);
    ~NAME_LOOKUP();
    NAME_LOOKUP(const NAME_LOOKUP &) = delete;
    NAME_LOOKUP &operator=(const NAME_LOOKUP &) = delete;

    // The address as "%d.%d.%d.%d" once it is known; empty while the worker runs and when
    // the name does not resolve. Never waits.
    RAW_STRING get_address();
    // The answer is in (an address or none).
    bool is_finished() const;

    // True for a name in the reserved domain "invalid" (any capitals, a final dot allowed).
    static bool is_reserved_invalid(const char *host_name);

private:
    struct ANSWER;

    RAW_STRING name;
    bool started = false;
    std::shared_ptr<ANSWER> answer;
};
