#include "season_support.h"

#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "competitions/actual_comp.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/friendly_manager.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/scout_data.h"
#include "foundation/random.h"
#include "foundation/qv_date.h"
#include "platform/dynlib.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

WORLD_BUILDER::OPTIONS small_world()
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 3;
    options.size = 0;
    return options;
}

HEADLESS_GAME::AUTO_SETUP england_only()
{
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = false;
    return setup;
}

std::string saved(const fs::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

// Each cup stage of the running competitions, with its competition.
void for_each_cup_stage(const std::function<void(ACTUAL_COMP &, CUP_STAGE &)> &visit)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        for (int32_t s = 0; comp && comp->is_active(true) && s < comp->get_stage_list_count(); ++s)
            if (auto *cup = dynamic_cast<CUP_STAGE *>(comp->get_stage(s)); cup && !cup->is_virtual())
                visit(*comp, *cup);
    }
}

// The kinds of day a checkpoint is meant to catch, each told from the game's state there.
bool friendlies_being_arranged()
{
    FRIENDLY_MANAGER *friendlies = get_friendly_manager();
    const uint32_t today = QV_SHORT_DATE(get_database()->get_current_date()).get_value();
    if (!friendlies)
        return false;
    for (const auto &side : friendlies->get_available_teams())
        if (side && side->team && side->available_from.get_value() <= today && today <= side->available_until.get_value())
            return true;
    return false;
}

bool cup_drawn_today()
{
    const QV_DATE today = get_database()->get_current_date();
    bool found = false;
    for_each_cup_stage([&](ACTUAL_COMP &, CUP_STAGE &cup) {
        for (int32_t r = 0; r < cup.get_round_count(false); ++r)
            if (const CUP_ROUND *round = cup.get_round(r); round && round->draw_date.get_year() == today.get_year() &&
                                                           round->draw_date.get_day_of_year() == today.get_day_of_year())
                found = true;
    });
    return found;
}

// A club whose league form the morale checks have measured against its board's hopes, as
// the loaded game holds it before its own checks come round to the club.
bool club_judged_against_expectation()
{
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
        if (const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
            club && club->expectation_standing != 0)
            return true;
    return false;
}

// A tie whose first leg is played and whose second is not; in a league's play-off when asked.
bool between_two_legs(bool play_off)
{
    bool found = false;
    for_each_cup_stage([&](ACTUAL_COMP &comp, CUP_STAGE &cup) {
        const uint8_t type = comp.get_type_code();
        if (play_off && type != comp_types::top_league && type != comp_types::lower_league)
            return;
        for (int32_t r = 0; r < cup.get_round_count(false); ++r) {
            const CUP_ROUND *round = cup.get_round(r);
            for (int32_t t = 0; round && round->legs == 2 && t < round->tie_count; ++t)
                if (const CUP_TIE *tie = cup.get_tie(r, t);
                    tie && tie->results[0][0].goals >= 0 && tie->results[1][0].goals < 0)
                    found = true;
        }
    });
    return found;
}

// The command's output and status.
int run_command(const std::string &arguments, std::string &output)
{
    const std::string command = std::string(BW4_HEADLESS_PROGRAM) + " " + arguments + " 2>/dev/null";
    std::FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe))
        output += buffer;
    return pclose(pipe);
}

} // namespace

TEST(Checkpoints, AListEntryMustBeTheStartOrARealDate)
{
    const struct
    {
        const char *list;
        bool good;
    } cases[] = {
        {"start", true},
        {"start,01/01/2003,29/02/2004", true},
        {"", false},
        {"start,", false},
        {"tomorrow", false},
        {"29/02/2003", false},
        {"31/04/2003", false},
        {"01/13/2003", false},
        {"1/1/2003x", false},
        {"01-01-2003", false},
    };
    for (const auto &c : cases) {
        CHECKPOINTS checkpoints;
        std::string error;
        EXPECT_EQ(checkpoints.parse(c.list, error), c.good) << c.list;
        if (!c.good) {
            EXPECT_NE(error.find("is neither \"start\" nor a date DD/MM/YYYY"), std::string::npos) << error;
        }
    }
}

