// Process 24, the world upkeep's computer managers. Here: the full player objects it builds
// for generated players on demand, from a pool that is filled in turn.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class ACTUAL_PLAYER;
class PERSON_DATA;
class PLAYING_DATA;
class VIRTUAL_PLAYER;

class VIRTUAL_MANAGER : public PROCESS
{
public:
    static constexpr int16_t pool_size = 200;

    VIRTUAL_MANAGER();
    ~VIRTUAL_MANAGER() override;

    // Empties the pool when a game is closed; the generated players' slots then lead
    // nowhere.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // The full player built for the generated player: the one last built for him while
    // it still carries his unique id, else the next pool entry, built afresh from him the
    // same way every time. None only when no entry can be had.
    ACTUAL_PLAYER *get_full_player(const VIRTUAL_PLAYER &player);

private:
    struct POOL_ENTRY
    {
        ACTUAL_PLAYER *player = nullptr;
        PLAYING_DATA *playing_data = nullptr;
        PERSON_DATA *person_data = nullptr;
    };

    bool make_entry(POOL_ENTRY &entry);
    void build_full_player(POOL_ENTRY &entry, const VIRTUAL_PLAYER &player);

    POOL_ENTRY pool[pool_size];
    int16_t next_entry = 0;
};

// The process, or null while it does not exist.
VIRTUAL_MANAGER *get_virtual_manager();
