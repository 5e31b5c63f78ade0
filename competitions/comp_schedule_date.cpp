/*
 * Keeps schedule entries for the competition screen: joins two into one span of days, moves them
 * through a data stream, titles them and orders them for sorting. Packing and titling both build a
 * temporary fixture name from the competition and the three stage names, and reading goes back
 * through one. The two comparers take pointers to array slots that hold entry pointers, so a sort
 * moves the pointers and leaves the entries in place.
 */
#include "competitions/comp_schedule_date.h"

#include "competitions/fixture_name.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <algorithm>

void COMP_SCHEDULE_DATE::merge(const COMP_SCHEDULE_DATE &other)
{
    const int32_t gap = other.get_days_since(*this);
    if (gap > 0) {
        // Starting on day 100 with length 3, merged with day 105 and length 2: the gap is 5, so
        // the length becomes max(3, 5 + 2) = 7.
        length = static_cast<int16_t>(std::max<int32_t>(length, gap + other.length));
        return;
    }
    const int32_t own_length = length;
    // The gap was measured against the old start, so the start can be replaced now; an equal start
    // also comes this way, with a gap of 0.
    day = other.day;
    year = other.year;
    length = static_cast<int16_t>(std::max<int32_t>(-gap + own_length, other.length));
}

namespace {

const COMP_SCHEDULE_DATE &entry_at(const void *slot)
{
    return **static_cast<const COMP_SCHEDULE_DATE *const *>(slot);
}

int compare_values(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

bool COMP_SCHEDULE_DATE::pack(DATA_STREAM &stream) const
{
    const FIXTURE_NAME name(comp, stage_names[0], stage_names[1], stage_names[2]);
    return QV_SHORT_DATE::pack(stream) && name.pack(stream) && stream.write_short(length) &&
           stream.write_char(date_index) && stream.write_char(kind);
}

bool COMP_SCHEDULE_DATE::unpack(DATA_STREAM &stream)
{
    QV_SHORT_DATE start;
    FIXTURE_NAME name;
    int16_t new_length = 0;
    uint8_t new_index = 0;
    uint8_t new_kind = 0;
    if (!start.unpack(stream) || !name.unpack(stream) || !stream.read_short(new_length) ||
        !stream.read_char(new_index) || !stream.read_char(new_kind))
        return false;
    // Just the date part is copied, and not before each read has succeeded.
    QV_SHORT_DATE::operator=(start);
    comp = name.get_comp();
    for (int32_t i = 0; i < 3; ++i)
        stage_names[i] = name.stage_names[i];
    length = new_length;
    date_index = new_index;
    kind = new_kind;
    return true;
}

void COMP_SCHEDULE_DATE::describe(RAW_STRING &output) const
{
    if (comp || stage_names[0] || stage_names[1] || stage_names[2]) {
        const FIXTURE_NAME name(comp, stage_names[0], stage_names[1], stage_names[2]);
        if (date_index == 255) {
            output.translate("<%fixture_name#1-long-nocomp>", 0);
        } else {
            output.translate("<%fixture_name#1-long-nocomp> Match Day <%number#1>", 0);
            // The index counts from 0, so index 0 reads as Match Day 1.
            output.insert_number(1, date_index + 1);
        }
        output.insert_client(1, &name);
        return;
    }
    switch (kind) {
    case schedule_kinds::league_dates:
        if (date_index == 255) {
            output.translate("League Dates", 0);
        } else {
            output.translate("Match Day <%number#1>", 0);
            output.insert_number(1, date_index + 1);
        }
        break;
    case schedule_kinds::single_match:
        output.translate("Match", 0);
        break;
    default:
        output.translate("Group Stage", 0);
        break;
    }
}

int COMP_SCHEDULE_DATE::compare_schedule_index(const void *a, const void *b)
{
    // A whole stage, at 255, sorts after the match days.
    return compare_values(entry_at(a).date_index, entry_at(b).date_index);
}

int COMP_SCHEDULE_DATE::compare_dates(const void *a, const void *b)
{
    const COMP_SCHEDULE_DATE &first = entry_at(a);
    const COMP_SCHEDULE_DATE &second = entry_at(b);
    if (const int order = compare_values(first.get_year(), second.get_year()))
        return order;
    return compare_values(first.get_day_of_year(), second.get_day_of_year());
}
