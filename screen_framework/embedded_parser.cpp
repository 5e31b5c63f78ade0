/*
 * Splits running text into words while following stretches that carry properties. The state
 * decides what a character means: is_chunk_end sees a closing mark and settles the word's state,
 * add_character collects letters or the property document, and begin_chunk moves the state on for
 * the next word.
 */
#include "screen_framework/embedded_parser.h"

#include "screen_framework/property_parser.h"

namespace {

// Opens and closes a stretch alike; the state tells which.
constexpr char stretch_mark = '\x01';
constexpr char words_mark = '\x02';

} // namespace

void EMBEDDED_PARSER::reset()
{
    CHUNK_PARSER::reset();
    state = plain_text;
    blank_count = 0;
    line_break_count = 0;
    skip_mark = false;
    between_words = false;
    properties.clear();
    saved_text.clear();
}

void EMBEDDED_PARSER::begin_chunk()
{
    CHUNK_PARSER::begin_chunk();
    skip_mark = false;
    between_words = false;
    blank_count = 0;
    line_break_count = 0;
    // In a stretch of "one two", "one" is the first word; "two" starts as a later word and becomes
    // the last at the closing mark.
    if (state == first_word) {
        state = later_word;
    } else if (state == last_word || state == only_word) {
        state = plain_text;
        properties.clear();
    }
}

void EMBEDDED_PARSER::add_character(char c)
{
    if (skip_mark) {
        skip_mark = false;
        return;
    }
    if (between_words) {
        if (is_blank_char(c)) {
            is_separator(c);
            return;
        }
        between_words = false;
    }
    if (c == words_mark && state == in_properties) {
        PROPERTY_PARSER parser;
        parser.set_file_name(RAW_STRING("embedded string"));
        parser.parse_text(chunk);
        // After an error the stretch has what was stored before it.
        properties.clear();
        properties.add_properties(parser.get_result());
        state = first_word;
        // Puts back the letters that stood before the opening mark: "ab", a document, then "cd"
        // gives the single word "abcd", with the properties.
        chunk = saved_text;
        saved_text.clear();
    } else if (c == stretch_mark) {
        state = in_properties;
        saved_text = chunk;
        chunk.clear();
    } else {
        chunk.append_char(c);
    }
}

void EMBEDDED_PARSER::end_chunk()
{
    // In these two states the word ended at the closing mark, not at a blank.
    if (state == last_word || state == only_word)
        ++position;
}

bool EMBEDDED_PARSER::has_chunk()
{
    return CHUNK_PARSER::has_chunk();
}

bool EMBEDDED_PARSER::is_separator(char c)
{
    if (state == in_properties)
        return false;
    if (c == '\n' || c == '\r')
        ++line_break_count;
    else if (c == ' ' || c == '\t')
        ++blank_count;
    return is_blank_char(c);
}

bool EMBEDDED_PARSER::is_chunk_end(char c)
{
    if (c == stretch_mark && (state == first_word || state == later_word)) {
        if (chunk.is_empty()) {
            // No word closes the stretch: it ends here, and the word is looked for on.
            state = plain_text;
            properties.clear();
            // Returning false sends the mark on to add_character, which drops it by this flag.
            skip_mark = true;
            between_words = true;
            return false;
        }
        state = state == first_word ? only_word : last_word;
        return true;
    }
    // Blanks belong to the document here, or are left for add_character to count and skip.
    if (state == in_properties || between_words)
        return false;
    // Not through is_separator: the character ending a word is counted before the next.
    return is_blank_char(c);
}
