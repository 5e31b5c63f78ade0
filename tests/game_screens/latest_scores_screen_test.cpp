// The latest scores screen in a window on SDL's offscreen driver over a game the headless
// driver made of the tiny world, on the host's settable ticks: it asks for no data of its
// own, publishes its controller in the latest-scores mode, and tells its panel to update
// at the first idle step after it is made and then once whenever five seconds have passed,
// however many were missed; without the panel its timer runs on and nothing is told.
#include "club_side.h"
#include "png_writer.h"
#include "tiny_managed_game.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_latest_scores_panel.h"
#include "game_screens/help_screen.h"
#include "game_screens/latest_scores_screen.h"
#include "platform/host/host.h"
#include "platform/timers.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The screen with the codes of every message it begins.
class WATCHED_SCREEN : public LATEST_SCORES_SCREEN
{
public:
    WATCHED_SCREEN() : LATEST_SCORES_SCREEN(static_cast<COMP *>(nullptr)) {}
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        codes.push_back(code);
        return LATEST_SCORES_SCREEN::begin_message(message, code);
    }
    // The screen's own requests use the codes from 0 up; the latest scores the panel asks
    // for through the controller are the panel's.
    int32_t own_requests() const
    {
        int32_t count = 0;
        for (const int32_t code : codes)
            count += code >= 0 && code != MATCH_CONTROLLER::request_latest_scores_code ? 1 : 0;
        return count;
    }
    int32_t score_requests() const
    {
        int32_t count = 0;
        for (const int32_t code : codes)
            count += code == MATCH_CONTROLLER::request_latest_scores_code ? 1 : 0;
        return count;
    }
    mutable std::vector<int32_t> codes;
};

// A screen from which a client state's choice is made.
class CHOOSING_SCREEN : public HELP_SCREEN
{
public:
    using GLOBAL_SCREEN::open_choice;
};

// Counts the updates it is told.
class COUNTING_PANEL : public MATCH_LATEST_SCORES_PANEL
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == update_type)
            ++updates;
        return MATCH_LATEST_SCORES_PANEL::handle_event(type, event);
    }
    int32_t updates = 0;
};

class LatestScoresScreen : public testing::Test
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

    // The screen shown with the ticks standing still, so its timer is not yet due.
    void show(GAME_SCREEN_WINDOW &game_window)
    {
        screen = new WATCHED_SCREEN;
        game_window.first->goto_screen(screen);
        game_window.settle(4);
        ASSERT_EQ(SCREEN::get_current_screen(), screen);
        box = dynamic_cast<CONTAINER *>(screen->find_child(0x6C736278u)); // 'lsbx'
        ASSERT_NE(box, nullptr);
    }
    // The layout's panel gives way to one that counts; none at all without counting.
    COUNTING_PANEL *replace_panel(bool counting)
    {
        box->remove_child_by_id(LATEST_SCORES_SCREEN::panel_id, true);
        if (!counting)
            return nullptr;
        auto *panel = new COUNTING_PANEL;
        panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(LATEST_SCORES_SCREEN::panel_id));
        box->add_child(panel, true, -1);
        return panel;
    }
    static void pass(GAME_SCREEN_WINDOW &game_window, uint32_t milliseconds)
    {
        host::advance_manual_ticks(milliseconds);
        game_window.settle(2);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    WATCHED_SCREEN *screen = nullptr;
    CONTAINER *box = nullptr;
};

std::unique_ptr<TINY_WORLD> LatestScoresScreen::world;
std::unique_ptr<HEADLESS_GAME> LatestScoresScreen::driver;
bool LatestScoresScreen::made = false;
TEAM *LatestScoresScreen::side = nullptr;

} // namespace

TEST_F(LatestScoresScreen, ShowsItsPanelAndPublishesItsControllerWithoutAskingForData)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(game_window));
    EXPECT_NE(dynamic_cast<MATCH_LATEST_SCORES_PANEL *>(screen->find_child(LATEST_SCORES_SCREEN::panel_id)), nullptr);
    TYPED_VALUE published;
    ASSERT_TRUE(SCREEN::get_current_screen_property(LATEST_SCORES_SCREEN::controller_key, published));
    EXPECT_EQ(published.get_pointer(), static_cast<const void *>(&screen->get_controller()));
    EXPECT_TRUE(screen->get_controller().is_latest_scores());
    EXPECT_EQ(screen->get_controller().get_screen(), screen);
    EXPECT_EQ(screen->get_controller().get_comp(), nullptr);
    // The panel's updates come and go; still no request of the screen's own.
    pass(game_window, 2);
    pass(game_window, 6000);
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "latest_scores.png", *game_window.offscreen.window));
    EXPECT_EQ(screen->own_requests(), 0);
    EXPECT_GE(screen->score_requests(), 1) << "the panel asks for the scores";
}

TEST_F(LatestScoresScreen, TellsThePanelAtTheFirstIdleStepThenOnceEveryFiveSecondsHoweverManyWereMissed)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(game_window));
    COUNTING_PANEL *panel = replace_panel(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->updates, 0) << "the ticks stood still";
    pass(game_window, 2);
    EXPECT_EQ(panel->updates, 1) << "the first idle step once a tick has gone";
    pass(game_window, 4999);
    EXPECT_EQ(panel->updates, 1) << "before five seconds";
    pass(game_window, 2);
    EXPECT_EQ(panel->updates, 2) << "five seconds on";
    pass(game_window, 60000);
    EXPECT_EQ(panel->updates, 3) << "twelve periods missed, one update";
    pass(game_window, 1000);
    EXPECT_EQ(panel->updates, 3);
    pass(game_window, 4001);
    EXPECT_EQ(panel->updates, 4) << "counted from the last update";
    EXPECT_EQ(screen->own_requests(), 0);
}

TEST_F(LatestScoresScreen, WithoutThePanelTheTimerRunsAndNothingIsTold)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(game_window));
    replace_panel(false);
    ASSERT_EQ(screen->find_child(LATEST_SCORES_SCREEN::panel_id), nullptr);
    pass(game_window, 2);
    EXPECT_EQ(screen->get_update_timer().period, LATEST_SCORES_SCREEN::update_period);
    EXPECT_EQ(screen->get_update_timer().deadline, get_time_ms() + LATEST_SCORES_SCREEN::update_period);
    // A panel that comes back under another id is not the one the screen tells.
    auto *stranger = new COUNTING_PANEL;
    stranger->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x6F746872u)); // 'othr'
    box->add_child(stranger, true, -1);
    pass(game_window, 20000);
    EXPECT_EQ(stranger->updates, 0);
    EXPECT_EQ(screen->get_update_timer().deadline, get_time_ms() + LATEST_SCORES_SCREEN::update_period);
    EXPECT_EQ(screen->own_requests(), 0);
}

TEST_F(LatestScoresScreen, AClientStateChoiceOfTwelveOpensItAndStopsTheCountdown)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    auto *chooser = new CHOOSING_SCREEN;
    game_window.first->goto_screen(chooser);
    game_window.settle(4);
    ASSERT_EQ(SCREEN::get_current_screen(), chooser);
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.countdown = 9;
    chooser->open_choice(12, nullptr, 0, -1);
    game_window.settle(4);
    EXPECT_EQ(state.countdown, -1);
    auto *shown = dynamic_cast<LATEST_SCORES_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->get_competition(), nullptr);
    EXPECT_NE(shown->find_child(LATEST_SCORES_SCREEN::panel_id), nullptr);
}
