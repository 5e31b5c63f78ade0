// A game with transfers on, saved while a transfer window is open and loaded again, plays
// on through the deadline to the bytes of the game that was never saved.
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checkpoints are known by bare names, while loading and comparing need the full path of the file.
std::string saved(const fs::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

class TransferCheckpoint : public testing::Test
{
protected:
    // TearDown runs after the test body's drivers are gone but before the fixture's members are
    // destroyed, so the generated world still exists here.
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS tiny_world()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        return options;
    }

    // The options function is static, so this initialiser can call it while the fixture is still
    // being built.
    GENERATED_WORLD world{tiny_world()};
};

TEST_F(TransferCheckpoint, AGameSavedMidWindowPlaysOnThroughTheDeadlineAsTheUnbrokenOne)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = true;
    CHECKPOINTS checkpoints;
    std::string error;
    // Names are later fetched by position in this list: 0 is the start, 1 the save of 20 August
    // and 2 that of 5 September.
    ASSERT_TRUE(checkpoints.parse("start,20/08/2002,05/09/2002", error)) << error;
    std::vector<std::string> lines;
    {
        // The block destroys the first driver before the second is made, so the two never exist
        // together.
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();
        ASSERT_TRUE(checkpoints.play(driver, world.program.string(), "run", lines)) << lines.back();
    }
    const std::string mid_window = checkpoints.save_name("run", 1);
    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load(saved(world.program, mid_window))) << again.get_failure();
    CHECKPOINTS on;
    // For this run the start is the moment after loading, so its save 0 matches the first run's 1,
    // and its 1 the first run's 2.
    ASSERT_TRUE(on.parse("start,05/09/2002", error)) << error;
    std::vector<std::string> again_lines;
    ASSERT_TRUE(on.play(again, world.program.string(), "again", again_lines)) << again_lines.back();
    std::string difference;
    // Comparing before any day is played separates a loss in loading or saving from a difference
    // that arises in the days after.
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, mid_window), saved(world.program, on.save_name("again", 0)),
                                       difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, checkpoints.save_name("run", 2)),
                                       saved(world.program, on.save_name("again", 1)), difference))
        << difference;
}

} // namespace
