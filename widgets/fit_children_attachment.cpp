/*
 * Computes a container's new size from its children and applies it in one step. apply_layout picks
 * a measuring rule from the alignment bits, has measure walk the shown children once for each
 * named axis, and puts the result in place of the client length. The properties only store
 * settings, which take effect at the next apply_layout.
 */
#include "widgets/fit_children_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"

#include <algorithm>

namespace {

enum class MEASURE
{
    largest,
    sum,
    far_edge
};

// What the shown children need along one axis, each asked to size itself first.
int64_t measure(CONTAINER &container, bool vertical, MEASURE rule, int16_t gap, int16_t client_start)
{
    // Starting one gap below zero makes n children count n - 1 gaps: lengths 10 and 20 with gap 4
    // give -4 + 14 + 24 = 34. With no child shown, the sum and far-edge rules answer -gap.
    int64_t acc = rule == MEASURE::largest ? 0 : -int64_t(gap);
    for (int32_t i = 0; i < container.count_children(); ++i) {
        WIDGET *child = container.get_child(i);
        if (!child || !child->is_shown())
            continue;
        // Has to come before the position and size are read, since it may change them.
        child->request_own_layout();
        const int64_t start = vertical ? child->get_y() : child->get_x();
        const int64_t length = vertical ? child->get_height() : child->get_width();
        switch (rule) {
        case MEASURE::largest:
            acc = std::max(acc, length);
            break;
        case MEASURE::far_edge:
            // The offset of the child's last pixel from the client start: start 12, length 20 and
            // client start 10 give 21.
            acc = std::max(acc, start + length - 1 - client_start);
            break;
        case MEASURE::sum:
            acc += length + gap;
            break;
        }
    }
    return acc;
}

} // namespace

PERSISTENT *FIT_CHILDREN_ATTACHMENT::CLASS_INFO::create() const
{
    // No axis: a bare attachment changes nothing until its alignment names one.
    return new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(0), false, 4);
}

const PERSISTANT_CLASS_INFO &FIT_CHILDREN_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void FIT_CHILDREN_ATTACHMENT::apply_layout(WIDGET &widget)
{
    auto *container = dynamic_cast<CONTAINER *>(&widget);
    if (!container)
        return;
    RECTANGLE r = container->get_rectangle();
    RECTANGLE client;
    container->get_client_rectangle(client);
    const uint32_t mask = alignment.get_value();
    // "extend" wins when "fill" is set as well.
    const MEASURE rule = (mask & LAYOUT_FLAGS::extend) ? MEASURE::far_edge
                         : (mask & LAYOUT_FLAGS::fill) ? MEASURE::sum
                                                       : MEASURE::largest;
    if (alignment.names_horizontal()) {
        const int64_t acc = measure(*container, false, rule, gap, client.left);
        // Outer less client width is the frame, which is kept: outer 100, client 90, children 50
        // and border 4 give 64. The sum is made in 64 bits before layout_length narrows it.
        r.width = layout_length(int64_t(r.width) - client.width + acc + border);
    }
    if (alignment.names_vertical()) {
        const int64_t acc = measure(*container, true, rule, gap, client.top);
        r.height = layout_length(int64_t(r.height) - client.height + acc + border);
    }
    container->set_layout_rectangle(r);
}

bool FIT_CHILDREN_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case border_key:
        border = value.get_short();
        return true;
    case gap_key:
        gap = value.get_short();
        return true;
    case alignment_key:
        alignment.set_value(value);
        return true;
    default:
        return LAYOUT_ATTACHMENT::set_property(key, value);
    }
}

bool FIT_CHILDREN_ATTACHMENT::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case alignment_key:
        value = TYPED_VALUE::construct_unsigned_long(alignment.get_value());
        return true;
    case gap_key:
        value = TYPED_VALUE::construct_short(gap);
        return true;
    case border_key:
        value = TYPED_VALUE::construct_short(border);
        return true;
    default:
        return false;
    }
}
