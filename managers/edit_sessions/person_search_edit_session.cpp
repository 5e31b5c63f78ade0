/*
 * Lets the search screen work on copies of a manager's searches and gives them back on apply.
 * Copies stand at the same positions as the originals, and apply pairs them by position, so their
 * order must not change in between. search_changed runs parallel to the copies. The results list
 * only borrows entries that belong to the copies, so it is emptied before copies or their entries
 * go. Edits clear results_valid, and the next get_results runs the selected search again.
 */
#include "managers/edit_sessions/person_search_edit_session.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "database/persons/scouted_person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

namespace {

using namespace scouted_person_order;

// True when one of the bits is set; it does not ask for all of them.
bool has(uint32_t flags, uint32_t bits)
{
    return (flags & bits) != 0;
}

} // namespace

// The owner must be set first, as copy_searches reads everything from him.
PERSON_SEARCH_EDIT_SESSION::PERSON_SEARCH_EDIT_SESSION(HUMAN_NON_PLAYER *human)
{
    owner = human;
    copy_searches();
}

// Adds to the arrays without emptying them, so they have to be empty already: the constructor
// starts that way and reset clears them first.
void PERSON_SEARCH_EDIT_SESSION::copy_searches()
{
    current_search = no_search;
    results_valid = 0;
    if (!owner)
        return;
    int32_t position = -1;
    // A position has to fit in a byte and stay below 255, which means no search. A shortlist
    // further down the list is left unselected.
    if (owner->find_scout_search(PERSON_SEARCH::shortlist, position) && position < no_search)
        current_search = static_cast<uint8_t>(position);
    for (int32_t i = 0; i < owner->scout_searches.get_count(); ++i) {
        auto *copy = new PERSON_SEARCH(PERSON_SEARCH::scout_search, owner);
        copy->copy_from_all(owner->scout_searches.get(i));
        // A copy the array did not take still belongs to this method and is deleted. Stopping
        // before search_changed grows keeps both arrays the same length.
        if (searches.add(copy) < 0) {
            delete copy;
            return;
        }
        search_changed.add(false);
    }
}

void PERSON_SEARCH_EDIT_SESSION::reset()
{
    // The results point into the copies.
    results.clear(false, false);
    result_count = 0;
    result_extra = 0;
    searches.clear(true, false);
    search_changed.clear(false, false);
    copy_searches();
}

// Positions stop at 254, so a search that is found can never be mistaken for no_search. The scout
// counts only for scout searches; for other kinds he is ignored.
uint8_t PERSON_SEARCH_EDIT_SESSION::find_search(uint8_t kind, const PERSON *scout) const
{
    for (int32_t i = 0; i < searches.get_count() && i < no_search; ++i) {
        const PERSON_SEARCH *search = searches.get(i);
        if (search->search_id != kind)
            continue;
        if (kind == PERSON_SEARCH::scout_search && scout && search->scout != scout)
            continue;
        return static_cast<uint8_t>(i);
    }
    return no_search;
}

PERSON_SEARCH *PERSON_SEARCH_EDIT_SESSION::get_shortlist() const
{
    const uint8_t position = find_search(PERSON_SEARCH::shortlist);
    return position == no_search ? nullptr : searches.get(position);
}

// The count and the extra value are left alone here, because get_results sets both again before it
// uses them.
void PERSON_SEARCH_EDIT_SESSION::mark_changed(int32_t position)
{
    if (position >= 0 && position < search_changed.get_count())
        search_changed.set(true, position, false);
    // A removed person's entry is gone: the results point into the copies.
    results.clear(false, false);
    results_valid = 0;
}

bool PERSON_SEARCH_EDIT_SESSION::add_person_to_shortlist(PERSON *person)
{
    if (!person)
        return false;
    PERSON_SEARCH *shortlist = get_shortlist();
    if (!shortlist) {
        report_error(true, "PERSON_SEARCH_EDIT::add_person_to_shortlist - No short list found.", 0);
        return false;
    }
    // A person listed already changes nothing, so the results still hold.
    if (!shortlist->find_entry(person)) {
        // The person is added before the mark, and the mark makes the next get_results search
        // again, so he shows up there.
        shortlist->add_person(person);
        mark_changed(find_search(PERSON_SEARCH::shortlist));
    }
    return true;
}

