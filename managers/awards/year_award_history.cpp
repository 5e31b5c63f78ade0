/*
 * Keeps one year of a yearly award as a record of constant length, and fills its places from a
 * list of candidates. Each entry writes and reads itself, and the year record puts the year and
 * the award before them. Setting the places leaves the year alone, so whoever builds a record must
 * set that separately.
 */
#include "managers/awards/year_award_history.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "managers/awards/award_person.h"
#include "managers/awards/history_file_desc.h"
#include "database/award_classification.h"

bool YEAR_AWARD_HISTORY_ENTRY::pack(DATA_STREAM &stream) const
{
    return pack_award_names(stream, person, first_name, second_name, common_name, team) && stream.write_long(value);
}

bool YEAR_AWARD_HISTORY_ENTRY::unpack(DATA_STREAM &stream)
{
    return unpack_award_names(stream, person, first_name, second_name, common_name, team) && stream.read_long(value);
}

bool YEAR_AWARD_HISTORY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_short(year) || !DATABASE::write_record_reference_16(award, stream))
        return false;
    // No count is written: an empty place goes out like a filled one. Each record is therefore 2 +
    // 2 + 3 * 25 = 79 bytes.
    for (const YEAR_AWARD_HISTORY_ENTRY &entry : entries)
        if (!entry.pack(stream))
            return false;
    return true;
}

bool YEAR_AWARD_HISTORY::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The award is stored as an index and needs the database to turn it back into a pointer, so
    // without a database nothing is read at all.
    if (!database || !stream.read_short(year) || !database->read_award_reference(award, stream))
        return false;
    for (YEAR_AWARD_HISTORY_ENTRY &entry : entries) {
        entry.clear();
        if (!entry.unpack(stream))
            return false;
    }
    return true;
}

void YEAR_AWARD_HISTORY::clear()
{
    for (YEAR_AWARD_HISTORY_ENTRY &entry : entries)
        entry.clear();
    year = 0;
    award = nullptr;
}

int32_t YEAR_AWARD_HISTORY::get_size()
{
    static int32_t size = -1;
    // An empty record is enough to measure, since the length does not depend on the contents. The
    // static keeps the result between calls, with -1 standing for not yet measured.
    return HISTORY_FILE_DESC::measure_record_size(YEAR_AWARD_HISTORY(), size);
}

void YEAR_AWARD_HISTORY::set_places(const AWARD_PERSON_POINTERS &candidates, AWARD *new_award)
{
    // The loop runs over the places, not the candidates: with two candidates the third place is
    // emptied, and a fourth candidate is ignored.
    for (int32_t p = 0; p < places; ++p) {
        YEAR_AWARD_HISTORY_ENTRY &entry = entries[p];
        entry.clear();
        const AWARD_PERSON *candidate = p < candidates.get_count() ? candidates.get(p) : nullptr;
        if (!candidate)
            continue;
        entry.person = candidate->person;
        entry.first_name = candidate->first_name;
        entry.second_name = candidate->second_name;
        entry.common_name = candidate->common_name;
        entry.team = candidate->team;
        // Awards of other kinds, and a missing award, store 0 here.
        entry.value = new_award && new_award->kind == award_kinds::goalscorer ? candidate->first_statistic_sum : 0;
    }
    award = new_award;
}
