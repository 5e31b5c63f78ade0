/*
 * Switches a plain box between a frame from skin pictures and an outline drawn by code, on one
 * flag read from the look at 'init'. The look, both client-rectangle methods and draw follow that
 * flag, so they have to change together.
 */
#include "widgets/bordered_box.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/composite_image.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include <cmath>

PERSISTENT *BORDERED_BOX::CLASS_INFO::create() const
{
    return new BORDERED_BOX;
}

const PERSISTANT_CLASS_INFO &BORDERED_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &BORDERED_BOX::get_bordered_look()
{
    static STATE_IMAGE_SET *look = new STATE_IMAGE_SET(RAW_STRING("boxes/bordered"), false, false, false);
    return *look;
}

bool BORDERED_BOX::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        // The key is read before the base class handles 'init', so anything that asks for the
        // client rectangle meanwhile gets the right inset.
        get_bordered_look().ensure_loaded();
        TYPED_VALUE value;
        coded_border = get_look().get_image_property(WIDGET_FLAGS::enabled, coded_key, value) && value.get_bool();
    }
    return PLAIN_BOX::handle_event(type, event);
}

STATE_IMAGE_SET &BORDERED_BOX::default_look() const
{
    return coded_border ? PLAIN_BOX::default_look() : get_bordered_look();
}

void BORDERED_BOX::get_client_rectangle(RECTANGLE &out) const
{
    PLAIN_BOX::get_client_rectangle(out);
    // A plain client area of 100 by 60 at 0,0 becomes 92 by 52 at 4,4. set_client_rectangle must
    // undo exactly this.
    if (coded_border)
        out = RECTANGLE(int16_t(out.left + coded_inset), int16_t(out.top + coded_inset),
                        int16_t(out.width - 2 * coded_inset), int16_t(out.height - 2 * coded_inset));
}

void BORDERED_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    RECTANGLE r = rectangle;
    if (coded_border)
        r = RECTANGLE(int16_t(r.left - coded_inset), int16_t(r.top - coded_inset), int16_t(r.width + 2 * coded_inset),
                      int16_t(r.height + 2 * coded_inset));
    PLAIN_BOX::set_client_rectangle(r);
}

void BORDERED_BOX::draw(IMAGE_BASE &image)
{
    PLAIN_BOX::draw(image);
    if (coded_border)
        draw_coded_border(image);
}

void BORDERED_BOX::draw_coded_border(IMAGE_BASE &image)
{
    RECTANGLE r;
    PLAIN_BOX::get_client_rectangle(r);
    // For a client area 100 pixels wide, the dark outline covers columns 2 to 97 and the light one
    // 3 to 98, so both stay clear of the children, which lie in columns 4 to 95.
    r = RECTANGLE(int16_t(r.left + 2), int16_t(r.top + 2), int16_t(r.width - 4), int16_t(r.height - 4));
    const COMPOSITE_IMAGE &face = get_look().image_for(WIDGET_FLAGS::enabled);
    // The fraction is cut, not rounded: an opacity of 0.5 gives 127.
    const uint8_t alpha = uint8_t(uint32_t(COMPOSITE_IMAGE::clamp_opacity(face.opacity) * 255.0) & 0xFFu);
    image.draw_rectangle(r, 1, COLOUR::adjust_lightness(face.colour, -10, false), alpha);
    r.left = int16_t(r.left + 1);
    r.top = int16_t(r.top + 1);
    image.draw_rectangle(r, 1, COLOUR::adjust_lightness(face.colour, 10, false), alpha);
}
