#include "calendar_dates.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/rsa_leagues.h"
#include "season_support.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int32_t cups[] = {rsa_ids::cup, rsa_ids::charity_cup, rsa_ids::top8_cup, rsa_ids::safa_cup,
                        rsa_ids::sponsors_challenge};

int32_t south_africa()
{
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (nation && std::strcmp(nation->three_letter_code.get_text(), "RSA") == 0)
            return nation->get_unique_id();
    }
    return -1;
}

CUP_STAGE *cup_stage(int32_t id)
{
    ACTUAL_COMP *cup = running(id);
    return cup && cup->get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup->get_stage(0)) : nullptr;
}

// The season's winner of every cup and league, as its record holds it.
void expect_winners(uint16_t season, bool regions)
{
    std::vector<int32_t> ids(std::begin(cups), std::end(cups));
    ids.push_back(rsa_ids::top_league);
    if (regions)
        ids.insert(ids.end(), std::begin(rsa_ids::regions), std::end(rsa_ids::regions));
    for (const int32_t id : ids) {
        ACTUAL_COMP *comp = running(id);
        ASSERT_NE(comp, nullptr) << id;
        const COMP_HISTORY *history = comp->get_history();
        ASSERT_NE(history, nullptr) << id;
        // Stamped with the season's first or last year, not the world's past one.
        EXPECT_GE(history->year, season) << id;
        EXPECT_NE(history->teams[COMP_HISTORY::winner], nullptr) << id;
    }
}

// The cups' entrants as the season's tables and records make them.
void expect_cup_entrants(uint16_t season, bool regions)
{
    CUP_STAGE *cup = cup_stage(rsa_ids::cup);
    ASSERT_NE(cup, nullptr) << season;
    ASSERT_EQ(cup->get_entry_count(), 18) << season;
    // The preliminary round's first two: last season's relegated, or the first
    // division's best at a new game.
    for (int32_t i = 0; i < 2; ++i) {
        const TEAM *team = cup->get_entry(i)->team;
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(division_of(team), rsa_ids::first_division) << season << " " << i;
        if (season > 2002) {
            EXPECT_EQ(id_of(team->get_last_division()), rsa_ids::top_league) << season << " " << i;
        }
    }
    CUP_STAGE *top8 = cup_stage(rsa_ids::top8_cup);
    ASSERT_NE(top8, nullptr) << season;
    std::vector<int32_t> places;
    for (int32_t i = 0; i < top8->get_entry_count(); ++i)
        places.push_back(top8->get_entry(i)->team->get_last_position());
    EXPECT_EQ(places, (std::vector<int32_t>{3, 6, 2, 7, 4, 5, 1, 8})) << season;

    // The coastal region's clubs, the inland region's, those of the level below to make 32,
    // then the top league's 16; with the regions played, 14, 16 and 2.
    CUP_STAGE *safa = cup_stage(rsa_ids::safa_cup);
    ASSERT_NE(safa, nullptr) << season;
    ASSERT_EQ(safa->get_entry_count(), 48) << season;
    const int32_t order[] = {rsa_ids::regions[1], rsa_ids::regions[0], rsa_ids::third_level,
                             rsa_ids::top_league};
    std::vector<int32_t> counts(4, 0);
    size_t part = 0;
    for (int32_t i = 0; i < 48; ++i) {
        const int32_t league = league_of(safa->get_entry(i)->team);
        while (part < 4 && order[part] != league)
            ++part;
        ASSERT_LT(part, 4u) << season << " entry " << i << " of " << league;
        ++counts[part];
        EXPECT_EQ(i >= 32, part == 3) << season << " entry " << i;
    }
    if (regions) {
        EXPECT_EQ(counts, (std::vector<int32_t>{14, 16, 2, 16})) << season;
    }

    CUP_STAGE *challenge = cup_stage(rsa_ids::sponsors_challenge);
    ASSERT_NE(challenge, nullptr) << season;
    ASSERT_EQ(challenge->get_entry_count(), 4) << season;
    EXPECT_EQ(challenge->get_entry(0)->team->get_unique_id(), rsa_ids::challenge_hosts[0]);
    EXPECT_EQ(challenge->get_entry(1)->team->get_unique_id(), rsa_ids::challenge_hosts[1]);
    ASSERT_NE(cup_stage(rsa_ids::charity_cup), nullptr) << season;
    EXPECT_EQ(cup_stage(rsa_ids::charity_cup)->get_entry_count(), 4) << season;
}

// The first season's rounds on their days: each cup's template moved into the season.
void expect_round_days()
{
    const struct
    {
        int32_t cup;
        int32_t round;
        QV_SHORT_DATE day;
        int32_t time;
    } rounds[] = {
        {rsa_ids::sponsors_challenge, 0, day(7, 7, 2002), 1500},
        {rsa_ids::sponsors_challenge, 2, day(14, 7, 2002), 1500},
        {rsa_ids::charity_cup, 0, day(20, 7, 2002), 1200},
        {rsa_ids::charity_cup, 1, day(21, 7, 2002), 1200},
        {rsa_ids::top8_cup, 0, day(27, 7, 2002), 1500},
        {rsa_ids::top8_cup, 1, day(3, 8, 2002), 1500},
        {rsa_ids::top8_cup, 2, day(24, 8, 2002), 1500},
        {rsa_ids::cup, 0, day(7, 9, 2002), 1500},
        {rsa_ids::cup, 4, day(7, 12, 2002), 1500},
        {rsa_ids::safa_cup, 0, day(15, 2, 2003), 1500},
        {rsa_ids::safa_cup, 5, day(17, 5, 2003), 1500},
    };
    for (const auto &r : rounds) {
        CUP_STAGE *stage = cup_stage(r.cup);
        ASSERT_NE(stage, nullptr) << r.cup;
        const CUP_ROUND *round = stage->get_round(r.round);
        ASSERT_NE(round, nullptr) << r.cup << " " << r.round;
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), r.day.get_value()) << r.cup << " " << r.round;
        EXPECT_EQ(round->match_date.get_time_code(), r.time) << r.cup << " " << r.round;
    }
    // The preliminary round's second leg a week after the first.
    EXPECT_EQ(cup_stage(rsa_ids::cup)->get_round(0)->days_between_legs, 7);
}

