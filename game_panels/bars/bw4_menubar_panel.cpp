/*
 * Keeps the menu bar in step with the current screen. An update event reaches handle_event, and
 * update_from_screen uses it to decide which keys to refresh, then reads the values from the
 * screen itself and pushes them into child widgets found by id. Drop-down menus are built afresh
 * and handed to their button whole, while single items are switched on and off in place through
 * enable_popup_item. A layout may leave out a child: the code for it is then skipped. Within one
 * update the manager menu is built before its items are switched, because building replaces them.
 */
#include "game_panels/bars/bw4_menubar_panel.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/bars/infobar_panel.h"
#include "game_panels/bars/menu_bar_buttons.h"
#include "game_panels/dialogs/help_dialog.h"
#include "managers/client_records/client_human.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

namespace {

// Property keys. Most are read from the current screen; 'rthr' and 'styl' are written to widgets,
// and the last four go into menu items to name the record a click is about.
constexpr uint32_t hide_date_key = 0x68646474u;  // 'hddt'
constexpr uint32_t version_key = 0x76657273u;    // 'vers'
constexpr uint32_t user_key = 0x75736572u;       // 'user'
constexpr uint32_t manager_key = 0x6D6E6772u;    // 'mngr'
constexpr uint32_t manager_flags_key = 0x6D677266u; // 'mgrf'
constexpr uint32_t humans_key = 0x636C6875u;     // 'clhu'
constexpr uint32_t competitions_key = 0x636D7073u; // 'cmps'
constexpr uint32_t nations_key = 0x6E74636Cu;    // 'ntcl'
constexpr uint32_t sub_options_key = 0x7375626Fu; // 'subo'
constexpr uint32_t back_colour_key = 0x62636F6Cu;     // 'bcol'
constexpr uint32_t switch_key = 0x6368706Cu;     // 'chpl'
constexpr uint32_t active_key = 0x6E686D73u;     // 'nhms'
constexpr uint32_t waiting_key = 0x6E686D77u;    // 'nhmw'
constexpr uint32_t continue_key = 0x636F6E74u;   // 'cont'
constexpr uint32_t play_mode_key = 0x6D706C6Du;  // 'mplm'
constexpr uint32_t tint_key = 0x72746872u;       // 'rthr'
constexpr uint32_t style_key = 0x7374796Cu;      // 'styl'
constexpr uint32_t person_key = 0x70657273u;     // 'pers'
constexpr uint32_t club_key = 0x636C7562u;       // 'club'
constexpr uint32_t team_key = 0x7465616Du;       // 'team'
constexpr uint32_t comp_key = 0x636F6D70u;       // 'comp'

// Ids of child widgets. 'chpl' and 'cont' are screen property keys as well, so each of those codes
// has two names here and the two must not be merged by mistake.
constexpr uint32_t date_id = 0x67616D64u;        // 'gamd'
constexpr uint32_t manager_id = 0x6D616E67u;     // 'mang'
constexpr uint32_t switch_id = 0x6368706Cu;      // 'chpl'
constexpr uint32_t options_id = 0x6F707473u;     // 'opts'
constexpr uint32_t game_options_id = 0x676D6F70u; // 'gmop'
constexpr uint32_t waiting_id = 0x686D7774u;     // 'hmwt'
constexpr uint32_t picture_id = 0x70696374u;     // 'pict'
constexpr uint32_t previous_id = 0x70726576u;    // 'prev'
constexpr uint32_t next_id = 0x6E657874u;        // 'next'
constexpr uint32_t help_id = 0x68656C70u;        // 'help'
constexpr uint32_t play_id = 0x6D74706Cu;        // 'mtpl'
constexpr uint32_t continue_id = 0x636F6E74u;    // 'cont'
// Written to the backdrop together with a colour taken from the screen; 0 is written when no
// colour was read.
constexpr uint16_t colour_tint = 92;

// Each code does double duty: it is the screen property that tells whether an option is available
// and the id of that option's item in the game options popup. One loop can therefore serve them
// all.
constexpr uint32_t game_flags[] = {
    0x676E6577u, // 'gnew'
    0x6761646Du, // 'gadm'
    0x67736C6Cu, // 'gsll'
    0x67737461u, // 'gsta'
    0x67636861u, // 'gcha'
    0x67737667u, // 'gsvg'
    0x67737661u, // 'gsva'
};
constexpr uint32_t open_flag = 0x676F706Eu; // 'gopn'

// Packs four letters with the first in the top byte, so "NEWS" gives 0x4E455753. The array size of
// 5 makes a literal of another length fail to compile, and the uint8_t casts stop a negative char
// from spreading its sign into the higher bytes.
constexpr uint32_t code_of(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// Tags such as <%team#1-short> are still in the result. Callers fill them afterwards by number, so
// a translation may place them in another order.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

bool screen_value(uint32_t key, TYPED_VALUE &out)
{
    return SCREEN::get_current_screen_property(key, out);
}

// Null when the screen lacks the property or holds something other than a pointer there. The cast
// cannot check what is pointed to, so T must be the type the screen stored under that key.
template <class T> T *screen_pointer(uint32_t key)
{
    TYPED_VALUE value;
    if (!screen_value(key, value) || value.get_type() != TYPED_VALUE::type_pointer)
        return nullptr;
    return static_cast<T *>(value.get_pointer());
}

// Null without a database or a persons table and for a negative index, so callers can pass on an
// index that names nobody.
const PERSON *find_person(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && index >= 0 ? persons->get_person(index) : nullptr;
}

// Item ids run from 1 in the order the items are added.
class MENU_FILLER
{
public:
    explicit MENU_FILLER(MENU_ITEM_SOURCE &menu) : menu(menu) {}

    // The id is taken before the item is added, so the first item gets 1, and a number is used up
    // even if no item comes back. Separators take none.
    MENU_ITEM *add(const RAW_STRING &text, uint32_t action = 0)
    {
        return menu.add_item(text, ++last_id, action);
    }
    void separator() { menu.add_separator(); }
    // A squad item: the side's name and its link's click event.
    void add_squad(const TEAM_BASE &team, int8_t variant)
    {
        PROPERTY_LIST link;
        // A side that offers no link gets no item and uses up no id.
        if (!team.get_link_properties(link, variant))
            return;
        RAW_STRING text = translated("<%team#1-short> Squad");
        text.insert_client(1, &team, -1);
        MENU_ITEM *item = add(text);
        if (!item)
            return;
        // The link's click event is unpacked into the item itself, key by key, so that the item
        // carries the action and record the link would have sent.
        const PROPERTY_LIST &event = link.get_value(WIDGET::click_event_key).get_property_list();
        for (int32_t i = 0; i < event.get_count(); ++i)
            item->set_value(event.key_at(i), event.value_at(i));
        // Set after the copy, because an id among the event's own keys would otherwise replace the
        // menu's number. last_id is still the one add() has just given.
        item->set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(last_id));
    }

private:
    MENU_ITEM_SOURCE &menu;
    uint32_t last_id = 0;
};

} // namespace

