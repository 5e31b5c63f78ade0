/*
 * Turns button presses and menu choices into requests on the screen's MATCH_CONTROLLER, and writes
 * the controller's state back into the Actions menu and the panel's popups. Presses and choices
 * arrive in handle_action; screen updates arrive in handle_event, which passes them to
 * update_from_screen. The menu is kept in two steps: build_match_options creates the items, and
 * refresh_match_options, which calls it when the menu is empty, then sets what is hidden, disabled
 * and ticked. Both steps use the speed and mode tables, and the second finds items again by id, so
 * an id must stay unique within the menu.
 */
#include "game_screens/match_controls_panel.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_panels/bars/infobar_panel.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/global_screen.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_screen.h"
#include "match/match_stats.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

namespace {

constexpr uint32_t fixed_key = 0x66697865u;     // 'fixe'
constexpr uint32_t incidents_id = 0x696E6365u;  // 'ince'
constexpr uint32_t matches_id = 0x6C6F6164u;    // 'load'
constexpr uint32_t all_key = 0x616C6C67u;       // 'allg'
constexpr uint32_t id_key = 0x69642020u;        // 'id  '

// One row of the Speed submenu. The value travels in the item under speed_key and comes back
// through handle_action to request_speed. Ticks compare it with ==, which works because 4.0, 2.0,
// 1.0 and 0.5 are all exact in binary; a value such as 0.1 would match only if the controller held
// the very same double.
struct SPEED_ITEM
{
    uint32_t id;
    const char *text;
    double value;
};
constexpr SPEED_ITEM speed_items[] = {{0x76667374u, "Very Fast", 4.0}, // 'vfst'
                                      {0x66617374u, "Fast", 2.0},      // 'fast'
                                      {0x6D65646Du, "Medium", 1.0},    // 'medm'
                                      {0x736C6F77u, "Slow", 0.5}};     // 'slow'

// One row of the Highlights submenu. A null text marks a mode that gets no menu item, so code that
// builds items must test it before translating.
struct MODE_ITEM
{
    uint32_t id;
    const char *text;
    uint8_t mode;
};
// 'full' (mode 0) is never built; looking it up changes nothing.
constexpr MODE_ITEM mode_items[] = {{0x66756C6Cu, nullptr, 0},            // 'full'
                                    {0x65787465u, "Extended", 1},         // 'exte'
                                    {0x6B657968u, "Key", 2},              // 'keyh'
                                    {0x6E6F6D68u, "Only Commentary", 3}}; // 'nomh'

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// A team's short name in the format; empty without a team.
RAW_STRING team_text(const char *format, const TEAM_BASE *team)
{
    if (!team)
        return RAW_STRING();
    RAW_STRING text = translated(format);
    // The 1 pairs with the #1 in the format, so a format passed here has to name its team as
    // team#1.
    text.insert_client(1, team);
    return text;
}

// Null when there is no current screen or when it is another kind of screen; callers test for it
// before touching the menu.
GLOBAL_SCREEN *current_global_screen()
{
    return dynamic_cast<GLOBAL_SCREEN *>(SCREEN::get_current_screen());
}

// Skipping a null item lets callers pass the result of add_item or of a lookup straight in. The
// refresh depends on this, because a stored match has no tactics, speed or highlight items to
// find.
void set_item(MENU_ITEM *item, uint32_t key, const TYPED_VALUE &value)
{
    if (item)
        item->set_value(key, value);
}

// True when the update covers the given key, either by name or through the key that stands for
// everything. An event carrying only match_list_key therefore refreshes the match list and leaves
// the incidents as they are.
bool names(const EVENT &event, uint32_t key)
{
    return event.has_property(all_key) || event.has_property(key);
}

} // namespace

PERSISTENT *MATCH_CONTROLS_PANEL::CLASS_INFO::create() const
{
    return new MATCH_CONTROLS_PANEL;
}

