// Type 12: the person search screen's working copy of a human manager's searches (his
// shortlist, his general searches and his scouts' searches). While it is open, changes
// the game makes to his shortlist are made to the copy as well. It is committed and given
// back to him when game time starts, without his confirming.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "managers/edit_session.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class HUMAN_NON_PLAYER;
class PERSON;
class PERSON_SEARCH;
class REGION;
class SCOUTED_PERSON;

class PERSON_SEARCH_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint8_t no_search = 255;
    using ORDER = int (*)(const void *a, const void *b);

    // Copies the human's searches; an empty session for none.
    explicit PERSON_SEARCH_EDIT_SESSION(HUMAN_NON_PLAYER *human);

    uint16_t get_type() const override { return edit_session_types::person_search; }
    bool commit_at_step() const override { return true; }
    // Both ways alike: the selected search and the copies go back to the human, a
    // shortlist with its persons, every other search with its settings only.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    // Stops at the first search that cannot be read; those read stay.
    bool read(DATA_STREAM &stream) override;

    // The human's searches again, in his order, with their results; the selected search is
    // his shortlist (none when he has none).
    void copy_searches();
    // The copies and the results go; the human's searches are copied afresh.
    void reset();
    // The position of the first copy of the kind, no_search for none. For scout searches
    // the scout must be the given one, unless none is given.
    uint8_t find_search(uint8_t kind, const PERSON *scout = nullptr) const;
    // The copy of the shortlist takes the person unless it holds him already. False for no
    // person, and with a warning when there is no shortlist.
    bool add_person_to_shortlist(PERSON *person);
    // The person leaves the copy of the shortlist. False, with a warning, when there is no
    // shortlist.
    bool remove_person_from_shortlist(PERSON *person);
    // The copy of the shortlist is emptied. False when there is no shortlist.
    bool clear_shortlist();
    // The scout's search is sent to the first of a club, a competition, a nation, a region,
    // the next opponents or the youth given. False when no search has the scout; true,
    // nothing changed, when nothing is given.
    bool assign_scout(PERSON *scout, CLUB *club, COMP *competition, NATION *nation, REGION *region,
                      bool next_opposition, bool youth);
    // Runs the selected search unless its results are still valid; the entries stay the
    // copy's. With no search selected the list is empty.
    int32_t get_results(ARRAY<SCOUTED_PERSON *, int32_t> &out, uint8_t &extra);
    // The order of results the search's two flag words choose, for a search of the kind;
    // null for none.
    static ORDER choose_order(uint32_t main_flags, uint32_t second_flags, uint8_t kind);

    uint8_t current_search = no_search;
    DEL_STEP_ARRAY<PERSON_SEARCH *, int16_t, 1> searches;
    STEP_ARRAY<bool, int16_t, 4> search_changed;
    STEP_ARRAY<SCOUTED_PERSON *, int32_t, 16> results;
    int32_t result_count = 0;
    uint8_t result_extra = 0;
    // Cleared whenever the copies change, so that the screen runs its search again.
    uint8_t results_valid = 0;

private:
    PERSON_SEARCH *get_shortlist() const;
    void mark_changed(int32_t position);
};
