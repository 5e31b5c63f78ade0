/*
 * Tests a COMP_MANAGER at work in the small world of SCHEDULE_FIXTURE: clock ticks, results, round
 * dates, reserved dates, venues, disciplinary rules and the files of its side managers. Round
 * dates follow one path: competitions register templates, a new game sorts them, and
 * build_major_date_calendar() lays them out over a base year and the next. Lookups of a single
 * round go by the competition's season year, while date reservations depend on that calendar. Free
 * functions such as get_comp_manager() follow the manager installed in rule_groups, so a
 * replacement has to be installed there.
 */
#include "schedule_world.h"

#include "competitions/comp_hosts.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/discipline.h"
#include "competitions/discipline_rules.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_manager.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_settings.h"
#include "competitions/match_stats_manager.h"
#include "competitions/national_teams.h"
#include "competitions/player_stats_manager.h"
#include "competitions/reserves.h"
#include "competitions/squad_manager.h"
#include "competitions/stadium_manager.h"
#include "competitions/under_21_comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "kernel/process.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class CompManager : public SCHEDULE_FIXTURE
{
};

// A competition that looks into the calendar when it is handed a result.
class RESULT_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // Searches the exact day, with result.date as both ends of the span, and notes whether the
    // fixture found already counts as played. The base class is not called, and filed_first keeps
    // the answer of the latest call only.
    uint8_t process_result(RESULT &result) override
    {
        const FIXTURE *filed = get_comp_manager()->find_fixture(result.date, result.date, result.home_team,
                                                                result.away_team, this, false);
        filed_first = filed && filed->is_result();
        ++results;
        return 0;
    }

    bool filed_first = false;
    int32_t results = 0;
};

class COUNTING_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    COUNTING_SEEDING() : CONTINENTAL_CUP_SEEDING(-1) {}
    void record_result(const FIXTURE &fixture) override { ++counted; }
    int32_t get_comp_count() const override { return 0; }
    ACTUAL_COMP *get_comp(int32_t index) const override { return nullptr; }
    int32_t counted = 0;
};

// A competition that registers round-date templates out of order at a new game.
class DATED_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    // The templates of one competition differ only in round_id, so sorting them shows the effect
    // of the round alone. A level bound of 255 leaves the level open.
    void add_round_dates() override
    {
        COMP_MANAGER *manager = get_comp_manager();
        manager->set_reference_year(2000);
        for (const int32_t round : rounds)
            manager->add_major_fixture_date(2000, 1, 1945, 4, 12, 6, 2000, this, round, -1, 1, 255, 255);
    }

    std::vector<int32_t> rounds;
};

} // namespace

