// A computer club's loans, enquiries, first options and sales, its loan assessment, a
// buyer's answer to the holding club's counter-offer, and a loan carried through to the move.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "report_capture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news_item_bases.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// A club's finances in the state the test sets, offering a fixed wage to anyone.
class FIXED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    // Both values are fixed at construction, so changing a club's state or wage later means giving
    // it a new object, as set_state does.
    FIXED_FINANCE(int8_t state, int32_t wage) : state(state), wage(wage) {}
    int8_t get_financial_state() const override { return state; }
    // The person and the other arguments are ignored. The tests read the result as a weekly wage:
    // 350 against a player's 1,000 gives a 35% share.
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t) const override { return wage; }
    int8_t state;
    int32_t wage;
};

// A player whose club values him at a figure the test sets.
class VALUED_PLAYER : public ACTUAL_PLAYER
{
public:
    // The clubs are ignored, so whichever club asks and whichever would buy, the answer is the
    // same figure. A test may change worth after the player is created, since it is read at each
    // call.
    int32_t get_transfer_fee_value(const CLUB *, const CLUB *, uint16_t *, uint8_t, uint8_t) const override
    {
        return worth;
    }
    int32_t worth = 1000000;
};

// Counter terms whose worth to the buyer is their fee.
class ASKING_OFFER : public FULL_TRANSFER_OFFER
{
public:
    // The flag for exchanges is ignored. The fee is read when the buyer weighs the terms, so a fee
    // set after the counter-offer is registered still counts.
    int32_t get_value_of_offer_to_buying_team(bool include_exchanges) override { return get_fee(); }
};

// Shortlists the test fills in.
class WANTING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const override
    {
        // An entry is found only for the exact pair of club and person, so a slot of the buyer's
        // does not answer for another club. The const_cast is needed because the method is const
        // but has to hand out an entry the caller can write to.
        auto found = wanted.find({club, person});
        return found == wanted.end() ? nullptr : const_cast<SHORTLIST_ENTRY *>(&found->second);
    }
    // The offer is not looked at: whatever slot the test has set is returned for any offer, and
    // null means that no slot will take the player.
    SHORTLIST_ENTRY *find_entry_for_offered_player(const TRANSFER_OFFER *offer) override { return open_slot; }

    // A std::map keeps its elements in place as others are added, so the references and pointers
    // given out by want and find_shortlist_entry stay good when a test adds more players.
    std::map<std::pair<const TEAM_CONTAINER *, const PERSON *>, SHORTLIST_ENTRY> wanted;
    SHORTLIST_ENTRY *open_slot = nullptr;
};

// The loan ratings say yes from a share on and are recorded; the rejection news is
// recorded by its side flag.
class LOAN_MARKET : public TRANSFER_MANAGER
{
public:
    bool computer_rate_loan(TEAM_BASE *borrower, TEAM_BASE *lender, ACTUAL_PLAYER *player,
                            const SHORTLIST_ENTRY *entry, int8_t wage_share) const override
    {
        // The share is recorded before the answer is worked out, so refused shares appear in the
        // list as well as the agreed one. The lists are mutable because this override has to be
        // const.
        shares_asked.push_back(wage_share);
        lenders.push_back(lender);
        // The threshold is inclusive: with agree_from at 20 the shares 0 and 10 are refused and 20
        // is agreed. INT_MAX can't be reached by an int8_t share, so it refuses everything, while
        // 0 agrees to the first share asked.
        return wage_share >= agree_from;
    }
    bool send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item) override
    {
        // Other kinds of news fail the cast and go unrecorded, so an empty rejections list means
        // that no rejection was sent, not that there was no news. Each record is the reason
        // followed by the direct flag.
        if (const auto *rejected = dynamic_cast<const TRANSFER_OFFER_REJECTED_NEWS *>(&item))
            rejections.push_back({rejected->reason, rejected->direct});
        return true;
    }

    int32_t agree_from = INT_MAX;
    mutable std::vector<int32_t> shares_asked;
    mutable std::vector<TEAM_BASE *> lenders;
    std::vector<std::pair<int16_t, uint8_t>> rejections;

protected:
    // A fixed result in place of a random one keeps the outcomes repeatable.
    int32_t draw_random(int32_t n) override { return n - 1; }
};

