// One human manager's tactics sets, each with the selection of 23 persons he has picked
// for a match.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class HUMAN_TACTICS_DATA
{
public:
    static constexpr int32_t selection_slots = 23;
    // A slot with no one in it.
    static constexpr int32_t empty_slot = -1;

    HUMAN_TACTICS_DATA() = default;

    // A new set with every slot empty; its position, -1 when it could not be added.
    int16_t add_selection_set();
    int16_t get_set_count() const { return sets.get_count(); }
    // The person table index in the slot; empty for a set or slot that does not exist.
    int32_t get_selected_person(int32_t set, int32_t slot) const;
    // Nothing for a set or slot that does not exist.
    void set_selected_person(int32_t set, int32_t slot, int32_t person_index);

    // Generated players marked unavailable leave every selection: their side has real
    // players enough, and the match must not field them.
    void drop_unavailable_fillers();

private:
    struct SELECTION
    {
        int32_t persons[selection_slots];
    };

    DEL_STEP_ARRAY<SELECTION *, int16_t, 5> sets;
};
