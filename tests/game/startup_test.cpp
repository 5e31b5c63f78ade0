/*
 * Runs the start-up that create_kernel() performs on the kept program arguments and checks what it
 * leaves behind: geometry, factory, opening window and match seeds for the windowed game, a
 * scheduled load and a listening port for the console server. A test first keeps its arguments,
 * then creates the kernel, then reads the results from the kernel, the game object,
 * SCREEN_SETTINGS and the client manager. Arguments and environment variables outlast a single
 * call, so the fixtures set them before the kernel is made and put them back afterwards. A test
 * that creates several kernels gives each one up completely before the next.
 */
#include "game/startup.h"

#include "competitions/fixture.h"
#include "foundation/random.h"
#include "game/deferred_command.h"
#include "game/screen_factory.h"
#include "game_fixture.h"
#include "game_screens/setup_screen.h"
#include "kernel/kernel_fixture.h"
#include "match/matchday_manager.h"
#include "platform/host/host.h"
#include "platform/command_line.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class GameStartup : public game_fixture::GAME_TEST
{
protected:
    void TearDown() override
    {
        // Leaves only the program name, so that a switch kept by one test cannot choose the mode
        // of a later one.
        const char *const none[] = {"bw4"};
        keep_program_arguments(1, none);
        GAME_TEST::TearDown();
    }

    // Puts the program name in front, so the switches begin at index 1 as in argv.
    // {"-console_server"} is kept as two arguments and an empty list as one.
    void keep_arguments(std::vector<const char *> arguments)
    {
        arguments.insert(arguments.begin(), "bw4");
        keep_program_arguments(static_cast<int>(arguments.size()), arguments.data());
    }
};

// Start-up opens its first screen through the screen client manager.
class WindowedStartup : public GameStartup
{
protected:
    // One manager serves all rounds of a test's loop, so each round has to clear it before the
    // next start-up opens its window.
    SCREEN_CLIENT_MANAGER manager;
};

class NetConsoleStartup : public GameStartup
{
protected:
    // No discovery socket: hosting with one sends its answer to the broadcast address,
    // which leaves this machine.
    NetConsoleStartup()
        : server_port(loopback::find_free_port()),
          server_variable("BW4_SERVER_PORT", std::to_string(server_port)),
          discovery_variable("BW4_DISCOVERY_PORT", std::to_string(GAME_DISCOVERY::no_discovery_port))
    {
    }

    // Members are initialised in the order of declaration: the port must stay ahead of
    // server_variable, whose text is made from it.
    uint16_t server_port;
    // As members, both variables stay set until gtest destroys the fixture object after
    // TearDown(), which covers the whole test body.
    kernel_fixture::SCOPED_VARIABLE server_variable;
    kernel_fixture::SCOPED_VARIABLE discovery_variable;
};

} // namespace

TEST(ScreenGeometry, DesignSizeStaysAndOnlyTheMinimumsFollowTheSmallScreen)
{
    const struct
    {
        bool small_screen;
        int16_t minimum_width;
        int16_t minimum_height;
    } cases[] = {{false, 1024, 768}, {true, 800, 600}};
    for (const auto &c : cases) {
        const SCREEN_GEOMETRY geometry = make_screen_geometry(c.small_screen);
        EXPECT_EQ(geometry.design_width, 1024);
        EXPECT_EQ(geometry.design_height, 768);
        EXPECT_EQ(geometry.minimum_width, c.minimum_width);
        EXPECT_EQ(geometry.maximum_width, 1600);
        EXPECT_EQ(geometry.minimum_height, c.minimum_height);
        EXPECT_EQ(geometry.maximum_height, 1200);
        EXPECT_EQ(geometry.window_options, 12);
        EXPECT_EQ(geometry.present_option, 0);
    }
}

TEST_F(WindowedStartup, BuildsTheKernelWithTheGamesGeometryAndFactory)
{
    // Each row is one argument with the minimum sizes it must lead to. An unknown argument changes
    // nothing, and "-Small_screen" keeps 1024 x 768 because the switches are matched by case; the
    // trailing X rules out a match by prefix.
    const struct
    {
        const char *argument;
        int16_t minimum_width;
        int16_t minimum_height;
    } cases[] = {{"-other", 1024, 768},
                 {"-small_screen", 800, 600},
                 {"-Small_screen", 1024, 768},
                 // The console switch only counts written exactly.
                 {"-Console_server", 1024, 768},
                 {"-console_serverX", 1024, 768}};
    for (const auto &c : cases) {
        keep_arguments({c.argument});
        kernel = create_kernel();
        ASSERT_NE(kernel, nullptr) << c.argument;
        EXPECT_STREQ(kernel->get_application_name().get_text(), "Benchwright 4");
        EXPECT_EQ(kernel->get_discovery_port(), 9091);
        EXPECT_FALSE(is_console_server()) << c.argument;
        const SCREEN_GEOMETRY &geometry = SCREEN_SETTINGS::get_geometry();
        EXPECT_EQ(geometry.design_width, 1024);
        EXPECT_EQ(geometry.minimum_width, c.minimum_width) << c.argument;
        EXPECT_EQ(geometry.minimum_height, c.minimum_height) << c.argument;
        EXPECT_EQ(SCREEN_SETTINGS::get_factory(), &create_screen);

        // The opening screen waits in the first window; nothing is loaded.
        ASSERT_EQ(manager.get_client_count(), 1) << c.argument;
        // The cast checks the class of the screen and gives null for any other one.
        EXPECT_NE(dynamic_cast<SETUP_SCREEN *>(manager.get_client(0)->get_screen()), nullptr);
        EXPECT_EQ(manager.get_client(0)->connection, -1);
        EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
        EXPECT_FALSE(kernel->is_hosting());
        // Only the sum is tested, so one of the two figures may be 0.
        uint32_t physical = 0;
        uint32_t virtual_memory = 0;
        game.get_memory_info(physical, virtual_memory);
        EXPECT_GT(physical + virtual_memory, 0u);

        // The windows, the kernel and the mutex go in each round, otherwise the next one would not
        // find exactly one client again.
        manager.clear();
        destroy_kernel(kernel);
        kernel = nullptr;
        close_single_instance_mutex();
    }
    // Destroying a null kernel must do nothing.
    destroy_kernel(nullptr);
}

