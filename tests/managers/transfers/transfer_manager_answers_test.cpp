// The answers to offers: rejections, withdrawals and cancellations with how long each
// stays, delays and the counterpart that loses patience, a person who refuses his terms,
// a human club's standing answers, the words of a refusal and who hears of an offer.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "recording_market.h"
#include "report_capture.h"

#include "competitions/comp.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"
#include "managers/contracts/contract_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using market_world::MARKET_WORLD;
using market_world::RECORDING_MARKET;

namespace {

// Records the refused bids it is told of.
class WATCHING_MORALE : public MORALE_MANAGER
{
public:
    // Stores the arguments and does nothing more. The base class's reaction is not called, so a
    // test can check what the market passed on without any change that the reaction would make.
    void react_to_rejected_bid(PERSON *player, TEAM_CONTAINER *bidding_club, TEAM_CONTAINER *holding_club,
                               bool forced, int32_t bid) override
    {
        bids.push_back({player, bidding_club, holding_club, forced, bid});
    }

    // The fields stand in the order of the parameters of react_to_rejected_bid, because push_back
    // fills the struct by position. Swapping the two clubs here would still compile and would
    // quietly exchange their roles.
    struct BID
    {
        PERSON *player;
        TEAM_CONTAINER *bidding;
        TEAM_CONTAINER *holding;
        bool forced;
        int32_t amount;
    };
    std::vector<BID> bids;
};

class OfferAnswers : public testing::Test
{
protected:
    // One world serves the whole suite, so players added by one test are still there for the next.
    // The tests therefore add new players of their own and do not count on an empty squad.
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // The market is a member and so new for each test, while the world is shared; the date is set
    // again for that reason. Captured reports are cleared so that a test expecting exactly one
    // report counts only its own.
    OfferAnswers()
    {
        world->set_date(10, 2);
        market.run_setup();
        clear_captured_reports();
    }

    // A full transfer offer by the team (its index) for the person, registered quietly.
    FULL_TRANSFER_OFFER *bid(PERSON *person, int32_t team, int32_t fee = 500000)
    {
        auto *offer = new FULL_TRANSFER_OFFER;
        offer->set_person(person);
        offer->set_buying_team(world->teams[team]);
        offer->set_fee(fee);
        // EXPECT_GE is used rather than ASSERT_GE because a fatal assertion can only stand in a
        // function returning void. After a failed registration the offer is still returned and the
        // test runs on.
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }

    // Counted from the world's current date, not from the day the offer was made. The two agree
    // here because the tests do not move the date after the fixture has set it.
    static int32_t days_until_due(const TRANSFER_OFFER *offer)
    {
        return offer->get_due_date().get_days_since(world->database.get_current_date());
    }

    static MARKET_WORLD *world;
    RECORDING_MARKET market;
};

MARKET_WORLD *OfferAnswers::world = nullptr;

// A human who runs the team while the object lives.
class HUMAN_AT
{
public:
    // The previous manager is read before set_manager replaces him. The parameter hides the member
    // of the same name, so the initializer of previous does not depend on the order in which the
    // members are declared.
    HUMAN_AT(TEAM *team, bool active) : team(team), previous(team->get_manager())
    {
        // Without the client id the team still has a human manager, but not an active one. The
        // standing instructions are tested with an inactive human, the patience in delays and the
        // souring on a manager with an active one.
        if (active)
            human.client_id = HUMAN_NON_PLAYER::local_client;
        human.set_club_team(team);
        team->set_manager(&human);
    }
    // The team belongs to the shared world and outlives this object. Without the restore it would
    // keep a pointer to a destroyed human; the destructor body runs before the member human is
    // destroyed, so there is no gap.
    ~HUMAN_AT() { team->set_manager(previous); }

    HUMAN_NON_PLAYER human;

private:
    TEAM *team;
    PERSON *previous;
};

} // namespace

