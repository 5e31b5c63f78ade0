// The 32 records a club or nation keeps, since the game began or for one season: league
// positions, crowds and receipts, results, runs, player records and transfers. Every
// club and nation holds two blocks, and each past season is kept in the records history.
//
// Kinds 1 to 32, in the order of the fields below, are the numbers used everywhere: in the
// record news, in the stream selectors, by the screens and by the news. Indices name the
// database's tables (-1 none); years are season years as the competition's rule group
// counts them.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;
class RAW_STRING;

// A run of results: its length and the dates of its first and last game.
struct RUN_RECORD
{
    // -1 is no record.
    int32_t count = -1;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;

    // The count, then the two dates.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);
};

class TCR_RECORDS
{
public:
    static constexpr uint8_t first_kind = 1;
    static constexpr uint8_t last_kind = 32;
    // The stream selector of the whole block.
    static constexpr uint8_t all_kinds = 255;

    // Every record "none".
    TCR_RECORDS() { reset(); }

    // Every scalar field back to its none value (8-bit fields 255, 16-bit and 32-bit -1,
    // the rating -1.0); fixtures, runs and dates stay as they are.
    void reset();

    // The selector byte, then every kind for 255, the one kind for 1-32, nothing more for
    // any other value. The reader reads exactly what the writer wrote for the selector
    // it finds; a reference read gives back the index of the record it names, or -1.
    bool pack(DATA_STREAM &stream, uint8_t selector) const;
    bool unpack(DATA_STREAM &stream);

    // The kind's label; false, the text untouched, for a kind outside 1-32.
    static bool get_record_name(int32_t kind, RAW_STRING &output);
    // One line for the record of the kind: "-" while it is none, and for a kind outside
    // 1-32, which also answers false. Season years show as two calendar years when asked.
    bool get_record_text(int32_t kind, RAW_STRING &output, bool two_year_seasons) const;

    // 1 and 2
    uint8_t highest_league_position;
    int32_t highest_league_position_comp;
    int16_t highest_league_position_year;
    uint8_t lowest_league_position;
    int32_t lowest_league_position_comp;
    int16_t lowest_league_position_year;
    // 3 to 6
    int32_t highest_attendance;
    SHORT_FIXTURE highest_attendance_fixture;
    int32_t highest_gate_receipts;
    SHORT_FIXTURE highest_gate_receipts_fixture;
    int32_t lowest_attendance;
    SHORT_FIXTURE lowest_attendance_fixture;
    int32_t average_attendance;
    int16_t average_attendance_year;
    // 7 to 11
    SHORT_FIXTURE biggest_win;
    SHORT_FIXTURE biggest_league_win;
    SHORT_FIXTURE biggest_defeat;
    SHORT_FIXTURE highest_scoring_game;
    SHORT_FIXTURE highest_scoring_league_game;
    // 12 to 15
    RUN_RECORD most_won_in_row;
    RUN_RECORD most_lost_in_row;
    RUN_RECORD most_unbeaten;
    RUN_RECORD most_winless;
    // 16 to 22
    uint8_t top_goalscorer_goals;
    int32_t top_goalscorer;
    int16_t top_goalscorer_year;
    uint8_t top_league_goalscorer_goals;
    int32_t top_league_goalscorer;
    int16_t top_league_goalscorer_year;
    uint8_t most_goals_in_match;
    int32_t most_goals_in_match_player;
    SHORT_FIXTURE most_goals_in_match_fixture;
    uint8_t most_assists;
    int32_t most_assists_player;
    int16_t most_assists_year;
    float highest_average_rating;
    int32_t highest_average_rating_player;
    uint8_t highest_average_rating_appearances;
    int16_t highest_average_rating_year;
    uint8_t most_man_of_match;
    int32_t most_man_of_match_player;
    int16_t most_man_of_match_year;
    uint8_t worst_discipline_yellow;
    uint8_t worst_discipline_red;
    int32_t worst_discipline_player;
    int16_t worst_discipline_year;
    // 23 and 24
    int16_t most_league_apps;
    int32_t most_league_apps_player;
    int16_t most_league_goals;
    int32_t most_league_goals_player;
    // 25 and 26: the player's birth date and the match he played in.
    QV_SHORT_DATE youngest_player_birth_date;
    int32_t youngest_player;
    SHORT_FIXTURE youngest_player_fixture;
    QV_SHORT_DATE oldest_player_birth_date;
    int32_t oldest_player;
    SHORT_FIXTURE oldest_player_fixture;
    // 27
    int16_t most_caps;
    int32_t most_capped_player;
    // 28 and 29: the club is the seller for a fee paid, the buyer for a fee received.
    int32_t highest_fee_paid;
    int32_t highest_fee_paid_player;
    int32_t highest_fee_paid_club;
    uint8_t highest_fee_paid_part_exchange;
    QV_SHORT_DATE highest_fee_paid_date;
    int32_t highest_fee_received;
    int32_t highest_fee_received_player;
    int32_t highest_fee_received_club;
    uint8_t highest_fee_received_part_exchange;
    QV_SHORT_DATE highest_fee_received_date;
    // 30 to 32
    int32_t total_transfer_spending;
    int16_t total_transfer_spending_year;
    int32_t total_transfer_income;
    int16_t total_transfer_income_year;
    int32_t fans_player_of_the_year;
    int16_t fans_player_of_the_year_year;

private:
    // The stream form of one kind, written or read by the same list of fields.
    template <class BLOCK, class FIELDS> static bool stream_kind(BLOCK &block, FIELDS &fields, uint8_t kind);
};
