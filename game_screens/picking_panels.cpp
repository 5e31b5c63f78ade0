/*
 * Runs a strip of numbered place buttons for a team and the popup menu that controls it. The
 * strip's buttons are built once, then styled, filled with player places and shown or hidden by
 * group, so building must come before the other steps, which act on the buttons they find. The
 * menu is tied to a screen and a strip by attaching it, and is then rebuilt from the saved
 * selections. Menu picks and dialog answers both arrive as actions, which either become requests
 * sent through the screen or change what the strip shows. The current name, the default key and
 * the display flags carry state from one action to the next.
 */
#include "game_screens/picking_panels.h"

#include "foundation/array.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/filters/squad_filter.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/team_screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/arrange_attachment.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

namespace {

constexpr uint32_t text_style_key = 0x73706563u; // the font record's style flags
constexpr uint8_t screen_server_process = 1;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// The question's text: the general one, or the one naming the current selection.
RAW_STRING question(const char *unnamed, const char *named, const RAW_STRING &name)
{
    // An empty name would leave a pair of bare quotes in the named question, so the general
    // wording is used instead.
    if (name.get_length() == 0)
        return translated(unnamed);
    RAW_STRING text = translated(named);
    text.insert_string(1, name);
    return text;
}

// Gives null both when the child is absent and when it is some other kind of widget, so callers
// must test the result.
POPUP_BUTTON *popup_of(CONTAINER &menu)
{
    return dynamic_cast<POPUP_BUTTON *>(menu.find_child(PICKING_MENU::popup_id));
}

} // namespace

PERSISTENT *PICKING_PANEL::CLASS_INFO::create() const
{
    return new PICKING_PANEL;
}

const PERSISTANT_CLASS_INFO &PICKING_PANEL::get_static_class_info()
{
    // Built on the first call and never deleted, so the returned reference stays valid for as long
    // as the process runs.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PICKING_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "picking", value) || CONTAINER::get_property(key, value);
}

CONTAINER *PICKING_PANEL::get_box() const
{
    // The cast lets the const methods share this lookup. The box is searched for on each call and
    // not remembered, so there is no stored pointer to keep up to date.
    return const_cast<PICKING_PANEL *>(this)->find_container(box_id);
}

int32_t PICKING_PANEL::count_buttons() const
{
    const CONTAINER *box = get_box();
    // A missing box counts as zero buttons, so the loops in the other methods end at once without
    // a check of their own.
    return box ? box->count_children() : 0;
}

WIDGET *PICKING_PANEL::get_button(int32_t place) const
{
    const CONTAINER *box = get_box();
    // Null is returned for a place outside the box. Loops bounded by count_buttons() stay inside
    // the range and use the result directly.
    return box && place >= 0 && place < box->count_children() ? box->get_child(place) : nullptr;
}

void PICKING_PANEL::build_buttons()
{
    CONTAINER *box = get_box();
    // A box that already has children is left alone, so a repeated call adds no second set of
    // buttons.
    if (!box || box->count_children() > 0)
        return;
    for (int32_t i = 0; i < button_count; ++i) {
        WIDGET *button = box->create_child_by_code(PICKED_BUTTON::class_code);
        if (!button)
            return;
        // Narrower than a place's own width, so that the substitutes' row of twelve fits
        // beside the menu on the club screen of the smallest window.
        button->set_property(WIDGET::width_key, TYPED_VALUE::construct_short(place_width));
        // Labels count from 1 while places count from 0: the button at place 0 reads 1. The label
        // stands until fill() replaces it with the position's text.
        RAW_STRING number("<%number#1>");
        number.insert_number(1, i + 1);
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(number));
    }
}

COLOUR PICKING_PANEL::place_ink(uint32_t colour)
{
    // The ink is worked out against the skin's background at the moment of the call, so it has to
    // be asked for again if the background changes.
    return COLOUR::legible_on(COLOUR(colour), SKIN_MANAGER::get_instance()->get_background_colour());
}

void PICKING_PANEL::mark_squad(uint8_t substitutes)
{
    // Places run starters first, then substitutes, then the rest. With 5 substitutes the last
    // squad place is starter_count + 4, and the spare colour begins at starter_count + 5.
    const int32_t squad = starter_count + substitutes;
    for (int32_t i = 0; i < count_buttons(); ++i) {
        WIDGET *button = get_button(i);
        if (i < squad)
            button->set_property(text_style_key, TYPED_VALUE::construct_unsigned_long(squad_style));
        else
            button->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(place_ink(spare_colour)));
    }
}

