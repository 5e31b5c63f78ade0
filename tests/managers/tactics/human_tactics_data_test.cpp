/*
 * Checks a manager's record of tactic sets together with its list of current sets, in which each
 * side of his club has the position of the set it uses. The tests build a record from a human
 * whose club has three sides, change it by adding, removing, choosing or unpacking, and compare
 * the sets and the current entries afterwards. Several go through bytes: a packed record is
 * patched or cut short and then unpacked. Default tactics have to be loaded before a record is
 * built, because a new set copies the first of them.
 */
#include "managers/tactics/human_tactics_data.h"

#include "tactics_world.h"

#include "../../foundation/byte_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Entry i belongs to side i of the club and holds a position in the record, so {0, 1, 3} says that
// the third side uses set 3.
std::vector<int16_t> current_sets_of(const HUMAN_TACTICS_DATA &record)
{
    std::vector<int16_t> entries;
    for (int32_t i = 0; i < record.get_current_sets().get_count(); ++i)
        entries.push_back(record.get_current_sets().get(i));
    return entries;
}

std::vector<uint8_t> bytes_of(const HUMAN_TACTICS_DATA &record)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(record.pack(stream));
    return stream.bytes;
}

// The record read back from bytes whose last current-set entries are replaced.
void read_with_last_entries(HUMAN_TACTICS_DATA &record, std::vector<uint8_t> bytes, const std::vector<int16_t> &last)
{
    // The current entries end the stream at two bytes each, so three of them start six bytes
    // before its end. A list longer than the stream would make this unsigned subtraction wrap
    // round.
    size_t at = bytes.size() - 2 * last.size();
    for (const int16_t entry : last) {
        // Encoding each entry through a stream keeps the byte order out of this helper.
        BYTE_STREAM one;
        one.write_short(entry);
        bytes[at++] = one.bytes[0];
        bytes[at++] = one.bytes[1];
    }
    BYTE_STREAM stream(1, bytes);
    // A failed assertion leaves just this helper; the calling test carries on with whatever the
    // record then holds.
    ASSERT_TRUE(record.unpack(stream));
}

} // namespace

class HumanTacticsData : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the
    // templates and default tactics.
    void SetUp() override
    {
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        ASSERT_EQ(world.tactics.get_default_tactic_count(), TACTICS_MANAGER::default_tactic_count);
        // Three sides give a middle set to remove and a later one that has to move down.
        club = world.add_club(3);
        human = world.add_human(club);
    }

    TACTICS_WORLD world;
    CLUB *club = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
};

TEST_F(HumanTacticsData, AManagerGetsASetForEachSideOfHisClubOrOneWithoutAClub)
{
    HUMAN_TACTICS_DATA record(human);
    EXPECT_EQ(record.get_owner(), human);
    ASSERT_EQ(record.get_count(), 3);
    const TACTICS first_formation = world.read_template("4-4-2_BW4");
    for (int16_t i = 0; i < 3; ++i) {
        const TACTICS_INFO *set = record.get_tactics_info(i);
        EXPECT_EQ(set->manager, human) << i;
        EXPECT_EQ(set->get_team(), TACTICS_WORLD::side(club, i)) << i;
        EXPECT_TRUE(set->tactic == first_formation) << i;
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            EXPECT_EQ(set->get_selected_player(slot), -1) << i << " " << slot;
        EXPECT_EQ(set->roles.captain, -1) << i;
    }
    EXPECT_EQ(current_sets_of(record), (std::vector<int16_t>{0, 1, 2}));
    // Each side finds its own set, and asked again no set is added.
    EXPECT_EQ(record.find_team_tactics_info(TACTICS_WORLD::side(club, 2)), record.get_tactics_info(2));
    // Ensuring a set for a side that has one must return that set; a duplicate would show up as a
    // count of 4.
    EXPECT_EQ(record.ensure_team_tactics_info(TACTICS_WORLD::side(club, 1)), record.get_tactics_info(1));
    EXPECT_EQ(record.get_count(), 3);

    HUMAN_TACTICS_DATA jobless(world.add_human(nullptr));
    ASSERT_EQ(jobless.get_count(), 1);
    EXPECT_EQ(jobless.get_tactics_info(0)->get_team(), nullptr);
    // The lone set of a jobless manager names no manager either, although the record was built for
    // a human.
    EXPECT_EQ(jobless.get_tactics_info(0)->manager, nullptr);
    EXPECT_TRUE(jobless.get_tactics_info(0)->tactic == first_formation);
    EXPECT_EQ(current_sets_of(jobless), (std::vector<int16_t>{0}));
    // A null team asks for the manager's own team. He has none, so the answer is null even though
    // current entry 0 exists.
    EXPECT_EQ(jobless.get_current_tactics_info(nullptr), nullptr);
}

