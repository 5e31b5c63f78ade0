// The fixture info panel's request served for real. In a scratch program folder the world
// builder writes the smallest full world; this program makes a game of it with a fixture played and
// one to come between two clubs, and saves it as "server_game"; the game program started
// there as a console server on a free port loads it. A client asks the rule-group manager
// for both fixtures' details; once the server has stopped, each answer is read back into a
// client fixture against this program's own load of the saved game; a request naming no team gets no answer
// and the server goes on. Every program is stopped by its process id, whatever happens.
//
// Usage: bw4_client_fixture_net <bw4> <world_builder>

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "managers/client_records/client_fixture.h"
#include "platform/host/host_socket.h"
#include "tests/helpers/child_process.h"
#include "tests/kernel/loopback_peer.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace child_process;

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

constexpr uint8_t screen_client_manager = 2;
constexpr uint8_t rule_group_manager = 9;
constexpr uint32_t panel_screen = 77;
constexpr uint32_t panel_id = 0x6E6D706Eu; // 'nmpn'

BYTES body_of(const QVOS_MSG &message)
{
    return BYTES(message.get_body(), message.get_body() + message.get_length());
}

// What the game made here tells the client.
struct SENT_FACTS
{
    BYTES team_bytes;
    BYTES played_date;
    BYTES coming_date;
};

BYTES date_bytes(const QV_DATE &date)
{
    QVOS_MSG message;
    date.pack(message);
    return body_of(message);
}

// Two first teams of one running league with nothing else to play on either day: a side
// the game has already given a match that day (a summer tournament's, say) plays that one.
std::vector<TEAM *> league_sides(ACTUAL_COMP *&league, const QV_DATE &played, const QV_DATE &coming)
{
    std::vector<TEAM *> found;
    league = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    const auto busy = [](const TEAM *team, const QV_DATE &date) {
        return get_comp_manager()->find_fixture(date, date, team, nullptr, nullptr, false) != nullptr;
    };
    for (int32_t i = 0; i < teams->get_count() && found.size() < 2; ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        auto *division = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
        if (!division || !division->is_active(true) || team->get_kind() != TEAM_BASE::first_team ||
            (league && division != league) || busy(team, played) || busy(team, coming))
            continue;
        found.push_back(team);
        league = division;
    }
    return found;
}

bool file_fixture(TEAM *home, TEAM *away, ACTUAL_COMP *comp, const QV_DATE &date)
{
    auto *fixture = new FIXTURE;
    fixture->home_team = home;
    fixture->away_team = away;
    fixture->venue = home->get_stadium();
    fixture->competition = comp;
    fixture->date = date;
    fixture->substitution_rule = 0;
    fixture->home_carried = 1;
    fixture->away_carried = 0;
    return get_comp_manager()->insert_fixture(fixture);
}

// The game with a match played tomorrow and one ten days on, saved as "server_game".
bool make_server_game(const fs::path &program, SENT_FACTS &facts, std::string &failure)
{
    HEADLESS_GAME driver(program.string());
    if (!driver.start() || !driver.load_world()) {
        failure = "no world: " + driver.get_failure();
        return false;
    }
    // England's top league, played in the foreground.
    auto *england =
        dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(world_ids::england));
    if (!england) {
        failure = "no England";
        return false;
    }
    england->set_playable(true);
    if (!driver.create_from_world({{"ENG", true, 1}}, nullptr)) {
        failure = "no game: " + driver.get_failure();
        return false;
    }
    QV_DATE played = get_database()->get_current_date().add_days(1);
    played.set_date_and_time(1500, played.get_day_of_month(), played.get_month(), played.get_year(), 0);
    const QV_DATE coming = played.add_days(10);
    ACTUAL_COMP *comp = nullptr;
    const std::vector<TEAM *> sides = get_comp_manager() ? league_sides(comp, played, coming) : std::vector<TEAM *>();
    if (sides.size() < 2) {
        failure = "no two sides of a running league free on both days";
        return false;
    }
    if (!file_fixture(sides[0], sides[1], comp, played) || !file_fixture(sides[1], sides[0], comp, coming)) {
        failure = "the fixtures could not be filed";
        return false;
    }
    if (!driver.continue_days(2)) {
        failure = "no play: " + driver.get_failure();
        return false;
    }
    const FIXTURE *result =
        get_comp_manager()->find_fixture(played, played, sides[0], nullptr, nullptr, false);
    if (!result || !result->is_result()) {
        failure = "the first fixture was not played";
        return false;
    }
    if (!driver.save("server_game")) {
        failure = "no save: " + driver.get_failure();
        return false;
    }
    QVOS_MSG team;
    DATABASE::write_team_reference(sides[0], team, 0, false);
    facts.team_bytes = body_of(team);
    facts.played_date = date_bytes(played);
    facts.coming_date = date_bytes(coming);
    return true;
}