// The object is made on the first call and never deleted, so references to it stay valid even
// while other static objects are being destroyed at exit.
const PERSISTANT_CLASS_INFO &MATCH_CONTROLS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MATCH_CONTROLS_PANEL::MATCH_CONTROLS_PANEL()
{
    register_for_updates();
}

bool MATCH_CONTROLS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type)
        return update_from_screen(event);
    // The qualified call goes past MATCH_PANEL straight to CONTAINER; the base panel's part in an
    // update is reached through update_from_screen instead.
    return CONTAINER::handle_event(type, event);
}

bool MATCH_CONTROLS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "match controls", value) || MATCH_PANEL::get_property(key, value);
}

bool MATCH_CONTROLS_PANEL::handle_action(uint32_t action, EVENT &event)
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller)
        return true;
    switch (action) {
    case away_tactics_id:
        // Sides are numbered 0 for home and 1 for away.
        controller->request_tactics(1);
        return true;
    case home_tactics_id:
        controller->request_tactics(0);
        return true;
    case exit_replay_action:
        controller->exit_replay();
        return false;
    case incident_action:
        controller->request_jump_to_tick(event.get_value(WIDGET::select_key).get_long());
        return true;
    case load_action:
        controller->request_join(event.get_value(id_key).get_long(), -1);
        return true;
    case play_action:
        controller->toggle_play();
        return true;
    case speed_action:
        controller->request_speed(event.get_value(speed_key).get_double());
        return true;
    case highlight_action:
        controller->request_highlight_mode(
            static_cast<uint8_t>(event.get_value(MENU_ITEM::info_1_key).get_long()));
        return true;
    case save_action:
        save_match_dialog();
        return true;
    default:
        return false;
    }
}

bool MATCH_CONTROLS_PANEL::update_from_screen(EVENT &event)
{
    TYPED_VALUE value;
    // The popup is looked up before the screen is asked, so a layout without it costs no query. If
    // the screen has no such property, the popup keeps the items it had.
    if (names(event, incidents_id))
        if (WIDGET *popup = find_child(incidents_id))
            if (SCREEN::get_current_screen_property(MATCH_CONTROLLER::incident_menu_key, value))
                popup->set_property(POPUP_BUTTON::items_key, value);
    if (names(event, MATCH_CONTROLLER::match_list_key))
        if (WIDGET *popup = find_child(matches_id))
            if (SCREEN::get_current_screen_property(MATCH_CONTROLLER::match_list_key, value))
                popup->set_property(POPUP_BUTTON::items_key, value);
    refresh_play_buttons(*this, event);
    MATCH_PANEL::update_from_screen(event);
    return true;
}

