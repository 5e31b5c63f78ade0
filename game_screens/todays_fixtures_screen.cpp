/*
 * Shows one competition's fixtures of the day and lets the user step through the others or pick
 * one from a menu. Opening sends competitions_request; its reply fills and sorts the list, and a
 * screen opened without a competition then asks for the next one before it counts as ready. The
 * built event fills the menu, the panel and the title from that state. After that, Continue asks
 * for the next competition and a menu choice switches locally, both ending in show_in_panel and
 * show_title. The current competition and its display kind are shared by all these paths and are
 * set together before the panel is drawn.
 */
#include "game_screens/todays_fixtures_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint32_t menu_id = 0x4E554C4Cu; // 'NULL'

// The sort hands over pointers to array elements, and the elements are themselves COMP_INFO
// pointers, hence the double dereference.
int compare_entries(const void *a, const void *b)
{
    return compare_comp_infos(**static_cast<COMP_INFO *const *>(a), **static_cast<COMP_INFO *const *>(b));
}

} // namespace

int compare_comp_infos(const COMP_INFO &a, const COMP_INFO &b)
{
    if (a.group_code != b.group_code)
        return a.group_code < b.group_code ? -1 : 1;
    const NATION *first = a.competition ? a.competition->get_nation() : nullptr;
    const NATION *second = b.competition ? b.competition->get_nation() : nullptr;
    if (first && second) {
        const int32_t names = first->long_name.compare(second->long_name);
        if (names != 0)
            return names < 0 ? -1 : 1;
    }
    // A missing competition weighs 0. With the signs turned round here, levels 80 and 50 give -1
    // and the 80 comes first.
    const int32_t weight_a = a.competition ? a.competition->get_reputation_level() : 0;
    const int32_t weight_b = b.competition ? b.competition->get_reputation_level() : 0;
    if (weight_a != weight_b)
        return weight_a > weight_b ? -1 : 1;
    return 0;
}

uint8_t get_fixture_display_kind(const COMP_INFO &info)
{
    // The cast gives null for a null competition as well, so an entry without one falls through to
    // the group code.
    if (const auto *running = dynamic_cast<const ACTUAL_COMP *>(info.competition))
        return running->get_scores_category();
    // A client's own record of a competition no rule group runs here: the group code
    // says as much as it can.
    if (info.group_code == rule_group_kinds::nation)
        return info.competition && info.competition->get_nation() ? 0 : 1;
    // The code for no group is 255 and would pass the lower bound, so it is excluded by name and
    // gives 0.
    return info.group_code >= rule_group_kinds::worldwide_club && info.group_code != COMP_INFO::no_group ? 2
                                                                                                         : 0;
}

// Reads what write_request wrote, in the same order. If the reference does not read, the screen
// stays as the default constructor left it, with no competition, and read_competitions will ask
// for one.
TODAYS_FIXTURES_SCREEN::TODAYS_FIXTURES_SCREEN(MESSAGE &arguments) : TODAYS_FIXTURES_SCREEN()
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    if (!database || !database->read_comp_reference(comp, arguments))
        return;
    current = comp;
    // Read into a local first, so that a message ending after the competition leaves the kind at
    // 0.
    uint8_t kind = 0;
    if (arguments.read_char(kind))
        display_kind = kind;
}

void TODAYS_FIXTURES_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("todays fixtures");
}

void TODAYS_FIXTURES_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    arguments.set_value(date_key, TYPED_VALUE::construct_unsigned_long(today.get_value()));
}

void TODAYS_FIXTURES_SCREEN::write_request(MESSAGE &message)
{
    if (!DATABASE::write_comp_reference(current, message, false))
        return;
    // The kind follows only a competition that is there; without one, no further byte is written.
    if (current)
        message.write_char(display_kind);
}

bool TODAYS_FIXTURES_SCREEN::ensure_data_requested()
{
    // The state moves on at the first call, so later calls while the reply is awaited do not ask
    // again. It turns ready in read_competitions or read_competition.
    if (data_state == nothing_requested) {
        request_competitions();
        data_state = competitions_requested;
    }
    return data_state == ready;
}

