#include "managers/edit_sessions/person_search_edit_session.h"

#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "foundation/error_reporter.h"

PERSON_SEARCH_EDIT_SESSION::PERSON_SEARCH_EDIT_SESSION(HUMAN_NON_PLAYER *human)
{
    owner = human;
    copy_searches();
}

void PERSON_SEARCH_EDIT_SESSION::copy_searches()
{
    current_search = no_search;
    results_valid = 0;
    if (!owner)
        return;
    int32_t position = -1;
    if (owner->find_scout_search(PERSON_SEARCH::shortlist, position) && position < no_search)
        current_search = static_cast<uint8_t>(position);
    for (int32_t i = 0; i < owner->scout_searches.get_count(); ++i) {
        auto *copy = new PERSON_SEARCH(PERSON_SEARCH::scout_search, owner);
        copy->copy_from_all(owner->scout_searches.get(i));
        if (searches.add(copy) < 0) {
            delete copy;
            return;
        }
    }
}

PERSON_SEARCH *PERSON_SEARCH_EDIT_SESSION::find_search(uint8_t id) const
{
    for (int32_t i = 0; i < searches.get_count(); ++i)
        if (searches.get(i)->search_id == id)
            return searches.get(i);
    return nullptr;
}

bool PERSON_SEARCH_EDIT_SESSION::add_person_to_shortlist(PERSON *person)
{
    if (!person)
        return false;
    PERSON_SEARCH *shortlist = find_search(PERSON_SEARCH::shortlist);
    if (!shortlist) {
        report_error(true, "PERSON_SEARCH_EDIT::add_person_to_shortlist - No short list found.", 0);
        return false;
    }
    if (!shortlist->find_entry(person))
        shortlist->add_person(person);
    results_valid = 0;
    return true;
}

bool PERSON_SEARCH_EDIT_SESSION::remove_person_from_shortlist(PERSON *person)
{
    PERSON_SEARCH *shortlist = find_search(PERSON_SEARCH::shortlist);
    if (!shortlist) {
        report_error(true, "PERSON_SEARCH_EDIT_SESSION::add_person_to_shortlist - No short list found.", 0);
        return false;
    }
    shortlist->remove_person(person);
    results_valid = 0;
    return true;
}
