/*
 * Drives the whole game from code with no one at the screen: it makes the process objects and a
 * kernel, then moves the program on one pass at a time with a clock of its own. The constructor
 * takes over process-wide state (environment variables, message and log sinks, manual time) and
 * the destructor puts it back. Work such as loading, saving and making a game is scheduled on the
 * game as a deferred command, and run_deferred passes until it is done. Message boxes and log
 * lines gather in one list of reports; an operation notes the list's length before it begins and
 * searches what was added for the game's own failure captions. Operations that fail return false
 * and leave a text in failure. A world or a game must have been loaded or made before days can be
 * continued or a game saved.
 */
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/deferred_command.h"
#include "game/game_processes.h"
#include "game/group_start_date.h"
#include "kernel/kernel.h"
#include "kernel/screen_side.h"
#include "match/match.h"
#include "match/match_protocol.h"
#include "match/match_server.h"
#include "match/matchday_manager.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/host/host_preferences.h"
#include "tools/headless/division_places.h"
#include "tools/headless/finance_checks.h"
#include "tools/headless/international_checks.h"
#include "tools/headless/market_checks.h"
#include "tools/headless/people_checks.h"
#include "tools/headless/removal_reports.h"
#include "tools/headless/job_checks.h"
#include "tools/headless/season_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const char *const application_name = "Benchwright 4";
// The driver's one window, a local one showing the game status screen.
constexpr uint32_t window_id = 1;
// split_name takes this ending off a name, so callers may give a saved game with or without it.
const char *const saved_game_type = ".bw4";
// create_by_auto_setup writes this file and removes it again; load_world refuses to run while it
// exists.
const char *const auto_setup_file = "auto_setup.cfg";

// The first 6-hour mark (00:00, 06:00, 12:00, 18:00) on or after the date.
QV_DATE first_mark_from(QV_DATE date)
{
    // A time code is the hour times 100 plus the minutes, so the four marks are 0, 600, 1200 and
    // 1800, the multiples of 600. From 13:00 the code is 1300, which leaves 100, and the date
    // steps on slot by slot to 1800. A date already on a mark comes back unchanged.
    while (date.get_time_code() % 600 != 0)
        date.next_time_slot();
    return date;
}

std::string two_digits(int32_t value)
{
    // Sixteen bytes hold the longest 32-bit number, eleven characters with its sign, and the
    // closing null.
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

std::string date_text(const QV_DATE &date)
{
    // The time code is split by 100: 1830 gives 18 and 30, written 18:30. Months count from zero,
    // so one is added for the text.
    const int32_t time = date.get_time_code();
    return std::to_string(date.get_year()) + "-" + two_digits(date.get_month() + 1) + "-" +
           two_digits(date.get_day_of_month()) + " " + two_digits(time / 100) + ":" + two_digits(time % 100);
}

// What names a team to the driver's options and edit scripts, and what places it among
// its division's: its unique id and its reputation.
std::string team_key(const TEAM *team)
{
    // The text begins with a space because describe appends it straight after a table row's
    // points. A row without a team gets nothing.
    return team ? " id " + std::to_string(team->get_unique_id()) + " reputation " + std::to_string(team->get_reputation())
                : std::string();
}

std::string stage_kind(STAGE *stage)
{
    // The league test comes first, so a stage that answered to both tests would be called a
    // league.
    if (stage->is_league())
        return "league";
    if (stage->is_cup())
        return "cup";
    return "stage";
}

// The folder at an absolute path that exists, reached from the root one component at a time.
bool folder_at(const fs::path &path, FOLDER &folder)
{
    // The caller's folder is overwritten from the start, so after a false return it no longer
    // holds what it held before.
    folder = FOLDER(FOLDER::data_folder);
    // The call in the condition does the climbing; the loop ends when there is no parent left to
    // go to.
    while (folder.go_to_parent()) {
    }
    // Normalising removes "." and ".." before the walk, so /a/b/../c is entered as a, then c. A
    // path that ends in a slash yields an empty last component, which is skipped.
    for (const fs::path &part : fs::absolute(path).lexically_normal().relative_path())
        if (!part.empty() && !folder.enter_subfolder(part.string().c_str()))
            return false;
    return true;
}

// Hears every slot of the clock before the rule groups do, and tells the driver of each
// day's first.
class DAY_START_WATCH : public PROCESS
{
public:
    explicit DAY_START_WATCH(HEADLESS_GAME &driver) : PROCESS(process_ids::driver_watch), driver(driver) {}
    void clear() override {}
    // The watch has no work of its own in a tick; it acts on clock events alone.
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        (void)message;
        // The clock may be heard before a database exists, so it is tested before its date is
        // read. Slot 0 is the first of a day, which gives one call a day.
        const DATABASE *database = get_database();
        if (kind == process_events::clock_tick && database && database->get_current_date().get_slot() == 0)
            driver.watch_day_start();
    }

private:
    // A plain reference: the driver owns the watch and resets it in its destructor, so the watch
    // does not outlive it.
    HEADLESS_GAME &driver;
};
static_assert(process_ids::driver_watch < process_ids::rule_group_manager,
              "the watch hears a slot before the rule groups play it");

} // namespace