PERSISTENT *BW4_MENUBAR_PANEL::CLASS_INFO::create() const
{
    return new BW4_MENUBAR_PANEL;
}

const PERSISTANT_CLASS_INFO &BW4_MENUBAR_PANEL::get_static_class_info()
{
    // Built on the first call and not deleted. Later calls must return the same object, as
    // registration compares records by address to tell whether one is already listed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BW4_MENUBAR_PANEL::BW4_MENUBAR_PANEL()
{
    set_rectangle(RECTANGLE(0, 0, 140, 400));
    register_for_updates();
}

bool BW4_MENUBAR_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // Updates end here and are not passed on to CONTAINER::handle_event; every other event is.
    if (type == update_type)
        return update_from_screen(event);
    return CONTAINER::handle_event(type, event);
}

bool BW4_MENUBAR_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "bw4 menu bar", value) || CONTAINER::get_property(key, value);
}

// The event says which keys to refresh and the screen supplies the values. Where the screen lacks
// a property, a default takes its place: an empty text, 0, false or a null pointer. value is
// shared by the reads below, so look at it only after screen_value has returned true.
bool BW4_MENUBAR_PANEL::update_from_screen(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    if (update.wants(hide_date_key))
        if (WIDGET *date = find_child(date_id))
            date->set_property(hidden_key, TYPED_VALUE::construct_bool(screen_value(hide_date_key, value) &&
                                                                       value.get_long() != 0));
    if (update.wants(version_key)) {
        // A value of its own rather than the shared one, so that a screen without 'vers' does not
        // pass on what an earlier read left behind.
        TYPED_VALUE version;
        screen_value(version_key, version);
        set_child_value(version_key, version);
    }
    if (update.wants(user_key))
        if (WIDGET *manager = find_child(manager_id)) {
            // Stays empty when the screen names no user, which clears the old name from the
            // button.
            RAW_STRING text;
            if (screen_value(user_key, value))
                text.assign_value(value);
            manager->set_property(text_key, TYPED_VALUE::construct_string(text));
        }
    if (update.wants(manager_key)) {
        // Missing flags count as 0, which leaves no item out of the menu on their account.
        const uint8_t flags = screen_value(manager_flags_key, value) ? value.get_unsigned_char() : 0;
        build_manager_menu(screen_pointer<CLIENT_HUMAN>(manager_key), flags);
    }
    if (update.wants(humans_key))
        build_manager_switch_list(screen_pointer<HUMANS>(humans_key));
    // The popup takes its items from the screen's own source. Null is passed when the screen has
    // none, so the popup is not left with the previous screen's list.
    if (update.wants(competitions_key))
        if (WIDGET *popup = competitions.get(*this))
            popup->set_property(MENU_ITEM::items_key,
                                TYPED_VALUE::construct_pointer(screen_pointer<MENU_ITEM_SOURCE>(competitions_key)));
    if (update.wants(nations_key))
        if (WIDGET *popup = clubs.get(*this))
            popup->set_property(MENU_ITEM::items_key,
                                TYPED_VALUE::construct_pointer(screen_pointer<MENU_ITEM_SOURCE>(nations_key)));
    if (update.wants(sub_options_key))
        build_sub_options(screen_pointer<MENU_ITEM_SOURCE>(sub_options_key));
    uint16_t tint = 0;
    COLOUR colour;
    if (update.wants(back_colour_key) && screen_value(back_colour_key, value)) {
        colour = value.get_colour();
        tint = colour_tint;
    }
    // Here a missing property means the option is off, and the same holds for the game flags
    // below.
    if (update.wants(open_flag))
        enable_popup_item(game_options_id, open_flag, screen_value(open_flag, value) && value.get_bool());
    // The sense is the reverse of the flags around it: true disables the switch list, and a
    // missing property leaves it enabled.
    if (update.wants(switch_key))
        if (WIDGET *list = find_child(switch_id))
            list->set_property(disabled_key,
                               TYPED_VALUE::construct_bool(screen_value(switch_key, value) && value.get_bool()));
    for (const uint32_t flag : game_flags)
        if (update.wants(flag))
            enable_popup_item(game_options_id, flag, screen_value(flag, value) && value.get_bool());
    // The counter shows both numbers in one text, so a partial update must carry both keys before
    // it is redrawn.
    if (update.is_all() || (event.has_property(active_key) && event.has_property(waiting_key))) {
        const uint16_t active = screen_value(active_key, value) ? value.get_unsigned_short() : 0;
        const uint16_t waiting = screen_value(waiting_key, value) ? value.get_unsigned_short() : 0;
        set_players_waiting(active, waiting);
    }
    if (update.wants(continue_key)) {
        // States -2 and -7 disable the manager options item; others, and a missing property (read
        // as 0), enable it. This has to follow build_manager_menu, whose new item starts without a
        // disabled mark.
        const int8_t state = screen_value(continue_key, value) ? static_cast<int8_t>(value.get_long()) : 0;
        enable_popup_item(manager_id, manager_options_id, state != -2 && state != -7);
    }
    WIDGET *backdrop = find_child(picture_id);
    // The backdrop is recoloured in the skin's colour mode 0 and left alone in the others. The
    // colour goes with a tint other than 0, as only then was it read from the screen.
    if (SKIN_MANAGER::get_instance()->get_menu_bar_colour_mode() == 0 && backdrop) {
        backdrop->set_property(tint_key, TYPED_VALUE::construct_unsigned_short(tint));
        if (tint != 0)
            backdrop->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(colour));
    }
    // Refreshed on every update whatever its keys, since no key stands for the screen history.
    // Without a current screen both buttons are disabled.
    SCREEN *screen = SCREEN::get_current_screen();
    if (WIDGET *back = find_child(previous_id))
        back->set_property(disabled_key, TYPED_VALUE::construct_bool(!screen || !screen->can_go_back()));
    if (WIDGET *forward = find_child(next_id))
        forward->set_property(disabled_key, TYPED_VALUE::construct_bool(!screen || !screen->can_go_forward()));
    // The help page is looked up on full updates alone. When there is one, find_screen_page also
    // supplies the button's label; otherwise the button is disabled and falls back to the plain
    // "Help".
    if (update.is_all())
        if (WIDGET *help = find_child(help_id)) {
            RAW_STRING label;
            if (HELP_DIALOG::find_screen_page(screen, label)) {
                help->set_property(disabled_key, TYPED_VALUE::construct_bool(false));
                help->set_property(text_key, TYPED_VALUE::construct_string(label));
            } else {
                help->set_property(disabled_key, TYPED_VALUE::construct_bool(true));
                help->set_property(text_key, TYPED_VALUE::construct_string(translated("Help")));
            }
        }
    // The rest depends on the play mode and the continue state. A change to either refreshes both
    // buttons, since the mode decides which of the two is visible.
    if (!update.is_all() && !event.has_property(play_mode_key) && !event.has_property(continue_key))
        return true;
    const int32_t mode = screen_value(play_mode_key, value) ? value.get_long() : 0;
    set_play_mode(mode);
    if (WIDGET *button = find_child(continue_id)) {
        // The opposite of the test in set_play_mode: mode 0 shows the continue button and hides
        // the play button, and any other mode does the reverse.
        button->set_property(hidden_key, TYPED_VALUE::construct_bool(mode != 0));
        INFOBAR_PANEL::set_continue_button(*button, screen_value(continue_key, value) ? value.get_long() : 0);
    }
    return true;
}

