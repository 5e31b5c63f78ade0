#include "schedule_world.h"

#include "competitions/fixture_manager.h"
#include "competitions/friendly_comp.h"
#include "foundation/folder.h"
#include "competitions/host_comp_choice.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wednesday 2 May 2001.
const QV_SHORT_DATE wednesday(121, 2001);

class Scheduling : public SCHEDULE_FIXTURE
{
protected:
    CLASH_COMP *add_comp(int32_t id, uint8_t type)
    {
        auto *comp = new CLASH_COMP(id, type, 0);
        comp->set_rule_group(group);
        comp->set_nation(nation);
        world->database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    int32_t days_from(const FIXTURE *fixture, const QV_SHORT_DATE &day) const
    {
        return fixture ? fixture->date.get_days_since(day) : 9999;
    }
};

} // namespace

TEST_F(Scheduling, TheLowerOrEqualKindGivesWayAndPushedFixturesAreMovedWithNews)
{
    // Two league fixtures of one side on one day: the second moves, at least its
    // competition's three days away.
    ASSERT_TRUE(manager->add_fixture(league(0, 2, wednesday), 5));
    ASSERT_TRUE(manager->add_fixture(league(3, 0, wednesday), 5));
    EXPECT_EQ(days_from(find(0, 2), wednesday), 0);
    const int32_t moved = days_from(find(3, 0), wednesday);
    EXPECT_TRUE(moved >= 3 || moved <= -3) << moved;

    // A friendly on a league day moves.
    const QV_SHORT_DATE later = wednesday.add_days(21);
    ASSERT_TRUE(manager->add_fixture(league(2, 3, later), 5));
    ASSERT_TRUE(manager->add_fixture(make(world->comps[1], world->teams[2], world->teams[1], later, 1), 5));
    EXPECT_EQ(days_from(find(2, 3), later), 0);
    EXPECT_NE(days_from(find(world->teams[2], world->teams[1], world->comps[1]), later), 0);
    EXPECT_TRUE(manager->get_pending_news().get_count() == 0);

    // A league match on a friendly's day is filed and pushes the friendly, with news.
    const QV_SHORT_DATE third = wednesday.add_days(42);
    ASSERT_TRUE(manager->add_fixture(make(world->comps[1], world->teams[3], world->teams[1], third, 1), 5));
    ASSERT_TRUE(manager->add_fixture(league(1, 3, third), 5));
    EXPECT_EQ(days_from(find(1, 3), third), 0);
    const FIXTURE *friendly = find(world->teams[3], world->teams[1], world->comps[1]);
    ASSERT_NE(friendly, nullptr);
    EXPECT_NE(days_from(friendly, third), 0);
    ASSERT_EQ(manager->get_pending_news().get_count(), 1);
    const FIXTURE_REARRANGED_NEWS *news = manager->get_pending_news().get(0);
    EXPECT_EQ(news->home_team, world->teams[3]);
    EXPECT_EQ(news->other_home_team, world->teams[1]);
    EXPECT_EQ(news->date.get_days_since(friendly->date), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(Scheduling, TeamClashesByDaysApartCompetitionAndClub)
{
    auto *hosted = add_comp(300, comp_types::top_league);
    hosted->set_host_choice(HOST_COMP_CHOICE());
    const struct {
        int home, away;
        ACTUAL_COMP *comp;
        uint8_t kind;
        uint8_t slot;
        int32_t apart;
        bool clash;
    } cases[] = {
        {0, 2, world->comps[0], 2, 55, 0, true},
        {0, 2, world->comps[0], 2, 55, 1, true},
        {0, 2, world->comps[0], 2, 55, 2, true},
        {0, 2, world->comps[1], 2, 55, 1, true},
        {0, 2, world->comps[0], 1, 55, 1, false},
        {0, 2, hosted, 2, 55, 2, false},
        {0, 2, hosted, 2, 55, 1, true},
        // First team and reserves: one kick-off only.
        {1, 3, world->comps[1], 2, 55, 0, true},
        {1, 3, world->comps[1], 2, 50, 0, false},
        {1, 3, world->comps[1], 2, 55, 1, false},
    };
    for (const auto &c : cases) {
        TEST_COMP *stored_comp = c.comp == hosted ? hosted : world->comps[0];
        std::unique_ptr<FIXTURE> stored(make(stored_comp, world->teams[0], world->teams[2], wednesday));
        std::unique_ptr<FIXTURE> fixture(make(static_cast<TEST_COMP *>(c.comp), world->teams[c.home],
                                              world->teams[c.away], wednesday, c.kind, c.slot));
        EXPECT_EQ(FIXTURE_MANAGER::is_team_clash(*stored, *fixture, c.apart), c.clash)
            << c.home << " " << int(c.kind) << " " << int(c.slot) << " " << c.apart;
    }

    // Three days apart lies outside the window: filed where asked.
    ASSERT_TRUE(manager->add_fixture(league(0, 2, wednesday), 5));
    ASSERT_TRUE(manager->add_fixture(league(3, 0, wednesday.add_days(3)), 5));
    EXPECT_EQ(days_from(find(3, 0), wednesday.add_days(3)), 0);
    // One day apart in another competition: moved.
    ASSERT_TRUE(manager->add_fixture(make(world->comps[1], world->teams[0], world->teams[3],
                                          wednesday.subtract_days(1)),
                                     5));
    EXPECT_NE(days_from(find(world->teams[0], world->teams[3], world->comps[1]), wednesday.subtract_days(1)), 0);
}

TEST_F(Scheduling, OneGroundClashesAcrossCompetitionsAndInOneAtOneKickOff)
{
    const struct {
        ACTUAL_COMP *comp;
        uint8_t stored_kind, kind, slot;
        int32_t apart;
        bool clash;
    } cases[] = {
        {world->comps[1], 2, 2, 40, 0, true},
        {world->comps[0], 2, 2, 40, 0, false},
        {world->comps[0], 2, 2, 55, 0, true},
        {world->comps[1], 2, 2, 55, 1, false},
        // Two friendlies are held to one kick-off, whatever their competitions.
        {world->comps[1], 1, 1, 40, 0, false},
        {world->comps[1], 1, 1, 55, 0, true},
    };
    for (const auto &c : cases) {
        std::unique_ptr<FIXTURE> stored(league(0, 2, wednesday, c.stored_kind));
        std::unique_ptr<FIXTURE> fixture(make(static_cast<TEST_COMP *>(c.comp), world->teams[1], world->teams[3],
                                              wednesday, c.kind, c.slot));
        stored->venue = world->grounds[0];
        fixture->venue = world->grounds[0];
        EXPECT_EQ(FIXTURE_MANAGER::is_stadium_clash(*stored, *fixture, c.apart), c.clash)
            << int(c.slot) << " " << c.apart;
        fixture->venue = world->grounds[1];
        EXPECT_FALSE(FIXTURE_MANAGER::is_stadium_clash(*stored, *fixture, c.apart));
    }
}

TEST_F(Scheduling, BarredDaysAndPastDatesAreNeverUsed)
{
    QV_SHORT_DATE christmas;
    christmas.set_date(25, 11, 2001, 0);
    ASSERT_TRUE(manager->add_fixture(league(0, 2, christmas), 5));
    const FIXTURE *filed = find(0, 2);
    ASSERT_NE(filed, nullptr);
    EXPECT_NE(filed->date.get_month() * 100 + filed->date.get_day_of_month(), 11 * 100 + 25);
    EXPECT_TRUE(group->get_settings()->is_fixture_date_allowed(filed->date));

    // Today moves to tomorrow, at the clock's slot.
    const QV_SHORT_DATE today(99, 2001);
    ASSERT_TRUE(manager->add_fixture(league(3, 1, today), 5));
    const FIXTURE *tomorrow = find(3, 1);
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(tomorrow->date.get_days_since(today), 1);
    EXPECT_EQ(tomorrow->date.get_slot(), 1);
}

TEST_F(Scheduling, AnInternationalBlocksItsSidesButNotItself)
{
    auto *qualifying = add_comp(400, comp_types::world_qualifying);
    auto *international = make(qualifying, national[0], national[1], wednesday);
    ASSERT_TRUE(manager->add_fixture(international, 5));
    const FIXTURE *stored = find(national[0], national[1], qualifying);
    ASSERT_NE(stored, nullptr);
    const int16_t id = stored->block_id;
    EXPECT_GE(id, 0);
    for (TEAM *side : {national[0], national[1]}) {
        ASSERT_EQ(side->get_fixture_blocks().get_count(), 1);
        const TEAM_FIXTURE_BLOCK *block = side->get_fixture_blocks().get(0);
        EXPECT_EQ(block->key, id);
        EXPECT_EQ(block->kind, fixture_block_kinds::international);
        EXPECT_EQ(block->start_date.get_days_since(wednesday), -1);
        EXPECT_EQ(block->end_date.get_days_since(wednesday), 1);
    }
    // Its own block does not hold it back; another fixture of one of its sides is a hard
    // clash on every day of the block.
    std::unique_ptr<FIXTURE> copy(stored->clone());
    bool hard = false;
    EXPECT_FALSE(manager->find_team_block_clash(national[0], copy.get(), wednesday, nullptr, hard, -1));
    std::unique_ptr<FIXTURE> other(make(qualifying, national[2], national[0], wednesday.add_days(1), 4));
    EXPECT_TRUE(manager->find_team_block_clash(national[0], other.get(), wednesday.add_days(1), nullptr, hard, -1));
    EXPECT_TRUE(hard);
    ASSERT_TRUE(manager->add_fixture(other.release(), 5));
    const int32_t moved = days_from(find(national[2], national[0], qualifying), wednesday);
    EXPECT_TRUE(moved > 1 || moved < -1) << moved;

    // A friendly tour's block only softly holds back a match above a friendly.
    add_fixture_block(world->teams[2], wednesday.add_days(60), wednesday.add_days(70), fixture_block_kinds::friendly_tour,
                      900, comp_types::under_21_and_friendly);
    std::unique_ptr<FIXTURE> during(league(2, 3, wednesday.add_days(65)));
    EXPECT_TRUE(manager->find_team_block_clash(world->teams[2], during.get(), during->date, nullptr, hard, -1));
    EXPECT_FALSE(hard);
}

TEST_F(Scheduling, ACalledOffInternationalFriendlyFreesItsSidesDaysInTheGameAndAfterALoad)
{
    // Two nations' friendly holds their days either side; a qualifier of one of them on
    // the day calls it off. The other side's days are free again, in the game that goes on
    // and in a game loaded from it, which would find no fixture to tell it a left-over
    // block was a friendly's and would hold the days hard.
    auto *friendlies = new FRIENDLY_COMP;
    world->database.get_table(table_ids::competitions)->add_record(friendlies);
    auto *qualifying = add_comp(400, comp_types::world_qualifying);
    FIXTURE *arranged = make(qualifying, national[0], national[1], wednesday, 1);
    arranged->competition = friendlies;
    ASSERT_TRUE(manager->add_fixture(arranged, 5));
    const FIXTURE *friendly = find(national[0], national[1], friendlies);
    ASSERT_NE(friendly, nullptr);
    const int16_t friendly_block = friendly->block_id;
    ASSERT_NE(national[1]->find_fixture_block(friendly_block), nullptr);
    ASSERT_TRUE(manager->add_fixture(make(qualifying, national[0], national[2], wednesday, 4), 5));
    EXPECT_EQ(find(national[0], national[1], friendlies), nullptr);
    for (TEAM *side : {national[0], national[1]})
        EXPECT_EQ(side->find_fixture_block(friendly_block), nullptr);
    ASSERT_NE(find(national[0], national[2], qualifying), nullptr);

    // A qualifier of the other side the day after finds the day free.
    std::unique_ptr<FIXTURE> probe(make(qualifying, national[1], world->teams[2], wednesday.add_days(1), 4));
    EXPECT_EQ(manager->check_clashes(*probe, nullptr, 1, nullptr, nullptr), 0);
    // The team records keep their blocks without the competitions' types: a load finds
    // them again from the blocks' fixtures.
    for (TEAM *side : national)
        for (int32_t b = 0; b < side->get_fixture_blocks().get_count(); ++b)
            side->get_fixture_blocks().get(b)->comp_type = 0;
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager->FIXTURE_MANAGER::save(folder));
    ASSERT_TRUE(manager->FIXTURE_MANAGER::load(folder));
    EXPECT_EQ(manager->check_clashes(*probe, nullptr, 1, nullptr, nullptr), 0);
}

TEST_F(Scheduling, FriendlyCompetitionsAreCancelledNotMovedAndAreTold)
{
    for (const uint8_t type : {comp_types::under_21_and_friendly, comp_types::friendly_tournament}) {
        SCOPED_TRACE(int(type));
        auto *friendly = add_comp(500 + type, type);
        const QV_SHORT_DATE day = wednesday.add_days(type * 14);
        // Added onto a league day: refused and told.
        ASSERT_TRUE(manager->add_fixture(league(0, 2, day), 5));
        EXPECT_FALSE(manager->add_fixture(make(friendly, world->teams[0], world->teams[3], day, 1), 5));
        ASSERT_EQ(friendly->told.size(), 1u);
        EXPECT_EQ(friendly->told[0].cancelled_home, world->teams[0]);
        EXPECT_EQ(find(world->teams[0], world->teams[3], friendly), nullptr);
        // Pushed by a league match: removed and told, not moved.
        const QV_SHORT_DATE next = day.add_days(7);
        ASSERT_TRUE(manager->add_fixture(make(friendly, world->teams[3], world->teams[1], next, 1), 5));
        ASSERT_TRUE(manager->add_fixture(league(3, 2, next), 5));
        ASSERT_EQ(friendly->told.size(), 2u);
        EXPECT_EQ(friendly->told[1].displacing_home, world->teams[3]);
        EXPECT_EQ(find(world->teams[3], world->teams[1], friendly), nullptr);
    }
    EXPECT_TRUE(manager->get_pending_news().get_count() == 0);
}

TEST_F(Scheduling, ThreeCallUpsMoveALeagueFixtureWithinTwoDays)
{
    clubs[1]->get_int_duty_counts().add({wednesday, 3});
    std::unique_ptr<FIXTURE> near(league(2, 3, wednesday.add_days(2)));
    EXPECT_EQ(manager->check_clashes(*near, nullptr, 5, nullptr, nullptr), 9);
    // With three tries the window is one day.
    EXPECT_EQ(manager->check_clashes(*near, nullptr, 3, nullptr, nullptr), 0);
    std::unique_ptr<FIXTURE> reserves(league(1, 3, wednesday));
    clubs[0]->get_int_duty_counts().add({wednesday, 3});
    EXPECT_EQ(manager->check_clashes(*reserves, nullptr, 5, nullptr, nullptr), 0);

    ASSERT_TRUE(manager->add_fixture(near.release(), 5));
    const int32_t away = days_from(find(2, 3), wednesday);
    EXPECT_TRUE(away > 2 || away < -2) << away;

    // Filed before the call-ups came, it is moved when the national side asks.
    const QV_SHORT_DATE later = wednesday.add_days(28);
    ASSERT_TRUE(manager->add_fixture(league(3, 2, later.add_days(1)), 5));
    clubs[1]->get_int_duty_counts().add({later, 4});
    manager->move_fixtures_for_callups(clubs[1], later);
    const int32_t moved = days_from(find(3, 2), later);
    EXPECT_TRUE(moved > 1 || moved < -1) << moved;
    ASSERT_EQ(manager->get_pending_news().get_count(), 1);
    EXPECT_EQ(manager->get_pending_news().get(0)->no_clash, 1);
    EXPECT_EQ(manager->get_pending_news().get(0)->other_date.get_days_since(later), 0);
}

TEST_F(Scheduling, ASideWithNoFreeDayIsFiledWithAWarningAfterABoundedSearch)
{
    add_fixture_block(world->teams[0], QV_SHORT_DATE(0, 2001), QV_SHORT_DATE(0, 2006), fixture_block_kinds::finals,
                      700, comp_types::world_finals);
    EXPECT_TRUE(manager->add_fixture(league(0, 2, wednesday), 5));
    EXPECT_EQ(count_captured_reports("No free date"), 1);
    const FIXTURE *filed = manager->find_fixture(QV_SHORT_DATE(0, 2001), QV_SHORT_DATE(364, 2004), world->teams[0],
                                                 world->teams[2], world->comps[0], false);
    ASSERT_NE(filed, nullptr);
    EXPECT_GT(filed->date.get_days_since(wednesday), 700);
}

TEST_F(Scheduling, AFixtureWithoutACompetitionOrASideIsRefused)
{
    for (int missing = 0; missing < 3; ++missing) {
        FIXTURE *fixture = league(0, 2, wednesday);
        if (missing == 0)
            fixture->competition = nullptr;
        if (missing == 1)
            fixture->home_team = nullptr;
        if (missing == 2)
            fixture->away_team = nullptr;
        EXPECT_FALSE(manager->add_fixture(fixture, 5)) << missing;
    }
    EXPECT_EQ(count_captured_reports("FIXTURE_MANAGER::add_fixture() - A fixture without a competition or a team "
                                     "was refused."),
              3);
    EXPECT_EQ(find(0, 2), nullptr);
}

TEST_F(Scheduling, AFailedAlternativeWeekdayLeavesTheFirstDateAndKickOff)
{
    // One stadium-only clash on the day; both neighbouring weekdays are blocked for the
    // home side.
    auto *stored = league(0, 2, wednesday);
    stored->venue = world->grounds[0];
    ASSERT_TRUE(manager->add_fixture(stored, 5));
    add_fixture_block(world->teams[1], wednesday.subtract_days(1), wednesday.subtract_days(1),
                      fixture_block_kinds::finals, 800, 0);
    add_fixture_block(world->teams[1], wednesday.add_days(1), wednesday.add_days(1), fixture_block_kinds::finals, 801,
                      0);
    std::unique_ptr<FIXTURE> fixture(make(world->comps[1], world->teams[1], world->teams[3], wednesday, 2, 40));
    fixture->venue = world->grounds[0];
    FIXTURE_LIST clashes;
    bool free = false;
    EXPECT_EQ(manager->check_clashes(*fixture, &clashes, 5, nullptr, &free), 2);
    EXPECT_TRUE(free);
    const bool moved_on = manager->try_alternative_weekday(fixture.get(), clashes);
    if (moved_on)
        fixture.release();
    ASSERT_FALSE(moved_on);
    EXPECT_EQ(fixture->date.get_days_since(wednesday), 0);
    EXPECT_EQ(fixture->date.get_slot(), 40);

    // Unblocked, the fixture goes to the Tuesday at the week's kick-off.
    world->teams[1]->get_fixture_blocks().clear(true, true);
    EXPECT_TRUE(manager->try_alternative_weekday(fixture.release(), clashes));
    const FIXTURE *moved = find(world->teams[1], world->teams[3], world->comps[1]);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->date.get_days_since(wednesday), -1);
    EXPECT_EQ(moved->date.get_slot(), 55);
}

