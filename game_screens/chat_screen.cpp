/*
 * Shows the game's chat lines, the managers taking part and an input box, and mixes in the current
 * IRC channel while it is joined. Replies from the screen server fill the lists of lines and
 * managers in read_data, and build_contents makes the widgets from those lists. Replies, actions
 * and the idle poll do not touch the widgets themselves but ask for a rebuild. A typed line goes
 * to the joined channel or else to the screen server. The joined state last built is kept in
 * shown_joined, which lets the idle poll notice a change made elsewhere.
 */
#include "game_screens/chat_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/irc_manager.h"
#include "kernel/irc_server.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"
#include "widgets/text.h"

namespace {

constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t layout_key = 0x6C61796Fu;      // 'layo'
constexpr uint32_t top_row_key = 0x746F7072u;     // 'topr'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t font_key = 0x73706563u;        // the text's font
constexpr uint32_t info_key = 0x696E666Fu;        // 'info'
// The sub-option in which idle_step takes the screen off the idle list again.
constexpr uint32_t view_one = 1;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

IRC_MANAGER *irc_manager()
{
    // The cast turns a process of another class into null, so callers test the result before using
    // it.
    return dynamic_cast<IRC_MANAGER *>(PROCESS_TABLE::find_process(process_ids::irc_manager));
}

// The client's own manager as his person record; none without one.
PERSON *own_person()
{
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The client record holds an index into the persons table, and a negative one means no person.
    return own && persons && own->person >= 0 ? persons->get_person(own->person) : nullptr;
}

// The chat manager's current channel; none while it has none.
IRCM_CHANNEL *current_entry(const IRC_MANAGER &irc)
{
    // The index is checked against both ends before the lookup, so callers can pass on whatever
    // the manager holds as current and test for null.
    const int32_t channel = irc.get_current_channel();
    return channel >= 0 && channel < irc.get_channel_count() ? irc.get_channel(channel) : nullptr;
}

// The sort hands over addresses of array slots, and the slots hold pointers, hence the double
// pointer. The name comparison wants the same shape for persons, so it gets the addresses of the
// two local pointers.
int compare_chat_persons(const void *a, const void *b)
{
    const PERSON *first = (*static_cast<CHAT_PERSON *const *>(a))->manager;
    const PERSON *second = (*static_cast<CHAT_PERSON *const *>(b))->manager;
    return compare_person_names(&first, &second);
}

} // namespace

int32_t CHAT_SCREEN::manager_cursor = 0;

CHAT_SCREEN::CHAT_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    set_current_sub_option(default_view);
}

// The default view is set first by the delegated constructor and stays in force if the arguments
// hold no readable number.
CHAT_SCREEN::CHAT_SCREEN(MESSAGE &arguments) : CHAT_SCREEN()
{
    uint32_t view = 0;
    if (arguments.read_unsigned_long(view))
        set_current_sub_option(view);
}

// Writes the single number that the constructor taking a message reads back; the two must change
// together.
void CHAT_SCREEN::write_request(MESSAGE &message)
{
    message.write_unsigned_long(get_current_sub_option());
}

// The request goes out on the first call; later calls just report whether read_data has run. The
// flag is set even if request_refresh could not send its message, so this method does not try
// again.
bool CHAT_SCREEN::ensure_data_requested()
{
    if (!requested) {
        request_refresh();
        requested = true;
    }
    return data_present;
}

// Fails without a database, and both callers then leave their message unsent.
bool CHAT_SCREEN::write_own_person(MESSAGE &message) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(own_person(), message, 0);
}

void CHAT_SCREEN::request_refresh()
{
    QVOS_MSG message;
    // The last byte tells the server whether this screen already lists managers: 1 if so, 0 for an
    // empty list. Any failed write stops the chain, so a half-filled message is not sent.
    if (begin_message(message, refresh_request) && write_own_person(message) &&
        message.write_char(managers.get_count() > 0 ? 1 : 0))
        send_message(message, process_ids::screen_server);
}

bool CHAT_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // Idle events end here, while a closing event is announced to the server and then still passed
    // to the base class.
    if (type == idle_type) {
        idle_step();
        return true;
    }
    // The other watchers get a fresh list once this screen goes.
    if (type == closed_type)
        send_code(closing_request);
    return GLOBAL_SCREEN::handle_event(type, event);
}

