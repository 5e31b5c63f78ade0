/*
 * Plays one season and its roll for Spain and for Portugal, each at depths one and two, and checks
 * the cups, the divisions and the clubs that moved. IberiaSeason holds the driver, and the two
 * nations' fixtures each add a play_through with the checks that both depths share. A test starts
 * the game, notes the clubs of the lower level when it is played, and calls play_through, which
 * runs the calendar past the roll. Lists needed for comparison must therefore be noted before that
 * call. They are read as ascending by id, so index 0 is the club expected to finish last.
 */
#include "calendar_dates.h"
#include "division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_stage.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/esp_cups.h"
#include "rules/esp_leagues.h"
#include "rules/por_cups.h"
#include "rules/por_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

// Takes the ids by reference so that a plain array keeps its length and std::begin and std::end
// work on it as they do on a container.
template <class IDS> bool in(int32_t id, const IDS &ids)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The teams of a competition's stage.
std::vector<TEAM *> stage_teams(int32_t id, int8_t index)
{
    ACTUAL_COMP *comp = running(id);
    // The stage count is compared before the stage is asked for, so a stage that has not been
    // added yet gives an empty list, as a missing competition does. Null entries are passed on,
    // and callers have to allow for them.
    STAGE *stage = comp && comp->get_stage_list_count() > index ? comp->get_stage(index) : nullptr;
    ARRAY<TEAM *, int16_t> teams;
    if (stage)
        stage->get_teams(teams);
    std::vector<TEAM *> list;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        list.push_back(teams.get(i));
    return list;
}

// The entrants a cup's first stage was drawn from, and how many of them differ.
std::pair<int32_t, size_t> cup_entrants(int32_t id)
{
    // The first number counts each place, the second only different clubs without null. Equal
    // numbers thus mean that no place is empty and no club appears twice: 81 places with one club
    // entered twice would give 81 and 80.
    const std::vector<TEAM *> teams = stage_teams(id, 0);
    std::set<TEAM *> distinct(teams.begin(), teams.end());
    distinct.erase(nullptr);
    return {static_cast<int32_t>(teams.size()), distinct.size()};
}

// The value of a fixture rule set's third registration range in the nation's group; -1
// where missing.
int32_t registration_value(int32_t nation_id, int32_t set)
{
    // A missing manager ends the loop at once and leads to -1.
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        if (!group || !group->get_nation() || group->get_nation()->get_unique_id() != nation_id)
            continue;
        const RULE_GROUP_SETTINGS *settings = group->get_settings();
        const FIXTURE_RULES *rules = settings ? settings->get_fixture_rules(set) : nullptr;
        // Index 2 exists only with at least three ranges. A group of the right nation without them
        // does not end the search, so a later group of the same nation can still supply the value.
        if (rules && rules->get_registration_range_count() > 2)
            return rules->get_registration_range(2).value;
    }
    return -1;
}

// The amateur clubs the first season's Spanish cup names.
constexpr int32_t listed_amateurs[] = {814042,  1767,    4200558, 1761,    4203015, 810087,
                                       4200483, 4212428, 4212108, 814517,  810130,  4212142,
                                       4212115, 1676,    4212598, 6706358, 814974};

class IberiaSeason : public SEASON_FIXTURE
{
protected:
    IberiaSeason() : SEASON_FIXTURE(5) {}

    // The nation's group alone in the foreground.
    bool start_alone(int32_t nation_id, const char *code, int32_t depth)
    {
        // The qualifier is needed because this method hides the base method of the same name.
        // Without it the call with four arguments would not find the base version.
        return SEASON_FIXTURE::start_alone(driver, nation_id, code, depth);
    }

    // Callers pass their dates in calendar order, since the driver can only continue from where it
    // stands. On false, driver.get_failure() supplies the text for the assertion.
    bool run_to(const QV_SHORT_DATE &date) { return driver.continue_days(days_until(date)); }

    // Base classes are constructed before members, so world already exists when this initializer
    // reads its program path.
    HEADLESS_GAME driver{world.program.string()};
};

