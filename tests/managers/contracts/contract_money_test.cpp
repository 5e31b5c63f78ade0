// Wage grievances with their trace, and the money and playing time of a match.
#include "contract_world.h"

#include "match/match_stats.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace contract_test;

TEST(ContractGrievance, TheLimitGrowsMoreSlowlyWithTheWage)
{
    const struct
    {
        int32_t current;
        int32_t limit;
    } cases[] = {
        {0, 0},
        {2000, 6000},
        {3199, 9597},
        {3200, 9600},
        {10000, 20480},
        {12500, 22620},
        {40000, 61120},
        {50000, 73620},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CONTRACT_MANAGER::get_grievance_limit(c.current), c.limit) << c.current;
}

TEST(ContractGrievance, AContractPayingNothingGivesNoPercentageAndStillGetsAnAnswer)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *player = world.add_player(26, 2, 0);
    int16_t percent = 99;
    const uint8_t answer = world.contracts.wants_improved_contract(player, percent);
    EXPECT_EQ(percent, 0);
    EXPECT_TRUE(answer == wage_check_answers::wants_improved_contract || answer == wage_check_answers::content);

    // Without a club contract, or without a person, he is content.
    ACTUAL_PLAYER *free_agent = world.add_player(26);
    free_agent->remove_contract(free_agent->get_main_contract());
    EXPECT_EQ(world.contracts.wants_improved_contract(free_agent, percent), wage_check_answers::content);
    EXPECT_EQ(world.contracts.wants_improved_contract(nullptr, percent), wage_check_answers::content);
}

TEST(ContractGrievance, AGrievanceReasonOnTheContractAnswersAtOnce)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *player = world.add_player(26, 2, 1000);
    int16_t percent = 0;
    CONTRACT *contract = player->get_main_contract();
    // Bit 0x400 of the second mask.
    contract->happiness_reasons = uint64_t(0x400) << 32;
    EXPECT_EQ(world.contracts.wants_improved_contract(player, percent), wage_check_answers::wants_improved_contract);
    EXPECT_GT(percent, 0);
}

// The program's folder of the test, where "wages.out" is written.
class WageTrace : public testing::Test
{
protected:
    std::string read_trace() const
    {
        std::ifstream in(folder.path / "wages.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
};

TEST_F(WageTrace, OnlyTheTracedNationIsWrittenAndTheRunsFirstLineEmptiesTheFile)
{
    {
        std::ofstream old(folder.path / "wages.out", std::ios::binary);
        old << "a line of an earlier run\n";
    }
    CONTRACT_WORLD world;
    world.club->short_name = RAW_STRING("Rovers");
    ACTUAL_PLAYER *player = world.add_player(26, 2, 1000);
    int16_t percent = 0;

    // Tracing off: nothing is written.
    world.contracts.wants_improved_contract(player, percent);
    EXPECT_EQ(read_trace(), "a line of an earlier run\n");
    world.game.set_wages_to_file(1);
    // Another nation's clubs are not traced.
    world.contracts.wants_improved_contract(player, percent);
    EXPECT_EQ(read_trace(), "a line of an earlier run\n");

    world.nation->set_unique_id(765);
    world.contracts.wants_improved_contract(player, percent);
    const std::string first = read_trace();
    EXPECT_EQ(first.find("a line of an earlier run"), std::string::npos);
    EXPECT_EQ(first.rfind("Club: Rovers - Player: ", 0), 0u) << first;
    EXPECT_NE(first.find("(age: 26) ** Current Wage: \xA3" "1000 / Desired Wage: \xA3"), std::string::npos) << first;
    EXPECT_NE(first.find(" / Wage(%) "), std::string::npos) << first;

    world.contracts.wants_improved_contract(player, percent);
    const std::string both = read_trace();
    EXPECT_EQ(both.substr(0, first.size()), first);
    EXPECT_EQ(both.size(), 2 * first.size());
}

namespace {

// A match of the world's side at home with no opponent.
struct MATCH_FIXTURE
{
    explicit MATCH_FIXTURE(CONTRACT_WORLD &world) : world(world)
    {
        stats.result.home_team = world.team;
        stats.sides[0].goals_against = 1;
    }
    // A starter (k < 11) or a substitute on at the minute.
    void field(ACTUAL_PLAYER *player, int32_t k, uint8_t minute_on = 0)
    {
        stats.sides[0].players[k].person = player->get_index();
        stats.sides[0].players[k].minute_brought_on = minute_on;
    }
    CONTRACT_WORLD &world;
    MATCH_STATS stats;
};

} // namespace

TEST(ContractMatch, PlayingTimeBytesFollowWhoPlayed)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *starter = world.add_player(26);
    ACTUAL_PLAYER *substitute = world.add_player(26);
    ACTUAL_PLAYER *high = world.add_player(26);
    OFFER_PLAYER *injured = world.add_player(26);
    ACTUAL_PLAYER *dropped = world.add_player(30);
    ACTUAL_PLAYER *unused = world.add_player(26);
    ACTUAL_PLAYER *young = world.add_player(22);
    injured->injured = true;
    starter->get_main_contract()->status_standing = 45;
    high->get_main_contract()->status_standing = 120;
    injured->get_main_contract()->spare_b = 2;
    dropped->get_main_contract()->spare_a = 5;

    MATCH_FIXTURE match(world);
    match.field(starter, 0);
    match.field(high, 1);
    match.field(substitute, 11, 60);
    // Named on the bench but never brought on.
    match.field(unused, 12, 0);
    world.contracts.process_match(match.stats);

    // 45 + 10 is capped at 50; a substitute from minute 60 gains 30 x 10 / 90 = 3; a
    // value already above 50 grows but stays within its byte.
    EXPECT_EQ(starter->get_main_contract()->status_standing, 50);
    EXPECT_EQ(substitute->get_main_contract()->status_standing, 3);
    EXPECT_EQ(high->get_main_contract()->status_standing, 127);
    EXPECT_EQ(starter->get_main_contract()->spare_a, 1);
    EXPECT_EQ(starter->get_main_contract()->spare_b, 0);
    // Left out while injured: satisfaction drops (4 at his age), the count of misses while
    // fit stays.
    EXPECT_EQ(injured->get_main_contract()->status_standing, -4);
    EXPECT_EQ(injured->get_main_contract()->spare_b, 2);
    // Left out while fit: the run of appearances ends.
    EXPECT_EQ(dropped->get_main_contract()->status_standing, -4);
    EXPECT_EQ(dropped->get_main_contract()->spare_a, 0);
    EXPECT_EQ(dropped->get_main_contract()->spare_b, 1);
    EXPECT_EQ(unused->get_main_contract()->spare_b, 1);
    // The young lose less.
    EXPECT_EQ(young->get_main_contract()->status_standing, -3);
}

TEST(ContractMatch, LongRunsStayWithinTheirBytes)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *regular = world.add_player(26);
    ACTUAL_PLAYER *outcast = world.add_player(30);
    MATCH_FIXTURE match(world);
    match.field(regular, 0);
    for (int32_t i = 0; i < 200; ++i)
        world.contracts.process_match(match.stats);
    EXPECT_EQ(regular->get_main_contract()->spare_a, 127);
    EXPECT_EQ(outcast->get_main_contract()->spare_b, 127);
    EXPECT_EQ(outcast->get_main_contract()->status_standing, -128);
}

