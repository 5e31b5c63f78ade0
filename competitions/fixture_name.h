// The printable title of a fixture: its competition and up to three stage names
// ("Premier Cup Quarter-Final Second Leg"), filled into templates as "fixture_name".
#pragma once

#include "foundation/data_stream.h"
#include "foundation/text_template.h"

#include <cstdint>

class COMP;
class STAGE_NAME;

class FIXTURE_NAME : public STRING_CLIENT, public DATA_STREAM_CLIENT
{
public:
    FIXTURE_NAME() = default;
    FIXTURE_NAME(const COMP *comp, STAGE_NAME *first, STAGE_NAME *second, STAGE_NAME *third);
    FIXTURE_NAME(const FIXTURE_NAME &other) = default;
    FIXTURE_NAME &operator=(const FIXTURE_NAME &other) = default;

    // Formats containing "nocomp" leave the competition out, "short" take the short names.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "fixture_name"; }

    // Compact: a presence byte (bit 0 competition, bits 1-3 the stage names), then only
    // what is present.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Fixed, for club and nation records: every field, -1 for none.
    bool pack_fixed(DATA_STREAM &stream) const;
    bool unpack_fixed(DATA_STREAM &stream);
    // Raw, for player bans: four 32-bit indexes; the stage names become references in
    // resolve, once the database has loaded.
    bool pack_raw(DATA_STREAM &stream) const;
    bool unpack_raw(DATA_STREAM &stream);
    void resolve();

    void set_comp(const COMP *comp);
    // None for -1 or an index outside the competition table.
    COMP *get_comp() const;
    int32_t get_comp_index() const { return comp_index; }

    STAGE_NAME *stage_names[3] = {nullptr, nullptr, nullptr};

private:
    int32_t comp_index = -1;
    int32_t raw_stage_names[3] = {-1, -1, -1};
};
