// The board's answers and a manager's ultimatum: streamed through the registry, and worded
// by the request, the answer, the board's confidence and money, and the audience.
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/club_finance.h"
#include "news/kinds/board_request_news.h"
#include "news/kinds/board_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Two kinds of item are tested against one world shared by the suite: the board's answer, filled
// by setup, and the manager's ultimatum, filled field by field. For the wording of answers a
// helper runs setup and then replaces the confidence and money flag, so texts can be tried without
// arranging a club's accounts. A separate test checks what setup itself takes from the club, and
// the finance and balance it gives to clubs[0] stay for later tests in the suite.
class BoardRequestNews : public testing::Test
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
    // setup has to run first, because it writes board_confidence and short_of_money itself and
    // would overwrite values assigned earlier.
    static void answer(BOARD_REQUEST_NEWS &item, uint8_t request, uint8_t response, int16_t confidence,
                       uint8_t short_of_money)
    {
        item.setup(world->clubs[0], request, response);
        item.board_confidence = confidence;
        item.short_of_money = short_of_money;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *BoardRequestNews::world = nullptr;

} // namespace

TEST_F(BoardRequestNews, BothKindsStreamThroughTheRegistryAndFillTheirTexts)
{
    // This local hides the fixture's answer function, so the item is filled through setup
    // directly.
    BOARD_REQUEST_NEWS answer;
    answer.setup(world->clubs[0], board_requests::stadium, BOARD_REQUEST_NEWS::granted);
    answer.stadium = world->stadium;
    news_text_fixture::check_catalogue_item(answer, NEWS_ITEM::category_messages);
    MANAGER_ULTIMATUM_NEWS ultimatum;
    ultimatum.manager = world->persons[4];
    ultimatum.club = world->clubs[0];
    ultimatum.stadium = world->stadium;
    ultimatum.request = board_requests::stadium;
    // The audience outranks the outcome in the headline: with the audience left at its default,
    // outcome 1 is headed "Board agree to", but a rumour is headed by the fans' response.
    ultimatum.audience = MANAGER_ULTIMATUM_NEWS::rumour;
    ultimatum.outcome = 1;
    news_text_fixture::check_catalogue_item(ultimatum, NEWS_ITEM::category_messages);
    EXPECT_EQ(text(ultimatum, 0), "Kelbury fans respond to speculation");
    EXPECT_EQ(text(ultimatum, 1),
              "Kelbury Manager Piet Harlan is rumoured to have issued an ultimatum to his club's board, either they "
              "expand the stadium as a show of ambition for the future or he will leave the club.\n\nSupporters are "
              "said to be losing tolerance with Harlan  and think that Harrow Lane is already a worthy home for the "
              "team.");
    RAW_STRING label;
    answer.button_text(label);
    EXPECT_EQ(plain(label), "Ultimatum");
    // setup was given a club, yet the related record is that club's team.
    EXPECT_EQ(answer.related_record(), world->teams[0]);
}

TEST_F(BoardRequestNews, TheAnswerIsWordedByRequestResponseConfidenceAndMoney)
{
    const std::string promise = "The Kelbury Wanderers board indicate that the club cannot afford to allocate you any "
                                "extra transfer funds.\n\nThey assure you that once the financial problems at the "
                                "club are corrected then investment in the playing staff will be a priority.";
    // These words are also the opening paragraph of promise, so only a comparison of the whole
    // body tells the two apart.
    const std::string cannot = "The Kelbury Wanderers board indicate that the club cannot afford to allocate you any "
                               "extra transfer funds.";
    const std::string for_now = "The Kelbury Wanderers board have dismissed your request but stressed that if the "
                                "situation changes they will inform you immediately.";
    const std::string manage = "The Kelbury Wanderers board have dismissed your request.\n\nThey politely remind you "
                               "that your job is to manage the team and not to run the business side of the club.";
    // For response 2 the promise needs both a shortage of money and a confidence above 7250: 7251
    // gets it, 7250 does not, and neither does 9000 without the shortage. For response 5 at
    // confidence 5000 the shortage picks between the two bodies. Responses 10 and 12 each give the
    // same words for both requests listed with them.
    const struct
    {
        uint8_t request;
        uint8_t response;
        int16_t confidence;
        uint8_t short_of_money;
        std::string body;
    } cases[] = {
        {board_requests::transfer_funds, 2, 7251, 1, promise},
        {board_requests::transfer_funds, 2, 7250, 1, cannot},
        {board_requests::transfer_funds, 2, 9000, 0, cannot},
        {board_requests::transfer_funds, 5, 5000, 1, cannot},
        {board_requests::transfer_funds, 5, 5000, 0,
         "The Kelbury Wanderers board feel that you already have adequate resources with which to do your job."},
        {board_requests::more_time, 12, 5000, 0, for_now},
        {board_requests::stadium, 12, 5000, 0, for_now},
        {board_requests::wage_budget, 10, 5000, 0, manage},
        {board_requests::training_facilities, 10, 5000, 0, manage},
    };
    for (const auto &c : cases) {
        BOARD_REQUEST_NEWS item;
        answer(item, c.request, c.response, c.confidence, c.short_of_money);
        EXPECT_EQ(text(item, 1), c.body) << int(c.request) << "/" << int(c.response) << "/" << c.confidence;
    }
    BOARD_REQUEST_NEWS stadium;
    answer(stadium, board_requests::stadium, 1, 5000, 0);
    EXPECT_EQ(text(stadium, 0), "Kelbury Board respond to stadium request");
}

