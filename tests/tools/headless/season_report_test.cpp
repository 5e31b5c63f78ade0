#include "calendar_dates.h"
#include "season_support.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "platform/host/host_clipboard.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t premier_league = 11;
constexpr int32_t first_division = 12;
constexpr int32_t fa_cup = 1301426;
constexpr int32_t european_super_cup = 1301397;

std::string name_of(const TEAM_BASE *team)
{
    RAW_STRING name;
    team->get_text(name, "");
    return host::convert_1252_to_utf8(name.get_text());
}

std::string comp_name(int32_t id)
{
    return host::convert_1252_to_utf8(running(id)->get_long_name().get_text());
}

// What one season of England tells: the report's text and the facts to find in it.
struct PLAYED
{
    std::vector<std::string> written;
    std::string failure;
    std::string report;
    std::string european;
    std::string champion;
    std::string relegated;
    std::string promoted;
    std::string cup_winner;
    std::string premier;
    std::string first;
    std::string cup;
    std::string super_cup;
};

class ReportSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS world_options()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 7;
        options.size = 0;
        return options;
    }

    // England alone at its four played levels from the world's start to the day after
    // its roll, the best club of the top league and the cup renamed with an accent (the
    // other competitions keep the names the world's language file gives them).
    void play(const std::string &folder, PLAYED &played)
    {
        HEADLESS_GAME driver(world.program.string());
        SEASON_REPORT report(folder);
        driver.set_season_report(&report);
        ASSERT_TRUE(driver.load_world()) << driver.get_failure();
        auto *england =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(765));
        ASSERT_NE(england, nullptr);
        england->set_playable(true);
        ASSERT_TRUE(driver.create_from_world({{"ENG", true, 3}}, nullptr)) << driver.get_failure();
        const std::vector<TEAM *> premier = teams_of(premier_league);
        const std::vector<TEAM *> first = teams_of(first_division);
        ASSERT_GE(premier.size(), 3u);
        ASSERT_GE(first.size(), 3u);
        // Higher ids win every match.
        TEAM *best = premier.back();
        best->get_owner()->short_name = "Cr\xE8me Rovers";
        best->get_owner()->long_name = "Cr\xE8me Rovers";
        played.champion = name_of(best);
        played.relegated = name_of(premier.front());
        played.promoted = name_of(first.back());
        running(fa_cup)->set_long_name("F\xC1 Cup");
        played.premier = comp_name(premier_league);
        played.first = comp_name(first_division);
        played.cup = comp_name(fa_cup);
        played.super_cup = comp_name(european_super_cup);

        const int32_t days = day(21, 6, 2003).get_days_since(get_database()->get_current_date());
        ASSERT_TRUE(driver.continue_days(days)) << driver.get_failure();
        const COMP_HISTORY *record = running(fa_cup)->get_history();
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->teams[COMP_HISTORY::winner], nullptr);
        played.cup_winner = name_of(record->teams[COMP_HISTORY::winner]);
        played.written = report.get_written();
        played.failure = report.get_failure();
        for (const std::string &file : played.written)
            if (file.find("/INTER_") == std::string::npos)
                (file.find("/EUR_") != std::string::npos ? played.european : played.report) = read_text(file);
    }

    GENERATED_WORLD world{world_options()};
};

} // namespace

TEST_F(ReportSeason, EnglandsRollWritesTheTablesMovesAndCupFinalInUtf8AndTwoRunsAgree)
{
    ASSERT_TRUE(world.written);
    const std::string root = (world.program / "reports").string();
    PLAYED one;
    play(root + "/one", one);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(one.failure, "");
    // Europe's season rolls on 7 June, England's on 20 June; the confederations cup ends
    // between them.
    ASSERT_EQ(one.written, (std::vector<std::string>{root + "/one/EUR_2002-03.txt", root + "/one/INTER_131306_2003.txt",
                                                     root + "/one/ENG_2002-03.txt"}));
    const std::string &text = one.report;

    // The renamed champion comes out in UTF-8 at the top of its table.
    EXPECT_NE(one.champion.find("Cr\xC3\xA8me Rovers"), std::string::npos) << one.champion;
    EXPECT_TRUE(has_line(text, {"    1   " + one.champion, "champion"})) << text;
    EXPECT_EQ(text.find("\xE8"), std::string::npos);
    // The leagues are named as the world names them; the league's lowest went down and
    // the next level's best came up.
    for (const std::string *name : {&one.premier, &one.first, &one.super_cup})
        EXPECT_FALSE(name->empty());
    EXPECT_TRUE(has_line(text, {one.premier + " (level 1)"})) << text;
    EXPECT_TRUE(has_line(text, {one.relegated, "relegated", "from " + one.premier + " to " + one.first}))
        << text;
    EXPECT_TRUE(has_line(text, {one.promoted, "promoted", "from " + one.first + " to " + one.premier}))
        << text;
    // The cup's final and its winner.
    const size_t cup = text.find("\n" + one.cup + "\n");
    ASSERT_NE(cup, std::string::npos) << text;
    EXPECT_TRUE(has_line(text.substr(cup), {" v ", "winner " + one.cup_winner})) << text;
    // Every league match of the four divisions and their three play-offs (two-legged
    // semi-finals and a final each).
    EXPECT_TRUE(has_line(text, {"  league ", " " + std::to_string(20 * 19 + 3 * 24 * 23 + 3 * 5)})) << text;
    for (const char *section : {"\nLeagues\n", "\nPromoted and relegated\n", "\nInto Europe\n",
                                "\nCoefficient ranking\n", "\nFixtures settled\n", "\nWarnings\n"})
        EXPECT_NE(text.find(section), std::string::npos) << section;

    // The European competitions end with their roll: the super cup was played.
    const size_t super_cup = one.european.find("\n" + one.super_cup + "\n");
    ASSERT_NE(super_cup, std::string::npos) << one.european;
    EXPECT_TRUE(has_line(one.european.substr(super_cup), {" v ", "winner "})) << one.european;
    EXPECT_NE(one.european.find("\nCoefficient ranking"), std::string::npos);

    // A second game from the same world writes the same bytes.
    PLAYED two;
    play(root + "/two", two);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(two.report, one.report);
    EXPECT_EQ(two.european, one.european);
}
