// A human manager at an English first-level club plays a season by the game's own match
// day: the competitions' news reaches his inbox fully worded, and a saved game gives the
// same inbox back.
#include "tools/headless/headless_game.h"

#include "calendar_dates.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "news/news.h"
#include "news/news_item.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

std::string file_text(const std::filesystem::path &path)
{
    // Binary mode keeps line endings as they are, so two files compare byte for byte. A file that
    // can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CompNewsSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(CompNewsSeason, AHumanAtAFirstLevelClubIsToldWhatTheCompetitionsDoToHisTeam)
{
    ASSERT_TRUE(world.written);
    const std::filesystem::path first = world.program / "inbox_first.txt";
    const std::filesystem::path second = world.program / "inbox_second.txt";
    std::set<uint16_t> kinds;
    {
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
        // The order matters: the world must be loaded before the nation can be found, and the
        // nation is made playable before the game is created from that world.
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *england = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
        ASSERT_NE(england, nullptr);
        england->set_playable(true);
        // Before the season, so that he is in charge when it starts.
        QV_SHORT_DATE start;
        start.set_date(8, 6, 2002, 0);
        ASSERT_TRUE(driver.create_from_world({{"ENG", true, 0}}, &start)) << driver.get_failure();
        // Quick-simulated, as an automatic set-up's game is: the news is what is looked at.
        driver.get_game().set_enable_match_engine(0);
        // Switched on before any day is played; the trace is read back from news.out after the
        // block.
        driver.get_game().set_news_to_file(1);
        TEAM *team = teams_of(11).front();
        ASSERT_NE(team, nullptr);
        ASSERT_TRUE(driver.add_human("Alan Testman", team->get_unique_id())) << driver.get_failure();
        HUMAN_NON_PLAYER *human = get_human_registry()->get_human(0);

        // Week by week, so that no item leaves his ring of 50 unseen.
        int32_t last_serial = 0;
        // The days left are worked out anew on each turn and cap the step, so play stops exactly
        // on the date: with 10 days left it goes on by 7, then by 3.
        while (days_until(day(22, 6, 2003)) > 0) {
            ASSERT_TRUE(driver.continue_days(std::min(7, days_until(day(22, 6, 2003))))) << driver.get_failure();
            for (int32_t i = 0; i < human->get_news_count(); ++i) {
                const NEWS_ITEM *item = human->get_news_item(i);
                // Empty slots are skipped, and so are items read in an earlier week: with
                // last_serial at 12, items up to 12 are passed over and 13 is read.
                if (!item || item->get_serial_id() <= last_serial)
                    continue;
                kinds.insert(item->type_id());
                for (int32_t part : {0, 1}) {
                    RAW_STRING text;
                    item->build_text(human, text, part);
                    // Link markup may rightly stand in a built text, so it is taken out before the
                    // search; a "<%" still left counts as wording that was never filled in.
                    text.strip_link_markup();
                    const std::string plain = text.get_text();
                    EXPECT_EQ(plain.find("<%"), std::string::npos) << item->type_id() << ": " << plain;
                    // Every item has a headline.
                    if (part == 0) {
                        EXPECT_FALSE(plain.empty()) << item->type_id();
                    }
                }
            }
            // The mark is raised in a second pass, after the whole inbox has been read. Raised
            // during the first, it would hide new items with lower serials further on: in the
            // order 51, 49, 50, the last two would be skipped.
            for (int32_t i = 0; i < human->get_news_count(); ++i)
                if (const NEWS_ITEM *item = human->get_news_item(i))
                    last_serial = std::max(last_serial, item->get_serial_id());
        }
        // Goes into the failure messages below: the kinds that did arrive, each once and in
        // ascending order.
        std::string seen;
        for (uint16_t kind : kinds)
            seen += std::to_string(kind) + " ";
        EXPECT_TRUE(kinds.count(15)) << "his squad numbers; seen " << seen;
        EXPECT_TRUE(kinds.count(2) || kinds.count(3)) << "a league fate or a qualification; seen " << seen;
        EXPECT_TRUE(kinds.count(1)) << "a cup draw; seen " << seen;
        EXPECT_TRUE(kinds.count(13)) << "the bookmakers' odds; seen " << seen;
        EXPECT_TRUE(kinds.count(412)) << "the press's accounts of his reserve matches; seen " << seen;
        // Written while the first game is still alive and at the same date as the save, so that
        // both describe one inbox.
        ASSERT_TRUE(driver.write_inboxes(first.string())) << driver.get_failure();
        ASSERT_TRUE(driver.save("season")) << driver.get_failure();
    }
    const std::string trace = file_text(world.program / "news.out");
    // Checked first because a missing trace reads as empty text, in which the search below would
    // find nothing and pass.
    EXPECT_FALSE(trace.empty());
    EXPECT_EQ(trace.find("<%"), std::string::npos);

    HEADLESS_GAME again(world.program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
    ASSERT_TRUE(again.load("season")) << again.get_failure();
    // No day is played between loading and writing, so a difference between the two files can come
    // just from saving and loading.
    ASSERT_TRUE(again.write_inboxes(second.string())) << again.get_failure();
    EXPECT_EQ(file_text(second), file_text(first));
}
