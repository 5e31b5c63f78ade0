/*
 * Covers a cup stage from its fixture tree to its stream. Many tests ask CUP_STAGE_WORLD for a
 * stage with given settings and its tree of ties, then draw a round or change entries and look at
 * the tie sides. Sides hold entry indexes, not teams, and ties are linked both ways: a winner's
 * destination names a later tie, whose side names the source round and tie. Other tests go through
 * the competition's add_stage, or put matches into a calendar and read them back. Where chance
 * plays a part, the tests compare sets, sort the entries or repeat the draw.
 */
#include "../foundation/byte_stream.h"
#include "cup_stage_world.h"
#include "report_capture.h"
#include "schedule_world.h"

#include "competitions/comp_file_version.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage_fate_action.h"
#include "competitions/virtual_cup_stage.h"
#include "platform/dynlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

const CUP_TIE_SIDE &side_of(CUP_STAGE &stage, int32_t round, int32_t tie, int32_t side)
{
    return stage.get_tie(round, tie)->sides[side];
}

// The source ties feeding a tie, in side order.
std::vector<int16_t> sources_of(CUP_STAGE &stage, int32_t round, int32_t tie)
{
    return {side_of(stage, round, tie, 0).source_tie, side_of(stage, round, tie, 1).source_tie};
}

// Drops the side order, for ties where a coin decides which winner is at side 0.
std::set<int16_t> source_set(CUP_STAGE &stage, int32_t round, int32_t tie)
{
    const auto sources = sources_of(stage, round, tie);
    return {sources.begin(), sources.end()};
}

} // namespace

// ---- the fixture tree

