#include "widgets/tab_strip.h"

#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/box_style.h"
#include "widgets/composite_image.h"
#include "widgets/modal_menu.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_flags.h"

#include <algorithm>

namespace {

// Every state of a tab look is one box style; the one under the mouse is drawn in the
// skin's highlight colour, the others in its background colour.
STATE_IMAGE_SET *make_tab_look(uint32_t style)
{
    auto *look = new STATE_IMAGE_SET(style, style, style, style);
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    for (uint32_t flags : {uint32_t(WIDGET_FLAGS::enabled), uint32_t(WIDGET_FLAGS::enabled | WIDGET_FLAGS::pressed),
                           uint32_t(0)})
        look->image_for(flags).set_box(BOX_STYLE_FLAGS(style), skin.get_background_colour(), 1.0);
    look->image_for(WIDGET_FLAGS::enabled | WIDGET_FLAGS::mouse_over)
        .set_box(BOX_STYLE_FLAGS(style), skin.get_highlight_colour(), 1.0);
    return look;
}

// Top strips, then bottom ones; selected, then not.
STATE_IMAGE_SET &tab_look(bool top, bool selected)
{
    static STATE_IMAGE_SET *looks[4] = {};
    const int index = (top ? 0 : 2) + (selected ? 0 : 1);
    static constexpr uint32_t styles[4] = {
        BOX_STYLE_FLAGS::up_divider,
        BOX_STYLE_FLAGS::detached | BOX_STYLE_FLAGS::up_divider,
        BOX_STYLE_FLAGS::down_divider,
        BOX_STYLE_FLAGS::detached | BOX_STYLE_FLAGS::down_divider,
    };
    if (!looks[index])
        looks[index] = make_tab_look(styles[index]);
    return *looks[index];
}

bool is_visible(const MENU_ITEM &item)
{
    return !item.has_property(MENU_ITEM::hidden_key) || !item.get_value(MENU_ITEM::hidden_key).get_bool();
}

} // namespace

PERSISTENT *TAB_STRIP::CLASS_INFO::create() const
{
    return new TAB_STRIP;
}

const PERSISTANT_CLASS_INFO &TAB_STRIP::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TAB_STRIP::TAB_STRIP() : items(new (std::nothrow) MENU_ITEM_SOURCE(false, MENU_ITEM::no_id))
{
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    text_look.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control));
    text_look.colour = skin.get_text_style(SKIN_MANAGER::text_style).colour;
    selected_colour = skin.get_selection_colour();
    selection_event = std::make_unique<EVENT>(MODAL_MENU::selected_type);
    selection_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(parent_target));
    add_flags(WIDGET_FLAGS::mouse_sensitive);
}

TAB_STRIP::~TAB_STRIP() = default;

int32_t TAB_STRIP::count_visible() const
{
    if (!items)
        return 0;
    int32_t n = 0;
    const int32_t count = items->count_items();
    for (int32_t i = 0; i < count; ++i)
        n += is_visible(*items->get_item(i));
    return n;
}

MENU_ITEM *TAB_STRIP::visible_item(int32_t index) const
{
    if (!items || index < 0)
        return nullptr;
    const int32_t count = items->count_items();
    for (int32_t i = 0; i < count; ++i) {
        MENU_ITEM *item = items->get_item(i);
        if (is_visible(*item) && index-- == 0)
            return item;
    }
    return nullptr;
}

const std::vector<int32_t> &TAB_STRIP::get_boundaries()
{
    if (!boundaries.empty() || !items)
        return boundaries;
    int32_t n = count_visible() - first_shown();
    if (n >= tab_count)
        n = tab_count;
    // No tab to show (every shown item skipped, or no tab allowed): no boundaries at all.
    if (n <= 0)
        return boundaries;
    const RECTANGLE r = get_rectangle();
    const double step = double(r.width) / double(n);
    double position = r.left;
    for (int32_t k = 0; k < n; ++k) {
        boundaries.push_back(int32_t(position));
        position += step;
    }
    boundaries.push_back(r.left + r.width - 1);
    return boundaries;
}

int32_t TAB_STRIP::hit_test(int32_t x)
{
    const std::vector<int32_t> &bounds = get_boundaries();
    for (size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] > x)
            return i == 0 ? -1 : first_shown() + int32_t(i) - 1;
    return -1;
}

void TAB_STRIP::set_rectangle(const RECTANGLE &rectangle)
{
    boundaries.clear();
    WIDGET::set_rectangle(rectangle);
}

bool TAB_STRIP::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type: {
        const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
        RECTANGLE r = get_rectangle();
        r.width = skin.get_default_control_width();
        r.height = skin.get_default_control_height();
        set_rectangle(r);
        break;
    }
    case EVENT::mouse_enter_type:
    case EVENT::mouse_move_type: {
        const int32_t over = hit_test(event.get_value(position_key).get_coordinate().x);
        if (over != hovered) {
            hovered = over;
            invalidate();
        }
        return true;
    }
    case EVENT::mouse_exit_type:
        hovered = -1;
        invalidate();
        return true;
    case EVENT::click_type:
    case EVENT::double_click_type:
        if (hovered != -1) {
            MENU_ITEM *item = visible_item(hovered);
            if (item && item->get_value(MENU_ITEM::disabled_key).get_long() == 0)
                select(item, false);
        }
        break;
    default:
        break;
    }
    return WIDGET::handle_event(type, event);
}

