/*
 * Opens, lays out, draws and runs pop-up menus. open_popup_menu puts a modal sheet on top of the
 * screen and the first menu in it; submenus join the same sheet. Layout runs measure, place,
 * compute_last_first_row and lay_out_items in that order, each using the results before it, and
 * stores the rows' rectangles in the items themselves. Mouse, arrow keys and typed letters all
 * lead to highlight_item, which starts the delay of a submenu, and choose reports the picked item
 * to the target before close takes the sheet away.
 */
#include "widgets/modal_menu.h"

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t mouse_hover_type = 0x6D736876u;  // 'mshv'
constexpr uint32_t target_first_key = 0x65767466u;  // 'evtf'
constexpr uint32_t code_key = 0x636F6465u;          // 'code'
constexpr uint32_t character_key = 0x6B657920u;     // 'key '
constexpr uint32_t modifiers_key = 0x6D6F6473u;     // 'mods'
constexpr uint32_t delta_key = 0x646C7461u;         // 'dlta'
constexpr uint32_t null_id = 0x4E554C4Cu;           // 'NULL'
// The id looked up when the mouse leaves, to stand for no row.
constexpr uint32_t no_item_id = 0xFFFFFFFFu;

// Values of a key event's 'code' that handle_key acts on; a key with another code is taken as
// typed text.
constexpr int32_t escape_code = 1;
constexpr int32_t return_code = 4;
constexpr int32_t up_code = 13;
constexpr int32_t down_code = 14;
constexpr uint8_t shift_bit = 1;

// Room on a side below which a menu opens on the other side instead.
constexpr int32_t least_room = 128;
// Width of the column for ticks, key texts or arrows. The literal 16, 24 and 32 in place and
// lay_out_items count the same column, so a change here has to be made there too.
constexpr int16_t column_width = 16;

// A skin without menu pictures still gives a plain, legible menu: a light outlined box,
// a tinted highlight and rows one text line high with some room.
constexpr uint32_t plain_box_colour = 0xFFF4F4F0u;
constexpr uint32_t plain_highlight_colour = 0xFFC8D8F0u;
constexpr uint32_t plain_mark_colour = 0xFF404040u;
constexpr int16_t plain_margin = 7;
constexpr int16_t plain_row_room = 6;

// The pictures and margins shared by all menus, filled once by load_images.
struct MENU_LOOKS
{
    STATE_IMAGE_SET box{RAW_STRING("menu/box"), false, true, true};
    STATE_IMAGE_SET item{RAW_STRING("menu/item"), true, true, true};
    STATE_IMAGE_SET item_alt{RAW_STRING("menu/item_alt"), true, true, true};
    STATE_IMAGE_SET separator{RAW_STRING("menu/separator"), true, true, true};
    STATE_IMAGE_SET line{RAW_STRING("menu/line"), true, true, true};
    STATE_IMAGE_SET up{RAW_STRING("menu/up"), false, false, true};
    STATE_IMAGE_SET down{RAW_STRING("menu/down"), false, false, true};
    STATE_IMAGE_SET left{RAW_STRING("menu/left"), false, false, true};
    STATE_IMAGE_SET right{RAW_STRING("menu/right"), false, false, true};
    STATE_IMAGE_SET tick{RAW_STRING("menu/tick"), false, false, false};
    bool loaded = false;
    int16_t top_margin = 0;
    int16_t bottom_margin = 0;
};

MENU_LOOKS &looks()
{
    // Never deleted, so it stays usable however late a menu is drawn or destroyed.
    static MENU_LOOKS *shared = new MENU_LOOKS;
    return *shared;
}

// Judged by the enabled state alone; a set with just a highlighted picture counts as having none.
bool has_picture(STATE_IMAGE_SET &set)
{
    set.ensure_loaded();
    return set.image_for(WIDGET_FLAGS::enabled).mode != COMPOSITE_IMAGE::nothing;
}

int16_t natural_height(STATE_IMAGE_SET &set)
{
    set.ensure_loaded();
    return set.image_for(WIDGET_FLAGS::enabled).natural_size().height;
}

int16_t natural_width(STATE_IMAGE_SET &set)
{
    set.ensure_loaded();
    return set.image_for(WIDGET_FLAGS::enabled).natural_size().width;
}

