/*
 * Reads and writes a user's text values in the host's store, keyed by application name, section
 * and name. The typed writers turn their value into text and end in write_preference; the typed
 * readers start from read_preference and convert only once it has succeeded. Two functions alone
 * reach the store, and both ask can_use_store first.
 */
#include "platform/preferences.h"

#include "foundation/raw_string.h"
#include "platform/control.h"
#include "platform/host/host_preferences.h"

#include <algorithm>
#include <string>

namespace {

// The value buffer of a read holds 1,024 bytes with the terminating zero.
constexpr size_t longest_value = 1023;

bool can_use_store(const RAW_STRING &section, const RAW_STRING &name)
{
    // Either text may be empty, but not both. Callers use get_control() unchecked right after a
    // true answer, so the null test has to stay here.
    return !(section.is_empty() && name.is_empty()) && get_control() != nullptr;
}

} // namespace

bool write_preference(const RAW_STRING &section, const RAW_STRING &name, const RAW_STRING &value)
{
    if (!can_use_store(section, name))
        return false;
    return host::write_preference_value(get_control()->get_application_name().get_text(), section.get_text(), name.get_text(),
                                        value.get_text());
}

bool read_preference(const RAW_STRING &section, const RAW_STRING &name, RAW_STRING &out)
{
    if (!can_use_store(section, name))
        return false;
    std::string value;
    if (!host::read_preference_value(get_control()->get_application_name().get_text(), section.get_text(), name.get_text(),
                                     value))
        return false;
    // A value is text up to its first zero byte, as it was written.
    const size_t length = std::min(value.find('\0'), value.size());
    // Without a zero byte find answers npos, so the minimum is the whole size. 1,023 bytes pass;
    // 1,024 are refused, not cut, and out is still untouched.
    if (length > longest_value)
        return false;
    out.assign_text_length(value.data(), static_cast<int32_t>(length));
    return true;
}

bool write_bool_preference(const RAW_STRING &section, const RAW_STRING &name, bool flag)
{
    return write_preference(section, name, RAW_STRING(flag ? "1" : "0"));
}

bool write_int_preference(const RAW_STRING &section, const RAW_STRING &name, int32_t value)
{
    // The cast wraps before the number becomes text: 40000 is kept as "-25536".
    return write_short_preference(section, name, static_cast<int16_t>(value));
}

bool write_short_preference(const RAW_STRING &section, const RAW_STRING &name, int16_t value)
{
    RAW_STRING text;
    text.format("%hd", value);
    return write_preference(section, name, text);
}

bool read_short_preference(const RAW_STRING &section, const RAW_STRING &name, int16_t &out)
{
    RAW_STRING text;
    if (!read_preference(section, name, text))
        return false;
    out = static_cast<int16_t>(text.to_number_or_code());
    return true;
}

bool read_bool_preference(const RAW_STRING &section, const RAW_STRING &name, bool &out)
{
    RAW_STRING text;
    if (!read_preference(section, name, text))
        return false;
    out = text.to_bool();
    return true;
}
