// An agreed offer on its way to completion: the confirmations, the checks of the day the
// move takes effect, the borrowing for a deal, the squad limits, a person's refusal and his
// answers in contract talks.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_finance.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "managers/finance/finance_manager.h"
#include "managers/finance/loan.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/news_item_bases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// The market with the news it sends and the moves it would carry out recorded.
class AGREEING_MARKET : public TRANSFER_MANAGER
{
public:
    bool send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item) override
    {
        news.push_back(item.type_id());
        return true;
    }
    void complete_transfer(TRANSFER_OFFER *offer) override { completed.push_back(offer->get_offer_id()); }

    std::vector<uint16_t> news;
    std::vector<int32_t> completed;
};

// Shortlists whose slots the test fills in, found by club and person.
class ENTRY_SHORTLISTS : public SHORTLIST_MAN
{
public:
    SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const override
    {
        auto found = wanted.find({club, person});
        return found == wanted.end() ? nullptr : const_cast<SHORTLIST_ENTRY *>(&found->second);
    }

    std::map<std::pair<const TEAM_CONTAINER *, const PERSON *>, SHORTLIST_ENTRY> wanted;
};

class AgreedOffers : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    AgreedOffers()
    {
        world->set_date(10, 2);
        market.run_setup();
        for (CLUB *club : world->clubs)
            club->set_finance(new CLUB_FINANCE_BASE(0));
    }
    ~AgreedOffers() override
    {
        world->teams[1]->set_manager(nullptr);
        for (CLUB *club : world->clubs)
            club->set_finance(nullptr);
    }

    static QV_SHORT_DATE today() { return QV_SHORT_DATE(world->database.get_current_date()); }

    // A registered offer of the kind from the buying team (team 1 unless told) for a player
    // of club 0, its terms agreed.
    TRANSFER_OFFER *agreed_offer(uint8_t kind, int32_t fee, int32_t buyer = 1)
    {
        ACTUAL_PLAYER *player = world->add_player(0);
        player->set_club_job(job_codes::player);
        player->get_main_contract()->end_date = today().add_days(30);
        TRANSFER_OFFER *offer = create_transfer_offer(kind);
        offer->set_person(player);
        offer->set_buying_team(world->teams[buyer]);
        offer->set_fee(fee);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        offer->set_state(offer_states::accepted);
        offer->set_contract_status(player, 2);
        return offer;
    }
    static void set_funds(int32_t club, int32_t amount)
    {
        world->clubs[club]->set_finance(new CLUB_FINANCE_BASE(amount));
    }

    static MARKET_WORLD *world;
    AGREEING_MARKET market;
};

MARKET_WORLD *AgreedOffers::world = nullptr;

SQUAD_SELECTION_PLAYER_VALUES values_of(std::initializer_list<int32_t> list)
{
    SQUAD_SELECTION_PLAYER_VALUES values;
    for (const int32_t value : list)
        values.add_value(value);
    return values;
}

} // namespace

TEST_F(AgreedOffers, ComputerClubsConfirmAndAnImmediateMoveCompletesAtOnce)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 100000);
    offer->set_transfer_date_type(transfer_date_types::immediate);
    EXPECT_TRUE(market.process_agreed_offer(offer));
    EXPECT_EQ(offer->get_state(), offer_states::confirmed);
    EXPECT_EQ(market.completed, std::vector<int32_t>{offer->get_offer_id()});
    EXPECT_EQ(market.news, std::vector<uint16_t>{TRANSFER_COMPLETED_NEWS::kind});
}

