// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/persons/player.h"

class PLAYING_DATA;
class TEAM_CONTAINER;

class RANDOM;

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
