// Ireland's promotion and relegation play-off played through the calendar to the season
// end: whatever the Premier Division's club does, the leagues keep 10 and 12 clubs and
// only the clubs the play-off decided change division.
#include "playoff_world.h"

#include "rules/association_recipes.h"
#include "rules/ire_leagues.h"
#include "rules/ire_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The two leagues of 10 and 12 in Ireland's rule group, with a calendar.
class IrelandPlayOffOutcomes : public PLAYOFF_WORLD
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        top.clear();
        lower.clear();
        start_nation(770, "IRL", irl_rule_table, 2002);
        if (HasFatalFailure())
            return;
        premier = add_league(new IRE_PREM);
        first = add_league(new IRE_FIRST);
        for (const int32_t id : {ire_ids::regional_league_a, ire_ids::regional_league_c, ire_ids::regional_league_b,
                                 ire_ids::regional_league_d, association_recipes::non_league_pool_id})
            add_record(id);
        add_stage_names({6, 7, 17, 18, 20, 21, 28, 73, 76, 77, 78, 79, 80, 81, 82, 83, 112, 115});
        for (int32_t i = 0; i < 10; ++i)
            top.push_back(add_club(3000 + i, premier));
        for (int32_t i = 0; i < 12; ++i)
            lower.push_back(add_club(4000 + i, first));
        lay_out(day(9, 6, 2002));
    }

    // Runs the play-off's days up to the day given: its draws and releases.
    void run_to(CUP_STAGE *playoff, const QV_SHORT_DATE &last) { run_days({playoff}, day(27, 1, 2003), last); }

    // Plays every stored match of the two clubs in the play-off, the winner winning each.
    int32_t play_tie(CUP_STAGE *playoff, TEAM *winner, TEAM *loser)
    {
        return PLAYOFF_WORLD::play_tie(playoff, premier, winner, loser, day(1, 1, 2003), day(28, 2, 2003));
    }

    IRE_PREM *premier = nullptr;
    IRE_FIRST *first = nullptr;
    // In table order from the bottom: top[1] is the Premier Division's second-last,
    // lower[10] the First Division's second.
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
};

} // namespace

TEST_F(IrelandPlayOffOutcomes, EveryOutcomeLeavesTenAndTwelveWithTheDecidedClubsMoved)
{
    struct OUTCOME
    {
        const char *name;
        bool premier_wins_semi_final;
        bool premier_wins_final;
    };
    const OUTCOME cases[] = {
        {"out in the semi-final", false, false},
        {"out in the final", true, false},
        {"winning", true, true},
    };
    for (const OUTCOME &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        premier->create_first_stages(true);
        first->create_first_stages(true);
        finish(premier, top);
        finish(first, lower);
        ASSERT_EQ(premier->get_stage_list_count(), 2);
        auto *playoff = dynamic_cast<CUP_STAGE *>(premier->get_stage(1));
        ASSERT_NE(playoff, nullptr);

        TEAM *const second = lower[10];
        TEAM *const third = lower[9];
        TEAM *const fourth = lower[8];
        TEAM *const premier_club = top[1];
        run_to(playoff, day(29, 1, 2003));
        EXPECT_EQ(play_tie(playoff, second, third), 2);
        TEAM *const semi_winner = c.premier_wins_semi_final ? premier_club : fourth;
        TEAM *const semi_loser = c.premier_wins_semi_final ? fourth : premier_club;
        EXPECT_EQ(play_tie(playoff, semi_winner, semi_loser), 2);
        run_to(playoff, day(9, 2, 2003));
        TEAM *const final_winner = c.premier_wins_final ? premier_club : second;
        TEAM *const final_loser = c.premier_wins_final ? second : semi_winner;
        EXPECT_EQ(play_tie(playoff, final_winner, final_loser), 1);

        manager->apply_division_changes(group);
        EXPECT_EQ(count_in(premier), 10);
        EXPECT_EQ(count_in(first), 12);
        // The champion always goes up and the bottom club down; the Premier Division's
        // club goes down unless it wins, in which case the First Division sends no second.
        std::vector<TEAM *> up = {lower[11]};
        std::vector<TEAM *> down = {top[0]};
        if (!c.premier_wins_final) {
            up.push_back(second);
            down.push_back(premier_club);
        }
        for (TEAM *team : up)
            EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
        for (TEAM *team : down)
            EXPECT_EQ(team->get_division(), first) << team->get_unique_id();
        for (TEAM *team : top)
            if (std::find(down.begin(), down.end(), team) == down.end()) {
                EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
            }
    }
}
