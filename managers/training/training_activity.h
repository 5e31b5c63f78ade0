// A training activity is one training slot of a day: a name, a description and how much
// it trains each category. Activities come as ".tat" key=value text files from the
// training folder and travel inside the saved game in their stream form.
#pragma once

#include "database/persons/training_info.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/raw_string.h"

#include <cstdint>

class FILE_STREAM;

class TRAINING_ACTIVITY : public DATA_STREAM_CLIENT
{
public:
    // The kind is not used; every activity starts as the rest period.
    explicit TRAINING_ACTIVITY(int32_t kind = 0);

    void copy_from(const TRAINING_ACTIVITY &other);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The ".tat" text form: version, type, display_name, description and categories 0-8.
    bool read_text(FILE_STREAM &stream);
    bool write_text(FILE_STREAM &stream) const;

    // The signed value of a category; 0 outside 0-10.
    int8_t get_category_value(int32_t index) const;

    int32_t version = 1;
    RAW_STRING type;
    RAW_STRING display_name;
    RAW_STRING description;
    TRAINING_CATEGORIES categories;
};

using TRAINING_ACTIVITY_LIST = DEL_STEP_ARRAY<TRAINING_ACTIVITY *, int32_t, 50>;

namespace training_text {

// A line longer than this fails the file: the files are small, and one a user hands the
// game must not make it hold an endless line.
constexpr int32_t longest_line = 1024;

// Reads one key=value line: trailing blanks removed, the key before the first "=" must be
// exactly the expected one. The value is kept even when the key differs (the lines whose
// outcome is ignored still use it).
bool read_value(FILE_STREAM &stream, const RAW_STRING &key, RAW_STRING &value);
void write_value(FILE_STREAM &stream, const char *key, const RAW_STRING &value);

} // namespace training_text
