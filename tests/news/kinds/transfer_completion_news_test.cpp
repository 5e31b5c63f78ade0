// The last steps of a deal and what holds it up: the confirmation question with its copies,
// answers and rechecks, the completed and future moves, the work permit decision, draft day
// and the delay question.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "news_answer.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_finance.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "foundation/cash.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_question_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A market that records what the news asks of it.
class RECORDING_MARKET : public TRANSFER_MANAGER
{
public:
    // The overrides only note a word and leave the offer as it is, so a test can go through
    // several answers on one offer and set its state itself.
    void confirm_offer(TRANSFER_OFFER *offer, TEAM_BASE *team) override { calls.push_back("confirm"); }
    void reject_offer(TRANSFER_OFFER *offer, int16_t reason) override { calls.push_back("reject"); }
    void send_offer_rejected_news(TRANSFER_OFFER *offer, uint8_t reason, bool with_news) override
    {
        // Withdrawing has a word of its own, different from "reject", because the two endings of a
        // deal go through different calls depending on the side that answers.
        calls.push_back("withdraw");
    }
    void cancel_offer(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t reason,
                      const SQUAD_SELECTION_RULE *rule) override
    {
        // The reason goes into the note, so that comparing the calls also checks which reason
        // reached the market.
        calls.push_back("cancel " + std::to_string(reason));
    }
    bool apply_for_work_permit(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer, uint8_t test) override
    {
        // The same call serves a first application and an appeal, and the last argument tells them
        // apart: 1 is an appeal.
        calls.push_back(test == 1 ? "appeal" : "apply");
        return true;
    }
    void accept_work_permit_refusal(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer,
                                    CONTRACT_OFFER *contract_offer) override
    {
        calls.push_back("drop out");
    }
    bool check_deal_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &reason,
                            SQUAD_SELECTION_RULE &rule) override
    {
        // Blocks the deal whenever the test has set a reason other than 0, and leaves the rule
        // untouched. The question itself is not noted among the calls, which is why the test of an
        // expired confirmation can expect exactly one call.
        reason = blocked_reason;
        return blocked_reason != 0;
    }

    std::vector<std::string> calls;
    int16_t blocked_reason = 0;
};

// The world is shared by the tests of the suite, so a test that changes a club, a nation or a
// player in it has to undo that before it ends.
class TransferCompletionNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }
    // Formats expected amounts with the game's own cash class, so the texts match in whatever
    // currency is set at the time. The result is copied into a string before the local buffer
    // goes.
    static std::string cash(int32_t amount, const char *format = "long-roundlarge")
    {
        RAW_STRING shown;
        CASH(amount).get_text(shown, format);
        return shown.get_text();
    }

    // Ostvale (team 1) sign Kelbury's (team 0) Tomas Venner.
    static void fill(TRANSFER_OFFER_CONFIRMATION_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.confirming_team = world->teams[1];
        item.offer_kind = offer_kinds::full_transfer;
        // Number 0 and stamp 40 are the values the tests give to the offer they put in the market.
        // The number finds the offer, and the stamp shows whether it is still the same deal.
        item.offer_number = 0;
        item.offer_stamp = 40;
    }
    static void fill(TRANSFER_COMPLETED_NEWS &item)
    {
        item.player = world->persons[0];
        item.buying_team = world->teams[1];
        item.selling_team = world->teams[0];
        item.offer_kind = offer_kinds::approach;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferCompletionNews::world = nullptr;

} // namespace

// A second copy for the holding team needs both a club deal and a kind that calls for it. A direct
// approach has none, and neither has a first option, although it goes through the club.
TEST_F(TransferCompletionNews, AConfirmationGoesToTheHoldingTeamOnlyForAClubDeal)
{
    const struct
    {
        uint8_t kind;
        uint8_t approach;
        bool second_copy;
    } cases[] = {
        {offer_kinds::full_transfer, TRANSFER_OFFER::through_club, true},
        {offer_kinds::loan, TRANSFER_OFFER::through_club, true},
        {offer_kinds::approach, TRANSFER_OFFER::direct_approach, false},
        {offer_kinds::first_option, TRANSFER_OFFER::through_club, false},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(c.kind));
        offer->setup(world->persons[0], world->teams[1], 400000);
        // The approach must be in place before the item's set-up, which reads it from the offer.
        // These offers join no market, so the test owns them.
        offer->set_approach(c.approach);
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        ASSERT_TRUE(item.setup(offer.get()));
        EXPECT_EQ(item.confirming_team, world->teams[1]);
        EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
        EXPECT_EQ(item.has_holding_copy(), c.second_copy) << int(c.kind);
    }
}