// Polls the chat manager, whose state can change without an event reaching this screen. The tests
// form one chain, so a step asks for one rebuild at most.
void CHAT_SCREEN::idle_step()
{
    const IRC_MANAGER *irc = irc_manager();
    if (irc) {
        const int32_t channel = irc->get_current_channel();
        IRCM_SERVER *server = irc->get_channel_server(channel);
        const int16_t window = irc->get_channel_window(channel);
        const IRCM_CHANNEL *entry = current_entry(*irc);
        const bool joined = entry && entry->joined != 0;
        // build_contents stores the new state in shown_joined, which makes this test false again
        // after the rebuild. Without that, each idle step would ask for another one.
        if (joined != shown_joined)
            request_rebuild(true);
        else if (server && joined && server->take_new_lines(window))
            request_rebuild(true);
        else if (server && server->take_names_changed(joined ? window : 0))
            request_rebuild(true);
    }
    // Each build registers for idle again, so in this view the poll runs for one step after a
    // build and then stops.
    if (get_current_sub_option() == view_one)
        unregister_for_idle();
}

bool CHAT_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case new_line_action: {
        RAW_STRING text;
        text.assign_value(event.get_value(WIDGET::text_key));
        // While the chat channel is joined the line is said there; otherwise it goes to the
        // game's other managers.
        if (IRCM_SERVER *server = joined_channel_server()) {
            // A server returned by joined_channel_server implies that the manager exists and has a
            // current channel, which is why irc_manager() is used here without a test. Empty text
            // is not sent, but the action still counts as handled.
            if (!text.is_empty())
                server->user_input(irc_manager()->get_channel_window(irc_manager()->get_current_channel()), text);
            request_rebuild(true);
            return true;
        }
        QVOS_MSG message;
        // The sender's person goes before the text. This action returns true by itself, unlike the
        // others here, which go on to the base class.
        if (begin_message(message, line_request) && write_own_person(message) && text.pack(message))
            send_message(message, process_ids::screen_server);
        request_rebuild(true);
        return true;
    }
    case sub_option_action:
        request_rebuild(true);
        break;
    case channel_state_action:
        // Takes over the state carried by the event, where any value but 0 means joined. Joining
        // and leaving below do not set the flag themselves; they just ask the manager.
        if (IRC_MANAGER *irc = irc_manager())
            if (IRCM_CHANNEL *entry = current_entry(*irc))
                entry->joined = event.get_value(info_key).get_long();
        request_rebuild(true);
        break;
    case join_action:
        if (IRC_MANAGER *irc = irc_manager(); irc && current_entry(*irc))
            irc->join_channel(irc->get_current_channel());
        request_rebuild(true);
        break;
    case part_action:
        if (IRC_MANAGER *irc = irc_manager())
            if (current_entry(*irc))
                irc->part_channel(irc->get_current_channel());
        request_rebuild(true);
        break;
    default:
        break;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

void CHAT_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    uint8_t clear = 0;
    // The first byte of either reply says whether the old list is dropped. With 0 the new entries
    // are added to those already held.
    if (database && (code == lines_reply || code == managers_reply) && message.read_char(clear)) {
        if (code == lines_reply) {
            if (clear)
                lines.clear(true, false);
            uint8_t more = 0;
            // A non-zero byte comes before each line and a zero ends the list. The entry limit
            // bounds the loop whatever the message holds.
            for (int32_t n = 0; n < max_reply_entries && message.read_char(more) && more; ++n) {
                auto line = new CHAT_TEXT;
                // Until it is added the new line belongs to this loop, so a failed read has to
                // delete it. Lines added before the failure stay.
                if (!line->text.unpack(message) || !database->read_person_reference(line->sender, message)) {
                    delete line;
                    break;
                }
                lines.add(line);
                // Tested after each addition, so one long reply cannot grow the list far past the
                // limit. The oldest lines go first, a block at a time.
                if (lines.get_count() > max_lines)
                    lines.remove_range(0, dropped_lines - 1, true);
            }
        } else {
            if (clear)
                managers.clear(true, false);
            for (int32_t n = 0; n < max_reply_entries; ++n) {
                PERSON *manager = nullptr;
                // This list has no byte before its entries; a null person reference ends it.
                if (!database->read_person_reference(manager, message) || !manager)
                    break;
                auto entry = new CHAT_PERSON;
                entry->manager = manager;
                // An entry whose teams cannot both be read is deleted, as it is not yet in the
                // list.
                if (!database->read_team_reference(entry->club_team, message) ||
                    !database->read_team_reference(entry->national_team, message)) {
                    delete entry;
                    break;
                }
                managers.add(entry);
            }
            // The whole list is sorted again, because entries added to a kept list would otherwise
            // stand after the earlier ones.
            managers.sort(compare_chat_persons);
        }
    }
    // Set for any code, even if nothing could be read, so the screen stops waiting and can be
    // built with empty lists.
    data_present = true;
    request_rebuild(true);
}

