/*
 * Tests the fixture calendar against a small world of teams and competitions, with its files in
 * the temporary folder. A calendar holds two years: the root year and, behind get_other(), a swap
 * calendar that turns to a further year on request, writing the year it leaves to a file and
 * reading the new one from its own. Fixtures are filed by day and fixture group, then found,
 * replaced, cancelled or collected. The tests also share state outside the calendar: the fixture
 * group table, which constructing a FIXTURE_MANAGER empties, the world's clock, and the captured
 * reports that show which warnings were raised.
 */
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "fixture_world.h"

#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/team_container.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Gives the day at slot 0, because a slot is only reached through next_time_slot(). It supplies
// the bounds for collect_fixtures, which are full dates and not short ones.
QV_DATE day_start(const QV_SHORT_DATE &day)
{
    QV_DATE date;
    date.assign_short_date(day);
    return date;
}

// Builds the world, the rule groups and the calendar afresh for each test, with 2001 as the root
// year and 2002 in the swap calendar. The international fixture group gets index 0 and the
// worldwide club group index 1; several tests rely on those numbers.
class FixtureCalendar : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world.emplace();
        rule_groups.emplace();
        // The calendar has to exist before the find_or_add_fixture_group calls below. Its
        // constructor empties the group table, so groups added earlier would be lost and the rule
        // groups would hold indexes into an empty table.
        calendar.emplace();
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
        worldwide->set_fixture_group(find_or_add_fixture_group(1, nullptr, nullptr));
        rule_groups->add_group(worldwide);
        // National sides without a nation: their matches go to the international group.
        for (TEAM *team : world->teams)
            team->set_national(true);
        // The clock is set before the calendar is laid out. Days of the year count from 0, so day
        // 100 of 2001 is 11 April.
        set_today(QV_SHORT_DATE(100, 2001), 1);
        calendar->lay_out(2001);
        // Drops whatever was reported while the world was built, so that a test's counts cover its
        // own steps.
        clear_captured_reports();
    }

    void TearDown() override
    {
        // Destroyed in the reverse order of building, so the calendar goes while the rule groups
        // and the world's teams still exist.
        calendar.reset();
        rule_groups.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    // Puts the clock at slot 0 of the day and steps it forward once per slot. Nothing is processed
    // here: a test calls tick() itself to make the calendar act on the new time.
    void set_today(const QV_SHORT_DATE &day, uint8_t slot)
    {
        QV_DATE now;
        now.assign_short_date(day);
        for (uint8_t s = 0; s < slot; ++s)
            now.next_time_slot();
        world->database.set_current_date(now);
    }

    // A fixture of the first competition between two of the world's sides.
    FIXTURE *make(int home, int away, const QV_SHORT_DATE &day, uint8_t slot = 55)
    {
        // The caller owns the new fixture. Tests that insert it hand the raw pointer over to the
        // calendar; those that only copy or pack it wrap it in a unique_ptr.
        auto *fixture = new FIXTURE;
        fixture->competition = world->comps[0];
        fixture->home_team = world->teams[home];
        fixture->away_team = world->teams[away];
        fixture->date.assign_short_date(day);
        for (uint8_t s = 0; s < slot; ++s)
            fixture->date.next_time_slot();
        return fixture;
    }

    // Must match the name the calendar gives its year files: 2002 gives fixtures_2002.bwt in the
    // temporary folder.
    fs::path year_file(int year) const { return fs::path(FOLDER(FOLDER::temporary_folder).get_path()) / ("fixtures_" + std::to_string(year) + ".bwt"); }

    // Optionals let SetUp and TearDown fix the order in which the three are built and destroyed,
    // and let a test drop the rule groups early.
    std::optional<FIXTURE_WORLD> world;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    std::optional<FIXTURE_MANAGER> calendar;
};

} // namespace

