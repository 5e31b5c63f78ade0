#include "managers/awards/award_data.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "managers/awards/award_person.h"
#include "managers/awards/history_file_desc.h"

namespace {

// The period's start and end dates.
constexpr int32_t period_dates_size = 8;

} // namespace

bool AWARD_DATA::pack(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(award, stream) && stream.write_char(kind) &&
           stream.write_long(history_slot) && window_start.pack(stream) && window_end.pack(stream);
}

bool AWARD_DATA::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_award_reference(award, stream) && stream.read_char(kind) &&
           stream.read_long(history_slot) && window_start.unpack(stream) && window_end.unpack(stream);
}

void AWARD_DATA::clear()
{
    award = nullptr;
    kind = award_kinds::none;
}

int32_t AWARD_DATA::get_size()
{
    static int32_t size = -1;
    return HISTORY_FILE_DESC::measure_record_size(AWARD_DATA(), size);
}

int32_t TEAM_AWARD_DATA::get_size()
{
    // A part that could not be measured would make a size that fits no record.
    const int32_t place_size = AWARD_PERSON::get_size();
    const int32_t base_size = AWARD_DATA::get_size();
    if (place_size <= 0 || base_size <= 0)
        return 0;
    return places * place_size + base_size + period_dates_size;
}
