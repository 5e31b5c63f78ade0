/*
 * Keeps the current chunk of a text and tells which characters part chunks: blanks for
 * CHUNK_PARSER, all but digits and minus for VALUE_PARSER.
 */
#include "foundation/chunk_parser.h"

void CHUNK_PARSER::reset()
{
    position = 0;
    chunk.clear();
}

void CHUNK_PARSER::begin_chunk()
{
    // Unlike reset, leaves position alone.
    chunk.clear();
}

void CHUNK_PARSER::take_chunk(const RAW_STRING &text, int32_t first, int32_t last)
{
    chunk = text.get_substring(first, last);
}

void CHUNK_PARSER::add_character(char c) {}

void CHUNK_PARSER::end_chunk() {}

bool CHUNK_PARSER::is_separator(char c)
{
    return is_blank_char(c);
}

bool CHUNK_PARSER::is_chunk_end(char c)
{
    return is_separator(c);
}

bool CHUNK_PARSER::collects_characters()
{
    return false;
}

bool CHUNK_PARSER::has_chunk()
{
    return !chunk.is_empty();
}

bool VALUE_PARSER::is_separator(char c)
{
    // A decimal point separates too, so 1.5 holds 1 and 5.
    return !(c == '-' || (c >= '0' && c <= '9'));
}