TEST_F(CompManager, EveryTickStepsTheCalendarAndTheFirstOfANewYearRebuildsTheMajorDates)
{
    // Gives the calendar a base of 2001, so the 2002 expected from the fourth tick on has to come
    // from a rebuild.
    manager->build_major_date_calendar(2001);
    const struct { int16_t day; uint16_t year; uint8_t slot; uint16_t base; } ticks[] = {
        {200, 2001, 0, 2001},
        {200, 2001, 25, 2001},
        {200, 2001, 30, 2001},
        // The first tick of the year, off noon.
        {0, 2002, 0, 2002},
        {0, 2002, 1, 2002},
    };
    for (const auto &tick : ticks) {
        set_today(QV_SHORT_DATE(tick.day, tick.year), tick.slot);
        // Each tick gets fresh news, so an empty list afterwards shows that news is dealt with on
        // every tick and not only at a change of day.
        manager->get_pending_news().add(new FIXTURE_REARRANGED_NEWS);
        // The clock reaches the competition manager through process 9.
        rule_groups->receive_process_event(process_events::clock_tick, nullptr);
        EXPECT_EQ(manager->get_pending_news().get_count(), 0) << tick.day << " " << int(tick.slot);
        EXPECT_EQ(manager->get_calendar_base_year(), tick.base);
        EXPECT_EQ(manager->get_year(), tick.year);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(CompManager, AResultIsFiledBeforeItsCompetitionSeesIt)
{
    auto *comp = new RESULT_COMP(600, comp_types::top_league, 0);
    comp->set_rule_group(group);
    comp->set_nation(nation);
    world->database.get_table(table_ids::competitions)->add_record(comp);
    auto *seeding = new COUNTING_SEEDING;
    group->get_settings()->set_continental_seeding(seeding);

    const QV_SHORT_DATE day(150, 2001);
    // The fixture enters the calendar unplayed, so is_result() can only turn true once the result
    // has been filed on it.
    ASSERT_TRUE(manager->add_fixture(make(comp, world->teams[0], world->teams[2], day), 5));
    RESULT result;
    // A second fixture with the same competition, teams and day fills the result, so the
    // calendar's own one has to be found by these values and not by its address.
    std::unique_ptr<FIXTURE> played(make(comp, world->teams[0], world->teams[2], day));
    result.init_from_fixture(*played);
    result.home.goals = 1;
    result.away.goals = 0;
    // One call files the score in the calendar, hands the result to the competition and lets the
    // group's continental seeding count it. The competition may look the fixture up while it
    // handles the result, so the filing must come before that step.
    manager->process_result(result);
    EXPECT_EQ(comp->results, 1);
    EXPECT_TRUE(comp->filed_first);
    EXPECT_EQ(seeding->counted, 1);
}

TEST_F(CompManager, BuiltInCompetitionsEndWithOneUnder21Competition)
{
    // Starting and loading a game add the same two competitions, behind those already in the list.
    for (const bool loading : {false, true}) {
        STEP_ARRAY<ACTUAL_COMP *, int32_t, 4> comps;
        comps.add(world->comps[0]);
        manager->add_built_in_comps(comps, loading);
        ASSERT_EQ(comps.get_count(), 3);
        EXPECT_EQ(comps.get(0), world->comps[0]);
        auto *friendlies = dynamic_cast<FRIENDLY_COMP *>(comps.get(1));
        ASSERT_NE(friendlies, nullptr);
        EXPECT_EQ(friendlies->get_unique_id(), 104551);
        EXPECT_EQ(friendlies->get_type_code(), comp_types::under_21_and_friendly);
        EXPECT_EQ(friendlies->get_league_level(), 1);
        EXPECT_EQ(manager->get_friendly_manager()->get_friendly_comp(), friendlies);
        // The list is local and the competitions are new on each pass, so they are deleted here.
        // On the second pass the friendly manager has to point at the new one.
        delete friendlies;
        auto *under_21 = dynamic_cast<UNDER_21_COMP *>(comps.get(2));
        ASSERT_NE(under_21, nullptr);
        EXPECT_EQ(under_21->get_unique_id(), 114554);
        EXPECT_EQ(under_21->get_type_code(), comp_types::under_21_and_friendly);
        EXPECT_EQ(under_21->get_league_level(), -1);
        EXPECT_EQ(under_21->get_stage_list_count(), 0);
        delete under_21;
    }
}

TEST_F(CompManager, ANewGameGathersTheActiveCompetitionsTemplatesAndSortsThem)
{
    auto *dated = new DATED_COMP(700);
    dated->rounds = {3, 1, 2};
    auto *off = new DATED_COMP(650);
    off->rounds = {9};
    // A switched-off competition stays in the table but gives no templates. Round 9 is therefore
    // absent below, and the count is 3 + 1 = 4.
    off->set_start_day(ACTUAL_COMP::switched_off);
    auto *single = new DATED_COMP(600);
    single->rounds = {5};
    for (DATED_COMP *comp : {dated, off, single})
        world->database.get_table(table_ids::competitions)->add_record(comp);
    set_today(QV_SHORT_DATE(10, 2001), 0);

    manager->setup_new_game();
    const MAJOR_FIXTURE_DATE_LIST &list = manager->get_major_fixture_date_list();
    ASSERT_EQ(list.get_count(), 4);
    // In the table dated stands before single, yet single is expected first, in line with the ids
    // 600 and 700. Within dated the rounds 3, 1, 2 come out as 1, 2, 3.
    const struct { ACTUAL_COMP *comp; int32_t round; } order[] = {{single, 5}, {dated, 1}, {dated, 2}, {dated, 3}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.get(i)->comp, order[i].comp) << i;
        EXPECT_EQ(list.get(i)->round_id, order[i].round) << i;
    }
    EXPECT_EQ(manager->get_calendar_base_year(), 2001);
    EXPECT_EQ(manager->get_year(), 2001);

    // A single template stays as it came.
    set_today(QV_SHORT_DATE(10, 2001), 0);
    // A fresh manager has no templates yet, so the sort below runs on a list of exactly one.
    rule_groups->set_comp_manager(manager = new COMP_MANAGER);
    manager->set_reference_year(2000);
    manager->add_major_fixture_date(2000, 1, 1945, 4, 12, 6, 2000, dated, 9, 2, 1, 255, 255);
    manager->sort_major_fixture_dates();
    EXPECT_EQ(manager->get_major_fixture_date_list().get(0)->match_index, 2);
}

TEST_F(CompManager, RoundDatesKeepTheirWeekdayFromTheReferenceSaturday)
{
    const QV_SHORT_DATE reference = manager->get_reference_date(2000);
    EXPECT_EQ(reference.get_day_of_year(), 0);
    EXPECT_EQ(reference.get_year(), 2000);
    // Weekdays run from 1 for Sunday to 7 for Saturday, and 1 January 2000 was a Saturday.
    EXPECT_EQ(reference.get_day_of_week(), 7);

    TEST_COMP comp(800);
    manager->set_reference_year(2000);
    // Wednesday 12 July 2000, at 19:45; and a round every second year from 2000.
    manager->add_major_fixture_date(2000, 1, 1945, 4, 12, 6, 2000, &comp, 1, -1, 3, 255, 255);
    manager->add_major_fixture_date(2000, 2, 1500, 7, 2, 8, 2000, &comp, 2, 0, 1, 255, 255);
    // In a leap year 182 days pass up to the end of June, and 11 more lead to 12 July, which makes
    // 193. That is 27 weeks and 4 days, so counting from a reference Saturday gives a Wednesday in
    // other years too.
    EXPECT_EQ(manager->get_major_fixture_date_list().get(0)->day_offset, 193);

    QV_DATE date;
    uint8_t kind = 0;
    comp.set_season_year_value(2001);
    ASSERT_TRUE(manager->get_major_fixture_date(&comp, 1, -1, date, kind));
    EXPECT_EQ(date.get_year(), 2001);
    EXPECT_EQ(date.get_day_of_week(), 4);
    EXPECT_EQ(date.get_days_since(manager->get_reference_date(2001)), 193);
    EXPECT_EQ(date.get_slot(), 56);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(manager->get_reference_year(), 2001);
    // Round 2 comes every second year from 2000. For 2001 the distance is 1, not a multiple of 2,
    // so there is no date; for 2002 there is. The next check shows that a stored match index of -1
    // is no wildcard: asking for match 0 finds nothing.
    EXPECT_FALSE(manager->get_major_fixture_date(&comp, 2, 0, date, kind));
    EXPECT_FALSE(manager->get_major_fixture_date(&comp, 1, 0, date, kind));
    comp.set_season_year_value(2002);
    EXPECT_TRUE(manager->get_major_fixture_date(&comp, 2, 0, date, kind));

    // The calendar of 2001 holds the every-year round and not the two-year one.
    manager->build_major_date_calendar(2001);
    int32_t placed[3] = {0, 0, 0};
    // Walks through both years of the calendar. A day may have no list at all, hence the null test
    // on slot before each use.
    for (QV_SHORT_DATE day(0, 2001); day.get_year() <= 2002; day = day.add_days(1)) {
        const ARRAY<MAJOR_FIXTURE_DATE *, int16_t> *slot = manager->get_calendar_day(day);
        for (int32_t i = 0; slot && i < slot->get_count(); ++i)
            ++placed[slot->get(i)->round_id];
        if (day.get_year() == 2001 && slot && slot->get_count() > 0) {
            EXPECT_EQ(slot->get(0)->round_id, 1);
        }
    }
    // Round 1 is placed once in 2001 and once in 2002, round 2 only in 2002, the one year of the
    // two that its cycle meets.
    EXPECT_EQ(placed[1], 2);
    EXPECT_EQ(placed[2], 1);
}

TEST_F(CompManager, ReservedDatesByModeLevelAndWindow)
{
    auto *continent = new CONTINENT;
    world->database.get_table(table_ids::continents)->add_record(continent);
    nation->set_continent(continent);
    auto *other_continent = new CONTINENT;
    world->database.get_table(table_ids::continents)->add_record(other_continent);
    std::vector<std::unique_ptr<TEST_COMP>> comps;
    // Each competition lives on the heap under a unique_ptr, so the raw pointers handed out stay
    // valid while the vector grows.
    const auto comp = [&](uint8_t type, int8_t level, NATION *of, CONTINENT *on) {
        comps.push_back(std::make_unique<TEST_COMP>(900 + int32_t(comps.size()), type, level));
        comps.back()->set_nation(of);
        comps.back()->set_continent(on);
        return comps.back().get();
    };
    TEST_COMP *top = comp(comp_types::top_league, 0, nation, continent);
    TEST_COMP *lower = comp(comp_types::lower_league, 1, nation, continent);
    TEST_COMP *own_cup = comp(comp_types::national_cup, 0, nation, continent);
    TEST_COMP *worldwide = comp(comp_types::other_cup, 0, nullptr, nullptr);
    TEST_COMP *finals = comp(comp_types::continental_finals, 0, nullptr, continent);
    TEST_COMP *club_cup = comp(comp_types::other_cup, 0, nullptr, continent);
    TEST_COMP *far_cup = comp(comp_types::other_cup, 0, nullptr, other_continent);

    manager->set_reference_year(2001);
    // Each template in its own year only: a three-year cycle from that year.
    const auto add = [&](TEST_COMP *owner, int32_t day, int32_t month, uint16_t year, uint8_t min_level = 255) {
        manager->set_reference_year(year);
        manager->add_major_fixture_date(static_cast<int16_t>(year), 3, 1500, 0, day, month, year, owner, day, -1, 1,
                                        min_level, 255);
    };
    // Months count from zero, so 7, 2 is 7 March and 30, 11 is 30 December. The spring dates lie a
    // week apart: a window of two days around 5 or 9 March reaches 7 March and no other template.
    add(own_cup, 7, 2, 2001);
    add(worldwide, 14, 2, 2001);
    add(finals, 21, 2, 2001);
    add(club_cup, 28, 2, 2001);
    // A lowest level of 100 shuts out the top league's level 0, so 4 April stays free for it
    // although the cup is its own nation's.
    add(own_cup, 4, 3, 2001, 100);
    add(far_cup, 11, 3, 2001);
    add(own_cup, 5, 0, 2001);
    add(own_cup, 30, 11, 2002);
    manager->build_major_date_calendar(2001);

    const auto on = [](int32_t day, int32_t month, uint16_t year) {
        QV_DATE date;
        date.set_date(day, month, year, 0);
        return date;
    };
    // The continent's club cup on 28 March depends on mode and level: mode 1 reserves the day for
    // level 0 but not for level 1, and modes 0 and 2 leave it free even for level 0. The nation's
    // own cup, the worldwide cup and the continental finals hold in modes 1 and 2 alike, while
    // another continent's cup does not count.
    const struct {
        TEST_COMP *comp;
        QV_DATE date;
        int32_t window;
        uint8_t mode;
        bool reserved;
    } cases[] = {
        {top, on(7, 2, 2001), 0, 1, true},   {top, on(7, 2, 2001), 0, 2, true},
        {top, on(14, 2, 2001), 0, 1, true},  {top, on(14, 2, 2001), 0, 2, true},
        {top, on(21, 2, 2001), 0, 1, true},  {top, on(21, 2, 2001), 0, 2, true},
        {top, on(28, 2, 2001), 0, 1, true},  {top, on(28, 2, 2001), 0, 2, false},
        {top, on(28, 2, 2001), 0, 0, false}, {lower, on(28, 2, 2001), 0, 1, false},
        {lower, on(7, 2, 2001), 0, 1, true}, {top, on(4, 3, 2001), 0, 1, false},
        {top, on(11, 3, 2001), 0, 1, false}, {top, on(9, 2, 2001), 2, 1, true},
        {top, on(9, 2, 2001), 1, 1, false},  {top, on(5, 2, 2001), 2, 1, true},
        // The window stops at 1 January of the base year and 31 December of the next.
        {top, on(7, 0, 2001), 2, 1, true},   {top, on(1, 0, 2001), 3, 1, false},
        {top, on(31, 11, 2002), 1, 1, true}, {top, on(31, 11, 2002), 0, 1, false},
        {top, on(29, 11, 2002), 1, 1, true}, {top, on(1, 0, 2003), 5, 1, false},
        {top, on(31, 11, 2000), 5, 1, false},
    };
    // At the edges, 7 January with a window of 2 reaches the template on 5 January, but 1 January
    // with 3 gets only as far as the 4th. 1 January 2003 and 31 December 2000 lie outside the
    // calendar and are free, even though 5 days from them would take in 30 December 2002 and 5
    // January 2001.
    for (const auto &c : cases)
        EXPECT_EQ(manager->is_date_reserved(c.date, c.comp, c.window, c.mode), c.reserved)
            << c.date.get_day_of_month() << "." << c.date.get_month() + 1 << "." << c.date.get_year() << " window "
            << c.window << " mode " << int(c.mode) << " level " << int(c.comp->get_league_level());

    // The templates of the week, for the nation's fixtures, as copies.
    std::unique_ptr<MAJOR_FIXTURE_DATE_LIST> week(manager->get_major_fixture_dates(on(7, 2, 2001), on(14, 2, 2001), nation));
    ASSERT_NE(week, nullptr);
    // Both ends of the span count: 7 March brings the national cup's template and 14 March the
    // worldwide cup's.
    ASSERT_EQ(week->get_count(), 2);
    EXPECT_NE(week->get(0), manager->get_calendar_day(on(7, 2, 2001))->get(0));
    FIXTURE fixture;
    fixture.competition = top;
    EXPECT_TRUE(COMP_MANAGER::fixture_meets_major_dates(fixture, week.get()));
    fixture.competition = nullptr;
    EXPECT_FALSE(COMP_MANAGER::fixture_meets_major_dates(fixture, nullptr));
    // A span without templates gives null and not an empty list, so a caller has to test for it.
    // fixture_meets_major_dates accepts a null list.
    EXPECT_EQ(manager->get_major_fixture_dates(on(1, 5, 2001), on(7, 5, 2001), nation), nullptr);
}

TEST_F(CompManager, TemplatesWithoutACompetitionAndCyclesBelowOneAreHarmless)
{
    TEST_COMP comp(950);
    comp.set_season_year_value(2001);
    manager->set_reference_year(2001);
    manager->add_major_fixture_date(2000, 1, 1500, 0, 14, 2, 2001, nullptr, 2, -1, 1, 255, 255);
    // A cycle of 0 works as every year: the first year is 2000 and the season 2001, yet the
    // template is found and its day reserved. A bare remainder by the cycle would divide by zero
    // here.
    manager->add_major_fixture_date(2000, 0, 1500, 0, 7, 2, 2001, &comp, 1, -1, 1, 255, 255);
    manager->build_major_date_calendar(2001);
    QV_DATE date;
    uint8_t kind = 0;
    EXPECT_TRUE(manager->get_major_fixture_date(&comp, 1, -1, date, kind));
    QV_DATE day;
    day.set_date(7, 2, 2001, 0);
    EXPECT_TRUE(manager->is_date_reserved(day, &comp, 0, 1));
    day.set_date(14, 2, 2001, 0);
    // 14 March carries only the template without a competition, which reserves nothing.
    EXPECT_FALSE(manager->is_date_reserved(day, &comp, 0, 1));
}

TEST_F(CompManager, TheLeagueDateBuilderAsksTheCurrentCompetitionManager)
{
    TEST_COMP comp(960);
    comp.set_season_year_value(2001);
    manager->set_reference_year(2000);
    manager->add_major_fixture_date(2000, 1, 1945, 4, 12, 6, 2000, &comp, 4, -1, 1, 255, 255);
    LEAGUE_SETTINGS settings;
    settings.team_count = 4;
    // The builder receives no manager and has to fetch the current one itself. The date lands in
    // 2001, the competition's season year, and not in the 2000 passed here.
    LEAGUE_DATE_BUILDER builder(2000, comp, settings);
    builder.add_template_date(4, -1);
    ASSERT_EQ(settings.get_match_dates().get_count(), 1);
    EXPECT_EQ(settings.get_match_dates().get(0)->date.get_day_of_week(), 4);
    EXPECT_EQ(settings.get_match_dates().get(0)->date.get_year(), 2001);
}

TEST_F(CompManager, EachSideManagerSavesItsHeaderAndLoadsOnlyWhatItFinds)
{
    // Before a new game no group is played, so the reserves have no leagues to write.
    group->active = 0;
    // Each file is opened below with the version given here, so a change of a member's file
    // version has to be entered in its row as well.
    const struct {
        const char *name;
        const char *type;
        int16_t version;
        std::function<bool(const FOLDER &)> save;
        std::function<bool(const FOLDER &)> load;
        const char *load_warning;
    } managers[] = {
        {"player_stats", ".dat", 3, [&](const FOLDER &f) { return manager->get_player_stats_manager()->save(f); },
         [&](const FOLDER &f) { return manager->get_player_stats_manager()->load(f); },
         "PLAYER_STATS_MANAGER::load - cannot open file, and that is unfortunate."},
        {"comp_hosts", ".dat", 1, [&](const FOLDER &f) { return manager->get_comp_hosts()->save(f); },
         [&](const FOLDER &f) { return manager->get_comp_hosts()->load(f); },
         "COMP_HOSTS::load() - cannot open save file"},
        {"reserves", ".dat", 1, [&](const FOLDER &f) { return manager->get_reserves()->save(f); },
         [&](const FOLDER &f) { return manager->get_reserves()->load(f); }, "RESERVES::load() - cannot open save file"},
        {"squad_man", ".dat", 2, [&](const FOLDER &f) { return manager->get_squad_manager()->save(f); },
         [&](const FOLDER &f) { return manager->get_squad_manager()->load(f); },
         "SQUAD_MANAGER::load() - cannot open save file"},
        {"national_teams", ".dat", 1, [&](const FOLDER &f) { return manager->get_national_teams()->save(f); },
         [&](const FOLDER &f) { return manager->get_national_teams()->load(f); },
         "NATIONAL_TEAMS::load() - cannot open save file"},
        {"friend_man", ".dat", 5, [&](const FOLDER &f) { return manager->get_friendly_manager()->save(f); },
         [&](const FOLDER &f) { return manager->get_friendly_manager()->load(f); },
         "FRIENDLY_MANAGER::load() - cannot open save file"},
    };
    const FOLDER folder(FOLDER::temporary_folder);
    for (const auto &m : managers) {
        SCOPED_TRACE(m.name);
        clear_captured_reports();
        // Loading comes first, while the folder still lacks the file, and has to fail with exactly
        // one warning.
        EXPECT_FALSE(m.load(folder));
        EXPECT_EQ(count_captured_reports(m.load_warning), 1);
        ASSERT_TRUE(m.save(folder));
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME(m.name), FILE_TYPE(m.type), FILE_STREAM::read_binary, m.version, 0));
        // Some members write a body even before a new game: the friendly manager its empty
        // lists, the squad manager its empty calendar, the player statistics their count and
        // rating pools, the national teams their three counts, the tournament hosts their two
        // counts and cursor.
        const std::string name = m.name;
        // The length leaves out the header, which is why the reserves, with no leagues to write,
        // come to 0.
        EXPECT_EQ(file.get_length(), name == "friend_man"       ? 20
                                     : name == "player_stats"   ? 20
                                     : name == "squad_man"      ? 12
                                     : name == "national_teams" ? 7
                                     : name == "comp_hosts"     ? 6
                                                                : 0);
        file.close();
        EXPECT_TRUE(m.load(folder));
        // Still only the warning of the first load: neither saving nor loading again may add a
        // report.
        EXPECT_EQ(get_captured_reports().size(), 1u);
    }
}