void PICKING_PANEL::fill(const TS_PLAYER_SELECTION *places, int32_t count)
{
    // Stops at the shorter of the two lengths; buttons beyond count keep what they had, and null
    // places change nothing.
    for (int32_t i = 0; places && i < count && i < count_buttons(); ++i) {
        WIDGET *button = get_button(i);
        const TS_PLAYER_SELECTION &place = places[i];
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(place.position));
        button->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint8_t(i)));
        button->set_property(state_key, TYPED_VALUE::construct_long(place.person ? PICKED_BUTTON::filled_place
                                                                                 : PICKED_BUTTON::empty_place));
        // A warning on a place without a person is ignored, so an empty place is not coloured by
        // it.
        if (place.warning && place.person)
            button->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(place_ink(warning_colour)));
        // Counting from 0, this index is the first place after the starters, so the row breaks
        // just before the first substitute.
        if (i == starter_count)
            button->set_property(ARRANGE_ITEMS_ATTACHMENT::fold_before_key, TYPED_VALUE::construct_long(1));
    }
    // New texts and the row break can alter the arrangement, so a layout is requested once after
    // the loop and not for each button.
    if (places && count > 0)
        request_layout();
}

void PICKING_PANEL::apply_display_flags(uint8_t flags, uint8_t substitutes)
{
    const int32_t squad = starter_count + substitutes;
    for (int32_t i = 0; i < count_buttons(); ++i) {
        // The tests must stay in this order, because a starter's index is also below squad and
        // would otherwise be taken for a substitute.
        const uint8_t group = i < starter_count ? PICKING_MENU::display::starters
                              : i < squad       ? PICKING_MENU::display::substitutes
                                                : PICKING_MENU::display::rest;
        WIDGET *button = get_button(i);
        if (flags & group)
            button->show();
        else
            button->hide();
    }
}

PERSISTENT *PICKING_MENU::CLASS_INFO::create() const
{
    return new PICKING_MENU;
}

const PERSISTANT_CLASS_INFO &PICKING_MENU::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PICKING_MENU::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "picking menu", value) || CONTAINER::get_property(key, value);
}

// The strip's buttons must exist by now, since mark_squad() styles just those it finds. The
// substitute count is kept because later display toggles need it to tell the groups apart.
void PICKING_MENU::attach(TEAM_SCREEN *screen, PICKING_PANEL *strip, WIDGET *extra_widget, uint8_t substitute_count)
{
    team_screen = screen;
    panel = strip;
    extra = extra_widget;
    substitutes = substitute_count;
    if (panel)
        panel->mark_squad(substitutes);
    if (WIDGET *popup = find_child(popup_id))
        popup->show();
}

// Keeps the menu's fixed items up to and including the first selection's item, and replaces
// everything after it with the other saved selections. That item is the anchor, so without it the
// menu is left as it is.
void PICKING_MENU::rebuild_menu(const TEAM_SELECTIONS &selections, int16_t current_key)
{
    POPUP_BUTTON *popup = popup_of(*this);
    if (!popup)
        return;
    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    if (!source)
        return;
    MENU_ITEM *first_item = source->find_item_by_id(actions::first_selection, false);
    if (!first_item)
        return;
    // Handled before the lookup below, where an empty list would be reported as an out-of-bounds
    // error.
    if (selections.get_count() == 0) {
        popup->disable();
        return;
    }
    const int16_t current = find_saved_tactic(selections, current_key);
    if (current < 0) {
        report_array_out_of_bounds();
        return;
    }
    // Remembered for ask(), which puts it into the dialog questions.
    current_name = selections.get(current)->name;
    // Only an editable selection is renamed or deleted, and the last one never is.
    const bool editable = selections.get(current)->editable != 0;
    if (MENU_ITEM *rename_item = source->find_item_by_id(actions::ask_rename, false))
        rename_item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!editable));
    if (MENU_ITEM *delete_item = source->find_item_by_id(actions::ask_delete, false))
        delete_item->set_value(MENU_ITEM::disabled_key,
                               TYPED_VALUE::construct_bool(selections.get_count() < 2 || !editable));
    const int32_t first_at = source->index_of_item(first_item);
    // Removing from the end keeps the remaining indexes valid. With the first selection at 4 and 7
    // items in all, items 6 and 5 go.
    for (int32_t i = source->count_items() - 1; i > first_at; --i)
        source->remove_item_at(i);
    // Starts at 1 because entry 0 is represented by the fixed first item.
    for (int16_t i = 1; i < selections.get_count(); ++i) {
        const TS_TEAM_SELECTION_INFO *entry = selections.get(i);
        // The key passes through uint16_t so that a negative one is not sign-extended: -1 becomes
        // id 65535, which handle_action() narrows back to -1.
        MENU_ITEM *item = source->add_item(entry->name, uint32_t(uint16_t(entry->index)), actions::select);
        if (item)
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(entry->index == current_key));
    }
    // Here current is a position in the list and not a key, so 0 means the first entry is the
    // current one.
    first_item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(current == 0));
    popup->enable();
    // The fixed item's id is not a selection key, so the real key is kept for when that item is
    // picked.
    default_key = selections.get(0)->index;
}

void PICKING_MENU::toggle_display_flag(uint32_t item_id, uint8_t flag)
{
    POPUP_BUTTON *popup = popup_of(*this);
    MENU_ITEM_REF source;
    if (popup)
        popup->get_menu_source(source);
    MENU_ITEM *item = source ? source->find_item_by_id(item_id, false) : nullptr;
    if (!item)
        return;
    // The item's tick decides the direction and the flags follow it. Clearing flag 2 from flags of
    // 7, for example, leaves 5.
    const bool ticked = item->get_value(MENU_ITEM::tick_key).get_bool();
    if (ticked)
        display_flags = uint8_t(display_flags & ~flag);
    else
        display_flags = uint8_t(display_flags | flag);
    item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(!ticked));
    if (panel)
        panel->apply_display_flags(display_flags, substitutes);
}