// Mode 0 hides the button, 1 labels it "Play" and 2 "Pause". Another mode shows it with the text
// it already had.
void BW4_MENUBAR_PANEL::set_play_mode(int32_t mode)
{
    WIDGET *button = find_child(play_id);
    if (!button)
        return;
    button->set_property(hidden_key, TYPED_VALUE::construct_bool(mode == 0));
    if (mode == 1)
        button->set_property(text_key, TYPED_VALUE::construct_string(translated("Play")));
    else if (mode == 2)
        button->set_property(text_key, TYPED_VALUE::construct_string(translated("Pause")));
}

void BW4_MENUBAR_PANEL::set_players_waiting(uint16_t active, uint16_t waiting)
{
    WIDGET *counter = find_child(waiting_id);
    if (!counter)
        return;
    // With nobody waiting the counter is hidden and its old text stays, so the text must be set
    // again before it is shown.
    if (waiting == 0) {
        counter->hide();
        return;
    }
    // Tag 1 is the number waiting and tag 2 the total, the reverse of the parameter order: active
    // 5 and waiting 2 read "2/5 Players", with "Waiting" on the next line.
    RAW_STRING text = translated("<%number#1 - waiting>/<%number#2 - total> Players\nWaiting");
    text.insert_number(1, waiting);
    text.insert_number(2, active);
    counter->set_property(text_key, TYPED_VALUE::construct_string(text));
    counter->show();
}

