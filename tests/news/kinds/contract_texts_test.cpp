// The contract family's texts: every row, filled by its kind from the text world, leaves no
// placeholder; every kind is streamed through the registry and back to the same bytes; and
// the kinds read as their templates filled by hand.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "news/kinds/contract_decision_news.h"
#include "news/kinds/contract_end_news.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/kinds/contract_texts.h"
#include "foundation/cash.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;
using namespace contract_texts;

namespace {

// One text world serves the whole suite. Each fill overload gives a kind the records and values
// that its texts name, and the overload is chosen by the static type of the argument, so the
// concrete class must still be known at the call.
class ContractTexts : public testing::Test
{
protected:
    // Runs once before the first test. The items hold bare pointers into this world, so an item
    // has to be gone before TearDownTestSuite deletes it; the tests manage that by keeping their
    // items local.
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static void fill(FREE_TRANSFER_NEWS &item)
    {
        item.person = world->persons[0];
        item.club = world->clubs[0];
        item.player = 1;
        item.pay_off = 42000;
    }
    static void fill(LOAN_CONTRACT_EXPIRES_NEWS &item)
    {
        item.person = world->persons[1];
        item.team = world->teams[0];
        item.home_team = world->teams[1];
        item.contract_kind = LOAN_CONTRACT_EXPIRES_NEWS::loan;
        // The same team as item.team, the borrower, so the filled item reads as a loan that the
        // borrowing club terminated. With null it would read as a completed loan period.
        item.ended_by = world->teams[0];
    }
    static void fill(CONTRACT_DECISION_NEWS &item)
    {
        item.person = world->persons[0];
        item.team = world->teams[0];
        item.manager = world->persons[4];
        // Arguments are day of the year, then year. Start and end share day 181 and lie five years
        // apart, matching the end date and the count of 5 that the row test inserts by hand.
        item.start_date = QV_SHORT_DATE(181, 2002);
        item.end_date = QV_SHORT_DATE(181, 2007);
        item.offer_state = CONTRACT_DECISION_NEWS::accepted;
        // Two separate bits, 0x100004 together. The higher one is bit 20, so the value does not
        // fit a 16-bit field.
        item.stay_flags = 0x4 | 0x100000;
        item.weekly_wage = 20000;
        item.renewal = 1;
        item.contract_flag = 1;
        item.variant = 1;
    }
    static void fill(CONTRACT_EXPIRES_SOON_NEWS &item)
    {
        item.team = world->teams[0];
        item.when = CONTRACT_EXPIRES_SOON_NEWS::club_list;
        // add_player is given no team, so the calls are interleaved: teams[0] is followed by two
        // players and teams[2] by one. Keep this order when changing the list.
        item.add_team(world->teams[0]);
        item.add_player(world->persons[0]);
        item.add_player(world->persons[2]);
        item.add_team(world->teams[2]);
        item.add_player(world->persons[1]);
    }
    static void fill(CONTRACT_EXPIRES_NEWS &item)
    {
        item.person = world->persons[2];
        item.team = world->teams[0];
        item.set_status(CONTRACT_EXPIRES_NEWS::kept);
    }
    static void fill(HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS &item)
    {
        item.person = world->persons[4];
        item.team = world->teams[1];
        item.addressed = 1;
        item.set_status(HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::accepted);
    }
    static void fill(CONTRACT_CLAUSE_ACTIVATED_NEWS &item)
    {
        item.setup(world->teams[0], CONTRACT_CLAUSE_ACTIVATED_NEWS::relegation_release, world->comp);
        item.add_player_value(world->persons[0], 2000000);
        item.add_player_value(world->persons[1], 1500000);
    }
    // Part 0 is the headline and part 1 the body. The check inside is an expectation, as a fatal
    // assertion cannot be used in a function that returns a value; after a failed build the caller
    // still gets whatever the output holds.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *ContractTexts::world = nullptr;

// Braces, and percent signs but a percentage's own, belong to placeholders and grammar
// tokens only.
bool is_malformed(const std::string &text)
{
    // Looks at each percent sign in turn: "10%" passes, while "%s" or "5%%" is malformed, the
    // latter because its second sign follows a sign and not a digit.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // The test for position 0 has to come first, or text[at - 1] would index before the start
        // of the string.
        if (at == 0 || text[at - 1] < '0' || text[at - 1] > '9')
            return true;
    }
    return text.find_first_of("{}") != std::string::npos;
}

} // namespace

