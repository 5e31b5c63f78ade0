/*
 * Keeps a list of menu items behind a button, tracks which id is selected, and turns presses,
 * wheel turns and property changes into a new selection. A press restarts a timer; the release or
 * the held event then compares it with the hold period and opens the menu, which gets pointers to
 * the items, to the button and to the selection event. The menu answers with a chosen event, which
 * updates the selection, and a closed event, which drops the link. Most changes go through
 * select_item, which sets the id, then the label, then sends a copy of the selection event unless
 * told to be quiet. The captioned kind narrows its own rectangle while the button part draws.
 */
#include "widgets/popup_button.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/modal_menu.h"
#include "widgets/state_image_set.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'
// Carries the button's pointer to the open menu; the button sets it to null there when either of
// the two goes away.
constexpr uint32_t target_widget_key = 0x74617267u; // 'targ'
constexpr uint32_t item_key = 0x6974656Du;         // 'item'
constexpr uint32_t delta_key = 0x646C7461u;        // 'dlta'
constexpr uint32_t parent_target = 0x70726E74u;    // 'prnt'
constexpr uint32_t down_arrow_key = 0x64617272u;   // 'darr'
constexpr uint32_t no_action = 0x6E6F6E65u;        // 'none'

STATE_IMAGE_SET &button_look()
{
    // Built on the first call and never deleted, so the reference stays good even while static
    // objects are being destroyed at exit.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("menu/button"), true, false, true);
    return *set;
}

STATE_IMAGE_SET &arrow_look(int32_t direction)
{
    // The first call creates all four sets, whichever direction is asked for; get_icon_look then
    // loads just the one it returns.
    static STATE_IMAGE_SET *up = new STATE_IMAGE_SET(RAW_STRING("menu/up"), false, false, true);
    static STATE_IMAGE_SET *down = new STATE_IMAGE_SET(RAW_STRING("menu/down"), false, false, true);
    static STATE_IMAGE_SET *left = new STATE_IMAGE_SET(RAW_STRING("menu/left"), false, false, true);
    static STATE_IMAGE_SET *right = new STATE_IMAGE_SET(RAW_STRING("menu/right"), false, false, true);
    switch (direction) {
    case MODAL_MENU::above:
        return *up;
    case MODAL_MENU::to_left:
        return *left;
    case MODAL_MENU::to_right:
        return *right;
    default:
        return *down;
    }
}

// The ids of the direct items carrying a tick, for a saved state.
TYPED_VALUE ticked_ids(const MENU_ITEM_SOURCE &source)
{
    TYPED_LIST ids;
    // Ticked items inside submenus are not visited, although restore_state looks ids up
    // recursively.
    for (int32_t i = 0; i < source.count_items(); ++i) {
        const MENU_ITEM *item = source.get_item(i);
        if (item->has_property(MENU_ITEM::tick_key))
            ids.add_copy(TYPED_VALUE::construct_unsigned_long(item->get_id()));
    }
    return TYPED_VALUE::construct_typed_list(ids);
}

} // namespace

PERSISTENT *POPUP_BUTTON::CLASS_INFO::create() const
{
    return new POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// The allocation does not throw, so items can be null for the button's whole life; that is why the
// methods here test it before use.
POPUP_BUTTON::POPUP_BUTTON() : items(new (std::nothrow) MENU_ITEM_SOURCE(false, no_selection))
{
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y));
    selection_event = std::make_unique<EVENT>(MODAL_MENU::selected_type);
    // The default target is the parent. As the event now has a target, a plain target_key property
    // does not replace it, while target_first_key does.
    selection_event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(parent_target));
    hold_timer.start_with_period(0, hold_period);
}

POPUP_BUTTON::~POPUP_BUTTON()
{
    // The menu holds a raw pointer to this button as its target. Clearing it here keeps a menu
    // that outlives the button from reaching a destroyed object.
    if (WIDGET *open = menu.get())
        open->set_property(target_widget_key, TYPED_VALUE::construct_pointer(nullptr));
}

STATE_IMAGE_SET &POPUP_BUTTON::get_default_state_images() const
{
    return button_look();
}