TEST_F(FixtureCalendar, HoldsTwoYearsAndTurnsTheSwapCalendarThroughFiles)
{
    EXPECT_EQ(calendar->get_year(), 2001);
    ASSERT_NE(calendar->get_other(), nullptr);
    EXPECT_EQ(calendar->get_other()->get_year(), 2002);

    const QV_SHORT_DATE next_year(10, 2002);
    calendar->insert_fixture(make(0, 1, next_year));
    const uint8_t group = get_international_fixture_group();
    ASSERT_EQ(calendar->get_day_list(next_year, group)->get_count(), 1);

    // Neither calendar holds 2005, so the swap calendar turns to it. 2002 is written to its file
    // on the way out, while the root stays on 2001.
    ASSERT_NE(calendar->get_day_list(QV_SHORT_DATE(5, 2005), group), nullptr);
    EXPECT_EQ(calendar->get_other()->get_year(), 2005);
    EXPECT_TRUE(fs::exists(year_file(2002)));
    EXPECT_EQ(calendar->get_year(), 2001);

    // Back to 2002: the fixture comes from its file.
    const DAY_LIST *list = calendar->get_day_list(next_year, group);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get(0)->home_team, world->teams[0]);
    // The slot has to survive the file as well as the day and the teams.
    EXPECT_EQ(list->get(0)->date.get_slot(), 55);

    // At the year change the swap calendar moves on first and the root reads its file.
    set_today(QV_SHORT_DATE(0, 2002), 0);
    calendar->tick();
    EXPECT_EQ(calendar->get_year(), 2002);
    EXPECT_EQ(calendar->get_other()->get_year(), 2003);
    // Team 1 is the away side here, so a search by one team has to match either side of a fixture.
    EXPECT_EQ(calendar->find_fixture(next_year, next_year, world->teams[1], nullptr, nullptr, true)->home_team,
              world->teams[0]);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(FixtureCalendar, AYearFileThatCannotBeWrittenIsReported)
{
    calendar->insert_fixture(make(0, 1, QV_SHORT_DATE(10, 2002)));
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // test runs with.
    fs::create_directories(year_file(2002));
    // Asking for a day of 2004 turns the swap calendar away from 2002, which is what triggers the
    // write that fails.
    calendar->get_day_list(QV_SHORT_DATE(5, 2004), 0);
    EXPECT_EQ(count_captured_reports("fixtures_2002"), 1);
}

TEST_F(FixtureCalendar, AStoredResultReplacesItsFixtureAtTheEndOfTheDay)
{
    const QV_SHORT_DATE day(120, 2001);
    calendar->insert_fixture(make(0, 1, day));
    calendar->insert_fixture(make(2, 3, day));
    RESULT result;
    // A separate fixture with the same teams and date, not the inserted object, so store_result
    // has to find the stored one by its values and not by its address.
    std::unique_ptr<FIXTURE> made(make(0, 1, day));
    result.init_from_fixture(*made);
    result.home.goals = 2;
    result.away.goals = 0;
    ASSERT_TRUE(calendar->store_result(result));
    const DAY_LIST *list = calendar->get_day_list(day, get_international_fixture_group());
    ASSERT_EQ(list->get_count(), 2);
    // The replaced fixture is taken out and the result goes to the end of the list: 0-1 stood
    // first and 2-3 second, and now 2-3 is at index 0 and the result at index 1.
    EXPECT_EQ(list->get(0)->home_team, world->teams[2]);
    EXPECT_TRUE(list->get(1)->is_result());
    EXPECT_EQ(dynamic_cast<const RESULT *>(list->get(1))->home.goals, 2);

    // The last argument limits the search to matches not yet played: with true the stored result
    // is passed over, with false it is found.
    EXPECT_EQ(calendar->find_fixture(day, day, world->teams[1], nullptr, nullptr, true), nullptr);
    EXPECT_EQ(calendar->find_fixture(day, day, world->teams[1], nullptr, nullptr, false), list->get(1));
    EXPECT_EQ(calendar->find_fixture(day, day, world->teams[3], nullptr, nullptr, true), list->get(0));
    EXPECT_EQ(calendar->find_fixture(day, day, world->teams[2], world->teams[3], world->comps[0], true), list->get(0));
    FIXTURE_ID id;
    list->get(0)->get_id(id);
    // The id carries only a team and a date key, yet it leads back to the very object in the day
    // list.
    EXPECT_EQ(calendar->find_fixture_by_id(id), list->get(0));

    // The argument refers to an element of the list itself, so it must not be used after the call.
    // The list stays valid and keeps the result.
    ASSERT_TRUE(calendar->cancel_fixture(*list->get(0)));
    EXPECT_EQ(list->get_count(), 1);
}

