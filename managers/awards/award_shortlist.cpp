/*
 * Writes a shortlist to a stream and reads it back in the same order of fields. Candidates come
 * before votes, each group behind its own 16-bit count, so a change to what pack writes needs the
 * same change in unpack. Unpack starts from clear, so what it reads never joins older entries.
 */
#include "managers/awards/award_shortlist.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "managers/awards/award_person.h"

#include <new>

AWARD_SHORTLIST::~AWARD_SHORTLIST() = default;

void AWARD_SHORTLIST::clear()
{
    // The first argument has the entries deleted as well as taken out; the award is only pointed
    // to, so it is just forgotten.
    votes.clear(true, false);
    candidates.clear(true, false);
    places = 0;
    award = nullptr;
}

bool AWARD_SHORTLIST::pack(DATA_STREAM &stream) const
{
    if (!stream.write_short(places) || !DATABASE::write_record_reference_16(award, stream) ||
        !stream.write_short(candidates.get_count()))
        return false;
    for (int32_t i = 0; i < candidates.get_count(); ++i) {
        const AWARD_PERSON *candidate = candidates.get(i);
        // An empty slot is written as a default record, so that as many records follow as the
        // count announced.
        if (!(candidate ? *candidate : AWARD_PERSON()).pack(stream))
            return false;
    }
    if (!stream.write_short(votes.get_count()))
        return false;
    for (int32_t i = 0; i < votes.get_count(); ++i) {
        const AWARD_VOTE *vote = votes.get(i);
        const AWARD_VOTE empty;
        const AWARD_VOTE &written = vote ? *vote : empty;
        if (!pack_award_person_reference(stream, written.voter) ||
            !DATABASE::write_record_reference_16(written.award, stream) ||
            !pack_award_person_reference(stream, written.voted))
            return false;
    }
    return true;
}

bool AWARD_SHORTLIST::unpack(DATA_STREAM &stream)
{
    clear();
    DATABASE *database = get_database();
    int16_t count = 0;
    // The award is stored as an index, which only the database can turn back into a pointer.
    if (!database || !stream.read_short(places) || !database->read_award_reference(award, stream) ||
        !stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *candidate = new (std::nothrow) AWARD_PERSON;
        if (!candidate)
            return false;
        // Until add succeeds the list does not own the candidate, so it is deleted here. Those
        // added earlier stay in the list after a failure.
        if (!candidate->unpack(stream) || candidates.add(candidate) < 0) {
            delete candidate;
            return false;
        }
    }
    if (!stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *vote = new (std::nothrow) AWARD_VOTE;
        if (!vote)
            return false;
        // The order of the tests matters: the vote is added only once voter, award and voted
        // person have all been read.
        if (!unpack_award_person_reference(stream, vote->voter) ||
            !database->read_award_reference(vote->award, stream) ||
            !unpack_award_person_reference(stream, vote->voted) || votes.add(vote) < 0) {
            delete vote;
            return false;
        }
    }
    return true;
}
