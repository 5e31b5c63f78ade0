// The board's season plan: repairs, building work on the club's own ground, loans paid off
// and dividends from spare money, and the nation's season start that runs it.
#include "finance_world.h"

#include "database/persons/actual_non_player.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

using namespace finance_test;

namespace {

// A manager whose only figure that counts here is his work with youngsters.
class YOUTH_MANAGER : public ACTUAL_NON_PLAYER
{
public:
    int8_t get_working_with_youngsters() const override { return youth; }
    int8_t youth = 0;
};

class SeasonPlan : public ::testing::Test
{
protected:
    // A professional club with its own ground of the capacity and planning limit; the
    // ground has its heating, so that money alone does not pay for it.
    CLUB *club_with_ground(int16_t reputation, int32_t balance, int32_t capacity, int32_t limit)
    {
        CLUB *club = world.add_club(reputation, balance, capacity);
        club->get_stadium()->ground_value = limit;
        club->get_stadium()->flags = 2;
        return club;
    }

    void give_human_manager(CLUB *club)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        dynamic_cast<TEAM *>(club->get_first_team())->set_manager(human);
    }

    static int32_t ground_costs(const CLUB *club)
    {
        return FINANCE_WORLD::finance_of(club).get_this_season().figures[finance_categories::ground_maintenance];
    }

    FINANCE_WORLD world;
    CLUB_NEWS_RECORDER news;
    HUMAN_NON_PLAYERS registry;
};

TEST_F(SeasonPlan, AClubRentingItsGroundNeverBuildsAndGoesStraightToItsSpareMoney)
{
    for (const bool owns : {true, false}) {
        world.finances.clear();
        news.sent_items.clear();
        // Reputation 4000: 20,000,000 is above 3000 x 4000, so 3,000,000 goes to the owners.
        CLUB *club = club_with_ground(4000, 20000000, 20000, 40000);
        club->get_stadium()->level = 30;
        if (!owns)
            club->get_stadium()->set_owner(world.add_club(4000, 0));
        CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
        finance.season_marker = 1;
        world.finances.plan_club_season(club);
        EXPECT_EQ(finance.season_marker, 0);
        EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), owns ? 1 : 0) << owns;
        // Repairs at decay level 30 cost 299,990; the forced enlargement adds 10,000 seats
        // (half the ground) for 10 x 750,000 + 1,250,000 + 750,000.
        EXPECT_EQ(ground_costs(club), owns ? 299990 + 9500000 : 0) << owns;
        EXPECT_EQ(finance.get_this_season().figures[finance_categories::dividends], owns ? 0 : 3000000) << owns;
        if (!owns) {
            EXPECT_EQ(news.kinds(), std::vector<uint16_t>{DIVIDEND_PAYOUT_NEWS::kind});
        }
    }
}

TEST_F(SeasonPlan, AModestBalanceBuildsOnlyWhenForcedOrForABigHumanClub)
{
    // 5,000,000 buys 4,000 seats for 4 x 750,000 + 500,000 + 750,000.
    const struct
    {
        int16_t reputation;
        bool human;
        bool forced;
        int32_t seats;
    } cases[] = {
        // 7,000 x 1000 + 5,000,000 is not above 12,500,000.
        {7000, true, false, 0},
        {7000, true, true, 4000},
        // 7,600 x 1000 + 5,000,000 is; 7,600 x 2.75 is above the capacity, so the ground grows.
        {7600, true, false, 4000},
        {7600, false, false, 0},
    };
    for (const auto &c : cases) {
        world.finances.clear();
        CLUB *club = club_with_ground(c.reputation, 5000000, 20000, 40000);
        if (c.human)
            give_human_manager(club);
        FINANCE_WORLD::finance_of(club).season_marker = c.forced ? 1 : 0;
        world.finances.plan_club_season(club);
        const STADIUM_EXPANSION *project = world.finances.find_stadium_expansion(club);
        EXPECT_EQ(project ? project->seats : 0, c.seats) << c.reputation << " " << c.human << " " << c.forced;
        EXPECT_EQ(ground_costs(club), c.seats ? 4250000 : 0) << c.reputation << " " << c.human << " " << c.forced;
    }
}

