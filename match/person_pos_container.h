// A figure's plot: where it will be, tick by tick, for up to 2,400 ticks ahead. The
// tables are big, so every figure of a full match borrows one from a pool that the whole
// program shares and that outlives the matches; a quick-simulated match takes none.
#pragma once

#include <cstdint>

// The planned state of a figure at one tick.
struct PERSON_POS
{
    int32_t x = 0;
    int32_t y = 0;
    uint8_t action = 0;
    int32_t speed = 0;
    int16_t facing = 0;
    int32_t accumulated_exertion = 0;
    int32_t exertion = 0;
};

class PERSON_POS_CONTAINER
{
public:
    static constexpr int32_t entry_count = 2400;

    PERSON_POS entries[entry_count];
    uint8_t in_use = 0;
};

// The first table not in use, now marked in use; a new one when all are taken; none when
// memory for it cannot be had.
PERSON_POS_CONTAINER *acquire_path_table();
// Marks the table free again. A table the pool never handed out is left alone.
void release_path_table(PERSON_POS_CONTAINER *table);
// How many tables the pool holds, in use or not.
int32_t count_path_tables();
