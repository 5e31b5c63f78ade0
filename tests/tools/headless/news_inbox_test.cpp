#include "tools/headless/headless_game.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/qv_date.h"
#include "managers/human_non_players.h"
#include "news/kinds/league_fate_news.h"
#include "news/news.h"
#include "news/news_filter.h"
#include "season_support.h"
#include "tools/headless/news_filter_rules.h"
#include "waiting_news.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string file_text(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

NEWS_ITEM *item_at_position(const HUMAN_NON_PLAYER *human, int32_t position)
{
    return human->get_news_item(position);
}

// The tests' own kind, of a type id no listed kind has, puts a question with stored data of
// its own in the inbox, to be answered, saved and read back.
class NewsInbox : public SEASON_FIXTURE
{
protected:
    WAITING_NEWS::MAKER_SCOPE news_kinds;
};

} // namespace

TEST_F(NewsInbox, AHumanManagerPlaysAnEnglishWeekAndHisInboxIsSavedAndReadBackUnchanged)
{
    ASSERT_TRUE(world.written);
    const std::filesystem::path first = world.program / "inbox_first.txt";
    const std::filesystem::path second = world.program / "inbox_second.txt";
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *england =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
        ASSERT_NE(england, nullptr);
        england->set_playable(true);
        QV_SHORT_DATE start;
        start.set_date(8, 6, 2002, 0);
        ASSERT_TRUE(driver.create_from_world({{"ENG", true, 0}}, &start)) << driver.get_failure();
        TEAM *team = teams_of(11).front();
        ASSERT_NE(team, nullptr);

        EXPECT_FALSE(driver.add_human("Alan", team->get_unique_id()));
        EXPECT_FALSE(driver.add_human("Alan Testman", 1));
        ASSERT_TRUE(driver.add_human("Alan Testman", team->get_unique_id())) << driver.get_failure();
        const HUMAN_NON_PLAYERS *registry = get_human_registry();
        ASSERT_EQ(registry->get_count(), 1);
        HUMAN_NON_PLAYER *human = registry->get_human(0);
        EXPECT_EQ(team->get_manager(), human);
        EXPECT_EQ(human->get_club_team(), team);
        EXPECT_TRUE(get_news()->is_human_team(team));
        // His club announces his appointment to him first.
        const int32_t announced = human->get_news_count();
        EXPECT_EQ(announced, 1);
        // News for his team reaches him; a question that needs an answer is closed by
        // the driver before it continues.
        WAITING_NEWS plain(NEWS_ITEM::no_response, 0, 4);
        ASSERT_TRUE(get_news()->send_news_to_team(plain, team));
        WAITING_NEWS question(NEWS_ITEM::needs_response, 2, 5);
        ASSERT_TRUE(get_news()->send_news_to_team(question, team));
        ASSERT_EQ(human->get_news_count(), announced + 2);
        EXPECT_TRUE(get_news()->has_news_needing_response(human));

        ASSERT_TRUE(driver.continue_days(7)) << driver.get_failure();
        const std::vector<std::string> lines = driver.take_news_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "question closed for Alan Testman: 3 type 990 answered 1: Headline Town");
        EXPECT_EQ(item_at_position(human, announced + 1)->status(), WAITING_NEWS::default_answer);
        ASSERT_TRUE(driver.write_inboxes(first.string())) << driver.get_failure();
        ASSERT_TRUE(driver.save("week")) << driver.get_failure();
        EXPECT_FALSE(get_news()->has_news_needing_response(human));

        // Listed through a filter: the competition news alone, or the news about his club.
        LEAGUE_FATE_DECIDED_NEWS ours;
        ours.team = team;
        ours.champions = 1;
        ASSERT_TRUE(get_news()->send_news_to_team(ours, team));
        const int32_t ours_serial = item_at_position(human, human->get_news_count() - 1)->get_serial_id();
        LEAGUE_FATE_DECIDED_NEWS theirs;
        theirs.team = teams_of(11).back();
        ASSERT_NE(theirs.team, team);
        theirs.champions = 1;
        ASSERT_TRUE(get_news()->send_news_to_human(theirs, human, 10));
        const int32_t theirs_serial = item_at_position(human, human->get_news_count() - 1)->get_serial_id();
        for (const char *rules : {"category=0", "club"}) {
            NEWS_FILTER filter;
            std::string failure;
            ASSERT_TRUE(parse_news_filter_rules(rules, filter, failure)) << failure;
            const std::filesystem::path listed = world.program / "inbox_filtered.txt";
            ASSERT_TRUE(driver.write_inboxes(listed.string(), &filter)) << driver.get_failure();
            const std::string text = file_text(listed);
            const bool club = std::string(rules) == "club";
            EXPECT_NE(text.find(" listed\n"), std::string::npos) << text;
            EXPECT_EQ(text.find("Messages"), std::string::npos) << text;
            EXPECT_NE(text.find("\n" + std::to_string(ours_serial) + " type 2 "), std::string::npos) << text;
            EXPECT_EQ(text.find("\n" + std::to_string(theirs_serial) + " type 2 ") == std::string::npos, club)
                << text;
            if (club)
                continue;
            // Every item listed is a competition item.
            size_t lines = 0;
            for (size_t at = text.find(" type "); at != std::string::npos; at = text.find(" type ", at + 1)) {
                const size_t end = text.find('\n', at);
                EXPECT_NE(text.substr(at, end - at).find(" Competitions "), std::string::npos) << text;
                ++lines;
            }
            EXPECT_GE(lines, 2u);
        }
    }
    const std::string written = file_text(first);
    EXPECT_EQ(written.rfind("human Alan Testman: ", 0), 0u) << written;
    // His appointment heads the list, then the two messages: the new game moved every
    // contract that would have ended in its first weeks to a later season, so none runs out
    // this week; what follows is the press on players of the league asking for better terms.
    EXPECT_EQ(written.find("1 type 502 2002-07-08 09:00 Transfers Unread\n"), written.find('\n') + 1) << written;
    EXPECT_NE(written.find("2 type 990 2002-07-08 09:00 Messages Unread\n"
                           "  Headline Town\n"
                           "  The body\n"
                           "3 type 990 2002-07-08 09:00 Messages Read & Responded\n"
                           "  Headline Town\n"
                           "  The body\n"),
              std::string::npos)
        << written;
    // A move between two other clubs of the league may complete in the week too.
    for (size_t at = written.find(" type "); at != std::string::npos; at = written.find(" type ", at + 1))
        EXPECT_TRUE(written.compare(at, 10, " type 990 ") == 0 || written.compare(at, 10, " type 409 ") == 0 ||
                    written.compare(at, 10, " type 502 ") == 0 || written.compare(at, 10, " type 203 ") == 0)
            << written.substr(at, written.find('\n', at) - at);

    HEADLESS_GAME again(world.program.string());
    ASSERT_TRUE(again.load("week")) << again.get_failure();
    ASSERT_TRUE(again.write_inboxes(second.string())) << again.get_failure();
    EXPECT_EQ(file_text(second), written);
}
