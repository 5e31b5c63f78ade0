#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TEAM_BASE *last_winner(int32_t id)
{
    const COMP_HISTORY *history = running(id) ? running(id)->get_history() : nullptr;
    return history ? history->teams[COMP_HISTORY::winner] : nullptr;
}

class EuropeSeason : public SEASON_FIXTURE
{
};

} // namespace

// Only England's rules are played, yet Europe holds a playable nation, so the new game keeps
// the strongest clubs of every European nation and the seeding fills the cups: the Super
// Cup plays its holders while the Champions League, the UEFA Cup and the Intertoto Cup are
// under way, and the next season's roll starts them again.
TEST_F(EuropeSeason, TheSuperCupPlaysTheHoldersWhileTheCupsFilledFromEveryNationAreUnderWay)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 1}}, nullptr)) << driver.get_failure();
    for (const int32_t id : {1301394, 1301396, 1301397, 1301398})
        ASSERT_NE(running(id), nullptr) << id;
    const TEAM_BASE *uefa_holder = last_winner(1301396);
    const TEAM_BASE *champions = last_winner(1301394);
    ASSERT_NE(uefa_holder, nullptr);
    ASSERT_NE(champions, nullptr);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 10, 2002)))) << driver.get_failure();
    ACTUAL_COMP *super_cup = running(1301397);
    ASSERT_EQ(super_cup->get_stage_list_count(), 1) << driver.describe();
    auto *final = dynamic_cast<CUP_STAGE *>(super_cup->get_stage(0));
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(final->get_entry_count(), 2);
    EXPECT_EQ(final->get_entry(0)->team, uefa_holder);
    EXPECT_EQ(final->get_entry(1)->team, champions);
    EXPECT_EQ(super_cup->is_complete_flag(), 1);
    // The Intertoto Cup is over; the Champions League is in its first group stage and the
    // UEFA Cup in its first stage.
    const struct
    {
        int32_t id;
        int32_t stages;
        uint8_t complete;
    } cups[] = {{1301394, 2, 0}, {1301396, 1, 0}, {1301398, 1, 1}};
    for (const auto &c : cups) {
        EXPECT_EQ(running(c.id)->get_stage_list_count(), c.stages) << c.id;
        EXPECT_EQ(running(c.id)->is_complete_flag(), c.complete) << c.id;
    }
    for (const std::string &report : driver.get_reports()) {
        EXPECT_EQ(report.find("not played this season"), std::string::npos) << report;
        EXPECT_EQ(report.find("team should have active rule group"), std::string::npos) << report;
    }

    // The group's season starts on 7 June: the completed cups roll into 2003.
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : {1301394, 1301396, 1301397, 1301398}) {
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
        EXPECT_EQ(running(id)->is_complete_flag(), 0) << id;
    }
}

namespace {

// The winner of the competition's last stage as it stands, or none.
const TEAM_BASE *final_winner(ACTUAL_COMP *comp)
{
    const int32_t count = comp ? comp->get_stage_list_count() : 0;
    auto *cup =
        count > 0 ? dynamic_cast<CUP_STAGE *>(comp->get_stage(static_cast<int8_t>(count - 1))) : nullptr;
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = cup->get_entry(i); entry && entry->team && entry->final_place == 0)
            return entry->team;
    return nullptr;
}

// The teams the seeding has entered in the competition this season.
int32_t entered_teams(const ACTUAL_COMP *comp)
{
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    int32_t count = 0;
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
            team && team->get_continental_cup() == comp)
            ++count;
    return count;
}

} // namespace