class SpainSeason : public IberiaSeason
{
protected:
    static constexpr int32_t groups[] = {esp_ids::group_1, esp_ids::group_2, esp_ids::group_3,
                                         esp_ids::group_4};

    // The groups' clubs and those of the level's own record, where a season that did not
    // play the level leaves the clubs relegated into it.
    int32_t clubs_in_groups() const
    {
        // At depth two the level's own record is expected to be empty and the groups give 4 x 20 =
        // 80. At depth one some clubs can sit in the level's record, so both parts are needed to
        // reach the same 80.
        int32_t count = static_cast<int32_t>(teams_of(esp_ids::third_level).size());
        for (const int32_t id : groups)
            count += static_cast<int32_t>(teams_of(id).size());
        return count;
    }

    // The season's leagues and cups have finished; after the roll the national divisions
    // hold 20 and 22 with the moved clubs, the groups 80, and the new cup 81 clubs.
    void play_through(std::map<int32_t, std::vector<TEAM *>> &before, std::initializer_list<int32_t> finished,
                      bool level_played)
    {
        // The caller passes the map in empty and it is filled here before the first day is played.
        // The ASSERT macros return from this function only, which is why it has to be void. The
        // calling test goes on after a fatal failure here.
        for (const int32_t id : {esp_ids::first_division, esp_ids::second_division}) {
            ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
            before[id] = teams_of(id);
        }
        // The indexing further down relies on these sizes, as it reaches first[3], second[4] and
        // the last three clubs of the second division.
        ASSERT_EQ(before[esp_ids::first_division].size(), 20u);
        ASSERT_EQ(before[esp_ids::second_division].size(), 22u);
        // The first season's cup takes 81 different clubs.
        ASSERT_TRUE(run_to(day(2, 9, 2002))) << driver.get_failure();
        // size_t{81} gives the expected pair the same type as the one cup_entrants returns, so
        // that the two can be compared.
        EXPECT_EQ(cup_entrants(esp_ids::cup), std::make_pair(81, size_t{81})) << driver.describe();
        // Last season's champion and cup holder open the season.
        EXPECT_EQ(stage_teams(esp_ids::super_cup, 0).size(), 2u);
        // Every listed amateur club qualifies in this world, so the list enters whole.
        const std::vector<TEAM *> entrants = stage_teams(esp_ids::cup, 0);
        // A count of 1 rejects a missing club as well as one entered twice. The null test in the
        // predicate covers empty places among the entrants.
        for (const int32_t id : listed_amateurs)
            EXPECT_EQ(std::count_if(entrants.begin(), entrants.end(),
                                    [id](const TEAM *team) { return team && team->get_unique_id() == id; }),
                      1)
                << id;

        // The last stop before the roll: the competitions still carry season year 2002 here and
        // carry 2003 at the next stop on 12 July.
        ASSERT_TRUE(run_to(day(30, 6, 2003))) << driver.get_failure();
        for (const int32_t id : finished) {
            ACTUAL_COMP *comp = running(id);
            ASSERT_NE(comp, nullptr) << id;
            EXPECT_EQ(comp->get_season_year(), 2002) << id;
            EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
        }
        // Played, the level ended with the promotion groups of the top fours and the
        // play-off of the sixteenths, and held 17 first-round entrants and 5 second-round
        // ones for the next cup, the promoted first among the five.
        std::vector<TEAM *> second_round;
        // Without the level being played, second_round stays empty and the loop over it after the
        // roll checks nothing. The held clubs are copied now because the check on them needs their
        // leagues after the roll.
        if (level_played) {
            EXPECT_EQ(running(esp_ids::third_level)->get_stage_list_count(), 2);
            EXPECT_EQ(stage_teams(esp_ids::third_level, 0).size(), 16u);
            EXPECT_EQ(stage_teams(esp_ids::third_level, 1).size(), 4u);
            auto *cup = dynamic_cast<ESP_CUP *>(running(esp_ids::cup));
            ASSERT_NE(cup, nullptr);
            EXPECT_EQ(cup->get_held(0).get_count(), 17);
            ASSERT_EQ(cup->get_held(1).get_count(), 5);
            for (int32_t i = 0; i < 5; ++i)
                second_round.push_back(cup->get_held(1).get(i));
        }
        RULE_GROUP *group = running(esp_ids::first_division)->get_rule_group();
        // The snapshot has to be taken while the old season's divisions stand and compared once
        // the new tables exist. A failed take_before stops here, while differences found by
        // check_after are added as failures and the remaining checks still run.
        DIVISION_ROLL roll;
        ASSERT_TRUE(roll.take_before("ESP", group));

        ASSERT_TRUE(run_to(day(12, 7, 2003))) << driver.get_failure();
        roll.check_after("ESP", group);
        const struct
        {
            int32_t id;
            size_t clubs;
        } sizes[] = {{esp_ids::first_division, 20}, {esp_ids::second_division, 22}};
        for (const auto &league : sizes) {
            EXPECT_EQ(running(league.id)->get_season_year(), 2003) << league.id;
            ASSERT_NE(table_of(league.id), nullptr) << league.id << driver.describe();
            EXPECT_EQ(table_of(league.id)->get_team_count(), static_cast<int16_t>(league.clubs)) << league.id;
            EXPECT_EQ(teams_of(league.id).size(), league.clubs) << league.id;
        }
        EXPECT_EQ(clubs_in_groups(), 80);
        // Higher ids win: the three lowest went down, the three highest came up, and the
        // second division's four lowest went to the groups.
        const std::vector<TEAM *> &first = before[esp_ids::first_division];
        const std::vector<TEAM *> &second = before[esp_ids::second_division];
        // With 22 clubs the promoted ones are second[21], second[20] and second[19]. The second
        // division loses 3 upwards and 4 downwards and gains 3 from above and 4 from the groups,
        // so it stays at 22.
        for (size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(league_of(first[n]), esp_ids::second_division) << n;
            EXPECT_EQ(league_of(second[second.size() - 1 - n]), esp_ids::first_division) << n;
        }
        // The club just above the relegated three must stay, which shows that no fourth club went
        // down.
        EXPECT_EQ(league_of(first[3]), esp_ids::first_division);
        // Where a relegated club lands depends on the depth: in the level's own record when the
        // level was not played, in one of the groups when it was. Both are accepted here.
        for (size_t n = 0; n < 4; ++n)
            EXPECT_TRUE(league_of(second[n]) == esp_ids::third_level || in(league_of(second[n]), groups))
                << n << " " << league_of(second[n]);
        EXPECT_EQ(league_of(second[4]), esp_ids::second_division);
        // Compares two truth values, so it checks both directions: the clubs at 0 to 3 must be in
        // the second division, and the fifth, at n = 4, must not be.
        for (size_t n = 0; n < second_round.size(); ++n)
            EXPECT_EQ(league_of(second_round[n]) == esp_ids::second_division, n < 4) << n;

        // The next season's cup again takes 81 different clubs.
        ASSERT_TRUE(run_to(day(2, 8, 2003))) << driver.get_failure();
        EXPECT_EQ(running(esp_ids::cup)->get_season_year(), 2003);
        EXPECT_EQ(cup_entrants(esp_ids::cup), std::make_pair(81, size_t{81})) << driver.describe();
    }
};

