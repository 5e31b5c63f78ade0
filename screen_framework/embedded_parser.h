// The word scanner of running text: RAW_STRING::next_chunk drives it one word at a time,
// and after each word it tells how many blanks and tabs and how many line-break
// characters stood before the word ("\r" and "\n" count one each, so "\r\n" is two).
// The property texts that links carry between bytes 1 and 2 come with the link widgets;
// until then those bytes are read as any other character.
#pragma once

#include "foundation/chunk_parser.h"

#include <cstdint>

class EMBEDDED_PARSER : public CHUNK_PARSER
{
public:
    void reset() override;
    // Both counts start again for the next word.
    void begin_chunk() override;
    void add_character(char c) override;
    // Counts what it skips.
    bool is_separator(char c) override;
    bool is_chunk_end(char c) override;
    bool collects_characters() override { return true; }

    int32_t get_blank_count() const { return blank_count; }
    int32_t get_line_break_count() const { return line_break_count; }

private:
    int32_t blank_count = 0;
    int32_t line_break_count = 0;
};
