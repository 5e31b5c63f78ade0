/*
 * Publishes the properties that the frame around each game screen is drawn from (title colours,
 * manager and team names, date, menus, pictures, alerts, the continue state) out of one
 * client-wide state object. An init event runs the build step, which finds the local manager,
 * publishes from that and the shared state, and registers for idle events if a countdown is
 * showing. Idle events then lower the countdown and finally send the continue toggle, while a user
 * action cancels it. Colours and panel choices set by a layout are read through
 * SCREEN::get_property and come before derived ones. The progress functions drive a panel looked
 * up on the current screen and a modal sheet whose pointer sits in the shared state.
 */
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/save_game_summary.h"
#include "game_panels/bars/progress_panel.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

namespace {

constexpr uint32_t id_key = 0x69642020u;         // 'id  '
constexpr uint32_t items_key = 0x69746D73u;      // 'itms'
constexpr uint32_t hint_key = 0x68696E74u;       // 'hint'
constexpr uint32_t enabled_key = 0x656E6162u;    // 'enab'
constexpr uint32_t max_value_key = 0x6D617876u;  // 'maxv'
constexpr uint32_t screen_code = 0x7363726Eu;    // 'scrn'
constexpr uint32_t game_open_key = 0x676F706Eu;  // 'gopn'
constexpr uint32_t game_new_key = 0x676E6577u;   // 'gnew'
constexpr uint32_t game_admin_key = 0x6761646Du; // 'gadm'
constexpr uint32_t game_load_key = 0x67736C6Cu;  // 'gsll'
constexpr uint32_t game_status_key = 0x67737461u; // 'gsta'
constexpr uint32_t game_chat_key = 0x67636861u;  // 'gcha'
constexpr uint32_t game_save_key = 0x67737667u;  // 'gsvg'
constexpr uint32_t game_save_as_key = 0x67737661u; // 'gsva'
constexpr uint32_t date_type_key = 0x64617465u;  // 'date'
constexpr uint32_t info_1_key = 0x696E6631u;     // 'inf1'
constexpr uint32_t info_2_key = 0x696E6632u;     // 'inf2'

// Lies outside the kinds that get_progress_text names, so the first show_progress after a reset or
// an end_progress sees a changed kind and refreshes the panel's text.
constexpr uint8_t no_progress = 255;
// Has no case of its own in get_progress_text and falls to the default there. show_progress
// refreshes the text on every call for this kind, and update_busy_sheet treats it like no progress
// at all.
constexpr uint8_t playing_matches_kind = 8;
constexpr uint32_t status_screen_id = 6;
constexpr uint32_t start_screen_id = 4;
constexpr uint32_t joining_screen_id = 17;
// A layout's sub-panel container holds no more alternatives than a menu can sensibly
// offer; the rest are left as they are.
constexpr int32_t max_sub_panels = 64;

constexpr COLOUR light_blue(0xFF009EDFu);
constexpr COLOUR dark_blue(0xFF122C69u);

// The write goes to the current screen, not to the object whose method is running, so a screen has
// to be current before its methods publish anything meant for it.
void publish(uint32_t key, const TYPED_VALUE &value)
{
    SCREEN::set_current_screen_property(key, value);
}

// An empty reference publishes nothing, so the property keeps whatever it held before instead of
// being cleared.
void publish_menu(uint32_t key, const MENU_ITEM_REF &menu)
{
    if (menu)
        publish(key, TYPED_VALUE::construct_pointer(menu.get()));
}

MENU_ITEM_SOURCE *make_menu()
{
    return new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
}

// The screen held the sheet when it was made; another screen since holds none of it.
MODAL_SHEET *find_busy_sheet(SCREEN &screen)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    // Forgetting the pointer makes update_busy_sheet create a new sheet on the present screen
    // rather than work on one that belongs to another.
    if (state.busy_sheet && !screen.has_child(state.busy_sheet))
        state.busy_sheet = nullptr;
    return state.busy_sheet;
}

// The screen the factory makes for the id, opened from the current screen.
void open_from_current(uint32_t screen_id)
{
    SCREEN *current = SCREEN::get_current_screen();
    const SCREEN_FACTORY factory = SCREEN_SETTINGS::get_factory();
    if (!current || !factory)
        return;
    // The cast does no checking and no pointer adjustment, so the factory must return the address
    // of a SCREEN. A null result leaves the current screen in place.
    auto *screen = reinterpret_cast<SCREEN *>(factory(screen_id, screen_factory_modes::client, nullptr, nullptr));
    if (screen)
        current->goto_screen(screen);
}

// A current GLOBAL_SCREEN clears its own alerts. With any other screen, or none, just the stored
// text is emptied, and the next publish_global_properties sends that out.
void clear_alert_ticker()
{
    if (auto *screen = dynamic_cast<GLOBAL_SCREEN *>(SCREEN::get_current_screen())) {
        screen->clear_alerts();
        return;
    }
    get_client_game_state().alert_text = RAW_STRING();
}

