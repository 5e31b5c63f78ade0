#include "game/deferred_command.h"

#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "game/game.h"
#include "game_fixture.h"
#include "report_capture.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"

#include <gtest/gtest.h>

using game_fixture::date_at;
using game_fixture::window_key;

namespace {

class DeferredCommands : public game_fixture::GAME_TEST
{
protected:
    // Schedules the load of a saved game that is not there.
    void schedule_missing_load()
    {
        const FOLDER data(FOLDER::data_folder);
        const FILE_NAME name("server_game");
        ASSERT_TRUE(game.load_game(&data, &name, true, false));
        ASSERT_EQ(game.get_deferred_command(), deferred_commands::load_game);
        ASSERT_EQ(game.get_countdown(), 5);
    }
    int load_failures() const { return count_captured_reports("The save game could not be loaded"); }
};

// The local window with a screen, whose progress display the game drives.
class LocalProgress : public game_fixture::GAME_TEST
{
protected:
    // Takes the windows' side over from the recorder.
    SCREEN_CLIENT_MANAGER manager;
};

} // namespace

TEST_F(DeferredCommands, AScheduledCommandRunsOnTheFifthIdleCall)
{
    start();
    schedule_missing_load();
    for (int call = 1; call <= 4; ++call) {
        game.tick();
        EXPECT_EQ(load_failures(), 0) << call;
    }
    game.tick();
    EXPECT_EQ(load_failures(), 1);
    EXPECT_EQ(count_captured_reports("server_game.bw4\" is missing"), 1);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(game.has_unsaved_changes());
    game.tick();
    EXPECT_EQ(load_failures(), 1);
}

TEST_F(DeferredCommands, AReadyChangePutsThePendingCommandThreeCallsOff)
{
    start();
    add_window(-1, 1);
    schedule_missing_load();
    for (int call = 1; call <= 4; ++call)
        game.tick();
    ASSERT_EQ(game.get_countdown(), 1);
    // Also when nothing changes: the window is not ready and stays so.
    game.set_manager_ready(window_key(-1, 1), 0, nullptr, 0, 0, 0, nullptr);
    EXPECT_EQ(game.get_countdown(), 3);
    game.tick();
    game.tick();
    EXPECT_EQ(load_failures(), 0);
    game.tick();
    EXPECT_EQ(load_failures(), 1);
}

TEST_F(DeferredCommands, LoadingTheLastSavedGameNeedsOneThatOpens)
{
    start();
    EXPECT_FALSE(game.load_game(nullptr, nullptr, true, false));
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);

    const std::filesystem::path saved = folder / "elsewhere";
    write_setting("Last Saved Game", "season_one");
    write_setting("Last Saved Game Folder", saved.string().c_str());
    EXPECT_FALSE(game.load_game(nullptr, nullptr, true, false));

    // Any file of the saved-game type with its header will do.
    std::filesystem::create_directories(saved);
    FOLDER where;
    ASSERT_TRUE(where.load_from_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder")));
    FILE_STREAM file;
    ASSERT_TRUE(
        file.open(where, FILE_NAME("season_one"), FILE_TYPE(".bw4"), FILE_STREAM::write_binary, 1, 0));
    file.close();
    EXPECT_TRUE(game.load_game(nullptr, nullptr, true, false));
    EXPECT_STREQ(game.get_saved_game_name().get_text(), "season_one");
    EXPECT_EQ(game.get_countdown(), 5);
}

TEST_F(DeferredCommands, ASaveRunsOneStepPerIdleCallWithTheClockStill)
{
    start(date_at(1, 6, 2003, 1));
    add_window(-1, 1);
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    acknowledge_all();
    ASSERT_TRUE(game.is_running());
    // Three idle calls: the ready change's countdown is spent and the clock would move
    // on the next one.
    for (int call = 0; call < 3; ++call)
        game.tick();
    ASSERT_EQ(game.get_countdown(), 0);

    const FOLDER target(FOLDER::data_folder);
    const FILE_NAME name("week_one");
    GAME_TEST_ACCESS::set_unsaved_changes(game, 1);
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::save_step);
    const uint32_t clock = now().get_value();
    int calls = 0;
    while (game.get_deferred_command() == deferred_commands::save_step && calls < 100) {
        game.tick();
        ++calls;
        EXPECT_EQ(now().get_value(), clock) << calls;
    }
    // Steps 1 to 30 and the packing.
    EXPECT_EQ(calls, 31);
    EXPECT_FALSE(game.has_unsaved_changes());
    EXPECT_TRUE(std::filesystem::is_regular_file(program_folder / "data" / "week_one.bw4"));
    EXPECT_EQ(read_setting("Last Saved Game"), "week_one");
    EXPECT_EQ(read_setting("Last Saved Game Folder"), (program_folder / "data").string());

    // The packed game holds the game's own file, and the scratch folder is empty again.
    const std::filesystem::path unpacked = folder / "unpacked";
    std::filesystem::create_directories(unpacked);
    FOLDER into;
    ASSERT_TRUE(into.load_from_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder")));
    FOLDER destination(into);
    ASSERT_TRUE(destination.go_to_parent() && destination.go_to_parent());
    ASSERT_TRUE(destination.enter_subfolder("unpacked"));
    ASSERT_TRUE(unpack_folder(destination, into, name, FILE_TYPE(".bw4")));
    EXPECT_TRUE(std::filesystem::is_regular_file(unpacked / "game_info.dat"));
    FOLDER scratch(FOLDER::temporary_folder);
    ASSERT_TRUE(scratch.enter_subfolder("savegame"));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.get_path()));

    // Then the clock goes on.
    EXPECT_NE(ticks_until_clock_moves(), 0);
}

TEST_F(DeferredCommands, ASaveThatCannotBeWrittenIsReported)
{
    start();
    FOLDER nowhere(FOLDER::data_folder);
    ASSERT_TRUE(nowhere.create_subfolder("gone", true));
    std::filesystem::remove(nowhere.get_path());
    const FILE_NAME name("lost");
    ASSERT_TRUE(game.save_game(&nowhere, &name, true, false));
    for (int call = 0; call < 40 && game.get_deferred_command() == deferred_commands::save_step; ++call)
        game.tick();
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_EQ(count_captured_reports("The game could not be saved"), 1);
}

TEST_F(LocalProgress, ProgressIsShownOnlyWhereThereIsALocalWindow)
{
    start();
    const FOLDER data(FOLDER::data_folder);
    const FILE_NAME name("server_game");
    // A console server has no local window: nothing is shown.
    ASSERT_TRUE(game.load_game(&data, &name, true, false));
    EXPECT_FALSE(get_local_progress().shown);
    EXPECT_FALSE(has_progress_display());

    kernel->start_ui(new SCREEN);
    ASSERT_TRUE(game.load_game(&data, &name, true, false));
    EXPECT_TRUE(get_local_progress().shown);
    EXPECT_TRUE(has_progress_display());
    EXPECT_EQ(get_local_progress().kind, progress_kinds::loading_game);
    // The game's own 29 steps and the 11 parts of the saved game's database: the first
    // count left the database at the version every saved game is written with.
    EXPECT_EQ(get_local_progress().total, 29 + 11);
    game.send_progress_step();
    EXPECT_EQ(get_local_progress().done, 1);
    game.end_progress();
    EXPECT_FALSE(get_local_progress().shown);
    manager.clear();
}