// The first part covers the sentence about the deal, the second the reasons why it could not be
// confirmed, and the last what each answer adds below.
TEST_F(TransferCompletionNews, AConfirmationReadsItsDealAndItsAnswer)
{
    const std::string players = "2 players";
    const struct
    {
        const char *name;
        int32_t fee;
        int32_t value;
        uint8_t exchanges;
        uint8_t clauses;
        std::string body;
    } cases[] = {
        {"exchange, no fee", 0, 0, 2, 0,
         "The player exchange deal that will take Kelbury's Tomas Venner to Ostvale has been finalised."},
        {"fee and players", 300000, 300000, 2, 0,
         "The transfer deal worth " + cash(300000) + " plus " + players +
             " taking Kelbury's Tomas Venner to Ostvale can now be completed."},
        {"worth more, clauses", 300000, 500000, 0, 1,
         "The transfer of Kelbury's Tomas Venner to Ostvale for an initial " + cash(300000) +
             " can now be completed."},
        {"worth more", 300000, 500000, 1, 0,
         "The transfer deal worth " + cash(500000) +
             " plus a player that will see Kelbury's Tomas Venner move to Ostvale can now be completed."},
    };
    // The sentence depends on fee, value, players and clauses together. With no fee, 2 players
    // make it an exchange deal. A value of 500,000 above a fee of 300,000 shows the fee as "an
    // initial" sum when there are clauses, and the value itself when there are none. One player
    // reads as "a player", two as "2 players".
    for (const auto &c : cases) {
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        fill(item);
        item.fee = c.fee;
        item.value = c.value;
        item.exchange_count = c.exchanges;
        item.has_clauses = c.clauses;
        EXPECT_EQ(text(item, 0), "Venner set to sign for Ostvale") << c.name;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }

    // Could not be confirmed: the reason's sentence names the confirming team.
    TRANSFER_OFFER_CONFIRMATION_NEWS blocked;
    // Fee, value and players stay unset here, which gives the plain sentence that the transfer is
    // set to be completed.
    fill(blocked);
    blocked.set_status(TRANSFER_OFFER_CONFIRMATION_NEWS::not_confirmed);
    const std::string opening = "The transfer of Kelbury's Tomas Venner to Ostvale is set to be completed."
                                "\n\nThe transfer could not be confirmed. ";
    blocked.reason = TRANSFER_OFFER_CONFIRMATION_NEWS::cannot_afford;
    EXPECT_EQ(text(blocked, 1), opening + "Ostvale currently do not have the funds to complete the transfer.");
    // Reason 7 has no sentence of its own. The text then stops after the general statement,
    // trailing space included, and does not fail.
    blocked.reason = 7;
    EXPECT_EQ(text(blocked, 1), opening);
    blocked.reason = TRANSFER_OFFER_CONFIRMATION_NEWS::squad_rule;
    blocked.rule_kind = 0;
    blocked.rule_direction = SQUAD_SELECTION_RULE::at_most;
    blocked.rule_limit = 3;
    // The item keeps only the rule's kind, direction and limit. An equal rule is built here to get
    // its description, so the test checks that the item restores the rule correctly without
    // repeating the rule's wording.
    SQUAD_SELECTION_RULE rule;
    rule.direction = SQUAD_SELECTION_RULE::at_most;
    rule.limit = 3;
    RAW_STRING description;
    rule.get_description(description, world->teams[1], -1);
    EXPECT_EQ(text(blocked, 1), opening + plain(description));

    const struct
    {
        uint8_t status;
        std::string added;
    } answers[] = {
        {TRANSFER_OFFER_CONFIRMATION_NEWS::confirmed, "\n\nOstvale have confirmed the deal."},
        {TRANSFER_OFFER_CONFIRMATION_NEWS::rejected, "\n\nOstvale have cancelled the deal."},
        {TRANSFER_OFFER_CONFIRMATION_NEWS::delay_asked, "\n\nOstvale have asked to delay the transfer for a week."},
        {TRANSFER_OFFER_CONFIRMATION_NEWS::confirmed_by_receivers,
         "\n\nOstvale have confirmed the deal.\n\n(Due to the club's poor financial state, all offers are being "
         "negotiated by their receivers)"},
    };
    // An answer adds its paragraph to the unchanged sentence about the deal. The receivers' status
    // adds two: the ordinary confirmation and the note about the club's finances.
    for (const auto &a : answers) {
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        fill(item);
        item.set_status(a.status);
        EXPECT_EQ(text(item, 1), "The transfer of Kelbury's Tomas Venner to Ostvale is set to be completed." + a.added);
    }
}

