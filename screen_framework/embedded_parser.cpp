#include "screen_framework/embedded_parser.h"

void EMBEDDED_PARSER::reset()
{
    CHUNK_PARSER::reset();
    blank_count = 0;
    line_break_count = 0;
}

void EMBEDDED_PARSER::begin_chunk()
{
    CHUNK_PARSER::begin_chunk();
    blank_count = 0;
    line_break_count = 0;
}

void EMBEDDED_PARSER::add_character(char c)
{
    chunk.append_char(c);
}

bool EMBEDDED_PARSER::is_separator(char c)
{
    if (c == '\n' || c == '\r')
        ++line_break_count;
    else if (c == ' ' || c == '\t')
        ++blank_count;
    return is_blank_char(c);
}

bool EMBEDDED_PARSER::is_chunk_end(char c)
{
    // Not through is_separator: the character ending a word is counted before the next.
    return is_blank_char(c);
}