TEST_F(FixtureCalendar, NextFixturesStayInTheSpanAndNeverMoveTheClock)
{
    calendar->insert_fixture(make(0, 1, QV_SHORT_DATE(3, 2002)));
    calendar->insert_fixture(make(2, 3, QV_SHORT_DATE(200, 2001)));
    QV_SHORT_DATE from(300, 2001);
    // The span counts calendar years, starting with that of the given date. A span of 1 from day
    // 300 of 2001 ends with December and misses the fixture 68 days later in 2002; a span of 2
    // reaches it.
    EXPECT_EQ(calendar->create_next_fixtures_list(from, 1, nullptr, nullptr, true, false, -1), nullptr);
    std::unique_ptr<FIXTURE_LIST> found(calendar->create_next_fixtures_list(from, 2, nullptr, nullptr, true, false, -1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get(0)->home_team, world->teams[0]);
    // The date passed in is also an output: it is moved to the day of the fixtures found.
    EXPECT_EQ(from.get_value(), QV_SHORT_DATE(3, 2002).get_value());

    // Handed the clock's own date: a warning, and the clock stays where it is.
    const uint32_t clock = world->database.get_current_date().get_value();
    // Passing the clock by reference would let the search move it from day 100 to day 200, the day
    // of team 3's fixture. The const_cast sets up exactly that case.
    auto &clock_date = const_cast<QV_DATE &>(world->database.get_current_date());
    found.reset(calendar->create_next_fixtures_list(clock_date, 1, nullptr, world->teams[3], true, false, 1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->get_count(), 1);
    EXPECT_EQ(world->database.get_current_date().get_value(), clock);
    EXPECT_EQ(count_captured_reports("Groundhog day alert"), 1);

    std::unique_ptr<FIXTURE_LIST> collected(calendar->collect_fixtures(
        day_start(QV_SHORT_DATE(0, 2001)), day_start(QV_SHORT_DATE(10, 2002)), false, nullptr, nullptr, true, -1, -1));
    ASSERT_NE(collected, nullptr);
    ASSERT_EQ(collected->get_count(), 2);
    // Collected in date order across both years: day 200 of 2001 comes before day 3 of 2002,
    // although it was inserted second.
    EXPECT_EQ(collected->get(0)->home_team, world->teams[2]);
}

TEST_F(FixtureCalendar, AYearFileIsReadUpToItsEndAndRefiledByEachFixturesGroup)
{
    FIXTURE_MANAGER *swap = calendar->get_other();
    // With the swap calendar on 2003, the next request for a day of 2002 has to read the file
    // written below.
    swap->set_year(2003);
    // Written by a calendar of five groups: every record's group is worked out again.
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("fixtures_2002"), FILE_TYPE(".bwt"),
                              FILE_STREAM::write_binary, 2, 0));
        // The leading 5 is the group count of the calendar that wrote the file. It differs from
        // the two groups of this one, so the stored group numbers cannot be used as they stand.
        ASSERT_TRUE(file.write_char(5) && file.write_long(0));
        std::unique_ptr<FIXTURE> kept(make(0, 1, QV_SHORT_DATE(4, 2002)));
        std::unique_ptr<FIXTURE> no_comp(make(2, 3, QV_SHORT_DATE(4, 2002)));
        no_comp->competition = nullptr;
        RESULT played;
        played.init_from_fixture(*kept);
        played.date.assign_short_date(QV_SHORT_DATE(6, 2002));
        played.home.goals = 1;
        // Each record starts with its group and a byte that is 0 for a fixture and 1 for a result.
        // Group 4 is valid among five groups but does not exist here, so the fixture has to be
        // filed as international from its own data.
        ASSERT_TRUE(file.write_char(4) && file.write_char(0) && kept->pack(file, 0));
        ASSERT_TRUE(file.write_char(0) && file.write_char(0) && no_comp->pack(file, 0));
        ASSERT_TRUE(file.write_char(0) && file.write_char(1) && played.pack(file, 0));
        // A record cut short ends the read.
        ASSERT_TRUE(file.write_char(0) && file.write_char(0) && file.write_short(0));
        ASSERT_TRUE(file.close());
    }
    clear_captured_reports();
    const uint8_t group = get_international_fixture_group();
    const DAY_LIST *day4 = calendar->get_day_list(QV_SHORT_DATE(4, 2002), group);
    ASSERT_NE(day4, nullptr);
    // Two records were written for day 4, but the one without a competition is not filed here.
    ASSERT_EQ(day4->get_count(), 1);
    EXPECT_EQ(day4->get(0)->home_team, world->teams[0]);
    const DAY_LIST *day6 = calendar->get_day_list(QV_SHORT_DATE(6, 2002), group);
    ASSERT_EQ(day6->get_count(), 1);
    EXPECT_TRUE(day6->get(0)->is_result());
    EXPECT_EQ(count_captured_reports("Could not read a fixture"), 1);
}

