/*
 * Drives competitions through their season life: choosing the season year, paying television and
 * merit money, deciding when the stages are done, closing, resetting and rolling into the next
 * year. The CompSeason tests call competitions made on the stack directly. The CompSeasonCycle
 * tests start a game and move its date with tick, so that starts and the yearly roll come from the
 * rule group. Order matters there: settings in tst are made before start_game, and the league's
 * stage has to finish before the roll can start another season.
 */
#include "season_world.h"

#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team_container.h"
#include "managers/finance/finance_manager.h"
#include "managers/transfers/transfer_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using season_world::tst;

class CompSeason : public SEASON_FIXTURE
{
};

class CompSeasonCycle : public SEASON_FIXTURE
{
protected:
    // Stamps the result with the database's current date, so the day has to be set before this is
    // called.
    RESULT result_for(ACTUAL_COMP *comp, uint8_t stage_index)
    {
        RESULT result;
        result.competition = comp;
        result.stage_index = stage_index;
        result.date.assign_short_date(QV_SHORT_DATE(database->get_current_date()));
        return result;
    }
};

// A competition held every few years, or never.
class CYCLE_COMP : public TEST_COMP
{
public:
    CYCLE_COMP(int8_t years, uint16_t base, bool held) : held(held)
    {
        set_season_cycle(years, base);
        // The window crosses the turn of the year, from month 5 at offset 0 to month 4 at offset
        // 1.
        window_start_month = 5;
        window_start_year_offset = 0;
        window_end_month = 4;
        window_end_year_offset = 1;
    }
    bool is_held_this_season() const override { return held; }
    bool held;
};

// A finals tournament whose stage settings give no dates.
class UNDATED_FINALS : public TEST_COMP
{
public:
    UNDATED_FINALS() : TEST_COMP(7, comp_types::world_finals, -1) {}
    void create_first_stages(bool start) override
    {
        set_stage_count(1);
        add_stage(new FINISHING_STAGE(1, stage_types::cup), true);
    }
};

} // namespace

TEST_F(CompSeason, SeasonYearFollowsTheCycleAndEndsWhenNoSeasonIsHeld)
{
    set_today(QV_SHORT_DATE(100, 2003), 0);
    CYCLE_COMP every_four(4, 2002, true);
    every_four.set_season_year(QV_SHORT_DATE(100, 2003));
    // The cycle gives 2002, 2006, 2010; 2003 falls between the first two, so the next one is
    // taken.
    EXPECT_EQ(every_four.get_season_year(), 2006);

    CYCLE_COMP every_year(1, 1999, true);
    every_year.set_season_year(QV_SHORT_DATE(100, 2003));
    EXPECT_EQ(every_year.get_season_year(), 2003);

    // A cycle below one year counts as one; a class never held gives up with a warning.
    CYCLE_COMP no_cycle(0, 2002, true);
    // Stepping by one year from 2002 reaches 2003; a step left at 0 would never get past 2002.
    no_cycle.set_season_year(QV_SHORT_DATE(100, 2003));
    EXPECT_EQ(no_cycle.get_season_year(), 2003);
    CYCLE_COMP never(1, 1999, false);
    never.set_long_name(RAW_STRING("Phantom Trophy"));
    never.set_season_year(QV_SHORT_DATE(100, 2003));
    // The count of one also shows that the search ends: it does not report again for each year it
    // tried.
    EXPECT_EQ(count_captured_reports("ACTUAL_COMP::set_season_year - No season could be found for Phantom Trophy"), 1);
}

