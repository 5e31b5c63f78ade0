// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/actual_person.h"
#include "database/persons/person.h"

class PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_player() const override { return true; }
    using PERSON::get_value_to_club;

    // The valuation every comparison of players rests on (higher is better): the player
    // in a position for a team, seen by a judge, under the caller's criteria bits. Until
    // the valuation itself exists every player is worth 0.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits,
                              int64_t role_extra, int32_t role_flags, uint16_t second_position,
                              int32_t strict) const;

protected:
    PLAYER() = default;
};

class NON_PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_non_player() const override { return true; }

protected:
    NON_PLAYER() = default;
};