// A human who runs the team while the object lives.
class HUMAN_AT
{
public:
    // The manager in place is noted in the initialiser list, before the body replaces him, so that
    // the destructor can put him back.
    explicit HUMAN_AT(TEAM *team) : team(team), previous(team->get_manager())
    {
        human.client_id = HUMAN_NON_PLAYER::local_client;
        human.set_club_team(team);
        team->set_manager(&human);
    }
    // The destructor body runs before the members are destroyed, so the team lets go of the human
    // while he still exists.
    ~HUMAN_AT() { team->set_manager(previous); }

private:
    HUMAN_NON_PLAYER human;
    TEAM *team;
    PERSON *previous;
};

// Club 0 holds the players; club 1 (reputation 3,000, which with no one to judge for it
// is an estimate of 3,000,000 for any player it wants) buys.
class ComputerLoans : public testing::Test
{
protected:
    ComputerLoans()
    {
        clear_captured_reports();
        // Months count from 0 here, so this is 10 February.
        world.set_date(10, 1);
        market.run_setup();
        world.teams[buyer]->set_reputation(3000);
        // Every club starts in state 0 with a guideline of 350, which is 35% of the default wage
        // in add_player. Expected shares of 35 in the tests come from these two numbers.
        for (int32_t i = 0; i < 4; ++i)
            world.clubs[i]->set_finance(new FIXED_FINANCE(0, 350));
    }
    ~ComputerLoans() override
    {
        // This runs before the world and the market are destroyed, as a derived destructor body
        // comes ahead of its members, so the clubs are still there to be changed.
        for (int32_t i = 0; i < 4; ++i)
            world.clubs[i]->set_finance(nullptr);
    }

    // A player under contract at club 0 on the weekly wage.
    VALUED_PLAYER *add_player(int32_t wage = 1000, int8_t squad_status = 3)
    {
        auto *player = new VALUED_PLAYER;
        // Each player takes the next person id, so one test can create as many as it needs, and
        // the loops use a fresh one for each case so that offers from an earlier case don't
        // interfere.
        world_fixture::put(world.database, table_ids::persons, player, world.next_person_id++);
        player->set_club_team(world.teams[holder]);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world.clubs[holder]);
        contract->weekly_wage = wage;
        contract->set_squad_status(squad_status);
        player->add_contract(contract);
        return player;
    }

    // This replaces the whole finance object, not just the state: leaving out the wage puts the
    // guideline back to 350 even if an earlier call had set another.
    void set_state(int32_t club, int8_t state, int32_t wage = 350)
    {
        world.clubs[club]->set_finance(new FIXED_FINANCE(state, wage));
    }

    // The buyer's slot for the player: need level 2, 1 or 0 by the cover.
    SHORTLIST_ENTRY &want(const PERSON *player, uint8_t need_level, int32_t max_fee = 10000000)
    {
        SHORTLIST_ENTRY entry;
        entry.target = player->get_index();
        entry.max_fee = max_fee;
        entry.wage_level = 1000;
        // The status and the cover are chosen together to produce the level: status 2 with cover
        // -1000 for level 2, status 3 with cover -200 for level 1, and status 3 with cover 0 for
        // level 0.
        entry.squad_status = need_level == 2 ? 2 : 3;
        entry.cover = need_level == 2 ? -1000 : need_level == 1 ? -200 : 0;
        SHORTLIST_ENTRY &slot = shortlists.wanted[{world.clubs[buyer], player}];
        slot = entry;
        // The real calculation is asked to confirm the level, so a change to its thresholds shows
        // up here and not as a puzzling fee limit in a later test.
        EXPECT_EQ(SHORTLIST_MAN::get_need_level(slot), need_level);
        return slot;
    }

    // The buyer's registered bid, answered by the holding club with the counter terms.
    TRANSFER_OFFER *countered(PERSON *player, TRANSFER_OFFER *bid, TRANSFER_OFFER *counter)
    {
        bid->set_person(player);
        bid->set_buying_team(world.teams[buyer]);
        // These checks are EXPECT and not ASSERT because a fatal assertion returns without a
        // value, which won't compile in a function that returns one.
        EXPECT_GE(market.add_transfer_offer(bid, true), 0);
        // The counter starts as a copy of the bid, so callers must set its own fee, wage share or
        // length after this function returns; values set earlier could be overwritten by the copy.
        counter->copy_values(*bid);
        EXPECT_GE(market.add_negotiation_offer(bid, counter), 0);
        // Anything recorded while the bid was set up is dropped, so the tests count only the
        // rejections sent by the answer itself.
        market.rejections.clear();
        return bid;
    }

    static constexpr int32_t holder = 0;
    static constexpr int32_t buyer = 1;
    // The world is declared first, so it is built before the market and the shortlists and
    // destroyed after them; the shortlist keys point at its clubs and persons.
    MARKET_WORLD world;
    LOAN_MARKET market;
    WANTING_SHORTLISTS shortlists;
};

} // namespace

