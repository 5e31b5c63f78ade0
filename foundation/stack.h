// A last-in, first-out list: the top is the last element.
#pragma once

#include "foundation/array.h"

template <class T, class I, int32_t STEP> class STACK : public STEP_ARRAY<T, I, STEP>
{
public:
    I push(const T &element) { return this->add(element); }
    // Popping an empty stack warns, yields a zero element and leaves the count at 0.
    T pop();
};

template <class T, class I, int32_t STEP> T STACK<T, I, STEP>::pop()
{
    T top = this->get(this->count - 1);
    if (this->count > 0) {
        --this->count;
        this->items[this->count] = T{};
    }
    return top;
}