TEST_F(CompSeason, TelevisionAndMeritMoneyByReputation)
{
    const struct
    {
        uint8_t type;
        int8_t level;
        // Times 500, the reputation the amounts are set by.
        int16_t reputation_level;
        // Among these rows television money goes to the top league alone: at level 18 it gets
        // 6,000,000, the lower league and the cup nothing.
        int32_t tv;
        // A share per place, counted from the bottom with one's own place included. Of 20 teams,
        // position 0 gets 20 shares and position 19 gets one: at 80,000 a share, 1,600,000 and
        // 80,000.
        int32_t champion, last;
    } cases[] = {
        {comp_types::top_league, 0, 18, 6000000, 20 * 200000, 200000},
        {comp_types::top_league, 0, 17, 3000000, 20 * 200000, 200000},
        {comp_types::top_league, 0, 15, 3000000, 20 * 80000, 80000},
        {comp_types::top_league, 0, 12, 1000000, 1600000, 80000},
        {comp_types::top_league, 0, 9, 0, 20 * 30000, 30000},
        {comp_types::top_league, 0, 5, 0, 0, 0},
        {comp_types::lower_league, 1, 18, 0, 20 * 200000, 200000},
        {comp_types::national_cup, 0, 18, 0, 0, 0},
    };
    for (const auto &c : cases) {
        TEST_COMP comp(1, c.type, c.level);
        comp.set_reputation_level(c.reputation_level);
        comp.set_nation(nation[1]);
        EXPECT_EQ(comp.get_tv_money(nullptr), c.tv) << c.reputation_level << " " << int(c.type);
        EXPECT_EQ(comp.get_merit_money(0, 20), c.champion) << c.reputation_level << " " << int(c.type);
        EXPECT_EQ(comp.get_merit_money(19, 20), c.last) << c.reputation_level << " " << int(c.type);
    }
    // A league without a nation pays no merit money.
    TEST_COMP stateless(1, comp_types::top_league, 0);
    stateless.set_reputation_level(18);
    EXPECT_EQ(stateless.get_merit_money(0, 20), 0);
}

TEST_F(CompSeason, StartingTheSeasonPaysTheClubsTheirTelevisionMoney)
{
    CLUB club;
    club.set_finance(new CLUB_FINANCE_BASE(0));
    TEAM team;
    team.set_owner(&club);
    TEAM national_side;
    national_side.set_national(true);

    class PAYING_LEAGUE : public TEST_COMP
    {
    public:
        PAYING_LEAGUE(TEAM *a, TEAM *b) : TEST_COMP(3, comp_types::top_league, 0), a(a), b(b) {}
        void create_first_stages(bool start) override
        {
            // The season start runs this hook before it pays, so the teams entered here are the
            // ones considered for payment. No stage is made, as the payment needs none.
            COMP_STATS *stats = setup_comp_stats();
            stats->add_team_stats(a);
            stats->add_team_stats(b);
            // A row without a team has to be passed over, like the national side, which has no
            // club here to pay.
            stats->add_team_stats(nullptr);
        }
        TEAM *a;
        TEAM *b;
    } league(&team, &national_side);
    league.set_reputation_level(18);
    league.start_season(true);
    // The club began with 0, so the balance is one payment at level 18 and nothing else.
    EXPECT_EQ(club.get_finance()->get_balance(), 6000000);
}

TEST_F(CompSeason, EmptyAndProxyEntriesDoNotHoldUpCompletion)
{
    TEST_COMP comp(1, comp_types::national_cup, -1);
    // Opens three slots. Two are filled below, which leaves a null entry between them that the
    // completion test must step over.
    comp.set_stage_count(3);
    auto *real = new FINISHING_STAGE(1, stage_types::cup);
    real->set_index(0);
    ASSERT_TRUE(comp.add_stage(real, false));
    auto *proxy = new FINISHING_STAGE(1, stage_types::proxy_cup);
    proxy->set_index(2);
    ASSERT_TRUE(comp.add_stage(proxy, false));
    // Index 1 is an empty entry.
    ASSERT_EQ(comp.get_stage_list_count(), 3);
    EXPECT_FALSE(comp.is_complete(true, false, -1, true));
    real->set_finished(1);
    // The proxy at index 2 was never marked finished, so it cannot have been asked.
    EXPECT_TRUE(comp.is_complete(true, false, -1, true));
    EXPECT_EQ(comp.is_complete_flag(), 1);

    // A result naming the empty entry, or stage 255, is ignored.
    RESULT result;
    result.competition = &comp;
    // Index 3 is one past the last slot, so the range check is tried right at its edge as well as
    // at 255.
    for (const uint8_t index : {uint8_t(1), uint8_t(255), uint8_t(3)}) {
        result.stage_index = index;
        comp.process_result(result);
        EXPECT_EQ(comp.is_results_pending(), 0) << int(index);
    }
    result.stage_index = 0;
    comp.process_result(result);
    EXPECT_EQ(comp.is_results_pending(), 1);
    // The stage had already finished, yet a result for it is still passed on and counted, and it
    // leaves the competition pending.
    EXPECT_EQ(real->played, 1);
}

