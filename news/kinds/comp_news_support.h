// What the competition news kinds share: the stream forms of their stage names, grounds
// and competitions, and the translation of a row of the family's texts.
#pragma once

#include "news/news_references.h"

#include <cstdint>

class ACTUAL_COMP;
class DATA_STREAM;
class NEWS_ITEM;
class RAW_STRING;
class STADIUM;
class STAGE_NAME;

namespace comp_news {

// The link variant teams, competitions and fixture names are inserted with; -1 inserts
// the plain text.
inline constexpr int8_t as_link = 0;
inline constexpr int8_t plain_text = -1;

// 16-bit indices, all bits set for none; a reader answers false, with none, at the end of
// the stream or for an index that names no record.
bool write_stage_name(DATA_STREAM &stream, const STAGE_NAME *name);
bool read_stage_name(DATA_STREAM &stream, STAGE_NAME *&name);
using news_references::read_stadium;
using news_references::write_stadium;
// A competition reference read back as the running competition it names, or none.
bool write_actual_comp(DATA_STREAM &stream, const ACTUAL_COMP *comp);
bool read_actual_comp(DATA_STREAM &stream, ACTUAL_COMP *&comp);

// Waiting for an answer: status 254, the window, changed.
void ask_response(NEWS_ITEM &item, uint8_t window);
// Answered: status 255, response window 2, changed.
void close_item(NEWS_ITEM &item);

// output := the family's row, translated.
void translate_row(RAW_STRING &output, int32_t row);
// Appends the translated row.
void append_row(RAW_STRING &output, int32_t row);

} // namespace comp_news
