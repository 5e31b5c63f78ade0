/*
 * Checks the byte forms of the fate actions, the factory that makes them from a type code, and
 * copying between them. Actions are packed into a BYTE_STREAM and compared with bytes written out
 * by hand, then read into a new action from create_fate_action() and packed again. Competitions
 * and teams are stored as table indices, so a FATE_WORLD must exist before an action that refers
 * to one is set, packed or read. The cup kinds also depend on the competition file version, a
 * global setting that FILE_VERSION changes for a scope.
 */
#include "../foundation/byte_stream.h"
#include "comp_fixture.h"

#include "competitions/comp_file_version.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// The competition file's version for the length of a test.
struct FILE_VERSION
{
    explicit FILE_VERSION(int32_t version) { set_comp_file_version(version); }
    // Goes back to the current version, not to the one set before, so these objects should not be
    // nested. Being a destructor, it also runs when a failed ASSERT leaves the test early.
    ~FILE_VERSION() { set_comp_file_version(comp_file_versions::current); }
};

struct FATE_WORLD
{
    FATE_WORLD()
    {
        for (int32_t id : {100, 200, 300})
            database.get_table(table_ids::competitions)->add_record(new TEST_COMP(id));
        team = new TEAM;
        // An empty team takes index 0, so the team under test has index 1 and its packed index
        // cannot be mistaken for a field left at zero.
        database.get_table(table_ids::teams)->add_record(new TEAM);
        database.get_table(table_ids::teams)->add_record(team);
    }
    COMP *comp(int32_t index) const
    {
        return dynamic_cast<COMP *>(database.get_table(table_ids::competitions)->get_record(index));
    }

    DATABASE database;
    TEAM *team = nullptr;
};

// Returns the bytes even if packing fails. The check is an EXPECT because an ASSERT may only be
// used in a function returning void.
BYTES packed(const STAGE_FATE_ACTION &action)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(action.pack(stream));
    return stream.bytes;
}

// One action of every league kind, every field set and none at its default.
std::vector<std::unique_ptr<LEAGUE_FATE_ACTION>> filled_league_actions(const FATE_WORLD &world)
{
    std::vector<std::unique_ptr<LEAGUE_FATE_ACTION>> actions;
    auto *promotion = new LEAGUE_FATE_ACTION_PROMOTION;
    promotion->set(200);
    auto *relegation = new LEAGUE_FATE_ACTION_RELEGATION;
    relegation->set(300);
    auto *qualification = new LEAGUE_FATE_ACTION_QUALIFICATION;
    qualification->set(5, NEXT_STAGE_INFO(41, 42));
    auto *offset = new LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET;
    // With a single argument the second stage id stays at -1, which shows up in the packed form as
    // four 0xFF bytes.
    offset->set(5, 2, NEXT_STAGE_INFO(43));
    auto *position = new LEAGUE_FATE_ACTION_POSITION_QUALIFICATION;
    position->set(1, 3, NEXT_STAGE_INFO(44, 45));
    auto *league_fate = new LEAGUE_FATE_ACTION_SET_LEAGUE_FATE;
    league_fate->set(4, 100, 1, 2, 6);
    auto *position_fate = new LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE;
    position_fate->set(15, 17, 200, 1, 3, 4);
    auto *continental = new LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP;
    continental->set(0, 2, 300);
    auto *insert = new LEAGUE_FATE_ACTION_INSERT_INTO_CUP;
    insert->set(7, 200, 3);
    auto *add_team = new LEAGUE_FATE_ACTION_ADD_CUP_TEAM;
    add_team->set(-1, 300, 4);
    add_team->fate_code = 5;
    auto *comp_qualification = new LEAGUE_FATE_ACTION_COMP_QUALIFICATION;
    comp_qualification->set(5, 100);
    auto *deduction = new LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED;
    // A negative number checks the sign: -9 is packed into one byte as 0xF7, which is 256 - 9.
    deduction->points = -9;
    deduction->team = world.team;
    auto *lowest = new LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE;
    lowest->set(1, 2, 100, 200, 1, 5, 4);
    // The order here is the order of the type codes, 1 to 13. The tests rely on it, taking the
    // action at place i to be kind i + 1. From here on the vector owns the actions.
    for (LEAGUE_FATE_ACTION *action : std::initializer_list<LEAGUE_FATE_ACTION *>{
             promotion, relegation, qualification, offset, position, league_fate, position_fate, continental,
             insert, add_team, comp_qualification, deduction, lowest})
        actions.emplace_back(action);
    return actions;
}

} // namespace

