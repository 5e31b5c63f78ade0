/*
 * Translates a flag word to and from text through the table that a derived class supplies in
 * get_names. Both directions fall back to a plain number when there is no table.
 */
#include "widgets/flags.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"

#include <cstring>

namespace {

bool is_name_char(uint8_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

void FLAGS::read_text(const RAW_STRING &text)
{
    const FLAG_NAME *table = nullptr;
    const int32_t count = get_names(table);
    if (count <= 0 || !table) {
        value = static_cast<uint32_t>(text.to_number_or_code());
        return;
    }
    // The text replaces the old value rather than adding to it, and words the table lacks are
    // ignored.
    value = 0;
    const char *characters = text.get_text();
    const int32_t length = text.get_length();
    int32_t start = 0;
    while (start < length) {
        while (start < length && !is_name_char(static_cast<uint8_t>(characters[start])))
            ++start;
        int32_t end = start;
        while (end < length && is_name_char(static_cast<uint8_t>(characters[end])))
            ++end;
        // Zero when only separators were left, as after the last comma; the table is then not
        // searched.
        const size_t word_length = static_cast<size_t>(end - start);
        for (int32_t i = 0; word_length > 0 && i < count; ++i) {
            if (std::strlen(table[i].name) == word_length &&
                std::memcmp(table[i].name, characters + start, word_length) == 0)
                value |= table[i].bits;
        }
        start = end;
    }
}

void FLAGS::get_value(TYPED_VALUE &out) const
{
    const FLAG_NAME *table = nullptr;
    const int32_t count = get_names(table);
    RAW_STRING text;
    if (count <= 0 || !table) {
        text.format("%u", value);
    } else {
        uint32_t left = value;
        for (int32_t i = 0; i < count; ++i) {
            if ((left & table[i].bits) != table[i].bits)
                continue;
            text.append_text(table[i].name);
            text.append_char(',');
            // Taking the bits away keeps a later name from repeating them: with a = 3 before b =
            // 1, the value 3 writes "a," alone. A name for combined bits must therefore stand
            // before the names of its parts.
            left &= ~table[i].bits;
        }
    }
    out = TYPED_VALUE::construct_string(text);
}

void FLAGS::set_value(const TYPED_VALUE &new_value)
{
    if (new_value.get_type() == TYPED_VALUE::type_string)
        read_text(new_value.get_string());
    else
        value = new_value.get_unsigned_long();
}