// Covers the life of a confirmation in turn: rechecks while it waits, answers by edit session, a
// squad rule carried in the payload, the expiry of its time, and receivers who answer for the
// club.
TEST_F(TransferCompletionNews, AConfirmationFollowsItsOfferAndActsOnlyWhileItWaits)
{
    // The items are never handed this market. It only has to exist while they are rechecked or
    // answered, and its notes show what reached it.
    RECORDING_MARKET market;
    TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
    market.get_offers().add(offer);
    offer->set_offer_id(0);
    offer->set_serial(40);
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    const std::unique_ptr<PERSON> owned_human(human);
    // The manager belongs to team 1, the buying side. A recheck compares that with the item's
    // confirming team, which is why the copy made for team 0 closes in the last case.
    human->set_club_team(world->teams[1]);

    const struct
    {
        const char *name;
        int32_t stamp;
        uint8_t state;
        TEAM_BASE *confirming;
        uint8_t status;
    } cases[] = {
        {"changed", 39, offer_states::awaiting_confirmation, world->teams[1], 2},
        {"waiting for both", 40, offer_states::awaiting_confirmation, world->teams[1], 254},
        {"holder confirmed, buyer's copy", 40, offer_states::confirmed_by_holder, world->teams[1], 254},
        // The offering team has confirmed already: its copy closes.
        {"buyer confirmed, buyer's copy", 40, offer_states::confirmed_by_buyer, world->teams[1], 255},
        {"someone else's club", 40, offer_states::awaiting_confirmation, world->teams[0], 255},
    };
    // Three outcomes are possible: 2 when the offer's stamp of 40 no longer matches the item's 39,
    // 254 while an answer is still wanted, and 255 when the copy closes.
    for (const auto &c : cases) {
        offer->set_state(c.state);
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        fill(item);
        item.offer_stamp = c.stamp;
        item.confirming_team = c.confirming;
        item.set_status(NEWS_ITEM::needs_response);
        item.recheck(human);
        EXPECT_EQ(item.status(), c.status) << c.name;
    }
    // A recheck may change the item's status but must not act on the deal, whatever it finds.
    EXPECT_TRUE(market.calls.empty());

    // Answers reach the market only while the offer keeps the stamp and waits.
    const struct
    {
        const char *name;
        int32_t stamp;
        uint8_t state;
        uint8_t answer;
        std::vector<std::string> calls;
    } answers[] = {
        {"confirmed", 40, offer_states::awaiting_confirmation, 4, {"confirm"}},
        {"withdrawn", 40, offer_states::confirmed_by_holder, 3, {"withdraw"}},
        {"rejected", 40, offer_states::confirmed_by_buyer, 5, {"reject"}},
        {"not confirmed", 40, offer_states::awaiting_confirmation, 12, {"cancel 3"}},
        {"replayed after the offer changed", 39, offer_states::awaiting_confirmation, 4, {}},
        {"late, deal done", 40, offer_states::confirmed, 4, {}},
    };
    // Each answer comes as his session, applied to the item in his inbox as the queue
    // applies it.
    for (const auto &a : answers) {
        market.calls.clear();
        offer->set_state(a.state);
        // The inbox takes ownership and gives back a plain pointer. The session carries only the
        // item's serial id and type, so the item must lie in its owner's inbox for the answer to
        // find it.
        auto *item = file_in_inbox(*human, std::make_unique<TRANSFER_OFFER_CONFIRMATION_NEWS>());
        fill(*item);
        item->offer_stamp = a.stamp;
        NEWS_EDIT_SESSION session(item->get_serial_id(), item->type_id(), a.answer);
        session.owner = human;
        ASSERT_TRUE(TRANSFER_OFFER_CONFIRMATION_NEWS::write_answer(
            session.payload, TRANSFER_OFFER_CONFIRMATION_NEWS::cannot_afford, nullptr));
        // A session is applied in two passes. The first, with false, must leave the market alone,
        // and only the second, with true, may act on the deal. Checking the calls between the two
        // catches an answer that would otherwise act twice.
        ASSERT_TRUE(session.apply(false));
        EXPECT_TRUE(market.calls.empty()) << a.name;
        ASSERT_TRUE(session.apply(true));
        // The item takes the answer as its status even when the offer has changed or the deal is
        // done. Only the call to the market is held back in those cases.
        EXPECT_EQ(item->status(), a.answer) << a.name;
        EXPECT_EQ(market.calls, a.calls) << a.name;
    }
    // A squad rule given with the answer is kept for the texts, read from the payload's
    // start on either pass; an empty payload gives no reason.
    offer->set_state(offer_states::awaiting_confirmation);
    // Here the item is handed to both passes directly, without an inbox. Reading the payload twice
    // would fail on the second pass if it went on from where the first one stopped.
    for (const bool with_rule : {true, false}) {
        market.calls.clear();
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        fill(item);
        item.offer_stamp = 40;
        NEWS_EDIT_SESSION session(item.get_serial_id(), item.type_id(), 12);
        SQUAD_SELECTION_RULE rule;
        rule.kind = 2;
        rule.direction = SQUAD_SELECTION_RULE::at_most;
        rule.limit = 5;
        if (with_rule) {
            ASSERT_TRUE(TRANSFER_OFFER_CONFIRMATION_NEWS::write_answer(
                session.payload, TRANSFER_OFFER_CONFIRMATION_NEWS::squad_rule, &rule));
        }
        item.process_edit_session(session, false);
        item.process_edit_session(session, true);
        EXPECT_EQ(item.reason, with_rule ? TRANSFER_OFFER_CONFIRMATION_NEWS::squad_rule : 0);
        EXPECT_EQ(item.rule_kind, with_rule ? 2 : 0);
        // The direction "at most" is stored as -1. With an empty payload all rule fields remain 0,
        // and the cancellation goes out with reason 0 instead of 41.
        EXPECT_EQ(item.rule_direction, with_rule ? -1 : 0);
        EXPECT_EQ(item.rule_limit, with_rule ? 5 : 0);
        EXPECT_EQ(market.calls, std::vector<std::string>{with_rule ? "cancel 41" : "cancel 0"});
    }

    // The time runs out: the computer confirms, or cancels when the deal is blocked.
    offer->set_state(offer_states::awaiting_confirmation);
    // Handling an expired item stands for an answer: with no block it becomes 4, a confirmation,
    // and with reason 3 it becomes 12, a cancellation that keeps the reason. Either way the market
    // hears of it once.
    for (const int16_t blocked : {int16_t(0), int16_t(3)}) {
        market.calls.clear();
        market.blocked_reason = blocked;
        TRANSFER_OFFER_CONFIRMATION_NEWS item;
        fill(item);
        EXPECT_TRUE(item.mark_handled(human));
        EXPECT_EQ(item.status(), blocked ? 12 : 4);
        EXPECT_EQ(item.reason, blocked);
        EXPECT_EQ(market.calls.size(), 1u);
    }

    // Receivers answer at once, and the item says so.
    market.blocked_reason = 0;
    // The block left over from the loop has just been cleared, so nothing but the receivership can
    // decide the outcome. Here a recheck is enough to answer the question, without a session.
    CLUB_FINANCE *finance = new CLUB_FINANCE;
    finance->receivership = 1;
    world->clubs[1]->set_finance(finance);
    TRANSFER_OFFER_CONFIRMATION_NEWS receivers;
    fill(receivers);
    receivers.set_status(NEWS_ITEM::needs_response);
    receivers.recheck(human);
    EXPECT_EQ(receivers.status(), TRANSFER_OFFER_CONFIRMATION_NEWS::confirmed_by_receivers);
    // The club belongs to the shared world, so its finances are taken away again. Otherwise later
    // confirmations for this club would also be answered by receivers.
    world->clubs[1]->set_finance(nullptr);
}

