/*
 * Shows the game's hall of fame as a table of managers that can be narrowed to a nation or club.
 * The client half asks the screen server once for the whole list, keeps it in entries and asks for
 * a rebuild; the built event then fills the view menu and the table from it. Choosing another view
 * only changes view and selection and filters the held entries again, with no new request. The
 * server half answers list_request with the count and then the entries, the order in which
 * read_data takes them.
 */
#include "game_screens/hall_of_fame_screen.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "screen_framework/screen_server.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t white = 0xFFFFFFFFu;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

PROPERTY_LIST white_label(const RAW_STRING &text)
{
    PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    cell.set_value(WIDGET::colour_key, TYPED_VALUE::construct_unsigned_long(white));
    return cell;
}

// A null item is ignored, so the result of add_item or get_item can be passed straight in.
void set_tick(MENU_ITEM *item, bool ticked)
{
    if (item)
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(ticked ? 1 : 0));
}

} // namespace

HALL_OF_FAME_SCREEN::HALL_OF_FAME_SCREEN() : XML_BASED_SCREEN(screen_id) {}

// Reads what write_request writes, in the same order: the view, then the selection. A value that
// cannot be read leaves its member at the default.
HALL_OF_FAME_SCREEN::HALL_OF_FAME_SCREEN(MESSAGE &arguments) : HALL_OF_FAME_SCREEN()
{
    uint32_t stored = all_view;
    if (arguments.read_unsigned_long(stored))
        view = stored;
    RAW_STRING text;
    if (text.unpack(arguments))
        selection = text;
}

void HALL_OF_FAME_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("hall of fame");
}

void HALL_OF_FAME_SCREEN::write_request(MESSAGE &message)
{
    if (message.write_unsigned_long(view))
        selection.pack(message);
}

// The flag is raised before the request goes out, so further calls while the reply is on its way
// send nothing more. They answer false until read_data has set received.
bool HALL_OF_FAME_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return received;
}

// Neither view nor selection is added to the request: the reply holds the full list and fill_table
// does the filtering.
void HALL_OF_FAME_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, list_request))
        send_message(message, process_ids::screen_server);
}

// A count or entry that cannot be read ends the reading early: received stays as it was, no
// rebuild is asked for, and entries already read stay in the list.
void HALL_OF_FAME_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == list_reply) {
        entries.clear(true, false);
        int32_t count = 0;
        if (!message.read_long(count))
            return;
        // The game keeps no more than its limit; a count outside it reads nothing.
        if (count < 0 || count > HALL_OF_FAME_MANAGER::max_entries)
            count = 0;
        for (int32_t i = 0; i < count; ++i) {
            auto *entry = new HALL_OF_FAME_ENTRY;
            if (!entry->unpack(message)) {
                // The entry is not in the list yet, so it has to be deleted here.
                delete entry;
                return;
            }
            entries.add(entry);
        }
    }
    received = true;
    request_rebuild(true);
}

bool HALL_OF_FAME_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The menu and table are widgets of the built layout, so they are filled on this event, before
    // the base class handles it.
    if (type == built_type) {
        build_view_menu();
        fill_table();
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool HALL_OF_FAME_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == view_action)
        return choose_view(event);
    // The popup button's own action needs no work; answering true keeps it from the base class.
    if (action == menu_id)
        return true;
    return XML_BASED_SCREEN::handle_action(action, event);
}

void HALL_OF_FAME_SCREEN::build_view_menu()
{
    auto *button = dynamic_cast<POPUP_BUTTON *>(find_child(menu_id));
    MENU_ITEM_REF source;
    if (button)
        button->get_menu_source(source);
    if (!source)
        return;
    // This runs on every built event, so the old items go first or they would appear twice.
    source->clear_items();
    source->set_value(MENU_ITEM::tick_only_key, TYPED_VALUE::construct_long(1));
    MENU_ITEM *all = source->add_item(translated("All<COMMENT: hall of fame view all>"), all_view, view_action);
    set_tick(all, view == all_view);
    MENU_ITEM_SOURCE *nations =
        source->add_submenu(translated("Nations<COMMENT: hall of fame nations sub-menu>"), nations_menu_id);
    if (!nations)
        return;
    nations->set_value(MENU_ITEM::tick_only_key, TYPED_VALUE::construct_long(1));
    // Each nation is listed once however many entries share it: Spain, Italy, Spain gives two
    // items. The inner loop looks for the name among the items already added.
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const HALL_OF_FAME_ENTRY *entry = entries.get(i);
        bool listed = false;
        for (int32_t j = 0; entry && !listed && j < nations->count_items(); ++j)
            if (const MENU_ITEM *item = nations->get_item(j))
                listed = item->get_text().compare(entry->nation) == 0;
        if (!entry || listed)
            continue;
        // All nation items carry the same id, nation_view; choose_view tells them apart by their
        // text.
        MENU_ITEM *item = nations->add_item(entry->nation, nation_view, view_action);
        set_tick(item, view == nation_view && selection.compare(entry->nation) == 0);
    }
    nations->sort_items();
    // A source is only obtained through the button, so button cannot be null here.
    button->enable();
}