// Gives a server only if the current channel is joined, the server is connected and the window
// lies from 1 to window_count - 1; window 0 is refused. A missing manager leaves entry null, so
// the first test also guards the later use of irc.
IRCM_SERVER *CHAT_SCREEN::joined_channel_server() const
{
    const IRC_MANAGER *irc = irc_manager();
    const IRCM_CHANNEL *entry = irc ? current_entry(*irc) : nullptr;
    if (!entry || !entry->joined)
        return nullptr;
    IRCM_SERVER *server = irc->get_channel_server(irc->get_current_channel());
    const int16_t window = entry->window;
    if (!server || !server->is_connected() || window < 1 || window >= IRCM_SERVER::window_count)
        return nullptr;
    return server;
}

void CHAT_SCREEN::build_channel_action()
{
    MENU_ITEM_SOURCE *menu = get_actions_menu();
    if (!menu)
        return;
    // This runs on each build, so the old item must go before the new one is added. Without a
    // current channel the menu is left empty.
    menu->clear_items();
    const IRC_MANAGER *irc = irc_manager();
    const IRCM_CHANNEL *entry = irc ? current_entry(*irc) : nullptr;
    if (!entry)
        return;
    const bool joined = entry->joined != 0;
    RAW_STRING text;
    text.translate(joined ? "Leave Chat Channel <%string#1>" : "Join Chat Channel <%string#1>", 0);
    text.insert_string(1, entry->name);
    RAW_STRING hint(entry->description);
    add_action(text, joined ? part_action : join_action, hint);
    // Asked again, the menu is published with its item.
    get_actions_menu();
}

void CHAT_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("Chat Screen");
    get_default_title_colours(title.text_colour, title.background, title.outline);
    set_title(title);
    build_channel_action();
    {
        const IRC_MANAGER *irc = irc_manager();
        const IRCM_CHANNEL *entry = irc ? current_entry(*irc) : nullptr;
        // No current channel counts as not joined, the same rule idle_step uses; if the two
        // differed, the poll would keep asking for rebuilds.
        shown_joined = entry && entry->joined != 0;
    }
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(72), 4, 4), true);
    attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), true, 4), true);
    // The upper group holds the messages and the managers side by side; the input line is created
    // after it in a group of its own.
    auto *top = dynamic_cast<CONTAINER *>(create_child_by_code(GROUP_BOX::class_code));
    if (top) {
        top->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(66), 4, 4), true);
        if (auto *box = dynamic_cast<CONTAINER *>(top->create_child_by_code(TITLED_BOX::class_code))) {
            box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(translated("Messages")));
            box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
            build_messages(*box);
        }
        if (auto *box = dynamic_cast<CONTAINER *>(top->create_child_by_code(TITLED_BOX::class_code))) {
            box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(translated("Managers In Chat")));
            box->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(300));
            box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
            build_managers(*box);
        }
    }
    if (auto *bottom = dynamic_cast<CONTAINER *>(create_child_by_code(GROUP_BOX::class_code))) {
        bottom->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
        if (WIDGET *input = bottom->create_child_by_code(EDIT_BOX::class_code)) {
            input->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(input_id));
            input->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(7), false, 4), true);
            input->attach(new MAX_LENGTH_ATTACHMENT(max_text_length), true);
            // Pressing return raises this action with the screen as its target, which brings the
            // typed text to handle_action.
            ACTION_EVENT typed(new_line_action);
            typed.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
            input->set_property(EDIT_BOX::return_event_key, TYPED_VALUE::construct_pointer(&typed));
        }
    }
    // Registered at the end of each build, since idle_step may have taken the screen off the list
    // after the previous one.
    register_for_idle();
}