TEST(CupStageTree, FixedRoundPairsNeighbouringTiesAndLinksTheirWinners)
{
    CUP_STAGE_WORLD world;
    // Each group in make_settings gives a round's tie count, its new entrants, its draw flags and
    // the next round of its winners; values left off take the helper's defaults. Here four ties
    // take eight entrants and feed two ties.
    auto stage = world.make_stage(
        8, CUP_STAGE_WORLD::make_settings({{4, 8, cup_draw_flags::fixed}, {2, 0, cup_draw_flags::fixed}}));
    for (int32_t k = 0; k < 2; ++k) {
        // Tie k is fed by ties 2k and 2k + 1, so tie 1 takes the winners of ties 2 and 3.
        EXPECT_EQ(source_set(*stage, 1, k),
                  (std::set<int16_t>{static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k + 1)}));
        for (int32_t s = 0; s < 2; ++s) {
            const CUP_TIE_SIDE &side = side_of(*stage, 1, k, s);
            EXPECT_EQ(side.source_round, 0);
            // Follows the link the other way: the source tie must name this round, tie and side.
            // side_flag is 1 for side 0 and 0 for side 1, the reverse of the index.
            const CUP_TIE_DESTINATION &link = stage->get_tie(0, side.source_tie)->winner;
            EXPECT_EQ(link.round, 1);
            EXPECT_EQ(link.tie, k);
            EXPECT_EQ(link.side_flag, s == 0 ? 1 : 0);
        }
    }
    // The fixed first round takes its entrants in order, side 0 or 1 by the coin.
    const auto placed = drawn_entries(*stage, 0);
    EXPECT_EQ(std::set<int16_t>(placed.begin(), placed.end()), (std::set<int16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The last round's winner goes nowhere.
    EXPECT_EQ(stage->get_tie(1, 0)->winner.round, 255);
}

// Three first-round ties feed a round of one tie, which has room for the winners of ties 0 and 1.
// The winner of tie 2 skips that round and is linked straight to the final.
TEST(CupStageTree, OddWinnerOfTooSmallARoundWaitsForTheRoundAfter)
{
    CUP_STAGE_WORLD world;
    auto stage = world.make_stage(6, CUP_STAGE_WORLD::make_settings({{3, 6, cup_draw_flags::fixed},
                                                                     {1, 0, cup_draw_flags::fixed},
                                                                     {1, 0, cup_draw_flags::fixed}}));
    EXPECT_EQ(source_set(*stage, 1, 0), (std::set<int16_t>{0, 1}));
    const CUP_TIE_DESTINATION &bye = stage->get_tie(0, 2)->winner;
    EXPECT_EQ(bye.round, 2);
    EXPECT_EQ(bye.tie, 0);
    // The final meets the bye's winner and the round's.
    std::set<int> rounds;
    for (const CUP_TIE_SIDE &side : stage->get_tie(2, 0)->sides)
        rounds.insert(side.source_round);
    EXPECT_EQ(rounds, (std::set<int>{0, 1}));
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

// The shape is that of the test before without its third round, so the third winner has nowhere to
// wait. The tree is kept, that winner's destination stays at round 255, and one warning is raised.
TEST(CupStageTree, NoRoomForAByeWarnsAndKeepsWhatWasBuilt)
{
    CUP_STAGE_WORLD world;
    auto stage = world.make_stage(
        6, CUP_STAGE_WORLD::make_settings({{3, 6, cup_draw_flags::fixed}, {1, 0, cup_draw_flags::fixed}}));
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "Cup Stage");
    EXPECT_EQ(get_captured_reports()[0].body, "create_fixture_tree() - No room to bye team to next round");
    EXPECT_EQ(source_set(*stage, 1, 0), (std::set<int16_t>{0, 1}));
    EXPECT_EQ(stage->get_tie(0, 2)->winner.round, 255);
}

// Mappings claim their places first and the neighbour pairing fills what is left. Without the
// mapping, tie 1 would take ties 2 and 3; with it, tie 1 takes 0 and 1 in that side order, which
// is why sources_of is used there and not the set.
TEST(CupStageTree, TieMappingDecidesBeforeTheNormalPlacement)
{
    CUP_STAGE_WORLD world;
    CUP_SETTINGS *settings =
        CUP_STAGE_WORLD::make_settings({{4, 8, cup_draw_flags::fixed}, {2, 0, cup_draw_flags::fixed}});
    // Tie 1 takes the winners of ties 0 and 1, so tie 0 takes the other two; a mapping
    // into a tie the round does not have is passed over with a warning.
    settings->add_tie_mapping(CUP_TIE_MAPPING(1, 1, 0, 1));
    settings->add_tie_mapping(CUP_TIE_MAPPING(1, 5, 2, 3));
    auto stage = world.make_stage(8, settings);
    EXPECT_EQ(sources_of(*stage, 1, 1), (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(source_set(*stage, 1, 0), (std::set<int16_t>{2, 3}));
    EXPECT_EQ(count_captured_reports("A tie mapping leads outside its round"), 2);
    // The mappings serve the tree only.
    EXPECT_EQ(settings->get_tie_mappings().get_count(), 0);
}

// One tie has two slots for three entrants. The third is passed on by changing the settings
// themselves: round 1 gets one new entrant, starting at entry 2, who meets the first round's
// winner.
TEST(CupStageTree, EntrantsThatDoNotFitMoveToTheNextRound)
{
    CUP_STAGE_WORLD world;
    CUP_SETTINGS *settings =
        CUP_STAGE_WORLD::make_settings({{1, 3, cup_draw_flags::fixed}, {1, 0, cup_draw_flags::fixed}});
    auto stage = world.make_stage(3, settings);
    EXPECT_EQ(settings->get_round(1)->new_entrants, 1);
    EXPECT_EQ(settings->get_round(1)->first_entrant, 2);
    EXPECT_EQ(drawn_entries(*stage, 1), (std::vector<int16_t>{2}));
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

// Round 1 asks for four entrants from entry 2 on, that is 2 to 5, while the stage has four teams,
// 0 to 3. The bad link and the surplus entrants are each reported once, and the tree is still
// built.
TEST(CupStageTree, MendsLinksThatLeadBackAndEntrantsBeyondTheTeams)
{
    CUP_STAGE_WORLD world;
    world.comp->set_short_name("Brisk Cup");
    // The second round's winners would go back to the first: the tree takes it as none.
    CUP_SETTINGS *settings =
        CUP_STAGE_WORLD::make_settings({{1, 2, cup_draw_flags::fixed}, {2, 4, cup_draw_flags::fixed, 0}});
    auto stage = world.make_stage(4, settings);
    EXPECT_EQ(settings->get_round(1)->next_round_winner, 255);
    EXPECT_EQ(count_captured_reports("A round's next round does not lie after it: Brisk Cup"), 1);
    // Entrants 2 and 3 have slots; 4 and 5 lie beyond the teams and are not placed.
    EXPECT_EQ(count_captured_reports("More new entrants than teams: Brisk Cup"), 1);
    auto placed = drawn_entries(*stage, 1);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int16_t>{2, 3}));
    // The count of 3 is made up of entries 0 and 1 from the undecided first-round tie and the one
    // entrant already placed in this tie.
    CUP_ENTRY_LIST reachable;
    // The first round's two teams can still reach the tie through its winner.
    EXPECT_EQ(stage->collect_tie_teams(*stage->get_tie(1, 0), -1, reachable), 3);
}

TEST(CupStageTree, HostGroundPutsItsTeamAtHome)
{
    CUP_STAGE_WORLD world;
    STADIUM ground;
    world.teams[1]->set_stadium(&ground);
    world.comp->host_ground = &ground;
    // The fixed order with side_0_first would leave team 0 at side 0; the host ground overrides
    // that for the team that plays there.
    auto stage = world.make_stage(
        2, CUP_STAGE_WORLD::make_settings({{1, 2, cup_draw_flags::fixed | cup_draw_flags::side_0_first}}));
    EXPECT_EQ(side_of(*stage, 0, 0, 0).team, 1);
    EXPECT_EQ(side_of(*stage, 0, 0, 1).team, 0);
    // The ground is destroyed before the world, locals going in reverse order, so the team must
    // let go of it here.
    world.teams[1]->set_stadium(nullptr);
}

// ---- set-up, states and postponements

TEST(CupStageSetup, FillsMissingFateCodesDrawsOnceAndReleases)
{
    CUP_STAGE_WORLD world;
    // The stage gets next_settings from the competition during add_stage. They carry no place
    // codes, so set-up has to work them out, and a second copy filled by set_round_fate_codes
    // gives the values to expect.
    world.comp->next_settings = CUP_STAGE_WORLD::make_settings({{2, 4}, {1, 0}});
    std::unique_ptr<CUP_SETTINGS> expected(CUP_STAGE_WORLD::make_settings({{2, 4}, {1, 0}}));
    expected->set_round_fate_codes(0, 0);
    ARRAY<TEAM *, int16_t> list;
    for (int32_t i = 0; i < 4; ++i)
        list.add(world.teams[i]);
    auto *stage = new CUP_STAGE(0, list, nullptr, false);
    ASSERT_TRUE(world.comp->add_stage(stage, true));
    CUP_SETTINGS *settings = stage->get_cup_settings();
    ASSERT_TRUE(settings);
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t side : {cup_sides::winner, cup_sides::loser}) {
            const CUP_PLACE_CODES &got = settings->get_round(r)->get_place_codes(side);
            const CUP_PLACE_CODES &want = expected->get_round(r)->get_place_codes(side);
            EXPECT_EQ(got.current, want.current) << r << " " << side;
            EXPECT_EQ(got.best, want.best) << r << " " << side;
            EXPECT_EQ(got.worst, want.worst) << r << " " << side;
        }
    // The draw date has come: the first round is drawn and released at set-up, the second
    // is drawn around the undecided ties that feed it.
    EXPECT_EQ(settings->get_round(0)->state, 12);
    // In these tests a round's state reads 1 before its draw, 9 after a postponed one, 10 once
    // drawn and 12 once released.
    EXPECT_EQ(settings->get_round(1)->state, 12);
    // One call for each round drawn. The count does not move on the next daily_step, which shows
    // that a drawn round is not drawn again.
    EXPECT_EQ(world.comp->entrant_calls, 2);
    stage->daily_step();
    EXPECT_EQ(world.comp->entrant_calls, 2);
    EXPECT_EQ(stage->get_round_count(true), 2);
    for (int32_t t = 0; t < 2; ++t)
        EXPECT_EQ(stage->get_tie(0, t)->fixture_state, 2);
}

TEST(CupStageSetup, MissingTeamPostponesTheDrawADayAtATime)
{
    CUP_STAGE_WORLD world;
    auto stage = world.make_stage(4, CUP_STAGE_WORLD::make_settings({{2, 4}}));
    stage->get_entry(3)->team = nullptr;
    CUP_ROUND *round = stage->get_round(0);
    const uint8_t slot = round->draw_date.get_slot();
    stage->daily_step();
    EXPECT_EQ(round->state, 1 | 8);
    EXPECT_EQ(round->draw_date.get_day_of_month(), 2);
    EXPECT_EQ(round->draw_date.get_slot(), slot);
    // Tomorrow's draw waits for tomorrow.
    stage->daily_step();
    EXPECT_EQ(round->draw_date.get_day_of_month(), 2);
    stage->get_entry(3)->team = world.teams[3];
    // The postponement set the draw for the 2nd, so the world's date has to move on a day before
    // daily_step tries again.
    QV_DATE tomorrow = world.database.get_current_date().add_days(1);
    world.database.set_current_date(tomorrow);
    stage->daily_step();
    EXPECT_EQ(round->state, 12);
    auto placed = drawn_entries(*stage, 0);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int16_t>{0, 1, 2, 3}));
}

