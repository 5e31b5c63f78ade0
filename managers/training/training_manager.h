// Process 28, the daily training, and the two ways training turns into player data: the
// category points a day's training builds up, and a finished course for a new position.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class PERSON;
class TRAINING_CATEGORIES;

class TRAINING_MANAGER : public PROCESS
{
public:
    TRAINING_MANAGER();

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Adds the day's change to the player's built-up points; every second point in a
    // category moves its attributes a step (relative ones six), team work never. The
    // change is kept as his last.
    void get_modified_player_data(PERSON *person, const TRAINING_CATEGORIES &change);
    // A finished course makes the one position, or the one side, it trained natural.
    void apply_position_training(PERSON *person);
};
