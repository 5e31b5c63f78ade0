/*
 * Shows the current screen's date in a child widget, refreshed on each update event. The update
 * reads the number from the screen, formats it with the stored template, and shows or hides the
 * box around it. The template starts as the skin's and can be replaced through a property; events
 * and keys not dealt with here go to CONTAINER.
 */
#include "game_panels/buttons/game_date.h"

#include "foundation/class_info.h"
#include "foundation/qv_date.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"

namespace {

// Asked of the screen, while the same code in the header finds this panel's own child.
constexpr uint32_t date_key = 0x64617465u; // 'date'

} // namespace

PERSISTENT *GAME_DATE::CLASS_INFO::create() const
{
    return new GAME_DATE;
}

const PERSISTANT_CLASS_INFO &GAME_DATE::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

GAME_DATE::GAME_DATE() : format(SKIN_MANAGER::get_instance()->get_date_format())
{
    register_for_updates();
}

bool GAME_DATE::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type)
        return update_from_screen();
    return CONTAINER::handle_event(type, event);
}

bool GAME_DATE::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The layout name is answered before any other key.
    if (answer_layout_name(key, "game date", value))
        return true;
    if (key == format_key) {
        value = TYPED_VALUE::construct_string(format);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool GAME_DATE::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != format_key)
        return CONTAINER::set_property(key, value);
    RAW_STRING text;
    text.assign_value(value);
    // Setting the same template again costs no redraw. A different one is only stored here; the
    // child's text is rebuilt in update_from_screen.
    if (!text.equals(format)) {
        format = text;
        invalidate();
    }
    return true;
}

bool GAME_DATE::update_from_screen()
{
    WIDGET *shown = date.get(*this);
    // With no child to write to, the update still counts as handled and the box is left as it is.
    if (!shown)
        return true;
    TYPED_VALUE value;
    WIDGET *frame = box.get(*this);
    const bool published = SCREEN::get_current_screen_property(date_key, value);
    // A date of nought is no game's (1.1.1900 0:00): shown as no date at all.
    if (published && value.get_unsigned_long() != 0) {
        QV_DATE when;
        when.set_from_value(value.get_unsigned_long());
        // Works on a copy, because the date is inserted into the text itself and the template is
        // needed intact for the next update.
        RAW_STRING text(format);
        text.insert_client(1, &when, -1);
        shown->set_property(value_key, TYPED_VALUE::construct_string(text));
        // The box is optional; the text is set with or without it.
        if (frame)
            frame->show();
        return true;
    }
    // A published date of nought blanks the text as well as hiding the box; a screen that
    // publishes none leaves the old text in the child and only hides the box.
    if (published)
        shown->set_property(value_key, TYPED_VALUE::construct_text(""));
    if (frame)
        frame->hide();
    return true;
}

namespace {

const CLASS_INFO_ENTRY entered_game_date(class_entry_kinds::widgets, &GAME_DATE::get_static_class_info);

} // namespace
