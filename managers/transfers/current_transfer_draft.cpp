/*
 * Builds and runs a league's draft from the picks its clubs hold. The constructor collects and
 * sorts those picks, then each turn goes through record_pick, which settles the pick at next_pick
 * and lets move_on find the next unsettled one. The same club and pick filters serve end_draft,
 * which swaps the used picks for fresh ones. write and read carry a draft in progress through a
 * stream and must agree field for field. The comparison at the end orders persons for a draft list
 * by their live offers.
 */
#include "managers/transfers/current_transfer_draft.h"

#include "competitions/comp.h"
#include "competitions/find_comp.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint8_t index_only_kind = 0;

// The clubs that pick in the draft of the competition: those whose league it is, the
// division their first team plays in (a club read from a file keeps no league of its
// own). The league body holding the players' contracts has no turn of its own.
bool takes_part(const CLUB *club, int32_t comp_id)
{
    const COMP *league = club ? club->get_division() : nullptr;
    return league && !club->is_league_body() && league->get_unique_id() == comp_id;
}

// Visits clubs in table order and passes over records of other types; without a database or club
// table nothing is visited.
template <class VISIT> void for_each_club(VISIT visit)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
            visit(*club);
}

// Whether the club's n-th pick is for this competition and team group. Round and place are filled
// in for a pick of another draft too, so they mean something only when the answer is true.
bool belongs_to(CLUB &club, int32_t n, int32_t comp_id, uint8_t team_group, uint8_t &round, uint8_t &position)
{
    COMP *comp = nullptr;
    uint8_t group = 0;
    return get_club_draft_pick(club, n, comp, group, round, position) && comp &&
           comp->get_unique_id() == comp_id && group == team_group;
}

// The club of the person's live draft offer: the first offer on his list of the draft
// kind that is not closed.
const CLUB *draft_club_of(const PERSON *person)
{
    const TRANSFER_MANAGER *market = get_transfer_manager();
    const PERSON::OFFER_LIST *numbers = person ? person->get_transfer_offer_list() : nullptr;
    for (int32_t i = 0; market && numbers && i < numbers->get_count(); ++i) {
        // The first live draft offer decides, even when it has no buying team; later offers are
        // then not looked at.
        const TRANSFER_OFFER *offer = market->get_transfer_offer(numbers->get(i));
        if (offer && offer->get_kind() == offer_kinds::draft && !offer->is_closed())
            return offer->get_buying_team() ? offer->get_buying_team()->get_club() : nullptr;
    }
    return nullptr;
}

} // namespace

// True means only that the pick exists: its competition may still be null, which belongs_to tests
// for. On false the outputs are left as they were.
bool get_club_draft_pick(CLUB &club, int32_t n, COMP *&comp, uint8_t &group, uint8_t &round,
                         uint8_t &position)
{
    uint8_t at = 0;
    const RELATIONSHIP *link = club.get_draft_pick(n, at);
    if (!link)
        return false;
    CLUB_DRAFT_PICK pick;
    pick.set_from_link(*link);
    comp = pick.draft_comp;
    group = pick.draft_kind;
    round = pick.round;
    position = static_cast<uint8_t>(pick.pick);
    return true;
}

CURRENT_TRANSFER_DRAFT::CURRENT_TRANSFER_DRAFT(const TRANSFER_DRAFT_RULE &info)
    : info(info), candidates(new PERSON_SEARCH(PERSON_SEARCH::draft, nullptr))
{
    std::vector<DRAFT_ORDER_PICK *> picks;
    for_each_club([&](CLUB &club) {
        if (!takes_part(&club, info.comp_id))
            return;
        for (int32_t n = club.count_draft_picks() - 1; n >= 0; --n) {
            uint8_t pick_round = 0;
            uint8_t pick_position = 0;
            if (!belongs_to(club, n, info.comp_id, get_draft_team_group(info), pick_round, pick_position))
                continue;
            auto *pick = new DRAFT_ORDER_PICK;
            pick->club = &club;
            pick->round = pick_round;
            pick->position = pick_position;
            picks.push_back(pick);
        }
    });
    // Round counts before place: (round 0, place 2), (1, 1), (0, 1) become (0, 1), (0, 2), (1, 1).
    // The sort is stable, so picks with equal round and place, such as several not yet placed,
    // keep the order they were collected in and the result is repeatable.
    std::stable_sort(picks.begin(), picks.end(), [](const DRAFT_ORDER_PICK *a, const DRAFT_ORDER_PICK *b) {
        return a->round != b->round ? a->round < b->round : a->position < b->position;
    });
    // A negative answer means the array did not take the pick, so it is still ours to delete.
    for (DRAFT_ORDER_PICK *pick : picks)
        if (pick_order.add(pick) < 0)
            delete pick;
}

CURRENT_TRANSFER_DRAFT::~CURRENT_TRANSFER_DRAFT()
{
    delete candidates;
}

COMP *CURRENT_TRANSFER_DRAFT::get_comp() const
{
    return get_database() ? find_comp_by_id(info.comp_id) : nullptr;
}

DRAFT_ORDER_PICK *CURRENT_TRANSFER_DRAFT::get_pick(int32_t index) const
{
    return pick_order.get(index);
}

// None can also come back in mid-draft, for a pick that has no club; is_finished tells the two
// cases apart.
CLUB *CURRENT_TRANSFER_DRAFT::get_current_club() const
{
    if (is_finished() || next_pick < 0)
        return nullptr;
    const DRAFT_ORDER_PICK *pick = pick_order.get(next_pick);
    return pick ? pick->club : nullptr;
}

