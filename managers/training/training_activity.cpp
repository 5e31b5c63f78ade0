#include "managers/training/training_activity.h"

#include "foundation/file_stream.h"

#include <cstring>

namespace training_text {

bool read_value(FILE_STREAM &stream, const RAW_STRING &key, RAW_STRING &value)
{
    RAW_STRING line;
    bool refused = false;
    for (;;) {
        const int32_t c = stream.read_char();
        if (c == -1 || c == '\n')
            break;
        if (c == '\r') {
            // A CR LF pair is one line end; a lone CR ends the line too.
            const int32_t next = stream.read_char();
            if (next != '\n' && next != -1) {
                // The character after a lone CR starts the next line: nothing in these
                // files is written that way, so the file is refused rather than guessed.
                refused = true;
            }
            break;
        }
        // No text of the game holds a zero byte; a line with one is damaged.
        if (c == 0 || line.get_length() >= longest_line) {
            refused = true;
            break;
        }
        line.append_char(char(c));
    }
    line.trim_right();
    const int32_t equals = line.find_char(0, '=');
    if (equals < 0) {
        // Without "=" the whole line stands for the value, for the lines whose outcome
        // does not count.
        value = line;
        return false;
    }
    value.assign_text_length(line.get_text() + equals + 1, line.get_length() - equals - 1);
    if (refused || equals == 0)
        return false;
    return key.get_length() == equals && std::memcmp(key.get_text(), line.get_text(), size_t(equals)) == 0;
}

void write_value(FILE_STREAM &stream, const char *key, const RAW_STRING &value)
{
    stream.print_string(RAW_STRING(key));
    stream.print_string(RAW_STRING("="));
    stream.print_string(value);
    stream.print_string(RAW_STRING("\r\n"));
}

} // namespace training_text

TRAINING_ACTIVITY::TRAINING_ACTIVITY(int32_t)
    : type("none")
{
    display_name.translate("Rest", 0);
    description.translate("Rest period", 0);
    categories.values[0] = 2;
}

void TRAINING_ACTIVITY::copy_from(const TRAINING_ACTIVITY &other)
{
    version = other.version;
    type = other.type;
    display_name = other.display_name;
    description = other.description;
    categories = other.categories;
}

bool TRAINING_ACTIVITY::pack(DATA_STREAM &stream) const
{
    return stream.write_long(version) && type.pack(stream) && display_name.pack(stream) && description.pack(stream) &&
           categories.pack(stream);
}

bool TRAINING_ACTIVITY::unpack(DATA_STREAM &stream)
{
    return stream.read_long(version) && type.unpack(stream) && display_name.unpack(stream) &&
           description.unpack(stream) && categories.unpack(stream);
}

bool TRAINING_ACTIVITY::read_text(FILE_STREAM &stream)
{
    using training_text::read_value;
    RAW_STRING value;
    // The version line counts whatever it holds: a damaged key still gives its number.
    read_value(stream, RAW_STRING("version"), value);
    version = value.to_number_or_code();
    if (!read_value(stream, RAW_STRING("type"), type))
        return false;
    // The names are shown as the file wrote them, never looked up in the language table.
    if (!read_value(stream, RAW_STRING("display_name"), display_name))
        return false;
    if (!read_value(stream, RAW_STRING("description"), description))
        return false;
    for (int32_t i = 0; i < TRAINING_CATEGORIES::old_count; ++i) {
        RAW_STRING name;
        training_category_name(i, false, name);
        if (!read_value(stream, name, value))
            return false;
        categories.values[i] = int8_t(value.to_number_or_code());
    }
    return true;
}

bool TRAINING_ACTIVITY::write_text(FILE_STREAM &stream) const
{
    stream.print_format("version=%ld\r\n", 1L);
    training_text::write_value(stream, "type", type);
    training_text::write_value(stream, "display_name", display_name);
    training_text::write_value(stream, "description", description);
    return categories.write_text(stream);
}

int8_t TRAINING_ACTIVITY::get_category_value(int32_t index) const
{
    return index >= 0 && index < TRAINING_CATEGORIES::count ? categories.values[index] : 0;
}
