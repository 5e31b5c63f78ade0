#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <cstring>
#include <set>

namespace {

class WorldBuilderIsraelHongKong : public SeedWorld
{
protected:
    static int32_t nation_of(const char *code)
    {
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            if (nation && std::strcmp(nation->three_letter_code.get_text(), code) == 0)
                return nation->get_unique_id();
        }
        return -1;
    }

    static const TEAM *winner(int32_t comp_id)
    {
        const COMP_HISTORY *history = comp(comp_id) ? comp(comp_id)->get_history() : nullptr;
        return history ? dynamic_cast<const TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
    }
};

} // namespace

// Israel's premier league of 12 over a second division of seven or more, at least five of
// its first teams without a division (and none in the pool) for its cups to enrol, both
// cups with last season's holders, and the stage names the cups play.
TEST_F(WorldBuilderIsraelHongKong, IsraelsDivisionsUnattachedClubsAndCups)
{
    const int32_t israel = nation_of("ISR");
    ASSERT_EQ(israel, 775);
    auto leagues = leagues_of(israel);
    EXPECT_EQ(leagues[7860000].size(), 12u);
    EXPECT_GE(leagues[7860001].size(), 7u);
    EXPECT_EQ(leagues.count(1301432), 0u);
    int32_t unattached = 0;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (team && !team->is_national() && team->get_kind() == TEAM_BASE::first_team &&
            !team->get_division() && team->get_nation() && team->get_nation()->get_unique_id() == israel)
            ++unattached;
    }
    EXPECT_GE(unattached, 5);
    expect_last_places(leagues);
    const std::set<const TEAM *> league(leagues[7860000].begin(), leagues[7860000].end());
    for (const int32_t id : {7860000, 7860002, 7860003}) {
        ASSERT_NE(comp(id), nullptr) << id;
        EXPECT_EQ(league.count(winner(id)), 1u) << id;
    }
    EXPECT_NE(winner(7860002), winner(7860000));
    for (const int32_t id : {6, 7, 8, 17, 18, 20, 73})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}

// Hong Kong's league of 8 over a level of five or more; its four cups with last season's
// holders, the three cups won by three clubs other than the champion, so that the first
// closing cup is a round-robin of three.
TEST_F(WorldBuilderIsraelHongKong, HongKongsLeagueAndCupWinners)
{
    const int32_t hong_kong = nation_of("HKG");
    ASSERT_GT(hong_kong, 0);
    auto leagues = leagues_of(hong_kong);
    EXPECT_EQ(leagues[5624449].size(), 8u);
    EXPECT_GE(leagues[5624450].size(), 5u);
    expect_last_places(leagues);
    const std::set<const TEAM *> league(leagues[5624449].begin(), leagues[5624449].end());
    std::set<const TEAM *> cup_winners;
    for (const int32_t id : {5624451, 5624452, 5624454}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), hong_kong) << id;
        EXPECT_EQ(league.count(winner(id)), 1u) << id;
        cup_winners.insert(winner(id));
    }
    EXPECT_EQ(cup_winners.size(), 3u);
    EXPECT_EQ(cup_winners.count(winner(5624449)), 0u);
    EXPECT_NE(comp(5624453), nullptr);
}
