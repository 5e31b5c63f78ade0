// The base of the attachments that place and size widgets: on 'layo' it applies its rule
// to the widget it is attached to or, with 'laye' set, to each shown child of it. It
// never consumes the event, so the next attachment, the widget and its children all see
// the same pass.
#pragma once

#include "widgets/attachment.h"

#include <cstdint>

class WIDGET;

// Layout arithmetic is worked in 64 bits, since sizes, gaps and margins come from layout
// text, and held to a widget's 16-bit fields on the way back: a length stops at 0, a
// place keeps within the signed range.
int16_t layout_length(int64_t value);
int16_t layout_coordinate(int64_t value);

class LAYOUT_ATTACHMENT : public ATTACHMENT
{
public:
    static constexpr uint32_t each_child_key = 0x6C617965u; // 'laye'

    LAYOUT_ATTACHMENT() = default;
    explicit LAYOUT_ATTACHMENT(bool for_each_child) : for_each_child(for_each_child) {}

    // Applies the rule on 'layo' to the widget 'evat' names; false always.
    bool handle_event(uint32_t type, EVENT &event) override;
    // The kind's rule for one widget; nothing here.
    virtual void apply_layout(WIDGET &widget) {}

    // 'laye' (a boolean) and nothing else.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override { return false; }

    bool is_for_each_child() const { return for_each_child; }

private:
    bool for_each_child = false;
};
