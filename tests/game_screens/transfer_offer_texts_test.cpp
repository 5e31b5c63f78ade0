// The transfer offer form's texts from hand-made facts and states: the offer's value, the
// release fee test, the terms sentence, the summary and the notes by kind.
#include "game_screens/transfer_offer_texts.h"

#include "competitions/squad_selection_rules.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_offer_state.h"
#include "tests/database/persons/named_person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text is taken by value, so stripping the links changes a copy and the caller's string keeps
// its markup.
std::string plain(RAW_STRING text)
{
    text.strip_link_markup();
    return text.get_text();
}

// The facts and states are ordinary members, so each test starts from fresh ones and the changes
// it makes do not reach the next.
class TransferOfferTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        // The expected strings hold pound amounts at their plain value, so the currency is fixed
        // before any text is made.
        ASSERT_TRUE(CASH::set_currency(0));
        info.person = &him;
        // Starts at -1; the release fee test is the one that puts a real amount here.
        info.set_fee = -1;
        current.fee = 1000000;
    }
    TRANSFER_OFFER_TEXTS texts(bool seller)
    {
        // The braces fill the members by position: current, original, terms. All three are of one
        // type, so a wrong order would compile. The object is built on every call and so sees the
        // latest changes of the test.
        TRANSFER_OFFER_TEXTS t{current, original, terms, info, key};
        t.seller = seller;
        return t;
    }
    std::vector<std::string> notes(bool seller)
    {
        std::vector<std::string> out;
        for (const TRANSFER_OFFER_NOTE &note : offer_notes(texts(seller)))
            out.push_back(plain(note.text));
        return out;
    }
    // Compares whole lines, so the dash, the full stop and every digit have to match.
    static bool has(const std::vector<std::string> &lines, const std::string &line)
    {
        for (const std::string &l : lines)
            if (l == line)
                return true;
        return false;
    }

    NAMED_PERSON him{"Tom", "Hale", nullptr};
    NAMED_PERSON swapped{"Ray", "Dunn", nullptr};
    TRANSFER_OFFER_CONTEXT info;
    TRANSFER_OFFER_STATE current;
    TRANSFER_OFFER_STATE original;
    TRANSFER_OFFER_STATE terms;
    TRANSFER_OFFER_SERVER_CONTEXT key;
};

TEST_F(TransferOfferTexts, TheValueCountsWhatIsInForceAndCannotOverflow)
{
    current.exchanged_persons.add({&swapped, 500000, 1});
    // The fee of 1,000,000 and the exchanged player's 500,000 make 1,500,000.
    EXPECT_EQ(compute_offer_value(current, true, true, true), 1500000);
    // The literal is split after the pound sign because a hex escape takes in every hex digit that
    // follows; joined up, the 1 would become part of the character.
    EXPECT_TRUE(has(notes(false), "- Overall value of transfer is \xA3"
                                  "1,500,000."));

    // Instalments and add-ons count only while their months or counts are positive.
    current.instalment_amount = 200000;
    // A negative count means switched off: -12 is stored in the byte as 244 and must be read as
    // signed. With the instalments, the clause and the promotion fee all negative, the value stays
    // at 1,500,000.
    current.instalment_months = static_cast<uint8_t>(-12);
    current.clause_amounts[0] = 100000;
    current.clause_counts[0] = static_cast<uint8_t>(-10);
    current.promotion_fee = -50000;
    EXPECT_EQ(compute_offer_value(current, true, true, true), 1500000);
    current.instalment_months = 12;
    current.clause_counts[0] = 10;
    // The last argument decides whether add-ons count. Without them the 200,000 of instalments
    // gives 1,700,000; with them this clause adds its 100,000 once, not ten times, for 1,800,000.
    EXPECT_EQ(compute_offer_value(current, true, true, false), 1700000);
    EXPECT_EQ(compute_offer_value(current, true, true, true), 1800000);
    EXPECT_TRUE(has(notes(false), "- Overall value of transfer is \xA3"
                                  "1,700,000 (potentially \xA3"
                                  "1,800,000)."));

    // 40,000,000 a game for 100 games is more than money can show, never negative.
    TRANSFER_OFFER_STATE big;
    big.fee = 0;
    big.clause_amounts[2] = 40000000;
    big.clause_counts[2] = 100;
    EXPECT_EQ(compute_offer_value(big, true, true, true), int64_t(4000000000));
    // The sum is kept in 64 bits and cut to the largest 32-bit value only for showing.
    EXPECT_EQ(shown_offer_value(compute_offer_value(big, true, true, true)), 2147483647);
}

