#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/division_min_counts.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "game/deferred_command.h"
#include "game_fixture.h"
#include "game_screens/start_new_game_screen.h"
#include "kernel/loopback_peer.h"
#include "managers/human_non_players.h"
#include "platform/dynlib.h"
#include "report_capture.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_server.h"
#include "tiny_world.h"
#include "tools/world_builder/world_manifest.h"
#include "platform/colour.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "scoped_variable.h"
#include "text_helpers.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

using game_fixture::date_at;

namespace {

namespace fs = std::filesystem;

// The test association: its season starts on 20 August, with no competitions of its own.
class OPEN_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t) override {}
};

RULE_GROUP_SETTINGS *tst_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new OPEN_TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *, uint8_t) {}

void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *) {}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

// Asks the game to stop at every noon, as the news process does when a human must answer.
class NOON_STOPPER : public PROCESS
{
public:
    NOON_STOPPER() : PROCESS(process_ids::news) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        int16_t code = -1;
        if (kind != process_events::clock_tick || !message || !message->read_short(code) || code != 1200)
            return;
        if (GAME *game = get_game()) {
            game->stop_at_next_slot();
            ++stops;
        }
    }
    int stops = 0;
};

// One message as a remote window receives it: the code and the body after the reply head.
struct WIRE_REPLY
{
    int32_t code = 0;
    std::vector<uint8_t> body;
};