TEST_F(BoardRequestNews, SetUpReadsTheClubsMoneyAndWithoutAClubTakesTheDefaults)
{
    // The 5000 expected here differs from the 6500 that a club gives below, which tells the two
    // paths through setup apart.
    BOARD_REQUEST_NEWS none;
    none.setup(nullptr, board_requests::stadium, 1);
    EXPECT_EQ(none.board_confidence, 5000);
    EXPECT_EQ(none.stadium, nullptr);
    EXPECT_EQ(none.short_of_money, 0);
    EXPECT_EQ(none.amount, 0);
    EXPECT_EQ(none.related_record(), nullptr);

    // Without the manager-jobs process the board's confidence is 6500; the club is short
    // of money below 375 times its reputation.
    CLUB *club = world->clubs[0];
    // A finance record is added only when the club has none; fetching it again afterwards serves
    // both cases.
    if (!club->get_finance())
        club->set_finance(new CLUB_FINANCE_BASE(0));
    CLUB_FINANCE_BASE *finance = club->get_finance();
    // The comparison is strict. A reputation of 4000 would put the boundary at 1500000, where a
    // balance of 1499999 counts as short and 1500000 does not.
    const int32_t boundary = 375 * club->get_reputation();
    const struct
    {
        int32_t balance;
        uint8_t short_of_money;
    } balances[] = {{boundary - 1, 1}, {boundary, 0}};
    for (const auto &c : balances) {
        // The balance has to be in place before setup, which works out the flag and stores it in
        // the item.
        finance->set_money(c.balance);
        BOARD_REQUEST_NEWS item;
        item.setup(club, board_requests::transfer_funds, 2);
        EXPECT_EQ(item.short_of_money, c.short_of_money) << c.balance;
        EXPECT_EQ(item.board_confidence, 6500);
    }
}

TEST_F(BoardRequestNews, AnUltimatumIsHeadedByTheRequestAndOutcome)
{
    // Outcomes 0 and 1 are headed as agreement, 2 and 4 as refusal, and of these rows only outcome
    // 0 has no body. The text helper still requires build_text to succeed, so an empty body is a
    // valid result and not a refusal.
    const struct
    {
        uint8_t request;
        uint8_t outcome;
        const char *headline;
        bool empty_body;
    } cases[] = {
        {board_requests::stadium, 0, "Board agree to expand the stadium", true},
        {board_requests::wage_budget, 2, "Board refuse to make more money available for transfers", false},
        {board_requests::wage_budget, 1, "Board agree to make more money available for transfers", false},
        {board_requests::training_facilities, 4, "Board refuse to improve the training facilities", false},
    };
    for (const auto &c : cases) {
        // The manager, stadium and audience are left as a new item has them; the headline and body
        // must build without them being set.
        MANAGER_ULTIMATUM_NEWS item;
        item.club = world->clubs[0];
        item.request = c.request;
        item.outcome = c.outcome;
        EXPECT_EQ(text(item, 0), c.headline) << int(c.request) << "/" << int(c.outcome);
        EXPECT_EQ(text(item, 1).empty(), c.empty_body) << int(c.request) << "/" << int(c.outcome);
    }
}
