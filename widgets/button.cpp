/*
 * Draws a push button and turns mouse and key events into one prepared event sent to its target.
 * The button's appearance sits in one BUTTON_INFO, which set_info fills in bulk, set_property
 * edits key by key and draw reads. Mouse events set or clear the pressed and mouse-over flags and
 * ask for a redraw, while a click, a double click or Return sends a copy of a held event. The
 * toggle button reuses all of this and shows its selected state by changing the box style and
 * background of that same BUTTON_INFO.
 */
#include "widgets/button.h"

#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "platform/image_base.h"
#include "platform/mouse_pointer.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"

#include <algorithm>

namespace {

constexpr uint32_t code_key = 0x636F6465u; // 'code'
// The key code of Return.
constexpr int32_t return_key = 4;

// The position of a row carries no meaning, as each row pairs a name with its flag value.
// get_names takes the count from the array itself, so a new row needs no other change here.
const FLAG_NAME button_type_names[] = {
    {"text", BUTTON_TYPE_FLAGS::text},
    {"icon", BUTTON_TYPE_FLAGS::icon},
    {"image", BUTTON_TYPE_FLAGS::image},
    {"transimage", BUTTON_TYPE_FLAGS::transimage},
    {"hint", BUTTON_TYPE_FLAGS::hint},
    {"activate_on_press", BUTTON_TYPE_FLAGS::activate_on_press},
    {"dragable", BUTTON_TYPE_FLAGS::dragable},
    {"inert", BUTTON_TYPE_FLAGS::inert},
    {"no_indenting", BUTTON_TYPE_FLAGS::no_indenting},
    {"highlight_on_hover", BUTTON_TYPE_FLAGS::highlight_on_hover},
    {"right_activated", BUTTON_TYPE_FLAGS::right_activated},
    {"both_activated", BUTTON_TYPE_FLAGS::both_activated},
    {"no focus", BUTTON_TYPE_FLAGS::no_focus},
    {"alternate_colours", BUTTON_TYPE_FLAGS::alternate_colours},
    {"alternate_text", BUTTON_TYPE_FLAGS::alternate_text},
    {"scroll_text", BUTTON_TYPE_FLAGS::scroll_text},
    {"loop_scroll", BUTTON_TYPE_FLAGS::loop_scroll},
    {"no_hot_spots", BUTTON_TYPE_FLAGS::no_hot_spots},
};

// Holds a value at the 16-bit limits instead of letting it wrap: 40000 becomes 32767, not a
// negative number. The 64-bit parameter lets callers add up widths and margins before the limit is
// applied.
int16_t clamp16(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// The content area by its first and last columns and rows, both inclusive.
struct CORNERS
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    // Both ends belong to the area, hence the added 1: left 10 and right 29 make a width of 20.
    // When margins eat up more than the space there is, right falls below left and the size stops
    // at 0.
    RECTANGLE rectangle() const
    {
        return RECTANGLE(clamp16(left), clamp16(top), clamp16(std::max(right - left + 1, 0)),
                         clamp16(std::max(bottom - top + 1, 0)));
    }
};

} // namespace

// Points the caller at the static table, so nothing has to be freed, and returns its number of
// rows.
int32_t BUTTON_TYPE_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = button_type_names;
    return static_cast<int32_t>(sizeof button_type_names / sizeof button_type_names[0]);
}

BUTTON_INFO::BUTTON_INFO()
{
    font.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control));
    font.outline_colour = no_colour;
}

// Gives back the reference that set_picture took on the current picture.
BUTTON_INFO::~BUTTON_INFO()
{
    set_picture(nullptr);
}

// Keeps one counted reference to the current picture; null drops it. The pointer must change only
// through here, or the count no longer matches the holders.
void BUTTON_INFO::set_picture(PICTURE_RESOURCE_IMP *new_picture)
{
    if (new_picture == picture)
        return;
    // The new reference is taken before the old one is released, so a picture kept alive only
    // through the old one survives the swap.
    if (new_picture)
        new_picture->add_reference();
    if (picture)
        picture->release();
    picture = new_picture;
}

PERSISTENT *BUTTON::CLASS_INFO::create() const
{
    return new BUTTON;
}