// The environment and the sinks are set before the screen objects and processes are made, so that
// what those read or report while being built already goes through the driver.
HEADLESS_GAME::HEADLESS_GAME(const std::string &program_folder, uint32_t start_ticks, RESULT_RULE rule)
    : program_folder(program_folder), start_ticks(start_ticks), rule(rule)
{
    std::error_code error;
    // The overload with an error code does not throw, and a folder that is already there is no
    // error.
    fs::create_directories(fs::path(program_folder) / "data", error);
    fs::create_directories(fs::path(program_folder) / "config", error);
    fs::create_directories(fs::path(program_folder) / "run", error);
    // Everything the program keeps goes into its own folder, none into the user's.
    set_variable("BW4_PROGRAM_FOLDER", program_folder);
    set_variable("XDG_CONFIG_HOME", (fs::path(program_folder) / "config").string());
    set_variable("XDG_RUNTIME_DIR", (fs::path(program_folder) / "run").string());
    // The time played stands still: a saved game's bytes depend on the game alone.
    host::set_manual_time_seconds(start_ticks / 1000u);
    // The earlier sink and its context are fetched before the driver's own is set: the reports are
    // passed on to it, and the destructor restores it.
    host::get_message_box_sink(previous_sink, previous_context);
    host::set_message_box_sink(capture_report, this);
    host::get_log_sink(previous_log_sink, previous_log_context);
    host::set_log_sink(capture_log_line, this);
    const SCREEN_SIDE &screens = get_screen_side();
    // Both makers are optional. Where one is not set, its pointer stays null and the driver runs
    // without that object.
    if (screens.make_screen_server)
        screen_server = screens.make_screen_server();
    if (screens.make_screen_client_manager)
        screen_client_manager = screens.make_screen_client_manager();
    processes = std::make_unique<GAME_PROCESSES>();
    // With an empty rule match_day stays null, and the game's own match day plays the fixtures.
    // get_settled_count, continue_days and describe choose their behaviour by this pointer.
    if (rule)
        match_day = std::make_unique<STAND_IN_MATCH_DAY>(rule);
    day_start_watch = std::make_unique<DAY_START_WATCH>(*this);
    // The match day's matches are seeded from saved facts, so that a loaded game replays
    // the matches the unbroken run played; its pacing starts afresh with every driver.
    MATCHDAY_MANAGER::set_seed_source(seed_from_saved_facts);
    MATCHDAY_MANAGER::reset_idle_counter();
}

// With a fixture the seed comes from the fixture's facts and the game's random seed, and the time
// is not used, so the same match gets the same seed whenever it is asked for. Without a fixture
// the current date and the game's seed are mixed. With no game the game's part is 0.
RANDOM_SEED HEADLESS_GAME::seed_from_saved_facts(const FIXTURE *fixture, const QV_DATE &now)
{
    const GAME *game = ::get_game();
    const uint32_t seed = game ? game->get_random_seed() : 0;
    if (!fixture)
        return mix_random_seed(seed, now.get_value(), 0);
    RESULT facts;
    facts.init_from_fixture(*fixture);
    return STAND_IN_MATCH_DAY::get_match_seed(facts, seed);
}