// The shares rated run 0, 10, 20 and so on up to a limit, which is the affordable wage as a
// percentage of his own and at most 100. For 350 against 1,000 the limit is 35, so it is tried as
// a last step after 30. For 5,000 against 1,000 it is 100 and not 500. A wage of 0 also gives 100,
// as there is nothing to divide by.
TEST_F(ComputerLoans, TheWageShareRisesByTensToWhatTheBuyerCanPay)
{
    const struct
    {
        const char *what;
        int32_t wage;
        int32_t offered;
        int32_t agree_from;
        std::vector<int32_t> asked;
        // A share of -1 marks a case in which no offer is to be made.
        int32_t share;
    } cases[] = {
        {"35% affordable, never agreed", 1000, 350, INT_MAX, {0, 10, 20, 30, 35}, -1},
        {"agreed at 20%", 1000, 350, 20, {0, 10, 20}, 20},
        {"agreed at once", 1000, 350, 0, {0}, 0},
        {"the limit itself agreed", 1000, 350, 35, {0, 10, 20, 30, 35}, 35},
        {"more affordable than his wage", 1000, 5000, 100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 100},
        {"nothing affordable", 1000, 0, INT_MAX, {0}, -1},
        {"an unpaid player: anything up to all", 0, 0, 95, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 100},
    };
    for (const auto &c : cases) {
        set_state(buyer, 0, c.offered);
        VALUED_PLAYER *player = add_player(c.wage);
        SHORTLIST_ENTRY entry;
        market.agree_from = c.agree_from;
        market.shares_asked.clear();
        market.lenders.clear();
        const int32_t number = market.computer_setup_loan_offer(player, world.teams[buyer], &entry);
        // The whole sequence is compared, so a skipped step, a share asked twice or a rating made
        // after agreement fails the test even when the final share is right.
        EXPECT_EQ(market.shares_asked, c.asked) << c.what;
        EXPECT_EQ(market.lenders.front(), world.teams[holder]) << c.what;
        const auto *loan = dynamic_cast<LOAN_OFFER *>(market.get_transfer_offer(number));
        if (c.share < 0) {
            EXPECT_EQ(number, -1) << c.what;
            // A refused loan must leave nothing behind on the player, or it would count as an open
            // offer against later bids.
            EXPECT_TRUE(market.has_no_open_offers(player)) << c.what;
            continue;
        }
        ASSERT_NE(loan, nullptr) << c.what;
        EXPECT_EQ(loan->wage_share, c.share) << c.what;
        EXPECT_EQ(loan->get_person(), player);
        EXPECT_EQ(loan->get_fee(), 0);
        EXPECT_EQ(loan->future_fee, 0);
    }
}

// With a human in charge of the holding club, the climb by tens is skipped: the offer goes out at
// the buyer's limit, 350 of 1,000 or 35%, since the answer is his to give and not the rating's.
TEST_F(ComputerLoans, AHumanHolderIsOfferedAllTheBuyerCanPayWithoutARating)
{
    HUMAN_AT human(world.teams[holder]);
    VALUED_PLAYER *player = add_player(1000);
    SHORTLIST_ENTRY entry;
    const int32_t number = market.computer_setup_loan_offer(player, world.teams[buyer], &entry);
    const auto *loan = dynamic_cast<LOAN_OFFER *>(market.get_transfer_offer(number));
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->wage_share, 35);
    EXPECT_TRUE(market.shares_asked.empty());
}

