/*
 * Runs a league stage from its teams and settings to the matches in the shared calendar, and reads
 * them back by day. A test makes its sides first, then settings that take their team count from
 * those sides, then the stage, and has the fixtures made by set-up or by a direct call. Expected
 * pairings are given as slot numbers, which slot_order takes from the table rows straight after
 * the schedule is made. The later tests go on from there to television picks, real fixtures and
 * results, and a stage loaded from altered bytes.
 */
#include "../foundation/byte_stream.h"
#include "schedule_world.h"

#include "competitions/league_fixture_list.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/persons/relationship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Saturdays from 14 April 2001, the clock standing at 10 April.
constexpr int16_t first_saturday = 103;
// Slot number of a 15:00 kick-off; dates built from a clock time of 1500 come out with it.
constexpr uint8_t three_pm = 37;

// Days of the year count from zero, so day 103 is 14 April. Week 37 is day 362, the last Saturday
// that still falls in 2001; 38 weekly dates just fit.
QV_SHORT_DATE saturday(int32_t week)
{
    return QV_SHORT_DATE(static_cast<int16_t>(first_saturday + 7 * week), 2001);
}

using PAIRS = std::vector<std::pair<int32_t, int32_t>>;

// A competition that knows its season's real fixtures, one of them played already.
class REAL_FIXTURES_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // Adds clones because the competition keeps its own fixtures in real. The clone of a played
    // match is still a result, which the stage needs to tell it from one to come.
    void add_real_results(STAGE *stage, LEAGUE_FIXTURE_LIST &fixtures) override
    {
        for (const auto &fixture : real)
            fixtures.add(fixture->clone());
    }
    // Books nothing and only notes the home side, so a test can see which results were handed over
    // and how often.
    uint8_t process_result(RESULT &result) override
    {
        booked.push_back(result.home_team);
        return 0;
    }

    std::vector<std::unique_ptr<FIXTURE>> real;
    std::vector<TEAM_BASE *> booked;
};

// Common ground for the schedule tests. The sides collected here decide both the team count of the
// settings and the entrants of the stage, so all sides are added before either is made.
class LeagueSchedule : public SCHEDULE_FIXTURE
{
protected:
    void TearDown() override
    {
        // The stage refers to teams and a competition of the world, so it goes before the base
        // class cleans up.
        stage.reset();
        SCHEDULE_FIXTURE::TearDown();
    }