// Draws the set's picture at its natural size centred in the box, or the plain mark when
// the skin has none: a small triangle pointing the given way (0 up, 1 down, 2 left,
// 3 right) or, for 4, a square tick.
void draw_mark(IMAGE_BASE &image, STATE_IMAGE_SET &set, const RECTANGLE &box, int32_t shape)
{
    if (has_picture(set)) {
        const int16_t w = natural_width(set);
        const int16_t h = natural_height(set);
        // Half of the spare room goes on each side: a picture 10 wide in a box of 16 starts 3 in.
        const RECTANGLE place(int16_t(box.left + (box.width - w) / 2), int16_t(box.top + (box.height - h) / 2), w, h);
        set.draw(image, place, WIDGET_FLAGS::enabled);
        return;
    }
    const COLOUR colour(plain_mark_colour);
    const int16_t cx = int16_t(box.left + box.width / 2);
    const int16_t cy = int16_t(box.top + box.height / 2);
    if (shape == 4) {
        image.fill_rectangle(RECTANGLE(int16_t(cx - 3), int16_t(cy - 3), 6, 6), colour, 255);
        return;
    }
    // Four strips of 1, 3, 5 and 7 pixels make the triangle. For shape 0 they go down from cy - 2
    // to cy + 1, the shortest on top; shape 1 starts with the shortest at cy + 1 and works
    // upwards, and the sideways shapes do the same with columns.
    for (int16_t i = 0; i < 4; ++i) {
        const int16_t length = int16_t(1 + 2 * i);
        switch (shape) {
        case 0:
            image.fill_rectangle(RECTANGLE(int16_t(cx - i), int16_t(cy - 2 + i), length, 1), colour, 255);
            break;
        case 1:
            image.fill_rectangle(RECTANGLE(int16_t(cx - i), int16_t(cy + 1 - i), length, 1), colour, 255);
            break;
        case 2:
            image.fill_rectangle(RECTANGLE(int16_t(cx - 2 + i), int16_t(cy - i), 1, length), colour, 255);
            break;
        default:
            image.fill_rectangle(RECTANGLE(int16_t(cx + 1 - i), int16_t(cy - i), 1, length), colour, 255);
            break;
        }
    }
}

// The size of the window, or of the window root when there is none, always from 0, 0. Without a
// screen the rectangle is a default one.
RECTANGLE current_screen_rectangle()
{
    SCREEN *screen = SCREEN::get_current_screen();
    if (!screen)
        return RECTANGLE();
    if (const QV_WINDOW_PLATFORM *window = screen->get_window())
        return RECTANGLE(0, 0, window->get_width(), window->get_height());
    const RECTANGLE root = screen->get_window_root()->get_rectangle();
    return RECTANGLE(0, 0, root.width, root.height);
}

} // namespace

PERSISTENT *MODAL_MENU::CLASS_INFO::create() const
{
    return new MODAL_MENU;
}

const PERSISTANT_CLASS_INFO &MODAL_MENU::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MODAL_MENU *MODAL_MENU::open_popup_menu(const PROPERTY_LIST &properties)
{
    SCREEN *screen = SCREEN::get_current_screen();
    if (!screen)
        return nullptr;
    // The results are not needed; the calls make sure that both class infos exist before the
    // objects are created by class code.
    MODAL_SHEET::get_static_class_info();
    get_static_class_info();
    // Opening the sheet lets the pointer go, which clears the focus before the menu takes
    // it: the widget that had it is noted first.
    const WIDGET *focused = screen->get_focus();
    const uint32_t had_focus = focused ? focused->get_id() : null_id;
    // The sheet sends this when it is clicked beside the menu. It is aimed at menu_id, so it comes
    // back to the menu's handle_event as closed_type and cancels it.
    EVENT cancel_event(closed_type);
    cancel_event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(menu_id));
    // The same aim under another type, because letting the button go over the sheet cancels only a
    // press-and-drag menu.
    EVENT release_event(sheet_mouse_up_type, cancel_event, 0);
    PROPERTY_LIST sheet_properties;
    sheet_properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&cancel_event));
    sheet_properties.set_value(MODAL_SHEET::double_click_event_key, TYPED_VALUE::construct_pointer(&cancel_event));
    sheet_properties.set_value(MODAL_SHEET::mouse_up_event_key, TYPED_VALUE::construct_pointer(&release_event));
    sheet_properties.set_value(MODAL_SHEET::dark_key, TYPED_VALUE::construct_bool(false));
    CONTAINER *sheet = screen->open_container_on_top(MODAL_SHEET::class_code, sheet_properties);
    if (!sheet)
        return nullptr;
    auto *menu = dynamic_cast<MODAL_MENU *>(sheet->create_child(class_code, &properties));
    if (!menu) {
        // Otherwise an empty sheet would stay on top of the screen with no menu to close it.
        sheet->remove_from_parent();
        return nullptr;
    }
    // The id the sheet's events are aimed at; without it a click beside the menu would not find
    // it.
    menu->set_property(id_key, TYPED_VALUE::construct_unsigned_long(menu_id));
    // Taking the focus may already have recorded a widget to return to; the one noted earlier
    // fills in when it has not.
    if (menu->focus_return == null_id)
        menu->focus_return = had_focus;
    EVENT layout(layout_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
    sheet->post_event(layout);
    return menu;
}

MODAL_MENU::MODAL_MENU()
{
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::accepts_focus);
    text_style.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::menu));
    type_ahead_timer.start_with_period(TICK_TIMER::catch_up, type_ahead_period);
    scroll_timer.start_with_period(TICK_TIMER::catch_up, SKIN_MANAGER::get_instance()->get_scroll_interval());
    submenu_timer.start_with_period(0, submenu_delay);
    // The event sent for a choice unless the properties supply another.
    selection_event = std::make_unique<EVENT>(selected_type);
    selection_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(this_target));
    focus_return = null_id;
}

MODAL_MENU::~MODAL_MENU()
{
    // The source may have recorded this menu as its open one, and the plain pointer must not
    // outlive it. This comes before the hold on the source is let go, since that may destroy the
    // source.
    if (source)
        source->forget_menu(this);
    selection_event.reset();
    source = nullptr;
}

