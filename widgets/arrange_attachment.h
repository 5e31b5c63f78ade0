// Layout attachments that arrange every child of a container: stacked top to bottom, lined
// up left to right, or flowed like words into rows that wrap. Attached to the container
// (or, with 'laye', to a widget whose shown children are the containers arranged).
#pragma once

#include "foundation/class_info.h"
#include "widgets/layout_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/size_list.h"

#include <cstdint>

// The rule the stacked and the lined-up kinds share, on one axis or the other. A line
// shares its length by a size list when it has one, fills it evenly with "fill", and
// otherwise gives each child its own size and places the line by the alignment.
class ARRANGE_LINE_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t alignment_key = 0x616C676Eu; // 'algn'
    static constexpr uint32_t sizes_key = 0x6C61796Fu;     // 'layo'
    static constexpr uint32_t gap_key = 0x67617020u;       // 'gap '
    static constexpr uint32_t margin_key = 0x6F666673u;    // 'offs'

    ARRANGE_LINE_ATTACHMENT(bool vertical, const LAYOUT_FLAGS &alignment, int16_t gap, int16_t margin)
        : vertical(vertical), alignment(alignment), gap(gap), margin(margin)
    {
    }

    // Nothing for a widget that is no container.
    void apply_layout(WIDGET &widget) override;
    // 'algn', 'layo' (more sizes read from a text), 'gap ' and 'offs', then the base's.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const LAYOUT_FLAGS &get_alignment() const { return alignment; }
    int16_t get_gap() const { return gap; }
    int16_t get_margin() const { return margin; }
    const SIZE_LIST &get_sizes() const { return sizes; }

private:
    bool vertical;
    LAYOUT_FLAGS alignment;
    SIZE_LIST sizes;
    int16_t gap;
    int16_t margin;
};

class ARRANGE_VERTICAL_ATTACHMENT : public ARRANGE_LINE_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x61727665u; // 'arve'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(ARRANGE_VERTICAL_ATTACHMENT::class_code, attachment_category,
                                    "ARRANGE_VERTICAL_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    ARRANGE_VERTICAL_ATTACHMENT(const LAYOUT_FLAGS &alignment, int16_t gap, int16_t margin)
        : ARRANGE_LINE_ATTACHMENT(true, alignment, gap, margin)
    {
    }
};

class ARRANGE_HORIZONTAL_ATTACHMENT : public ARRANGE_LINE_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x6172687Au; // 'arhz'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(ARRANGE_HORIZONTAL_ATTACHMENT::class_code, attachment_category,
                                    "ARRANGE_HORIZONTAL_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    ARRANGE_HORIZONTAL_ATTACHMENT(const LAYOUT_FLAGS &alignment, int16_t gap, int16_t margin)
        : ARRANGE_LINE_ATTACHMENT(false, alignment, gap, margin)
    {
    }
};

// Rows of children at their own sizes, a new row where the next child would pass the
// client's last column or carries 'folb'; "middle" centres each row across. The margin
// is kept at the left and the top only.
class ARRANGE_ITEMS_ATTACHMENT : public LAYOUT_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x61726974u; // 'arit'
    static constexpr uint32_t alignment_key = ARRANGE_LINE_ATTACHMENT::alignment_key;
    static constexpr uint32_t gap_key = ARRANGE_LINE_ATTACHMENT::gap_key;
    static constexpr uint32_t margin_key = ARRANGE_LINE_ATTACHMENT::margin_key;
    static constexpr uint32_t fold_before_key = 0x666F6C62u; // 'folb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(ARRANGE_ITEMS_ATTACHMENT::class_code, attachment_category,
                                    "ARRANGE_ITEMS_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    ARRANGE_ITEMS_ATTACHMENT(const LAYOUT_FLAGS &alignment, int16_t gap, int16_t margin)
        : alignment(alignment), gap(gap), margin(margin)
    {
    }

    // Nothing for a widget that is no container.
    void apply_layout(WIDGET &widget) override;
    // 'algn', 'gap ' and 'offs', then the base's.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const LAYOUT_FLAGS &get_alignment() const { return alignment; }
    int16_t get_gap() const { return gap; }
    int16_t get_margin() const { return margin; }

private:
    LAYOUT_FLAGS alignment;
    int16_t gap;
    int16_t margin;
};