// Null covers a missing database, a missing persons table and a negative index, so callers have
// one test to make.
PERSON *find_person(int32_t index)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && index >= 0 ? persons->get_person(index) : nullptr;
}

bool world_held_here()
{
    const DATABASE *database = get_database();
    return database && database->holds_game();
}

} // namespace

// Sets the properties on the screen of each client record directly, since publish reaches the
// current screen alone. The dynamic_cast gives null both when the process is not found and when it
// is of another type, and then nothing is sent.
void GLOBAL_SCREEN::republish_humans_everywhere(CLIENT_HUMAN *own)
{
    auto *manager =
        dynamic_cast<SCREEN_CLIENT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::screen_client_manager));
    if (!manager)
        return;
    const CLIENT_GAME_STATE &state = get_client_game_state();
    const int32_t count = manager->get_client_count();
    for (int32_t i = 0; i < count; ++i) {
        const SCREEN_CLIENT_MANAGER::CLIENT_RECORD *record = manager->get_client(i);
        SCREEN *screen = record ? record->get_screen() : nullptr;
        if (!screen)
            continue;
        screen->set_property(manager_key, TYPED_VALUE::construct_pointer(own));
        // Same form as in publish_global_properties: a pointer to the list when there is a
        // manager, a plain long 0 when there is none. Readers must check the type before treating
        // the value as a pointer.
        if (own)
            screen->set_property(humans_key, TYPED_VALUE::construct_pointer(state.humans));
        else
            screen->set_property(humans_key, TYPED_VALUE::construct_long(0));
    }
}

// Starts the timer that run_idle_step polls. The countdown falls by one for a poll that reports
// elapsed periods, however many it reports.
CLIENT_GAME_STATE::CLIENT_GAME_STATE()
{
    continue_timer.start_with_period(TICK_TIMER::catch_up, 1000);
}

CLIENT_GAME_STATE &get_client_game_state()
{
    // Built on the first call, so the timer starts then and not at program start. Every screen
    // shares this one object.
    static CLIENT_GAME_STATE state;
    return state;
}

// Drops what belongs to the old game: the list of humans is deleted, and the menus and the pointer
// to the local human are let go. The countdown, the alert text, the client flags and the busy
// sheet are not touched here.
void reset_client_state()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    delete state.humans;
    state.humans = nullptr;
    state.rule_groups.clear(true, true);
    // With this false, the next build step asks for the competition data again, except on the
    // set-up screen.
    state.competition_data_held = false;
    state.competitions_menu = nullptr;
    state.nations_menu = nullptr;
    state.clubs_menu = nullptr;
    state.no_manager_alert_menu = nullptr;
    state.own_human = nullptr;
    state.human_count = 0;
    state.ready = false;
    state.game_date = QV_DATE();
    // From here on get_continue_state answers continue_no_game and publish_global_properties sends
    // a date of 0.
    state.game_open = false;
    state.game_running = false;
    state.last_progress_kind = no_progress;
    // No window keeps a record of the list just deleted.
    GLOBAL_SCREEN::republish_humans_everywhere(nullptr);
}

// Returns the number of entries after the call. With 2 entries present the new one goes to index 2
// and the result is 3; a full block is left alone and returns its count unchanged, which is how a
// caller can tell that the item was dropped.
uint8_t add_sub_option_item(SUB_OPTION_BLOCK &block, const RAW_STRING &text, uint32_t id, bool enabled)
{
    if (block.count >= SUB_OPTION_BLOCK::capacity)
        return block.count;
    PROPERTY_LIST &entry = block.entries[block.count];
    entry.set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
    entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(GLOBAL_SCREEN::sub_option_action));
    entry.set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
    // The property has the opposite sense to the parameter, hence the negation.
    entry.set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!enabled));
    return ++block.count;
}

// Takes the action and id from the list, unlike add_sub_option_item, which sets both itself. A
// list without an id gets one in build_menus.
uint8_t add_sub_option_from_list(SUB_OPTION_BLOCK &block, const RAW_STRING &text, const PROPERTY_LIST &list,
                                 bool enabled)
{
    if (block.count >= SUB_OPTION_BLOCK::capacity)
        return block.count;
    PROPERTY_LIST &entry = block.entries[block.count];
    // The copy has to come first, because the text and the disabled flag set below must win over
    // the values in the list.
    entry = list;
    entry.set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
    entry.set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!enabled));
    return ++block.count;
}

