// What the edit-session file target reads into and its seeds are written from: the small
// world with two human managers in the registry; every kind is the factory's own.
#pragma once

#include "fuzz_world.h"

#include "database/database.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

namespace fuzz {

// The world and the two humans; the registry must outlive the run.
inline void build_edit_session_world(DATABASE &database, HUMAN_NON_PLAYERS &registry)
{
    build_small_world(database, true);
    registry.clear();
    enrol_new_human(registry);
    enrol_new_human(registry);
}

inline void empty_queues(HUMAN_NON_PLAYERS &registry, EDIT_SESSION_MANAGER &manager)
{
    for (int32_t h = 0; h < registry.get_count(); ++h)
        registry.get_human(h)->committed_sessions.clear(true, true);
    manager.clear();
}

} // namespace fuzz
