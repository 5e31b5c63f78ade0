// Predicates the arrays use to find an element.
#pragma once

#include <cstring>
#include <type_traits>

template <class T> class FINDER
{
public:
    virtual ~FINDER() = default;
    virtual bool matches(const T *element) const = 0;
};

// Matches an element equal to the target: for pointers, the same pointer.
// The target is kept by value, so a finder built from a temporary stays valid.
template <class T> class EQUALITY_FINDER : public FINDER<T>
{
public:
    explicit EQUALITY_FINDER(const T &target) : target(target) {}
    bool matches(const T *element) const override { return *element == target; }

private:
    T target;
};

// Matches an element whose bytes equal the target's.
template <class T> class MEMCMP_FINDER : public FINDER<T>
{
    static_assert(std::is_trivially_copyable_v<T>, "only plain records can be compared byte by byte");

public:
    explicit MEMCMP_FINDER(const T &target) : target(target) {}
    bool matches(const T *element) const override { return std::memcmp(element, &target, sizeof(T)) == 0; }

private:
    T target;
};