class CheckpointSeason : public testing::Test
{
protected:
    void TearDown() override { DYNLIB::release_registrations(); }

    GENERATED_WORLD world{small_world()};
};

// Each checkpoint of a season, loaded by a second game in the same process, saves the same
// bytes at once and, played on, the run's bytes and season report lines at the next
// checkpoint: the loaded game keeps all the run had, nothing of the first game stays behind
// in the process, and the report goes on from the checkpoint as the run's did. The named
// checkpoints fall on the days they are meant to catch.
TEST_F(CheckpointSeason, EachCheckpointOfASeasonLoadedInTheSameProcessSavesTheRunsBytesAndReportLines)
{
    ASSERT_TRUE(world.written);
    const char *const list = "start,21/07/2002,02/08/2002,20/12/2002,01/01/2003,12/01/2003,12/05/2003,"
                             "15/06/2003,19/06/2003,20/06/2003,30/06/2003";
    const size_t named = 11;
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse(list, error)) << error;
    checkpoints.draw_days(11);
    std::vector<std::string> lines;
    {
        HEADLESS_GAME driver(world.program.string());
        SEASON_REPORT report((world.program / "run_reports").string());
        driver.set_season_report(&report);
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(checkpoints.play(driver, world.program.string(), "run", lines)) << lines.back();
        ASSERT_EQ(report.get_failure(), "");
    }
    // The ten drawn days lie between the first and the last checkpoint, none twice and
    // none a named one, and are told with their seed.
    ASSERT_EQ(checkpoints.get_count(), named + CHECKPOINTS::drawn_day_count);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("checkpoint days drawn from seed 11: ", 0), 0u) << lines[0];
    std::set<std::string> entries;
    for (size_t i = 0; i < checkpoints.get_count(); ++i)
        entries.insert(checkpoints.get_entry(i));
    EXPECT_EQ(entries.size(), checkpoints.get_count());
    EXPECT_EQ(checkpoints.get_entry(0), "start");
    EXPECT_EQ(checkpoints.get_entry(checkpoints.get_count() - 1), "30/06/2003");
    EXPECT_EQ(checkpoints.save_name("run", 0), "run_2002-07-14_0900");

    // England's season rolls on 20 June: the day before, the report has taken the tables it
    // writes once the roll has come.
    const struct
    {
        const char *entry;
        const char *kind;
        std::function<bool()> caught;
    } kinds[] = {
        {"21/07/2002", "a summer week with friendlies being arranged", friendlies_being_arranged},
        {"02/08/2002", "a cup draw", cup_drawn_today},
        {"20/12/2002", "a day a club stands off its board's expectation", club_judged_against_expectation},
        {"12/01/2003", "between two legs", [] { return between_two_legs(false); }},
        {"12/05/2003", "a play-off", [] { return between_two_legs(true); }},
    };
    const auto report_of = [&](const std::string &name) {
        return read_text((world.program / "data" / (name + ".report")).string());
    };
    bool rolled = false;
    for (size_t i = 0; i < checkpoints.get_count(); ++i) {
        const std::string name = checkpoints.save_name("run", i);
        const std::string entry = checkpoints.get_entry(i);
        const std::string lines_there = report_of(name);
        EXPECT_NE(lines_there.find("Warnings since the "), std::string::npos) << name;
        if (lines_there.find("report ENG_2002-03.txt\n") != std::string::npos) {
            EXPECT_EQ(entry, "20/06/2003") << "England's report came before the roll's checkpoint";
            rolled = true;
        }

        HEADLESS_GAME again(world.program.string());
        SEASON_REPORT again_report((world.program / "again_reports").string());
        again.set_season_report(&again_report);
        ASSERT_TRUE(again.load(saved(world.program, name))) << again.get_failure();
        for (const auto &kind : kinds)
            if (entry == kind.entry) {
                EXPECT_TRUE(kind.caught()) << entry << " is not " << kind.kind;
            }

        const bool last = i + 1 == checkpoints.get_count();
        CHECKPOINTS on;
        ASSERT_TRUE(on.parse(last ? std::string("start") : "start," + checkpoints.get_entry(i + 1), error)) << error;
        std::vector<std::string> again_lines;
        ASSERT_TRUE(on.play(again, world.program.string(), "again", again_lines)) << again_lines.back();
        std::string difference;
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, name), saved(world.program, on.save_name("again", 0)),
                                           difference))
            << difference;
        if (last)
            break;
        const std::string next = checkpoints.save_name("run", i + 1);
        EXPECT_EQ(on.save_name("again", 1), "again" + next.substr(3));
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, next), saved(world.program, on.save_name("again", 1)),
                                           difference))
            << name << " played on: " << difference;
        EXPECT_EQ(report_of(on.save_name("again", 1)), report_of(next)) << name << " played on";
    }
    EXPECT_TRUE(rolled) << "no checkpoint's lines hold England's report";
}

