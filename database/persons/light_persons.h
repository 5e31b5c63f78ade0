// The persons known only by name: a retired person kept for the histories, and the
// person a network client builds for one the host sent.
#pragma once

#include "database/persons/person.h"

class RETIRED_PERSON : public PERSON
{
public:
    RETIRED_PERSON() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
};

// Never stored: the client keeps it at the host's index, and its unique id stays -1.
class CLIENT_PERSON : public PERSON
{
public:
    CLIENT_PERSON() = default;

    int32_t get_unique_id() const override { return -1; }
};
