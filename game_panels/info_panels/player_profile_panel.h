// A player's attributes in three two-column tables (mental, physical, and technical or
// goalkeeping by his position), the rating of the group not shown, his condition, his
// preferred foot and his morale, and up to three lines about a move or his contract. The
// person screen stores the player's values on the panel as properties and calls fill.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class RAW_STRING;

class PLAYER_PROFILE_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70707266u; // 'pprf'

    // The values the screen stores on the panel.
    static constexpr uint32_t condition_key = 0x7070636Fu;     // 'ppco' -1 hidden
    static constexpr uint32_t left_foot_key = 0x70706C66u;     // 'pplf'
    static constexpr uint32_t right_foot_key = 0x70707266u;    // 'pprf'
    static constexpr uint32_t morale_key = 0x70706D6Fu;        // 'ppmo'
    static constexpr uint32_t positions_key = 0x70706D61u;     // 'ppma' POSITION_MASK
    static constexpr uint32_t attributes_key = 0x70706174u;    // 'ppat' 42 signed bytes
    static constexpr uint32_t contract_key = 0x70706372u;      // 'ppcr' PS_CONTRACT
    static constexpr uint32_t move_agreed_key = 0x70707461u;   // 'ppta'
    static constexpr uint32_t agreed_move_key = 0x70706674u;   // 'ppft' PS_TRANSFER
    static constexpr uint32_t loaned_from_key = 0x70706374u;   // 'ppct' TEAM_BASE
    static constexpr uint32_t free_transfer_key = 0x70706672u; // 'ppfr'

    static constexpr uint32_t mental_table_id = 0x706C6D74u;    // 'plmt'
    static constexpr uint32_t physical_table_id = 0x706C7074u;  // 'plpt'
    static constexpr uint32_t technical_table_id = 0x706C7474u; // 'pltt'

    static constexpr int32_t attribute_count = 42;
    // The summary rows follow the attribute numbers.
    static constexpr int32_t rating_row = 42;
    static constexpr int32_t condition_row = 43;
    static constexpr int32_t foot_row = 44;
    static constexpr int32_t morale_row = 45;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAYER_PROFILE_PANEL::class_code, widget_category, "PLAYER_PROFILE_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // False, with nothing changed, without the attributes; false also when a move is
    // agreed but its record is missing, the other rows made.
    bool fill();
    // The caption and value of a summary row; false for an attribute number.
    bool get_summary_row(int32_t row, RAW_STRING &caption, RAW_STRING &value) const;
    // The value colour of an attribute row.
    void get_attribute_colour(int32_t attribute, int8_t value, uint32_t &colour) const;
    // 'file' is "player profile".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    bool is_goalkeeper() const;
    void add_summary_row(class TABLE &table, int32_t row);
    void add_status_line(class TABLE &table, const RAW_STRING &text);
};
