// The money spinner of the negotiation screens: a selection list of amounts whose minus
// and plus buttons move the amount to the previous or next round figure in the player's
// currency, within the bounds the screen sets. The list offers a handful of amounts as
// shortcuts; stepping reaches every round amount between the bounds. In wage mode the
// amounts are weekly wages shown in the player's wage period.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "widgets/selection_list.h"

#include <cstdint>

class EVENT;

class CASH_SELECTION_LIST : public SELECTION_LIST
{
public:
    static constexpr uint32_t class_code = 0x6373736Cu;     // 'cssl'
    static constexpr uint32_t maximum_key = 0x636D7876u;    // 'cmxv'
    static constexpr uint32_t minimum_key = 0x636D6E76u;    // 'cmnv'
    static constexpr uint32_t wage_key = 0x75737767u;       // 'uswg'
    static constexpr uint32_t rounding_key = 0x63727374u;   // 'crst'
    static constexpr uint32_t extra_item_key = 0x63736162u; // 'csab'
    static constexpr uint32_t extra_text_key = 0x63736273u; // 'csbs'
    static constexpr uint32_t amount_key = 0x6373766Cu;     // 'csvl'
    static constexpr uint32_t extra_item_id = 0xFFFFFFFFu;  // -1

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(CASH_SELECTION_LIST::class_code, widget_category, "CASH_SELECTION_LIST")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    CASH_SELECTION_LIST() = default;
    ~CASH_SELECTION_LIST() override = default;

    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    // Count 2 or more: that many amounts from the minimum in equal whole steps; -1 the
    // transfer prices, -2 the small sums; 1 the minimum alone; 0 or below -2 none. The
    // amount shown stays.
    void setup_amounts(int8_t count);
    // Shown as the current amount; unless quiet, the selection event reports it.
    void set_value(int32_t amount, bool quiet);
    // The step buttons' event: 'valu' below 0 steps down, above 0 up.
    void step(EVENT &event);
    void update_step_buttons();

    bool apply_step(EVENT &event) override;
    void update_buttons() override { update_step_buttons(); }

    int32_t get_amount() const;
    bool can_step_up() const { return step_up_allowed; }
    bool can_step_down() const { return step_down_allowed; }

private:
    RAW_STRING amount_text(int32_t amount) const;
    bool wages_per_year() const;

    int32_t maximum = 0;
    int32_t minimum = 0;
    bool wage_mode = false;
    RAW_STRING amount_template;
    uint8_t rounding = 4;
    bool extra_item = false;
    RAW_STRING extra_item_text;
    bool step_up_allowed = true;
    bool step_down_allowed = true;
};
