/*
 * Drives whole saves and loads of the game and compares the files they leave with bytes put
 * together by hand. Calling save_game or load_game with a true third argument only schedules the
 * work: game.tick() then carries a save forward step by step, while load() makes the second
 * load_game call itself. A save gathers its files in the scratch folder below the temporary folder
 * and packs them into one file in the data folder, and a load goes the other way. Tests call
 * start() before they touch the game, since that builds the kernel and sets the clock.
 */
#include "foundation/byte_stream.h"

#include "competitions/rule_group_manager.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "game/deferred_command.h"
#include "game/save_game_summary.h"
#include "game_fixture.h"
#include "managers/human_non_players.h"
#include "platform/host/host_files.h"
#include "report_capture.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using game_fixture::date_at;

namespace {

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

// A file that is missing or cannot be opened gives an empty vector and no error, so comparing it
// with expected bytes simply fails.
BYTES file_bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The two must be different vectors, because insert may not take its range from the vector it
// grows.
void append(BYTES &to, const BYTES &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Lowest byte first: 77 becomes 4D 00 00 00. The value is made unsigned before the shift, so -1
// gives four FF bytes.
void append_long(BYTES &to, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        to.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
}

// The 12-byte header of a saved game: order byte, ".bw4" as 16-bit characters, version 1,
// extra byte 0.
const BYTES saved_game_header = {0x00, 0x2E, 0x00, 0x62, 0x00, 0x77, 0x00, 0x34, 0x00, 0x01, 0x00, 0x00};

class SavedGame : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        // The base builds the recording of replies first; then the reports are emptied, so the
        // counts a test makes begin at zero.
        GAME_TEST::SetUp();
        clear_captured_reports();
    }

    fs::path temporary() const { return FOLDER(FOLDER::temporary_folder).get_path(); }
    fs::path scratch() const { return temporary() / "savegame"; }
    // The same place FOLDER::data_folder leads to, which lets tests hand the game a FOLDER and
    // check the result by path.
    fs::path data() const { return program_folder / "data"; }

    // Runs the save's idle steps; answers how many there were.
    int run_save()
    {
        int calls = 0;
        // A failed save also leaves save_step, so the end of this loop does not mean a file was
        // written; callers check that themselves. The limit of 100 keeps a save that never
        // finishes from hanging the test.
        while (game.get_deferred_command() == deferred_commands::save_step && calls < 100) {
            game.tick();
            ++calls;
        }
        return calls;
    }

    // Schedules the load of a file in the data folder and runs it as the idle step would.
    bool load(const char *name, bool quick_start = false)
    {
        const FOLDER folder(FOLDER::data_folder);
        const FILE_NAME file(name);
        // This call hands over the folder and file. The second passes null for both and false, and
        // works on what the first one stored. A false answer does not tell which of the two
        // refused.
        if (!game.load_game(&folder, &file, true, quick_start))
            return false;
        return game.load_game(nullptr, nullptr, false, quick_start);
    }

