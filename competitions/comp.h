// A competition of the world: the stored record every competition has, and the running
// competition that a rule group builds and plays.
#pragma once

#include "database/database_record.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CONTINENT;
class NATION;

class COMP : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    COMP() = default;

    // Every competition class writes itself through this one save, with the code 0.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "comp"; }

    // The running test; a stored competition that no rule group runs never is.
    virtual bool is_active(bool flag) const { return false; }

    // Network kind 0, no nation or continent, the counter at 1.
    void init();

    NATION *get_nation() const { return nation; }
    void set_nation(NATION *value) { nation = value; }
    CONTINENT *get_continent() const { return continent; }
    void set_continent(CONTINENT *value) { continent = value; }
    // Bit 0: a league whose player contracts a league body holds.
    uint8_t get_flags() const { return flags; }

private:
    uint8_t network_kind = 0;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    RAW_STRING first_text;
    RAW_STRING second_text;
    uint8_t flags = 0;
    int32_t counter = 1;
};

class ACTUAL_COMP : public COMP
{
public:
    // The start day that switches a competition off for the whole game.
    static constexpr int16_t switched_off = -3;

    ACTUAL_COMP() = default;

    // With the flag, false only for a competition switched off; without it, true.
    bool is_active(bool flag) const override;

    int16_t get_start_day() const { return start_day; }
    void set_start_day(int16_t day) { start_day = day; }

private:
    int16_t start_day = -1;
};