const PERSISTANT_CLASS_INFO &BUTTON::get_static_class_info()
{
    // Made on the first call and not deleted, so the returned reference stays good even while
    // other static objects are being destroyed at exit.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BUTTON::BUTTON()
{
    // The starting state for a button that gets no BUTTON_INFO; set_info later sets or clears the
    // mouse-sensitive and highlightable flags from the type.
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::highlightable);
}

BUTTON::~BUTTON() = default;

// Returns false when nothing is held, which handle_event passes on as "not handled". With an event
// it returns true, whatever comes of the routing.
bool BUTTON::send_held(const EVENT *held)
{
    if (!held)
        return false;
    // A fresh event is built from the held one for each send, so the button keeps its own for the
    // next click. No member of the button is touched after the routing.
    EVENT sent(held->get_type(), *held, held->get_flags());
    route_event_to_target(sent);
    return true;
}

// Pressing and releasing only change the look; sending waits for the separate click event. The two
// flags are kept apart on purpose of draw: after a press, moving off the button clears mouse-over
// but leaves pressed set until the release, inside or outside.
bool BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::mouse_down_type:
        add_flags(WIDGET_FLAGS::pressed);
        invalidate();
        return true;
    case EVENT::mouse_up_type:
    case EVENT::mouse_up_outside_type:
        clear_flags(WIDGET_FLAGS::pressed);
        invalidate();
        return true;
    case EVENT::mouse_enter_type:
        add_flags(WIDGET_FLAGS::mouse_over);
        invalidate();
        return true;
    case EVENT::mouse_exit_type:
        clear_flags(WIDGET_FLAGS::mouse_over);
        invalidate();
        return true;
    case EVENT::click_type:
        return send_held(click_event.get());
    // A button without a double-click event leaves a double click alone: it is not
    // taken for a click.
    case EVENT::double_click_type:
        return send_held(double_click_event.get());
    case EVENT::key_type:
        // Return acts as a click without going through the pressed state. With no click event it
        // yields false and does not fall back to the container, unlike the other keys.
        if (event.get_value(code_key).get_long() == return_key)
            return send_held(click_event.get());
        return CONTAINER::handle_event(type, event);
    default:
        return CONTAINER::handle_event(type, event);
    }
}

// The two action bytes fill the top half of the last word, the first one highest: 0x12 and 0x34
// give 0x12340000. The signed info values keep their bit patterns.
void BUTTON::get_extra_info(WIDGET_EXTRA_INFO &info) const
{
    info.words[0] = look.action;
    info.words[1] = static_cast<uint32_t>(look.info_1);
    info.words[2] = static_cast<uint32_t>(look.info_2);
    info.words[3] = (uint32_t(look.action_bytes[0]) << 24) | (uint32_t(look.action_bytes[1]) << 16);
}

// Text width plus side margins: a 60 pixel caption with margins of 4 and 4 gives 68. Icon and
// picture are not counted.
int16_t BUTTON::get_preferred_width() const
{
    return clamp16(int64_t(get_text_width(look.text, look.font, false)) + look.left_margin +
                   look.right_margin);
}

int16_t BUTTON::get_preferred_height() const
{
    return clamp16(int64_t(get_line_height(look.font)) + look.top_margin + look.bottom_margin);
}

