// The club finance kinds: streamed through the registry, and worded by the budget, its
// flags, the club's reputation, the share of sale income and the kind of injection.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/job.h"
#include "foundation/cash.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/finance_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// The items are set up for clubs[0] of one shared world, whose team reputation and newspaper name
// are fixed before the first test. Their texts are compared with literal sentences, in which sums
// of money are produced by a helper that uses the game's own cash formatting. Budget limits are
// worked out from the club's reputation when the test runs, so they move with it. Changes made to
// the club during a test, such as giving it a chairman, last until the suite ends.
class ClubFinanceNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        world->teams[0]->set_reputation(4000);
        world->media_source->display_name = "The Kelbury Courier";
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static CLUB *club() { return world->clubs[0]; }
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }
    // translate prepares the pattern and insert_cash then fills cash slot 1, so expected sums
    // follow the short, rounded form that RAW_STRING gives and no test spells out the digits or
    // currency.
    static std::string money(int32_t amount)
    {
        RAW_STRING output("<%cash#1-short-roundlarge>");
        output.translate(output, 0);
        output.insert_cash(1, CASH(amount));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *ClubFinanceNews::world = nullptr;

} // namespace

TEST_F(ClubFinanceNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS budget;
    budget.setup(club(), 2000000, 60, CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::modest_budget, world->persons[4]);
    CLUB_MERCHANDISE_INCREASE_NEWS merchandise;
    merchandise.club = club();
    merchandise.player = world->persons[0];
    merchandise.nation = world->nations[1];
    CLUB_CASH_INJECTION_NEWS injection;
    injection.setup(club(), 3000000, 1200000, CLUB_CASH_INJECTION_NEWS::transfer_funds, 0, 0);
    FINANCIAL_RECOVERY_NEWS recovery;
    recovery.set_club(club());
    BANKRUPTCY_NEWS bankruptcy;
    bankruptcy.set_club(club());
    // This kind is given only an amount here, no club, and must still fill both of its texts.
    DIVIDEND_PAYOUT_NEWS dividend;
    dividend.amount = 400000;
    CLUB_BOARD_BUDGET_INCREASE_NEWS increase;
    increase.setup(club(), 500000, 2500000, 50, 75, CLUB_BOARD_BUDGET_INCREASE_NEWS::earned_in_comp,
                   world->persons[4], world->comp);
    TRANSFER_EMBAGO_NEWS embargo;
    embargo.setup(club(), 1);
    LOAN_REPAYMENT_NEWS repayment;
    repayment.setup(club(), 800000, 1);
    const NEWS_ITEM *items[] = {&budget, &merchandise, &injection, &recovery, &bankruptcy,
                                &dividend, &increase, &embargo, &repayment};
    // A fatal assertion in the check returns from that function only, so the loop goes on to the
    // remaining kinds after one fails.
    for (const NEWS_ITEM *item : items)
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
    // The article names the world's newspaper.
    EXPECT_EQ(text(merchandise, 1).substr(0, 35), "An article in The Kelbury Courier h");
}

TEST_F(ClubFinanceNews, TheSeasonsBudgetIsWordedByItsSizeFlagsAndShare)
{
    const int32_t reputation = club()->get_reputation();
    // With a reputation of 4000 this is 1000000; the rows below test one unit under it and the
    // exact value.
    const int32_t low = 250 * reputation;
    // A budget of 999 counts as no money at all, and 0x10 then selects the poor-finances wording
    // even with 0x01 and 0x02 set. From 1000 on a budget is described: 0x01 with 0x10 opens with
    // last season's spending. With 0x02 and 0x40, or with 0x20 alone, the size decides, so low - 1
    // gets the meagre wording and low itself the ordinary one.
    const struct
    {
        int32_t budget;
        int32_t flags;
        const std::string start;
    } budgets[] = {
        {999, 0x10 | 0x01 | 0x02, "The Kelbury board have indicated that due to the clubs poor financial state"},
        {999, 0, "The Kelbury board have indicated that unfortunately there will be no money"},
        {1000, 0x01 | 0x10, "After your extravagant spending last season"},
        {low - 1, 0x02 | 0x40, "The Kelbury board inform you that your transfer budget for this year will restricted"},
        {low, 0x02 | 0x40, "The Kelbury board have indicated that your transfer budget for this year will be in the region"},
        {low - 1, 0x20, "The Kelbury board have indicated that your transfer budget for this year will be a paltry"},
        {low, 0x20, "The Kelbury board have given you around"},
    };
    for (const auto &c : budgets) {
        CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS item;
        item.setup(club(), c.budget, 100, c.flags, nullptr);
        EXPECT_EQ(text(item, 1).substr(0, c.start.size()), c.start) << c.budget << " " << c.flags;
    }
    // The wording changes just above half: 51 is a vast majority while 50 is already a small
    // portion. The ends, 100 and 0, have sentences of their own.
    const struct
    {
        int32_t share;
        const char *sentence;
    } shares[] = {
        {100, "You will be allowed to raise additional transfer funds by the sale of current squad players."},
        {51, "You will be allowed to retain the vast majority of any transfer income to supplement this budget."},
        {50, "You will only be allowed to retain a small portion of any transfer income to supplement this budget."},
        {0, "Unfortunately the club's finances dictate that the board cannot allow you to increase this budget "
            "through player sales."},
    };
    for (const auto &c : shares) {
        CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS item;
        // A fixed budget and no flags keep the first paragraph the same in each row, so only the
        // sentence for the share varies.
        item.setup(club(), 5000000, c.share, 0, nullptr);
        EXPECT_EQ(text(item, 1), "The Kelbury board have indicated that you will have around " + money(5000000) +
                                     " to spend this season.\n\n" + c.sentence)
            << c.share;
    }
}

