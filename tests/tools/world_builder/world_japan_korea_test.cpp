/*
 * Checks the Japanese and South Korean leagues, pools and cups of a built world. Each test turns a
 * three-letter code into a nation id, gets that nation's teams by league from leagues_of, and
 * compares the sizes with what the cups and leagues need. Last season's holders are then matched
 * against the league's teams by pointer, so a holder must be the very record that plays in the
 * league.
 */
#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <cstring>
#include <set>

namespace {

class WorldBuilderJapanKorea : public SeedWorld
{
protected:
    // Searches the nations table for the code and gives -1 when no nation has it; the tests stop
    // on that, as they assert an id above 0.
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

    // Null covers both a missing competition and one without a history, so it has to be ruled out
    // before teams is read.
    static const COMP_HISTORY *holders(int32_t comp_id)
    {
        return comp(comp_id) ? comp(comp_id)->get_history() : nullptr;
    }
};

} // namespace

// Japan's J1 and J2 over the pools its cup draws on, the cups with last season's holders:
// the champion won the super cup, the cup's winner is the champion's runner-up.
TEST_F(WorldBuilderJapanKorea, JapansDivisionsPoolsAndCups)
{
    const int32_t japan = nation_of("JPN");
    ASSERT_GT(japan, 0);
    auto leagues = leagues_of(japan);
    EXPECT_EQ(leagues[102428].size(), 16u);
    EXPECT_EQ(leagues[115424].size(), 12u);
    const struct
    {
        int32_t id;
        // A least size, not an exact one: 47 teams in 107318 pass and 46 fail.
        size_t fewest;
    } pools[] = {{107318, 47}, {107317, 2}, {107256, 2}, {776278, 1}};
    for (const auto &pool : pools)
        EXPECT_GE(leagues[pool.id].size(), pool.fewest) << pool.id;
    const std::set<const TEAM *> j1(leagues[102428].begin(), leagues[102428].end());
    for (const int32_t id : {102428, 102429, 102430, 107255}) {
        const COMP_HISTORY *history = holders(id);
        ASSERT_NE(history, nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), japan) << id;
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
            EXPECT_EQ(j1.count(dynamic_cast<const TEAM *>(history->teams[place])), 1u) << id << " " << place;
    }
    // With A first and B second in 102428, A must hold 107255 and B must hold 102429. The loop
    // above has already stopped the test if one of these histories is null.
    EXPECT_EQ(holders(107255)->teams[COMP_HISTORY::winner], holders(102428)->teams[COMP_HISTORY::winner]);
    EXPECT_EQ(holders(102429)->teams[COMP_HISTORY::winner], holders(102428)->teams[COMP_HISTORY::runner_up]);
    for (const int32_t id : {6, 7, 8, 9, 17, 18, 20, 21, 97, 98})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;
}

// South Korea's league first teams under the all-star sides' club ids, six each; the FA
// Cup with last season's holders and the league, not played the season before, with none.
TEST_F(WorldBuilderJapanKorea, KoreasLeagueTeamsCupsAndPools)
{
    const int32_t korea = nation_of("KOR");
    ASSERT_GT(korea, 0);
    auto leagues = leagues_of(korea);
    ASSERT_EQ(leagues[136407].size(), 12u);
    EXPECT_GE(leagues[136412].size(), 58u);
    EXPECT_GE(leagues[136413].size(), 10u);
    std::set<int32_t> ids;
    for (const TEAM *team : leagues[136407])
        ids.insert(team->get_unique_id());
    // The league was asserted to have exactly 12 teams, so a repeated id would leave the set with
    // 11 and fail.
    EXPECT_EQ(ids, (std::set<int32_t>{106808, 106812, 106818, 130775, 130776, 5702934, 106809, 106813, 106817,
                                      130774, 130777, 200373}));
    EXPECT_EQ(holders(136407), nullptr);
    const COMP_HISTORY *cup = holders(136408);
    ASSERT_NE(cup, nullptr);
    const std::set<const TEAM *> league(leagues[136407].begin(), leagues[136407].end());
    EXPECT_EQ(league.count(dynamic_cast<const TEAM *>(cup->teams[COMP_HISTORY::winner])), 1u);
    for (const int32_t id : {136408, 136410, 136411})
        ASSERT_NE(comp(id), nullptr) << id;
}