void MODAL_MENU::load_images()
{
    MENU_LOOKS &l = looks();
    if (l.loaded)
        return;
    // Set before the work, so the skin is gone through once, whether or not it has pictures.
    l.loaded = true;
    for (STATE_IMAGE_SET *set : {&l.box, &l.item, &l.item_alt, &l.separator, &l.line})
        set->ensure_loaded();
    if (!has_picture(l.box)) {
        for (uint32_t state : {WIDGET_FLAGS::enabled, uint32_t(WIDGET_FLAGS::enabled | WIDGET_FLAGS::mouse_over)}) {
            COMPOSITE_IMAGE &box = l.box.image_for(state);
            box.set_box(BOX_STYLE_FLAGS(BOX_STYLE_FLAGS::outlined), COLOUR(plain_box_colour), 1.0);
            // The borders matter beyond the drawing: the top and bottom margins of the layout are
            // read from them below.
            box.set_borders(plain_margin, plain_margin, plain_margin, plain_margin);
        }
    }
    for (STATE_IMAGE_SET *set : {&l.item, &l.item_alt}) {
        if (has_picture(*set))
            continue;
        // Just the highlighted state gets a fill, so the box of the menu shows through the other
        // rows.
        set->image_for(WIDGET_FLAGS::enabled | WIDGET_FLAGS::mouse_over)
            .set_box(BOX_STYLE_FLAGS(BOX_STYLE_FLAGS::no_border), COLOUR(plain_highlight_colour), 1.0);
    }
    const COMPOSITE_IMAGE::BORDERS &borders = l.box.get_borders(WIDGET_FLAGS::enabled);
    l.top_margin = borders.top;
    l.bottom_margin = borders.bottom;
}

int16_t MODAL_MENU::get_top_margin()
{
    load_images();
    return looks().top_margin;
}

int16_t MODAL_MENU::get_bottom_margin()
{
    load_images();
    return looks().bottom_margin;
}

// While striping is on, each call for an ordinary row moves on to the other picture, so it must be
// called once per row, in order. A separator does not count: row, separator, row, row give item,
// separator, item_alt, item. With stripe at 0 the rows all look alike.
STATE_IMAGE_SET &MODAL_MENU::get_item_image(const MENU_ITEM &item)
{
    MENU_LOOKS &l = looks();
    if (item.is_separator())
        return l.separator;
    if (stripe == 1) {
        stripe = 2;
        return l.item;
    }
    if (stripe == 2) {
        stripe = 1;
        return l.item_alt;
    }
    return l.item;
}

bool MODAL_MENU::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type: {
        const bool handled = WIDGET::handle_event(type, event);
        load_images();
        stripe = 1;
        take_focus();
        EVENT opened(opened_type);
        opened.set_value(items_key, TYPED_VALUE::construct_pointer(source.get()));
        // The source's id names the menu in the event; a source without one, or none at all, lets
        // the target's id stand in.
        uint32_t id = source ? source->get_id() : null_id;
        if (id == null_id && target.get())
            id = target.get()->get_id();
        opened.set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
        opened.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(focus_target));
        route_event_to_target(opened);
        if (selection_event && source) {
            // The source's properties travel with the choice. choose adds the item's own later, so
            // where both have a key the item's value wins.
            selection_event->add_properties(*source.get());
            selection_event->reload_from_properties();
        }
        // A submenu gets no layout pass of its own: it lays itself out as it opens.
        if (source && target.get()) {
            measure();
            place();
            compute_last_first_row();
            lay_out_items();
        }
        return handled;
    }
    case layout_type:
        WIDGET::handle_event(type, event);
        if (source && target.get()) {
            measure();
            place();
            compute_last_first_row();
            lay_out_items();
        }
        return false;
    case WIDGET::idle_type:
        // The menu is registered for idle time just while a submenu waits for its delay.
        open_pending_submenu();
        return true;
    case EVENT::mouse_move_type:
        // A real movement gives the highlight back to the mouse.
        keyboard_mode = 0;
        if (!source)
            return false;
        track_mouse(event);
        return true;
    case EVENT::mouse_held_over_type:
    case mouse_hover_type:
    case EVENT::mouse_over_type:
        if (!source)
            return false;
        // These events also come from a pointer at rest. While the keys lead, they must not pull
        // the highlight back to the row under it.
        if (!keyboard_mode)
            track_mouse(event);
        return true;
    case EVENT::key_type:
        return handle_key(event);
    case EVENT::wheel_type: {
        // A positive delta scrolls towards the top. A step past either end is dropped whole: from
        // first row 1, a delta of 3 gives -2 and nothing moves.
        const int32_t row = first_row - event.get_value(delta_key).get_long();
        if (row >= 0 && row <= last_first_row) {
            first_row = int16_t(row);
            invalidate();
        }
        return true;
    }
    case EVENT::click_type:
        choose();
        return true;
    case EVENT::mouse_up_type:
        // A menu opened by a held button is chosen from by letting it go; otherwise the release is
        // swallowed and the click decides.
        if (press_drag)
            choose();
        return true;
    case closed_type:
        cancel();
        return true;
    case sheet_mouse_up_type:
        if (press_drag)
            cancel();
        return true;
    case EVENT::mouse_exit_type: {
        // Moving into the open submenu keeps its row highlighted.
        MODAL_MENU *open = highlighted ? highlighted->get_open_submenu() : nullptr;
        if (open && event.get_handler(item_key) == static_cast<EVENT_HANDLER *>(open))
            return true;
        // The lookup gives null unless a child bears that id, and null clears the highlight.
        highlight_item(source ? source->find_item_by_id(no_item_id, false) : nullptr);
        return true;
    }
    case EVENT::focus_gained_type:
        // The event names the widget to give the focus back to; close uses it.
        focus_return = event.get_value(id_key).get_unsigned_long();
        return true;
    default:
        return WIDGET::handle_event(type, event);
    }
}

