// Ring buffers of a fixed number of slots: adding to a full ring drops its oldest element.
#pragma once

#include "foundation/del_array.h"

// Logical index i (0 = oldest) lives in slot (head + i) mod SIZE. The block of SIZE slots is
// allocated on the first add. Inserting and setting at an index do nothing on a ring.
template <class T, class I, int32_t SIZE> class LOOP_ARRAY : public ARRAY<T, I>
{
    static_assert(SIZE >= 1 && SIZE <= std::numeric_limits<I>::max(),
                  "the ring's size must fit its index type");

public:
    LOOP_ARRAY() = default;
    LOOP_ARRAY(const LOOP_ARRAY &) = delete;
    LOOP_ARRAY &operator=(const LOOP_ARRAY &) = delete;

    // Answers the slot the element went to (not its logical index); -1 (in I) when there is no block.
    I add(const T &element) override;
    void insert(const T &element, int32_t index) override {}
    void set(const T &element, int32_t index, bool delete_old) override {}
    // Always keeps the order of the remaining elements.
    I remove(int32_t index, bool delete_element, bool keep_order) override;
    void remove_range(int32_t first, int32_t last, bool delete_elements) override {}
    void clear(bool delete_items, bool free_storage) override;

    // Reads go by logical index; outside 0..count-1 the read warns and yields a zero element.
    T get(int32_t index) const;
    T *get_element_address(int32_t index)
    {
        return this->holds(index) ? &this->items[slot_of(index)] : nullptr;
    }
    const T *get_element_address(int32_t index) const
    {
        return this->holds(index) ? &this->items[slot_of(index)] : nullptr;
    }
    I find_index(const FINDER<T> &finder, int32_t first = -1, int32_t last = -1) const;

    // These work on the block in slot order, which is not the ring's order.
    T *binary_search(const void *, int (*)(const void *, const void *)) const = delete;
    void insert_sorted(const T &, const BASE_SORTER &) = delete;

protected:
    int32_t slot_of(int32_t index) const { return (head + index) % SIZE; }

    I head = 0;

private:
    // Not for a ring's own users; reached only through the ARRAY base, where they keep the
    // ring's order and its block of SIZE slots.
    void sort(int (*compare)(const void *a, const void *b)) override;
    void swap(int32_t i, int32_t j) override;
    // The block always has SIZE slots.
    void reserve(int32_t n, bool zero_fill) override {}
    void assign(const ARRAY<T, I> &other) override { report_array_assignment_refused(); }
    // Turns the block so that the oldest element lies in slot 0.
    void unwrap();
};

template <class T, class I, int32_t SIZE> class BASE_DEL_LOOP_ARRAY : public LOOP_ARRAY<T, I, SIZE>
{
    static_assert(std::is_pointer_v<T>, "an owning ring holds pointers");

public:
    I add(const T &element) override;
    I remove(int32_t index, bool delete_element, bool keep_order) override;
    void clear(bool delete_items, bool free_storage) override;
    // Destroys the element the slot points to, if any, and nulls the slot. A kind that supplies
    // it empties the ring in its own destructor.
    virtual void delete_item(T *slot) = 0;
};

template <class T, class I, int32_t SIZE> class DEL_LOOP_ARRAY : public BASE_DEL_LOOP_ARRAY<T, I, SIZE>
{
public:
    ~DEL_LOOP_ARRAY() override { this->clear(true, true); }
    void delete_item(T *slot) override { delete_owned_item(slot); }
};

template <class T, class I, int32_t SIZE> I LOOP_ARRAY<T, I, SIZE>::add(const T &element)
{
    T value = element;
    if (!this->items && !this->reallocate(SIZE))
        return this->not_found;
    if (this->count == SIZE) {
        head = static_cast<I>((head + 1) % SIZE);
        this->count = static_cast<I>(SIZE - 1);
    }
    const int32_t slot = slot_of(this->count);
    this->items[slot] = std::move(value);
    ++this->count;
    return static_cast<I>(slot);
}

