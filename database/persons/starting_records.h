// The persons' starting tables: the loans, injuries, confidence and future transfers a new game begins with.
#pragma once

#include "database/database_record.h"
#include "database/persons/starting_injury.h"

#include <cstdint>

class TEAM_BASE;

// A loan running when a new game begins.
class STARTING_LOAN : public DATABASE_RECORD
{
public:
    STARTING_LOAN() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_references();

    // The team the person is lent to, and the person, who stays a person-table index
    // until the people file has been read.
    TEAM_BASE *team = nullptr;
    int32_t person_index = -1;
};

// A board's confidence a new game begins with.
class STARTING_CONFIDENCE : public DATABASE_RECORD
{
public:
    STARTING_CONFIDENCE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};

// A transfer agreed for a later date when a new game begins.
class STARTING_FUTURE_TRANSFER : public DATABASE_RECORD
{
public:
    STARTING_FUTURE_TRANSFER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_references();

    TEAM_BASE *team = nullptr;
};