    void write_package(const char *name, const BYTES &body)
    {
        // The body brings its own closing bytes, so a test can also write a package that ends too
        // early or goes on too long.
        BYTES bytes = saved_game_header;
        append(bytes, body);
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before a load opens the file.
        std::ofstream(data() / name, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    }

    // These are built after the base's database and game and destroyed before them, and they
    // already exist when a test calls start().
    HUMAN_NON_PLAYERS humans;
    RULE_GROUP_MANAGER rule_groups;
};

// Opens a folder: kind byte 0 and the name. What follows lies inside it until a byte 1 closes it,
// so the caller must append that byte.
BYTES folder_entry(const std::string &name)
{
    BYTES bytes = {0};
    append(bytes, characters_as_shorts(name, 27));
    return bytes;
}

// Kind byte 2, name, type, length, then contents. A length of -2 means the real size of the
// contents; -1 is left free so that a test can write a negative length on purpose.
BYTES file_entry(const std::string &name, const std::string &type, const BYTES &contents, int32_t length = -2)
{
    if (length == -2)
        length = static_cast<int32_t>(contents.size());
    BYTES bytes = {2};
    append(bytes, characters_as_shorts(name, 27));
    append(bytes, characters_as_shorts(type, 5));
    append_long(bytes, length);
    append(bytes, contents);
    return bytes;
}

// A game_info.dat of the version, with its twelve fields (the nation and the simulated
// statistics from version 2, the match engine and transfer switches from version 3, the
// media walk from version 4, the morale windows' chunks from version 5).
BYTES game_info(int16_t version, uint8_t choice, int32_t seed, int32_t nation, uint8_t simulate, uint8_t engine = 1,
                uint8_t transfers = 1)
{
    // The same header layout as saved_game_header, with the type and version changed. Just the
    // version's low byte is written, so it must stay below 256.
    BYTES bytes = {0x00, 0x2E, 0x00, 0x64, 0x00, 0x61, 0x00, 0x74, 0x00, static_cast<uint8_t>(version), 0x00, 0x00};
    append(bytes, {1, 0, 0, choice});
    // 20 August 2002: day 231 of the year.
    append(bytes, {231, 0, 0xD2, 0x07});
    append_long(bytes, seed);
    append_long(bytes, 0);
    bytes.push_back(0);
    // Later versions only add to the end, so an older file is a shorter one: 29 bytes for version
    // 1, then 34, 36, 64 and 76 for version 5. Below version 2 the nation and simulate arguments
    // are dropped without notice.
    if (version >= 2) {
        append_long(bytes, nation);
        bytes.push_back(simulate);
    }
    if (version >= 3) {
        bytes.push_back(engine);
        bytes.push_back(transfers);
    }
    if (version >= 4) {
        // The press's walk as the program starts it: four slice ends and the slice size at
        // 0, and both throttle dates on the first day of 1900.
        append(bytes, BYTES(20, 0));
        append(bytes, {0, 0, 0x6C, 0x07, 0, 0, 0x6C, 0x07});
    }
    if (version >= 5) {
        // No day's chunks measured: the day -1 and both chunks 0.
        append(bytes, {0xFF, 0xFF, 0xFF, 0xFF});
        append(bytes, BYTES(8, 0));
    }
    return bytes;
}

} // namespace

TEST_F(SavedGame, TheScratchFolderPacksAsOneTreeFile)
{
    start();
    fs::create_directories(scratch());
    const FOLDER folder = [] {
        FOLDER f(FOLDER::temporary_folder);
        f.enter_subfolder("savegame");
        return f;
    }();
    const FOLDER target(FOLDER::data_folder);
    ASSERT_TRUE(pack_folder(folder, target, "empty", ".bw4", 0));
    // The top folder has no entry of its own, so an empty one packs to the header and its single
    // closing byte 1.
    BYTES expected = saved_game_header;
    expected.push_back(1);
    EXPECT_EQ(file_bytes(data() / "empty.bw4"), expected);

    const BYTES contents = {9, 8, 7, 6, 5};
    fs::create_directories(scratch() / "rgman");
    std::ofstream(scratch() / "rgman" / "rgman.dat", std::ios::binary).write("\x09\x08\x07\x06\x05", 5);
    ASSERT_TRUE(pack_folder(folder, target, "rgman", ".bw4", 0));
    expected = saved_game_header;
    append(expected, folder_entry("rgman"));
    append(expected, file_entry("rgman", ".dat", contents, 5));
    // The first 1 closes rgman, the second the top folder.
    append(expected, {1, 1});
    EXPECT_EQ(file_bytes(data() / "rgman.bw4"), expected);
}

