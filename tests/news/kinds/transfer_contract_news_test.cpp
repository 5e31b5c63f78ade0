/*
 * Checks the exact English text, button labels, recipients and stored bytes of two kinds of
 * contract news. One world of persons, teams and clubs serves the whole suite, and the items point
 * into it. The table tests fill an item's fields by hand and render its body, the agreement test
 * lets setup derive them from contract offers, and the last test writes an item to bytes and reads
 * it back under several stream versions. The world's reputations and the global stream version
 * outlive a single test, so the tests that change them set them again afterwards.
 */
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"

#include "database/persons/contract_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_contract_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Googletest calls SetUpTestSuite once before the first test of this class and TearDownTestSuite
// once after the last, so a change made to the world in one test is still there in the next.
class TransferContractNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Renders part 1, the body. The check is an EXPECT because a googletest ASSERT can't be used
    // in a function that returns a value; if the build fails, the text is still returned and
    // compared.
    static std::string body(const NEWS_ITEM &item)
    {
        RAW_STRING text;
        EXPECT_TRUE(item.build_text(nullptr, text, 1));
        return plain(text);
    }

    // Gives the offer its own data block, without which setup refuses it. Outcome 3 marks an offer
    // that setup counts as turned down; outcome 2 isn't counted.
    static std::unique_ptr<CONTRACT_OFFER> contract_offer(CLUB *club, uint8_t outcome, uint32_t demands = 0)
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->offer_data = std::make_unique<CONTRACT_OFFER_DATA>();
        offer->offer_data->club = club;
        offer->offer_data->outcome = outcome;
        offer->offer_data->demands = demands;
        return offer;
    }

    // Tomas Venner of Kelbury (team 0) talks terms with Ostvale (team 1).
    static void fill_decision(TRANSFER_CONTRACT_DECISION_NEWS &item)
    {
        item.player = world->persons[0];
        item.selling_team = world->teams[0];
        item.buying_team = world->teams[1];
        item.main_player = world->persons[0];
        item.offer_kind = offer_kinds::full_transfer;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferContractNews::world = nullptr;

} // namespace

TEST_F(TransferContractNews, AContractInvitationReadsInThePlayersManner)
{
    const struct
    {
        uint8_t contract_offered;
        // Chooses the wording once a contract is offered: with 2 the agent speaks for his client,
        // with 4 the player's own feelings are reported.
        uint8_t manner;
        // A bit mask. The value 2 is bit 1, which brings in the complaint about basic pay; 0
        // leaves that paragraph out.
        uint32_t demands;
        // Picks the sentence on how the talks stand: 6 gives close to an agreement, 9 slightly
        // frustrated, 11 prepared to proceed. The rows without an offer have no such sentence.
        uint8_t progress;
        // Adds a closing paragraph for the response: 1 for a contract offered, 7 for rejected, 10
        // for cancelled. The value 254 adds nothing.
        uint8_t status;
        const char *text;
    } cases[] = {
        {0, 3, 0, 0, 254, "Kelbury have given Ostvale permission to discuss a contract with Tomas Venner."},
        {0, 3, 0, 0, 1,
         "Kelbury have given Ostvale permission to discuss a contract with Tomas Venner.\n\nOstvale have "
         "offered a "
         "contract."},
        {1, 2, 2, 6, 254,
         "Tomas Venner's agent has indicated that his client has scorned Ostvale's contract offer as "
         "unacceptable.\n\nHe is not willing to sign for such risible basic pay.\n\nVenner's agent has "
         "indicated his "
         "belief that both parties are close to an agreement and that it would only take a slightly improved "
         "offer "
         "for his client to agree terms."},
        {1, 2, 0, 11, 7,
         "Tomas Venner's agent has announced that his client has dismissed Ostvale's contract offer as "
         "unacceptable.\n\nVenner's agent has indicated that his client is prepared to proceed with further "
         "negotiations.\n\nVenner has rejected the contract offer."},
        {1, 4, 0, 9, 10,
         "Tomas Venner feels the contract offer from Ostvale wasn't acceptable.\n\nHe is getting slightly "
         "frustrated "
         "with the progress being made but will continue with negotiations in the hope that an agreement may "
         "be "
         "reached.\n\nOstvale have cancelled contract negotiations with Venner."},
    };
    for (const auto &c : cases) {
        TRANSFER_OFFER_CONTRACT_NEWS item;
        item.player = world->persons[0];
        item.selling_team = world->teams[0];
        item.buying_team = world->teams[1];
        item.contract_offered = c.contract_offered;
        item.manner = c.manner;
        item.demands = c.demands;
        item.progress = c.progress;
        item.set_status(c.status);
        // The casts make a failure print numbers, since a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(body(item), c.text) << int(c.manner) << " " << int(c.status);
        RAW_STRING label;
        item.button_text(label);
        EXPECT_STREQ(label.get_text(), c.contract_offered ? "Negotiate" : "Offer Contract");
    }
}

