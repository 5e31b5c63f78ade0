#include "foundation/select_screen_info.h"

int32_t SELECT_SCREEN_INFO::compare(const SELECT_SCREEN_INFO &a, const SELECT_SCREEN_INFO &b)
{
    if (a.connection != b.connection)
        return a.connection < b.connection ? -1 : 1;
    if (a.client_key == 0 || b.client_key == 0)
        return 0;
    // Compared as signed values, never by their difference: keys 2^31 apart would wrap and
    // leave sorting and searching disagreeing.
    const int32_t x = static_cast<int32_t>(a.client_key);
    const int32_t y = static_cast<int32_t>(b.client_key);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int SELECT_SCREEN_INFO::compare_slots(const void *a, const void *b)
{
    const SELECT_SCREEN_INFO *first = *static_cast<SELECT_SCREEN_INFO *const *>(a);
    const SELECT_SCREEN_INFO *second = *static_cast<SELECT_SCREEN_INFO *const *>(b);
    const int32_t result = compare(*first, *second);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}
