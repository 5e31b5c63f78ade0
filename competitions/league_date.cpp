/*
 * Converts between clock times and quarter-hour slots, and stores a league stage's match dates
 * with their further kick-offs. A slot date packs year, day and slot into one number whose size
 * follows time order, which the sort relies on. Loading reads values in the order they were
 * written, from the array down to the offsets.
 */
#include "competitions/league_date.h"

#include "foundation/data_stream.h"

// Minutes round down to the quarter: 1945 gives (19 - 6) * 4 + 3 + 1 = 56, and so does 1950. Slot
// 72 is 23:45, and later values are held there.
uint8_t get_kick_off_slot(int32_t hhmm)
{
    if (hhmm < 600)
        return 0;
    const int32_t slot = (hhmm / 100 - 6) * 4 + (hhmm % 100) / 15 + 1;
    return static_cast<uint8_t>(slot > 72 ? 72 : slot);
}

int16_t get_slot_kick_off(uint8_t slot)
{
    if (slot == 0)
        return 0;
    return static_cast<int16_t>(((slot - 1) / 4 + 6) * 100 + ((slot - 1) % 4) * 15);
}

// The slot fills the low 8 bits, the day of the year the 9 above them and the year the rest.
QV_DATE make_slot_date(const QV_SHORT_DATE &day, uint8_t slot)
{
    QV_DATE date;
    date.set_from_value((static_cast<uint32_t>(day.get_year()) << 17) |
                        (static_cast<uint32_t>(day.get_day_of_year()) << 8) | slot);
    return date;
}

bool OFFSET_DATE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(venue_code) && stream.write_char(static_cast<uint8_t>(day_offset)) &&
           stream.write_short(kick_off);
}

bool OFFSET_DATE::unpack(DATA_STREAM &stream)
{
    return stream.read_char(venue_code) && stream.read_char(day_offset) && stream.read_short(kick_off);
}

QV_DATE OFFSET_DATE::apply_to(const QV_SHORT_DATE &date) const
{
    return make_slot_date(date.add_days(day_offset), get_kick_off_slot(kick_off));
}

LEAGUE_DATE::LEAGUE_DATE(const QV_DATE &date, const OFFSET_DATE_LIST *source, uint8_t venue_code,
                         int8_t round)
    : date(date), round(round), venue_code(venue_code)
{
    if (!source)
        return;
    for (int32_t i = 0; i < source->get_count(); ++i)
        offsets.add(source->get(i));
}

bool LEAGUE_DATE::pack(DATA_STREAM &stream) const
{
    if (!date.pack(stream) || !stream.write_char(static_cast<uint8_t>(offsets.get_count())) ||
        !stream.write_char(static_cast<uint8_t>(round)) || !stream.write_char(venue_code))
        return false;
    for (int32_t i = 0; i < offsets.get_count(); ++i)
        if (!offsets.get(i).pack(stream))
            return false;
    return true;
}

bool LEAGUE_DATE::unpack(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!date.unpack(stream) || !stream.read_char(count) || !stream.read_char(round) ||
        !stream.read_char(venue_code))
        return false;
    // Cleared so that loading into a used date replaces its offsets instead of adding to them.
    offsets.clear(false, true);
    for (int32_t i = 0; i < count; ++i) {
        OFFSET_DATE offset;
        if (!offset.unpack(stream) || offsets.add(offset) < 0)
            return false;
    }
    return true;
}

int32_t LEAGUE_DATE::get_smallest_day_offset() const
{
    int32_t smallest = 0;
    // The first entry seeds the result, so offsets of 1 and 2 give 1 and not the starting 0.
    for (int32_t i = 0; i < offsets.get_count(); ++i)
        if (i == 0 || offsets.get(i).day_offset < smallest)
            smallest = offsets.get(i).day_offset;
    return smallest;
}

int32_t LEAGUE_DATE::get_largest_day_offset() const
{
    int32_t largest = 0;
    for (int32_t i = 0; i < offsets.get_count(); ++i)
        if (i == 0 || offsets.get(i).day_offset > largest)
            largest = offsets.get(i).day_offset;
    return largest;
}

bool LEAGUE_DATE_ARRAY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_char(static_cast<uint8_t>(get_count())))
        return false;
    for (int32_t i = 0; i < get_count(); ++i)
        if (!get(i)->pack(stream))
            return false;
    return true;
}

bool LEAGUE_DATE_ARRAY::unpack(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_DATE *date = new LEAGUE_DATE;
        // A date that fails to read is not yet in the list and is deleted here; add_date itself
        // deletes one it refuses.
        if (!date->unpack(stream)) {
            delete date;
            return false;
        }
        if (!add_date(date))
            return false;
    }
    return true;
}

namespace {

// The sort passes pointers to the list's entries, which are pointers themselves. Values are
// compared, not subtracted, since a difference of two unsigned 32-bit numbers may not fit an int.
int compare_league_dates(const void *a, const void *b)
{
    const uint32_t first = (*static_cast<LEAGUE_DATE *const *>(a))->date.get_value();
    const uint32_t second = (*static_cast<LEAGUE_DATE *const *>(b))->date.get_value();
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace

void LEAGUE_DATE_ARRAY::sort_by_date()
{
    sort(compare_league_dates);
}

// Ownership passes in either case, so the caller must not touch the date after false.
bool LEAGUE_DATE_ARRAY::add_date(LEAGUE_DATE *date)
{
    if (add(date) >= 0)
        return true;
    delete date;
    return false;
}
