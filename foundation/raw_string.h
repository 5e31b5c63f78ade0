// The program's string value: a handle on a shared, reference-counted body.
// Copies share the body; a string about to change its text first makes the body
// its own, so a change never shows through another holder. Texts are 8-bit
// Windows-1252 and may hold zero bytes when given with an explicit length; the
// byte at get_length() is always zero.
#pragma once

#include <cstdint>

struct STRING_BODY;

class RAW_STRING
{
public:
    RAW_STRING();
    RAW_STRING(const RAW_STRING &other);
    RAW_STRING(const char *text);
    RAW_STRING(const char *text, int32_t length);
    explicit RAW_STRING(char c);
    explicit RAW_STRING(int32_t value);
    explicit RAW_STRING(double value);
    virtual ~RAW_STRING();

    RAW_STRING &operator=(const RAW_STRING &other);
    RAW_STRING &operator=(const char *text);

    // Setting the whole text. An empty result shares the one empty body and a
    // result of exactly "-" the one "-" body.
    void assign(const RAW_STRING &other);
    void assign_text(const char *text);
    void assign_text_length(const char *text, int32_t length);
    void assign_char(char c);
    void assign_bool(bool value);
    // -99..99 and the years 1950..2010 share bodies made once.
    void assign_number(int32_t value);
    void assign_int64(int64_t value);
    // Two decimals, the hundredfold truncated toward zero: 2.999 gives "2.99".
    void assign_double(double value);
    void clear();
    // At most 1,023 characters; a longer result is cut there.
    void format(const char *fmt, ...) __attribute__((format(printf, 2, 3)));

    // The text to add may lie inside this string's own text.
    void append_char(char c);
    void append_text(const char *text);
    void append_text_length(const char *text, int32_t length);
    void append(const RAW_STRING &other);
    // The characters of a four-character code, first the most significant byte; zero bytes are skipped.
    void append_code(uint32_t code);

    // A zero-terminated copy of the whole text, valid until the next call or until
    // the string is cleared or destroyed; "" when no memory is left for it.
    const char *to_c_string() const;
    // Copies min(length - position, buffer_size) characters from the position, no
    // terminator; answers how many.
    int32_t copy_out(int32_t position, char *buffer, int32_t buffer_size) const;
    bool is_empty() const;
    // The 31-bit hash of the name table (characters widened with their sign).
    uint32_t hash() const;
    // The characters first..last inclusive that lie inside the text.
    RAW_STRING get_substring(int32_t first, int32_t last) const;
    // The characters 0..last inclusive that lie inside the text (pass the wanted count minus 1).
    RAW_STRING get_prefix(int32_t last) const;

    int32_t get_length() const;
    // The zero-terminated text; valid until this string changes.
    const char *get_text() const;
    // 0 beyond the text.
    uint8_t get_char(int32_t position) const;

    // Editing in place. Positions outside the text change nothing; ranges are cut to the text.
    void remove_char(int32_t position);
    void trim_right();
    void trim_left();
    void set_char(int32_t position, char c);
    // Inserts count bytes at a position from 0 to the length.
    void insert(int32_t position, const char *text, int32_t count);
    // Removes the characters first..last inclusive; nothing when last < first.
    void erase_range(int32_t first, int32_t last);
    // Keeps the first length characters, for lengths up to the current one.
    void truncate(int32_t length);
    // Moves the text to the interned-text heap, where equal texts share one copy
    // until one of their strings writes.
    void intern();

    // Searching from a start position; the length when nothing is found. Sets are zero-terminated.
    int32_t find_char(int32_t start, char c) const;
    int32_t find_first_of(int32_t start, const char *set) const;
    int32_t find_first_not_of(int32_t start, const char *set) const;
    // Backwards from start (cut to the last character); -1 when nothing is found.
    int32_t find_last_not_of(int32_t start, const char *set) const;

private:
    void take_body(STRING_BODY *other);
    void set_text(const char *text, int32_t length);
    void replace_range(int32_t position, int32_t removed, const char *source, int32_t count);

    STRING_BODY *body;
    mutable char *c_copy = nullptr;
};

RAW_STRING concatenate_strings(const RAW_STRING &first, const RAW_STRING &second);

// Tab, line feed, carriage return and space.
bool is_blank_char(char c);
