// Renewals before a contract's end, reminders to human managers, the end of a contract,
// youth players marked for release, the league's clauses and the season's contract days.
#include "contract_world.h"

#include "competitions/rule_group.h"
#include "database/persons/actual_non_player.h"

#include <gtest/gtest.h>

#include <vector>

using namespace contract_test;

namespace {

// Checks the player's contract as the daily pass does, with the reminder dates of today.
void check(CONTRACT_WORLD &world, PERSON *player, uint8_t *reason_out = nullptr)
{
    world.contracts.set_reminder_dates(world.today());
    CONTRACT *contract = player->get_main_contract();
    uint8_t reason = 0;
    world.contracts.check_contract(player, contract, reason);
    if (reason_out)
        *reason_out = reason;
}

} // namespace

TEST(ContractRenewal, ClubsOfferAtTheDistancesTheirSquadStatusCalls)
{
    // The squad status a player holds follows his playing time: each case's satisfaction
    // keeps him at the status of his contract.
    const struct
    {
        int8_t status;
        int8_t satisfaction;
        int32_t days_left;
        double factor; // 0: no offer
        uint8_t flag;
    } cases[] = {
        {1, 50, 7, 1.1, 1},  {1, 50, 30, 1.05, 0}, {1, 50, 365, 1.05, 0}, {3, 20, 7, 1.025, 1},
        {3, 20, 30, 0, 0},   {3, 20, 91, 1.0, 1},  {3, 20, 182, 1.0, 1},  {3, 20, 365, 0, 0},
        {4, 0, 182, 1.0, 1}, {4, 0, 91, 0, 0},     {7, 0, 7, 0, 0},       {2, 30, 29, 0, 0},
        {2, 30, 92, 0, 0},   {2, 30, 91, 1.05, 0},
    };
    for (const auto &c : cases) {
        CONTRACT_WORLD world;
        OFFER_PLAYER *player = world.add_player(26, c.status, 1000, c.days_left);
        player->get_main_contract()->status_standing = c.satisfaction;
        check(world, player);
        if (c.factor == 0) {
            EXPECT_TRUE(player->offers.empty()) << int(c.status) << " " << c.days_left;
            continue;
        }
        ASSERT_EQ(player->offers.size(), 1u) << int(c.status) << " " << c.days_left;
        EXPECT_DOUBLE_EQ(player->offers[0].factor, c.factor) << int(c.status) << " " << c.days_left;
        EXPECT_EQ(player->offers[0].flag, c.flag) << int(c.status) << " " << c.days_left;
    }
}

namespace {

// A member of staff whose club's offers are recorded, none of them made.
class OFFER_STAFF : public ACTUAL_NON_PLAYER
{
public:
    bool make_contract_offer(TEAM_CONTAINER *, TRANSFER_OFFER *, double wage_factor, uint8_t, uint8_t announce,
                             uint8_t) override
    {
        factors.push_back(wage_factor);
        flags.push_back(announce);
        return false;
    }
    std::vector<double> factors;
    std::vector<uint8_t> flags;
};

} // namespace

TEST(ContractRenewal, StaffSignedWithoutASquadStatusAreOfferedToStayAsFirstTeamStaff)
{
    // A contract a club signs with a member of staff in the game carries no squad status;
    // he is offered to stay as the world's staff, whose contracts say first team, are: at
    // 91, 30 and 7 days, and never earlier.
    const struct
    {
        int8_t status;
        int32_t days_left;
        double factor; // 0: no offer
        uint8_t flag;
    } cases[] = {
        {0, 91, 1.05, 0}, {0, 30, 1.05, 0}, {0, 7, 1.1, 1}, {0, 182, 0, 0},
        {0, 365, 0, 0},   {2, 91, 1.05, 0}, {4, 91, 0, 0},  {4, 7, 1.0, 1},
    };
    for (const auto &c : cases) {
        CONTRACT_WORLD world;
        auto *staff = new OFFER_STAFF;
        const QV_SHORT_DATE now = world.today();
        QV_SHORT_DATE birth;
        birth.set_date(now.get_day_of_month(), now.get_month(), uint16_t(now.get_year() - 50), 0);
        staff->set_date_of_birth(birth);
        world.add(table_ids::persons, staff, world.next_id++);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world.club);
        contract->set_squad_status(c.status);
        contract->weekly_wage = 500;
        contract->start_date = now.subtract_days(365);
        contract->end_date = now.add_days(int16_t(c.days_left));
        staff->add_contract(contract);
        staff->set_club_team(world.team);
        check(world, staff);
        if (c.factor == 0) {
            EXPECT_TRUE(staff->factors.empty()) << int(c.status) << " " << c.days_left;
            continue;
        }
        ASSERT_EQ(staff->factors.size(), 1u) << int(c.status) << " " << c.days_left;
        EXPECT_DOUBLE_EQ(staff->factors[0], c.factor) << int(c.status) << " " << c.days_left;
        EXPECT_EQ(staff->flags[0], c.flag) << int(c.status) << " " << c.days_left;
    }
}

