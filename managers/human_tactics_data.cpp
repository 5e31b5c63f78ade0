/*
 * Keeps one array of person table indexes per tactics set, with -1 marking an empty slot. Sets are
 * added blank, then read and written through bounds-checked accessors that ignore a bad set or
 * slot. A separate pass looks the stored indexes up in the database and blanks the generated
 * players marked unavailable.
 */
#include "managers/human_tactics_data.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/generated_persons.h"

#include <new>

int16_t HUMAN_TACTICS_DATA::add_selection_set()
{
    SELECTION *selection = new (std::nothrow) SELECTION;
    if (!selection)
        return -1;
    for (int32_t &person : selection->persons)
        person = empty_slot;
    const int16_t position = sets.add(selection);
    // The array did not take the selection, so nothing else would free it.
    if (position < 0)
        delete selection;
    return position;
}

int32_t HUMAN_TACTICS_DATA::get_selected_person(int32_t set, int32_t slot) const
{
    const SELECTION *const *selection = sets.get_element_address(set);
    if (!selection || !*selection || slot < 0 || slot >= selection_slots)
        return empty_slot;
    return (*selection)->persons[slot];
}

void HUMAN_TACTICS_DATA::set_selected_person(int32_t set, int32_t slot, int32_t person_index)
{
    SELECTION *const *selection = sets.get_element_address(set);
    if (selection && *selection && slot >= 0 && slot < selection_slots)
        (*selection)->persons[slot] = person_index;
}

void HUMAN_TACTICS_DATA::drop_unavailable_fillers()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    for (int32_t set = 0; set < sets.get_count(); ++set) {
        SELECTION *selection = sets.get(set);
        if (!selection)
            continue;
        for (int32_t &index : selection->persons) {
            if (index < 0 || index >= persons->get_count())
                continue;
            // The cast is null for persons of other types, so they keep their slots whatever their
            // state.
            const auto *filler = dynamic_cast<const VIRTUAL_PLAYER *>(persons->get_record(index));
            if (filler && filler->is_unavailable())
                index = empty_slot;
        }
    }
}