TEST(FateAction, TheFactoryMakesEveryKindAndNothingElse)
{
    for (int32_t code = -2; code < 300; ++code) {
        // The factory goes by the low byte of the code, so the range runs past 255 and below 0 on
        // purpose: 257 makes the same kind as 1, while 256 and -2, which become 0 and 254, make
        // nothing.
        const uint8_t byte = static_cast<uint8_t>(code);
        const bool kind = (byte >= 1 && byte <= 13) || (byte >= 51 && byte <= 55);
        std::unique_ptr<STAGE_FATE_ACTION> action(create_fate_action(code));
        ASSERT_EQ(action != nullptr, kind) << code;
        if (!action)
            continue;
        EXPECT_EQ(action->get_type(), byte) << code;
        // Codes 1 to 13 are league actions; 51 to 55 are not and must fail this cast.
        EXPECT_EQ(dynamic_cast<LEAGUE_FATE_ACTION *>(action.get()) != nullptr, byte <= 13) << code;
    }
    std::unique_ptr<STAGE_FATE_ACTION> qualification(create_fate_action(3));
    const auto *fresh = dynamic_cast<LEAGUE_FATE_ACTION_QUALIFICATION *>(qualification.get());
    ASSERT_NE(fresh, nullptr);
    // A new action refers to no stage, which is -1 rather than 0, and a plain qualification
    // reports 255 as its offset.
    EXPECT_EQ(fresh->next_stage.stage_name_id, -1);
    EXPECT_EQ(fresh->next_stage.second_stage_name_id, -1);
    EXPECT_EQ(fresh->get_offset(), 255);
}

TEST(FateAction, LeagueKindsPackInTheirOrderAndReadBack)
{
    FATE_WORLD world;
    const auto actions = filled_league_actions(world);
    // Competition 200 is table index 1, 300 index 2; the team is index 1.
    const std::vector<BYTES> expected = {
        {0x01, 0x00},
        {0x02, 0x00},
        {0x05, 41, 0, 0, 0, 42, 0, 0, 0},
        {0x02, 0x05, 43, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
        {0x01, 0x03, 44, 0, 0, 0, 45, 0, 0, 0},
        {0x04, 0x00, 0x00, 0x01, 0x02, 0x06},
        {15, 17, 0x01, 0x00, 0x01, 0x03, 0x04},
        {0x00, 0x02, 0x02, 0x00},
        {0x07, 0x01, 0x00, 0x03},
        {0xFF, 0x05, 0x02, 0x00, 0x04},
        {0x05, 0x00, 0x00},
        {0xF7, 0x00, 0x01, 0x00, 0x00, 0x00},
        {0x01, 0x02, 0x00, 0x00, 0x01, 0x00, 0x01, 0x05, 0x04},
    };
    ASSERT_EQ(actions.size(), expected.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        const LEAGUE_FATE_ACTION &action = *actions[i];
        EXPECT_EQ(action.get_type(), i + 1);
        const BYTES bytes = packed(action);
        EXPECT_EQ(bytes, expected[i]) << "kind " << i + 1;
        std::unique_ptr<STAGE_FATE_ACTION> read(create_fate_action(action.get_type()));
        BYTE_STREAM stream(1, bytes);
        ASSERT_TRUE(read->unpack(stream)) << i + 1;
        // Packing the action just read compares all stored fields at once, with no need to know
        // the fields of each kind.
        EXPECT_EQ(packed(*read), bytes) << i + 1;
        // Every cut of the form fails.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            // A new action for each cut, so nothing from an earlier read can help. The cuts run
            // from no bytes at all to one byte short.
            std::unique_ptr<STAGE_FATE_ACTION> cut_read(create_fate_action(action.get_type()));
            BYTE_STREAM short_stream(1, BYTES(bytes.begin(), bytes.begin() + cut));
            EXPECT_FALSE(cut_read->unpack(short_stream)) << i + 1 << " cut " << cut;
        }
    }
    // Place 11 is kind 12. Equal bytes do not show what the index was turned into, so this checks
    // that index 1 leads back to the same team object and that 0xF7 is read as -9, not 247.
    auto *deduction = dynamic_cast<LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED *>(actions[11].get());
    BYTE_STREAM stream(1, expected[11]);
    LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.team, deduction->team);
    EXPECT_EQ(read.points, -9);
}