TEST(ContractRenewal, TooYoungOrTooNewContractsAreLeftAlone)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *young = world.add_player(16, 1, 1000, 30);
    check(world, young);
    EXPECT_TRUE(young->offers.empty());

    // A contract 60 days old that ends in 30 days: within its first 70 days.
    OFFER_PLAYER *new_signing = world.add_player(26, 1, 1000, 30);
    new_signing->get_main_contract()->start_date = world.today().subtract_days(60);
    check(world, new_signing);
    EXPECT_TRUE(new_signing->offers.empty());
    EXPECT_TRUE(world.news.to_team.empty());
}

TEST(ContractRenewal, AHumansPlayerGetsRemindersAndNeverAnAutomaticOffer)
{
    CONTRACT_WORLD world;
    world.add_human();
    OFFER_PLAYER *key = world.add_player(26, 1, 1000, 365);
    const struct
    {
        int32_t days_left;
        int32_t when;
    } cases[] = {{365, 0}, {182, 0}, {91, 3}, {30, 2}, {7, 1}};
    for (const auto &c : cases) {
        world.news.to_team.clear();
        key->get_main_contract()->end_date = world.today().add_days(int16_t(c.days_left));
        check(world, key);
        if (c.when == 0) {
            EXPECT_TRUE(world.news.to_team.empty()) << c.days_left;
            continue;
        }
        ASSERT_EQ(world.news.to_team.size(), 1u) << c.days_left;
        EXPECT_EQ(world.news.to_team[0].type, CONTRACT_EXPIRES_SOON_NEWS::kind);
        EXPECT_EQ(world.news.to_team[0].detail, c.when);
        EXPECT_EQ(world.news.to_team[0].person, key);
    }
    EXPECT_TRUE(key->offers.empty());
}

TEST(ContractExpiry, ARollingContractIsReviewedOnceAFortnight)
{
    CONTRACT_WORLD world;
    // Backup players are offered nothing, so the review follows.
    const int32_t day = world.today().get_day_of_year();
    const int32_t id = 14 * 1000 - day;
    OFFER_PLAYER *player = world.add_player(30, 4, 1000, -1, nullptr, id);
    for (int32_t d = 0; d < 15; ++d) {
        check(world, player);
        world.move_days(1);
    }
    // Reviewed on the first day and 14 days later; he stays each time, and his club hears
    // it through a news item that asks nothing of the shortlisting humans.
    ASSERT_EQ(world.news.to_shortlisters.size(), 2u);
    EXPECT_EQ(world.news.to_shortlisters[0].type, CONTRACT_EXPIRES_NEWS::kind);
    EXPECT_EQ(world.news.to_shortlisters[0].detail, 0);
    EXPECT_TRUE(world.market->released.empty());
}

