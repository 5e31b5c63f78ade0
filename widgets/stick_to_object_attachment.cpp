#include "widgets/stick_to_object_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"

namespace {

// The first side bit in the order top, bottom, left, right; 0 for none.
uint32_t first_side(const LAYOUT_FLAGS &flags)
{
    for (uint32_t side : {LAYOUT_FLAGS::top, LAYOUT_FLAGS::bottom, LAYOUT_FLAGS::left, LAYOUT_FLAGS::right})
        if (flags.get_value() & side)
            return side;
    return 0;
}

} // namespace

PERSISTENT *STICK_TO_OBJECT_ATTACHMENT::CLASS_INFO::create() const
{
    return new STICK_TO_OBJECT_ATTACHMENT(false, 0);
}

const PERSISTANT_CLASS_INFO &STICK_TO_OBJECT_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void STICK_TO_OBJECT_ATTACHMENT::apply_layout(WIDGET &widget)
{
    if (target == 0)
        return;
    CONTAINER *parent = widget.get_parent_container();
    if (!parent)
        return;
    WIDGET *reference = parent->find_child(target);
    if (!reference || ((options.get_value() & while_shown_option) && !reference->is_shown()))
        return;
    // Without an edge to read there is nothing to line up with.
    const uint32_t taken = first_side(take_side);
    const uint32_t set = first_side(set_side);
    if (taken == 0 || set == 0)
        return;

    RECTANGLE t = reference->get_rectangle();
    TYPED_VALUE area;
    if (options.get_value() & area_option) {
        // A reference that answers no area stands by its own rectangle.
        if (reference->get_property(area_key, area) && area.get_type() == TYPED_VALUE::type_rectangle)
            t = area.get_rectangle();
    } else if (options.get_value() & client_option) {
        reference->get_client_rectangle(t);
    }
    int64_t a = 0;
    switch (taken) {
    case LAYOUT_FLAGS::top:
        a = t.top;
        break;
    case LAYOUT_FLAGS::bottom:
        a = int64_t(t.top) + t.height - 1;
        break;
    case LAYOUT_FLAGS::left:
        a = t.left;
        break;
    default:
        a = int64_t(t.left) + t.width - 1;
        break;
    }
    const int64_t v = a + offset;
    RECTANGLE r = widget.get_rectangle();
    if (options.get_value() & move_option) {
        switch (set) {
        case LAYOUT_FLAGS::top:
            r.top = layout_coordinate(v);
            break;
        case LAYOUT_FLAGS::bottom:
            r.top = layout_coordinate(v - r.height + 1);
            break;
        case LAYOUT_FLAGS::left:
            r.left = layout_coordinate(v);
            break;
        default:
            r.left = layout_coordinate(v - r.width + 1);
            break;
        }
    } else {
        // The edge moves and the opposite edge stays; a length runs out at 0.
        switch (set) {
        case LAYOUT_FLAGS::top: {
            const int64_t d = v - r.top;
            r.top = layout_coordinate(v);
            r.height = r.height > d ? layout_length(r.height - d) : 0;
            break;
        }
        case LAYOUT_FLAGS::bottom:
            r.height = layout_length(v - r.top + 1);
            break;
        case LAYOUT_FLAGS::left: {
            const int64_t d = v - r.left;
            r.left = layout_coordinate(v);
            r.width = r.width > d ? layout_length(r.width - d) : 0;
            break;
        }
        default:
            r.width = layout_length(v - r.left + 1);
            break;
        }
    }
    widget.set_layout_rectangle(r);
}

bool STICK_TO_OBJECT_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case offset_key:
        offset = value.get_short();
        return true;
    case target_key:
        target = value.get_unsigned_long();
        return true;
    case take_side_key:
        take_side.set_value(value);
        return true;
    case set_side_key:
        set_side.set_value(value);
        return true;
    case move_key:
        options.set_value(options.get_value() | move_option);
        return true;
    case use_area_key:
        options.set_value(options.get_value() | area_option);
        return true;
    case use_client_key:
        options.set_value(options.get_value() | client_option);
        return true;
    case while_shown_key:
        options.set_value(options.get_value() | while_shown_option);
        return true;
    default:
        return LAYOUT_ATTACHMENT::set_property(key, value);
    }
}