int32_t read_long_at(const std::vector<uint8_t> &bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

// A new game's set-up: a generated tiny world, the test association's rules, the
// rule-group manager, and the windows' side with a local window and a remote one.
class NewGame : public game_fixture::GAME_TEST
{
protected:
    static void SetUpTestSuite() { world.emplace(); }
    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        GAME_TEST::SetUp();
        DYNLIB::register_table({"TST", tst_entry_points, 4});
        clear_captured_reports();
    }

    void TearDown() override
    {
        if (peer != host::NO_SOCKET)
            host::close_socket(peer);
        local.clear();
        GAME_TEST::TearDown();
        DYNLIB::release_registrations();
    }

    // The world's files where this program finds its database.
    void copy_world()
    {
        ASSERT_TRUE(world && world->written);
        const fs::path target = folder / "database" / "data";
        fs::create_directories(target);
        fs::copy(world->data, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void write_auto_setup(const std::string &content) { write_file(program_folder / "data" / "auto_setup.cfg", content); }

    // The local window, and a remote window on a loopback link that the screen server knows.
    void open_windows()
    {
        kernel->start_ui(new SCREEN);
        server.set_screen_factory(ignore_request);
        int16_t slot = -1;
        peer = connect_peer(slot);
        ASSERT_NE(peer, host::NO_SOCKET);
        QVOS_MSG request;
        request.write_unsigned_long(7);
        request.write_unsigned_long(1);
        request.write_unsigned_long(2);
        request.write_long(0);
        server.receive_message(request, process_ids::screen_client_manager, slot);
        ASSERT_EQ(server.get_clients().get_count(), 1);
    }

    static intptr_t ignore_request(uint32_t, int32_t, MESSAGE *, SELECT_SCREEN_INFO *) { return 0; }

    // What reached the remote window so far.
    std::vector<WIRE_REPLY> remote_replies()
    {
        std::vector<WIRE_REPLY> replies;
        while (host::wait_until_readable(peer, 100)) {
            const std::vector<uint8_t> head = loopback::read_bytes(peer, 16);
            if (head.size() != 16)
                break;
            const std::vector<uint8_t> body = loopback::read_bytes(peer, read_long_at(head, 4));
            if (body.size() < 16)
                break;
            replies.push_back({read_long_at(body, 12), std::vector<uint8_t>(body.begin() + 16, body.end())});
        }
        return replies;
    }

    // Idle calls of the game until its deferred command has run.
    void run_command()
    {
        for (int call = 0; call < 5 && game.get_deferred_command() != deferred_commands::none; ++call)
            game.tick();
    }

    // The world loaded and the game created from the "auto_setup" file.
    void auto_create(const char *groups = "TST")
    {
        write_auto_setup(std::string("FOREGROUND\n") + groups + "\n");
        ASSERT_TRUE(game.run_auto_setup());
        run_command();
        ASSERT_EQ(game.get_deferred_command(), deferred_commands::create_game);
        run_command();
    }

    // The game closed as far as the new game cares, and made again from a fresh load.
    void make_again()
    {
        GAME_TEST_ACCESS::clear_in_progress(game);
        ASSERT_TRUE(game.load_new_game_database(true));
        run_command();
        ASSERT_EQ(game.get_deferred_command(), deferred_commands::create_game);
        run_command();
    }

    RULE_GROUP *tst_group() const
    {
        for (int32_t i = 0; i < rule_groups.get_group_count(); ++i) {
            RULE_GROUP *group = rule_groups.get_group(i);
            if (group->get_nation() && group->get_nation()->three_letter_code.equals("TST"))
                return group;
        }
        return nullptr;
    }

    static inline std::optional<TINY_WORLD> world;
    RULE_GROUP_MANAGER rule_groups;
    SCREEN_SERVER server;
    SCREEN_CLIENT_MANAGER local;
    int peer = host::NO_SOCKET;
};

// The progress messages of a remote window: (code, kind, done, total); -1 where absent.
struct PROGRESS
{
    int32_t code;
    int32_t kind;
    int32_t done;
    int32_t total;
};

std::vector<PROGRESS> progress_of(const std::vector<WIRE_REPLY> &replies)
{
    std::vector<PROGRESS> out;
    for (const WIRE_REPLY &reply : replies) {
        if (reply.code == game_server_codes::progress_text && reply.body.size() >= 13) {
            // Kind byte, the empty text's length, done, total, running flag.
            out.push_back({reply.code, reply.body[0], read_long_at(reply.body, 5), read_long_at(reply.body, 9)});
        } else if (reply.code == game_server_codes::progress_step || reply.code == game_server_codes::progress_end) {
            out.push_back({reply.code, -1, -1, -1});
        }
    }
    return out;
}

} // namespace

TEST_F(NewGame, AnAutoSetupFileWithoutForegroundTurnsTheAutomaticSetUpOff)
{
    start();
    write_auto_setup("MATCH_ENGINE\nno\nTRANSFERS\nno\nAUTO_SAVE\noff\n");
    EXPECT_FALSE(game.run_auto_setup());
    EXPECT_FALSE(game.is_auto_setup_on());
    EXPECT_EQ(game.get_enable_match_engine(), 1);
    EXPECT_EQ(game.get_enable_transfers(), 1);
    EXPECT_EQ(game.get_auto_save(), 2);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    for (const char *key : {"Enable match engine", "Enable transfers", "Auto Save"})
        EXPECT_EQ(read_setting(key), "(absent)") << key;

    // Off for the rest of the run, even once the file names groups.
    write_auto_setup("FOREGROUND\nTST\n");
    EXPECT_FALSE(game.continue_auto_setup());
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
}

TEST_F(NewGame, AnAutoSetupFileSetsTheSwitchesForThisGameOnly)
{
    const struct
    {
        const char *key, *value;
        uint8_t match_engine, transfers, auto_save;
    } cases[] = {
        {"MATCH_ENGINE", "yes", 1, 0, 4},      {"MATCH_ENGINE", "Oh YES!", 1, 0, 4},
        {"MATCH_ENGINE", "y", 0, 0, 4},        {"TRANSFERS", "yEs", 0, 1, 4},
        {"TRANSFERS", "off", 0, 0, 4},         {"AUTO_SAVE", "3 months", 0, 0, 3},
        {"AUTO_SAVE", "every 3 MONTHS", 0, 0, 3}, {"AUTO_SAVE", "monthly", 0, 0, 2},
        {"AUTO_SAVE", "weekly", 0, 0, 1},      {"AUTO_SAVE", "OFF", 0, 0, 0},
        {"AUTO_SAVE", "yearly", 0, 0, 4},      {"AUTO_SAVE", "fortnightly", 0, 0, 4},
    };
    start(date_at(1, 6, 2003, 0));
    const int16_t days_to_next_save[] = {0, 7, 30, 92, 365};
    for (const auto &c : cases) {
        game.set_enable_match_engine(0);
        game.set_enable_transfers(0);
        game.set_auto_save(4);
        // The next autosave date follows today's date even when Auto Save stays.
        database.set_current_date(date_at(10, 6, 2003, 0));
        write_auto_setup(std::string("FOREGROUND\nTST\n") + c.key + "\n" + c.value + "\n");
        EXPECT_TRUE(game.run_auto_setup()) << c.key << " " << c.value;
        EXPECT_EQ(game.get_enable_match_engine(), c.match_engine) << c.key << " " << c.value;
        EXPECT_EQ(game.get_enable_transfers(), c.transfers) << c.key << " " << c.value;
        EXPECT_EQ(game.get_auto_save(), c.auto_save) << c.key << " " << c.value;
        const QV_SHORT_DATE expected =
            c.auto_save ? QV_SHORT_DATE(now()).add_days(days_to_next_save[c.auto_save]) : QV_SHORT_DATE();
        EXPECT_EQ(game.get_next_autosave_date().get_value(), expected.get_value()) << c.key << " " << c.value;
        EXPECT_EQ(game.get_deferred_command(), deferred_commands::load_database);
        // The file changes the fields, never the stored preferences.
        EXPECT_EQ(read_setting("Enable match engine"), "0");
        EXPECT_EQ(read_setting("Auto Save"), "4");
    }
}

TEST_F(NewGame, AMissingWorldEndsTheProgressAndSaysSo)
{
    start();
    open_windows();
    write_auto_setup("FOREGROUND\nTST\n");
    ASSERT_TRUE(game.run_auto_setup());
    EXPECT_TRUE(get_local_progress().shown);
    for (int call = 1; call <= 4; ++call)
        game.tick();
    EXPECT_TRUE(get_captured_reports().empty());
    game.tick();
    ASSERT_EQ(count_captured_reports("Couldn't load the database"), 1);
    for (const CAPTURED_REPORT &report : get_captured_reports()) {
        if (report.body == "Couldn't load the database") {
            EXPECT_EQ(report.caption, "Start New Game");
        }
    }
    EXPECT_FALSE(get_local_progress().shown);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(game.is_game_in_progress());
}

TEST_F(NewGame, TheWorldLoadsOnTheFifthCallWithItsCountedPartsAndAFailedChoiceIsReported)
{
    copy_world();
    start();
    open_windows();
    write_auto_setup("FOREGROUND\nNOWHERE\n");
    ASSERT_TRUE(game.run_auto_setup());
    int32_t parts = 0;
    ASSERT_TRUE(database.load_world(FOLDER(FOLDER::database_folder), false, true, parts, nullptr));
    ASSERT_GT(parts, 0);
    EXPECT_EQ(get_local_progress().kind, progress_kinds::loading_client_database);
    EXPECT_EQ(get_local_progress().total, parts);
    for (int call = 1; call <= 4; ++call)
        game.tick();
    EXPECT_EQ(rule_groups.get_group_count(), 0);
    game.tick();

    // The world and its groups are there and the clock stands at the world's start.
    EXPECT_GT(rule_groups.get_group_count(), 0);
    EXPECT_NE(tst_group(), nullptr);
    EXPECT_EQ(now().get_value(), date_at(1, 0, 2002, 0).get_value());
    EXPECT_EQ(count_captured_reports("Couldn't load the database"), 0);

    // The file's groups name nothing that can be played.
    ASSERT_EQ(count_captured_reports("The auto setup process has failed"), 1);
    for (const CAPTURED_REPORT &report : get_captured_reports()) {
        if (report.body == "The auto setup process has failed") {
            EXPECT_EQ(report.caption, "Setup Failed");
        }
    }
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(get_local_progress().shown);

    // The remote window saw the announced total, one step per part and the end.
    const std::vector<PROGRESS> seen = progress_of(remote_replies());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().code, game_server_codes::progress_text);
    EXPECT_EQ(seen.front().total, parts);
    EXPECT_EQ(seen.back().code, game_server_codes::progress_end);
}

