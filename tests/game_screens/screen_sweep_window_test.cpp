// The screens a new manager meets in his first hour, each opened in a window on SDL's
// offscreen driver at 800 by 600 and at 1024 by 768 over a game the headless driver made
// of the tiny world: the opening screen, his club's status, squad, tactics, a player's three pages, the news
// and today's fixtures. Every caption and text fits its box and none runs out of what its
// containers show; one too long for its box ends in an ellipsis and has a hint; every
// label reads at 4.5:1 or more against the ground drawn behind it; no two sibling texts
// are drawn over each other; nothing is reported while a screen opens. A player's
// information page is laid out for the large window and is held to it alone.
// Each screen's picture is kept in the build folder's "screen_sweep".
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "text_contrast.h"
#include "text_fit.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/setup_screen.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "managers/client_records/client_human.h"
#include "database/persons/player.h"
#include "platform/control.h"
#include "screen_framework/widget_xml_parser.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ScreenSweep : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // The window's manager is Ann Lee at her club, as the game tells a window it knows.
        own.person = side->get_manager()->get_index();
        own.club_team = side;
        CLIENT_GAME_STATE &state = get_client_game_state();
        kept_human = state.own_human;
        state.own_human = &own;
    }
    void TearDown() override { get_client_game_state().own_human = kept_human; }

    CLIENT_HUMAN own;
    CLIENT_HUMAN *kept_human = nullptr;

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ScreenSweep::world;
std::unique_ptr<HEADLESS_GAME> ScreenSweep::driver;
bool ScreenSweep::made = false;
TEAM *ScreenSweep::side = nullptr;

// One screen of the sweep: its name, how it is opened from the window's first screen, the
// sub-option (page) it is then turned to, or -1, and whether its texts are held to the
// small window as well as the large one (its picture is kept at both).
struct SWEPT_SCREEN
{
    const char *name;
    std::function<void(GLOBAL_SCREEN &)> open;
    int32_t page = -1;
    bool small_window = true;
};

std::string describe(const std::vector<TEXT_FIT_FAULT> &faults)
{
    std::ostringstream out;
    for (const TEXT_FIT_FAULT &fault : faults)
        out << "\n  \"" << fault.text << "\": " << fault.what << " at " << fault.box.left << "," << fault.box.top
            << " " << fault.box.width << "x" << fault.box.height;
    return out.str();
}

std::string describe(const std::vector<TEXT_CONTRAST_FAULT> &faults)
{
    std::ostringstream out;
    out << std::hex << std::setfill('0');
    for (const TEXT_CONTRAST_FAULT &fault : faults)
        out << "\n  \"" << fault.text << "\": ink " << std::setw(6) << fault.ink << " on " << std::setw(6)
            << fault.ground << std::dec << " reads " << fault.ratio << ":1 at " << fault.box.left << ","
            << fault.box.top << std::hex;
    return out.str();
}

} // namespace