TEST(FateAction, CopyFromTakesEveryFieldOfTheSameKindOnly)
{
    FATE_WORLD world;
    for (const auto &action : filled_league_actions(world)) {
        std::unique_ptr<STAGE_FATE_ACTION> made(create_fate_action(action->get_type()));
        auto *copy = dynamic_cast<LEAGUE_FATE_ACTION *>(made.get());
        ASSERT_NE(copy, nullptr);
        // The target comes from the factory with its defaults, so a field the copy forgot would
        // show up as a difference in the packed bytes.
        copy->copy_from(*action);
        EXPECT_EQ(packed(*copy), packed(*action)) << int(action->get_type());
    }
    // The offset kind is a qualification too, but a plain qualification takes nothing from it.
    LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET offset;
    offset.set(5, 3, NEXT_STAGE_INFO(9));
    LEAGUE_FATE_ACTION_QUALIFICATION plain;
    plain.copy_from(offset);
    EXPECT_EQ(plain.fate_code, 0);
    EXPECT_EQ(plain.next_stage.stage_name_id, -1);
    LEAGUE_FATE_ACTION_PROMOTION promotion;
    LEAGUE_FATE_ACTION_RELEGATION relegation;
    relegation.set(100);
    // Both kinds hold a destination and pack to the same form, yet the copy must go by the kind
    // and leave the promotion without one.
    promotion.copy_from(relegation);
    EXPECT_EQ(promotion.destination, nullptr);
}