// Stacks the rows from 0 downwards, as if the menu were never scrolled, and finds the widest label
// and the columns needed. The source must be there; the callers check it. A row's width is just
// its label's for now, until lay_out_items replaces it.
void MODAL_MENU::measure()
{
    tick_column = key_column = submenu_column = 0;
    total_height = 0;
    widest_text = 0;
    const int16_t line_height = natural_height(looks().line);
    const int16_t plain_row = int16_t(get_line_height(text_style) + plain_row_room);
    int32_t top = 0;
    const int32_t count = source->count_items();
    for (int32_t i = 0; i < count; ++i) {
        MENU_ITEM *item = source->get_item(i);
        const MENU_ITEM *next = source->get_item(i + 1);
        if (!item->is_visible()) {
            // A hidden item keeps its place in the order with no height, so sums over the rows
            // still work.
            item->rectangle = RECTANGLE(0, int16_t(top), 0, 0);
            item->divider = 0;
            continue;
        }
        STATE_IMAGE_SET &background = get_item_image(*item);
        int16_t height = natural_height(background);
        // Without a picture height a row takes one text line and some room, and a separator half
        // of that: 14 + 6 = 20 for a row, 10 for a separator.
        if (height <= 0)
            height = item->is_separator() ? int16_t(plain_row / 2) : plain_row;
        const int16_t width = int16_t(get_text_width(item->get_text(), text_style, true));
        item->rectangle = RECTANGLE(0, int16_t(top), width, height);
        int32_t step = height;
        // The divider line adds to the step, not to the row's own height. A row before a separator
        // gets none, as the separator already parts the two.
        if (!item->is_separator() && !(next && next->is_separator()) && line_height > 0) {
            item->divider = 1;
            step += line_height;
        }
        top += step;
        widest_text = std::max(widest_text, width);
        // The presence of the property decides, not its value, so the labels do not shift when a
        // tick goes on or off.
        if (item->has_property(MENU_ITEM::tick_key) || item->has_property(MENU_ITEM::icon_key) ||
            item->has_property(MENU_ITEM::mark_key))
            tick_column = 1;
        if (item->has_property(MENU_ITEM::key_text_key))
            key_column = 1;
        if (item->is_submenu())
            submenu_column = 1;
    }
    // Rectangles have 16-bit sides, so the height is held to what fits.
    total_height = int16_t(std::min<int32_t>(top, INT16_MAX));
}

