/*
 * Holds the fixed tables of the training categories and the binary and text forms of the training
 * values. A category's index ties everything together: it selects the names, the item list, the
 * byte in the stream and the line in a text file. Loading a player's record follows the layout
 * version the database reports, step by step, while saving writes the newest layout only. The
 * order of the reads is therefore part of the format.
 */
#include "database/persons/training_info.h"

#include "database/database.h"
#include "foundation/file_stream.h"
#include "foundation/raw_string.h"

#include <cstring>

namespace {

// The versions at which the record gained its parts.
constexpr int16_t full_categories_version = 49;
// From here two 16-bit progress figures take the place of a single byte.
constexpr int16_t progress_version = 81;
// From here the last change and the position flags are stored, and two 32-bit numbers before the
// progress figures are gone.
constexpr int16_t position_version = 84;
// From here the schedule code takes four bytes instead of one.
constexpr int16_t wide_schedule_version = 97;

struct CATEGORY_NAMES
{
    const char *long_name;
    const char *short_name;
};

// Rows are in category order, the same as in category_items; moving a row would also change which
// stored value the name belongs to.
constexpr CATEGORY_NAMES category_names[TRAINING_CATEGORIES::count] = {
    {"Fitness<fitness training>", "Fit<fitness training>"},
    {"Ball control<Ball control training>", "Cntr<Ball control training>"},
    {"Movement<movement training>", "Mov<movement training>"},
    {"team work<team work training>", "Tea<team work training>"},
    {"Set pieces<Set pieces training>", "Set<Set pieces training>"},
    {"Shot stopping<shot stopping training>", "Sto<shot stopping training>"},
    {"Tactics<tactics training>", "Tac<tactics training>"},
    {"Shooting<shooting training>", "Shot<shooting training>"},
    {"Reflexes<reflexes training>", "Ref<reflexes training>"},
    {"Over trained<Over trained>", "Ovr<Over trained>"},
    {"Match<match training>", "Mch<match training>"},
};

// Each list ends at its first 0. Team work lists its items but is never applied.
constexpr int8_t category_items[TRAINING_CATEGORIES::count][8] = {
    {47, 52, 50, 51, 49, 0},
    {13, 19, 36, 0},
    {21, 18, 17, 32, 0},
    {32, 18, 22, 41, 42, 0},
    {12, 40, 48, 15, 20, 34, 42, 0},
    {23, 29, 32, 59, 33, 0},
    {30, 53, 32, 0},
    {14, 16, 0},
    {55, 59, 13, 31, 33, 0},
    {61, 0},
    {50, 41, 0},
};

// The text files hold the first nine categories; the last two came later.
constexpr int32_t text_count = TRAINING_CATEGORIES::old_count;

// A whole decimal number of -128..127, optionally signed.
bool parse_value(const char *text, int32_t length, int8_t &value)
{
    int32_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Rejects an empty text and a lone sign.
    if (i >= length)
        return false;
    int32_t number = 0;
    for (; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
        // The limit is 128, not 127, so that "-128" can pass before its sign is applied. Stopping
        // here also keeps a long run of digits from overflowing the number.
        if (number > 128)
            return false;
    }
    if (negative)
        number = -number;
    // Turns away a positive 128, which the loop let through.
    if (number > 127)
        return false;
    value = int8_t(number);
    return true;
}

} // namespace

const int8_t *training_category_items(int32_t category)
{
    // The caller walks the list up to its 0. The longest list has seven items, so the row width of
    // eight leaves just enough room for that end mark.
    return category >= 0 && category < TRAINING_CATEGORIES::count ? category_items[category] : nullptr;
}

bool training_category_name(int32_t index, bool short_name, RAW_STRING &output)
{
    if (index < 0 || index >= TRAINING_CATEGORIES::count)
        return false;
    const CATEGORY_NAMES &names = category_names[index];
    output.translate(short_name ? names.short_name : names.long_name, 0);
    return true;
}

bool training_intensity_name(int32_t value, RAW_STRING &output)
{
    const char *key = nullptr;
    // Only these four values have a name; one in between, such as 3, is not rounded to a
    // neighbour.
    switch (value) {
    case 0:
        key = "None<intensity of training>";
        break;
    case 2:
        key = "Light<intensity of training>";
        break;
    case 5:
        key = "Medium<intensity of training>";
        break;
    case 7:
        key = "Intensive<intensity of training>";
        break;
    default:
        return false;
    }
    output.translate(key, 0);
    return true;
}