void CHAT_SCREEN::build_messages(CONTAINER &box)
{
    auto *table = dynamic_cast<TABLE *>(box.create_child_by_code(TABLE::class_code));
    if (!table)
        return;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(messages_id));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    table->set_property(mode_key, TYPED_VALUE::construct_long(0));
    table->set_property(layout_key, TYPED_VALUE::construct_text("-1"));
    const PROPERTY_LIST none;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const CHAT_TEXT *line = lines.get(i);
        // The row number equals the index in lines, which the channel part below relies on when it
        // starts counting at the number of lines.
        WIDGET *label = table->create_cell(0, i, LABEL::class_code, none);
        if (!label)
            break;
        RAW_STRING text = line->text;
        // A line without a sender is shown as it came. Persons and strings are numbered separately
        // in the template, so both insertions use 1.
        if (line->sender) {
            text.assign("<%person#1>: <%string#1>");
            text.insert_client(1, line->sender, -1);
            text.insert_string(1, line->text);
        }
        label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    }
    // The joined chat channel's lines follow the game's, under the channel's name.
    int32_t row = lines.get_count();
    if (IRCM_SERVER *server = joined_channel_server()) {
        const IRC_MANAGER *irc = irc_manager();
        const IRC_WINDOW &window = server->get_window(irc->get_channel_window(irc->get_current_channel()));
        // With three game lines in rows 0 to 2 the heading takes row 3 and the channel's lines
        // start at 4. If the heading cannot be made, row stays put and the first channel line
        // takes its place.
        if (WIDGET *heading = table->create_cell(0, row, LABEL::class_code, none)) {
            RAW_STRING text;
            text.translate("Chat channel <%string#1> on <%string#2>:", 0);
            text.insert_string(1, window.name);
            text.insert_string(2, server->get_host());
            heading->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
            ++row;
        }
        const int16_t count = window.lines.get_count();
        // Shows the newest lines only: with a limit of 50 and 120 lines, the loop would start at
        // index 70. The subtraction is done in int, so the result is cast back to 16 bits.
        const int16_t first = count > shown_channel_lines ? int16_t(count - shown_channel_lines) : int16_t(0);
        for (int16_t i = first; i < count; ++i) {
            const IRC_STRING *line = window.lines.get(i);
            WIDGET *label = line ? table->create_cell(0, row, LABEL::class_code, none) : nullptr;
            if (!label)
                break;
            label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(line->text));
            ++row;
        }
    }
    // Takes the index of the last row, so the table is placed at its newest line; an empty table
    // gives -1.
    table->set_property(top_row_key, TYPED_VALUE::construct_long(table->count_rows() - 1));
}

void CHAT_SCREEN::build_managers(CONTAINER &box)
{
    auto *table = dynamic_cast<TABLE *>(box.create_child_by_code(TABLE::class_code));
    if (!table)
        return;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(managers_id));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    table->set_property(mode_key, TYPED_VALUE::construct_long(0));
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->set_property(layout_key, TYPED_VALUE::construct_text("-1, -1"));
    table->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(6));
    table->add_column_heading_text(0, translated("Manager"), RAW_STRING());
    table->add_column_heading_text(1, translated("Team"), RAW_STRING());
    const PROPERTY_LIST none;
    for (int32_t i = 0; i < managers.get_count(); ++i) {
        const CHAT_PERSON *row = managers.get(i);
        auto *button = dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, i, PERSON_BUTTON::class_code, none));
        // The cast covers both a cell that was not made and one of another class; either ends the
        // table at this row.
        if (!button)
            break;
        button->setup(row->manager);
        button->set_property(font_key, TYPED_VALUE::construct_long(0x204));
        WIDGET *teams = table->create_cell(1, i, TEXT::class_code, none);
        if (!teams)
            break;
        // The club team is number 1 and the national team number 2 in all the templates. A manager
        // with a national team alone therefore gets the template with number 2, and the two
        // insertions below need no cases of their own.
        const char *format = row->club_team && row->national_team ? "<%team#1-short>/<%team#2-short>"
                             : row->club_team                     ? "<%team#1-short>"
                             : row->national_team                 ? "<%team#2-short>"
                                                                  : "";
        RAW_STRING text(format);
        text.insert_client(1, row->club_team, 0);
        text.insert_client(2, row->national_team, 0);
        teams->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        teams->set_property(font_key, TYPED_VALUE::construct_long(0x204));
        teams->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(6));
    }
}

namespace {

// Built during static initialisation, so the screen is registered without a call from elsewhere.
// The first function makes the screen, with the default view if there is no message; the second
// passes requests to the server side.
const SCREEN_REGISTRY::ENTERED entered_chat_screen(
    CHAT_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * { return message ? new CHAT_SCREEN(*message) : new CHAT_SCREEN(); },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { CHAT_SCREEN::server_receive(message, request); });

} // namespace
