/*
 * Shows one award within a scope of rule group type, nation, continent and competition, with menus
 * leading to other awards and linked scopes. The screen requests its data once; read_data then
 * fills the lists behind the menus from the scope reply and keeps the award data as an unread
 * message. Each initialise event builds the menus from those lists and lets the first byte of the
 * kept message choose the panel, so the lists have to arrive before the build. Choosing another
 * award only sends a request, while a linked competition or continent opens a new screen.
 */
#include "game_screens/award_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/award_panels.h"
#include "kernel/process.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

namespace {

// The panels hidden together before one is shown. A panel missing from this list would stay
// visible beside the chosen one.
constexpr uint32_t panel_ids[] = {AWARD_SCREEN::month_panel_id, AWARD_SCREEN::year_panel_id,
                                  AWARD_SCREEN::team_panel_id, AWARD_SCREEN::other_panel_id};
// The number of linked competitions a signed 8-bit index can reach.
constexpr int32_t max_linked_comps = 127;
// No world has more continents or awards than its tables can index.
constexpr int32_t max_continents = 255;
constexpr int32_t max_awards = 32767;

// A missing client gives an empty text, so callers can pass an empty list entry without testing it
// first.
RAW_STRING text_of_client(const STRING_CLIENT *client, const char *format)
{
    RAW_STRING text;
    if (client)
        client->get_text(text, format);
    return text;
}

// Turns the index a menu item carries back into its award. An index outside the table, such as the
// -1 of an entry without an award, gives none.
AWARD *award_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::awards) : nullptr;
    return table && index >= 0 && index < table->get_count() ? dynamic_cast<AWARD *>(table->get_record(index))
                                                             : nullptr;
}

} // namespace

// No award is chosen here; the replies handled in read_data name the one to show.
AWARD_SCREEN::AWARD_SCREEN(uint8_t rule_group_type, CONTINENT *continent, NATION *nation, COMP *comp)
    : XML_BASED_SCREEN(screen_id), nation(nation), continent(continent), comp(comp), rule_group_type(rule_group_type)
{
    // The updates carry the panel to show.
    register_for_updates();
}

// Reads the fields in the order write_request writes them. Each reference goes into a local and
// reaches its member only after a good read; the first failure ends the reading, because the
// fields behind it could no longer be found. Registering comes first, so the screen gets its
// updates even then.
AWARD_SCREEN::AWARD_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
    DATABASE *database = get_database();
    NATION *read_nation = nullptr;
    CONTINENT *read_continent = nullptr;
    COMP *read_comp = nullptr;
    AWARD *read_award = nullptr;
    if (!database || !arguments.read_char(rule_group_type) || !database->read_nation_reference(read_nation, arguments))
        return;
    nation = read_nation;
    if (!database->read_continent_reference(read_continent, arguments))
        return;
    continent = read_continent;
    if (!database->read_comp_reference(read_comp, arguments))
        return;
    comp = read_comp;
    if (database->read_award_reference(read_award, arguments))
        award = read_award;
}

void AWARD_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("award");
}

// The field order and the reference widths, 16 bits for nation and award and 8 for continent, must
// match the constructor that reads a message.
void AWARD_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    if (message.write_char(rule_group_type) && DATABASE::write_record_reference_16(nation, message) &&
        DATABASE::write_record_reference_8(continent, message) && database->write_comp_reference(comp, message))
        DATABASE::write_record_reference_16(award, message);
}

void AWARD_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, data_request))
        return;
    write_request(message);
    send_message(message, process_ids::screen_server);
}

// May be called again and again: the first call sends the request, and later ones only report
// whether the award data has come. A direct call of request_refresh sends anew each time.
bool AWARD_SCREEN::ensure_data_requested()
{
    if (!requested) {
        request_refresh();
        requested = 1;
    }
    return data_present != 0;
}