TEST_F(OfferAnswers, ClosedOffersStayTheirTimeAndTheRefusedPlayerIsToldOf)
{
    // Nothing hands this object to the market: constructing it is enough for the market to find
    // it. It must therefore exist before reject_offer is called, or the refused bid would not be
    // recorded.
    WATCHING_MORALE morale;
    ACTUAL_PLAYER *player = world->add_player(0);
    FULL_TRANSFER_OFFER *rejected = bid(player, 1, 750000);
    market.reject_offer(rejected, 0);
    EXPECT_EQ(rejected->get_state(), offer_states::rejected);
    EXPECT_EQ(days_until_due(rejected), 25);
    EXPECT_EQ(rejected->get_due_date().get_slot(), 0);
    ASSERT_EQ(market.news.size(), 1u);
    EXPECT_EQ(market.news[0].kind, TRANSFER_OFFER_REJECTED_NEWS::kind);
    EXPECT_EQ(market.news[0].direct, 0);
    ASSERT_EQ(morale.bids.size(), 1u);
    EXPECT_EQ(morale.bids[0].player, player);
    EXPECT_EQ(morale.bids[0].bidding, world->clubs[1]);
    EXPECT_EQ(morale.bids[0].holding, world->clubs[0]);
    EXPECT_FALSE(morale.bids[0].forced);
    EXPECT_EQ(morale.bids[0].amount, 750000);
    // A second answer to a closed offer changes nothing.
    market.reject_offer(rejected, 3);
    // The second rejection carries another reason, 3, yet the count stays at 1, so the player does
    // not hear twice of the same bid. Accepting afterwards returns false for the same closed
    // offer.
    EXPECT_EQ(morale.bids.size(), 1u);
    EXPECT_FALSE(market.accept_offer(rejected, 0));

    FULL_TRANSFER_OFFER *withdrawn = bid(world->add_player(0), 1);
    // Despite its name this call also closes the offer: with false as the last argument the offer
    // ends up withdrawn and stays 10 days, against 25 for a rejection.
    market.send_offer_rejected_news(withdrawn, 0, false);
    EXPECT_EQ(withdrawn->get_state(), offer_states::withdrawn);
    EXPECT_EQ(days_until_due(withdrawn), 10);
    FULL_TRANSFER_OFFER *cancelled = bid(world->add_player(0), 1);
    market.cancel_offer(cancelled, world->teams[1], 11, nullptr);
    EXPECT_EQ(cancelled->get_state(), offer_states::cancelled);
    EXPECT_EQ(days_until_due(cancelled), 10);

    // An offer whose number is outside the table is not answered.
    FULL_TRANSFER_OFFER stray;
    // The offer lives on the stack and was not registered, so only its number links it to the
    // table. The lookup reports the bad number once and reject_offer leaves the state as it was.
    stray.set_offer_id(4000);
    market.reject_offer(&stray, 0);
    EXPECT_EQ(stray.get_state(), offer_states::registered);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(OfferAnswers, TheFirstDelayNeverEndsTheTalksAndAtTheFourthAComputerBreaksOffThreeTimesInFour)
{
    FULL_TRANSFER_OFFER *first = bid(world->add_player(0), 1);
    market.draw = 99;
    market.delay_offer(first, world->teams[1], 0);
    EXPECT_EQ(first->get_state(), offer_states::delayed_by_buyer);
    // A delay uses up a round, from 0 to 1 here. The holder's request that follows finds the offer
    // delayed already, and must neither count a second round nor change who asked.
    EXPECT_EQ(first->get_rounds(), 1);
    EXPECT_EQ(days_until_due(first), 7);
    EXPECT_EQ(market.kinds(), std::vector<uint16_t>{TRANSFER_DELAYED_NEWS::kind});
    // Delayed already: nothing more.
    market.delay_offer(first, world->teams[0], 0);
    EXPECT_EQ(first->get_rounds(), 1);
    // Back to the table when it falls due.
    market.process_due_offer(first);
    EXPECT_EQ(first->get_state(), offer_states::registered);

    int32_t broken_by_holder = 0;
    int32_t broken_by_buyer = 0;
    // Each of the draws 0 to 3 is tried with each side asking, which makes eight offers. Three of
    // the four must break off per side; the loop counts the breaks and does not fix which draw
    // spares the talks.
    for (int32_t draw = 0; draw < 4; ++draw) {
        for (const bool buyer_asks : {true, false}) {
            FULL_TRANSFER_OFFER *offer = bid(world->add_player(0), 1);
            // Three rounds are already used, so the delay below is the fourth, the one at which a
            // computer counterpart may lose patience.
            offer->set_rounds(3);
            // Forgetting comes after the offer is registered and before the delay, so the check of
            // the reasons below sees only the news of this one delay.
            market.forget();
            market.draw = draw;
            market.delay_offer(offer, world->teams[buyer_asks ? 1 : 0], 0);
            EXPECT_EQ(offer->get_rounds(), 4);
            if (!offer->is_closed()) {
                EXPECT_EQ(offer->get_state(),
                          buyer_asks ? offer_states::delayed_by_buyer : offer_states::delayed_by_holder);
                continue;
            }
            // Both sides hear that the talks were broken off.
            EXPECT_EQ(offer->get_state(), buyer_asks ? offer_states::rejected : offer_states::withdrawn);
            ASSERT_FALSE(market.news.empty());
            for (const auto &sent : market.news)
                EXPECT_EQ(sent.reason, 6);
            // The conditional yields one of the two counters itself, not a copy, so the increment
            // reaches it. A delay asked for by the buyer is broken by the holder and counts there.
            ++(buyer_asks ? broken_by_holder : broken_by_buyer);
        }
    }
    EXPECT_EQ(broken_by_holder, 3);
    EXPECT_EQ(broken_by_buyer, 3);

    // A human counterpart decides for himself.
    HUMAN_AT human(world->teams[0], true);
    FULL_TRANSFER_OFFER *patient = bid(world->add_player(0), 1);
    patient->set_rounds(3);
    market.draw = 3;
    market.delay_offer(patient, world->teams[1], 0);
    EXPECT_EQ(patient->get_state(), offer_states::delayed_by_buyer);
}

TEST_F(OfferAnswers, APersonWhoRefusesHisTermsEndsTheDealOrLeavesIt)
{
    // The main person: the buyer withdraws and both sides hear of it with no reason.
    PERSON *person = world->add_player(0);
    FULL_TRANSFER_OFFER *offer = bid(person, 1);
    offer->set_state(offer_states::accepted);
    market.person_declines(person, offer);
    EXPECT_EQ(offer->get_state(), offer_states::withdrawn);
    ASSERT_EQ(market.news.size(), 2u);
    EXPECT_EQ(market.news[0].direct, 1);
    EXPECT_EQ(market.news[1].direct, 0);
    EXPECT_EQ(market.news[1].reason, 0);

    // A player given in exchange: his worth is paid in cash and both clubs answer again.
    market.forget();
    // The men given in exchange come from club 1, the buyer, while the player wanted comes from
    // club 0. A second man is added to show that only the one who declines drops out.
    PERSON *given = world->add_player(1);
    PERSON *staying = world->add_player(1);
    FULL_TRANSFER_OFFER *swap = bid(world->add_player(0), 1, 500000);
    swap->add_exchange(given);
    swap->add_exchange(staying);
    swap->get_exchange(0)->value = 200000;
    // The offer number is put in his list by hand, so that the count of 0 below shows it being
    // taken out again when he declines.
    given->add_transfer_offer(swap->get_offer_id());
    swap->set_state(offer_states::person_agreed);
    market.person_declines(given, swap);
    // His worth is added to the fee: 500,000 + 200,000 = 700,000. The holder gets the same total,
    // with cash in place of the man.
    EXPECT_EQ(swap->get_fee(), 700000);
    ASSERT_EQ(swap->get_exchange_count(), 1);
    EXPECT_EQ(swap->get_exchange(0)->person, staying);
    EXPECT_EQ(given->get_transfer_offer_count(), 0);
    EXPECT_EQ(market.calls, (std::vector<std::string>{"decide again", "answer again", "agreed"}));
}

TEST_F(OfferAnswers, AHumanClubsStandingInstructionAnswersAtItsThreshold)
{
    HUMAN_AT human(world->teams[0], false);
    // With the marker set the threshold is the player's value of 1,000,000. Instruction 4 rejects
    // a fee equal to it but leaves 1,000,001 open; 5 accepts at equality, 6 rejects there. Without
    // the marker, 6 accepts a fee of 1 and rejects 0. Instructions 1 and 3 answer whatever the fee
    // in these cases, and 0 leaves the offer to the human.
    const struct
    {
        uint8_t instruction;
        bool marker;
        int32_t fee;
        uint8_t state;
        uint8_t news_status;
    } cases[] = {
        {4, true, 1000000, offer_states::rejected, TRANSFER_OFFER_NEWS::rejected},
        {4, true, 1000001, offer_states::registered, NEWS_ITEM::no_response},
        {2, true, 999999, offer_states::registered, NEWS_ITEM::no_response},
        {5, true, 1000000, offer_states::accepted, TRANSFER_OFFER_NEWS::accepted},
        {6, true, 1000000, offer_states::rejected, TRANSFER_OFFER_NEWS::rejected},
        // Without the marker the threshold is 0.
        {6, false, 1, offer_states::accepted, TRANSFER_OFFER_NEWS::accepted},
        {6, false, 0, offer_states::rejected, TRANSFER_OFFER_NEWS::rejected},
        {1, true, 0, offer_states::accepted, TRANSFER_OFFER_NEWS::accepted},
        {3, true, 5000000, offer_states::rejected, TRANSFER_OFFER_NEWS::rejected},
        {0, true, 0, offer_states::registered, NEWS_ITEM::no_response},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.instruction) + " " + std::to_string(c.fee));
        ACTUAL_PLAYER *player = world->add_player(0, 1000000);
        player->value_marker = c.marker;
        // The instruction sits on the player's contract with the holding team, not on the team or
        // its manager, so each case can set its own on a new player.
        player->get_contract_with(world->teams[0])->automatic_answer = c.instruction;
        FULL_TRANSFER_OFFER *offer = bid(player, 1, c.fee);
        TRANSFER_OFFER_NEWS news;
        market.apply_automatic_answer(offer, news);
        EXPECT_EQ(offer->get_state(), c.state);
        // The news item given to the market carries the answer back. Where the instruction does
        // not answer, it must still say no_response, so the human sees an offer that is open.
        EXPECT_EQ(news.status(), c.news_status);
    }
    // Answered as it is registered, the offer keeps the 25 days of its rejection rather
    // than falling due at the usual answer time.
    ACTUAL_PLAYER *refused = world->add_player(0, 1000000);
    refused->get_contract_with(world->teams[0])->automatic_answer = 3;
    auto *registered = new FULL_TRANSFER_OFFER;
    registered->set_person(refused);
    registered->set_buying_team(world->teams[1]);
    // The last argument is false here, unlike in bid, and the test does not call
    // apply_automatic_answer: the answer is given inside the registration itself.
    ASSERT_GE(market.add_transfer_offer(registered, false), 0);
    EXPECT_EQ(registered->get_state(), offer_states::rejected);
    EXPECT_EQ(days_until_due(registered), 25);

    // A loan is left to the human.
    ACTUAL_PLAYER *player = world->add_player(0, 1000000);
    // Instruction 3 rejected a full transfer of 5,000,000 in the table, so an offer still
    // registered below shows that the kind of offer decides, not the instruction.
    player->get_contract_with(world->teams[0])->automatic_answer = 3;
    auto *loan = new LOAN_OFFER;
    loan->set_person(player);
    loan->set_buying_team(world->teams[1]);
    ASSERT_GE(market.add_transfer_offer(loan, true), 0);
    TRANSFER_OFFER_NEWS news;
    market.apply_automatic_answer(loan, news);
    EXPECT_EQ(loan->get_state(), offer_states::registered);
}

