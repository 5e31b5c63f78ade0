// The help screen in a window on SDL's offscreen driver over a game the headless driver
// made of the tiny world: the pages installed in the data folder's "help" listed by title,
// every page or only those about the help as the layout's choice says, and a title's
// click opening its page. The authored pages first; then a help folder of the test's own
// holds the pages without a title, with an empty one, and with categories written in
// either case.
#include "club_side.h"
#include "png_writer.h"
#include "scoped_variable.h"
#include "staged_screen.h"
#include "temp_folder.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/dialogs/help_dialog.h"
#include "game_screens/help_screen.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> listed(const TABLE &table)
{
    std::vector<std::string> titles;
    for (int32_t row = 0; row < table.count_rows(); ++row) {
        TYPED_VALUE value;
        const WIDGET *cell = table.get_cell(0, row);
        titles.push_back(cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)");
    }
    return titles;
}

template <class T> T *find_on_top(CONTAINER &root)
{
    for (int32_t i = 0; i < root.count_children(); ++i)
        if (auto *layer = dynamic_cast<CONTAINER *>(root.get_child(i)))
            for (int32_t k = 0; k < layer->count_children(); ++k)
                if (auto *found = dynamic_cast<T *>(layer->get_child(k)); found && found->is_shown())
                    return found;
    return nullptr;
}

class HelpScreen : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // The screen shown, its list and its choice.
    void show(GAME_SCREEN_WINDOW &game_window)
    {
        screen = new HELP_SCREEN;
        game_window.first->goto_screen(screen);
        game_window.settle(4);
        ASSERT_EQ(SCREEN::get_current_screen(), screen);
        table = dynamic_cast<TABLE *>(screen->find_child(HELP_SCREEN::table_id));
        choice = dynamic_cast<POPUP_BUTTON *>(screen->find_child(HELP_SCREEN::choice_id));
        ASSERT_NE(table, nullptr);
        ASSERT_NE(choice, nullptr);
    }
    // The choice as the player makes it: its selection event asks for the list again.
    void choose(GAME_SCREEN_WINDOW &game_window, uint32_t entry)
    {
        choice->select_by_id(entry, false, true);
        game_window.settle(2);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    HELP_SCREEN *screen = nullptr;
    TABLE *table = nullptr;
    POPUP_BUTTON *choice = nullptr;
};

std::unique_ptr<TINY_WORLD> HelpScreen::world;
std::unique_ptr<HEADLESS_GAME> HelpScreen::driver;
bool HelpScreen::made = false;
TEAM *HelpScreen::side = nullptr;

} // namespace

TEST_F(HelpScreen, TheInstalledPagesAreListedAndATitleOpensItsPage)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(game_window));
    // Every page, in the folder's order; the game status screen's page is one of them.
    EXPECT_EQ(listed(*table), (std::vector<std::string>{"The Help Pages", "Game Status", "The Help Button",
                                                         "Reading A Help Page"}));
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "help.png", *game_window.offscreen.window));
    // The pages about the help.
    choose(game_window, HELP_SCREEN::help_pages);
    EXPECT_EQ(listed(*table),
              (std::vector<std::string>{"The Help Pages", "The Help Button", "Reading A Help Page"}));

    // A click on a title opens its page.
    const RECTANGLE row = table->get_cell(0, 1)->get_rectangle();
    game_window.offscreen.click_at(row.left + 20, row.top + row.height / 2);
    game_window.settle(4);
    HELP_DIALOG *dialog = find_on_top<HELP_DIALOG>(*screen->get_window_root());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_of(dialog->get_page().title), "The Help Button");
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "help_page.png", *game_window.offscreen.window));

    // 'hlps' opens the screen.
    ACTION_EVENT open(0x686C7073u); // 'hlps'
    EXPECT_TRUE(screen->handle_action(open.get_value(ACTION_EVENT::action_key).get_unsigned_long(), open));
    game_window.settle(4);
    EXPECT_NE(dynamic_cast<HELP_SCREEN *>(SCREEN::get_current_screen()), nullptr);
    EXPECT_NE(SCREEN::get_current_screen(), screen);
}

TEST_F(HelpScreen, OnlyTitledPagesOfTheChosenCategoryAreListedOnce)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    // The layouts were found in the build's data folder; the help pages come from this one.
    TEMP_FOLDER pages;
    const fs::path help = pages.path / "game" / "data" / "help";
    fs::create_directories(help);
    const std::pair<const char *, const char *> files[] = {
        {"a", "{title: Alpha}\n{cat: help}"},
        {"b", "{category: help}\nNo title at all."},
        {"c", "{title: }{cat: help}"},
        {"d", "{Category:   Help}{title: Delta}"},
        {"e", "{title: Echo}{cat: rules}"},
        {"f", "{title: Foxtrot}"},
    };
    for (const auto &[name, text] : files)
        std::ofstream(help / (std::string(name) + ".bwh"), std::ios::binary) << text;
    std::ofstream(help / "g.txt", std::ios::binary) << "{title: Not a page}";
    SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (pages.path / "game").string().c_str());
    ASSERT_NO_FATAL_FAILURE(show(game_window));
    choice->add_item(RAW_STRING("Other"), 2, 0);

    struct CASE
    {
        uint32_t entry;
        std::vector<std::string> titles;
    };
    const CASE cases[] = {
        {HELP_SCREEN::every_page, {"Alpha", "Delta", "Echo", "Foxtrot"}},
        {HELP_SCREEN::help_pages, {"Alpha", "Delta"}},
        {2, {}},
        {HELP_SCREEN::every_page, {"Alpha", "Delta", "Echo", "Foxtrot"}},
        {HELP_SCREEN::help_pages, {"Alpha", "Delta"}},
    };
    for (const CASE &test : cases) {
        if (choice->get_selection() != test.entry)
            choose(game_window, test.entry);
        EXPECT_EQ(listed(*table), test.titles) << test.entry;
    }
}