// Without a default formation loaded a new set keeps the 4-4-2 its own construction gives,
// its option groups at their defaults as a read set's are: written and read back, the
// record writes the same bytes again.
TEST_F(HumanTacticsData, ASetMadeWithoutDefaultFormationsKeepsItsOwnTactic)
{
    // This undoes the loading done in SetUp and has to come before the record is built.
    world.tactics.clear();
    HUMAN_TACTICS_DATA record(human);
    ASSERT_EQ(record.get_count(), 3);
    TACTICS own = TACTICS_INFO().tactic;
    own.normalise_after_reading();
    EXPECT_TRUE(record.get_tactics_info(0)->tactic == own);

    const std::vector<uint8_t> bytes = bytes_of(record);
    HUMAN_TACTICS_DATA again;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(again.unpack(stream));
    // Comparing bytes covers all that pack writes, without relying on what the equality operator
    // looks at.
    EXPECT_EQ(bytes_of(again), bytes);
}

TEST_F(HumanTacticsData, RemovingASetMovesTheCurrentEntriesBeyondIt)
{
    HUMAN_TACTICS_DATA record(human);
    TACTICS_INFO extra;
    extra.set_team(TACTICS_WORLD::side(club, 2));
    // The new set is appended after the three built ones and so gets position 3.
    ASSERT_EQ(record.add_tactics_info(extra), 3);
    // The third side moves from set 2 to set 3, which leaves set 2 used by no side until the
    // removal.
    ASSERT_TRUE(record.set_current_tactics_info(TACTICS_WORLD::side(club, 2), 3));
    ASSERT_EQ(current_sets_of(record), (std::vector<int16_t>{0, 1, 3}));
    // The address is kept because the position will change: after the removal the same object must
    // be found at position 1.
    const TACTICS_INFO *was_second = record.get_tactics_info(2);

    EXPECT_TRUE(record.remove_tactics_info(1));
    EXPECT_EQ(record.get_count(), 3);
    // Entries above the removed position drop by one, so 3 becomes 2. The entry equal to it stays
    // 1 and now names the set that moved into its place.
    EXPECT_EQ(current_sets_of(record), (std::vector<int16_t>{0, 1, 2}));
    // The reserves, who used set 1, now use what was set 2.
    EXPECT_EQ(record.get_current_tactics_info(TACTICS_WORLD::side(club, 1)), was_second);
    // With three sets left, position 3 is the first one past the end.
    EXPECT_FALSE(record.remove_tactics_info(3));
    EXPECT_FALSE(record.remove_tactics_info(-1));
    EXPECT_EQ(record.get_count(), 3);
}

