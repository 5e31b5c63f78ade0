// The text forms an XML document may come in, and the conversions between them and the
// program's Windows-1252 bytes. The program's own writers put raw Windows-1252 bytes into
// documents that declare no encoding, which a strict UTF-8 reader refuses; every document
// is therefore looked at before it is parsed.
#pragma once

#include <cstdint>
#include <string>

// How the bytes of a document are read.
enum class XML_TEXT_FORM : uint8_t
{
    utf8,
    // One byte a character, in the declared code page (or Windows-1252 when forced).
    single_byte,
    utf16_little_endian,
    utf16_big_endian,
};

struct XML_DOCUMENT_ENCODING
{
    XML_TEXT_FORM form = XML_TEXT_FORM::utf8;
    // No byte-order mark, no declared encoding and bytes that are not valid UTF-8: the
    // document is the program's own Windows-1252 text.
    bool force_windows_1252 = false;
};

// A byte-order mark or a declared encoding decides; without either the document is
// UTF-8 when its bytes are valid UTF-8, else Windows-1252.
XML_DOCUMENT_ENCODING detect_xml_encoding(const char *bytes, int32_t length);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(const char *bytes, int32_t length);

// The Unicode character of a Windows-1252 byte. The five bytes the code page leaves
// unassigned keep the control character of their own value, so that they survive a
// round trip.
uint32_t windows_1252_to_unicode(uint8_t byte);
// "?" for a character the code page lacks.
char unicode_to_windows_1252(uint32_t character);

// Appends the Windows-1252 form of UTF-8 text; each malformed sequence gives one "?".
void append_utf8_as_windows_1252(std::string &out, const char *text, int32_t length);
// Appends the Windows-1252 form of text in the given form: UTF-8 and UTF-16 are
// converted, one-byte text is kept as it is. A character cut off at the end gives "?".
void append_as_windows_1252(std::string &out, const char *text, int32_t length, XML_TEXT_FORM form);

// True when the name is "windows-1252", ignoring case.
bool is_windows_1252_name(const char *name);
