/*
 * Checks the news items for transfer offers, negotiations and acceptances: the sentences they
 * build, the bytes they store and the status they take. Items are filled by hand or through setup
 * from an offer, and are then read as headline (part 0) and body (part 1). The recheck tests also
 * keep an offer in a market object and vary its state, serial or holder between calls. All tests
 * borrow people, teams and the league from one world shared by the suite, so a test that alters a
 * record there has to put it back.
 */
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "foundation/cash.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A market whose computer answers an offer with the state the test names.
class ANSWERING_MARKET : public TRANSFER_MANAGER
{
public:
    // Writes the chosen state straight into the offer, so a recheck that asks the market for a
    // decision gets a known result without any computer judgement. A null offer is ignored.
    void answer_offer_for_club(TRANSFER_OFFER *offer) override
    {
        if (offer)
            offer->set_state(answer_state);
    }

    // Registered leaves an open offer open, which the last receivers case below sees as a decision
    // put off (status 13).
    uint8_t answer_state = offer_states::registered;
};

// Holds the shared world and the helpers that fill, render and copy items. Helpers and world are
// static, so captureless lambdas in the case tables can reach them too.
class TransferNews : public testing::Test
{
protected:
    // The world is built once before the first test, so pointers such as world->persons[0] stay
    // valid through the whole suite.
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static std::string cash(int32_t amount)
    {
        // Expected amounts come from CASH itself, so the tests check which amount a sentence
        // quotes and not how that amount is spelt.
        RAW_STRING text;
        CASH(amount).get_text(text, "long-roundlarge");
        return text.get_text();
    }
    static std::string headline(const NEWS_ITEM &item)
    {
        RAW_STRING text;
        // The check is non-fatal: a failed build is reported, but the text gathered so far still
        // goes back to the caller for comparison.
        EXPECT_TRUE(item.build_text(nullptr, text, 0));
        return plain(text);
    }
    static std::string body(const NEWS_ITEM &item)
    {
        RAW_STRING text;
        EXPECT_TRUE(item.build_text(nullptr, text, 1));
        return plain(text);
    }

    // Ostvale (team 1) bid for Kelbury's (team 0) Tomas Venner.
    static void fill_offer_news(TRANSFER_OFFER_NEWS &item)
    {
        // Baseline that the cases override. Fee, value, stance, clauses and exchange fields keep
        // the item's defaults, which is why the loan cases below read without any amount.
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.offer_kind = offer_kinds::full_transfer;
        item.addressed_to_holder = 1;
    }