TEST_F(FixtureCalendar, SaveWritesTheGroupIndexesAndTheBlockCounterThenLoadLaysOut)
{
    calendar->insert_fixture(make(0, 1, QV_SHORT_DATE(150, 2001)));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(calendar->save(folder));
    const fs::path file = fs::path(folder.get_path()) / "fix_man.dat";
    ASSERT_TRUE(fs::exists(file));
    // Four bytes after the stream header leave no room for fixtures, so the match inserted above
    // can only come back through its year file.
    EXPECT_EQ(fs::file_size(file), uint64_t(FILE_STREAM::header_size + 4));

    FIXTURE_MANAGER loaded;
    EXPECT_EQ(get_fixture_group_count(), 0);
    // Constructing the second calendar has just emptied the shared table. Both groups are added
    // again in the same order before the load, so that they get indexes 0 and 1 as they had when
    // saved.
    find_or_add_fixture_group(0, nullptr, nullptr);
    find_or_add_fixture_group(1, nullptr, nullptr);
    ASSERT_TRUE(loaded.load(folder));
    EXPECT_EQ(loaded.get_year(), 2001);
    EXPECT_EQ(loaded.get_other()->get_year(), 2002);
    EXPECT_NE(loaded.find_fixture(QV_SHORT_DATE(150, 2001), QV_SHORT_DATE(150, 2001), world->teams[0], nullptr,
                                  nullptr, true),
              nullptr);
}