TEST_F(NewGame, TheAutomaticSetUpRunsTheWorldToTheStartOfItsGroup)
{
    copy_world();
    game_fixture::EVENT_RECORDER watcher(process_ids::tactics_manager);
    NOON_STOPPER stopper;
    start();
    open_windows();
    // A window known before the creation never confirms a mark; it must not hold the run,
    // nor may the stops asked for on the way end it.
    add_window(-1, 1);
    auto_create();
    EXPECT_EQ(stopper.stops, 203);

    // The test association's season starts on Tuesday 20 August; the game 28 days before.
    RULE_GROUP *group = tst_group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->is_foreground());
    EXPECT_TRUE(group->active);
    QV_SHORT_DATE start_day;
    start_day.set_date(23, 6, 2002, 0);
    EXPECT_EQ(game.get_start_date().get_value(), start_day.get_value());
    const QV_DATE start = date_at(23, 6, 2002, 13);
    EXPECT_EQ(database.get_game_start_date().get_value(), start.get_value());
    EXPECT_LT(game.get_random_seed(), 10000000u);

    // Stopped at the start, ready for the humans.
    EXPECT_EQ(now().get_value(), start.get_value());
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(game.get_ready_windows(), 0);
    EXPECT_TRUE(game.is_game_in_progress());
    EXPECT_TRUE(game.has_unsaved_changes());
    EXPECT_TRUE(database.holds_game());
    EXPECT_FALSE(get_local_progress().shown);

    // Day by day, every slot told: 203 new days and 13 slots of the last one.
    int new_days = 0;
    int slots = 0;
    for (const game_fixture::EVENT &event : game_fixture::events()) {
        if (event.process != process_ids::tactics_manager || event.kind != process_events::clock_tick)
            continue;
        ++slots;
        new_days += event.time_code == 0;
    }
    EXPECT_EQ(new_days, 203);
    EXPECT_EQ(slots, 203 * 73 + 13);
    EXPECT_EQ(count_events(process_events::game_time_started, process_ids::tactics_manager), 1);

    // The remote window: the creation's announced steps exactly, then the days.
    const std::vector<PROGRESS> seen = progress_of(remote_replies());
    size_t at = 0;
    while (at < seen.size() && !(seen[at].code == game_server_codes::progress_text &&
                                 seen[at].kind == progress_kinds::creating_game))
        ++at;
    ASSERT_LT(at, seen.size());
    const int32_t announced = seen[at].total;
    int32_t steps = 0;
    for (++at; at < seen.size() && seen[at].code == game_server_codes::progress_step; ++at)
        ++steps;
    EXPECT_EQ(steps, announced);
    EXPECT_EQ(announced, 33);
    std::vector<int32_t> days_shown;
    for (; at < seen.size() && seen[at].code == game_server_codes::progress_text; ++at) {
        EXPECT_EQ(seen[at].kind, progress_kinds::initialising_leagues);
        EXPECT_EQ(seen[at].total, 203);
        days_shown.push_back(seen[at].done);
    }
    std::vector<int32_t> expected_days;
    for (int32_t day = 0; day <= 200; day += 10)
        expected_days.push_back(day);
    expected_days.push_back(203);
    EXPECT_EQ(days_shown, expected_days);
    ASSERT_LT(at, seen.size());
    EXPECT_EQ(seen[at].code, game_server_codes::progress_end);
}