TEST_F(ComputerLoans, TheLengthAskedForGivesWayToWhatTheRulesAllow)
{
    // Teams 2 and 3 borrow under rules allowing six- and twelve-month loans only; teams 0
    // and 1 under the market's own, which allow one to three months.
    auto *trw = const_cast<TRANSFER_RULES *>(world.trw_rules());
    // Lengths are a bit mask in which bit n - 1 stands for n months: 32 is bit 5, six months, and
    // 2048 is bit 11, twelve months.
    trw->add_loan_length_rule(32 | 2048, 1);
    // The first share is agreed, so the rating can't be the cause of a missing offer and only the
    // length is under test.
    market.agree_from = 0;
    const struct
    {
        int32_t team;
        uint8_t loan_state;
        uint16_t length;
        // The slot's loan state is rewritten once the offer is made, 0 becoming 5 and 1 becoming
        // 4, whichever length the rules allowed. In the cases above, state 0 gets three months (4)
        // and state 1 gets one month (1) from team 1, but both get six (32) from team 2.
        uint8_t new_loan_state;
    } cases[] = {
        {2, 0, 32, 5},
        {2, 1, 32, 4},
        {1, 0, 4, 5},
        {1, 1, 1, 4},
    };
    for (const auto &c : cases) {
        VALUED_PLAYER *player = add_player();
        SHORTLIST_ENTRY entry;
        entry.loan_state = c.loan_state;
        const int32_t number = market.computer_setup_loan_offer(player, world.teams[c.team], &entry);
        const auto *loan = dynamic_cast<LOAN_OFFER *>(market.get_transfer_offer(number));
        ASSERT_NE(loan, nullptr) << c.team << " " << int(c.loan_state);
        EXPECT_EQ(loan->loan_length, c.length) << c.team << " " << int(c.loan_state);
        EXPECT_EQ(entry.loan_state, c.new_loan_state) << c.team << " " << int(c.loan_state);
    }
}

TEST_F(ComputerLoans, OnlyAContractedPlayerIsAskedFor)
{
    SHORTLIST_ENTRY entry;
    auto *free_agent = PERSON::as_actual_player(create_person(person_kinds::actual_player));
    world_fixture::put(world.database, table_ids::persons, free_agent, world.next_person_id++);
    auto *staff = create_person(person_kinds::actual_non_player);
    world_fixture::put(world.database, table_ids::persons, staff, world.next_person_id++);
    // Any share would be agreed, so the refusals below come from the persons themselves: one has
    // no contract and the other is not a player.
    market.agree_from = 0;
    EXPECT_EQ(market.computer_setup_loan_offer(free_agent, world.teams[buyer], &entry), -1);
    EXPECT_EQ(market.computer_setup_loan_offer(staff, world.teams[buyer], &entry), -1);
    // A request that leads to no offer must leave the slot's loan state as it was.
    EXPECT_EQ(entry.loan_state, 0);
    EXPECT_EQ(market.computer_setup_enquiry(staff, world.teams[buyer], &entry), -1);

    // An enquiry, unlike a loan, can be made for a player without a contract, and it needs no
    // shortlist slot.
    const int32_t number = market.computer_setup_enquiry(free_agent, world.teams[buyer], nullptr);
    const auto *enquiry = dynamic_cast<ENQUIRY_OFFER *>(market.get_transfer_offer(number));
    ASSERT_NE(enquiry, nullptr);
    // The zero marks an enquiry the buyer made itself; those created by
    // computer_offer_player_to_clubs carry 1.
    EXPECT_EQ(enquiry->offered_to_clubs, 0);
    EXPECT_EQ(enquiry->get_fee(), 0);
    EXPECT_EQ(enquiry->get_buying_team(), world.teams[buyer]);
}

TEST_F(ComputerLoans, AFirstOptionCostsAThirdOfThePriceAndMustBeatTheSlotsFee)
{
    // A rich, big holder sets its fee limit at the player's worth.
    set_state(holder, 2);
    world.teams[holder]->set_reputation(8000);
    VALUED_PLAYER *player = add_player(1000, 2);
    player->worth = 3000000;
    // The sums below rest on this price, so the test stops here if the holder's limit is anything
    // else.
    ASSERT_EQ(world.clubs[holder]->get_fee_limit_for_player(player, world.clubs[buyer]), 3000000);

    SHORTLIST_ENTRY entry;
    entry.max_fee = 1000000;
    // The option would cost 3,000,000 / 3 = 1,000,000. That only equals the slot's fee, and
    // equality is not enough; with the slot at 999,999 the same option goes ahead.
    EXPECT_EQ(market.computer_setup_first_option_offer(player, world.teams[buyer], &entry), -1);
    EXPECT_TRUE(market.has_no_open_offers(player));

    entry.max_fee = 999999;
    const int32_t number = market.computer_setup_first_option_offer(player, world.teams[buyer], &entry);
    const auto *option = dynamic_cast<FIRST_OPTION_OFFER *>(market.get_transfer_offer(number));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->get_fee(), 1000000);
    EXPECT_EQ(option->option_price, 3000000);
    EXPECT_EQ(option->option_years, 5);
}