TEST_F(OfferAnswers, AnAcceptedTransferOpensTheContractTalksForAWeek)
{
    PERSON *person = world->add_player(0);
    PERSON *given = world->add_player(1);
    FULL_TRANSFER_OFFER *offer = bid(person, 1);
    offer->add_exchange(given);
    EXPECT_TRUE(market.accept_offer(offer, 0));
    EXPECT_EQ(offer->get_state(), offer_states::accepted);
    EXPECT_EQ(days_until_due(offer), 7);
    // Each man talks to the club he would join: the wanted player with the buyer first, then the
    // man given in exchange with the holder. Registering an exchange without the second talk would
    // leave him without terms.
    ASSERT_EQ(market.contracts.size(), 2u);
    EXPECT_EQ(market.contracts[0].first, world->teams[1]);
    EXPECT_EQ(market.contracts[0].second, person);
    EXPECT_EQ(market.contracts[1].first, world->teams[0]);
    EXPECT_EQ(market.contracts[1].second, given);

    // A league swap needs no talks: every side has agreed.
    auto *swap = new LEAGUE_SWAP_OFFER;
    swap->set_person(world->add_player(0));
    swap->set_buying_team(world->teams[1]);
    swap->add_exchange(world->add_player(1));
    ASSERT_GE(market.add_transfer_offer(swap, true), 0);
    market.forget();
    market.accept_offer(swap, 0);
    EXPECT_EQ(swap->get_contract_status(), 2);
    EXPECT_EQ(swap->get_exchange(0)->contract_status, 2);
    EXPECT_EQ(market.calls, std::vector<std::string>{"agreed"});
}