TEST_F(AgreedOffers, AClubTakingOnItsOwnManConfirmsForBothSides)
{
    // A computer club making one of its own men its manager: its two confirmations, as
    // buyer and as holder, complete the move.
    TRANSFER_OFFER *own = agreed_offer(offer_kinds::approach, 0, 0);
    own->set_job(job_codes::manager);
    own->set_transfer_date_type(transfer_date_types::immediate);
    ASSERT_EQ(own->get_holding_club(), own->get_buying_team());
    EXPECT_TRUE(market.process_agreed_offer(own));
    EXPECT_EQ(own->get_state(), offer_states::confirmed);
    EXPECT_EQ(market.completed, std::vector<int32_t>{own->get_offer_id()});

    // A buyer that is not the holder confirming twice still waits for the holder.
    TRANSFER_OFFER *other = agreed_offer(offer_kinds::full_transfer, 100000);
    other->set_state(offer_states::awaiting_confirmation);
    market.confirm_offer(other, world->teams[1]);
    market.confirm_offer(other, world->teams[1]);
    EXPECT_EQ(other->get_state(), offer_states::confirmed_by_buyer);
    market.confirm_offer(other, world->teams[0]);
    EXPECT_EQ(other->get_state(), offer_states::confirmed);
}

TEST_F(AgreedOffers, AMoveForALaterDateWaitsInTheDiary)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 100000);
    offer->set_transfer_date_type(transfer_date_types::contract_end);
    const int32_t entries = market.get_future_transfers().get_count();
    EXPECT_TRUE(market.process_agreed_offer(offer));
    EXPECT_EQ(offer->get_state(), offer_states::agreed_for_date);
    EXPECT_TRUE(market.completed.empty());
    ASSERT_EQ(market.get_future_transfers().get_count(), entries + 1);
    const FUTURE_TRANSFER *entry = market.get_future_transfers().get(entries);
    EXPECT_EQ(entry->offer_id, offer->get_offer_id());
    EXPECT_EQ(entry->date.get_value(), today().add_days(31).get_value());
    EXPECT_EQ(market.news, std::vector<uint16_t>{FUTURE_TRANSFER_NEWS::kind});
}

TEST_F(AgreedOffers, NothingMovesUntilEveryoneHasAgreed)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 100000);
    offer->set_contract_status(offer->get_person(), 0);
    EXPECT_FALSE(market.process_agreed_offer(offer));
    EXPECT_EQ(offer->get_state(), offer_states::accepted);
    EXPECT_TRUE(market.completed.empty());
}

TEST_F(AgreedOffers, AHumanBuyerMustAffordTheDealOnTheDayItTakesEffect)
{
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    world->teams[1]->set_manager(&human);
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 1100000);
    offer->set_transfer_date_type(transfer_date_types::immediate);
    int16_t reason = 0;
    SQUAD_SELECTION_RULE detail;

    // Funds of the fee divided by 1.1 are enough; a unit less is not.
    set_funds(1, 1000000);
    EXPECT_EQ(market.is_offer_blocked(offer, world->teams[1], reason, &detail), 0);
    set_funds(1, 999999);
    EXPECT_EQ(market.is_offer_blocked(offer, world->teams[1], reason, &detail), 1);
    EXPECT_EQ(reason, 3);
    // The selling club is not asked for money.
    reason = 0;
    EXPECT_EQ(market.is_offer_blocked(offer, world->teams[0], reason, &detail), 0);
    // Before the day the move takes effect nothing is judged.
    offer->set_transfer_date_type(transfer_date_types::contract_end);
    EXPECT_EQ(market.is_offer_blocked(offer, world->teams[1], reason, &detail), 0);
}

TEST_F(AgreedOffers, AComputerFirstOptionIsBorrowedForOnce)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::first_option, 250000);
    set_funds(1, 1000);
    int16_t reason = 0;
    SQUAD_SELECTION_RULE detail;
    for (int32_t check = 0; check < 3; ++check)
        market.is_offer_blocked(offer, world->teams[1], reason, &detail);
    EXPECT_EQ(world->clubs[1]->get_finance()->get_balance(), 1000 + offer->get_total_value());
    EXPECT_EQ(offer->get_deal_loan_taken(), 1);
    // The selling side never borrows.
    set_funds(0, 1000);
    market.is_offer_blocked(offer, world->teams[0], reason, &detail);
    EXPECT_EQ(world->clubs[0]->get_finance()->get_balance(), 1000);
}