TRAINING_CATEGORIES &TRAINING_CATEGORIES::operator=(const TRAINING_CATEGORIES &other)
{
    // Copies the values but not full_format, so the target keeps its own reading mode. The copy
    // constructor, being defaulted, copies both.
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
    // Writes all eleven values whatever full_format says; the flag affects reading only.
    for (const int8_t value : values) {
        if (!stream.write_char(uint8_t(value)))
            return false;
    }
    return true;
}

bool TRAINING_CATEGORIES::unpack(DATA_STREAM &stream)
{
    // Clearing first makes the last two categories 0 when only nine bytes are read. A read that
    // fails part way leaves the values read so far and zeros after them.
    clear();
    const int32_t n = full_format ? count : old_count;
    for (int32_t i = 0; i < n; ++i) {
        if (!stream.read_char(values[i]))
            return false;
    }
    return true;
}

bool TRAINING_CATEGORIES::write_text(FILE_STREAM &output) const
{
    for (int32_t i = 0; i < text_count; ++i) {
        RAW_STRING name;
        // The name is the translated one, and read_text builds it the same way for its comparison,
        // so a file reads back only while the names come out the same.
        training_category_name(i, false, name);
        output.print_string(name);
        output.print_format("=%ld\r\n", long(values[i]));
    }
    return output.get_mode() == FILE_STREAM::write_text || output.get_mode() == FILE_STREAM::append_text;
}

bool TRAINING_CATEGORIES::read_text(FILE_STREAM &input)
{
    for (int32_t i = 0; i < text_count; ++i) {
        RAW_STRING line;
        input.read_line(line);
        const int32_t equals = line.find_char(0, '=');
        // Demands at least one character before the "=".
        if (equals <= 0 || equals >= line.get_length())
            return false;
        RAW_STRING name;
        training_category_name(i, false, name);
        // The lengths are compared first, so a name that is merely the beginning of another does
        // not match, and memcmp stays within both texts.
        if (name.get_length() != equals || std::memcmp(name.get_text(), line.get_text(), size_t(equals)) != 0)
            return false;
        if (!parse_value(line.get_text() + equals + 1, line.get_length() - equals - 1, values[i]))
            return false;
    }
    return true;
}

bool PLAYER_TRAINING_INFO::load(DATA_STREAM &stream, DATABASE &database)
{
    const int16_t version = database.get_layout_version();
    // The flag is lowered just for this one read: version 48 takes nine bytes, version 49 eleven.
    // It is raised again before the result is tested, so a failed load does not leave the object
    // in the short format.
    accumulated.full_format = version >= full_categories_version ? 1 : 0;
    const bool read = accumulated.unpack(stream);
    accumulated.full_format = 1;
    if (!read)
        return false;
    // In older versions these two members keep the values they had before the load.
    if (version >= position_version) {
        uint16_t flags = 0;
        if (!last_change.unpack(stream) || !stream.read_short(flags))
            return false;
        position_target.set_flags(flags);
    }
    if (version >= progress_version) {
        int32_t dropped = 0;
        // Both numbers are read into the same variable merely to move past them: version 82 skips
        // eight bytes here, version 84 none.
        if (version < position_version && (!stream.read_long(dropped) || !stream.read_long(dropped)))
            return false;
        if (!stream.read_short(position_progress) || !stream.read_short(position_rate))
            return false;
    } else {
        // Before version 81 a single byte stood here. It is passed over, and the progress and rate
        // stay as they were.
        uint8_t dropped = 0;
        if (!stream.read_char(dropped))
            return false;
    }
    if (!stream.read_char(extra_flag))
        return false;
    // The oldest layout ends here, so the schedule code and the last training day keep their
    // earlier values, which in a new object are the club default and 0.
    if (version < full_categories_version)
        return true;
    if (version >= wide_schedule_version) {
        if (!stream.read_long(schedule_code))
            return false;
    } else {
        // The byte must be read as signed: the club default -3 is stored as 253 and has to widen
        // to -3, not to 253.
        int8_t code = 0;
        if (!stream.read_char(code))
            return false;
        schedule_code = code;
    }
    return stream.read_long(last_training_day);
}

bool PLAYER_TRAINING_INFO::save(DATA_STREAM &stream) const
{
    // Matches the path load takes for version 97 and later, field by field. A new field needs its
    // own version constant and a branch in load, or existing files would be read out of step.
    return accumulated.pack(stream) && last_change.pack(stream) &&
           stream.write_unsigned_short(position_target.get_flags()) && stream.write_short(position_progress) &&
           stream.write_short(position_rate) && stream.write_char(extra_flag) && stream.write_long(schedule_code) &&
           stream.write_long(last_training_day);
}