TEST_F(NewGame, AStartOnTheWorldsFirstDayRunsOnlyToNineOClock)
{
    copy_world();
    game_fixture::EVENT_RECORDER watcher(process_ids::tactics_manager);
    start();
    write_auto_setup("QUICK_START_FILE\nnever\n");
    EXPECT_FALSE(game.run_auto_setup());
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    ASSERT_EQ(now().get_value(), date_at(1, 0, 2002, 0).get_value());
    game.set_start_choice(0, QV_SHORT_DATE(0, 2002), nullptr);
    game_fixture::events().clear();
    game.create_new_game(true);
    run_command();

    std::vector<int32_t> codes;
    for (const game_fixture::EVENT &event : game_fixture::events())
        if (event.process == process_ids::tactics_manager && event.kind == process_events::clock_tick)
            codes.push_back(event.time_code);
    const std::vector<int32_t> expected = {600, 615, 630, 645, 700, 715, 730, 745, 800, 815, 830, 845, 900};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(now().get_value(), date_at(1, 0, 2002, 13).get_value());
    EXPECT_FALSE(game.is_running());
    EXPECT_TRUE(game.is_game_in_progress());
    // Without the automatic set-up no quick start is written.
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(fs::exists(program_folder / "data" / "quick starts" / "never.qs4"));

    // One game at a time.
    game.create_new_game(true);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
}

TEST_F(NewGame, TheStartOfGameFileMarksEveryPersonOnceTheWorldIsMade)
{
    copy_world();
    start();
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    write_file(program_folder / "data" / "init.cfg", "# every person\n\"ARSE\"\n");
    game.set_start_choice(0, QV_SHORT_DATE(0, 2002), nullptr);
    game.create_new_game(true);
    run_command();
    ASSERT_TRUE(game.is_game_in_progress());

    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    ASSERT_GT(persons->get_count(), 0);
    int32_t unmarked = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i)))
            unmarked += (person->get_flags() & person_flags::set_at_new_game) == 0;
    EXPECT_EQ(unmarked, 0);
}

TEST_F(NewGame, TheSeedComesFromTheTickSource)
{
    copy_world();
    start();
    host::set_manual_ticks(123456789);
    auto_create();
    const uint32_t first = game.get_random_seed();
    EXPECT_LT(first, 10000000u);

    // The same ticks, the same seed; others, another.
    make_again();
    EXPECT_EQ(game.get_random_seed(), first);
    host::set_manual_ticks(987654321);
    make_again();
    EXPECT_NE(game.get_random_seed(), first);
}

TEST_F(NewGame, ANamedClockReadingSeedsTheNewGameWhateverTheClockSays)
{
    // A scripted player names the reading: the game is the one the clock would have made
    // at that reading, at any time. A value that is no 32-bit number leaves the clock.
    copy_world();
    start();
    host::set_manual_ticks(123456789);
    auto_create();
    const uint32_t at_reading = game.get_random_seed();
    host::set_manual_ticks(987654321);
    make_again();
    const uint32_t at_other = game.get_random_seed();
    ASSERT_NE(at_other, at_reading);
    {
        SCOPED_VARIABLE named("BW4_NEW_GAME_TICKS", "123456789");
        for (const uint32_t now : {5u, 987654321u}) {
            host::set_manual_ticks(now);
            make_again();
            EXPECT_EQ(game.get_random_seed(), at_reading) << now;
        }
    }
    for (const char *wrong : {"", "12x", "-5", "4294967296", "99999999999999999999"}) {
        SCOPED_VARIABLE named("BW4_NEW_GAME_TICKS", wrong);
        make_again();
        EXPECT_EQ(game.get_random_seed(), at_other) << wrong;
    }
}

