/*
 * Builds a world where one competition plays a two-round cup and a second one shows it through
 * proxy stages, then checks that the proxies answer from that cup. The first test compares a
 * proxy's answers with the cup's own. The second takes a proxy through save and load, and the
 * third tries the function that makes a stage from a saved type code. A proxy keeps only a link
 * and perhaps a name of its own, so the world must outlive every question put to it.
 */
#include "../foundation/byte_stream.h"
#include "cup_stage_world.h"
#include "report_capture.h"

#include "competitions/virtual_cup_stage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The world's competition plays a cup named "Trophy" (on settings of two rounds) at index
// 0; a second competition shows it.
struct CUP_PROXY_WORLD : CUP_STAGE_WORLD
{
    CUP_PROXY_WORLD() : viewer(new CUP_COMP(501))
    {
        // The viewer and both names are filed before any proxy is made, since add_virtual_stage is
        // later given only a name's unique id to find it by.
        database.get_table(table_ids::competitions)->add_record(viewer);
        for (STAGE_NAME *&name : names) {
            // The loop holds each slot by reference, so comparing addresses tells the first from
            // the second: "Trophy" gets id 90 and "Play-Off" gets 91.
            name = new STAGE_NAME(RAW_STRING(&name == &names[0] ? "Trophy" : "Play-Off"),
                                  &name == &names[0] ? 90 : 91);
            database.get_table(table_ids::stage_names)->add_record(name);
        }
        // Two ties with four teams entering, then one tie that nobody enters directly: its sides
        // come from the first round.
        CUP_SETTINGS *settings = make_settings({{2, 4}, {1, 0}});
        settings->set_stage_name_record(names[0]);
        comp->next_settings = settings;
        ARRAY<TEAM *, int16_t> list;
        for (int32_t i = 0; i < 4; ++i)
            list.add(teams[i]);
        cup = new CUP_STAGE(0, list, nullptr, false);
        comp->add_stage(cup, true);
    }

    CUP_COMP *viewer;
    STAGE_NAME *names[2] = {};
    CUP_STAGE *cup = nullptr;
};

// Gives null when the stage at the index is of another kind, so callers assert the result before
// using it.
VIRTUAL_CUP_STAGE *proxy_at(const ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<VIRTUAL_CUP_STAGE *>(comp.get_stage(index));
}

} // namespace

TEST(VirtualCupStage, ShowsTheCupsNameRoundsAndTies)
{
    CUP_PROXY_WORLD world;
    // With -1 the proxy has no name of its own and answers the cup's; 91 is the unique id of
    // "Play-Off", which then hides the cup's name.
    ASSERT_TRUE(world.viewer->add_virtual_stage(world.cup, -1));
    ASSERT_TRUE(world.viewer->add_virtual_stage(world.cup, 91));
    VIRTUAL_CUP_STAGE *plain = proxy_at(*world.viewer, 0);
    VIRTUAL_CUP_STAGE *named = proxy_at(*world.viewer, 1);
    ASSERT_TRUE(plain && named);
    EXPECT_EQ(plain->get_stage_type(), stage_types::proxy_cup);
    EXPECT_TRUE(plain->is_virtual());
    EXPECT_TRUE(plain->is_cup());
    EXPECT_EQ(plain->get_comp(), world.comp);
    EXPECT_EQ(named->get_index(), 1);
    EXPECT_EQ(plain->get_stage_name(), world.names[0]);
    EXPECT_EQ(named->get_stage_name(), world.names[1]);
    EXPECT_EQ(plain->get_source_stage(), world.cup);
    EXPECT_EQ(plain->get_settings(), world.cup->get_settings());
    EXPECT_EQ(plain->get_round_count(false), 2);
    EXPECT_EQ(plain->get_round(1), world.cup->get_round(1));
    EXPECT_EQ(plain->get_tie(0, 1), world.cup->get_tie(0, 1));
    CUP_ENTRY_LIST reachable;
    // The second round's tie can be reached by the teams of both first-round ties, two from each,
    // hence four.
    EXPECT_EQ(plain->collect_tie_teams(*world.cup->get_tie(1, 0), -1, reachable), 4);
    // The viewer is listed once for each of its two proxies, not once in all.
    EXPECT_EQ(world.cup->get_linked_comps().get_count(), 2);
    // A proxy of a proxy stands for the cup itself.
    ASSERT_TRUE(world.viewer->add_virtual_stage(named, -1));
    EXPECT_EQ(proxy_at(*world.viewer, 2)->get_source_stage(), world.cup);
}