// The event is allocated here and handed over as a bare pointer, so the caller has to pass it on
// or dispose of it.
EVENT *make_fixture_link_event(const QV_SHORT_DATE &date, int32_t team)
{
    auto *event = new EVENT(ACTION_EVENT::action_type, 0);
    event->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(GLOBAL_SCREEN::link_action));
    event->set_value(date_type_key, TYPED_VALUE::construct_unsigned_long(date.get_value()));
    event->set_value(GLOBAL_SCREEN::team_key, TYPED_VALUE::construct_long(team));
    return event;
}

// Carries the same two values as make_fixture_link_event but under different keys and with another
// action, so a handler for one cannot read the other's date and team.
EVENT *make_view_fixture_event(const QV_SHORT_DATE &date, int32_t team)
{
    auto *event = new EVENT(ACTION_EVENT::action_type, 0);
    event->set_value(MENU_ITEM::action_key,
                     TYPED_VALUE::construct_unsigned_long(GLOBAL_SCREEN::view_fixture_action));
    event->set_value(info_1_key, TYPED_VALUE::construct_unsigned_long(date.get_value()));
    event->set_value(info_2_key, TYPED_VALUE::construct_long(team));
    return event;
}

GLOBAL_SCREEN::GLOBAL_SCREEN(uint32_t screen_id) : SCREEN(screen_id) {}

GLOBAL_SCREEN::~GLOBAL_SCREEN()
{
    also_menu = nullptr;
    actions_menu = nullptr;
    sub_options_menu = nullptr;
}

bool GLOBAL_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case ACTION_EVENT::action_type:
    case 0x6D73646Eu: // 'msdn'
        // Any user action cancels a running countdown before the action itself is handled.
        stop_countdown();
        break;
    case idle_type:
        run_idle_step();
        break;
    case init_type:
        // Runs ahead of the base class's own init handling, so the properties are already
        // published when SCREEN deals with the event.
        run_build_step();
        break;
    default:
        break;
    }
    // The event goes on to the base class in every case; the steps above add to its handling and
    // do not consume it.
    return SCREEN::handle_event(type, event);
}

// Cancels without sending the toggle, unlike a countdown that runs out in run_idle_step. A
// negative countdown means there is nothing to cancel, and the early return then leaves the idle
// registration as it is.
void GLOBAL_SCREEN::stop_countdown()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (state.countdown < 0)
        return;
    // Must be set before publishing, because get_continue_state can return the countdown itself.
    state.countdown = -1;
    publish(continue_key, TYPED_VALUE::construct_long(get_continue_state()));
    unregister_for_idle();
}

// Sends the opposite of the present ready flag: 0 when ready, 1 when not. The local flag is not
// changed here, and nothing is sent if the message cannot be begun or written.
void GLOBAL_SCREEN::send_continue_toggle()
{
    QVOS_MSG message;
    if (!begin_message(message, request_continue))
        return;
    if (message.write_char(get_client_game_state().ready ? 0 : 1))
        send_message(message, process_ids::screen_server);
}

// Lowers the countdown once per elapsed tick. From 2 it publishes 1, then 0, and on the third tick
// reaches -1, which ends the idling and sends the toggle.
void GLOBAL_SCREEN::run_idle_step()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (state.continue_timer.poll() <= 0)
        return;
    TYPED_VALUE shown;
    // A negative value on display means that no countdown is shown, for instance because another
    // continue state has taken over. Idling stops and no toggle goes out.
    if (get_current_screen_property(continue_key, shown) && shown.get_long() < 0) {
        unregister_for_idle();
        return;
    }
    // The test keeps the count from passing below -1, the exact value that the check further down
    // compares with.
    if (state.countdown > -1)
        --state.countdown;
    publish(continue_key, TYPED_VALUE::construct_long(get_continue_state()));
    if (state.countdown == -1) {
        unregister_for_idle();
        send_continue_toggle();
    }
}

void GLOBAL_SCREEN::run_build_step()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    TYPED_VALUE layout_actions;
    // A pointer under this key is a menu, such as publish_actions_menu puts there. Values of other
    // types are item data from the layout and are expanded into the actions menu.
    if (SCREEN::get_property(actions_key, layout_actions) && layout_actions.get_type() != TYPED_VALUE::type_pointer) {
        MENU_ITEM_SOURCE *menu = get_actions_menu();
        MENU_ITEM_REF hold(menu);
        hold.set_items_property(items_key, layout_actions);
    }
    CLIENT_HUMAN *own = get_client_human(true);
    TEAM_BASE *team = publish_manager_properties(own);
    publish_global_properties(own);
    publish_title_colours(team);

    TYPED_VALUE file;
    RAW_STRING name;
    // Without a file property the name stays empty and the background is looked up by screen id
    // alone.
    if (SCREEN::get_property(file_key, file))
        name.assign_value(file);
    update_picture_properties(name, get_screen_id(), background_key, "backgrounds/", "screens/");

    if (!state.competition_data_held && get_screen_id() != set_up_screen_id)
        send_code(request_competition_data);

    TYPED_VALUE shown;
    // Reads back the value that publish_global_properties has just sent, so this block has to come
    // after that call.
    const bool counting = get_current_screen_property(continue_key, shown) && shown.get_long() >= 0;
    if (state.countdown != -1 && counting && !has_flags(WIDGET_FLAGS::idle_receiver)) {
        // Restarting gives the first count a full period instead of whatever was left of the
        // running one. The idle_receiver test above keeps a rebuild during a countdown from
        // restarting it or registering twice.
        state.continue_timer.restart();
        register_for_idle();
    }
    rebuild_alert_ticker();
}