STATE_IMAGE_SET &POPUP_BUTTON::get_icon_look() const
{
    // Only the low byte of mode is the direction; the default 0x00040002 gives 2. The higher bits
    // go to the menu unchanged in open_menu.
    STATE_IMAGE_SET &look = arrow_look(mode & 0xFF);
    look.ensure_loaded();
    return look;
}

MODAL_MENU *POPUP_BUTTON::get_open_menu() const
{
    // The cast holds because the watch is only ever set from open_popup_menu or to null.
    return static_cast<MODAL_MENU *>(menu.get());
}

RECTANGLE POPUP_BUTTON::get_label_area_from_left() const
{
    RECTANGLE area;
    get_label_rectangle(area);
    // The right edge stays put while the left one moves. With the button at x 10 and a label at 16
    // that is 80 wide, moved is 6, so the area starts at 10 and is 86 wide.
    const int32_t moved = area.left - get_x();
    area.left = get_x();
    area.width = int16_t(area.width + moved > 0 ? area.width + moved : 0);
    return area;
}

RECTANGLE POPUP_BUTTON::get_menu_anchor() const
{
    RECTANGLE anchor = get_label_area_from_left();
    // A menu opening to the right is placed against the label, plus the arrow when it is shown;
    // the other directions use the button's full width.
    if ((mode & 0xFF) != MODAL_MENU::to_right)
        anchor.width = get_width();
    else if (is_icon_shown())
        anchor.width = int16_t(anchor.width + get_icon_width());
    return anchor;
}

MENU_ITEM *POPUP_BUTTON::add_item(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    if (!items)
        return nullptr;
    MENU_ITEM *item = items->add_item(text, id, action);
    // Undoes the disabling that an empty list brings about at init or through items_key.
    enable();
    invalidate();
    return item;
}

MENU_ITEM_SOURCE *POPUP_BUTTON::add_submenu(const RAW_STRING &text, uint32_t id, uint32_t action)
{
    if (!items)
        return nullptr;
    MENU_ITEM_SOURCE *submenu = items->add_submenu(text, id);
    if (!submenu)
        return nullptr;
    // An action of 0 means none was given, so the submenu gets no action property at all.
    if (action != 0)
        submenu->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
    enable();
    invalidate();
    return submenu;
}

MENU_ITEM *POPUP_BUTTON::add_separator()
{
    enable();
    invalidate();
    return items ? items->add_separator() : nullptr;
}

void POPUP_BUTTON::clear_items()
{
    // Only the source is emptied here; the selection, the label and the enabled state are left as
    // they are.
    if (items)
        items->clear_items();
}

void POPUP_BUTTON::select_item(MENU_ITEM *item, bool quiet)
{
    if (!item) {
        // With nothing selected there is nothing to clear, so neither a redraw nor an event
        // follows, even when quiet is false.
        if (selection == no_selection || selection == undecided)
            return;
        selection = no_selection;
        if (!fixed_label) {
            get_label().set_text(RAW_STRING());
            content_changed();
        } else {
            invalidate();
        }
    } else {
        // There is no test for the same item: selecting the current one again refreshes the label
        // and, unless quiet, sends the event again.
        selection = item->get_id();
        if (!fixed_label) {
            get_label().set_text(item->get_text());
            content_changed();
        }
    }
    if (!selection_event || quiet)
        return;
    // A copy is sent, so one item's properties do not stay behind in the stored event and leak
    // into the next selection.
    EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
    if (item)
        sent.add_properties(*item);
    // Set after the item's own properties so that these two win if the item carries the same keys.
    sent.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
    sent.set_value(item_key, TYPED_VALUE::construct_pointer(item));
    sent.set_handler(target_widget_key, this);
    // An item with its own value reports that; otherwise the id stands in. An item with id 7 and
    // no value sends 7.
    if (item && !item->has_property(WIDGET::value_key))
        sent.set_value(WIDGET::value_key, TYPED_VALUE::construct_unsigned_long(item->get_id()));
    route_event_to_target(sent);
}

void POPUP_BUTTON::select_by_id(uint32_t id, bool quiet, bool choose)
{
    // An id that is already selected returns here, so choose has no effect for it.
    if (!items || items->count_items() == 0 || id == selection)
        return;
    MENU_ITEM *item = items->find_item_by_id_recursive(id);
    // An id not found gives a null item, which clears the selection. For a found one the selection
    // is updated before choose runs, so whatever choose sets off sees the new id.
    select_item(item, quiet);
    if (item && choose)
        item->choose(*items.get());
}

