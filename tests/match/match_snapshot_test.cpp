/*
 * Checks how a match is saved to and loaded from a snapshot file: the name it gets, the bytes it
 * holds and what a refused read leaves behind. A fixture builds a fresh world with two club sides,
 * and each test sets up a usable match from it with chosen names and seeds. What is written is
 * then compared with the match's own packed bytes, so equal streams stand for equal matches.
 */
#include "match/match.h"

#include "match_world.h"
#include "../foundation/byte_stream.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SnapshotFile : public testing::Test
{
protected:
    void SetUp() override
    {
        // Emptied first, so that a later check for no reports speaks of this test alone.
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 192);
        grounds[1] = world.add_ground(world.cities[1], 193);
        sides[0] = world.add_club_side(world.nations[0], grounds[0], 20);
        sides[1] = world.add_club_side(world.nations[0], grounds[1], 20);
        program = fs::path(FOLDER(FOLDER::program_folder).get_path());
    }

    // The names are assigned after the fixture set-up, because the match's teams are dereferenced
    // here. The usable check is an EXPECT since an ASSERT cannot return from a function with a
    // value.
    std::unique_ptr<MATCH> set_up(const char *home, const char *away, RANDOM_SEED seed)
    {
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]), seed,
                                  false, true);
        EXPECT_TRUE(match->is_usable());
        match->teams[0]->short_name.assign_text(home);
        match->teams[1]->short_name.assign_text(away);
        return match;
    }

    // A missing folder gives an empty list. Directory order is unspecified, so compare the whole
    // list only when one file is expected.
    std::vector<std::string> snapshots() const
    {
        std::vector<std::string> names;
        if (fs::exists(program / "matches"))
            for (const auto &entry : fs::directory_iterator(program / "matches"))
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Binary mode keeps every byte as stored; a file that cannot be opened gives an empty vector.
    static std::vector<uint8_t> bytes_of(const fs::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    static std::vector<uint8_t> packed(const MATCH &match)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(match.pack(stream));
        return stream.bytes;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    fs::path program;
};

TEST_F(SnapshotFile, TheNameIsTheSidesAndTheSeedsWholeTheNamesCutAndKeptInsideTheFolder)
{
    // The expected names are at most 26 characters. " v " and the space before the seeds take 4,
    // so "28961, 41033" with its 12 leaves 10 letters, five a side. The largest seeds would take
    // 21 in decimal and leave one letter; in base 36 they take 15 and leave seven, split four and
    // three.
    const struct
    {
        const char *home;
        const char *away;
        uint32_t first;
        uint32_t second;
        const char *name;
    } cases[] = {
        {"Ajax", "Celtic", 8, 9, "Ajax v Celtic 8, 9"},
        {"Leeds", "York", 123456, 70, "Leeds v York 123456, 70"},
        // Too long: the seeds stay whole and the names give way, the home side keeping
        // at least half the room; seeds too long to leave the names eight letters are
        // written in base 36.
        {"Borussia Monchengladbach", "Real", 1, 2, "Borussia Monch v Real 1, 2"},
        {"Inter", "Real Sociedad", 31, 47, "Inter v Real Socied 31, 47"},
        {"Adekent", "Pelsteford", 28961, 41033, "Adeke v Pelst 28961, 41033"},
        {"Adekent", "Pelsteford", 28961, 41034, "Adeke v Pelst 28961, 41034"},
        {"Real Madrid", "Porto Sport", 12345, 67890, "Real v Porto 12345, 67890"},
        {"Real Ma", "X", 123456, 654321, "Real Ma v X 123456, 654321"},
        {"Baaori", "Aarta", 323374720, 4294967295u, "Baao v Aar 5cj1j4, 1z141z3"},
        {"../../x", "a/b\\c", 1, 2, "______x v a_b_c 1, 2"},
        {"Tab\tTown", "..", 3, 4, "Tab_Town v __ 3, 4"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<MATCH> match = set_up(c.home, c.away, RANDOM_SEED(c.first, c.second));
        FILE_NAME name;
        ASSERT_TRUE(match->get_snapshot_name(name));
        EXPECT_STREQ(name.get_text(), c.name) << c.home;
    }
}

TEST_F(SnapshotFile, ASnapshotLiesInMatchesAndASecondOfThePairAndSeedReplacesIt)
{
    std::unique_ptr<MATCH> match = set_up("a/../../b", "Celtic", RANDOM_SEED(8, 9));
    match->write_snapshot();
    ASSERT_EQ(snapshots(), (std::vector<std::string>{"a_______b v Celtic 8, 9.pkm"}));
    // Kept before the second write, which replaces the file under the same name.
    const std::vector<uint8_t> first = bytes_of(program / "matches" / snapshots()[0]);
    // Stops the test here on a short file, as the ranges below step 12 bytes in.
    ASSERT_GT(first.size(), 12u);
    // The file stream's header: order, ".pkm" as 16-bit characters, version 106, 0.
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 12),
              (std::vector<uint8_t>{0, '.', 0, 'p', 0, 'k', 0, 'm', 0, 106, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(first.begin() + 12, first.end()), packed(*match));

    // Changes the packed content but neither the names nor the seeds, so the file name stays the
    // same while its bytes differ.
    match->weather[1] = 4;
    match->write_snapshot();
    ASSERT_EQ(snapshots().size(), 1u);
    EXPECT_NE(bytes_of(program / "matches" / snapshots()[0]), first);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(SnapshotFile, ASnapshotReadsBackAsTheMatchAndABadOneLeavesNoMatchToPlay)
{
    std::unique_ptr<MATCH> match = set_up("Ajax", "Celtic", RANDOM_SEED(8, 9));
    match->write_snapshot();
    MATCH read;
    // The name is given without ".pkm", as the extension belongs to the file on disk.
    ASSERT_TRUE(read.read_snapshot(FILE_NAME("Ajax v Celtic 8, 9")));
    EXPECT_TRUE(read.is_usable());
    EXPECT_EQ(packed(read), packed(*match));

    const fs::path file = program / "matches" / "Ajax v Celtic 8, 9.pkm";
    fs::copy_file(file, program / "matches" / "cut.pkm");
    // Forty bytes keep the 12-byte header whole and cut the match data after 28, so the header
    // alone cannot cause the refusal.
    fs::resize_file(program / "matches" / "cut.pkm", 40);
    std::vector<uint8_t> old = bytes_of(file);
    // Byte 9 is the low byte of the version: one order byte and four 16-bit characters come before
    // it.
    old[9] = 99;
    std::ofstream(program / "matches" / "old.pkm", std::ios::binary).write(reinterpret_cast<const char *>(old.data()),
                                                                          static_cast<std::streamsize>(old.size()));
    // A complete snapshot one folder up, so "../outside" must be refused for its name and not for
    // its content.
    fs::copy_file(file, program / "outside.pkm");
    for (const char *name : {"cut", "old", "missing", "../outside", "..", "", "a/b"}) {
        MATCH bad;
        EXPECT_FALSE(bad.read_snapshot(FILE_NAME(name))) << name;
        EXPECT_FALSE(bad.is_usable()) << name;
    }
}

} // namespace
