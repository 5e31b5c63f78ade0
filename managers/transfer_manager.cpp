/*
 * Keeps a set of persons as a list sorted by address, with a flag on each person that mirrors
 * membership. Adding, removing and looking up share one binary search, so the list must stay in
 * that order.
 */
#include "managers/transfer_manager.h"

#include "database/persons/person.h"

#include <functional>

namespace {

// Where the person stands in the ordered list, or would be put.
int32_t position_of(const ARRAY<PERSON *, int32_t> &list, const PERSON *person)
{
    int32_t low = 0;
    int32_t high = list.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        // std::less gives a total order for unrelated pointers, which plain < does not promise.
        if (std::less<const PERSON *>()(list.get(middle), person))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

TRANSFER_MANAGER::TRANSFER_MANAGER() : PROCESS(process_ids::transfer_manager) {}

TRANSFER_MANAGER *get_transfer_manager()
{
    return dynamic_cast<TRANSFER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::transfer_manager));
}

bool TRANSFER_MANAGER::add_person(PERSON *person)
{
    if (!person || holds_person(person))
        return false;
    persons.insert(person, position_of(persons, person));
    person->set_flags(person->get_flags() | person_flags::held_by_transfer_manager);
    return true;
}

void TRANSFER_MANAGER::remove_person(PERSON *person)
{
    if (!holds_person(person))
        return;
    persons.remove(position_of(persons, person), false, true);
    person->set_flags(person->get_flags() & ~person_flags::held_by_transfer_manager);
}

bool TRANSFER_MANAGER::holds_person(const PERSON *person) const
{
    // The search returns a place even for an absent person, possibly the end of the list, so both
    // the bound and the entry found there are checked.
    const int32_t at = position_of(persons, person);
    return person && at < persons.get_count() && persons.get(at) == person;
}
