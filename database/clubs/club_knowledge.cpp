// Who judges players for a club or nation, and whom it knows of.

#include "database/clubs/team_container.h"

#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/array.h"

NON_PLAYER *TEAM_CONTAINER::get_judge(bool) const
{
    if (NON_PLAYER *manager = PERSON::as_non_player(get_manager()))
        return manager;
    ARRAY<PERSON *, int32_t> staff;
    collect_assistant_managers(&staff);
    collect_staff(staff);
    for (int32_t i = 0; i < staff.get_count(); ++i)
        if (NON_PLAYER *member = PERSON::as_non_player(staff.get(i)))
            return member;
    return nullptr;
}

bool TEAM_CONTAINER::knows_person(const PERSON *person) const
{
    return person != nullptr;
}

bool TEAM_CONTAINER::can_scout_player(const PERSON *player) const
{
    return player != nullptr;
}