// The array is passed by reference to in(), which before C++17 requires a definition outside the
// class. From C++17 on the member is inline and this line only repeats its declaration.
constexpr int32_t SpainSeason::groups[];

// Follows the same course as the Spanish fixture, with three regional divisions under the third
// level and an earlier calendar: the old season is read on 16 June and the new one on 1 July.
class PortugalSeason : public IberiaSeason
{
protected:
    static constexpr int32_t divisions[] = {por_ids::north_division, por_ids::centre_division,
                                            por_ids::south_division};

    int32_t clubs_in_divisions() const
    {
        // The level's own record counts too, because at depth one it can hold clubs that no
        // regional division lists. At depth two the divisions alone give 20 + 19 + 20 = 59.
        int32_t count = static_cast<int32_t>(teams_of(por_ids::third_level).size());
        for (const int32_t id : divisions)
            count += static_cast<int32_t>(teams_of(id).size());
        return count;
    }

    void play_through(std::map<int32_t, std::vector<TEAM *>> &before, std::initializer_list<int32_t> finished,
                      bool level_played)
    {
        for (const int32_t id : {por_ids::top_division, por_ids::second_division}) {
            ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
            before[id] = teams_of(id);
            // Fatal inside the loop, because the checks after the roll index these lists up to 3
            // from the bottom and 3 from the top.
            ASSERT_EQ(before[id].size(), 18u) << id;
        }
        ASSERT_TRUE(run_to(day(2, 9, 2002))) << driver.get_failure();
        EXPECT_EQ(cup_entrants(por_ids::cup), std::make_pair(233, size_t{233})) << driver.describe();
        EXPECT_EQ(stage_teams(por_ids::super_cup, 0).size(), 2u);
        // The national divisions' registration ranges are the season's.
        for (const int32_t set : {1, 2})
            EXPECT_EQ(registration_value(por_ids::nation, set), 30) << set;

        ASSERT_TRUE(run_to(day(16, 6, 2003))) << driver.get_failure();
        // The caller names the competitions that must have ended, because the depth decides which
        // of them are played at all.
        for (const int32_t id : finished) {
            ACTUAL_COMP *comp = running(id);
            ASSERT_NE(comp, nullptr) << id;
            EXPECT_EQ(comp->get_season_year(), 2002) << id;
            EXPECT_EQ(comp->is_complete_flag(), 1) << id << driver.describe();
        }
        // Played, the level ended with the league of its three play-off clubs.
        if (level_played) {
            // Fatal, since the next line reads the table. At depth one this is skipped, because
            // the level is switched off and ends without such a league.
            ASSERT_NE(table_of(por_ids::third_level), nullptr);
            EXPECT_EQ(table_of(por_ids::third_level)->get_team_count(), 3);
        }
        RULE_GROUP *group = running(por_ids::top_division)->get_rule_group();
        DIVISION_ROLL roll;
        ASSERT_TRUE(roll.take_before("POR", group));

        ASSERT_TRUE(run_to(day(1, 7, 2003))) << driver.get_failure();
        roll.check_after("POR", group);
        for (const int32_t id : {por_ids::top_division, por_ids::second_division}) {
            EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
            ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
            EXPECT_EQ(table_of(id)->get_team_count(), 18) << id;
            EXPECT_EQ(teams_of(id).size(), 18u) << id;
        }
        EXPECT_EQ(clubs_in_divisions(), 59);
        // Filled again at the roll, the ranges follow the new season.
        for (const int32_t set : {1, 2})
            EXPECT_EQ(registration_value(por_ids::nation, set), 28) << set;
        const std::vector<TEAM *> &top = before[por_ids::top_division];
        const std::vector<TEAM *> &second = before[por_ids::second_division];
        for (size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(league_of(top[n]), por_ids::second_division) << n;
            EXPECT_EQ(league_of(second[second.size() - 1 - n]), por_ids::top_division) << n;
            // As in Spain, a relegated club may be listed under the level itself or under a
            // regional division, depending on whether the level was played.
            EXPECT_TRUE(league_of(second[n]) == por_ids::third_level || in(league_of(second[n]), divisions))
                << n << " " << league_of(second[n]);
        }
        EXPECT_EQ(league_of(top[3]), por_ids::top_division);
        EXPECT_EQ(league_of(second[3]), por_ids::second_division);
    }
};