bool PERSON_SEARCH_EDIT_SESSION::remove_person_from_shortlist(PERSON *person)
{
    PERSON_SEARCH *shortlist = get_shortlist();
    if (!shortlist) {
        report_error(true, "PERSON_SEARCH_EDIT_SESSION::add_person_to_shortlist - No short list found.", 0);
        return false;
    }
    // The results are dropped right after the removal, before anything can follow a pointer to the
    // entry that has gone. They are dropped even if the person was not listed.
    shortlist->remove_person(person);
    mark_changed(find_search(PERSON_SEARCH::shortlist));
    return true;
}

bool PERSON_SEARCH_EDIT_SESSION::clear_shortlist()
{
    PERSON_SEARCH *shortlist = get_shortlist();
    if (!shortlist)
        return false;
    // The results point into the copy's entries: they go first.
    mark_changed(find_search(PERSON_SEARCH::shortlist));
    shortlist->results.clear(true, false);
    return true;
}

// The scout is matched against every search, whatever its kind, and the first with him is used. No
// scout leaves the position at -1 and gives false.
bool PERSON_SEARCH_EDIT_SESSION::assign_scout(PERSON *scout, CLUB *club, COMP *competition, NATION *nation,
                                              REGION *region, bool next_opposition, bool youth)
{
    int32_t position = -1;
    for (int32_t i = 0; scout && i < searches.get_count(); ++i)
        if (searches.get(i)->scout == scout) {
            position = i;
            break;
        }
    if (position < 0)
        return false;
    // The first target given wins: with both a club and a nation the club is used and the nation
    // ignored. The next opponents and the youth have no index, so -1 goes with them.
    int32_t type = -1;
    int32_t index = -1;
    if (club) {
        type = PERSON_SEARCH::assign_club;
        index = club->get_index();
    } else if (competition) {
        type = PERSON_SEARCH::assign_competition;
        index = competition->get_index();
    } else if (nation) {
        type = PERSON_SEARCH::assign_nation;
        index = nation->get_index();
    } else if (region) {
        type = PERSON_SEARCH::assign_region;
        index = region->get_index();
    } else if (next_opposition) {
        type = PERSON_SEARCH::assign_next_opponents;
    } else if (youth) {
        type = PERSON_SEARCH::assign_youth;
    } else {
        // Returns ahead of mark_changed, so a call with no target keeps the present results valid.
        return true;
    }
    // The search itself may turn the assignment down. The copy is marked and the results dropped
    // either way, but the caller gets the search's answer.
    const bool assigned = searches.get(position)->assign_scout(type, index);
    mark_changed(position);
    return assigned;
}

// The tests run by precedence and the first match decides, so moving one changes the order of
// lists with several flags set. Flag 0x1 needs help from the second word: with 0x800000 there it
// gives by_best_rating, but with 0 and no other flag it falls through to null.
PERSON_SEARCH_EDIT_SESSION::ORDER PERSON_SEARCH_EDIT_SESSION::choose_order(uint32_t f, uint32_t g, uint8_t kind)
{
    if (has(f, 0x1) && has(g, 0x800000))
        return by_best_rating;
    // Stands between the rating tests on purpose: f 0x800001 with g 0x1000000 gives by_nothing,
    // while the same f with g 0x800000 has already given by_best_rating above.
    if (has(f, 0x800000 | 0x1000000 | 0x2000000 | 0x4000000 | 0x8000000 | 0x10000000))
        return by_nothing;
    if (has(f, 0x1) && has(g, 0x1000000))
        return by_ability;
    if (has(f, 0x1) && has(g, 0x2000000))
        return by_potential;
    // The single flags, in the order the list screen gives them precedence.
    const struct
    {
        uint32_t bit;
        ORDER order;
    } singles[] = {
        {0x80000, by_estimated_ability},
        {0x2, by_contract_wage},
        {0x4, by_name},
        {0x8, by_club},
        {0x10, by_nation},
        {0x40000000, by_employer},
        {0x20, by_club_or_nation},
        {0x40, by_position},
        {0x80, by_player_figure},
    };
    for (const auto &single : singles)
        if (has(f, single.bit))
            return single.order;
    // These flags stand outside the tables because 0x100 and 0x800 mean different orders for
    // different kinds of search. They come before the second table, so 0x1100 never reaches
    // by_job.
    if (has(f, 0x100))
        return kind == PERSON_SEARCH::draft ? by_transfer_offers : by_chosen_player_figure;
    if (has(f, 0x200))
        return by_caps;
    if (has(f, 0x400))
        return compare_players_by_stat;
    if (has(f, 0x800))
        return kind == PERSON_SEARCH::staff_search ? by_chosen_staff_attribute : by_chosen_player_figure;
    // Reached only when nothing above matched. The last row, 0x400000, gives by_nothing, which is
    // a real order and not the null returned for no match.
    const struct
    {
        uint32_t bit;
        ORDER order;
    } rest[] = {
        {0x1000, by_job},
        {0x2000, by_goals},
        {0x4000, by_form},
        {0x8000, by_injury_state},
        {0x10000, compare_players_by_form},
        {0x20000, by_person_index},
        {0x40000, by_age},
        {0x100000, by_contract_end},
        {0x200000, by_division},
        {0x20000000, by_mark},
        {0x400000, by_nothing},
    };
    for (const auto &single : rest)
        if (has(f, single.bit))
            return single.order;
    return nullptr;
}

