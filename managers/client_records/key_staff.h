// A team's key staff as the staff tab lists them: one flat entry per person, built on the
// game side in a fixed order (the club's chairman and directors, the manager, the
// assistant managers, the other coaches, the physiotherapists, the club's scouts) and
// rebuilt on the screen side in the same order.
//
// The list's stream: byte count - 1 (255 for an empty list), then the entries from the
// last to the first. An entry's: person reference (kind 0), byte job, byte contract kind,
// int32 wage, byte board_ratings, the contract's end date, byte n and n rating bytes.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATA_STREAM;
class PERSON;
class TEAM_BASE;

class KEY_STAFF_ENTRY
{
public:
    // The staff ratings a person has; a peer's entry carries no more.
    static constexpr int32_t rating_count = 12;

    KEY_STAFF_ENTRY();

    // Builds the entry from the person, or an empty one from none.
    void fill(const PERSON *source);
    bool pack(DATA_STREAM &stream) const;
    // False at the first value that cannot be read, and for more ratings than a person has.
    bool unpack(DATA_STREAM &stream);

    PERSON *person = nullptr;
    uint8_t job = 0;
    // 1 full time, 0 part time or no contract.
    uint8_t contract_kind = 0;
    // 1 January 1900 without a contract.
    QV_SHORT_DATE contract_end;
    int32_t wage = 0;
    STEP_ARRAY<uint8_t, int8_t, 12> ratings;
    // When 0 the panel hides a chairman's or director's ratings.
    uint8_t board_ratings = 0;
};

class KEY_STAFF_LIST : public DEL_STEP_ARRAY<KEY_STAFF_ENTRY *, int16_t, 10>
{
public:
    // The count byte tells every length up to this from the empty list; a list stops
    // growing there.
    static constexpr int32_t max_entries = 255;

    // The team's key staff in the list's order; the list is emptied first.
    bool fill(TEAM_BASE *team);
    bool pack(DATA_STREAM &stream) const;
    // Empties the list first; the entries read before a failure stay.
    bool unpack(DATA_STREAM &stream);

private:
    void add_person(const PERSON *person);
};

// The staff tab's record on the wire: the game side packs the key staff of the team it is
// given, the screen side reads the list back.
class KEY_STAFF_PANEL_INFO : public DATA_STREAM_CLIENT
{
public:
    void set_team(TEAM_BASE *described) { team = described; }
    TEAM_BASE *get_team() const { return team; }

    // False, writing nothing, without a team; the list is built afresh from the team.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override { return staff.unpack(stream); }

    KEY_STAFF_LIST staff;

private:
    TEAM_BASE *team = nullptr;
};