TEST_F(ComputerLoans, APlayerWhoseMoveCompletedIsNotOfferedAgain)
{
    STEP_ARRAY<CLUB *, int32_t, 10> clubs;
    clubs.add(world.clubs[2]);
    clubs.add(world.clubs[3]);

    VALUED_PLAYER *moved = add_player();
    auto *done = new TRANSFER_OFFER;
    done->set_person(moved);
    done->set_buying_team(world.teams[buyer]);
    ASSERT_GE(market.add_transfer_offer(done, true), 0);
    // Only the offer's state is changed and the player stays at club 0, so it is the completed
    // offer that keeps him from being offered, not where he plays.
    done->set_state(offer_states::completed);
    market.computer_offer_player_to_clubs(moved, clubs);
    EXPECT_EQ(market.find_offer(moved, world.teams[2]), nullptr);

    VALUED_PLAYER *player = add_player();
    // The same clubs do receive an enquiry for a player with no completed offer, which shows that
    // the list of clubs was not what stopped the first one.
    market.computer_offer_player_to_clubs(player, clubs);
    for (const int32_t club : {2, 3}) {
        const auto *enquiry = dynamic_cast<ENQUIRY_OFFER *>(market.find_offer(player, world.teams[club]));
        ASSERT_NE(enquiry, nullptr) << club;
        EXPECT_EQ(enquiry->offered_to_clubs, 1) << club;
    }
}

TEST_F(ComputerLoans, TheTermsOfAPlayerOfferedRoundWaitForTheBuyersWindow)
{
    // The association of clubs 2 and 3 opens its windows on 1 January and 6 June.
    STEP_ARRAY<CLUB *, int32_t, 10> clubs;
    clubs.add(world.clubs[2]);
    // Months count from 0, so the cases are 10 February and 10 June. In June the window has been
    // open since the 6th and the terms are immediate; in February they wait for the next one.
    const struct { int32_t day, month; uint8_t date_type; } cases[] = {
        {10, 1, transfer_date_types::next_available},
        {10, 5, transfer_date_types::immediate},
    };
    for (const auto &c : cases) {
        world.set_date(c.day, c.month);
        VALUED_PLAYER *player = add_player();
        market.computer_offer_player_to_clubs(player, clubs);
        const TRANSFER_OFFER *enquiry = market.find_offer(player, world.teams[2]);
        ASSERT_NE(enquiry, nullptr);
        // The enquiry already has terms in its counter slot when it is created, so the club it
        // goes to has something to answer at once.
        const TRANSFER_OFFER *terms = market.get_negotiation_offer(enquiry->get_counter_slot());
        ASSERT_NE(terms, nullptr);
        EXPECT_EQ(terms->get_transfer_date_type(), c.date_type) << c.day << "/" << c.month + 1;
    }
}

