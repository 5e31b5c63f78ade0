// The market's counters as the headless driver prints them: how often a game day the
// market did each piece of its costly work over a run of the clock, and what its ring and
// the shortlists' file hold at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QV_SHORT_DATE;
struct MARKET_COUNTERS;

// One line a counter, "counter NAME N a game day", each the growth from before to after
// over the days (the whole growth for no day), then "counter ring entries N" (the offer
// numbers filed in the transfer manager's day slots) and "counter shortlist file N bytes"
// (as a save writes it; -1 without a game or when it cannot be written).
std::vector<std::string> describe_market_counters(const MARKET_COUNTERS &before, const MARKET_COUNTERS &after,
                                                  int32_t days);

// The moves the market completed on the day or after, "counter moves N completed:
// transfers N (N for a fee), loans N, free transfers N, other N".
std::string describe_moves_since(const QV_SHORT_DATE &first_day);

// The offer numbers in every day slot of the transfer manager's ring; 0 without one.
int64_t count_ring_entries();
// The size of the shortlists' file written into this run's temporary folder, which is
// removed again; -1 when there are no shortlists or it cannot be written.
int64_t measure_shortlist_file();