class CLIENT
{
public:
    explicit CLIENT(int socket) : socket(socket) {}
    ~CLIENT()
    {
        if (socket != host::NO_SOCKET)
            host::close_socket(socket);
    }
    CLIENT(const CLIENT &) = delete;
    CLIENT &operator=(const CLIENT &) = delete;

    bool ask_details(const BYTES &team, const BYTES &date)
    {
        QVOS_MSG message;
        message.write_unsigned_long(1);
        message.write_unsigned_long(1);
        message.write_unsigned_long(panel_screen);
        message.write_long(0);
        message.write_unsigned_long(panel_id);
        message.write_bytes(team.data(), static_cast<int32_t>(team.size()));
        message.write_bytes(date.data(), static_cast<int32_t>(date.size()));
        message.write_header(screen_client_manager, rule_group_manager);
        return loopback::write_all(socket, message.get_header(),
                                   QVOS_MSG::kernel_header_length + message.get_length());
    }

    // The next answer to the panel (code -1000, the panel's id, event type 4): the rest of
    // its body; false when none comes within the limit.
    bool receive(BYTES &answer, uint32_t milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!host::wait_until_readable(socket, 200))
                continue;
            uint8_t header[QVOS_MSG::kernel_header_length];
            if (!loopback::read_exactly(socket, header, sizeof(header)))
                return false;
            const uint32_t length = MESSAGE::get_announced_length(header);
            if (length > 1000000)
                return false;
            BYTES body = loopback::read_bytes(socket, static_cast<int32_t>(length));
            if (body.size() != length || length < 24)
                continue;
            QVOS_MSG message;
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
            message.seek(0);
            uint32_t key = 0, serial = 0, screen = 0, widget = 0;
            int32_t code = 0, event = 0;
            message.read_unsigned_long(key);
            message.read_unsigned_long(serial);
            message.read_unsigned_long(screen);
            message.read_long(code);
            message.read_unsigned_long(widget);
            message.read_long(event);
            if (screen != panel_screen || code != -1000 || widget != panel_id || event != 4)
                continue;
            answer.assign(body.begin() + 24, body.end());
            return true;
        }
        return false;
    }

    int socket;
};

int failures = 0;

void expect(bool condition, const std::string &what)
{
    if (condition)
        return;
    ++failures;
    std::fprintf(stderr, "client fixture net test: FAILED: %s\n", what.c_str());
}

int fail(const char *reason, const fs::path &log)
{
    std::fprintf(stderr, "client fixture net test: %s\n--- output ---\n%s", reason, read_all(log).c_str());
    return 1;
}

// The answer read back as the panel reads it.
bool read_answer(const BYTES &answer, CLIENT_FIXTURE &fixture)
{
    QVOS_MSG message;
    message.write_bytes(answer.data(), static_cast<int32_t>(answer.size()));
    message.seek(0);
    return fixture.unpack(message, nullptr) && message.at_end();
}

// The answers as they came; they are read once the server has stopped.
struct ANSWERS
{
    bool played_came = false;
    BYTES played;
    bool coming_came = false;
    BYTES coming;
};