// Finds the menu's side of the target, its size and its position within the screen, then the side
// its own submenus will open on. Needs the totals and columns from measure.
void MODAL_MENU::place()
{
    // The low byte of the mode is the direction; the bits above it are the sizing and centring
    // options.
    int32_t direction = mode & 0xFF;
    if (direction == 0)
        direction = to_right;
    // 8 pixels at each side, and 16 more for ticks.
    int32_t w = widest_text + (tick_column ? 32 : 16);
    if (key_column)
        w += column_width;
    // The arrows share the key column on the right or the tick column on the left, and need room
    // of their own only when that one is absent. Labels of 100 with ticks, no keys and a submenu
    // to the right give 100 + 32 + 16 = 148, from which lay_out_items gets the 100 back.
    if (submenu_column && ((!key_column && direction != to_left) || (!tick_column && direction == to_left)))
        w += column_width;
    const int32_t h = total_height + get_top_margin() + get_bottom_margin();

    const RECTANGLE screen = current_screen_rectangle();
    const RECTANGLE &t = target_bounds;
    const int32_t room_above = t.top;
    const int32_t room_below = screen.height - (t.top + t.height);
    const int32_t room_left = t.left;
    const int32_t room_right = screen.width - (t.left + t.width);

    int32_t switched = 0;
    // Being too short is not enough to switch: a menu 300 high with 200 pixels of room stays, is
    // cut to 200 and scrolls. Below 128 it goes to the other side.
    if (direction == above && room_above < h && room_above < least_room)
        switched = below;
    else if (direction == below && room_below < h && room_below < least_room)
        switched = above;
    // A menu beside its target is cut to the room on that side, and its labels with it:
    // it goes to the other side whenever that side holds it whole and this one does not.
    else if (direction == to_left && room_left < w && (room_left < least_room || room_right >= w))
        switched = to_right;
    else if (direction == to_right && room_right < w && (room_right < least_room || room_left >= w))
        switched = to_left;
    if (switched) {
        mode = switched;
        direction = switched;
    }

    int32_t x = 0, y = 0, width = w, height = h;
    if (direction == above || direction == below) {
        if (mode & at_least_size_across)
            width = std::max<int32_t>(width, t.width);
        height = std::min(h, direction == above ? room_above : room_below);
        if (mode & centre_across)
            x = t.left + (t.width - width) / 2;
        else {
            x = t.left;
            if (mode & same_size_across)
                width = t.width;
        }
        // The menu overlaps the target by one pixel, so that their edges fall together: below a
        // target at 100 that is 20 high, it starts at 119.
        y = direction == above ? t.top - height + 1 : t.top + t.height - 1;
    } else {
        if (mode & at_least_size_across)
            height = std::max<int32_t>(height, t.height);
        width = std::min(w, direction == to_left ? room_left : room_right);
        if (mode & centre_across)
            y = t.top + (t.height - height) / 2;
        else {
            y = t.top;
            if (mode & same_size_across)
                height = t.height;
        }
        x = direction == to_left ? t.left - width + 1 : t.left + t.width - 1;
    }
    // Overrides the position found above, but not the size.
    if (mode & centre_on_target) {
        x = t.left + (t.width - width) / 2;
        y = t.top + (t.height - height) / 2;
    }

    // Pushes the menu back onto the screen, except along the direction it opens in, where a push
    // would move it over its target. On a screen 600 high, a menu beside its target at y 500 and
    // 200 high moves up to 400.
    if (y + height > screen.height && direction != below)
        y = screen.height - height;
    if (x + width > screen.width && direction != to_right)
        x = screen.width - width;
    if (y < 0 && direction != above)
        y = 0;
    if (x < 0 && direction != to_left)
        x = 0;
    // What still sticks out on the left is cut off, so the edge next to the target stays put: x -5
    // and width 100 become 0 and 95.
    if (x < 0) {
        width += x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        y = 0;
    }
    width = std::max(0, std::min(width, screen.width - x));
    height = std::max(0, std::min(height, screen.height - y));

    if (submenu_column) {
        // Submenus go right with at least 128 pixels left there. A menu that opened to the left
        // keeps sending them left until its own x is under 128, so a chain does not fold back over
        // itself early.
        submenu_side = screen.width - (x + width) > least_room - 1 ? to_right : to_left;
        if (direction == to_left)
            submenu_side = x < least_room ? to_right : to_left;
    }
    // Once before and once after the move, so that both the old and the new area are painted
    // again.
    invalidate();
    set_rectangle(RECTANGLE(int16_t(x), int16_t(y), int16_t(width), int16_t(height)));
    invalidate();
}

// Finds the furthest the menu may scroll: the first row from which everything to the end fits. Ten
// rows of 20 in a room of 100 give row 5, since 200 - 100 = 100 just fits. A menu that fits whole
// gives 0, which stops all scrolling.
void MODAL_MENU::compute_last_first_row()
{
    last_first_row = 0;
    const int32_t count = source->count_items();
    if (count == 0)
        return;
    const MENU_ITEM *last = source->get_item(count - 1);
    const int32_t bottom = last->rectangle.top + last->rectangle.height;
    const int32_t room = get_height() - get_top_margin() - get_bottom_margin();
    for (int32_t row = 0; row < count; ++row) {
        if (bottom - source->get_item(row)->rectangle.top <= room) {
            last_first_row = int16_t(row);
            return;
        }
    }
    // Not even the last row fits; it may still be scrolled to the top.
    last_first_row = int16_t(count - 1);
}

// Sets the labels' left edge and width, 8 pixels in from each side and past the columns in use;
// the tops stay as measure left them. Needs the menu's final width and submenu_side, so it runs
// after place.
void MODAL_MENU::lay_out_items()
{
    const int32_t count = source->count_items();
    for (int32_t i = 0; i < count; ++i) {
        RECTANGLE &r = source->get_item(i)->rectangle;
        int32_t left = 8;
        int32_t width = get_width() - 16;
        if (tick_column || (submenu_column && submenu_side == to_left)) {
            left = 24;
            width -= 16;
        }
        if (key_column || (submenu_column && submenu_side == to_right))
            width -= 16;
        r.left = int16_t(left);
        r.width = int16_t(std::max(0, width));
    }
}

int16_t MODAL_MENU::get_first_row_top() const
{
    const MENU_ITEM *first = source ? source->get_item(first_row) : nullptr;
    return first ? first->rectangle.top : 0;
}

// From the item area to the coordinates the menu itself is placed in, with the scrolling taken
// off, so that the first row shown starts just below the top margin.
RECTANGLE MODAL_MENU::row_rectangle(const MENU_ITEM &item) const
{
    RECTANGLE r = item.rectangle;
    r.left = int16_t(r.left + get_x());
    r.top = int16_t(r.top + get_y() + get_top_margin() - get_first_row_top());
    return r;
}

bool MODAL_MENU::row_fits(int32_t index) const
{
    const MENU_ITEM *item = source->get_item(index);
    if (!item)
        return false;
    const RECTANGLE r = row_rectangle(*item);
    // The whole row must lie between the margins; a row cut at either edge does not count as
    // shown.
    return r.top >= get_y() + get_top_margin() && r.top + r.height <= get_y() + get_height() - get_bottom_margin();
}