// Changes an item inside the menu the popup holds at the moment, so the mark is lost once that
// menu is replaced. Nothing happens if the popup, its menu or the item is absent.
void BW4_MENUBAR_PANEL::enable_popup_item(uint32_t popup_id, uint32_t item_id, bool enabled)
{
    // A missing child and a child of another class both give null here.
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(popup_id));
    if (!popup)
        return;
    MENU_ITEM_REF menu;
    popup->get_menu_source(menu);
    MENU_ITEM *item = menu ? menu->find_item_by_id(item_id, false) : nullptr;
    if (item)
        item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!enabled));
}

namespace {

// The keys of a menu item that say how it looks, never what it does.
bool is_look_key(uint32_t key)
{
    switch (key) {
    case MENU_ITEM::text_key:
    case MENU_ITEM::disabled_key:
    case MENU_ITEM::hidden_key:
    case MENU_ITEM::tick_key:
    case MENU_ITEM::tick_group_key:
    case MENU_ITEM::tick_only_key:
    case MENU_ITEM::toggle_text_key:
    case MENU_ITEM::icon_key:
    case MENU_ITEM::mark_key:
    case MENU_ITEM::key_text_key:
    case MENU_ITEM::items_key:
        return true;
    // Any key not listed counts as data and travels with the click in build_sub_options. A new key
    // that affects only appearance must be added above, or it will be sent to the screen.
    default:
        return false;
    }
}

} // namespace

