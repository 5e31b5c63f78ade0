// The contract form's texts from a hand-made negotiation block: the requirement text by
// who asks and how, the advice lines, and the assistant's view.
#include "game_screens/contract_offer_texts.h"

#include "database/persons/contract.h"
#include "game_screens/contract_offer_server.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "tests/database/persons/named_person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills a negotiation block and an offer by hand, changes the fields that select a wording, and
// compares the text that comes out. SetUp gives every test the same starting values, so a test
// names only what it varies. The requirement and advice texts are built from the block and the
// offer, while the assistant's view is worked out from bare numbers. plain() takes off the link
// markup so that the checks see the words alone; the board line's test also compares the raw text,
// because there the link itself matters.
std::string plain(RAW_STRING text)
{
    text.strip_link_markup();
    return text.get_text();
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// googletest makes a new object for each test, so changes to the block or the offer never reach
// another test. Within one test they do carry over from row to row.
class ContractOfferTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts hold amounts with the \xA3 sign, so the currency has to be set before
        // any text is made.
        ASSERT_TRUE(CASH::set_currency(0));
        block.person = &him;
        block.positions = 0x04;
        block.age = 26;
        block.expected_wage = 3000;
        block.expected_signing_fee = 20000;
        // Lengths are bits: 8, which is bit 3, reads as "3 year" in the answers below, and 2, bit
        // 1, as "1 year".
        block.expected_length = 8;
        block.expected_end_date = QV_SHORT_DATE(150, 2005);
        block.squad_fit = 0;
        for (int32_t s = 0; s < CONTRACT_OFFER_CONTEXT::status_count; ++s) {
            // Each status gets its own limit, 5000, 4500, 4000 and so on, so the amount in a text
            // shows which entry was used.
            block.maximum_wages[s] = 5000 - 500 * s;
            block.average_wages[s] = 2000;
        }
        offer.job = 1;
        offer.squad_status = 2;
        offer.wage = 3000;
    }
    // Reads the block and the offer as they stand at the call, so a test sets its fields first.
    std::string requirement(uint8_t system = 1) { return plain(contract_requirement_text(block, offer, system)); }

    // The block holds pointers to these two. They are declared before it and so are destroyed
    // after it.
    NAMED_PERSON him{"Tom", "Hale", nullptr};
    NAMED_PERSON assistant{"Ray", "Dunn", nullptr};
    CONTRACT_OFFER_CONTEXT block;
    CONTRACT_OFFER_STATE offer;
};

TEST_F(ContractOfferTexts, AnUnsuitableEmployeeWantsAVeryLargeOfferAndTheBoardLineNamesAnEmployee)
{
    block.positions = 0;
    block.squad_fit = -2001;
    offer.job = 2;
    const std::string text = requirement();
    // A position of 0 means the text starts with these words. They end in the next line's "The ",
    // so nothing may stand between the demand and the board's line.
    EXPECT_EQ(text.find("Tom Hale has indicated that it would take a very large contract offer for him to even "
                        "consider agreeing terms.\nThe "),
              0u)
        << text;
    // The ending is 18 characters long. The size is checked first because size() - 18 is unsigned
    // and would wrap on a shorter text.
    EXPECT_TRUE(text.size() > 20 && text.compare(text.size() - 18, 18, "for this employee.") == 0) << text;
    // The first and the last line break being the same one means there are exactly two lines.
    EXPECT_EQ(text.find('\n'), text.rfind('\n')) << "one text and the board line";
}

TEST_F(ContractOfferTexts, ADemandPastTwiceTheLimitIsBeyondTheClubsResources)
{
    const struct
    {
        uint8_t renewal;
        int32_t over;
        bool resources;
    } cases[] = {
        {1, 0, false}, {1, 1, true}, // an answer weighs against max[0]
        {0, 0, false}, {0, 1, true}, // a first approach against max[1]
    };
    for (const auto &c : cases) {
        block.renewal = c.renewal;
        block.current_team = nullptr;
        // For an answer the limit is 5000, so a demand of 10000 still passes and 10001 does not;
        // for a first approach it is 4500, with the turn between 9000 and 9001.
        block.expected_wage = 2 * block.maximum_wages[c.renewal ? 0 : 1] + c.over;
        const std::string text = requirement();
        EXPECT_EQ(contains(text, "have the resources to meet his demands"), c.resources)
            << int(c.renewal) << " " << c.over << ": " << text;
    }
}