TEST_F(NewGame, StartServerListensOnItsPortOrSaysItCannot)
{
    copy_world();
    const uint16_t port = loopback::find_free_port();
    SCOPED_VARIABLE port_variable("BW4_SERVER_PORT", std::to_string(port));
    start();
    game.set_start_server(1);
    auto_create();
    EXPECT_EQ(count_captured_reports("Unable to start listening"), 0);
    const int client = host::open_stream_connection(loopback::address, port, 0);
    EXPECT_NE(client, host::NO_SOCKET);
    if (client != host::NO_SOCKET)
        host::close_socket(client);
    EXPECT_TRUE(game.has_unsaved_changes());
}

TEST_F(NewGame, ATakenPortLeavesTheGameWithoutQuickStartOrChanges)
{
    copy_world();
    const int taken = host::open_stream_listener(loopback::address, 0, 1, 0);
    ASSERT_NE(taken, host::NO_SOCKET);
    SCOPED_VARIABLE port_variable("BW4_SERVER_PORT", std::to_string(host::get_local_port(taken)));
    start();
    game.set_start_server(1);
    write_auto_setup("FOREGROUND\nTST\nQUICK_START_FILE\nready\n");
    ASSERT_TRUE(game.run_auto_setup());
    run_command();
    run_command();
    host::close_socket(taken);

    ASSERT_EQ(count_captured_reports("Unable to start listening"), 1);
    for (const CAPTURED_REPORT &report : get_captured_reports()) {
        if (report.body == "Unable to start listening") {
            EXPECT_EQ(report.caption, "Error");
        }
    }
    EXPECT_TRUE(game.is_game_in_progress());
    EXPECT_FALSE(game.is_running());
    EXPECT_FALSE(game.has_unsaved_changes());
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::none);
    EXPECT_FALSE(fs::exists(program_folder / "data" / "quick starts"));
}

TEST_F(NewGame, TheQuickStartIsWrittenUnderAPlainNameOnly)
{
    copy_world();
    start();
    write_auto_setup("FOREGROUND\nTST\nQUICK_START_FILE\nready made\n");
    ASSERT_TRUE(game.run_auto_setup());
    run_command();
    run_command();
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::save_step);
    for (int call = 0; call < 40 && game.get_deferred_command() != deferred_commands::none; ++call)
        game.tick();
    EXPECT_TRUE(fs::is_regular_file(program_folder / "data" / "quick starts" / "ready made.qs4"));
    // A quick start is offered as a ready start, never resumed as the last game.
    EXPECT_NE(read_setting("Last Saved Game"), "ready made");
    EXPECT_STREQ(game.get_saved_game_name().get_text(), "autosave");
}

TEST_F(NewGame, AQuickStartNameReachingIntoAnotherFolderWritesNothing)
{
    copy_world();
    start();
    int warned = 0;
    for (const char *name : {"../escaped", "sub/escaped", "back\\escaped", "..", "."}) {
        write_auto_setup(std::string("FOREGROUND\nTST\nQUICK_START_FILE\n") + name + "\n");
        if (!game.is_game_in_progress()) {
            ASSERT_TRUE(game.run_auto_setup());
            run_command();
            run_command();
        } else {
            make_again();
        }
        EXPECT_TRUE(game.is_game_in_progress()) << name;
        EXPECT_EQ(game.get_deferred_command(), deferred_commands::none) << name;
        EXPECT_EQ(count_captured_reports("is not a plain file name"), ++warned) << name;
        EXPECT_TRUE(game.has_unsaved_changes()) << name;
    }
    EXPECT_FALSE(fs::exists(program_folder / "data" / "escaped.qs4"));
    EXPECT_FALSE(fs::exists(program_folder / "data" / "quick starts" / "sub"));
    const fs::path quick_starts = program_folder / "data" / "quick starts";
    EXPECT_TRUE(!fs::exists(quick_starts) || fs::is_empty(quick_starts));
}

