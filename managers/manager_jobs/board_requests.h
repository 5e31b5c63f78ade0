// The human managers' requests to their boards, kept per club and manager for one season:
// more time, transfer or wage funds, a bigger stadium or better training facilities. The
// board answers through the news, and a request that is repeated, too frequent or out of
// place costs the manager some of its confidence.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class PERSON;
class RAW_STRING;

// What one manager has asked of one club's board this season.
struct MANAGER_REQUEST_INFORMATION
{
    // The last kind before any request: it matches none.
    static constexpr uint8_t no_kind = 255;

    PERSON *manager = nullptr;
    CLUB *club = nullptr;
    uint8_t request_count = 0;
    // Not kept on file: a record read back has none.
    uint8_t last_kind = no_kind;
    uint8_t more_time_granted = 0;
    uint8_t transfer_funds_granted = 0;
    uint8_t wage_funds_granted = 0;
    uint8_t stadium_granted = 0;
    uint8_t training_granted = 0;
    // The wage allowance (5-14) the board set with extra wage funds.
    uint8_t wage_level = 0;
    int32_t value = 0;
    QV_SHORT_DATE date{173, 1971};

    // The granted flag of the kind; none outside kinds 0-4.
    uint8_t *granted_flag(uint8_t kind);
};

class BOARD_REQUESTS
{
public:
    // On file: club reference, person reference with its kind byte, seven bytes of counts
    // and flags, the value and the packed date.
    static constexpr int32_t record_size = 4 + 5 + 7 + 4 + 4;
    static constexpr uint8_t kind_count = 5;

    // The board's decision on the club manager's request of the kind: true when granted
    // (some grants answer false). Only the human manager of the club's first team may ask,
    // and only for a kind open to him; anything else is refused with nothing changed.
    bool make_request(CLUB *club, uint8_t kind);
    // The records of clubs whose league season has ended go, with those left without a club.
    void end_league_season(COMP *comp);
    void clear() { requests.clear(true, true); }
    // The record count, then the records.
    bool write(DATA_STREAM &stream) const;
    // Appends the records of the stream. A negative count, or more records than the stream
    // still holds, fails.
    bool read(DATA_STREAM &stream, int32_t stream_length);

    int32_t get_count() const { return requests.get_count(); }
    MANAGER_REQUEST_INFORMATION *get_request(int32_t index) const
    {
        return index >= 0 && index < requests.get_count() ? requests.get(index) : nullptr;
    }
    // The club's record for its current manager; none while he has made no request.
    MANAGER_REQUEST_INFORMATION *find_request(const CLUB *club) const;

private:
    MANAGER_REQUEST_INFORMATION *take_record(CLUB *club, PERSON *manager);
    bool decide_more_time(CLUB *club, PERSON *manager, MANAGER_REQUEST_INFORMATION &record);
    bool decide_transfer_funds(CLUB *club, MANAGER_REQUEST_INFORMATION &record);
    bool decide_wage_funds(CLUB *club, PERSON *manager, MANAGER_REQUEST_INFORMATION &record);
    bool decide_stadium(CLUB *club, MANAGER_REQUEST_INFORMATION &record);
    bool decide_training(CLUB *club, MANAGER_REQUEST_INFORMATION &record);

    DEL_STEP_ARRAY<MANAGER_REQUEST_INFORMATION *, int32_t, 1> requests;
    RANDOM random;
};

// The name of a request kind (255: "Relationship Classes"); the text is left alone for
// any other value.
void board_request_name(int32_t kind, RAW_STRING &output);