// Translates each row and fills it the way its family does. Four families go through an item's own
// fill_text; the other four have their values inserted by hand.
TEST_F(ContractTexts, EveryRowIsFilledByItsKind)
{
    FREE_TRANSFER_NEWS released;
    fill(released);
    LOAN_CONTRACT_EXPIRES_NEWS loan;
    fill(loan);
    CONTRACT_EXPIRES_NEWS expiry;
    fill(expiry);
    HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS job_offer;
    fill(job_offer);
    // The lambdas capture the items by reference, so the items are declared ahead of the table and
    // live as long as it does.
    const struct
    {
        int32_t first;
        int32_t last;
        std::function<void(RAW_STRING &)> fill_text;
    } families[] = {
        {free_transfer_first, free_transfer_last, [&](RAW_STRING &text) { released.fill_text(text); }},
        {loan_ends_first, loan_ends_last, [&](RAW_STRING &text) { loan.fill_text(text); }},
        // The contract decision fills its reasons, the value, the end date and the years.
        {decision_first, decision_last,
         [&](RAW_STRING &text) {
             // Each row of the family gets all of these inserts, whatever its template names.
             // Number 1 is reused for the string, cash, date, person, team and count, so a value
             // is placed by its type as well as its number.
             text.insert_string(1, RAW_STRING("stated his love for the club"));
             text.insert_cash(1, CASH(5000000));
             text.insert_client_ref(1, QV_SHORT_DATE(181, 2007), -1);
             text.insert_client(1, world->persons[0], 0);
             text.insert_client(1, world->teams[0], 0);
             text.insert_number(1, 5);
         }},
        {decision_reasons_first, decision_reasons_last,
         [&](RAW_STRING &text) {
             text.insert_client(2, world->persons[4], 0);
             text.insert_string(1, RAW_STRING("one"));
             text.insert_string(2, RAW_STRING("two"));
         }},
        {expires_soon_first, expires_soon_last,
         [&](RAW_STRING &text) {
             text.insert_client(1, world->teams[0], 0);
             text.insert_client(1, world->persons[0], 0);
         }},
        {expires_first, expires_last, [&](RAW_STRING &text) { expiry.fill_text(text); }},
        {job_offer_first, job_offer_last, [&](RAW_STRING &text) { job_offer.fill_text(text); }},
        {clause_first, clause_last,
         [&](RAW_STRING &text) {
             text.insert_client(1, world->persons[0], 0);
             text.insert_client(1, world->teams[0], 0);
             text.insert_client(1, world->comp, 0);
             text.insert_cash(1, CASH(2000000));
             text.insert_number(1, 10);
         }},
    };
    int32_t rows = 0;
    for (const auto &family : families) {
        // The first and last rows of a family are markers without text, so both are skipped: with
        // markers at 10 and 14, rows 11, 12 and 13 are read.
        for (int32_t row = family.first + 1; row < family.last; ++row) {
            // Fatal, because the next steps pass this pointer on to be translated.
            ASSERT_NE(get_text(row), nullptr) << row;
            RAW_STRING filled;
            filled.translate(get_text(row), 0);
            family.fill_text(filled);
            const std::string shown = plain(filled);
            EXPECT_FALSE(has_placeholder(shown)) << row << ": " << shown;
            EXPECT_FALSE(is_malformed(shown)) << row << ": " << shown;
            ++rows;
        }
    }
    // Ties the table to the row enumeration: a row added outside the listed families, or a family
    // left out of the table, makes the sum fall short of row_count.
    EXPECT_EQ(rows + marker_count, int32_t(row_count)) << "every row but the markers";
    EXPECT_EQ(get_text(free_transfer_first), nullptr);
    EXPECT_EQ(get_text(row_count), nullptr);
}

