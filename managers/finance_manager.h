// The finance process, which keeps the clubs' money.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class ACTUAL_COMP;
class CLUB;

class FINANCE_MANAGER : public PROCESS
{
public:
    FINANCE_MANAGER() : PROCESS(process_ids::finance_manager) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The club's team is doing better in the competition than it was predicted to; the
    // club's finances do not answer to it yet.
    virtual void club_over_achieving(CLUB *club, ACTUAL_COMP *comp) {}
};

// The finance process, or none while it does not exist.
FINANCE_MANAGER *get_finance_manager();