void MODAL_MENU::draw(IMAGE_BASE &image)
{
    MENU_LOOKS &l = looks();
    const RECTANGLE whole = get_rectangle();
    l.box.draw(image, whole, WIDGET_FLAGS::enabled);
    // The stripes start afresh at each painting, so the first row drawn gets the same picture
    // however far the menu is scrolled.
    if (stripe != 0)
        stripe = 1;
    if (!source)
        return;
    const int16_t top_margin = get_top_margin();
    const int16_t bottom_margin = get_bottom_margin();
    if (first_row > 0)
        draw_mark(image, l.up, RECTANGLE(whole.left, int16_t(whole.top + 2), whole.width, top_margin), 0);
    // Found anew at each painting; track_mouse reads it to know whether the bottom edge may
    // scroll.
    more_below = 0;
    const RECTANGLE saved = image.get_clip_rectangle();
    image.intersect_clip_rectangle(whole);
    const int32_t count = source->count_items();
    // Hidden items use up part of the maximum as well, and track_mouse counts them the same way,
    // so both cover the same rows.
    const int32_t last_row = std::min<int32_t>(first_row + maximum_rows - 1, count - 1);
    const int32_t area_bottom = whole.top + whole.height - bottom_margin;
    for (int32_t i = first_row; i <= last_row; ++i) {
        MENU_ITEM *item = source->get_item(i);
        if (!item->is_visible())
            continue;
        const RECTANGLE r = row_rectangle(*item);
        // A row that does not fit whole is left out, and the down mark in the bottom margin shows
        // that there is more.
        if (r.top + r.height > area_bottom) {
            more_below = 1;
            draw_mark(image, l.down,
                      RECTANGLE(whole.left, int16_t(area_bottom - 2), whole.width, bottom_margin), 1);
            break;
        }
        // The background spans the whole menu, so the row comes first and the contents of the
        // columns go on top of it.
        draw_item(*item, image, r);
        if (tick_column)
            draw_tick(*item, image, r);
        if (key_column)
            draw_key(*item, image, r);
        if (submenu_column)
            draw_submenu_arrow(*item, image, r);
    }
    image.set_clip_rectangle(saved);
}

void MODAL_MENU::draw_item(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle)
{
    const bool lit = &item == highlighted;
    // The full width of the menu, so the highlight also covers the columns; the label keeps to the
    // narrower rectangle it was given.
    const RECTANGLE row(get_x(), rectangle.top, get_width(), rectangle.height);
    STATE_IMAGE_SET &background = get_item_image(item);
    background.draw(image, row, lit ? WIDGET_FLAGS::enabled | WIDGET_FLAGS::mouse_over : WIDGET_FLAGS::enabled);
    if (item.divider) {
        STATE_IMAGE_SET &line = looks().line;
        const RECTANGLE below(get_x(), int16_t(rectangle.top + rectangle.height), get_width(), natural_height(line));
        line.draw(image, below, WIDGET_FLAGS::enabled);
    }
    // A copy, so that the changes for a disabled or lit row do not reach the next one.
    FONT_SPEC style = text_style;
    if (!item.is_enabled())
        style.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::disabled));
    if (lit)
        style.colour = SKIN_MANAGER::get_instance()->get_selection_colour();
    const STRING label(item.get_text());
    label.draw(&image, rectangle, TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y), style,
               nullptr, nullptr, nullptr);
}

void MODAL_MENU::draw_tick(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle)
{
    if (item.get_value(MENU_ITEM::tick_key).get_long() != 1)
        return;
    // The column just left of the label: with labels starting at 24, the tick's box starts at 8.
    draw_mark(image, looks().tick,
              RECTANGLE(int16_t(rectangle.left - column_width), rectangle.top, column_width, rectangle.height), 4);
}

void MODAL_MENU::draw_submenu_arrow(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle)
{
    if (!item.is_submenu())
        return;
    if (submenu_side == to_right)
        draw_mark(image, looks().right,
                  RECTANGLE(int16_t(rectangle.left + rectangle.width), rectangle.top, column_width, rectangle.height), 3);
    else
        draw_mark(image, looks().left,
                  RECTANGLE(int16_t(rectangle.left - column_width), rectangle.top, column_width, rectangle.height), 2);
}

// The one place where the highlight changes. It ends what the old row had going, starts the wait
// for a new submenu, tells the target and brings the row into view. Without a target or a source
// it does nothing.
void MODAL_MENU::highlight_item(MENU_ITEM *item)
{
    if (!target.get() || !source || item == highlighted)
        return;
    // The old row's submenu was still waiting, so the wait is called off; otherwise the submenu
    // may be open and is closed.
    if (highlighted && highlighted == pending_submenu) {
        pending_submenu = nullptr;
        unregister_for_idle();
    } else if (highlighted) {
        highlighted->close_submenu();
    }
    // A disabled or hidden item clears the highlight instead of taking it, so a highlighted row
    // was selectable when it was picked.
    highlighted = item && item->is_enabled() && item->is_visible() ? item : nullptr;
    if (highlighted && highlighted->is_submenu()) {
        pending_submenu = highlighted;
        register_for_idle();
        // The delay starts from here, so running the mouse across several submenus does not open
        // each of them.
        submenu_timer.restart();
    }
    EVENT told(highlighted_type);
    told.set_value(item_key, TYPED_VALUE::construct_pointer(highlighted));
    told.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(highlighted ? highlighted->get_id() : 0));
    send_to_target(told);
    if (highlighted)
        scroll_into_view();
    invalidate();
}

