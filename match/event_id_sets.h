// Membership tests for the lists and ranges of event ids the commentary's rules name.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace event_ids {

inline bool is_one_of(int32_t id, std::initializer_list<int32_t> ids)
{
    for (const int32_t one : ids)
        if (id == one)
            return true;
    return false;
}

inline bool in_range(int32_t id, int32_t first, int32_t last)
{
    return id >= first && id <= last;
}

} // namespace event_ids