    // Writes the item with its type id, rebuilds it through the registry and reads it.
    static std::unique_ptr<NEWS_ITEM> round_trip(const NEWS_ITEM &item, std::vector<uint8_t> *bytes = nullptr)
    {
        BYTE_STREAM out;
        // The type id goes first because the registry has to know which class to create before the
        // item's own fields can be read.
        EXPECT_TRUE(out.write_unsigned_short(item.type_id()));
        EXPECT_TRUE(item.write(out));
        // The caller's copy starts with the type id, so a test that reads these bytes again must
        // take the id off before calling read on an item.
        if (bytes)
            *bytes = out.bytes;
        BYTE_STREAM in(1, out.bytes);
        uint16_t type_id = 0;
        EXPECT_TRUE(in.read_short(type_id));
        std::unique_ptr<NEWS_ITEM> copy(create_news_item(type_id));
        EXPECT_NE(copy.get(), nullptr);
        // The check above is non-fatal, so this guard keeps an unregistered type from being
        // dereferenced; the caller then receives null.
        if (copy) {
            EXPECT_TRUE(copy->read(in));
            // Being at the end shows that read took exactly as many bytes as write produced. A
            // field handled on one side only would leave bytes over or run short.
            EXPECT_TRUE(in.at_end());
        }
        return copy;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferNews::world = nullptr;

} // namespace

// The item is const and unfilled, so the results come from the three arguments. A player offered a
// manager's job rates 5 for a full transfer but 3 for a loan or trial, and a loan with job 0 rates
// 4.
TEST_F(TransferNews, ImportanceFollowsTheJobLevels)
{
    const TRANSFER_OFFER_NEWS item;
    const struct
    {
        uint8_t player_job;
        uint8_t job_offered;
        uint8_t kind;
        uint8_t importance;
    } cases[] = {
        {0, job_codes::manager, offer_kinds::full_transfer, 1},
        {job_codes::player, job_codes::manager, offer_kinds::full_transfer, 5},
        {job_codes::player, job_codes::manager, offer_kinds::loan, 3},
        {job_codes::player, job_codes::manager, offer_kinds::trial, 3},
        {job_codes::coach, 0, offer_kinds::full_transfer, 1},
        {job_codes::player, 0, offer_kinds::loan, 4},
        // Below 0 it would wrap round to the highest interest.
        {job_codes::coach, job_codes::scout, offer_kinds::loan, 0},
    };
    // The casts to int matter in the message: a uint8_t would be streamed as a character, not as a
    // number.
    for (const auto &c : cases)
        EXPECT_EQ(item.importance(c.player_job, c.job_offered, c.kind), c.importance)
            << int(c.player_job) << " " << int(c.job_offered) << " " << int(c.kind);
}

// Runs one baseline item through many small changes, so each row shows which fields steer the
// wording: amounts, stance, recipient, exchanged players, loan length or a contract approach.
TEST_F(TransferNews, AnOfferItemReadsAsItsKindStanceAndSides)
{
    const std::string value = cash(2500000);
    const std::string fee = cash(1800000);
    struct CASE
    {
        const char *name;
        // A plain function pointer, so the lambdas below can't capture anything; they work because
        // world is static and the amounts are written as literals.
        void (*set)(TRANSFER_OFFER_NEWS &);
        std::string text;
    };
    const CASE cases[] = {
        {"value above the fee, to the holder",
         [](TRANSFER_OFFER_NEWS &item) {
             // The value of 2,500,000 is above the fee of 1,800,000, so the text says "worth" and
             // quotes the value. When both are 1,800,000, as in the plain fee case, it reads "an
             // offer of" that fee.
             item.fee = 1800000;
             item.value = 2500000;
         },
         "Ostvale have made an offer worth " + value + " for Kelbury's Tomas Venner."},
        {"with add-ons, not to the holder",
         [](TRANSFER_OFFER_NEWS &item) {
             item.fee = 1800000;
             item.value = 2500000;
             // The same two amounts as before, but a reader other than the holder is told of a
             // final offer without a figure. Where fee and value are equal, as in the starlet
             // case, others do see the amount.
             item.addressed_to_holder = 0;
             // Stance 2 reads as "final" and 1 as "non-negotiable"; rows that leave the default
             // get neither word.
             item.offer_stance = 2;
         },
         "Ostvale have made a final offer for Kelbury's Tomas Venner."},
        {"a fee with conditions, final, to the holder",
         [](TRANSFER_OFFER_NEWS &item) {
             item.fee = 1800000;
             item.value = 2500000;
             item.offer_stance = 2;
             // Clauses make the quoted value "an initial" amount, since more may follow when
             // conditions are met.
             item.has_clauses = 1;
         },
         "Ostvale have made a final offer worth an initial " + value + " for Tomas Venner."},
        {"a plain fee, non-negotiable",
         [](TRANSFER_OFFER_NEWS &item) {
             item.fee = 1800000;
             item.value = 1800000;
             item.offer_stance = 1;
         },
         "Ostvale have made a non-negotiable offer of " + fee + " for Tomas Venner."},
        {"an under-21 starlet, not to the holder",
         [](TRANSFER_OFFER_NEWS &item) {
             item.fee = 1800000;
             item.value = 1800000;
             item.addressed_to_holder = 0;
             item.flags = TRANSFER_OFFER_NEWS::under_21_flag;
             // The nation supplies "Vellaria" in the under-21 phrase, and this wording leaves out
             // the holding club.
             item.nation = world->nations[0];
         },
         "Ostvale are desperate to land Vellaria U21 starlet Tomas Venner and have made a bid of " + fee +
             "."},
        {"four players in exchange",
         [](TRANSFER_OFFER_NEWS &item) {
             // Four players are counted but only three can be listed, so the text falls back to
             // the number. With two, as in the next case, both are named.
             item.exchange_count = 4;
             item.exchanged[0] = world->persons[1];
             item.exchanged[1] = world->persons[3];
             item.exchanged[2] = world->persons[1];
         },
         "Ostvale have made an offer of 4 players in exchange for Tomas Venner."},
        {"two players and a fee, not to the holder",
         [](TRANSFER_OFFER_NEWS &item) {
             item.fee = 1800000;
             item.value = 1800000;
             item.addressed_to_holder = 0;
             item.exchange_count = 2;
             item.exchanged[0] = world->persons[1];
             item.exchanged[1] = world->persons[3];
         },
         "Ostvale have made an offer of " + fee +
             " plus Aldo Brisk and Ivo Staller for Kelbury's Tomas Venner."},
        {"a loan to the end of the season",
         [](TRANSFER_OFFER_NEWS &item) {
             item.offer_kind = offer_kinds::loan;
             // The length is a code and not a number of months: 4096 reads as the end of the
             // season, and 8 in the next case as 4 months.
             item.loan_length = 4096;
         },
         "Ostvale have made an offer to loan Kelbury's Tomas Venner until the end of the season."},
        {"a loan of code 8",
         [](TRANSFER_OFFER_NEWS &item) {
             item.offer_kind = offer_kinds::loan;
             item.loan_length = 8;
         },
         "Ostvale have made an offer to loan Kelbury's Tomas Venner for 4 months."},
        {"a first option",
         [](TRANSFER_OFFER_NEWS &item) {
             item.offer_kind = offer_kinds::first_option;
             item.fee = 0;
             // The price of the later purchase sits in value while fee stays 0, and the text
             // quotes it as due "at a future date".
             item.value = 1800000;
             item.holding_team = nullptr;
         },
         "Ostvale have made an offer to have the first option on Tomas Venner.\nThe deal will allow Ostvale "
         "to buy "
         "the player for " +
             fee + " at a future date."},
        {"a contract approach with compensation to the league",
         [](TRANSFER_OFFER_NEWS &item) {
             item.contract_approach = 1;
             item.fee = 1800000;
             // With a league body set on a contract approach, the fee turns into compensation due
             // to that league instead of a bid to a club.
             item.league_body = world->comp;
         },
         "Ostvale have offered a contract to Tomas Venner.\n\nThe Premier League will be due " + fee +
             " in compensation if the deal goes ahead."},
        {"a job as staff",
         [](TRANSFER_OFFER_NEWS &item) {
             item.contract_approach = 1;
             // A staff job changes the contract approach from "offered a contract" to "a job as
             // Scout", and the holding club is named again.
             item.job_offered = job_codes::scout;
         },
         "Ostvale have offered Kelbury's Tomas Venner a job as Scout."},
    };
    for (const CASE &c : cases) {
        // A fresh item for each row keeps fields set by one case from leaking into the next.
        TRANSFER_OFFER_NEWS item;
        fill_offer_news(item);
        c.set(item);
        EXPECT_EQ(body(item), c.text) << c.name;
        // Headlines are checked only for placeholders left unfilled, so a new wording passes here
        // but a missing substitution does not.
        EXPECT_FALSE(news_text_fixture::has_placeholder(headline(item))) << c.name;
    }
}

// Stores an offer of four exchanged players, reads it back through the registry, then reads the
// same bytes again in the older layout.
TEST_F(TransferNews, AnOfferItemKeepsThreeExchangedPlayersAndTheirCount)
{
    TRANSFER_OFFER_NEWS item;
    fill_offer_news(item);
    item.exchange_count = 4;
    item.exchanged[0] = world->persons[1];
    item.exchanged[1] = world->persons[2];
    item.exchanged[2] = world->persons[3];
    item.has_clauses = 1;
    std::vector<uint8_t> bytes;
    const std::unique_ptr<NEWS_ITEM> copy = round_trip(item, &bytes);
    // The cast to a reference throws if the registry built another class, so the test stops there
    // instead of reading unrelated fields.
    const auto &read = dynamic_cast<const TRANSFER_OFFER_NEWS &>(*copy);
    EXPECT_EQ(read.exchange_count, 4);
    EXPECT_EQ(read.exchanged[2], world->persons[3]);
    EXPECT_EQ(read.has_clauses, 1);
    EXPECT_EQ(body(read), "Ostvale have made an offer of 4 players in exchange for Tomas Venner.");

    // A news file older than version 17 has no has-clauses byte.
    bytes.pop_back();
    // Dropping one byte is enough to get the older layout because has_clauses is written last.
    // Another field written after it would need this step changed.
    BYTE_STREAM in(1, bytes);
    uint16_t type_id = 0;
    // The id has to be taken off first: this time the item is built directly, and its read expects
    // only its own fields.
    ASSERT_TRUE(in.read_short(type_id));
    TRANSFER_OFFER_NEWS old;
    // The version is shared state that read depends on. It goes back to the current value right
    // after the read, and the non-fatal check between the two can't skip that step.
    news_stream_version = 16;
    EXPECT_TRUE(old.read(in));
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(in.at_end());
    // The missing byte reads as 0, while the count of 4, stored earlier in the stream, survives.
    EXPECT_EQ(old.has_clauses, 0);
    EXPECT_EQ(old.exchange_count, 4);
}

// Builds items from real offers and checks whether the reader is asked for an answer. For the
// holder, an enquiry may be answered and a bid through the club must be. A copy for others, or a
// direct approach to the player, asks for nothing and has window 0.
TEST_F(TransferNews, AnOfferWaitsForTheHoldersAnswerOnly)
{
    const struct
    {
        uint8_t kind;
        bool to_holder;
        uint8_t approach;
        uint8_t status;
        uint8_t window;
    } cases[] = {
        {offer_kinds::enquiry, true, TRANSFER_OFFER::through_club, NEWS_ITEM::response_optional, 1},
        {offer_kinds::full_transfer, true, TRANSFER_OFFER::through_club, NEWS_ITEM::needs_response, 1},
        {offer_kinds::full_transfer, false, TRANSFER_OFFER::through_club, NEWS_ITEM::no_response, 0},
        {offer_kinds::approach, true, TRANSFER_OFFER::direct_approach, NEWS_ITEM::no_response, 0},
    };
    for (const auto &c : cases) {
        // No market takes this offer, so the test owns it, unlike the offers added to a market
        // further down.
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(c.kind));
        offer->set_person(world->persons[0]);
        offer->set_buying_team(world->teams[1]);
        offer->set_fee(500000);
        offer->set_offer_id(7);
        offer->set_serial(31);
        offer->set_approach(c.approach);
        TRANSFER_OFFER_NEWS item;
        // Flags are cleared beforehand, so the changed flag found below must have been raised by
        // setup.
        item.set_flags(0);
        ASSERT_TRUE(item.setup(offer.get(), c.to_holder, 1));
        EXPECT_EQ(item.status(), c.status) << int(c.kind);
        EXPECT_EQ(item.get_response_window(), c.window) << int(c.kind);
        EXPECT_TRUE(item.get_flags() & NEWS_ITEM::changed_flag);
        // The recipients are a mask: 2 for an item addressed to the holder and 4 for the copy
        // meant for others. The direct approach still gives 2, although it asks for no answer.
        EXPECT_EQ(item.transfer_recipients(), c.to_holder ? 2 : 4);
        // The offer's id and serial are kept as number and stamp. The item holds these in place of
        // a pointer, and recheck uses them to find the offer and to notice that it has changed.
        EXPECT_EQ(item.offer_number, 7);
        EXPECT_EQ(item.offer_stamp, 31);
        // Never set by the set-up, and never left to chance.
        EXPECT_EQ(item.contract_type, 0);
    }
    TRANSFER_OFFER_NEWS item;
    EXPECT_FALSE(item.setup(nullptr, true, 1));
}