// The wording depends on the kind of deal, the term, the fee, the contract stage and the item's
// serial id. The serial id chooses between equal phrasings: 7 gives "have completed the signing
// of", while 8 and 2 give "have signed".
TEST_F(TransferCompletionNews, ACompletedMoveReadsByKindTermAndContract)
{
    const struct
    {
        const char *name;
        uint8_t kind;
        int16_t term;
        int32_t fee;
        uint8_t stage;
        int32_t serial;
        const char *headline;
        std::string body;
    } cases[] = {
        {"loan of 4 months", offer_kinds::loan, 8, 0, 0, 0, "Ostvale loan Venner",
         "Kelbury's Tomas Venner has joined Ostvale on loan for 4 months."},
        {"loan of a month", offer_kinds::loan, 1, 0, 0, 0, "Ostvale loan Venner",
         "Kelbury's Tomas Venner has joined Ostvale on loan for a month."},
        {"loan to the end of the season", offer_kinds::loan, 4096, 0, 0, 0, "Ostvale loan Venner",
         "Kelbury's Tomas Venner has joined Ostvale on loan until the end of the season."},
        {"trial of 3 weeks", offer_kinds::trial, 3, 0, 0, 0, "Venner on trial with Ostvale",
         "Ostvale have taken Kelbury's Tomas Venner on trial for 3 weeks."},
        {"a year left, N 1", offer_kinds::approach, 0, 900000, 2, 7, "Ostvale sign Venner",
         "Ostvale have completed the signing of Kelbury's player Tomas Venner for a fee of " +
             cash(900000, "roundlarge-long") +
             ".\n\nKelbury decided to cash in on Venner due to the player having just over a year left on his "
             "contract."},
        {"last year, N 2", offer_kinds::approach, 0, 900000, 1, 8, "Ostvale sign Venner",
         "Ostvale have signed Tomas Venner from Kelbury for " + cash(900000, "roundlarge-long") +
             ".\n\nKelbury decided to cash in on Venner due to the player being in the last year of his "
             "contract."},
        {"free, N 2", offer_kinds::approach, 0, 0, 0, 2, "Ostvale sign Venner",
         "Ostvale have signed Tomas Venner from Kelbury on a free transfer."},
    };
    // A loan's term is not a count of months: 8 reads as 4 months, 1 as a month, and 4096 as the
    // end of the season. A trial's term is the number of weeks, so 3 reads as 3 weeks. Contract
    // stage 2 means just over a year left, 1 the last year, and 0 adds no paragraph.
    for (const auto &c : cases) {
        TRANSFER_COMPLETED_NEWS item;
        fill(item);
        item.offer_kind = c.kind;
        item.term = c.term;
        item.fee = c.fee;
        item.contract_stage = c.stage;
        item.set_serial_id(c.serial);
        EXPECT_EQ(text(item, 0), c.headline) << c.name;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }

    // The first option's own price fills its amount.
    TRANSFER_COMPLETED_NEWS option;
    // A fee is set as well, to show that a first option ignores it: the sentence gives the 150,000
    // from the extra amount, not the 2,000,000.
    fill(option);
    option.offer_kind = offer_kinds::first_option;
    option.fee = 2000000;
    option.extra = 150000;
    EXPECT_EQ(text(option, 1), "Ostvale have bought a first option for Kelbury's Tomas Venner for " +
                                   cash(150000) + ".");

    // An add-on that rounds to the shown fee adds nothing; a larger one adds its sentence.
    // Amounts are compared as pounds show them.
    ASSERT_TRUE(CASH::set_currency(0));
    TRANSFER_COMPLETED_NEWS add_on;
    fill(add_on);
    add_on.set_serial_id(2);
    add_on.fee = 1000000;
    // The add-on counts on top of the fee. A total of 1,000,001 is shown just like 1,000,000, so
    // the sentence about an increase is left out. With 500,000 the total of 1,500,000 differs and
    // is named.
    add_on.add_on = 1;
    const std::string signed_for =
        "Ostvale have signed Tomas Venner from Kelbury for " + cash(1000000, "roundlarge-long") + ".";
    EXPECT_EQ(text(add_on, 1), signed_for);
    add_on.add_on = 500000;
    EXPECT_EQ(text(add_on, 1), signed_for + "\n\nThe fee may be increased to " +
                                   cash(1500000, "roundlarge-long") + " depending on appearances.");
    // The currency is a global setting, so it goes back before other tests format their amounts.
    CASH::reset_currency();
    // The recipients follow from the kind of offer alone here: changing it to a draft takes the
    // value from 15 down to 1.
    EXPECT_EQ(add_on.transfer_recipients(), 15);
    add_on.offer_kind = offer_kinds::draft;
    EXPECT_EQ(add_on.transfer_recipients(), 1);
}

