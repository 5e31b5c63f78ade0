// Process 17, the manager jobs: one job record for every club of the world, in the order
// of the club table.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "managers/manager_jobs/manager_details.h"

#include <cstdint>

class CLUB;

class MANAGER_MANAGER : public PROCESS
{
public:
    MANAGER_MANAGER();
    ~MANAGER_MANAGER() override;

    // Drops the records.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // For a new game: one record for each club of the club table, in its order.
    void create_details();
    // The club's record by its table index; none outside the records.
    MANAGER_DETAILS *get_details(const CLUB *club) const;

private:
    DEL_ARRAY<MANAGER_DETAILS *, int32_t> details;
};

// The process, or none while it does not exist.
MANAGER_MANAGER *get_manager_manager();
