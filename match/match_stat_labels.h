// The column labels of the twenty statistics a match player's record offers by index
// (the same index as MATCH_PLAYER_STATS::get_stat): a short one for a column title and a
// long one, each translated.
#pragma once

#include <cstdint>

class STRING;

// False, the text left as it was, for an index outside 0-19.
bool get_match_stat_short_label(int32_t index, STRING &text);
bool get_match_stat_long_label(int32_t index, STRING &text);
