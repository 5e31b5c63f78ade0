#include "managers/add_manager_edit_session.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"

bool ADD_MANAGER_EDIT_SESSION::can_take_team(const TEAM_BASE *team)
{
    if (!team || team->get_kind() != TEAM_BASE::first_team)
        return false;
    const TEAM_CONTAINER *owner = team->get_owner();
    if (!owner)
        return false;
    const PERSON *manager = owner->get_manager();
    if (manager && manager->is_human())
        return false;
    const NATION *nation = team->get_nation();
    if (!team->is_national()) {
        // A stored competition that no rule group runs answers inactive by itself.
        const auto *side = dynamic_cast<const TEAM *>(team);
        const COMP *division = side ? side->get_division() : nullptr;
        if (!division || !division->is_active(true))
            return false;
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        return !group || group->active != 0;
    }
    return nation && nation->get_kept_staff_count() >= NATION::staff_for_national_team;
}