TEST_F(FixtureCalendar, ALoadGivesTheTeamsBlocksTheirCompetitionTypesAgain)
{
    // The team records keep a block without the type of its competition; a load finds it
    // again from the block's kind, its finals competition or its match.
    auto *finals = new TEST_COMP(300, comp_types::world_finals);
    auto *friendlies = new TEST_COMP(301, comp_types::under_21_and_friendly);
    world->database.get_table(table_ids::competitions)->add_record(finals);
    world->database.get_table(table_ids::competitions)->add_record(friendlies);
    finals->set_stage_count(1);
    ASSERT_GE(finals->get_fixture_block_id(), 0);
    FIXTURE *match = make(1, 2, QV_SHORT_DATE(150, 2001));
    match->competition = friendlies;
    // The match and a block belong together when the match's block_id equals the block's key, here
    // 700 for team 1.
    match->block_id = 700;
    ASSERT_TRUE(calendar->insert_fixture(match));

    // Each row gives a team's block and the competition type expected after the load; 0 means that
    // the type could not be found.
    const struct
    {
        int team;
        uint8_t kind;
        int16_t key;
        QV_SHORT_DATE first;
        uint8_t restored;
    } blocks[] = {
        {0, fixture_block_kinds::friendly_tour, 900, QV_SHORT_DATE(140, 2001), comp_types::under_21_and_friendly},
        {1, fixture_block_kinds::international, 700, QV_SHORT_DATE(149, 2001), comp_types::under_21_and_friendly},
        {2, fixture_block_kinds::finals, finals->get_fixture_block_id(), QV_SHORT_DATE(160, 2001),
         comp_types::world_finals},
        // Its match lies in a year the calendar does not hold: the calendar is not turned for it.
        {3, fixture_block_kinds::international, 701, QV_SHORT_DATE(149, 2005), 0},
    };
    // The blocks are added with type 0, so a type seen after the load was worked out by it. Each
    // covers three days: the one from day 149 runs to day 151 and encloses the match on day 150.
    for (const auto &b : blocks)
        add_fixture_block(world->teams[b.team], b.first, b.first.add_days(2), b.kind, b.key, 0);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(calendar->save(folder));

    FIXTURE_MANAGER loaded;
    find_or_add_fixture_group(0, nullptr, nullptr);
    find_or_add_fixture_group(1, nullptr, nullptr);
    ASSERT_TRUE(loaded.load(folder));
    // Looking for the match of the 2005 block would have turned the swap calendar away from 2002.
    EXPECT_EQ(loaded.get_other()->get_year(), 2002);
    for (const auto &b : blocks) {
        const TEAM_FIXTURE_BLOCK *block = world->teams[b.team]->find_fixture_block(b.key);
        ASSERT_NE(block, nullptr) << b.team;
        EXPECT_EQ(block->comp_type, b.restored) << b.team;
    }
}

TEST_F(FixtureCalendar, TicksDeliverNewsAndSweepPastFixtureBlocksAtNoonOnTheSweepDay)
{
    TEAM *team = world->teams[0];
    // The block still running stands between two that have ended, so the sweep must neither stop
    // at it nor skip an entry when it removes one.
    const struct { int16_t end_day; int16_t key; } blocks[] = {{10, 1}, {250, 2}, {200, 3}};
    for (const auto &b : blocks) {
        auto *block = new TEAM_FIXTURE_BLOCK;
        block->end_date = QV_SHORT_DATE(b.end_day, 2001);
        block->key = b.key;
        team->get_fixture_blocks().add(block);
    }
    // Pending news of moved fixtures is delivered (to no one without a news process) and freed.
    calendar->get_pending_news().add(new FIXTURE_REARRANGED_NEWS);
    // Day 243 is 1 September. One slot before noon the news is already delivered, but no block is
    // swept yet.
    set_today(QV_SHORT_DATE(243, 2001), 24);
    calendar->tick();
    EXPECT_EQ(calendar->get_pending_news().get_count(), 0);
    EXPECT_EQ(team->get_fixture_blocks().get_count(), 3);
    set_today(QV_SHORT_DATE(243, 2001), 25);
    calendar->tick();
    ASSERT_EQ(team->get_fixture_blocks().get_count(), 1);
    // Seen from day 243, the blocks ending on days 10 and 200 are past and only the one ending on
    // day 250 stays.
    EXPECT_EQ(team->get_fixture_blocks().get(0)->key, 2);
}