// The limit is the lower of the 3,000,000 estimate and the slot's fee, multiplied by a factor for
// need and finances. The cap comes before the factor: with a slot fee of 2,000,000 the limit is
// 2,000,000 x 1.5 = 3,000,000, whereas capping last would give 2,000,000. A counter exactly at the
// limit is met, and one unit more is refused.
TEST_F(ComputerLoans, ACounterOfferIsMetUpToTheBuyersStretchedEstimate)
{
    const struct
    {
        const char *what;
        uint8_t need_level;
        int8_t state;
        int32_t max_fee;
        int32_t asked;
        bool renewed;
    } cases[] = {
        {"pressing need, rich: 1.5 x", 2, 2, 10000000, 4500000, true},
        {"pressing need, rich: above 1.5 x", 2, 2, 10000000, 4500001, false},
        {"pressing need, poor: 1.05 x", 2, -1, 10000000, 3150000, true},
        {"pressing need, in debt: the estimate", 2, -2, 10000000, 3000001, false},
        {"some need, rich: 1.35 x", 1, 2, 10000000, 4050000, true},
        {"some need, rich: above 1.35 x", 1, 2, 10000000, 4050001, false},
        {"no need: the estimate", 0, 2, 10000000, 3000000, true},
        {"no need: above the estimate", 0, 2, 10000000, 3000001, false},
        {"the slot's fee caps the estimate", 2, 2, 2000000, 3000000, true},
        {"the slot's fee caps the estimate, above", 2, 2, 2000000, 3000001, false},
    };
    for (const auto &c : cases) {
        set_state(buyer, c.state);
        VALUED_PLAYER *player = add_player();
        want(player, c.need_level, c.max_fee);
        auto *counter = new ASKING_OFFER;
        TRANSFER_OFFER *offer = countered(player, new FULL_TRANSFER_OFFER, counter);
        // The fee is set after countered has run, because the counter is filled there from the
        // bid.
        counter->set_fee(c.asked);
        // The number is read before the answer because a renewed bid is a different object under
        // the same number. From then on the old pointer is compared in the renewed case but not
        // read through.
        const int32_t number = offer->get_offer_id();
        QV_DATE due = world.database.get_current_date().add_days(10);

        market.computer_answer_counter_offer(offer, false);
        TRANSFER_OFFER *now = market.get_transfer_offer(number);
        ASSERT_NE(now, nullptr) << c.what;
        if (c.renewed) {
            EXPECT_NE(now, offer) << c.what;
            EXPECT_EQ(now->get_kind(), offer_kinds::full_transfer) << c.what;
            EXPECT_EQ(now->get_fee(), c.asked) << c.what;
            EXPECT_EQ(now->get_state(), offer_states::registered) << c.what;
            EXPECT_EQ(now->get_resubmission(), 3) << c.what;
            // The renewed bid starts without a counter-offer; the terms it accepted now make up
            // the bid itself.
            EXPECT_EQ(now->get_counter_slot(), -1) << c.what;
            EXPECT_TRUE(market.rejections.empty()) << c.what;
        } else {
            EXPECT_EQ(now, offer) << c.what;
            EXPECT_EQ(offer->get_state(), offer_states::withdrawn) << c.what;
            // A withdrawn offer stays in the market under its number, with its due date set ten
            // days from the current date.
            EXPECT_EQ(offer->get_due_date().get_value(), due.get_value()) << c.what;
            // Two rejections are expected, both with reason 0, and the one with the direct flag
            // set has to come first.
            const std::vector<std::pair<int16_t, uint8_t>> both{{0, 1}, {0, 0}};
            EXPECT_EQ(market.rejections, both) << c.what;
        }
    }
}

// The counter's share is rated once, just as it stands, with no climb by tens. A share of 60
// passes a threshold of 60 and fails one of 61, and the slot's need is kept at 0 so that it lends
// no help.
TEST_F(ComputerLoans, ALoanCounterOfferIsRenewedWhenItsShareIsRatedWell)
{
    for (const bool agreed : {true, false}) {
        VALUED_PLAYER *player = add_player();
        want(player, 0);
        auto *counter = new LOAN_OFFER;
        TRANSFER_OFFER *offer = countered(player, new LOAN_OFFER, counter);
        // The share and length belong to the counter alone, so finding them on the renewed loan
        // proves that they were taken over from it.
        counter->wage_share = 60;
        counter->loan_length = 32;
        market.agree_from = agreed ? 60 : 61;
        market.shares_asked.clear();
        market.lenders.clear();
        const int32_t number = offer->get_offer_id();

        market.computer_answer_counter_offer(offer, false);
        EXPECT_EQ(market.shares_asked, std::vector<int32_t>{60});
        EXPECT_EQ(market.lenders, std::vector<TEAM_BASE *>{world.teams[holder]});
        const auto *loan = dynamic_cast<LOAN_OFFER *>(market.get_transfer_offer(number));
        ASSERT_NE(loan, nullptr);
        if (agreed) {
            EXPECT_EQ(loan->wage_share, 60);
            EXPECT_EQ(loan->loan_length, 32);
            EXPECT_EQ(loan->get_resubmission(), 3);
            EXPECT_EQ(loan->get_state(), offer_states::registered);
        } else {
            EXPECT_EQ(loan->get_state(), offer_states::withdrawn);
            EXPECT_EQ(market.rejections.size(), 2u);
        }
    }
}

