/*
 * Checks the wording of two kinds of news about money that follows a transfer: a clause payment
 * when a player reaches a target, and a club's share of a later sale. Each test fills or
 * constructs an item from a world shared by the suite, builds part 0 as the headline and part 1 as
 * the body, and compares them with the full sentence. Expected amounts come from the same cash
 * formatter the news uses, so the tests do not depend on how money is written out.
 */
#include "../news_text_fixture.h"

#include "foundation/cash.h"
#include "news/kinds/transfer_clause_news.h"

#include <gtest/gtest.h>

#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

class TransferClauseNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // A failed build is reported here, so an empty result that a test expects is still a
    // successful build.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferClauseNews::world = nullptr;

} // namespace

// A target of 1 reads as "his first", while larger ones show the number, as in 20 league games.
// The international sentence counts since joining the club instead of for it.
TEST_F(TransferClauseNews, AClausePaymentSaysWhatThePlayerReached)
{
    const struct
    {
        uint8_t kind;
        uint8_t target;
        const char *closing;
    } cases[] = {
        {TRANSFER_APPEARANCE_CLAUSE_NEWS::league_games, 1,
         "\n\nThe player has played in his first league game for Ostvale."},
        {TRANSFER_APPEARANCE_CLAUSE_NEWS::league_games, 20, "\n\nThe player has played in 20 league games for Ostvale."},
        {TRANSFER_APPEARANCE_CLAUSE_NEWS::international_games, 5,
         "\n\nThe player has played in 5 international games since joining Ostvale."},
        {TRANSFER_APPEARANCE_CLAUSE_NEWS::league_goals, 1,
         "\n\nThe player has scored his first league goal for Ostvale."},
    };
    // The headline uses the short format and the body the long one, so the format is left to the
    // caller.
    const auto cash = [](const char *format) {
        RAW_STRING amount;
        CASH(250000).get_text(amount, format);
        return std::string(amount.get_text());
    };
    for (const auto &c : cases) {
        TRANSFER_APPEARANCE_CLAUSE_NEWS item;
        item.player = world->persons[0];
        item.paying_club = world->clubs[1];
        item.receiving_club = world->clubs[0];
        item.amount = 250000;
        item.clause_kind = c.kind;
        item.target = c.target;
        EXPECT_EQ(text(item, 0), "Kelbury receive " + cash("short-roundlarge") + " from Venner transfer deal");
        EXPECT_EQ(text(item, 1), "Ostvale have paid Kelbury " + cash("long-roundlarge") +
                                     " as part of the Tomas Venner transfer deal." + c.closing)
            << int(c.kind) << " " << int(c.target);
    }
    // Games paid one by one have a headline only.
    TRANSFER_APPEARANCE_CLAUSE_NEWS item;
    // Nothing else is filled in: the body must come out empty from the clause kind alone, without
    // needing a player or a club.
    item.clause_kind = TRANSFER_APPEARANCE_CLAUSE_NEWS::games_one_by_one;
    EXPECT_EQ(text(item, 1), "");
}

TEST_F(TransferClauseNews, ASellOnShareNamesThePaymentItCameFrom)
{
    RAW_STRING share;
    CASH(250000).get_text(share, "long-roundlarge");
    // All three bodies share this opening and differ in how they go on: the transfer itself, or a
    // fee for games or goals.
    const std::string opening = std::string("Harrowby have been given ") + share.get_text() +
                                " because of a 25% sell-on clause for Tomas Venner";
    const struct
    {
        uint8_t kind;
        std::string body;
    } cases[] = {
        {NEXT_SALE_PERCENTAGE_NEWS::transfer_fee, opening + "'s transfer from Kelbury to Ostvale."},
        {NEXT_SALE_PERCENTAGE_NEWS::league_games_fee,
         opening + ". A fee was paid to Kelbury due to the player playing in a set number of league games for "
                   "Ostvale."},
        {NEXT_SALE_PERCENTAGE_NEWS::goals_fee,
         opening + ". A fee was paid to Kelbury due to the player scoring a set number of goals for Ostvale."},
    };
    for (const auto &c : cases) {
        // A 25 per cent share of 1,000,000 as the paying club works it out.
        const NEXT_SALE_PERCENTAGE_NEWS item(world->clubs[2], world->clubs[0], world->clubs[1], 25,
                                             1000000 * 25 / 100, world->persons[0], c.kind);
        // 1,000,000 * 25 / 100 gives 250,000. The item stores the share it is given and does not
        // apply the percentage again; the 25 serves the texts.
        EXPECT_EQ(item.amount, 250000);
        EXPECT_EQ(text(item, 0), "Harrowby get 25% of Venner transfer fee");
        EXPECT_EQ(text(item, 1), c.body) << int(c.kind);
    }
}
