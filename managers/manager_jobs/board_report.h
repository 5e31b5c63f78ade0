// How a club's board and supporters see the first team's season and its manager: the
// league places reached and reachable, what each side expected, their confidence, the
// club's money and a few notes on the last year's transfers. A plain value that news items
// copy and stream.
#pragma once

#include "database/persons/position_mask.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class CLUB;
class DATA_STREAM;
class PAST_TRANSFER;
class PERSON;
class RAW_STRING;
class TEAM;

// One of the club's moves in the last year that the board judged.
struct TRANSFER_NOTE
{
    // 1 the club sold the player, 2 the club bought him.
    uint8_t kind = 0;
    int32_t person = -1;
    POSITION_MASK positions;
    int32_t club = -1;
    int32_t fee = -1;
    uint8_t good = 0;
    // 2 and 1 good, -1 and -2 bad.
    int8_t verdict = 3;
    QV_SHORT_DATE date;

    // The positions are not streamed.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
};

class BOARD_REPORT
{
public:
    static constexpr int32_t max_notes = 2;
    // Data versions from which the notes, then the wording flag, are streamed.
    static constexpr int32_t notes_version = 59;
    static constexpr int32_t wording_version = 89;

    BOARD_REPORT() = default;
    BOARD_REPORT(const BOARD_REPORT &other) { *this = other; }
    // Copies the counted notes only, and takes the wording from the copied club.
    BOARD_REPORT &operator=(const BOARD_REPORT &other);

    // From a team alone, for the media and the manager screen.
    bool fill_from_team(TEAM *team);

    bool write(DATA_STREAM &stream) const;
    // A note count outside 0..2 fails the read.
    bool read(DATA_STREAM &stream, int32_t version);

    // 1 achieved more than expected, 0 as expected, -1 less.
    static int32_t compare_kinds(uint8_t achieved, uint8_t expected);
    // The board's verdict on one of the team's moves: 2 and 1 good, 0 nothing to say, -1
    // and -2 bad.
    static int32_t judge_transfer(const TEAM *team, const PAST_TRANSFER &transfer);
    // Adds the note of a judged move while its list has room; a verdict of 0 adds none.
    void add_transfer_note(const TEAM *team, const PAST_TRANSFER &transfer, int32_t verdict);

    // The board's word on the money; answers the finance status.
    int32_t get_finance_text(RAW_STRING &output) const;
    void get_transfer_budget_text(RAW_STRING &output) const;

    // The sentences in which the board, the supporters and, for a national side, the
    // national association speak to the manager (board_report_texts.cpp). Each appends
    // its sentences to the output, with the objects they name filled in; a case the
    // tables have no sentence for appends nothing.
    // The monthly and manager-screen summary: the board's view, the money and, from the
    // ninth game on, the verdict on the league season.
    void get_board_summary(RAW_STRING &output) const;
    // Mode 1 the briefing of a newly appointed manager, 2 the board's verdict so far, 3
    // the expectation line of the manager screen.
    void get_league_verdict_text(RAW_STRING &output, int32_t mode) const;
    // Without a club only the board's joke: a national side's view is the national form.
    void get_board_text(RAW_STRING &output) const;
    void get_supporters_text(RAW_STRING &output) const;
    void get_supporters_expectation_text(RAW_STRING &output, int32_t mode) const;
    // The end-of-season analysis; next_kind is the board's expectation kind for the coming
    // season.
    void get_season_review_text(RAW_STRING &output, uint8_t next_kind) const;
    // The supporters' remark on one of the year's notable moves, for their confidence
    // level and mood; false, appending nothing, when there is none to make.
    bool get_transfer_note_text(int32_t level, bool content, bool discontent, RAW_STRING &output) const;
    // The forms for a national side, spoken by its association or its supporters.
    void get_national_expectation_text(RAW_STRING &output, int32_t mode) const;
    void get_national_supporters_expectation_text(RAW_STRING &output, int32_t mode) const;
    void get_national_board_text(RAW_STRING &output) const;
    void get_national_supporters_text(RAW_STRING &output) const;

    // 1 (lowest) to 7 of a confidence 0..10000; 0 for a figure outside it.
    static int32_t get_confidence_level(int16_t confidence);
    // Whether the league season's outcome against the board's expectation can no longer
    // change: games have been played and the best and worst reachable places are one, or
    // both measure up to the expectation alike.
    bool is_settled() const;
    // The current place against the board's expected one: 1 above, 0 on, -1 below.
    int32_t get_season_comparison() const;

    // Unless the club's nation lies on a continent other than Europe.
    static uint8_t uses_european_wording(const CLUB *club);
    // Position, code and kind of a table position of the league.
    void set_place(int8_t position, int8_t &stored, int32_t &code, uint8_t &kind);
    // The worst reachable position: one outside the table is the last place.
    void set_worst_place(int8_t position, int32_t places);
    // The best reachable position (none known: the top) and the current one (none yet:
    // the best).
    void set_best_and_current_places(int8_t best, int8_t current);

    uint8_t european_wording = 1;
    CLUB *club = nullptr;
    TEAM *team = nullptr;
    ACTUAL_COMP *league = nullptr;
    PERSON *manager = nullptr;
    uint8_t expected_performance = 0;
    int8_t finance_status = 0;
    uint8_t wage_bill_high = 0;
    uint8_t wage_bill_normal = 0;
    int8_t current_position = 0;
    int32_t current_place_code = -1;
    int32_t predicted_place_code = 0;
    int8_t best_position = 0;
    int32_t best_place_code = -1;
    int8_t worst_position = 0;
    int32_t worst_place_code = -1;
    uint8_t best_place_kind = 0;
    uint8_t worst_place_kind = 0;
    uint8_t current_place_kind = 0;
    uint8_t predicted_place_kind = 0;
    uint8_t games_played = 0;
    uint8_t tenure_class = 3;
    uint8_t comparative_reputation = 2;
    int16_t club_reputation = 0;
    int16_t board_confidence = 0;
    int8_t board_expected_position = 0;
    uint8_t board_expectation_kind = 0;
    int16_t supporters_confidence = 0;
    int8_t supporters_expected_position = 0;
    uint8_t supporters_expectation_kind = 0;
    uint8_t previous_departure = 0;
    uint8_t qualifying = 0;
    ACTUAL_COMP *qualifies_for = nullptr;
    int32_t transfer_budget = 0;
    int8_t good_note_count = 0;
    int8_t bad_note_count = 0;
    TRANSFER_NOTE good_notes[max_notes];
    TRANSFER_NOTE bad_notes[max_notes];
};
