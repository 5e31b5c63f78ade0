#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "database/database.h"
#include "database/persons/scout_data.h"
#include "foundation/random.h"
#include "foundation/qv_date.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

WORLD_BUILDER::OPTIONS small_world()
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    return options;
}

HEADLESS_GAME::AUTO_SETUP england_only()
{
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = false;
    return setup;
}

std::string saved(const fs::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

// The command's output and status.
int run_command(const std::string &arguments, std::string &output)
{
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " " + arguments + " 2>/dev/null";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    return pclose(pipe);
}

} // namespace

TEST(Checkpoints, AListEntryMustBeTheStartOrARealDate)
{
    const struct
    {
        const char *list;
        bool good;
    } cases[] = {
        {"start", true},
        {"start,01/01/2003,29/02/2004", true},
        {"", false},
        {"start,", false},
        {"tomorrow", false},
        {"29/02/2003", false},
        {"31/04/2003", false},
        {"01/13/2003", false},
        {"1/1/2003x", false},
        {"01-01-2003", false},
    };
    for (const auto &c : cases) {
        CHECKPOINTS checkpoints;
        std::string error;
        EXPECT_EQ(checkpoints.parse(c.list, error), c.good) << c.list;
        if (!c.good)
            EXPECT_NE(error.find("is neither \"start\" nor a date DD/MM/YYYY"), std::string::npos) << error;
    }
}

class CheckpointSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    GENERATED_WORLD world{small_world()};
};

// Each checkpoint of a run, loaded by a second game in the same process, saves the same
// bytes at once and, played on, the run's bytes at the next checkpoint: the loaded game
// keeps all the run had, and nothing of the first game stays behind in the process.
TEST_F(CheckpointSeason, EachCheckpointLoadedInTheSameProcessSavesTheRunsBytesAtOnceAndAtTheNext)
{
    ASSERT_TRUE(world.written);
    CHECKPOINTS checkpoints;
    std::string error;
    // Across the European super cup at the end of August.
    ASSERT_TRUE(checkpoints.parse("01/09/2002,start,21/07/2002", error)) << error;
    checkpoints.draw_days(11);
    std::vector<std::string> lines;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(checkpoints.play(driver, world.program.string(), "run", lines)) << lines.back();
    }
    // The ten drawn days lie between the first and the last checkpoint, none twice and
    // none a named one, and are told with their seed.
    ASSERT_EQ(checkpoints.get_count(), 13u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("checkpoint days drawn from seed 11: ", 0), 0u) << lines[0];
    std::set<std::string> entries;
    for (size_t i = 0; i < checkpoints.get_count(); ++i)
        entries.insert(checkpoints.get_entry(i));
    EXPECT_EQ(entries.size(), 13u);
    EXPECT_EQ(checkpoints.get_entry(0), "start");
    EXPECT_EQ(checkpoints.get_entry(12), "01/09/2002");
    EXPECT_EQ(checkpoints.save_name("run", 0), "run_2002-07-14_0900");
    EXPECT_EQ(checkpoints.save_name("run", 12), "run_2002-09-01_1200");

    for (size_t i = 0; i < checkpoints.get_count(); ++i) {
        const std::string name = checkpoints.save_name("run", i);
        HEADLESS_GAME again(world.program.string());
        ASSERT_TRUE(again.load(saved(world.program, name))) << again.get_failure();
        ASSERT_TRUE(again.save("again")) << again.get_failure();
        std::string difference;
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, name), saved(world.program, "again"), difference))
            << difference;
        if (i + 1 == checkpoints.get_count())
            break;
        const std::string next = checkpoints.save_name("run", i + 1);
        QV_SHORT_DATE date;
        const std::string entry = checkpoints.get_entry(i + 1);
        int day = 0, month = 0, year = 0;
        ASSERT_EQ(std::sscanf(entry.c_str(), "%d/%d/%d", &day, &month, &year), 3);
        date.set_date(day, month - 1, static_cast<uint16_t>(year), 0);
        ASSERT_TRUE(again.continue_days(date.get_days_since(get_database()->get_current_date())))
            << again.get_failure();
        ASSERT_TRUE(again.save("next")) << again.get_failure();
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, next), saved(world.program, "next"), difference))
            << name << " played on: " << difference;
    }
}

