// The entries of the four club and nation history files: honours and events
// ("tc_history"), final league places ("tc_league_history"), cup and group runs
// ("tc_cup_history") and the records of past seasons ("tc_records_history"). Each entry's
// fields are its stored form, of fixed width, so every entry of a file takes the size its
// kind measures.
#pragma once

#include "competitions/league_team.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "managers/tcr_records.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class PERSON;
class STAGE_NAME;

// An event in a club's or nation's history.
class TEAM_CONTAINER_HISTORY : public DATA_STREAM_CLIENT
{
public:
    // The event kinds, as the person records number them.
    static constexpr uint8_t cup_winners = 0;
    static constexpr uint8_t cup_runners_up = 1;
    static constexpr uint8_t cup_third_placed = 2;
    static constexpr uint8_t league_champions = 5;
    static constexpr uint8_t promotion = 8;
    static constexpr uint8_t relegation = 9;
    static constexpr uint8_t manager_change = 30;

    // The slot, the day of the year and the year; the kind; the person as an index and a
    // kind byte; the competition's 16-bit index; the detail.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The bytes one entry takes, measured once a run; 0 only while no world is loaded.
    static int32_t get_stored_size();

    QV_DATE date;
    uint8_t kind = 0;
    // The manager, for a manager change.
    PERSON *person = nullptr;
    // The competition, for the honours, promotions and relegations.
    COMP *comp = nullptr;
    // For a manager change: 1 hired, 0 resigned, any other value sacked.
    int32_t detail = 0;
};

// A club's or nation's final place in one league table of one season.
class TC_LEAGUE_HISTORY : public DATA_STREAM_CLIENT
{
public:
    // The competition's 16-bit index, the season year, the position, then the table row's
    // statistics in their own stream form.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    static int32_t get_stored_size();

    ACTUAL_COMP *comp = nullptr;
    uint16_t season_year = 0;
    uint8_t position = 0;
    // The team, its games, goals and points as the league table held them.
    LEAGUE_TEAM_RECORD table_row;
};

// How far a club or nation went in one stage of a competition that is not a league.
class TC_CUP_HISTORY : public DATA_STREAM_CLIENT
{
public:
    // The results of a cup round.
    static constexpr uint8_t won_round = 0;
    static constexpr uint8_t lost_in_round = 1;
    static constexpr uint8_t still_in_round = 2;
    // In group_fate for a cup round, in round_result for a table entry.
    static constexpr uint8_t not_used = 255;

    // The competition's 16-bit index, the season year, the two bytes, the two stage names'
    // 16-bit indices.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    static int32_t get_stored_size();

    ACTUAL_COMP *comp = nullptr;
    uint16_t season_year = 0;
    // For a table entry, the fate code of the team's row (5 qualified from the group).
    uint8_t group_fate = 0;
    uint8_t round_result = not_used;
    // The cup stage, the group stage or the league stage.
    STAGE_NAME *stage_name = nullptr;
    // The round of a cup stage, or the group of a group stage.
    STAGE_NAME *round_name = nullptr;
};

// The records of one past season.
class TCR_RECORDS_HISTORY : public DATA_STREAM_CLIENT
{
public:
    // The season year, then the records with every kind.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    static int32_t get_stored_size();

    int16_t season_year = -1;
    TCR_RECORDS records;
};