void CURRENT_TRANSFER_DRAFT::record_pick(CLUB *club, PERSON *person)
{
    // Once the draft is over next_pick is past the end, no pick is found and the call changes
    // nothing.
    DRAFT_ORDER_PICK *pick = pick_order.get(next_pick);
    if (!pick || pick->club != club)
        return;
    pick->done = 1;
    pick->picked = person;
    // A club that passes takes no further part in this draft.
    if (!person)
        for (int32_t i = next_pick + 1; i < pick_order.get_count(); ++i)
            if (DRAFT_ORDER_PICK *later = pick_order.get(i); later && later->club == club)
                later->done = 1;
    move_on();
}

// Steps past the pick just settled, then past those already done by an earlier pass. With the
// order A, B, A, C, a pass by A at 0 also marks 2, so the turn goes to 1 and then straight to 3.
void CURRENT_TRANSFER_DRAFT::move_on()
{
    ++next_pick;
    while (next_pick < pick_order.get_count() && pick_order.get(next_pick) && pick_order.get(next_pick)->done)
        ++next_pick;
    if (const DRAFT_ORDER_PICK *pick = is_finished() ? nullptr : pick_order.get(next_pick)) {
        round = pick->round;
        position = pick->position;
    } else {
        // Rounds count from 0, so the number of rounds is one past the last: a draft of 3 rounds
        // ends with round 3.
        round = get_draft_rounds(info);
        position = 0;
    }
}

void CURRENT_TRANSFER_DRAFT::end_draft()
{
    for_each_club([&](CLUB &club) {
        if (!takes_part(&club, info.comp_id))
            return;
        // Counting down means that a removal does not shift the picks still to be looked at. The
        // old picks must go before the new are added, because the match is by competition and
        // group and would take the new ones too.
        for (int32_t n = club.count_draft_picks() - 1; n >= 0; --n) {
            uint8_t pick_round = 0;
            uint8_t pick_position = 0;
            if (belongs_to(club, n, info.comp_id, get_draft_team_group(info), pick_round, pick_position))
                club.remove_draft_pick(n);
        }
        for (uint8_t r = 0; r < get_draft_rounds(info); ++r)
            club.add_draft_pick(get_draft_team_group(info), static_cast<int8_t>(r),
                                draft_picks::unfixed_pick);
    });
}

bool CURRENT_TRANSFER_DRAFT::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The order here is the stream's format: any change must be made in read as well, and streams
    // already written would no longer fit.
    if (!database || !stream.write_char(round) || !stream.write_char(position) || !info.pack(stream) ||
        !stream.write_short(next_pick) || !candidates->pack(stream) ||
        !stream.write_short(pick_order.get_count()))
        return false;
    for (int32_t i = 0; i < pick_order.get_count(); ++i) {
        const DRAFT_ORDER_PICK *pick = pick_order.get(i);
        if (!pick || !DATABASE::write_club_reference(pick->club, stream) ||
            !database->write_person_reference(pick->picked, stream, index_only_kind) ||
            !stream.write_char(pick->round) || !stream.write_char(pick->position) ||
            !stream.write_char(pick->done))
            return false;
    }
    return true;
}

bool CURRENT_TRANSFER_DRAFT::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    int16_t count = 0;
    // next_pick may equal the count, which is a finished draft, but not exceed it. After a failure
    // the fields read so far keep their new values.
    if (!database || !stream.read_char(round) || !stream.read_char(position) || !info.unpack(stream) ||
        !stream.read_short(next_pick) || !candidates->unpack(stream) || !stream.read_short(count) ||
        count < 0 || next_pick < 0 || next_pick > count)
        return false;
    // The picks gathered by the constructor give way to those in the stream.
    pick_order.clear(true, true);
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    // Each pick is read before the next is made, so a count larger than the stream holds
    // ends at the stream's end.
    for (int32_t i = 0; i < count; ++i) {
        int32_t club_index = -1;
        // -1 stands for a pick without a club; any other index must lie within the club table.
        if (!stream.read_long(club_index) || club_index < -1 || club_index >= clubs->get_count())
            return false;
        auto *pick = new DRAFT_ORDER_PICK;
        pick->club = club_index < 0 ? nullptr : dynamic_cast<CLUB *>(clubs->get_record(club_index));
        if (!database->read_person_reference(pick->picked, stream) || !stream.read_char(pick->round) ||
            !stream.read_char(pick->position) || !stream.read_char(pick->done) || pick_order.add(pick) < 0) {
            // The array does not hold this pick yet, while those added before it stay there.
            delete pick;
            return false;
        }
    }
    return true;
}

// Works on pointers to array elements, hence the double indirection. With one club missing the
// person who has one sorts first (-1 or 1); with both missing the result is 0.
int compare_by_draft_club(const void *a, const void *b)
{
    const CLUB *first = draft_club_of(*static_cast<const PERSON *const *>(a));
    const CLUB *second = draft_club_of(*static_cast<const PERSON *const *>(b));
    if (!first || !second)
        return (first ? -1 : 0) + (second ? 1 : 0);
    RAW_STRING first_name;
    RAW_STRING second_name;
    first->get_text(first_name, "");
    second->get_text(second_name, "");
    const int32_t order = first_name.compare(second_name);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