TEST_F(NewGame, ASavedGameLoadsIntoAFreshSystemAndSavesToTheSameBytes)
{
    const auto bytes_of = [](const fs::path &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto save = [](GAME &to, const char *name, bool quick_start = false) {
        const FOLDER folder(FOLDER::data_folder);
        const FILE_NAME file(name);
        to.save_game(&folder, &file, true, quick_start);
        for (int call = 0; call < 40 && to.get_deferred_command() == deferred_commands::save_step; ++call)
            to.tick();
    };
    const fs::path data = program_folder / "data";

    // The test nation's group is made again on loading although nothing of the saved
    // nation record says it had one.
    // The play time is the clock's seconds, set from here.
    struct CLOCK_RESET
    {
        ~CLOCK_RESET() { host::clear_manual_time_seconds(); }
    } clock_reset;
    host::set_manual_time_seconds(1000);
    copy_world();
    HUMAN_NON_PLAYERS humans;
    start();
    // The fixture calendar's year files carry the world's seed, which is otherwise drawn.
    database.set_random_seed(11, 22);
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    // The game begins ten days after the world's first day, and the world is run there.
    QV_SHORT_DATE start_day;
    start_day.set_date(11, 0, 2002, 0);
    game.set_start_choice(255, start_day, nullptr);
    game.create_new_game(true);
    run_command();
    ASSERT_TRUE(game.is_game_in_progress());
    ASSERT_EQ(now().get_value(), date_at(11, 0, 2002, 13).get_value());
    host::set_manual_time_seconds(1042);
    // The new game's own warnings are not the save's.
    clear_captured_reports();
    save(game, "first");
    ASSERT_TRUE(fs::is_regular_file(data / "first.bw4"));
    const std::string first = bytes_of(data / "first.bw4");
    // Loaded as a quick start, so that it never becomes the fresh system's saved game.
    save(game, "quick", true);
    ASSERT_TRUE(fs::is_regular_file(data / "quick.qs4"));
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
    clear_captured_reports();

    DATABASE fresh_database;
    GAME fresh_game;
    RULE_GROUP_MANAGER fresh_groups;
    HUMAN_NON_PLAYERS fresh_humans;
    for (PROCESS *process : std::initializer_list<PROCESS *>{&fresh_database, &fresh_game, &fresh_groups, &fresh_humans})
        process->run_setup();
    fresh_database.set_random_seed(11, 22);
    const FOLDER folder(FOLDER::data_folder);
    const FILE_NAME name("quick");
    ASSERT_TRUE(fresh_game.load_game(&folder, &name, true, true));
    const bool loaded = fresh_game.load_game(nullptr, nullptr, false, true);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        if (report.body.find("rule groups without rules") == std::string::npos &&
            report.body.find("register_running_comps") == std::string::npos)
            ADD_FAILURE() << report.caption << ": " << report.body;
    clear_captured_reports();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(fresh_game.is_game_in_progress());
    EXPECT_TRUE(fresh_database.holds_game());
    EXPECT_EQ(fresh_database.get_current_date().get_value(), date_at(11, 0, 2002, 13).get_value());
    EXPECT_EQ(fresh_groups.get_group_count(), rule_groups.get_group_count());
    // The nine fixed groups and the test nation's.
    EXPECT_GT(fresh_groups.get_group_count(), 9);
    EXPECT_EQ(fresh_game.get_random_seed(), game.get_random_seed());
    EXPECT_EQ(fresh_game.get_total_seconds_played(), game.get_total_seconds_played());
    EXPECT_EQ(fresh_game.get_total_seconds_played(), 42u);
    EXPECT_STREQ(fresh_game.get_saved_game_name().get_text(), "autosave");
    EXPECT_EQ(read_setting("Last Saved Game"), "autosave");

    save(fresh_game, "second");
    EXPECT_TRUE(bytes_of(data / "second.bw4") == first);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
}

namespace {

constexpr uint32_t help_text_id = 0x68656C70u; // 'help'
constexpr uint32_t finish_code = 0x66696E69u;  // 'fini'

// The new-game screen over the loaded tiny world, with the help text and the Actions item
// its layout would give, after the build that shows it.
std::unique_ptr<START_NEW_GAME_SCREEN> shown_new_game_screen()
{
    auto screen = std::make_unique<START_NEW_GAME_SCREEN>();
    auto *help = new TEXT;
    help->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(help_text_id));
    screen->add_child(help, false, -1);
    screen->add_action(RAW_STRING("Finish"), finish_code, RAW_STRING());
    EVENT built(SCREEN::built_type, 0);
    screen->handle_event(SCREEN::built_type, built);
    return screen;
}

std::string help_text(START_NEW_GAME_SCREEN &screen)
{
    WIDGET *help = screen.find_child(help_text_id);
    TYPED_VALUE value;
    RAW_STRING text;
    if (!help || !help->get_property(WIDGET::text_key, value))
        return "(none)";
    text.assign_value(value);
    return text_of(text);
}

bool finish_disabled(START_NEW_GAME_SCREEN &screen)
{
    const MENU_ITEM *item = screen.get_actions_menu()->find_item_by_id(finish_code, false);
    return item && item->get_value(MENU_ITEM::disabled_key).get_bool();
}

bool act(START_NEW_GAME_SCREEN &screen, uint32_t action, RULE_GROUP *group = nullptr, int32_t row = -1)
{
    ACTION_EVENT event(action);
    if (group)
        event.set_value(START_NEW_GAME_SCREEN::group_key, TYPED_VALUE::construct_pointer(group));
    if (row >= 0)
        event.set_value(START_NEW_GAME_SCREEN::row_key, TYPED_VALUE::construct_short(static_cast<int16_t>(row)));
    return screen.handle_action(action, event);
}

// Rules for the tiny world's two nations that any number of teams can play, each with its
// top league.
RULE_GROUP_SETTINGS *eng_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(10, 6);
    settings->add_league_id(world_ids::english_top_division);
    return settings;
}