// The kernel goes first, while the processes and screen objects still exist. The sinks come back
// only after all of these are gone, so anything reported during the teardown still reaches the
// reports.
HEADLESS_GAME::~HEADLESS_GAME()
{
    delete kernel;
    // watch_day_start tests this pointer, so a clock event heard later in the teardown does
    // nothing.
    kernel = nullptr;
    close_single_instance_mutex();
    set_console_server(false);
    set_console_listening(true);
    match_day.reset();
    day_start_watch.reset();
    MATCHDAY_MANAGER::set_seed_source(nullptr);
    MATCHDAY_MANAGER::reset_idle_counter();
    processes.reset();
    screen_client_manager.reset();
    screen_server.reset();
    FOLDER::remove_run_folder();
    host::clear_manual_ticks();
    host::clear_manual_time_seconds();
    host::set_message_box_sink(previous_sink, previous_context);
    host::set_log_sink(previous_log_sink, previous_log_context);
    // Restoring from the newest entry to the oldest leaves a variable that was set twice with its
    // first value. One that did not exist before is removed rather than left empty.
    for (auto it = saved_variables.rbegin(); it != saved_variables.rend(); ++it) {
        if (it->value)
            setenv(it->name.c_str(), it->value->c_str(), 1);
        else
            unsetenv(it->name.c_str());
    }
}

void HEADLESS_GAME::set_variable(const char *name, const std::string &value)
{
    // The old value is copied before setenv runs, because setenv may invalidate the pointer getenv
    // returned. An empty optional means the variable was not set, which differs from one set to an
    // empty text.
    const char *old = std::getenv(name);
    saved_variables.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
}

// A plain function for the host, which hands the driver back as the context. The "caption: body"
// form matters: failed_since finds failures by that beginning.
void HEADLESS_GAME::capture_report(const char *caption, const char *body, void *context)
{
    auto *self = static_cast<HEADLESS_GAME *>(context);
    self->reports.push_back(std::string(caption ? caption : "") + ": " + (body ? body : ""));
    // The report is also passed on, to the sink that was there before or else to the error stream,
    // so capturing hides nothing from whoever runs the driver.
    if (self->previous_sink)
        self->previous_sink(caption, body, self->previous_context);
    else
        host::write_message_box_to_stderr(caption, body, nullptr);
}

// Log lines go into the same list and the same form as message boxes, so a failure is found
// whichever way the game tells of it. The application name is passed on but not kept.
void HEADLESS_GAME::capture_log_line(const char *application, const char *caption, const char *body,
                                     void *context)
{
    auto *self = static_cast<HEADLESS_GAME *>(context);
    self->reports.push_back(std::string(caption ? caption : "") + ": " + (body ? body : ""));
    if (self->previous_log_sink)
        self->previous_log_sink(application, caption, body, self->previous_log_context);
    else
        host::write_log_line_to_stderr(application, caption, body, nullptr);
}

// Returns false in every case, so a caller can set the text and leave in one statement. A newer
// text replaces the older one.
bool HEADLESS_GAME::fail(const std::string &text)
{
    failure = text;
    return false;
}

GAME &HEADLESS_GAME::get_game() const
{
    return processes->game;
}

int32_t HEADLESS_GAME::get_settled_count() const
{
    return match_day ? match_day->get_settled_count() : processes->matchday_manager.get_played_count();
}

// The driver's one window. Nobody sits at it, so registering it never makes a new manager:
// the driver adds its managers itself.
SELECT_SCREEN_INFO HEADLESS_GAME::window_key() const
{
    // Built from constants alone, so the key used to add the window equals the one later used to
    // find it, acknowledge marks and set its manager ready.
    SELECT_SCREEN_INFO key;
    key.connection = -1;
    key.client_key = window_id;
    key.screen_serial = 1;
    key.screen_id = game_status_screen_id;
    return key;
}

// May be called again without effect once a kernel exists; creating, loading a world and loading a
// game all begin with it.
bool HEADLESS_GAME::start()
{
    if (kernel)
        return true;
    // The manual clock is set before the kernel is made, so the kernel never sees the machine's
    // own ticks during its construction.
    ticks = start_ticks;
    host::set_manual_ticks(ticks);
    SCREEN_GEOMETRY geometry;
    geometry.design_width = 1024;
    geometry.design_height = 768;
    // A console server's kernel: no window, no discovery port, no listener.
    kernel = new KERNEL(application_name, 1, geometry, nullptr, GAME_DISCOVERY::no_discovery_port);
    set_console_listening(false);
    // Unless the driver watches, no one watches a match live: the match day plays every
    // fixture itself.
    get_game().set_enable_match_screen(watch_matches ? 1 : 0);
    return true;
}

// Before start the wish is only stored, and start applies it; afterwards it takes effect on the
// game at once.
void HEADLESS_GAME::set_watch_matches(bool watch)
{
    watch_matches = watch;
    if (kernel)
        get_game().set_enable_match_screen(watch ? 1 : 0);
}