TEST(CupStageSetup, UndecidedTieWithAnEmptySlotBehindItPostpones)
{
    CUP_STAGE_WORLD world;
    // Round 1 gets the winner of round 0 and three new entrants; round 0's second slot is
    // still empty, so round 1 cannot be drawn.
    auto stage = world.make_stage(5, CUP_STAGE_WORLD::make_settings({{1, 2}, {2, 3, 0, 255}}));
    stage->get_entry(1)->team = nullptr;
    stage->draw_round(1);
    EXPECT_EQ(stage->get_round(1)->state, 1 | 8);
    stage->get_entry(1)->team = world.teams[1];
    // The failed attempt moved round 1's draw date on a day. Taking round 0's date makes it due
    // again without moving the world's date.
    stage->get_round(1)->draw_date = stage->get_round(0)->draw_date;
    stage->draw_round(1);
    // draw_round alone leaves the round drawn, at 10; daily_step goes on to release it, which
    // gives 12.
    EXPECT_EQ(stage->get_round(1)->state, 10);
    // The undecided side keeps its place; the two drawn teams are spread around it.
    int32_t undecided = 0;
    // The two ties have four sides, for three entrants and one undecided side, which has no entry
    // yet and keeps the source round it waits for.
    for (int32_t t = 0; t < 2; ++t)
        for (const CUP_TIE_SIDE &side : stage->get_tie(1, t)->sides)
            if (side.team < 0) {
                ++undecided;
                EXPECT_EQ(side.source_round, 0);
            }
    EXPECT_EQ(undecided, 1);
    auto placed = drawn_entries(*stage, 1);
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<int16_t>{2, 3, 4}));
}

// ---- draws

TEST(CupStageDraw, SeededDrawPutsOneSeedInEveryTie)
{
    for (int32_t run = 0; run < 10; ++run) {
        CUP_STAGE_WORLD world;
        // Two bytes for each entry, the level first and the order key second. Entries 8 to 15 get
        // level 1 and entries 0 to 7 stay at 0, so the two halves are the two seed groups, and a
        // side below 8 is one of the first.
        uint8_t levels[32] = {};
        for (int32_t i = 8; i < 16; ++i)
            levels[2 * i] = 1;
        auto stage =
            world.make_stage(16, CUP_STAGE_WORLD::make_settings({{8, 16, cup_draw_flags::seeded}}), levels);
        stage->draw_round(0);
        for (int32_t t = 0; t < 8; ++t) {
            const int32_t seeds = (side_of(*stage, 0, t, 0).team < 8) + (side_of(*stage, 0, t, 1).team < 8);
            EXPECT_EQ(seeds, 1) << "tie " << t;
        }
    }
}

// Counts the ties whose teams differ in nation. With four teams of each nation all four ties can
// mix. With six and two, the two teams of the smaller nation each meet one of the larger, and the
// four left over can only meet each other, in two ties.
TEST(CupStageDraw, SeparationKeepsANationApartWhilePossible)
{
    const struct
    {
        bool unbalanced;
        int32_t least_mixed;
    } cases[] = {
        // Four of each nation: every tie mixes them.
        {false, 4},
        // Six of one and two of the other: two ties mix, two cannot.
        {true, 2},
    };
    for (const auto &c : cases)
        for (int32_t run = 0; run < 10; ++run) {
            CUP_STAGE_WORLD world;
            if (c.unbalanced) {
                // Teams 1 and 3 are moved to the first nation.
                world.clubs[1]->set_nation(world.nations[0]);
                world.clubs[3]->set_nation(world.nations[0]);
            }
            auto stage = world.make_stage(
                8, CUP_STAGE_WORLD::make_settings({{4, 8, cup_draw_flags::separate_nations}}));
            stage->draw_round(0);
            int32_t mixed = 0;
            for (int32_t t = 0; t < 4; ++t) {
                const CUP_TIE &tie = *stage->get_tie(0, t);
                ASSERT_GE(tie.sides[0].team, 0);
                ASSERT_GE(tie.sides[1].team, 0);
                mixed += world.teams[tie.sides[0].team]->get_nation() !=
                         world.teams[tie.sides[1].team]->get_nation();
            }
            EXPECT_EQ(mixed, c.least_mixed);
        }
}

// Teams are grouped by reputation divided by 1000: entries 0, 1, 4 and 5 fall under 1 and entries
// 2, 3, 6 and 7 under 5. The level bytes would group 0 to 3 against 4 to 7, so a draw that used
// them could put two low teams together.
TEST(CupStageDraw, ReputationSeedsByThousands)
{
    for (int32_t run = 0; run < 10; ++run) {
        CUP_STAGE_WORLD world;
        // Level bytes that would pair the sides differently from the reputations.
        uint8_t levels[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0};
        const int16_t reputations[8] = {1000, 1500, 5000, 5900, 1200, 1900, 5100, 5500};
        for (int32_t i = 0; i < 8; ++i)
            world.teams[i]->set_reputation(reputations[i]);
        auto stage = world.make_stage(
            8, CUP_STAGE_WORLD::make_settings({{4, 8, cup_draw_flags::seed_by_reputation}}), levels);
        stage->draw_round(0);
        for (int32_t t = 0; t < 4; ++t) {
            const int32_t low = (world.teams[side_of(*stage, 0, t, 0).team]->get_reputation() < 2000) +
                                (world.teams[side_of(*stage, 0, t, 1).team]->get_reputation() < 2000);
            EXPECT_EQ(low, 1) << "tie " << t;
        }
    }
}

TEST(CupStageDraw, OpenDrawPlacesEveryTeamOnce)
{
    for (int32_t run = 0; run < 10; ++run) {
        CUP_STAGE_WORLD world;
        auto stage = world.make_stage(16, CUP_STAGE_WORLD::make_settings({{8, 16}}));
        stage->draw_round(0);
        auto placed = drawn_entries(*stage, 0);
        std::sort(placed.begin(), placed.end());
        std::vector<int16_t> all(16);
        for (int16_t i = 0; i < 16; ++i)
            all[i] = i;
        EXPECT_EQ(placed, all);
        EXPECT_EQ(stage->get_round(0)->state, 10);
    }
}

// ---- home sides

