// The opening screen over a game process of its own: the saved-games menu, Resume Last
// Game and the welcome alert.
#include "game_screens/setup_screen.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/typed_value.h"
#include "game/deferred_command.h"
#include "game_fixture.h"
#include "platform/preferences.h"
#include "text_helpers.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test a started game, an empty alert list and the game's saved-games folder, then lets
// it build the opening screen with the one button it needs. Actions are handed to the screen
// directly and judged by the game's saved name, folder and deferred command, because loading and
// joining are only noted there for later.
class SetupScreen : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start();
        // Alerts belong to the global screen and not to one test, so they are cleared on both
        // sides of it. The folder is asked for after start(), once there is a game to give it.
        GLOBAL_SCREEN().clear_alerts();
        games = fs::path(game.get_saved_game_folder().get_path());
    }
    void TearDown() override
    {
        GLOBAL_SCREEN().clear_alerts();
        GAME_TEST::TearDown();
    }

    // The screen with the choices its layout gives: Resume Last Game inside 'tabl'.
    std::unique_ptr<SETUP_SCREEN> screen_with_choices()
    {
        // The resume member points into the tree of the screen returned here, so use it only while
        // that screen is kept.
        auto screen = std::make_unique<SETUP_SCREEN>();
        auto *choices = new GROUP_BOX;
        choices->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(SETUP_SCREEN::choices_id));
        resume = new BUTTON;
        resume->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(SETUP_SCREEN::resume_id));
        choices->add_child(resume, false, -1);
        screen->add_child(choices, false, -1);
        return screen;
    }

    // A button without a hint gives an empty string.
    std::string resume_hint() const
    {
        TYPED_VALUE value;
        RAW_STRING text;
        if (resume->get_property(WIDGET::hint_key, value))
            text.assign_value(value);
        return text_of(text);
    }

    fs::path games;
    BUTTON *resume = nullptr;
};

} // namespace

TEST_F(SetupScreen, ListsTheSavedGamesByNameAndLoadsEachFromItsOwnFolder)
{
    // The files are made out of name order and one has a different ending, so the two expected
    // entries show both the sorting and the filter by type.
    for (const char *file : {"b.bw4", "a.bw4", "c.qs4"})
        write_file(games / file);
    std::unique_ptr<SETUP_SCREEN> screen = screen_with_choices();
    screen->build_choices();
    MENU_ITEM_SOURCE *menu = screen->get_sub_options_menu();
    ASSERT_EQ(menu->count_items(), 2);
    const struct
    {
        const char *name;
        const char *text;
    } listed[] = {{"a", "Resume Game \"a\""}, {"b", "Resume Game \"b\""}};
    for (int32_t i = 0; i < 2; ++i) {
        const MENU_ITEM *item = menu->get_item(i);
        EXPECT_EQ(item->get_id(), static_cast<uint32_t>(i));
        EXPECT_EQ(item->get_value(MENU_ITEM::action_key).get_unsigned_long(), SETUP_SCREEN::load_action);
        EXPECT_EQ(text_of(item->get_text()), listed[i].text);
        EXPECT_EQ(text_of(item->get_value(SETUP_SCREEN::name_key).get_string()), listed[i].name);
        EXPECT_EQ(fs::path(item->get_value(SETUP_SCREEN::folder_key).get_folder().get_path()), games);
    }
    // No game saved last: Resume is disabled, and asks the game all the same, to no effect.
    EXPECT_FALSE(resume->is_enabled());
    ACTION_EVENT again(SETUP_SCREEN::resume_action);
    EXPECT_TRUE(screen->handle_action(SETUP_SCREEN::resume_action, again));
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);

    // The game's folder moves on; the item still loads its own game from where it lay.
    const FOLDER elsewhere(FOLDER::data_folder);
    const FILE_NAME other("other");
    ASSERT_TRUE(game.load_game(&elsewhere, &other, true, false));
    ACTION_EVENT choose(SETUP_SCREEN::load_action);
    // The event receives the item's own properties, as when the user picks it from the menu. Item
    // 1 is "b", and its name and folder travel with it.
    choose.add_properties(*menu->get_item(1));
    EXPECT_TRUE(screen->handle_action(SETUP_SCREEN::load_action, choose));
    EXPECT_EQ(std::string(game.get_saved_game_name().get_text()), "b");
    // The game was pointed at another folder just before, so getting this one back proves that the
    // item's folder was used.
    EXPECT_EQ(fs::path(game.get_saved_game_folder().get_path()), games);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::load_game);
}

TEST_F(SetupScreen, ResumeNamesTheLastSavedGameOnlyWhileItOpens)
{
    const FOLDER folder = game.get_saved_game_folder();
    // Folder and name are two separate preferences, and the name is stored without its ending.
    // Resume needs both, as well as a file that opens.
    ASSERT_TRUE(folder.save_to_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder")));
    ASSERT_TRUE(write_preference(RAW_STRING("Settings"), RAW_STRING("Last Saved Game"), RAW_STRING("season")));
    std::unique_ptr<SETUP_SCREEN> screen = screen_with_choices();
    screen->build_choices();
    EXPECT_FALSE(resume->is_enabled()) << "no such file yet";

    // A file of the saved-game type with its header.
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("season"), FILE_TYPE(".bw4"), FILE_STREAM::write_binary, 1, 0));
    // The file is closed before the choices are built again, since building them has to open it.
    // Only this second build sees the file; the button keeps its state until then.
    file.close();
    screen->build_choices();
    EXPECT_TRUE(resume->is_enabled());
    EXPECT_EQ(resume_hint(), "Load your last saved game\n\"season\"");
    ACTION_EVENT press(SETUP_SCREEN::resume_action);
    EXPECT_TRUE(screen->handle_action(SETUP_SCREEN::resume_action, press));
    EXPECT_EQ(std::string(game.get_saved_game_name().get_text()), "season");
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::load_game);
}

TEST_F(SetupScreen, JoiningLoadsTheClientsWorldBeforeTheJoinScreenOpens)
{
    // The join screen comes once the client's world is loaded, so that the host's
    // references are read as a client reads them.
    std::unique_ptr<SETUP_SCREEN> screen = screen_with_choices();
    ACTION_EVENT press(SETUP_SCREEN::join_action);
    EXPECT_TRUE(screen->handle_action(SETUP_SCREEN::join_action, press));
    // The press only leaves a command with the game; the handler does not open the join screen
    // itself.
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::join_game);
}

TEST_F(SetupScreen, EachVisitLeavesOneWelcomeAlert)
{
    // Building a screen counts as a visit. The set-up emptied the alerts, so the single welcome
    // found must come from these two, the second not adding to the first.
    SETUP_SCREEN first;
    SETUP_SCREEN second;
    const MENU_ITEM_SOURCE *alerts = GLOBAL_SCREEN::get_alert_menu();
    ASSERT_NE(alerts, nullptr);
    int32_t welcomes = 0;
    // Alerts are matched by their text, so others in the menu do not disturb the count.
    for (int32_t i = 0; i < alerts->count_items(); ++i)
        if (alerts->get_item(i)->get_text().equals(SETUP_SCREEN::welcome_text()))
            ++welcomes;
    EXPECT_EQ(welcomes, 1);
}