// Plays the driver's part in the live matches: for each session it finds its own client, puts it
// into play if it is not there yet, and reports itself ready for tick after tick until the session
// ends. pass calls it before the kernel's step.
void HEADLESS_GAME::watch_live_matches()
{
    MATCH_SERVER *server = get_match_server();
    if (!server)
        return;
    const SELECT_SCREEN_INFO key = window_key();
    // A request as the match screen sends it: the session's handle, the client's, the body.
    auto send = [&](int32_t code, const MATCH_SESSION &session, const MATCH_CLIENT &client,
                    const std::function<void(QVOS_MSG &)> &body) {
        // The two handles come first and the request's own fields after them. The message is then
        // wound back to its start, since the server reads from the current position.
        QVOS_MSG message;
        message.write_unsigned_long(session.get_handle());
        message.write_unsigned_long(client.handle);
        body(message);
        message.seek(0);
        // A copy is changed, because the unchanged key is still needed to find the client in the
        // next round.
        SELECT_SCREEN_INFO request = key;
        request.screen_id = MATCH_SERVER::match_screen_id;
        request.request_code = code;
        server->handle_request(message, request);
    };
    for (int32_t i = 0; i < server->get_session_count(); ++i) {
        MATCH_SESSION *session = server->get_live_sessions().get(i);
        // Every answered step moves the session on, to the match's last tick at most.
        for (int32_t round = 0; session && !session->ended && round < MATCH::tick_limit; ++round) {
            // Looked up afresh each round, since the request answered just before may have changed
            // the session. A session in which the driver has no client is left alone.
            const MATCH_CLIENT *client = session->find_client_of(key);
            if (!client)
                break;
            if (client->state != client_states::play)
                send(match_requests::client_state, *session, *client,
                     [](QVOS_MSG &message) { message.write_unsigned_long(client_states::play); });
            // The tick is read from the session when the body is written, so each round answers
            // for the tick the session has reached by then.
            send(match_requests::ready, *session, *client, [&](QVOS_MSG &message) {
                message.write_char(0);
                message.write_long(session->current_tick);
                message.write_long(0);
            });
            ++watched_steps;
        }
    }
}

// One step of the program: the watchers look at what the last pass left, live matches are
// answered, the clock moves, and the kernel runs once. It needs a kernel, so start must have
// succeeded.
bool HEADLESS_GAME::pass()
{
    // The watchers read the game only between commands: a load or a new game rebuilds it.
    if ((season_report || division_watch || people_watch || removal_reports || job_watch || market_watch ||
         finance_watch) &&
        get_game().is_game_in_progress() &&
        get_game().get_deferred_command() == deferred_commands::none) {
        if (season_report)
            season_report->watch(reports);
        if (division_watch)
            division_watch->watch(reports);
        if (people_watch)
            people_watch->watch();
        if (removal_reports)
            removal_reports->watch();
        if (job_watch)
            job_watch->watch();
        if (market_watch)
            market_watch->watch();
        if (finance_watch)
            finance_watch->watch();
    }
    if (watch_matches && kernel && get_game().is_game_in_progress())
        watch_live_matches();
    ++passes;
    // Time grows by a fixed amount per pass, so what the game sees of it depends on the number of
    // passes and not on the machine's speed.
    ticks += ticks_per_pass;
    host::set_manual_ticks(ticks);
    if (!kernel->run_step())
        return fail("the program ended");
    return true;
}

// Called from DAY_START_WATCH in the middle of a kernel step, before the rule groups hear the
// slot, so the watchers see the day as it stood before its first slot is played. The watchers in
// pass look between steps instead.
void HEADLESS_GAME::watch_day_start()
{
    if (!kernel || !get_game().is_game_in_progress())
        return;
    if (season_report)
        season_report->watch_day_start(reports);
    if (division_watch)
        division_watch->watch_day_start();
    if (international_watch)
        international_watch->watch_day_start();
}

// Returns at once when nothing is pending. With a limit of 3 it makes passes for n = 0, 1 and 2;
// if the command is still there at n = 3 it fails, while one that finished in the third pass
// succeeds.
bool HEADLESS_GAME::run_deferred(const char *what)
{
    GAME &game = get_game();
    for (int64_t n = 0; game.get_deferred_command() != deferred_commands::none; ++n) {
        if (n >= limits.passes_per_command)
            return fail(std::string(what) + " did not finish within " + std::to_string(limits.passes_per_command) +
                        " passes");
        if (!pass())
            return false;
    }
    return true;
}