TEST(FateAction, CupKindsFollowTheFileVersion)
{
    FATE_WORLD world;
    struct CASE
    {
        int32_t version;
        uint8_t type;
        BYTES bytes;
        uint8_t finish;
        uint8_t round;
        uint8_t side;
    };
    // Up to version 6 in these rows the finish code comes first and no side is stored, so side
    // reads as 2. In version 10 the finish code is gone and reads as 255, and the side is the last
    // byte. Code 55 shows all three forms: version 3 has finish, competition, round; version 6
    // adds the entry key before the round; version 10 has competition, key, round, side.
    const CASE cases[] = {
        // Older files: the finish code first, no side.
        {6, 51, {0x03, 41, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, 3, 2, 2},
        // Code 52 keeps a spare byte after its new fate.
        {6, 52, {0x04, 0x01, 0x00, 0x01, 0x02, 0x01, 0xEE, 0x05}, 4, 5, 2},
        {6, 53, {0x02, 0x02, 0x00, 0x03, 0x01}, 2, 1, 2},
        {6, 54, {0x09, 0xFF, 0xFF, 0x00}, 9, 0, 2},
        {6, 55, {0x01, 0x00, 0x00, 0x04, 0x03}, 1, 3, 2},
        // Before version 4 code 55 holds no entry key.
        {3, 55, {0x01, 0x00, 0x00, 0x03}, 1, 3, 2},
        {10, 51, {41, 0, 0, 0, 42, 0, 0, 0, 0x02, 0x01}, 255, 2, 1},
        {10, 52, {0x01, 0x00, 0x01, 0x02, 0x01, 0x05, 0x00}, 255, 5, 0},
        {10, 55, {0x02, 0x00, 0x04, 0x03, 0x02}, 255, 3, 2},
    };
    for (const CASE &c : cases) {
        // Set anew for each case and kept until the end of the round, so the cut reads below use
        // the same version.
        FILE_VERSION version(c.version);
        std::unique_ptr<STAGE_FATE_ACTION> made(create_fate_action(c.type));
        auto *action = dynamic_cast<CUP_FATE_ACTION *>(made.get());
        ASSERT_NE(action, nullptr);
        BYTE_STREAM stream(1, c.bytes);
        ASSERT_TRUE(action->unpack(stream)) << c.version << " " << int(c.type);
        // The whole form must be used up. A reader that stopped a byte early could still get these
        // fields right but would put the next record in the file out of step.
        EXPECT_EQ(stream.tell(), int32_t(c.bytes.size())) << c.version << " " << int(c.type);
        EXPECT_EQ(action->finish_code, c.finish) << c.version << " " << int(c.type);
        EXPECT_EQ(action->round, c.round) << c.version << " " << int(c.type);
        EXPECT_EQ(action->side, c.side) << c.version << " " << int(c.type);
        for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
            std::unique_ptr<STAGE_FATE_ACTION> again(create_fate_action(c.type));
            BYTE_STREAM short_stream(1, BYTES(c.bytes.begin(), c.bytes.begin() + cut));
            EXPECT_FALSE(again->unpack(short_stream)) << c.version << " " << int(c.type) << " cut " << cut;
        }
    }
    FILE_VERSION version(10);
    CUP_FATE_ACTION_COMP_QUALIFICATION old_key;
    BYTE_STREAM stream(1, {0x02, 0x00, 0x04, 0x03, 0x02});
    ASSERT_TRUE(old_key.unpack(stream));
    EXPECT_EQ(old_key.entry_key, 4);
    EXPECT_EQ(old_key.target, world.comp(2));
    // The finish code is never written.
    EXPECT_EQ(packed(old_key), (BYTES{0x02, 0x00, 0x04, 0x03, 0x02}));
    CUP_FATE_ACTION_SET_LEAGUE_FATE cup_fate;
    cup_fate.target = world.comp(1);
    cup_fate.new_fate = 4;
    cup_fate.round = 2;
    cup_fate.side = 1;
    // The value 7 must not turn up in the packed bytes, which are the target's index, two fields
    // left at zero, then the new fate, round and side.
    cup_fate.finish_code = 7;
    EXPECT_EQ(packed(cup_fate), (BYTES{0x01, 0x00, 0x00, 0x00, 0x04, 0x02, 0x01}));
}

TEST(FateAction, AnIdWithoutACompetitionLeavesNone)
{
    FATE_WORLD world;
    LEAGUE_FATE_ACTION_PROMOTION promotion;
    promotion.set(999);
    EXPECT_EQ(promotion.destination, nullptr);
    promotion.set(-1);
    EXPECT_EQ(promotion.destination, nullptr);
    promotion.set(300);
    // Id 300 is the third competition added, so it resolves to index 2, and the index, not the id,
    // is what gets packed.
    EXPECT_EQ(promotion.destination, world.comp(2));
    EXPECT_EQ(packed(promotion), (BYTES{0x02, 0x00}));
    // An index past the table is no competition.
    BYTE_STREAM stream(1, {0x09, 0x00});
    // The table holds three competitions, so index 9 fails the read. The promotion pointed at one
    // before, so the null below shows that a failed read clears the old destination.
    EXPECT_FALSE(promotion.unpack(stream));
    EXPECT_EQ(promotion.destination, nullptr);
}
