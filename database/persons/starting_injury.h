// An injury, or a tendency to one, that a real person carries into a new game. The injury
// manager turns each into the player's injury when the game is set up.
#pragma once

#include "database/database_record.h"
#include "database/stored_reference.h"
#include "foundation/qv_date.h"

#include <cstdint>

class INJURY;
class PERSON;

class STARTING_INJURY : public DATABASE_RECORD
{
public:
    STARTING_INJURY() = default;

    // The person and the kind as table indices, the two dates and the three bytes; false
    // at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The kind resolves with the world's tables; the person, named by his slot in the
    // people file, once the people file has been read.
    bool resolve(bool whole, DATABASE &database, bool host) override;

    STORED_REFERENCE<PERSON> person;
    STORED_REFERENCE<INJURY> injury;
    QV_SHORT_DATE start_date;
    // The day he is fit again.
    QV_SHORT_DATE end_date;
    // Set: the kind only becomes his recurring injury, at the level below.
    uint8_t recurring_only = 0;
    // Set: the kind also becomes his recurring injury.
    uint8_t recurring = 0;
    // Negative: the injury manager draws a level.
    int8_t recurring_level = 0;
};