void AWARD_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database)
        return;
    switch (code) {
    case scope_reply: {
        NATION *read_nation = nullptr;
        CONTINENT *read_continent = nullptr;
        COMP *read_comp = nullptr;
        if (!message.read_char(rule_group_type) || !database->read_nation_reference(read_nation, message) ||
            !database->read_continent_reference(read_continent, message) ||
            !database->read_comp_reference(read_comp, message))
            return;
        // The three references change together, after all of them were read, so a broken reply
        // cannot mix an old nation with a new competition.
        nation = read_nation;
        continent = read_continent;
        comp = read_comp;
        // Emptied before the refill, so that a second scope reply replaces the entries instead of
        // adding to them.
        linked_comps.clear(false, false);
        continents.clear(false, false);
        awards.clear(false, false);
        // This list has no count in front: an empty reference ends it, and so does one that cannot
        // be read.
        for (COMP *linked = nullptr; linked_comps.get_count() < max_linked_comps;) {
            if (!database->read_comp_reference(linked, message) || !linked)
                break;
            linked_comps.add(linked);
        }
        int32_t count = 0;
        if (!message.read_long(count))
            return;
        // A count of 0 or below adds nothing. An empty reference that was read properly is still
        // added, so later entries keep their positions; handle_action tests for it.
        for (int32_t i = 0; i < count && i < max_continents; ++i) {
            CONTINENT *entry = nullptr;
            if (!database->read_continent_reference(entry, message))
                return;
            continents.add(entry);
        }
        if (!message.read_long(count))
            return;
        for (int32_t i = 0; i < count && i < max_awards; ++i) {
            AWARD *entry = nullptr;
            if (!database->read_award_reference(entry, message))
                return;
            awards.add(entry);
        }
        // An empty reference here clears the award, and the title then becomes the unknown one. A
        // reference that cannot be read leaves the earlier award in place.
        AWARD *shown = nullptr;
        if (database->read_award_reference(shown, message))
            award = shown;
        return;
    }
    case award_data_reply:
        // Kept from the kind byte on, for the panel the next build shows.
        static_cast<MESSAGE &>(award_data) = message;
        // The scope reply does not set this, so ensure_data_requested stays false until the award
        // data itself is here.
        data_present = 1;
        return;
    case award_reply: {
        AWARD *shown = nullptr;
        if (!database->read_award_reference(shown, message))
            return;
        // This reply brings no award data of its own. The rebuild takes title and tick from this
        // award but the panel from award_data as it then stands, so the two agree only if the
        // matching data came before.
        award = shown;
        request_layout();
        invalidate();
        request_rebuild(true);
        return;
    }
    default:
        return;
    }
}

bool AWARD_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // Menus and panel are filled before the base class handles the event, and the base class gets
    // the event in either case.
    if (type == init_type) {
        setup_menus();
        handle_initialise_event();
    } else if (type == update_type) {
        show_panel(event);
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool AWARD_SCREEN::show_panel(EVENT &event)
{
    if (!event.has_property(show_panel_key))
        return false;
    // All are hidden first, so at most one of these panels is visible afterwards, whichever was
    // shown before.
    for (const uint32_t id : panel_ids)
        set_child_property(id, hidden_key, TYPED_VALUE::construct_long(1));
    set_child_property(event.get_value(show_panel_key).get_unsigned_long(), hidden_key,
                       TYPED_VALUE::construct_long(0));
    return false;
}

void AWARD_SCREEN::handle_initialise_event()
{
    // A copy is read, so that every build reads the data from its kind byte.
    QVOS_MSG data;
    static_cast<MESSAGE &>(data) = award_data;
    // This read also moves the copy past the kind byte, to where the panel's read_msg starts. If
    // it fails, titles and panels stay as they are.
    uint8_t kind = 0;
    if (!data.read_char(kind)) {
        report_error(true, "AWARD_SCREENN::handle_initialise_event - Could not read award type.", 0);
        return;
    }
    for (const uint32_t id : panel_ids)
        set_child_property(id, hidden_key, TYPED_VALUE::construct_long(1));
    // Stays 0 for an unknown kind: titles are still set, then the search below finds no panel and
    // reports that too. Kind 1, for example, picks year_panel_id.
    uint32_t chosen = 0;
    switch (kind) {
    case 0: chosen = month_panel_id; break;
    case 1: chosen = year_panel_id; break;
    case 2: chosen = team_panel_id; break;
    default:
        report_error(true, "AWARD_SCREEN::handle_initialise_event - Invalid award data type.", 0);
        break;
    }

    SCREEN_TITLE title;
    get_default_title_colours(title.text_colour, title.background, title.outline);
    RAW_STRING subtitle;
    if (!award) {
        title.text.translate("An Unknown Award", 0);
    } else if (award->comp) {
        // The translated text keeps the placeholder numbered 1, which insert_client fills with the
        // competition. The award's own name then moves to the subtitle, which stays empty for an
        // award without a competition.
        title.text.translate("<%comp#1-long> Awards", 0);
        title.text.insert_client(1, award->comp, 0);
        subtitle = text_of_client(award, "short");
    } else {
        title.text = text_of_client(award, "long");
    }
    set_title(title);
    set_subtitle(subtitle);

    auto *panel = chosen ? dynamic_cast<AWARD_PANEL *>(find_child(chosen)) : nullptr;
    if (!panel) {
        report_error(true, "AWARD_SCREEN::handle_initialise_event - No widget found.", 0);
        return;
    }
    // The order matters: the tables are filled from what read_msg took out of the message, and the
    // panel, hidden above, is shown once it is complete.
    panel->read_msg(&data);
    panel->fill_tables();
    panel->show();
}

void AWARD_SCREEN::setup_menus()
{
    if (MENU_ITEM_SOURCE *menu = get_sub_options_menu()) {
        MENU_ITEM_REF hold(menu);
        // With neither linked competitions nor a continent the menu is left untouched.
        if (linked_comps.get_count() > 0 || continent)
            setup_see_also_menu(menu);
    }
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(award_popup_id));
    if (!popup)
        return;
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    if (!items)
        return;
    // Each initialise event comes through here, so without clearing the awards would be listed
    // again after every rebuild.
    items->clear_items();
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(0));
    const int32_t shown = award ? award->get_index() : -1;
    for (int32_t i = 0; i < awards.get_count(); ++i) {
        const AWARD *entry = awards.get(i);
        const int32_t index = entry ? entry->get_index() : -1;
        PROPERTY_LIST properties(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text_of_client(entry, "long")));
        properties.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(change_award_action));
        // The award's index in the database, not its position in this list; award_at looks it up
        // again when the item is chosen.
        properties.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(index));
        // Without the test for 0, an entry without an award (-1) would be ticked whenever no award
        // is shown, since shown is -1 then too.
        properties.set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(index >= 0 && index == shown));
        items->add_item_from_properties(properties);
    }
}

