// The filter of the squad lists: its rules take squad members by position or by squad, or
// hide chosen players. Each player row is tested as a SQUAD_FILTER_ITEM.
#pragma once

#include "database/persons/position_mask.h"
#include "foundation/class_info.h"
#include "foundation/filter.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

class SQUAD_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "SQUAD_FILTER") {}
        // Every rule must accept an item.
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Every rule must accept an item.
    SQUAD_FILTER() : FILTER(RAW_STRING(), 1, 0) {}
    SQUAD_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable) {}

    uint32_t get_item_kind() const override { return item_kind; }
    // 'psfr' a position rule of every position and side, 'sqfr' a squad rule offering
    // nothing, 'vpfr' a hide rule hiding nobody; none for any other code.
    FILTER_RULE *create_rule(uint32_t rule_type) const override;

    static constexpr uint32_t item_kind = 0x73716164u; // 'sqad'
};

// One player of a squad list as the squad rules see him.
class SQUAD_FILTER_ITEM : public FILTERABLE
{
public:
    // The reasons a player cannot be picked, in the first and second availability words
    // of his squad row.
    static constexpr uint32_t unavailable_mask = 0x8003F080u;
    static constexpr uint32_t second_unavailable_mask = 0x00000001u;

    SQUAD_FILTER_ITEM() = default;
    SQUAD_FILTER_ITEM(int32_t team_type, uint16_t position_flags, bool loaned, bool unavailable);
    // The player's positions and team type (the squad's, else his own side's), whether the
    // squad's club has him out on loan, and whether the availability words stop his being
    // picked. Without a player everything stays clear.
    SQUAD_FILTER_ITEM(const PERSON *player, const TEAM_BASE *squad, uint32_t status, uint32_t second_status);

    uint32_t get_kind() const override { return SQUAD_FILTER::item_kind; }
    // Team types 0 to 16; any other value changes nothing.
    void add_team_type(int32_t team_type);
    // Set when the player's own side is of the squad's club and he is on loan at a side of
    // another club; nothing without both.
    void set_loaned_out(const PERSON *player, const TEAM_BASE *squad);

    POSITION_MASK positions;
    uint32_t team_types = 0;
    uint8_t loaned_out = 0;
    uint8_t unavailable = 0;
};

// Keeps the players of the team types shown; with the all flag everybody.
class SQUAD_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x73716672u; // 'sqfr'

    SQUAD_FILTER_RULE() : FILTER_RULE(1) {}
    // Offers the first item's team types and shows the second's.
    SQUAD_FILTER_RULE(const SQUAD_FILTER_ITEM &offered_item, const SQUAD_FILTER_ITEM &shown_item, bool all_offered,
                      bool all);

    uint32_t get_rule_type() const override { return rule_type; }
    // Offered and shown team types (32 bits each), the all-switch-offered and all bytes.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Anything but a squad item is refused.
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    // The two sets only; the flags stay the copy's own.
    void copy_from(const FILTER_RULE &other) override;

    // Nothing unless the bits share one with the offered set.
    void set_team_type(uint32_t bits, bool on);
    // The bits share one with the offered set and are all shown.
    bool shows_team_type(uint32_t bits) const;

    uint32_t offered = 0;
    uint32_t shown = 0;
    uint8_t all_offered = 0;
    uint8_t all = 0;
};

// Keeps the players who can play one of its positions on one of its sides, and every
// goalkeeper while it holds the goalkeeper.
class POSITION_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x70736672u; // 'psfr'
    static constexpr uint32_t goal = 0x676F616Cu;       // 'goal'
    static constexpr uint32_t defence = 0x6465666Eu;    // 'defn'
    static constexpr uint32_t midfield = 0x6D696466u;   // 'midf'
    static constexpr uint32_t attack = 0x6174746Bu;     // 'attk'
    static constexpr uint32_t left = 0x6C656674u;       // 'left'
    static constexpr uint32_t centre = 0x636E7472u;     // 'cntr'
    static constexpr uint32_t right = 0x72676874u;      // 'rght'

    // Every position and side.
    POSITION_FILTER_RULE() : FILTER_RULE(1), positions(0x0FFF) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The position flags, 16 bits.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;

    // The mask bits of a group or side code; 0 for any other code.
    static uint16_t bits_of(uint32_t code);
    void set_group(uint32_t code, bool on) { set_bits(code, on); }
    void set_side(uint32_t code, bool on) { set_bits(code, on); }
    // Any of the code's bits is held.
    bool has_group(uint32_t code) const { return positions.has(bits_of(code)); }
    bool has_side(uint32_t code) const { return positions.has(bits_of(code)); }

    POSITION_MASK positions;

private:
    void set_bits(uint32_t code, bool on);
};

// Hides the players out on loan, the players who cannot be picked, or both.
class HIDE_PLAYER_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x76706672u; // 'vpfr'

    HIDE_PLAYER_FILTER_RULE() : FILTER_RULE(1) {}
    HIDE_PLAYER_FILTER_RULE(bool national, bool hide_loaned, bool hide_unavailable)
        : FILTER_RULE(1), national(national ? 1 : 0), hide_loaned(hide_loaned ? 1 : 0),
          hide_unavailable(hide_unavailable ? 1 : 0)
    {
    }

    uint32_t get_rule_type() const override { return rule_type; }
    // The national-side, hide-loaned and hide-unavailable bytes.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;

    void set_hide_loaned(bool on) { hide_loaned = on ? 1 : 0; }
    bool hides_loaned() const { return hide_loaned != 0; }
    void set_hide_unavailable(bool on) { hide_unavailable = on ? 1 : 0; }
    bool hides_unavailable() const { return hide_unavailable != 0; }
    bool is_national() const { return national != 0; }

private:
    uint8_t national = 0;
    uint8_t hide_loaned = 0;
    uint8_t hide_unavailable = 0;
};