TEST_F(SeasonPlan, TheEnlargementStopsAtThePlanningLimit)
{
    const struct
    {
        uint8_t status;
        int32_t limit;
        int32_t seats;
        int32_t standing;
        int32_t cost;
        int32_t limit_after;
        bool refused;
    } cases[] = {
        // 10,000,000 would buy 8,000 seats; the limit allows 1,000.
        {1, 31000, 1000, 0, 1625000, 31000, false},
        {2, 31000, 0, 1000, 150000, 31000, false},
        // No room at all: the authorities allow more for next time, and say no this time.
        {1, 30000, 0, 0, 0, 31500, true},
        {2, 30000, 0, 0, 0, 32500, true},
    };
    for (const auto &c : cases) {
        world.finances.clear();
        news.sent_items.clear();
        CLUB *club = club_with_ground(4000, 10000000, 30000, c.limit);
        club->set_status(c.status);
        FINANCE_WORLD::finance_of(club).season_marker = 1;
        world.finances.plan_club_season(club);
        const STADIUM_EXPANSION *project = world.finances.find_stadium_expansion(club);
        EXPECT_EQ(project ? project->seats : 0, c.seats) << int(c.status) << " " << c.limit;
        EXPECT_EQ(project ? project->standing : 0, c.standing) << int(c.status) << " " << c.limit;
        EXPECT_EQ(ground_costs(club), c.cost) << int(c.status) << " " << c.limit;
        EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_balance(), 10000000 - c.cost);
        EXPECT_EQ(club->get_stadium()->ground_value, c.limit_after);
        const std::vector<uint16_t> refused = {STADIUM_EXPANSION_CANCELLED_NEWS::kind};
        const std::vector<uint16_t> started = {STADIUM_EXPANSION_STARTED_NEWS::kind};
        EXPECT_EQ(news.kinds(), c.refused ? refused : started) << int(c.status) << " " << c.limit;
        if (c.refused) {
            EXPECT_EQ(news.sent_items[0].work, ground_works::more_standing);
            EXPECT_EQ(news.sent_items[0].figure, 0);
        }
    }
}

TEST_F(SeasonPlan, AManagerGoodWithYoungstersGetsBetterTrainingFacilities)
{
    const struct
    {
        const char *name;
        int16_t reputation;
        int32_t balance;
        uint8_t level;
        int8_t youth;
        uint8_t level_after;
        int32_t cost;
    } cases[] = {
        {"one step", 5000, 3000000, 10, 40, 11, 575000},
        // Above 5250 a second step follows below level 16.
        {"two steps", 6000, 3000000, 10, 40, 12, 575000 + 625000},
        // Above 8250 the rest of the way at once: 4,500,000 - 11 x 200,000.
        {"all the way", 9000, 3000000, 10, 40, 20, 575000 + 2300000},
        {"the last step", 9000, 20000000, 19, 40, 20, 1025000},
        {"no interest in youth", 6000, 3000000, 10, 0, 10, 0},
        {"too little money", 6000, 2250000, 10, 40, 10, 0},
        // Reputation 5000 aims no higher than level 17.
        {"high enough for the club", 5000, 3000000, 18, 40, 18, 0},
    };
    for (const auto &c : cases) {
        CLUB *club = club_with_ground(c.reputation, c.balance, 20000, 20000);
        club->training_facilities = c.level;
        YOUTH_MANAGER manager;
        manager.youth = c.youth;
        auto *team = dynamic_cast<TEAM *>(club->get_first_team());
        team->set_manager(&manager);
        world.finances.plan_club_season(club);
        team->set_manager(nullptr);
        EXPECT_EQ(club->training_facilities, c.level_after) << c.name;
        EXPECT_EQ(ground_costs(club), c.cost) << c.name;
    }
}