TEST_F(WindowedStartup, TheGamesMatchesAreSeededFromTheGameAndTheFixtureUntilTheKernelEnds)
{
    // With a new game's clock reading named or not, the same fixture has the same seed at
    // any time and another fixture another, until the kernel ends; so has the seed the
    // watched matches of a date and slot share.
    FIXTURE fixture;
    // The two fixtures differ only in their date, one week apart, so a difference between their
    // seeds can only come from it.
    fixture.date = game_fixture::date_at(3, 7, 2002, 15);
    FIXTURE later = fixture;
    later.date = game_fixture::date_at(10, 7, 2002, 15);
    // The clock is set just before the draw: a seed that depended on the time would differ between
    // 1000 and 777777. The pair makes the two halves comparable in one check.
    const auto seed_at = [](uint32_t now, const FIXTURE &which) {
        host::set_manual_ticks(now);
        const RANDOM_SEED seed = MATCHDAY_MANAGER::draw_seed(&which, QV_DATE());
        return std::pair(seed.first, seed.second);
    };
    // The same for a watched match, which is drawn without a fixture, from the date alone.
    const auto live_seed_at = [](uint32_t now, const QV_DATE &when) {
        host::set_manual_ticks(now);
        const RANDOM_SEED seed = MATCHDAY_MANAGER::draw_seed(nullptr, when);
        return std::pair(seed.first, seed.second);
    };
    keep_arguments({});
    for (const bool named : {false, true}) {
        // The variable is set before the kernel is created and lasts to the end of the round, past
        // the kernel's destruction.
        SCOPED_VARIABLE variable("BW4_NEW_GAME_TICKS", named ? "1000000" : nullptr);
        kernel = create_kernel();
        ASSERT_NE(kernel, nullptr);
        EXPECT_EQ(seed_at(1000, fixture), seed_at(777777, fixture)) << named;
        EXPECT_NE(seed_at(1000, fixture), seed_at(1000, later)) << named;
        EXPECT_EQ(live_seed_at(1000, fixture.date), live_seed_at(777777, fixture.date)) << named;
        EXPECT_NE(live_seed_at(1000, fixture.date), live_seed_at(1000, later.date)) << named;
        manager.clear();
        destroy_kernel(kernel);
        kernel = nullptr;
        close_single_instance_mutex();
        // Without a kernel the seed follows the clock again, so the same fixture now gets two
        // different seeds.
        EXPECT_NE(seed_at(1000, fixture), seed_at(777777, fixture)) << named;
    }
}

TEST_F(NetConsoleStartup, SchedulesTheServerGameAndListensUnannounced)
{
    // Both switches: the console server wins and no window is opened.
    keep_arguments({"-small_screen", "-console_server"});
    kernel = create_kernel();
    ASSERT_NE(kernel, nullptr);
    EXPECT_TRUE(is_console_server());
    EXPECT_TRUE(kernel->is_hosting());
    // Start-up only schedules the load. The countdown of 5 is what the five run_step() calls below
    // use up.
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::load_game);
    EXPECT_EQ(game.get_countdown(), 5);
    EXPECT_STREQ(game.get_saved_game_name().get_text(), "server_game");
    EXPECT_EQ(std::string(game.get_saved_game_folder().get_path()), (program_folder / "data").string());

    const int peer = host::open_stream_connection(loopback::address, server_port, 0);
    EXPECT_NE(peer, host::NO_SOCKET);
    // Starting values that accept() has to replace: the port check below would fail on a port left
    // at 0.
    int16_t slot = -1;
    uint16_t port = 0;
    // The connection may take a moment to arrive, so accept() is tried repeatedly instead of once.
    EXPECT_TRUE(loopback::retry([&] { return kernel->accept(slot, port); }));
    EXPECT_EQ(port, server_port);
    host::close_socket(peer);

    // The missing saved game fails on the fifth idle step; the server runs on.
    for (int call = 0; call < 5; ++call)
        EXPECT_TRUE(kernel->run_step());
    // Exactly one report: the failed load is not announced again on each step.
    EXPECT_EQ(count_captured_reports("The save game could not be loaded"), 1);
    EXPECT_TRUE(kernel->run_step());
    EXPECT_TRUE(kernel->is_hosting());
}

TEST_F(NetConsoleStartup, ATakenPortEndsTheStartUp)
{
    // The port is occupied before start-up begins, so the server's own attempt to listen on it
    // must fail.
    const int taken = host::open_stream_listener(loopback::address, server_port, 1, 0);
    ASSERT_NE(taken, host::NO_SOCKET);
    keep_arguments({"-console_server"});
    EXPECT_EQ(create_kernel(), nullptr);
    host::close_socket(taken);
    // Asserted, because the next lines read the first report.
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Error");
    EXPECT_EQ(get_captured_reports()[0].body, "Unable to start listening");
    // The kernel is gone with its application object.
    EXPECT_EQ(get_control(), nullptr);
}