TEST_F(TransferCompletionNews, ACompletedMoveReadsOlderNewsFiles)
{
    TRANSFER_COMPLETED_NEWS item;
    fill(item);
    item.fee = 900000;
    // Both later fields get values other than 0. An old stream that yields 0 for them then proves
    // that the field was not read, not that it happened to be 0.
    item.draft_allocations = 2;
    item.contract_stage = 2;
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // Version 11 lacks the contract stage; version 1 the draft allocations too.
    const struct
    {
        uint16_t version;
        size_t missing;
        uint8_t allocations;
    } cases[] = {{11, 1, 2}, {1, 2, 0}};
    // The two fields are the last in the stream and take one byte each, the contract stage at the
    // very end. Cutting 1 byte removes the stage, cutting 2 the draft allocations as well.
    for (const auto &c : cases) {
        std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.end() - c.missing);
        BYTE_STREAM in(1, bytes);
        TRANSFER_COMPLETED_NEWS old;
        news_stream_version = c.version;
        EXPECT_TRUE(old.read(in)) << c.version;
        // Put back before the next round and before other tests, since the version is a global
        // shared by all news reading.
        news_stream_version = current_news_stream_version;
        EXPECT_TRUE(in.at_end()) << c.version;
        EXPECT_EQ(old.draft_allocations, c.allocations) << c.version;
        EXPECT_EQ(old.contract_stage, 0) << c.version;
        EXPECT_EQ(old.fee, 900000);
    }
}

