// The competitions' own records: their past winners and the names of their stages.
#pragma once

#include "database/database_record.h"
#include "foundation/raw_string.h"

#include <cstdint>

class COMP;
class TEAM_BASE;

// A past season of a competition and the three teams it remembers.
class COMP_HISTORY : public DATABASE_RECORD
{
public:
    COMP_HISTORY() = default;

    // Its competition, read before it, then the common part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets each of its teams that has left its table.
    void drop_removed_references();

    COMP *competition = nullptr;
    TEAM_BASE *teams[3] = {};
};

// The name of a stage of a competition.
class STAGE_NAME : public DATABASE_RECORD
{
public:
    STAGE_NAME() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // A built-in stage name: the text is its long and its short name.
    STAGE_NAME(const RAW_STRING &text, int32_t unique_id);

    RAW_STRING text;
    RAW_STRING short_name;
    RAW_STRING plural_name;
};
