#include "widgets/column_heading.h"

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

namespace {

// Without heading pictures in the skin a heading is a light face with a darker line
// below, so that the heading row reads apart from the rows.
constexpr uint32_t plain_face_colour = 0xFFD8DCE4u;
constexpr uint32_t plain_line_colour = 0xFF8890A0u;

struct HEADING_LOOKS
{
    STATE_IMAGE_SET first{RAW_STRING("table/heading/first"), true, false, true};
    STATE_IMAGE_SET normal{RAW_STRING("table/heading/normal"), true, false, true};
    STATE_IMAGE_SET last{RAW_STRING("table/heading/last"), true, false, true};
    STATE_IMAGE_SET ascending{RAW_STRING("icons/sort_ascending"), false, true, true};
    STATE_IMAGE_SET descending{RAW_STRING("icons/sort_descending"), false, true, true};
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
    LABELLED_BUTTON::set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&sort));
    LABELLED_BUTTON_WITH_ICON::set_property(icon_shown_key, TYPED_VALUE::construct_bool(false));
}

STATE_IMAGE_SET &COLUMN_HEADING::get_icon_look() const
{
    STATE_IMAGE_SET &look = ascending ? looks().ascending : looks().descending;
    look.ensure_loaded();
    return look;
}

void COLUMN_HEADING::draw_icon(IMAGE_BASE &image)
{
    if (sort_order == 0) {
        LABELLED_BUTTON_WITH_ICON::draw_icon(image);
        return;
    }
    RECTANGLE label;
    get_label_rectangle(label);
    const int16_t width = get_icon_width();
    const int16_t height = get_icon_height();
    const RECTANGLE box(int16_t(label.left + label.width - width), int16_t(label.top + label.height / 2 - height / 2),
                        width, height);
    FONT_SPEC font;
    font.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::small));
    RAW_STRING digits;
    digits.format("%lld", static_cast<long long>(sort_order) + 1);
    STRING(digits).draw(&image, box, TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre), font, nullptr, nullptr, nullptr);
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
    LABELLED_BUTTON_WITH_ICON::draw(image);
}

bool COLUMN_HEADING::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case column_key:
        column = value.get_long();
        if (const EVENT *click = get_click_event()) {
            EVENT changed(click->get_type(), *click, click->get_flags());
            changed.set_value(column_key, TYPED_VALUE::construct_long(column));
            LABELLED_BUTTON_WITH_ICON::set_property(WIDGET::click_event_key,
                                                    TYPED_VALUE::construct_pointer(&changed));
        }
        return true;
    // Any value places the heading.
    case first_column_key:
        if (place != 0) {
            place = 0;
            invalidate();
        }
        return true;
    case last_column_key:
        if (place != 2) {
            place = 2;
            invalidate();
        }
        return true;
    case sort_order_key: {
        const int32_t rank = value.get_long();
        if (rank != sort_order) {
            sort_order = rank;
            const bool shown = rank != unsorted && rank != unsortable;
            LABELLED_BUTTON_WITH_ICON::set_property(icon_shown_key, TYPED_VALUE::construct_bool(shown));
            invalidate();
        }
        return true;
    }
    case ascending_key: {
        const bool up = value.get_bool();
        if (up != ascending) {
            ascending = up;
            invalidate();
        }
        return true;
    }
    default:
        return LABELLED_BUTTON_WITH_ICON::set_property(key, value);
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
        return LABELLED_BUTTON_WITH_ICON::get_property(key, value);
    }
}

namespace {

const CLASS_INFO_ENTRY entered_column_heading(class_entry_kinds::widgets,
                                              &COLUMN_HEADING::get_static_class_info);

} // namespace