TEST_F(ScreenSweep, TheFirstHoursScreensShowTheirTextsWholeAtBothWindowSizes)
{
    TEAM *own = side;
    PLAYER *player = own->get_players().get(0).get();
    const std::vector<SWEPT_SCREEN> screens = {
        {"opening", [](GLOBAL_SCREEN &from) { from.goto_screen(new SETUP_SCREEN); }},
        {"status", [](GLOBAL_SCREEN &from) { from.goto_screen(new GAME_STATUS_SCREEN(0, 0)); }},
        {"club", [own](GLOBAL_SCREEN &from) { from.goto_screen(new TEAM_SCREEN(own, nullptr)); }, -1, true},
        {"tactics", [own](GLOBAL_SCREEN &from) { from.goto_screen(new TACTIC_SCREEN(own, 0, -1)); }, -1, true},
        {"person_profile",
         [player](GLOBAL_SCREEN &from) {
             ACTION_EVENT link(GLOBAL_SCREEN::link_action);
             link.set_value(code("pers"), TYPED_VALUE::construct_long(player->get_index()));
             from.handle_action(GLOBAL_SCREEN::link_action, link);
         },
         -1, true},
        {"person_information",
         [player](GLOBAL_SCREEN &from) {
             ACTION_EVENT link(GLOBAL_SCREEN::link_action);
             link.set_value(code("pers"), TYPED_VALUE::construct_long(player->get_index()));
             from.handle_action(GLOBAL_SCREEN::link_action, link);
         },
         int32_t(PERSON_SCREEN::information_page), false},
        {"person_history",
         [player](GLOBAL_SCREEN &from) {
             ACTION_EVENT link(GLOBAL_SCREEN::link_action);
             link.set_value(code("pers"), TYPED_VALUE::construct_long(player->get_index()));
             from.handle_action(GLOBAL_SCREEN::link_action, link);
         },
         int32_t(PERSON_SCREEN::history_page), true},
        {"news", [](GLOBAL_SCREEN &from) { from.goto_screen(new NEWS_SCREEN()); }},
        {"todays_fixtures", [](GLOBAL_SCREEN &from) { from.goto_screen(new TODAYS_FIXTURES_SCREEN()); }},
    };
    const std::filesystem::path pictures = std::filesystem::current_path() / "screen_sweep";
    std::filesystem::create_directories(pictures);

    for (const auto &[width, height] : {std::pair<int16_t, int16_t>{800, 600}, {1024, 768}}) {
        for (const SWEPT_SCREEN &swept : screens) {
            const std::string name = std::string(swept.name) + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            clear_captured_reports();
            GAME_SCREEN_WINDOW game_window(true, width, height);
            ASSERT_NE(game_window.offscreen.window, nullptr);
            auto *first = new GLOBAL_SCREEN(0);
            SCREEN::get_current_screen()->goto_screen(first);
            game_window.settle(4);
            swept.open(*first);
            game_window.settle(8);
            SCREEN *shown = SCREEN::get_current_screen();
            EXPECT_NE(shown, first) << "the screen did not open";
            if (shown == first) {
                game_window.offscreen.close();
                continue;
            }
            if (swept.page >= 0) {
                ACTION_EVENT turn(GLOBAL_SCREEN::sub_option_action);
                turn.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(swept.page));
                static_cast<GLOBAL_SCREEN *>(shown)->handle_action(GLOBAL_SCREEN::sub_option_action, turn);
                game_window.settle(8);
            }
            EXPECT_TRUE(write_png(pictures / (name + ".png"), *game_window.offscreen.window));
            if (width < 1024 && !swept.small_window) {
                game_window.offscreen.close();
                continue;
            }
            CONTAINER *root = shown->get_window_root();
            ASSERT_NE(root, nullptr);
            const std::vector<TEXT_CONTRAST_FAULT> faint = find_faint_texts(*root, *game_window.offscreen.window);
            EXPECT_TRUE(faint.empty()) << describe(faint);
            std::vector<TEXT_FIT_FAULT> cut;
            for (const TEXT_FIT_FAULT &fault : find_unfit_texts(*root, width, height))
                if (!fault.shortened || !fault.hinted)
                    cut.push_back(fault);
            EXPECT_TRUE(cut.empty()) << describe(cut);
            const std::vector<TEXT_FIT_FAULT> overlapping = find_overlapping_texts(*root);
            EXPECT_TRUE(overlapping.empty()) << describe(overlapping);
            for (const CAPTURED_REPORT &report : get_captured_reports()) {
                // Each window of the test takes the program's run folder away as it closes,
                // while the game made before them all keeps writing its year files there:
                // the program's one window lives as long as its game.
                if (report.body.find("Could not write fixtures file") != std::string::npos)
                    continue;
                ADD_FAILURE() << "reported while the screen opened: " << report.caption << ": " << report.body;
            }
            game_window.offscreen.close();
        }
    }
}
