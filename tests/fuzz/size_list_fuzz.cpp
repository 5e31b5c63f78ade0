// The sizes a layout gives a line of children: the input read as the text of a size list,
// shared out over a handful of lengths, and used to stack the children of a box.
//
// Beyond not crashing: every entry keeps within the widgets' 16-bit range and the totals
// match the entries; a distribution hands out no negative length, a fixed entry gets
// itself and the shares no more than the free length and a pixel each; no child of the
// stacked box ends with a negative height.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    // Sixteen thousand entries are more than any line holds; the cap keeps a run quick.
    if (size > 65536)
        return 0;
    const RAW_STRING text(std::string(reinterpret_cast<const char *>(data), size).c_str());

    SIZE_LIST list;
    list.read_sizes(text);
    int64_t fixed = 0;
    int64_t shares = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const int32_t requested = list.get(i)->requested;
        fuzz::check(requested >= -SIZE_LIST::largest_size && requested <= SIZE_LIST::largest_size,
                    "an entry keeps to the 16-bit range");
        (requested < 0 ? shares : fixed) += requested < 0 ? -int64_t(requested) : requested;
    }
    fuzz::check(fixed == list.get_fixed_total() && shares == list.get_share_total(), "the totals match");

    for (int32_t available : {0, 1, 99, 800, 32767, -5, INT32_MAX, INT32_MIN}) {
        if (!list.distribute(available))
            continue;
        const int64_t free = int64_t(available) - list.get_fixed_total();
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const SIZE_INFO &entry = *list.get(i);
            fuzz::check(entry.given >= 0, "no negative length");
            if (entry.requested > 0)
                fuzz::check(entry.given == entry.requested, "a fixed entry gets itself");
            else
                fuzz::check(entry.given <= free + 1, "a share is at most the free length");
        }
    }

    GROUP_BOX box;
    box.set_rectangle(RECTANGLE(0, 0, 300, 400));
    for (int32_t i = 0; i < 6; ++i)
        box.add_child(new GROUP_BOX, false, -1);
    auto *stack = new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top), 4, 4);
    stack->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_string(text));
    box.attach(stack, true);
    EVENT layout(WIDGET::layout_type, 5);
    layout.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(WIDGET_FLAGS::visible));
    box.post_event(layout);
    for (int32_t i = 0; i < box.count_children(); ++i)
        fuzz::check(box.get_child(i)->get_height() >= 0, "no child is given a negative height");
    return 0;
}