// Runs begin, fields and send strictly in that order. The first step to fail stops the chain, so a
// partly written message is not sent.
template <class WRITE> bool PICKING_MENU::send(int32_t code, WRITE write_fields)
{
    if (!team_screen)
        return false;
    QVOS_MSG message;
    return team_screen->begin_request(message, code) && write_fields(message) &&
           team_screen->send_message(message, screen_server_process);
}

// Only opens a dialog; nothing is requested until the answer arrives at handle_action() as create,
// rename or remove. The last branch takes whatever is not create or rename, so callers must pass
// one of the three ask actions.
void PICKING_MENU::ask(uint32_t action)
{
    WIDGET *dialog = nullptr;
    if (action == actions::ask_create)
        dialog = EDIT_BOX_DIALOG::open(
            translated("Create New Team Selection"),
            question("Create a new team selection based on the current one? Please type a name.",
                     "Create a new team selection based on '<%string#1>'? Please type a name.", current_name),
            actions::create, 0, false);
    else if (action == actions::ask_rename)
        dialog = EDIT_BOX_DIALOG::open(translated("Rename Team Selection"),
                                       question("Type new name for the current team selection",
                                                "Type new name for '<%string#1>'", current_name),
                                       actions::rename, 0, false);
    else
        dialog = show_yes_no_dialog(translated("Delete Team Selection?"),
                                    question("Do you want to delete the current team selection?",
                                             "Do you want to delete '<%string#1>'?", current_name),
                                    actions::remove, 0);
    // The answer comes back here.
    if (dialog)
        dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
}

// True means the action was dealt with here, even when no request went out, for instance because
// the typed name was empty.
bool PICKING_MENU::handle_action(uint32_t action, EVENT &event)
{
    const auto typed_name = [&event](STRING &name) {
        name = event.get_value(EDIT_BOX_DIALOG::entry_key).get_string();
        return name.get_length() > 0;
    };
    const auto no_fields = [](MESSAGE &) { return true; };
    switch (action) {
    case actions::ask_create:
    case actions::ask_rename:
    case actions::ask_delete:
        ask(action);
        return true;
    case actions::create: {
        STRING name;
        if (typed_name(name))
            send(TEAM_SCREEN::request_codes::save_tactic_as, [&name](MESSAGE &m) { return name.pack(m); });
        return true;
    }
    case actions::rename: {
        if (!team_screen)
            return false;
        STRING name;
        if (typed_name(name))
            send(TEAM_SCREEN::request_codes::rename_tactic, [&name](MESSAGE &m) { return name.pack(m); });
        return true;
    }
    case actions::remove:
        send(TEAM_SCREEN::request_codes::delete_tactic, no_fields);
        return true;
    case actions::select: {
        const uint32_t id = event.get_value(MENU_ITEM::id_key).get_unsigned_long();
        // The first item stands for the key stored by the last rebuild; any other id is the key
        // itself, widened when the item was added.
        const int16_t key = id == actions::first_selection ? default_key : int16_t(uint16_t(id));
        send(TEAM_SCREEN::request_codes::select_tactic, [key](MESSAGE &m) { return m.write_short(key); });
        return true;
    }
    case actions::clear:
        send(TEAM_SCREEN::request_codes::clear_selection, no_fields);
        return true;
    case actions::pick: {
        // Without a screen or a squad filter there is nothing to pack, so no request is sent, yet
        // the action still counts as handled.
        SQUAD_FILTER *filter = team_screen ? team_screen->get_squad_filter() : nullptr;
        if (filter)
            send(TEAM_SCREEN::request_codes::pick_team, [filter](MESSAGE &m) { return filter->pack(m); });
        return true;
    }
    case actions::restore:
        send(TEAM_SCREEN::request_codes::undo_selection, no_fields);
        return true;
    case actions::show_starters:
        // The action number doubles as the id of the menu item whose tick is flipped.
        toggle_display_flag(action, display::starters);
        return true;
    case actions::show_substitutes:
        toggle_display_flag(action, display::substitutes);
        return true;
    case actions::show_rest:
        toggle_display_flag(action, display::rest);
        return true;
    // Hiding or showing the whole strip leaves display_flags untouched, so the choice of groups is
    // kept apart from it.
    case actions::hide_strip:
        if (panel)
            panel->hide();
        return true;
    case actions::show_strip:
    case actions::show_strip_too:
        if (panel)
            panel->show();
        return true;
    default:
        return CONTAINER::handle_action(action, event);
    }
}

namespace {

// The entries are given the functions and not the class info objects, so they do not depend on
// those objects having been built first.
const CLASS_INFO_ENTRY entered_picking_panel(class_entry_kinds::widgets,
                                             &PICKING_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_picking_menu(class_entry_kinds::widgets, &PICKING_MENU::get_static_class_info);

} // namespace
