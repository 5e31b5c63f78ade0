/*
 * Checks how set_fixtures fills a news item from a moved fixture: that fixture's sides and date,
 * then the sides and date of the fixture that displaced it or, when none is given, null sides and
 * the date passed as third argument.
 */
#include "news/kinds/fixture_rearranged_news.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"

#include <gtest/gtest.h>

TEST(FixtureRearrangedNews, TakesTheMovedFixtureAndTheOneThatDisplacedIt)
{
    TEAM home, away, other_home, other_away;
    FIXTURE moved;
    moved.home_team = &home;
    moved.away_team = &away;
    moved.date = QV_DATE().add_days(40);
    FIXTURE other;
    other.home_team = &other_home;
    other.away_team = &other_away;
    other.date = QV_DATE().add_days(38);

    FIXTURE_REARRANGED_NEWS news;
    EXPECT_EQ(news.date.get_year(), 1900);
    EXPECT_EQ(news.other_date.get_year(), 1900);
    news.set_fixtures(moved, &other, QV_SHORT_DATE(3, 1900));
    EXPECT_EQ(news.home_team, &home);
    EXPECT_EQ(news.away_team, &away);
    // A default QV_DATE is day 0 of 1900, so adding 40 days gives day 40.
    EXPECT_EQ(news.date.get_day_of_year(), 40);
    EXPECT_EQ(news.other_home_team, &other_home);
    EXPECT_EQ(news.other_away_team, &other_away);
    EXPECT_EQ(news.other_date.get_day_of_year(), 38);
    EXPECT_EQ(news.no_clash, 0);

    // Moved for call-ups: no other fixture, and the former date kept.
    news.set_fixtures(moved, nullptr, QV_SHORT_DATE(3, 1900));
    // The item is reused, so these nulls also show that the first call's sides are cleared.
    EXPECT_EQ(news.other_home_team, nullptr);
    EXPECT_EQ(news.other_away_team, nullptr);
    EXPECT_EQ(news.other_comp, nullptr);
    EXPECT_EQ(news.other_date.get_day_of_year(), 3);
    EXPECT_EQ(news.no_clash, 1);
}
