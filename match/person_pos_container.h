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

// A stretch of a plot run at one speed and facing along one line: each entry adds the
// same fixed-point step to the position and the same exertion to the sum, so an entry is
// worked out when it is read rather than written out when the run is planned (most runs
// are planned again long before their end). Entries first to end - 1 are the stretch's;
// origin is the entry the fixed-point position and the sum are given at.
struct PLOT_LINE
{
    static constexpr int32_t fixed_shift = 14;

    int32_t origin = 0;
    int32_t first = 0;
    int32_t end = 0;
    int64_t fixed_x = 0;
    int64_t fixed_y = 0;
    int64_t step_x = 0;
    int64_t step_y = 0;
    int32_t speed = 0;
    int16_t facing = 0;
    uint8_t action = 0;
    int32_t accumulated_exertion = 0;
    int32_t exertion_step = 0;
    int32_t exertion = 0;

    bool holds(int32_t index) const { return index >= first && index < end; }
    // The entry's values as the run writes them, tick after tick from the origin.
    int32_t get_x(int32_t index) const
    {
        return static_cast<int32_t>((fixed_x + (int64_t(index) - origin) * step_x) >> fixed_shift);
    }
    int32_t get_y(int32_t index) const
    {
        return static_cast<int32_t>((fixed_y + (int64_t(index) - origin) * step_y) >> fixed_shift);
    }
    int32_t get_accumulated_exertion(int32_t index) const
    {
        return static_cast<int32_t>(static_cast<uint32_t>(accumulated_exertion) +
                                    static_cast<uint32_t>((int64_t(index) - origin) * exertion_step));
    }
    PERSON_POS get(int32_t index) const
    {
        PERSON_POS entry;
        entry.x = get_x(index);
        entry.y = get_y(index);
        entry.action = action;
        entry.speed = speed;
        entry.facing = facing;
        entry.accumulated_exertion = get_accumulated_exertion(index);
        entry.exertion = exertion;
        return entry;
    }
};

class PERSON_POS_CONTAINER
{
public:
    static constexpr int32_t entry_count = 2400;

    // The entry at the index (0 to entry_count - 1), from the table or the stretch.
    PERSON_POS get(int32_t index) const { return line.holds(index) ? line.get(index) : entries[index]; }
    int32_t get_exertion(int32_t index) const { return line.holds(index) ? line.exertion : entries[index].exertion; }
    int32_t get_accumulated_exertion(int32_t index) const
    {
        return line.holds(index) ? line.get_accumulated_exertion(index) : entries[index].accumulated_exertion;
    }
    // The entry at the index to be changed in place: a stretch entry is written out first,
    // with those between it and the stretch's nearer end.
    PERSON_POS &at(int32_t index);
    // Entries from the index on are to be written again: the stretch keeps only those
    // before it.
    void cut_line(int32_t index)
    {
        if (line.end > index)
            line.end = index > line.first ? index : line.first;
    }
    // The stretch, after whatever stretch the table held is written out.
    void set_line(const PLOT_LINE &new_line);
    // Writes the whole stretch into the table and leaves none.
    void write_out_line();

    PERSON_POS entries[entry_count];
    PLOT_LINE line;
    uint8_t in_use = 0;
};

// The first table not in use, now marked in use; a new one when all are taken; none when
// memory for it cannot be had.
PERSON_POS_CONTAINER *acquire_path_table();
// Marks the table free again. A table the pool never handed out is left alone.
void release_path_table(PERSON_POS_CONTAINER *table);
// How many tables the pool holds, in use or not.
int32_t count_path_tables();