void talk(const SENT_FACTS &facts, uint16_t port, pid_t pid, ANSWERS &answers)
{
    // The server opens its port again once its game is loaded; until then a connection
    // may be dropped or go unanswered.
    std::unique_ptr<CLIENT> client;
    within_seconds(60, [&] {
        if (!still_running(pid))
            return true;
        int socket = host::open_stream_connection(loopback::address, port, 0);
        if (socket == host::NO_SOCKET)
            return false;
        client = std::make_unique<CLIENT>(socket);
        if (client->ask_details(facts.team_bytes, facts.played_date) && client->receive(answers.played, 3000))
            return true;
        client.reset();
        return false;
    });
    answers.played_came = client != nullptr;
    expect(answers.played_came, "the played fixture's details came back");
    if (!client)
        return;

    // A bad team reference: no answer, and the server goes on.
    BYTES nobody = facts.team_bytes;
    for (size_t i = 0; i < 4 && i < nobody.size(); ++i)
        nobody[i] = 0x7F;
    BYTES none;
    expect(client->ask_details(nobody, facts.coming_date) && !client->receive(none, 2000),
           "a team reference naming no team gets no answer");

    answers.coming_came =
        client->ask_details(facts.team_bytes, facts.coming_date) && client->receive(answers.coming, 5000);
    expect(answers.coming_came, "the coming fixture's details came back");
}

// Read against this program's own load of the same saved game.
void check_answers(const fs::path &program, const ANSWERS &answers)
{
    HEADLESS_GAME driver(program.string());
    if (!driver.start() || !driver.load("server_game")) {
        expect(false, "the saved game loads here: " + driver.get_failure());
        return;
    }
    namespace bits = client_fixture_flags;
    if (answers.played_came) {
        CLIENT_FIXTURE result;
        expect(read_answer(answers.played, result), "the played fixture reads back whole");
        expect(result.flags == (bits::line_ups | bits::date),
               "a played fixture comes with its line-ups and date: " + std::to_string(result.flags));
        expect(result.home_players.get_count() >= 11 && result.away_players.get_count() >= 11,
               "both sides' starters are there");
    }
    if (answers.coming_came) {
        CLIENT_FIXTURE details;
        expect(read_answer(answers.coming, details), "the coming fixture reads back whole");
        const uint32_t asked = 0x7D00;
        const uint32_t sure = bits::date | bits::details | bits::aggregate;
        expect((details.flags & ~asked) == 0 && (details.flags & sure) == sure,
               "a coming fixture comes with its details: " + std::to_string(details.flags));
        expect(details.home_aggregate == 1 && details.away_aggregate == 0, "its aggregate as filed");
    }
}

int run(const char *bw4, const char *world_builder, const fs::path &scratch)
{
    const fs::path log = scratch / "run.log";
    const fs::path program = scratch / "program";
    fs::create_directories(program / "data");
    fs::create_directories(program / "config");
    fs::create_directories(program / "run");
    const uint16_t port = loopback::find_free_port();
    if (run_bounded(world_builder,
                    {"world_builder", "--preset", "world", "--seed", "3", "--size", "0", "--out",
                     (scratch / "database" / "data").string()},
                    log, 60) != 0)
        return fail("the world builder failed", log);

    SENT_FACTS facts;
    std::string failure;
    if (!make_server_game(program, facts, failure))
        return fail(failure.c_str(), log);

    set_console_server_environment(program, port);
    const int pid = start_logged(bw4, {"bw4", "-console_server"}, log);
    if (pid < 0)
        return fail("the game program could not be started", log);
    host::set_connect_time_limit(500);
    ANSWERS answers;
    talk(facts, port, pid, answers);
    const bool running = still_running(pid);
    stop(pid);
    expect(running, "the server kept running");
    check_answers(program, answers);
    if (failures > 0)
        return fail("see above", log);
    std::printf("the rule-group manager answered the fixture details over port %u\n", port);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bw4> <world_builder>\n", argv[0]);
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "bw4_client_fixture_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "client fixture net test: no scratch folder\n");
        return 1;
    }
    const fs::path scratch(pattern);
    const int result = run(argv[1], argv[2], scratch);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
