// A first, second or common name; the three name tables hold these.
#pragma once

#include "database/database_record.h"
#include "foundation/raw_string.h"

class PERSON_NAME : public DATABASE_RECORD
{
public:
    PERSON_NAME() = default;

    // Files itself into the table the id names: 16 second names, 17 common names, any
    // other id the first names.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fewer than two characters, or a full stop: an initial rather than a name.
    bool is_abbreviation() const;

    const RAW_STRING &get_text() const { return text; }
    void set_text(const RAW_STRING &value) { text = value; }
    // How often the name is drawn when names are made at random.
    int16_t get_weight() const { return weight; }
    void set_weight(int16_t value) { weight = value; }
    int32_t get_further_value() const { return further_value; }
    void set_further_value(int32_t value) { further_value = value; }

private:
    RAW_STRING text;
    int16_t weight = 0;
    int32_t further_value = 0;
};