TEST_F(CompManager, VenueCodesGiveTheHomeGroundTheHostStadiumOrTheCompetitionsChoice)
{
    class VENUE_COMP : public TEST_COMP
    {
    public:
        using TEST_COMP::TEST_COMP;
        // Answers in one of two ways: it sets the venue itself and returns true, or it returns
        // false and leaves in code the venue code to go on with.
        bool choose_venue(FIXTURE *fixture, uint8_t &code) override
        {
            if (choice)
                fixture->venue = choice;
            else
                code = left_code;
            return choice != nullptr;
        }
        STADIUM *get_host_stadium() const override { return host; }
        STADIUM *choice = nullptr;
        STADIUM *host = nullptr;
        uint8_t left_code = 16;
    };
    VENUE_COMP comp(970);
    comp.host = world->grounds[1];
    world->teams[0]->set_stadium(world->grounds[0]);
    STADIUM_MANAGER *stadiums = manager->get_stadium_manager();
    std::unique_ptr<FIXTURE> fixture(make(&comp, world->teams[1], world->teams[2], QV_SHORT_DATE(150, 2001)));

    // Code 1 gives the home ground and 4 the host stadium. Code 16 asks the competition: its own
    // choice stands, and otherwise the code it leaves is used, so a left 4 leads to the host
    // stadium. A 16 left as it was falls back to the home ground.
    const struct { uint8_t code; STADIUM *choice; uint8_t left; STADIUM *venue; } cases[] = {
        {1, nullptr, 16, world->grounds[0]},  {4, nullptr, 16, world->grounds[1]},
        {16, nullptr, 16, world->grounds[0]}, {16, nullptr, 4, world->grounds[1]},
        {16, world->grounds[1], 16, world->grounds[1]},
    };
    for (const auto &c : cases) {
        comp.choice = c.choice;
        comp.left_code = c.left;
        // Set again before each case, so a home ground found afterwards was put there by the call
        // and is no leftover.
        fixture->venue = world->grounds[1];
        stadiums->choose_fixture_venue(fixture.get(), c.code);
        EXPECT_EQ(fixture->venue, c.venue) << int(c.code) << " " << int(c.left);
    }
    stadiums->choose_fixture_venue(nullptr, 1);

    // A ground being rebuilt lends its temporary ground, then gives way to the new one.
    auto *change = new STADIUM_CHANGE;
    change->old_stadium.set(world->grounds[0]);
    change->new_stadium.set(world->grounds[1]);
    change->start_date = QV_SHORT_DATE(200, 2001);
    change->end_date = QV_SHORT_DATE(250, 2001);
    world->database.get_table(table_ids::stadium_changes)->add_record(change);
    world->grounds[0]->flags = stadium_change_flags::pending;
    // Day 150 lies before the start and gives the old ground. Day 220 falls within the change and
    // gives its temporary ground, which was not set and so is null. Day 250, the end date itself,
    // already gives the new ground.
    for (const auto &[day, venue] : {std::pair<int16_t, STADIUM *>{150, world->grounds[0]}, {220, nullptr},
                                     {250, world->grounds[1]}}) {
        fixture->date.assign_short_date(QV_SHORT_DATE(day, 2001));
        stadiums->choose_fixture_venue(fixture.get(), 1);
        EXPECT_EQ(fixture->venue, venue) << day;
    }
}