void AWARD_SCREEN::setup_see_also_menu(MENU_ITEM_SOURCE *menu)
{
    if (!menu) {
        report_error(true, "AWARD_SCREEN:;setup_see_also_menu - Null see also menu passed.", 0);
        return;
    }
    menu->clear_items();
    RAW_STRING word;
    word.translate("Awards", 0);
    // The caller passes a list position as index, which handle_action uses on the same list. A
    // continent whose long name is Europe gives the item "Europe Awards" in English.
    const auto add = [&](const STRING_CLIENT *client, uint32_t action, int32_t index) {
        RAW_STRING text = text_of_client(client, "long");
        text.append_char(' ');
        text.append(word);
        PROPERTY_LIST properties(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
        properties.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
        properties.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(index));
        menu->add_item_from_properties(properties);
    };
    // Linked competitions come first: while there are some, the continents are not offered, even
    // if the screen has a continent.
    if (linked_comps.get_count() > 0) {
        for (int32_t i = 0; i < linked_comps.get_count(); ++i)
            add(linked_comps.get(i), linked_comp_action, i);
    } else if (continent) {
        for (int32_t i = 0; i < continents.get_count(); ++i)
            add(continents.get(i), linked_continent_action, i);
    }
}

// Leaves the shown award alone; it changes only when a reply names the new one. An index without
// an award sends an empty reference.
void AWARD_SCREEN::send_change_award(int32_t index)
{
    QVOS_MSG message;
    if (begin_message(message, change_award_request) &&
        DATABASE::write_record_reference_16(award_at(index), message))
        send_message(message, process_ids::screen_server);
}

bool AWARD_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // An award's database index for the first case, a list position for the two linked ones.
    const int32_t index = event.get_value(MENU_ITEM::info_1_key).get_long();
    switch (action) {
    case change_award_action:
        send_change_award(index);
        return true;
    case linked_comp_action: {
        // The position is tested because a scope reply may have refilled the list since the menu
        // was built. On a bad one the error is reported and the action still counts as handled.
        COMP *linked = index >= 0 && index < linked_comps.get_count() ? linked_comps.get(index) : nullptr;
        if (!linked) {
            report_error(true, "AWARD_SCREEN::handle_action - NULL comp for linked comp.", 0);
            return true;
        }
        // The new screen keeps rule group type and nation but has no continent, so the competition
        // alone narrows its scope. The continent case below does the reverse.
        goto_screen(new AWARD_SCREEN(rule_group_type, nullptr, nation, linked));
        return true;
    }
    case linked_continent_action: {
        CONTINENT *linked = index >= 0 && index < continents.get_count() ? continents.get(index) : nullptr;
        if (!linked) {
            report_error(true, "AWARD_SCREEN::handle_action - NULL comp for linked continent.", 0);
            return true;
        }
        goto_screen(new AWARD_SCREEN(rule_group_type, linked, nation, nullptr));
        return true;
    }
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

namespace {

// Constructing this object enters the screen under its id, so nothing has to call it by name. With
// a message the scope is read from it; without one the screen starts with type 0 and an empty
// scope.
const SCREEN_REGISTRY::ENTERED entered_award_screen(
    AWARD_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new AWARD_SCREEN(*message) : new AWARD_SCREEN(0, nullptr, nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { AWARD_SCREEN::server_receive(message, request); });

} // namespace
