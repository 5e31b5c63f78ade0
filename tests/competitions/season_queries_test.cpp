/*
 * Checks what a club, a nation and a player report about their season: its start and end, whether
 * it has begun and how many days are left. The SeasonQueries fixture puts one club in one nation
 * on 10 July 2002, and bind() gives that nation a rule group whose functions come from the table
 * registered under its code. That day lies after the default start of 1 July but before the bound
 * group's 1 August, so the same question gets opposite answers with and without settings. The last
 * two tests cover how a group is found and how the manager registers its built-in tables.
 */
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "platform/dynlib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text_of(const QV_SHORT_DATE &date)
{
    // Months count from 0 and days from 1, so only the month is raised: day 1 of month 6 reads
    // "1.7.2002".
    return std::to_string(date.get_day_of_month()) + "." + std::to_string(date.get_month() + 1) + "." +
           std::to_string(date.get_year());
}

QV_DATE date_of(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date(day, month, year, 0);
    return date;
}

// A season from 1 August to 30 May: the close season runs from 1 June to 31 July.
class SEASON_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override
    {
        set_transfer_template_year(2000);
        // Months 5 and 6 are June and July. Both dates lie in the template year 2000, yet the
        // tests read the season back in 2002 and 2003, so the rule is carried over to the year
        // asked about.
        add_close_season(0, 1, 5, 2000, 0, 31, 6, 2000);
    }
};

RULE_GROUP_SETTINGS *tsq_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 7);
    // Each id adds a league level even when it repeats an earlier one: these three make
    // get_league_level_count() return 3.
    settings->add_league_id(-1);
    settings->add_league_id(-1);
    settings->add_league_id(-1);
    return settings;
}

TRANSFER_RULES *tsq_setup_transfer_rules()
{
    return new SEASON_RULES;
}

RULE_GROUP_SETTINGS *tsi_get_settings()
{
    return nullptr;
}

// The names start with the table's code in lower case. The constructor registers each table with
// its number of entries, so a new entry here also needs the 2 there raised.
const DYNLIB::ENTRY_POINT tsq_entry_points[] = {
    {"tsq_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(tsq_get_settings)},
    {"tsq_setup_transfer_rules", reinterpret_cast<DYNLIB::FUNCTION>(tsq_setup_transfer_rules)},
};

// An association whose bind leaves it without settings.
const DYNLIB::ENTRY_POINT tsi_entry_points[] = {
    {"tsi_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(tsi_get_settings)},
    {"tsi_setup_transfer_rules", reinterpret_cast<DYNLIB::FUNCTION>(tsq_setup_transfer_rules)},
};

// A nation with a club, each with its first team, and the rule-group manager that owns
// the groups (made after the world, so the groups go first).
class SeasonQueries : public testing::Test
{
protected:
    SeasonQueries()
    {
        DYNLIB::register_table({"TSQ", tsq_entry_points, 2});
        DYNLIB::register_table({"TSI", tsi_entry_points, 2});
        nation.set_continent(&continent);
        nation.get_teams().add(&national_side);
        club.set_nation(&nation);
        club.get_teams().add(&first);
        player.set_club_team(&first);
        today(10, 6, 2002);
    }
    // Registrations are held by DYNLIB and not by the fixture, so they would carry over into the
    // next test. This body runs before the members are destroyed, so the tables are released while
    // the manager and its groups still exist.
    ~SeasonQueries() override { DYNLIB::release_registrations(); }

    void today(int32_t day, int32_t month, uint16_t year) { database.set_current_date(date_of(day, month, year)); }

    // The code decides which table the group binds to, so it is set on the nation first. The
    // manager takes the group over; the returned pointer is only for comparing.
    RULE_GROUP *bind(const char *code)
    {
        nation.three_letter_code = RAW_STRING(code);
        auto *group = new RULE_GROUP(rule_group_kinds::nation, &nation, &continent);
        manager.add_group(group);
        EXPECT_TRUE(group->bind_entry_points()) << code;
        return group;
    }

    DATABASE database;
    CONTINENT continent;
    NATION nation;
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 1};
    NATIONAL_TEAM national_side{TEAM_BASE::first_team, &nation, 1};
    ACTUAL_PLAYER player;
    RULE_GROUP_MANAGER manager;
};

} // namespace

TEST_F(SeasonQueries, WithoutARuleGroupTheSeasonRunsFromJulyToJune)
{
    for (const TEAM_CONTAINER *container : {static_cast<const TEAM_CONTAINER *>(&club),
                                            static_cast<const TEAM_CONTAINER *>(&nation)}) {
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        container->get_season_start_date(start);
        container->get_season_end_date(end);
        EXPECT_EQ(text_of(start), "1.7.2002");
        EXPECT_EQ(text_of(end), "21.6.2003");
        // The start day counts from 0 at 1 January, so 171 is 21 June. Without settings it differs
        // from the start date, which is 1 July.
        EXPECT_EQ(container->get_season_start_day(), 171);
        EXPECT_FALSE(container->is_before_season_start());
        // From 10 July 2002 to 21 June 2003 is 365 - 19 = 346 days. The flag changes nothing here
        // because the season has already started.
        EXPECT_EQ(container->get_days_to_season_end(true), 346);
        EXPECT_TRUE(container->has_first_team_season_started());
    }
    EXPECT_EQ(nation.get_league_level_count(), 0);
    EXPECT_TRUE(player.has_team_season_started());
}

