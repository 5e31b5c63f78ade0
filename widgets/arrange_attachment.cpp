/*
 * Sets out a container's shown children inside its client rectangle, as one line or as rows that
 * wrap. The line kind first settles the lengths, from a size list, by equal shares or from the
 * children themselves; then it picks where the line starts, and only then places the children,
 * since the start can depend on their total. The wrapping kind places children as it meets them
 * and, when rows are centred, moves each row again once its width is known. Sums run in 64 bits
 * and are narrowed when a rectangle or property is set.
 */
#include "widgets/arrange_attachment.h"

#include "foundation/typed_value.h"
#include "widgets/container.h"

#include <algorithm>

namespace {

// One axis of a rectangle: where it starts and how long it is.
struct AXIS
{
    bool vertical;

    int16_t start(const RECTANGLE &r) const { return vertical ? r.top : r.left; }
    int16_t length(const RECTANGLE &r) const { return vertical ? r.height : r.width; }
    int16_t length(const WIDGET &w) const { return vertical ? w.get_height() : w.get_width(); }
    void place(RECTANGLE &r, int64_t start, int64_t length) const
    {
        (vertical ? r.top : r.left) = layout_coordinate(start);
        (vertical ? r.height : r.width) = layout_length(length);
    }
    // The widget's own length set as a layout sets it, by its property.
    void set_length(WIDGET &w, int64_t length) const
    {
        w.set_property(vertical ? WIDGET::height_key : WIDGET::width_key,
                       TYPED_VALUE::construct_short(layout_length(length)));
    }
};

int32_t count_shown(const CONTAINER &container, int32_t up_to)
{
    int32_t shown = 0;
    for (int32_t i = 0; i < up_to; ++i)
        if (const WIDGET *child = container.get_child(i); child && child->is_shown())
            ++shown;
    return shown;
}

// Children placed again from x along the row, each at its own size.
void place_row(CONTAINER &container, int32_t first, int32_t end, int64_t x, int64_t row_top, int16_t gap)
{
    // The range stops before end. Each step repeats the advance of the first placing, width plus
    // gap, so the row keeps its spacing and only shifts.
    for (int32_t j = first; j < end; ++j) {
        WIDGET *child = container.get_child(j);
        if (!child || !child->is_shown())
            continue;
        RECTANGLE r = child->get_rectangle();
        r.left = layout_coordinate(x);
        r.top = layout_coordinate(row_top);
        child->set_layout_rectangle(r);
        x += child->get_width() + int64_t(gap);
    }
}

// Half the room left at the row's end, rounded down.
int64_t half_room(int64_t x_last, int64_t x)
{
    // x already stands one gap past the row's last child, so that gap counts as used. With x_last
    // 199 and x 112 the row moves right by 43. A row that overran gives a negative half, which the
    // callers ignore.
    return (x_last - x) >> 1;
}

// The keys both arrangers read: 'algn', 'gap ' and 'offs'. False for any other key.
bool set_spacing_property(uint32_t key, const TYPED_VALUE &value, LAYOUT_FLAGS &alignment, int16_t &gap,
                          int16_t &margin)
{
    switch (key) {
    case ARRANGE_LINE_ATTACHMENT::alignment_key:
        alignment.set_value(value);
        return true;
    case ARRANGE_LINE_ATTACHMENT::gap_key:
        gap = value.get_short();
        return true;
    case ARRANGE_LINE_ATTACHMENT::margin_key:
        margin = value.get_short();
        return true;
    default:
        return false;
    }
}

} // namespace

PERSISTENT *ARRANGE_VERTICAL_ATTACHMENT::CLASS_INFO::create() const
{
    // These settings, top alignment with gap and margin of 4, hold until set_property replaces
    // them.
    return new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top), 4, 4);
}

const PERSISTANT_CLASS_INFO &ARRANGE_VERTICAL_ATTACHMENT::get_static_class_info()
{
    // Made on the first call and never deleted, so the returned reference stays good until the
    // program ends.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *ARRANGE_HORIZONTAL_ATTACHMENT::CLASS_INFO::create() const
{
    return new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left), 4, 4);
}