TEST_F(ComputerLoans, WithoutTermsOrASlotTheBuyerWithdraws)
{
    // No counter-offer to answer.
    VALUED_PLAYER *player = add_player();
    // He has a slot with pressing need, so the withdrawal can only come from the absence of terms
    // to answer.
    want(player, 2);
    auto *bid = new FULL_TRANSFER_OFFER;
    bid->set_person(player);
    bid->set_buying_team(world.teams[buyer]);
    ASSERT_GE(market.add_transfer_offer(bid, true), 0);
    // The state is set by hand, which puts the bid in negotiation without a counter-offer behind
    // it.
    bid->set_state(offer_states::negotiating);
    market.computer_answer_counter_offer(bid, false);
    EXPECT_EQ(bid->get_state(), offer_states::withdrawn);
    EXPECT_EQ(market.rejections.size(), 2u);

    // The buyer no longer has a slot for him; with one, a recheck leaves the offer be.
    VALUED_PLAYER *unwanted = add_player();
    TRANSFER_OFFER *offer = countered(unwanted, new FULL_TRANSFER_OFFER, new ASKING_OFFER);
    // The second argument marks a recheck. Even then, an offer for a player without a slot is
    // withdrawn; the case after it shows that a slot is enough to keep the offer in negotiation.
    market.computer_answer_counter_offer(offer, true);
    EXPECT_EQ(offer->get_state(), offer_states::withdrawn);
    VALUED_PLAYER *wanted = add_player();
    want(wanted, 2);
    offer = countered(wanted, new FULL_TRANSFER_OFFER, new ASKING_OFFER);
    market.computer_answer_counter_offer(offer, true);
    EXPECT_EQ(offer->get_state(), offer_states::negotiating);
    // This list holds nothing from the withdrawal above, because countered empties it while
    // setting up the second offer.
    EXPECT_TRUE(market.rejections.empty());
}

TEST_F(ComputerLoans, APlayerOfferedRoundIsTakenByAnOpenSlot)
{
    VALUED_PLAYER *player = add_player();
    STEP_ARRAY<CLUB *, int32_t, 10> clubs;
    clubs.add(world.clubs[buyer]);
    market.computer_offer_player_to_clubs(player, clubs);
    TRANSFER_OFFER *enquiry = market.find_offer(player, world.teams[buyer]);
    ASSERT_NE(enquiry, nullptr);

    // The slot had another man in mind: the club's interest moves with its target.
    VALUED_PLAYER *earlier = add_player();
    SHORTLIST_ENTRY slot;
    slot.target = earlier->get_index();
    // The club's interest in the earlier man has to be registered first, or the check that it is
    // taken away would pass without anything having happened.
    shortlists.add_shortlisted_person(earlier, world.clubs[buyer]);
    ASSERT_TRUE(earlier->has_approaching_club(world.clubs[buyer]));
    shortlists.open_slot = &slot;
    market.computer_answer_counter_offer(enquiry, false);
    EXPECT_EQ(slot.target, player->get_index());
    EXPECT_FALSE(earlier->has_approaching_club(world.clubs[buyer]));
    EXPECT_TRUE(player->has_approaching_club(world.clubs[buyer]));
    // The slot's own bid, when it makes one, takes the enquiry's place: the club's offer
    // for him stays open either way.
    const TRANSFER_OFFER *open = market.find_offer(player, world.teams[buyer]);
    // The offer is looked up again and the enquiry pointer is not reused, since a bid by the slot
    // may have replaced that object.
    ASSERT_NE(open, nullptr);
    EXPECT_NE(open->get_state(), offer_states::withdrawn);
    EXPECT_TRUE(market.rejections.empty());

    // Without a slot for him the enquiry is turned down.
    VALUED_PLAYER *other = add_player();
    market.computer_offer_player_to_clubs(other, clubs);
    enquiry = market.find_offer(other, world.teams[buyer]);
    ASSERT_NE(enquiry, nullptr);
    // Clearing the pointer makes the next answer find no slot, and it also keeps the fixture from
    // holding the address of a local variable after the test ends.
    shortlists.open_slot = nullptr;
    market.computer_answer_counter_offer(enquiry, false);
    EXPECT_EQ(enquiry->get_state(), offer_states::withdrawn);
}