// Turns the screen's option items into a column of buttons, one per item, whose clicks are action
// events aimed at the screen.
void BW4_MENUBAR_PANEL::build_sub_options(MENU_ITEM_SOURCE *source)
{
    CONTAINER *row = find_container(options_id);
    if (!row)
        return;
    // Cleared before the source is checked, so a screen without options leaves the column empty
    // instead of showing the last screen's buttons.
    row->clear_children(true);
    if (!source)
        return;
    ACTION_EVENT chosen(0);
    chosen.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    for (int32_t i = 0; i < source->count_items(); ++i) {
        const MENU_ITEM *item = source->get_item(i);
        if (!item)
            continue;
        // A fresh copy for each item; reusing one event would carry the record keys of earlier
        // items into later clicks.
        ACTION_EVENT click(chosen);
        // A link option names its record ('comp', 'team', 'date', ...) beside its action: the
        // screen follows those keys, so they go with the click; the item's looks stay behind.
        for (int32_t k = 0; k < item->get_count(); ++k)
            if (!is_look_key(item->key_at(k)))
                click.set_value(item->key_at(k), item->value_at(k));
        click.set_value(MENU_ITEM::id_key, item->get_value(MENU_ITEM::id_key));
        click.set_value(MENU_ITEM::action_key, item->get_value(MENU_ITEM::action_key));
        // Set again because the loop copies any target key the item carries, which would replace
        // the one taken from chosen.
        click.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
        // An option that opens a submenu with nothing in it is disabled like one marked so. The
        // cast to a source is valid only after is_submenu() has answered true, so the order of the
        // test matters.
        const bool off = item->get_value(MENU_ITEM::disabled_key).get_long() == 1 ||
                         (item->is_submenu() && static_cast<const MENU_ITEM_SOURCE *>(item)->count_items() == 0);
        PROPERTY_LIST properties;
        properties.set_value(text_key, item->get_value(MENU_ITEM::text_key));
        properties.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        properties.set_value(style_key, TYPED_VALUE::construct_long(item->get_value(MENU_ITEM::tick_key).get_long() == 1 ? 2 : 0));
        properties.set_value(disabled_key, TYPED_VALUE::construct_bool(off));
        // The column's width, so a long option's name fits.
        const int16_t width = row->get_rectangle().width;
        properties.set_value(WIDGET::width_key, TYPED_VALUE::construct_long(width));
        // The button keeps the look's one line: a name too wide for it at the control
        // size takes the skin's small control size rather than running off the button.
        if (auto *button = dynamic_cast<MENU_OPTION_BUTTON *>(row->create_child(MENU_OPTION_BUTTON::class_code, &properties));
            button && button->get_preferred_width() > width)
            button->get_label().get_font().apply_style_flags(
                FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::small));
    }
}

