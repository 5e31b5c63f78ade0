#include "widgets/list_box.h"

#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/modal_menu.h"

#include <new>

namespace {

constexpr uint32_t font_spec_key = 0x666E7473u;       // 'fnts'
// The menu opens below the box, at least as wide.
constexpr int32_t menu_mode = 2;

bool holds(const RECTANGLE &r, POINT p)
{
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

} // namespace

PERSISTENT *LIST_BOX::CLASS_INFO::create() const
{
    return new LIST_BOX;
}

const PERSISTANT_CLASS_INFO &LIST_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

LIST_BOX::LIST_BOX() : choices(new (std::nothrow) MENU_ITEM_SOURCE((options & sorted_choices) != 0, no_selection))
{
    get_editable_text().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
    add_flags(WIDGET_FLAGS::control | WIDGET_FLAGS::mouse_sensitive | WIDGET_FLAGS::accepts_focus);
}

LIST_BOX::~LIST_BOX()
{
    if (WIDGET *open = choice_menu.get())
        open->set_property(MODAL_MENU::target_widget_key, TYPED_VALUE::construct_pointer(nullptr));
}

MODAL_MENU *LIST_BOX::get_choice_menu() const
{
    return static_cast<MODAL_MENU *>(choice_menu.get());
}

RECTANGLE LIST_BOX::button_square() const
{
    const RECTANGLE r = get_rectangle();
    return RECTANGLE(static_cast<int16_t>(r.left + r.width - r.height + 2), static_cast<int16_t>(r.top + 2),
                     static_cast<int16_t>(r.height - 4), static_cast<int16_t>(r.height - 4));
}

uint8_t LIST_BOX::arrow_style() const
{
    return (!choices || choices->count_items() == 0 || (options & dimmed_arrow)) ? dimmed_style : 0;
}

void LIST_BOX::open_menu()
{
    if (choice_menu.get() || !choices)
        return;
    MODAL_MENU::get_static_class_info();
    PROPERTY_LIST properties;
    properties.set_value(items_key, TYPED_VALUE::construct_pointer(choices.get()));
    properties.set_value(MODAL_MENU::target_widget_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
    properties.set_value(font_spec_key, TYPED_VALUE::construct_pointer(&get_editable_text().get_font()));
    properties.set_value(select_key, TYPED_VALUE::construct_unsigned_long(selection));
    properties.set_value(MODAL_MENU::mode_key, TYPED_VALUE::construct_long(menu_mode));
    properties.set_value(MODAL_MENU::target_bounds_key, TYPED_VALUE::construct_rectangle(get_rectangle()));
    choice_menu.set(MODAL_MENU::open_popup_menu(properties));
    invalidate();
}

void LIST_BOX::close_menu()
{
    MODAL_MENU *open = get_choice_menu();
    choice_menu.set(nullptr);
    // The menu takes its sheet with it and tells the box it closed.
    if (open)
        open->cancel();
    invalidate();
}

void LIST_BOX::select(uint32_t id)
{
    MENU_ITEM *item = choices ? choices->find_item_by_id(id, false) : nullptr;
    if (!item || item->get_id() == selection)
        return;
    selection = item->get_id();
    selection_text = item->get_text();
    // The chosen text becomes the box's, so that it shows and the checks and the change
    // event see it.
    EDIT_BOX::set_property(text_key, TYPED_VALUE::construct_string(selection_text));
    set_caret(get_caret(), -1);
    invalidate();
    after_change();
}

bool LIST_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        if (!holds(button_square(), event.get_value(position_key).get_coordinate()))
            return false;
        if (choice_menu.get())
            close_menu();
        else
            open_menu();
        return true;
    case MODAL_MENU::selected_type:
        select(event.get_value(select_key).get_unsigned_long());
        if (choice_menu.get())
            close_menu();
        return true;
    case EVENT::focus_lost_type:
    case EVENT::mouse_down_outside_type:
    case EVENT::deselected_type:
        if (choice_menu.get())
            close_menu();
        return EDIT_BOX::handle_event(type, event);
    case MODAL_MENU::closed_type:
        // The menu goes by itself.
        choice_menu.set(nullptr);
        invalidate();
        return EDIT_BOX::handle_event(type, event);
    default:
        return EDIT_BOX::handle_event(type, event);
    }
}

void LIST_BOX::draw(IMAGE_BASE &image)
{
    EDIT_BOX::draw(image);
    RECTANGLE b = button_square();
    if (choice_menu.get()) {
        draw_box(image, b, BOX_STYLE_FLAGS(button_style.get_value() | BOX_STYLE_FLAGS::indented), button_colour, 1.0);
        b.left = static_cast<int16_t>(b.left + 1);
        b.top = static_cast<int16_t>(b.top + 1);
    } else {
        draw_box(image, b, button_style, button_colour, 1.0);
    }
    b.left = static_cast<int16_t>(b.left - 1);
    b.width = static_cast<int16_t>(b.width + 1);
    // A triangle pointing down, arrow_size wide, centred in the square.
    const int32_t rows = (arrow_size + 1) / 2;
    const int32_t left = b.left + (b.width - arrow_size) / 2;
    const int32_t top = b.top + (b.height - rows) / 2;
    const uint8_t alpha = arrow_style() == dimmed_style ? 127 : 255;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t width = arrow_size - 2 * row;
        if (width <= 0)
            break;
        image.fill_rectangle(RECTANGLE(static_cast<int16_t>(left + row), static_cast<int16_t>(top + row),
                                       static_cast<int16_t>(width), 1),
                             arrow_colour, alpha);
    }
}

bool LIST_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (choices.set_items_property(key, value)) {
        invalidate();
        return true;
    }
    if (key == select_key) {
        select(value.get_unsigned_long());
        return true;
    }
    return EDIT_BOX::set_property(key, value);
}

bool LIST_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (choices.get_items_property(key, value))
        return true;
    if (key == select_key) {
        value = TYPED_VALUE::construct_unsigned_long(selection);
        return true;
    }
    return EDIT_BOX::get_property(key, value);
}
