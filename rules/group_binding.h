#pragma once

#include "platform/dynlib.h"

class ACTUAL_COMP;
class RULE_GROUP;

// What every association's entry points share when they bind a group.
namespace group_binding {

// Adds a competition to the group's list; one that could not be made is left out.
void add_comp(RULE_GROUP *group, ACTUAL_COMP *comp);

// An entry point's function as the registry keeps it.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

} // namespace group_binding