TEST_F(Scheduling, AKindAboveAHardClashIsFiledOverABlockAndTheBlocksFixtureIsReported)
{
    auto *tour_comp = add_comp(600, comp_types::other_cup);
    add_fixture_block(world->teams[2], wednesday, wednesday.add_days(5), fixture_block_kinds::friendly_tour, 900, 0);
    FIXTURE *tour_match = make(tour_comp, world->teams[2], world->teams[3], wednesday.add_days(2), 1);
    tour_match->block_id = 900;
    ASSERT_TRUE(manager->insert_fixture(tour_match));

    ASSERT_TRUE(manager->add_fixture(league(2, 0, wednesday.add_days(4), 11), 5));
    EXPECT_EQ(days_from(find(2, 0), wednesday.add_days(4)), 0);
    ASSERT_EQ(tour_comp->told.size(), 1u);
    EXPECT_EQ(tour_comp->told[0].cancelled_home, world->teams[2]);
    EXPECT_EQ(tour_comp->told[0].displacing_home, world->teams[2]);
    ASSERT_EQ(tour_comp->told_teams.size(), 1u);
    EXPECT_EQ(tour_comp->told_teams[0][0], world->teams[3]);
    EXPECT_EQ(tour_comp->told_teams[0][1], world->teams[2]);
    EXPECT_EQ(tour_comp->told_teams[0][2], nullptr);
    // The block's own fixture is left where it is.
    EXPECT_EQ(days_from(find(world->teams[2], world->teams[3], tour_comp), wednesday.add_days(2)), 0);
}