// Searches only the reports added since the mark, so an older failure is not blamed on the present
// operation. Several matches are joined: two give "Load Failed: a; Load Failed: b".
bool HEADLESS_GAME::failed_since(size_t mark, const char *caption, std::string &texts) const
{
    // The colon belongs to the prefix, so a longer caption that merely begins with the same words
    // does not match.
    const std::string prefix = std::string(caption) + ": ";
    bool found = false;
    for (size_t i = mark; i < reports.size(); ++i)
        if (reports[i].compare(0, prefix.size(), prefix) == 0) {
            texts += (found ? "; " : "") + reports[i];
            found = true;
        }
    return found;
}

bool HEADLESS_GAME::create_by_auto_setup(const AUTO_SETUP &setup)
{
    if (!start())
        return false;
    const fs::path file = fs::path(program_folder) / "data" / auto_setup_file;
    {
        // The stream lives in its own block, so it is closed and its text written out before the
        // game reads the file.
        std::ofstream out(file, std::ios::binary);
        // Each entry is a keyword line followed by a value line. The background and quick start
        // entries are left out altogether when empty.
        out << "FOREGROUND\n" << setup.foreground << "\n";
        if (!setup.background.empty())
            out << "BACKGROUND\n" << setup.background << "\n";
        out << "MATCH_ENGINE\n" << (setup.match_engine ? "YES" : "NO") << "\n";
        out << "TRANSFERS\n" << (setup.transfers ? "YES" : "NO") << "\n";
        out << "AUTO_SAVE\n" << setup.auto_save << "\n";
        if (!setup.quick_start.empty())
            out << "QUICK_START_FILE\n" << setup.quick_start << "\n";
        if (!out)
            return fail("the auto set-up file could not be written");
    }
    const size_t mark = reports.size();
    GAME &game = get_game();
    const bool scheduled = game.run_auto_setup();
    const bool finished = scheduled && run_deferred("the automatic set-up");
    std::error_code error;
    // Removed before the outcome is judged, so a failed set-up does not leave behind a file that
    // would make load_world refuse.
    fs::remove(file, error);
    std::string texts;
    // The game's own reports are tested before the two flags, because they tell the cause where
    // the flags tell only that something went wrong.
    if (failed_since(mark, "Setup Failed", texts) || failed_since(mark, "Start New Game", texts))
        return fail(texts);
    if (!scheduled)
        return fail("the auto set-up file was not read");
    if (!finished)
        return false;
    if (failed_since(mark, "Save Game Failed", texts))
        return fail(texts);
    if (!game.is_game_in_progress())
        return fail("no game was made");
    return true;
}

bool HEADLESS_GAME::create_new_game(const std::vector<GROUP_CHOICE> &groups, const QV_SHORT_DATE *start_date)
{
    return load_world() && create_from_world(groups, start_date);
}

// Leaves a world loaded but no game made, the state in which playable_codes can be listed and
// create_from_world called.
bool HEADLESS_GAME::load_world()
{
    if (!start())
        return false;
    GAME &game = get_game();
    if (fs::exists(fs::path(program_folder) / "data" / auto_setup_file))
        return fail("an auto set-up file in the data folder would make the game");
    // As at the program's start: no file, so the set-up is the user's.
    game.run_auto_setup();
    const size_t mark = reports.size();
    // If run_deferred failed it has already set a text, which is kept; the general text serves
    // when failure is empty.
    if (!game.load_new_game_database(true) || !run_deferred("loading the world"))
        return failure.empty() ? fail("the world could not be loaded") : false;
    std::string texts;
    if (failed_since(mark, "Start New Game", texts))
        return fail(texts);
    return true;
}

// Uses the same test as create_from_world (a nation's group, playable, with a nation), so a code
// listed here is one that can be chosen there. Without a kernel the list is empty.
std::vector<std::string> HEADLESS_GAME::playable_codes() const
{
    std::vector<std::string> codes;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; kernel && manager && i < manager->get_group_count(); ++i) {
        const RULE_GROUP *group = manager->get_group(i);
        const NATION *nation = group ? group->get_nation() : nullptr;
        if (nation && group->get_kind() == rule_group_kinds::nation && !group->is_unplayable())
            codes.emplace_back(nation->three_letter_code.get_text());
    }
    return codes;
}

