#include "calendar_dates.h"
#include "season_support.h"
#include "temp_folder.h"
#include "tools/headless/headless_game.h"
#include "game/game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "competitions/team_comp_stats.h"
#include "database/award_classification.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_person.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void write_text(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs the figures script on the folder: its exit status and what it printed.
int run_figures(const std::filesystem::path &folder, const char *checks, std::string &output)
{
    const std::string command =
        std::string("sh '") + BW4_SEASON_FIGURES_SCRIPT + "' '" + folder.string() + "' " + checks + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    output.clear();
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One league of a report's figures.
std::string league_figures(const char *name, int level, const int counts[7], const char *correlation,
                           const char *books)
{
    char text[600];
    std::snprintf(
        text, sizeof(text),
        "  %s (level %d)\n"
        "    matches %d, home wins %d (x%%), draws %d (x%%), away wins %d (x%%)\n"
        "    goals %d (x a match), yellow cards %d (x a match), red cards %d (x a match) over %d matches\n"
        "    rank correlation %s between the reputation order at the start and the final table\n"
        "    %s\n",
        name, level, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6], counts[0],
        correlation, books);
    return text;
}

// The points the league took off the team this season.
int32_t deducted(const LEAGUE_SETTINGS &settings, const TEAM *team)
{
    int32_t points = 0;
    for (int32_t i = 0; i < settings.get_fate_actions().get_count(); ++i)
        if (const auto *action = dynamic_cast<const LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED *>(
                settings.get_fate_actions().get(i));
            action && action->team == team)
            points += action->points;
    return points;
}

class FiguresSeason : public SEASON_FIXTURE
{
};

} // namespace

