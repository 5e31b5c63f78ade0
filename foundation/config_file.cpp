#include "foundation/config_file.h"

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

namespace {

const FILE_TYPE config_type(".cfg");

// A key or value must come back as it went in: not empty, not beginning with a blank
// (blanks before a line are skipped) and without a line end or zero byte inside.
bool reads_back(const RAW_STRING &text)
{
    if (text.is_empty() || is_blank_char(static_cast<char>(text.get_char(0))))
        return false;
    for (int32_t i = 0; i < text.get_length(); ++i) {
        const uint8_t c = text.get_char(i);
        if (c == '\r' || c == '\n' || c == 0)
            return false;
    }
    return true;
}

// A line read from a file holds no line end; written as a text it reads back unless it is
// empty up to its first zero byte or begins with a blank.
bool reads_back_as_text(const RAW_STRING &line)
{
    const char first = static_cast<char>(line.get_char(0));
    return first != 0 && !is_blank_char(first);
}

// A text file that begins with these two bytes is read as UTF-16.
bool begins_like_byte_order_mark(const RAW_STRING &text)
{
    const uint8_t first = text.get_char(0);
    const uint8_t second = first ? text.get_char(1) : 0;
    return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

// The next complete entry; false at the end (a key without its value line included).
bool read_entry(FILE_STREAM &stream, RAW_STRING &key, RAW_STRING &value)
{
    if (stream.at_end())
        return false;
    stream.skip_blanks();
    if (stream.at_end())
        return false;
    stream.read_line(key);
    stream.skip_blanks();
    if (stream.at_end())
        return false;
    stream.read_line(value);
    return true;
}

} // namespace

CONFIG_FILE::CONFIG_FILE(const FILE_NAME &name) : folder(FOLDER::data_folder), name(name)
{
    folder.create_subfolder("config", false);
}

bool CONFIG_FILE::get_value(const RAW_STRING &key, RAW_STRING &value) const
{
    if (key.is_empty())
        return false;
    FILE_STREAM stream;
    if (!stream.open(folder, name, config_type, FILE_STREAM::read_text, 0, 0))
        return false;
    RAW_STRING entry_key;
    RAW_STRING entry_value;
    while (read_entry(stream, entry_key, entry_value)) {
        if (entry_key.equals(key)) {
            value = entry_value;
            return true;
        }
    }
    return false;
}

bool CONFIG_FILE::get_number(const RAW_STRING &key, int32_t &number) const
{
    RAW_STRING value;
    if (!get_value(key, value))
        return false;
    number = value.to_number_or_code();
    return true;
}

bool CONFIG_FILE::set_value(const RAW_STRING &key, const RAW_STRING &value)
{
    if (!reads_back(key) || !reads_back(value)) {
        report_error(true, "CONFIG_FILE::set_value() - A key or value is empty, begins with a blank or holds a line end.",
                     0);
        return false;
    }
    const RAW_STRING config_path = folder.build_path(name, config_type);
    if (config_path.is_empty())
        return false;

    FILE_STREAM old_file;
    const bool had_file = old_file.open(folder, name, config_type, FILE_STREAM::read_text, 0, 0);
    // A file that is there but cannot be read would be lost by writing a new one.
    if (!had_file && host::exists(config_path.get_text()))
        return false;
    FILE_STREAM new_file;
    if (!new_file.open_replacing(folder, name, config_type, FILE_STREAM::write_text, 0, 0))
        return false;

    bool written = false;
    const auto write = [&](const RAW_STRING &entry_key, const RAW_STRING &entry_value) {
        // A first key that begins like a byte-order mark goes on the second line, so the
        // 8-bit file is not read back as UTF-16.
        if (!written && begins_like_byte_order_mark(entry_key))
            new_file.print_string("\n");
        written = true;
        write_entry(new_file, entry_key, entry_value);
    };
    bool found = false;
    if (had_file) {
        RAW_STRING entry_key;
        RAW_STRING entry_value;
        while (read_entry(old_file, entry_key, entry_value)) {
            const bool match = entry_key.equals(key);
            // A damaged entry whose key or value would not read back as one line (a line
            // cut short by a UTF-16 end mark, so that it is empty or begins with a blank;
            // a zero byte first, since entries are written as texts, which end there) would
            // pair every later key with the wrong value: it is left out.
            if (!reads_back_as_text(entry_key) || (!match && !reads_back_as_text(entry_value)))
                continue;
            found = found || match;
            write(entry_key, match ? value : entry_value);
        }
        old_file.close();
    }
    if (!found)
        write(key, value);
    return new_file.close();
}

bool CONFIG_FILE::replace_entries(const RAW_STRING *keys, const RAW_STRING *values, int32_t count, bool owner_only)
{
    const RAW_STRING config_path = folder.build_path(name, config_type);
    if (config_path.is_empty())
        return false;
    FILE_STREAM new_file;
    if (!new_file.open_replacing(folder, name, config_type, FILE_STREAM::write_text, 0, 0))
        return false;
    // Dropped unclosed, the stream leaves the old file as it was.
    if (owner_only && !host::make_owner_only(new_file.get_scratch_path()))
        return false;
    bool written = false;
    for (int32_t i = 0; i < count; ++i) {
        if (!reads_back(keys[i]) || !reads_back(values[i]))
            continue;
        if (!written && begins_like_byte_order_mark(keys[i]))
            new_file.print_string("\n");
        written = true;
        write_entry(new_file, keys[i], values[i]);
    }
    return new_file.close();
}

void CONFIG_FILE::write_entry(FILE_STREAM &stream, const RAW_STRING &key, const RAW_STRING &value)
{
    stream.print_string(key);
    stream.print_string("\n\t");
    stream.print_string(value);
    stream.print_string("\n");
}
