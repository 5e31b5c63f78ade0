// Every file is addressed by a folder, a file name (the name without its extension)
// and a file type (the extension with its dot, such as ".dat"). Both are small
// fixed-size values that saved records, folder packages and screen requests carry.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class RAW_STRING;

class FILE_NAME : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t max_length = 26;

    FILE_NAME();
    FILE_NAME(const char *text);
    explicit FILE_NAME(const RAW_STRING &text);
    FILE_NAME(const FILE_NAME &other);
    FILE_NAME &operator=(const FILE_NAME &other);

    // At most 26 characters (the rest is dropped), trailing blanks removed; leading
    // and inner blanks and letter case are kept. A null text gives the empty name.
    void set_name(const char *text);
    void assign_string(const RAW_STRING &text);
    void assign(const FILE_NAME &other);

    // Whole names compared without regard to letter case.
    bool equals(const char *text) const;
    bool equals(const FILE_NAME &other) const;

    const char *get_text() const { return text; }

    // 27 sixteen-bit values, one per character of the buffer (54 bytes); a name read
    // back loses its trailing blanks as set_name drops them.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

private:
    // The unused characters are always zero, so nothing but the name reaches a file.
    char text[max_length + 1];
};

class FILE_TYPE : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t max_length = 4;

    FILE_TYPE();
    FILE_TYPE(const char *text);
    FILE_TYPE(const FILE_TYPE &other);
    FILE_TYPE &operator=(const FILE_TYPE &other);

    // The first four characters, lower-cased; a blank ends the type. Answers the type.
    // "fold" (folders only), "file" (every file) and "*" (any entry) are never
    // real extensions.
    const char *set_type(const char *text);

    bool equals(const char *text) const;

    const char *get_text() const { return text; }

    // Five sixteen-bit values: four characters and the terminator (10 bytes).
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

private:
    char text[max_length + 1];
};
