// What the national squad news kinds share: the list of a national side's coming opponents,
// how it is found in the calendar, streamed and named in a text.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class DATA_STREAM;
class FIXTURE;
class QV_DATE;
class RAW_STRING;
class TEAM_BASE;

namespace national_news {

// At most three sides, each once, in the order the side meets them.
using OPPONENT_LIST = STEP_ARRAY<TEAM_BASE *, int8_t, 3>;
inline constexpr int32_t opponent_limit = 3;
// How far ahead of the start the calendar is looked at.
inline constexpr int16_t opponent_days = 14;

// Appends the side each fixture pits against `side`, in the fixtures' order, skipping a side
// already listed, until three are listed.
void add_opponents(OPPONENT_LIST &list, const TEAM_BASE *side, const ARRAY<FIXTURE *, int16_t> &fixtures);
// The list emptied, then filled from the side's fixtures of every competition from the
// start's date and slot up to 14 days later.
void fill_opponents(OPPONENT_LIST &list, const TEAM_BASE *side, const QV_DATE &from);

// The teams named one by one, then "a and b", "a, b and c" and, from four on, the first
// four; nothing for an empty list.
void opponents_phrase(const OPPONENT_LIST &list, RAW_STRING &output);

// An 8-bit count, then team references. A read appends and refuses a count above three.
bool write_opponents(DATA_STREAM &stream, const OPPONENT_LIST &list);
bool read_opponents(DATA_STREAM &stream, OPPONENT_LIST &list);

} // namespace national_news