TEST_F(SeasonQueries, ABoundGroupGivesItsSeason)
{
    bind("TSQ");
    for (const TEAM_CONTAINER *container : {static_cast<const TEAM_CONTAINER *>(&club),
                                            static_cast<const TEAM_CONTAINER *>(&nation)}) {
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        container->get_season_start_date(start);
        container->get_season_end_date(end);
        EXPECT_EQ(text_of(start), "1.8.2002");
        EXPECT_EQ(text_of(end), "30.5.2003");
        // Day 212 counted from 0 is 1 August, so with a bound group the start day and the start
        // date agree.
        EXPECT_EQ(container->get_season_start_day(), 212);
        EXPECT_TRUE(container->is_before_season_start());
        // Before the season starts the flag asks for 0 days.
        EXPECT_EQ(container->get_days_to_season_end(true), 0);
        // From 10 July 2002 to 30 May 2003 is 365 - 41 = 324 days.
        EXPECT_EQ(container->get_days_to_season_end(false), 324);
        EXPECT_FALSE(container->has_first_team_season_started());
    }
    EXPECT_EQ(nation.get_league_level_count(), 3);
    EXPECT_FALSE(player.has_team_season_started());

    // Now 2 August, one day into the season. 23 days have passed since 10 July, which leaves 324 -
    // 23 = 301, and the flag no longer forces 0.
    today(2, 7, 2002);
    EXPECT_FALSE(club.is_before_season_start());
    EXPECT_EQ(club.get_days_to_season_end(true), 301);
    EXPECT_TRUE(club.has_first_team_season_started());
    EXPECT_TRUE(nation.has_first_team_season_started());
    EXPECT_TRUE(player.has_team_season_started());
}

TEST_F(SeasonQueries, WithoutAFirstTeamOrATeamTheSeasonHasStarted)
{
    bind("TSQ");
    // With another kind the club has no first team left to ask about. The date is still before 1
    // August, so the true answers come from the missing team and not from the calendar.
    first.set_kind(2);
    EXPECT_TRUE(club.has_first_team_season_started());
    player.set_club_team(nullptr);
    EXPECT_TRUE(player.has_team_season_started());
}

TEST_F(SeasonQueries, AGroupWithoutSettingsAnswersAsNone)
{
    // Binding succeeds and the nation holds the group, yet its null settings make each answer
    // below fall back to the one given without a group.
    RULE_GROUP *group = bind("TSI");
    EXPECT_EQ(nation.get_rule_group(), group);
    QV_SHORT_DATE start;
    club.get_season_start_date(start);
    EXPECT_EQ(text_of(start), "1.7.2002");
    EXPECT_EQ(club.get_season_start_day(), 171);
    EXPECT_EQ(nation.get_league_level_count(), 0);
    EXPECT_TRUE(club.has_first_team_season_started());
    EXPECT_TRUE(player.has_team_season_started());
}

TEST_F(SeasonQueries, TheManagerFindsAClubsGroupThroughItsNationAndContinent)
{
    auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
    auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
    auto *continental = new RULE_GROUP(rule_group_kinds::europe, nullptr, &continent);
    manager.add_group(worldwide);
    manager.add_group(international);
    manager.add_group(continental);
    EXPECT_EQ(manager.get_group_count(), 3);
    EXPECT_EQ(continental->get_index(), 2);
    EXPECT_EQ(manager.find_by_kind(rule_group_kinds::europe), continental);
    EXPECT_EQ(manager.find_by_kind(rule_group_kinds::asia), nullptr);

    // Adding the continental group to the manager is not enough: until the continent points to it,
    // the club gets the worldwide one. The nearest group wins, first the nation's, then the
    // continent's, then the worldwide one.
    EXPECT_EQ(club.get_rule_group(), worldwide);
    continent.rule_group = continental;
    EXPECT_EQ(club.get_rule_group(), continental);
    RULE_GROUP *own = bind("TSQ");
    EXPECT_EQ(club.get_rule_group(), own);
    // Asked about the nation itself, the manager gives the international group, even though the
    // nation now has its own.
    EXPECT_EQ(manager.get_rule_group(&nation), international);
    // A club without a nation gets no group at all, not the worldwide one.
    CLUB stateless;
    EXPECT_EQ(stateless.get_rule_group(), nullptr);
    EXPECT_EQ(manager.get_rule_group(nullptr), nullptr);
}

TEST(RuleGroupManager, IsProcessNineAndRegistersEnglandsBuiltInTable)
{
    RULE_GROUP_MANAGER manager;
    EXPECT_EQ(get_rule_group_manager(), &manager);
    // Read before setup() so that the growth can be compared with the sum of the tables' entry
    // counts.
    const int16_t functions = DYNLIB::get_function_count();
    manager.setup();
    // Starts at -1 so that a call that leaves it unset fails the check below.
    int32_t count = -1;
    const DYNLIB::TABLE *const *tables = RULE_GROUP_MANAGER::get_built_in_tables(count);
    ASSERT_GE(count, 1);
    EXPECT_EQ(manager.get_registered_group_count(), count);
    int32_t entry_points = 0;
    for (int32_t i = 0; i < count; ++i)
        entry_points += tables[i]->count;
    EXPECT_EQ(DYNLIB::get_function_count(), functions + entry_points);
    EXPECT_STREQ(tables[0]->library_name, "ENG");
    // This test has no fixture, so it must release what setup() registered.
    DYNLIB::release_registrations();
}
