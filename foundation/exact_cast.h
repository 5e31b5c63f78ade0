#pragma once

#include <typeinfo>

// The object as a KIND: told at once when it is exactly a KIND, by the full cast when it
// is another (a kind derived from KIND, or none). For the lookups asked on nearly every
// question, where the full cast is most of their cost.
template <class KIND, class BASE> KIND *exact_or_dynamic_cast(BASE *object)
{
    if (object && typeid(*object) == typeid(KIND))
        return static_cast<KIND *>(object);
    return dynamic_cast<KIND *>(object);
}