TEST_F(CompSeason, APlayOffBuiltAfterTheMarkIsPlayedBeforeTheSeasonCountsAsComplete)
{
    // The table that ends its season, with the mark the completion test leaves.
    TEST_COMP comp(1, comp_types::top_league, 0);
    comp.set_stage_count(1);
    auto *table = new FINISHING_STAGE(1);
    ASSERT_TRUE(comp.add_stage(table, false));
    table->set_finished(1);
    ASSERT_TRUE(comp.is_complete(true, false, -1, true));
    ASSERT_EQ(comp.is_complete_flag(), 1);
    // A play-off it waited for is built after: the mark does not stand for it.
    auto *play_off = new FINISHING_STAGE(2, stage_types::cup);
    play_off->set_index(1);
    // Index 1 lies past the single slot opened above, and the stage is still accepted.
    ASSERT_TRUE(comp.add_stage(play_off, false));
    // An answer taken from the earlier mark would end the season with the play-off unplayed, so
    // the stages have to be looked at again.
    EXPECT_FALSE(comp.is_complete(true, false, -1, true));
    play_off->set_finished(1);
    EXPECT_TRUE(comp.is_complete(true, false, -1, true));
}

TEST_F(CompSeason, ASeasonClosesOnceWhateverResultsComeAfterIt)
{
    // Asked for its champion once per closing, before the merit money is paid.
    class CLOSING_COMP : public TEST_COMP
    {
    public:
        using TEST_COMP::TEST_COMP;
        bool records_champion() const override
        {
            ++closings;
            return false;
        }
        // Mutable because the overridden question is const and still has to count its calls.
        mutable int32_t closings = 0;
    } comp(1, comp_types::top_league, 0);
    comp.set_stage_count(1);
    ASSERT_TRUE(comp.add_stage(new FINISHING_STAGE(1), false));
    RESULT result;
    result.competition = &comp;
    result.stage_index = 0;
    // The stage is done after one result, so the season closes in the first pass. The second and
    // third results meet a closed season, and another closing would pay the merit money again.
    for (int32_t booked = 1; booked <= 3; ++booked) {
        comp.process_result(result);
        comp.process_stages(false);
        EXPECT_EQ(comp.closings, 1) << booked;
        EXPECT_TRUE(comp.is_season_closed()) << booked;
    }
    // The next season closes again.
    comp.reset_season();
    EXPECT_FALSE(comp.is_season_closed());
    // A fresh, unfinished stage stands in for the new season; one more result then finishes it and
    // closes the season a second time.
    ASSERT_TRUE(comp.add_stage(new FINISHING_STAGE(1), false));
    comp.process_result(result);
    comp.process_stages(false);
    EXPECT_EQ(comp.closings, 2);
}

TEST_F(CompSeason, AQualifiedTeamSurvivesOneResetButNotTwo)
{
    TEST_COMP comp;
    TEAM team;
    comp.add_qualified_team(&team, 1, 0, false);
    comp.reset_season();
    ASSERT_EQ(comp.get_qualified_teams().get_count(), 1);
    // The reset ages the entry instead of dropping it, so a team that qualified in one season is
    // still listed when the next is set up.
    EXPECT_EQ(comp.get_qualified_teams().get(0)->age, 1);
    comp.reset_season();
    EXPECT_EQ(comp.get_qualified_teams().get_count(), 0);
}

TEST_F(CompSeason, FinalsWithoutDatesSetUpNoFixtureBlocks)
{
    UNDATED_FINALS finals;
    // The stage itself gets made, but without a start and an end there is no span to lay blocks
    // over. The start reports this once and returns.
    finals.start_season(true);
    EXPECT_EQ(count_captured_reports(
                  "ACTUAL_COMP::setup_finals_team_fixture_blocs - No start or end date. Comp not set up properly?"),
              1);
}

