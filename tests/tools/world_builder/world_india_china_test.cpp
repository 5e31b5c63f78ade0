#include "seed_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"

#include <cstring>
#include <set>

namespace {

class WorldBuilderIndiaChina : public SeedWorld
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

    // The competition's last winner and runner-up, both of the league's clubs.
    static void expect_holders(int32_t comp_id, const std::vector<const TEAM *> &league)
    {
        ASSERT_NE(comp(comp_id), nullptr) << comp_id;
        const COMP_HISTORY *history = comp(comp_id)->get_history();
        ASSERT_NE(history, nullptr) << comp_id;
        const std::set<const TEAM *> clubs(league.begin(), league.end());
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up})
            EXPECT_EQ(clubs.count(dynamic_cast<const TEAM *>(history->teams[place])), 1u)
                << comp_id << " " << place;
        EXPECT_NE(history->teams[COMP_HISTORY::winner], history->teams[COMP_HISTORY::runner_up]) << comp_id;
    }
};

} // namespace

// India's league of 12 over a second level of six or more, whose two best-known clubs came
// down last season as the league's two least-known came up; the cups with last season's
// holders, the Federation Cup's winner not the champion.
TEST_F(WorldBuilderIndiaChina, IndiasLevelsCupsAndLastSeason)
{
    const int32_t india = nation_of("IND");
    ASSERT_GT(india, 0);
    auto leagues = leagues_of(india);
    EXPECT_EQ(leagues[5624525].size(), 12u);
    EXPECT_GE(leagues[7640505].size(), 6u);
    EXPECT_GE(leagues[1301432].size(), 10u);
    for (const int32_t id : {7640059, 5624532, 5624533}) {
        ASSERT_NE(comp(id), nullptr) << id;
        ASSERT_NE(comp(id)->get_nation(), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), india) << id;
        expect_holders(id, leagues[5624525]);
    }
    expect_holders(5624525, leagues[5624525]);
    EXPECT_NE(comp(5624532)->get_history()->teams[COMP_HISTORY::winner],
              comp(5624525)->get_history()->teams[COMP_HISTORY::winner]);
    for (const int32_t id : {7, 17, 18, 20, 73, 106, 107})
        EXPECT_NE(database->get_table(table_ids::stage_names)->find_by_id(id), nullptr) << id;

    // Last season's places: each level's places once, the two moves either way.
    std::map<int32_t, std::vector<int32_t>> places;
    std::map<std::pair<int32_t, int32_t>, int32_t> moves;
    for (const int32_t id : {5624525, 7640505})
        for (const TEAM *team : leagues[id]) {
            ASSERT_NE(team->get_last_division(), nullptr);
            const int32_t last = team->get_last_division()->get_unique_id();
            places[last].push_back(team->get_last_position());
            if (last != id)
                ++moves[{last, id}];
        }
    EXPECT_EQ(moves, (std::map<std::pair<int32_t, int32_t>, int32_t>{{{5624525, 7640505}, 2},
                                                                     {{7640505, 5624525}, 2}}));
    for (auto &[id, found] : places) {
        std::sort(found.begin(), found.end());
        for (size_t p = 0; p < found.size(); ++p)
            EXPECT_EQ(found[p], static_cast<int32_t>(p + 1)) << id;
    }
    for (const TEAM *team : leagues[5624525])
        if (team->get_last_division()->get_unique_id() == 7640505) {
            EXPECT_LE(team->get_last_position(), 2);
        }
}

// China's levels of 15 and 14 over a third level of twelve or more and a fourth, the cup's
// and super cup's holders and last season's places.
TEST_F(WorldBuilderIndiaChina, ChinasLevelsCupsAndLastSeason)
{
    const int32_t china = nation_of("CHN");
    ASSERT_GT(china, 0);
    auto leagues = leagues_of(china);
    EXPECT_EQ(leagues[130931].size(), 15u);
    EXPECT_EQ(leagues[131126].size(), 14u);
    EXPECT_GE(leagues[130932].size(), 12u);
    // The cup's 32 are there, its three of the third level's included.
    EXPECT_GE(leagues[130932].size() + leagues[130933].size(), 3u + 8u);
    for (const int32_t id : {135941, 135942}) {
        ASSERT_NE(comp(id), nullptr) << id;
        EXPECT_EQ(comp(id)->get_nation()->get_unique_id(), china) << id;
        expect_holders(id, leagues[130931]);
    }
    expect_holders(130931, leagues[130931]);
    EXPECT_NE(comp(135941)->get_history()->teams[COMP_HISTORY::winner],
              comp(130931)->get_history()->teams[COMP_HISTORY::winner]);
    expect_last_places(leagues);
}