// Sets depth, foreground and activity on the chosen groups, then has the game made from them. An
// empty list chooses every playable group. Groups that are not chosen are skipped without being
// changed.
bool HEADLESS_GAME::create_from_world(const std::vector<GROUP_CHOICE> &groups, const QV_SHORT_DATE *start_date)
{
    if (!kernel)
        return fail("no world loaded");
    GAME &game = get_game();
    RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    std::vector<bool> found(groups.size(), false);
    RULE_GROUP *first = nullptr;
    // The row counts playable nation groups only, not places in the manager's list. If groups 0
    // and 2 are passed over and group 3 is the first foreground choice, its row is 1, after group
    // 1. It stays -1 when no foreground group is chosen and is then handed on as 255.
    int32_t first_row = -1;
    int32_t row = 0;
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        NATION *nation = group->get_nation();
        if (group->get_kind() != rule_group_kinds::nation || group->is_unplayable() || !nation)
            continue;
        // Counted before the choice is looked up, so a playable group takes up a row even when
        // nobody chose it.
        const int32_t this_row = row++;
        const GROUP_CHOICE *choice = nullptr;
        static const GROUP_CHOICE every_level;
        if (groups.empty()) {
            choice = &every_level;
        } else {
            // The search does not stop at a match: when a code is given twice the later choice
            // wins, and both are marked as found.
            for (size_t c = 0; c < groups.size(); ++c)
                if (groups[c].code == nation->three_letter_code.get_text()) {
                    choice = &groups[c];
                    found[c] = true;
                }
        }
        if (!choice)
            continue;
        if (RULE_GROUP_SETTINGS *settings = group->get_settings()) {
            const int32_t levels = settings->get_league_level_count();
            // With 4 league levels the deepest is 3: a depth of -1 or 7 becomes 3, and 2 stays 2.
            // With no levels the depth is 0.
            const int32_t deepest = levels > 0 ? levels - 1 : 0;
            settings->depth = static_cast<uint8_t>(choice->depth < 0 || choice->depth > deepest ? deepest : choice->depth);
        }
        group->set_foreground(choice->foreground);
        group->set_active(true);
        if (choice->foreground && !first) {
            first = group;
            first_row = this_row;
        }
    }
    // A code that matched no playable group fails the call before any game is made.
    for (size_t c = 0; c < groups.size(); ++c)
        if (!found[c])
            return fail("the world has no playable group \"" + groups[c].code + "\"");

    // The caller's date comes first, then the start date of the first foreground group, and a
    // fixed date in 2002 when there is neither.
    QV_SHORT_DATE date;
    if (start_date)
        date = *start_date;
    else if (first)
        date = group_start_date(first);
    else
        date.set_date(1, 0, 2002, 0);
    game.set_start_choice(static_cast<uint8_t>(first_row < 0 ? 255 : first_row), date,
                          first ? first->get_nation() : nullptr);
    game.create_new_game(true);
    if (!run_deferred("making the game"))
        return false;
    if (!game.is_game_in_progress())
        return fail("no game was made");
    return true;
}

