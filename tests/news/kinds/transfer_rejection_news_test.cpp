/*
 * Checks the news items that end a transfer: a rejection or withdrawal, a cancellation, and a deal
 * stopped by the closing window. Most tests fill an item by hand from a table and compare headline
 * and body; others go through setup from an offer, or write and read the item's bytes. The
 * recipient masks are checked beside the texts, because the same event is worded differently for
 * the clubs involved and for everybody else. All tests read from one shared world and leave its
 * records as they were.
 */
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"

#include "competitions/squad_selection_rules.h"
#include "foundation/cash.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Holds the shared world, the amount and text helpers, and the common filling for rejection items.
class TransferRejectionNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static std::string cash(int32_t amount)
    {
        RAW_STRING text;
        CASH(amount).get_text(text, "long-roundlarge");
        return text.get_text();
    }
    // Part 0 gives the headline and part 1 the body. The build has to succeed even where the
    // expected text is empty.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // Ostvale (team 1) after Kelbury's (team 0) Tomas Venner.
    static void rejection(TRANSFER_OFFER_REJECTED_NEWS &item, uint8_t state, int16_t reason, uint8_t direct)
    {
        // Sets what the rejection and withdrawal rows have in common. Value, exchange, league and
        // enquiry fields keep their defaults, and a row that needs them sets them in its own hook
        // afterwards.
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.offer_state = state;
        item.offer_kind = offer_kinds::approach;
        item.reason = reason;
        item.direct = direct;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferRejectionNews::world = nullptr;

} // namespace

// Shows how the holder's reasons are picked and joined, and who is named as the one rejecting: the
// club, a league body or the player himself.
TEST_F(TransferRejectionNews, ARejectionGivesTheHoldersReasons)
{
    using ITEM = TRANSFER_OFFER_REJECTED_NEWS;
    const uint8_t rejected = offer_states::rejected;
    const struct
    {
        const char *name;
        uint8_t state;
        // Reasons are bits that can be combined. 0x300 is 0x200 (indispensable) plus 0x100
        // (recently purchased), and both phrases are joined. 0x600 is 0x200 plus 0x400, and there
        // only the indispensable phrase is given.
        int16_t reason;
        // For the offering club (1) the text speaks of "the offer", which it knows about; for
        // others (0) it is "an offer".
        uint8_t direct;
        // An optional change on top of the common filling, null when a row needs none. It can't
        // capture, but world and cash are static and so remain within reach.
        void (*more)(ITEM &);
        std::string body;
    } cases[] = {
        {"indispensable outranks valuable", rejected, 0x600, 1, nullptr,
         "Kelbury have rejected the offer from Ostvale for Tomas Venner.\n\n"
         "They see him as an indispensible member of their squad."},
        {"two reasons joined", rejected, 0x300, 0, nullptr,
         "Kelbury have rejected an offer from Ostvale for Tomas Venner.\n\n"
         "They see him as an indispensible member of their squad and have only recently purchased him."},
        {"at most two reasons", rejected, 0x2900, 1, nullptr,
         "Kelbury have rejected the offer from Ostvale for Tomas Venner.\n\n"
         "They have only recently purchased him and do not want to sell him to a rival club."},
        {"the league named in the reason", rejected, 0x1000, 1, [](ITEM &item) {
             // The holding league supplies the name inside the reason. The value of 1,000,000 on
             // the next line puts the amount into the opening sentence, which leaves it out when
             // no value is set.
             item.holding_league = world->comp;
             item.value = 1000000;
         },
         "Kelbury have rejected the " + cash(1000000) + " offer from Ostvale for Tomas Venner.\n\n"
         "They do not want to sell him to another Premier League club."},
        {"bit 1 set: the reasons wording without reasons", rejected, 0xA02, 1, nullptr,
         "Kelbury have rejected the offer from Ostvale for Tomas Venner.\n\nThey ."},
        {"dismissed", rejected, ITEM::dismissed, 0, nullptr,
         "Kelbury have dismissed an offer from Ostvale for Tomas Venner as totally unacceptable."},
        {"a league body's loan rejection to others", rejected, 0, 0, [](ITEM &item) {
             item.offer_kind = offer_kinds::loan;
             // With direct 0 the league body replaces Kelbury as the one rejecting, here and in
             // the next case.
             item.league_body = world->comp;
         },
         "The Premier League have rejected a loan offer from Ostvale for Tomas Venner."},
        {"a league body's reasons, no fee, to others", rejected, 0x100, 0, [](ITEM &item) {
             item.league_body = world->comp;
         },
         "The Premier League have rejected an offer from Ostvale for Tomas Venner.\n\n"
         "They have only recently purchased him."},
        {"a part exchange with a fee", rejected, 0, 1, [](ITEM &item) {
             item.has_exchange = 1;
             item.value = 300000;
             // A league body is set here as well, but with direct 1 the text still names Kelbury.
             item.league_body = world->comp;
         },
         "Kelbury have rejected the " + cash(300000) + " part exchange offer from Ostvale for Tomas Venner."},
        {"an enquiry answered to the enquirer", rejected, 0, 1, [](ITEM &item) {
             // An enquiry has no bid to reject, so the enquirer is addressed as "you" and told
             // that the player is not for sale.
             item.offer_kind = offer_kinds::enquiry;
         },
         "Kelbury have informed you that Tomas Venner is not for sale at any price."},
        {"a delay refused by the player himself", rejected, ITEM::delay_refused, 1, [](ITEM &item) {
             // Without a holding team the player becomes the one who refuses. A refused delay also
             // ends the transfer, hence the second paragraph.
             item.holding_team = nullptr;
         },
         "Tomas Venner has rejected the offer of a delay from Ostvale.\n\nThe transfer has now been cancelled."},
    };
    for (const auto &c : cases) {
        ITEM item;
        rejection(item, c.state, c.reason, c.direct);
        // Runs after the common filling so that it can undo part of it, such as setting the
        // holding team back to null.
        if (c.more)
            c.more(item);
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }
}

