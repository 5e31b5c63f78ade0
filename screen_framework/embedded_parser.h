// The word scanner of running text: RAW_STRING::next_chunk drives it one word at a time,
// and after each word it tells how many blanks and tabs and how many line-break
// characters stood before the word ("\r" and "\n" count one each, so "\r\n" is two).
//
// Text may carry properties for a stretch of words, such as a link's click event: the
// byte 1, a property document (a "record" element), the byte 2, the words, and the
// byte 1. The scanner reads the document as it goes and tells, by its state, where each
// word stands:
//   0 plain text, 1 inside the property document, 2 the first word of a stretch,
//   3 a later word, 4 the last word of a stretch of several, 5 the only word of one.
// In states 2 to 5 the word carries the stretch's properties. A stretch never closed
// takes every later word (state 3). A stretch that closes without a word (none at all, or
// none after the last word's blank) gives none: its closing byte is stepped over and the
// scan goes on with the next word, in plain text. No word is empty.
#pragma once

#include "foundation/chunk_parser.h"
#include "foundation/property_list.h"

#include <cstdint>

class EMBEDDED_PARSER : public CHUNK_PARSER
{
public:
    enum : int32_t
    {
        plain_text = 0,
        in_properties = 1,
        first_word = 2,
        later_word = 3,
        last_word = 4,
        only_word = 5,
    };

    // Position 0, no chunk, plain text, no properties.
    void reset() override;
    // Both counts start again for the next word; a stretch that closed with the last
    // word is left here, its properties with it.
    void begin_chunk() override;
    // The byte 2 ends the property document, which is read now; the byte 1 opens one.
    void add_character(char c) override;
    // The byte 1 that closes a stretch is stepped over.
    void end_chunk() override;
    // Counts what it skips; inside the property document nothing is skipped.
    bool is_separator(char c) override;
    bool is_chunk_end(char c) override;
    bool collects_characters() override { return true; }
    // A word (never empty).
    bool has_chunk() override;

    int32_t get_state() const { return state; }
    int32_t get_blank_count() const { return blank_count; }
    int32_t get_line_break_count() const { return line_break_count; }
    // The current stretch's properties (states 2 to 5).
    const PROPERTY_LIST &get_properties() const { return properties; }

private:
    int32_t state = plain_text;
    int32_t line_break_count = 0;
    int32_t blank_count = 0;
    PROPERTY_LIST properties;
    // A stretch closed without a word: the closing byte is to be stepped over, and the
    // blanks after it are skipped before the next word.
    bool skip_mark = false;
    bool between_words = false;
    // The word begun before the property document opened.
    RAW_STRING saved_text;
};