TEST_F(Scheduling, APushedFixtureMovedIntoAThirdYearLeavesTheDisplacingOneFiled)
{
    // The friendly's away side is away all December, so it goes into January of a year the
    // calendar does not hold, while the league match stays in the swap calendar's year.
    QV_SHORT_DATE day;
    day.set_date(27, 11, 2002, 0);
    add_fixture_block(world->teams[2], QV_SHORT_DATE(334, 2002), QV_SHORT_DATE(364, 2002),
                      fixture_block_kinds::finals, 990, 0);
    ASSERT_TRUE(manager->insert_fixture(make(world->comps[1], world->teams[1], world->teams[2], day, 1)));
    ASSERT_TRUE(manager->add_fixture(league(1, 3, day), 5));

    ASSERT_EQ(manager->get_pending_news().get_count(), 1);
    const FIXTURE_REARRANGED_NEWS *news = manager->get_pending_news().get(0);
    EXPECT_EQ(news->date.get_year(), 2003);
    EXPECT_EQ(news->other_home_team, world->teams[1]);
    EXPECT_EQ(news->other_date.get_days_since(day), 0);
    EXPECT_EQ(days_from(find(1, 3), day), 0);
    const FIXTURE *friendly = manager->find_fixture(QV_SHORT_DATE(0, 2003), QV_SHORT_DATE(60, 2003), world->teams[1],
                                                    world->teams[2], world->comps[1], false);
    ASSERT_NE(friendly, nullptr);
}