TEST_F(SavedGame, ASaveSendsItsThirtyStepsOneIdleCallEachAndWritesTheGameFile)
{
    SCREEN_CLIENT_MANAGER local;
    start(date_at(1, 6, 2003, 0));
    kernel->start_ui(new SCREEN);
    QV_SHORT_DATE start_day;
    // Months count from 0, so 7 is August. The file's day of the year counts from 0 as well: 212
    // days to the end of July plus 19 gives the 231 that game_info() writes.
    start_day.set_date(20, 7, 2002, 0);
    game.set_start_choice(7, start_day, nullptr);
    // What a failed save left in the scratch folder must not travel with this one.
    write_file(scratch() / "stale.dat");
    // The player's own history files in the folder he saves into are left alone.
    write_file(data() / "mine.bwt");
    // This one lies in the running game's temporary folder, so the save has to carry it along,
    // unlike the two files above.
    write_file(temporary() / "history.bwt", "h");

    const FOLDER target(FOLDER::data_folder);
    const FILE_NAME name("game");
    // Nothing is packed yet; the call sets up the progress display, and the work waits for the
    // ticks below.
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    ASSERT_TRUE(get_local_progress().shown);
    EXPECT_EQ(get_local_progress().total, 30);
    int steps_seen = 0;
    int calls = 0;
    while (game.get_deferred_command() == deferred_commands::save_step && calls < 100) {
        // The count is read before the tick because the display may be gone after it. With the
        // display ending at the last call, the 30 calls before it add 29 and the last adds 1,
        // which makes 30 steps in 31 calls.
        const int32_t before = get_local_progress().done;
        game.tick();
        ++calls;
        if (get_local_progress().shown)
            steps_seen += get_local_progress().done - before;
        else
            steps_seen += 1; // the packing's step, then the display ends
    }
    EXPECT_EQ(calls, 31);
    EXPECT_EQ(steps_seen, 30);
    EXPECT_FALSE(get_local_progress().shown);
    EXPECT_TRUE(fs::exists(data() / "mine.bwt"));

    fs::create_directories(folder / "out");
    FOLDER out(FOLDER::data_folder);
    // From program/data two steps up lead to the test's own folder, where "out" was just made.
    ASSERT_TRUE(out.go_to_parent() && out.go_to_parent());
    ASSERT_TRUE(out.enter_subfolder("out"));
    ASSERT_TRUE(unpack_folder(out, target, name, FILE_TYPE(".bw4")));
    EXPECT_FALSE(fs::exists(folder / "out" / "stale.dat"));
    EXPECT_EQ(file_bytes(folder / "out" / "history.bwt"), BYTES{'h'});
    const BYTES info = file_bytes(folder / "out" / "game_info.dat");
    // The seed is not fixed by the test, so it is taken from the game; the choice 7 is the one set
    // above, and -1 stands for no start nation.
    BYTES expected = game_info(5, 7, static_cast<int32_t>(game.get_random_seed()), -1, 1);
    EXPECT_EQ(info, expected);

    // The summary: no groups give no leagues, the date is the game's.
    FILE_STREAM file;
    ASSERT_TRUE(file.open(out, FILE_NAME("save_game_summary"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0));
    EXPECT_EQ(file.get_version(), 1);
    SAVE_GAME_SUMMARY summary;
    ASSERT_TRUE(summary.read(file));
    // Reaching the end shows that read() takes exactly what the save wrote, with no field left
    // over.
    EXPECT_TRUE(file.at_end());
    file.close();
    EXPECT_STREQ(summary.leagues.get_text(), "");
    EXPECT_STREQ(summary.version.get_text(), program_version_text());
    // The clock's value also holds the part of the day, so it goes through QV_SHORT_DATE before
    // the comparison.
    EXPECT_EQ(summary.date.get_value(), QV_SHORT_DATE(now()).get_value());
    EXPECT_EQ(summary.manager_count, 0);
    local.clear();
}

TEST_F(SavedGame, AFailingStepStopsTheSaveAndSaysSo)
{
    start();
    // Gives the copying something to copy; without a history file the obstacle below would not be
    // met.
    write_file(temporary() / "history.bwt");
    const FOLDER target(FOLDER::data_folder);
    const FILE_NAME name("game");
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    // Two steps in, something stands where a history file is to be copied.
    game.tick();
    game.tick();
    // The obstacle goes in only after two steps, because a save clears out what the scratch folder
    // held before. The inner folder keeps it from being empty, so removing it as an empty folder
    // would fail.
    ASSERT_TRUE(host::make_folder((scratch() / "history.bwt").string()));
    ASSERT_TRUE(host::make_folder((scratch() / "history.bwt" / "in_the_way").string()));
    run_save();
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(fs::exists(data() / "game.bw4"));
    ASSERT_EQ(count_captured_reports("The game could not be saved"), 1);
    // What failed follows the message's own words.
    ASSERT_EQ(count_captured_reports("The game could not be saved: a folder has that name."), 1);
    // rfind with position 0 matches at the very start only, so this picks the reports that begin
    // with the message, whatever reason follows.
    for (const CAPTURED_REPORT &report : get_captured_reports())
        if (report.body.rfind("The game could not be saved", 0) == 0) {
            EXPECT_EQ(report.caption, "Save Game Failed");
        }
}

// A save the exit question asked for ends the program at its last step; one that fails
// keeps the program, and the next save ends nothing.
TEST_F(SavedGame, ASaveBeforeExitEndsTheProgramOnlyOnceWritten)
{
    start();
    const FOLDER target(FOLDER::data_folder);
    const FILE_NAME name("game");
    // Runs the save to its end and counts the ticks that asked for the program's end, so 0 means
    // it was never asked and 1 that it was asked once.
    const auto ticks_to_end = [&]() {
        int ended = 0;
        for (int calls = 0; game.get_deferred_command() == deferred_commands::save_step && calls < 100; ++calls)
            ended += game.tick() == tick_results::end_program ? 1 : 0;
        return ended;
    };

    write_file(temporary() / "history.bwt");
    game.set_exit_after_save(true);
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    game.tick();
    game.tick();
    ASSERT_TRUE(host::make_folder((scratch() / "history.bwt").string()));
    ASSERT_TRUE(host::make_folder((scratch() / "history.bwt" / "in_the_way").string()));
    EXPECT_EQ(ticks_to_end(), 0);
    EXPECT_EQ(count_captured_reports("The game could not be saved"), 1);
    // Takes the obstacle away so that the next save can succeed. The exit wish is not set again
    // for it, so the 0 that follows shows the failed save has used the wish up.
    ASSERT_TRUE(host::empty_folder(scratch().string()));
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    EXPECT_EQ(ticks_to_end(), 0);
    EXPECT_TRUE(fs::exists(data() / "game.bw4"));

    // Without this the file of the save before would satisfy the check below, even if the third
    // save wrote nothing.
    fs::remove(data() / "game.bw4");
    game.set_exit_after_save(true);
    ASSERT_TRUE(game.save_game(&target, &name, true, false));
    EXPECT_EQ(ticks_to_end(), 1);
    EXPECT_TRUE(fs::exists(data() / "game.bw4"));
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
}

TEST_F(SavedGame, QuickStartsAndAutosavesKeepTheSavedGamePath)
{
    start();
    const FOLDER target(FOLDER::data_folder);
    const FILE_NAME first("first");
    ASSERT_TRUE(game.save_game(&target, &first, true, false));
    run_save();
    ASSERT_TRUE(fs::exists(data() / "first.bw4"));

    const FILE_NAME quick("quick");
    // The last argument makes it a quick start: the file gets the type .qs4, and neither the
    // stored setting nor the game's own saved name moves away from "first".
    ASSERT_TRUE(game.save_game(&target, &quick, true, true));
    run_save();
    EXPECT_TRUE(fs::exists(data() / "quick.qs4"));
    EXPECT_EQ(read_setting("Last Saved Game"), "first");
    EXPECT_STREQ(game.get_saved_game_name().get_text(), "first");

    // An autosave writes over the current saved game.
    write_file(temporary() / "new.bwt", "n");
    // The added history file makes the next package differ from this copy, so a rewrite can be
    // told from a file left untouched.
    const auto before = file_bytes(data() / "first.bw4");
    // With no folder and no name the save falls back on the remembered ones, which is why no
    // autosave.bw4 appears.
    ASSERT_TRUE(game.save_game(nullptr, nullptr, true, false));
    run_save();
    EXPECT_NE(file_bytes(data() / "first.bw4"), before);
    EXPECT_FALSE(fs::exists(data() / "autosave.bw4"));
    EXPECT_EQ(read_setting("Last Saved Game"), "first");
}

TEST_F(SavedGame, TheSummaryListsSixteenManagersAndCarriesThePlayTimeOn)
{
    // The play time is the clock's seconds between saves.
    struct CLOCK_RESET
    {
        // A failing ASSERT returns from the test at once; the destructor still runs then, so the
        // fixed time does not reach later tests.
        ~CLOCK_RESET() { host::clear_manual_time_seconds(); }
    } clock_reset;
    host::set_manual_time_seconds(10);
    start();
    for (int i = 0; i < 20; ++i) {
        HUMAN_NON_PLAYER *human = enrol_new_human(humans);
        ASSERT_NE(human, nullptr);
        human->in_game = 1;
    }
    ASSERT_EQ(humans.get_count(), 20);
    SAVE_GAME_SUMMARY summary;
    host::set_manual_time_seconds(10);
    ASSERT_TRUE(game.fill_summary(summary));
    // The count covers all 20 managers, but the jobs stop at listed_managers, so the count must
    // not be used as the bound for manager_jobs.
    EXPECT_EQ(summary.manager_count, 20);
    for (int i = 0; i < SAVE_GAME_SUMMARY::listed_managers; ++i)
        EXPECT_STREQ(summary.manager_jobs[i].get_text(), "Unemployed") << i;
    EXPECT_STREQ(summary.leagues.get_text(), "");

    // Two saves in a row: only the real time between them is added.
    const int32_t first_total = summary.total_seconds;
    // Filling a summary also moves the starting point for the next one. From 10 to 15 seconds adds
    // 5; the second call at 15 adds 0, where an unmoved start would have added 5 again.
    host::set_manual_time_seconds(15);
    ASSERT_TRUE(game.fill_summary(summary));
    EXPECT_EQ(summary.total_seconds, first_total + 5);
    ASSERT_TRUE(game.fill_summary(summary));
    EXPECT_EQ(summary.total_seconds, first_total + 5);
    EXPECT_EQ(game.get_last_save_date().get_value(), QV_SHORT_DATE(now()).get_value());

    // The stream form reads back as written.
    BYTE_STREAM stream;
    ASSERT_TRUE(summary.write(stream));
    SAVE_GAME_SUMMARY again;
    ASSERT_TRUE(again.read(stream));
    EXPECT_EQ(again.total_seconds, summary.total_seconds);
    EXPECT_EQ(again.manager_count, 20);
    EXPECT_STREQ(again.manager_jobs[15].get_text(), "Unemployed");
    EXPECT_STREQ(again.version.get_text(), summary.version.get_text());
    // A cut summary is refused.
    BYTE_STREAM cut(1, BYTES(stream.bytes.begin(), stream.bytes.end() - 2));
    // Only the refusal is checked; nothing here says what the summary holds after a failed read.
    EXPECT_FALSE(again.read(cut));
}

TEST_F(SavedGame, AFailedLoadLeavesAnEmptyWorldAndNoGameInProgress)
{
    start();
    add_window(-1, 1);
    HUMAN_NON_PLAYER *human = enrol_new_human(humans);
    ASSERT_NE(human, nullptr);
    human->in_game = 1;
    // The window now points at a person of the world, which the failed load will remove.
    game.get_window(0)->add_human(human);
    game.get_window(0)->current_human = human;
    GAME_TEST_ACCESS::set_in_progress(game);
    game.set_simulate_player_stats(0);
    // The start values must differ from the file's 55 and 1, or keeping them could not be told
    // from reading them.
    ASSERT_EQ(game.get_start_nation_id(), -1);

    // A version 1 game file, and no world: the game's own fields are read, the start
    // nation and the statistics switch are kept, and the load then fails.
    write_package("old.bw4", [] {
        BYTES body = file_entry("game_info", ".dat", game_info(1, 3, 77, 55, 1));
        body.push_back(1);
        return body;
    }());
    EXPECT_FALSE(load("old"));
    // load() answers false in any case here, so these values are what shows that the load got as
    // far as reading the game file.
    EXPECT_EQ(game.get_start_choice(), 3);
    EXPECT_EQ(game.get_random_seed(), 77u);
    EXPECT_EQ(game.get_start_nation_id(), -1);
    EXPECT_EQ(game.get_simulate_player_stats(), 0);

    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), 0);
    EXPECT_EQ(humans.get_count(), 0);
    // The window's people must go along with the persons table, or it would keep pointers to
    // people who no longer exist.
    EXPECT_EQ(game.get_window(0)->get_human_count(), 0);
    EXPECT_EQ(game.get_window(0)->current_human, nullptr);
    EXPECT_FALSE(game.has_unsaved_changes());
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(game.is_game_in_progress());
    EXPECT_TRUE(fs::is_empty(scratch()));
    ASSERT_EQ(count_captured_reports("The save game could not be loaded"), 1);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        if (report.body == "The save game could not be loaded") {
            EXPECT_EQ(report.caption, "Load Failed");
        }

    // A version 2 file gives both.
    write_package("new.bw4", [] {
        BYTES body = file_entry("game_info", ".dat", game_info(2, 3, 77, 55, 1));
        body.push_back(1);
        return body;
    }());
    EXPECT_FALSE(load("new"));
    EXPECT_EQ(game.get_start_nation_id(), 55);
    EXPECT_EQ(game.get_simulate_player_stats(), 1);
    // Before version 3 the match engine and transfer switches stay the preferences';
    // from it the game carries its own.
    EXPECT_EQ(game.get_enable_match_engine(), 1);
    EXPECT_EQ(game.get_enable_transfers(), 1);
    write_package("switches.bw4", [] {
        BYTES body = file_entry("game_info", ".dat", game_info(3, 3, 77, 55, 1, 0, 0));
        body.push_back(1);
        return body;
    }());
    EXPECT_FALSE(load("switches"));
    EXPECT_EQ(game.get_enable_match_engine(), 0);
    EXPECT_EQ(game.get_enable_transfers(), 0);
}

