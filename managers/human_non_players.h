// Process 10, the registry of the human managers in the game, in the order they joined.
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>

class HUMAN_NON_PLAYER;

class HUMAN_NON_PLAYERS : public PROCESS
{
public:
    HUMAN_NON_PLAYERS();
    ~HUMAN_NON_PLAYERS() override;

    // Empties the registry when a game is closed.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // Reuses the first record that is absent and no longer in play, its state cleared;
    // else a new record, filed at the end of the world's person table, which owns it.
    // Null only when no record can be had.
    HUMAN_NON_PLAYER *create_human();
    // He leaves the game; the registry forgets him, and his record stays in the person
    // table, so pointers to him stay good.
    void remove_human(HUMAN_NON_PLAYER *human);

    // Present and not on holiday.
    int16_t count_active() const;
    // Of those, the ones whose ready flag is set.
    int16_t count_ready() const;

    int16_t get_count() const { return static_cast<int16_t>(humans.get_count()); }
    // Null, with the out-of-bounds warning, outside the registry.
    HUMAN_NON_PLAYER *get_human(int32_t index) const { return humans.get(index); }

private:
    // The person table owns the records; the registry only points at them.
    ARRAY<HUMAN_NON_PLAYER *, int16_t> humans;
};

// The registry, or null while it does not exist.
HUMAN_NON_PLAYERS *get_human_registry();