TEST_F(TransferOfferTexts, AReleaseFeeIsMetOnlyByAPlainFeeAndTheSellerAloneSeesTheClubsOwnFees)
{
    info.set_fee = 800000;
    // This byte picks the wording of the fee note: 9 gives the relegation fee, which only the
    // seller is shown, and 13, set further down, gives the first option agreement, which the buyer
    // is shown too.
    info.more_rule_bytes[0] = 9;
    original.copy(current);
    EXPECT_TRUE(offer_meets_release_fee(info, current));
    const std::string relegation = "- Hale has an active relegation release fee of \xA3"
                                   "800,000.";
    EXPECT_TRUE(has(notes(true), relegation));
    EXPECT_FALSE(has(notes(false), relegation));
    EXPECT_TRUE(has(notes(true), "- Offer must be accepted as it meets an active release fee."));

    // Each row makes one change to an offer of 1,000,000 that meets the 800,000 fee. Switched-off
    // instalments of -6 still meet it, while 6 do not.
    const struct
    {
        const char *what;
        void (*change)(TRANSFER_OFFER_STATE &);
        bool meets;
    } cases[] = {
        {"instalments", [](TRANSFER_OFFER_STATE &s) { s.instalment_months = 6; }, false},
        {"instalments switched off",
         [](TRANSFER_OFFER_STATE &s) { s.instalment_months = static_cast<uint8_t>(-6); }, true},
        {"an exchange player",
         [](TRANSFER_OFFER_STATE &s) {
             s.exchanged_persons.add({nullptr, 1, 0});
         },
         false},
        {"a buy-back fee", [](TRANSFER_OFFER_STATE &s) { s.transfer_extra = 10000; }, false},
        {"the end of the season", [](TRANSFER_OFFER_STATE &s) { s.date_option = 4; }, false},
        {"a loan first", [](TRANSFER_OFFER_STATE &s) { s.term_a = 1; }, false},
        {"a lower fee", [](TRANSFER_OFFER_STATE &s) { s.fee = 700000; }, false},
        {"a loan", [](TRANSFER_OFFER_STATE &s) { s.kind = 3; }, false},
    };
    for (const auto &c : cases) {
        // A new copy for each row keeps the changes from adding up.
        TRANSFER_OFFER_STATE offer;
        offer.copy(current);
        c.change(offer);
        EXPECT_EQ(offer_meets_release_fee(info, offer), c.meets) << c.what;
    }
    info.more_rule_bytes[0] = 13;
    EXPECT_TRUE(has(notes(false), "- Hale has a set transfer fee of \xA3"
                                  "800,000 due to a first option agreement "
                                  "between the clubs."));
}

TEST_F(TransferOfferTexts, LoanRulesAreRedWhenBrokenAndTheBuyerLearnsTheWageLimit)
{
    current.kind = 3;
    // Rules and counts are paired by position: the three rules here go with the counts 2, 3 and 0
    // below.
    info.rule_terms.add({squad_rule_kinds::under_22, uint8_t(SQUAD_SELECTION_RULE::at_least), 2});
    info.rule_terms.add({squad_rule_kinds::under_22, uint8_t(SQUAD_SELECTION_RULE::at_most), 2});
    info.rule_terms.add({squad_rule_kinds::under_22, 0, 2});
    info.squad_rule_values.add_value(2);
    info.squad_rule_values.add_value(3);
    info.squad_rule_values.add_value(0);
    info.rule_byte = 3;
    const std::vector<TRANSFER_OFFER_NOTE> buyer = offer_notes(texts(false));
    // Three rules come first, then two notes for the buyer alone. The size is asserted because the
    // lines below index into the list; the 3 months in the last one come from rule_byte.
    ASSERT_EQ(buyer.size(), 5u);
    EXPECT_FALSE(buyer[0].red) << "a minimum of 2 at a count of 2 holds";
    EXPECT_TRUE(buyer[1].red) << "a maximum of 2 at a count of 3 is broken";
    EXPECT_TRUE(buyer[2].red) << "a rule of no direction is always red";
    EXPECT_EQ(plain(buyer[4].text), "- Any loan deal for this player must be a maximum of 3 months.");
    EXPECT_EQ(offer_notes(texts(true)).size(), 3u) << "the seller sees only the rules";

    // Kind 4 is a trial. The rules are still in the facts, yet the single trial note replaces the
    // whole list.
    current.kind = 4;
    ASSERT_EQ(notes(false).size(), 1u);
    EXPECT_EQ(notes(false)[0], "This player will be ineligible for competitive matches during his trial.");
}

TEST_F(TransferOfferTexts, TheTermsSentenceListsATransfersAddOns)
{
    // The sentence is made from the terms, so the current offer's 1,000,000 does not appear in it.
    terms.fee = 2000000;
    // The test's facts name no clubs.
    EXPECT_EQ(plain(describe_terms(texts(false), false)), "<%club#1-short> are asking \xA3"
                                                          "2,000,000 for Tom Hale.");
    terms.instalment_amount = 500000;
    terms.instalment_months = 12;
    terms.clause_amounts[2] = 10000;
    terms.clause_counts[2] = 20;
    terms.next_sale_percentage = 15;
    // Add-ons are named by their parts and not summed: 10,000 a game for 20 games is not shown as
    // 200,000.
    EXPECT_EQ(plain(describe_terms(texts(true), true)),
              "<%club#1-short> are offering \xA3"
              "2,000,000 up front then \xA3"
              "500,000 over 12 months for Tom Hale. The offer also "
              "includes \xA3"
              "10,000 per game for 20 league games, a 15% next sale clause.");
    info.from_enquiry = 1;
    EXPECT_TRUE(plain(describe_terms(texts(true), true)).empty()) << "an enquiry offers nothing";
}

} // namespace
