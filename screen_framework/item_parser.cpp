#include "screen_framework/item_parser.h"

void ITEM_PARSER::reset()
{
    CHUNK_PARSER::reset();
    found = false;
}

void ITEM_PARSER::begin_chunk()
{
    CHUNK_PARSER::begin_chunk();
    // Else the last item would be found again and again at the end of the text.
    found = false;
}

void ITEM_PARSER::take_chunk(const RAW_STRING &text, int32_t first, int32_t last)
{
    CHUNK_PARSER::take_chunk(text, first, last);
    found = true;
}

void ITEM_PARSER::end_chunk()
{
    ++position;
}