// Creates the actions menu on first request even though the method is const, so a query for
// screen_actions_key succeeds at any time. Other keys go to the base class.
bool GLOBAL_SCREEN::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == screen_actions_key) {
        if (!actions_menu) {
            actions_menu = make_menu();
            actions_menu->set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(RAW_STRING("Actions")));
        }
        value = TYPED_VALUE::construct_pointer(actions_menu.get());
        return true;
    }
    return SCREEN::get_property(key, value);
}

// The order of the tests is the priority: no game, then away, running and waiting, then a server
// state below -1, and last the local countdown. With an open game, none of the middle states, a
// server state of -1 and a countdown of 5, the result is 5.
int32_t GLOBAL_SCREEN::get_continue_state() const
{
    const CLIENT_GAME_STATE &state = get_client_game_state();
    if (!state.game_open)
        return continue_no_game;
    if (state.own_human && state.own_human->inactive)
        return continue_away;
    if (state.game_running)
        return continue_running;
    if (state.ready)
        return continue_waiting;
    if (state.server_continue_state < -1)
        return state.server_continue_state;
    return state.countdown;
}

// With check set, bit 0 of the client flags hides the local human, and the publishing methods then
// act as if there were no manager. Without check the flag is ignored.
CLIENT_HUMAN *GLOBAL_SCREEN::get_client_human(bool check)
{
    const CLIENT_GAME_STATE &state = get_client_game_state();
    if (check && (state.client_flags & 1))
        return nullptr;
    return state.own_human;
}

void GLOBAL_SCREEN::set_title(const SCREEN_TITLE &title)
{
    publish(title_key, TYPED_VALUE::construct_string(title.text));
    publish(background_colour_key, TYPED_VALUE::construct_colour(title.background));
    publish(text_colour_key, TYPED_VALUE::construct_colour(title.text_colour));
    publish(title_bar_key, TYPED_VALUE::construct_long(0));
    publish(outline_colour_key, TYPED_VALUE::construct_colour(title.outline));
}

void GLOBAL_SCREEN::set_plain_title(const RAW_STRING &text)
{
    SCREEN_TITLE title;
    title.text = text;
    get_default_title_colours(title.text_colour, title.background, title.outline);
    set_title(title);
}

void GLOBAL_SCREEN::set_subtitle(const RAW_STRING &text)
{
    publish(subtitle_key, TYPED_VALUE::construct_string(text));
}

void GLOBAL_SCREEN::get_default_title_colours(COLOUR &text, COLOUR &background, COLOUR &outline)
{
    text = light_blue;
    background = dark_blue;
    outline = light_blue;
}

void GLOBAL_SCREEN::publish_actions_menu()
{
    publish_menu(actions_key, actions_menu);
}

// Calls get_property for its side effect of creating the menu; the value it hands back is not
// used. The menu is published on each call, so later additions show up through the same pointer.
MENU_ITEM_SOURCE *GLOBAL_SCREEN::get_actions_menu()
{
    TYPED_VALUE made;
    get_property(screen_actions_key, made);
    publish_actions_menu();
    return actions_menu.get();
}

void GLOBAL_SCREEN::add_action(const RAW_STRING &text, uint32_t id, const RAW_STRING &hint)
{
    // The id is given twice, as the item's id and as its action, so choosing the item raises an
    // action equal to its id.
    MENU_ITEM *item = get_actions_menu()->add_item(text, id, id);
    if (item && !hint.is_empty())
        item->set_value(hint_key, TYPED_VALUE::construct_string(hint));
}

// Does nothing if the menu or the item does not exist; unlike add_action it never creates the
// menu. With deep set the search also goes into nested items.
void GLOBAL_SCREEN::set_action_property(uint32_t id, uint32_t key, const TYPED_VALUE &value, bool deep)
{
    if (!actions_menu)
        return;
    MENU_ITEM *item = deep ? actions_menu->find_item_by_id_recursive(id) : actions_menu->find_item_by_id(id, false);
    if (!item)
        return;
    item->set_value(key, value);
    publish_actions_menu();
}

// Hands out also_menu, which is a different object from the sub_options_menu filled by build_menus
// and publish_sub_panels.
MENU_ITEM_SOURCE *GLOBAL_SCREEN::get_sub_options_menu()
{
    if (!also_menu)
        also_menu = make_menu();
    return also_menu.get();
}

