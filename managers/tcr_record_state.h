// The running state a club's or nation's records are kept from: this season's tallies,
// the current runs of results and the club's or nation's slots in the four history files.
#pragma once

#include "managers/tcr_records.h"

#include <cstdint>

class DATA_STREAM;

class TCR_RECORD_STATE
{
public:
    // The four slots, the tallies, each run as its count and two dates, the seasons: 74
    // bytes.
    static constexpr int32_t stored_size = 74;

    TCR_RECORD_STATE();

    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // Slots in the history files' index files, -1 until the first entry is appended.
    int32_t records_history_slot = -1;
    int32_t league_history_slot = -1;
    int32_t cup_history_slot = -1;
    int32_t history_slot = -1;
    // The first team's matches taken into the records this season, and its home games
    // counted into the attendance total; both wrap as bytes.
    uint8_t matches_counted = 0;
    uint8_t home_games = 0;
    // Home games over every season; attendance and receipts news wait for 50.
    int16_t home_games_total = 0;
    int32_t attendance_total = 0;
    RUN_RECORD won_run;
    RUN_RECORD lost_run;
    RUN_RECORD unbeaten_run;
    RUN_RECORD winless_run;
    // Season changes taken into the records; player record news waits for 3.
    int16_t seasons_counted = 0;
};
