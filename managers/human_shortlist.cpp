#include "managers/human_shortlist.h"

bool is_person_shortlisted_by_human(const PERSON *person, const PERSON *human)
{
    (void)person;
    (void)human;
    return false;
}
