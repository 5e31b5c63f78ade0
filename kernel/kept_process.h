// A fixed process looked up as its own kind and kept between questions, for the lookups
// asked on nearly every question about a person or a date.
#pragma once

#include "foundation/exact_cast.h"
#include "kernel/process.h"

#include <cstdint>

// Counts every entry to and departure from the process table: a kept lookup made at
// another count looks again.
extern uint32_t process_table_changes;

// The process at the fixed id as a KIND, or null. The answer found is kept until a
// process enters or leaves the table, the only ways the entry at an id changes. A null
// answer is never kept: a process being made at the id is not yet of its final kind.
// The game's library is loaded with the program, so the kept answer of its thread is
// found at a fixed offset rather than asked of the loader at every question.
template <class KIND, uint8_t ID> KIND *find_kept_process()
{
    [[gnu::tls_model("initial-exec")]] thread_local KIND *kept = nullptr;
    [[gnu::tls_model("initial-exec")]] thread_local uint32_t kept_at = 0;
    if (kept && kept_at == process_table_changes)
        return kept;
    kept = exact_or_dynamic_cast<KIND>(PROCESS_TABLE::find_process(ID));
    kept_at = process_table_changes;
    return kept;
}
