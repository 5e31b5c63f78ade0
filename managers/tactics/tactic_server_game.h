// Process 31, the server side of tactic editing.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class TACTIC_SERVER_GAME : public PROCESS
{
public:
    TACTIC_SERVER_GAME();
    ~TACTIC_SERVER_GAME() override = default;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The number the game draws at start-up; kept for the whole run.
    void set_start_number(int32_t number) { start_number = number; }
    int32_t get_start_number() const { return start_number; }

private:
    int32_t start_number = 0;
};

// The tactic server, or null while it does not exist.
TACTIC_SERVER_GAME *get_tactic_server_game();
