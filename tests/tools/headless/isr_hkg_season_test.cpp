#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/hon_comps.h"
#include "rules/isr_comps.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t israel_id = 775;
constexpr int32_t pool_id = 1301432;

// The seasons (by their record's year) whose record names a winner, from the world's first.
std::set<int32_t> decided_seasons(int32_t id)
{
    std::set<int32_t> years;
    ACTUAL_COMP *comp = running(id);
    const std::unique_ptr<COMP_HISTORY_LIST> history(comp ? comp->get_history_list() : nullptr);
    for (int32_t i = 0; history && i < history->get_count(); ++i) {
        const COMP_HISTORY *season = history->get(i);
        if (season && season->year >= 2003 && season->teams[COMP_HISTORY::winner])
            years.insert(season->year);
    }
    return years;
}

std::set<std::string> report_names(const SEASON_REPORT &report)
{
    std::set<std::string> names;
    // The national sides' editions of the same years have reports of their own.
    for (const std::string &file : report.get_written())
        if (const std::string name = std::filesystem::path(file).filename().string();
            name.rfind("INTER_", 0) != 0 && name.rfind("WC_", 0) != 0)
            names.insert(name);
    return names;
}

std::vector<TEAM *> entries_of(CUP_STAGE &stage)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < stage.get_entry_count(); ++i)
        teams.push_back(stage.get_entry(i)->team);
    return teams;
}

// The days the competition's fixtures fall on between the two, each with its count.
std::map<int64_t, int32_t> match_days(const ACTUAL_COMP *comp, const QV_SHORT_DATE &first,
                                      const QV_SHORT_DATE &last)
{
    std::map<int64_t, int32_t> days;
    for (const FIXTURE &fixture : fixtures_of(comp, first, last))
        ++days[QV_SHORT_DATE(fixture.date).get_value()];
    return days;
}

int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

// The first teams of the nation without a division, national sides left out.
int32_t count_unattached(int32_t nation_id)
{
    int32_t count = 0;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (team && !team->is_national() && team->get_kind() == TEAM_BASE::first_team &&
            !team->get_division() && team->get_nation() && team->get_nation()->get_unique_id() == nation_id)
            ++count;
    }
    return count;
}

class IsraelSeason : public SEASON_FIXTURE
{
};

// Hong Kong's nation takes its id from the world, so it is found by its code.
class HongKongSeason : public SEASON_FIXTURE
{
protected:
    bool start(HEADLESS_GAME &driver)
    {
        if (!world.written || !driver.load_world())
            return false;
        const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
            if (nation && std::strcmp(nation->three_letter_code.get_text(), "HKG") == 0) {
                nation->set_playable(true);
                return driver.create_from_world({{"HKG", true, -1}}, nullptr);
            }
        }
        return false;
    }
};

} // namespace