constexpr int32_t PortugalSeason::divisions[];

} // namespace

TEST_F(SpainSeason, AtDepthOneTheNationalDivisionsAndBothCupsCompleteAndTheThirdLevelKeepsEighty)
{
    ASSERT_TRUE(start_alone(esp_ids::nation, "ESP", 1)) << driver.get_failure();
    // The third level is not played at the offered depth.
    EXPECT_EQ(running(esp_ids::third_level)->get_start_day(), ACTUAL_COMP::switched_off);
    std::map<int32_t, std::vector<TEAM *>> before;
    // The third level is missing from the finished list because it is switched off here, and false
    // skips the checks on its play-offs and on the clubs held for the cup.
    play_through(
        before, {esp_ids::first_division, esp_ids::second_division, esp_ids::cup, esp_ids::super_cup}, false);
}

TEST_F(SpainSeason, AtDepthTwoTheGroupsPlayTheirPromotionGroupsAndPlayOffAndExchangeSeventeen)
{
    ASSERT_TRUE(start_alone(esp_ids::nation, "ESP", 2)) << driver.get_failure();
    // The groups' members have to be noted before play_through, because afterwards teams_of gives
    // the new season's clubs.
    std::map<int32_t, std::vector<TEAM *>> group_clubs;
    for (const int32_t id : groups) {
        ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
        EXPECT_EQ(table_of(id)->get_team_count(), 20) << id;
        group_clubs[id] = teams_of(id);
        ASSERT_EQ(group_clubs[id].size(), 20u) << id;
    }
    // The amateur clubs are noted now so that those found in a group after the roll can be counted
    // as risen. At least 50 leaves ample choice for the 17 places.
    const std::vector<TEAM *> amateurs = teams_of(esp_ids::amateur_level);
    ASSERT_GE(amateurs.size(), 50u);

    std::map<int32_t, std::vector<TEAM *>> before;
    play_through(before,
                 {esp_ids::first_division, esp_ids::second_division, esp_ids::third_level, esp_ids::group_1,
                  esp_ids::group_2, esp_ids::group_3, esp_ids::group_4, esp_ids::cup, esp_ids::super_cup},
                 true);
    // Played, the level shares every club out among its groups.
    for (const int32_t id : groups)
        EXPECT_EQ(teams_of(id).size(), 20u) << id;
    EXPECT_TRUE(teams_of(esp_ids::third_level).empty());

    // Each group's four lowest went down; of the four sixteenths only the play-off's last,
    // the lowest id of them, followed. One of each group's top four went up from each
    // promotion group.
    int32_t promoted = 0;
    TEAM *lowest_sixteenth = nullptr;
    for (const int32_t id : groups) {
        const std::vector<TEAM *> &clubs = group_clubs[id];
        for (size_t n = 0; n < 4; ++n)
            EXPECT_EQ(league_of(clubs[n]), esp_ids::amateur_level) << id << " " << n;
        // In a group of 20, clubs[4] is the fifth from the bottom and so the sixteenth. The
        // comparison keeps the lowest id of the four groups.
        if (!lowest_sixteenth || clubs[4]->get_unique_id() < lowest_sixteenth->get_unique_id())
            lowest_sixteenth = clubs[4];
        // Looks at the last four of each list, indices 19 down to 16. Only the total is fixed, not
        // which of a group's four went up.
        for (size_t n = 0; n < 4; ++n)
            promoted += league_of(clubs[clubs.size() - 1 - n]) == esp_ids::second_division;
    }
    EXPECT_EQ(promoted, 4);
    // A second loop is needed because the lowest of the sixteenths is known only once each group
    // has been seen. The two truth values must agree, so the other three sixteenths are also
    // checked to have stayed up.
    for (const int32_t id : groups) {
        const TEAM *sixteenth = group_clubs[id][4];
        EXPECT_EQ(league_of(sixteenth) == esp_ids::amateur_level, sixteenth == lowest_sixteenth) << id;
    }
    int32_t risen = 0;
    for (const TEAM *team : amateurs)
        risen += in(league_of(team), groups);
    // The groups lose 4 x 4 lowest clubs and 1 sixteenth, 17 in all, to the amateur level and get
    // as many back. The 4 promoted are made up by the 4 relegated from the second division, so the
    // total stays 80.
    EXPECT_EQ(risen, 17);
}