// The script behind `make season`: the run's top or second divisions together outside a
// range, one of them outside it by more than three standard errors of its season, a top
// division whose final table hardly follows the reputation order, or books that do not add
// up fail the run; the third level is printed but not held to the ranges.
TEST(SeasonFiguresScript, FailsOnAnyTopOrSecondDivisionOutOfRangeAndSumsTheRun)
{
    TEMP_FOLDER folder;
    ASSERT_FALSE(folder.path.empty());
    const int good[7] = {380, 172, 99, 109, 992, 1185, 57};
    const int poor[7] = {552, 150, 150, 252, 900, 900, 0};
    write_text(folder.path / "ENG_2002-03.txt",
               "Season report: England 2002/03\n\nFigures\n" +
                   league_figures("Premier Division", 1, good, "0.62", "bookkeeping ok") +
                   league_figures("Third Division", 3, poor, "none", "bookkeeping ok") + "\nCups\n  none\n");
    // The European report has no leagues of an association and is passed over.
    write_text(folder.path / "EUR_2002-03.txt", "Season report: European competitions\n\nFigures\n" +
                                                    league_figures("Cup", 1, poor, "none", "bookkeeping ok"));
    std::string output;
    EXPECT_EQ(run_figures(folder.path, "ranges", output), 0) << output;
    EXPECT_NE(output.find("ENG 2002-03 level 1, Premier Division: 380 matches, home wins 45.3%, draws 26.1%, "
                          "away wins 28.7%, goals 2.61, yellow cards 3.12, red cards 0.15 a match"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("figures: ok"), std::string::npos) << output;
    EXPECT_EQ(output.find("Cup"), std::string::npos) << output;

    const struct
    {
        const char *what;
        int counts[7];
        int level;
        const char *correlation;
        const char *books;
        const char *line;
    } cases[] = {
        // Beyond three standard errors of 200 matches: home wins below 29.6 %, goals below
        // 1.89, red cards below 0.003 and yellow cards above 6.00 a match.
        {"few home wins", {200, 50, 70, 80, 500, 600, 20}, 2, "0.10", "bookkeeping ok", "home wins % 25.00"},
        {"few goals",
         {200, 90, 55, 55, 300, 600, 20},
         1,
         "0.70",
         "bookkeeping ok",
         "goals a match 1.50 (range 2.2-3.1, 1.89-3.47 over 200 matches)"},
        {"no reds", {200, 90, 55, 55, 500, 600, 0}, 2, "0.70", "bookkeeping ok", "red cards a match"},
        {"too many yellows",
         {200, 90, 55, 55, 500, 1300, 20},
         1,
         "0.70",
         "bookkeeping ok",
         "yellow cards a match 6.50"},
        {"table off the reputations",
         {200, 90, 55, 55, 500, 600, 20},
         1,
         "0.39",
         "bookkeeping ok",
         "rank correlation 0.39"},
        {"books",
         {200, 90, 55, 55, 500, 600, 20},
         4,
         "none",
         "bookkeeping fault: goals for 3 and against 4",
         "BOOKKEEPING"},
    };
    for (const auto &c : cases) {
        TEMP_FOLDER bad;
        write_text(bad.path / "SCO_2003-04.txt",
                   "Season report: Scotland\n\nFigures\n" +
                       league_figures("Premier League", 1, good, "0.62", "bookkeeping ok") +
                       league_figures("Other League", c.level, c.counts, c.correlation, c.books) + "\n");
        EXPECT_EQ(run_figures(bad.path, "ranges", output), 1) << c.what << "\n" << output;
        EXPECT_NE(output.find(c.line), std::string::npos) << c.what << "\n" << output;
        EXPECT_NE(output.find("figures: FAILED"), std::string::npos) << c.what;
    }

    // A league short of a range by less than its season's error passes beside a larger
    // one in range; with a second such league beside it instead, the run's second level
    // as a whole is out of range.
    const int short_of_home_wins[7] = {200, 74, 60, 66, 500, 600, 20};
    const int second_level[7] = {552, 250, 150, 152, 1400, 1700, 60};
    {
        TEMP_FOLDER near;
        write_text(near.path / "SCO_2003-04.txt",
                   "Season report: Scotland\n\nFigures\n" +
                       league_figures("Premier League", 1, good, "0.62", "bookkeeping ok") +
                       league_figures("First Division", 2, short_of_home_wins, "0.50", "bookkeeping ok") + "\n");
        write_text(near.path / "ENG_2003-04.txt",
                   "Season report: England\n\nFigures\n" +
                       league_figures("First Division", 2, second_level, "0.50", "bookkeeping ok") + "\n");
        EXPECT_EQ(run_figures(near.path, "ranges", output), 0) << output;
        write_text(near.path / "ENG_2003-04.txt",
                   "Season report: England\n\nFigures\n" +
                       league_figures("First Division", 2, short_of_home_wins, "0.50", "bookkeeping ok") + "\n");
        EXPECT_EQ(run_figures(near.path, "ranges", output), 1) << output;
        EXPECT_NE(output.find("OUT OF RANGE the run level 2: home wins % 37.00 (range 40-52)"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("OUT OF RANGE SCO"), std::string::npos) << output;
        EXPECT_EQ(output.find("OUT OF RANGE ENG"), std::string::npos) << output;
    }

    // A top division's season is held to 0.4 less one and a half standard errors of the
    // rank correlation of its sides, 1.5 / sqrt(n - 1); the run's top divisions together
    // to 0.4.
    const struct
    {
        const char *correlation;
        bool passes;
    } seasons[] = {
        {"-0.02 over 10 sides", true}, {"-0.15 over 10 sides", false}, {"0.10 over 20 sides", true},
        {"0.02 over 20 sides", false}, {"0.39", false},
    };
    for (const auto &season : seasons) {
        TEMP_FOLDER small;
        write_text(small.path / "IRL_2003-04.txt",
                   "Season report: Ireland\n\nFigures\n" +
                       league_figures("Premier Division", 1, good, season.correlation, "bookkeeping ok") + "\n");
        // Beside two top divisions well up, the run's mean stays above 0.4.
        write_text(small.path / "ENG_2003-04.txt", "Season report: England\n\nFigures\n" +
                                                        league_figures("Premier Division", 1, good, "0.80 over 20 sides",
                                                                       "bookkeeping ok") +
                                                        "\n");
        write_text(small.path / "ESP_2003-04.txt", "Season report: Spain\n\nFigures\n" +
                                                        league_figures("First Division", 1, good, "0.80 over 20 sides",
                                                                       "bookkeeping ok") +
                                                        "\n");
        EXPECT_EQ(run_figures(small.path, "ranges", output), season.passes ? 0 : 1) << season.correlation << "\n"
                                                                                     << output;
        EXPECT_EQ(output.find("OUT OF RANGE IRL 2003-04") == std::string::npos, season.passes)
            << season.correlation << "\n"
            << output;
        EXPECT_EQ(output.find("OUT OF RANGE the run"), std::string::npos) << season.correlation << "\n" << output;
    }
    {
        // Each season within its own floor, the run's mean below 0.4 fails.
        TEMP_FOLDER weak;
        for (const char *name : {"IRL_2002-03.txt", "IRL_2003-04.txt", "IRL_2004-05.txt"})
            write_text(weak.path / name, "Season report: Ireland\n\nFigures\n" +
                                              league_figures("Premier Division", 1, good, "0.30 over 10 sides",
                                                             "bookkeeping ok") +
                                              "\n");
        EXPECT_EQ(run_figures(weak.path, "ranges", output), 1) << output;
        EXPECT_NE(output.find("OUT OF RANGE the run level 1: mean rank correlation 0.30"), std::string::npos)
            << output;
        EXPECT_EQ(output.find("OUT OF RANGE IRL"), std::string::npos) << output;
    }

    // A stand-in's rule is held to the books only; the totals sum both associations.
    write_text(folder.path / "SCO_2003-04.txt",
               "Season report: Scotland\n\nFigures\n" +
                   league_figures("Premier League", 1, cases[0].counts, "0.10", "bookkeeping ok") + "\n");
    EXPECT_EQ(run_figures(folder.path, "books", output), 0) << output;
    EXPECT_NE(output.find("  level 1: 580 matches, home wins 38.3%"), std::string::npos) << output;

    TEMP_FOLDER empty;
    EXPECT_EQ(run_figures(empty.path, "ranges", output), 1) << output;
    EXPECT_NE(output.find("no report holds figures"), std::string::npos) << output;
}

// A size-0 world's English season played by the game's own match day: every table adds
// up, the report's figures come out of the same tables and statistics, and the top two
// divisions' results, goals and cards fall in football's ranges, as far as one season's
// sample lets them.
TEST_F(FiguresSeason, EnglandsSeasonAddsUpAndItsFiguresFallInFootballsRanges)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
    TEMP_FOLDER reports;
    SEASON_REPORT report(reports.path.string());
    driver.set_season_report(&report);
    ASSERT_TRUE(start_alone(driver, 765, "ENG", 3)) << driver.get_failure();
    // Quick-simulated, as an automatic set-up's game is: the figures are the quick
    // simulation's.
    driver.get_game().set_enable_match_engine(0);

    // The day before the roll: the tables as the season left them.
    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();

    // The top division's player awards of the week and of the month have had a winner in
    // each month their decisions fell in: each goes to its day's month, a week's on the
    // Monday after it (September to May), a month's on the 1st after it (September to June).
    AWARD_MANAGER *awards = get_award_manager();
    ASSERT_NE(awards, nullptr);
    int32_t player_awards = 0;
    for (int32_t i = 0; i < awards->get_award_data_list().get_count(); ++i) {
        const auto *data = dynamic_cast<const MONTH_AWARD_DATA *>(awards->get_award_data_list().get(i));
        if (!data || !data->award || !data->award->comp || data->award->comp->get_id() != 11 ||
            data->award->kind != award_kinds::player)
            continue;
        ++player_awards;
        const int32_t last = data->award->period == award_periods::week ? 4 : 5;
        for (int32_t month = 8; month != last + 1; month = (month + 1) % 12)
            EXPECT_NE(data->places[month].person, nullptr)
                << data->award->long_name.get_text() << ", month " << month + 1;
    }
    EXPECT_EQ(player_awards, 2);
    const int32_t leagues[] = {11, 12, 13, 14};
    int32_t league_matches[4] = {};
    for (int32_t i = 0; i < 4; ++i) {
        const LEAGUE_STAGE *table = table_of(leagues[i]);
        ASSERT_NE(table, nullptr) << leagues[i];
        const LEAGUE_SETTINGS *settings = table->get_league_settings();
        ASSERT_NE(settings, nullptr);
        int32_t goals_for = 0, goals_against = 0, home_played = 0, away_played = 0;
        const int32_t matches_each = 2 * (table->get_team_count() - 1);
        for (int32_t r = 0; r < table->get_team_count(); ++r) {
            const LEAGUE_TEAM *row = table->get_row(r);
            ASSERT_NE(row, nullptr);
            const LEAGUE_TEAM_RECORD &record = row->overall;
            EXPECT_EQ(record.played, matches_each) << leagues[i] << " row " << r;
            EXPECT_EQ(record.played, record.won + record.drawn + record.lost) << leagues[i] << " row " << r;
            EXPECT_EQ(record.points, record.won * settings->win_points +
                                         record.drawn * settings->draw_points +
                                         record.lost * settings->loss_points - deducted(*settings, row->team))
                << leagues[i] << " row " << r;
            goals_for += record.goals_for;
            goals_against += record.goals_against;
            home_played += row->home.played;
            away_played += row->away.played;
        }
        EXPECT_EQ(goals_for, goals_against) << leagues[i];
        EXPECT_EQ(home_played, away_played) << leagues[i];
        league_matches[i] = home_played;
    }

    ASSERT_TRUE(driver.continue_days(days_until(day(21, 6, 2003)))) << driver.get_failure();
    ASSERT_EQ(report.get_failure(), "");
    std::string text;
    for (const std::string &file : report.get_written())
        if (file.find("/ENG_") != std::string::npos)
            text = read_text(file);
    ASSERT_FALSE(text.empty());
    const size_t figures = text.find("\nFigures\n");
    ASSERT_NE(figures, std::string::npos) << text;

    // Each league's lines, in level order, counting the matches the tables counted; the
    // books add up in all four.
    std::istringstream lines(text.substr(figures + 9));
    float correlations[4] = {-2, -2, -2, -2};
    std::string line;
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_NE(line.find("(level " + std::to_string(i + 1) + ")"), std::string::npos) << line;
        int matches = 0, home = 0, draws = 0, away = 0, goals = 0, yellow = 0, red = 0, card_matches = 0;
        float share = 0, rate = 0, correlation = -2;
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_EQ(std::sscanf(line.c_str(),
                              "    matches %d, home wins %d (%f%%), draws %d (%f%%), away wins %d (%f%%)",
                              &matches, &home, &share, &draws, &share, &away, &share),
                  7)
            << line;
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_EQ(
            std::sscanf(line.c_str(),
                        "    goals %d (%f a match), yellow cards %d (%f a match), red cards %d (%f a match) "
                        "over %d matches",
                        &goals, &rate, &yellow, &rate, &red, &rate, &card_matches),
            7)
            << line;
        ASSERT_TRUE(std::getline(lines, line));
        std::sscanf(line.c_str(), "    rank correlation %f", &correlation);
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, "    bookkeeping ok") << i;

        EXPECT_EQ(matches, league_matches[i]) << i;
        EXPECT_EQ(home + draws + away, matches) << i;
        // The play-offs are in the statistics beside the league's own matches.
        EXPECT_GE(card_matches, matches) << i;
        correlations[i] = correlation;
        if (i >= 2)
            continue;
        const double m = matches;
        const double cm = card_matches;
        const std::string where = "level " + std::to_string(i + 1) + ": " + text.substr(figures, 1400);
        // One season of one division strays further than a run of twelve associations: each
        // range is widened by three standard errors of the season's match count at the bound
        // it passes (a share's binomial error, a count's Poisson error), as the season script
        // holds a single league's season.
        const struct
        {
            const char *what;
            double value, low, high, count;
            bool share;
        } ranges[] = {
            {"home wins", home / m, 0.40, 0.52, m, true},
            {"draws", draws / m, 0.20, 0.32, m, true},
            {"away wins", away / m, 0.22, 0.35, m, true},
            {"goals", goals / m, 2.2, 3.1, m, false},
            {"yellow cards", yellow / cm, 2.5, 5.5, cm, false},
            {"red cards", red / cm, 0.05, 0.35, cm, false},
        };
        for (const auto &range : ranges) {
            const auto widened = [&range](double bound) {
                return 3 * std::sqrt((range.share ? bound * (1 - bound) : bound) / range.count);
            };
            EXPECT_GE(range.value, range.low - widened(range.low)) << range.what << ", " << where;
            EXPECT_LE(range.value, range.high + widened(range.high)) << range.what << ", " << where;
        }
    }
    // One season of a twenty-club division is a small sample: this world's top division
    // is a close one, finishing 0.25-0.31 along its reputation order whichever way the
    // season's draws fall, while the divisions below reach 0.5-0.9. Held here to the
    // order showing in every division and to 0.4 on average over the four.
    float sum = 0;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_GT(correlations[i], 0.0f) << "level " << i + 1 << ": " << text.substr(figures, 1400);
        sum += correlations[i];
    }
    EXPECT_GE(sum / 4, 0.4f) << text.substr(figures, 1400);
}
