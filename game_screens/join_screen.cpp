/*
 * Lists the network games found by the kernel's discovery and connects the window to the one
 * clicked or to a typed address. Both constructors start a search, and the idle step then watches
 * the discovery's changed flag and asks for a rebuild. Each rebuild takes a fresh copy of the
 * list, which the screen owns and must free, and fills the table from it. A click carries an index
 * into that copy, so rows and copy have to be replaced together. Both ways of joining end in the
 * same connection step, which opens the game status screen on success.
 */
#include "game_screens/join_screen.h"

#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game/startup.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_screens/game_status_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "platform/colour.h"
#include "platform/program_entry.h"
#include "widgets/arrange_attachment.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/menu_item.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <string>

namespace {

constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t mode_key = 0x6D6F6465u;         // 'mode'
constexpr uint32_t layout_key = 0x6C61796Fu;       // 'layo'

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

void set_text(WIDGET &widget, uint32_t key, const RAW_STRING &text)
{
    widget.set_property(key, TYPED_VALUE::construct_string(text));
}

// A click raising the action, with the value in 'inf1' when one is given.
void set_click(WIDGET &widget, uint32_t action, int32_t info = -1)
{
    ACTION_EVENT click(action);
    // Index 0 is a real place in the list, so only a negative value means that none is given. The
    // key is then left out altogether, which join_listed detects with has_property. The value
    // travels as 16 bits, enough for any index below the screen's int16_t game count.
    if (info >= 0)
        click.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_unsigned_short(static_cast<uint16_t>(info)));
    widget.set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&click));
}

WIDGET *add_button(CONTAINER &box, const char *text, const char *hint, uint32_t action, uint16_t sides)
{
    WIDGET *button = box.create_child_by_code(ACTION_BUTTON::class_code);
    if (!button)
        return nullptr;
    set_text(*button, WIDGET::text_key, translated(text));
    set_text(*button, WIDGET::hint_key, translated(hint));
    set_click(*button, action);
    button->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(sides), false, 4), true);
    return button;
}

// Whether the sub-option shows games of the origin: the local network's games answered a
// query themselves, the internet's were named by a game-database server.
bool shows_origin(uint32_t sub_option, uint8_t origin)
{
    if (sub_option == JOIN_SCREEN::local_games)
        return origin == NETWORK_GAME::kind_local;
    if (sub_option == JOIN_SCREEN::internet_games)
        return origin == NETWORK_GAME::kind_server;
    // Any sub-option other than the two known ones hides nothing.
    return true;
}

// What the window knew of its last game goes, apart from the program-wide menus and the
// server's continue state, which the next game's state replaces.
void forget_last_game()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.rule_groups.clear(true, true);
    state.competition_data_held = false;
    // Both human pointers are cleared straight after the delete, so later code meets null and not
    // a pointer to freed memory.
    delete state.humans;
    state.humans = nullptr;
    state.own_human = nullptr;
    state.ready = false;
    state.game_running = false;
    state.game_date = QV_DATE();
    state.game_open = false;
    state.alert_text.clear();
    state.client_flags = 0;
    // Done last, when the state is already emptied, so whatever reads the state in response finds
    // nothing of the old game.
    GLOBAL_SCREEN::republish_humans_everywhere(nullptr);
}

} // namespace

JOIN_SCREEN::JOIN_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    reset_client_state();
    start_search();
    set_current_sub_option(local_games);
}

JOIN_SCREEN::JOIN_SCREEN(MESSAGE &arguments) : GLOBAL_SCREEN(screen_id)
{
    start_search();
    uint32_t sub_option = local_games;
    if (!arguments.read_unsigned_long(sub_option))
        sub_option = local_games;
    set_current_sub_option(sub_option);
    forget_last_game();
}

JOIN_SCREEN::~JOIN_SCREEN()
{
    // The copy belongs to this screen and goes back through the discovery's own release function.
    // The pointer is still null if the contents were never built.
    GAME_DISCOVERY::free_game_list(games);
}

GAME_DISCOVERY *JOIN_SCREEN::find_discovery()
{
    // The cast gives null both when no kernel process is found and when the process is of another
    // type, so callers test the result before using it.
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

const NETWORK_GAME *JOIN_SCREEN::get_game(int32_t index) const
{
    // With three games held, indexes 0 to 2 give an entry, while -1, 3 or a list not yet copied
    // give null. The pointer is valid only until the next rebuild frees the copy.
    return games && index >= 0 && index < game_count ? &games[index] : nullptr;
}

void JOIN_SCREEN::start_search()
{
    // Without a kernel no search starts, and the screen simply shows an empty table.
    if (GAME_DISCOVERY *discovery = find_discovery())
        discovery->search(search_flags);
}

void JOIN_SCREEN::write_request(MESSAGE &message)
{
    // The history constructor reads back exactly this one value, so the two must change together.
    message.write_unsigned_long(get_current_sub_option());
}

bool JOIN_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    add_sub_option_item(block, translated("LAN"), local_games, true);
    add_sub_option_item(block, translated("Internet"), internet_games, true);
    return true;
}

void JOIN_SCREEN::idle_update()
{
    const GAME_DISCOVERY *discovery = find_discovery();
    // The flag is only read here. The new list itself is fetched when the requested rebuild runs
    // build_contents.
    if (discovery && discovery->games_changed)
        request_rebuild(true);
}