TEST_F(CompSeasonCycle, AQueuedStartIsDroppedWhenItsCompetitionHasStagesAlready)
{
    // A start day of its own makes start_game queue the league's start; in the tests without one
    // the league has started by the time start_game returns.
    tst.league_start = 200;
    start_game();
    RULE_GROUP *group = tst_group();
    ASSERT_EQ(group->get_queued_starts().get_count(), 1);
    EXPECT_EQ(tst.league->seasons_started, 0);
    // The day before nothing happens.
    tick(199, 2002);
    EXPECT_EQ(group->get_queued_starts().get_count(), 1);
    tst.league->add_stage(new FINISHING_STAGE(1), true);
    // The day has come, but the league holds a stage by now. The queue entry must still go, or it
    // would be tried again on later days.
    tick(200, 2002);
    EXPECT_EQ(group->get_queued_starts().get_count(), 0);
    EXPECT_EQ(tst.league->seasons_started, 0);
}

TEST_F(CompSeasonCycle, AQueuedStartWaitsForItsDay)
{
    tst.league_start = 200;
    start_game();
    tick(200, 2002);
    EXPECT_EQ(tst.league->seasons_started, 1);
    EXPECT_EQ(tst_group()->get_queued_starts().get_count(), 0);
}

// The nation's roll has the finance process plan its clubs' seasons and turn their books
// over: the board's dividend and this season's figures become last season's; a club of
// another nation keeps its season and pays nothing.
TEST_F(CompSeasonCycle, TheRollTurnsTheNationsClubsBooksOver)
{
    // Not called by name below, but it has to exist while the clock ticks, as the roll hands the
    // books to it.
    FINANCE_MANAGER finances;
    start_game();
    CLUB *clubs[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        clubs[i] = new CLUB;
        // Club 0 belongs to nation 1, the league's own, and club 1 to nation 0, which has no roll
        // here.
        clubs[i]->set_nation(nation[i == 0 ? 1 : 0]);
        database->get_table(table_ids::clubs)->add_record(clubs[i]);
        // The balance of 10,000,000 lies above the 9,000,000 mark, so a dividend falls due at the
        // roll.
        auto *finance = new CLUB_FINANCE(clubs[i], 10000000);
        finance->receive_gate_receipts(5000);
        clubs[i]->set_finance(finance);
    }
    // A league still running would keep the roll pending, and the books would not turn on day 170
    // of 2003.
    tst.league->get_finishing_stage()->set_finished(1);
    tick(170, 2002);
    tick(170, 2003);
    // The second start shows that the roll took place; without it the checks on the books would
    // prove nothing.
    ASSERT_EQ(tst.league->seasons_started, 2);
    const auto *rolled = dynamic_cast<const CLUB_FINANCE *>(clubs[0]->get_finance());
    const auto *kept = dynamic_cast<const CLUB_FINANCE *>(clubs[1]->get_finance());
    EXPECT_EQ(rolled->get_last_season().figures[finance_categories::gate_receipts], 5000);
    EXPECT_EQ(rolled->get_this_season().figures[finance_categories::gate_receipts], 0);
    EXPECT_EQ(kept->get_this_season().figures[finance_categories::gate_receipts], 5000);
    // A club of no sides counts reputation 1500: above 9,000,000 it pays (r(501) + 1000) x 1500.
    EXPECT_GE(rolled->get_last_season().figures[finance_categories::dividends], 1500000);
    EXPECT_LE(rolled->get_last_season().figures[finance_categories::dividends], 2250000);
    EXPECT_EQ(kept->get_this_season().figures[finance_categories::dividends], 0);
}

// The nation's roll has the market start its clubs' season counts of signings again.
TEST_F(CompSeasonCycle, TheRollStartsTheClubsSeasonCountsOfSigningsAgain)
{
    TRANSFER_MANAGER market;
    start_game();
    // A club of the league's nation, whose season the roll starts.
    auto *club = new CLUB;
    club->set_nation(nation[1]);
    database->get_table(table_ids::clubs)->add_record(club);
    club->raise_season_count(0);
    club->raise_season_count(1);
    tst.league->get_finishing_stage()->set_finished(1);
    tick(170, 2002);
    // One day short of the season start, to show that the counts last until the roll itself.
    tick(169, 2003);
    EXPECT_EQ(club->get_season_count(0), 1);
    tick(170, 2003);
    ASSERT_EQ(tst.league->seasons_started, 2);
    EXPECT_EQ(club->get_season_count(0), 0);
    EXPECT_EQ(club->get_season_count(1), 0);
}