// Lists the managers that can be switched to on this machine's bar. With fewer than two there is
// no one to switch to, and the list is hidden.
void BW4_MENUBAR_PANEL::build_manager_switch_list(HUMANS *humans)
{
    auto *list = dynamic_cast<POPUP_BUTTON *>(find_child(switch_id));
    if (!list)
        return;
    if (!humans || humans->get_count() < 2) {
        list->hide();
        return;
    }
    MENU_ITEM_REF menu(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    for (int32_t i = 0; i < humans->get_count(); ++i) {
        const CLIENT_HUMAN *human = humans->get(i);
        if (!human)
            continue;
        // A manager whose record this machine does not hold shows his sides alone.
        const PERSON *person = find_person(human->person);
        // Tag numbers are fixed by role: team 1 is the club side and team 2 the national side,
        // even when it is the only one. A manager with just a national side gets "<%person#1>
        // (<%team#2-short>)". The three inserts below can therefore stay the same for every form.
        const char *form = human->club_team && human->national_team ? "<%person#1> (<%team#1-short>/<%team#2-short>)"
                           : human->club_team                      ? "<%person#1> (<%team#1-short>)"
                           : human->national_team                  ? "<%person#1> (<%team#2-short>)"
                                                                   : "<%person#1>";
        if (!person)
            form = human->club_team && human->national_team ? "(<%team#1-short>/<%team#2-short>)"
                   : human->club_team                      ? "(<%team#1-short>)"
                   : human->national_team                  ? "(<%team#2-short>)"
                                                           : "";
        RAW_STRING text = translated(form);
        text.insert_client(1, person, -1);
        text.insert_client(1, human->club_team, -1);
        text.insert_client(2, human->national_team, -1);
        // The id follows the place in the list, not the count of items: if the second of three
        // entries is null, the ids are 1 and 3.
        MENU_ITEM *item = menu->add_item(text, static_cast<uint32_t>(i + 1));
        if (!item)
            continue;
        // A manager whose continue flag is set is still listed, but disabled and without action or
        // person. The others carry 'CPLY' and the person's index, which tells whom to switch to.
        if (human->continue_flag) {
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
        } else {
            item->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code_of("CPLY")));
            item->set_value(person_key, TYPED_VALUE::construct_long(human->person));
        }
    }
    list->set_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(menu.get()));
    // Needed because an earlier call with fewer than two managers may have hidden the list.
    list->show();
}

