// An array of pointers to reference-counted objects: it holds one reference on each element
// instead of owning it outright.
#pragma once

#include "foundation/del_array.h"

// T is the referenced class itself (a REFERENCE_COUNTED kind). Every element the array drops,
// by removal, replacement, clearing or destruction, is released once, whatever the delete flags say:
// the array's reference is its own to give back.
template <class T, class I, int32_t STEP> class REFERENCE_ARRAY : public DEL_STEP_ARRAY<T *, I, STEP>
{
    using BASE = DEL_STEP_ARRAY<T *, I, STEP>;

public:
    REFERENCE_ARRAY() = default;
    ~REFERENCE_ARRAY() override { this->clear(true, true); }

    I add(T *const &element) override;
    void insert(T *const &element, int32_t index) override;
    void set(T *const &element, int32_t index, bool delete_old) override;
    I remove(int32_t index, bool delete_element, bool keep_order) override
    {
        return BASE::remove(index, true, keep_order);
    }
    void remove_range(int32_t first, int32_t last, bool delete_elements) override
    {
        BASE::remove_range(first, last, true);
    }
    void clear(bool delete_items, bool free_storage) override { BASE::clear(true, free_storage); }
    void delete_item(T **slot) override
    {
        T *element = *slot;
        *slot = nullptr;
        if (element)
            element->release();
    }
};

// The reference is taken only once the element is in the array, so a refused add leaves the
// caller's object as it was.
template <class T, class I, int32_t STEP> I REFERENCE_ARRAY<T, I, STEP>::add(T *const &element)
{
    T *value = element;
    const I before = this->count;
    const I index = BASE::add(value);
    if (value && this->count != before)
        value->add_reference();
    return index;
}

template <class T, class I, int32_t STEP>
void REFERENCE_ARRAY<T, I, STEP>::insert(T *const &element, int32_t index)
{
    T *value = element;
    const I before = this->count;
    BASE::insert(value, index);
    if (value && this->count != before)
        value->add_reference();
}

template <class T, class I, int32_t STEP>
void REFERENCE_ARRAY<T, I, STEP>::set(T *const &element, int32_t index, bool delete_old)
{
    T *value = element;
    // Storing the element already there changes nothing: the array keeps its one reference.
    if (this->holds(index) && this->items[index] == value)
        return;
    BASE::set(value, index, true);
    if (value && this->holds(index) && this->items[index] == value)
        value->add_reference();
}
