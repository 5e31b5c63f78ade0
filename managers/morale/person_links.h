// A person's link to another person, as the morale rules record facts, memories and
// feelings about team-mates and managers.
#pragma once

#include "database/persons/actual_person.h"
#include "database/persons/relationship.h"

#include <cstdint>

// The link of the kind to the target, with its strength and the value it carries; false
// when the person's list refuses it (no target, or the list is full).
inline bool add_person_link(ACTUAL_PERSON *person, PERSON *target, uint8_t kind, int8_t level, uint8_t value)
{
    RELATIONSHIP link;
    link.kind = kind;
    link.target_type = relationship_targets::person;
    link.level = level;
    link.extra = value;
    link.set_target(target);
    return person->add_relationship(link);
}
