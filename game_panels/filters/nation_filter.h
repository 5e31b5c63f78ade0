// The filter of the nation lists: its rules take nations by themselves or by continent.
// The rules offer candidates (indices into the world's nation or continent table, in name
// order) and keep, beside them, which of them are selected.
#pragma once

#include "foundation/array.h"
#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <cstdint>

class CONTINENT;
class NATION;

class NATION_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "NATION_FILTER") {}
        // Every rule must accept an item.
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Every rule must accept an item.
    NATION_FILTER() : FILTER(RAW_STRING(), 1, 0) {}
    NATION_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable) {}

    uint32_t get_item_kind() const override { return item_kind; }
    // 'cnfr' a single-choice continent rule with nothing selected; 'ntfr' a nation rule of
    // the league nations, several choices, every one selected; none for any other code.
    FILTER_RULE *create_rule(uint32_t rule_type) const override;

    static constexpr uint32_t item_kind = 0x6E61746Eu; // 'natn'
};

// A nation or continent tested by the nation filter's rules.
class NATION_FILTER_BASE_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return NATION_FILTER::item_kind; }
    // The record's index in its table; -1 for none.
    int32_t get_index() const { return index; }

protected:
    explicit NATION_FILTER_BASE_ITEM(int32_t index) : index(index) {}

private:
    int32_t index;
};

class NATION_FILTER_ITEM : public NATION_FILTER_BASE_ITEM
{
public:
    explicit NATION_FILTER_ITEM(const NATION *nation);
};

class CONTINENT_FILTER_ITEM : public NATION_FILTER_BASE_ITEM
{
public:
    explicit CONTINENT_FILTER_ITEM(const CONTINENT *continent);
};

using NATION_INDEX_LIST = STEP_ARRAY<int32_t, int32_t, 16>;

// What the nation and continent rules share. The two lists are as long as each other;
// a selection entry is its candidate when selected, -1 when not.
class NATION_FILTER_BASE_RULE : public FILTER_RULE
{
public:
    // The all flag, the single-choice flag, the last position, then from the last position
    // down each selection entry and its candidate.
    bool pack(DATA_STREAM &stream) const override;
    // False when a read fails or the pair count exceeds the rule's table; a selection
    // entry that is neither -1 nor its candidate reads as -1.
    bool unpack(DATA_STREAM &stream) override;
    // Any item with the all flag; otherwise a nation or continent item whose index is
    // selected.
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    void copy_from(const FILTER_RULE &other) override;

    // False for an index that is not a candidate.
    bool is_selected(int32_t index) const;
    // Nothing for an index that is not a candidate. With a single choice the index becomes
    // the only one selected, whatever on says.
    void set_selected(int32_t index, bool on);

    const NATION_INDEX_LIST &get_candidates() const { return candidates; }
    const NATION_INDEX_LIST &get_selection() const { return selection; }
    // Replaces both lists: the candidates given, each selected or not.
    void set_candidates(const NATION_INDEX_LIST &offered, bool selected);
    bool get_all() const { return all != 0; }
    void set_all(bool on) { all = on ? 1 : 0; }
    bool is_single_choice() const { return single_choice != 0; }

    // The table the candidates index.
    virtual int32_t get_table_id() const = 0;

protected:
    explicit NATION_FILTER_BASE_RULE(bool single) : FILTER_RULE(1), single_choice(single ? 1 : 0) {}
    // Selects the candidate equal to the index alone; none when it is not a candidate.
    void select_only(int32_t index);
    void set_single_choice(bool on) { single_choice = on ? 1 : 0; }
    WIDGET *make_panel(uint32_t panel_code, CONTAINER &container, const PROPERTY_LIST *properties);

    NATION_INDEX_LIST candidates;
    NATION_INDEX_LIST selection;

private:
    uint8_t all = 0;
    uint8_t single_choice = 0;
};

class NATION_FILTER_RULE : public NATION_FILTER_BASE_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E746672u; // 'ntfr'

    // Every candidate selected.
    NATION_FILTER_RULE(bool world, bool single);
    // A single choice: the item's nation selected when it is a candidate.
    NATION_FILTER_RULE(const NATION_FILTER_ITEM &item, bool world);

    uint32_t get_rule_type() const override { return rule_type; }
    // The base's fields, then the world flag.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;
    int32_t get_table_id() const override;

    // The candidates: with the world flag every nation that has a continent, in table
    // order, else the nations of the game's leagues; then sorted by name. The selection
    // is left to the caller.
    void fill_nations();
    bool get_world() const { return world != 0; }

private:
    uint8_t world = 0;
};

class CONTINENT_FILTER_RULE : public NATION_FILTER_BASE_RULE
{
public:
    static constexpr uint32_t rule_type = 0x636E6672u; // 'cnfr'

    // Every continent, sorted by name, nothing selected.
    explicit CONTINENT_FILTER_RULE(bool single);
    // A single choice: the item's continent selected when it is a candidate.
    explicit CONTINENT_FILTER_RULE(const CONTINENT_FILTER_ITEM &item);

    uint32_t get_rule_type() const override { return rule_type; }
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    int32_t get_table_id() const override;

private:
    void fill_continents();
};

// Sort orders of table indices by the records' names; records of equal names keep their
// table order. An index that names no record sorts as an empty name.
bool nation_name_before(int32_t first, int32_t second);
bool continent_name_before(int32_t first, int32_t second);