// Paints from back to front: box, picture, icon, text. The type bits are tested one after another,
// so a button can show several of these at once.
void BUTTON::draw(IMAGE_BASE &image)
{
    const RECTANGLE r = get_rectangle();
    // A click shows only while it is held over a button that has something to send.
    const bool indented = click_event && has_flags(WIDGET_FLAGS::pressed | WIDGET_FLAGS::mouse_over);
    // The last column is inclusive, so left 10 and width 50 give right 59.
    CORNERS c{r.left, r.top, r.left + r.width - 1, r.top + r.height - 1};
    uint32_t style = look.box_style.get_value();
    if (indented) {
        // Both corners move by one pixel, so the content shifts right and down without changing
        // size. The box itself is still drawn at the unmoved rectangle.
        c = CORNERS{r.left + 1, r.top + 1, r.left + r.width, r.top + r.height};
        style |= BOX_STYLE_FLAGS::indented;
    }
    // Has to come before the clip is narrowed, or the margins would cut away the frame.
    draw_box(image, r, BOX_STYLE_FLAGS(style), look.background_colour, 1.0);

    // Put back at the end of the method. A return added in between would leave the image clipped
    // to this button for whatever is drawn next.
    const RECTANGLE kept = image.get_clip_rectangle();
    image.intersect_clip_rectangle(
        RECTANGLE(clamp16(int32_t(r.left) + look.left_margin), clamp16(int32_t(r.top) + look.top_margin),
                  clamp16(int32_t(r.width) - look.left_margin - look.right_margin),
                  clamp16(int32_t(r.height) - look.top_margin - look.bottom_margin)));
    c.left += look.left_margin;
    c.top += look.top_margin;
    c.right -= look.right_margin;
    c.bottom -= look.bottom_margin;

    const uint32_t type = look.type.get_value();
    if (type & (BUTTON_TYPE_FLAGS::image | BUTTON_TYPE_FLAGS::transimage)) {
        if (IMAGE *picture = look.get_picture() ? look.get_picture()->get_image() : nullptr) {
            // Centres the picture: with columns 10 to 59 and a picture 20 wide, (49 - 20 + 1) / 2
            // is 15, so x is 25. A picture 60 wide gives -5 and x 5, and the clip trims both
            // sides.
            const int16_t x = clamp16(c.left + (c.right - c.left - picture->get_width() + 1) / 2);
            const int16_t y = clamp16(c.top + (c.bottom - c.top - picture->get_height() + 1) / 2);
            // When both picture bits are set, the keyed copy wins.
            if (type & BUTTON_TYPE_FLAGS::transimage)
                image.copy_image_keyed(x, y, *picture, look.key_colour);
            else
                image.draw_image(x, y, *picture, 1, 255);
        }
    }
    if (type & BUTTON_TYPE_FLAGS::icon) {
        STRING icon;
        icon.append_char(static_cast<char>(look.icon_character));
        FONT_SPEC icon_font;
        icon_font.font = look.icon_font;
        icon_font.style = look.icon_style;
        icon_font.horizontal_size = look.icon_size;
        icon_font.vertical_size = look.icon_size;
        icon_font.colour = look.icon_colour;
        icon_font.outline_colour = no_colour;
        // Beside text the icon gets a strip of its own on the left and the text takes the rest.
        // With left 10 and an icon 12 wide, the strip covers 10 to 22 and the text starts at 23.
        if (type & BUTTON_TYPE_FLAGS::text) {
            const int32_t w = get_text_width(icon, icon_font, false);
            icon.draw(&image, CORNERS{c.left, c.top, c.left + w, c.bottom}.rectangle(), look.icon_alignment,
                      icon_font, nullptr, nullptr, nullptr);
            c.left += w + 1;
        } else {
            icon.draw(&image, c.rectangle(), look.icon_alignment, icon_font, nullptr, nullptr, nullptr);
        }
    }
    if (type & BUTTON_TYPE_FLAGS::text) {
        // A button that cannot be pressed says so: its text in the skin's disabled colour,
        // whatever colour its layout gave it.
        FONT_SPEC font = look.font;
        // The colour is changed in the local copy, so the button's own colour returns once it is
        // enabled again.
        if (!is_enabled())
            font.colour = SKIN_MANAGER::get_instance()->get_disabled_text_colour();
        if (type & BUTTON_TYPE_FLAGS::scroll_text) {
            CORNERS moved = c;
            // Only the left edge moves, and the text is drawn left-aligned from there whatever
            // alignment the look asks for.
            moved.left += scroll_offset;
            look.text.draw(&image, moved.rectangle(), TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left), font, nullptr,
                           nullptr, nullptr);
        } else {
            look.text.draw(&image, c.rectangle(), look.text_alignment, font, nullptr, nullptr, nullptr);
        }
    }
    image.set_clip_rectangle(kept);
}