// Covers the offering club's side. Headline and body are chosen separately, so rows with the same
// body can differ in headline and the reverse.
TEST_F(TransferRejectionNews, AWithdrawalSaysWhyTheOfferingClubLeft)
{
    using ITEM = TRANSFER_OFFER_REJECTED_NEWS;
    const uint8_t withdrawn = offer_states::withdrawn;
    // Shared by the two code 2 rows: an exchange deal and an enquiry have different headlines but
    // this same body.
    const std::string no_follow_up = "Ostvale do not want to follow up their interest in Kelbury's Tomas Venner.";
    const struct
    {
        const char *name;
        uint8_t state;
        int16_t reason;
        uint8_t direct;
        void (*more)(ITEM &);
        std::string headline;
        std::string body;
    } cases[] = {
        {"plain", withdrawn, 0, 1, nullptr, "Ostvale withdraw bid for Venner",
         "Ostvale have withdrawn their offer for Kelbury's Tomas Venner."},
        {"cannot afford", withdrawn, ITEM::cannot_afford, 1, nullptr, "Ostvale give up on Venner",
         "Ostvale have withdrawn their offer for Kelbury's Tomas Venner as they cannot afford the transfer fee."},
        {"code 2, exchange deal", withdrawn, ITEM::not_following_up, 1, [](ITEM &item) {
             item.has_exchange = 1;
         },
         "Ostvale give up on Venner", no_follow_up},
        {"code 2, enquiry", withdrawn, ITEM::not_following_up, 0, [](ITEM &item) {
             item.offer_kind = offer_kinds::enquiry;
             // An answered enquiry takes the headline "say no to", where the exchange deal with
             // the same code 2 has "give up on".
             item.enquiry_answered = 1;
         },
         "Ostvale say no to Venner", no_follow_up},
        {"an offered player still wanted later", withdrawn, 0, 1, [](ITEM &item) {
             item.offer_kind = offer_kinds::enquiry;
             item.enquiry_answered = 1;
             // Softens the body from "not interested", which the version 15 test below reads, to
             // interested but not at this time. The headline stays the same.
             item.still_interested = 1;
         },
         "Ostvale say no to Venner",
         "Ostvale have informed Kelbury that although they are interested in Tomas Venner, they do not want to "
         "consider a transfer at this time."},
        {"a loan", withdrawn, 0, 0, [](ITEM &item) {
             // The loan shows only in the headline; the body is the same sentence as in the plain
             // row.
             item.offer_kind = offer_kinds::loan;
         },
         "Ostvale withdraw loan bid for Venner", "Ostvale have withdrawn their offer for Kelbury's Tomas Venner."},
        {"an exchange code without a sentence", withdrawn, 9, 1, [](ITEM &item) {
             // Code 9 still gets a headline, but no sentence exists for it, so the body stays
             // empty while the build succeeds.
             item.has_exchange = 1;
         },
         "Ostvale cancel Venner transfer", ""},
    };
    for (const auto &c : cases) {
        ITEM item;
        rejection(item, c.state, c.reason, c.direct);
        if (c.more)
            c.more(item);
        EXPECT_EQ(text(item, 0), c.headline) << c.name;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }
    // Only a rejection or a withdrawal has words.
    ITEM other;
    // For an accepted offer the build succeeds and both parts are empty, so its return value
    // doesn't tell whether there was anything to say.
    rejection(other, offer_states::accepted, 0, 1);
    EXPECT_EQ(text(other, 0), "");
    EXPECT_EQ(text(other, 1), "");
}