void MATCH_CONTROLS_PANEL::build_match_options(double speed, uint8_t mode)
{
    GLOBAL_SCREEN *screen = current_global_screen();
    MATCH_CONTROLLER *controller = get_controller();
    const MATCH_STATS *stats = get_match_stats();
    if (!screen || !controller || !stats)
        return;
    MENU_ITEM_SOURCE *menu = screen->get_actions_menu();
    if (!menu)
        return;
    // Starting from an empty menu keeps a second build from doubling the items. The refresh builds
    // only when the count is 0, so what is decided below about live play and locking holds until
    // the next build.
    menu->clear_items();
    // A stored match number of -1 means the match is being played live; any other number leaves
    // out tactics, speed and highlights.
    const bool live = controller->get_stored_match_number() == -1;
    const TYPED_VALUE on = TYPED_VALUE::construct_long(1);

    // Built hidden; refresh_match_options shows it while a replay is running.
    set_item(menu->add_item(translated("Exit Highlight"), exit_item, exit_replay_action),
             MENU_ITEM::hidden_key, on);
    if (live) {
        const TYPED_VALUE over = TYPED_VALUE::construct_long(
            controller->get_play_state() == MATCH_CONTROLLER::play_state_full_time ? 1 : 0);
        set_item(menu->add_item(team_text("<%team#1-short> Tactics", stats->result.away_team), away_tactics_id,
                                away_tactics_id),
                 MENU_ITEM::disabled_key, over);
        set_item(menu->add_item(team_text("<%team#1-short> Tactics", stats->result.home_team), home_tactics_id,
                                home_tactics_id),
                 MENU_ITEM::disabled_key, over);
    }
    MENU_ITEM_SOURCE *options = menu->add_submenu(translated("Options"), options_item);
    if (!options) {
        // The early exit ends with the same call as the full path, so the items added so far are
        // published too.
        screen->get_actions_menu();
        return;
    }
    options->set_value(fixed_key, on);
    if (live) {
        // One template for both lists: their choices go straight to this panel.
        PROPERTY_LIST shared;
        shared.set_value(fixed_key, on);
        shared.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::direct_target));
        // The panel has more than one base, so the address of its EVENT_HANDLER part may differ
        // from this. The cast fixes which address goes into the untyped pointer, and whoever reads
        // it must take it back as an EVENT_HANDLER.
        shared.set_value(EVENT::direct_key,
                         TYPED_VALUE::construct_pointer(static_cast<EVENT_HANDLER *>(this)));
        // Without control the submenus are still filled, ticks included, but disabled as a whole.
        const bool locked = !controller->can_control();
        if (MENU_ITEM_SOURCE *speeds = options->add_submenu(translated("Speed"), speed_menu)) {
            if (locked)
                speeds->set_value(MENU_ITEM::disabled_key, on);
            for (const SPEED_ITEM &each : speed_items) {
                // The speeds share one action and differ in id and value: choosing Fast sends
                // speed_action with speed_key 2.0, which ends in request_speed(2.0). The id serves
                // the later lookup for the tick.
                MENU_ITEM *item = speeds->add_item(translated(each.text), each.id, speed_action);
                if (!item)
                    continue;
                item->add_properties(shared);
                item->set_value(MENU_ITEM::tick_only_key, on);
                item->set_value(speed_key, TYPED_VALUE::construct_double(each.value));
                if (each.value == speed)
                    item->set_value(MENU_ITEM::tick_key, on);
            }
        }
        if (MENU_ITEM_SOURCE *modes = options->add_submenu(translated("Highlights"), highlights_menu)) {
            if (locked)
                modes->set_value(MENU_ITEM::disabled_key, on);
            for (const MODE_ITEM &each : mode_items) {
                if (!each.text)
                    continue;
                MENU_ITEM *item = modes->add_item(translated(each.text), each.id, highlight_action);
                if (!item)
                    continue;
                item->add_properties(shared);
                // The mode number rides in info_1_key: choosing Key sends 2, which handle_action
                // narrows to uint8_t for request_highlight_mode.
                item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(each.mode));
                if (each.mode == mode)
                    item->set_value(MENU_ITEM::tick_key, on);
            }
        }
    }
    if (MENU_ITEM *save = options->add_item(translated("Save"), save_item, save_action))
        save->set_value(MENU_ITEM::disabled_key,
                        TYPED_VALUE::construct_long(
                            controller->get_play_state() == MATCH_CONTROLLER::play_state_full_time ? 0 : 1));
    // Published again.
    screen->get_actions_menu();
}

