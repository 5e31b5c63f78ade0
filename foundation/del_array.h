// Arrays that own the elements they point to.
#pragma once

#include "foundation/array.h"

// How the owning kinds destroy an element: the slot is emptied first, so it never
// points at a deleted element, even from the element's own destructor.
template <class T> void delete_owned_item(T *slot)
{
    T element = *slot;
    *slot = nullptr;
    delete element;
}

// The operations that drop elements delete them through delete_item when their flag asks.
// A kind that supplies delete_item empties itself in its own destructor: by the time a base
// destructor runs, the kind's delete_item can no longer be reached.
template <class T, class I> class BASE_DEL_ARRAY : public ARRAY<T, I>
{
    static_assert(std::is_pointer_v<T>, "an owning array holds pointers");

public:
    BASE_DEL_ARRAY() = default;
    // Two owners of the same elements would delete them twice.
    BASE_DEL_ARRAY(const BASE_DEL_ARRAY &) = delete;
    BASE_DEL_ARRAY &operator=(const BASE_DEL_ARRAY &) = delete;

    void set(const T &element, int32_t index, bool delete_old) override;
    I remove(int32_t index, bool delete_element, bool keep_order) override;
    void remove_range(int32_t first, int32_t last, bool delete_elements) override;
    void clear(bool delete_items, bool free_storage) override;
    // Destroys the element the slot points to, if any, and nulls the slot.
    virtual void delete_item(T *slot) = 0;

protected:
    explicit BASE_DEL_ARRAY(int32_t step) : ARRAY<T, I>(step) {}

private:
    // An assignment through the ARRAY base would take another array's pointers as its own.
    void assign(const ARRAY<T, I> &other) override { report_array_assignment_refused(); }
};

template <class T, class I> class DEL_ARRAY : public BASE_DEL_ARRAY<T, I>
{
public:
    DEL_ARRAY() = default;
    ~DEL_ARRAY() override { this->clear(true, true); }
    void delete_item(T *slot) override { delete_owned_item(slot); }
};

template <class T, class I> class DEL_ARRAY_EXTERN : public BASE_DEL_ARRAY<T, I>
{
public:
    DEL_ARRAY_EXTERN() = default;
    ~DEL_ARRAY_EXTERN() override { this->clear(true, true); }
    void delete_item(T *slot) override { delete_owned_item(slot); }
};

template <class T, class I, int32_t STEP> class BASE_DEL_STEP_ARRAY : public BASE_DEL_ARRAY<T, I>
{
    static_assert(STEP >= 1, "an array grows by at least one element");

public:
    BASE_DEL_STEP_ARRAY() : BASE_DEL_ARRAY<T, I>(STEP) {}
    I get_capacity() const { return this->capacity; }
};

template <class T, class I, int32_t STEP> class DEL_STEP_ARRAY : public BASE_DEL_STEP_ARRAY<T, I, STEP>
{
public:
    DEL_STEP_ARRAY() = default;
    ~DEL_STEP_ARRAY() override { this->clear(true, true); }
    void delete_item(T *slot) override { delete_owned_item(slot); }
};

template <class T, class I> void BASE_DEL_ARRAY<T, I>::set(const T &element, int32_t index, bool delete_old)
{
    T value = element;
    // Storing the element that is already there must not delete it.
    if (delete_old && this->holds(index) && this->items[index] != value)
        delete_item(&this->items[index]);
    ARRAY<T, I>::set(value, index, delete_old);
}

template <class T, class I>
I BASE_DEL_ARRAY<T, I>::remove(int32_t index, bool delete_element, bool keep_order)
{
    if (delete_element && this->holds(index))
        delete_item(&this->items[index]);
    return ARRAY<T, I>::remove(index, delete_element, keep_order);
}

template <class T, class I>
void BASE_DEL_ARRAY<T, I>::remove_range(int32_t first, int32_t last, bool delete_elements)
{
    if (delete_elements && first <= last && this->holds(first) && this->holds(last)) {
        for (int32_t i = first; i <= last; ++i)
            delete_item(&this->items[i]);
    }
    ARRAY<T, I>::remove_range(first, last, delete_elements);
}

template <class T, class I> void BASE_DEL_ARRAY<T, I>::clear(bool delete_items, bool free_storage)
{
    if (delete_items && this->items) {
        for (int32_t i = 0; i < this->count; ++i)
            delete_item(&this->items[i]);
    }
    ARRAY<T, I>::clear(delete_items, free_storage);
}