TEST(ContractMatch, BonusesArePaidFromTheClubsFinances)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *scorer = world.add_player(26);
    auto *contract = static_cast<FULL_CONTRACT *>(scorer->get_main_contract());
    contract->appearance_bonus = 100;
    contract->goal_bonus = 250;
    contract->assist_bonus = 40;
    contract->clean_sheet_bonus = 75;
    MATCH_FIXTURE match(world);
    match.field(scorer, 0);
    match.stats.sides[0].players[0].goals = 2;
    const int32_t before = world.finance->get_balance();
    world.contracts.process_match(match.stats);
    // No assists and a goal conceded: appearance and goals only.
    EXPECT_EQ(world.finance->get_balance(), before - 100 - 500);

    // A clean sheet pays its bonus.
    match.stats.sides[0].goals_against = 0;
    match.stats.sides[0].players[0].goals = 0;
    world.contracts.process_match(match.stats);
    EXPECT_EQ(world.finance->get_balance(), before - 600 - 175);
}

TEST(ContractMatch, FriendliesAndNationalSidesAreLeftAlone)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *player = world.add_player(26);
    MATCH_FIXTURE match(world);
    match.field(player, 0);
    world.team->set_national(true);
    world.contracts.process_match(match.stats);
    EXPECT_EQ(player->get_main_contract()->status_standing, 0);
    EXPECT_EQ(player->get_main_contract()->spare_a, 0);
}

TEST(ContractJobs, PhysiosStayPhysiosAndPlayersPlay)
{
    CONTRACT_WORLD world;
    ACTUAL_PLAYER *player = world.add_player(26);
    EXPECT_TRUE(world.contracts.can_take_job(player, job_codes::player));
    // A player who is no staff member takes no staff role, and nobody who is not a physio
    // becomes one.
    EXPECT_FALSE(world.contracts.can_take_job(player, job_codes::coach));
    EXPECT_FALSE(world.contracts.can_take_job(player, job_codes::physiotherapist));
    EXPECT_FALSE(world.contracts.can_take_job(nullptr, job_codes::player));

    FULL_CONTRACT *fresh = world.contracts.create_default_contract(player);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->get_employer(), world.club);
    EXPECT_TRUE(fresh->is_full_time());
    EXPECT_EQ(fresh->get_job(), 0);
    EXPECT_EQ(fresh->get_clause_count(), 0);
    delete fresh;
}