// First walks an open item through the states a live offer can reach, then puts the holding club
// into receivership and checks that its offers are answered without waiting for the human.
TEST_F(TransferNews, AnOfferItemFollowsTheLiveOffer)
{
    // The market is not passed to recheck, which receives only the human, so it has to be alive
    // for as long as the items below are rechecked.
    ANSWERING_MARKET market;
    TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
    market.get_offers().add(offer);
    offer->set_offer_id(0);
    // Number 0 with stamp 40 identifies this offer. The "gone" row asks for number 5, which no
    // offer here has, and the "changed" row carries stamp 39, which no longer matches.
    offer->set_serial(40);
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    // His club is the holding team, which makes an open offer his to answer: that row ends at 254
    // with him and at 255 when no human is given.
    human->set_club_team(world->teams[0]);
    const std::unique_ptr<PERSON> owned_human(human);

    const struct
    {
        const char *name;
        int32_t number;
        int32_t stamp;
        uint8_t state;
        HUMAN_NON_PLAYER *human;
        // The bare states 22 and 21 count as a rejection and an acceptance: they give the same 5
        // and 0 as the named states.
        uint8_t status;
    } cases[] = {
        {"gone", 5, 40, offer_states::registered, human, 255},
        {"changed", 0, 39, offer_states::registered, human, 2},
        {"negotiating", 0, 40, offer_states::negotiating, human, 6},
        {"rejected", 0, 40, offer_states::rejected, human, 5},
        {"rejected by rule", 0, 40, 22, human, 5},
        {"withdrawn", 0, 40, offer_states::withdrawn, human, 3},
        {"accepted", 0, 40, offer_states::accepted, human, 0},
        {"accepted by rule", 0, 40, 21, human, 0},
        {"confirmed", 0, 40, offer_states::confirmed, human, 255},
        {"open, his club", 0, 40, offer_states::registered, human, 254},
        {"open, nobody to answer", 0, 40, offer_states::registered, nullptr, 255},
    };
    for (const auto &c : cases) {
        offer->set_state(c.state);
        TRANSFER_OFFER_NEWS item;
        fill_offer_news(item);
        // The item begins as waiting for an answer, so a different status afterwards was written
        // by recheck.
        item.set_status(NEWS_ITEM::needs_response);
        item.offer_number = c.number;
        item.offer_stamp = c.stamp;
        item.recheck(c.human);
        EXPECT_EQ(item.status(), c.status) << c.name;
    }

    // Receivers answer at once, and the item says so.
    CLUB_FINANCE *finance = new CLUB_FINANCE;
    finance->receivership = 1;
    // With receivers in charge, recheck takes the market's answer at once. The same registered
    // offer and the same human left the item open in the table above.
    world->clubs[0]->set_finance(finance);
    const std::string receivers =
        "\n\n(Due to the club's poor financial state, all offers are being negotiated by their "
        "receivers)";
    // Answers from receivers have statuses of their own: 16, 17 and 18 instead of 0, 5 and 6. The
    // body can therefore add the note about the receivers, which the delayed decision (13) goes
    // without.
    const struct
    {
        uint8_t answer;
        uint8_t status;
        std::string paragraph;
    } answers[] = {
        {offer_states::accepted, 16, "\n\nKelbury have accepted the offer." + receivers},
        {offer_states::rejected, 17, "\n\nKelbury have rejected the offer." + receivers},
        {offer_states::negotiating, 18, "\n\nKelbury have decided to negotiate the offer." + receivers},
        {offer_states::registered, 13, "\n\nKelbury have delayed the decision for a week."},
    };
    for (const auto &a : answers) {
        // The previous round left its answer in the shared offer. Without this reset, recheck
        // would find a decided offer and not ask the market again.
        offer->set_state(offer_states::registered);
        market.answer_state = a.answer;
        TRANSFER_OFFER_NEWS item;
        fill_offer_news(item);
        item.fee = 300000;
        item.value = 300000;
        item.offer_number = 0;
        item.offer_stamp = 40;
        item.set_status(NEWS_ITEM::needs_response);
        item.recheck(human);
        EXPECT_EQ(item.status(), a.status);
        EXPECT_EQ(body(item),
                  "Ostvale have made an offer of " + cash(300000) + " for Tomas Venner." + a.paragraph);
    }
    // The world outlives this test, so the receivership has to go. Otherwise later offers for this
    // club's players would be answered by receivers.
    world->clubs[0]->set_finance(nullptr);
}

