#include "foundation/array.h"

#include "foundation/error_reporter.h"

#include <algorithm>
#include <memory>
#include <numeric>

void report_array_out_of_bounds()
{
    report_error(true, "array access out of bounds", 0);
}

void report_array_assignment_refused()
{
    report_error(true, "ARRAY::operator=() - A ring or an owning array keeps its own elements.", 0);
}

bool sort_slots(const void *block, int32_t count, int32_t width, int (*compare)(const void *a, const void *b),
                void (*reorder)(void *array, int32_t *order), void *array)
{
    if (!block || count < 2 || width < 1)
        return true;
    // The order is found on slot numbers and applied afterwards, so a compare function
    // that ends the main loop half way leaves the elements as they were.
    const std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(count)]);
    if (!order)
        return false;
    std::iota(order.get(), order.get() + count, 0);
    const char *bytes = static_cast<const char *>(block);
    // a goes before b when the compare function puts b after a. The question is asked
    // with the two slots in the order they lie, as a merge sort over the block asks it, so
    // a compare function that is not quite consistent orders as it always has.
    std::stable_sort(order.get(), order.get() + count, [&](int32_t a, int32_t b) {
        return compare(bytes + int64_t(b) * width, bytes + int64_t(a) * width) > 0;
    });
    reorder(array, order.get());
    return true;
}

const void *search_slots(const void *key, const void *block, int32_t count, int32_t width,
                         int (*compare)(const void *key, const void *slot))
{
    if (!block || count < 1 || width < 1)
        return nullptr;
    const char *bytes = static_cast<const char *>(block);
    auto slot = [&](int32_t i) { return bytes + int64_t(i) * width; };
    // The first slot not below the key, then whether it is the key. Halved by hand, as
    // std::partition_point does it: the ranges form over a view of the indices does not
    // build with clang 14, which the fuzz build uses.
    int32_t first = 0;
    for (int32_t length = count; length > 0;) {
        const int32_t half = length / 2;
        if (compare(key, slot(first + half)) > 0) {
            first += half + 1;
            length -= half + 1;
        } else {
            length = half;
        }
    }
    if (first == count || compare(key, slot(first)) != 0)
        return nullptr;
    return slot(first);
}
