/*
 * Checks that a whole match can be written to a stream and read into a fresh MATCH without losing
 * anything that affects play. The fixture builds two clubs with grounds, set_up makes a usable
 * match between them, and packed gives its bytes. Teams, ground and competition are expected back
 * as the same objects, so the world must outlive the streams. Further tests cover the queue of
 * tactic changes at the stream's end, damaged streams, an older file version and playing the copy
 * through.
 */
#include "match/match.h"

#include "match_world.h"
#include "../foundation/byte_stream.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "match/match_official.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactic_change.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class MatchStream : public testing::Test
{
protected:
    // The grounds come first because each club is created with its own.
    void SetUp() override
    {
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 192);
        grounds[1] = world.add_ground(world.cities[1], 193);
        sides[0] = world.add_club_side(world.nations[0], grounds[0], 20);
        sides[1] = world.add_club_side(world.nations[0], grounds[1], 20);
    }

    // The competition may be null. The default seed is fixed, so its two numbers, 8 and 9, can be
    // looked for after reading.
    std::unique_ptr<MATCH> set_up(ACTUAL_COMP *comp, RANDOM_SEED seed = RANDOM_SEED(8, 9))
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(comp, sides[0], sides[1], grounds[0]);
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, seed, false, true);
        EXPECT_TRUE(match->is_usable());
        return match;
    }

    static std::vector<uint8_t> packed(const MATCH &match)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(match.pack(stream));
        return stream.bytes;
    }

    // Fills in the tick and side before handing the record over. The callers create it with new
    // and do not delete it, so from here on it is the match's.
    static void queue(MATCH &match, TACTIC_CHANGE *record, int32_t tick, uint8_t side)
    {
        record->tick = tick;
        record->side = side;
        match.queue_tactic_change(record);
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
};

TEST_F(MatchStream, AMatchReadIntoAFreshOneWritesTheSameBytesAndKeepsItsQueue)
{
    std::unique_ptr<MATCH> match = set_up(world.league);
    queue(*match, new SUBSTITUTION(9, 14), 6400, 0);
    queue(*match, new PLAYER_INJURED(3), 7000, 1);
    const std::vector<uint8_t> bytes = packed(*match);

    BYTE_STREAM stream(1, bytes);
    MATCH read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_TRUE(read.is_usable());
    // Equal bytes cover whatever the stream carries; the checks after this one cover what is
    // rebuilt from it, such as pointers to the world's teams and ground.
    EXPECT_EQ(packed(read), bytes);
    EXPECT_EQ(read.competition, world.league);
    EXPECT_EQ(read.competition_code, match->competition_code);
    EXPECT_EQ(read.seed.first, 8u);
    EXPECT_EQ(read.seed.second, 9u);
    EXPECT_EQ(read.teams[0]->team, sides[0]);
    EXPECT_EQ(read.teams[1]->team, sides[1]);
    EXPECT_EQ(read.stadium->stadium, grounds[0]);
    EXPECT_EQ(read.stats->result.home_team, sides[0]);
    EXPECT_EQ(read.list_size, match->list_size);
    ASSERT_EQ(read.tactic_changes.get_count(), 2);
    EXPECT_EQ(read.tactic_changes.get(0)->kind, tactic_change_kinds::substitution);
    EXPECT_EQ(read.tactic_changes.get(1)->side, 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchStream, WithoutACompetitionOrChangesTheStreamEndsWithNoCodes)
{
    std::unique_ptr<MATCH> match = set_up(nullptr);
    const std::vector<uint8_t> bytes = packed(*match);
    // Guards the iterator steps below, which would leave a shorter vector.
    ASSERT_GT(bytes.size(), 16u);
    // The first two bytes are the competition, and 0xFFFF stands for none.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 2), (std::vector<uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()), std::vector<uint8_t>(8, 0xFF));

    BYTE_STREAM stream(1, bytes);
    MATCH read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.competition, nullptr);
    EXPECT_EQ(read.tactic_changes.get_count(), 0);
}

