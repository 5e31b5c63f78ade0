// The formation templates a generated world carries, written by the program itself.
#include "match/tactics.h"

#include "../../foundation/file_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

const char *const formations[] = {"5-3-2SW", "5-3-2", "4-4-2", "4-3-3", "4-2-4", "3-5-2", "4-1-2-1-2",
                                  "4-5-1", "3-4-3", "3-4-1-2", "3-4-2-1", "4-3-2-1", "2-3-5", "2-4-4",
                                  "2-5-3", "3-2-5", "3-3-4", "5-2-3", "5-4-1"};

class WorldTactics : public FILE_FIXTURE
{
protected:
    // Runs the builder on the tiny preset into a folder of the fixture; true when it ran.
    bool build(const fs::path &out) const
    {
        const std::string command =
            std::string(BW4_WORLD_BUILDER_PROGRAM) + " --preset tiny --out " + out.string() + " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
};

// The players of each line from the back, read from the formation's name: "5-3-2SW" is a
// sweeper and four defenders, "4-1-2-1-2" has a defensive and an attacking midfielder.
std::vector<int32_t> lines_of(const std::string &formation)
{
    std::vector<int32_t> counts;
    for (char c : formation)
        if (c >= '0' && c <= '9')
            counts.push_back(c - '0');
    return counts;
}

} // namespace

TEST_F(WorldTactics, TheTinyWorldCarriesTheNineteenTemplates)
{
    const fs::path first = root / "first";
    const fs::path second = root / "second";
    ASSERT_TRUE(build(first));
    ASSERT_TRUE(build(second));
    const FOLDER folder = folder_at(first);
    for (const char *formation : formations) {
        const std::string name = std::string(formation) + "_BW4";
        const fs::path file = first / (name + ".tac");
        const BYTES bytes = read_bytes(file);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(read_bytes(second / (name + ".tac")), bytes) << name;

        TACTICS tactics;
        ASSERT_TRUE(tactics.load(folder, FILE_NAME(name.c_str()))) << name;
        EXPECT_EQ(tactics.version, 10) << name;
        EXPECT_EQ(read_bytes(file), bytes) << name;
        std::set<uint16_t> codes;
        int32_t goalkeepers = 0;
        std::vector<int32_t> per_line(7, 0);
        for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
            const uint16_t code = tactics.get_position_flags(slot);
            codes.insert(code);
            goalkeepers += (code & position_bits::goalkeeper) ? 1 : 0;
            ++per_line[get_line_index(code)];
            EXPECT_EQ(tactics.get_natural_position_flags(slot), code) << name;
            EXPECT_TRUE(tactics.has_player_instruction(slot, uint64_t(1) << 23)) << name << " " << slot;
        }
        EXPECT_EQ(codes.size(), 11u) << name;
        EXPECT_EQ(codes.count(0), 0u) << name;
        EXPECT_EQ(goalkeepers, 1) << name;
        EXPECT_EQ(tactics.get_position_flags(0), position_bits::goalkeeper) << name;

        // The outfield lines hold what the name says, a sweeper counting with the defence.
        std::vector<int32_t> lines;
        for (int32_t line = 1; line < 7; ++line)
            if (per_line[line] > 0)
                lines.push_back(per_line[line]);
        if (per_line[1] > 0) {
            lines[1] += lines[0];
            lines.erase(lines.begin());
        }
        EXPECT_EQ(lines, lines_of(formation)) << name;
    }
}
