// Type 12: the person search screen's working copy of a human manager's searches (his
// shortlist, his general searches and his scouts' searches). While it is open, changes
// the game makes to his shortlist are made to the copy as well.
#pragma once

#include "foundation/del_array.h"
#include "managers/edit_session.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class PERSON_SEARCH;

class PERSON_SEARCH_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint8_t no_search = 255;

    // Copies the human's searches; an empty session for none.
    explicit PERSON_SEARCH_EDIT_SESSION(HUMAN_NON_PLAYER *human);

    uint16_t get_type() const override { return edit_session_types::person_search; }

    // The human's searches again, in his order, with their results; the selected search is
    // his shortlist (none when he has none).
    void copy_searches();
    // The first copy with the id, or none.
    PERSON_SEARCH *find_search(uint8_t id) const;
    // The copy of the shortlist takes the person unless it holds him already. False for no
    // person, and with a warning when there is no shortlist.
    bool add_person_to_shortlist(PERSON *person);
    // The person leaves the copy of the shortlist. False, with a warning, when there is no
    // shortlist.
    bool remove_person_from_shortlist(PERSON *person);

    uint8_t current_search = no_search;
    DEL_STEP_ARRAY<PERSON_SEARCH *, int16_t, 1> searches;
    // Cleared whenever the copies change, so that the screen runs its search again.
    uint8_t results_valid = 0;
};
