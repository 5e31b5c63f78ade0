#include "platform/host/host_clipboard.h"

#include <SDL2/SDL.h>
#include <cstdint>

namespace host {
namespace {

// The characters Windows-1252 places at 0x80-0x9F; the five bytes the code page leaves
// unassigned keep the control character of their own value, so they survive a round trip.
const uint16_t high_controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char replacement = '#';

uint32_t to_unicode(uint8_t c)
{
    return c >= 0x80 && c < 0xA0 ? high_controls[c - 0x80] : c;
}

void append_utf8(std::string &out, uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one character at i and moves i past it; a malformed sequence gives a value
// no code page has and is passed over one byte at a time.
uint32_t read_utf8(const std::string &text, size_t &i)
{
    const uint8_t first = static_cast<uint8_t>(text[i++]);
    if (first < 0x80)
        return first;
    int more = 0;
    uint32_t c = 0;
    uint32_t lowest = 0;
    if ((first & 0xE0) == 0xC0) {
        more = 1;
        c = first & 0x1F;
        lowest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        more = 2;
        c = first & 0x0F;
        lowest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        more = 3;
        c = first & 0x07;
        lowest = 0x10000;
    } else {
        return UINT32_MAX;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= text.size() || (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80)
            return UINT32_MAX;
        c = (c << 6) | (static_cast<uint8_t>(text[i++]) & 0x3F);
    }
    return c < lowest ? UINT32_MAX : c;
}

bool sdl_has_text(void *)
{
    return SDL_HasClipboardText() == SDL_TRUE;
}

bool sdl_get_text(std::string &utf8, void *)
{
    // SDL answers an empty text, never null in practice, when it has none or cannot read.
    char *text = SDL_GetClipboardText();
    if (!text)
        return false;
    const bool found = *text != 0;
    if (found)
        utf8 = text;
    SDL_free(text);
    return found;
}

bool sdl_set_text(const char *utf8, void *)
{
    return SDL_SetClipboardText(utf8) == 0;
}

const CLIPBOARD_BACKEND sdl_backend = {sdl_has_text, sdl_get_text, sdl_set_text, nullptr};
CLIPBOARD_BACKEND current_backend = sdl_backend;

} // namespace

char to_code_page(uint32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (high_controls[i] == c)
            return static_cast<char>(0x80 + i);
    return replacement;
}

std::string convert_1252_to_utf8(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        append_utf8(out, to_unicode(static_cast<uint8_t>(c)));
    return out;
}

std::string convert_utf8_to_1252(const std::string &utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
        out += to_code_page(read_utf8(utf8, i));
    return out;
}

void set_clipboard_backend(const CLIPBOARD_BACKEND *backend)
{
    current_backend = backend ? *backend : sdl_backend;
}

bool clipboard_has_text()
{
    return current_backend.has_text(current_backend.context);
}

bool get_clipboard_text(std::string &text)
{
    std::string utf8;
    if (!current_backend.get_text(utf8, current_backend.context) || utf8.empty())
        return false;
    // The clipboard's text ends at its first zero byte, as a C text does.
    const size_t end = utf8.find('\0');
    if (end != std::string::npos)
        utf8.resize(end);
    if (utf8.empty())
        return false;
    text = convert_utf8_to_1252(utf8);
    return true;
}

bool set_clipboard_text(const char *text)
{
    if (!text || !*text)
        return false;
    return current_backend.set_text(convert_1252_to_utf8(text).c_str(), current_backend.context);
}

} // namespace host