TEST_F(TransferContractNews, ARejectionReadsByMannerAndWhyTheTalksEnded)
{
    const struct
    {
        // Both values report a rejection, but 4 keeps the talks open and so ends with his
        // willingness to negotiate.
        uint8_t decision;
        uint8_t manner;
        // A non-zero code gives the reason the talks ended. Code 7 has a sentence for manner 3 but
        // none for manner 4, where build_text must still succeed and leave the body empty.
        uint8_t end_code;
        uint32_t demands;
        float fit;
        const char *text;
    } cases[] = {
        {3, 4, 3, 0, 0.0f,
         "Tomas Venner has called off contract talks with Ostvale following his latest rejection of their "
         "offer.\n\nVenner blamed a lack of progress for the breakdown in talks."},
        {3, 3, 7, 0, 0.0f, "Tomas Venner has decided to reject Ostvale's contract offer."},
        {3, 4, 7, 0, 0.0f, ""},
        {3, 1, 0, 1u << 6, 0.0f,
         "Tomas Venner's agent has indicated that his client has snubbed the contract offer from "
         "Ostvale.\n\nHe wants "
         "his wages topped up with a bonus for goal assists."},
        // An unsuitable move: his reasons to stay, here none, rather than his demands.
        {3, 3, 0, 1u << 5, -2500.0f, "Kelbury's Tomas Venner has rejected the contract offer from Ostvale."},
        {4, 3, 0, 1u << 1, 0.0f,
         "Kelbury's Tomas Venner has rejected the contract offer from Ostvale.\n\nHe feels the basic wage "
         "offered is "
         "unacceptable.\n\nHowever, he is willing to negotiate terms."},
    };
    for (const auto &c : cases) {
        TRANSFER_CONTRACT_DECISION_NEWS item;
        fill_decision(item);
        item.decision = c.decision;
        item.manner = c.manner;
        item.end_code = c.end_code;
        item.demands = c.demands;
        item.squad_fit = c.fit;
        // With no flag set there are no reasons to stay, so the row with a fit of -2500 shrinks to
        // its opening sentence even though demand bit 5 is set.
        item.stay_flags = 0;
        EXPECT_EQ(body(item), c.text) << int(c.manner) << " " << int(c.end_code);
        EXPECT_EQ(item.transfer_recipients(), c.decision == 3 ? 1 : 3);
    }
}

TEST_F(TransferContractNews, AnAgreementNamesTheThreeBestReputedClubsTurnedDown)
{
    const int16_t reputations[] = {50, 5, 30, 1};
    for (int32_t i = 0; i < 4; ++i)
        world->teams[i]->set_reputation(reputations[i]);
    // Marsh Town (1), Kelbury (50), Harrowby (30), Marsh Town again, then Ostvale (5), who
    // takes the place of the least reputed held.
    std::vector<std::unique_ptr<CONTRACT_OFFER>> others;
    // The first three clubs fill the three places. Ostvale, with 5, then takes the first place
    // from Marsh Town, with 1, which is why the text names Ostvale ahead of Kelbury: the order is
    // by place held, not by reputation.
    for (int32_t club : {3, 0, 2, 3, 1})
        others.push_back(contract_offer(world->clubs[club], 3));
    // Outcome 2 keeps this sixth entry out of the count, so rejected_count is 5. Marsh Town's two
    // offers both count.
    others.push_back(contract_offer(world->clubs[1], 2));
    // These are borrowed pointers; the offers stay owned by the vector above, which must live
    // until setup has run.
    std::vector<const CONTRACT_OFFER *> list;
    for (const auto &other : others)
        list.push_back(other.get());
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(offer_kinds::full_transfer));
    offer->set_person(world->persons[1]);
    offer->set_fee(750000);
    const auto accepted = contract_offer(world->clubs[2], 2);

    TRANSFER_CONTRACT_DECISION_NEWS item;
    ASSERT_TRUE(item.setup(world->persons[1], offer.get(), accepted.get(), nullptr, list.data(),
                           int32_t(list.size()), 0));
    EXPECT_EQ(item.rejected_count, 5);
    EXPECT_EQ(item.rejected_team_count, 3);
    EXPECT_EQ(item.buying_team, world->teams[2]);
    EXPECT_EQ(item.fee, item.fee_again);
    EXPECT_EQ(item.city, nullptr) << "Harrowby's ground is in no city";
    const std::string text = body(item);
    // Comparing from this paragraph to the end of the text also proves that nothing follows it.
    EXPECT_EQ(text.substr(text.find("\n\nHe rejected")),
              "\n\nHe rejected offers from 5 other clubs including Ostvale, Kelbury and Harrowby.")
        << text;

    // A contract offer without its data gives no news.
    CONTRACT_OFFER bare;
    EXPECT_FALSE(item.setup(world->persons[1], offer.get(), &bare, nullptr, nullptr, 0, 0));
    // The fourth argument may be null, as in the successful call, but an offer passed there
    // without data is refused too.
    EXPECT_FALSE(item.setup(world->persons[1], offer.get(), accepted.get(), &bare, nullptr, 0, 0));
    // The world is shared, so the uneven reputations must not reach later tests.
    for (TEAM *team : world->teams)
        team->set_reputation(1);
}