TEST_F(CompManager, DisciplineCollectsEveryPlayedGroupsRuleSetsInOrder)
{
    RULE_GROUP_SETTINGS *settings = group->get_settings();
    settings->set_discipline_rules_count(3);
    auto *first = new DISCIPLINE_RULES;
    auto *third = new DISCIPLINE_RULES;
    settings->set_discipline_rules(first, 0);
    settings->set_discipline_rules(third, 2);
    DISCIPLINE *discipline = manager->get_discipline();
    EXPECT_EQ(get_discipline(), discipline);
    group->active = 1;
    // The second run must not double the list: two sets remain, not four. Slot 1 was left empty
    // and is reported on each run, which makes the two reports counted below.
    discipline->setup();
    discipline->setup();
    ASSERT_EQ(discipline->get_rules().get_count(), 2);
    EXPECT_EQ(discipline->get_rules().get(0), first);
    EXPECT_EQ(discipline->get_rules().get(1), third);
    // The index is the place in the collected list, not the slot: the set from slot 2 becomes
    // number 1 because the empty slot is skipped.
    EXPECT_EQ(third->get_index(), 1);
    EXPECT_EQ(third->get_rule_group(), group);
    EXPECT_EQ(count_captured_reports("Rule group has empty discipline rules"), 2);

    // A group bound but not played lends no sets and is not reported.
    group->active = 0;
    discipline->setup();
    // The two sets collected earlier are gone, so setup() empties the list even when it finds
    // nothing to add.
    EXPECT_EQ(discipline->get_rules().get_count(), 0);
    EXPECT_EQ(count_captured_reports("Rule group has empty discipline rules"), 2);
}

TEST_F(CompManager, OnlyTheProcessIsRememberedAndANewManagerTakesOver)
{
    EXPECT_EQ(get_comp_manager(), manager);
    EXPECT_EQ(get_friendly_manager(), manager->get_friendly_manager());
    // The assignment inside the call keeps the test's own pointer in step with the installed
    // manager. The friendly manager is reached through the current COMP_MANAGER and so changes
    // with it.
    rule_groups->set_comp_manager(manager = new COMP_MANAGER);
    EXPECT_EQ(get_comp_manager(), manager);
    EXPECT_EQ(get_friendly_manager(), manager->get_friendly_manager());
    rule_groups->clear();
    // Once rule_groups is cleared the free functions answer null, so code that can run without a
    // manager has to check for it.
    EXPECT_EQ(get_comp_manager(), nullptr);
    EXPECT_EQ(get_friendly_manager(), nullptr);
    EXPECT_EQ(get_discipline(), nullptr);
}