// With full books the deal's loan pays its principal into the account, booked as other
// income, as well as into the transfer funds; the finance manager keeps the loan to repay.
// A star signing borrows as a computer club's first option does; a plain transfer does not.
TEST_F(AgreedOffers, ADealsLoanPaysItsPrincipalIntoTheAccountAndTheFunds)
{
    const struct
    {
        const char *deal;
        uint8_t kind;
        uint8_t search_mode;
        bool borrows;
    } cases[] = {
        {"computer first option", offer_kinds::first_option, 0, true},
        {"star signing", offer_kinds::full_transfer, 1, true},
        {"transfer for a slot", offer_kinds::full_transfer, 4, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deal);
        FINANCE_MANAGER finances;
        ENTRY_SHORTLISTS shortlists;
        TRANSFER_OFFER *offer = agreed_offer(c.kind, 250000);
        shortlists.wanted[{world->clubs[1], offer->get_person()}].search_mode = c.search_mode;
        auto *finance = new CLUB_FINANCE(world->clubs[1], 1000);
        world->clubs[1]->set_finance(finance);
        const int32_t funds = finance->transfer_budget_left;
        int16_t reason = 0;
        SQUAD_SELECTION_RULE detail;
        market.is_offer_blocked(offer, world->teams[1], reason, &detail);
        market.is_offer_blocked(offer, world->teams[1], reason, &detail);
        const int32_t principal = c.borrows ? offer->get_total_value() : 0;
        ASSERT_GT(offer->get_total_value(), 0);
        EXPECT_EQ(offer->get_deal_loan_taken(), c.borrows ? 1 : 0);
        EXPECT_EQ(finance->get_balance(), 1000 + principal);
        EXPECT_EQ(finance->get_overall()[finance_categories::other_received], principal);
        EXPECT_EQ(finance->transfer_budget_left, funds + principal);
        ASSERT_EQ(finances.get_loans().get_count(), c.borrows ? 1 : 0);
        if (c.borrows) {
            EXPECT_EQ(finances.get_loans().get(0)->club, world->clubs[1]);
            EXPECT_EQ(finances.get_loans().get(0)->amount, principal);
        }
    }
}

TEST(SquadLimits, SlackFromTheSquadsSizeCoversAShortfallUpToFifty)
{
    // Rule 0 the squad size (at least 20), rule 1 at least 100 of a kind, rule 2 at most 5
    // of another, rule 3 a count that may not change.
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(squad_rule_kinds::squad_size, 20, SQUAD_SELECTION_RULE::at_least);
    rules.add_rule(squad_rule_kinds::under_21, 100, SQUAD_SELECTION_RULE::at_least);
    rules.add_rule(squad_rule_kinds::foreign_in_squad, 5, SQUAD_SELECTION_RULE::at_most);
    rules.add_rule(squad_rule_kinds::loan_players, 0, 0);
    const std::vector<SQUAD_SELECTION_PLAYER_VALUES> none;
    const struct
    {
        int32_t squad;
        int32_t young;
        int32_t foreign;
        std::initializer_list<int32_t> joining;
        std::initializer_list<int32_t> leaving;
        bool holds;
        uint8_t broken;
    } cases[] = {
        // A young player leaves a side 3 short of its young players: 3 to spare covers it.
        {23, 98, 0, {}, {1, 1, 0, 0}, true, 0},
        {22, 98, 0, {}, {1, 1, 0, 0}, false, squad_rule_kinds::under_21},
        // The slack never passes 50.
        {90, 51, 0, {}, {1, 1, 0, 0}, true, 0},
        {90, 50, 0, {}, {1, 1, 0, 0}, false, squad_rule_kinds::under_21},
        // At most: one too many foreigners; a limit nobody moves under is not judged.
        {30, 5, 5, {1, 0, 1, 0}, {}, false, squad_rule_kinds::foreign_in_squad},
        {30, 5, 6, {1, 0, 0, 0}, {}, true, 0},
        // A count that may not change is broken by any move under it.
        {30, 20, 0, {1, 0, 0, 1}, {}, false, squad_rule_kinds::loan_players},
    };
    for (const auto &c : cases) {
        const SQUAD_SELECTION_PLAYER_VALUES totals = values_of({c.squad, c.young, c.foreign, 0});
        std::vector<SQUAD_SELECTION_PLAYER_VALUES> joining;
        std::vector<SQUAD_SELECTION_PLAYER_VALUES> leaving;
        if (c.joining.size())
            joining.push_back(values_of(c.joining));
        if (c.leaving.size())
            leaving.push_back(values_of(c.leaving));
        SQUAD_SELECTION_RULE detail;
        EXPECT_EQ(squad_limits_hold(rules, totals, leaving, joining, &detail), c.holds)
            << c.squad << " " << c.young << " " << c.foreign;
        if (!c.holds) {
            EXPECT_EQ(detail.kind, c.broken) << c.squad << " " << c.young;
        }
    }
    // One leaving and one joining alike cancel out under an at-least limit.
    EXPECT_TRUE(squad_limits_hold(rules, values_of({20, 100, 0, 0}), {values_of({1, 1, 0, 0})},
                                  {values_of({1, 1, 0, 0})}, nullptr));
}

