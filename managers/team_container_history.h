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
class RAW_STRING;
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
    // The entry's line in the honours list; a kind without one leaves the text as it is.
    void get_text(RAW_STRING &text) const;

    QV_DATE date;
    uint8_t kind = 0;
    // The manager, for a manager change.
    PERSON *person = nullptr;
    // The competition, for the honours, promotions and relegations.
    COMP *comp = nullptr;
    // For a manager change: 1 hired, 0 resigned, any other value sacked.
    int32_t detail = 0;

    // A manager change's detail: the manager came, or (sacked) the reason he was sacked
    // for, as the manager jobs number the reasons.
    static constexpr int32_t hired_detail = 1;
    static bool is_arrival(int32_t detail) { return detail == hired_detail; }
    static int32_t sacking_detail(uint8_t reason) { return first_sacking_detail + reason; }
    static bool is_sacking(int32_t detail) { return detail != 0 && detail != hired_detail; }
    // The reason a sacking was recorded with; 0 (none) for a detail that holds none.
    static uint8_t get_sacking_reason(int32_t detail)
    {
        return detail >= first_sacking_detail && detail - first_sacking_detail <= UINT8_MAX
                   ? static_cast<uint8_t>(detail - first_sacking_detail)
                   : 0;
    }

private:
    static constexpr int32_t first_sacking_detail = 2;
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
    // The entry's line: how far the team went, named by the competition, stage and round.
    void get_text(RAW_STRING &text) const;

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

// The records screen's selector: 0 "Modern Day" (the all-time records), 1 "This Season";
// the past seasons' labels are the caller's, so any other selector leaves the text alone.
void get_records_view_label(int32_t selector, RAW_STRING &text);
// The history screen's selector: -1 "Honours", -2 "Domestic Leagues"; any other selector
// leaves the text alone.
void get_history_view_label(int32_t selector, RAW_STRING &text);