// Takes a rejection from a real offer, then checks the recipient mask for the combinations of
// state, kind and directness.
TEST_F(TransferRejectionNews, ARejectionIsSetUpFromTheOfferAndSentByItsMask)
{
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
    offer->set_person(world->persons[0]);
    offer->set_buying_team(world->teams[1]);
    offer->set_fee(700000);
    offer->set_state(offer_states::rejected);
    TRANSFER_OFFER_REJECTED_NEWS item;
    ASSERT_TRUE(item.setup(offer.get(), 0x200, true));
    EXPECT_EQ(item.offer_kind, offer_kinds::approach) << "a full transfer is stored as a plain one";
    EXPECT_EQ(item.offer_state, offer_states::rejected);
    // The offer's fee of 700,000 arrives as the item's value, the field that the body quotes.
    EXPECT_EQ(item.value, 700000);
    // A rejection only informs its reader, so the item doesn't wait for an answer.
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(text(item, 0), "Venner bid rejected");
    EXPECT_FALSE(item.setup(nullptr, 0, true));

    // A direct rejection goes to 1 and a direct withdrawal to 2, the side that has to be told.
    // Indirect copies go to 4, except the withdrawal of an enquiry, which stays at 2.
    const struct
    {
        uint8_t state;
        uint8_t kind;
        uint8_t direct;
        uint8_t mask;
    } masks[] = {
        {offer_states::rejected, offer_kinds::approach, 1, 1},
        {offer_states::rejected, offer_kinds::enquiry, 0, 4},
        {offer_states::withdrawn, offer_kinds::approach, 1, 2},
        {offer_states::withdrawn, offer_kinds::enquiry, 0, 2},
        {offer_states::withdrawn, offer_kinds::approach, 0, 4},
    };
    for (const auto &m : masks) {
        TRANSFER_OFFER_REJECTED_NEWS copy;
        rejection(copy, m.state, 0, m.direct);
        copy.offer_kind = m.kind;
        EXPECT_EQ(copy.transfer_recipients(), m.mask) << int(m.state) << " " << int(m.kind) << " " << int(m.direct);
    }
}