void HALL_OF_FAME_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->remove_data_rows();
    int32_t row = 0;
    // The place is the index in the full list and row counts only the rows shown. If a filter
    // keeps indices 0 and 4, rows 0 and 1 show places 1 and 5.
    for (int32_t place = 0; place < entries.get_count(); ++place) {
        const HALL_OF_FAME_ENTRY *entry = entries.get(place);
        if (!entry)
            continue;
        // An empty selection turns the filter off, whatever the view.
        if (!selection.is_empty()) {
            if (view == club_view && !entry->club.contains_words(selection, false))
                continue;
            if (view == nation_view && !entry->nation.contains_words(selection, false))
                continue;
        }
        RAW_STRING ordinal("<%number#1-nth>");
        ordinal.insert_number(1, place + 1);
        // The number is passed as the sort key because the cell's text is an ordinal, which would
        // not sort by value as text.
        table->create_cell_with_sort_key(0, row, LABEL::class_code, white_label(ordinal), place);
        table->create_cell(1, row, LABEL::class_code, white_label(entry->name));
        table->create_cell(2, row, LABEL::class_code, white_label(entry->club));
        table->create_cell(3, row, LABEL::class_code, white_label(entry->nation));
        RAW_STRING score("<%number#1>");
        score.insert_number(1, entry->score);
        table->create_cell(4, row, LABEL::class_code, white_label(score));
        ++row;
    }
}

bool HALL_OF_FAME_SCREEN::choose_view(EVENT &event)
{
    auto *button = dynamic_cast<POPUP_BUTTON *>(find_child(menu_id));
    if (!button)
        return false;
    const uint32_t chosen = event.get_value(WIDGET::id_key).get_unsigned_long();
    MENU_ITEM_REF source;
    button->get_menu_source(source);
    RAW_STRING title;
    if (chosen == all_view) {
        selection = RAW_STRING();
        title = translated("All");
        MENU_ITEM *nations = source ? source->find_item_by_id(nations_menu_id, false) : nullptr;
        auto *submenu = dynamic_cast<MENU_ITEM_SOURCE *>(nations);
        if (!submenu)
            return false;
        // All sits in the outer menu and the nations in a submenu, so each branch clears the ticks
        // on the other side itself.
        for (int32_t i = 0; i < submenu->count_items(); ++i)
            set_tick(submenu->get_item(i), false);
    } else {
        selection = event.get_value(WIDGET::text_key).get_string();
        title = selection;
        MENU_ITEM *all = source ? source->find_item_by_id(all_view, false) : nullptr;
        if (!all)
            return false;
        set_tick(all, false);
    }
    if (WIDGET *panel = find_child(panel_id))
        panel->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    // fill_table reads view and selection, so both must be set before it runs.
    view = chosen;
    fill_table();
    request_layout();
    return true;
}

// Nothing is sent unless the whole list was packed: one missing or failing entry drops the reply,
// so the count written first matches the entries that follow.
bool HALL_OF_FAME_SCREEN::server_receive(MESSAGE &, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != list_request)
        return false;
    const HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
    if (!hall)
        return false;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, list_reply, request) || !reply.write_long(hall->get_count()))
        return false;
    for (int32_t i = 0; i < hall->get_count(); ++i) {
        const HALL_OF_FAME_ENTRY *entry = hall->get_entry(i);
        if (!entry || !entry->pack(reply))
            return false;
    }
    // The process named in the request sends the reply; without one, the screen server is looked
    // up by its id.
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

namespace {

// Constructing this object during static initialisation enters the screen under its id, with one
// function that makes the client screen, with or without arguments, and one that passes requests
// to server_receive and ignores its answer.
const SCREEN_REGISTRY::ENTERED entered_hall_of_fame_screen(
    HALL_OF_FAME_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new HALL_OF_FAME_SCREEN(*message) : new HALL_OF_FAME_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        HALL_OF_FAME_SCREEN::server_receive(message, request);
    });

} // namespace
