#include "database/persons/training_info.h"

#include "database/database.h"

#include <cstring>

namespace {

// The versions at which the record gained its parts.
constexpr int16_t full_categories_version = 49;
constexpr int16_t progress_version = 81;
constexpr int16_t position_version = 84;
constexpr int16_t wide_schedule_version = 97;

} // namespace

TRAINING_CATEGORIES &TRAINING_CATEGORIES::operator=(const TRAINING_CATEGORIES &other)
{
    std::memcpy(values, other.values, sizeof values);
    return *this;
}

void TRAINING_CATEGORIES::clear()
{
    std::memset(values, 0, sizeof values);
}

int8_t *TRAINING_CATEGORIES::get_value_ptr(int32_t index)
{
    return index >= 0 && index < count ? &values[index] : nullptr;
}

bool TRAINING_CATEGORIES::pack(DATA_STREAM &stream) const
{
    for (const int8_t value : values) {
        if (!stream.write_char(uint8_t(value)))
            return false;
    }
    return true;
}

bool TRAINING_CATEGORIES::unpack(DATA_STREAM &stream)
{
    clear();
    const int32_t n = full_format ? count : old_count;
    for (int32_t i = 0; i < n; ++i) {
        if (!stream.read_char(values[i]))
            return false;
    }
    return true;
}

bool PLAYER_TRAINING_INFO::load(DATA_STREAM &stream, DATABASE &database)
{
    const int16_t version = database.get_layout_version();
    accumulated.full_format = version >= full_categories_version ? 1 : 0;
    const bool read = accumulated.unpack(stream);
    accumulated.full_format = 1;
    if (!read)
        return false;
    if (version >= position_version) {
        uint16_t flags = 0;
        if (!last_change.unpack(stream) || !stream.read_short(flags))
            return false;
        position_target.set_flags(flags);
    }
    if (version >= progress_version) {
        int32_t dropped = 0;
        if (version < position_version && (!stream.read_long(dropped) || !stream.read_long(dropped)))
            return false;
        if (!stream.read_short(position_progress) || !stream.read_short(position_rate))
            return false;
    } else {
        uint8_t dropped = 0;
        if (!stream.read_char(dropped))
            return false;
    }
    if (!stream.read_char(extra_flag))
        return false;
    if (version < full_categories_version)
        return true;
    if (version >= wide_schedule_version) {
        if (!stream.read_long(schedule_code))
            return false;
    } else {
        int8_t code = 0;
        if (!stream.read_char(code))
            return false;
        schedule_code = code;
    }
    return stream.read_long(last_training_day);
}

bool PLAYER_TRAINING_INFO::save(DATA_STREAM &stream) const
{
    return accumulated.pack(stream) && last_change.pack(stream) &&
           stream.write_unsigned_short(position_target.get_flags()) && stream.write_short(position_progress) &&
           stream.write_short(position_rate) && stream.write_char(extra_flag) && stream.write_long(schedule_code) &&
           stream.write_long(last_training_day);
}