TEST_F(TransferCompletionNews, AFutureMoveNamesItsWorthAndDate)
{
    // The date is written out by the date class itself, so the expected sentence holds whatever
    // the long format looks like.
    const QV_SHORT_DATE day(180, 2004);
    RAW_STRING day_text;
    day.get_text(day_text, "long");
    const std::string goes_through = "\n\nThe transfer will go through on " + std::string(day_text.get_text()) + ".";
    FUTURE_TRANSFER_NEWS worth;
    worth.player = world->persons[0];
    worth.buying_team = world->teams[1];
    worth.selling_team = world->teams[0];
    worth.fee = 300000;
    // The value of 450,000 is above the fee of 300,000, and it is the value that the sentence
    // names.
    worth.value = 450000;
    worth.transfer_date = day;
    EXPECT_EQ(text(worth, 0), "Ostvale to sign Venner");
    EXPECT_EQ(text(worth, 1), "The transfer of Tomas Venner to Ostvale from Kelbury in a deal worth " +
                                  cash(450000) + " has been agreed." + goes_through);
    // Neither a fee nor a selling team is set. The sentence drops both "from" and the worth, and
    // must not stumble over the null team.
    FUTURE_TRANSFER_NEWS free_move;
    free_move.player = world->persons[0];
    free_move.buying_team = world->teams[1];
    free_move.transfer_date = day;
    EXPECT_EQ(text(free_move, 1), "The transfer of Tomas Venner to Ostvale has been agreed." + goes_through);
}

