// A computer club's answers to the offers for its players: bids against its valuation and
// the player's squad status, enquiries with an asking price, loans by how the move suits
// everyone, and trials only for a club in difficulty.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"
#include "report_capture.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// The holding club values the player at a figure the test sets.
class VALUED_PLAYER : public ACTUAL_PLAYER
{
public:
    int32_t get_transfer_fee_value(const CLUB *holding, const CLUB *buying, uint16_t *reasons, uint8_t options,
                                   uint8_t youth) const override
    {
        // Asked for its reasons the valuation may price him otherwise (a hot prospect).
        if (reasons) {
            *reasons = reason_word;
            // A hundredth of the plain figure, 10,000 for the default 1,000,000, so an answer
            // wrongly based on this price would accept nearly every bid the tests make and show
            // itself at once.
            return valuation / 100;
        }
        return valuation;
    }
    // The reasons, enquiry and co-ownership tests leave this default in place, so their bids and
    // asking prices are to be read against 1,000,000.
    int32_t valuation = 1000000;
    uint16_t reason_word = 0;
};

// The answers are recorded, not carried out; a counter-offer is filed for real.
class ANSWERING_MARKET : public TRANSFER_MANAGER
{
public:
    // The offer itself is left untouched, so its state after a recorded answer is still the one
    // the test gave it.
    bool accept_offer(TRANSFER_OFFER *offer, int32_t detail) override
    {
        answers.push_back("accept");
        return true;
    }
    void reject_offer(TRANSFER_OFFER *offer, int16_t reason) override
    {
        answers.push_back("reject");
        reasons.push_back(reason);
    }

    // The answer given, "counter" for a counter-offer, "" for none.
    std::string answer_to(TRANSFER_OFFER *offer) const
    {
        // A recorded answer hides any counter-offer, and the latest one wins. Tests that judge
        // several offers therefore clear the list before each, or an earlier answer would be taken
        // for the current one.
        if (!answers.empty())
            return answers.back();
        return get_negotiation_offer(offer->get_counter_slot()) ? "counter" : "";
    }

    std::vector<std::string> answers;
    // Grows by one with each "reject" in the answers and stays as it is on "accept", so an empty
    // list means nothing was refused.
    std::vector<int16_t> reasons;
};

class FIXED_FINANCE : public CLUB_FINANCE_BASE
{
public:
    explicit FIXED_FINANCE(int8_t state) : state(state) {}
    int8_t get_financial_state() const override { return state; }
    int8_t state;
};

// GoogleTest builds a new fixture for each test, so players, offers, finances and reputations set
// in one test don't reach the next. Within a test the cases share one world and must set again
// whatever they vary.
class ComputerAnswers : public testing::Test
{
protected:
    ComputerAnswers()
    {
        // Months count from 0, so this is 10 March. The date is in place before the market is set
        // up in the world.
        world.set_date(10, 2);
        market.run_setup();
        // Drops what was reported during setup, so that a test counting reports sees its own
        // alone.
        clear_captured_reports();
    }

    // A player of club 0 with a full contract of the squad status and transfer flags.
    VALUED_PLAYER *add_player(int8_t squad_status, uint8_t flags = 0)
    {
        auto *player = new VALUED_PLAYER;
        // The running id gives every player of a test his own place in the persons table, so the
        // cases of a loop don't overwrite one another.
        world_fixture::put(world.database, table_ids::persons, player, world.next_person_id++);
        player->set_club_team(world.teams[0]);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(world.clubs[0]);
        contract->set_squad_status(squad_status);
        contract->set_transfer_status(flags);
        player->add_contract(contract);
        return player;
    }

    // An offer of the kind by team 1, registered quietly.
    template <class OFFER> OFFER *offer_for(PERSON *person, int32_t fee)
    {
        auto *offer = new OFFER;
        offer->set_person(person);
        offer->set_buying_team(world.teams[1]);
        offer->set_fee(fee);
        // Offer numbers start at 0, so a negative result is the failure. EXPECT is used because
        // GoogleTest's ASSERT macros return without a value, which a function returning a pointer
        // can't do.
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }

    // Declared before the market so that it is built first and destroyed last, and the market
    // never outlives the world it works in.
    MARKET_WORLD world;
    ANSWERING_MARKET market;
};

} // namespace

