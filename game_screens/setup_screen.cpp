/*
 * Fills the opening menu and turns its choices into calls on the game process. The init event runs
 * build_choices, which sets up the resume button and lists the saved games in the sub-options
 * menu. Each menu item carries a file name and a folder, and handle_action looks for the same two
 * keys in the event to know which game to load. Every use of the game process is guarded, so
 * without one the choices are accepted but do nothing.
 */
#include "game_screens/setup_screen.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint32_t hint_key = 0x68696E74u; // 'hint'

// At most this many saved games are listed: the menu is read by hand.
constexpr int32_t most_listed_games = 1000;

// Null items are passed over. A null menu ends the loop at once and gives false, so the
// constructor then goes on to post the welcome.
bool alerts_hold(const MENU_ITEM_SOURCE *alerts, const RAW_STRING &text)
{
    for (int32_t i = 0; alerts && i < alerts->count_items(); ++i)
        if (const MENU_ITEM *item = alerts->get_item(i); item && item->get_text().equals(text))
            return true;
    return false;
}

} // namespace

SETUP_SCREEN::SETUP_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    // Each visit would post it again: once is enough while the ticker holds it.
    const RAW_STRING welcome = welcome_text();
    if (!alerts_hold(get_alert_menu(), welcome))
        add_alert(welcome, 0, QV_DATE());
}

// Delegates, so the check for an already posted welcome runs on this path too.
SETUP_SCREEN::SETUP_SCREEN(MESSAGE &arguments) : SETUP_SCREEN()
{
    (void)arguments;
}

RAW_STRING SETUP_SCREEN::welcome_text()
{
    return RAW_STRING().translate("Welcome to Benchwright 4. Select 'Start New Game' to create a new game, 'Resume "
                                  "Last Game' to resume the most recently saved game or 'Load Saved Game' to load any "
                                  "previously saved game.",
                                  0);
}

bool SETUP_SCREEN::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("setup");
        return true;
    }
    return GLOBAL_SCREEN::get_property(key, value);
}

bool SETUP_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        build_choices();
        if (GAME *game = get_game())
            game->run_auto_setup();
    }
    // The base gets init as well, after the choices are built, and its answer is the one returned.
    return GLOBAL_SCREEN::handle_event(type, event);
}

// The two halves are independent: a missing container or button skips only the resume part, while
// a missing menu or game leaves the menu untouched.
void SETUP_SCREEN::build_choices()
{
    GAME *game = get_game();
    if (auto *choices = dynamic_cast<CONTAINER *>(find_child(choices_id))) {
        if (WIDGET *resume = choices->find_child(resume_id)) {
            FOLDER folder;
            FILE_NAME name;
            // A null game takes the else branch too, so the button ends up disabled.
            if (game && game->find_last_saved_game(folder, name)) {
                RAW_STRING hint;
                hint.translate("Load your last saved game", 0);
                RAW_STRING quoted;
                quoted.translate("\"<%string#1 - filename>\"", 0);
                // With the name text Derby the hint becomes two lines: Load your last saved game,
                // then "Derby" in its quotes.
                quoted.insert_string(1, RAW_STRING(name.get_text()));
                hint.append(RAW_STRING("\n"));
                hint.append(quoted);
                resume->set_property(hint_key, TYPED_VALUE::construct_string(hint));
                resume->enable();
            } else {
                resume->disable();
            }
        }
    }
    MENU_ITEM_SOURCE *menu = get_sub_options_menu();
    if (!menu || !game)
        return;
    FILE_DESC_LIST games;
    game->get_saved_game_folder().list_files(FILE_TYPE("bw4"), &games, false);
    // The listing comes sorted by name, byte by byte.
    menu->clear_items();
    // The cap counts list positions, so indexes 0 to 999 are visited and a null entry still uses
    // one up. The index is also the item's id, so ids may have gaps.
    for (int32_t i = 0; i < games.get_count() && i < most_listed_games; ++i) {
        const FILE_DESC *game_file = games.get(i);
        if (!game_file)
            continue;
        RAW_STRING text;
        text.translate("Resume Game \"<%string#1>\"<COMMENT: setup screen load game submenu with list of games>", 0);
        text.insert_string(1, RAW_STRING(game_file->name.get_text()));
        MENU_ITEM *item = menu->add_item(text, static_cast<uint32_t>(i), load_action);
        if (!item)
            continue;
        item->set_value(MENU_ITEM::text_key, TYPED_VALUE::construct_string(text));
        // The load action finds its game by this name and folder, not by the item's id.
        item->set_value(name_key, TYPED_VALUE::construct_string(RAW_STRING(game_file->name.get_text())));
        item->set_value(folder_key, TYPED_VALUE::construct_folder(game_file->folder));
    }
}

// The four actions handled here return true even when there is no game, so the base sees only the
// others.
bool SETUP_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    GAME *game = get_game();
    switch (action) {
    case resume_action:
        if (game)
            game->load_game(nullptr, nullptr, true, false);
        return true;
    case load_action: {
        if (!game)
            return true;
        const TYPED_VALUE &folder_value = event.get_value(folder_key);
        const TYPED_VALUE &name_value = event.get_value(name_key);
        // The type is checked before get_folder is called. An event without a folder or with an
        // empty name loads nothing, yet counts as handled.
        if (folder_value.get_type() != TYPED_VALUE::type_folder || name_value.get_string().is_empty())
            return true;
        const FOLDER folder = folder_value.get_folder();
        const FILE_NAME name(name_value.get_string());
        game->load_game(&folder, &name, true, false);
        return true;
    }
    case new_game_action:
        if (game)
            game->load_new_game_database(true);
        return true;
    case join_action:
        // The client's world loads first; the join screen opens once it has.
        if (game)
            game->join_network_game(true);
        return true;
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

namespace {

// Constructing this static object ties the screen number to the factory. Both branches give the
// same initial state, since the message is not read.
const SCREEN_REGISTRY::ENTERED entered_setup_screen(SETUP_SCREEN::screen_id,
                                                    [](MESSAGE *message) -> SCREEN * {
                                                        return message ? new SETUP_SCREEN(*message)
                                                                       : new SETUP_SCREEN();
                                                    });

} // namespace
