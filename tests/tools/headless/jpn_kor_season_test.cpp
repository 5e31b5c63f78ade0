#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/player.h"
#include "rules/jap_leagues.h"
#include "rules/kor_leagues.h"
#include "rules/usa_leagues.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The years of the competition's records that name a winner, from 2003.
std::set<int32_t> decided_years(int32_t id)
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

TEAM *team_by_id(int32_t id)
{
    return dynamic_cast<TEAM *>(get_database()->get_table(table_ids::teams)->find_by_id(id));
}

// The teams the all-star side's players play for.
std::set<int32_t> squad_teams(int32_t side_id)
{
    std::set<int32_t> teams;
    TEAM *side = team_by_id(side_id);
    if (!side)
        return teams;
    auto &squad = side->get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        PLAYER *player = squad.get(i).get();
        const TEAM_BASE *team = player ? player->get_league_allocated_team() : nullptr;
        if (!team && player)
            team = player->get_club_team();
        teams.insert(team ? team->get_unique_id() : -1);
    }
    return teams;
}

int32_t squad_size(int32_t side_id)
{
    TEAM *side = team_by_id(side_id);
    return side ? side->get_players().get_count() : -1;
}

class JapanSeason : public SEASON_FIXTURE
{
};

class SouthKoreaSeason : public SEASON_FIXTURE
{
};

} // namespace

// Japan alone through the calendar seasons 2003 and 2004: each J1 season plays its two
// halves beside the season's table, and a championship only when the halves' winners
// differ; two go each way between the divisions at each roll; the cup's final in the
// January after, the league cup's in October and the super cup in the March after, each
// recording its winner.
TEST_F(JapanSeason, TwoCalendarSeasonsWithTheirCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, jap_ids::nation, "JPN", -1)) << driver.get_failure();
    ASSERT_NE(running(jap_ids::j1), nullptr);
    EXPECT_EQ(running(jap_ids::j1)->get_season_year(), 2003);
    EXPECT_EQ(teams_of(jap_ids::j1).size(), 16u);
    EXPECT_EQ(teams_of(jap_ids::j2).size(), 12u);

    // After the second half: the championship of the halves' two winners, or the season's
    // end with its tables when one club won both.
    for (const uint16_t year : {2003, 2004}) {
        ASSERT_TRUE(driver.continue_days(days_until(day(20, 12, year)))) << driver.get_failure();
        ACTUAL_COMP *j1 = running(jap_ids::j1);
        ASSERT_NE(j1, nullptr);
        EXPECT_EQ(j1->get_season_year(), year);
        // The halves' first places: one club in both, or the championship's two clubs.
        TEAM *first[2] = {};
        for (const int8_t half : {JAP_J1::first_half_stage, JAP_J1::second_half_stage}) {
            LEAGUE_STAGE *table = table_of(jap_ids::j1, half);
            ASSERT_NE(table, nullptr) << year;
            EXPECT_TRUE(table->is_finished()) << year;
            table->sort_table(table_kinds::overall, false);
            first[half] = table->get_row(0)->team;
        }
        const bool one_winner = first[0] == first[1];
        EXPECT_EQ(j1->get_stage_list_count(), one_winner ? 3 : 4) << year;
        if (!one_winner) {
            auto *decider = dynamic_cast<CUP_STAGE *>(j1->get_stage(JAP_J1::championship_stage));
            ASSERT_NE(decider, nullptr) << year;
            EXPECT_TRUE(decider->is_finished()) << year;
            ASSERT_EQ(decider->get_entry_count(), 2) << year;
            EXPECT_EQ((std::set<TEAM *>{decider->get_entry(0)->team, decider->get_entry(1)->team}),
                      (std::set<TEAM *>{first[0], first[1]}))
                << year;
        }
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(15, 3, 2005)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 2);
    EXPECT_EQ(decided_years(jap_ids::j1), (std::set<int32_t>{2003, 2004}));
    EXPECT_EQ(decided_years(jap_ids::j2), (std::set<int32_t>{2003, 2004}));
    // Each season's cups are played: the cup's final on 3 January, before the roll, the
    // league cup's in October, the super cup in the March after (each record bears the
    // year it is played in).
    EXPECT_EQ(decided_years(jap_ids::cup), (std::set<int32_t>{2004, 2005}));
    EXPECT_EQ(decided_years(jap_ids::league_cup), (std::set<int32_t>{2003, 2004}));
    EXPECT_EQ(decided_years(jap_ids::super_cup), (std::set<int32_t>{2003, 2004, 2005}));
    EXPECT_EQ(teams_of(jap_ids::j1).size(), 16u);
    EXPECT_EQ(teams_of(jap_ids::j2).size(), 12u);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"JPN_2003.txt", "JPN_2004.txt"}));
}