void POPUP_BUTTON::select_by_text(const RAW_STRING &text, uint32_t id, bool quiet)
{
    // The id is taken without a lookup, so this works with an empty list or with none.
    selection = id;
    if (!fixed_label) {
        get_label().set_text(text);
        content_changed();
    }
    if (!selection_event || quiet)
        return;
    EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
    sent.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
    sent.set_value(item_key, TYPED_VALUE::construct_pointer(nullptr));
    sent.set_handler(target_widget_key, this);
    route_event_to_target(sent);
}

void POPUP_BUTTON::step(int32_t delta)
{
    if (!items)
        return;
    const int32_t count = items->count_items();
    int32_t i = items->index_of_id(selection);
    // With index 1 selected and a delta of 2 the search starts at 3; if 3 is disabled it tries 4,
    // and if that is the end the selection stays. A selection not in the list starts at 0 whatever
    // the delta.
    i = i < 0 ? 0 : i + delta;
    const int32_t direction = delta <= 0 ? -1 : 1;
    for (; i >= 0 && i < count; i += direction) {
        MENU_ITEM *item = items->get_item(i);
        if (!item->is_enabled())
            continue;
        // A delta of 0 can land on the selected item itself; it then stops without an event or a
        // second choose.
        if (item->get_id() != selection) {
            select_item(item, false);
            item->choose(*items.get());
        }
        return;
    }
}

void POPUP_BUTTON::open_menu(bool held)
{
    // A menu that is already open blocks a second one, so a press that opened it by holding does
    // not open another on release.
    if (!items || menu.get())
        return;
    PROPERTY_LIST properties;
    // The menu gets raw pointers to the items, the button and the event, all of which belong to
    // this button; the destructor and the closed event cut the link back.
    properties.set_value(items_key, TYPED_VALUE::construct_pointer(items.get()));
    properties.set_value(target_widget_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
    properties.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
    properties.set_value(mode_key, TYPED_VALUE::construct_long(mode));
    properties.set_value(MODAL_MENU::target_bounds_key, TYPED_VALUE::construct_rectangle(get_menu_anchor()));
    properties.set_value(MODAL_MENU::press_drag_key, TYPED_VALUE::construct_bool(held));
    if (selection_event)
        properties.set_value(select_event_key, TYPED_VALUE::construct_pointer(selection_event.get()));
    menu.set(MODAL_MENU::open_popup_menu(properties));
    invalidate();
}

bool POPUP_BUTTON::on_mouse_down(EVENT &event)
{
    // Both the click test on release and the hold test measure from this point, so the timer must
    // restart with each press.
    hold_timer.restart();
    return LABELLED_BUTTON_WITH_ICON::on_mouse_down(event);
}

bool POPUP_BUTTON::on_mouse_up(EVENT &event)
{
    // The base class's answer is dropped: a release always counts as handled, whether or not it
    // opens the menu.
    LABELLED_BUTTON_WITH_ICON::on_mouse_up(event);
    if (hold_timer.elapsed() < uint32_t(hold_period) && !menu.get())
        open_menu(false);
    return true;
}

bool POPUP_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type: {
        // The skin says whether its face wants the arrow.
        TYPED_VALUE arrow;
        const bool shown = get_state_images().get_image_property(WIDGET_FLAGS::enabled, down_arrow_key, arrow) &&
                           arrow.get_bool();
        LABELLED_BUTTON_WITH_ICON::set_property(icon_shown_key, TYPED_VALUE::construct_bool(shown));
        // Init settles things in order: an empty button is disabled, an undecided selection
        // becomes the first item's id, and only then is the label looked up from that selection.
        if (is_enabled() && (!items || items->count_items() == 0))
            disable();
        if (selection == undecided) {
            const MENU_ITEM *first = items ? items->get_item(0) : nullptr;
            selection = first ? first->get_id() : no_selection;
        }
        // Only an empty label is filled, so text set before init is kept.
        if (!fixed_label && get_label().get_text().get_length() == 0 && selection != no_selection && items) {
            if (const MENU_ITEM *selected = items->find_item_by_id_recursive(selection))
                get_label().set_text(selected->get_text());
        }
        return LABELLED_BUTTON_WITH_ICON::handle_event(type, event);
    }
    case MODAL_MENU::chosen_type:
        // Quiet, because the menu was handed the selection event in open_menu; the button sends
        // none of its own for this choice. A null item clears the selection.
        select_item(static_cast<MENU_ITEM *>(event.get_pointer(item_key)), true);
        return true;
    case MODAL_MENU::closed_type:
        // The menu's pointer back must be cleared before the watch lets go, since the menu can no
        // longer be reached from here afterwards. Emptying the watch also lets open_menu work
        // again.
        if (WIDGET *open = menu.get())
            open->set_property(target_widget_key, TYPED_VALUE::construct_pointer(nullptr));
        menu.set(nullptr);
        invalidate();
        return true;
    case EVENT::wheel_type:
        // The sign is turned round: a positive wheel delta moves towards the start of the list, a
        // negative one towards the end.
        step(-event.get_value(delta_key).get_long());
        return true;
    case EVENT::mouse_held_type:
        if (hold_timer.elapsed() > uint32_t(hold_period) && !menu.get())
            open_menu(true);
        return LABELLED_BUTTON_WITH_ICON::handle_event(type, event);
    default:
        return LABELLED_BUTTON_WITH_ICON::handle_event(type, event);
    }
}