void MATCH_CONTROLS_PANEL::refresh_match_options(MATCH_CONTROLLER &controller)
{
    GLOBAL_SCREEN *screen = current_global_screen();
    if (!screen)
        return;
    MENU_ITEM_SOURCE *menu = screen->get_actions_menu();
    if (!menu)
        return;
    // Filling an empty menu first gives the steps below something to update. If the build gives up
    // early, the lookups find nothing and set_item ignores them.
    if (menu->count_items() == 0)
        build_match_options(controller.get_speed(), controller.get_highlight_mode());
    // A replay index of -1 means no replay is running.
    const bool replaying = controller.get_replay_index() != -1;
    const auto find = [menu](uint32_t id) { return menu->find_item_by_id_recursive(id); };
    for (uint32_t hidden_while_replaying : {options_item, home_tactics_id, away_tactics_id})
        set_item(find(hidden_while_replaying), MENU_ITEM::hidden_key,
                 TYPED_VALUE::construct_long(replaying ? 1 : 0));
    // Once the match is over a change of tactics has no match left to change.
    const bool over = controller.get_play_state() == MATCH_CONTROLLER::play_state_full_time;
    // The panel's tactics buttons carry the same ids as the menu items, so one pass keeps both in
    // step.
    for (uint32_t side : {home_tactics_id, away_tactics_id}) {
        set_item(find(side), MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(over ? 1 : 0));
        if (WIDGET *button = find_child(side))
            button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(over));
    }
    MENU_ITEM *exit = find(exit_item);
    set_item(exit, MENU_ITEM::hidden_key, TYPED_VALUE::construct_long(replaying ? 0 : 1));
    // The wording matters only while the item is visible. It is plural when another replay is
    // queued after this one, that is when get_next_replay is not -1.
    if (replaying)
        set_item(exit, MENU_ITEM::text_key,
                 TYPED_VALUE::construct_string(
                     translated(controller.get_next_replay() != -1 ? "Exit Highlights" : "Exit Highlight")));
    // Zeros are written as well as ones, so the old tick goes when the speed changes: from 1.0 to
    // 2.0, Medium gets 0 and Fast gets 1.
    for (const SPEED_ITEM &each : speed_items)
        set_item(find(each.id), MENU_ITEM::tick_key,
                 TYPED_VALUE::construct_long(controller.get_speed() == each.value ? 1 : 0));
    for (const MODE_ITEM &each : mode_items)
        set_item(find(each.id), MENU_ITEM::tick_key,
                 TYPED_VALUE::construct_long(controller.get_highlight_mode() == each.mode ? 1 : 0));
    // Save is disabled only while a match object exists and has not reached full time.
    if (controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time &&
        controller.get_match_object())
        set_item(find(save_item), MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    else
        set_item(find(save_item), MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(0));
    screen->get_actions_menu();
}

// Works byte by byte and keeps the length, so "A/B v C" becomes "A_B v C" and an empty name stays
// empty.
RAW_STRING MATCH_CONTROLS_PANEL::plain_file_name(const RAW_STRING &name)
{
    RAW_STRING out;
    const char *text = name.get_text();
    for (int32_t i = 0; i < name.get_length(); ++i) {
        // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative,
        // fall below 0x20 and turn accented letters into underscores.
        const auto c = static_cast<unsigned char>(text[i]);
        const bool refused = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' ||
                             c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        const char kept[2] = {refused ? '_' : static_cast<char>(c), 0};
        out.append_text(kept);
    }
    return out;
}

void MATCH_CONTROLS_PANEL::save_match_dialog()
{
    const MATCH_STATS *stats = get_match_stats();
    if (!stats)
        return;
    FOLDER folder(FOLDER::program_folder);
    folder.create_subfolder("matches", true);
    RAW_STRING name = translated("<%team#1-short> v <%team#2-short>");
    if (stats->result.home_team)
        name.insert_client(1, stats->result.home_team);
    if (stats->result.away_team)
        name.insert_client(2, stats->result.away_team);
    // The name is cleaned only after the teams are inserted. Doing it earlier would replace the
    // angle brackets of the placeholders and miss characters brought in by team names. Nothing is
    // written to disk here; the dialog is handed save_file_action for that.
    show_file_save_dialog(STRING(translated("Save match to file")), folder, FILE_NAME(plain_file_name(name)),
                          FILE_TYPE(".pkm"), MATCH_SCREEN::save_file_action);
}

namespace {

// Only the accessor's address is passed, so this entry does not depend on the class info having
// been constructed earlier during start-up.
const CLASS_INFO_ENTRY entered_match_controls_panel(class_entry_kinds::widgets,
                                                    &MATCH_CONTROLS_PANEL::get_static_class_info);

} // namespace