TEST(CupStageHome, OrderTieSidesFollowsTheRoundsHomeRule)
{
    CUP_STAGE_WORLD world;
    CUP_COMP top(601, comp_types::top_league, 0);
    CUP_COMP second(602, comp_types::lower_league, 1);
    // A switched-off league counts as below a running one: against the second league its team is
    // the one put at home, as is a team with no league against the top one.
    CUP_COMP switched_off(603, comp_types::top_league, 0);
    switched_off.set_start_day(ACTUAL_COMP::switched_off);
    // The home values go to entry 0 at side 0, the away values to entry 1; exchanged says whether
    // order_tie_sides swaps them. In the first row side 0 plays in the higher league, so the
    // lower-league side is moved home. Between teams of the same league the combined rule puts the
    // higher reputation at home, 200 before 100, but the league comes first: 9000 does not keep a
    // top-league side at home against the second league.
    const struct
    {
        uint16_t flags;
        ACTUAL_COMP *home_league;
        ACTUAL_COMP *away_league;
        int16_t home_reputation;
        int16_t away_reputation;
        int8_t home_level;
        int8_t away_level;
        bool unknown_away;
        bool exchanged;
    } cases[] = {
        {cup_draw_flags::lower_league_at_home, &top, &second, 0, 0, 0, 0, false, true},
        {cup_draw_flags::lower_league_at_home, &second, &top, 0, 0, 0, 0, false, false},
        {cup_draw_flags::lower_league_at_home, &second, &switched_off, 0, 0, 0, 0, false, true},
        {cup_draw_flags::lower_league_at_home, &top, nullptr, 0, 0, 0, 0, false, true},
        {cup_draw_flags::lower_league_or_reputation_at_home, &top, &top, 100, 200, 0, 0, false, true},
        {cup_draw_flags::lower_league_or_reputation_at_home, &top, &top, 200, 100, 0, 0, false, false},
        {cup_draw_flags::lower_league_or_reputation_at_home, &top, &second, 9000, 100, 0, 0, false, true},
        {cup_draw_flags::higher_level_at_home, &top, &top, 0, 0, 1, 3, false, true},
        {cup_draw_flags::higher_level_at_home, &top, &top, 0, 0, 3, 1, false, false},
        {cup_draw_flags::lower_level_at_home, &top, &top, 0, 0, 3, 1, false, true},
        {cup_draw_flags::lower_level_at_home, &top, &top, 0, 0, 1, 3, false, false},
        {cup_draw_flags::side_0_first | cup_draw_flags::lower_league_at_home, &top, &second, 0, 0, 0, 0,
         false, false},
        {cup_draw_flags::lower_league_at_home, &top, &second, 0, 0, 0, 0, true, false},
        {0, &top, &second, 0, 0, 0, 0, false, false},
    };
    int32_t n = 0;
    for (const auto &c : cases) {
        // The round has a tie but no entrants, so the tree places nobody and the sides can be
        // written by hand below.
        auto stage = world.make_stage(2, CUP_STAGE_WORLD::make_settings({{1, 0, c.flags}}));
        world.teams[0]->set_division(c.home_league);
        world.teams[1]->set_division(c.away_league);
        world.teams[0]->set_reputation(c.home_reputation);
        world.teams[1]->set_reputation(c.away_reputation);
        stage->get_entry(0)->level = c.home_level;
        stage->get_entry(1)->level = c.away_level;
        if (c.unknown_away)
            stage->get_entry(1)->team = nullptr;
        CUP_TIE &tie = *stage->get_tie(0, 0);
        // The fields are entry, source round, source tie and carried value. An exchange brings
        // entry 1 and source tie 5 to side 0, while the 7 stays there.
        tie.sides[0] = {0, 255, -1, 7};
        tie.sides[1] = {1, 3, 5, 9};
        stage->order_tie_sides(0, 0);
        EXPECT_EQ(tie.sides[0].team, c.exchanged ? 1 : 0) << "case " << n;
        EXPECT_EQ(tie.sides[0].source_tie, c.exchanged ? 5 : -1) << "case " << n;
        // The carried values stay with the places.
        EXPECT_EQ(tie.sides[0].carried, 7) << "case " << n;
        ++n;
    }
    // The leagues are locals that end before the world does, so the teams must not keep pointing
    // to them.
    world.teams[0]->set_division(nullptr);
    world.teams[1]->set_division(nullptr);
}

// ---- prizes, slots and team histories

TEST(CupStagePrize, DefaultFinalPrizeFollowsTheReputation)
{
    // The level times 500 picks the step: 16 gives 8000 and a prize of 1000000, 12 gives 6000 and
    // 500000, 8 gives 4000 and 100000. Levels 7 and 4 share 30000, so one step falls between 3500
    // and 4000 and another between 1500 and 2000. A cup with two stages, or a super cup, gets no
    // default and keeps -1.
    const struct
    {
        // Times 500, the reputation the prize is set by.
        int16_t reputation_level;
        uint8_t type;
        int8_t stages;
        int32_t prize;
    } cases[] = {
        {16, comp_types::national_cup, 1, 1000000}, {12, comp_types::national_cup, 1, 500000},
        {8, comp_types::national_cup, 1, 100000},   {7, comp_types::national_cup, 1, 30000},
        {4, comp_types::national_cup, 1, 30000},    {3, comp_types::national_cup, 1, 10000},
        {16, comp_types::national_cup, 2, -1},      {16, comp_types::super_cup, 1, -1},
    };
    for (const auto &c : cases) {
        CUP_STAGE_WORLD world;
        CUP_COMP comp(700, c.type, 0);
        comp.set_reputation_level(c.reputation_level);
        comp.set_stage_count(c.stages);
        CUP_SETTINGS *settings = CUP_STAGE_WORLD::make_settings({{1, 2}, {1, 0}});
        settings->set_round_fate_codes(0, 0);
        auto stage = world.make_stage(2, settings);
        // Replaces the competition once the tree is built. The stage was created after comp, so it
        // is destroyed first and does not outlive it.
        stage->set_comp(&comp);
        stage->set_default_final_prize();
        EXPECT_EQ(settings->get_round(1)->winner_prize, c.prize) << c.reputation_level << " " << int(c.type);
        EXPECT_EQ(settings->get_round(0)->winner_prize, -1);
    }
}

