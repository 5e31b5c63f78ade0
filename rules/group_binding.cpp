#include "rules/group_binding.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"

namespace group_binding {

void add_comp(RULE_GROUP *group, ACTUAL_COMP *comp)
{
    if (comp)
        group->get_comps().add(comp);
}

} // namespace group_binding