// The board's line names the form's own limit, the rounded sum its wage list ends at: a
// club's 86 a week reads and links as the list's 85, never 86 behind an 85.
TEST_F(ContractOfferTexts, TheBoardsLineNamesAndLinksTheWageListsLimit)
{
    const struct
    {
        uint8_t kind;
        uint8_t status;
        int32_t club_maximum;
        int32_t shown;
        // The literals are split after \xA3 because a hex escape takes in every hex digit that
        // follows, so the 8 of 85 would become part of it.
        const char *text;
    } cases[] = {
        {0, 2, 86, 85, "up to \xA3" "85 per week for this player."},
        {0, 2, 88, 90, "up to \xA3" "90 per week for this player."},
        {0, 4, 12345, 12250, "up to \xA3" "12,250 per week for this player."},
        {0, 9, 86, 85, "up to \xA3" "85 per week for this player."}, // an unknown status counts as 2
        {5, 4, 86, 85, "allowed by the league is \xA3" "85 per week."}, // the league's cap, status 1's
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        offer.kind = c.kind;
        offer.squad_status = c.status;
        // The maximum goes into the entry the text is expected to read: 1 for kind 5, 2 for a
        // status out of range such as 9, otherwise the status itself.
        block.maximum_wages[c.kind == 5 ? 1 : c.status >= CONTRACT_OFFER_CONTEXT::status_count ? 2 : c.status] =
            c.club_maximum;
        // The rounding is checked by itself first: 86 gives 85 and 88 gives 90, while 12345 drops
        // to 12250 in a coarser step.
        ASSERT_EQ(contract_offer_wage_maximum(block, offer), c.shown) << "the wage list's last amount";
        // Made before the maximum is overwritten below, and kept with its markup for the second
        // comparison.
        const RAW_STRING linked = contract_requirement_text(block, offer, 1);
        EXPECT_TRUE(contains(plain(linked), c.text)) << plain(linked);
        // The same text made from the list's own sum, links and all.
        block.maximum_wages[c.kind == 5 ? 1 : c.status >= CONTRACT_OFFER_CONTEXT::status_count ? 2 : c.status] =
            c.shown;
        // Raw texts are compared, so a link that still carried 86 behind a shown 85 would make
        // them differ.
        EXPECT_EQ(std::string(contract_requirement_text(block, offer, 1).get_text()), std::string(linked.get_text()))
            << "the link sets the sum the list ends at";
    }
}

TEST_F(ContractOfferTexts, AnAgentsFirstDemandsFollowTheNegotiationSystem)
{
    // Stance 1 makes an agent speak for the player, and renewal is left unset so that these are
    // first demands and not an answer.
    block.stance = 1;
    block.current_team = nullptr;
    block.assistant_squad_status = 2;
    block.average_wages[2] = 2500;
    block.expected_length = 2;

    // The second system says it in one line of length and wage.
    const std::string second = requirement(2);
    EXPECT_EQ(second.find("Tom Hale's agent has indicated that his client is looking for a short term contract with a "
                          "respectable wage which would reflect his client's desire to be a regular member of the "
                          "first team.\nThe "),
              0u)
        << second;

    // The first names the fee, although the offer holds none.
    offer.signing_fee = 0;
    const std::string first = requirement(1);
    EXPECT_EQ(first.find("Tom Hale's agent has indicated that his client will require a 1 year contract with wages "
                         "around "),
              0u)
        << first;
    EXPECT_TRUE(contains(first, "in addition to a signing on fee of \xA3" "20,000")) << first;

    // A system the form does not know gives only the board's line.
    EXPECT_EQ(requirement(7).find("The "), 0u);
}