bool POPUP_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // The widget's general value key is another name for the selected id here, as it is in
    // get_property.
    if (key == WIDGET::value_key)
        key = selected_key;
    switch (key) {
    case items_key: {
        items.set_items_property(key, value);
        if (items && items->count_items() > 0) {
            enable();
            // The old id is looked up among the new items. With the selection already at
            // no_selection, a failed lookup makes select_item return at once, while a successful
            // one restores the id and refreshes the label, both without an event.
            const uint32_t previous = selection;
            selection = no_selection;
            select_item(items->find_item_by_id_recursive(previous), true);
        } else {
            disable();
            // Not quiet: losing every item is reported if something was selected.
            select_item(nullptr, false);
        }
        return true;
    }
    case target_first_key:
        if (selection_event)
            selection_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON_WITH_ICON::set_property(key, value);
    case EVENT::target_key:
        // Fills in a target only when the event has none. The constructor's event has one, so this
        // matters for an event installed through select_event_key.
        if (selection_event && !selection_event->has_property(EVENT::target_key))
            selection_event->set_value(EVENT::target_key, value);
        return LABELLED_BUTTON_WITH_ICON::set_property(key, value);
    case select_event_key:
        set_event_from_value(selection_event, value);
        return true;
    case save_ticks_key:
        save_ticks = value.get_bool() ? 1 : 0;
        return true;
    case state_key:
        restore_state(value.get_property_list());
        return true;
    case fixed_label_key:
        fixed_label = value.get_bool() ? 1 : 0;
        return true;
    case mode_key:
        mode = value.get_long();
        return true;
    case selected_key: {
        const uint32_t id = value.get_unsigned_long();
        // Setting the selected id again does nothing, so the item is not chosen twice, which could
        // flip a tick.
        if (!items || items->count_items() == 0 || id == selection) {
            // Kept for the items that arrive later.
            if (!items || items->count_items() == 0)
                selection = id;
            return true;
        }
        // An id not among the items leaves no selection.
        MENU_ITEM *item = items->find_item_by_id_recursive(id);
        select_item(item, true);
        if (item)
            item->choose(*items.get());
        return true;
    }
    case MENU_ITEM::tick_only_key:
        if (items)
            items->set_value(key, value);
        return true;
    default:
        return LABELLED_BUTTON_WITH_ICON::set_property(key, value);
    }
}