#ifdef BW4_HEADLESS_PROGRAM
// The command checks each checkpoint in a fresh run of its own and says so; a list it
// cannot read or a checkpoint before the game's start fails with the reason.
TEST_F(CheckpointSeason, TheCommandChecksEachCheckpointInAFreshRunAndFailsOnABadList)
{
    ASSERT_TRUE(world.written);
    const std::string program = "-program '" + world.program.string() + "'";
    std::string output;
    // The check's own workings, with the game's own match day playing the fixtures.
    EXPECT_EQ(run_command(program + " -auto ENG -checkpoints start,20/07/2002 -check", output), 0) << output;
    EXPECT_NE(output.find("checkpoint start: saved checkpoint_2002-07-14_0900"), std::string::npos) << output;
    EXPECT_NE(output.find("check checkpoint_2002-07-14_0900 to checkpoint_2002-07-20_1200: same"), std::string::npos)
        << output;
    EXPECT_NE(output.find("check checkpoint_2002-07-20_1200: same"), std::string::npos) << output;
    EXPECT_NE(output.find("check checkpoints: ok"), std::string::npos) << output;

    // Two saves that differ, or one missing, are told apart with the place.
    const fs::path data = world.program / "data";
    std::string difference;
    EXPECT_FALSE(CHECKPOINTS::same_file((data / "checkpoint_2002-07-14_0900.bw4").string(),
                                        (data / "checkpoint_2002-07-20_1200.bw4").string(), difference));
    EXPECT_NE(difference.find("differ from byte"), std::string::npos) << difference;
    EXPECT_FALSE(CHECKPOINTS::same_file((data / "checkpoint_2002-07-14_0900.bw4").string(),
                                        (data / "none.bw4").string(), difference));
    EXPECT_NE(difference.find("none.bw4 is missing"), std::string::npos) << difference;

    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoints start,31/02/2003", output), 0);
    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoint-seed 4", output), 0);
    output.clear();
    EXPECT_NE(run_command(program + " -auto ENG -checkpoints 01/07/2002", output), 0);
    EXPECT_NE(output.find("the checkpoint 01/07/2002 is before the game's date 14/07/2002"), std::string::npos)
        << output;
}

