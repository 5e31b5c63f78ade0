// The match events configuration a generated world carries, written by the program itself.
#include "../../foundation/file_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class WorldMatchEvents : public FILE_FIXTURE
{
};

} // namespace

TEST_F(WorldMatchEvents, TheBuilderWritesTheAuthoredFileByteForByteInEveryRun)
{
    const BYTES authored = read_bytes(BW4_MATCH_EVENTS_FILE);
    // Two empty reads would compare equal further down, so the authored file must first prove to
    // hold more than 1000 bytes.
    ASSERT_GT(authored.size(), 1000u);
    // Each run is a process of its own with its own folder, so bytes that changed between runs
    // would fail at least one of them.
    for (const char *run : {"first", "second"}) {
        const fs::path out = root / run;
        const std::string command =
            std::string(BW4_WORLD_BUILDER_PROGRAM) + " --preset tiny --out " + out.string() + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << run;
        EXPECT_TRUE(read_bytes(out / "match events" / "events.cfg") == authored) << run;
    }
}