#ifdef BW4_HEADLESS_PROGRAM
// The command checks each checkpoint in a fresh run of its own and says so; a list it
// cannot read or a checkpoint before the game's start fails with the reason.
TEST_F(CheckpointSeason, TheCommandChecksEachCheckpointInAFreshRunAndFailsOnABadList)
{
    ASSERT_TRUE(world.written);
    const std::string program = "-program '" + world.program.string() + "'";
    std::string output;
    EXPECT_EQ(run_command(program + " -auto ENG -checkpoints start,20/07/2002 -check", output), 0) << output;
    EXPECT_NE(output.find("checkpoint start: saved checkpoint_2002-07-14_0900"), std::string::npos) << output;
    EXPECT_NE(output.find("check checkpoint_2002-07-14_0900 to checkpoint_2002-07-20_1200: same"), std::string::npos)
        << output;
    EXPECT_NE(output.find("check checkpoint_2002-07-20_1200: same"), std::string::npos) << output;
    EXPECT_NE(output.find("check checkpoints: ok"), std::string::npos) << output;

    // Two saves that differ, or one missing, are told apart with the place.
    const fs::path data = world.program / "data";
    std::string difference;
    EXPECT_FALSE(CHECKPOINTS::same_file((data / "checkpoint_2002-07-14_0900.bw4").string(),
                                        (data / "checkpoint_2002-07-20_1200.bw4").string(), difference));
    EXPECT_NE(difference.find("differ from byte"), std::string::npos) << difference;
    EXPECT_FALSE(CHECKPOINTS::same_file((data / "checkpoint_2002-07-14_0900.bw4").string(),
                                        (data / "none.bw4").string(), difference));
    EXPECT_NE(difference.find("none.bw4 is missing"), std::string::npos) << difference;

    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoints start,31/02/2003", output), 0);
    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoint-seed 4", output), 0);
    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoints 01/07/2002", output), 0);
    EXPECT_NE(output.find("the checkpoint 01/07/2002 is before the game's date 14/07/2002"), std::string::npos)
        << output;
}
#endif

// A second game made in the process saves what the first made: nothing the first game
// left behind in the process (counters, generators, season years) reaches it.
TEST_F(CheckpointSeason, ASecondGameInOneProcessSavesTheBytesOfTheFirst)
{
    ASSERT_TRUE(world.written);
    for (const std::string name : {"first", "second"}) {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        // Through the summer's friendly tournaments.
        ASSERT_TRUE(driver.continue_days(40)) << driver.get_failure();
        ASSERT_TRUE(driver.save(name + "_later")) << driver.get_failure();
        // As the tournaments of a longer game would take their fixture blocks.
        for (int i = 0; i < 3; ++i)
            take_next_fixture_block_id();
    }
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "first"), saved(world.program, "second"), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "first_later"), saved(world.program, "second_later"),
                                       difference))
        << difference;
}

// The scouting generator starts afresh from the game at each use: a loaded game draws what
// the saved one would have, whatever the process drew before.
TEST_F(CheckpointSeason, ALoadedGameScoutsWithTheDrawsOfTheSavedOne)
{
    ASSERT_TRUE(world.written);
    std::vector<int32_t> first;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(driver.save("scouting")) << driver.get_failure();
        // Loaded here too: opening the game's screen after a load draws from the game.
        ASSERT_TRUE(driver.load("scouting")) << driver.get_failure();
        for (int i = 0; i < 3; ++i)
            first.push_back(get_scouting_random().get_number(1000000));
    }
    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load("scouting")) << again.get_failure();
    std::vector<int32_t> loaded;
    for (int i = 0; i < 3; ++i)
        loaded.push_back(get_scouting_random().get_number(1000000));
    EXPECT_EQ(loaded, first);
}
