/*
 * Checks the headline, body and recipients of two kinds of news about held-up transfers: the wait
 * for a work permit and the opening or closing of a transfer window. The permit item is filled by
 * its setup, while the window item has its fields set directly, one table row per moment. Both
 * draw their names from one world shared by the suite.
 */
#include "../news_text_fixture.h"

#include "news/kinds/transfer_hold_up_news.h"

#include <gtest/gtest.h>

#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

class TransferHoldUpNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Part 0 is the headline and part 1 the body.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferHoldUpNews::world = nullptr;

} // namespace

TEST_F(TransferHoldUpNews, AWorkPermitWaitNamesTheDayOfTheDecision)
{
    AWAITING_WORK_PERMIT_NEWS item;
    // The month counts from zero, so 7 is August and the text reads Saturday 16th August 2003.
    item.setup(world->persons[0], world->clubs[1], QV_SHORT_DATE(16, 7, 2003, 0));
    EXPECT_EQ(item.transfer_recipients(), 7);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(text(item, 0), "Venner transfer delayed due to work permit");
    EXPECT_EQ(text(item, 1), "Ostvale have applied for a work permit to be granted to Tomas Venner. The decision "
                             "will be made on Saturday 16th August 2003.");
}

TEST_F(TransferHoldUpNews, AWindowItemReportsItsMoment)
{
    const struct
    {
        // Matters only for a deadline: 7 gives one week ahead and 0 gives tonight, unless passed
        // is set. For the start of a window, 0 and 7 read the same.
        uint8_t days_ahead;
        uint8_t passed;
        // Tells the end of a window (1) from its start (0).
        uint8_t deadline;
        const char *headline;
        const char *body;
    } cases[] = {
        {0, 1, 1, "Transfer deadline", "The transfer deadline for Vellarian clubs has passed."},
        {0, 0, 1, "Transfer deadline today", "The transfer deadline for Vellarian clubs is tonight."},
        {0, 0, 0, "Start of transfer window",
         "The transfer window for Vellarian clubs has started.\n\nYou may now buy players again."},
        {7, 0, 1, "Transfer deadline in one week", "The transfer deadline for Vellarian clubs is in one week."},
        {7, 0, 0, "Start of transfer window",
         "The transfer window for Vellarian clubs has started.\n\nYou may now buy players again."},
    };
    for (const auto &c : cases) {
        TRANSFER_DEADLINE_NEWS item;
        item.nation = world->nations[0];
        item.days_ahead = c.days_ahead;
        item.passed = c.passed;
        item.deadline = c.deadline;
        // The message runs the three numbers together, so 701 means seven days ahead, not passed,
        // deadline.
        EXPECT_EQ(text(item, 0), c.headline) << int(c.days_ahead) << int(c.passed) << int(c.deadline);
        EXPECT_EQ(text(item, 1), c.body) << int(c.days_ahead) << int(c.passed) << int(c.deadline);
        EXPECT_EQ(item.transfer_recipients(), 0);
    }
}
