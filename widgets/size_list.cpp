#include "widgets/size_list.h"

#include "foundation/chunk_parser.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>

bool SIZE_LIST::add_size(SIZE_INFO *entry)
{
    if (get_count() >= most_entries) {
        delete entry;
        return false;
    }
    // A layout may write any 32-bit number; beyond the 16-bit range no length can follow
    // it, and the magnitude of the lowest value would not even be a number.
    entry->requested = std::clamp(entry->requested, -largest_size, largest_size);
    if (add(entry) == not_found) {
        delete entry;
        return false;
    }
    if (entry->requested < 0)
        share_total += -entry->requested;
    else
        fixed_total += entry->requested;
    return true;
}

bool SIZE_LIST::read_sizes(const RAW_STRING &text)
{
    VALUE_PARSER parser;
    // Each step that takes a chunk moves past at least one character, so the walk ends
    // within the text's length.
    while (text.next_chunk(parser)) {
        if (!add_size(new SIZE_INFO(parser.get_chunk().to_number_or_code()))) {
            report_error(true, "SIZE_LIST::read_sizes() - More sizes than a list can hold.", 0);
            return false;
        }
    }
    return true;
}

bool SIZE_LIST::distribute(int32_t available)
{
    const int64_t free = int64_t(available) - fixed_total;
    if (free < 1)
        return false;
    // The carry is counted against 100, not the share total: shares written as
    // percentages that add up to 100 hand out every pixel, the leftover ones going to
    // the entries at which the remainders reach 100.
    int64_t carry = 0;
    for (int32_t i = 0; i < get_count(); ++i) {
        SIZE_INFO &entry = *get(i);
        if (entry.requested > 0) {
            entry.given = entry.requested;
            continue;
        }
        int64_t share = 0;
        if (share_total > 0) {
            const int64_t product = int64_t(-entry.requested) * free;
            share = product / share_total;
            carry += product % share_total;
            if (carry >= 100) {
                carry -= 100;
                ++share;
            }
        }
        entry.given = static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX));
    }
    return true;
}

int32_t SIZE_LIST::get_given(int32_t index) const
{
    return index >= 0 && index < get_count() ? get(index)->given : 0;
}
