// Who judges players for a club or nation, and whom it knows of.

#include "database/clubs/team_container.h"

#include "database/clubs/team.h"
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
    // Without a manager, an assistant or a coach, its scouts judge for it, failing them its
    // physiotherapists: a club left with nobody to judge would never weigh a candidate for
    // any post again.
    if (auto *club = dynamic_cast<CLUB *>(const_cast<TEAM_CONTAINER *>(this)))
        for (int32_t i = 0; i < club->get_scouts().get_count(); ++i)
            if (NON_PLAYER *scout = club->get_scouts().get(i).get())
                return scout;
    for (int32_t t = 0; t < teams.get_count(); ++t)
        if (TEAM *team = dynamic_cast<TEAM *>(teams.get(t)))
            for (int32_t i = 0; i < team->get_physio_staff().get_count(); ++i)
                if (NON_PLAYER *physio = team->get_physio_staff().get(i).get())
                    return physio;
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