template <class T, class I, int32_t SIZE>
I LOOP_ARRAY<T, I, SIZE>::remove(int32_t index, bool delete_element, bool keep_order)
{
    if (!this->holds(index)) {
        report_array_out_of_bounds();
        return this->count;
    }
    const int32_t last = this->count - 1;
    for (int32_t i = index; i < last; ++i)
        this->items[slot_of(i)] = std::move(this->items[slot_of(i + 1)]);
    this->items[slot_of(last)] = T{};
    return --this->count;
}

template <class T, class I, int32_t SIZE>
void LOOP_ARRAY<T, I, SIZE>::clear(bool delete_items, bool free_storage)
{
    if (free_storage) {
        this->free_block();
    } else {
        for (int32_t i = 0; i < this->count; ++i)
            this->items[slot_of(i)] = T{};
    }
    this->count = 0;
    head = 0;
}

template <class T, class I, int32_t SIZE> T LOOP_ARRAY<T, I, SIZE>::get(int32_t index) const
{
    if (!this->holds(index)) {
        report_array_out_of_bounds();
        return T{};
    }
    return this->items[slot_of(index)];
}

template <class T, class I, int32_t SIZE>
I LOOP_ARRAY<T, I, SIZE>::find_index(const FINDER<T> &finder, int32_t first, int32_t last) const
{
    if (!this->items)
        return this->not_found;
    if (first < 0)
        first = 0;
    if (last < 0 || last >= this->count)
        last = this->count - 1;
    for (int32_t i = first; i <= last; ++i)
        if (finder.matches(&this->items[slot_of(i)]))
            return static_cast<I>(i);
    return this->not_found;
}

template <class T, class I, int32_t SIZE>
void LOOP_ARRAY<T, I, SIZE>::sort(int (*compare)(const void *a, const void *b))
{
    unwrap();
    ARRAY<T, I>::sort(compare);
}

template <class T, class I, int32_t SIZE> void LOOP_ARRAY<T, I, SIZE>::swap(int32_t i, int32_t j)
{
    if (!this->holds(i) || !this->holds(j)) {
        report_array_out_of_bounds();
        return;
    }
    std::swap(this->items[slot_of(i)], this->items[slot_of(j)]);
}

template <class T, class I, int32_t SIZE> void LOOP_ARRAY<T, I, SIZE>::unwrap()
{
    if (!this->items || head == 0)
        return;
    // A rotation by three reversals, in place: the slots past the elements are zero and
    // stay at the end.
    auto reverse = [this](int32_t first, int32_t last) {
        for (; first < last; ++first, --last)
            std::swap(this->items[first], this->items[last]);
    };
    reverse(0, head - 1);
    reverse(head, SIZE - 1);
    reverse(0, SIZE - 1);
    head = 0;
}

template <class T, class I, int32_t SIZE> I BASE_DEL_LOOP_ARRAY<T, I, SIZE>::add(const T &element)
{
    T value = element;
    // The oldest element is about to be dropped; adding that same pointer again keeps it.
    if (this->count == SIZE) {
        T *oldest = &this->items[this->head];
        if (*oldest && *oldest != value)
            delete_item(oldest);
    }
    return LOOP_ARRAY<T, I, SIZE>::add(value);
}

template <class T, class I, int32_t SIZE>
I BASE_DEL_LOOP_ARRAY<T, I, SIZE>::remove(int32_t index, bool delete_element, bool keep_order)
{
    if (delete_element && this->holds(index))
        delete_item(&this->items[this->slot_of(index)]);
    return LOOP_ARRAY<T, I, SIZE>::remove(index, delete_element, keep_order);
}

template <class T, class I, int32_t SIZE>
void BASE_DEL_LOOP_ARRAY<T, I, SIZE>::clear(bool delete_items, bool free_storage)
{
    if (delete_items && this->items) {
        for (int32_t i = 0; i < this->count; ++i)
            delete_item(&this->items[this->slot_of(i)]);
    }
    LOOP_ARRAY<T, I, SIZE>::clear(delete_items, free_storage);
}
