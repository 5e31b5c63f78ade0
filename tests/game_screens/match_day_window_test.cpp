// The day's fixtures and the European coefficients in a window on SDL's offscreen driver
// over a game the headless driver made of the tiny world, with Ann Lee at a club: the
// client state's choice 1 opens the fixtures, which ask the game's match-day manager; the
// global action 'UEFA' opens the coefficients, which the game's screen server answers from
// the world's European seeding.
#include "club_side.h"
#include "png_writer.h"
#include "tiny_managed_game.h"

#include "competitions/eur_seeding.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/help_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "platform/control.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A screen from which a client state's choice is made.
class CHOOSING_SCREEN : public HELP_SCREEN
{
public:
    using GLOBAL_SCREEN::open_choice;
};

// Follows the chain from Europe's continent record to its rule group, the group's settings and
// their continental seeding. A missing link or a wrong type gives null, so a caller needs just one
// check. The database itself is used unchecked, so call this only once the world has been made.
const EUR_SEEDING *world_seeding()
{
    const DATABASE_TABLE &continents = *get_database()->get_table(table_ids::continents);
    const auto *europe =
        dynamic_cast<const CONTINENT *>(find_record_by_unique_id(continents, EUR_SEEDING::europe));
    const RULE_GROUP *group = europe ? europe->rule_group : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? dynamic_cast<const EUR_SEEDING *>(settings->get_continental_seeding()) : nullptr;
}

// Both tests share one game, made once for the suite, so whatever a test changes in the world is
// still there for the next one.
class MatchDayWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The day is played only if the game was made, since && stops at the first failure. The
        // result is kept because the tests' own checks run later, in SetUp.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a
        // half-made world.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> MatchDayWindow::world;
std::unique_ptr<HEADLESS_GAME> MatchDayWindow::driver;
bool MatchDayWindow::made = false;
TEAM *MatchDayWindow::side = nullptr;

} // namespace

TEST_F(MatchDayWindow, ChoiceOneOpensTheDaysFixturesWhichAskTheMatchDay)
{
    // The window is local to the test, so it is gone before the suite tears down the game beneath
    // it.
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    ASSERT_EQ(SCREEN::get_current_screen(), chooser);
    chooser->open_choice(1, nullptr, 0, -1);
    game_window.settle(8);
    auto *shown = dynamic_cast<TODAYS_FIXTURES_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    // This holds whether or not an answer has arrived; it shows only that the screen has left its
    // initial state.
    EXPECT_NE(shown->get_data_state(), TODAYS_FIXTURES_SCREEN::nothing_requested)
        << "the competitions were asked for";
    EXPECT_TRUE(
        write_png(game_window.offscreen.temp.path / "todays_fixtures.png", *game_window.offscreen.window));
}

TEST_F(MatchDayWindow, TheCoefficientsListTheWorldsEuropeanSeeding)
{
    const EUR_SEEDING *seeding = world_seeding();
    ASSERT_NE(seeding, nullptr) << "the tiny world plays Europe";
    // With an empty seeding, the count checks below could pass as 0 against 0 and the loop would
    // compare nothing.
    ASSERT_GT(seeding->get_nations().get_count(), 0);
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    // The letters are packed with the first in the highest byte: 0x55 U, 0x45 E, 0x46 F, 0x41 A.
    // The event and the handler's argument carry the same code.
    ACTION_EVENT open(0x55454641u); // 'UEFA'
    chooser->handle_action(0x55454641u, open);
    game_window.settle(10);
    auto *shown = dynamic_cast<UEFA_COEFF_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->has_received());
    // Fatal, because the loop indexes both lists up to the seeding's count.
    ASSERT_EQ(shown->get_coefficients().get_count(), seeding->get_nations().get_count());
    // Nations are compared position by position, so the right nations in another order fail.
    for (int32_t i = 0; i < seeding->get_nations().get_count(); ++i)
        EXPECT_EQ(shown->get_coefficients().get(i)->nation, seeding->get_nations().get(i)->nation) << i;
    EXPECT_EQ(shown->get_season_year(), seeding->get_allocation_date().get_year());
    auto *table = dynamic_cast<TABLE *>(shown->find_child(UEFA_COEFF_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    // One data row per nation: the table must show the whole list, not merely have received it.
    EXPECT_EQ(table->count_data_rows(), seeding->get_nations().get_count());
    EXPECT_TRUE(
        write_png(game_window.offscreen.temp.path / "uefa_coefficients.png", *game_window.offscreen.window));
}