namespace {

// A league whose season's window ends with May 2001.
class MAY_LEAGUE : public CLASH_COMP
{
public:
    MAY_LEAGUE() : CLASH_COMP(90, comp_types::top_league, 0)
    {
        window_end_month = 4;
        window_end_year_offset = 0;
        set_season_year_value(2001);
    }
};

} // namespace

TEST_F(Scheduling, APushedLeagueMatchKeepsInsideItsSeasonWhileItHoldsAFreeDate)
{
    auto *comp = new MAY_LEAGUE;
    comp->set_rule_group(group);
    comp->set_nation(nation);
    world->database.get_table(table_ids::competitions)->add_record(comp);
    QV_SHORT_DATE last_day;
    ASSERT_TRUE(comp->get_season_last_day(last_day));
    EXPECT_EQ(last_day.get_days_since(QV_SHORT_DATE(150, 2001)), 0);

    // Tuesday 22 May: the league's last match, on Wednesday 30 May, gives way to a higher
    // kind. Midweek comes first in the search, and the next free Wednesday is in June; the
    // Saturday before lies in the season and is taken.
    set_today(QV_SHORT_DATE(141, 2001), 1);
    const QV_SHORT_DATE last_match(149, 2001);
    ASSERT_TRUE(manager->add_fixture(make(comp, world->teams[2], world->teams[3], last_match), 5));
    ASSERT_TRUE(manager->add_fixture(make(world->comps[1], world->teams[2], national[0], last_match, 6), 5));
    const FIXTURE *moved = find(world->teams[2], world->teams[3], comp);
    ASSERT_NE(moved, nullptr);
    EXPECT_LE(moved->date.get_days_since(last_day), 0) << moved->date.get_day_of_year();
    EXPECT_GE(moved->date.get_days_since(last_match), -7);

    // Two days before the season's end no day of it is left to search: the match goes past
    // its end rather than nowhere.
    set_today(QV_SHORT_DATE(148, 2001), 1);
    const QV_SHORT_DATE last_day_match(150, 2001);
    ASSERT_TRUE(manager->add_fixture(make(comp, world->teams[0], world->teams[3], last_day_match), 5));
    ASSERT_TRUE(manager->add_fixture(make(world->comps[1], world->teams[0], national[1], last_day_match, 6), 5));
    const FIXTURE *late = find(world->teams[0], world->teams[3], comp);
    ASSERT_NE(late, nullptr);
    EXPECT_GT(late->date.get_days_since(last_day), 0) << late->date.get_day_of_year();
}

