// A first, second or common name; the three name tables hold these, and every person
// who bears a name shares its one record.
#pragma once

#include "database/database_record.h"
#include "foundation/raw_string.h"

class NATION;

class PERSON_NAME : public DATABASE_RECORD
{
public:
    PERSON_NAME() = default;

    // Files itself into the table the id names: 16 second names, 17 common names, any
    // other id the first names.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The nation's index becomes the nation; none for -1 or an index the table lacks.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The first character alone, no full stop; empty for an empty name. A new text each
    // call.
    RAW_STRING get_initial() const;
    // At most one character, or a full stop: an initial rather than a name, which the
    // random name picker passes over.
    bool is_abbreviated() const;

    const RAW_STRING &get_text() const { return text; }
    void set_text(const RAW_STRING &value) { text = value; }
    // How often the name is drawn when names are made at random.
    int16_t get_weight() const { return weight; }
    void set_weight(int16_t value) { weight = value; }
    // The nation the name belongs to, or none.
    NATION *get_nation() const { return nation; }
    void set_nation(NATION *value);

private:
    RAW_STRING text;
    int16_t weight = 0;
    NATION *nation = nullptr;
    // The nation's table index as stored, until resolved.
    int32_t nation_index = -1;
};