void POPUP_BUTTON::restore_state(const PROPERTY_LIST &state)
{
    if (!items)
        return;
    // A saved state may be older than the items: only ids still among them are chosen, and
    // each once, so a stale or repeated id neither clears the selection nor toggles twice.
    const uint32_t chosen = state.get_value(selected_key).get_unsigned_long();
    // The list is present only if the state was saved with save_ticks on; otherwise just the
    // selection is restored.
    if (state.has_property(items_key)) {
        const TYPED_LIST &ids = state.get_value(items_key).get_typed_list();
        std::vector<uint32_t> done;
        for (int32_t i = 0; i < ids.get_count(); ++i) {
            const uint32_t id = ids.value_at(i).get_unsigned_long();
            // The selected id is left for the end. With ids 3, 5, 5 and 3 selected, the loop
            // chooses 5 once, and 3 is handled after it.
            if (id == chosen || std::find(done.begin(), done.end(), id) != done.end())
                continue;
            MENU_ITEM *item = items->find_item_by_id_recursive(id);
            if (!item)
                continue;
            done.push_back(id);
            select_item(item, false);
            item->choose(*items.get());
        }
    }
    // Runs last because each item chosen in the loop also became the selection. It does nothing if
    // the id is already selected.
    if (state.has_property(selected_key) && items->find_item_by_id_recursive(chosen))
        select_by_id(chosen, false, true);
}

bool POPUP_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == WIDGET::value_key)
        key = selected_key;
    switch (key) {
    case selected_key:
        value = TYPED_VALUE::construct_unsigned_long(selection);
        return true;
    case select_event_key:
        // Without an event the key still counts as known: the answer is true and value is left
        // untouched.
        if (selection_event)
            value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    case items_key:
        return items.get_items_property(key, value);
    case mode_key:
        value = TYPED_VALUE::construct_long(mode);
        return true;
    case cursor_key:
        // A disabled button leaves the cursor to others by answering false; an enabled one gives 2
        // while pressed and 1 otherwise.
        if (!is_enabled())
            return false;
        value = TYPED_VALUE::construct_long(get_flags().has(WIDGET_FLAGS::pressed) ? 2 : 1);
        return true;
    case save_ticks_key:
        value = TYPED_VALUE::construct_bool(save_ticks != 0);
        return true;
    case state_key: {
        PROPERTY_LIST state;
        state.set_value(selected_key, TYPED_VALUE::construct_unsigned_long(selection));
        // Inside the state, items_key holds a list of ids, not the item source that the same key
        // means on the button itself. restore_state reads it in that form.
        if (save_ticks && items)
            state.set_value(items_key, ticked_ids(*items.get()));
        value = TYPED_VALUE::construct_property_list(state);
        return true;
    }
    default:
        return LABELLED_BUTTON_WITH_ICON::get_property(key, value);
    }
}

PERSISTENT *POPUP_WITH_LABEL::CLASS_INFO::create() const
{
    return new POPUP_WITH_LABEL;
}

const PERSISTANT_CLASS_INFO &POPUP_WITH_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

POPUP_WITH_LABEL::POPUP_WITH_LABEL()
{
    // During construction this call reaches this class's own set_property, so the caption is
    // offered the key before the button; the members are already built by then.
    set_property(fixed_label_key, TYPED_VALUE::construct_bool(false));
}

RECTANGLE POPUP_WITH_LABEL::get_caption_rect() const
{
    // Only the position and height of this area are kept, as each branch below sets its own width.
    RECTANGLE caption_rect = get_label_area_from_left();
    if (caption_width > 0) {
        caption_rect.width = caption_width;
    } else if (caption_width == -1) {
        caption_rect.width = int16_t(std::clamp<int32_t>(caption.get_width(), 0, INT16_MAX));
    } else {
        const int32_t width = get_width();
        // Reached for 0 and also for negative widths other than -1. A widget 100 wide gives (4 +
        // 100) / 2 = 52.
        caption_rect.width = int16_t(width > 0 ? (caption_gap + width) / 2 : 0);
    }
    return caption_rect;
}

int16_t POPUP_WITH_LABEL::get_preferred_width() const
{
    // The sum is made in 32 bits and then limited to 0 to 32767, so a long caption cannot wrap
    // round to a negative width.
    const int32_t width = int32_t(POPUP_BUTTON::get_preferred_width()) + caption_gap + get_caption_rect().width;
    return int16_t(std::clamp<int32_t>(width, 0, INT16_MAX));
}