// A move past either end is ignored; scroll_into_view notices this by the unchanged first row.
void MODAL_MENU::scroll_by(int32_t rows)
{
    const int32_t row = first_row + rows;
    if (row < 0 || row > last_first_row)
        return;
    first_row = int16_t(row);
    invalidate();
}

void MODAL_MENU::scroll_into_view()
{
    const int32_t index = source->index_of_item(highlighted);
    if (index < 0)
        return;
    // Each step moves one row; the bound stops a row that can never fit.
    for (int32_t steps = 0; steps <= source->count_items() && !row_fits(index); ++steps) {
        const int16_t before = first_row;
        scroll_by(index < first_row ? -1 : 1);
        if (first_row == before)
            break;
    }
}

void MODAL_MENU::track_mouse(const EVENT &event)
{
    const int32_t py = event.get_value(position_key).get_coordinate().y;
    const int32_t area_top = get_y() + get_top_margin();
    const int32_t area_bottom = get_y() + get_height() - get_bottom_margin();
    // With rows hidden above, the pointer over the top margin scrolls up one row each time the
    // timer has run.
    if (first_row > 0 && py < area_top) {
        if (scroll_timer.poll() > 0)
            scroll_by(-1);
        return;
    }
    const int32_t count = source->count_items();
    for (int32_t i = first_row, rows = 0; i < count && rows < maximum_rows; ++i, ++rows) {
        MENU_ITEM *item = source->get_item(i);
        if (!item->is_visible())
            continue;
        const RECTANGLE r = row_rectangle(*item);
        // Reached when the pointer lies below all the rows that fit. It scrolls down, at the
        // timer's pace, if the last painting found more.
        if (r.top + r.height > area_bottom) {
            if (more_below && scroll_timer.poll() > 0)
                scroll_by(1);
            return;
        }
        // The first row ending below the pointer is taken, so a divider line belongs to the row
        // after it, and the top margin of an unscrolled menu to its first row.
        if (r.top + r.height > py) {
            highlight_item(item);
            return;
        }
    }
}

bool MODAL_MENU::handle_key(EVENT &event)
{
    if (highlighted) {
        // An open submenu gets the key first, and passes it on in the same way, so the innermost
        // menu acts on it.
        if (MODAL_MENU *open = highlighted->get_open_submenu())
            return open->post_event(event);
    }
    const int32_t code = event.get_value(code_key).get_long();
    const bool shift = (event.get_value(modifiers_key).get_unsigned_long() & shift_bit) != 0;
    switch (code) {
    case escape_code:
        cancel();
        return true;
    case return_code:
        choose();
        return true;
    case up_code:
    case down_code:
        keyboard_mode = 1;
        // With shift the rows move and the highlight stays where it is.
        if (shift)
            scroll_by(code == up_code ? -1 : 1);
        else
            move_highlight(code == up_code ? -1 : 1);
        return true;
    default:
        type_ahead(char(event.get_value(character_key).get_unsigned_char()));
        return true;
    }
}

void MODAL_MENU::move_highlight(int32_t step)
{
    if (!highlighted || !source)
        return;
    const int32_t count = source->count_items();
    // Disabled and hidden rows are stepped over. At either end the walk stops without wrapping
    // round, and the highlight stays.
    for (int32_t i = source->index_of_item(highlighted) + step; i >= 0 && i < count; i += step) {
        MENU_ITEM *item = source->get_item(i);
        if (item->is_enabled() && item->is_visible()) {
            highlight_item(item);
            return;
        }
    }
}

// Letters typed in quick succession build up a prefix: 's' then 'a' looks for "sa", but for "a"
// alone once the timer's period has passed. The timer is restarted just when a new prefix begins.
void MODAL_MENU::type_ahead(char c)
{
    if (c == 0 || !source)
        return;
    if (type_ahead_timer.poll() == 0) {
        typed_text.append_char(c);
    } else {
        typed_text = RAW_STRING();
        typed_text.append_char(c);
        type_ahead_timer.restart();
    }
    // The search may sort the children first, so the index is good for the order after it.
    const int32_t index = source->find_first_match(typed_text);
    if (index < 0)
        return;
    highlight_item(source->get_item(index));
    // Keeps a resting pointer from taking the highlight back; not set when the match was disabled
    // and nothing is lit.
    if (highlighted)
        keyboard_mode = 1;
}

void MODAL_MENU::open_pending_submenu()
{
    if (!pending_submenu || submenu_timer.poll() == 0)
        return;
    // The wait is ended before the submenu opens, so that it opens once. The waiting item is the
    // highlighted one, and open_menu relies on that to find the row to open beside.
    MENU_ITEM *item = pending_submenu;
    unregister_for_idle();
    pending_submenu = nullptr;
    item->open_submenu(*this);
}

bool MODAL_MENU::send_to_target(EVENT &event)
{
    WIDGET *widget = target.get();
    return widget && widget->post_event(event);
}