TEST_F(ComputerAnswers, ABidIsJudgedByTheValuationAndTheSquadStatus)
{
    // From 95% of the valuation a bid is accepted. Below that a first-team player (2) brings a
    // counter-offer, and a backup (4) does so if the bid is at least half the valuation or at most
    // 100,000 short: 50,000 against 150,000 is a third but exactly 100,000 short, so it is
    // countered, while 49,999 is refused. At 60% a key player (1) is countered if listed and
    // refused if not.
    const struct
    {
        const char *what;
        int8_t status;
        uint8_t flags;
        int32_t valuation;
        int32_t bid;
        bool swap;
        // Anything but 0 marks a renewed bid. The 900,000 refused here brings a counter-offer when
        // made for the first time, as the next test shows.
        uint8_t resubmission;
        const char *answer;
    } cases[] = {
        {"95% of the valuation", 2, 0, 1000000, 950000, false, 0, "accept"},
        {"just below 95%, a first-team player", 2, 0, 1000000, 949999, false, 0, "counter"},
        {"a backup player, under half and far short", 4, 0, 1000000, 499999, false, 0, "reject"},
        {"a backup player, half", 4, 0, 1000000, 500000, false, 0, "counter"},
        {"a backup player, only 100,000 short", 4, 0, 150000, 50000, false, 0, "counter"},
        {"a backup player, 100,001 short", 4, 0, 150000, 49999, false, 0, "reject"},
        {"a listed key player", 1, transfer_status_flags::listed, 1000000, 600000, false, 0, "counter"},
        {"an unlisted key player", 1, 0, 1000000, 600000, false, 0, "reject"},
        {"a renewed bid", 2, 0, 1000000, 900000, false, 1, "reject"},
        {"a league swap below 95%", 2, 0, 1000000, 900000, true, 0, "reject"},
        {"a league swap at 95%", 2, 0, 1000000, 950000, true, 0, "accept"},
    };
    for (const auto &c : cases) {
        market.answers.clear();
        // A new player for each case, so that earlier offers for the same man can't influence the
        // answer.
        VALUED_PLAYER *player = add_player(c.status, c.flags);
        player->valuation = c.valuation;
        TRANSFER_OFFER *offer = c.swap ? static_cast<TRANSFER_OFFER *>(offer_for<LEAGUE_SWAP_OFFER>(player, c.bid))
                                       : offer_for<TRANSFER_OFFER>(player, c.bid);
        offer->set_resubmission(c.resubmission);
        EXPECT_TRUE(market.computer_decide_offer(offer, false)) << c.what;
        EXPECT_EQ(market.answer_to(offer), c.answer) << c.what;
    }

    // Talks that changed an offer never accept it nor counter it.
    VALUED_PLAYER *player = add_player(2);
    // The last case above left an "accept" behind, which would spoil the check for no answer.
    market.answers.clear();
    // At 99% this bid would be accepted and the 900,000 below countered if the second argument
    // were false; passing true is what holds both back.
    market.computer_decide_offer(offer_for<TRANSFER_OFFER>(player, 990000), true);
    TRANSFER_OFFER *short_bid = offer_for<TRANSFER_OFFER>(player, 900000);
    market.computer_decide_offer(short_bid, true);
    EXPECT_TRUE(market.answers.empty());
    EXPECT_EQ(market.answer_to(short_bid), "");
}

// A refused bid says why the club holds on to him: the reasons its valuation weighed,
// while the answer itself stands on the plain valuation.
TEST_F(ComputerAnswers, ARefusedBidNamesTheValuationsReasons)
{
    const struct
    {
        int8_t status;
        int32_t bid;
        uint16_t reasons;
        const char *answer;
        // The expected reason is the valuation's whole word passed on unchanged: 0x0200 and 0x0800
        // arrive together as 0x0A00. Since 0 is a valid reason, a refusal without any, -1 stands
        // for no refusal at all.
        int16_t reason;
    } cases[] = {
        {1, 600000, 0x0200 | 0x0800, "reject", 0x0A00},
        {4, 400000, 0x2000, "reject", 0x2000},
        {4, 400000, 0, "reject", 0},
        // Far above what the valuation with its reasons says, and still a counter-offer.
        {2, 900000, 0x0400, "counter", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reasons);
        market.answers.clear();
        market.reasons.clear();
        VALUED_PLAYER *player = add_player(c.status);
        player->reason_word = c.reasons;
        TRANSFER_OFFER *offer = offer_for<TRANSFER_OFFER>(player, c.bid);
        market.computer_decide_offer(offer, false);
        EXPECT_EQ(market.answer_to(offer), c.answer);
        if (c.reason >= 0)
            EXPECT_EQ(market.reasons, std::vector<int16_t>{c.reason});
        else
            EXPECT_TRUE(market.reasons.empty());
    }
}

