// The report of a national sides' edition, from the confederations cup of 2003 played in a
// game of the generated world at size 0 from the cup's opening day to 1 July 2003.
#include "calendar_dates.h"
#include "season_support.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"
#include "tools/headless/tournament_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/inter_finals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t wales = 801;
// One of the eight sides the cup of 2003 invites.
constexpr int32_t renamed_nation = 1653;
const char *const report_name = "INTER_131306_2003.txt";

// The lines from one that starts with the title to the next empty line, the last without
// its line's end.
std::string section(const std::string &text, const std::string &title)
{
    const size_t start = text.find("\n" + title);
    if (start == std::string::npos)
        return std::string();
    const size_t end = text.find("\n\n", start + 1);
    return text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

int32_t lines_below_title(const std::string &section)
{
    return static_cast<int32_t>(std::count(section.begin(), section.end(), '\n'));
}

// What one game from the cup's opening day tells: the saved game, the report's files and
// the cup's winner as its history records it.
struct PLAYED
{
    std::string saved;
    std::vector<std::string> written;
    std::string failure;
    std::string report;
    std::string winner;
    std::string renamed;
};

class TournamentReportSeason : public SEASON_FIXTURE
{
protected:
    // Wales alone at its top level; the renamed side's nation carries an accent.
    void play(const std::string &name, bool with_report, PLAYED &played)
    {
        const fs::path folder = world.program / "reports" / name;
        HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks,
                             STAND_IN_MATCH_DAY::reputation_wins);
        SEASON_REPORT report(folder.string());
        if (with_report)
            driver.set_season_report(&report);
        const QV_SHORT_DATE opening = day(12, 10, 2002);
        ASSERT_TRUE(start_alone(driver, wales, "WAL", 0, &opening)) << driver.get_failure();
        auto *nation =
            dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(renamed_nation));
        ASSERT_NE(nation, nullptr);
        nation->long_name = "C\xF4te Nord";
        nation->short_name = "C\xF4te Nord";
        played.renamed = team_name(national_tournaments::first_team_of(nation));
        ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
        ACTUAL_COMP *cup = running(inter_comp_ids::confederations_cup);
        ASSERT_NE(cup, nullptr);
        ASSERT_TRUE(is_closed_edition(*cup));
        const COMP_HISTORY *history = cup->get_history();
        ASSERT_NE(history, nullptr);
        ASSERT_NE(history->teams[COMP_HISTORY::winner], nullptr);
        played.winner = team_name(history->teams[COMP_HISTORY::winner]);
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        played.saved = read_text(world.program / "data" / (name + ".bw4"));
        played.written = report.get_written();
        played.failure = report.get_failure();
        played.report = read_text(folder / report_name);
    }
};

} // namespace

// The game of each run is the same; the third is played without the report.
TEST_F(TournamentReportSeason, TheConfederationsCupIsReportedInUtf8AlikeTwiceAndTheGameSavesAsWithoutTheReport)
{
    ASSERT_TRUE(world.written);
    PLAYED one;
    play("one", true, one);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(one.failure, "");
    const std::string &text = one.report;
    ASSERT_FALSE(text.empty()) << "no " << report_name;
    EXPECT_EQ(std::count(one.written.begin(), one.written.end(),
                         (world.program / "reports" / "one" / report_name).string()),
              1);

    // The winner the history records, and the renamed side in UTF-8 only.
    EXPECT_NE(one.renamed.find("C\xC3\xB4te Nord"), std::string::npos) << one.renamed;
    EXPECT_NE(text.find("\nWinner: " + one.winner + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(one.renamed), std::string::npos) << text;
    EXPECT_EQ(text.find("\xF4"), std::string::npos);
    // The eight invited sides, the host's among them as the host.
    const std::string entrants = section(text, "Entrants");
    EXPECT_TRUE(has_line(entrants, {"  8 sides"})) << entrants;
    EXPECT_TRUE(has_line(entrants, {"host"})) << entrants;
    EXPECT_TRUE(has_line(entrants, {"  " + one.renamed + " "})) << entrants;
    // Two groups of four: the first two of each on to the semi-finals, the others out.
    const std::string stages = section(text, "Stages");
    for (const char *place : {"    1   ", "    2   "})
        EXPECT_TRUE(has_line(stages, {place, "qualified, to "})) << place << "\n" << stages;
    EXPECT_TRUE(has_line(stages, {"    3   ", "   3", "out"})) << stages;
    EXPECT_TRUE(has_line(stages, {"    4   ", "   3", "out"})) << stages;
    // The knock-out's four single matches, the final won by the winner.
    EXPECT_TRUE(has_line(stages, {" v ", "-", "; winner " + one.winner})) << stages;
    EXPECT_TRUE(has_line(section(text, "Fixtures settled"), {"group matches", " 12"})) << text;
    EXPECT_TRUE(has_line(section(text, "Fixtures settled"), {"knock-out matches", " 4"})) << text;
    // Eight places in six bands, the winner first.
    const std::string placings = section(text, "Final placings");
    EXPECT_TRUE(has_line(placings, {"  1       ", "winners: " + one.winner})) << placings;
    EXPECT_TRUE(has_line(placings, {"  7-8     ", "out: "})) << placings;
    EXPECT_EQ(lines_below_title(placings), 6) << placings;
    EXPECT_EQ(lines_below_title(section(text, "World ranking")), 20) << text;
    EXPECT_NE(text.find("\nWarnings during the edition\n"), std::string::npos);

    PLAYED two;
    play("two", true, two);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(two.report, one.report);
    ASSERT_EQ(two.written.size(), one.written.size());
    for (size_t i = 0; i < one.written.size(); ++i)
        EXPECT_EQ(read_text(two.written[i]), read_text(one.written[i])) << one.written[i];

    // The report only reads: the game saves the same bytes without it.
    PLAYED three;
    play("three", false, three);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(three.written.empty());
    EXPECT_FALSE(one.saved.empty());
    EXPECT_TRUE(one.saved == three.saved) << "the saves differ";
    EXPECT_TRUE(one.saved == two.saved) << "the saves differ";
}
