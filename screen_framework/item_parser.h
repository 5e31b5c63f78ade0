// Splits a text into the items between one separator character, such as the folder
// names and the file name of a resource name ("graphics/boxes/plain"). Driven by
// RAW_STRING::next_chunk; an item may be empty ("a//b" has three).
#pragma once

#include "foundation/chunk_parser.h"

class ITEM_PARSER : public CHUNK_PARSER
{
public:
    explicit ITEM_PARSER(char separator) : separator(separator) {}

    void reset() override;
    // No item found yet in this step.
    void begin_chunk() override;
    void take_chunk(const RAW_STRING &text, int32_t first, int32_t last) override;
    // Steps over the separator that ended the item.
    void end_chunk() override;
    // Nothing is skipped before an item: blanks belong to it.
    bool is_separator(char c) override { return false; }
    bool is_chunk_end(char c) override { return c == separator; }
    // Also for an empty item.
    bool has_chunk() override { return found; }

private:
    char separator;
    bool found = false;
};
