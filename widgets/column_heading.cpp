#include "widgets/column_heading.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t click_event_key = 0x636C6B65u; // 'clke'

// Without heading pictures in the skin a heading is a light face with a darker line
// below, so that the heading row reads apart from the rows.
constexpr uint32_t plain_face_colour = 0xFFD8DCE4u;
constexpr uint32_t plain_line_colour = 0xFF8890A0u;

struct HEADING_LOOKS
{
    STATE_IMAGE_SET first{RAW_STRING("table/heading/first"), true, false, false};
    STATE_IMAGE_SET normal{RAW_STRING("table/heading/normal"), true, false, false};
    STATE_IMAGE_SET last{RAW_STRING("table/heading/last"), true, false, false};
};

HEADING_LOOKS &looks()
{
    static HEADING_LOOKS *shared = new HEADING_LOOKS;
    return *shared;
}

} // namespace

PERSISTENT *COLUMN_HEADING::CLASS_INFO::create() const
{
    return new COLUMN_HEADING;
}

const PERSISTANT_CLASS_INFO &COLUMN_HEADING::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

COLUMN_HEADING::COLUMN_HEADING()
{
    // A bare 'sort' with no target: posted to the heading, it rises to the table.
    EVENT sort(sort_type);
    LABELLED_BUTTON::set_property(click_event_key, TYPED_VALUE::construct_pointer(&sort));
}

STATE_IMAGE_SET &COLUMN_HEADING::get_default_state_images() const
{
    if (place == 0)
        return looks().first;
    return place == 2 ? looks().last : looks().normal;
}

void COLUMN_HEADING::draw(IMAGE_BASE &image)
{
    STATE_IMAGE_SET &face = get_state_images();
    if (face.image_for(get_flags().get_value()).mode == COMPOSITE_IMAGE::nothing) {
        const RECTANGLE box = get_rectangle();
        image.fill_rectangle(box, COLOUR(plain_face_colour), 255);
        image.fill_rectangle(RECTANGLE(box.left, int16_t(box.top + box.height - 1), box.width, 1),
                             COLOUR(plain_line_colour), 255);
    }
    LABELLED_BUTTON::draw(image);
}

bool COLUMN_HEADING::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case column_key:
        column = value.get_long();
        if (const EVENT *click = get_click_event()) {
            EVENT changed(click->get_type(), *click, click->get_flags());
            changed.set_value(column_key, TYPED_VALUE::construct_long(column));
            LABELLED_BUTTON::set_property(click_event_key, TYPED_VALUE::construct_pointer(&changed));
        }
        return true;
    case first_column_key:
        if (value.get_bool())
            place = 0;
        invalidate();
        return true;
    case last_column_key:
        if (value.get_bool())
            place = 2;
        invalidate();
        return true;
    case sort_order_key:
        sort_order = value.get_long();
        invalidate();
        return true;
    case ascending_key:
        ascending = value.get_bool();
        invalidate();
        return true;
    default:
        return LABELLED_BUTTON::set_property(key, value);
    }
}

bool COLUMN_HEADING::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case column_key:
        value = TYPED_VALUE::construct_long(column);
        return true;
    case sort_order_key:
        value = TYPED_VALUE::construct_long(sort_order);
        return true;
    case ascending_key:
        value = TYPED_VALUE::construct_bool(ascending);
        return true;
    case first_inset_key:
        value = TYPED_VALUE::construct_long(looks().first.get_borders(WIDGET_FLAGS::enabled).left);
        return true;
    case last_inset_key:
        value = TYPED_VALUE::construct_long(looks().last.get_borders(WIDGET_FLAGS::enabled).right);
        return true;
    default:
        return LABELLED_BUTTON::get_property(key, value);
    }
}