TEST_F(SeasonPlan, ARichClubHeatsOrCoversItsGround)
{
    const struct
    {
        const char *name;
        int16_t reputation;
        int32_t balance;
        int32_t capacity;
        uint8_t flags;
        uint8_t facilities;
        bool heating;
        bool covered;
        int32_t cost;
    } cases[] = {
        {"heating", 5000, 8000000, 26000, 0, 10, true, false, 1500000},
        {"no heating below 25,000 places", 5000, 8000000, 25000, 0, 10, false, false, 0},
        {"roof", 9500, 80000000, 60000, 2, 20, false, true, 7500000},
        {"no roof without the best facilities", 9500, 80000000, 60000, 2, 19, false, false, 0},
    };
    // A league of level 5 never turns standing places into seats: only the heating or the
    // roof is paid for.
    world.league->set_reputation_level(5);
    for (const auto &c : cases) {
        world.finances.clear();
        // The limit leaves no room for more places.
        CLUB *club = club_with_ground(c.reputation, c.balance, c.capacity, c.capacity);
        club->get_stadium()->flags = c.flags;
        club->training_facilities = c.facilities;
        world.finances.plan_club_season(club);
        const STADIUM_EXPANSION *project = world.finances.find_stadium_expansion(club);
        EXPECT_EQ(project != nullptr, c.heating || c.covered) << c.name;
        if (project) {
            EXPECT_EQ(project->undersoil_heating, c.heating ? 1 : 0) << c.name;
            EXPECT_EQ(project->covered_stadium, c.covered ? 1 : 0) << c.name;
        }
        EXPECT_EQ(ground_costs(club), c.cost) << c.name;
    }
}

TEST_F(SeasonPlan, AStrongLeagueTurnsStandingPlacesIntoSeats)
{
    // Reputation 3000 and 6,000,000: no call for more places; the league's level of 30 beats
    // any draw.
    const struct
    {
        const char *name;
        int32_t capacity;
        int32_t standing;
        int16_t level;
        int32_t seats;
        int32_t cost;
        int32_t limit_after;
    } cases[] = {
        // 6,000,000 x 0.2 / 75 is 16,000 seats; the 10,000 standing places are all there is.
        {"converts", 20000, 10000, 30, 10000, 11 * 50000 + 750000, 20000},
        {"weak league", 20000, 10000, 4, 0, 0, 20000},
        // 300 standing places are too few to bother: the authorities allow more instead.
        {"too few places", 30000, 300, 30, 0, 0, 31500},
        {"too few places at a big ground", 45000, 300, 30, 0, 0, 45000},
    };
    for (const auto &c : cases) {
        world.finances.clear();
        news.sent_items.clear();
        CLUB *club = club_with_ground(3000, 6000000, c.capacity, c.capacity);
        club->get_stadium()->second_capacity = c.capacity - c.standing;
        world.league->set_reputation_level(c.level);
        world.finances.plan_club_season(club);
        const STADIUM_EXPANSION *project = world.finances.find_stadium_expansion(club);
        EXPECT_EQ(project ? project->seats : 0, c.seats) << c.name;
        EXPECT_EQ(project ? project->conversion : 0, c.seats ? 1 : 0) << c.name;
        EXPECT_EQ(ground_costs(club), c.cost) << c.name;
        EXPECT_EQ(club->get_stadium()->ground_value, c.limit_after) << c.name;
        if (c.limit_after != c.capacity) {
            EXPECT_EQ(news.kinds(), std::vector<uint16_t>{STADIUM_EXPANSION_CANCELLED_NEWS::kind}) << c.name;
        }
    }
}

TEST_F(SeasonPlan, SpareMoneyPaysOffTheLoansThatFitUnderTheLimit)
{
    // Reputation 4000, 20,000,000 and no chairman: loans up to 3,000,000 are paid off.
    CLUB *club = club_with_ground(4000, 20000000, 20000, 40000);
    club->get_stadium()->set_owner(nullptr);
    LOAN *kept = world.finances.setup_loan(club, 3000000, 1, lender_kinds::bank);
    world.finances.setup_loan(club, 1000000, 1, lender_kinds::bank);
    world.finances.setup_loan(club, 500000, 1, lender_kinds::bank);
    world.finances.plan_club_season(club);

    ASSERT_EQ(world.finances.get_loans().get_count(), 1);
    EXPECT_EQ(world.finances.get_loans().get(0), kept);
    const CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(club);
    EXPECT_EQ(finance.get_balance(), 18500000);
    EXPECT_EQ(finance.get_this_season().figures[finance_categories::interest_paid], 1500000);
    EXPECT_EQ(finance.get_this_season().figures[finance_categories::dividends], 0);
    ASSERT_EQ(news.kinds(), std::vector<uint16_t>{LOAN_REPAYMENT_NEWS::kind});
    EXPECT_EQ(news.sent_items[0].figure, 1500000);
    EXPECT_EQ(news.sent_items[0].work, 1);

    // Only the big loan is left and it does not fit: nothing is paid and nothing told.
    news.sent_items.clear();
    world.finances.plan_club_season(club);
    EXPECT_EQ(world.finances.get_loans().get_count(), 1);
    EXPECT_EQ(finance.get_balance(), 18500000);
    EXPECT_TRUE(news.sent_items.empty());
}

