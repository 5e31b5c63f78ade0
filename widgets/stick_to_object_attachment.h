// A layout attachment that lines one edge of its widget up with an edge of another widget
// found by id under the same parent, plus an offset: the widget moves, keeping its size,
// or that one edge moves and the opposite edge stays.
#pragma once

#include "foundation/class_info.h"
#include "widgets/flags.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"

#include <cstdint>

class STICK_TO_OBJECT_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x73746B6Fu;     // 'stko'
    static constexpr uint32_t offset_key = 0x6F666673u;     // 'offs'
    static constexpr uint32_t target_key = 0x74617267u;     // 'targ'
    static constexpr uint32_t take_side_key = 0x67657473u;  // 'gets'
    static constexpr uint32_t set_side_key = 0x73657473u;   // 'sets'
    static constexpr uint32_t move_key = 0x6D6F7665u;       // 'move'
    static constexpr uint32_t use_area_key = 0x75736561u;   // 'usea'
    static constexpr uint32_t use_client_key = 0x75736563u; // 'usec'
    static constexpr uint32_t while_shown_key = 0x73687766u; // 'shwf'
    static constexpr uint32_t area_key = 0x61726374u;       // 'arct'

    // The option bits.
    static constexpr uint32_t move_option = 0x1;
    static constexpr uint32_t area_option = 0x2;
    static constexpr uint32_t client_option = 0x4;
    // Only while the reference is shown: a hidden widget is not laid out, so its edges
    // say nothing, and the edge stays where the attachments applied before put it.
    static constexpr uint32_t while_shown_option = 0x8;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(STICK_TO_OBJECT_ATTACHMENT::class_code, attachment_category,
                                    "STICK_TO_OBJECT_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STICK_TO_OBJECT_ATTACHMENT(bool for_each_child, int16_t offset)
        : LAYOUT_ATTACHMENT(for_each_child), offset(offset)
    {
    }

    // Nothing without a target, a parent container, a widget of the target's id under
    // it (shown, with the while-shown option), an edge to read or an edge to set.
    void apply_layout(WIDGET &widget) override;
    // 'offs', 'targ', 'gets', 'sets', and 'move', 'usea', 'usec' and 'shwf', each of which sets
    // its option whatever the value; then the base's keys.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    int16_t get_offset() const { return offset; }
    uint32_t get_target() const { return target; }
    const LAYOUT_FLAGS &get_take_side() const { return take_side; }
    const LAYOUT_FLAGS &get_set_side() const { return set_side; }
    uint32_t get_options() const { return options.get_value(); }

private:
    int16_t offset;
    uint32_t target = 0;
    LAYOUT_FLAGS take_side;
    LAYOUT_FLAGS set_side;
    FLAGS options;
};