// Covers both ways in which a negotiation item is overtaken: the offer it was written for is
// replaced, or the offering manager gives up the deal.
TEST_F(TransferNews, ANegotiationItemSaysWhenANewBidReplacedItsOffer)
{
    TRANSFER_MANAGER market;
    TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::full_transfer);
    market.get_offers().add(offer);
    offer->set_serial(12);
    offer->set_state(offer_states::negotiating);

    TRANSFER_NEGOTIATION_NEWS item;
    item.player = world->persons[0];
    item.player_team = world->teams[0];
    item.offering_team = world->teams[1];
    item.offer_number = 0;
    // One behind the live serial of 12, which is how a replaced bid shows. Recheck then reports a
    // new bid even though no human is given.
    item.offer_stamp = 11;
    item.asked_fee = 900000;
    item.asked_value = 900000;
    item.set_status(NEWS_ITEM::needs_response);
    EXPECT_EQ(headline(item), "Kelbury negotiation over Venner");
    item.recheck(nullptr);
    EXPECT_EQ(item.status(), TRANSFER_NEGOTIATION_NEWS::new_bid);
    EXPECT_EQ(body(item),
              "Kelbury want " + cash(900000) + " for Tomas Venner.\n\nOstvale have made a new bid.");

    // The offering manager's committed answer on the offer screen.
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player));
    const std::unique_ptr<PERSON> owned_human(human);
    // In a negotiation the bidder has to answer, so this human belongs to the offering team and
    // not to the holder.
    human->set_club_team(world->teams[1]);
    human->add_committed_session(new TRANSFER_OFFER_EDIT_SESSION(world->teams[1]->get_index(),
                                                                 world->persons[0]->get_index(),
                                                                 TRANSFER_OFFER_EDIT_SESSION::no_bid_action));
    // The stamp now matches the live serial, so the new-bid outcome no longer applies and the
    // manager's committed session decides. Its no-bid action for this team and player reads as a
    // cancelled deal.
    item.offer_stamp = 12;
    // The first recheck moved the status on, so the item is set back to waiting before the second.
    item.set_status(NEWS_ITEM::needs_response);
    item.recheck(human);
    EXPECT_EQ(item.status(), TRANSFER_NEGOTIATION_NEWS::cancelled);
    EXPECT_EQ(body(item),
              "Kelbury want " + cash(900000) + " for Tomas Venner.\n\nOstvale have cancelled the deal.");
}