// The menus are emptied rather than replaced, so pointers already published still refer to the
// same objects. The sub-options menu is rebuilt when its number of entries differs from the
// block's; otherwise its items stay and just the tick moves.
void GLOBAL_SCREEN::build_menus(RECTANGLE &contents, RECTANGLE &bounds)
{
    if (also_menu)
        also_menu->clear_items();
    if (actions_menu)
        actions_menu->clear_items();
    SUB_OPTION_BLOCK block;
    if (!get_sub_options(block))
        return;
    get_sub_options_menu();
    // Limits the loop to the array even if get_sub_options reports a larger count.
    const int32_t count = block.count < SUB_OPTION_BLOCK::capacity ? block.count : SUB_OPTION_BLOCK::capacity;
    if (!sub_options_menu || count != sub_options_menu->count_items()) {
        if (sub_options_menu)
            sub_options_menu->clear_items();
        sub_options_menu = make_menu();
        for (int32_t i = 0; i < count; ++i) {
            PROPERTY_LIST entry(block.entries[i]);
            // The negated index, stored as unsigned, gives each entry without an id a distinct
            // one: index 0 gives 0, index 1 gives 0xFFFFFFFF and index 2 gives 0xFFFFFFFE.
            if (!entry.has_property(id_key))
                entry.set_value(id_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(-i)));
            MENU_ITEM *item = sub_options_menu->add_item_from_properties(entry);
            // The action is compared too, because an entry copied from a list may share the id and
            // yet do something else, and must then not be ticked.
            if (item && item->get_id() == current_sub_option &&
                entry.get_value(MENU_ITEM::action_key).get_unsigned_long() == sub_option_action)
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
        }
        return;
    }
    if (MENU_ITEM *item = sub_options_menu->find_item_by_id(current_sub_option, false))
        sub_options_menu->tick_item(item);
}

// Looks for a picture by name, then by id, then falls back to the root's default. With root
// "backgrounds/", kind "clubs/", name "north" and id 12 it tries "backgrounds/clubs/north", then
// "backgrounds/clubs/12", then settles on "backgrounds/default". The default is published without
// checking that it exists. If there is no game process the property keeps its old value.
void GLOBAL_SCREEN::update_picture_properties(const RAW_STRING &name, uint32_t id, uint32_t key, const char *root,
                                              const char *kind)
{
    GAME *game = get_game();
    if (!game) {
        report_error(true, "GLOBAL_SCREEN::update_picture_properties() - Unable to get pointer to game process", 0);
        return;
    }
    RAW_STRING picture(root);
    // With picture changes switched off there is no lookup at all, and the result has one more
    // level: "backgrounds/default/default".
    if (!game->get_enable_background_picture_changes()) {
        picture.append("default/default");
    } else {
        RAW_STRING base(root);
        base.append(kind);
        RAW_STRING by_name(base);
        by_name.append(name);
        RAW_STRING number;
        number.assign_number(static_cast<int32_t>(id));
        RAW_STRING by_id(base);
        by_id.append(number);
        if (!name.is_empty() && has_picture(by_name))
            picture = by_name;
        else if (id != MENU_ITEM::no_id && has_picture(by_id))
            picture = by_id;
        else
            picture.append("default");
    }
    publish(key, TYPED_VALUE::construct_string(picture));
}

namespace {

void update_record_pictures(GLOBAL_SCREEN &screen, const STRING_CLIENT *record, uint32_t unique_id,
                            const char *kind)
{
    RAW_STRING name;
    if (record)
        record->get_text(name, "");
    // A missing record gives an empty name and no_id, which skips both lookups and leads to the
    // default pictures. Otherwise the same name and id serve for the background and the portrait.
    const uint32_t id = record ? unique_id : MENU_ITEM::no_id;
    screen.update_picture_properties(name, id, SCREEN::background_key, "backgrounds/", kind);
    screen.update_picture_properties(name, id, GLOBAL_SCREEN::portrait_key, "portraits/", kind);
}

} // namespace

void GLOBAL_SCREEN::update_person_pictures(const STRING_CLIENT *person, uint32_t unique_id)
{
    update_record_pictures(*this, person, unique_id, "players/");
}

void GLOBAL_SCREEN::update_club_pictures(const STRING_CLIENT *team, uint32_t unique_id)
{
    update_record_pictures(*this, team, unique_id, "clubs/");
}

void GLOBAL_SCREEN::update_stadium_pictures(const STRING_CLIENT *stadium, uint32_t unique_id)
{
    update_record_pictures(*this, stadium, unique_id, "stadiums/");
}

