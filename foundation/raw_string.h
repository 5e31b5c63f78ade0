// The program's string value: a handle on a shared, reference-counted body.
// Copies share the body; a string about to change its text first makes the body
// its own, so a change never shows through another holder. Texts are 8-bit
// Windows-1252 and may hold zero bytes when given with an explicit length; the
// byte at get_length() is always zero.
#pragma once

#include <cstdint>

#include "foundation/data_stream.h"

struct STRING_BODY;
class FILE_NAME;
class TYPED_VALUE;

class RAW_STRING : public DATA_STREAM_CLIENT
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

    // A file name's characters (dash rule).
    explicit RAW_STRING(const FILE_NAME &name);
    void assign_file_name(const FILE_NAME &name);
    // The stream form: a signed 32-bit length N, then, unless N is 0, the N characters
    // and a terminating zero as 16-bit values, each character widened with its sign.
    // Reading keeps each value's low byte and, from a local stream (a file), moves the
    // text to the interned-text heap.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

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

    // Typed values: the text form the value's type gives (empty for the types that
    // have none, symbols included).
    void assign_value(const TYPED_VALUE &value);
    void append_value(const TYPED_VALUE &value);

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
    // Becomes the language table's text for the English key (leading spaces of the key
    // skipped, and put back in front); variant, as an unsigned number modulo the key's
    // count of texts, picks one. A key the table lacks gives the key itself. Notes in
    // angle brackets are removed, "<%" markers kept and "<<" gives "<".
    RAW_STRING &translate(const char *key, int32_t variant);
    RAW_STRING &translate(const RAW_STRING &key, int32_t variant);

    // Searching from a start position; the length when nothing is found. Sets are zero-terminated.
    int32_t find_char(int32_t start, char c) const;
    int32_t find_first_of(int32_t start, const char *set) const;
    int32_t find_first_not_of(int32_t start, const char *set) const;
    // Backwards from start (cut to the last character); -1 when nothing is found.
    int32_t find_last_not_of(int32_t start, const char *set) const;

    // Comparison, case, search and conversion
    // Texts compare byte by byte as unsigned values (no locale) and end at their
    // first zero byte; comparison and searching never look past it.
    bool equals(const RAW_STRING &other) const;
    bool differs(const RAW_STRING &other) const;
    // Negative, 0 or positive.
    int32_t compare(const RAW_STRING &other) const;
    // Compares only the first min(both lengths) characters, and at most count of them.
    int32_t compare_prefix(const RAW_STRING &other) const;
    int32_t compare_prefix(const RAW_STRING &other, int32_t count) const;
    // The first occurrence of other at or after start, or -1; exact false ignores case.
    // An empty other is found at any start from 0 to the length.
    int32_t find(const RAW_STRING &other, int32_t start, bool exact) const;
    // Case-blind; by words, every blank-separated word of other (its first 29
    // characters) must occur somewhere, and a text without words gives false.
    bool contains_words(const RAW_STRING &other, bool by_words) const;
    // The comparisons of the filter rules: 0 starts with, 1 ends with, 2 contains
    // (ignoring case), 3 equals, 4 differs, 5 does not contain; any other code is false.
    bool matches(const RAW_STRING &other, int32_t operator_code) const;
    // Word navigation for text editing; words are separated by spaces.
    int32_t previous_word_start(int32_t position) const;
    int32_t next_word_start(int32_t position) const;
    // One step of the parser over this text; answers whether it took a chunk.
    bool next_chunk(class CHUNK_PARSER &parser) const;

    // The character at the position, or every character when the position is negative.
    void make_lower(int32_t position);
    void make_upper(int32_t position);
    void copy_to_clipboard(int32_t first, int32_t last) const;
    // Inserts the clipboard's printable ASCII characters at the position, keeping the
    // text below maximum_length; answers how many were inserted.
    int32_t paste_from_clipboard(int32_t position, int32_t maximum_length);

    // "0x..." is hexadecimal; a text of digits, blanks and at most one '-' (or the
    // empty text) is a decimal number; any other text is a four-character code of its
    // first four characters padded with blanks (read it back as uint32_t).
    int32_t to_number_or_code() const;
    // A nonzero number, or "yes", "true" or "ok" in any case.
    bool to_bool() const;
    // 0 when the text does not start with a number.
    double to_double() const;
    // Accented Latin-1 letters replaced by their plain letters ("\xC6" gives "AE").
    RAW_STRING get_unaccented() const;
    // output := <string id="code">escaped text</string>; the code 'NULL' leaves out the id.
    void write_xml(RAW_STRING &output, uint32_t id_code) const;
    RAW_STRING xml_escape() const;
    // As append_code, but a code with a byte that XML cannot carry as it is goes as
    // "0x" and eight lower-case hexadecimal digits.
    void append_code_xml(uint32_t code);

    // Text templates (text_template.h): each call fills every placeholder of one name,
    // such as "<%number#1-nth>" or "[%string#2]", in one pass. A link list holding
    // properties wraps each filled value in link markup; null or an empty list means
    // no link. insert_client asks the client for its link unless the variant is -1.
    void insert_number(int16_t index, int32_t value, const class PROPERTY_LIST *link = nullptr);
    void insert_fraction(int16_t index, double value, const class PROPERTY_LIST *link = nullptr);
    void insert_string(int16_t index, const RAW_STRING &text, const class PROPERTY_LIST *link = nullptr);
    // No client, nothing filled.
    void insert_client(int16_t index, const class STRING_CLIENT *client, int8_t variant = -1);
    void insert_client_ref(int16_t index, const class STRING_CLIENT &client, int8_t variant = -1);
    void insert_cash(int16_t index, const class CASH &amount, const class PROPERTY_LIST *link = nullptr);
    // Each link span becomes its visible text.
    void strip_link_markup();
    // The grammar of names of the current language: the text that replaces a filled
    // placeholder, from its before-marker, the value's text, its after-marker and the
    // value's grammar code.
    static RAW_STRING apply_grammar(RAW_STRING before, RAW_STRING value, RAW_STRING after, uint8_t grammar_code);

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

// Comparison, case, search and conversion: the case mapping of the program's 8-bit
// texts. ASCII letters and the Latin-1 letters 0xE0-0xFD (but 0xF7) against 0xC0-0xDD
// (but 0xD7); 0xDE, 0xDF, 0xFE, 0xFF and everything else stay as they are.
char to_upper_char(char c);
char to_lower_char(char c);