const PERSISTANT_CLASS_INFO &ARRANGE_HORIZONTAL_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *ARRANGE_ITEMS_ATTACHMENT::CLASS_INFO::create() const
{
    return new ARRANGE_ITEMS_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left), 4, 4);
}

const PERSISTANT_CLASS_INFO &ARRANGE_ITEMS_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void ARRANGE_LINE_ATTACHMENT::apply_layout(WIDGET &widget)
{
    auto *container = dynamic_cast<CONTAINER *>(&widget);
    if (!container)
        return;
    const AXIS axis{vertical};
    RECTANGLE client;
    container->get_client_rectangle(client);
    const int64_t client_start = axis.start(client);
    const int64_t client_length = axis.length(client);
    int32_t n = container->count_children();

    const bool by_sizes = sizes.get_count() > 0;
    const bool fill = !by_sizes && (alignment.get_value() & LAYOUT_FLAGS::fill);
    int64_t used_margin = margin;
    int64_t total = 0;
    int64_t leftover = 0;
    int32_t shown = 0;
    if (by_sizes) {
        // Children beyond the end of the list are neither sized nor placed. Hidden ones within it
        // still use up an entry and a gap in the sharing, though the placing pass skips them.
        n = std::min<int32_t>(n, sizes.get_count());
        const int64_t available = client_length - 2 * int64_t(margin) - (int64_t(n) - 1) * gap;
        sizes.distribute(static_cast<int32_t>(std::clamp<int64_t>(available, INT32_MIN, INT32_MAX)));
        for (int32_t i = 0; i < n; ++i)
            if (WIDGET *child = container->get_child(i))
                axis.set_length(*child, sizes.get_given(i));
        shown = count_shown(*container, n);
    } else if (fill) {
        shown = count_shown(*container, n);
        // Three shown children in a client of 102, with margin and gap 4, have 102 - 8 - 8 = 86 to
        // share. Each gets 28, and half of the 2 left over moves the start from 4 to 5, which
        // keeps the line centred.
        const int64_t available = client_length - 2 * int64_t(margin) - (int64_t(shown) - 1) * gap;
        // A client smaller than its margins and gaps leaves the children no length at all.
        const int64_t per = shown > 0 ? std::max<int64_t>(available / shown, 0) : 0;
        for (int32_t i = 0; i < n; ++i)
            if (WIDGET *child = container->get_child(i); child && child->is_shown())
                axis.set_length(*child, per);
        if (shown > 0 && available > per * shown)
            used_margin += (available - per * shown) / 2;
    } else {
        for (int32_t i = 0; i < n; ++i) {
            WIDGET *child = container->get_child(i);
            if (!child || !child->is_shown())
                continue;
            // Asked for before the length is read, so that a size the child takes in its own
            // layout is counted in the total.
            child->request_own_layout();
            total += axis.length(*child);
            ++shown;
        }
        total += (int64_t(shown) - 1) * gap;
        // A client of 200 with margin and gap 4 and three children of 50 gives a total of 158 and
        // a leftover of 34. The leftover is negative when the children do not fit, and an extended
        // child is then shortened by it.
        leftover = client_length - 2 * int64_t(margin) - total;
    }

    // Where the line starts and which shown child takes the leftover length. A size list
    // knows no total, so it starts at the first margin whatever the alignment, and a
    // filled line has no length left over to extend by.
    const uint32_t start_side = vertical ? LAYOUT_FLAGS::top : LAYOUT_FLAGS::left;
    const uint32_t end_side = vertical ? LAYOUT_FLAGS::bottom : LAYOUT_FLAGS::right;
    // The sides below are compared with the whole remaining value, not bit by bit. A value equal
    // to none of them leaves the line at the client's very edge, without the margin.
    const uint32_t placing = alignment.get_value() & ~LAYOUT_FLAGS::extend;
    const bool extend = (alignment.get_value() & LAYOUT_FLAGS::extend) && !by_sizes && !fill;
    int64_t position = client_start;
    int32_t extended = -1;
    if (placing == start_side || placing == LAYOUT_FLAGS::fill) {
        position = client_start + used_margin;
        if (extend)
            extended = shown - 1;
    } else if (placing == end_side) {
        if (by_sizes || extend) {
            position = client_start + used_margin;
            if (extend)
                extended = 0;
        } else {
            // In the example of 200 and 158 the line starts at 38 and ends at 196, one margin
            // short of the client's end.
            position = client_start + client_length - used_margin - total;
        }
    } else if (placing == LAYOUT_FLAGS::middle) {
        if (by_sizes || extend) {
            position = client_start + used_margin;
            if (extend)
                extended = shown / 2;
        } else {
            // The margin plays no part here: 200 and 158 give a start of 21. A line longer than
            // the client sticks out about equally at both ends.
            position = client_start + client_length / 2 - total / 2;
        }
    }

    // Counts shown children only, as extended does; an extended of -1 therefore matches no child.
    int32_t k = 0;
    for (int32_t i = 0; i < n; ++i) {
        WIDGET *child = container->get_child(i);
        if (!child || !child->is_shown())
            continue;
        RECTANGLE r = child->get_rectangle();
        // Read back from the child's rectangle, which in the first two modes relies on the length
        // property having been set above.
        int64_t length = axis.length(r);
        if (k == extended)
            length += leftover;
        axis.place(r, position, length);
        child->set_layout_rectangle(r);
        // Advances by the length the rectangle now holds, not the one asked for, so the next child
        // follows what was really stored.
        position += gap + int64_t(axis.length(r));
        ++k;
    }
}