TEST_F(SeasonPlan, TheDividendFollowsTheBalanceTheChairmanAndTheCompany)
{
    const struct
    {
        const char *name;
        int16_t reputation;
        int32_t balance;
        bool public_company;
        int32_t lowest;
        int32_t highest;
    } cases[] = {
        // 6,000,000 x 1000 is not above the balance: (r(501) + 1000) x 1000.
        {"rich for its size", 1000, 7000000, false, 1000000, 1500000},
        {"a little spare", 1000, 4000000, false, 500000, 500000},
        {"nothing spare", 1000, 2000000, false, 0, 0},
        // Above 8000 x 4000: (r(501) + 2000) x 4000 for the shareholders.
        {"public company", 4000, 40000000, true, 8000000, 10004000},
    };
    for (const auto &c : cases) {
        CLUB *club = club_with_ground(c.reputation, c.balance, 20000, 40000);
        club->get_stadium()->set_owner(nullptr);
        club->set_club_flags(c.public_company ? 1 : 0);
        world.finances.plan_club_season(club);
        const int32_t paid = FINANCE_WORLD::finance_of(club).get_this_season().figures[finance_categories::dividends];
        EXPECT_GE(paid, c.lowest) << c.name;
        EXPECT_LE(paid, c.highest) << c.name;
        EXPECT_EQ(FINANCE_WORLD::finance_of(club).get_balance(), c.balance - paid) << c.name;
    }
}

TEST_F(SeasonPlan, TheSeasonStartPlansRollsOverAndAnnouncesForTheNationsClubs)
{
    CLUB *full = world.add_club(4000, 1000);
    CLUB_FINANCE &finance = FINANCE_WORLD::finance_of(full);
    finance.season_marker = 1;
    finance.receive_gate_receipts(5000);
    full->sponsorship = new SPONSORSHIP_DEAL;
    full->sponsorship->amount = 100;
    full->sponsorship->end_date = world.today().subtract_days(1);
    CLUB *light = world.add_club(4000, 1000);
    light->set_finance(new CLUB_FINANCE_BASE(1000));
    CLUB *abroad = world.add_club(4000, 1000);
    abroad->set_nation(world.add_nation(2, 1));
    FINANCE_WORLD::finance_of(abroad).season_marker = 1;

    world.finances.announce_transfer_budgets(world.nation);
    EXPECT_EQ(finance.season_marker, 0);
    EXPECT_EQ(FINANCE_WORLD::finance_of(abroad).season_marker, 1);
    EXPECT_EQ(finance.get_last_season().figures[finance_categories::gate_receipts], 5000);
    // The forced plan finds no money for more places before the books roll over.
    ASSERT_EQ(news.kinds(), (std::vector<uint16_t>{STADIUM_EXPANSION_CANCELLED_NEWS::kind,
                                                   CLUB_CASH_INJECTION_NEWS::kind,
                                                   CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::kind}));
    for (const SENT_ITEM &sent : news.sent_items)
        EXPECT_EQ(sent.to, full);
    EXPECT_EQ(news.sent_items[1].work, CLUB_CASH_INJECTION_NEWS::sponsorship);
    EXPECT_EQ(news.sent_items[1].figure, full->sponsorship->amount);
    EXPECT_EQ(news.sent_items[2].figure, finance.get_season_transfer_budget());
    EXPECT_EQ(news.sent_items[2].work, finance.budget_flags);
}

} // namespace