// England is played and Europe holds a playable nation, so the new game keeps every
// European nation's clubs: the seeding fills the four competitions, each plays to its
// final, and the next season's Super Cup pairs the two new winners.
TEST_F(EuropeSeason, EveryCompetitionPlaysToItsFinalAndTheNewWinnersMeetInTheNextSuperCup)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
    ASSERT_NE(england, nullptr);
    england->set_playable(true);
    // The world file does not say so: the game's own choice makes Europe playable.
    ASSERT_NE(england->get_continent(), nullptr);
    EXPECT_EQ(england->get_continent()->flag, 0);
    ASSERT_TRUE(driver.create_from_world({{"ENG", true, 0}}, nullptr)) << driver.get_failure();

    // The allocation, due since 15 June, fills every place at the first noon; the UEFA
    // Cup's holder waits for the cup.
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    EXPECT_EQ(entered_teams(running(1301394)), 71);
    EXPECT_EQ(entered_teams(running(1301396)), 118);
    for (const std::string &report : driver.get_reports())
        EXPECT_EQ(report.find("team should have active rule group"), std::string::npos) << report;

    // Every competition has played its final before the group's season turns over.
    ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, 2003)))) << driver.get_failure();
    const TEAM_BASE *winners[4] = {};
    const int32_t ids[] = {1301394, 1301396, 1301397, 1301398};
    const int32_t stages[] = {4, 1, 1, 1};
    for (int32_t i = 0; i < 4; ++i) {
        ACTUAL_COMP *comp = running(ids[i]);
        EXPECT_EQ(comp->get_season_year(), 2002) << ids[i];
        EXPECT_EQ(comp->get_stage_list_count(), stages[i]) << ids[i] << "\n" << driver.describe();
        EXPECT_EQ(comp->is_complete_flag(), 1) << ids[i];
        winners[i] = final_winner(comp);
        EXPECT_NE(winners[i], nullptr) << ids[i];
    }
    for (const std::string &report : driver.get_reports())
        EXPECT_EQ(report.find("not played this season"), std::string::npos) << report;
    // Every entry had its team: the Intertoto Cup's later rounds' entrants, and in the UEFA
    // Cup the Intertoto Cup's three winners with the Champions League's losers and thirds.
    const struct
    {
        int32_t id;
        int32_t entries;
    } cups[] = {{1301398, 60}, {1301396, 145}};
    for (const auto &c : cups) {
        auto *cup = dynamic_cast<CUP_STAGE *>(running(c.id)->get_stage(0));
        ASSERT_NE(cup, nullptr) << c.id;
        ASSERT_EQ(cup->get_entry_count(), c.entries) << c.id;
        for (int32_t i = 0; i < c.entries; ++i)
            EXPECT_NE(cup->get_entry(i)->team, nullptr) << c.id << " " << i;
    }

    // The group rolls into 2003, and the new Super Cup pairs the UEFA Cup's winner with
    // the Champions League's.
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
    for (const int32_t id : ids) {
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
        EXPECT_EQ(running(id)->is_complete_flag(), 0) << id;
    }
    EXPECT_EQ(last_winner(1301394), winners[0]);
    EXPECT_EQ(last_winner(1301396), winners[1]);
    ACTUAL_COMP *super_cup = running(1301397);
    ASSERT_EQ(super_cup->get_stage_list_count(), 1) << driver.describe();
    auto *final = dynamic_cast<CUP_STAGE *>(super_cup->get_stage(0));
    ASSERT_NE(final, nullptr);
    ASSERT_EQ(final->get_entry_count(), 2);
    EXPECT_EQ(final->get_entry(0)->team, winners[1]);
    EXPECT_EQ(final->get_entry(1)->team, winners[0]);
}

// The twelve western associations and the thirteen of the other nations together, each at
// its second level's depth where it has one, from the date the new-game screen gives the
// first of them: for 800 days every European competition is played in each of its
// seasons with every entry filled, whatever the associations' seasons, and every roll of
// every association is as its tables say.
TEST_F(EuropeSeason, TwentyFiveAssociationsTogetherFillAndPlayEveryCompetitionInEachSeason)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    DIVISION_WATCH watch;
    driver.set_division_watch(&watch);
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    const struct
    {
        const char *code;
        int32_t nation;
    } associations[] = {
        {"ENG", 765}, {"SCO", 793}, {"WAL", 801}, {"IRL", 789}, {"NIR", 785}, {"FRA", 769}, {"BEL", 758},
        {"NED", 784}, {"ITA", 776}, {"GER", 771}, {"ESP", 796}, {"POR", 788}, {"AUT", 755}, {"POL", 787},
        {"GRE", 772}, {"SUI", 798}, {"YUG", 802}, {"CZE", 763}, {"RUS", 791}, {"CRO", 761}, {"TUR", 799},
        {"SWE", 797}, {"FIN", 768}, {"NOR", 786}, {"DEN", 764},
    };
    std::vector<HEADLESS_GAME::GROUP_CHOICE> choices;
    for (const auto &a : associations) {
        auto *nation = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(a.nation));
        ASSERT_NE(nation, nullptr) << a.code;
        nation->set_playable(true);
        choices.push_back({a.code, true, 1});
    }
    ASSERT_TRUE(driver.create_from_world(choices, nullptr)) << driver.get_failure();

    // On each 1 June of the run every competition of the European season about to end has
    // been played, the cups with an entrant for every entry.
    const QV_SHORT_DATE start(get_database()->get_current_date());
    const QV_SHORT_DATE end = start.add_days(800);
    int32_t seasons_seen = 0;
    for (uint16_t year = start.get_year(); year <= end.get_year(); ++year) {
        const QV_SHORT_DATE first_of_june = day(1, 5, year);
        if (days_until(first_of_june) <= 0 || first_of_june.get_days_since(end) > 0)
            continue;
        ASSERT_TRUE(driver.continue_days(days_until(first_of_june))) << driver.get_failure();
        for (const int32_t id : {1301394, 1301396, 1301398}) {
            ACTUAL_COMP *comp = running(id);
            ASSERT_NE(comp, nullptr) << id;
            EXPECT_GT(comp->get_stage_list_count(), 0) << id << " " << year;
            auto *cup = comp->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(comp->get_stage(0)) : nullptr;
            for (int32_t i = 0; id != 1301394 && cup && i < cup->get_entry_count(); ++i)
                EXPECT_NE(cup->get_entry(i)->team, nullptr) << id << " " << year << " entry " << i;
        }
        ++seasons_seen;
    }
    ASSERT_TRUE(driver.continue_days(days_until(end))) << driver.get_failure();
    EXPECT_EQ(seasons_seen, 2);
    EXPECT_GE(watch.get_europe_checked(), 2);
    EXPECT_GE(watch.get_checked(), 25);
    // Each association's champion was looked for in the Champions Cup at least once, the
    // one whose season runs into July once its league had settled its places.
    EXPECT_GE(watch.get_places_checked(), 25);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
}