// Runs the clock to the first 6-hour mark at or after the given number of days from now. From
// 13:00 with 2 days, the target is 18:00 two days later. The loop restarts the clock whenever
// something holds it, and stops it itself at the target.
bool HEADLESS_GAME::continue_days(int32_t days)
{
    GAME &game = get_game();
    if (!kernel || !game.is_game_in_progress())
        return fail("no game to continue");
    if (days < 0)
        return fail("a negative number of days");
    // The window is added once and found again by later calls, so continuing in several pieces
    // does not add more windows.
    const SELECT_SCREEN_INFO key = window_key();
    if (!game.find_window(key))
        game.add_window(key, false);
    const DATABASE *database = get_database();
    const QV_DATE target = first_mark_from(database->get_current_date().add_days(static_cast<int16_t>(days)));
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    const int32_t played_before = match_day || !matchday ? 0 : matchday->get_played_count();
    // The extra day covers the way from the last whole day to the mark, so even 0 days has passes
    // to spend.
    const int64_t days_bound = (static_cast<int64_t>(days) + 1) * limits.passes_per_day;
    const auto began = std::chrono::steady_clock::now();
    const auto clock_seconds = [began] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // No real day has this number, so the first round records an entry.
    int32_t clock_day = -1;
    // The game's automatic save runs inside the continue: one that failed fails the run.
    const size_t mark = reports.size();

    for (int64_t n = 0;; ++n) {
        if (day_clock) {
            const QV_DATE &today = database->get_current_date();
            // Year times 400 leaves room for 366 days, so no two days share a number: day 365 of
            // 2002 gives 801165 and day 1 of 2003 gives 801201.
            const int32_t day = today.get_year() * 400 + today.get_day_of_year();
            if (day != clock_day) {
                clock_day = day;
                day_clock->push_back(clock_seconds());
            }
        }
        // Every fixture the match day plays is allowed its own passes.
        const int64_t bound = days_bound + (match_day || !matchday ? 0
                                                                   : static_cast<int64_t>(matchday->get_played_count() -
                                                                                          played_before) *
                                                                         limits.passes_per_fixture);
        const QV_DATE &now = database->get_current_date();
        const bool at_mark = now.get_time_code() % 600 == 0;
        // An open batch of fixtures is played and handed on before the clock is stopped.
        const bool batch_open = !match_day && matchday && matchday->is_batch_open();
        // An automatic save pending at the target also delays the stop, so its command is finished
        // before the call returns.
        if (at_mark && now.get_value() >= target.get_value() && game.get_deferred_command() == deferred_commands::none &&
            !batch_open) {
            // A continue runs until something stops it: the driver stops it itself.
            if (game.is_running())
                game.set_manager_ready(key, 0, nullptr, 0, 0, 0, nullptr);
            // Asked again because the request may not have stopped the game yet; in that case the
            // loop goes on and tries once more.
            if (!game.is_running()) {
                // One closing entry after those of the days, so the last day's duration can be
                // worked out too.
                if (day_clock)
                    day_clock->push_back(clock_seconds());
                std::string texts;
                if (failed_since(mark, "Save Game Failed", texts))
                    return fail(texts);
                return true;
            }
        }
        // Comes after the stop above, so a clock that is past the target but could be stopped on a
        // mark still succeeds.
        if (now.get_value() > target.get_value())
            return fail("the clock ran past " + date_text(target));
        // Tested after the stop as well, so a run that arrives with its last allowed pass counts
        // as done.
        if (n >= bound)
            return fail("the clock stood at " + date_text(now) + ", short of " + date_text(target) + ", after " +
                        std::to_string(bound) + " passes");
        // The window answers each game state with the time code it was sent.
        if (game.get_acknowledged_windows() < game.get_window_count())
            game.acknowledge_mark(key, static_cast<int16_t>(now.get_time_code()));
        // A hold that stopped the clock before the target is continued at once; a pause
        // of the match day goes by itself.
        if (!game.is_running() && !game.is_paused()) {
            // These steps come while the clock still stands; setting the manager ready below sets
            // the game going again.
            close_human_questions();
            see_day_fixtures();
            if (watch_matches)
                prepare_watched_matches();
            game.set_manager_ready(key, 1, nullptr, 0, 0, 0, nullptr);
        }
        if (!pass())
            return false;
    }
}

// "saves/run1.bw4" gives the absolute path of saves and "run1"; plain "run1" gives an empty
// folder, which save and load take as the data folder. Another ending stays, so "v1.2" is kept
// whole. A name that ends in a slash has no file part and returns false.
bool HEADLESS_GAME::split_name(const std::string &name, std::string &folder, std::string &file) const
{
    fs::path path(name);
    if (path.extension() == saved_game_type)
        path.replace_extension();
    file = path.filename().string();
    folder = path.has_parent_path() ? fs::absolute(path.parent_path()).string() : std::string();
    return !file.empty();
}

// The name arrives from split_name, so a .bw4 ending is already gone and does not count towards
// the length.
bool HEADLESS_GAME::name_fits(const std::string &file)
{
    // A file name keeps its first 26 characters: a longer one would name another file.
    if (file.size() <= static_cast<size_t>(FILE_NAME::max_length))
        return true;
    return fail("the name " + file + " is longer than " + std::to_string(FILE_NAME::max_length) +
                " characters");
}

bool HEADLESS_GAME::save(const std::string &name)
{
    GAME &game = get_game();
    if (!kernel || !game.is_game_in_progress())
        return fail("no game to save");
    std::string folder_text;
    std::string file_text;
    if (!split_name(name, folder_text, file_text))
        return fail("no file name to save to");
    if (!name_fits(file_text))
        return false;
    // Every checkpoint is a save: the jobs are checked as the game is saved.
    if (job_watch && game.get_deferred_command() == deferred_commands::none)
        job_watch->check();
    FOLDER folder(FOLDER::data_folder);
    if (!folder_text.empty()) {
        std::error_code error;
        // An error here needs no test of its own: folder_at fails next if the folder cannot be
        // entered.
        fs::create_directories(folder_text, error);
        if (!folder_at(folder_text, folder))
            return fail("the folder " + folder_text + " cannot hold the saved game");
    }
    const FILE_NAME file(file_text.c_str());
    const size_t mark = reports.size();
    const bool started = game.save_game(&folder, &file, true, false);
    const bool finished = started && run_deferred("the save");
    std::string texts;
    // A reported failure comes first, since it can accompany a save that did not start as well as
    // one that ran.
    if (failed_since(mark, "Save Game Failed", texts))
        return fail(texts);
    if (!started)
        return fail("the save did not start");
    return finished;
}