TEST_F(ClubFinanceNews, InjectionsAndTheBoardsExtraFunds)
{
    // No money left for players, and an injection kind no text has.
    CLUB_CASH_INJECTION_NEWS none_left;
    // The third argument is what remains for players; a negative remainder such as -5 gets the
    // "still no money" sentence and its figure is not printed.
    none_left.setup(club(), 300000, -5, CLUB_CASH_INJECTION_NEWS::transfer_funds, 0, 0);
    EXPECT_EQ(text(none_left, 1), "The board has injected " + money(300000) +
                                      " into the club accounts.\n\nUnfortunately there is still no money available to "
                                      "buy new players.");
    CLUB_CASH_INJECTION_NEWS unknown;
    // Kind 9 still builds successfully, as the text helper requires, but leaves both headline and
    // body empty.
    unknown.setup(club(), 300000, 0, 9, 0, 0);
    EXPECT_EQ(text(unknown, 0), "");
    EXPECT_EQ(text(unknown, 1), "");

    // A sponsorship keeps its years through a stream; a chairman's loan names him.
    CLUB_CASH_INJECTION_NEWS sponsorship;
    sponsorship.setup(club(), 2000000, 0, CLUB_CASH_INJECTION_NEWS::sponsorship, 0, 4);
    // The item is written without a type id in front, so the copy can read the stream from its
    // first byte.
    BYTE_STREAM out;
    ASSERT_TRUE(sponsorship.write(out));
    CLUB_CASH_INJECTION_NEWS copy;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(copy.read(in));
    EXPECT_EQ(copy.years, 4);
    // Building from the copy shows that the club and the amount came through the stream as well as
    // the years.
    EXPECT_EQ(text(copy, 1), "Kelbury have announced a new 4 year sponsorship deal worth " + money(2000000) + ".");
    // The loan is given only the from_chairman value, not a person, so the chairman named in its
    // text comes from this job at the club and has to be added first.
    ASSERT_TRUE(club()->add_person(world->persons[5], job_codes::chairman, nullptr, nullptr, 255));
    CLUB_CASH_INJECTION_NEWS loan;
    loan.setup(club(), 700000, 0, CLUB_CASH_INJECTION_NEWS::running_costs, CLUB_CASH_INJECTION_NEWS::from_chairman, 0);
    EXPECT_EQ(text(loan, 1), "Chairman Rune Okafor has loaned the club " + money(700000) +
                                 " in order to help with the club's running costs.");

    // Equal shares end the board's increase with the blank line alone.
    CLUB_BOARD_BUDGET_INCREASE_NEWS same;
    // With no flags and no competition the text credits the finances and states only the new
    // total; the share stays at 40, so no sentence about sales follows.
    same.setup(club(), 500000, 2500000, 40, 40, 0, nullptr, nullptr);
    EXPECT_EQ(text(same, 1), "The board are pleased to announce that, due to a better than expected financial "
                             "performance, they have been able to raise your transfer budget to " +
                                 money(2500000) + ".\n\n");
    CLUB_BOARD_BUDGET_INCREASE_NEWS more;
    // Here the competition is named, both the 500000 increase and the 2500000 total are stated,
    // and the rise from 40 to 60 adds a sentence giving the new share, not the difference.
    more.setup(club(), 500000, 2500000, 40, 60, 1, nullptr, world->comp);
    EXPECT_EQ(text(more, 1), "The board are pleased to announce that, due to the team's wonderful performance in "
                             "the Premier League, they feel able to increase the transfer budget by " +
                                 money(500000) + ".\n\nThis leaves your current transfer budget at " +
                                 money(2500000) + ".\n\nYou will be also be allowed to retain 60 percent of the fees "
                                                  "from any future player sales.");
}