// The assessment gives 80 for a player who can be borrowed and 255 for one who can't. The players
// away on loan or trial still have their full contract with club 0, so it is the second contract,
// with club 3, that rules them out.
TEST_F(ComputerLoans, OnlyAPlayerNotAlreadyOnLoanOrTrialCanBeBorrowed)
{
    VALUED_PLAYER *player = add_player();
    EXPECT_EQ(market.computer_assess_loan(player, world.teams[buyer]), 80);
    EXPECT_EQ(market.computer_assess_loan(player, world.teams[2]), 80);

    for (const uint8_t kind : {contract_kinds::loan, contract_kinds::trial}) {
        VALUED_PLAYER *away = add_player();
        CONTRACT *contract = create_contract(kind);
        contract->set_employer(world.clubs[3]);
        away->add_contract(contract);
        EXPECT_EQ(market.computer_assess_loan(away, world.teams[buyer]), 255) << int(kind);
    }
    auto *staff = create_person(person_kinds::actual_non_player);
    world_fixture::put(world.database, table_ids::persons, staff, world.next_person_id++);
    EXPECT_EQ(market.computer_assess_loan(staff, world.teams[buyer]), 255);
}

TEST_F(ComputerLoans, AnAgreedLoanLeavesHimAtTheBorrowerUnderALoanContractBesideHisOwn)
{
    // Nothing passes this manager to the market, yet the pending answer is counted in it further
    // down, so it must exist before the offer is decided.
    CONTRACT_MANAGER contracts;
    const auto in_squad = [](TEAM *team, const PERSON *player) {
        for (int32_t i = 0; i < team->get_players().get_count(); ++i)
            if (team->get_players().get(i).get() == player)
                return true;
        return false;
    };
    VALUED_PLAYER *player = add_player();
    // The pointer is kept so that the end of the test can tell the same contract from a new one
    // with equal terms.
    CONTRACT *own = player->get_main_contract();
    // This puts him on the holder's squad list, which the check at the end needs in order to show
    // that the loan doesn't take him off it.
    ASSERT_TRUE(world.clubs[holder]->add_person(player, job_codes::player, world.teams[holder], nullptr, 255));
    market.agree_from = 0;
    // The slot passed here lives in the shortlists and not on the stack, so it is still there for
    // the later steps of the move.
    const int32_t number = market.computer_setup_loan_offer(player, world.teams[buyer], &want(player, 1));
    TRANSFER_OFFER *loan = market.get_transfer_offer(number);
    ASSERT_NE(loan, nullptr);

    // The lender says yes when the offer falls due: the loan's own terms go to the player,
    // and no club contract with the borrower.
    market.computer_decide_offer(loan, false);
    ASSERT_EQ(player->get_contract_offer_count(), 1);
    CONTRACT_OFFER *terms = player->get_contract_offer(0);
    ASSERT_NE(terms->get_contract(), nullptr);
    EXPECT_EQ(terms->get_contract()->get_kind(), contract_kinds::loan);
    // The number ties the contract terms to the loan, which is how his acceptance can be matched
    // to the right offer.
    EXPECT_EQ(terms->get_transfer_offer_number(), number);
    EXPECT_EQ(contracts.get_decisions().get_count(), 1) << "he is to answer them";

    // He takes them, both computer clubs confirm and the loan goes through at once.
    market.person_accepts_contract(player, terms, CONTRACT_MANAGER::OFFER_LIST());
    EXPECT_EQ(loan->get_state(), offer_states::completed);
    const CONTRACT *on_loan = player->get_latest_loan_or_trial_contract();
    ASSERT_NE(on_loan, nullptr);
    EXPECT_EQ(on_loan->get_employer(), world.clubs[buyer]);
    EXPECT_EQ(player->get_main_contract(), own) << "his club contract stays with the lender";
    // The two are his own contract and the loan contract; a further one would mean that the
    // borrower had also signed him outright.
    EXPECT_EQ(player->get_contract_count(), 2);
    EXPECT_EQ(player->get_club_team(), world.teams[buyer]);
    EXPECT_TRUE(in_squad(world.teams[buyer], player));
    EXPECT_TRUE(in_squad(world.teams[holder], player)) << "the lender keeps him on its books";
    EXPECT_EQ(player->get_contract_offer_count(), 0);
    const auto &history = market.get_past_transfers();
    // The list must not be empty, because the checks below read its last element, where the newest
    // transfer stands.
    ASSERT_GT(history.get_count(), 0);
    EXPECT_EQ(history.get(history.get_count() - 1)->transfer_type, past_transfer_kinds::loan);
    EXPECT_EQ(history.get(history.get_count() - 1)->get_person(), player);
}