TEST_F(ComputerAnswers, AnEnquiryIsAnsweredWithTheAskingPrice)
{
    const struct
    {
        int8_t status;
        uint8_t flags;
        // Worked from the valuation of 1,000,000: 110% for a player listed by the club or at his
        // own request, 125% for an unlisted one. -1 stands for a refusal, as for the unlisted key
        // player.
        int32_t asking;
    } cases[] = {
        {2, transfer_status_flags::listed, 1100000},
        {2, transfer_status_flags::listed_by_request, 1100000},
        {2, 0, 1250000},
        {1, 0, -1},
    };
    for (const auto &c : cases) {
        market.answers.clear();
        VALUED_PLAYER *player = add_player(c.status, c.flags);
        ENQUIRY_OFFER *enquiry = offer_for<ENQUIRY_OFFER>(player, 0);
        // Set so that the check on the answer's job below can tell that it was carried over from
        // the enquiry.
        enquiry->set_job(1);
        market.computer_decide_offer(enquiry, false);
        if (c.asking < 0) {
            EXPECT_EQ(market.answer_to(enquiry), "reject");
            continue;
        }
        // The asking price comes back as an offer of its own, filed in the enquiry's counter slot.
        // It is a full transfer offer naming the same player and buying team, so the buyer can go
        // on from it as from a bid.
        const TRANSFER_OFFER *answer = market.get_negotiation_offer(enquiry->get_counter_slot());
        ASSERT_NE(answer, nullptr) << c.flags;
        EXPECT_EQ(answer->get_kind(), offer_kinds::full_transfer);
        EXPECT_EQ(answer->get_fee(), c.asking) << c.flags;
        EXPECT_EQ(answer->get_approach(), 2);
        EXPECT_EQ(answer->get_job(), 1);
        EXPECT_EQ(answer->get_person(), player);
        EXPECT_EQ(answer->get_buying_team(), world.teams[1]);
    }
}

TEST_F(ComputerAnswers, ALoanIsRefusedAtOnceByAnUnwillingBorrowerOrLender)
{
    // Both leagues alike, and no judge: the comparison of the clubs costs next to nothing.
    COMP league;
    league.set_reputation_level(0);
    world.teams[0]->set_division(&league);
    world.teams[1]->set_division(&league);
    // Both sides must be willing. The borrower's shortlist entry must want the player: 2 will do,
    // 5 and 7 won't. The lender lets a first-team man go if he is listed, for loan or for sale,
    // and a spare man (7) even unlisted. The not-for-loan flag overrides the loan listing,
    // although the last case would otherwise suit both.
    const struct
    {
        const char *what;
        uint8_t flags;
        int8_t lender_status;
        int entry_status; // 0 no entry
        int8_t share;
        bool suits;
    } cases[] = {
        {"listed for loan, wanted", transfer_status_flags::available_for_loan, 2, 2, 50, true},
        {"listed for loan, a borrower's hot prospect", transfer_status_flags::available_for_loan, 2, 5, 50, false},
        {"listed for loan, not needed by the borrower", transfer_status_flags::available_for_loan, 7, 7, 50, false},
        {"unlisted, the lender's spare man, wanted", 0, 7, 2, 100, true},
        {"unlisted, the lender's first-team man", 0, 2, 2, 100, false},
        {"unlisted, the lender's key player", 0, 1, 2, 100, false},
        {"listed, the lender's first-team man", transfer_status_flags::listed, 2, 2, 100, true},
        {"not for loan", transfer_status_flags::not_for_loan | transfer_status_flags::available_for_loan, 7, 2,
         100, false},
    };
    for (const auto &c : cases) {
        VALUED_PLAYER *player = add_player(c.lender_status, c.flags);
        SHORTLIST_ENTRY entry;
        entry.squad_status = uint8_t(c.entry_status);
        // The borrower comes first and the lender second; add_player puts the player in the
        // lender's club.
        EXPECT_EQ(market.computer_rate_loan(world.teams[1], world.teams[0], player,
                                            c.entry_status ? &entry : nullptr, c.share),
                  c.suits)
            << c.what;
    }
    // Without a league for either club no loan suits.
    world.teams[1]->set_division(nullptr);
    // A wanted entry and a spare man listed for loan leave neither side a reason to refuse, so the
    // missing league decides the result.
    SHORTLIST_ENTRY entry;
    entry.squad_status = 2;
    EXPECT_FALSE(market.computer_rate_loan(world.teams[1], world.teams[0],
                                           add_player(7, transfer_status_flags::available_for_loan), &entry, 50));
    // The league is a local variable while the world belongs to the fixture and lives longer, so
    // no team may still point to it when the test ends.
    world.teams[0]->set_division(nullptr);

    // A loan evaluation of another kind is reported and rejected.
    market.answers.clear();
    TRANSFER_OFFER *bid = offer_for<TRANSFER_OFFER>(add_player(2), 1000);
    // Called directly with an ordinary bid, to reach the evaluation's own check of the offer's
    // kind.
    market.computer_evaluate_loan_offer(PERSON::as_actual_player(bid->get_person()), bid);
    EXPECT_EQ(count_captured_reports("TRANSFER_MANAGER::computer_evaluate_loan_offer - offer not a loan"), 1);
    EXPECT_EQ(market.answers, std::vector<std::string>{"reject"});
}

