// Training works on eleven categories. TRAINING_CATEGORIES holds one value for each (an
// activity's weights, a day's change, what a player has built up); every real player
// carries his training values in a PLAYER_TRAINING_INFO.
#pragma once

#include "database/persons/position_mask.h"
#include "foundation/data_stream.h"

#include <cstdint>

class DATABASE;
class FILE_STREAM;
class RAW_STRING;

class TRAINING_CATEGORIES : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t count = 11;
    // Old files lack the last two categories.
    static constexpr int32_t old_count = 9;

    TRAINING_CATEGORIES() = default;
    TRAINING_CATEGORIES(const TRAINING_CATEGORIES &other) = default;
    TRAINING_CATEGORIES &operator=(const TRAINING_CATEGORIES &other);

    void clear();
    // Null outside 0-10.
    int8_t *get_value_ptr(int32_t index);

    // Eleven bytes; a load clears the values first and reads nine without the full format.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Categories 0 to 8, a line each: the long name as shown, "=" and the value.
    bool write_text(FILE_STREAM &output) const;
    // Nine such lines. A line without a name before "=", with another category's name,
    // or whose value is no number of -128..127 ends the reading with failure; the values
    // read before it stay.
    bool read_text(FILE_STREAM &input);

    int8_t values[count] = {};
    uint8_t full_format = 1;
};

// The playing-data items a category's training moves.
const int8_t *training_category_items(int32_t category);
// A category's long or short name as shown; false, the text unchanged, outside 0-10.
bool training_category_name(int32_t index, bool short_name, RAW_STRING &output);
// The name of a training intensity (0, 2, 5 or 7); false, the text unchanged, for another.
bool training_intensity_name(int32_t value, RAW_STRING &output);

class PLAYER_TRAINING_INFO
{
public:
    // The schedule codes that stand for the club's defaults.
    static constexpr int32_t club_default_schedule = -3;

    PLAYER_TRAINING_INFO() = default;

    // In the layout of the version being read; always written in the newest. False at
    // the first failure.
    bool load(DATA_STREAM &stream, DATABASE &database);
    bool save(DATA_STREAM &stream) const;

    int32_t schedule_code = club_default_schedule;
    int32_t last_training_day = 0;
    // Two points make one attribute step.
    TRAINING_CATEGORIES accumulated;
    TRAINING_CATEGORIES last_change;
    POSITION_MASK position_target;
    // 15 or more completes the course.
    int16_t position_progress = 0;
    int16_t position_rate = 0;
    // Set when the progress moved; never stored.
    int16_t position_changed = 0;
    uint8_t extra_flag = 0;
};