// Israel alone from the new game's date through two seasons: the new game enrols its
// first teams without a division in the pool, and no other team's division changes; the
// premier league starts on Saturday 14 September 2002; the national cup's first round on
// Tuesday 12 November holds the five pool clubs it drew and three of the second division;
// the league cup's groups start with the cup, and their winners meet 1 v 2 and 3 v 4; both
// cups and the league are decided each season and nobody moves at either roll.
TEST_F(IsraelSeason, TwoSeasonsWithBothCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(world.written && driver.load_world());
    EXPECT_GE(count_unattached(israel_id), 5);
    // Every team's division at the load, by id.
    std::map<int32_t, int32_t> divisions_before;
    std::set<int32_t> unattached_ids;
    const DATABASE_TABLE *loaded = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < loaded->get_count(); ++i)
        if (const auto *team = dynamic_cast<const TEAM *>(loaded->get_record(i))) {
            divisions_before[team->get_unique_id()] =
                team->get_division() ? team->get_division()->get_unique_id() : 0;
            if (!team->is_national() && team->get_kind() == TEAM_BASE::first_team && !team->get_division() &&
                team->get_nation() && team->get_nation()->get_unique_id() == israel_id)
                unattached_ids.insert(team->get_unique_id());
        }
    auto *nation =
        dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(israel_id));
    ASSERT_NE(nation, nullptr);
    nation->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ISR", true, -1}}, nullptr)) << driver.get_failure();

    ACTUAL_COMP *league = running(isr_ids::league);
    ACTUAL_COMP *cup = running(isr_ids::cup);
    ACTUAL_COMP *league_cup = running(isr_ids::league_cup);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(league_cup, nullptr);
    EXPECT_EQ(league->get_season_year(), 2002);
    EXPECT_EQ(teams_of(isr_ids::league).size(), 12u);
    // Enrolled by the national cup, which starts with the new game.
    EXPECT_EQ(count_unattached(israel_id), 0);
    // Exactly those first teams joined the pool; no other team's division changed.
    std::set<TEAM *> israeli_pool;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || !divisions_before.count(team->get_unique_id()))
            continue;
        const int32_t division = team->get_division() ? team->get_division()->get_unique_id() : 0;
        if (unattached_ids.count(team->get_unique_id())) {
            EXPECT_EQ(division, pool_id) << team->get_unique_id();
            israeli_pool.insert(team);
        } else {
            EXPECT_EQ(division, divisions_before[team->get_unique_id()]) << team->get_unique_id();
        }
    }
    EXPECT_EQ(israeli_pool.size(), unattached_ids.size());

    auto *cup_stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(cup_stage, nullptr);
    const std::vector<TEAM *> entrants = entries_of(*cup_stage);
    ASSERT_EQ(entrants.size(), 24u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(israeli_pool.count(entrants[i]), 1u) << i;

    ASSERT_TRUE(driver.continue_days(days_until(day(13, 11, 2002)))) << driver.get_failure();
    // The first round on Saturday 14 September, one match of it moved to the Monday.
    EXPECT_TRUE(match_days(league, day(1, 8, 2002), day(13, 9, 2002)).empty());
    EXPECT_EQ(match_days(league, day(14, 9, 2002), day(16, 9, 2002)),
              (std::map<int64_t, int32_t>{{value(14, 9, 2002), 5}, {value(16, 9, 2002), 1}}));
    // The cup's first round on Tuesday 12 November; as in the league, the day's moves may put
    // a match of it on the day before.
    const std::map<int64_t, int32_t> cup_days = match_days(cup, day(1, 8, 2002), day(13, 11, 2002));
    int32_t cup_matches = 0;
    for (const auto &[when, count] : cup_days) {
        EXPECT_TRUE(when == value(11, 11, 2002) || when == value(12, 11, 2002)) << when;
        cup_matches += count;
    }
    EXPECT_EQ(cup_matches, 4);
    EXPECT_GE(cup_days.count(value(12, 11, 2002)) ? cup_days.at(value(12, 11, 2002)) : 0, 3);
    for (const FIXTURE &fixture : fixtures_of(cup, day(11, 11, 2002), day(12, 11, 2002)))
        for (const TEAM_BASE *side : {fixture.home_team, fixture.away_team}) {
            const auto *team = dynamic_cast<const TEAM *>(side);
            ASSERT_NE(team, nullptr);
            ASSERT_NE(team->get_division(), nullptr);
            const int32_t division = team->get_division()->get_unique_id();
            EXPECT_TRUE(division == pool_id || division == isr_ids::second_division) << division;
        }

    // The league cup's groups, whose matches clashing with the league's go on into
    // February, are over and their winners met in group order.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 4, 2003)))) << driver.get_failure();
    ASSERT_EQ(league_cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(league_cup->get_stage(0));
    auto *knock_out = dynamic_cast<CUP_STAGE *>(league_cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(knock_out, nullptr);
    ASSERT_TRUE(groups->is_finished());
    EXPECT_TRUE(knock_out->is_finished());
    std::vector<TEAM *> winners;
    for (int32_t g = 0; g < 4; ++g) {
        ASSERT_EQ(groups->get_group(g)->get_team_count(), 6) << g;
        winners.push_back(groups->get_group(g)->get_row(0)->team);
    }
    EXPECT_EQ(entries_of(*knock_out), winners);
    int32_t group_matches = 0;
    for (const FIXTURE &fixture : fixtures_of(league_cup, day(1, 7, 2002), day(1, 4, 2003))) {
        EXPECT_GE(QV_SHORT_DATE(fixture.date).get_value(), value(3, 11, 2002));
        group_matches += fixture.stage_index == 0 ? 1 : 0;
    }
    EXPECT_EQ(group_matches, 120);

    ASSERT_TRUE(driver.continue_days(days_until(day(10, 7, 2004)))) << driver.get_failure();
    // The national cup's 23 matches, its first round on Tuesday 12 November.
    EXPECT_EQ(fixtures_of(cup, day(1, 7, 2002), day(30, 6, 2003)).size(), 23u);
    for (const int32_t id : {isr_ids::league, isr_ids::cup, isr_ids::league_cup})
        EXPECT_EQ(decided_seasons(id), (std::set<int32_t>{2003, 2004})) << id;
    EXPECT_EQ(teams_of(isr_ids::league).size(), 12u);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"EUR_2002-03.txt", "ISR_2002-03.txt",
                                                           "EUR_2003-04.txt", "ISR_2003-04.txt"}));
}