// South Korea alone through the calendar seasons 2003 and 2004: the league of twelve
// records a champion each season and nobody moves at the rolls; the FA Cup is decided each
// November; the 2003 super cup finds no champion of 2002, when the league was not held,
// and is not played, the 2004 one is; without the United States' game there are no
// all-star sides, so no all-star game.
TEST_F(SouthKoreaSeason, TwoCalendarSeasonsWithTheirCups)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    const std::string folder = (world.root / "reports").string();
    SEASON_REPORT report(folder);
    DIVISION_WATCH watch;
    driver.set_season_report(&report);
    driver.set_division_watch(&watch);
    ASSERT_TRUE(start_alone(driver, kor_ids::nation, "KOR", -1)) << driver.get_failure();
    ASSERT_NE(running(kor_ids::league), nullptr);
    EXPECT_EQ(running(kor_ids::league)->get_season_year(), 2003);
    EXPECT_EQ(teams_of(kor_ids::league).size(), 12u);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 4, 2005)))) << driver.get_failure();
    EXPECT_EQ(watch.get_checked(), 2);
    EXPECT_EQ(decided_years(kor_ids::league), (std::set<int32_t>{2003, 2004}));
    // The cups' records bear the year they close in, after the November final.
    EXPECT_EQ(decided_years(kor_ids::fa_cup), (std::set<int32_t>{2004, 2005}));
    EXPECT_EQ(decided_years(kor_ids::super_cup), (std::set<int32_t>{2004, 2005}));
    EXPECT_TRUE(decided_years(kor_ids::all_stars).empty());
    EXPECT_EQ(teams_of(kor_ids::league).size(), 12u);
    for (const std::string &failure : watch.get_failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(report.get_failure(), "");
    EXPECT_EQ(report_names(report), (std::set<std::string>{"KOR_2003.txt", "KOR_2004.txt"}));
}

// A game of the United States and South Korea fields the two all-star sides in both
// all-star games, each draw emptying them and picking twenty of its own league's players:
// in June the United States' conferences', in August the Korean clubs' of each side's six.
TEST_F(SouthKoreaSeason, AllStarSidesPlayBothLeaguesGames)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                         STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(driver.load_world()) << driver.get_failure();
    for (const int32_t id : {usa_ids::nation, kor_ids::nation}) {
        auto *nation = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(id));
        ASSERT_NE(nation, nullptr) << id;
        nation->set_playable(true);
    }
    ASSERT_TRUE(driver.create_from_world({{"USA", true, -1}, {"KOR", true, -1}}, nullptr))
        << driver.get_failure();

    const std::set<int32_t> korean[2] = {
        std::set<int32_t>(std::begin(kor_ids::first_side_clubs), std::end(kor_ids::first_side_clubs)),
        std::set<int32_t>(std::begin(kor_ids::second_side_clubs), std::end(kor_ids::second_side_clubs))};
    ASSERT_TRUE(driver.continue_days(days_until(day(10, 6, 2003)))) << driver.get_failure();
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t id = kor_ids::all_star_teams[side];
        EXPECT_EQ(squad_size(id), 20) << side;
        for (const int32_t team : squad_teams(id)) {
            EXPECT_EQ(usa_conference_of(team_by_id(team)), side) << side << " " << team;
            EXPECT_FALSE(korean[0].count(team) || korean[1].count(team)) << side << " " << team;
        }
    }
    // The Korean draw is made at its match's kick-off, whose squad is then topped up with
    // the side's own players: twenty of its six clubs' and none of any other club's.
    ASSERT_TRUE(driver.continue_days(days_until(day(13, 8, 2003)))) << driver.get_failure();
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t id = kor_ids::all_star_teams[side];
        TEAM *all_stars = team_by_id(id);
        ASSERT_NE(all_stars, nullptr);
        auto &squad = all_stars->get_players();
        int32_t picked = 0;
        for (int32_t i = 0; i < squad.get_count(); ++i) {
            PLAYER *player = squad.get(i).get();
            ASSERT_NE(player, nullptr);
            const TEAM_BASE *team = player->get_league_allocated_team();
            if (!team)
                team = player->get_club_team();
            ASSERT_NE(team, nullptr);
            if (team->get_unique_id() == id)
                continue;
            // A player of one of the clubs may have gone down to its reserves since the
            // draw: his club is what counts, known by its first team.
            const auto *club = dynamic_cast<const CLUB *>(team->get_owner());
            if (club && club->get_first_team())
                team = club->get_first_team();
            EXPECT_EQ(korean[side].count(team->get_unique_id()), 1u) << side << " " << team->get_unique_id();
            ++picked;
        }
        EXPECT_EQ(picked, 20) << side;
    }
    EXPECT_EQ(decided_years(usa_ids::all_stars).count(2003), 1u);
    EXPECT_EQ(decided_years(kor_ids::all_stars).count(2003), 1u);
}
