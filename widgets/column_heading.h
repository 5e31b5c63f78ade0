// The heading of one table column: a labelled button showing the column's title whose
// click posts 'sort' with its column, rising to its table. The table tells it where it
// stands in its row ('fcol', 'lcol'), its column and how the table is sorted by it; the
// first sort column shows an arrow of its direction, a later one its rank as a number.
#pragma once

#include "foundation/class_info.h"
#include "widgets/icon_button.h"

#include <cstdint>

class COLUMN_HEADING : public LABELLED_BUTTON_WITH_ICON
{
public:
    static constexpr uint32_t class_code = 0x636F6865u;        // 'cohe'
    static constexpr uint32_t column_key = 0x636F6C20u;        // 'col '
    static constexpr uint32_t first_column_key = 0x66636F6Cu;  // 'fcol'
    static constexpr uint32_t last_column_key = 0x6C636F6Cu;   // 'lcol'
    static constexpr uint32_t sort_order_key = 0x7372746Fu;    // 'srto'
    static constexpr uint32_t ascending_key = 0x73727461u;     // 'srta'
    static constexpr uint32_t first_inset_key = 0x6663696Eu;   // 'fcin'
    static constexpr uint32_t last_inset_key = 0x6C63696Eu;    // 'lcin'
    static constexpr uint32_t sort_type = 0x736F7274u;         // 'sort'
    // Sort ranks with nothing to show.
    static constexpr int32_t unsorted = 10000;
    static constexpr int32_t unsortable = 100001;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(COLUMN_HEADING::class_code, widget_category, "COLUMN_HEADING") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Not sorted, so showing no mark.
    COLUMN_HEADING();

    // The face of its place in the row: first, inner or last.
    STATE_IMAGE_SET &get_default_state_images() const override;
    // The arrow of the direction.
    STATE_IMAGE_SET &get_icon_look() const override;
    void draw(IMAGE_BASE &image) override;
    // The arrow for the first sort column, the rank plus one for a later one.
    void draw_icon(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t get_column() const { return column; }
    int32_t get_place() const { return place; }
    int32_t get_sort_order() const { return sort_order; }
    bool is_ascending() const { return ascending; }

private:
    int32_t column = 0;
    // 0 first, 1 inner, 2 last.
    int32_t place = 1;
    int32_t sort_order = 10000;
    bool ascending = false;
};