// Starts the kernel if need be, so it can be the first call on a new driver. Unlike save it
// creates no folder: a missing one is a failure.
bool HEADLESS_GAME::load(const std::string &name)
{
    if (!start())
        return false;
    GAME &game = get_game();
    std::string folder_text;
    std::string file_text;
    if (!split_name(name, folder_text, file_text))
        return fail("no file name to load");
    if (!name_fits(file_text))
        return false;
    FOLDER folder(FOLDER::data_folder);
    if (!folder_text.empty() && !folder_at(folder_text, folder)) {
        // The game's own failure for a file it cannot find.
        reports.push_back("Load Failed: the folder " + folder_text + " does not exist");
        // The text is added to the reports and returned as the failure, so both show it in the
        // form the game's own load failures have.
        return fail(reports.back());
    }
    const FILE_NAME file(file_text.c_str());
    const size_t mark = reports.size();
    const bool scheduled = game.load_game(&folder, &file, true, false);
    const bool finished = scheduled && run_deferred("the load");
    std::string texts;
    if (failed_since(mark, "Load Failed", texts))
        return fail(texts);
    if (!scheduled)
        return fail("the load did not start");
    if (!finished)
        return false;
    if (!game.is_game_in_progress())
        return fail("the load made no game");
    // Done last, once the loaded game is known to be in progress.
    attach_loaded_humans();
    return true;
}

// Writes the state as plain text, from the date down through competitions, stages and league rows
// to the humans and the reports. Without a database the date and competitions are left out and the
// rest is still written.
std::string HEADLESS_GAME::describe() const
{
    std::string text;
    const DATABASE *database = get_database();
    if (database)
        text += "date " + date_text(database->get_current_date()) + "\n";
    text += "passes " + std::to_string(passes) + "\n";
    if (match_day)
        text += "fixtures settled " + std::to_string(match_day->get_settled_count()) + "\n";
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        // A record that is not an ACTUAL_COMP casts to null and is skipped, as is a competition
        // with no stages.
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        if (!comp || comp->get_stage_list_count() == 0)
            continue;
        text += "competition " + utf8(comp->get_long_name().get_text()) + " season " +
                std::to_string(comp->get_season_year()) + (comp->is_complete_flag() ? " complete" : "") + " id " +
                std::to_string(comp->get_unique_id()) + "\n";
        for (int32_t s = 0; s < comp->get_stage_list_count(); ++s) {
            STAGE *stage = comp->get_stage(s);
            if (!stage)
                continue;
            text += "  stage " + std::to_string(s) + " " + stage_kind(stage) +
                    (stage->is_finished() ? " finished" : "") + "\n";
            // Null for a stage that is not a league, which ends the loop below before it begins,
            // so such a stage gets its heading line alone.
            const auto *league = dynamic_cast<const LEAGUE_STAGE *>(stage);
            for (int32_t r = 0; league && r < league->get_team_count(); ++r) {
                const LEAGUE_TEAM *row = league->get_row(r);
                if (!row)
                    continue;
                // A row reads place, team, played, won, drawn, lost, goals for and against,
                // points, then the team's key: "1 name 3 2 1 0 5:2 7 id 40 reputation 60".
                const LEAGUE_TEAM_RECORD &record = row->overall;
                text += "    " + std::to_string(r + 1) + " " + team_name(row->team) + " " +
                        std::to_string(record.played) + " " + std::to_string(record.won) + " " +
                        std::to_string(record.drawn) + " " + std::to_string(record.lost) + " " +
                        std::to_string(record.goals_for) + ":" + std::to_string(record.goals_against) + " " +
                        std::to_string(record.points) + team_key(row->team) + "\n";
            }
        }
    }
    text += describe_humans();
    // These are all the reports gathered so far, not just those of the last operation.
    for (const std::string &report : reports)
        text += "report " + utf8(report.c_str()) + "\n";
    return text;
}