void POPUP_WITH_LABEL::draw(IMAGE_BASE &image)
{
    const RECTANGLE caption_rect = get_caption_rect();
    const RECTANGLE saved_clip = image.get_clip_rectangle();
    image.intersect_clip_rectangle(caption_rect);
    if (is_enabled()) {
        caption.draw(&image, caption_rect, true, nullptr);
    } else {
        // The disabled style is put on the caption's own font just for this draw. The saved copy
        // must go back, or the caption would still look disabled once the widget is enabled.
        const FONT_SPEC own = caption.get_font();
        caption.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::disabled));
        caption.draw(&image, caption_rect, true, nullptr);
        caption.get_font() = own;
    }
    // Restored before the button draws, because the button's part lies outside the caption's
    // rectangle and would be clipped away.
    image.set_clip_rectangle(saved_clip);

    // The button draws in what is left to the caption's right, as if that were all of it.
    const RECTANGLE whole = get_rectangle();
    RECTANGLE rest = whole;
    // For a widget at 10 that is 200 wide with a 60 wide caption, taken is 64, so the button draws
    // at 74 and is 136 wide.
    const int32_t taken = caption_gap + caption_rect.width;
    rest.left = int16_t(whole.left + taken);
    rest.width = int16_t(std::max<int32_t>(whole.width - taken, 0));
    // The qualified call bypasses any override of set_rectangle, so swapping the rectangle for one
    // draw does not set off a derived class's reaction to a real resize.
    WIDGET::set_rectangle(rest);
    LABELLED_BUTTON_WITH_ICON::draw(image);
    // Must follow the draw on every path: the caption's place, the menu anchor and the next draw
    // are all worked out from the full rectangle.
    WIDGET::set_rectangle(whole);
}

RECTANGLE POPUP_WITH_LABEL::get_menu_anchor() const
{
    const RECTANGLE caption_rect = get_caption_rect();
    RECTANGLE anchor = POPUP_BUTTON::get_menu_anchor();
    // The anchor starts on the caption's last pixel column and keeps its right edge. A caption at
    // 10 that is 50 wide gives 59; an anchor at 10 that is 200 wide moves by 49 and becomes 151
    // wide.
    const int32_t right = caption_rect.left + caption_rect.width - 1;
    const int32_t moved = right - anchor.left;
    anchor.left = int16_t(right);
    anchor.width = int16_t(std::max<int32_t>(anchor.width - moved, 0));
    return anchor;
}

bool POPUP_WITH_LABEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    // A key the caption accepts stops here and does not reach the pop-up button, so selected_key,
    // not the value key, is the way to set the selection on this kind.
    if (caption.set_property(key, value, changed)) {
        if (changed)
            content_changed();
        // Fonts and alignment follow the caption; the label takes 'valu' but not 'text'.
        if (key != MENU_ITEM::text_key) {
            bool label_changed = false;
            if (get_label().set_property(key, value, label_changed) && label_changed)
                content_changed();
        }
        return true;
    }
    if (key == caption_width_key) {
        const int16_t width = value.get_short();
        if (width != caption_width) {
            caption_width = width;
            content_changed();
        }
        return true;
    }
    return POPUP_BUTTON::set_property(key, value);
}

bool POPUP_WITH_LABEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The caption answers first, so for a key both know, its value hides the button's.
    if (caption.get_property(key, value))
        return true;
    if (key == caption_width_key) {
        value = TYPED_VALUE::construct_long(caption_width);
        return true;
    }
    return POPUP_BUTTON::get_property(key, value);
}

PERSISTENT *MENU::CLASS_INFO::create() const
{
    return new MENU;
}

const PERSISTANT_CLASS_INFO &MENU::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MENU::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // The type is checked before the pointer is read. The cast has no run-time check, so the
    // pointer must really be a BUTTON_INFO that is alive during this call.
    if (key == info_key && value.get_type() == TYPED_VALUE::type_pointer && value.get_pointer()) {
        const auto *info = static_cast<const BUTTON_INFO *>(value.get_pointer());
        POPUP_BUTTON::set_property(MENU_ITEM::text_key, TYPED_VALUE::construct_string(info->text));
        POPUP_BUTTON::set_property(select_event_key, TYPED_VALUE::construct_unsigned_long(no_action));
        return true;
    }
    return POPUP_BUTTON::set_property(key, value);
}

namespace {

// Passes the function's address, not a finished record; the record is built on the first call,
// whatever the order in which static objects are set up.
const CLASS_INFO_ENTRY entered_popup_button(class_entry_kinds::widgets, &POPUP_BUTTON::get_static_class_info);

} // namespace