// Builds the manager's drop-down from the sides he holds. Either side may be null, and the items
// about it are then left out. Items added through MENU_FILLER are numbered in order, so an item's
// id shifts with what comes before it.
void BW4_MENUBAR_PANEL::build_manager_menu(CLIENT_HUMAN *human, uint8_t flags)
{
    auto *button = dynamic_cast<POPUP_BUTTON *>(find_child(manager_id));
    if (!button)
        return;
    // The old items go first, so that the disabled button of the branch below keeps none of the
    // previous manager's.
    button->clear_items();
    if (!human) {
        button->set_property(text_key, TYPED_VALUE::construct_string(translated("Manager Options")));
        button->disable();
        return;
    }
    MENU_ITEM_REF menu(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    MENU_FILLER items(*menu.get());
    const TEAM_BASE *club_team = human->club_team;
    const TEAM_BASE *national_team = human->national_team;
    if (club_team) {
        items.add_squad(*club_team, 0);
        // Other teams are grouped by owner: those sharing the club side's owner are listed here,
        // those sharing the national side's owner in the next block. A team with neither owner
        // appears in neither.
        for (int32_t i = 0; i < human->get_other_team_count(); ++i)
            if (const TEAM_BASE *other = human->get_other_team(i); other && other->get_owner() == club_team->get_owner())
                items.add_squad(*other, 0);
        items.separator();
    }
    if (national_team) {
        items.add_squad(*national_team, -1);
        for (int32_t i = 0; i < human->get_other_team_count(); ++i)
            if (const TEAM_BASE *other = human->get_other_team(i);
                other && other->get_owner() == national_team->get_owner())
                items.add_squad(*other, 0);
        items.separator();
    }
    items.add(translated("News"), code_of("NEWS"));
    // A club without sides plays in no division: the item is left out.
    const CLUB *club = club_team ? club_team->get_club() : nullptr;
    if (const COMP *division = club ? club->get_division() : nullptr) {
        RAW_STRING text = translated("<%comp#1-long>");
        text.insert_client(1, division, -1);
        // 'comp' holds the competition's index as a number, unlike 'club' and 'team' further down,
        // which hold pointers.
        if (MENU_ITEM *item = items.add(text, code_of("LINK")))
            item->set_value(comp_key, TYPED_VALUE::construct_long(division->get_index()));
    }
    if (club_team)
        if (MENU_ITEM *item = items.add(translated("Club Confidence"), code_of("CONF"))) {
            item->set_value(club_key, TYPED_VALUE::construct_pointer(club_team->get_club()));
            item->set_value(team_key, TYPED_VALUE::construct_pointer(const_cast<TEAM_BASE *>(club_team)));
        }
    if (national_team)
        if (MENU_ITEM *item = items.add(translated("National Confidence"), code_of("CONF"))) {
            // Both confidence items raise 'CONF'. This one names a null club beside its team,
            // where the club item names the team's club.
            item->set_value(club_key, TYPED_VALUE::construct_pointer(nullptr));
            item->set_value(team_key, TYPED_VALUE::construct_pointer(const_cast<TEAM_BASE *>(national_team)));
        }
    items.add(translated("All Notes"), code_of("NOTE"));
    items.add(translated("All Transfers"), code_of("XFRS"));
    items.add(translated("Job Information"), code_of("JOBS"));
    items.separator();
    // Bit 0 of the flags leaves the search out: flags 2 keep it, flags 1 or 3 drop it.
    if ((flags & 1) == 0)
        items.add(translated("Player/Staff Search"), code_of("PLSE"));
    items.add(translated("Quick Search"), code_of("DBSR"));
    items.separator();
    if (club_team) {
        if (MENU_ITEM *item = items.add(translated("Manager Options"), code_of("MANO"))) {
            item->set_value(team_key, TYPED_VALUE::construct_pointer(const_cast<TEAM_BASE *>(club_team)));
            // Replaces the running number with a fixed id, so that update_from_screen can find the
            // item wherever it stands. Without a club side there is no such item, and
            // enable_popup_item then does nothing.
            item->set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(manager_options_id));
        }
        items.separator();
    }
    if (human->inactive)
        items.add(translated("Return From Holiday"), code_of("RTN?"));
    else
        items.add(translated("Go On Holiday"), code_of("HOLS"));
    // Both resign items raise 'RSGN'; the team stored in the item tells which post is meant.
    if (club_team)
        if (MENU_ITEM *item = items.add(translated("Resign From Club"), code_of("RSGN")))
            item->set_value(team_key, TYPED_VALUE::construct_pointer(const_cast<TEAM_BASE *>(club_team)));
    if (national_team)
        if (MENU_ITEM *item = items.add(translated("Resign From Nation"), code_of("RSGN")))
            item->set_value(team_key, TYPED_VALUE::construct_pointer(const_cast<TEAM_BASE *>(national_team)));
    items.separator();
    items.add(translated("Retire"), code_of("RTIR"));
    button->set_property(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(menu.get()));
    // Undoes the disable() of an earlier call made without a manager.
    button->enable();
}

namespace {

const CLASS_INFO_ENTRY entered_bw4_menubar_panel(class_entry_kinds::widgets,
                                                 &BW4_MENUBAR_PANEL::get_static_class_info);

} // namespace