// Copies the look field by field, then works out what depends on it: font overrides, the click
// event, the scroll start and the widget flags. The argument is not const because a ready click
// event is moved out of it.
void BUTTON::set_info(BUTTON_INFO &info)
{
    look.origin_x = info.origin_x;
    look.origin_y = info.origin_y;
    look.type = info.type;
    look.box_style = info.box_style;
    look.background_colour = info.background_colour;
    look.second_background_colour = info.second_background_colour;
    look.text_alignment = info.text_alignment;
    look.font = info.font;
    look.second_text_colour = info.second_text_colour;
    look.text = info.text;
    look.second_text = info.second_text;
    look.icon_alignment = info.icon_alignment;
    look.icon_style = info.icon_style;
    look.icon_size = info.icon_size;
    look.icon_colour = info.icon_colour;
    look.second_icon_colour = info.second_icon_colour;
    look.icon_font = info.icon_font;
    look.icon_character = info.icon_character;
    // Goes through set_picture so that this look holds its own reference and does not depend on
    // the life of the caller's info.
    look.set_picture(info.get_picture());
    look.key_colour = info.key_colour;
    look.left_margin = info.left_margin;
    look.top_margin = info.top_margin;
    look.right_margin = info.right_margin;
    look.bottom_margin = info.bottom_margin;
    look.hint = info.hint;
    look.scroll_record = info.scroll_record;
    look.action = info.action;
    look.info_1 = info.info_1;
    look.info_2 = info.info_2;
    look.action_bytes[0] = info.action_bytes[0];
    look.action_bytes[1] = info.action_bytes[1];
    look.style_override = info.style_override;
    look.size_override = info.size_override;
    look.both_sizes_override = info.both_sizes_override;
    look.colour_override = info.colour_override;
    look.font_override = info.font_override;

    // The overrides must follow the font copy above, which would otherwise wipe them out. Each has
    // its own value for "not set": no_style, 0, no_colour_override or -1.
    if (look.style_override != BUTTON_INFO::no_style)
        look.font.style = look.style_override;
    if (look.both_sizes_override != 0) {
        look.font.horizontal_size = look.both_sizes_override;
        look.font.vertical_size = look.both_sizes_override;
    }
    // Comes after the override of both sizes, so it wins for the horizontal one: both at 12 and
    // this at 10 give 10 across and 12 down.
    if (look.size_override != 0)
        look.font.horizontal_size = look.size_override;
    if (look.colour_override != COLOUR(BUTTON_INFO::no_colour_override))
        look.font.colour = look.colour_override;
    if (look.font_override != -1)
        look.font.font = look.font_override;

    // A ready event is taken over; an action code makes one; neither leaves the old one.
    if (info.click_event) {
        click_event = std::move(info.click_event);
    } else if (look.action != 0) {
        // The event is its own messenger: its type is action_key, and the code is stored again as
        // a value under that key, beside the target and the two info values.
        click_event = std::make_unique<EVENT>(action_key, 0);
        click_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
        click_event->set_value(action_key, TYPED_VALUE::construct_unsigned_long(look.action));
        click_event->set_value(info_1_key, TYPED_VALUE::construct_long(look.info_1));
        click_event->set_value(info_2_key, TYPED_VALUE::construct_long(look.info_2));
    }
    // A double-click event set earlier does not survive new info, so it has to be set after the
    // info.
    double_click_event.reset();

    // Uses the width at the time of this call. A width of 120 with margins of 10 and 10 leaves
    // 100, and a scroll record 80 wide then sets the offset to 80.
    const int16_t content = clamp16(int32_t(get_width()) - look.left_margin - look.right_margin);
    scroll_offset = look.scroll_record ? std::min(look.scroll_record->width, content) : content;

    const uint32_t type = look.type.get_value();
    // The else branches matter when a button gets new info: they restore what an earlier inert or
    // no-focus type took away. Inert clears both flags, no-focus just the highlightable one.
    if (type & BUTTON_TYPE_FLAGS::inert)
        clear_flags(WIDGET_FLAGS::mouse_sensitive);
    else
        add_flags(WIDGET_FLAGS::mouse_sensitive);
    if (type & (BUTTON_TYPE_FLAGS::inert | BUTTON_TYPE_FLAGS::no_focus))
        clear_flags(WIDGET_FLAGS::highlightable);
    else
        add_flags(WIDGET_FLAGS::highlightable);
}

