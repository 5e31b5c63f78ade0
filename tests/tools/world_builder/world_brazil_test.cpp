#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/team_container.h"

#include <map>
#include <set>

namespace {

constexpr int32_t brazil = 1651;

class WorldBuilderBrazil : public SeedWorld
{
};

} // namespace

// The three divisions with their clubs; every state's league played by first teams of the
// divisions and of the clubs outside them, each club in one state at most; the state
// championships and the cup as the nation's competitions; last season's places and
// holders.
TEST_F(WorldBuilderBrazil, DivisionsStatesCupAndLastSeason)
{
    auto leagues = leagues_of(brazil);
    for (const auto &[id, count] : {std::pair<int32_t, size_t>{102423, 24}, {107191, 24}, {107192, 128}})
        EXPECT_EQ(leagues[id].size(), count) << id;
    const std::map<int32_t, size_t> states = {
        {107186, 6},  {107185, 8},  {313192, 8},  {302207, 6},  {309678, 10}, {313194, 10}, {313196, 10},
        {313198, 10}, {302205, 16}, {309680, 12}, {313200, 10}, {313204, 8},  {313202, 16}, {309682, 12},
        {313220, 12}, {313206, 8},  {309686, 12}, {309684, 10}, {313208, 8},  {313210, 10}, {102424, 12},
        {313212, 8},  {313214, 6},  {309688, 10}, {102426, 24}, {313216, 10}, {313218, 8}};
    // No club has a state's league for its division.
    for (const auto &[id, count] : states)
        EXPECT_TRUE(leagues[id].empty()) << id;

    std::map<int32_t, size_t> linked;
    size_t national_members = 0;
    size_t outside_members = 0;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (!team || !team->get_extra_comp() || !team->get_nation() ||
            team->get_nation()->get_unique_id() != brazil)
            continue;
        const int32_t state = team->get_extra_comp()->get_unique_id();
        ASSERT_EQ(states.count(state), 1u) << state;
        // One second competition a team: a club is in one state.
        EXPECT_EQ(team->get_kind(), TEAM_BASE::first_team);
        ASSERT_NE(team->get_club(), nullptr);
        EXPECT_EQ(team->get_club()->get_first_team(), team);
        ++linked[state];
        // A club outside the divisions waits in the nation's non-league pool.
        ASSERT_NE(team->get_division(), nullptr);
        ++(team->get_division()->get_unique_id() == 1301432 ? outside_members : national_members);
    }
    for (const auto &[id, count] : states)
        EXPECT_EQ(linked[id], count) << id;
    EXPECT_EQ(national_members, 176u);
    EXPECT_EQ(outside_members, 104u);

    for (const int32_t id : {146829, 102427}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), brazil) << id;
        EXPECT_TRUE(leagues[id].empty()) << id;
    }
    for (const int32_t id : {6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 20, 21, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
    // A place is kept as a byte of at most 126: the third division's last three share it.
    for (const TEAM *team : leagues[107192]) {
        EXPECT_EQ(team->get_last_division(), team->get_division());
        EXPECT_GE(team->get_last_position(), 1);
    }
    auto others = leagues;
    others.erase(107192);
    // The clubs outside the leagues finished none.
    others.erase(1301432);
    expect_last_places(others);
    const std::set<const TEAM *> top(leagues[102423].begin(), leagues[102423].end());
    for (const int32_t id : {102423, 102427}) {
        const COMP_HISTORY *history = comp(id)->get_history();
        ASSERT_NE(history, nullptr) << id;
        EXPECT_EQ(top.count(dynamic_cast<const TEAM *>(history->teams[COMP_HISTORY::winner])), 1u) << id;
    }
}