// Goes from a granted permit to a refused appeal, then to a refused application that still asks a
// question, and last to a renewal, which asks none.
TEST_F(TransferCompletionNews, AWorkPermitDecisionAndItsAppeal)
{
    WORK_PERMIT_DECISION_NEWS granted;
    granted.player = world->persons[0];
    granted.buying_team = world->teams[1];
    granted.permit_flags = WORK_PERMIT_DECISION_NEWS::granted;
    EXPECT_EQ(text(granted, 0), "Venner's work permit application");
    EXPECT_EQ(text(granted, 1), "Tomas Venner has been granted a conditional Ostmarker work permit for his move "
                                "to Ostvale.");
    const int32_t old_id = world->nations[1]->get_unique_id();
    // The adjective depends on the nation's unique id: with 785 it reads "British" instead of the
    // nation's own adjective. The nation belongs to the shared world, so its id is restored below;
    // a failed EXPECT does not leave the test early, so that line is still reached.
    world->nations[1]->set_unique_id(785);
    EXPECT_EQ(text(granted, 1),
              "Tomas Venner has been granted a conditional British work permit for his move to Ostvale.");
    world->nations[1]->set_unique_id(old_id);

    // The appeal turned down reads so even when the flags still hold the appeal stage.
    WORK_PERMIT_DECISION_NEWS appeal;
    appeal.player = world->persons[0];
    appeal.buying_team = world->teams[1];
    appeal.permit_flags = WORK_PERMIT_DECISION_NEWS::appeal_stage;
    appeal.stage = WORK_PERMIT_DECISION_NEWS::appeal_stage;
    EXPECT_EQ(text(appeal, 1), "Tomas Venner's proposed move to Ostvale has been cancelled after the appeal for a "
                               "work permit was turned down.");

    // A refused application with the appeal open asks; the time runs out by the
    // manager's presence.
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    const std::unique_ptr<PERSON> owned_human(human);
    const std::string on_hold = "Tomas Venner's move to Ostvale has been put on hold after his initial application "
                                "for a work permit was turned down.";
    // A present manager who lets the time run out is taken to accept the refusal, status 8. For an
    // absent one the club appeals by itself, status 9, and the text gains a sentence saying so.
    for (const bool active : {true, false}) {
        human->client_id = active ? 1 : HUMAN_NON_PLAYER::absent_client;
        WORK_PERMIT_DECISION_NEWS item;
        item.setup(world->persons[0], world->teams[1], WORK_PERMIT_DECISION_NEWS::appeal_stage,
                   WORK_PERMIT_DECISION_NEWS::application, false);
        EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
        EXPECT_TRUE(item.mark_handled(human));
        EXPECT_EQ(item.status(), active ? 8 : 9);
        EXPECT_EQ(text(item, 1), active ? on_hold : on_hold + "\n\nOstvale have appealed against the decision.");
    }
    WORK_PERMIT_DECISION_NEWS renewal;
    // The last argument marks a renewed contract. The item then only informs, with no response
    // wanted, and speaks of the contract instead of a move.
    renewal.setup(world->persons[0], world->teams[0], 0, 0, true);
    EXPECT_EQ(renewal.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(text(renewal, 1), "Tomas Venner has been denied a work permit for a renewed contract with Kelbury.");
}

// The answer is optional here, unlike a confirmation. The superdraft has its own name in the texts
// and the warning about passing, which another kind of draft leaves out.
TEST_F(TransferCompletionNews, ADraftDayCountsItsRounds)
{
    TRANSFER_DRAFT_DAY_NEWS item;
    item.setup(world->teams[0], world->comp, 40, TRANSFER_DRAFT_DAY_NEWS::superdraft, 3);
    EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(text(item, 0), "Premier League Superdraft");
    EXPECT_EQ(text(item, 1), "The Vellarian Premier League Superdraft takes place today. The draft consists of 3 "
                             "rounds with 40 players available for selection.\n\nIf a team passes, it may no "
                             "longer participate in the rest of the Draft.");
    // Only the fields are changed, not the set-up. One round reads in the singular, and draft kind
    // 7, which is not the superdraft, gives the plain draft wording.
    item.rounds = 1;
    item.draft_kind = 7;
    EXPECT_EQ(text(item, 0), "Premier League Draft");
    EXPECT_EQ(text(item, 1), "The Vellarian Premier League draft takes place today. The draft consists of 1 round "
                             "with 40 players available for selection.");
    // Without the manager's draft list or a draft under way the item closes.
    item.recheck(nullptr);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
}

// First comes a delay that asks nothing, then a question that waits, closes when its offer
// changes, and is refused from either side, and finally one whose time runs out.
TEST_F(TransferCompletionNews, ADelayAsksOnlyWhileItsOfferStandsStill)
{
    RECORDING_MARKET market;
    TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
    market.get_offers().add(offer);
    offer->setup(world->persons[0], world->teams[1], 400000);
    offer->set_offer_id(0);
    offer->set_serial(40);
    offer->set_state(offer_states::delayed_by_buyer);

    // The offering side's delay with nobody holding the player asks nothing.
    const std::unique_ptr<PERSON> free_agent(create_person(person_kinds::actual_player));
    // This offer is kept out of the market and its player has no club. The set-up therefore finds
    // no holding team, and with nobody to ask the item becomes a plain report.
    std::unique_ptr<TRANSFER_OFFER> unheld(create_transfer_offer(offer_kinds::full_transfer));
    unheld->setup(free_agent.get(), world->teams[1], 0);
    unheld->set_state(offer_states::delayed_by_buyer);
    TRANSFER_DELAYED_NEWS alone;
    ASSERT_TRUE(alone.setup(unheld.get(), 0));
    EXPECT_EQ(alone.holding_team, nullptr);
    EXPECT_EQ(alone.status(), NEWS_ITEM::no_response);
    // The player made above has been given no name, so one from the world takes his place for the
    // texts. The holding team stays null.
    alone.player = world->persons[0];
    EXPECT_EQ(text(alone, 0), "Venner transfer delayed");
    EXPECT_EQ(text(alone, 1), "Ostvale have delayed Tomas Venner's transfer for a week.");

    HUMAN_NON_PLAYER answering;
    // The reference points into the manager's inbox, so it is good only while he and the item
    // there exist. The same item is used for the rest of the test.
    TRANSFER_DELAYED_NEWS &asked = *file_in_inbox(answering, std::make_unique<TRANSFER_DELAYED_NEWS>());
    asked.player = world->persons[0];
    asked.offering_team = world->teams[1];
    asked.holding_team = world->teams[0];
    asked.offer_state = TRANSFER_DELAYED_NEWS::asked_by_buyer;
    asked.offer_number = 0;
    asked.offer_stamp = 40;
    asked.reason = TRANSFER_DELAYED_NEWS::cannot_afford;
    asked.set_status(NEWS_ITEM::needs_response);
    EXPECT_EQ(asked.transfer_recipients(), 2);
    EXPECT_EQ(text(asked, 1), "Ostvale would like to delay Tomas Venner's transfer from Kelbury by a week as they "
                              "currently cannot afford the transfer fee.");
    // No manager is needed for this recheck: the offer's number, stamp and state decide whether
    // the question still stands.
    asked.recheck(nullptr);
    EXPECT_EQ(asked.status(), NEWS_ITEM::needs_response);

    // The offer's stamp changes: the question closes, and a refusal arriving afterwards
    // changes nothing in the market.
    offer->set_serial(41);
    asked.recheck(nullptr);
    EXPECT_EQ(asked.status(), NEWS_ITEM::no_response);
    // The late refusal is still recorded, as the text checked below shows, but the stamp of 41 no
    // longer matches the item's 40 and so the market hears nothing.
    answer_in_inbox(answering, asked, TRANSFER_DELAYED_NEWS::refused);
    EXPECT_TRUE(market.calls.empty());
    EXPECT_EQ(text(asked, 1), "Ostvale would like to delay Tomas Venner's transfer from Kelbury by a week as they "
                              "currently cannot afford the transfer fee.\n\nKelbury have cancelled the transfer.");

    // While it stands, a refusal ends the deal by the side that answers.
    offer->set_serial(40);
    // With the stamp back at 40 the same refusal takes effect. The buyer asked for the delay, so
    // the holding team answers, and its refusal rejects the offer.
    answer_in_inbox(answering, asked, TRANSFER_DELAYED_NEWS::refused);
    EXPECT_EQ(market.calls, std::vector<std::string>{"reject"});
    // Now the sides are exchanged: the holder asked, and the buyer's refusal withdraws the offer.
    // The offer's state and the item's record of who asked must be changed together, so that they
    // still describe the same delay.
    offer->set_state(offer_states::delayed_by_holder);
    asked.offer_state = TRANSFER_DELAYED_NEWS::asked_by_holder;
    asked.reason = 0;
    market.calls.clear();
    answer_in_inbox(answering, asked, TRANSFER_DELAYED_NEWS::refused);
    EXPECT_EQ(market.calls, std::vector<std::string>{"withdraw"});
    EXPECT_EQ(text(asked, 1), "Kelbury would like to delay Tomas Venner's transfer to Ostvale by a week.\n\n"
                              "Ostvale have cancelled the transfer.");
    // The time runs out: the delay is accepted.
    EXPECT_TRUE(asked.mark_handled(nullptr));
    // Expiry replaces the earlier refusal with acceptance, and the manager passed in may be null.
    EXPECT_EQ(asked.status(), TRANSFER_DELAYED_NEWS::accepted);
}

TEST_F(TransferCompletionNews, APermitAnswerActsOnlyOnTheOfferItWasMadeFor)
{
    RECORDING_MARKET market;
    // The contract offer below has to hang on a real player, because the answer looks for it
    // there. The player comes from the shared world, so the test must take the offer off him at
    // the end.
    ACTUAL_PERSON *player = PERSON::as_actual_person(world->persons[0]);
    ASSERT_NE(player, nullptr);
    auto *contract = new FULL_CONTRACT;
    // The contract's employer is club 1, the club of the buying team named in the item. This is
    // what ties the player's contract offer to the permit question.
    contract->set_employer(world->clubs[1]);
    auto *contract_offer = new CONTRACT_OFFER;
    contract_offer->init(contract);
    contract_offer->set_flags(WORK_PERMIT_DECISION_NEWS::appeal_stage);
    ASSERT_TRUE(player->add_contract_offer(contract_offer));
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    const std::unique_ptr<PERSON> owned_human(human);

    const struct
    {
        const char *name;
        uint8_t offer_flags;
        uint8_t answer;
        std::vector<std::string> calls;
    } cases[] = {
        {"appeal", WORK_PERMIT_DECISION_NEWS::appeal_stage, 9, {"appeal"}},
        {"no appeal", WORK_PERMIT_DECISION_NEWS::appeal_stage, 8, {"drop out"}},
        {"the offer has moved on", WORK_PERMIT_DECISION_NEWS::granted, 9, {}},
    };
    // The item asks at the appeal stage each time, and only the flags on the contract offer vary.
    // When they say granted, the appeal with answer 9 still becomes the item's status, but no call
    // goes to the market.
    for (const auto &c : cases) {
        market.calls.clear();
        contract_offer->set_flags(c.offer_flags);
        auto *item = file_in_inbox(*human, std::make_unique<WORK_PERMIT_DECISION_NEWS>());
        item->setup(world->persons[0], world->teams[1], WORK_PERMIT_DECISION_NEWS::appeal_stage,
                    WORK_PERMIT_DECISION_NEWS::application, false);
        // The answer goes through the manager's inbox, so the item must be filed there before it
        // is set up and answered.
        answer_in_inbox(*human, *item, c.answer);
        EXPECT_EQ(item->status(), c.answer) << c.name;
        EXPECT_EQ(market.calls, c.calls) << c.name;
        // Nobody manages the buying club here: the question closes at its recheck.
        item->set_status(NEWS_ITEM::needs_response);
        // The status is first set back to waiting, because the answer has already replaced it.
        // This manager was given no club, so the recheck finds nobody who could answer for the
        // buyer.
        item->recheck(human);
        EXPECT_EQ(item->status(), NEWS_ITEM::no_response) << c.name;
    }
    // Takes the offer off the shared player, so that later tests do not find a permit question
    // pending on him.
    player->remove_contract_offer(contract_offer);
}
