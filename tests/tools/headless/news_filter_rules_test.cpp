/*
 * Parses semicolon-separated rule lists into a NEWS_FILTER and checks the result through the
 * filter's accessors. One test reads back the mode and each rule's type and fields; the other
 * expects malformed or oversized lists to be refused.
 */
#include "tools/headless/news_filter_rules.h"

#include "news/news_filter.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

TEST(NewsFilterRules, AListBecomesTheFilterItNames)
{
    NEWS_FILTER filter;
    std::string failure;
    ASSERT_TRUE(
        parse_news_filter_rules("all;category=2;text~offer;club;status!=0;text!~Loan", filter, failure))
        << failure;
    EXPECT_EQ(filter.get_mode(), 1);
    // Six entries give five rules: "all" adds none, so category=2 is at index 0 and the rest
    // follow in list order.
    ASSERT_EQ(filter.get_rule_count(), 5);
    const auto *category = dynamic_cast<const NEWS_CATEGORY_FILTER_RULE *>(filter.get_rule(0));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->category, 2);
    EXPECT_EQ(category->negate, 0);
    const auto *text = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(filter.get_rule(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->mode, 2);
    EXPECT_EQ(text_of(text->pattern), "offer");
    const auto *club = dynamic_cast<const NEWS_CLUB_FILTER_RULE *>(filter.get_rule(2));
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->mode, 0);
    EXPECT_EQ(club->club, nullptr);
    const auto *status = dynamic_cast<const NEWS_STATUS_FILTER_RULE *>(filter.get_rule(3));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->kind, 0);
    // The != sets negate, which category=2 left at 0; the text rules differ by mode instead.
    EXPECT_EQ(status->negate, 1);
    const auto *lacks = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(filter.get_rule(4));
    ASSERT_NE(lacks, nullptr);
    EXPECT_EQ(lacks->mode, 5);
    EXPECT_EQ(text_of(lacks->pattern), "Loan");
}

TEST(NewsFilterRules, AnEntryNotUnderstoodIsReported)
{
    for (const char *rules : {"", "category=256", "category=", "category=-1", "club=x", "colour=red",
                              "status=1;", "text", "all;;club"}) {
        // Fresh for each list, so a message left by an earlier one cannot satisfy the check below.
        NEWS_FILTER filter;
        std::string failure;
        EXPECT_FALSE(parse_news_filter_rules(rules, filter, failure)) << rules;
        EXPECT_FALSE(failure.empty()) << rules;
    }
    NEWS_FILTER filter;
    std::string failure;
    std::string many;
    // With the last one appended this makes 66 entries, each valid alone, so the list's size
    // causes the refusal.
    for (int i = 0; i < 65; ++i)
        many += "club;";
    many += "club";
    EXPECT_FALSE(parse_news_filter_rules(many, filter, failure));
    EXPECT_FALSE(parse_news_filter_rules(std::string(5000, 'a'), filter, failure));
}
