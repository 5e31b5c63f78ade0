// Growable arrays indexed by a chosen integer type: the plain kind and the kind that grows in steps.
// Every kind is polymorphic, so a list handed around as its ARRAY base still grows, removes and
// deletes as its own kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "foundation/finder.h"
#include "foundation/sorter.h"

// The warning every container gives for an index outside its elements.
void report_array_out_of_bounds();
// The warning of an assignment a ring or an owning array refuses.
void report_array_assignment_refused();

// Sorting and searching over a block of count slots of width bytes each. They live in one
// place, away from the templates, and run the language's own algorithms, so an error exit
// raised inside a compare function never unwinds through a C library frame.
//
// Finds the order in which the slots sort by compare (a stable sort) and hands it to
// reorder(array, order), where order[k] is the slot that belongs at k; reorder may reuse
// order as it goes. The block is not touched while the comparisons run. False, with
// nothing done, when there is no memory for the work.
bool sort_slots(const void *block, int32_t count, int32_t width, int (*compare)(const void *a, const void *b),
                void (*reorder)(void *array, int32_t *order), void *array);
// The first slot that compare(key, slot) finds equal, in a block sorted by it; null when
// none is.
const void *search_slots(const void *key, const void *block, int32_t count, int32_t width,
                         int (*compare)(const void *key, const void *slot));

// The index type is also the type of the count, so it bounds the number of elements:
// 127 for int8_t, 255 for uint8_t, 32,767 for int16_t.
template <class T, class I> class ARRAY
{
    static_assert(std::is_same_v<I, int8_t> || std::is_same_v<I, uint8_t> || std::is_same_v<I, int16_t> ||
                      std::is_same_v<I, int32_t>,
                  "an array is indexed by int8_t, uint8_t, int16_t or int32_t");

public:
    ARRAY() = default;
    ARRAY(const ARRAY &other);
    // A ring or an owning array handed around as its ARRAY base refuses the assignment and
    // keeps what it has (see assign).
    ARRAY &operator=(const ARRAY &other);
    virtual ~ARRAY() { free_block(); }

    // The index of the new element; -1 (in I) when it could not be stored.
    virtual I add(const T &element);
    // index 0..count.
    virtual void insert(const T &element, int32_t index);
    // Beyond the count the skipped slots become zero. Plain kinds ignore delete_old.
    virtual void set(const T &element, int32_t index, bool delete_old);
    // Answers the new count. Without keep_order the last element fills the gap.
    virtual I remove(int32_t index, bool delete_element, bool keep_order);
    // first..last inclusive; an empty range (first > last) does nothing.
    virtual void remove_range(int32_t first, int32_t last, bool delete_elements);
    virtual void clear(bool delete_items, bool free_storage);

    I get_count() const { return count; }
    // The checked read: outside 0..count-1 it warns and yields a zero element.
    T get(int32_t index) const;
    // Null outside 0..count-1, without a warning.
    T *get_element_address(int32_t index) { return holds(index) ? &items[index] : nullptr; }
    const T *get_element_address(int32_t index) const { return holds(index) ? &items[index] : nullptr; }
    // -1 for first means 0, -1 for last means count-1; answers -1 (in I) when nothing matches.
    I find_index(const FINDER<T> &finder, int32_t first = -1, int32_t last = -1) const;
    // compare gets the key and the address of a slot; the array must be sorted by it. Of
    // several equal slots, the first.
    T *binary_search(const void *key, int (*compare)(const void *key, const void *slot)) const;
    // A new element goes before an equal one met by the search.
    void insert_sorted(const T &element, const BASE_SORTER &sorter);

    // These three reach the block itself, so they are virtual: a kind whose block has a
    // shape of its own (a ring) keeps it when they are called through its ARRAY base.
    // Equal elements keep their order in the sort.
    virtual void sort(int (*compare)(const void *a, const void *b));
    virtual void swap(int32_t i, int32_t j);
    // Sets the block to n elements (never fewer than the count); new slots are zero.
    virtual void reserve(int32_t n, bool zero_fill);

protected:
    explicit ARRAY(int32_t step) : step(step) {}

    // The body of operator=: this array empties itself and takes copies of other's
    // elements. A ring (whose block must keep its size) and an owning array (which would
    // delete elements another array also holds) refuse.
    virtual void assign(const ARRAY &other);
    // Puts the elements in the order sort_slots found; used by sort.
    static void reorder(void *array, int32_t *order);

    static constexpr int32_t max_count = static_cast<int32_t>(std::numeric_limits<I>::max());
    static constexpr I not_found = static_cast<I>(-1);

    bool holds(int32_t index) const { return index >= 0 && index < count; }
    // Grows the block by whole steps until it holds needed elements.
    bool make_room(int64_t needed);
    bool reallocate(int32_t size);
    void free_block();
    // Fills an empty array with copies of other's elements, in a block of other's
    // capacity; it stays empty when the block cannot be had.
    void copy_elements(const ARRAY &other);

    // Slots from count to capacity-1 always hold zero elements, so a set beyond the count,
    // a reserve and the next add find them cleared.
    T *items = nullptr;
    I count = 0;
    I capacity = 0;
    int32_t step = 1;
};