void TODAYS_FIXTURES_SCREEN::request_competitions()
{
    QVOS_MSG message;
    if (begin_message(message, competitions_request))
        send_message(message, matchday_process);
}

// The request carries the competition now shown, which may be none. The reply comes back through
// read_competition, which compares it with this one.
void TODAYS_FIXTURES_SCREEN::request_next_competition()
{
    QVOS_MSG message;
    if (begin_message(message, next_competition_request) &&
        DATABASE::write_comp_reference(current, message, false))
        send_message(message, matchday_process);
}

void TODAYS_FIXTURES_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == competitions_reply)
        read_competitions(message);
    else if (code == competition_reply)
        read_competition(message);
}

void TODAYS_FIXTURES_SCREEN::read_competitions(MESSAGE &message)
{
    DATABASE *database = get_database();
    int16_t count = 0;
    // A reply cut short leaves no list, rather than the one before it.
    competitions.clear(true, false);
    // The count is kept apart from the list, so that a list shorter than announced can be told
    // from a complete one below. A count of 0 is complete and leaves the list empty.
    if (!database || !message.read_short(count))
        return;
    // A count beyond what came stops at the message's end: each entry takes bytes.
    for (int32_t i = 0; i < count && !message.at_end(); ++i) {
        COMP *comp = nullptr;
        uint8_t group = COMP_INFO::no_group;
        if (!database->read_comp_reference(comp, message) || !message.read_char(group))
            return;
        auto *info = new COMP_INFO;
        info->competition = comp;
        info->group_code = group;
        competitions.add(info);
    }
    // Fewer entries than announced means the reply was cut short: the list stays unsorted and the
    // state does not turn ready.
    if (competitions.get_count() < count)
        return;
    // fill_competition_menu opens a submenu wherever the group code changes, so entries of one
    // group have to lie next to each other.
    if (competitions.get_count() > 1)
        competitions.sort(compare_entries);
    // A competition taken from the arguments is kept as it is. Otherwise the state stays at
    // competitions_requested until read_competition brings the first one.
    if (current)
        data_state = ready;
    else
        request_next_competition();
}

void TODAYS_FIXTURES_SCREEN::read_competition(MESSAGE &message)
{
    DATABASE *database = get_database();
    // Kept to recognise a reply that names the competition already shown.
    COMP *previous = current;
    COMP *comp = nullptr;
    current = nullptr;
    if (!database || !database->read_comp_reference(comp, message))
        return;
    current = comp;
    if (current) {
        uint8_t kind = 0;
        if (!message.read_char(kind))
            return;
        display_kind = kind;
    }
    // The first competition is only stored: the screen is not ready yet, and the built event shows
    // it through show_competition.
    if (data_state != ready) {
        data_state = ready;
        return;
    }
    // Holds as well when both are null, so a reply without a competition on a screen without one
    // also goes on.
    if (current == previous) {
        // Nothing of the day is left unseen: the game goes on.
        ACTION_EVENT go_on(continue_action);
        // Called on GLOBAL_SCREEN by name, because this class's own handle_action would answer
        // Continue with yet another request.
        GLOBAL_SCREEN::handle_action(continue_action, go_on);
        return;
    }
    show_in_panel(display_kind);
    show_title();
}

