// Comparison objects that order the elements of an array.
#pragma once

#include <cstdint>

class BASE_SORTER
{
public:
    virtual ~BASE_SORTER() = default;
    // Called by the arrays with the addresses of two slots; negative, 0 or positive.
    virtual int32_t compare(const void *a, const void *b) const { return compare_values(a, b); }
    virtual int32_t compare_values(const void *a, const void *b) const = 0;
};

// A sorter of elements of type T: the game's sorters compare two elements, not two addresses.
template <class T> class SORTER : public BASE_SORTER
{
public:
    int32_t compare_values(const void *a, const void *b) const override
    {
        return compare_elements(*static_cast<const T *>(a), *static_cast<const T *>(b));
    }
    virtual int32_t compare_elements(const T &a, const T &b) const = 0;
};
