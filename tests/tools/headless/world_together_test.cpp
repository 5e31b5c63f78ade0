// Six associations of the world, whose seasons roll in their own calendars (Yugoslavia's
// and Denmark's in summer, Russia's, Brazil's, Colombia's and the United States' over the
// turn of the year), played together by the command through twenty months with every roll
// checked, and three checkpoints round the calendar-year rolls of January 2004 each loaded
// in a fresh run and played on to the next.
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#ifdef BW4_HEADLESS_PROGRAM
namespace {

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

// The rolls checked by association from the command's "divisions:" line.
std::map<std::string, int> rolls_checked(const std::string &output)
{
    std::map<std::string, int> rolls;
    const size_t line = output.find("divisions: ");
    const size_t open = line == std::string::npos ? line : output.find('(', line);
    const size_t close = open == std::string::npos ? open : output.find(')', open);
    if (close == std::string::npos)
        return rolls;
    std::istringstream list(output.substr(open + 1, close - open - 1));
    std::string code;
    int count = 0;
    while (list >> code >> count) {
        rolls[code] = count;
        list.ignore(1, ',');
    }
    return rolls;
}

} // namespace

TEST(SixAssociationsTogether, TwentyMonthsFromJune2002WithEveryRollAndCheckpointChecked)
{
    GENERATED_WORLD world(season_world_options(1));
    ASSERT_TRUE(world.written);
    std::string output;
    const int status =
        run_command("-program '" + world.program.string() +
                        "' -create -groups YUG,RUS,DEN,COL,BRA,USA -start 01/06/2002 -rule reputation"
                        " -no-transfers -no-player-stats -divisions"
                        " -checkpoints 28/12/2003,17/01/2004,01/02/2004 -check",
                    output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("FAILED"), std::string::npos) << output;
    for (const char *line : {"check checkpoint_2003-12-28_1200 to checkpoint_2004-01-17_1200: same",
                             "check checkpoint_2004-01-17_1200 to checkpoint_2004-02-01_1200: same",
                             "check checkpoint_2004-02-01_1200: same", "check checkpoints: ok"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    // By February 2004 the calendar-year leagues have rolled twice (the United States',
    // first held in 2003, once) and the summer ones once; Europe's season once.
    const std::map<std::string, int> rolls = rolls_checked(output);
    const std::map<std::string, int> least = {{"BRA", 2}, {"COL", 2}, {"RUS", 2}, {"USA", 1},
                                              {"DEN", 1}, {"YUG", 1}, {"EUR", 1}};
    for (const auto &[code, count] : least) {
        const auto found = rolls.find(code);
        ASSERT_NE(found, rolls.end()) << code << "\n" << output;
        EXPECT_GE(found->second, count) << code;
    }
    EXPECT_NE(output.find(", 0 failed checks"), std::string::npos) << output;
}
#endif