RULE_GROUP_SETTINGS *usa_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(20, 5);
    settings->add_league_id(world_ids::united_states_league);
    return settings;
}

const DYNLIB::ENTRY_POINT eng_entry_points[] = {
    {"eng_get_settings", entry(eng_get_settings)},
    {"eng_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"eng_setup_comps", entry(tst_setup_comps)},
    {"eng_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};
const DYNLIB::ENTRY_POINT usa_entry_points[] = {
    {"usa_get_settings", entry(usa_get_settings)},
    {"usa_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"usa_setup_comps", entry(tst_setup_comps)},
    {"usa_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

// The world loaded for a new game with both nations playable.
void load_two_nation_world()
{
    DYNLIB::register_table({"ENG", eng_entry_points, 4});
    DYNLIB::register_table({"USA", usa_entry_points, 4});
}

std::string nation_code(const RULE_GROUP *group)
{
    return group && group->get_nation() ? group->get_nation()->three_letter_code.get_text() : "(none)";
}

} // namespace

TEST_F(NewGame, TheNewGameScreenPreselectsTheKeyboardsNationAndMovesTheStartWithTheChoices)
{
    copy_world();
    load_two_nation_world();
    start();
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    game.set_memory_info(300, 0);
    SCOPED_VARIABLE language("LC_ALL", "en_US.UTF-8");

    std::unique_ptr<START_NEW_GAME_SCREEN> screen = shown_new_game_screen();
    // The nations with leagues, by name; the test nation has none.
    ASSERT_EQ(screen->count_rows(), 2);
    // The rows sort by the nations' names, which the world loaded for a new game leaves
    // empty here: the rule groups' order stands.
    const int32_t eng_row = nation_code(screen->get_row(0)) == "ENG" ? 0 : 1;
    const int32_t usa_row = 1 - eng_row;
    RULE_GROUP *england = screen->get_row(eng_row);
    RULE_GROUP *states = screen->get_row(usa_row);
    EXPECT_EQ(nation_code(england), "ENG");
    EXPECT_EQ(nation_code(states), "USA");
    // US English models the United States and begins in its season.
    EXPECT_TRUE(states->active);
    EXPECT_FALSE(england->active);
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), usa_row);
    EXPECT_EQ(game.get_start_date().get_value(), START_NEW_GAME_SCREEN::get_group_start_date(states).get_value());
    EXPECT_EQ(help_text(*screen).rfind("You have chosen to run 1 division from 1 nation. The new game will start on ", 0),
              0u)
        << help_text(*screen);
    EXPECT_FALSE(finish_disabled(*screen));

    // Nothing chosen: no start, the summary asks for a nation, Finish cannot be chosen.
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::deselect_action));
    EXPECT_FALSE(states->active);
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), -1);
    EXPECT_EQ(help_text(*screen), "You must select at least one nation before you can create a new game.");
    EXPECT_TRUE(finish_disabled(*screen));

    // Both ticked: the first modelled row took the start; the second's start is picked.
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::model_action, england));
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::model_action, states));
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), eng_row);
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::start_action, nullptr, usa_row));
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), usa_row);
    EXPECT_EQ(help_text(*screen).rfind("You have chosen to run a total of 2 divisions from 2 nations.", 0), 0u)
        << help_text(*screen);
    // Deselecting the start nation hands the start to the first modelled row at once.
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::model_action, states));
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), eng_row);
    EXPECT_EQ(game.get_start_date().get_value(), START_NEW_GAME_SCREEN::get_group_start_date(england).get_value());
    // Reduced detail, and back.
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::detail_action, england));
    EXPECT_FALSE(england->is_foreground());
    // A row outside the list is refused with the array warning; the start stays.
    clear_captured_reports();
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::start_action, nullptr, 9));
    EXPECT_EQ(static_cast<int8_t>(game.get_start_choice()), eng_row);
    EXPECT_EQ(get_captured_reports().size(), 1u);
    clear_captured_reports();

    // Finish writes the depths into the groups and schedules the game.
    england->get_settings()->depth = 7;
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::finish_action));
    EXPECT_EQ(england->get_settings()->depth, 0);
    EXPECT_EQ(game.get_deferred_command(), deferred_commands::create_game);
}

