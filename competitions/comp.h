// A competition of the world: the stored record every competition has, and the running
// competition that a rule group builds and plays.
#pragma once

#include "database/database_record.h"
#include "database/stored_reference.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CLUB;
class CONTINENT;
class NATION;

// The competition flag bits.
namespace comp_flags {
// A league whose player contracts a league body holds.
constexpr uint8_t league_contracts = 0x01;
} // namespace comp_flags

class COMP : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    COMP() = default;

    // Every competition class writes itself through this one save, with the code 0. Its
    // nation and continent come in later blocks than the competitions, so a load keeps
    // their indices until the resolving pass.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "comp"; }

    // The running test; a stored competition that no rule group runs never is.
    virtual bool is_active(bool flag) const { return false; }

    // Network kind 0, no nation or continent, the counter at 1.
    void init();
    // Takes the stored record's values (not its place in the table or its unique id), as
    // a running competition does when it takes the place of the world's record.
    void copy_from(const COMP &other);

    NATION *get_nation() const { return nation.get(); }
    void set_nation(NATION *value) { nation.set(value); }
    CONTINENT *get_continent() const { return continent.get(); }
    void set_continent(CONTINENT *value) { continent.set(value); }
    // 0 for a competition of the world; those made during a game (friendly tournaments)
    // have other kinds, and kind 4 also sends its texts to clients.
    uint8_t get_network_kind() const { return network_kind; }
    void set_network_kind(uint8_t kind) { network_kind = kind; }
    const RAW_STRING &get_first_text() const { return first_text; }
    void set_first_text(const RAW_STRING &text) { first_text = text; }
    const RAW_STRING &get_second_text() const { return second_text; }
    void set_second_text(const RAW_STRING &text) { second_text = text; }
    // Bit 0: a league whose player contracts a league body holds.
    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }
    // The club that stands for the league's body, or none.
    CLUB *get_league_body_club() const { return league_body_club; }
    void set_league_body_club(CLUB *club) { league_body_club = club; }
    // 0-20: how highly the competition is rated; times 500 it is a league body's
    // first-team reputation.
    int16_t get_reputation_level() const { return reputation_level; }
    void set_reputation_level(int16_t value) { reputation_level = value; }

private:
    uint8_t network_kind = 0;
    STORED_REFERENCE<NATION> nation;
    STORED_REFERENCE<CONTINENT> continent;
    RAW_STRING first_text;
    RAW_STRING second_text;
    uint8_t flags = 0;
    int32_t counter = 1;
    CLUB *league_body_club = nullptr;
    int16_t reputation_level = 0;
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