TEST_F(ContractTexts, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    std::vector<std::unique_ptr<NEWS_ITEM>> items;
    // The generic parameter keeps the concrete type, which fill needs to pick its overload. After
    // emplace_back the vector owns the item and knows it only as a NEWS_ITEM.
    auto add = [&](auto *item) {
        fill(*item);
        items.emplace_back(item);
    };
    add(new FREE_TRANSFER_NEWS);
    add(new LOAN_CONTRACT_EXPIRES_NEWS);
    add(new CONTRACT_DECISION_NEWS);
    add(new CONTRACT_EXPIRES_SOON_NEWS);
    add(new CONTRACT_EXPIRES_NEWS);
    add(new HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS);
    add(new CONTRACT_CLAUSE_ACTIVATED_NEWS);
    for (const auto &item : items)
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_contracts);
}

TEST_F(ContractTexts, AReleaseOrASackingFollowsTheJob)
{
    // One item is used for both readings. The club set here by setup stays in place, which is why
    // Kelbury also appears after person and player are changed directly.
    FREE_TRANSFER_NEWS item;
    // A manager's job includes no playing: he is sacked.
    EXPECT_EQ(item.setup(world->persons[4], world->clubs[0], 42000), 0);
    EXPECT_EQ(item.pay_off, 42000);
    EXPECT_EQ(text(item, 0), "Harlan sacked");
    EXPECT_EQ(text(item, 1), "Piet Harlan's contract has been terminated by Kelbury.");
    item.person = world->persons[0];
    item.player = 1;
    EXPECT_EQ(text(item, 0), "Venner given free transfer");
    EXPECT_EQ(text(item, 1), "Tomas Venner has been released on a free transfer by Kelbury.");
}

TEST_F(ContractTexts, ALoanEndsByItsCourseOrBySomeone)
{
    TEAM_BASE *const lender = world->teams[1];
    TEAM_BASE *const borrower = world->teams[0];
    // For a loan the body depends on who ended it: the lender recalls, the borrower terminates,
    // null means the period was completed. Kind 0 is neither loan nor trial and reads as an
    // expired contract.
    const struct
    {
        uint8_t kind;
        TEAM_BASE *ended_by;
        const char *headline;
        const char *body;
    } cases[] = {
        {LOAN_CONTRACT_EXPIRES_NEWS::loan, lender, "Brisk loan finishes",
         "Ostvale has recalled Aldo Brisk from his loan spell at Kelbury."},
        {LOAN_CONTRACT_EXPIRES_NEWS::loan, borrower, "Brisk loan finishes",
         "Aldo Brisk has returned to Ostvale after Kelbury terminated his loan contract."},
        {LOAN_CONTRACT_EXPIRES_NEWS::loan, nullptr, "Brisk loan finishes",
         "Aldo Brisk has completed his loan period and returns to Ostvale."},
        {LOAN_CONTRACT_EXPIRES_NEWS::trial, nullptr, "Brisk trial finishes",
         "Aldo Brisk has completed his trial period and leaves the club."},
        {0, nullptr, "Brisk's contract expires",
         "Aldo Brisk is now out of contract.\n\nHe is now free to discuss terms with any other club."},
    };
    for (const auto &c : cases) {
        LOAN_CONTRACT_EXPIRES_NEWS item;
        fill(item);
        item.contract_kind = c.kind;
        item.ended_by = c.ended_by;
        EXPECT_EQ(text(item, 0), c.headline) << int(c.kind);
        EXPECT_EQ(text(item, 1), c.body) << int(c.kind);
    }

    // A news file before version 4 has no ended-by team: the loan ran its course.
    LOAN_CONTRACT_EXPIRES_NEWS item;
    fill(item);
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    std::vector<uint8_t> bytes = out.bytes;
    // The ended-by team is written last and takes five bytes, so cutting them off leaves the
    // layout that a version 3 reader expects.
    bytes.resize(bytes.size() - 5);
    BYTE_STREAM in(1, bytes);
    LOAN_CONTRACT_EXPIRES_NEWS old;
    // The version is a global that read consults, so it is changed for this one call and put back
    // at once. The read is checked with an expectation, so a failure still reaches the line that
    // restores it.
    news_stream_version = 3;
    EXPECT_TRUE(old.read(in));
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(in.at_end());
    // The written item had the borrower here, so null shows that the reader left the field alone
    // and did not take it from elsewhere.
    EXPECT_EQ(old.ended_by, nullptr);
    EXPECT_EQ(text(old, 1), "Aldo Brisk has completed his loan period and returns to Ostvale.");
}
