// The job list served for real. In a scratch program folder the world builder writes the
// smallest full world; this program makes a game of it with England's and Scotland's leagues
// played, one club's manager gone, and saves it as "server_game"; the game program started
// there as a console server on a free port loads it. A remote client asks for the jobs of
// every nation, of no nation and of England alone, and each answer is read against this
// program's own game: the running leagues' clubs only, each once, a vacant job first, the
// rest by status with the better league first among the safe ones. Every program is stopped
// by its process id, whatever happens.
//
// Usage: bw4_job_list_net <bw4> <world_builder>

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game_panels/filters/nation_filter.h"
#include "game_screens/job_screen.h"
#include "platform/host/host_socket.h"
#include "tests/helpers/child_process.h"
#include "tests/kernel/loopback_peer.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace child_process;

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

constexpr uint8_t screen_client_manager = 2;
constexpr uint8_t screen_server = 1;
constexpr uint32_t scotland_id = 793;

int failures = 0;

void expect(bool condition, const std::string &what)
{
    if (condition)
        return;
    ++failures;
    std::fprintf(stderr, "job list net test: FAILED: %s\n", what.c_str());
}

int fail(const std::string &reason, const fs::path &log)
{
    std::fprintf(stderr, "job list net test: %s\n--- output ---\n%s", reason.c_str(), read_all(log).c_str());
    return 1;
}

NATION *nation_of(uint32_t id)
{
    return dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(id));
}

// A job request's body: no competition, then the filter of the nations chosen (every
// nation when all).
BYTES request_body(bool all, const NATION *only)
{
    QVOS_MSG message;
    get_database()->write_comp_reference(nullptr, message);
    NATION_FILTER filter;
    auto *rule = new NATION_FILTER_RULE(true, false);
    const NATION_INDEX_LIST candidates = rule->get_candidates();
    for (int32_t i = 0; !all && i < candidates.get_count(); ++i)
        rule->set_selected(candidates.get(i), only && candidates.get(i) == only->get_index());
    filter.add_rule(rule);
    filter.pack(message);
    return BYTES(message.get_body(), message.get_body() + message.get_length());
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

    bool ask(const BYTES &body, uint32_t serial)
    {
        QVOS_MSG message;
        message.write_unsigned_long(1);
        message.write_unsigned_long(serial);
        message.write_unsigned_long(JOB_SCREEN::screen_id);
        message.write_long(JOB_SCREEN::list_request);
        message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        message.write_header(screen_client_manager, screen_server);
        return loopback::write_all(socket, message.get_header(),
                                   QVOS_MSG::kernel_header_length + message.get_length());
    }

    // The list reply to the request of the serial number: the rest of its body; false when
    // none comes within the limit.
    bool receive(uint32_t serial, BYTES &answer, uint32_t milliseconds)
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
            if (body.size() != length || length < 16)
                continue;
            QVOS_MSG message;
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
            message.seek(0);
            uint32_t key = 0, got_serial = 0, screen = 0;
            int32_t code = 0;
            message.read_unsigned_long(key);
            message.read_unsigned_long(got_serial);
            message.read_unsigned_long(screen);
            message.read_long(code);
            if (screen != JOB_SCREEN::screen_id || code != JOB_SCREEN::list_reply || got_serial != serial)
                continue;
            answer.assign(body.begin() + 16, body.end());
            return true;
        }
        return false;
    }

    int socket;
};

// The jobs of a reply, read as the job screen reads them; false when a record breaks off.
bool read_jobs(const BYTES &answer, std::vector<JOB_INFORMATION> &jobs)
{
    QVOS_MSG message;
    message.write_bytes(answer.data(), static_cast<int32_t>(answer.size()));
    message.seek(0);
    DATABASE *database = get_database();
    while (!message.at_end() && jobs.size() < 10000) {
        JOB_INFORMATION job;
        if (!database->read_comp_reference(job.comp, message) ||
            !database->read_nation_reference(job.nation, message) ||
            !database->read_club_reference(job.club, message) ||
            !database->read_person_reference(job.manager, message) || !message.read_char(job.status))
            return false;
        jobs.push_back(job);
    }
    return true;
}

struct GAME_FACTS
{
    NATION *england = nullptr;
    NATION *scotland = nullptr;
    CLUB *sacked = nullptr;
};

bool make_server_game(HEADLESS_GAME &driver, GAME_FACTS &facts, std::string &failure)
{
    if (!driver.start() || !driver.load_world()) {
        failure = "no world: " + driver.get_failure();
        return false;
    }
    facts.england = nation_of(world_ids::england);
    facts.scotland = nation_of(scotland_id);
    if (!facts.england || !facts.scotland) {
        failure = "no England or Scotland";
        return false;
    }
    facts.england->set_playable(true);
    facts.scotland->set_playable(true);
    if (!driver.create_from_world({{"ENG", true, 1}, {"SCO", true, 0}}, nullptr)) {
        failure = "no game: " + driver.get_failure();
        return false;
    }
    // A club of a running English league loses its manager.
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count() && !facts.sacked; ++i) {
        CLUB *club = get_database()->get_club_by_network_index(i);
        const COMP *division = club ? club->get_division() : nullptr;
        if (division && division->is_active(true) && club->get_nation() == facts.england && club->get_manager())
            facts.sacked = club;
    }
    if (!facts.sacked) {
        failure = "no managed club of a running English league";
        return false;
    }
    // His post ends with nobody named in his place, not even a caretaker.
    if (auto *first = dynamic_cast<TEAM *>(facts.sacked->get_first_team()))
        first->release_manager();
    if (facts.sacked->get_manager()) {
        failure = "the club still has a manager";
        return false;
    }
    if (!driver.save("server_game")) {
        failure = "no save: " + driver.get_failure();
        return false;
    }
    return true;
}

