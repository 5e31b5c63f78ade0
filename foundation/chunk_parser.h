// The base of the text splitters that RAW_STRING::next_chunk drives: each step skips
// separators and hands the parser the characters up to the next chunk end. The base
// splits at blanks; derived parsers change the tests or collect the characters
// themselves, and may keep state of their own in every operation.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>

class CHUNK_PARSER
{
public:
    CHUNK_PARSER() = default;
    virtual ~CHUNK_PARSER() = default;

    // Position 0 and the chunk emptied.
    virtual void reset();
    // Empties the chunk.
    virtual void begin_chunk();
    // The chunk becomes the characters first..last inclusive of the text.
    virtual void take_chunk(const RAW_STRING &text, int32_t first, int32_t last);
    // Each character of the chunk, for a parser that collects characters.
    virtual void add_character(char c);
    virtual void end_chunk();
    // Blanks (tab, line feed, carriage return, space).
    virtual bool is_separator(char c);
    // Whatever is_separator answers, so a parser that changes the separators changes the ends too.
    virtual bool is_chunk_end(char c);
    virtual bool collects_characters();
    // True when the chunk holds at least one character.
    virtual bool has_chunk();

    // Where the next step starts in the text.
    int32_t get_position() const { return position; }
    void set_position(int32_t new_position) { position = new_position; }
    // The last chunk taken.
    const RAW_STRING &get_chunk() const { return chunk; }

protected:
    int32_t position = 0;
    RAW_STRING chunk;
};

// Numbers in a text: each chunk is a run of digits and '-', every other character
// separates ("100, -50,-50" gives "100", "-50" and "-50").
class VALUE_PARSER : public CHUNK_PARSER
{
public:
    bool is_separator(char c) override;
};