// True once the sheet has been taken off its parent, though the menu still sits in it.
bool MODAL_MENU::is_closing() const
{
    const CONTAINER *sheet = get_parent_container();
    return sheet && !sheet->get_parent_container();
}

// Reports the highlighted item to the target and closes the menu. A submenu's row cannot be
// chosen, nor can anything on a sheet already taken off.
void MODAL_MENU::choose()
{
    if (!highlighted || highlighted->is_submenu() || !source || is_closing())
        return;
    // The target's answers may change the menu's source: both stay alive until the end.
    MENU_ITEM_REF keep_source(source.get());
    MENU_ITEM *item = highlighted;
    item->add_reference();
    // The item reacts first, so the events below carry its new label and tick.
    item->choose(*source.get());
    if (selection_event && target.get()) {
        // A copy, so that the item's properties do not stay behind in the menu's own event. The
        // two keys set after them are last because an item's property of the same key would
        // otherwise replace them.
        EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
        sent.add_properties(*item);
        sent.reload_from_properties();
        sent.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(item->get_id()));
        sent.set_value(item_key, TYPED_VALUE::construct_pointer(item));
        target.get()->route_event_to_target(sent);
    }
    EVENT chosen(chosen_type);
    chosen.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(item->get_id()));
    chosen.set_value(item_key, TYPED_VALUE::construct_pointer(item));
    // Asked for again, since the target may have gone while it handled the first event.
    if (WIDGET *widget = target.get())
        widget->route_event_to_target(chosen);
    // Comes after the events, as it may delete this menu; from here on just the local item and
    // keep_source are used.
    close();
    item->release();
}

// Closing without a choice. The target gets closed_type after a choice too, so the lack of a
// chosen_type before it is what tells a cancelled menu.
void MODAL_MENU::cancel()
{
    close();
}

void MODAL_MENU::close()
{
    // A sheet already taken off the screen has closed its menus once: nothing is told twice.
    if (is_closing())
        return;
    CONTAINER *sheet = get_parent_container();
    if (pending_submenu) {
        // Otherwise the idle call could still open a submenu for a menu that is going.
        pending_submenu = nullptr;
        unregister_for_idle();
    }
    EVENT closed(closed_type);
    send_to_target(closed);
    // A submenu took the focus from the menu that opened it: the focus goes back to the
    // widget that had it before the first menu.
    uint32_t returned = focus_return;
    // With a menu opened from an edit box and one submenu, the submenu's focus_return names the
    // first menu; the loop finds that menu in the sheet and goes on to the edit box's id.
    for (int32_t i = 0; sheet && i < sheet->count_children(); ++i) {
        const auto *menu = dynamic_cast<const MODAL_MENU *>(sheet->get_child(i));
        if (menu && menu != this && menu->get_id() == returned)
            returned = menu->focus_return;
    }
    SCREEN *screen = SCREEN::get_current_screen();
    if (screen && returned != null_id)
        screen->focus_child(returned);
    // Takes all the menus on the sheet away together. A menu placed in some other kind of
    // container leaves it alone.
    if (dynamic_cast<MODAL_SHEET *>(sheet))
        sheet->remove_from_parent();
}

bool MODAL_MENU::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    // The text style is asked first, so a key it knows does not get to the menu's own cases.
    if (text_style.set_property(key, value, changed)) {
        if (changed)
            invalidate();
        return true;
    }
    switch (key) {
    case items_key: {
        MENU_ITEM_SOURCE *old = source.get();
        // The old source must not go on naming this menu as its open one. A list value needs none
        // of this: it refills the source already held.
        if (value.get_type() == TYPED_VALUE::type_pointer && old && old != value.get_pointer())
            old->forget_menu(this);
        source.set_items_property(key, value);
        return true;
    }
    case target_widget_key:
        target.set(static_cast<WIDGET *>(value.get_pointer()));
        return true;
    case target_bounds_key:
        target_bounds = value.get_rectangle();
        return true;
    case mode_key:
        mode = value.get_long();
        return true;
    case press_drag_key:
        press_drag = value.get_bool() ? 1 : 0;
        return true;
    case selection_event_key:
        set_event_from_value(selection_event, value);
        return true;
    case target_first_key:
        // Replaces the target of the selection event, whereas the plain target key below just
        // fills in a missing one. The event made by the constructor has a target already, so that
        // case serves an event supplied without one.
        if (selection_event)
            selection_event->set_value(EVENT::target_key, value);
        return true;
    case EVENT::target_key:
        if (selection_event && !selection_event->has_property(EVENT::target_key))
            selection_event->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    default:
        return WIDGET::set_property(key, value);
    }
}

bool MODAL_MENU::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (text_style.get_property(key, value))
        return true;
    switch (key) {
    case selection_event_key:
        // Without an event the key still counts as known, and the value is left as it was.
        if (selection_event)
            value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    case items_key:
        return source.get_items_property(key, value);
    default:
        return WIDGET::get_property(key, value);
    }
}

namespace {

// Runs during static initialisation. The getter builds its info on the first call, so the order
// among such entries does not matter.
const CLASS_INFO_ENTRY entered_modal_menu(class_entry_kinds::widgets, &MODAL_MENU::get_static_class_info);

} // namespace
