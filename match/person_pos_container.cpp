/*
 * Keeps a shared pool of plot tables and moves plot entries between their two forms. An entry is
 * either written in the table or worked out from the stretch in line, and the stretch wins
 * wherever it holds the index. So at() and write_out_line() store the values first and shrink the
 * stretch afterwards. The pool functions all take the same mutex before they look at the list.
 */
#include "match/person_pos_container.h"

#include "foundation/array.h"

#include <mutex>
#include <new>

namespace {

// The tables live until the program ends: a match must not pay for them again.
class PATH_TABLE_POOL
{
public:
    ~PATH_TABLE_POOL()
    {
        for (int32_t i = 0; i < tables.get_count(); ++i)
            delete tables.get(i);
    }

    STEP_ARRAY<PERSON_POS_CONTAINER *, int32_t, 40> tables;
    // Matches played on several threads at once take and give back tables.
    std::mutex guard;
};

PATH_TABLE_POOL &pool()
{
    static PATH_TABLE_POOL the_pool;
    return the_pool;
}

} // namespace

PERSON_POS &PERSON_POS_CONTAINER::at(int32_t index)
{
    if (line.holds(index)) {
        // The shorter side is written out, a tie going to the front. With a stretch of 10 to 19,
        // index 12 writes 10-12 and leaves first at 13; index 17 writes 17-19 and leaves end at
        // 17.
        if (index - line.first <= line.end - 1 - index) {
            for (int32_t k = line.first; k <= index; ++k)
                entries[k] = line.get(k);
            line.first = index + 1;
        } else {
            for (int32_t k = index; k < line.end; ++k)
                entries[k] = line.get(k);
            line.end = index;
        }
    }
    return entries[index];
}

void PERSON_POS_CONTAINER::set_line(const PLOT_LINE &new_line)
{
    // The old stretch's entries exist nowhere else, so they must be stored before line is
    // overwritten.
    write_out_line();
    line = new_line;
}

void PERSON_POS_CONTAINER::write_out_line()
{
    for (int32_t k = line.first; k < line.end; ++k)
        entries[k] = line.get(k);
    line.first = line.end = 0;
}

PERSON_POS_CONTAINER *acquire_path_table()
{
    const std::lock_guard<std::mutex> held(pool().guard);
    auto &tables = pool().tables;
    for (int32_t i = 0; i < tables.get_count(); ++i) {
        PERSON_POS_CONTAINER *table = tables.get(i);
        if (!table->in_use) {
            table->in_use = 1;
            // Entries keep the last borrower's values. Only the stretch is emptied, since a
            // leftover one would answer reads in place of the entries.
            table->line = PLOT_LINE();
            return table;
        }
    }
    auto *table = new (std::nothrow) PERSON_POS_CONTAINER;
    if (!table)
        return nullptr;
    // A table missing from the list could be neither found again nor freed by the pool, so it is
    // given up here.
    if (tables.add(table) < 0) {
        delete table;
        return nullptr;
    }
    table->in_use = 1;
    return table;
}

void release_path_table(PERSON_POS_CONTAINER *table)
{
    const std::lock_guard<std::mutex> held(pool().guard);
    auto &tables = pool().tables;
    for (int32_t i = 0; i < tables.get_count(); ++i)
        if (tables.get(i) == table) {
            table->in_use = 0;
            return;
        }
}

int32_t count_path_tables()
{
    const std::lock_guard<std::mutex> held(pool().guard);
    return pool().tables.get_count();
}
