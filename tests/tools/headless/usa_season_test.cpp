#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "rules/usa_leagues.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<TEAM *> first_teams_of(int32_t id)
{
    std::vector<TEAM *> sides;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() &&
            team->get_division()->get_unique_id() == id)
            sides.push_back(team);
    }
    return sides;
}

// The season's winner the competition's history holds for the year.
TEAM_BASE *winner_of(int32_t id, int16_t year)
{
    ACTUAL_COMP *comp = running(id);
    const std::unique_ptr<COMP_HISTORY_LIST> history(comp ? comp->get_history_list() : nullptr);
    for (int32_t i = 0; history && i < history->get_count(); ++i) {
        const COMP_HISTORY *season = history->get(i);
        if (season && season->year == year)
            return season->teams[COMP_HISTORY::winner];
    }
    return nullptr;
}

bool stage_finished(int32_t id, int8_t index)
{
    ACTUAL_COMP *comp = running(id);
    return comp && index < comp->get_stage_list_count() && comp->get_stage(index) &&
           comp->get_stage(index)->is_finished();
}

class UnitedStatesSeason : public SEASON_FIXTURE
{
};

} // namespace

// The United States alone from the new game's date, early in 2003: in 2003 and
// 2004 the league's conferences and play-offs, the lower divisions' groups and play-offs,
// the Open Cup and the all-star game of each conference's twenty are decided, the league's
// clubs get their picks in the draft order, and each roll moves no club between the
// divisions.
TEST_F(UnitedStatesSeason, TwoCalendarYearsFromTheDefaultDate)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, usa_ids::nation, "USA", -1)) << driver.get_failure();
    // The new game begins before the combine and the league's first rounds.
    EXPECT_LT(QV_SHORT_DATE(get_database()->get_current_date()).get_value(), day(1, 2, 2003).get_value());
    for (const int32_t id : {usa_ids::mls, usa_ids::a_league, usa_ids::third_division, usa_ids::open_cup,
                             usa_ids::all_stars, usa_ids::combine}) {
        ASSERT_NE(running(id), nullptr) << id;
        EXPECT_EQ(running(id)->get_season_year(), 2003) << id;
    }

    // At the all-star game's draw each side takes twenty of its own conference's players.
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
    for (uint8_t conference = 0; conference < 2; ++conference) {
        const auto *side = dynamic_cast<TEAM *>(
            get_database()->get_table(table_ids::teams)->find_by_id(usa_ids::all_star_teams[conference]));
        ASSERT_NE(side, nullptr);
        auto &squad = const_cast<TEAM *>(side)->get_players();
        EXPECT_EQ(squad.get_count(), 20) << int(conference);
        for (int32_t i = 0; i < squad.get_count(); ++i) {
            PLAYER *player = squad.get(i).get();
            ASSERT_NE(player, nullptr);
            const TEAM_BASE *team = player->get_league_allocated_team();
            if (!team)
                team = player->get_club_team();
            EXPECT_EQ(usa_conference_of(team), conference) << int(conference) << " " << i;
        }
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 12, 2003)))) << driver.get_failure();
    for (const int32_t id : {usa_ids::mls, usa_ids::a_league, usa_ids::third_division})
        EXPECT_TRUE(stage_finished(id, 1)) << id << " play-offs";
    for (const int32_t id : {usa_ids::open_cup, usa_ids::all_stars})
        EXPECT_TRUE(stage_finished(id, 0)) << id;
    // The draft order: every league club holds six Superdraft picks and a Waiver Draft
    // pick, all of one number, the numbers 0 to 9 once each.
    const std::vector<TEAM *> league = first_teams_of(usa_ids::mls);
    ASSERT_EQ(league.size(), 10u);
    std::set<int> numbers;
    for (TEAM *team : league) {
        CLUB *club = team->get_club();
        ASSERT_NE(club, nullptr);
        std::vector<std::vector<int>> picks;
        uint8_t position = 255;
        for (int32_t n = 0; RELATIONSHIP *link = club->get_draft_pick(n, position); ++n) {
            COMP *comp = nullptr;
            uint8_t kind = 255;
            int8_t round = 0;
            int8_t pick = 0;
            read_draft_pick_link(*link, comp, kind, round, pick);
            picks.push_back({kind, round, pick});
        }
        ASSERT_EQ(picks.size(), 7u) << team->get_unique_id();
        for (const std::vector<int> &pick : picks)
            EXPECT_EQ(pick[2], picks[0][2]) << team->get_unique_id();
        numbers.insert(picks[0][2]);
    }
    EXPECT_EQ(numbers, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 2, 2005)))) << driver.get_failure();
    for (const int32_t id : {usa_ids::mls, usa_ids::a_league, usa_ids::third_division, usa_ids::open_cup})
        for (const int16_t year : {2003, 2004})
            EXPECT_NE(winner_of(id, year), nullptr) << id << " " << year;
    EXPECT_EQ(first_teams_of(usa_ids::mls).size(), 10u);
    EXPECT_EQ(first_teams_of(usa_ids::a_league).size(), 18u);
    EXPECT_EQ(first_teams_of(usa_ids::third_division).size(), 18u);
    EXPECT_EQ(watch.get_checked(), 2);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    std::set<std::string> names;
    // The national sides' editions of the same years have reports of their own.
    for (const std::string &file : report.get_written())
        if (const std::string name = std::filesystem::path(file).filename().string();
            name.rfind("INTER_", 0) != 0 && name.rfind("WC_", 0) != 0)
            names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"USA_2003.txt", "USA_2004.txt"}));
}

// Nothing of a game outlives it in the process: the all-star sides the first game filled
// at its draw, shared by the whole world, hold the world's squads again in a second game
// made after it, which saves the first game's bytes at the same day.
TEST_F(UnitedStatesSeason, ASecondGameAfterTheAllStarDrawStartsWithTheWorldsSidesAndSavesTheSameBytes)
{
    ASSERT_TRUE(world.written);
    // Each all-star side's players by unique id.
    const auto squads = [] {
        std::vector<std::vector<int32_t>> ids;
        for (const int32_t id : usa_ids::all_star_teams) {
            auto *side = dynamic_cast<TEAM *>(get_database()->get_table(table_ids::teams)->find_by_id(id));
            ids.emplace_back();
            for (int32_t i = 0; side && i < side->get_players().get_count(); ++i)
                if (const PLAYER *player = side->get_players().get(i).get())
                    ids.back().push_back(player->get_unique_id());
        }
        return ids;
    };
    std::vector<std::vector<std::vector<int32_t>>> at_start;
    std::vector<std::vector<uint8_t>> saves;
    for (const std::string name : {"first", "second"}) {
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        ASSERT_TRUE(start_alone(driver, usa_ids::nation, "USA", -1)) << driver.get_failure();
        at_start.push_back(squads());
        ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
        const std::vector<std::vector<int32_t>> drawn = squads();
        EXPECT_NE(drawn, at_start.back()) << name;
        EXPECT_EQ(drawn[0].size(), 20u) << name;
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        std::ifstream in(world.program / "data" / (name + ".bw4"), std::ios::binary);
        saves.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(saves.back().empty()) << name;
    }
    EXPECT_EQ(at_start[1], at_start[0]);
    EXPECT_TRUE(saves[0] == saves[1]);
}