TEST_F(ComputerAnswers, OnlyAClubInDifficultyLetsABetterOneTrialItsPlayer)
{
    // The first case sits exactly on every limit: a negative financial state, a holder's
    // reputation of at most 4,000, a buyer's of at least 7,000 and a player's value of at least
    // 100,000. Each refusal then breaks a single condition, by one point where it is a number.
    const struct
    {
        const char *what;
        int8_t state;
        int16_t holder_reputation;
        int16_t buyer_reputation;
        int32_t value;
        bool marked;
        const char *answer;
    } cases[] = {
        {"in difficulty, a big buyer", -1, 4000, 7000, 100000, true, "accept"},
        {"in debt", -2, 3000, 9000, 500000, true, "accept"},
        {"sound finances", 0, 4000, 7000, 100000, true, "reject"},
        {"a holder too well known", -1, 4001, 7000, 100000, true, "reject"},
        {"a buyer too little known", -1, 4000, 6999, 100000, true, "reject"},
        {"a player worth too little", -1, 4000, 7000, 99999, true, "reject"},
        {"a value that does not count", -1, 4000, 7000, 100000, false, "reject"},
    };
    for (const auto &c : cases) {
        market.answers.clear();
        world.clubs[0]->set_finance(new FIXED_FINANCE(c.state));
        world.teams[0]->set_reputation(c.holder_reputation);
        world.teams[1]->set_reputation(c.buyer_reputation);
        VALUED_PLAYER *player = add_player(4);
        // This is the player's own value, apart from the transfer valuation, which stays at
        // 1,000,000 in every case and so can't explain the different answers.
        player->set_value(c.value);
        player->value_marker = c.marked;
        market.computer_decide_offer(offer_for<TRIAL_OFFER>(player, 0), false);
        EXPECT_EQ(market.answers, std::vector<std::string>{c.answer}) << c.what;
    }
}

TEST_F(ComputerAnswers, APlayerWithAMoveAgreedOrCoOwnershipIsNotForSale)
{
    // Five times the valuation, so the refusal can't be a matter of money.
    market.computer_decide_offer(offer_for<COOWN_OFFER>(add_player(2), 5000000), false);
    EXPECT_EQ(market.answers, std::vector<std::string>{"reject"});

    VALUED_PLAYER *player = add_player(2);
    // The small fee doesn't matter; the state is set by hand to give the player a move already
    // agreed for a date with team 1.
    offer_for<TRANSFER_OFFER>(player, 100)->set_state(offer_states::agreed_for_date);
    // A third club's bid, handed straight to the decision without being registered, so the agreed
    // move is the player's one offer on the market's books.
    TRANSFER_OFFER rich_bid;
    rich_bid.set_person(player);
    rich_bid.set_buying_team(world.teams[2]);
    rich_bid.set_fee(5000000);
    market.answers.clear();
    market.computer_decide_offer(&rich_bid, false);
    EXPECT_EQ(market.answers, std::vector<std::string>{"reject"});
}