TEST_F(OfferAnswers, AnAcceptedLoanTrialDraftOrOptionFilesItsOwnContractOffer)
{
    // It is not passed to anything, but must exist before the first offer is put to a person,
    // since its list of decisions is counted at the end.
    CONTRACT_MANAGER contracts;
    COMP *league = world_fixture::record_at<COMP>(world->database, table_ids::competitions, 0);
    const struct
    {
        const char *what;
        TRANSFER_OFFER *offer;
        bool filed;
        int8_t contract_kind; // -1: an offer without a contract
        uint8_t status;
    } cases[] = {
        {"loan", new LOAN_OFFER, true, contract_kinds::loan, contract_offer_states::open},
        {"trial", new TRIAL_OFFER, true, contract_kinds::trial, contract_offer_states::open},
        {"draft pick", new DRAFT_OFFER, true, contract_kinds::league, contract_offer_states::accepted},
        {"first option", new FIRST_OPTION_OFFER, true, -1, contract_offer_states::open},
        {"full transfer", new FULL_TRANSFER_OFFER, false, -1, 0},
        {"draft pick without its league", new DRAFT_OFFER, false, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ACTUAL_PLAYER *player = world->add_player(0);
        c.offer->set_person(player);
        c.offer->set_buying_team(world->teams[2]);
        // Only the draft pick expected to file gets a league. The last case keeps its own empty
        // draft_comp, and then no contract offer may appear in the player's list.
        if (auto *draft = dynamic_cast<DRAFT_OFFER *>(c.offer); draft && c.filed)
            draft->draft_comp = league;
        ASSERT_GE(market.add_transfer_offer(c.offer, true), 0);
        EXPECT_EQ(market.offer_contract_to_person(c.offer), c.filed);
        ASSERT_EQ(player->get_contract_offer_count(), c.filed ? 1 : 0);
        if (!c.filed)
            continue;
        const CONTRACT_OFFER *filed = player->get_contract_offer(0);
        EXPECT_EQ(filed->get_transfer_offer_number(), c.offer->get_offer_id());
        EXPECT_EQ(filed->get_state(), c.status);
        const CONTRACT *contract = filed->get_contract();
        // A first option files an offer that holds no contract, so the pointer is tested before
        // its kind is read; -1 stands for that case.
        EXPECT_EQ(contract ? int8_t(contract->get_kind()) : int8_t(-1), c.contract_kind);
        if (contract && c.contract_kind != contract_kinds::league) {
            EXPECT_EQ(contract->get_employer(), world->clubs[2]);
        }
    }
    // The contract manager now waits for each person who was offered terms.
    EXPECT_EQ(contracts.get_decisions().get_count(), 4);

    // Accepted, a loan's terms go to the player and the deal waits only for his answer.
    ACTUAL_PLAYER *player = world->add_player(0);
    auto *loan = new LOAN_OFFER;
    loan->set_person(player);
    loan->set_buying_team(world->teams[1]);
    ASSERT_GE(market.add_transfer_offer(loan, true), 0);
    EXPECT_TRUE(market.accept_offer(loan, 0));
    EXPECT_EQ(loan->get_state(), offer_states::everyone_agreed);
    ASSERT_EQ(player->get_contract_offer_count(), 1);
    EXPECT_EQ(player->get_contract_offer(0)->get_contract()->get_kind(), contract_kinds::loan);
    // Nor when the ring brings the offer round again while he makes up his mind: a club
    // contract then would take him to the borrower for good, long after the window.
    market.process_due_offer(loan);
    EXPECT_TRUE(market.contracts.empty()) << "no club contract is put to him";
    EXPECT_EQ(player->get_contract_offer_count(), 1);
}

TEST_F(OfferAnswers, EveryRefusalCodeHasItsWords)
{
    const struct
    {
        int32_t code;
        const char *text;
    } cases[] = {
        {0, "None"},
        {80, "The club do not want to hinder the player's progress"},
        {81, "The club needs the money from the transfer"},
        {82, "The player's contract runs out soon"},
        {83, "The player is not in the club's first team plans"},
        {84, "The player is currently unsettled at the club"},
        {512, "The player is indispensable to the club"},
        {1024, "The player is an important first team player"},
        {2048, "The club do not want to sell to a rival"},
        {4096, "The club do not want to sell to a team in the same league"},
        {8192, "The player is a hot prospect for the future"},
    };
    for (const auto &c : cases) {
        // A new string for each code, so that text left by the previous code cannot make a failed
        // lookup pass.
        RAW_STRING text;
        EXPECT_TRUE(get_refusal_reason_text(c.code, text)) << c.code;
        EXPECT_STREQ(text.to_c_string(), c.text);
    }
    RAW_STRING untouched("kept");
    // 85 is the first number after the run 80 to 84. An unknown code returns false and must leave
    // the caller's text as it was.
    EXPECT_FALSE(get_refusal_reason_text(85, untouched));
    EXPECT_STREQ(untouched.to_c_string(), "kept");
}

namespace {

// The news process: which teams were sent an item and which wider audiences were asked.
class AUDIENCE_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        // The team is recorded before the verdict, so a silent team is listed too. This lets a
        // case tell a team that was not asked from one that was asked and did not take its copy.
        teams.push_back(team);
        return team && team != silent;
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        audiences.push_back("interested");
        return true;
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person) override
    {
        audiences.push_back("shortlisting");
        return true;
    }

    std::vector<TEAM_BASE *> teams;
    std::vector<std::string> audiences;
    // The team whose manager is not a human: nobody is handed its copy.
    TEAM_BASE *silent = nullptr;
};