// The font sees the key first, so a key it accepts does not reach the switch. It also reports
// whether anything changed, which saves a redraw when the value is the same.
bool BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    if (look.font.set_property(key, value, changed)) {
        if (changed)
            invalidate();
        return true;
    }
    switch (key) {
    case action_key:
        // Replaces whatever click event was held; unlike the one made in set_info, this one
        // carries no info values.
        click_event = std::make_unique<EVENT>(action_key, 0);
        click_event->set_value(action_key, TYPED_VALUE::construct_unsigned_long(value.get_unsigned_long()));
        click_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
        return true;
    case alignment_key:
        look.text_alignment.set_value(value);
        invalidate();
        return true;
    case background_key:
        look.background_colour = value.get_colour();
        invalidate();
        return true;
    case box_style_key:
        look.box_style.set_value(value);
        invalidate();
        return true;
    // A list, a ready event or an action code, as every owned event is set: dialogs and
    // layouts give a button its action as a code.
    case click_event_key:
        set_event_from_value(click_event, value);
        return true;
    case double_click_event_key:
        set_event_from_value(double_click_event, value);
        return true;
    case hint_key:
        look.hint = value.get_string();
        // The bit is what get_property checks before it hands out the hint, so it is set together
        // with the text, even for an empty hint.
        look.type.set_value(look.type.get_value() | BUTTON_TYPE_FLAGS::hint);
        return true;
    case info_key:
        // The pointer comes untyped and must point to a BUTTON_INFO; null is accepted and changes
        // nothing. A ready click event is used up here, so passing the same info to a second
        // button gives that one just the action code, if there is one.
        if (auto *info = static_cast<BUTTON_INFO *>(value.get_pointer())) {
            set_info(*info);
            info->click_event.reset();
        }
        return true;
    case text_key:
    case WIDGET::value_key: {
        STRING caption(value.get_string());
        // Stripped before the comparison, because the stored text is already stripped; comparing
        // the raw caption would cause a redraw each time one with markup is set again.
        caption.strip_link_markup();
        if (caption.differs(look.text)) {
            look.text = caption;
            invalidate();
        }
        return true;
    }
    case type_key:
        look.type.set_value(value);
        invalidate();
        return true;
    default:
        if (!CONTAINER::set_property(key, value))
            return false;
        invalidate();
        return true;
    }
}

bool BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (look.font.get_property(key, value))
        return true;
    switch (key) {
    case alignment_key:
        value = TYPED_VALUE::construct_unsigned_long(look.text_alignment.get_value());
        return true;
    case hint_key:
        // Without the hint bit the question goes on to the container instead of being answered
        // with an empty string.
        if (!(look.type.get_value() & BUTTON_TYPE_FLAGS::hint))
            return CONTAINER::get_property(key, value);
        value = TYPED_VALUE::construct_string(look.hint);
        return true;
    // A button with nothing to send shows no pointer of its own.
    case cursor_key:
        // Answers false directly, without asking the container.
        if (!click_event)
            return false;
        value = TYPED_VALUE::construct_long(has_flags(WIDGET_FLAGS::pressed) ? pointer_roles::clicked
                                                                             : pointer_roles::clickable);
        return true;
    case text_key:
        value = TYPED_VALUE::construct_string(look.text);
        return true;
    default:
        return CONTAINER::get_property(key, value);
    }
}

PERSISTENT *TOGGLE_BUTTON::CLASS_INFO::create() const
{
    return new TOGGLE_BUTTON;
}

const PERSISTANT_CLASS_INFO &TOGGLE_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Starts out unselected, with plain left-aligned text.
TOGGLE_BUTTON::TOGGLE_BUTTON()
{
    BUTTON_INFO &look = edit_look();
    look.font.colour = colour_from_name(RAW_STRING("text"));
    look.type = BUTTON_TYPE_FLAGS(BUTTON_TYPE_FLAGS::text);
    look.box_style = BOX_STYLE_FLAGS(unselected_style);
    look.background_colour = colour_black;
    look.text_alignment = TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left);
}

// No separate selected flag is set here: the state shows in the box style and background. New info
// or a box style set afterwards therefore overwrites how the state looks.
bool TOGGLE_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != selected_key)
        return BUTTON::set_property(key, value);
    BUTTON_INFO &look = edit_look();
    if (value.get_bool()) {
        look.box_style = BOX_STYLE_FLAGS(selected_style);
        look.background_colour = COLOUR(0xFFFFF000u);
    } else {
        // The colour stays: without a frame a transparent box shows none of it.
        look.box_style = BOX_STYLE_FLAGS(unselected_style);
    }
    invalidate();
    return true;
}