TEST(CupStageTeams, SlotsPositionsAndHistories)
{
    CUP_STAGE_WORLD world;
    CUP_SETTINGS *settings =
        CUP_STAGE_WORLD::make_settings({{2, 4, cup_draw_flags::fixed}, {1, 0, cup_draw_flags::fixed}});
    settings->set_round_fate_codes(0, 0);
    settings->get_round(1)->stage_name = nullptr;
    auto stage = world.make_stage(4, settings);

    stage->get_entry(2)->team = nullptr;
    // With slot -1 the team goes to the first entry without a team, here 2, or to a new entry at
    // the end, here 4. A given slot is overwritten, even though the same team already stands in
    // entry 4.
    EXPECT_EQ(stage->add_team(world.teams[9], -1), 2);
    EXPECT_EQ(stage->add_team(world.teams[10], -1), 4);
    EXPECT_EQ(stage->add_team(world.teams[10], 1), 1);
    EXPECT_EQ(stage->get_entry(1)->team, world.teams[10]);

    int16_t count = 0;
    STAGE_POSITION_DESCRIPTION description;
    // Two rounds describe three positions: the winner, the beaten finalist and the two losers of
    // the first round. The number is rounds plus one, which is also why the stage without rounds
    // at the end gives 1. Position 3 has no description, and the count pointer may be null.
    ASSERT_TRUE(stage->get_position_description(0, &description, &count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(description.count, 1);
    EXPECT_EQ(description.code, 1);
    ASSERT_TRUE(stage->get_position_description(1, &description, nullptr));
    EXPECT_EQ(description.count, 1);
    ASSERT_TRUE(stage->get_position_description(2, &description, nullptr));
    EXPECT_EQ(description.count, 2);
    EXPECT_FALSE(stage->get_position_description(3, &description, nullptr));

    // Entry 0 went out in the first round (its losers' code), entry 3 won the final.
    const uint8_t first_round_out = settings->get_round(0)->get_place_codes(cup_sides::loser).current;
    stage->get_entry(0)->final_place = first_round_out;
    stage->get_entry(3)->final_place = 0;
    CUP_TIE &final = *stage->get_tie(1, 0);
    final.sides[0].team = 3;
    // Starts at a value not expected below, so the first check shows it was written: 1 for a team
    // that went out in the round found, 0 for the cup's winner, 2 for a team with no final place
    // yet.
    uint8_t code = 9;
    EXPECT_EQ(stage->find_last_round_of_team(world.teams[0], code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(stage->find_last_round_of_team(world.teams[3], code), 1);
    EXPECT_EQ(code, 0);
    stage->get_entry(3)->final_place = 255;
    EXPECT_EQ(stage->find_last_round_of_team(world.teams[3], code), 1);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(stage->find_last_round_of_team(world.teams[12], code), -1);
    EXPECT_EQ(stage->find_round_of_place(first_round_out), 0);
    EXPECT_EQ(stage->find_round_of_place(255), -1);

    // Without rounds a description names no round.
    CUP_STAGE empty(0, ARRAY<TEAM *, int16_t>(), nullptr, false);
    EXPECT_FALSE(empty.get_position_description(0, &description, &count));
    EXPECT_EQ(count, 1);
}

// Entries are sorted by the order key, the second byte of each pair: 3, 1, 5, 2, 4 becomes 1 to 5.
// With alternate set, the highest and the lowest left are taken in turn: 5, 1, 4, 2, 3.
TEST(CupStageTeams, OrderKeysSortTheEntriesAndLevelsComeFromTheLeague)
{
    CUP_STAGE_WORLD world;
    ARRAY<TEAM *, int16_t> list;
    for (int32_t i = 0; i < 5; ++i)
        list.add(world.teams[i]);
    const uint8_t levels[10] = {0, 3, 0, 1, 0, 5, 0, 2, 0, 4};
    const struct
    {
        bool alternate;
        std::vector<int8_t> keys;
    } cases[] = {{false, {1, 2, 3, 4, 5}}, {true, {5, 1, 4, 2, 3}}};
    for (const auto &c : cases) {
        CUP_STAGE stage(0, list, levels, c.alternate);
        std::vector<int8_t> keys;
        for (int32_t i = 0; i < stage.get_entry_count(); ++i)
            keys.push_back(stage.get_entry(i)->order_key);
        EXPECT_EQ(keys, c.keys) << c.alternate;
    }
    CUP_COMP league(800, comp_types::lower_league, 2);
    world.teams[0]->set_division(&league);
    // Filled with 9 to show which bytes are written: the level goes into the first byte of a pair,
    // and filled[1] keeps its 9. A team without a league gets level 20.
    uint8_t filled[4] = {9, 9, 9, 9};
    ARRAY<TEAM *, int16_t> two;
    two.add(world.teams[0]);
    two.add(world.teams[1]);
    fill_cup_team_levels(two, filled);
    EXPECT_EQ(filled[0], 2);
    EXPECT_EQ(filled[2], 20);
    EXPECT_EQ(filled[1], 9);
    world.teams[0]->set_division(nullptr);
}

// ---- tie fixtures

namespace {

// Adds what cup ties need to the schedule fixture: names for the two legs and home grounds for
// four teams. make_cup builds the stage step by step, and home_fixtures reads back from the
// calendar what create_tie_fixtures put there.
class CupStageFixtures : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        // Ids 3 and 4 are the names of the first and second leg, which the fixtures carry as their
        // third stage name.
        for (int32_t id : {3, 4})
            world->database.get_table(table_ids::stage_names)
                ->add_record(new STAGE_NAME(RAW_STRING("Leg"), id));
        for (int32_t i = 0; i < 4; ++i)
            world->teams[i]->set_stadium(world->grounds[i % 2]);
    }

    // One round of two ties, fixed sides: teams 2 and 3 meet in tie 0, 0 and 1 in tie 1.
    std::unique_ptr<CUP_STAGE> make_cup(uint8_t legs)
    {
        // Equal order keys, the zero second bytes below, keep the list's order, so entry 0 is team
        // 2 and entry 3 is team 1.
        ARRAY<TEAM *, int16_t> list;
        for (int32_t i : {2, 3, 0, 1})
            list.add(world->teams[i]);
        const uint8_t levels[8] = {4, 0, 6, 0, 1, 0, 2, 0};
        auto stage = std::make_unique<CUP_STAGE>(3, list, levels, false);
        stage->set_comp(world->comps[1]);
        auto *settings =
            CUP_STAGE_WORLD::make_settings({{2, 4, cup_draw_flags::fixed | cup_draw_flags::side_0_first}});
        settings->set_stage_name_record(world->stage_names[0]);
        CUP_ROUND *round = settings->get_round(0);
        round->stage_name = world->stage_names[1];
        round->match_date.set_date_and_time(1500, 20, 3, 2001, 0);
        round->first_match_rules = 0x10;
        round->tie_rule = 1;
        round->replays = 1;
        round->fixture_kind = 3;
        round->substitution_rule = 2;
        round->broadcast_code = 5;
        round->legs = legs;
        round->days_between_legs = 7;
        round->second_leg_kick_off = 1930;
        round->venue_code = venue_codes::home_ground;
        // Tie 0 is played two days later in the evening, at no set ground.
        round->add_offset_date(2, 2000, venue_codes::none);
        stage->set_cup_settings(settings);
        stage->create_fixture_tree();
        return stage;
    }

    // The cup's fixtures with that home side, in date order.
    std::vector<FIXTURE> home_fixtures(const TEAM *home)
    {
        QV_DATE from;
        from.assign_short_date(QV_SHORT_DATE(0, 2001));
        QV_DATE to;
        to.assign_short_date(QV_SHORT_DATE(364, 2001));
        std::unique_ptr<FIXTURE_LIST> list(
            manager->collect_fixtures(from, to, true, world->comps[1], nullptr, false, -1, -1));
        std::vector<FIXTURE> found;
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            if (list->get(i)->home_team == home)
                found.push_back(*list->get(i));
        return found;
    }
};

} // namespace

TEST_F(CupStageFixtures, FirstMatchCarriesTheRoundAndTheSecondLegExchangesTheSides)
{
    auto stage = make_cup(2);
    stage->create_tie_fixtures(0, 0);
    stage->create_tie_fixtures(0, 1);
    TEAM *const *t = world->teams;
    const auto firsts = home_fixtures(t[2]);
    ASSERT_EQ(firsts.size(), 1u);
    const FIXTURE *first = &firsts[0];
    EXPECT_EQ(first->competition, world->comps[1]);
    EXPECT_EQ(first->season_year, world->comps[1]->get_season_year());
    EXPECT_EQ(first->first_stage_name, world->stage_names[0]);
    EXPECT_EQ(first->second_stage_name, world->stage_names[1]);
    ASSERT_TRUE(first->third_stage_name);
    EXPECT_EQ(first->third_stage_name->get_unique_id(), 3);
    EXPECT_EQ(first->stage_index, 3);
    EXPECT_EQ(first->group_index, 0);
    EXPECT_EQ(first->round_number, 0);
    EXPECT_EQ(first->match_rules, 0x10);
    // Bit 0x4 is added to the round's tie rule of 1 here; a single-leg tie without replays gets
    // the plain 1.
    EXPECT_EQ(first->tie_rule, 1 | 0x4);
    EXPECT_EQ(first->fixture_kind, 3);
    EXPECT_EQ(first->substitution_rule, 2);
    EXPECT_EQ(first->broadcast_code, 5);
    EXPECT_EQ(first->home_level, 4);
    EXPECT_EQ(first->away_level, 6);
    EXPECT_EQ(first->block_id, world->comps[1]->get_fixture_block_id());
    // The offset date: two days on at 20:00, and its venue code.
    EXPECT_EQ(first->date.get_day_of_month(), 22);
    EXPECT_EQ(first->date.get_time_code(), 2000);
    EXPECT_EQ(first->venue, nullptr);

    const auto seconds = home_fixtures(t[3]);
    ASSERT_EQ(seconds.size(), 1u);
    const FIXTURE *second = &seconds[0];
    EXPECT_EQ(second->away_team, t[2]);
    ASSERT_TRUE(second->third_stage_name);
    EXPECT_EQ(second->third_stage_name->get_unique_id(), 4);
    // Seven days after the moved first match, 22 + 7 = 29, and not after the round's own date of
    // the 20th. The kick-off is second_leg_kick_off, not the first match's time.
    EXPECT_EQ(second->date.get_day_of_month(), 29);
    EXPECT_EQ(second->date.get_time_code(), 1930);
    EXPECT_EQ(second->home_level, 6);
    EXPECT_EQ(second->away_level, 4);

    // Tie 1 has no offset: the round's date and the home side's ground.
    const auto others = home_fixtures(t[0]);
    ASSERT_EQ(others.size(), 1u);
    const FIXTURE *other = &others[0];
    EXPECT_EQ(other->date.get_day_of_month(), 20);
    EXPECT_EQ(other->date.get_time_code(), 1500);
    EXPECT_EQ(other->venue, world->grounds[0]);
}

TEST_F(CupStageFixtures, OneLegWithoutReplaysAndARefusedFirstMatch)
{
    auto stage = make_cup(1);
    stage->get_round(0)->replays = 0;
    stage->create_tie_fixtures(0, 1);
    const auto only = home_fixtures(world->teams[0]);
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].tie_rule, 1);
    EXPECT_EQ(only[0].third_stage_name, nullptr);
    EXPECT_TRUE(home_fixtures(world->teams[1]).empty());

    // Without a competition the calendar refuses the first match, and no second leg follows.
    auto orphan = make_cup(2);
    // Taken away after the tree is built, so only the creation of fixtures finds it missing. Had a
    // second leg been tried, there would be a second report.
    orphan->set_comp(nullptr);
    clear_captured_reports();
    orphan->create_tie_fixtures(0, 0);
    EXPECT_EQ(count_captured_reports("A fixture without a competition or a team was refused"), 1);
}