// Returns the team whose colours the title should take, the club before the national team, or null
// when there is neither. The result is meant for publish_title_colours. Without a manager the
// names, pointer and flags are overwritten with empty values, so nothing from an earlier manager
// stays on show.
TEAM_BASE *GLOBAL_SCREEN::publish_manager_properties(CLIENT_HUMAN *own)
{
    if (!own) {
        publish(user_key, TYPED_VALUE::construct_string(RAW_STRING()));
        publish(team_key, TYPED_VALUE::construct_string(RAW_STRING()));
        publish(manager_key, TYPED_VALUE::construct_pointer(nullptr));
        publish(manager_flags_key, TYPED_VALUE::construct_long(0));
        return nullptr;
    }
    // A person the world does not hold has no name to show.
    RAW_STRING user;
    if (const PERSON *person = find_person(own->person)) {
        user = RAW_STRING("<%person#1>");
        user.insert_client(1, person);
    }
    RAW_STRING team;
    // The numbers in the placeholders match the insert_client calls below: 1 is the club and 2 the
    // national team. A manager of both gets the two short names with a slash between them.
    if (own->club_team && own->national_team)
        team = RAW_STRING("<%team#1-short>/<%team#2-short>");
    else if (own->club_team)
        team = RAW_STRING("<%team#1-short>");
    else if (own->national_team)
        team = RAW_STRING("<%team#2-short>");
    else
        team = user;
    team.insert_client(1, own->club_team, 0);
    team.insert_client(2, own->national_team, 0);
    publish(user_key, TYPED_VALUE::construct_string(user));
    publish(team_key, TYPED_VALUE::construct_string(team));
    publish(manager_key, TYPED_VALUE::construct_pointer(own));
    publish(manager_flags_key, TYPED_VALUE::construct_long(get_client_game_state().client_flags));
    return own->club_team ? own->club_team : own->national_team;
}

// Text and background are settled separately, each from the layout first and from the team second;
// the outline comes from the layout alone.
void GLOBAL_SCREEN::publish_title_colours(TEAM_BASE *team)
{
    TYPED_VALUE value;
    bool has_background = false;
    bool has_text = false;
    COLOUR background;
    COLOUR text;
    COLOUR outline(0x00000000u);
    if (SCREEN::get_property(background_colour_key, value)) {
        background = value.get_colour();
        has_background = true;
    } else if (team) {
        background = COLOUR(team->get_background_colour(0));
        has_background = true;
    }
    if (SCREEN::get_property(text_colour_key, value)) {
        text = value.get_colour();
        has_text = true;
    } else if (team) {
        text = COLOUR(team->get_foreground_colour(0));
        has_text = true;
    }
    if (SCREEN::get_property(outline_colour_key, value))
        outline = value.get_colour();
    // The mere presence of default_colours_key is enough; its value is not looked at. The defaults
    // replace the whole set, so a layout that gives a background but no text colour, with no team
    // to supply one, loses its background as well.
    if (SCREEN::get_property(default_colours_key, value) || !has_background || !has_text) {
        get_default_title_colours(text, background, outline);
    } else {
        COLOUR::make_distinct(text, background, false);
    }
    publish(text_colour_key, TYPED_VALUE::construct_colour(text));
    publish(background_colour_key, TYPED_VALUE::construct_colour(background));
    publish(outline_colour_key, TYPED_VALUE::construct_colour(outline));
}

void GLOBAL_SCREEN::publish_global_properties(CLIENT_HUMAN *own)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (own)
        publish(humans_key, TYPED_VALUE::construct_pointer(state.humans));
    else
        publish(humans_key, TYPED_VALUE::construct_long(0));
    // Until the data has arrived the two menu properties are left as they were.
    if (state.competition_data_held) {
        publish_menu(competitions_key, state.competitions_menu);
        publish_menu(nations_key, state.nations_menu);
    }
    publish(continue_key, TYPED_VALUE::construct_long(get_continue_state()));
    // Without a game there is no date to show: nought, which the date boxes leave out.
    publish(date_key, TYPED_VALUE::construct_unsigned_long(state.game_open ? state.game_date.get_value() : 0));
    publish(human_count_key, TYPED_VALUE::construct_unsigned_short(state.human_count));
    publish(humans_waiting_key, TYPED_VALUE::construct_unsigned_short(state.humans_waiting));
    // Has to run before the menu is published on the next line, because it may create
    // sub_options_menu and fills it.
    publish_sub_panels();
    publish_menu(sub_options_key, sub_options_menu);
    publish_menu(also_key, also_menu);
    publish_menu(actions_key, actions_menu);
    publish(alert_key, TYPED_VALUE::construct_string(state.alert_text));
    TYPED_VALUE title_bar;
    if (SCREEN::get_property(title_bar_key, title_bar))
        publish(title_bar_key, title_bar);
    const bool open = state.game_open;
    // Saving needs the world in this process's database. A client with a game open but no world
    // here gets true for load, status and chat, but false for save and save as.
    const bool held = open && world_held_here();
    publish(game_open_key, TYPED_VALUE::construct_bool(!open));
    publish(game_new_key, TYPED_VALUE::construct_bool(!open));
    publish(game_admin_key, TYPED_VALUE::construct_bool(open && !(state.client_flags & 1)));
    publish(game_load_key, TYPED_VALUE::construct_bool(open));
    publish(game_status_key, TYPED_VALUE::construct_bool(open));
    publish(game_chat_key, TYPED_VALUE::construct_bool(open));
    publish(game_save_key, TYPED_VALUE::construct_bool(held));
    publish(game_save_as_key, TYPED_VALUE::construct_bool(held));
    publish(version_key, TYPED_VALUE::construct_text(program_version_text()));
}