    // A club of the nation with its first team; ids rise in the order made.
    TEAM *add_side(STADIUM *ground = nullptr)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        world->database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM;
        team->set_unique_id(5000 + static_cast<int32_t>(sides.size()));
        world->database.get_table(table_ids::teams)->add_record(team);
        // Club and team are linked both ways. The television test later reaches the club through
        // the team's owner to make two sides rivals.
        team->set_owner(club);
        club->get_teams().add(team);
        if (ground)
            team->set_stadium(ground);
        sides.push_back(team);
        return team;
    }

    // Settings on weekly Saturday dates at 15:00, in their fixed order, home sides unflipped.
    LEAGUE_SETTINGS *make_settings(int32_t date_count, uint8_t at_setup = 0)
    {
        auto *settings = new LEAGUE_SETTINGS;
        // Counts the sides made so far; a side added after this call would be in the stage but not
        // in the count.
        settings->team_count = static_cast<int8_t>(sides.size());
        settings->home_side_mode = 0;
        settings->fixed_round_order = 1;
        // With 0 the test calls generate_fixtures itself. With 1 the fixtures are there as soon as
        // make_stage returns.
        settings->fixtures_at_setup = at_setup;
        for (int32_t i = 0; i < date_count; ++i)
            settings->add_match_date(new LEAGUE_DATE(make_slot_date(saturday(i), three_pm), nullptr, 1, -1));
        return settings;
    }

    // The stage of every side made so far, set up in the first competition.
    void make_stage(LEAGUE_SETTINGS *settings)
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *side : sides)
            list.add(side);
        stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
        // The competition is set before the settings, because handing over the settings may
        // already make fixtures, and those belong to this competition.
        stage->set_comp(world->comps[0]);
        stage->set_table_settings(settings);
    }

    // Right after the schedule is made, row r holds the side in slot r + 1.
    std::vector<TEAM *> slot_order() const
    {
        std::vector<TEAM *> order;
        for (int32_t i = 0; i < stage->get_team_count(); ++i)
            order.push_back(stage->get_row(i)->team);
        return order;
    }

    // Looks from slot 0 to slot 72 of the day and passes the list to the caller, who owns it. It
    // can be null on a day without matches, so callers test it first.
    std::unique_ptr<FIXTURE_LIST> fixtures_on(const QV_SHORT_DATE &day) const
    {
        return std::unique_ptr<FIXTURE_LIST>(manager->collect_fixtures(
            make_slot_date(day, 0), make_slot_date(day, 72), false, world->comps[0], nullptr, false, -1, -1));
    }

    // The day's matches as (home slot, away slot), in calendar order.
    PAIRS pairs_on(const QV_SHORT_DATE &day, const std::vector<TEAM *> &slots) const
    {
        PAIRS pairs;
        // Slots count from 1. A team that is not among the slots gets one more than their number,
        // for example 5 with four slots, which matches no expected pair.
        const auto slot_of = [&slots](const TEAM_BASE *team) {
            return static_cast<int32_t>(std::find(slots.begin(), slots.end(), team) - slots.begin()) + 1;
        };
        std::unique_ptr<FIXTURE_LIST> list = fixtures_on(day);
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            pairs.emplace_back(slot_of(list->get(i)->home_team), slot_of(list->get(i)->away_team));
        return pairs;
    }

    std::vector<TEAM *> sides;
    std::unique_ptr<LEAGUE_STAGE> stage;
};