TEST(ContractExpiry, WhoLeavesWhenTheContractEnds)
{
    const struct
    {
        int32_t age;
        int8_t status;
        int8_t satisfaction;
        bool leaves;
    } cases[] = {
        {35, 2, 10, true},   // too old
        {28, 7, 10, true},   // not needed
        {28, 2, -26, true},  // never plays
        {28, 2, -25, false}, // on the edge
        {28, 2, 10, false},
        {23, 7, 10, false}, // the market does not release players of 23 or under
    };
    for (const auto &c : cases) {
        CONTRACT_WORLD world;
        OFFER_PLAYER *player = world.add_player(c.age, c.status, 1000, 0);
        player->get_main_contract()->status_standing = c.satisfaction;
        CONTRACT *contract = player->get_main_contract();
        uint8_t reason = 0;
        world.contracts.set_reminder_dates(world.today());
        world.contracts.check_contract(player, contract, reason);
        EXPECT_EQ(world.market->released.size(), c.leaves ? 1u : 0u) << c.age << " " << int(c.status);
        EXPECT_EQ(contract == nullptr, c.leaves) << c.age;
        // The contract rolls on either way.
        EXPECT_EQ(player->get_main_contract()->get_end_date().get_year(), 1900) << c.age;
        ASSERT_EQ(world.news.to_shortlisters.size(), 1u);
        EXPECT_EQ(world.news.to_shortlisters[0].detail, c.leaves ? 1 : 0);
    }
}

TEST(ContractExpiry, WithoutAMarketNobodyLeaves)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = world.add_player(35, 2, 1000, 0);
    // The market releases only players over 23, unless told to ignore the age.
    EXPECT_TRUE(world.market->can_release(player, nullptr, false));
    EXPECT_FALSE(world.market->can_release(world.add_player(23), nullptr, false));
    EXPECT_TRUE(world.market->can_release(world.add_player(23), nullptr, true));

    world.market.reset();
    CONTRACT *contract = player->get_main_contract();
    uint8_t reason = 0;
    world.contracts.check_contract(player, contract, reason);
    EXPECT_EQ(contract, player->get_main_contract());
    ASSERT_EQ(world.news.to_shortlisters.size(), 1u);
    EXPECT_EQ(world.news.to_shortlisters[0].detail, 0);
}

TEST(ContractYouth, AYouthPlayerWithoutTermsIsMarkedForRelease)
{
    CONTRACT_WORLD world;
    auto *youth = new TEAM;
    youth->set_owner(world.club);
    youth->set_kind(10);
    world.club->get_teams().add(youth);
    world.add(table_ids::teams, youth, world.next_id++);
    // The club's manager judges; a player whose ability beats the club's reputation is kept.
    auto *manager = new ACTUAL_NON_PLAYER;
    world.add(table_ids::persons, manager, world.next_id++);
    world.team->set_manager(manager);

    OFFER_PLAYER *kept = world.add_player(18, 6, 100, -1, youth);
    kept->set_current_ability(60);
    world.team->set_reputation(5000);
    uint8_t reason = 0;
    check(world, kept, &reason);
    // Kept, but no club makes offers of its own: marked all the same.
    ASSERT_EQ(kept->offers.size(), 1u);
    EXPECT_DOUBLE_EQ(kept->offers[0].factor, 1.1);
    EXPECT_EQ(kept->offers[0].reason, 1);
    EXPECT_EQ(reason, 1);
    EXPECT_EQ(kept->get_main_contract()->transfer_status, CONTRACT_MANAGER::release_mark_status);

    // A marked contract is not checked again.
    check(world, kept, &reason);
    EXPECT_EQ(kept->offers.size(), 1u);
    EXPECT_EQ(reason, 0);

    // With terms offered he stays unmarked.
    OFFER_PLAYER *offered = world.add_player(17, 6, 100, -1, youth);
    offered->answer = true;
    offered->set_current_ability(60);
    check(world, offered, &reason);
    EXPECT_EQ(offered->offers.size(), 1u);
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(offered->get_main_contract()->transfer_status & CONTRACT_MANAGER::release_mark, 0);
}

