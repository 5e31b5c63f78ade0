// Northern Ireland's two play-offs of the later seasons played through the calendar to the
// season end: whichever club wins each, the leagues keep 16 and 10 clubs and only the
// clubs the tables and play-offs decided change division.
#include "playoff_world.h"

#include "rules/nir_leagues.h"
#include "rules/nir_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Compares pointers, so it finds this very club object and not one with an equal name or id.
bool holds(const std::vector<TEAM *> &teams, const TEAM *team)
{
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// The 2003 leagues of 16 and 10 over the unplayed division, with a calendar.
class NorthernIrelandPlayOffOutcomes : public PLAYOFF_WORLD
{
protected:
    // The test runs this several times on one object, so the club lists are emptied first;
    // otherwise they would keep pointers from the world before. Leagues and stage names are added
    // before lay_out, which comes last because it works on the complete nation.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        top.clear();
        lower.clear();
        below.clear();
        start_nation(nir_ids::nation, "NIR", nir_rule_table, 2003);
        // A fatal failure inside a called function leaves only that function. Without this check
        // the set-up would go on with a nation that was not started.
        if (HasFatalFailure())
            return;
        premier = add_league(new NIR_PREM);
        first = add_league(new NIR_FIRST);
        pool = add_record(nir_ids::unplayed_division);
        add_stage_names({17, 18, 20, 21, 108, 109});
        // Clubs are added from the bottom of the table up: top[0] finishes last and top[15] first.
        // The test picks its clubs by these positions, so the order matters.
        for (int32_t i = 0; i < 16; ++i)
            top.push_back(add_club(3000 + i, premier));
        for (int32_t i = 0; i < 10; ++i)
            lower.push_back(add_club(4000 + i, first));
        for (int32_t i = 0; i < 12; ++i)
            below.push_back(add_club(5000 + i, pool));
        lay_out(day(21, 6, 2003));
    }

    // Draws and releases the play-offs over the days of May 2004.
    void run_may(std::initializer_list<CUP_STAGE *> playoffs) { run_days(playoffs, day(20, 4, 2004), day(31, 5, 2004)); }

    // Plays every stored match of the two clubs in the play-off, the winner winning each.
    int32_t play_tie(CUP_STAGE *playoff, ACTUAL_COMP *comp, TEAM *winner, TEAM *loser)
    {
        // Returns how many matches were given a result, which lets the caller check that the tie
        // had both its games.
        return PLAYOFF_WORLD::play_tie(playoff, comp, winner, loser, day(1, 4, 2004), day(30, 6, 2004));
    }

    NIR_PREM *premier = nullptr;
    NIR_FIRST *first = nullptr;
    COMP *pool = nullptr;
    // In table order from the bottom.
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    std::vector<TEAM *> below;
};

} // namespace

TEST_F(NorthernIrelandPlayOffOutcomes, EveryOutcomeKeepsSixteenAndTen)
{
    for (const bool premier_club_wins : {false, true})
        for (const bool first_club_wins : {false, true}) {
            SCOPED_TRACE(testing::Message() << "premier club wins " << premier_club_wins << ", first division club wins "
                                            << first_club_wins);
            // The framework has already built one world, and applying the division changes moves
            // its clubs. Each of the four outcomes therefore tears down the old world and starts
            // from a new one; the last is left to the framework to clean up.
            TearDown();
            SetUp();
            premier->create_first_stages(true);
            first->create_first_stages(true);
            // The tables are settled after the first stages exist and before the play-offs are
            // looked up, because the final positions decide who plays in them.
            finish(premier, top);
            finish(first, lower);
            ASSERT_EQ(premier->get_stage_list_count(), 2);
            ASSERT_GE(first->get_stage_list_count(), 2);
            auto *upper_playoff = dynamic_cast<CUP_STAGE *>(premier->get_stage(1));
            CUP_STAGE *lower_playoff = nullptr;
            // The first division may hold further cup stages that are virtual. They are skipped,
            // so the stage found is the play-off that is really played.
            for (int32_t i = 0; i < first->get_stage_list_count(); ++i)
                if (auto *stage = dynamic_cast<CUP_STAGE *>(first->get_stage(i)); stage && !stage->is_virtual())
                    lower_playoff = stage;
            ASSERT_TRUE(upper_playoff && lower_playoff);
            // The unplayed division's straight riser and challenger.
            ARRAY<TEAM *, int16_t> &risers = first->get_extra_team_list();
            ASSERT_EQ(risers.get_count(), 1);
            TEAM *const riser = risers.get(0);
            ARRAY<TEAM *, int16_t> drawn;
            lower_playoff->get_teams(drawn);
            ASSERT_EQ(drawn.get_count(), 2);
            // Either drawn club may be the one from the unplayed division. If the first is not,
            // the second is taken, and the check below confirms that the choice does come from
            // there.
            TEAM *const challenger = holds(below, drawn.get(0)) ? drawn.get(0) : drawn.get(1);
            ASSERT_TRUE(holds(below, challenger));
            ASSERT_NE(challenger, riser);

            // Counted from the bottom, top[1] is second last of the premier league, lower[8] is
            // runner-up of the ten in the first division and lower[1] is second last there.
            TEAM *const premier_club = top[1];
            TEAM *const first_second = lower[8];
            TEAM *const first_club = lower[1];
            run_may({upper_playoff, lower_playoff});
            EXPECT_EQ(play_tie(upper_playoff, premier, premier_club_wins ? premier_club : first_second,
                               premier_club_wins ? first_second : premier_club),
                      2);
            EXPECT_EQ(play_tie(lower_playoff, first, first_club_wins ? first_club : challenger,
                               first_club_wins ? challenger : first_club),
                      2);

            // The leagues hear of their finished play-offs as after any day's results.
            premier->process_stages(false);
            first->process_stages(false);
            manager->apply_division_changes(group);
            EXPECT_EQ(count_in(premier), 16);
            EXPECT_EQ(count_in(first), 10);
            // These moves follow from the tables alone. The premier league swaps one club for
            // another, and the first division loses lower[9] and lower[0] but gains top[0] and the
            // riser. A play-off won by the lower club adds one move each way, so 16 and 10 hold in
            // all four cases.
            std::vector<TEAM *> to_premier = {lower[9]};
            std::vector<TEAM *> to_first = {top[0], riser};
            std::vector<TEAM *> to_pool = {lower[0]};
            if (!premier_club_wins) {
                to_premier.push_back(first_second);
                to_first.push_back(premier_club);
            }
            if (!first_club_wins) {
                to_first.push_back(challenger);
                to_pool.push_back(first_club);
            }
            for (TEAM *team : to_premier)
                EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
            for (TEAM *team : to_first)
                EXPECT_EQ(team->get_division(), first) << team->get_unique_id();
            for (TEAM *team : to_pool)
                EXPECT_EQ(team->get_division(), pool) << team->get_unique_id();
        }
}