// A loaded game whose report lines are not the run's fails the check, with the lines'
// file and where they part; the saves alone would have passed.
TEST_F(CheckpointSeason, TheCheckFailsWhenTheLoadedGamesReportLinesAreNotTheRuns)
{
    ASSERT_TRUE(world.written);
    CHECKPOINTS checkpoints;
    std::string error;
    ASSERT_TRUE(checkpoints.parse("start,20/07/2002", error)) << error;
    std::vector<std::string> lines;
    {
        HEADLESS_GAME driver(world.program.string());
        SEASON_REPORT report((world.program / "reports").string());
        driver.set_season_report(&report);
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(checkpoints.play(driver, world.program.string(), "run", lines)) << lines.back();
    }
    const fs::path lines_file = world.program / "data" / "run_2002-07-20_1200.report";
    ASSERT_TRUE(fs::exists(lines_file));
    std::ofstream(lines_file, std::ios::binary | std::ios::app) << "  1 x Warning: a line only the run wrote\n";
    lines.clear();
    EXPECT_FALSE(check_checkpoints(BW4_HEADLESS_PROGRAM, world.program.string(), "run", checkpoints,
                                   {"-rule", "higher_id"}, lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("check run_2002-07-14_0900 to run_2002-07-20_1200: FAILED: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("run_2002-07-20_1200.report ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("check_2002-07-20_1200.report ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("differ from byte"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "check run_2002-07-20_1200: same");
}
#endif

// A second game made in the process saves what the first made: nothing the first game
// left behind in the process (counters, generators, season years) reaches it.
TEST_F(CheckpointSeason, ASecondGameInOneProcessSavesTheBytesOfTheFirst)
{
    ASSERT_TRUE(world.written);
    for (const std::string name : {"first", "second"}) {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(driver.save(name)) << driver.get_failure();
        // Through the summer's friendly tournaments.
        ASSERT_TRUE(driver.continue_days(40)) << driver.get_failure();
        ASSERT_TRUE(driver.save(name + "_later")) << driver.get_failure();
        // As the tournaments of a longer game would take their fixture blocks.
        for (int i = 0; i < 3; ++i)
            take_next_fixture_block_id();
    }
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "first"), saved(world.program, "second"), difference))
        << difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "first_later"), saved(world.program, "second_later"),
                                       difference))
        << difference;
}

// A socket listening on a free port at every local address, so nobody else may listen on
// it; -1 when none could be opened.
int hold_free_port(uint16_t &port)
{
    const int held = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t length = sizeof(address);
    if (held < 0 || bind(held, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        listen(held, 1) != 0 || getsockname(held, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (held >= 0)
            close(held);
        return -1;
    }
    port = ntohs(address.sin_port);
    return held;
}

// The scouting generator starts afresh from the game at each use: a loaded game draws what
// the saved one would have, whatever the process drew before. The driver serves no players:
// a load listens on no port (the game's server port taken here would make it report).
TEST_F(CheckpointSeason, ALoadedGameScoutsWithTheDrawsOfTheSavedOneAndListensForNobody)
{
    ASSERT_TRUE(world.written);
    std::vector<int32_t> first;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(england_only())) << driver.get_failure();
        ASSERT_TRUE(driver.save("scouting")) << driver.get_failure();
        // Loaded here too: opening the game's screen after a load draws from the game.
        ASSERT_TRUE(driver.load("scouting")) << driver.get_failure();
        for (int i = 0; i < 3; ++i)
            first.push_back(get_scouting_random().get_number(1000000));
    }
    uint16_t port = 0;
    const int held = hold_free_port(port);
    ASSERT_GE(held, 0);
    setenv("BW4_SERVER_PORT", std::to_string(port).c_str(), 1);
    HEADLESS_GAME again(world.program.string());
    const bool loaded_game = again.load("scouting");
    unsetenv("BW4_SERVER_PORT");
    ASSERT_TRUE(loaded_game) << again.get_failure();
    std::vector<int32_t> loaded;
    for (int i = 0; i < 3; ++i)
        loaded.push_back(get_scouting_random().get_number(1000000));
    EXPECT_EQ(loaded, first);
    for (const std::string &report : again.get_reports())
        EXPECT_EQ(report.find("Unable to start listening"), std::string::npos) << report;
    close(held);
}