// Its flags are set by the test, so each audience can be tried alone or combined without looking
// for a real kind of news that has them.
class FLAGGED_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    explicit FLAGGED_NEWS(uint8_t flags) : flags(flags) {}
    uint16_t type_id() const override { return 999; }
    uint8_t transfer_recipients() const override { return flags; }

    uint8_t flags;
};

} // namespace

TEST_F(OfferAnswers, OfferNewsReachesTheTeamsItsAudienceFlagsName)
{
    AUDIENCE_NEWS news;
    FULL_TRANSFER_OFFER offer;
    offer.set_person(world->add_player(0));
    offer.set_buying_team(world->teams[1]);
    // Flag 1 names the buyer, 2 the holder, 4 the people who shortlisted the player and 8 those
    // interested. For flags 3 the buyer is asked first and is silent, yet the result is true
    // because the holder was reached. For flags 12 the interested are asked before the
    // shortlisting.
    const struct
    {
        uint8_t flags;
        TEAM_BASE *silent;
        std::vector<TEAM_BASE *> teams;
        std::vector<std::string> audiences;
        bool sent;
    } cases[] = {
        {1, nullptr, {world->teams[1]}, {}, true},
        {2, nullptr, {world->teams[0]}, {}, true},
        {3, world->teams[1], {world->teams[1], world->teams[0]}, {}, true},
        {1, world->teams[1], {world->teams[1]}, {}, false},
        // The wider audiences never count as reaching a team of the deal.
        {4, nullptr, {}, {"shortlisting"}, false},
        {8, nullptr, {}, {"interested"}, false},
        {12, nullptr, {}, {"interested", "shortlisting"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.flags));
        // The recorder outlives the cases, so its lists are emptied each time; otherwise the teams
        // of one case would be added to the next comparison.
        news.teams.clear();
        news.audiences.clear();
        news.silent = c.silent;
        FLAGGED_NEWS item(c.flags);
        // The market's own distribution, not the recording one.
        EXPECT_EQ(market.TRANSFER_MANAGER::send_offer_news(&offer, item), c.sent);
        EXPECT_EQ(news.teams, c.teams);
        EXPECT_EQ(news.audiences, c.audiences);
    }
}