TEST_F(FixtureCalendar, TheGroupTableRefusesA128thGroupAndANewCalendarEmptiesIt)
{
    const uint8_t international = get_international_fixture_group();
    // Asking again with the same kind, nation and continent returns the existing index and adds
    // nothing.
    EXPECT_EQ(find_or_add_fixture_group(0, nullptr, nullptr), international);
    // The table tells these groups apart by the nation's address, so the nations are held by
    // pointer: they keep their addresses while the vector grows and live as long as the groups
    // naming them.
    std::vector<std::unique_ptr<NATION>> nations;
    for (int32_t i = get_fixture_group_count(); i < 127; ++i) {
        nations.push_back(std::make_unique<NATION>());
        EXPECT_EQ(find_or_add_fixture_group(9, nations.back().get(), nullptr), i);
    }
    NATION one_more;
    // Indexes 0 to 126 are taken, so the next request gets 255, the value for no group, and the
    // table keeps its 127 entries.
    EXPECT_EQ(find_or_add_fixture_group(9, &one_more, nullptr), 255);
    EXPECT_EQ(count_captured_reports("Too many fixture groups"), 1);
    EXPECT_EQ(get_fixture_group_count(), 127);

    FIXTURE_MANAGER fresh;
    EXPECT_EQ(get_fixture_group_count(), 0);
    EXPECT_EQ(get_international_fixture_group(), 255);
    EXPECT_EQ(get_worldwide_club_fixture_group(), 255);
}

TEST_F(FixtureCalendar, GroupsToSearchFollowTeamsFixturesAndCompetitions)
{
    CONTINENT home_continent;
    CONTINENT far_continent;
    NATION nation;
    NATION far_nation;
    nation.set_continent(&home_continent);
    far_nation.set_continent(&far_continent);
    auto *continental = new RULE_GROUP(rule_group_kinds::europe, nullptr, &home_continent);
    continental->set_fixture_group(find_or_add_fixture_group(1, nullptr, &home_continent));
    rule_groups->add_group(continental);
    auto *national = new RULE_GROUP(rule_group_kinds::nation, &nation, &home_continent);
    national->set_fixture_group(find_or_add_fixture_group(1, &nation, &home_continent));
    rule_groups->add_group(national);
    world->comps[1]->set_rule_group(national);

    CLUB club;
    club.set_nation(&nation);
    TEAM side(0, &club, 0);
    TEAM national_side(0, &far_nation, 0);
    national_side.set_national(true);

    uint8_t groups[fixture_groups::limit];
    // Returns the filled part of the buffer as ints, which compare and print as numbers where
    // uint8_t would print as characters.
    const auto search = [&](const TEAM_BASE *team, const FIXTURE *fixture, const ACTUAL_COMP *comp) {
        const int32_t count = calendar->get_fixture_groups(groups, team, fixture, comp);
        return std::vector<int>(groups, groups + count);
    };
    // intl 0, worldwide 1, continental 2, national 3
    EXPECT_EQ(search(nullptr, nullptr, nullptr), (std::vector<int>{0, 1, 2, 3}));
    // A competition alone narrows the search to the worldwide club group and the group of its own
    // rule group.
    EXPECT_EQ(search(nullptr, nullptr, world->comps[1]), (std::vector<int>{1, 3}));
    EXPECT_EQ(search(&side, nullptr, nullptr), (std::vector<int>{1, 2, 3}));
    // No group was made for the far nation or its continent, so only the two general groups
    // remain.
    EXPECT_EQ(search(&national_side, nullptr, nullptr), (std::vector<int>{0, 1}));

    FIXTURE between_continents;
    between_continents.home_team = &side;
    between_continents.away_team = &national_side;
    EXPECT_EQ(search(nullptr, &between_continents, nullptr), (std::vector<int>{0, 1, 2, 3}));
    FIXTURE far_away;
    far_away.home_team = &national_side;
    // A fixture with just this side also brings in continental group 2, which the side on its own
    // did not.
    EXPECT_EQ(search(nullptr, &far_away, nullptr), (std::vector<int>{0, 1, 2}));
    // The groups go before the continents and nations they name.
    rule_groups.reset();
}