// ---- teams from leagues

TEST(CupStageLinks, LeagueFatesPlaceLinkedTeamsAndAddEntrants)
{
    CUP_STAGE_WORLD world;
    STAGE_NAME *league_name = new STAGE_NAME(RAW_STRING("Northern Division"), 77);
    world.database.get_table(table_ids::stage_names)->add_record(league_name);
    // A link names a slot, a league's stage name id and a position counted from 0, so position 1
    // is second place.
    CUP_SETTINGS *settings = CUP_STAGE_WORLD::make_settings({{2, 4, cup_draw_flags::fixed}});
    // Slot 1 waits for the league's second place, slot 2 for another league's, slot 3 for
    // the league's third.
    settings->add_team_link(CUP_TEAM_LEAGUE_LINK(1, 77, 1));
    settings->add_team_link(CUP_TEAM_LEAGUE_LINK(2, 78, 1));
    settings->add_team_link(CUP_TEAM_LEAGUE_LINK(3, 77, 2));
    ARRAY<TEAM *, int16_t> slots;
    for (int32_t i = 0; i < 4; ++i)
        slots.add(world.teams[i]);
    auto *cup = new CUP_STAGE(0, slots, nullptr, false);
    world.comp->next_settings = settings;
    // The cup has to be in the competition first, because the league's actions find it through
    // competition id 500 and stage 0. The slots are emptied after set-up, so the league finds them
    // free.
    ASSERT_TRUE(world.comp->add_stage(cup, true));
    for (int32_t i = 0; i < 4; ++i)
        cup->get_entry(i)->team = nullptr;

    ARRAY<TEAM *, int16_t> table;
    for (int32_t i = 10; i < 14; ++i)
        table.add(world.teams[i]);
    LEAGUE_STAGE league(0, table, nullptr);
    auto *league_settings = new LEAGUE_SETTINGS;
    league_settings->team_count = 4;
    league_settings->set_stage_name_record(league_name);
    // Position 1 goes into the slot linked to it, and position 3 enters as an added team. Position
    // 2 has no action, so slot 3 stays empty although a link waits for it.
    league_settings->add_insert_into_cup(1, 500, 0);
    league_settings->add_add_cup_team(3, 500, 0);
    league.set_table_settings(league_settings);
    for (int32_t position = 0; position < 4; ++position)
        league.apply_decided_fate(*league.find_table_row(world.teams[10 + position]), position, false, false);
    // The second place fills its linked slot and no other; the fourth is a new entrant in
    // the first free slot, with its statistics entry.
    EXPECT_EQ(cup->get_entry(0)->team, world.teams[13]);
    EXPECT_EQ(cup->get_entry(1)->team, world.teams[11]);
    EXPECT_EQ(cup->get_entry(2)->team, nullptr);
    EXPECT_EQ(cup->get_entry(3)->team, nullptr);
    ASSERT_TRUE(world.comp->get_comp_stats());
    EXPECT_TRUE(world.comp->get_comp_stats()->get_team_stats(world.teams[13], false));
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

// ---- the stream

TEST(CupStageStream, TiePinsItsBytesAndOlderFilesHoldNoWinningSide)
{
    // The layout adds up to 60 bytes: 2 x 6 for the sides, 2 x 4 for the destinations, 3 single
    // bytes, 6 x 6 for the results of three matches with two sides, and 1 for the winning side.
    // Shorts are written low byte first.
    CUP_TIE tie;
    tie.sides[0] = {3, 255, -1, 255};
    tie.sides[1] = {-1, 0, 2, 254};
    tie.winning_side = 1;
    tie.winner = {2, 1, 1};
    tie.extra_matches = 1;
    tie.fixture_state = 2;
    tie.second_leg = 1;
    tie.results[0][0] = {2, 1, -1, -1, 3, outcomes::won};
    BYTE_STREAM out;
    ASSERT_TRUE(tie.save(out));
    std::vector<uint8_t> expected = {0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // side 0
                                     0xFF, 0xFF, 0x00, 0x02, 0x00, 0xFE,  // side 1
                                     0x02, 0x01, 0x00, 0x01,              // winner's destination
                                     0xFF, 0xFF, 0xFF, 0x00,              // loser's destination
                                     0x01, 0x02, 0x01,                    // extra matches, state, second leg
                                     0x02, 0x01, 0xFF, 0xFF, 0x03, 0x01}; // match 1, side 0
    for (int32_t i = 0; i < 5; ++i)
        expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    expected.push_back(0x01); // winning side
    ASSERT_EQ(expected.size(), static_cast<size_t>(CUP_TIE::stream_bytes));
    EXPECT_EQ(out.bytes, expected);

    BYTE_STREAM again(1, expected);
    CUP_TIE read;
    ASSERT_TRUE(read.load(again, true));
    EXPECT_TRUE(read == tie);
    // The older form is the same without the last byte. read still holds winning side 1 from the
    // load above, so 255 shows that load resets it.
    expected.pop_back();
    BYTE_STREAM older(1, expected);
    ASSERT_TRUE(read.load(older, false));
    EXPECT_EQ(read.winning_side, 255);
    EXPECT_TRUE(older.at_end());
}

// Loads a stage whose first round is drawn and whose second is not, and saves it again to compare
// the bytes. The second half writes an older stream by hand, part by part in the order load reads
// it, so a change to the stage's layout must be followed there too.
TEST(CupStageStream, StageSavedBetweenDrawsLoadsEqual)
{
    CUP_STAGE_WORLD world;
    uint8_t levels[16] = {3, 1, 2, 2};
    auto stage = world.make_stage(8, CUP_STAGE_WORLD::make_settings({{4, 8}, {2, 0}, {1, 0}}), levels);
    stage->draw_round(0);
    stage->get_entry(5)->final_place = 3;
    stage->get_tie(0, 1)->winning_side = 0;
    BYTE_STREAM out;
    ASSERT_TRUE(stage->save(out));

    CUP_STAGE loaded(0, ARRAY<TEAM *, int16_t>(), nullptr, false);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    EXPECT_TRUE(in.at_end());
    BYTE_STREAM rewritten;
    ASSERT_TRUE(loaded.save(rewritten));
    EXPECT_EQ(rewritten.bytes, out.bytes);
    EXPECT_EQ(loaded.get_comp(), world.comp);
    ASSERT_EQ(loaded.get_entry_count(), 8);
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.get_entry(i)->team, stage->get_entry(i)->team);
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t t = 0; t < stage->get_round(r)->tie_count; ++t)
            EXPECT_TRUE(*loaded.get_tie(r, t) == *stage->get_tie(r, t)) << r << " " << t;
    // Loaded, not set up: the second round still waits for its draw.
    EXPECT_EQ(loaded.get_round(0)->state, 10);
    EXPECT_EQ(loaded.get_round(1)->state, 1);
    // Still the one call made by draw_round above; loading asks for no entrants.
    EXPECT_EQ(world.comp->entrant_calls, 1);

    // A file older than version 7 holds no winning sides.
    BYTE_STREAM settings_bytes;
    ASSERT_TRUE(stage->get_cup_settings()->save(settings_bytes));
    BYTE_STREAM older;
    older.write_char(1);
    // Version 6 settings hold no linked stage index before the action count and the name.
    std::vector<uint8_t> v6_settings = settings_bytes.bytes;
    // With no fate actions the stream ends in the linked index, the action count and a two-byte
    // name, which puts the linked index four from the end.
    v6_settings.erase(v6_settings.end() - 4);
    older.write_bytes(v6_settings.data(), static_cast<int32_t>(v6_settings.size()));
    older.write_short(8);
    for (int32_t i = 0; i < 8; ++i) {
        const CUP_TEAM_ENTRY &entry = *stage->get_entry(i);
        DATABASE::write_team_reference(entry.team, older, 0, false);
        older.write_char(static_cast<uint8_t>(entry.level));
        older.write_char(static_cast<uint8_t>(entry.order_key));
        older.write_char(entry.final_place);
    }
    older.write_char(1);
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t t = 0; t < stage->get_round(r)->tie_count; ++t) {
            BYTE_STREAM tie;
            stage->get_tie(r, t)->save(tie);
            older.write_bytes(tie.bytes.data(), static_cast<int32_t>(tie.bytes.size()) - 1);
        }
    older.write_char(0);
    // The qualified call writes just the base class's part; a plain save would dispatch to the
    // cup's own and write everything again.
    ASSERT_TRUE(static_cast<const STAGE &>(*stage).STAGE::save(older));
    set_comp_file_version(6);
    CUP_STAGE old_stage(0, ARRAY<TEAM *, int16_t>(), nullptr, false);
    older.position = 0;
    const bool read = old_stage.load(older);
    // Restored before the ASSERT, which would otherwise return from the test with version 6 still
    // set.
    set_comp_file_version(comp_file_versions::current);
    ASSERT_TRUE(read);
    EXPECT_TRUE(older.at_end());
    EXPECT_EQ(old_stage.get_tie(0, 1)->winning_side, 255);
    EXPECT_EQ(old_stage.get_tie(0, 1)->sides[0].team, stage->get_tie(0, 1)->sides[0].team);
}

