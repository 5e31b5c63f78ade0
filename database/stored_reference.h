// A record's reference to a record of a table that a file may read after the record's own
// block. From the load until the resolving pass the field holds the table index the file
// gave; the pass puts the record in its place. While it holds an index it answers none, so
// a field that a pass leaves alone is never followed as if it were a record.
#pragma once

#include <cstdint>

template <class T> class STORED_REFERENCE
{
public:
    STORED_REFERENCE() = default;

    // The record, or none, also while only an index is held.
    T *get() const { return resolved ? record : nullptr; }
    void set(T *value)
    {
        record = value;
        stored_index = -1;
        resolved = true;
    }

    // The index a load read; -1 stands for none.
    void set_stored_index(int32_t index)
    {
        record = nullptr;
        stored_index = index;
        resolved = false;
    }
    int32_t get_stored_index() const { return stored_index; }
    bool is_resolved() const { return resolved; }

private:
    T *record = nullptr;
    int32_t stored_index = -1;
    bool resolved = true;
};
