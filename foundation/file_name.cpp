#include "foundation/file_name.h"

#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

#include <cstring>

namespace {

// Names match as the file layer matches them on disk.
bool equal_ignoring_case(const char *a, const char *b)
{
    return host::names_match(a ? a : "", b ? b : "");
}

// Every character of the buffer goes out widened with its sign (0xE9 as 0xFFE9).
bool pack_characters(DATA_STREAM &stream, const char *text, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_short(static_cast<int16_t>(static_cast<int8_t>(text[i]))))
            return false;
    return true;
}

// Reads count values keeping their low bytes; the text is terminated at its first
// zero and whatever the writer left behind it is not kept.
bool unpack_characters(DATA_STREAM &stream, char *text, int32_t count)
{
    char read[32] = {};
    bool ended = false;
    for (int32_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        if (!stream.read_short(value))
            return false;
        const char c = static_cast<char>(value & 0xFF);
        ended = ended || c == 0;
        read[i] = ended ? 0 : c;
    }
    read[count - 1] = 0;
    std::memcpy(text, read, static_cast<size_t>(count));
    return true;
}

} // namespace

FILE_NAME::FILE_NAME()
{
    set_name(nullptr);
}

FILE_NAME::FILE_NAME(const char *text)
{
    set_name(text);
}

FILE_NAME::FILE_NAME(const RAW_STRING &text)
{
    assign_string(text);
}

FILE_NAME::FILE_NAME(const FILE_NAME &other) : DATA_STREAM_CLIENT()
{
    set_name(other.text);
}

FILE_NAME &FILE_NAME::operator=(const FILE_NAME &other)
{
    assign(other);
    return *this;
}

void FILE_NAME::set_name(const char *source)
{
    char name[max_length + 1] = {};
    int32_t n = 0;
    if (source)
        while (n < max_length && source[n] != 0) {
            name[n] = source[n];
            ++n;
        }
    while (n > 0 && name[n - 1] == ' ')
        name[--n] = 0;
    std::memcpy(text, name, sizeof text);
}

void FILE_NAME::assign_string(const RAW_STRING &source)
{
    set_name(source.get_text());
}

void FILE_NAME::assign(const FILE_NAME &other)
{
    if (&other != this)
        set_name(other.text);
}

bool FILE_NAME::equals(const char *other) const
{
    return equal_ignoring_case(text, other);
}

bool FILE_NAME::equals(const FILE_NAME &other) const
{
    return equal_ignoring_case(text, other.text);
}

bool FILE_NAME::pack(DATA_STREAM &stream) const
{
    return pack_characters(stream, text, max_length + 1);
}

bool FILE_NAME::unpack(DATA_STREAM &stream)
{
    // A name read from a file holds to the same form as one set here: a package naming
    // "save " would otherwise make a file that no listing gives back under that name.
    char read[max_length + 1];
    if (!unpack_characters(stream, read, max_length + 1))
        return false;
    set_name(read);
    return true;
}

FILE_TYPE::FILE_TYPE()
{
    set_type(nullptr);
}

FILE_TYPE::FILE_TYPE(const char *text)
{
    set_type(text);
}

FILE_TYPE::FILE_TYPE(const FILE_TYPE &other) : DATA_STREAM_CLIENT()
{
    std::memcpy(text, other.text, sizeof text);
}

FILE_TYPE &FILE_TYPE::operator=(const FILE_TYPE &other)
{
    std::memcpy(text, other.text, sizeof text);
    return *this;
}

const char *FILE_TYPE::set_type(const char *source)
{
    char type[max_length + 1] = {};
    if (source)
        for (int32_t i = 0; i < max_length && source[i] != 0 && source[i] != ' '; ++i)
            type[i] = to_lower_char(source[i]);
    std::memcpy(text, type, sizeof text);
    return text;
}

bool FILE_TYPE::equals(const char *other) const
{
    return equal_ignoring_case(text, other);
}

bool FILE_TYPE::pack(DATA_STREAM &stream) const
{
    return pack_characters(stream, text, max_length + 1);
}

bool FILE_TYPE::unpack(DATA_STREAM &stream)
{
    // A type read from a file holds to the same form as one set here: a package naming
    // ".DAT" would otherwise make a file that comes back as ".dat" once listed.
    char read[max_length + 1];
    if (!unpack_characters(stream, read, max_length + 1))
        return false;
    set_type(read);
    return true;
}