// The search runs only when results_valid is 0; otherwise the kept results are handed out again.
// The caller's array is emptied and refilled each time with pointers to entries it does not own,
// good only until the copies next change.
int32_t PERSON_SEARCH_EDIT_SESSION::get_results(ARRAY<SCOUTED_PERSON *, int32_t> &out, uint8_t &extra)
{
    if (!results_valid) {
        results.clear(false, false);
        result_count = 0;
        result_extra = 0;
        // No search is selected (a human without a shortlist, or a position past the
        // copies): nothing is found.
        if (current_search < searches.get_count()) {
            PERSON_SEARCH *search = searches.get(current_search);
            // An order function receives just the two entries it compares, so the view and the
            // statistic are set ahead of the search that sorts with them.
            set_scouted_person_sort_view(owner, search->list_setting_3, search->list_setting_3);
            set_scouted_person_sort_statistic(search->list_setting_4);
            // The sort key (the second setting) chooses the order; the column flags (the
            // first) tell the ratings apart.
            const ORDER order = choose_order(static_cast<uint32_t>(search->list_setting_2),
                                             static_cast<uint32_t>(search->list_setting_1), search->search_id);
            bool has_new = false;
            result_count = search->get_visible_results(owner, results, has_new, order);
            result_extra = has_new ? 1 : 0;
        }
        // Set even when no search was selected, so the empty answer is kept as well.
        results_valid = 1;
    }
    out.clear(false, false);
    for (int32_t i = 0; i < results.get_count(); ++i)
        out.add(results.get(i));
    extra = result_extra;
    return result_count;
}

// Stops at the shorter of the two lists, so a search without a partner at its position stays as it
// is.
bool PERSON_SEARCH_EDIT_SESSION::apply(bool)
{
    if (!owner)
        return true;
    owner->selected_search = current_search;
    for (int32_t i = 0; i < owner->scout_searches.get_count() && i < searches.get_count(); ++i) {
        PERSON_SEARCH *search = owner->scout_searches.get(i);
        const PERSON_SEARCH *copy = searches.get(i);
        // Only the shortlist's persons are the user's to change; the other searches'
        // results are the game's.
        search->copy_from(copy, copy->search_id == PERSON_SEARCH::shortlist);
    }
    return true;
}

// The count is a single byte, so at most 255 copies are stored, and the loop uses the same cut
// count to match it.
bool PERSON_SEARCH_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const int32_t count = searches.get_count() < no_search ? searches.get_count() : no_search;
    if (!stream.write_char(current_search) || !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!searches.get(i)->pack(stream))
            return false;
    return true;
}

bool PERSON_SEARCH_EDIT_SESSION::read(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(current_search) || !stream.read_char(count))
        return false;
    // The results go before the copies whose entries they point to. The selected position is taken
    // as stored; get_results checks it against the number of copies.
    results.clear(false, false);
    searches.clear(true, false);
    search_changed.clear(false, false);
    results_valid = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, owner);
        // A search joins the array only once it has been read in full, so a failed one is still
        // owned here and must be deleted.
        if (!search->unpack(stream)) {
            delete search;
            return false;
        }
        searches.add(search);
        search_changed.add(false);
    }
    return true;
}