// Reads an item in the layout that came before the still-interested field, made by cutting the
// last byte from a current one.
TEST_F(TransferRejectionNews, AVersion15StreamHasNoStillInterestedByte)
{
    TRANSFER_OFFER_REJECTED_NEWS item;
    rejection(item, offer_states::withdrawn, 0, 1);
    item.offer_kind = offer_kinds::enquiry;
    item.enquiry_answered = 1;
    item.still_interested = 1;
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    std::vector<uint8_t> bytes = out.bytes;
    // The last byte being 1 confirms that still_interested is written last. If another field were
    // added behind it, the test would stop here instead of cutting off the wrong byte.
    ASSERT_EQ(bytes.back(), 1);
    bytes.pop_back();
    // Write was called directly, without a type id in front, so reading can begin with the item's
    // own fields.
    BYTE_STREAM in(1, bytes);
    TRANSFER_OFFER_REJECTED_NEWS old;
    // Set to 1 on purpose: finding 0 afterwards shows that read clears the field when the stream
    // lacks it, and doesn't just leave the old value.
    old.still_interested = 1;
    // Read depends on this shared version, so it is set just for the one call and put back before
    // the results are checked.
    news_stream_version = 15;
    EXPECT_TRUE(old.read(in));
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(old.still_interested, 0);
    EXPECT_EQ(old.enquiry_answered, 1);
    EXPECT_EQ(text(old, 1), "Ostvale have informed Kelbury that they are not interested in Tomas Venner.");
}

// Varies the reason, the team that cancels and the offer kind, and checks the recipients together
// with the wording.
TEST_F(TransferRejectionNews, ACancellationNamesWhoEndedTheDeal)
{
    using ITEM = TRANSFER_OFFER_CANCELLED_NEWS;
    // The cancelling team is given apart from the two sides of the deal, because it may be either
    // of them or a third team.
    const auto cancellation = [](ITEM &item, int16_t reason, TEAM_BASE *by, uint8_t kind) {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.cancelling_team = by;
        item.offer_kind = kind;
        item.reason = reason;
    };
    TEAM_BASE *const holder = world->teams[0];
    TEAM_BASE *const buyer = world->teams[1];
    const uint8_t plain_kind = offer_kinds::approach;
    const struct
    {
        const char *name;
        int16_t reason;
        TEAM_BASE *by;
        // The kind can change or remove the sentence for one and the same reason. After a change
        // of manager a trial is described as a loan, while a first option gets no body at all.
        uint8_t kind;
        // When false, the holding team is cleared after the common filling, and the body drops its
        // "from Kelbury".
        bool holding_team;
        // The side that cancels is left out: the mask is 5 (4 + 1) when the holder ends the deal
        // and 6 (4 + 2) when the buyer does. A third team leaves both in, which gives 7.
        uint8_t mask;
        std::string body;
    } cases[] = {
        {"released", ITEM::released, holder, plain_kind, true, 5,
         "Tomas Venner's proposed transfer from Kelbury to Ostvale has collapsed as he has been released from "
         "the club."},
        {"unrealistic, by the offering team", ITEM::unrealistic, buyer, plain_kind, true, 6,
         "The Ostvale board have cancelled the transfer of Tomas Venner from Kelbury because they think the "
         "offer is unrealistic."},
        {"squad too small, by a third team", ITEM::squad_too_small, world->teams[2], plain_kind, true, 7,
         "The Harrowby board have cancelled the transfer of Tomas Venner to Kelbury because they think the squad "
         "is not large enough."},
        {"a trial's manager changed", ITEM::manager_changed, buyer, offer_kinds::trial, true, 6,
         "Tomas Venner's proposed loan from Kelbury to Ostvale has collapsed as Ostvale have changed their "
         "manager."},
        {"manager changed on a first option: no sentence", ITEM::manager_changed, buyer,
         offer_kinds::first_option, true, 6, ""},
        {"a failed medical without a holding team", ITEM::failed_medical, buyer, plain_kind, false, 6,
         "The Ostvale board have cancelled the transfer of Tomas Venner after he failed his medical."},
        {"cannot afford without a holding team", ITEM::cannot_afford, buyer, plain_kind, false, 6,
         "Tomas Venner's proposed transfer to Ostvale has been cancelled."},
        {"the rule of a first option, none given", ITEM::squad_rule, holder, offer_kinds::first_option, true, 5,
         "Ostvale's proposed first option deal with Kelbury's Tomas Venner has been cancelled. "},
    };
    for (const auto &c : cases) {
        ITEM item;
        cancellation(item, c.reason, c.by, c.kind);
        if (!c.holding_team)
            item.holding_team = nullptr;
        EXPECT_EQ(item.transfer_recipients(), c.mask) << c.name;
        // The headline is the same for all reasons, so only the body tells them apart.
        EXPECT_EQ(text(item, 0), "Tomas Venner deal falls through") << c.name;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }
}