TEST_F(ContractOfferTexts, AnswersUseTheFamilyOfTheAgentsStance)
{
    block.renewal = 1;
    // Stance 0 lets the player speak for himself, 1 and 2 his agent. Within stances 0 and 2 the
    // two flags choose the verb: for stance 0, hard gives "is demanding", keen "is requesting" and
    // neither "wants".
    const struct
    {
        uint8_t stance;
        uint8_t keen;
        uint8_t hard;
        int32_t fee;
        const char *start;
    } cases[] = {
        {1, 0, 0, 0, "Tom Hale's agent has indicated his client will consider a 3 year contract with wages around "},
        {2, 0, 1, 5, "Tom Hale's agent has indicated that his client will consider a 3 year contract with wages of around "},
        {2, 1, 0, 0, "Tom Hale's agent has indicated that his client will accept a 3 year contract"},
        {2, 0, 0, 0, "Tom Hale's agent has indicated his client is willing to consider a 3 year contract"},
        {0, 0, 1, 0, "Tom Hale is demanding "},
        {0, 1, 0, 0, "Tom Hale is requesting "},
        {0, 0, 0, 5, "Tom Hale wants "},
    };
    for (const auto &c : cases) {
        block.stance = c.stance;
        block.attribute_flag_a = c.keen;
        block.attribute_flag_b = c.hard;
        offer.signing_fee = c.fee;
        const std::string text = requirement();
        EXPECT_EQ(text.find(c.start), 0u) << text;
        // In an answer the fee is mentioned only when the offer holds one, although the block
        // expects 20000 in every row.
        EXPECT_EQ(contains(text, "signing on fee"), c.fee != 0) << text;
    }
}

TEST_F(ContractOfferTexts, AdviceLinesTellTheContractTheMoveAndTheBudget)
{
    block.current_team = nullptr;
    // Negative room is money overspent, and the line shows it without the sign: -1500 reads as
    // 1,500 over.
    block.wage_room = -1500;
    offer.squad_status = 7;
    std::vector<RAW_STRING> lines;
    contract_advice_lines(block, offer, lines);
    // Fatal, since the lines are indexed next. With status 7 no line about the team's players is
    // given, which leaves two.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(plain(lines[0]), "- Hale is currently a free agent.");
    EXPECT_EQ(plain(lines[1]), "- You are currently \xA3" "1,500 over your overall wage budget.");

    // With no key players at the team, the team's line says so; the assistant speaks even
    // without a view; a move at the end of the contract names the date.
    block.wage_room = 0;
    // An average of -1 marks a status that no player at the team has; here it is status 1, the one
    // offered below.
    block.average_wages[1] = -1;
    block.assistant = &assistant;
    block.assistant_status = 0;
    block.wage_estimate = 900;
    offer.squad_status = 1;
    offer.start_option = 1;
    block.current_end_date = QV_SHORT_DATE(180, 2003);
    block.free_transfer_compensation = -1;
    // The same vector is passed again and four lines are expected, not six, so the call replaces
    // the earlier lines.
    contract_advice_lines(block, offer, lines);
    ASSERT_EQ(lines.size(), 4u);
    // The team's name stays a placeholder in the text, and stripping link markup does not touch
    // it.
    EXPECT_EQ(plain(lines[0]), "- There are currently no players at <%team#1-short> who are considered to be key players.");
    EXPECT_EQ(plain(lines[1]), "- Hale is currently a free agent.");
    EXPECT_EQ(plain(lines[2]), "") << "the assistant's line stands when he has no view";
    EXPECT_TRUE(contains(plain(lines[3]), "- Player will move at the end of his contract on ")) << plain(lines[3]);
}

TEST_F(ContractOfferTexts, TheAssistantAdvisesByTheAdjustedStatus)
{
    // The rows meet the turning points in pairs: assessed 5 counts as 4 at age 24 but stays 5 at
    // 23, and a suggested -5 questions a renewal, while a signing with the same -5 is judged by
    // its status.
    const struct
    {
        int32_t suggested;
        uint8_t assessed;
        uint8_t status;
        bool renewal;
        uint8_t age;
        const char *part;
    } cases[] = {
        {900, 5, 5, true, 24, "still has a lot to learn"},      // a' 5 becomes 4 past 23
        {900, 5, 5, true, 23, "has considerable talent for his age"},
        {900, 1, 3, true, 28, "is currently undervalued and is an essential part"},
        {900, 1, 1, true, 28, "is an essential member of the first team squad"},
        {-5, 3, 3, true, 28, "questions the judgement of renewing"},
        {-5, 4, 3, false, 28, "would be no more than a fringe player"}, // a signing falls through
        {-2, 3, 3, false, 28, "attract <%person#2>to the club"},
        {900, 7, 3, false, 28, "doesn't believe signing"},
        {900, 0, 3, false, 28, ""},
    };
    for (const auto &c : cases) {
        const std::string advice = contract_assistant_advice(c.suggested, c.assessed, c.status, c.renewal, c.age);
        // An empty string is found in any text, so the row that expects no advice has to test for
        // emptiness instead.
        if (*c.part)
            EXPECT_TRUE(contains(advice, c.part)) << advice;
        else
            EXPECT_TRUE(advice.empty()) << advice;
    }
}

} // namespace