// Takes a copy and orders it, so that two match days compare equal whatever the order of the
// matches within the day.
PAIRS sorted(PAIRS pairs)
{
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

TEST_F(LeagueSchedule, FourTeamsMeetTwiceInTheTableOrder)
{
    for (int i = 0; i < 4; ++i)
        add_side();
    make_stage(make_settings(6));
    stage->generate_fixtures();
    const std::vector<TEAM *> slots = slot_order();
    // The second half mirrors the first: date 4 is date 1 with home and away exchanged, and
    // likewise 5 for 2 and 6 for 3.
    const PAIRS expected[] = {
        {{1, 2}, {4, 3}}, {{3, 1}, {2, 4}}, {{1, 4}, {2, 3}},
        {{2, 1}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {3, 2}},
    };
    for (int32_t d = 0; d < 6; ++d) {
        EXPECT_EQ(sorted(pairs_on(saturday(d), slots)), sorted(expected[d])) << "date " << d + 1;
        std::unique_ptr<FIXTURE_LIST> list = fixtures_on(saturday(d));
        ASSERT_TRUE(list);
        const FIXTURE *fixture = list->get(0);
        // Rounds count from zero and follow the dates, since these settings keep the fixed round
        // order.
        EXPECT_EQ(fixture->round_number, d);
        EXPECT_EQ(fixture->fixture_kind, 2);
        EXPECT_EQ(fixture->stage_index, 0);
        EXPECT_EQ(fixture->group_index, 255);
        // Every fixture carries the last match date as its season end, including those of the
        // first date.
        EXPECT_EQ(fixture->season_end.get_days_since(saturday(5)), 0);
    }
    EXPECT_EQ(stage->get_bye_count(), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(LeagueSchedule, FiveTeamsHaveOneByeEveryDate)
{
    for (int i = 0; i < 5; ++i)
        add_side();
    // The second pass uses the same competition and sides, so its dates start ten weeks later.
    // Otherwise the matches of both stages would be counted on the same days.
    for (const bool record : {false, true}) {
        SCOPED_TRACE(record);
        LEAGUE_SETTINGS *settings = make_settings(10);
        if (record)
            settings->flags |= league_flags::record_byes;
        // A second stage plays a week after the first one's dates.
        if (record)
            for (int32_t i = 0; i < settings->get_match_dates().get_count(); ++i)
                settings->get_match_dates().get(i)->date = make_slot_date(saturday(i + 10), three_pm);
        make_stage(settings);
        stage->generate_fixtures();
        const std::vector<TEAM *> slots = slot_order();
        // Indexed by slot, so entry 0 stays unused; the same holds for plays below, where the
        // count starts at the second entry.
        std::vector<int32_t> byes_of(6, 0);
        for (int32_t d = 0; d < 10; ++d) {
            const PAIRS pairs = pairs_on(saturday(d + (record ? 10 : 0)), slots);
            ASSERT_EQ(pairs.size(), 2u) << d;
            std::vector<bool> plays(6, false);
            for (const auto &[home, away] : pairs)
                plays[home] = plays[away] = true;
            EXPECT_EQ(std::count(plays.begin() + 1, plays.end(), false), 1) << d;
        }
        if (!record) {
            // A side still sits out on every date, but without the flag no bye is stored.
            EXPECT_EQ(stage->get_bye_count(), 0);
            continue;
        }
        ASSERT_EQ(stage->get_bye_count(), 10);
        for (int32_t i = 0; i < 10; ++i) {
            const BYED_LEAGUE_GAME *bye = stage->get_bye(i);
            // The latest first, each on its date with the round index.
            const int32_t d = 9 - i;
            EXPECT_EQ(bye->round, d);
            EXPECT_EQ(bye->date.get_value(), make_slot_date(saturday(d + 10), three_pm).get_value());
            const int32_t slot = static_cast<int32_t>(std::find(slots.begin(), slots.end(), bye->team) - slots.begin()) + 1;
            // Protects the count below: an unknown team would get slot 6, one past the end of
            // byes_of.
            ASSERT_LE(slot, 5);
            for (const auto &[home, away] : pairs_on(saturday(d + 10), slots))
                EXPECT_TRUE(home != slot && away != slot) << d;
            ++byes_of[slot];
        }
        // Ten dates with one bye each, shared evenly among five sides.
        EXPECT_EQ(byes_of, (std::vector<int32_t>{0, 2, 2, 2, 2, 2}));
    }
}

TEST_F(LeagueSchedule, SidesSharingAGroundAreNeverBothAtHome)
{
    auto *shared = new STADIUM;
    auto *first_related = new STADIUM;
    auto *second_related = new STADIUM;
    for (STADIUM *ground : {shared, first_related, second_related})
        world->database.get_table(table_ids::stadiums)->add_record(ground);
    // Set on one of the two grounds only. Sides on related grounds must be kept apart just like
    // sides on the same one.
    first_related->set_related_stadium(second_related);
    // The sharers are made far apart, so that only the ground brings them together.
    add_side(shared);
    add_side(first_related);
    add_side();
    add_side();
    add_side(second_related);
    add_side(shared);
    make_stage(make_settings(10));
    stage->generate_fixtures();
    const std::vector<TEAM *> slots = slot_order();
    const auto slot_of = [&slots](const TEAM *team) {
        return static_cast<int32_t>(std::find(slots.begin(), slots.end(), team) - slots.begin()) + 1;
    };
    const std::pair<int32_t, int32_t> neighbours[] = {{slot_of(sides[0]), slot_of(sides[5])},
                                                      {slot_of(sides[1]), slot_of(sides[4])}};
    for (const auto &[a, b] : neighbours) {
        // Both pairs end up three slots apart, half of the six, although they were made five and
        // three places apart.
        EXPECT_EQ(std::abs(a - b), 3);
        for (int32_t d = 0; d < 10; ++d) {
            // When the two meet each other exactly one of them is at home, so the limit of one
            // holds on those dates as well.
            int32_t at_home = 0;
            for (const auto &[home, away] : pairs_on(saturday(d), slots))
                at_home += (home == a) + (home == b);
            EXPECT_LE(at_home, 1) << d;
        }
    }
}

TEST_F(LeagueSchedule, TheLastThreeOfThirtyEightDatesAreTheRunIn)
{
    for (int i = 0; i < 20; ++i)
        add_side();
    make_stage(make_settings(38));
    stage->generate_fixtures();
    // Starts one date before the run-in to catch the boundary: index 34 is still kind 2, indexes
    // 35 to 37 are kind 4. Twenty teams give ten matches a date.
    for (int32_t d = 34; d < 38; ++d) {
        std::unique_ptr<FIXTURE_LIST> list = fixtures_on(saturday(d));
        ASSERT_TRUE(list) << d;
        EXPECT_EQ(list->get_count(), 10) << d;
        for (int32_t i = 0; i < list->get_count(); ++i)
            EXPECT_EQ(list->get(i)->fixture_kind, d < 35 ? 2 : 4) << d;
    }
}

TEST_F(LeagueSchedule, OneSeedAndSeasonGiveOneSchedule)
{
    for (int i = 0; i < 9; ++i)
        add_side();
    // The season is the same for both runs, so nothing but the order and round calls themselves
    // could make the results differ.
    world->comps[0]->set_season_year_value(2001);
    std::vector<std::vector<TEAM *>> orders;
    std::vector<std::vector<int32_t>> rounds;
    for (int run = 0; run < 2; ++run) {
        LEAGUE_SETTINGS *settings = make_settings(18);
        // Allows dates to change rounds; under the fixed order the comparison of the rounds would
        // show nothing.
        settings->fixed_round_order = 0;
        make_stage(settings);
        // Only the order and the rounds are worked out here, without generating fixtures, so the
        // first run leaves no matches behind for the second.
        stage->order_teams_for_schedule();
        orders.push_back(slot_order());
        LEAGUE_STAGE::assign_round_numbers(*settings);
        rounds.emplace_back();
        for (int32_t i = 0; i < 18; ++i)
            rounds.back().push_back(settings->get_match_dates().get(i)->round);
    }
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(rounds[0], rounds[1]);
    // The list ends in round order; only every eighth date may have moved, by two rounds.
    EXPECT_TRUE(std::is_sorted(rounds[0].begin(), rounds[0].end()));
    for (int32_t i = 0; i < 18; ++i) {
        // Looks for round numbers that no date holds any more. If the date at index 8 moves to
        // round 10, number 8 is missing and 10 appears twice. Only 0, 8 and 16 may be missing
        // among the 18.
        if (std::find(rounds[0].begin(), rounds[0].end(), i) == rounds[0].end()) {
            EXPECT_EQ(i % 8, 0) << i;
        }
    }
}

TEST_F(LeagueSchedule, FewerThanTwoTeamsMakeNothing)
{
    // The side is added at the end of the pass, so the first stage has no team and the second has
    // one.
    for (int32_t teams = 0; teams < 2; ++teams) {
        SCOPED_TRACE(teams);
        LEAGUE_SETTINGS *settings = make_settings(4, 1);
        settings->team_count = static_cast<int8_t>(teams);
        // Byes are recorded here on purpose, so that a lone side without an opponent would show up
        // if it were given one.
        settings->flags |= league_flags::record_byes;
        make_stage(settings);
        EXPECT_EQ(stage->get_bye_count(), 0);
        EXPECT_FALSE(fixtures_on(saturday(0)));
        add_side();
    }
}

TEST_F(LeagueSchedule, TheTvSlotMovesTheBestScoredMatchesToFriday)
{
    for (int i = 0; i < 6; ++i)
        add_side();
    LEAGUE_SETTINGS *settings = make_settings(10);
    // Up to 2 matches of a Saturday, day 7, move to Friday, day 6, at 20:00 and get broadcast code
    // 3.
    settings->add_tv_date(7, 2, 2000, 6, 3, 0);
    make_stage(settings);
    stage->generate_fixtures();
    std::unique_ptr<FIXTURE_LIST> first = fixtures_on(saturday(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->get_count(), 3);
    // The round's last match is between rivals, which lifts it above the others.
    TEAM_BASE *rival_home = first->get(2)->home_team;
    TEAM_BASE *rival_away = first->get(2)->away_team;
    // The link is made in both directions and between the clubs, not the teams, so each side
    // counts the other as a rival.
    for (const auto &[from, to] : {std::pair{rival_home, rival_away}, std::pair{rival_away, rival_home}}) {
        RELATIONSHIP link;
        link.kind = 5;
        link.level = 1;
        link.target = to->get_owner();
        from->get_owner()->add_link(link);
    }
    stage->select_tv_matches();

    const QV_SHORT_DATE friday = saturday(0).subtract_days(1);
    std::unique_ptr<FIXTURE_LIST> moved = fixtures_on(friday);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->get_count(), 2);
    std::unique_ptr<FIXTURE_LIST> kept = fixtures_on(saturday(0));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->get_count(), 1);
    // Of the three matches the middle one stays. The first and the last move, the last because of
    // the rivalry.
    EXPECT_EQ(kept->get(0)->home_team, first->get(1)->home_team);
    bool rivals_moved = false;
    for (int32_t i = 0; i < moved->get_count(); ++i) {
        const FIXTURE *fixture = moved->get(i);
        EXPECT_EQ(fixture->date.get_slot(), get_kick_off_slot(2000));
        EXPECT_EQ(fixture->broadcast_code, 3);
        EXPECT_TRUE(fixture->home_team == first->get(0)->home_team || fixture->home_team == rival_home);
        rivals_moved = rivals_moved || fixture->home_team == rival_home;
    }
    EXPECT_TRUE(rivals_moved);
    // Every date but the last, which stays out of the selection, lost two matches to Friday.
    for (int32_t d = 1; d < 10; ++d) {
        std::unique_ptr<FIXTURE_LIST> fridays = fixtures_on(saturday(d).subtract_days(1));
        // Indexes 1 to 8 each lose two matches. One final date is left out by default, so index 9
        // keeps all of its own.
        EXPECT_EQ(fridays ? fridays->get_count() : 0, d < 9 ? 2 : 0) << d;
    }
    // Ten dates less the one left out: the index stops at 9, the first date not selected.
    EXPECT_EQ(stage->get_next_tv_date_index(), 9);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(LeagueSchedule, SetUpSchedulesTheTvSelectionThreeWeeksAhead)
{
    for (int i = 0; i < 4; ++i)
        add_side();
    LEAGUE_SETTINGS *settings = make_settings(6, 1);
    // Moves the dates on by twenty weeks. Three weeks before the original first date would be day
    // 82, already past for a clock standing at day 99; now the first date is day 243 and the
    // selection falls on day 222.
    for (int32_t i = 0; i < 6; ++i)
        settings->get_match_dates().get(i)->date = make_slot_date(saturday(i + 20), three_pm);
    settings->add_tv_date(7, 1, 2000, 6, 0, 1);
    make_stage(settings);
    const QV_SHORT_DATE mark = saturday(20).subtract_days(21);
    EXPECT_EQ(stage->get_next_tv_selection_day(), mark.get_day_of_year());
    ASSERT_TRUE(fixtures_on(saturday(20)));

    const QV_SHORT_DATE friday = saturday(20).subtract_days(1);
    // Checks both sides of the moment of selection: the day before at slot 33, the right day one
    // slot too early, and the right day at slot 33, when one match moves.
    const struct { int16_t day; uint8_t slot; int32_t moved; } steps[] = {
        {static_cast<int16_t>(mark.get_day_of_year() - 1), 33, 0},
        {mark.get_day_of_year(), 32, 0},
        {mark.get_day_of_year(), 33, 1},
    };
    for (const auto &step : steps) {
        set_today(QV_SHORT_DATE(step.day, 2001), step.slot);
        stage->daily_step();
        std::unique_ptr<FIXTURE_LIST> moved = fixtures_on(friday);
        EXPECT_EQ(moved ? moved->get_count() : 0, step.moved) << step.day << " " << int(step.slot);
    }
}

TEST_F(LeagueSchedule, TheTvPickKeepsTwentyCandidates)
{
    for (int i = 0; i < 44; ++i)
        add_side();
    LEAGUE_SETTINGS *settings = make_settings(1);
    // There is only one date, so leaving out the final one would leave nothing to choose from.
    settings->tv_final_dates_left_out = 0;
    // Asks for 30 matches although 44 sides play only 22 on the date. The limit of twenty
    // candidates decides: twenty move and two stay.
    settings->add_tv_date(7, 30, 2000, 6, 3, 1);
    make_stage(settings);
    stage->generate_fixtures();
    stage->select_tv_matches();
    std::unique_ptr<FIXTURE_LIST> moved = fixtures_on(saturday(0).subtract_days(1));
    std::unique_ptr<FIXTURE_LIST> kept = fixtures_on(saturday(0));
    ASSERT_TRUE(moved);
    ASSERT_TRUE(kept);
    EXPECT_EQ(moved->get_count(), LEAGUE_STAGE::max_tv_candidates);
    EXPECT_EQ(kept->get_count(), 22 - LEAGUE_STAGE::max_tv_candidates);
}

TEST_F(LeagueSchedule, RealFixturesTakeThePlaceOfTheGeneratedOnes)
{
    for (int i = 0; i < 4; ++i)
        add_side();
    auto *comp = new REAL_FIXTURES_COMP(300);
    comp->set_rule_group(group);
    comp->set_nation(nation);
    world->database.get_table(table_ids::competitions)->add_record(comp);
    auto *played = new RESULT;
    played->home.goals = 2;
    played->away.goals = 0;
    auto *coming = new FIXTURE;
    // The competition takes ownership of both objects here; the two pointers remain usable because
    // real keeps them alive. The cast gives the list one element type.
    for (FIXTURE *fixture : {static_cast<FIXTURE *>(played), coming}) {
        fixture->competition = comp;
        fixture->fixture_kind = 2;
        comp->real.emplace_back(fixture);
    }
    played->home_team = sides[0];
    played->away_team = sides[1];
    // Day 90 is 1 April, before the clock's day, while the other match lies ahead on the fourth
    // Saturday.
    played->date = make_slot_date(QV_SHORT_DATE(90, 2001), three_pm);
    coming->home_team = sides[2];
    coming->away_team = sides[3];
    coming->date = make_slot_date(saturday(3), three_pm);

    LEAGUE_SETTINGS *settings = make_settings(6);
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *side : sides)
        list.add(side);
    // Built by hand because make_stage would set the world's first competition, which has no real
    // fixtures.
    stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
    stage->set_comp(comp);
    stage->set_table_settings(settings);
    stage->generate_fixtures();

    // Only the played match goes through process_result, and only once; the coming one is filed in
    // the calendar.
    EXPECT_EQ(comp->booked, (std::vector<TEAM_BASE *>{sides[0]}));
    const FIXTURE *filed = manager->find_fixture(saturday(3), saturday(3), sides[2], sides[3], comp, true);
    ASSERT_TRUE(filed);
    EXPECT_EQ(filed->home_team, sides[2]);
    for (int32_t d = 0; d < 6; ++d) {
        std::unique_ptr<FIXTURE_LIST> day = std::unique_ptr<FIXTURE_LIST>(manager->collect_fixtures(
            make_slot_date(saturday(d), 0), make_slot_date(saturday(d), 72), false, comp, nullptr, false, -1, -1));
        // The settings hold six dates, yet only the real match at index 3 is found. Generated
        // matches would have put two on each.
        EXPECT_EQ(day ? day->get_count() : 0, d == 3 ? 1 : 0) << d;
    }
}

TEST_F(LeagueSchedule, ADamagedTvDateIndexStartsAtTheFirstDate)
{
    for (int i = 0; i < 4; ++i)
        add_side();
    LEAGUE_SETTINGS *settings = make_settings(6);
    settings->add_tv_date(7, 1, 2000, 6, 0, 1);
    make_stage(settings);
    stage->generate_fixtures();
    BYTE_STREAM out;
    ASSERT_TRUE(stage->save(out));
    // After the table kind, the active byte and the next selection day: the date index.
    out.bytes[4] = 0x00;
    // The index is two bytes, low byte first, so 00 80 reads as the signed value -32768.
    out.bytes[5] = 0x80;
    ARRAY<TEAM *, int16_t> none;
    // Starts without teams; the teams and settings it works with come from the saved bytes. The
    // matches are already in the calendar from the first stage.
    LEAGUE_STAGE loaded(0, none, nullptr);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    ASSERT_EQ(loaded.get_next_tv_date_index(), -32768);
    loaded.set_comp(world->comps[0]);
    loaded.select_tv_matches();
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    // The selection starts over at the first date and runs through the rest: six dates less the
    // one left out give 5.
    EXPECT_EQ(loaded.get_next_tv_date_index(), 5);
    std::unique_ptr<FIXTURE_LIST> moved = fixtures_on(saturday(0).subtract_days(1));
    EXPECT_EQ(moved ? moved->get_count() : 0, 1);
}

TEST_F(LeagueSchedule, RealResultsBeforeTodayArePlayedAndTheRestAreToCome)
{
    // The first two sides get different grounds, so the venue shows which of them was taken as the
    // home side.
    add_side(world->grounds[0]);
    add_side(world->grounds[1]);
    add_side();
    make_stage(make_settings(4));
    LEAGUE_FIXTURE_LIST list(stage.get());
    const int32_t home_id = sides[0]->get_unique_id();
    const int32_t away_id = sides[1]->get_unique_id();
    // 1 April is before the clock's 10 April, 21 April after it.
    list.add_real_result(1500, 1, 3, 2001, home_id, away_id, 2, 0);
    list.add_real_result(1500, 1, 3, 2001, away_id, home_id, -1, 0);
    list.add_real_result(1945, 21, 3, 2001, home_id, away_id, 1, 1);
    // A team the stage does not hold: nothing.
    list.add_real_result(1500, 1, 3, 2001, home_id, 9999, 1, 0);
    // Four calls, three entries: the one with the unknown id 9999 adds nothing.
    ASSERT_EQ(list.get_count(), 3);

    // The cast tells a played match from a mere fixture, and only a result has goals and outcomes
    // to check.
    const auto *played = dynamic_cast<const RESULT *>(list.get(0));
    ASSERT_TRUE(played);
    EXPECT_EQ(played->home_team, sides[0]);
    EXPECT_EQ(played->away_team, sides[1]);
    EXPECT_EQ(played->home.goals, 2);
    EXPECT_EQ(played->home.outcome, outcomes::won);
    EXPECT_EQ(played->away.outcome, outcomes::lost);
    EXPECT_EQ(played->date.get_day_of_year(), 90);
    EXPECT_EQ(played->date.get_slot(), three_pm);
    EXPECT_EQ(played->venue, world->grounds[0]);
    EXPECT_EQ(played->competition, world->comps[0]);
    EXPECT_EQ(played->fixture_kind, 2);

    // A goal count not given, or a date still to come: a fixture.
    EXPECT_FALSE(list.get(1)->is_result());
    // The two sides are exchanged in this match, so the venue is the ground of the second side.
    EXPECT_EQ(list.get(1)->venue, world->grounds[1]);
    EXPECT_FALSE(list.get(2)->is_result());
    // Day 110 counted from zero is 21 April; the month is passed as 3 because months start at zero
    // too.
    EXPECT_EQ(list.get(2)->date.get_day_of_year(), 110);
    EXPECT_EQ(list.get(2)->date.get_slot(), get_kick_off_slot(1945));
}