// The server opens its port again once its game is loaded; until then a connection may be
// dropped or go unanswered.
std::unique_ptr<CLIENT> reach(uint16_t port, pid_t pid, const BYTES &body, BYTES &answer)
{
    std::unique_ptr<CLIENT> client;
    within_seconds(90, [&] {
        if (!still_running(pid))
            return true;
        const int socket = host::open_stream_connection(loopback::address, port, 0);
        if (socket == host::NO_SOCKET)
            return false;
        client = std::make_unique<CLIENT>(socket);
        if (client->ask(body, 1) && client->receive(1, answer, 3000))
            return true;
        client.reset();
        return false;
    });
    return client;
}

void check_every_nation(const std::vector<JOB_INFORMATION> &jobs, const GAME_FACTS &facts)
{
    expect(!jobs.empty(), "a remote client's list is not empty");
    std::set<const CLUB *> seen;
    bool both = false;
    for (const JOB_INFORMATION &job : jobs) {
        expect(job.club && job.comp && job.comp == job.club->get_division(), "each job names its club's league");
        expect(job.comp && job.comp->is_active(true), "only the running leagues' clubs are listed");
        expect(job.club && seen.insert(job.club).second, "each club is listed once");
        expect(job.nation == facts.england || job.nation == facts.scotland, "only the played nations' clubs");
        both = both || job.nation == facts.scotland;
    }
    expect(both, "both played nations' clubs are listed");
    // Every club of an inactive league stays out.
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    int32_t idle = 0;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const CLUB *club = get_database()->get_club_by_network_index(i);
        if (club && club->get_division() && !club->get_division()->is_active(true)) {
            ++idle;
            expect(seen.count(club) == 0, "a club of an inactive league is never listed");
        }
    }
    expect(idle > 0, "the world has leagues the game does not run");

    // The order: a vacant job first, then by status, the safe ones by their league.
    expect(std::is_sorted(jobs.begin(), jobs.end(), job_before), "the list is in the job order");
    const auto vacant = std::find_if(jobs.begin(), jobs.end(), [&](const JOB_INFORMATION &job) { return job.club == facts.sacked; });
    expect(vacant != jobs.end() && vacant->status == 0 && !vacant->manager,
           "the sacked club's job is listed vacant");
    expect(!jobs.empty() && jobs.front().status == 0, "a vacant job comes first");
    bool leagues_ordered = false;
    for (size_t i = 1; i < jobs.size(); ++i) {
        const JOB_INFORMATION &before = jobs[i - 1];
        const JOB_INFORMATION &after = jobs[i];
        const bool safe = before.status >= 4 && before.status <= 6 && after.status >= 4 && after.status <= 6;
        if (safe && before.comp->get_reputation_level() > after.comp->get_reputation_level())
            leagues_ordered = true;
    }
    expect(leagues_ordered, "among the safe jobs a better league's come first");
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

    // The game is made and its requests written, then it goes: one game program at a time.
    BYTES every, none, england;
    uint32_t sacked_id = 0;
    {
        HEADLESS_GAME driver(program.string());
        GAME_FACTS facts;
        std::string failure;
        if (!make_server_game(driver, facts, failure))
            return fail(failure, log);
        every = request_body(true, nullptr);
        none = request_body(false, nullptr);
        england = request_body(false, facts.england);
        sacked_id = facts.sacked->get_unique_id();
    }

    set_console_server_environment(program, port);
    const int pid = start_logged(bw4, {"bw4", "-console_server"}, log);
    if (pid < 0)
        return fail("the game program could not be started", log);
    host::set_connect_time_limit(500);
    BYTES every_answer, none_answer, england_answer;
    std::unique_ptr<CLIENT> client = reach(port, pid, every, every_answer);
    const bool answered = client && client->ask(none, 2) && client->receive(2, none_answer, 10000) &&
                          client->ask(england, 3) && client->receive(3, england_answer, 10000);
    client.reset();
    const bool running = still_running(pid);
    stop(pid);
    if (!answered)
        return fail("the server did not answer all three requests", log);
    expect(running, "the server kept running");

    // The answers read against this program's own load of the saved game.
    HEADLESS_GAME driver(program.string());
    if (!driver.start() || !driver.load("server_game"))
        return fail("the saved game does not load here: " + driver.get_failure(), log);
    GAME_FACTS facts;
    facts.england = nation_of(world_ids::england);
    facts.scotland = nation_of(scotland_id);
    facts.sacked = dynamic_cast<CLUB *>(get_database()->get_table(table_ids::clubs)->find_by_id(sacked_id));
    std::vector<JOB_INFORMATION> every_jobs, none_jobs, england_jobs;
    expect(read_jobs(every_answer, every_jobs), "every nation's reply reads whole");
    expect(read_jobs(none_answer, none_jobs), "no nation's reply reads whole");
    expect(read_jobs(england_answer, england_jobs), "England's reply reads whole");
    check_every_nation(every_jobs, facts);
    expect(none_jobs.empty(), "no nation chosen lists no job");
    expect(!england_jobs.empty() && england_jobs.size() < every_jobs.size(), "England's jobs are some of them");
    for (const JOB_INFORMATION &job : england_jobs)
        expect(job.nation == facts.england, "England alone lists only English clubs");
    if (failures > 0)
        return fail("see above", log);
    std::printf("the console server listed %zu jobs, %zu of them English, over port %u\n", every_jobs.size(),
                england_jobs.size(), port);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bw4> <world_builder>\n", argv[0]);
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "bw4_job_list_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "job list net test: no scratch folder\n");
        return 1;
    }
    const fs::path scratch(pattern);
    const int result = run(argv[1], argv[2], scratch);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