// Each failing case changes one thing in a stream that otherwise loads, so a refusal has a single
// cause. A refused load leaves neither entries nor ties.
TEST(CupStageStream, DamagedEntriesAndLinksFailTheLoad)
{
    CUP_STAGE_WORLD world;
    struct PLAN
    {
        bool settings = true;
        int16_t entries = 2;
        int16_t tie_count = 1;
        CUP_TIE tie;
    };
    const auto bytes_of = [&](const PLAN &plan) {
        BYTE_STREAM out;
        // This flag says whether settings follow. The tie flag further down stays 1, so leaving
        // out the settings gives ties with no rounds to belong to.
        out.write_char(plan.settings ? 1 : 0);
        if (plan.settings) {
            std::unique_ptr<CUP_SETTINGS> settings(CUP_STAGE_WORLD::make_settings({{1, 2}}));
            settings->get_round(0)->tie_count = plan.tie_count;
            settings->save(out);
        }
        out.write_short(plan.entries);
        for (int32_t i = 0; i < plan.entries; ++i) {
            DATABASE::write_team_reference(world.teams[i], out, 0, false);
            for (int32_t b = 0; b < 3; ++b)
                out.write_char(0);
        }
        out.write_char(1);
        for (int32_t t = 0; t < plan.tie_count; ++t)
            plan.tie.save(out);
        out.write_char(0);
        out.write_short(-1);
        for (int32_t b = 0; b < 3; ++b)
            out.write_char(0);
        return out.bytes;
    };
    PLAN good;
    // Entry 1 is the last of two, so the sound case sits on the edge that entry 2 goes past. The
    // other edge is -1, for no entry, and -2 goes past that.
    good.tie.sides[0].team = 1;
    const auto with = [&](const std::function<void(PLAN &)> &change) {
        PLAN plan = good;
        change(plan);
        return plan;
    };
    // Rounds are numbered from 0 and there is one, so a destination in round 1 is already too far.
    // A source round has to be lower than the tie's own, so a tie in round 0 cannot name round 0.
    const struct
    {
        const char *what;
        PLAN plan;
        bool loads;
    } cases[] = {
        {"sound", good, true},
        {"ties without settings", with([](PLAN &p) { p.settings = false; }), false},
        {"negative entry count", with([](PLAN &p) { p.entries = -1; }), false},
        {"negative tie count", with([](PLAN &p) { p.tie_count = -1; }), false},
        {"entry beyond the entries", with([](PLAN &p) { p.tie.sides[1].team = 2; }), false},
        {"entry below none", with([](PLAN &p) { p.tie.sides[1].team = -2; }), false},
        {"source round not before its round", with([](PLAN &p) { p.tie.sides[1].source_round = 0; }), false},
        {"winner beyond the rounds", with([](PLAN &p) { p.tie.winner.round = 1; }), false},
        {"loser beyond the rounds", with([](PLAN &p) { p.tie.loser.round = 7; }), false},
    };
    for (const auto &c : cases) {
        CUP_STAGE stage(0, ARRAY<TEAM *, int16_t>(), nullptr, false);
        BYTE_STREAM in(1, bytes_of(c.plan));
        EXPECT_EQ(stage.load(in), c.loads) << c.what;
        if (!c.loads) {
            EXPECT_EQ(stage.get_entry_count(), 0) << c.what;
            EXPECT_FALSE(stage.has_ties()) << c.what;
        }
    }
}

