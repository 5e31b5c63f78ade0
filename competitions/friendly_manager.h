// Friendlies, friendly tours and friendly tournaments, and the friendly dates every club
// keeps free for them.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class ACTUAL_COMP;
class FIXTURE;
class FOLDER;

class FRIENDLY_MANAGER
{
public:
    FRIENDLY_MANAGER() = default;
    FRIENDLY_MANAGER(const FRIENDLY_MANAGER &) = delete;
    FRIENDLY_MANAGER &operator=(const FRIENDLY_MANAGER &) = delete;

    // Its own competitions go into the list; it runs none yet.
    void add_comps(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading) {}
    // Registers no friendly dates while it runs no competition.
    void setup_new_game() {}
    void process_day() {}
    void note_international(const FIXTURE &fixture) {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};

// The current game's friendly manager, or none.
FRIENDLY_MANAGER *get_friendly_manager();