TEST(ContractYouth, TheMarkedLeaveAtTheSeasonEnd)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *marked = world.add_player(18, 6, 100, -1);
    OFFER_PLAYER *staying = world.add_player(18, 6, 100, -1);
    marked->get_main_contract()->set_transfer_status(CONTRACT_MANAGER::release_mark_status);
    world.contracts.release_youth_players(world.nation);
    ASSERT_EQ(world.market->released.size(), 1u);
    EXPECT_EQ(world.market->released[0], marked);
    ASSERT_EQ(world.news.to_team.size(), 1u);
    EXPECT_EQ(world.news.to_team[0].type, CONTRACT_EXPIRES_NEWS::kind);
    EXPECT_EQ(world.news.to_team[0].detail, 1);
    (void)staying;

    // Another nation's clubs are not touched.
    world.market->released.clear();
    world.contracts.release_youth_players(nullptr);
    EXPECT_TRUE(world.market->released.empty());
}

TEST(ContractClauses, RelegationCutsWagesAndBringsReleaseClausesIntoForce)
{
    CONTRACT_WORLD world;
    world.add_human();
    OFFER_PLAYER *player = world.add_player(26, 2, 10000);
    auto *contract = static_cast<FULL_CONTRACT *>(player->get_main_contract());
    contract->add_clause(clause_kinds::relegation_release, 500000);
    contract->add_clause(clause_kinds::relegation_wage_drop, 10);
    OFFER_PLAYER *unaffected = world.add_player(26, 2, 10000);

    world.contracts.activate_relegation_clauses(world.team, nullptr);
    EXPECT_EQ(contract->weekly_wage, 9000);
    EXPECT_EQ(contract->get_clause(0)->kind, clause_kinds::relegation_release_in_force);
    EXPECT_EQ(unaffected->get_main_contract()->weekly_wage, 10000);
    // One item per clause kind, each listing the one player.
    ASSERT_EQ(world.news.to_team.size(), 2u);
    for (const SENT &sent : world.news.to_team) {
        EXPECT_EQ(sent.type, CONTRACT_CLAUSE_ACTIVATED_NEWS::kind);
        EXPECT_EQ(sent.detail, 1);
    }

    // Nobody has a promotion clause: no item is sent.
    world.news.to_team.clear();
    world.contracts.activate_promotion_clauses(world.team, nullptr);
    EXPECT_TRUE(world.news.to_team.empty());
}

TEST(ContractClauses, RisesAreWorkedOutWideAndCutsStopAtNothing)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *star = world.add_player(26, 2, 2000000000);
    static_cast<FULL_CONTRACT *>(star->get_main_contract())->add_clause(clause_kinds::promotion_wage_rise, 50);
    OFFER_PLAYER *cut = world.add_player(26, 2, 1000);
    static_cast<FULL_CONTRACT *>(cut->get_main_contract())->add_clause(clause_kinds::relegation_wage_drop, 150);
    world.contracts.activate_promotion_clauses(world.team, nullptr);
    world.contracts.activate_relegation_clauses(world.team, nullptr);
    EXPECT_EQ(star->get_main_contract()->weekly_wage, INT32_MAX);
    EXPECT_EQ(cut->get_main_contract()->weekly_wage, 0);
}

TEST(ContractDailyPass, TheYearlyRiseFallsOnEachAnniversary)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = world.add_player(26, 4, 1005, 1000);
    auto *contract = static_cast<FULL_CONTRACT *>(player->get_main_contract());
    contract->add_clause(clause_kinds::yearly_wage_rise, 10);
    contract->start_date = world.today();
    world.contracts.run_daily_pass();
    EXPECT_EQ(contract->weekly_wage, 1105);
    world.move_days(1);
    world.contracts.run_daily_pass();
    EXPECT_EQ(contract->weekly_wage, 1105);
    world.move_days(364);
    world.contracts.run_daily_pass();
    EXPECT_EQ(contract->weekly_wage, 1215);
}