TEST_F(NewGame, TheNewGameScreensSavedDepthsAreKeptToItsRows)
{
    copy_world();
    load_two_nation_world();
    start();
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    const struct
    {
        std::vector<int32_t> depths;
        std::vector<uint32_t> kept;
    } cases[] = {
        {{0, 0}, {0, 0}},
        // Beyond the one level each group has: its default.
        {{9, 0}, {0, 0}},
        // A missing row takes its default; an extra depth is dropped.
        {{0}, {0, 0}},
        {{0, 0, 0, 0, 0}, {0, 0}},
    };
    for (const auto &c : cases) {
        QVOS_MSG arguments;
        arguments.write_long(0x4E554C4C);
        arguments.write_short(static_cast<int16_t>(c.depths.size()));
        for (int32_t depth : c.depths)
            arguments.write_long(depth);
        arguments.seek(0);
        START_NEW_GAME_SCREEN screen(arguments);
        ASSERT_EQ(screen.count_rows(), 2);
        std::vector<uint32_t> kept = {screen.get_depth(0), screen.get_depth(1)};
        EXPECT_EQ(kept, c.kept) << c.depths.size();
        // Written back whole: the code, the screen's own row count, its depths.
        QVOS_MSG written;
        screen.write_request(written);
        EXPECT_EQ(written.get_length(), 4 + 2 + 4 * 2);
    }
}

namespace {

// England's rules with eight league levels, of which the world has only the first.
RULE_GROUP_SETTINGS *eng_eight_levels()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->add_league_id(world_ids::english_top_division);
    for (int32_t level = 1; level < 8; ++level)
        settings->add_league_id(990000 + level);
    return settings;
}

const DYNLIB::ENTRY_POINT eng_eight_entry_points[] = {
    {"eng_get_settings", entry(eng_eight_levels)},
    {"eng_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"eng_setup_comps", entry(tst_setup_comps)},
    {"eng_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
};

} // namespace

TEST_F(NewGame, TheNewGameScreensDepthCountsTheDivisionsAndWarnsBeyondTheMachine)
{
    copy_world();
    DYNLIB::register_table({"ENG", eng_eight_entry_points, 4});
    start();
    ASSERT_TRUE(game.load_new_game_database(true));
    run_command();
    // Up to 64 MB: a warning beyond 6 divisions.
    game.set_memory_info(64, 0);
    SCOPED_VARIABLE language("LC_ALL", "en_GB.UTF-8");
    std::unique_ptr<START_NEW_GAME_SCREEN> screen = shown_new_game_screen();
    ASSERT_EQ(screen->count_rows(), 1);
    EXPECT_EQ(nation_code(screen->get_row(0)), "ENG");
    EXPECT_TRUE(screen->get_row(0)->active) << "British English: England";
    // Every level by default.
    EXPECT_EQ(screen->get_depth(0), 7u);
    const std::string warned = help_text(*screen);
    EXPECT_NE(warned.find("a total of 8 divisions from 1 nation."), std::string::npos) << warned;
    EXPECT_NE(warned.find("\nWe recommend running no more than 6 leagues on this machine!"), std::string::npos)
        << warned;
    TYPED_VALUE colour;
    ASSERT_TRUE(screen->find_child(help_text_id)->get_property(0x636F6C72u, colour)); // 'colr'
    // The warning in dark red and the advice in dark slate, both legible on the light box.
    constexpr uint32_t warning_ink = 0xFFA00000u;
    constexpr uint32_t advice_ink = 0xFF1E262Eu;
    EXPECT_EQ(colour.get_colour().get_value(), warning_ink);

    // "And Above" of level 2: the top three divisions.
    ACTION_EVENT depth(START_NEW_GAME_SCREEN::depth_action);
    depth.set_value(START_NEW_GAME_SCREEN::row_key, TYPED_VALUE::construct_short(0));
    depth.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(2));
    EXPECT_TRUE(screen->handle_action(START_NEW_GAME_SCREEN::depth_action, depth));
    EXPECT_EQ(screen->get_depth(0), 2u);
    const std::string within = help_text(*screen);
    EXPECT_NE(within.find("a total of 3 divisions from 1 nation."), std::string::npos) << within;
    EXPECT_EQ(within.find("We recommend"), std::string::npos) << within;
    ASSERT_TRUE(screen->find_child(help_text_id)->get_property(0x636F6C72u, colour));
    EXPECT_EQ(colour.get_colour().get_value(), advice_ink);
    // Finish writes the chosen depth into the group's settings.
    EXPECT_TRUE(act(*screen, START_NEW_GAME_SCREEN::finish_action));
    EXPECT_EQ(screen->get_row(0)->get_settings()->depth, 2);
}