template <class T, class I, int32_t STEP> class STEP_ARRAY : public ARRAY<T, I>
{
    static_assert(STEP >= 1, "an array grows by at least one element");

public:
    STEP_ARRAY() : ARRAY<T, I>(STEP) {}
    I get_capacity() const { return this->capacity; }
};

template <class T, class I> ARRAY<T, I>::ARRAY(const ARRAY &other) : step(other.step)
{
    copy_elements(other);
}

template <class T, class I> ARRAY<T, I> &ARRAY<T, I>::operator=(const ARRAY &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

template <class T, class I> void ARRAY<T, I>::assign(const ARRAY &other)
{
    free_block();
    count = 0;
    copy_elements(other);
}

template <class T, class I> void ARRAY<T, I>::copy_elements(const ARRAY &other)
{
    if (other.count > 0 && reallocate(other.capacity)) {
        for (int32_t i = 0; i < other.count; ++i)
            items[i] = other.items[i];
        count = other.count;
    }
}

template <class T, class I> I ARRAY<T, I>::add(const T &element)
{
    // The element may live in this very block, which the growth is about to free.
    T value = element;
    if (!make_room(int64_t(count) + 1))
        return not_found;
    items[count] = std::move(value);
    return count++;
}

template <class T, class I> void ARRAY<T, I>::insert(const T &element, int32_t index)
{
    if (index < 0 || index > count) {
        report_array_out_of_bounds();
        return;
    }
    T value = element;
    if (!make_room(int64_t(count) + 1))
        return;
    for (int32_t i = count; i > index; --i)
        items[i] = std::move(items[i - 1]);
    items[index] = std::move(value);
    ++count;
}

template <class T, class I> void ARRAY<T, I>::set(const T &element, int32_t index, bool delete_old)
{
    if (index < 0) {
        report_array_out_of_bounds();
        return;
    }
    if (index < count) {
        items[index] = element;
        return;
    }
    T value = element;
    if (!make_room(int64_t(index) + 1))
        return;
    items[index] = std::move(value);
    count = static_cast<I>(index + 1);
}

template <class T, class I> I ARRAY<T, I>::remove(int32_t index, bool delete_element, bool keep_order)
{
    if (!holds(index)) {
        report_array_out_of_bounds();
        return count;
    }
    const int32_t last = count - 1;
    if (!keep_order && index != last) {
        items[index] = std::move(items[last]);
    } else {
        for (int32_t i = index; i < last; ++i)
            items[i] = std::move(items[i + 1]);
    }
    items[last] = T{};
    return --count;
}

template <class T, class I> void ARRAY<T, I>::remove_range(int32_t first, int32_t last, bool delete_elements)
{
    if (first > last)
        return;
    if (first < 0 || last >= count) {
        report_array_out_of_bounds();
        return;
    }
    const int32_t removed = last - first + 1;
    for (int32_t i = last + 1; i < count; ++i)
        items[i - removed] = std::move(items[i]);
    for (int32_t i = count - removed; i < count; ++i)
        items[i] = T{};
    count = static_cast<I>(count - removed);
}

template <class T, class I> void ARRAY<T, I>::clear(bool delete_items, bool free_storage)
{
    if (free_storage) {
        free_block();
    } else {
        for (int32_t i = 0; i < count; ++i)
            items[i] = T{};
    }
    count = 0;
}

template <class T, class I> T ARRAY<T, I>::get(int32_t index) const
{
    if (!holds(index)) {
        report_array_out_of_bounds();
        return T{};
    }
    return items[index];
}

template <class T, class I>
I ARRAY<T, I>::find_index(const FINDER<T> &finder, int32_t first, int32_t last) const
{
    if (!items)
        return not_found;
    if (first < 0)
        first = 0;
    if (last < 0 || last >= count)
        last = count - 1;
    for (int32_t i = first; i <= last; ++i)
        if (finder.matches(&items[i]))
            return static_cast<I>(i);
    return not_found;
}

template <class T, class I>
T *ARRAY<T, I>::binary_search(const void *key, int (*compare)(const void *key, const void *slot)) const
{
    if (!items || count == 0)
        return nullptr;
    return static_cast<T *>(
        const_cast<void *>(search_slots(key, items, count, static_cast<int32_t>(sizeof(T)), compare)));
}

template <class T, class I> void ARRAY<T, I>::insert_sorted(const T &element, const BASE_SORTER &sorter)
{
    int32_t low = 0;
    int32_t high = count - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const int32_t result = sorter.compare(&items[middle], &element);
        if (result == 0) {
            low = middle;
            break;
        }
        if (result < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    insert(element, low);
}

template <class T, class I> void ARRAY<T, I>::sort(int (*compare)(const void *a, const void *b))
{
    if (!items || count < 2)
        return;
    sort_slots(items, count, static_cast<int32_t>(sizeof(T)), compare, &ARRAY::reorder, this);
}

template <class T, class I> void ARRAY<T, I>::reorder(void *array, int32_t *order)
{
    // Follows each cycle of the permutation once, moving every element by its own
    // assignment, and marks the slots it has filled.
    ARRAY &self = *static_cast<ARRAY *>(array);
    for (int32_t start = 0; start < self.count; ++start) {
        if (order[start] == start)
            continue;
        T held = std::move(self.items[start]);
        int32_t slot = start;
        while (order[slot] != start) {
            const int32_t from = order[slot];
            self.items[slot] = std::move(self.items[from]);
            order[slot] = slot;
            slot = from;
        }
        self.items[slot] = std::move(held);
        order[slot] = slot;
    }
}

template <class T, class I> void ARRAY<T, I>::swap(int32_t i, int32_t j)
{
    if (!holds(i) || !holds(j)) {
        report_array_out_of_bounds();
        return;
    }
    std::swap(items[i], items[j]);
}

template <class T, class I> void ARRAY<T, I>::reserve(int32_t n, bool zero_fill)
{
    // A new block is zeroed throughout, so zero_fill asks for nothing more.
    if (n > max_count) {
        report_array_out_of_bounds();
        return;
    }
    if (n < count)
        n = count;
    if (n == capacity)
        return;
    if (n == 0)
        free_block();
    else
        reallocate(n);
}

template <class T, class I> bool ARRAY<T, I>::make_room(int64_t needed)
{
    if (needed <= capacity)
        return true;
    if (needed > max_count) {
        report_array_out_of_bounds();
        return false;
    }
    int64_t size = capacity + (needed - capacity + step - 1) / step * step;
    if (size > max_count)
        size = max_count;
    return reallocate(static_cast<int32_t>(size));
}

template <class T, class I> bool ARRAY<T, I>::reallocate(int32_t size)
{
    // A block that cannot be had leaves the array as it was.
    T *block = nullptr;
    if constexpr (std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>) {
        // Plain values (the pointers of most lists) go across as one block and only the
        // slots past them are cleared: a long list shrunk after each removal is read once
        // and written once, not cleared first.
        block = new (std::nothrow) T[static_cast<size_t>(size)];
        if (!block)
            return false;
        std::copy(items, items + count, block);
        std::fill(block + count, block + size, T{});
    } else {
        block = new (std::nothrow) T[static_cast<size_t>(size)]();
        if (!block)
            return false;
        for (int32_t i = 0; i < count; ++i)
            block[i] = std::move(items[i]);
    }
    delete[] items;
    items = block;
    capacity = static_cast<I>(size);
    return true;
}

template <class T, class I> void ARRAY<T, I>::free_block()
{
    delete[] items;
    items = nullptr;
    capacity = 0;
}