// The publishing part of the build step without its picture, data request and countdown, for
// refreshing a screen that is already built.
void GLOBAL_SCREEN::publish_all()
{
    CLIENT_HUMAN *own = get_client_human(true);
    TEAM_BASE *team = publish_manager_properties(own);
    publish_global_properties(own);
    publish_title_colours(team);
}

// Makes one menu item for each child of the container named by the layout and shows the chosen
// child. A layout without sub_panels_key returns early, which leaves the menu from build_menus
// intact.
void GLOBAL_SCREEN::publish_sub_panels()
{
    TYPED_VALUE place_name;
    if (!SCREEN::get_property(sub_panels_key, place_name))
        return;
    const uint32_t place_id = place_name.get_unsigned_long();
    // The code 'scrn' stands for the screen itself; any other value is the id of a container to
    // look up.
    CONTAINER *place = place_id == screen_code ? this : find_container(place_id);
    if (!place)
        return;
    TYPED_VALUE default_value;
    const uint32_t default_id =
        SCREEN::get_property(default_sub_panel_key, default_value) ? default_value.get_unsigned_long() : MENU_ITEM::no_id;
    // The default applies just until a choice has been made, so a rebuild keeps the panel the user
    // picked.
    if (current_sub_option == MENU_ITEM::no_id)
        current_sub_option = default_id;
    if (sub_options_menu)
        sub_options_menu->clear_items();
    else
        sub_options_menu = make_menu();
    const int32_t count = place->count_children() < max_sub_panels ? place->count_children() : max_sub_panels;
    WIDGET *current = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        WIDGET *child = place->get_child(i);
        if (!child)
            continue;
        // Puts the default panel on show first. If current_sub_option matches no child, it stays
        // visible and no item is ticked.
        if (child->get_id() == default_id)
            child->show();
        else
            child->hide();
        TYPED_VALUE title;
        RAW_STRING label;
        // A child without a title still gets an item, with an empty label.
        if (child->get_property(title_key, title))
            label.assign_value(title);
        MENU_ITEM *item = sub_options_menu->add_item(label, child->get_id(), sub_panel_action);
        if (item && child->get_id() == current_sub_option) {
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
            current = child;
        }
    }
    if (current)
        current->show_exclusively();
}

// The text matters for kind 9, where it fills the manager's name, and for the default case, where
// it replaces "Playing Matches" unless it is empty. Kind 8 with the text "Cup Final" therefore
// gives "Cup Final"; kind 6 ignores the text.
RAW_STRING GLOBAL_SCREEN::get_progress_text(uint8_t kind, const RAW_STRING &text)
{
    switch (kind) {
    case 0: return RAW_STRING("Saving Game");
    case 1: return RAW_STRING("Initialising Leagues");
    case 2: return RAW_STRING("Creating Game");
    case 3: return RAW_STRING("Creating Shortlists");
    case 4:
    case 7: return RAW_STRING("Loading Database");
    case 5: return RAW_STRING("Initialising Shortlists");
    case 6: return RAW_STRING("Loading Game");
    case 9: {
        RAW_STRING adding("Adding New Manager - <%string#1 - manager name>");
        adding.insert_string(1, text);
        return adding;
    }
    case 10: return RAW_STRING("Generating match report");
    default: return text.is_empty() ? RAW_STRING("Playing Matches") : text;
    }
}

namespace {

WIDGET *find_progress_panel()
{
    TYPED_VALUE panel;
    if (!SCREEN::get_current_screen_property(GLOBAL_SCREEN::progress_panel_key, panel) ||
        panel.get_type() != TYPED_VALUE::type_pointer)
        return nullptr;
    // The property's type shows just that it is a pointer, so whoever sets progress_panel_key must
    // store a WIDGET pointer there.
    return static_cast<WIDGET *>(panel.get_pointer());
}

void update_screen_now(SCREEN &screen)
{
    screen.layout_pass();
    // The layout has just been done, so the pending flag is dropped to avoid a second pass for the
    // same change.
    screen.clear_screen_flags(SCREEN::layout_flag);
    screen.redraw();
}

} // namespace

