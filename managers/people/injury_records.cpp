/*
 * Saves, loads and orders the two dated record kinds. Each pack joins its writes with &&, so the
 * first failure ends the record and reaches the caller as false; unpack must read the same fields
 * in the same order. The three compare methods share compare_slots and differ only in the date
 * they hand it.
 */
#include "managers/people/injury_records.h"

namespace {

int compare_dates(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    // Needs nothing but is_before: two dates of which neither is earlier count as equal and give
    // 0.
    if (a.is_before(b))
        return -1;
    return b.is_before(a) ? 1 : 0;
}

// Slots holding a pointer to the record; an empty one sorts before any record.
template <class RECORD, class DATE_OF> int compare_slots(const void *a, const void *b, DATE_OF date_of)
{
    const RECORD *first = *static_cast<RECORD *const *>(a);
    const RECORD *second = *static_cast<RECORD *const *>(b);
    // Checked before the dereference below; two empty slots compare equal.
    if (!first || !second)
        return first ? 1 : (second ? -1 : 0);
    return compare_dates(date_of(*first), date_of(*second));
}

} // namespace

bool RECOVERY::pack(DATA_STREAM &stream) const
{
    return light_training_date.pack(stream) && full_training_date.pack(stream) && stream.write_long(person) &&
           stream.write_char(injury_slot);
}

bool RECOVERY::unpack(DATA_STREAM &stream)
{
    return light_training_date.unpack(stream) && full_training_date.unpack(stream) && stream.read_long(person) &&
           stream.read_char(injury_slot);
}

int RECOVERY::compare_light_training(const void *a, const void *b)
{
    return compare_slots<RECOVERY>(a, b, [](const RECOVERY &r) -> const QV_SHORT_DATE & { return r.light_training_date; });
}

int RECOVERY::compare_full_training(const void *a, const void *b)
{
    return compare_slots<RECOVERY>(a, b, [](const RECOVERY &r) -> const QV_SHORT_DATE & { return r.full_training_date; });
}

bool INJURY_DANGER_DATE::pack(DATA_STREAM &stream) const
{
    return date.pack(stream) && stream.write_long(injury) && stream.write_long(club) && stream.write_long(-1);
}

bool INJURY_DANGER_DATE::unpack(DATA_STREAM &stream)
{
    // Read and dropped, so that the stream stands at the next record after these 16 bytes.
    int32_t third = -1;
    return date.unpack(stream) && stream.read_long(injury) && stream.read_long(club) && stream.read_long(third);
}

int INJURY_DANGER_DATE::compare(const void *a, const void *b)
{
    return compare_slots<INJURY_DANGER_DATE>(
        a, b, [](const INJURY_DANGER_DATE &d) -> const QV_SHORT_DATE & { return d.date; });
}