// These packages fail while being read, before the running game is touched. In the test above the
// package itself was sound and its content fell short, which costs the running world.
TEST_F(SavedGame, AnUnreadableSavedGameLeavesTheRunningGameWhole)
{
    start();
    const BYTES x = {'x'};
    // The lambdas are called on the spot, so the bodies are ready before the loop. Each body
    // breaks one rule of the package, for example a stated length of 100 with one byte behind it.
    const struct
    {
        const char *what;
        BYTES body;
    } cases[] = {
        {"no such file", {}},
        {"a folder ..", [&] { BYTES b = folder_entry(".."); append(b, file_entry("evil", ".dat", x, 1)); append(b, {1, 1}); return b; }()},
        {"a folder .", [&] { BYTES b = folder_entry("."); append(b, {1, 1}); return b; }()},
        {"a file name with a separator", [&] { BYTES b = file_entry("../evil", ".dat", x, 1); b.push_back(1); return b; }()},
        {"a negative length", [&] { BYTES b = file_entry("f", ".dat", {}, -1); b.push_back(1); return b; }()},
        {"a length beyond the file", [&] { BYTES b = file_entry("f", ".dat", x, 100); b.push_back(1); return b; }()},
        {"a cut entry", [&] { BYTES b = folder_entry("in"); b.resize(b.size() - 3); return b; }()},
        {"entries after the top folder ended", [&] { BYTES b = {1}; append(b, file_entry("evil", ".dat", x, 1)); return b; }()},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        fs::remove(data() / "broken.bw4");
        // The text is wrapped in a string because comparing two char pointers would compare
        // addresses, not words.
        if (std::string(c.what) != "no such file")
            write_package("broken.bw4", c.body);
        // Both flags and the history file are set anew in each round, so damage from one case
        // cannot hide or cause a failure in the next.
        GAME_TEST_ACCESS::set_in_progress(game);
        GAME_TEST_ACCESS::set_unsaved_changes(game, 1);
        write_file(temporary() / "running.bwt", "r");
        EXPECT_FALSE(load("broken")) << c.what;
        EXPECT_TRUE(game.is_game_in_progress()) << c.what;
        EXPECT_TRUE(game.has_unsaved_changes()) << c.what;
        EXPECT_EQ(file_bytes(temporary() / "running.bwt"), BYTES{'r'}) << c.what;
        // A step up from the scratch folder ends in the temporary folder: savegame/../evil.dat is
        // evil.dat there. The data folder is checked too, as the package lies in it.
        EXPECT_FALSE(fs::exists(temporary() / "evil.dat")) << c.what;
        EXPECT_FALSE(fs::exists(data() / "evil.dat")) << c.what;
        EXPECT_EQ(count_captured_reports("The save game could not be loaded"), 1) << c.what;
        EXPECT_EQ(game.get_deferred_command(), deferred_commands::none) << c.what;
    }
}