TEST_F(Scheduling, AFixturePushedTwiceInOneFilingIsMovedOnceAndStaysOneFixture)
{
    // Two days after a higher-kind match of sides 0 and 2, a cup tie of side 2 and a
    // league match of side 0, both against side 3, give way to it. The cup tie, moved
    // first, goes one day further out and pushes the league match in turn; when the
    // displacing match comes to the league match it has already gone.
    CLASH_COMP *cup = add_comp(91, comp_types::national_cup);
    const QV_SHORT_DATE after = wednesday.add_days(2);
    ASSERT_TRUE(manager->insert_fixture(make(cup, world->teams[2], world->teams[3], after, 3)));
    ASSERT_TRUE(manager->insert_fixture(league(3, 0, after)));
    ASSERT_TRUE(
        manager->add_fixture(make(world->comps[1], world->teams[0], world->teams[2], wednesday, 5), 5));

    QV_DATE from;
    QV_DATE to;
    from.assign_short_date(QV_SHORT_DATE(0, 2001));
    to.assign_short_date(QV_SHORT_DATE(364, 2002));
    const std::unique_ptr<FIXTURE_LIST> stored(
        manager->collect_fixtures(from, to, false, world->comps[0], nullptr, false, -1, -1));
    ASSERT_NE(stored, nullptr);
    int32_t copies = 0;
    for (int32_t i = 0; i < stored->get_count(); ++i)
        copies +=
            stored->get(i)->home_team == world->teams[3] && stored->get(i)->away_team == world->teams[0];
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(days_from(find(world->teams[2], world->teams[3], cup), wednesday), 3);
    EXPECT_EQ(days_from(find(world->teams[0], world->teams[2], world->comps[1]), wednesday), 0);
    const FIXTURE *league_match = find(3, 0);
    ASSERT_NE(league_match, nullptr);
    EXPECT_NE(days_from(league_match, after), 0);
}
