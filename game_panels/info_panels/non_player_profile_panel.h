// A member of staff: his twelve staff attributes in two tables, his tactical preferences
// in a third and, for someone who is not also a player, his transfer details and contract
// in two panels made inside it. The person screen stores the values on the panel as
// properties and calls fill.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class RAW_STRING;
class TABLE;

class NON_PLAYER_PROFILE_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E707266u; // 'nprf'

    static constexpr uint32_t attributes_key = 0x6E706174u;  // 'npat' 12 signed bytes
    static constexpr uint32_t formation_key = 0x6E707066u;   // 'nppf'
    static constexpr uint32_t style_key = 0x6E707073u;       // 'npps'
    static constexpr uint32_t mentality_key = 0x6E70706Du;   // 'nppm'
    static constexpr uint32_t pressing_key = 0x6E707072u;    // 'nppr'
    static constexpr uint32_t marking_key = 0x6E706D6Du;     // 'npmm'
    static constexpr uint32_t coaching_key = 0x6E706373u;    // 'npcs'
    static constexpr uint32_t actions_key = 0x6E707061u;     // 'nppa' PERSON_ACTIONS
    static constexpr uint32_t birth_date_key = 0x6E706462u;  // 'npdb' QV_SHORT_DATE
    static constexpr uint32_t transfer_key = 0x6E707469u;    // 'npti' PS_TRANSFER_INFO
    static constexpr uint32_t contract_key = 0x6E70636Fu;    // 'npco' PS_CONTRACT

    static constexpr uint32_t coaching_table_id = 0x6E706374u;    // 'npct'
    static constexpr uint32_t mental_table_id = 0x6E706D74u;      // 'npmt'
    static constexpr uint32_t preferences_table_id = 0x6E706674u; // 'npft'

    static constexpr int32_t attribute_count = 12;
    // The preference rows follow the attribute numbers.
    static constexpr int32_t formation_row = 12;
    static constexpr int32_t style_row = 13;
    static constexpr int32_t mentality_row = 14;
    static constexpr int32_t pressing_row = 15;
    static constexpr int32_t marking_row = 16;
    static constexpr int32_t coaching_row = 17;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NON_PLAYER_PROFILE_PANEL::class_code, widget_category, "NON_PLAYER_PROFILE_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // False, with nothing changed, without the attributes. With details the transfer and
    // contract panels are made below the tables.
    bool fill(bool with_details);
    // The caption and value of a preference row; false for an attribute number.
    bool get_summary_row(int32_t row, RAW_STRING &caption, RAW_STRING &value) const;
    void get_attribute_colour(int32_t attribute, int8_t value, uint32_t &colour) const;
    // 'file' is "non player profile".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    void add_preference_row(TABLE &table, int32_t row);
    void add_details();
};
