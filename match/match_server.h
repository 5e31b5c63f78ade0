// Process 30, the match server: serves live matches and latest scores to the clients
// that watch them.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class MATCH_SERVER : public PROCESS
{
public:
    MATCH_SERVER();
    ~MATCH_SERVER() override = default;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // A session that has not ended is being watched by at least one client.
    virtual bool is_serving_match() const;
};

// The match server, or null while it does not exist.
MATCH_SERVER *get_match_server();