// The answer says whether the team and the position are valid, not whether the entry changed. The
// first two cases return true and still leave {0, 1, 2} as it was, because the set was not made
// for that side.
TEST_F(HumanTacticsData, ASideTakesOnlyASetMadeForIt)
{
    HUMAN_TACTICS_DATA record(human);
    TEAM *first = TACTICS_WORLD::side(club, 0);
    // A set without a team goes to position 3, which makes 4 the first position past the last set.
    ASSERT_EQ(record.add_tactics_info(TACTICS_INFO()), 3);
    const struct
    {
        const char *what;
        const TEAM_BASE *team;
        int16_t position;
        bool answer;
    } cases[] = {
        {"the reserves' set for the first team", first, 1, true},
        {"a set made for no team", first, 3, true},
        {"no team", nullptr, 0, false},
        {"a position past the last set", first, 4, false},
        {"a negative position", first, -1, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(record.set_current_tactics_info(c.team, c.position), c.answer) << c.what;
        EXPECT_EQ(current_sets_of(record), (std::vector<int16_t>{0, 1, 2})) << c.what;
    }
}

// An entry of -1 stands for the manager's own team; the own team's entry of -1 leads nowhere.
TEST_F(HumanTacticsData, AnOwnTeamEntryResolvesToTheOwnTeamsSet)
{
    HUMAN_TACTICS_DATA built(human);
    // The helper takes these bytes by value, so each patch below starts from the same unpatched
    // record.
    const std::vector<uint8_t> bytes = bytes_of(built);
    TEAM *first = TACTICS_WORLD::side(club, 0);
    TEAM *reserves = TACTICS_WORLD::side(club, 1);

    HUMAN_TACTICS_DATA record;
    read_with_last_entries(record, bytes, {2, -1, 1});
    // With {2, -1, 1} the reserves' -1 leads to the first team's entry, which is 2. A null team
    // and position -1 take the same way.
    EXPECT_EQ(record.get_current_tactics_info(reserves), record.get_tactics_info(2));
    EXPECT_EQ(record.get_current_tactics_info(nullptr), record.get_tactics_info(2));
    EXPECT_EQ(record.get_tactics_info(-1), record.get_tactics_info(2));

    read_with_last_entries(record, bytes, {-1, -1, 1});
    // Here the first team's own entry is -1 as well, so the lookup must end with null instead of
    // following itself.
    EXPECT_EQ(record.get_current_tactics_info(reserves), nullptr);
    EXPECT_EQ(record.get_current_tactics_info(first), nullptr);
    EXPECT_EQ(record.get_tactics_info(-1), nullptr);

    // An entry naming no set, as a damaged file may hold, finds none.
    read_with_last_entries(record, bytes, {0, 7, -9});
    // Entry 7 lies past the three sets, and -9 is negative without being the -1 that stands for
    // the own team. Unpacking accepts both; the lookup is what answers null.
    EXPECT_EQ(record.get_current_tactics_info(reserves), nullptr);
    EXPECT_EQ(record.get_current_tactics_info(TACTICS_WORLD::side(club, 2)), nullptr);
}

TEST_F(HumanTacticsData, ARecordWrittenAndReadBackIsTheSame)
{
    HUMAN_TACTICS_DATA record(human);
    PLAYER *player = world.add_player();
    // Changing one set makes the record differ from a newly built one, so a read that merely
    // rebuilt the defaults would fail the comparison.
    record.get_tactics_info(1)->set_selected_player(4, player->get_index());
    record.get_tactics_info(1)->roles.captain = player->get_index();
    ASSERT_TRUE(record.set_current_tactics_info(TACTICS_WORLD::side(club, 0), 0));
    const std::vector<uint8_t> bytes = bytes_of(record);
    // The record's version comes first, written as 1.
    BYTE_STREAM head(1, bytes);
    int16_t version = 0;
    ASSERT_TRUE(head.read_short(version));
    EXPECT_EQ(version, 1);

    HUMAN_TACTICS_DATA again;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(again.unpack(stream));
    EXPECT_EQ(again.get_owner(), human);
    ASSERT_EQ(again.get_count(), 3);
    for (int16_t i = 0; i < 3; ++i)
        EXPECT_TRUE(*again.get_tactics_info(i) == *record.get_tactics_info(i)) << i;
    EXPECT_EQ(current_sets_of(again), current_sets_of(record));
    EXPECT_EQ(bytes_of(again), bytes);

    // Cut short anywhere, or with a count beyond what is left, the read fails.
    for (const size_t cut : {size_t(1), size_t(9), bytes.size() / 2, bytes.size() - 1}) {
        HUMAN_TACTICS_DATA cut_short;
        BYTE_STREAM part(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(cut_short.unpack(part)) << cut;
    }
}

TEST_F(HumanTacticsData, ClearingSelectionsKeepsTheTakers)
{
    HUMAN_TACTICS_DATA record(human);
    PLAYER *player = world.add_player();
    for (int16_t i = 0; i < 3; ++i) {
        TACTICS_INFO *set = record.get_tactics_info(i);
        // The player goes into slot 0, 1 or 2 depending on the set, so clearing just one fixed
        // slot would not pass.
        set->set_selected_player(i, player->get_index());
        set->roles.captain = player->get_index();
        set->roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, player->get_index());
    }
    record.clear_selections();
    for (int16_t i = 0; i < 3; ++i) {
        const TACTICS_INFO *set = record.get_tactics_info(i);
        EXPECT_EQ(set->find_selected_player(player->get_index()), -1) << i;
        // The captain is cleared along with the selection; the penalty taker below is what stays.
        EXPECT_EQ(set->roles.captain, -1) << i;
        EXPECT_EQ(set->roles.get_set_piece_taker_count(set_piece_kinds::penalty), 1) << i;
    }
}