bool ARRANGE_LINE_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case sizes_key:
        // Once the list has an entry, apply_layout shares by sizes and no longer fills or extends.
        sizes.read_sizes(value.get_string());
        return true;
    default:
        return set_spacing_property(key, value, alignment, gap, margin) ||
               LAYOUT_ATTACHMENT::set_property(key, value);
    }
}

void ARRANGE_ITEMS_ATTACHMENT::apply_layout(WIDGET &widget)
{
    auto *container = dynamic_cast<CONTAINER *>(&widget);
    if (!container)
        return;
    RECTANGLE client;
    container->get_client_rectangle(client);
    // Tested as a bit, unlike in the line kind, so middle works here beside other flags. Without
    // it rows stay at the left margin.
    const bool centred = alignment.get_value() & LAYOUT_FLAGS::middle;
    const int64_t x_start = int64_t(client.left) + margin;
    // The last column itself: for a client at 0 of width 200 it is 199. From x 4 a child 195 wide
    // still fits, and one of 196 starts a new row.
    const int64_t x_last = int64_t(client.left) + client.width - 1;
    int64_t row_top = int64_t(client.top) + margin;
    int64_t x = x_start;
    int64_t row_height = 0;
    int32_t row_first = 0;
    const int32_t n = container->count_children();
    for (int32_t i = 0; i < n; ++i) {
        WIDGET *child = container->get_child(i);
        if (!child || !child->is_shown())
            continue;
        TYPED_VALUE fold;
        // Any 'folb' the child holds breaks the row, whatever its value.
        if (x + child->get_width() > x_last || child->get_property(fold_before_key, fold)) {
            const int64_t half = half_room(x_last, x);
            if (centred && half > 0)
                place_row(*container, row_first, i, x_start + half, row_top, gap);
            // Moved down only after centring, which needs the closing row's own top. The step is
            // the tallest child of that row plus the gap, or the gap alone if the row was still
            // empty.
            row_top += gap + row_height;
            row_height = 0;
            x = x_start;
            row_first = i;
        }
        RECTANGLE r = child->get_rectangle();
        r.left = layout_coordinate(x);
        r.top = layout_coordinate(row_top);
        child->set_layout_rectangle(r);
        x += child->get_width() + int64_t(gap);
        row_height = std::max<int64_t>(row_height, child->get_height());
    }
    // No later child closes the last row, so it is centred here.
    const int64_t half = half_room(x_last, x);
    if (centred && half > 0)
        place_row(*container, row_first, n, x_start + half, row_top, gap);
}

bool ARRANGE_ITEMS_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    return set_spacing_property(key, value, alignment, gap, margin) ||
           LAYOUT_ATTACHMENT::set_property(key, value);
}
