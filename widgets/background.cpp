/*
 * Paints its rectangle with a picture got for its exact size, or with the skin's plain background
 * colour when there is no picture to show. An update event copies the current screen's picture
 * name into the file property, which only marks the picture stale; the next draw fetches it. A
 * change of size marks it stale too. The picture resource is held until it is replaced or the
 * widget is destroyed.
 */
#include "widgets/background.h"

#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/composite_image.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t all_key = 0x616C6C67u; // 'allg'

} // namespace

PERSISTENT *BACKGROUND::CLASS_INFO::create() const
{
    return new BACKGROUND;
}

const PERSISTANT_CLASS_INFO &BACKGROUND::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BACKGROUND::BACKGROUND()
{
    register_for_updates();
}

BACKGROUND::~BACKGROUND()
{
    if (picture)
        picture->release();
}

bool BACKGROUND::handle_event(uint32_t type, EVENT &event)
{
    // The trigger is itself a property key: an update counts when it carries that key or the
    // general one.
    if (type == update_type && (event.has_property(all_key) || event.has_property(trigger))) {
        TYPED_VALUE back;
        SCREEN::get_current_screen_property(back_key, back);
        set_property(file_key, back);
    }
    return WIDGET::handle_event(type, event);
}

void BACKGROUND::set_rectangle(const RECTANGLE &rectangle)
{
    // Compared before the base stores the new rectangle. A move without a change of size keeps the
    // picture.
    if (rectangle.width != get_width() || rectangle.height != get_height())
        reload = true;
    WIDGET::set_rectangle(rectangle);
}

bool BACKGROUND::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case file_key:
        file = value.get_string();
        reload = true;
        invalidate();
        return true;
    case trigger_key:
        if (value.get_unsigned_long() != trigger) {
            trigger = value.get_unsigned_long();
            invalidate();
        }
        return true;
    default:
        return WIDGET::set_property(key, value);
    }
}

void BACKGROUND::reload_picture()
{
    if (!reload)
        return;
    const IMAGE *before = picture ? picture->get_image() : nullptr;
    // Fetched before the old one is released, so a resource that serves both is not let go in
    // between.
    PICTURE_RESOURCE_IMP *found = get_picture(file, get_width(), get_height(), 0);
    if (picture)
        picture->release();
    picture = found;
    IMAGE *now = picture ? picture->get_image() : nullptr;
    // The tint is painted into the image itself, so getting the same image again must not tint it
    // twice.
    if (now && now != before) {
        const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
        // The skin's opacity is held to 0-1 as it is read; held again here, since the alpha
        // byte would wrap outside it.
        const double opacity = COMPOSITE_IMAGE::clamp_opacity(skin.get_background_opacity());
        // An opacity of 0.5 gives an alpha of 127, the fraction being cut off.
        now->fill_rectangle(RECTANGLE(0, 0, now->get_width(), now->get_height()), skin.get_background_colour(),
                            uint8_t(opacity * 255.0));
    }
    // Cleared even when no picture was found, so a failed fetch is not repeated at every draw.
    reload = false;
}

void BACKGROUND::draw(IMAGE_BASE &image)
{
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    if (skin.get_use_pictures()) {
        if (!file.is_empty())
            reload_picture();
        if (picture && picture->get_image()) {
            image.draw_image(get_rectangle().left, get_rectangle().top, *picture->get_image(), draw_modes::blend, 255);
            return;
        }
    }
    image.fill_rectangle(get_rectangle(), skin.get_background_colour(), 255);
}