// Tests the refusal of an acceptance that has nobody to name, then fills the item by hand to read
// its club and league wordings.
TEST_F(TransferNews, AnAcceptanceNeedsATeamOrALeagueToName)
{
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
    offer->set_buying_team(world->teams[1]);
    TRANSFER_OFFER_ACCEPTED_NEWS item;
    // The offer has a buyer but no player, so nothing leads to an accepting team or league and
    // setup refuses.
    EXPECT_FALSE(item.setup(offer.get(), 80));
    EXPECT_EQ(item.offer_kind, offer_kinds::approach);
    EXPECT_FALSE(item.setup(nullptr, 80));

    item.player = world->persons[0];
    item.accepting_team = world->teams[0];
    // Reason 83 adds the paragraph about first team plans; 79, used below, adds none.
    item.reason = 83;
    EXPECT_EQ(headline(item), "Venner offer accepted");
    EXPECT_EQ(body(item),
              "Kelbury have accepted the offer from Ostvale for Tomas Venner.\n\nThe player is not in the "
              "first team plans for Kelbury.");
    // The league body takes over as the one accepting, although accepting_team is still set.
    // Kelbury then appears only as the player's club.
    item.league_body = world->comp;
    item.offer_kind = offer_kinds::loan;
    item.reason = 79;
    EXPECT_EQ(body(item),
              "The Premier League have accepted the loan offer from Ostvale for Kelbury's Tomas Venner.");
    EXPECT_EQ(item.transfer_recipients(), 5);
}