TEST_F(CompSeasonCycle, TheSeasonYearTurnsOnlyFromTheSecondSeasonStartDay)
{
    start_game();
    RULE_GROUP *group = tst_group();
    tst.league->get_finishing_stage()->set_finished(1);
    tick(170, 2002);
    EXPECT_EQ(group->get_season_year(), 2002);
    EXPECT_EQ(tst.league->seasons_started, 1);
    // The days just after the first start and just before the second must both leave the year at
    // 2002.
    tick(171, 2002);
    tick(169, 2003);
    EXPECT_EQ(group->get_season_year(), 2002);
    tick(170, 2003);
    EXPECT_EQ(tst.league->seasons_started, 2);
    EXPECT_EQ(group->get_season_year(), 2003);
    EXPECT_EQ(RULE_GROUP::season_year(), 2003);
    // The season dates follow the new year.
    EXPECT_EQ(group->get_season_start().get_year(), 2003);
    // The season left behind ended in the same year the new one starts, so both dates carry 2003.
    EXPECT_EQ(group->get_previous_season_end().get_year(), 2003);
}

TEST_F(CompSeasonCycle, AnUnfinishedLeagueKeepsTheRollPendingUntilItFinishes)
{
    tst.with_cup = true;
    start_game();
    RULE_GROUP *group = tst_group();
    // Kept to compare by address later: a reset or a new start would put another stage in its
    // place.
    FINISHING_STAGE *cup_stage = tst.cup->get_finishing_stage();
    ASSERT_NE(cup_stage, nullptr);
    tick(170, 2003);
    // The roll day passes with the league unfinished, so the roll is remembered in the settings
    // and tried again on the following days.
    EXPECT_EQ(group->get_settings()->roll_pending, 1);
    EXPECT_EQ(tst.league->seasons_started, 1);
    tick(171, 2003);
    EXPECT_EQ(group->get_settings()->roll_pending, 1);

    tst.league->get_finishing_stage()->set_finished(1);
    tick(172, 2003);
    EXPECT_EQ(group->get_settings()->roll_pending, 0);
    EXPECT_EQ(tst.league->seasons_started, 2);
    // The cup still running was not reset or started again.
    EXPECT_EQ(tst.cup->get_finishing_stage(), cup_stage);
    EXPECT_EQ(tst.cup->seasons_started, 1);
    // One more day shows that the late roll, made on day 172, is not repeated.
    tick(173, 2003);
    EXPECT_EQ(tst.league->seasons_started, 2);
}

TEST_F(CompSeasonCycle, ResultsThroughTheCompetitionManagerCompleteTheLeagueAndTheGroupRollsIt)
{
    tst.league_start = 200;
    start_game();
    tick(200, 2002);
    ASSERT_EQ(tst.league->seasons_started, 1);
    FINISHING_STAGE *stage = tst.league->get_finishing_stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->starts, 1);

    // The league's stage needs twelve results, so matches 0 to 10 must leave it open and match 11
    // completes and closes it.
    for (int32_t match = 0; match < 12; ++match) {
        set_today(QV_SHORT_DATE(static_cast<int16_t>(240 + match), 2002), 50);
        RESULT result = result_for(tst.league, 0);
        manager->get_comp_manager()->process_result(result);
        EXPECT_EQ(tst.league->is_results_pending(), 1);
        // Booking a result just marks the competition pending; the clock tick does the processing
        // and clears the mark.
        manager->receive_process_event(process_events::clock_tick, nullptr);
        EXPECT_EQ(tst.league->is_results_pending(), 0);
        EXPECT_EQ(tst.league->is_complete_flag(), match == 11 ? 1 : 0) << match;
        EXPECT_EQ(tst.league->is_season_closed(), match == 11) << match;
    }
    // The group's season start in 2003 rolls it into its next season, started on its day.
    tick(170, 2003);
    // The league has its own start day, 200, so on day 170 the roll empties it and moves the year
    // on, but leaves it without stages for 30 days.
    EXPECT_EQ(tst.league->get_stage_list_count(), 0);
    EXPECT_EQ(tst.league->is_complete_flag(), 0);
    EXPECT_EQ(tst.league->get_season_year(), 2003);
    tick(200, 2003);
    EXPECT_EQ(tst.league->seasons_started, 2);
}
