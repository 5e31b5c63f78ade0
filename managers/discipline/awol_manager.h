// Process 29, the absence service: players who go absent without leave, stay away after a
// leave of absence, come back, or miss training. What it tells the human managers is
// here; which players go absent, for how long, and the daily round of their returns
// arrive with the discipline rules.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class PERSON;

class AWOL_MANAGER : public PROCESS
{
public:
    // How much the absence news matters to the humans who follow the player.
    static constexpr uint8_t news_importance = 9;

    AWOL_MANAGER();
    ~AWOL_MANAGER() override;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // The player has gone absent from the club of his team: reason 0 (a move was blocked)
    // or 1 (he wants to leave) as the caller decides, 4 a leave of absence, for so many
    // days. False when there was no player or no human was told.
    bool report_absence(PERSON *player, uint8_t reason, int16_t days);
    // His absence is over and he is back at his club.
    bool report_return(PERSON *player);
    // He missed training at his club.
    bool report_missed_training(PERSON *player);
    // A player leaving the world leaves the absence lists. No absence is kept yet, so
    // there is nothing to drop; none is accepted.
    void process_retirement(PERSON *player) {}
};

// The absence service, or none while it does not exist.
AWOL_MANAGER *get_awol_manager();