bool TODAYS_FIXTURES_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type)
        show_competition();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TODAYS_FIXTURES_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // Continue stops here and is not passed to the base class; whether the game goes on is decided
    // when the reply arrives.
    if (action == continue_action) {
        request_next_competition();
        return true;
    }
    if (action == menu_action) {
        const TYPED_VALUE &entry = event.get_value(entry_key);
        const auto *info = entry.get_type() == TYPED_VALUE::type_pointer
                               ? static_cast<const COMP_INFO *>(entry.get_pointer())
                               : nullptr;
        // Only an entry of the list held is taken.
        bool held = false;
        // The pointer is compared by address and not followed until it is found, as
        // read_competitions may have replaced the entries since the menu was filled.
        for (int32_t i = 0; info && i < competitions.get_count() && !held; ++i)
            held = competitions.get(i) == info;
        if (!held)
            return true;
        current = info->competition;
        // The chosen competition is shown as it is shown on its own: the kind received
        // last belongs to another.
        display_kind = get_fixture_display_kind(*info);
        show_in_panel(display_kind);
        show_title();
        return true;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

COMPETITION_FIXTURES_PANEL *TODAYS_FIXTURES_SCREEN::get_fixtures_panel()
{
    // The flag is separate from the pointer so that a layout without the panel is searched once
    // and not at every call.
    if (!panel_looked_up) {
        panel_looked_up = true;
        fixtures_panel = dynamic_cast<COMPETITION_FIXTURES_PANEL *>(find_child(fixtures_panel_id));
    }
    return fixtures_panel;
}

void TODAYS_FIXTURES_SCREEN::show_in_panel(uint8_t kind)
{
    if (COMPETITION_FIXTURES_PANEL *panel = get_fixtures_panel())
        panel->setup(current, kind);
}

void TODAYS_FIXTURES_SCREEN::show_competition()
{
    // Each start follows a build, which may have made the panel anew.
    panel_looked_up = false;
    fixtures_panel = nullptr;
    // With a single competition there is nothing to choose, so the menu is left alone.
    if (competitions.get_count() > 1)
        if (MENU_ITEM_SOURCE *menu = get_sub_options_menu())
            fill_competition_menu(*menu);
    show_in_panel(display_kind);
    show_title();
}

// Walks the sorted list once. An item's id is its index in the list, not its place in the menu,
// and its pointer value is what handle_action looks up.
void TODAYS_FIXTURES_SCREEN::fill_competition_menu(MENU_ITEM_SOURCE &menu)
{
    menu.clear_items();
    const COMP_INFO *previous = nullptr;
    MENU_ITEM_SOURCE *group = nullptr;
    for (int32_t i = 0; i < competitions.get_count(); ++i) {
        COMP_INFO *info = competitions.get(i);
        const COMP *comp = info->competition;
        const NATION *nation = comp ? comp->get_nation() : nullptr;
        if (!previous || info->group_code != previous->group_code) {
            RAW_STRING name;
            // The submenu takes its name from the nation and continent of the first entry of the
            // group.
            get_rule_group_name(info->group_code, nation, comp ? comp->get_continent() : nullptr, name);
            group = menu.add_submenu(name, menu_id);
        }
        // A nation's competitions of kind 2 or 3 are shown together by the panel.
        const COMP *last = previous ? previous->competition : nullptr;
        // Skipped entries do not become previous, so three neighbours of kind 2 from one nation in
        // one group leave a single item, named after the first.
        if (last && comp && last->get_kind() == comp->get_kind() && last->get_nation() == nation &&
            (comp->get_kind() == 2 || comp->get_kind() == 3))
            continue;
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, comp, -1);
        if (MENU_ITEM *item =
                group ? group->add_item(text, static_cast<uint32_t>(i), menu_action) : nullptr) {
            item->set_value(entry_key, TYPED_VALUE::construct_pointer(info));
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(comp == current));
        }
        previous = info;
    }
}

void TODAYS_FIXTURES_SCREEN::show_title()
{
    // Without a competition there are no colours or name to show, and title and subtitle stay as
    // they are.
    if (!current)
        return;
    SCREEN_TITLE title;
    title.text = RAW_STRING("<%comp#1-long>");
    title.text.insert_client(1, current, -1);
    current->get_background_colour(title.background);
    current->get_foreground_colour(title.text_colour);
    title.outline = COLOUR(0);
    set_title(title);
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    RAW_STRING subtitle("<%date#1-long>");
    subtitle.insert_client(1, &today, -1);
    set_subtitle(subtitle);
}

namespace {

// Registers the factory for screen 13 during static initialisation. With a message the screen
// restores its competition; without one it starts empty and fetches the first.
const SCREEN_REGISTRY::ENTERED
entered_todays_fixtures_screen(TODAYS_FIXTURES_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new TODAYS_FIXTURES_SCREEN(*message) : new TODAYS_FIXTURES_SCREEN();
});

} // namespace
