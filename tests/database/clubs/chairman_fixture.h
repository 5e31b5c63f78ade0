// A chairman with the three figures the finance rules read of him, to seat at a club.
#pragma once

#include "database/persons/actual_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"

struct TEST_CHAIRMAN
{
    TEST_CHAIRMAN(int8_t attribute_1, int8_t attribute_11, int8_t personal_2)
    {
        staff.attributes[1] = attribute_1;
        staff.attributes[11] = attribute_11;
        person.set_staff_data(&staff);
        personal.set_attribute(2, personal_2);
        person.set_person_data(&personal);
    }
    NON_PLAYING_DATA staff;
    PERSON_DATA personal;
    ACTUAL_NON_PLAYER person;
};