namespace {

// Terms from the team's club that belong to the move, rated by the person at value.
std::unique_ptr<CONTRACT_OFFER> terms_of(const TRANSFER_OFFER &offer, CONTRACT *contract, int32_t value)
{
    contract->set_employer(offer.get_buying_team()->get_owner());
    auto terms = std::make_unique<CONTRACT_OFFER>();
    terms->init(contract);
    terms->set_transfer_offer_number(offer.get_offer_id());
    // This is the person's own rating of the terms, set here by hand because the terms are not put
    // through his valuation. The judge compares it with what he would ask for.
    terms->work_value = value;
    return terms;
}

} // namespace

TEST_F(OfferAnswers, APersonJudgesATransfersTermsByHowFarTheyAreFromHisOwn)
{
    CONTRACT_MANAGER contracts;
    AUDIENCE_NEWS news;
    ACTUAL_PLAYER *player = world->add_player(0);
    FULL_TRANSFER_OFFER *offer = bid(player, 1);
    // Terms he rates below his default ones, valued exactly at that rating: nothing
    // between them, ratio 0 (not an infinite one, which would be his answer 2), and in the
    // first round he sends the buyer his answer 6.
    auto *contract = new FULL_CONTRACT;
    contract->full_time = 1;
    contract->weekly_wage = -500;
    const std::unique_ptr<FULL_CONTRACT> standard(contracts.create_default_contract(player));
    ASSERT_NE(standard, nullptr);
    uint32_t complaints = 0;
    int32_t detail = 0;
    // The rating is computed with the same call on his default terms and then stored as the value
    // of the offer, so the difference is exactly zero whatever the rating happens to be.
    const int32_t rating = standard->value_offer(player, contract, complaints, detail);
    EXPECT_LT(rating, 0);
    const std::unique_ptr<CONTRACT_OFFER> terms = terms_of(*offer, contract, rating);
    int32_t code = -1;
    EXPECT_TRUE(market.judge_transfer_contract(player, terms.get(), code));
    EXPECT_EQ(code, 6);
    EXPECT_EQ(offer->get_rounds(), 1);
    EXPECT_EQ(news.teams, std::vector<TEAM_BASE *>{world->teams[1]});

    // Terms that belong to no move are the human's to negotiate; a number naming no offer
    // is passed over. Neither is rejected.
    for (const int32_t number : {-1, 250}) {
        terms->set_transfer_offer_number(number);
        // Set to a value that is not an answer, so that the 0 expected below must have been
        // written by the call and cannot be left over from the previous one.
        code = -1;
        EXPECT_TRUE(market.judge_transfer_contract(player, terms.get(), code)) << number;
        EXPECT_EQ(code, 0) << number;
    }
    // Still 1, from the first judgement: terms that match no offer do not use up a round of this
    // one.
    EXPECT_EQ(offer->get_rounds(), 1);
}

