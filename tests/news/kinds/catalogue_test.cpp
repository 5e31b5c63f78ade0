// The catalogue walked from the registry: every kind, as a new item, is written
// with its type id, rebuilt, read, written again to the same bytes and refused one byte
// short. The family tests put their set-up items and texts through the same check.
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/team.h"
#include "managers/manager_jobs/board_report.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/comp_odds_news.h"
#include "news/kinds/manager_news.h"
#include "news/kinds/stadium_news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

TEST(NewsCatalogue, EveryBuiltKindStreamsBackAsANewItem)
{
    const news_text_fixture::NEWS_TEXT_WORLD world;
    int32_t built = 0;
    for (int32_t i = 0; i < news_kind_count; ++i) {
        const NEWS_KIND_ROW &row = *get_news_kind_row(i);
        const std::unique_ptr<NEWS_ITEM> item(create_news_item(row.type_id));
        if (!item)
            continue;
        ++built;
        BYTE_STREAM out;
        ASSERT_TRUE(out.write_unsigned_short(row.type_id));
        EXPECT_TRUE(item->write(out)) << row.class_name;
        BYTE_STREAM in(1, out.bytes);
        uint16_t id = 0;
        ASSERT_TRUE(in.read_short(id));
        const std::unique_ptr<NEWS_ITEM> copy(create_news_item(id));
        ASSERT_NE(copy, nullptr) << row.class_name;
        EXPECT_TRUE(copy->read(in)) << row.class_name;
        EXPECT_TRUE(in.at_end()) << row.class_name;
        BYTE_STREAM again;
        ASSERT_TRUE(again.write_unsigned_short(id));
        EXPECT_TRUE(copy->write(again)) << row.class_name;
        EXPECT_EQ(again.bytes, out.bytes) << row.class_name;
        std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
        BYTE_STREAM short_in(1, cut);
        ASSERT_TRUE(short_in.read_short(id));
        EXPECT_FALSE(std::unique_ptr<NEWS_ITEM>(create_news_item(id))->read(short_in)) << row.class_name;
    }
    EXPECT_EQ(built, news_kind_count);
}

// Every kind that stores a club or a team answers the news club filter for the teams it
// names, so that a manager's club filter lists his own appointment, his board's reports
// and his club's money news; a team of another club is not named.
TEST(NewsCatalogue, EveryKindThatStoresAClubOrATeamAnswersTheClubFilterForIt)
{
    const news_text_fixture::NEWS_TEXT_WORLD world;
    CLUB *club = world.clubs[0];
    TEAM *team = world.teams[0];
    const auto board_report = [&](BOARD_REPORT &report) {
        report.club = club;
        report.team = team;
    };
    const struct
    {
        uint16_t kind;
        std::function<void(NEWS_ITEM &)> name_club;
    } cases[] = {
        {COMP_ODDS_NEWS::kind,
         [&](NEWS_ITEM &item) { static_cast<COMP_ODDS_NEWS &>(item).entries.add({team, 2.5f}); }},
        {MANAGER_APPOINTED_NEWS::kind,
         [&](NEWS_ITEM &item) { board_report(static_cast<MANAGER_APPOINTED_NEWS &>(item).report); }},
        {MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::kind,
         [&](NEWS_ITEM &item) { board_report(static_cast<MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS &>(item).report); }},
        {END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::kind,
         [&](NEWS_ITEM &item) { board_report(static_cast<END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS &>(item).report); }},
        {INTERNATIONAL_MANAGER_ASSESSMENT_NEWS::kind,
         [&](NEWS_ITEM &item) { static_cast<INTERNATIONAL_MANAGER_NEWS &>(item).team = team; }},
        {INTERNATIONAL_MANAGER_SACKING_NEWS::kind,
         [&](NEWS_ITEM &item) { static_cast<INTERNATIONAL_MANAGER_NEWS &>(item).team = team; }},
    };
    const uint16_t finance_kinds[] = {
        CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::kind, CLUB_MERCHANDISE_INCREASE_NEWS::kind,
        CLUB_CASH_INJECTION_NEWS::kind,               FINANCIAL_RECOVERY_NEWS::kind,
        BANKRUPTCY_NEWS::kind,                        CLUB_BOARD_BUDGET_INCREASE_NEWS::kind,
        TRANSFER_EMBAGO_NEWS::kind,                   LOAN_REPAYMENT_NEWS::kind,
        STADIUM_DECAY_NEWS::kind,                     STADIUM_EXPANSION_STARTED_NEWS::kind,
        STADIUM_EXPANSION_COMPLETED_NEWS::kind,
    };
    std::vector<std::pair<uint16_t, std::function<void(NEWS_ITEM &)>>> all;
    for (const auto &c : cases)
        all.emplace_back(c.kind, c.name_club);
    for (const uint16_t kind : finance_kinds)
        all.emplace_back(kind, [&](NEWS_ITEM &item) { dynamic_cast<CLUB_FINANCE_NEWS &>(item).set_club(club); });
    for (const auto &[kind, name_club] : all) {
        const std::unique_ptr<NEWS_ITEM> item(create_news_item(kind));
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_FALSE(item->concerns_team(team)) << kind;
        name_club(*item);
        EXPECT_TRUE(item->concerns_team(team)) << kind;
        EXPECT_FALSE(item->concerns_team(world.teams[1])) << kind;
        EXPECT_FALSE(item->concerns_team(nullptr)) << kind;
    }
}
