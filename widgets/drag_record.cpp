/*
 * Carries a drag from start to drop by posting events to the source and to the widget under the
 * pointer. start asks the source for leave and settles the picture; each move shifts that picture,
 * tells the source and compares the widget under the pointer with the remembered target to choose
 * between enter, exit and over. Source and target are plain pointers, so forget_widget must hear
 * of a widget's destruction before the record is used again.
 */
#include "widgets/drag_record.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/widget.h"

DRAG_RECORD::DRAG_RECORD(WIDGET *source, uint8_t modifiers, uint32_t buttons)
    : source(source), modifiers(modifiers), buttons(buttons)
{
}

DRAG_RECORD::~DRAG_RECORD() = default;

bool DRAG_RECORD::post_drag_event(WIDGET *widget, uint32_t type, POINT point)
{
    EVENT event(type, 0);
    event.set_value(record_key, TYPED_VALUE::construct_pointer(this));
    event.set_value(position_key, TYPED_VALUE::construct_coordinate(point));
    event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(modifiers));
    event.set_value(buttons_key, TYPED_VALUE::construct_unsigned_long(buttons));
    return widget->post_event(event);
}

bool DRAG_RECORD::start(POINT point)
{
    if (!source)
        return false;
    // Built here and not by post_drag_event because the source's answers are read back from it.
    EVENT event(start_type, 0);
    event.set_value(record_key, TYPED_VALUE::construct_pointer(this));
    event.set_value(position_key, TYPED_VALUE::construct_coordinate(point));
    event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(modifiers));
    event.set_value(buttons_key, TYPED_VALUE::construct_unsigned_long(buttons));
    source->post_event(event);
    // The source may have gone while it handled the start.
    if (!source)
        return false;
    if (event.has_property(allowed_key) && event.get_value(allowed_key).get_long() == 0)
        return false;
    if (auto *given = static_cast<IMAGE *>(event.get_pointer(image_key))) {
        image.reset(given);
    } else {
        image = std::make_unique<IMAGE>();
        source->draw_to_image(*image, true);
    }
    image_rectangle.width = image->get_width();
    image_rectangle.height = image->get_height();
    image->tint(COLOUR(picture_tint));
    return true;
}

void DRAG_RECORD::move(WIDGET *under, POINT point)
{
    if (image) {
        // Marks the old place before the rectangle moves and the new one after, so no trail is
        // left.
        invalidate_image();
        // Centres the picture on the pointer: 40 wide at x 100, it starts at 80.
        image_rectangle.left = static_cast<int16_t>(point.x - image_rectangle.width / 2);
        image_rectangle.top = static_cast<int16_t>(point.y - image_rectangle.height / 2);
        invalidate_image();
    }
    if (source)
        post_drag_event(source, drag_type, point);
    if (under != target) {
        if (target)
            target->send_event(exit_type);
        // Changed before the enter event is posted, so forget_widget can clear it if the widget is
        // destroyed while handling that event.
        target = under;
        if (target) {
            EVENT entered(enter_type, 0);
            entered.set_value(record_key, TYPED_VALUE::construct_pointer(this));
            target->post_event(entered);
        }
    } else if (target) {
        post_drag_event(target, over_type, point);
    }
}

bool DRAG_RECORD::drop(WIDGET *under, POINT point)
{
    if (under)
        post_drag_event(under, drop_type, point);
    return true;
}

void DRAG_RECORD::invalidate_image()
{
    if (!image)
        return;
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->add_dirty_rectangle(image_rectangle);
}

void DRAG_RECORD::draw_image(IMAGE_BASE &window_image)
{
    if (image)
        window_image.blend_image(image_rectangle.left, image_rectangle.top, *image, 255);
}

bool DRAG_RECORD::forget_widget(const WIDGET *widget)
{
    if (widget == target)
        target = nullptr;
    if (widget != source)
        return false;
    source = nullptr;
    return true;
}