TEST_F(TransferContractNews, ADecisionReadsOlderStreamsWithTheirDefaults)
{
    TRANSFER_CONTRACT_DECISION_NEWS item;
    fill_decision(item);
    item.decision = 3;
    item.squad_fit = 1234.5f;
    // These three values differ from the defaults 0, 3 and 0 expected below, so a field that was
    // read can be told from one that was defaulted.
    item.manner = 5;
    item.manner_by_attributes = 4;
    item.end_code = 2;
    item.city = world->city;
    item.rejected_team_count = 1;
    item.rejected_teams[0] = world->teams[2];
    BYTE_STREAM out;
    ASSERT_TRUE(item.write_kind_data(out));
    // Both copies of the fit are read; the stream ends where the writer stopped.
    {
        TRANSFER_CONTRACT_DECISION_NEWS copy;
        BYTE_STREAM in(1, out.bytes);
        ASSERT_TRUE(copy.read_kind_data(in));
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(copy.squad_fit, 1234.5f);
        EXPECT_EQ(copy.city, world->city);
        EXPECT_EQ(copy.rejected_teams[0], world->teams[2]);
        // Writing the copy out again and comparing bytes also covers the stored fields that aren't
        // checked one by one.
        BYTE_STREAM again;
        ASSERT_TRUE(copy.write_kind_data(again));
        EXPECT_EQ(again.bytes, out.bytes);
    }
    const struct
    {
        uint16_t version;
        // Bytes taken off the end to imitate an older stream. Cutting 2 drops the city; cutting 5
        // also drops the two manners and the end code, which version 4 doesn't read.
        size_t cut;
        uint8_t manner;
        uint8_t by_attributes;
        uint8_t end_code;
    } cases[] = {{4, 5, 0, 3, 0}, {6, 2, 5, 4, 2}};
    for (const auto &c : cases) {
        std::vector<uint8_t> bytes(out.bytes.begin(), out.bytes.end() - c.cut);
        BYTE_STREAM in(1, bytes);
        TRANSFER_CONTRACT_DECISION_NEWS copy;
        // Set beforehand so that the null expected below shows the reader clears the city rather
        // than leaving it untouched.
        copy.city = world->city;
        news_stream_version = c.version;
        EXPECT_TRUE(copy.read_kind_data(in));
        // The version is global, so it is restored at once. The read above uses EXPECT, not
        // ASSERT, so a failed read still gets here.
        news_stream_version = current_news_stream_version;
        EXPECT_TRUE(in.at_end()) << c.version;
        EXPECT_EQ(copy.manner, c.manner) << c.version;
        EXPECT_EQ(copy.manner_by_attributes, c.by_attributes) << c.version;
        EXPECT_EQ(copy.end_code, c.end_code) << c.version;
        EXPECT_EQ(copy.city, nullptr) << c.version;
    }
    // A damaged count of rejected teams is refused.
    // The count, one team (mode byte and index), then the last five bytes.
    std::vector<uint8_t> bytes = out.bytes;
    // Counting back from the end: five closing bytes, five for the single team, one for the count
    // itself. The assertion below confirms the position before the byte is changed.
    const size_t count_at = bytes.size() - 5 - 5 - 1;
    ASSERT_EQ(bytes[count_at], 1);
    bytes[count_at] = 9;
    BYTE_STREAM in(1, bytes);
    TRANSFER_CONTRACT_DECISION_NEWS copy;
    EXPECT_FALSE(copy.read_kind_data(in));
}