// Text and maximum are applied when the kind changes, or on each call for playing_matches_kind;
// the value is applied every time. Two calls with kind 6 and values 10 and 20 set the text once
// and the value twice, and a new maximum in the second call is not taken up. Without a panel the
// remembered kind does not change.
void GLOBAL_SCREEN::show_progress(uint8_t kind, const RAW_STRING &text, int32_t value, int32_t maximum)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (WIDGET *panel = find_progress_panel()) {
        if (kind != state.last_progress_kind || kind == playing_matches_kind) {
            state.last_progress_kind = kind;
            panel->set_property(MENU_ITEM::text_key, TYPED_VALUE::construct_string(get_progress_text(kind, text)));
            panel->set_property(max_value_key, TYPED_VALUE::construct_long(maximum));
            panel->enable();
            if (SCREEN *screen = get_current_screen())
                update_screen_now(*screen);
        }
        panel->set_property(WIDGET::value_key, TYPED_VALUE::construct_long(value));
    }
    update_busy_sheet();
}

void GLOBAL_SCREEN::step_progress(int32_t steps)
{
    // The cast also covers a missing panel and one of another widget type; both are ignored.
    if (auto *panel = dynamic_cast<PROGRESS_PANEL *>(find_progress_panel()))
        panel->step(steps);
}

void GLOBAL_SCREEN::end_progress()
{
    if (WIDGET *panel = find_progress_panel())
        panel->disable();
    // Must be reset before update_busy_sheet, which picks the sheet from this kind.
    get_client_game_state().last_progress_kind = no_progress;
    update_busy_sheet();
}

// Brings the modal sheet into line with the shared state. A job other than playing matches, or
// sheet_hold, gives the blank sheet; otherwise an inactive manager gives the holiday sheet, a
// running game the playing sheet, and neither gives 0, meaning no sheet. The sheet ids must
// therefore all differ from 0.
void GLOBAL_SCREEN::update_busy_sheet()
{
    SCREEN *screen = get_current_screen();
    if (!screen)
        return;
    CLIENT_GAME_STATE &state = get_client_game_state();
    const uint8_t kind = state.last_progress_kind;
    uint32_t choice = sheet_blank;
    if ((kind == no_progress || kind == playing_matches_kind) && !state.sheet_hold) {
        const CLIENT_HUMAN *own = get_client_human(true);
        if (own && own->inactive)
            choice = sheet_holiday;
        else if (state.game_running)
            choice = sheet_playing;
        else
            choice = 0;
    }
    MODAL_SHEET *sheet = find_busy_sheet(*screen);
    if (choice == 0) {
        if (sheet) {
            // Cleared before the removal, so the state does not point at a sheet that is leaving
            // the screen.
            state.busy_sheet = nullptr;
            sheet->remove_from_parent();
        }
        return;
    }
    if (!sheet) {
        // The sheet's class record joins the class list the first time a sheet is made.
        const PERSISTANT_CLASS_INFO &record = MODAL_SHEET::get_static_class_info();
        if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
            CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
        sheet = dynamic_cast<MODAL_SHEET *>(screen->create_child(MODAL_SHEET::class_code, nullptr));
        // The stored pointer is still null here, so the next call tries again.
        if (!sheet)
            return;
        state.busy_sheet = sheet;
    }
    TYPED_VALUE current;
    // The sheet's id property records which choice it shows. Returning here spares a layout and
    // redraw on each progress call that changes nothing.
    if (sheet->get_property(id_key, current) && current.get_unsigned_long() == choice)
        return;
    sheet->set_property(id_key, TYPED_VALUE::construct_unsigned_long(choice));
    // The holiday and playing sheets react to a click; the blank one gets 0 and raises no action.
    const uint32_t action = choice == sheet_holiday   ? return_from_holiday_action
                            : choice == sheet_playing ? break_progress_action
                                                      : 0;
    sheet->set_property(WIDGET::click_event_key, action ? TYPED_VALUE::construct_unsigned_long(action)
                                                        : TYPED_VALUE::construct_long(0));
    sheet->request_layout();
    update_screen_now(*screen);
}

void GLOBAL_SCREEN::show_game_status_after_load()
{
    clear_alert_ticker();
    open_from_current(status_screen_id);
}

void GLOBAL_SCREEN::show_game_status_after_new_game()
{
    // The history is cleared while the old screen is still current, before open_from_current moves
    // on from it.
    if (SCREEN *current = get_current_screen())
        current->clear_history();
    // The alerts go before the status screen opens, because its build step publishes the stored
    // alert text.
    clear_alert_ticker();
    open_from_current(status_screen_id);
}

void GLOBAL_SCREEN::show_start_new_game()
{
    open_from_current(start_screen_id);
}

void GLOBAL_SCREEN::show_join()
{
    open_from_current(joining_screen_id);
}
