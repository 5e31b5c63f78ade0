// The host layer's clipboard: the program's 8-bit Windows-1252 text on one side,
// the system clipboard's UTF-8 text on the other. Plain C++ with no game types, like host.h.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Whether the clipboard offers text.
bool clipboard_has_text();
// The clipboard's text in Windows-1252 (a character the code page lacks becomes "#");
// false, and the text left alone, when the clipboard holds no text or cannot be read.
bool get_clipboard_text(std::string &text);
// Places the zero-terminated Windows-1252 text on the clipboard; false when it could not.
bool set_clipboard_text(const char *text);

// Where the clipboard's UTF-8 text lives. The default is SDL's clipboard, which works
// only once SDL's video part runs; tests put a clipboard of their own in its place.
struct CLIPBOARD_BACKEND
{
    bool (*has_text)(void *context);
    // False when there is no text.
    bool (*get_text)(std::string &utf8, void *context);
    bool (*set_text)(const char *utf8, void *context);
    void *context;
};
// Null puts SDL's clipboard back. The backend is copied.
void set_clipboard_backend(const CLIPBOARD_BACKEND *backend);

// The conversions between the two sides.
std::string convert_1252_to_utf8(const std::string &text);
std::string convert_utf8_to_1252(const std::string &utf8);
// One Unicode character in Windows-1252; "#" when the code page lacks it.
char to_code_page(uint32_t c);

} // namespace host