TEST(ContractDailyPass, EveryPersonOfALongTableIsCheckedOnHisOwnDates)
{
    // The pass asks memory for its persons a batch at a time and passes over the contracts
    // with nothing due today before it checks them: persons on either side of every batch's
    // edge, each on a date that acts or one just beside it, must get what a check of him
    // alone gives.
    const struct
    {
        int32_t days_left; // -1: a rolling contract
        double factor;     // 0: no offer
    } cases[] = {{7, 1.1},    {8, 0},   {30, 1.05}, {29, 0},   {91, 1.05}, {182, 1.05},
                 {365, 1.05}, {366, 0}, {0, 0},     {-1, 1.1}, {400, 0}};
    constexpr int32_t persons = 100;
    CONTRACT_WORLD world;
    std::vector<OFFER_PLAYER *> players;
    int32_t expiring = 0;
    for (int32_t i = 0; i < persons; ++i) {
        const auto &c = cases[i % std::size(cases)];
        OFFER_PLAYER *player = world.add_player(26, 1, 1000, c.days_left);
        // A rolling contract renewed is not reviewed as well.
        player->answer = true;
        auto *contract = static_cast<FULL_CONTRACT *>(player->get_main_contract());
        contract->status_standing = 50;
        // Every seventh has a yearly rise; every other one of those started a year ago today.
        if (i % 7 == 0) {
            contract->add_clause(clause_kinds::yearly_wage_rise, 10);
            if (i % 14 != 0)
                contract->start_date = world.today().subtract_days(300);
        }
        expiring += c.days_left == 0 ? 1 : 0;
        players.push_back(player);
    }
    world.contracts.run_daily_pass();
    for (int32_t i = 0; i < persons; ++i) {
        const auto &c = cases[i % std::size(cases)];
        const OFFER_PLAYER *player = players[i];
        if (c.factor == 0) {
            EXPECT_TRUE(player->offers.empty()) << i;
        } else {
            ASSERT_EQ(player->offers.size(), 1u) << i;
            EXPECT_DOUBLE_EQ(player->offers[0].factor, c.factor) << i;
        }
        const CONTRACT *contract = player->get_main_contract();
        ASSERT_NE(contract, nullptr) << i;
        if (c.days_left == 0) {
            EXPECT_EQ(contract->get_end_date().get_year(), 1900) << i;
        }
        EXPECT_EQ(contract->weekly_wage, i % 14 == 0 ? 1100 : 1000) << i;
    }
    EXPECT_EQ(world.news.to_shortlisters.size(), size_t(expiring));
}

namespace {

// Records the days the nation's contract steps were called on.
class SEASON_CONTRACTS : public CONTRACT_MANAGER
{
public:
    void release_youth_players(NATION *nation) override { releases.push_back(day()); }
    void process_pre_season(NATION *nation) override { pre_seasons.push_back(day()); }
    static int32_t day()
    {
        const QV_DATE &now = get_database()->get_current_date();
        return now.get_day_of_year();
    }
    std::vector<int32_t> releases;
    std::vector<int32_t> pre_seasons;
};

} // namespace

TEST(ContractSeason, TheNationsContractDaysComeAtTheirTimes)
{
    DATABASE database;
    SEASON_CONTRACTS season;
    NATION nation;
    RULE_GROUP group(rule_group_kinds::nation, &nation, nullptr);
    group.set_active(true);
    group.set_season_start(QV_SHORT_DATE(1, 7, 2003, 0));
    group.set_season_end(QV_SHORT_DATE(15, 4, 2004, 0));
    // A year of days, each at 15:00 (slot 37) and at noon (slot 25).
    QV_DATE day;
    day.set_date_and_time(0, 1, 0, 2003, 0);
    for (int32_t d = 0; d < 365; ++d) {
        for (const int32_t slot : {25, 37}) {
            QV_DATE now = day;
            for (int32_t s = 0; s < slot; ++s)
                now.next_time_slot();
            database.set_current_date(now);
            group.process_tick();
        }
        day = day.add_days(1);
    }
    // Only the day of the year counts: the season end of 2004 falls on its day of the
    // year in 2003.
    ASSERT_EQ(season.releases.size(), 1u);
    EXPECT_EQ(season.releases[0], group.get_season_end().get_day_of_year());
    ASSERT_EQ(season.pre_seasons.size(), 1u);
    EXPECT_EQ(season.pre_seasons[0], QV_SHORT_DATE(1, 7, 2003, 0).subtract_days(10).get_day_of_year());
}
