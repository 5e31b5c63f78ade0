/*
 * Writes and reads a club's shortlist and a pool record field by field, load taking the fields in
 * the order save wrote them. The first stream call that fails ends the work with false, leaving
 * the fields already read changed.
 */
#include "managers/shortlists/club_shortlist.h"

#include "foundation/data_stream.h"

#include <cstddef>

bool CLUB_SHORTLIST::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(size_class) || !stream.write_char(count) || !stream.write_long(club) ||
        !stream.write_char(formation) || !stream.write_short(reserved_a) || !stream.write_short(reserved_b))
        return false;
    // The walk is bounded by count, not by the vector's size, so entries must hold at least count
    // slots here.
    for (int32_t i = 0; i < count; ++i)
        if (!entries[static_cast<size_t>(i)].save(stream))
            return false;
    return true;
}

bool CLUB_SHORTLIST::load(DATA_STREAM &stream)
{
    entries.clear();
    if (!stream.read_char(size_class) || !stream.read_char(count) || !stream.read_long(club) ||
        !stream.read_char(formation) || !stream.read_short(reserved_a) || !stream.read_short(reserved_b))
        return false;
    // Tested before the resize: 39 passes, while 40 is refused with entries still empty.
    if (count > shortlist_sizes::most_entries)
        return false;
    entries.resize(count);
    for (SHORTLIST_ENTRY &entry : entries)
        if (!entry.load(stream))
            return false;
    return true;
}

bool POSITION_POOL_RECORD::save(DATA_STREAM &stream) const
{
    return stream.write_long(person) && stream.write_long(nation) && stream.write_long(value) &&
           stream.write_long(spare_word) && stream.write_char(spare_byte);
}

bool POSITION_POOL_RECORD::load(DATA_STREAM &stream)
{
    return stream.read_long(person) && stream.read_long(nation) && stream.read_long(value) &&
           stream.read_long(spare_word) && stream.read_char(spare_byte);
}
