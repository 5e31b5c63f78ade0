// A competition of the world as its record stands, whether or not a rule group plays it:
// its names, nation, continent, colours, standing and kind.
#pragma once

#include "database/database_record.h"
#include "database/stored_reference.h"
#include "foundation/array.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"
#include "platform/colour.h"

#include <cstdint>

class CLUB;
class COMP_HISTORY;
class DATABASE_TABLE;
class CONTINENT;
class NATION;
class RESULT;
class STADIUM;
class TEAM_CONTAINER;

// The competition flag bits the transfer rules keep.
namespace comp_flags {
// A league whose player contracts a league body holds.
constexpr uint8_t league_contracts = 0x01;
} // namespace comp_flags

// The kinds of competition record.
namespace comp_kinds {
constexpr uint8_t ordinary = 0;
constexpr uint8_t friendly = 1;
constexpr uint8_t reserves = 2;
constexpr uint8_t under_19 = 3;
// Made during play; its long and short names are stored with it.
constexpr uint8_t made_in_play = 4;
constexpr uint8_t under_21 = 5;
constexpr uint8_t under_18 = 6;
} // namespace comp_kinds

// The world-file versions that change the record's form.
namespace comp_versions {
constexpr int16_t kind = 33;
constexpr int16_t level = 60;
constexpr int16_t option_byte = 85;
constexpr int16_t three_colours = 90;
// The standing is stored as the 0-20 level; before, as a 1-10,000 figure.
constexpr int16_t reputation_level = 107;
} // namespace comp_versions

class COMP : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    COMP() = default;

    virtual int32_t get_id() const { return get_unique_id(); }
    // The database has read the code. The continent, nation, club and history record are
    // read as table indices: those tables come in later blocks, so the resolving pass
    // puts the records in.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    // Always the newest form, whatever version the record was read from.
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    virtual uint8_t process_result(RESULT &result) { return 0; }
    // The running test; a stored competition that no rule group runs never is.
    virtual bool is_active(bool flag) const { return false; }
    virtual bool is_parent() const { return false; }
    virtual bool is_child() const { return false; }
    virtual bool is_playable_level() const { return false; }
    virtual int8_t get_league_level() const { return static_cast<int8_t>(level); }
    virtual STADIUM *get_host_stadium() const { return nullptr; }
    // The special competitions (friendlies, under-21 matches, the pools of clubs outside
    // the leagues) that news and statistics screens leave out.
    virtual bool is_non_competitive() const;
    // The few competitions that no competition screen shows: pools and technical
    // competitions kept by their unique ids.
    bool is_hidden_from_screens() const;
    virtual int16_t list_nations(ARRAY<TEAM_CONTAINER *, int16_t> &list) const;
    virtual int16_t list_continents(ARRAY<CONTINENT *, int8_t> &list) const;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "comp"; }
    // Clicking the name opens the competition's screen.
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override;

    // The defaults; also what a search key is built with.
    void init();
    // Takes the record's values (not its place in the table or its unique id), as a
    // running competition does when it takes the place of the world's record.
    void copy_from(const COMP &other);

    uint8_t get_age_limit() const;
    static bool is_league_record_kind(uint8_t kind);
    bool matches_search_text(const RAW_STRING &search) const;
    // With a nation, its first kit; else the own colours, or the program's defaults while
    // both own colours are black.
    void get_foreground_colour(COLOUR &out) const;
    void get_background_colour(COLOUR &out) const;
    // The names as a network client receives them: the unique id, long name, its grammar,
    // short name, its grammar, three-letter name. They go into the client's record of
    // that id when it has one, else into this object.
    bool read_names_by_value(DATA_STREAM &stream, DATABASE &database);
    // The language file's entry: the unique id, long name, its grammar, short name, its
    // grammar, three-letter name. The names replace those of the world's competition of
    // that id; an entry for none is read whole and dropped.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;

    COMP_HISTORY *get_history() const { return history.get(); }
    void set_history(COMP_HISTORY *value) { history.set(value); }
    int32_t get_history_index() const { return history_index; }
    void set_history_index(int32_t value) { history_index = value; }
    const RAW_STRING &get_long_name() const { return long_name; }
    void set_long_name(const RAW_STRING &text) { long_name = text; }
    const RAW_STRING &get_short_name() const { return short_name; }
    void set_short_name(const RAW_STRING &text) { short_name = text; }
    const RAW_STRING &get_three_letter_name() const { return three_letter_name; }
    void set_three_letter_name(const RAW_STRING &text) { three_letter_name = text; }
    void set_grammar(uint8_t long_grammar, uint8_t short_grammar, uint8_t three_letter)
    {
        long_name_grammar = long_grammar;
        short_name_grammar = short_grammar;
        three_letter_grammar = three_letter;
    }
    NATION *get_nation() const { return nation.get(); }
    void set_nation(NATION *value) { nation.set(value); }
    CONTINENT *get_continent() const { return continent.get(); }
    void set_continent(CONTINENT *value) { continent.set(value); }
    // The club that stands for the league's body, or none.
    CLUB *get_league_body_club() const { return club.get(); }
    void set_league_body_club(CLUB *value) { club.set(value); }
    void set_colours(COLOUR foreground, COLOUR background, COLOUR trim)
    {
        foreground_colour = foreground;
        background_colour = background;
        trim_colour = trim;
    }
    COLOUR get_trim_colour() const { return trim_colour; }
    // Bits the transfer rules set; never stored.
    uint8_t get_transfer_flags() const { return transfer_flags; }
    void set_transfer_flags(uint8_t value) { transfer_flags = value; }
    uint8_t get_kind() const { return kind; }
    void set_kind(uint8_t value) { kind = value; }
    uint8_t get_level() const { return level; }
    void set_level(uint8_t value) { level = value; }
    uint8_t get_option_byte_b() const { return option_byte_b; }
    void set_option_byte_b(uint8_t value) { option_byte_b = value; }
    // 0-20: how highly the competition is rated; times 500 it is a reputation on the
    // clubs' 1-10,000 scale (a league body's first-team reputation among them).
    int16_t get_reputation_level() const { return reputation_level; }
    void set_reputation_level(int16_t value) { reputation_level = value; }
    int32_t get_club_scale_reputation() const { return int32_t(reputation_level) * 500; }

private:
    STORED_REFERENCE<COMP_HISTORY> history;
    int32_t history_index = -1;
    RAW_STRING long_name;
    uint8_t long_name_grammar = 0;
    RAW_STRING short_name;
    uint8_t short_name_grammar = 0;
    RAW_STRING three_letter_name;
    uint8_t three_letter_grammar = 0;
    STORED_REFERENCE<CONTINENT> continent;
    STORED_REFERENCE<NATION> nation;
    STORED_REFERENCE<CLUB> club;
    COLOUR foreground_colour{0};
    COLOUR background_colour{0};
    COLOUR trim_colour{0};
    int16_t reputation_level = 1;
    uint8_t transfer_flags = 0;
    uint8_t kind = 0;
    uint8_t level = 0;
    uint8_t option_byte_b = 0;
};

// The record of that unique id in the table, or none. A network client's tables can hold
// empty slots and ids out of order, so the whole table is walked.
DATABASE_RECORD *find_record_by_unique_id(const DATABASE_TABLE &table, int32_t unique_id);