// Follows a squad rule from setup through the stored bytes to the text, to show that the item can
// describe the rule without the original rule object.
TEST_F(TransferRejectionNews, ASquadRuleCancellationKeepsAndDescribesTheRule)
{
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
    offer->set_person(world->persons[0]);
    offer->set_buying_team(world->teams[1]);
    SQUAD_SELECTION_RULE rule;
    rule.kind = squad_rule_kinds::foreign_in_squad;
    rule.direction = SQUAD_SELECTION_RULE::at_most;
    rule.limit = 5;
    TRANSFER_OFFER_CANCELLED_NEWS item;
    // The rule is kept for reason 41 only.
    ASSERT_TRUE(item.setup(offer.get(), world->teams[1], 36, &rule));
    EXPECT_EQ(item.rule_direction, 0);
    // The same item is set up a second time, so the rule values checked below come from this call
    // and not from the one with reason 36.
    ASSERT_TRUE(item.setup(offer.get(), world->teams[1], TRANSFER_OFFER_CANCELLED_NEWS::squad_rule, &rule));
    EXPECT_EQ(item.offer_kind, offer_kinds::approach);
    EXPECT_EQ(item.rule_kind, rule.kind);
    EXPECT_EQ(item.rule_limit, 5);
    RAW_STRING description;
    // The expected description comes from the rule itself for the buying team. The copy has to
    // arrive at the same words from the kind, direction and limit it has stored.
    ASSERT_TRUE(rule.get_description(description, world->teams[1], -1));
    // An empty description would let the comparison below pass without the rule being mentioned at
    // all.
    ASSERT_FALSE(plain(description).empty());

    BYTE_STREAM out;
    ASSERT_TRUE(out.write_unsigned_short(item.type_id()));
    ASSERT_TRUE(item.write(out));
    BYTE_STREAM in(1, out.bytes);
    uint16_t type_id = 0;
    ASSERT_TRUE(in.read_short(type_id));
    const std::unique_ptr<NEWS_ITEM> copy(create_news_item(type_id));
    // The null check comes first, so a type missing from the registry fails here and is not
    // dereferenced.
    ASSERT_TRUE(copy && copy->read(in));
    // The test world's players hold no contract: no holding team to name.
    EXPECT_EQ(text(*copy, 1), "Tomas Venner's proposed transfer to Ostvale has been cancelled. " + plain(description));
    EXPECT_FALSE(item.setup(nullptr, nullptr, 0, nullptr));
}

// Checks the item for a deal that ran out of time, with and without a club for the player to
// leave.
TEST_F(TransferRejectionNews, TheClosingWindowStopsAnAgreedDeal)
{
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
    offer->set_person(world->persons[0]);
    offer->set_buying_team(world->teams[1]);
    TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS item;
    ASSERT_TRUE(item.setup(offer.get()));
    // Mask 3 is 1 + 2, the two sides of the deal; the 4 that cancellations include is absent.
    EXPECT_EQ(item.transfer_recipients(), 3);
    // Set by hand, since the world's players have no contract from which setup could find their
    // team.
    item.player_team = world->teams[0];
    EXPECT_EQ(text(item, 0), "Venner's transfer cancelled");
    EXPECT_EQ(text(item, 1), "Tomas Venner's transfer from Kelbury to Ostvale has been cancelled due to the end of "
                             "the current transfer window.");
    // Without the team only "from Kelbury" drops out, and the rest of the sentence still stands.
    item.player_team = nullptr;
    EXPECT_EQ(text(item, 1),
              "Tomas Venner's transfer to Ostvale has been cancelled due to the end of the current transfer window.");
    // A null offer is refused, as by the setup of the other items here.
    EXPECT_FALSE(item.setup(nullptr));
}
