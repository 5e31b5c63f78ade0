/*
 * Works out where a widget may lie by starting from the parent's whole client area and letting
 * each sibling cut it down. apply_layout hands the iterator to the parent, whose walk calls visit
 * for the siblings; each visit works on the area the one before left, so the order of the siblings
 * can change the outcome. The area that remains, less the inset, becomes the widget's layout
 * rectangle.
 */
#include "widgets/fill_space_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"

namespace {

constexpr uint32_t area_key = 0x61726374u; // 'arct'

// Two negative sides would multiply to a positive area; here they count as nothing.
int32_t area_of(int32_t width, int32_t height)
{
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

PERSISTENT *FILL_SPACE_ATTACHMENT::CLASS_INFO::create() const
{
    return new FILL_SPACE_ATTACHMENT(default_inset);
}

const PERSISTANT_CLASS_INFO &FILL_SPACE_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void FILL_SPACE_ATTACHMENT::apply_layout(WIDGET &widget)
{
    CONTAINER *parent = widget.get_parent_container();
    if (!parent)
        return;
    RECTANGLE client;
    parent->get_client_rectangle(client);
    FILL_SPACE_ITERATOR iterator(client, widget);
    parent->iterate(iterator, 0);
    const RECTANGLE &area = iterator.get_free_area();
    // The inset comes off both sides: with 4, an area 200 wide at left 0 gives left 4 and width
    // 192.
    widget.set_layout_rectangle(RECTANGLE(
        static_cast<int16_t>(area.left + inset), static_cast<int16_t>(area.top + inset),
        static_cast<int16_t>(area.width - 2 * inset), static_cast<int16_t>(area.height - 2 * inset)));
}

bool FILL_SPACE_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == inset_key) {
        inset = value.get_short();
        return true;
    }
    return LAYOUT_ATTACHMENT::set_property(key, value);
}

bool FILL_SPACE_ITERATOR::visit(WIDGET &sibling)
{
    // The widget's own rectangle must not count, or it would cut into its own space.
    if (!sibling.is_shown() || &sibling == &widget)
        return false;
    TYPED_VALUE answered;
    const RECTANGLE box =
        sibling.get_property(area_key, answered) ? answered.get_rectangle() : sibling.get_rectangle();
    const int32_t a_left = free_area.left;
    const int32_t a_top = free_area.top;
    const int32_t a_right = free_area.get_right();
    const int32_t a_bottom = free_area.get_bottom();
    // The comparisons are strict, so a box whose edge equals the area's edge still counts as
    // meeting it.
    if (box.get_right() < a_left || box.left > a_right || box.get_bottom() < a_top || box.top > a_bottom)
        return false;

    // The horizontal slabs overlap the sibling by two pixels at its edge; the vertical
    // ones touch it. Of equal areas the earlier slab wins.
    const int32_t right_x = box.get_right() - 1;
    // With the area's edges at 0 and 99 and a box from 0 to 29, right_x is 28 and the width 72,
    // against 2 for the left slab. The clamp matters when no slab has any area: the first one is
    // then kept, with width 0 rather than a negative one.
    const int32_t right_width = a_right - right_x + 1 > 0 ? a_right - right_x + 1 : 0;
    const int32_t left_width = box.left - a_left + 2;
    const int32_t below_y = box.get_bottom() + 1;
    const int32_t below_height = a_bottom - below_y + 1;
    const int32_t above_height = box.top - a_top;
    const struct
    {
        int32_t left, top, width, height;
    } slabs[] = {
        {right_x, a_top, right_width, free_area.height},
        {a_left, a_top, left_width, free_area.height},
        {a_left, below_y, free_area.width, below_height},
        {a_left, a_top, free_area.width, above_height},
    };
    int32_t best = 0;
    for (int32_t i = 1; i < 4; ++i)
        if (area_of(slabs[i].width, slabs[i].height) > area_of(slabs[best].width, slabs[best].height))
            best = i;
    free_area = RECTANGLE(static_cast<int16_t>(slabs[best].left), static_cast<int16_t>(slabs[best].top),
                          static_cast<int16_t>(slabs[best].width), static_cast<int16_t>(slabs[best].height));
    return false;
}
