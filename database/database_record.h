// The base of every record of the world: its place in its table and its unique id.
#pragma once

#include <cstdint>

class DATABASE_RECORD
{
public:
    DATABASE_RECORD() = default;
    virtual ~DATABASE_RECORD() = default;

    // A negative index marks a record removed from its table.
    int32_t get_index() const { return index; }
    void set_index(int32_t new_index) { index = new_index; }
    int32_t get_unique_id() const { return unique_id; }
    void set_unique_id(int32_t id) { unique_id = id; }

private:
    int32_t index = -1;
    int32_t unique_id = -1;
};