// Hong Kong alone from the new game's date through two seasons: no league or cup match
// on a Monday or a Wednesday; the league's 56 matches from mid-September to late April;
// the Challenge Shield, the FA Cup and the league cup from their days on, the league cup's
// qualifiers meeting L0 v L3 and L2 v L1; the first Champions Cup a round-robin of the
// world's three different cup winners; everything decided in both seasons, nobody moving
// at either roll.
TEST_F(HongKongSeason, TwoSeasonsWithTheFourCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start(driver)) << driver.get_failure();
    ACTUAL_COMP *league = running(hon_ids::league);
    ACTUAL_COMP *league_cup = running(hon_ids::league_cup);
    ACTUAL_COMP *champions = running(hon_ids::champions_cup);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(league_cup, nullptr);
    ASSERT_NE(champions, nullptr);
    EXPECT_EQ(league->get_season_year(), 2002);
    EXPECT_EQ(teams_of(hon_ids::league).size(), 8u);
    ASSERT_NE(table_of(hon_ids::champions_cup), nullptr);
    EXPECT_EQ(table_of(hon_ids::champions_cup)->get_team_count(), 3);

    ASSERT_TRUE(driver.continue_days(days_until(day(24, 1, 2003)))) << driver.get_failure();
    ASSERT_EQ(league_cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(league_cup->get_stage(0));
    auto *knock_out = dynamic_cast<CUP_STAGE *>(league_cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(knock_out, nullptr);
    ARRAY<TEAM *, int16_t> qualifiers;
    groups->get_teams_for_next_stage(NEXT_STAGE_INFO(hon_ids::semi_finals), qualifiers, 255);
    ASSERT_EQ(qualifiers.get_count(), 4);
    EXPECT_EQ(entries_of(*knock_out), (std::vector<TEAM *>{qualifiers.get(0), qualifiers.get(3),
                                                           qualifiers.get(2), qualifiers.get(1)}));

    // Each cup's matches around its days: the ties that share one ground, and the
    // Champions Cup's on consecutive days, are spread over the days around theirs by the
    // fixture clashes; the final on its Sunday or after.
    ASSERT_TRUE(driver.continue_days(days_until(day(20, 5, 2003)))) << driver.get_failure();
    const QV_SHORT_DATE first = day(15, 8, 2002);
    const QV_SHORT_DATE last = day(19, 5, 2003);
    const struct
    {
        int32_t id;
        int64_t first_day, final_day;
        size_t matches;
    } cups[] = {{hon_ids::challenge_shield, value(20, 2, 2003), value(16, 3, 2003), 7},
                {hon_ids::fa_cup, value(20, 3, 2003), value(20, 4, 2003), 7},
                {hon_ids::league_cup, value(15, 11, 2002), value(26, 1, 2003), 15},
                {hon_ids::champions_cup, value(15, 4, 2003), value(15, 4, 2003), 3}};
    for (const auto &c : cups) {
        const std::vector<FIXTURE> fixtures = fixtures_of(running(c.id), first, last);
        EXPECT_EQ(fixtures.size(), c.matches) << c.id;
        int64_t latest = 0;
        for (const FIXTURE &fixture : fixtures) {
            const int64_t date = QV_SHORT_DATE(fixture.date).get_value();
            EXPECT_GE(date, c.first_day) << c.id;
            latest = std::max(latest, date);
        }
        EXPECT_GE(latest, c.final_day) << c.id;
    }
    // The league's days move round those the national sides' tournaments keep free, into
    // the last days of April.
    int32_t league_matches = 0;
    for (const auto &[date, count] : match_days(league, first, last)) {
        EXPECT_GE(date, value(15, 9, 2002));
        EXPECT_LE(date, value(30, 4, 2003));
        league_matches += count;
    }
    EXPECT_EQ(league_matches, 56);

    ASSERT_TRUE(driver.continue_days(days_until(day(20, 8, 2004)))) << driver.get_failure();
    for (const int32_t id :
         {hon_ids::league, hon_ids::fa_cup, hon_ids::league_cup, hon_ids::challenge_shield}) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        for (const FIXTURE &fixture : fixtures_of(comp, first, day(10, 5, 2004))) {
            const int32_t weekday = QV_SHORT_DATE(fixture.date).get_day_of_week();
            EXPECT_TRUE(weekday != 2 && weekday != 4) << id << " " << QV_SHORT_DATE(fixture.date).get_value();
        }
        if (id != hon_ids::champions_cup) {
            EXPECT_EQ(decided_seasons(id), (std::set<int32_t>{2003, 2004})) << id;
        }
    }
    EXPECT_EQ(teams_of(hon_ids::league).size(), 8u);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"HKG_2002-03.txt", "HKG_2003-04.txt"}));
}