// ---- rule sets

namespace {

// Gives the group three rule sets, with indexes 0 to 2, in a newly allocated object.
RULE_GROUP_SETTINGS *cru_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_fixture_rule_sets(3);
    return settings;
}

// Has nothing to fill in, as the test compares the sets by address and not by content.
void cru_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules) {}

// The casts drop the function signatures, so a function here must keep exactly the signature its
// caller converts back to. The table's length, 2, is passed by hand when it is registered and must
// follow any new entry.
const DYNLIB::ENTRY_POINT cru_entry_points[] = {
    {"cru_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(cru_get_settings)},
    {"cru_setup_fixture_rules", reinterpret_cast<DYNLIB::FUNCTION>(cru_setup_fixture_rules)},
};

} // namespace

TEST(CupStageRules, FixtureTakesItsCupRoundsOrLeaguesRuleSet)
{
    // The order matters: the table is registered before the group binds its entry points, and the
    // sets are made after binding, as their number comes from cru_get_settings.
    DYNLIB::register_table({"CRU", cru_entry_points, 2});
    NATION nation;
    nation.three_letter_code = RAW_STRING("CRU");
    RULE_GROUP group(rule_group_kinds::nation, &nation, nullptr);
    group.bind_entry_points();
    group.create_fixture_rules();
    const RULE_GROUP_SETTINGS *sets = group.get_settings();
    ASSERT_TRUE(sets);

    CUP_STAGE_WORLD world;
    world.comp->set_rule_group(&group);
    CUP_SETTINGS *settings = CUP_STAGE_WORLD::make_settings({{1, 2}, {1, 0}});
    settings->get_round(0)->fixture_rules_index = 2;
    world.comp->next_settings = settings;
    ARRAY<TEAM *, int16_t> two;
    two.add(world.teams[0]);
    two.add(world.teams[1]);
    // Fixtures name a stage by index, so the order of the add_stage calls counts: the cup becomes
    // stage 0 and the league stage 1. The cup takes its settings from next_settings while it is
    // added.
    ASSERT_TRUE(world.comp->add_stage(new CUP_STAGE(0, two, nullptr, false), true));
    auto *league = new LEAGUE_STAGE(1, two, nullptr);
    auto *league_settings = new LEAGUE_SETTINGS;
    league_settings->team_count = 2;
    league_settings->fixture_rules_index = 1;
    league->set_table_settings(league_settings);
    ASSERT_TRUE(world.comp->add_stage(league, true));

    const struct
    {
        bool with_comp;
        uint8_t stage;
        uint8_t round;
        int32_t set;
    } cases[] = {
        {true, 0, 0, 2},  // the round's own set
        {true, 0, 1, 0},  // 255: the competition's own
        {true, 0, 2, -1}, // past the last round
        {true, 1, 5, 1},  // the league's set, whatever the round
        {true, 2, 0, -1}, // no such stage
        {false, 0, 0, -1},
    };
    for (const auto &c : cases) {
        FIXTURE fixture;
        fixture.competition = c.with_comp ? world.comp : nullptr;
        fixture.stage_index = c.stage;
        fixture.round_number = c.round;
        EXPECT_EQ(fixture.get_fixture_rules(), c.set < 0 ? nullptr : sets->get_fixture_rules(c.set))
            << int(c.stage) << " " << int(c.round);
    }
    world.comp->set_rule_group(nullptr);
}
