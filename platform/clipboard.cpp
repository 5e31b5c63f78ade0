/*
 * Passes clipboard calls on to the host layer, converting between its std::string and the
 * program's RAW_STRING.
 */
#include "platform/clipboard.h"

#include "foundation/raw_string.h"
#include "platform/host/host_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <string>

bool clipboard_has_text()
{
    return host::clipboard_has_text();
}

bool get_clipboard_text(RAW_STRING &text)
{
    std::string found;
    if (!host::get_clipboard_text(found))
        return false;
    // A string holds at most INT32_MAX - 1 characters.
    const size_t length = std::min<size_t>(found.size(), INT32_MAX - 1);
    // The limit above keeps this cast exact, however long the clipboard's text is.
    text.assign_text_length(found.data(), static_cast<int32_t>(length));
    return true;
}

void set_clipboard_text(const RAW_STRING &text)
{
    if (!text.is_empty())
        host::set_clipboard_text(text.get_text());
}