// The association cup's drawn ties were replayed.
void expect_replays(uint16_t season)
{
    CUP_STAGE *safa = cup_stage(rsa_ids::safa_cup);
    ASSERT_NE(safa, nullptr) << season;
    int32_t replays = 0;
    for (int32_t r = 0; r < safa->get_round_count(false); ++r)
        for (int32_t t = 0; safa->get_round(r) && t < safa->get_round(r)->tie_count; ++t)
            if (const CUP_TIE *tie = safa->get_tie(r, t))
                replays += tie->extra_matches;
    EXPECT_GT(replays, 0) << season;
}

class SouthAfricaSeason : public SEASON_FIXTURE
{
protected:
    // South Africa alone from its default date at the depth, two rolls on, every roll
    // checked against the divisions' places; the reports of both seasons name the cups.
    void play(int32_t depth)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        const std::string folder = (world.root / "reports").string();
        SEASON_REPORT report(folder);
        DIVISION_WATCH watch;
        driver.set_season_report(&report);
        driver.set_division_watch(&watch);
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *nation =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(south_africa()));
        ASSERT_NE(nation, nullptr);
        nation->set_playable(true);
        ASSERT_TRUE(driver.create_from_world({{"RSA", true, depth}}, nullptr)) << driver.get_failure();
        const bool regions = depth > 0;
        ASSERT_NE(running(rsa_ids::first_division), nullptr);
        EXPECT_EQ(running(rsa_ids::first_division)->is_active(true), regions);
        for (const int32_t id : rsa_ids::regions) {
            ASSERT_NE(running(id), nullptr) << id;
            EXPECT_EQ(running(id)->is_active(true), regions) << id;
        }

        for (const uint16_t season : {2002, 2003}) {
            // Every cup has its entrants by March, and last season's places still stand.
            ASSERT_TRUE(driver.continue_days(days_until(day(10, 3, season + 1)))) << driver.get_failure();
            ASSERT_NE(table_of(rsa_ids::top_league), nullptr) << season;
            EXPECT_EQ(table_of(rsa_ids::top_league)->get_team_count(), 16) << season;
            if (regions) {
                EXPECT_EQ(table_of(rsa_ids::regions[0])->get_team_count(), 16) << season;
                EXPECT_EQ(table_of(rsa_ids::regions[1])->get_team_count(), 14) << season;
            }
            expect_cup_entrants(season, regions);
            if (season == 2002)
                expect_round_days();

            ASSERT_TRUE(driver.continue_days(days_until(day(1, 6, season + 1)))) << driver.get_failure();
            expect_replays(season);
            const LEAGUE_STAGE *table = table_of(rsa_ids::top_league);
            ASSERT_NE(table, nullptr);
            const std::vector<const TEAM *> relegated = {
                dynamic_cast<const TEAM *>(table->get_row(14)->team),
                dynamic_cast<const TEAM *>(table->get_row(15)->team)};

            ASSERT_TRUE(driver.continue_days(days_until(day(20, 6, season + 1)))) << driver.get_failure();
            expect_winners(season, regions);
            EXPECT_EQ(teams_of(rsa_ids::top_league).size(), 16u) << season;
            // The two relegated are in the first division: in a region when the regions are
            // played, else in the first division itself, where nobody is shared out.
            for (const TEAM *team : relegated) {
                ASSERT_NE(team, nullptr) << season;
                EXPECT_EQ(division_of(team), rsa_ids::first_division) << season;
                EXPECT_EQ(league_of(team) == rsa_ids::first_division, !regions) << season;
            }
            if (regions) {
                EXPECT_EQ(teams_of(rsa_ids::first_division).size(), 0u) << season;
                EXPECT_EQ(teams_of(rsa_ids::regions[0]).size(), 16u) << season;
                EXPECT_EQ(teams_of(rsa_ids::regions[1]).size(), 14u) << season;
            }
        }
        EXPECT_EQ(watch.get_checked(), 2);
        // The champion's African place is looked at the day after each 4 January's seeding,
        // with the champion of that day: the one crowned in May waits for the next year's.
        // When another South African club holds the cup, the holder's place is looked at.
        EXPECT_GE(watch.get_places_checked(), 1);
        for (const std::string &failure : watch.get_failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(report.get_failure(), "");
        for (const std::string name : {"RSA_2002-03.txt", "RSA_2003-04.txt"}) {
            std::ifstream file(std::filesystem::path(folder) / name);
            std::stringstream text;
            text << file.rdbuf();
            for (const int32_t id : cups) {
                const std::string cup = running(id)->get_long_name().get_text();
                EXPECT_NE(text.str().find(cup + "\n    Final"), std::string::npos) << name << " " << cup;
            }
        }
    }
};

} // namespace

// The regions played: two down from the top league into the first division, each region's
// champion up and its last down, the share-out leaving no club outside the regions.
TEST_F(SouthAfricaSeason, RegionsAndFiveCupsPlayTwoSeasons)
{
    play(1);
}

// At the group's own depth the first division and its regions are off: the top league's
// relegated stay in the first division and the top league is refilled.
TEST_F(SouthAfricaSeason, TopLeagueAloneAtTheGroupsDepth)
{
    play(0);
}