TEST_F(MatchStream, AStreamCutInAChangesHeaderIsWholeAndOneCutInABodyIsDamaged)
{
    std::unique_ptr<MATCH> match = set_up(world.league);
    queue(*match, new SUBSTITUTION(9, 14), 6400, 0);
    queue(*match, new SUBSTITUTION(8, 15), 6500, 0);
    const std::vector<uint8_t> bytes = packed(*match);
    // A queued substitution takes eight bytes: a header of six, starting with the kind, and a body
    // of two. Cutting three leaves five header bytes, which counts as the end of the queue.
    // Cutting one leaves a whole header with half a body, which fails, though the change read
    // before it stays queued.
    const struct
    {
        size_t cut;
        bool read;
        int16_t queued;
        uint8_t bad_kind;
    } cases[] = {
        {0, true, 2, 0},  // the whole stream
        {3, true, 1, 0},  // inside the second header
        {1, false, 1, 0}, // inside the second body
        {0, false, 1, 9}, // a kind of no record
    };
    for (const auto &c : cases) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.end() - static_cast<long>(c.cut));
        if (c.bad_kind)
            cut[cut.size() - 8] = c.bad_kind;
        BYTE_STREAM stream(1, cut);
        MATCH read;
        EXPECT_EQ(read.unpack(stream), c.read) << c.cut;
        EXPECT_EQ(read.is_usable(), c.read) << c.cut;
        EXPECT_EQ(read.tactic_changes.get_count(), c.queued) << c.cut;
    }
}

TEST_F(MatchStream, AFileOfVersion100HasNoVersionWordAndItsMatchTakesThatVersion)
{
    std::unique_ptr<MATCH> match = set_up(nullptr);
    match->weather[0] = 7;
    match->weather[1] = 2;
    match->weather[2] = 250;
    // The match and the file are both given version 100, so the writer leaves the version word
    // out.
    match->data_version = 100;
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("old"), FILE_TYPE(".pkm"), FILE_STREAM::write_binary, 100, 0));
        ASSERT_TRUE(match->pack(file));
        // The file is closed before it is opened again under the same name for reading.
        ASSERT_TRUE(file.close());
    }
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("old"), FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0, 0));
    // Two bytes for the competition and two for each of the three stage names make eight. A
    // version word would push the weather further back.
    uint8_t head[12] = {};
    ASSERT_TRUE(file.read_bytes(head, 12));
    // The competition and the three stage names, then the weather at once.
    EXPECT_EQ(std::vector<uint8_t>(head + 8, head + 12), (std::vector<uint8_t>{7, 2, 250, 0}));
    // The look at the head moved the position, and the match must be read from the first byte.
    file.seek(0);
    MATCH read;
    ASSERT_TRUE(read.unpack(file));
    // The file was opened for reading with 0 as its version, so the 100 comes from what was
    // written.
    EXPECT_EQ(read.data_version, 100);
    EXPECT_EQ(read.weather[2], 250);
    EXPECT_EQ(read.teams[1]->team, sides[1]);
}

TEST_F(MatchStream, AMatchReadFromItsStreamPlaysTheSameMatch)
{
    std::unique_ptr<MATCH> match = set_up(world.league, RANDOM_SEED(31, 47));
    // The bytes are taken before either match is played, so both start from the same state.
    BYTE_STREAM stream(1, packed(*match));
    MATCH read;
    ASSERT_TRUE(read.unpack(stream));
    // Both matches get the same calls with the same arguments, so a difference in the clock,
    // checksum, flags or statistics can only come from the state they started with.
    const auto play = [](MATCH &m) {
        m.prepare_kick_off(0, false);
        m.run(run_modes::run_through, 0, 0, 0, -1);
        BYTE_STREAM stats;
        EXPECT_TRUE(m.stats->pack(stats));
        return std::make_pair(std::vector<int32_t>{m.now, m.state_checksum, static_cast<int32_t>(m.state_flags)},
                              stats.bytes);
    };
    const auto first = play(*match);
    const auto second = play(read);
    // Two matches that stopped early in the same way would also compare equal, so the first must
    // have reached its end.
    EXPECT_TRUE(match->state_flags & match_states::finished);
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second) << "the statistics differ";
}

} // namespace