TEST_F(PortugalSeason, AtDepthOneTheTwoDivisionsAndBothCupsCompleteAndTheThirdLevelKeepsFiftyNine)
{
    ASSERT_TRUE(start_alone(por_ids::nation, "POR", 1)) << driver.get_failure();
    EXPECT_EQ(running(por_ids::third_level)->get_start_day(), ACTUAL_COMP::switched_off);
    std::map<int32_t, std::vector<TEAM *>> before;
    play_through(before, {por_ids::top_division, por_ids::second_division, por_ids::cup, por_ids::super_cup},
                 false);
}

TEST_F(PortugalSeason, AtDepthTwoTheRegionalDivisionsAndTheirRelegationLeagueCompleteAndExchangeClubs)
{
    ASSERT_TRUE(start_alone(por_ids::nation, "POR", 2)) << driver.get_failure();
    std::map<int32_t, std::vector<TEAM *>> regional;
    for (const int32_t id : divisions) {
        ASSERT_NE(table_of(id), nullptr) << id << driver.describe();
        regional[id] = teams_of(id);
    }
    EXPECT_EQ(regional[por_ids::north_division].size(), 20u);
    EXPECT_EQ(regional[por_ids::centre_division].size(), 19u);
    EXPECT_EQ(regional[por_ids::south_division].size(), 20u);
    // Noted before the season, so that the clubs that rise from the fourth level can be told from
    // those that were in the divisions already.
    const std::vector<TEAM *> below = teams_of(por_ids::fourth_level);

    std::map<int32_t, std::vector<TEAM *>> before;
    play_through(before,
                 {por_ids::top_division, por_ids::second_division, por_ids::third_level,
                  por_ids::north_division, por_ids::centre_division, por_ids::south_division, por_ids::cup,
                  por_ids::super_cup},
                 true);

    // Each division's four lowest went down, and of the three play-off clubs (16th, the
    // centre's 15th of 19) the two lowest ids followed.
    std::vector<TEAM *> playoff;
    int32_t down = 0;
    for (const int32_t id : divisions) {
        const std::vector<TEAM *> &clubs = regional[id];
        const size_t relegated = 4;
        for (size_t n = 0; n < relegated; ++n)
            EXPECT_EQ(league_of(clubs[n]), por_ids::fourth_level) << id << " " << n;
        // Index 4 is the lowest club not relegated directly: 20 - 4 = 16th in the north and south,
        // 19 - 4 = 15th in the centre.
        playoff.push_back(clubs[relegated]);
        down += static_cast<int32_t>(relegated);
    }
    // With the lowest id first, the first two are the clubs expected to lose the play-off league,
    // and the last one its winner.
    std::sort(playoff.begin(), playoff.end(),
              [](const TEAM *a, const TEAM *b) { return a->get_unique_id() < b->get_unique_id(); });
    EXPECT_EQ(league_of(playoff[0]), por_ids::fourth_level);
    EXPECT_EQ(league_of(playoff[1]), por_ids::fourth_level);
    // Accepts any of the three divisions, because the club that stays up need not stay in the same
    // region.
    EXPECT_TRUE(in(league_of(playoff[2]), divisions)) << league_of(playoff[2]);
    int32_t risen = 0;
    for (const TEAM *team : below)
        risen += in(league_of(team), divisions);
    // Down is 3 x 4 = 12, and the two play-off losers make 14, so 14 clubs must rise from the
    // fourth level to keep the divisions full.
    EXPECT_EQ(risen, down + 2);
    EXPECT_EQ(teams_of(por_ids::north_division).size(), 20u);
    EXPECT_EQ(teams_of(por_ids::centre_division).size(), 19u);
    EXPECT_EQ(teams_of(por_ids::south_division).size(), 20u);
    // When the level is played, its clubs belong to the divisions again after the roll, and none
    // may be left in the record that held the play-off league.
    EXPECT_TRUE(teams_of(por_ids::third_level).empty());
}