TEST(ContractTalks, ClassificationByRoundAndMarginBand)
{
    const struct
    {
        int32_t round;
        float ratio;
        int32_t margin;
        int32_t code;
        bool answer;
    } cases[] = {
        // Round 1, band A (margin above 40,000).
        {1, 0.8f, 50000, 2, false},   {1, 0.6f, 50000, 1, false},   {1, 0.4f, 50000, 0, false},
        {1, 0.2f, 50000, 5, true},    {1, 0.1f, 50000, 0, true},    {1, 0.01f, 50000, 6, true},
        // Band B (above 15,000), C (above 4,000), D (4,000 or less).
        {1, 0.95f, 20000, 2, false},  {1, 0.8f, 20000, 1, false},   {1, 0.3f, 20000, 5, true},
        {1, 1.2f, 10000, 2, false},   {1, 0.5f, 10000, 5, true},    {1, 0.1f, 10000, 6, true},
        {1, 1.6f, 4000, 2, false},    {1, 1.1f, 4000, 0, false},    {1, 0.3f, 4000, 0, true},
        {1, 0.1f, 4000, 6, true},
        // Round 2.
        {2, 0.25f, 50000, 3, false},  {2, 0.15f, 50000, 8, true},   {2, 0.05f, 50000, 7, true},
        {2, 0.45f, 4000, 8, true},    {2, 0.5f, 4000, 3, false},
        // Round 3.
        {3, 0.15f, 50000, 4, false},  {3, 0.05f, 50000, 9, true},   {3, 0.25f, 4000, 9, true},
        // Any later round has no answer.
        {4, 0.0f, 50000, 10, false},  {4, 5.0f, 100, 10, false},
    };
    for (const auto &c : cases) {
        int32_t code = -1;
        EXPECT_EQ(classify_contract_offer(c.round, c.ratio, c.margin, code), c.answer)
            << c.round << " " << c.ratio << " " << c.margin;
        EXPECT_EQ(code, c.code) << c.round << " " << c.ratio << " " << c.margin;
    }
}

TEST_F(AgreedOffers, TurningDownABiggerClubRaisesHisStandingAtHome)
{
    world->teams[0]->set_reputation(6000);
    world->teams[1]->set_reputation(8000);
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 100000);
    auto *player = PERSON::as_actual_player(offer->get_person());
    player->set_home_reputation(4000);
    auto *contract_offer = new CONTRACT_OFFER;
    contract_offer->init(new FULL_CONTRACT);
    contract_offer->get_contract()->set_employer(world->clubs[1]);
    contract_offer->set_transfer_offer_number(offer->get_offer_id());
    ASSERT_TRUE(player->add_contract_offer(contract_offer));
    ARRAY<CONTRACT_OFFER *, int32_t> all;
    all.add(contract_offer);

    market.person_rejects_contract(player, contract_offer, nullptr, all, 0);
    EXPECT_EQ(player->get_home_reputation(), 4150);
    EXPECT_EQ(offer->get_state(), offer_states::collapsed);
}