void TAB_STRIP::select(MENU_ITEM *item, bool quiet)
{
    if (item) {
        selection = item->get_id();
        items->tick_item(item);
        if (selection_event && !quiet) {
            EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
            sent.add_properties(*item);
            sent.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
            sent.set_value(item_key, TYPED_VALUE::construct_property_list(*item));
            route_event_to_target(sent);
        }
    } else {
        selection = MENU_ITEM::no_id;
    }
    invalidate();
}

void TAB_STRIP::draw(IMAGE_BASE &image)
{
    const std::vector<int32_t> &bounds = get_boundaries();
    if (bounds.empty())
        return;
    RECTANGLE r = get_rectangle();
    const uint32_t widget_flags = get_flags().get_value();
    const int32_t tabs = int32_t(bounds.size()) - 1;
    const int32_t skip = first_shown();
    for (int32_t k = 0; k < tabs; ++k) {
        const MENU_ITEM *item = visible_item(skip + k);
        if (!item)
            break;
        const int32_t moved = bounds[size_t(k)] - r.left;
        r.left = int16_t(bounds[size_t(k)]);
        r.width = int16_t(std::max(0, r.width - moved));
        r.width = int16_t(bounds[size_t(k) + 1] - r.left + 1);
        uint32_t flags = widget_flags;
        if (skip + k == hovered)
            flags |= WIDGET_FLAGS::mouse_over;
        else
            flags &= ~uint32_t(WIDGET_FLAGS::mouse_over);
        draw_tab(image, r, *item, flags);
    }
}

void TAB_STRIP::draw_tab(IMAGE_BASE &image, const RECTANGLE &rectangle, const MENU_ITEM &item, uint32_t flags)
{
    FONT_SPEC look = text_look;
    const bool selected = item.get_id() == selection;
    STATE_IMAGE_SET &tab = get_tab_look(selected);
    if (item.get_value(MENU_ITEM::disabled_key).get_long() == 1) {
        look.style = SKIN_MANAGER::get_instance()->get_disabled_text_style();
        flags &= ~uint32_t(WIDGET_FLAGS::enabled);
    }
    if (selected) {
        look.colour = selected_colour;
        flags &= ~uint32_t(WIDGET_FLAGS::pressed | WIDGET_FLAGS::mouse_over);
    }
    tab.draw(image, rectangle, flags);
    const RECTANGLE inner(int16_t(rectangle.left + 6), int16_t(rectangle.top + 2), int16_t(rectangle.width - 12),
                          int16_t(rectangle.height - 4));
    // A name wider than its tab ends in an ellipsis where it is cut, as a label's does,
    // rather than losing its last letters at the tab's edge.
    const RAW_STRING name = item.get_text();
    RAW_STRING fitted;
    const bool shortened = shorten_to_width(name, look, inner.width, fitted);
    STRING(shortened ? fitted : name)
        .draw(&image, inner, TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre), look, nullptr, nullptr, nullptr);
}

STATE_IMAGE_SET &TAB_STRIP::get_tab_look(bool selected) const
{
    return tab_look((alignment.get_value() & LAYOUT_FLAGS::top) != 0, selected);
}

bool TAB_STRIP::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (items.set_items_property(key, value)) {
        select(items ? items->find_ticked_item(0) : nullptr, true);
        boundaries.clear();
        return true;
    }
    bool changed = false;
    if (text_look.set_property(key, value, changed)) {
        if (changed)
            invalidate();
        return true;
    }
    switch (key) {
    case BASIC_BUTTON::target_first_key:
        selection_event->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    case BASIC_BUTTON::target_key:
        if (selection_event && !selection_event->has_property(EVENT::target_key))
            selection_event->set_value(EVENT::target_key, value);
        return WIDGET::set_property(key, value);
    case select_event_key:
        set_event_from_value(selection_event, value);
        return true;
    case selected_key:
    case state_key:
        if (value.get_unsigned_long() != selection) {
            selection = value.get_unsigned_long();
            invalidate();
        }
        return true;
    case alignment_key:
        alignment.set_value(value);
        invalidate();
        return true;
    case first_tab_key:
    case tab_count_key: {
        int16_t &field = key == first_tab_key ? first_tab : tab_count;
        const int32_t given = value.get_long();
        if (given != field) {
            field = int16_t(std::clamp<int32_t>(given, INT16_MIN, INT16_MAX));
            boundaries.clear();
            invalidate();
        }
        return true;
    }
    default:
        return WIDGET::set_property(key, value);
    }
}

bool TAB_STRIP::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (items.get_items_property(key, value))
        return true;
    if (text_look.get_property(key, value))
        return true;
    switch (key) {
    case select_event_key:
        if (selection_event)
            value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    case selected_key:
    case state_key:
        value = TYPED_VALUE::construct_unsigned_long(selection);
        return true;
    case first_tab_key:
        value = TYPED_VALUE::construct_long(first_tab);
        return true;
    case tab_count_key:
        value = TYPED_VALUE::construct_long(tab_count);
        return true;
    default:
        return WIDGET::get_property(key, value);
    }
}