void JOIN_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.background = COLOUR(0xFF006030u);
    title.text_colour = COLOUR(0xFFFFFFFFu);
    title.outline = COLOUR(0);
    title.text = translated("Join Network Game");
    set_title(title);
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(0x44), 4, 4), true);

    if (auto *buttons = dynamic_cast<CONTAINER *>(create_child_by_code(GROUP_BOX::class_code))) {
        buttons->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(0x0C), false, 4), true);
        buttons->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
        add_button(*buttons, "Refresh", "Searches network for running games", refresh_action, 5);
        add_button(*buttons, "Join Other", "Joins a network game at a specified ip address", join_other_action, 6);
    }

    // The copy taken now is the one a click joins from, whatever the discovery hears later.
    GAME_DISCOVERY::free_game_list(games);
    // Pointer and count are reset together before the fetch. If there is no discovery to ask, the
    // screen is left with an empty list and not with a count that refers to freed entries.
    games = nullptr;
    game_count = 0;
    if (GAME_DISCOVERY *discovery = find_discovery())
        discovery->get_game_list(game_count, games);

    if (auto *table = dynamic_cast<TABLE *>(create_child_by_code(TABLE::class_code))) {
        table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
        table->set_property(mode_key, TYPED_VALUE::construct_long(0x20));
        table->set_property(layout_key, TYPED_VALUE::construct_text("-1, -1, -1, -2"));
        table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
        const char *const headings[] = {"Name", "Ping", "Address", "Type"};
        // The order of the headings fixes the column numbers add_rows uses: 0 for the name, 1 for
        // the ping and 2 for the address.
        for (int32_t column = 0; column < 4; ++column)
            table->add_column_heading_text(column, translated(headings[column]), RAW_STRING());
        add_rows(*table);
    }

    // The waiting sheets belong to a game's state, and this window has left its game.
    CLIENT_GAME_STATE &state = get_client_game_state();
    // Both flags are cleared before the sheet is updated, so that the update works from the state
    // of a window without a game.
    state.game_running = false;
    state.sheet_hold = false;
    update_busy_sheet();
}

void JOIN_SCREEN::add_rows(TABLE &table)
{
    const PROPERTY_LIST none;
    const uint32_t sub_option = get_current_sub_option();
    // Counts only the games shown, so hidden ones leave no gaps. With an internet game at place 0
    // and local ones at 1 and 2, the LAN list fills rows 0 and 1, whose clicks carry 1 and 2.
    int32_t row = 0;
    for (int32_t i = 0; i < game_count; ++i) {
        const NETWORK_GAME &game = games[i];
        if (!shows_origin(sub_option, game.kind))
            continue;
        WIDGET *name = table.create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, none);
        WIDGET *ping = table.create_cell(1, row, STANDARD_COLUMN_LABEL::class_code, none);
        WIDGET *address = table.create_cell(2, row, STANDARD_COLUMN_LABEL::class_code, none);
        // A cell that cannot be made ends the filling, and the rows finished so far stay.
        if (!name || !ping || !address)
            return;
        set_text(*name, WIDGET::text_key, game.game_name);
        name->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
        // The click names the game's place in the copy, not its row.
        set_click(*name, join_listed_action, i);
        // The round trip is shown only for a game flagged as answering; without the flag a number
        // here would look like a measured time.
        set_text(*ping, WIDGET::text_key,
                 (game.flags & NETWORK_GAME::flag_answers) != 0 ? RAW_STRING(std::to_string(game.round_trip).c_str())
                                                                : translated("Unavailible"));
        set_text(*address, WIDGET::text_key, game.address);
        ++row;
    }
}

bool JOIN_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case join_listed_action:
        join_listed(event);
        return true;
    case join_other_action:
        join_other(event);
        return true;
    case refresh_action:
    // Changing the sub-option searches afresh just as the refresh button does. The base class
    // still receives the action afterwards, so its own handling is kept.
    case sub_option_action:
        // The emptied list rebuilds the table at the next idle step.
        start_search();
        return GLOBAL_SCREEN::handle_action(action, event);
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

void JOIN_SCREEN::join_listed(const EVENT &event)
{
    // A place the copy does not hold names no game.
    const NETWORK_GAME *game = event.has_property(MENU_ITEM::info_1_key)
                                   ? get_game(event.get_value(MENU_ITEM::info_1_key).get_long())
                                   : nullptr;
    if (!game)
        return;
    // A game of the local network is always reached directly.
    join(game->address, game->game_port, game->kind == NETWORK_GAME::kind_server);
}

void JOIN_SCREEN::join_other(EVENT &event)
{
    // This runs twice for one join. The button's event has no entry, so the dialog opens with this
    // same action as its own; confirming it raises the action again, now with the typed text, and
    // the connection is made.
    if (!event.has_property(EDIT_BOX_DIALOG::entry_key)) {
        EDIT_BOX_DIALOG::open(translated("Join Network Game"), translated("Enter the IP address of the server"),
                              join_other_action, 0, false);
        return;
    }
    // The port games listen on: the shipped one, or the one the port setting names.
    join(event.get_value(EDIT_BOX_DIALOG::entry_key).get_string(), get_server_game_port(), true);
}

void JOIN_SCREEN::join(const RAW_STRING &address, uint16_t port, bool through_proxy)
{
    // The status screen opens only after a successful connection. On failure the message appears
    // and the list stays, so another game can be chosen.
    if (!connect_to_server(address, port, through_proxy)) {
        show_message_box(RAW_STRING("Error"), RAW_STRING("Unable to connect to server"));
        return;
    }
    goto_screen(new GAME_STATUS_SCREEN(0, 0));
}

namespace {

// Constructing this static object enters the screen at program start. A message means a return
// with saved state, and null means a fresh visit.
const SCREEN_REGISTRY::ENTERED entered_join_screen(JOIN_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * {
    return message ? new JOIN_SCREEN(*message) : new JOIN_SCREEN();
});

} // namespace
