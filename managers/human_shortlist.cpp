/*
 * Tells whether a person is on a human manager's shortlist, which is held as one of his scout
 * searches; no person, no such search or a non-human manager gives false.
 */
#include "managers/human_shortlist.h"

#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"

bool is_person_shortlisted_by_human(const PERSON *person, const PERSON *human)
{
    const auto *manager = dynamic_cast<const HUMAN_NON_PLAYER *>(human);
    if (!person || !manager)
        return false;
    int32_t position = -1;
    const PERSON_SEARCH *shortlist = manager->find_scout_search(PERSON_SEARCH::shortlist, position);
    return shortlist && shortlist->find_entry(person);
}
