// What the scouting file target reads into and its seeds are written from: the small
// world with two human managers in the registry.
#pragma once

#include "fuzz_world.h"

#include "database/database.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

namespace fuzz {

// The registry must outlive the run.
inline void build_scout_file_world(DATABASE &database, HUMAN_NON_PLAYERS &registry)
{
    build_small_world(database, true);
    registry.clear();
    enrol_new_human(registry);
    enrol_new_human(registry);
}

} // namespace fuzz