TEST_F(OfferAnswers, TheFourthRoundOfTalksEndsThemAndMaySourHimOnTheBuyer)
{
    CONTRACT_MANAGER contracts;
    HUMAN_AT manager(world->teams[1], true);
    // The players stay in the shared world after the test ends and keep a pointer to their data,
    // so it has static storage. Each case has its own entry, since changing a shared one would
    // alter the earlier players too.
    static PERSON_DATA temperaments[4];
    const struct
    {
        uint8_t temper;
        int32_t draw;
        bool dislikes_manager;
        bool dislikes_club;
    } cases[] = {
        {0, 0, true, true},
        {3, 0, true, true},
        {3, 2, true, false},
        // A draw of 0..9 against one of 0..5: the same draw never falls short.
        {10, 0, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(i);
        ACTUAL_PLAYER *player = world->add_player(0);
        temperaments[i].set_attribute(7, c.temper);
        player->set_person_data(&temperaments[i]);
        FULL_TRANSFER_OFFER *offer = bid(player, 1);
        // The judgement below makes this round four, for which classify_contract_offer gives code
        // 10 and no answer whatever the ratio. The value of the terms, 0, therefore does not
        // matter.
        offer->set_rounds(3);
        const std::unique_ptr<CONTRACT_OFFER> terms = terms_of(*offer, new FULL_CONTRACT, 0);
        market.draw = c.draw;
        int32_t code = -1;
        EXPECT_FALSE(market.judge_transfer_contract(player, terms.get(), code));
        EXPECT_EQ(code, 10);
        const RELATIONSHIP_LIST *links = player->get_relationships();
        // A player without any relationships may have no list at all, which counts as level 0.
        // Kind 2 is looked up with the manager and kind 4 with the club; the third case sours him
        // on the manager alone.
        EXPECT_EQ(links ? links->get_level(2, &manager.human) : 0, c.dislikes_manager ? 50 : 0);
        EXPECT_EQ(links ? links->get_level(4, world->clubs[1]) : 0, c.dislikes_club ? 50 : 0);
    }
    market.draw = 0;
}

TEST_F(OfferAnswers, AgreedTermsMoveTheDealOnAndHisOtherTalksCollapse)
{
    ACTUAL_PLAYER *player = world->add_player(0);
    auto *loan = new LOAN_OFFER;
    loan->set_person(player);
    loan->set_buying_team(world->teams[1]);
    loan->loan_length = 4;
    ASSERT_GE(market.add_transfer_offer(loan, true), 0);
    // The state is set directly instead of through accept_offer, which would file a loan contract
    // of its own. The terms added below are thus the only ones in his list.
    loan->set_state(offer_states::accepted);
    FULL_TRANSFER_OFFER *open_bid = bid(player, 2);
    FULL_TRANSFER_OFFER *refused_bid = bid(player, 3);
    refused_bid->set_state(offer_states::rejected);
    // The player's list takes the terms over, so the unique_ptr must let go of them; otherwise
    // they would be destroyed at once and the list left with a dangling pointer. The raw pointer
    // is kept for the checks.
    CONTRACT_OFFER *terms = terms_of(*loan, new LOAN_CONTRACT, 0).release();
    ASSERT_TRUE(player->add_contract_offer(terms));
    market.forget();

    // The list handed in is empty, so the open bid that collapses is found through the player's
    // transfer offers, not through this argument. The refused bid is closed already and keeps its
    // state.
    market.person_accepts_contract(player, terms, CONTRACT_MANAGER::OFFER_LIST());
    EXPECT_EQ(loan->get_contract_status(), 2);
    // A loan's terms run to the loan's end.
    EXPECT_EQ(terms->get_contract()->get_end_date().get_value(), loan->get_end_date().get_value());
    EXPECT_EQ(open_bid->get_state(), offer_states::collapsed);
    EXPECT_EQ(days_until_due(open_bid), 10);
    EXPECT_EQ(refused_bid->get_state(), offer_states::rejected);
    EXPECT_EQ(market.kinds(), std::vector<uint16_t>{TRANSFER_CONTRACT_DECISION_NEWS::kind});
    EXPECT_EQ(market.calls, std::vector<std::string>{"agreed"});
    // The agreed terms wait in his list for the move.
    EXPECT_EQ(player->get_contract_offer_count(), 1);

    // Terms of an offer the table does not hold change nothing.
    market.forget();
    // The same terms are given a number that names no offer. No step towards completing the move
    // may follow, and the terms stay in his list.
    terms->set_transfer_offer_number(250);
    market.person_accepts_contract(player, terms, CONTRACT_MANAGER::OFFER_LIST());
    EXPECT_TRUE(market.calls.empty());
    EXPECT_EQ(player->get_contract_offer_count(), 1);
}