TEST(VirtualCupStage, SavesAsCodeThreeAndWithoutItsStageAnswersAsAnEmptyStage)
{
    CUP_PROXY_WORLD world;
    ASSERT_TRUE(world.viewer->add_virtual_stage(world.cup, 91));
    const VIRTUAL_CUP_STAGE *proxy = proxy_at(*world.viewer, 0);
    BYTE_STREAM out;
    ASSERT_TRUE(proxy->save(out));
    // The stream holds the name's index in its table, low byte first, and not its unique id 91.
    const int16_t name_index = static_cast<int16_t>(world.names[1]->get_index());
    const std::vector<uint8_t> expected = {
        0x00,       // the linked stage's index
        0x00, 0x00, // its competition (table index 0)
        0x00, 0x00, 0x00, static_cast<uint8_t>(name_index), static_cast<uint8_t>(name_index >> 8)};
    EXPECT_EQ(out.bytes, expected);

    // The loaded proxy is on its own, outside any competition; it finds the cup through the
    // competition and stage index it has read.
    std::unique_ptr<STAGE> loaded(create_cup_stage_for_load(stage_types::proxy_cup));
    ASSERT_TRUE(loaded);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded->load(in));
    EXPECT_EQ(loaded->get_stage_type(), stage_types::proxy_cup);
    EXPECT_EQ(loaded->get_stage_name(), world.names[1]);
    EXPECT_EQ(loaded->get_source_stage(), world.cup);

    // Index 5 names no stage of the competition.
    std::vector<uint8_t> nowhere = expected;
    // Only the link and the name change. The name bytes 0xFFFF read as -1, no own name, so the
    // null name below shows that there is no cup to fall back on.
    nowhere[0] = 5;
    nowhere[6] = nowhere[7] = 0xFF;
    VIRTUAL_CUP_STAGE empty;
    BYTE_STREAM lost(1, nowhere);
    // Loading succeeds although the link leads nowhere; the lack shows only in the answers, which
    // are null or zero.
    ASSERT_TRUE(empty.load(lost));
    EXPECT_EQ(empty.get_state(false), 0);
    EXPECT_EQ(empty.get_stage_name(), nullptr);
    EXPECT_EQ(empty.get_settings(), nullptr);
    EXPECT_EQ(empty.get_round_count(true), 0);
    EXPECT_EQ(empty.get_tie(0, 0), nullptr);
    ARRAY<TEAM *, int16_t> teams;
    EXPECT_EQ(empty.get_teams(teams), 0);
}

TEST(VirtualCupStage, CompetitionFileMakesCupKindsOnly)
{
    const struct
    {
        uint8_t code;
        bool made;
        bool proxy;
    } cases[] = {{stage_types::cup, true, false},
                 {stage_types::proxy_cup, true, true},
                 {stage_types::league, false, false},
                 {stage_types::proxy_league, false, false},
                 {stage_types::empty, false, false}};
    for (const auto &c : cases) {
        std::unique_ptr<STAGE> stage(create_cup_stage_for_load(c.code));
        ASSERT_EQ(stage != nullptr, c.made) << int(c.code);
        // The refused kinds give null, which the assertion above has already matched, so there is
        // nothing further to ask.
        if (stage) {
            EXPECT_EQ(stage->get_stage_type(), c.code);
            EXPECT_EQ(stage->is_virtual(), c.proxy);
        }
    }
}
