// The persons' starting tables: the loans, injuries, confidence and future transfers a new game begins with.
#pragma once

#include "database/database_record.h"
#include "database/persons/starting_injury.h"
#include "database/stored_reference.h"
#include "foundation/qv_date.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

// A loan running when a new game begins. The person and team are table indices in the
// files; the person, named by his slot in the people file, resolves once that file has
// been read, so that he is still named after the person table is compacted.
class STARTING_LOAN : public DATABASE_RECORD
{
public:
    STARTING_LOAN() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_team();

    STORED_REFERENCE<PERSON> person;
    STORED_REFERENCE<TEAM_BASE> team;
    // The empty date runs the loan from the day the game is set up.
    QV_SHORT_DATE start_date;
    // The empty date gives no loan.
    QV_SHORT_DATE end_date;
};

// Two confidence figures of a person a new game begins with.
class STARTING_CONFIDENCE : public DATABASE_RECORD
{
public:
    STARTING_CONFIDENCE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    STORED_REFERENCE<PERSON> person;
    uint16_t confidence_a = 0;
    uint16_t confidence_b = 0;
};

// A move to a team agreed before a new game begins; its figures are carried unchanged
// for whoever applies it.
class STARTING_FUTURE_TRANSFER : public DATABASE_RECORD
{
public:
    STARTING_FUTURE_TRANSFER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_team();

    STORED_REFERENCE<PERSON> person;
    STORED_REFERENCE<TEAM_BASE> team;
    QV_SHORT_DATE date;
    int32_t value_a = 0;
    int32_t value_b = 0;
    uint8_t setting = 0;
};
