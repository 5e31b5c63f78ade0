// Table cells that sort by a value of their own beside the text they show: a sortable cell
// keeps a sort value that its kind derives from what it is given and answers it as 'srto';
// the number cell's is its value read as a number, so a column of numbers sorts
// numerically.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"

#include <cstdint>

class SORTABLE_CELL : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t sort_order_key = 0x7372746Fu; // 'srto'

    // The skin's "number" look.
    STATE_IMAGE_SET &get_default_state_images() const override;
    virtual int32_t sort_value_of(const TYPED_VALUE &value) const = 0;
    // 'valu' sets the sort value, then, as every key, the label.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t get_sort_value() const { return sort_value; }

private:
    int32_t sort_value = 0;
};

class NUMBER_CELL : public SORTABLE_CELL
{
public:
    static constexpr uint32_t class_code = 0x6E63656Cu; // 'ncel'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(NUMBER_CELL::class_code, widget_category, "NUMBER_CELL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The value as a signed 32-bit number, a text read as one.
    int32_t sort_value_of(const TYPED_VALUE &value) const override;
};
