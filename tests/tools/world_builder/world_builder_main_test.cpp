// The program's command line, run for real.
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The program's exit code.
int run_builder(const std::string &arguments)
{
    // The shell splits the arguments at spaces, so one string can carry several options, and the
    // program's output is dropped.
    const std::string command = std::string(BW4_WORLD_BUILDER_PROGRAM) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code lies in the second byte of the wait status: a program that exits with 2 gives
    // 512, and 512 >> 8 is 2.
    return (status >> 8) & 0xFF;
}

} // namespace

TEST(WorldBuilderProgram, RefusesWhatItCannotUseAndWritesWhatItCan)
{
    TEMP_FOLDER temp;
    ASSERT_FALSE(temp.path.empty());
    // The test makes neither of these two folders itself, so the successful run has to.
    const std::string out = (temp.path / "nested" / "data").string();
    const struct
    {
        std::string arguments;
        int status;
    } cases[] = {
        {"", 2},
        {"--preset tiny", 2},
        {"--preset tiny --out", 2},
        {"--preset huge --out " + out, 2},
        {"--preset tiny --size 3 --out " + out, 2},
        {"--preset tiny --seed -4 --out " + out, 2},
        {"--preset tiny --seed 4294967296 --out " + out, 2},
        {"--preset tiny --colour red --out " + out, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run_builder(c.arguments), c.status) << c.arguments;
    // Must come before the successful run, which writes this same file.
    EXPECT_FALSE(fs::exists(out + "/people_db.dat"));

    // The largest seed 32 bits hold is taken, while one more, 4294967296, is refused above.
    ASSERT_EQ(run_builder("--preset tiny --seed 4294967295 --size 0 --out " + out), 0);
    EXPECT_GT(fs::file_size(out + "/people_db.dat"), 0u);
    EXPECT_GT(fs::file_size(out + "/lang_db.dat"), 0u);
    EXPECT_GT(fs::file_size(out + "/server_db.dat"), 0u);
    EXPECT_GT(fs::file_size(out + "/client_db.dat"), 0u);
}
