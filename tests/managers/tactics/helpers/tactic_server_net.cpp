// The tactic server served for real. In a scratch program folder the world builder writes a
// small world; this program makes a game of England's top league with two human managers,
// each running a club a manager may take, and saves it as "server_game" with both away from
// the game; the game program started there as a console server on a free port loads it. A
// client attaches the first human through the windows' requests and talks to the tactics
// screen's server; a second client with no human asks too. Every program is stopped by its
// process id, whatever happens.
//
// Usage: bw4_tactic_server_net <bw4> <world_builder>

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "game/game.h"
#include "kernel/loopback_peer.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"
#include "platform/host/host_socket.h"
#include "platform/host/host_system.h"
#include "tests/helpers/child_process.h"
#include "tools/headless/headless_game.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace child_process;

namespace fs = std::filesystem;
using BYTES = std::vector<uint8_t>;

constexpr uint8_t screen_client_manager = 2;
constexpr uint8_t screen_server = 1;
constexpr uint32_t tactics_screen = 25;
constexpr int32_t attach_human_code = -968;
constexpr int32_t team_slots = 23;

// What the game made here tells the client: whom to attach and what to send.
struct SENT_FACTS
{
    int32_t human = -1;
    BYTES own_team;
    BYTES other_team;
    int32_t own_players[2] = {-1, -1};
    int32_t foreign_player = -1;
    // His team's sheet with the two own players in slots 0 and 1, swapped, and with the
    // foreign player in slot 0.
    BYTES sheet_first;
    BYTES sheet_swapped;
    BYTES sheet_foreign;
};

BYTES body_of(const QVOS_MSG &message)
{
    return BYTES(message.get_body(), message.get_body() + message.get_length());
}

BYTES team_bytes(const TEAM_BASE *team)
{
    QVOS_MSG message;
    DATABASE::write_team_reference(team, message, 0, false);
    return body_of(message);
}

BYTES sheet_bytes(const TACTICS_INFO &stored, int32_t first, int32_t second)
{
    TACTICS_INFO sheet = stored;
    sheet.set_selected_player(0, first);
    sheet.set_selected_player(1, second);
    QVOS_MSG message;
    sheet.pack(message);
    return body_of(message);
}

// The players under contract with the club, in the person table's order.
std::vector<PLAYER *> players_of(const DATABASE &database, const TEAM_CONTAINER *club)
{
    std::vector<PLAYER *> found;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; club && i < persons->get_count(); ++i) {
        PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (player && !player->is_virtual() && player->get_club() == club)
            found.push_back(player);
    }
    return found;
}

// A club's first team a human may take, not of the club given.
TEAM *find_side(const DATABASE &database, const TEAM *other)
{
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (team && !team->is_national() && ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
            (!other || team->get_owner() != other->get_owner()))
            return team;
    }
    return nullptr;
}

// The game with its two humans, saved as "server_game"; false with the reason.
bool make_server_game(const fs::path &program, SENT_FACTS &facts, std::string &failure)
{
    HEADLESS_GAME driver(program.string());
    if (!driver.start() || !driver.load_world() || !driver.create_from_world({{"ENG", true, 1}}, nullptr)) {
        failure = "no game: " + driver.get_failure();
        return false;
    }
    DATABASE *database = get_database();
    TEAM *own = database ? find_side(*database, nullptr) : nullptr;
    TEAM *other = own ? find_side(*database, own) : nullptr;
    if (!other) {
        failure = "no two clubs";
        return false;
    }
    // The world's squads come with the groups a game models; the two clubs get players of
    // their own either way.
    for (const TEAM *side : {own, other})
        for (size_t n = players_of(*database, side->get_owner()).size(); n < 2; ++n) {
            PERSON *player = create_person(person_kinds::actual_player);
            if (!player || !database->add_person(player)) {
                failure = "no player could be added";
                return false;
            }
            player->set_club_team(const_cast<TEAM *>(side));
        }
    if (!driver.add_human("Ada Quill", own->get_unique_id()) || !driver.add_human("Bea Stone", other->get_unique_id())) {
        failure = driver.get_failure();
        return false;
    }
    HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(own->get_manager());
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    const TACTICS_INFO *stored = tactics ? tactics->get_tactics_info(own, -1) : nullptr;
    if (!human || !stored || !tactics->get_tactics_info(other, -1)) {
        failure = "the humans have no sets";
        return false;
    }
    facts.human = human->get_index();
    facts.own_team = team_bytes(own);
    facts.other_team = team_bytes(other);
    const std::vector<PLAYER *> own_players = players_of(*database, own->get_owner());
    facts.own_players[0] = own_players[0]->get_index();
    facts.own_players[1] = own_players[1]->get_index();
    facts.foreign_player = players_of(*database, other->get_owner())[0]->get_index();
    facts.sheet_first = sheet_bytes(*stored, facts.own_players[0], facts.own_players[1]);
    facts.sheet_swapped = sheet_bytes(*stored, facts.own_players[1], facts.own_players[0]);
    facts.sheet_foreign = sheet_bytes(*stored, facts.foreign_player, -1);
    // Both are away, so that a window may attach them.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && i < registry->get_count(); ++i)
        registry->get_human(i)->client_id = HUMAN_NON_PLAYER::absent_client;
    if (!driver.save("server_game")) {
        failure = "no save: " + driver.get_failure();
        return false;
    }
    return true;
}

// A reply of the tactics screen: its code and body after the head.
struct REPLY
{
    int32_t code = 0;
    BYTES body;
};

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

    bool send(int32_t code, const std::vector<const BYTES *> &parts, const BYTES &extra = {})
    {
        QVOS_MSG message;
        message.write_unsigned_long(1);
        message.write_unsigned_long(1);
        message.write_unsigned_long(tactics_screen);
        message.write_long(code);
        for (const BYTES *part : parts)
            message.write_bytes(part->data(), static_cast<int32_t>(part->size()));
        if (!extra.empty())
            message.write_bytes(extra.data(), static_cast<int32_t>(extra.size()));
        message.write_header(screen_client_manager, screen_server);
        return loopback::write_all(socket, message.get_header(),
                                   QVOS_MSG::kernel_header_length + message.get_length());
    }

    // The next reply of the tactics screen with a code 4-7, the game's other messages
    // passed over; false when none comes within the limit.
    bool receive(REPLY &reply, uint32_t milliseconds = loopback::wait_limit)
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
            uint32_t key = 0;
            uint32_t serial = 0;
            uint32_t screen = 0;
            int32_t code = 0;
            message.read_unsigned_long(key);
            message.read_unsigned_long(serial);
            message.read_unsigned_long(screen);
            message.read_long(code);
            if (screen != tactics_screen || code < 4 || code > 7)
                continue;
            reply.code = code;
            reply.body.assign(body.begin() + 16, body.end());
            return true;
        }
        return false;
    }

    bool ask(int32_t code, const std::vector<const BYTES *> &parts, REPLY &reply, const BYTES &extra = {})
    {
        return send(code, parts, extra) && receive(reply);
    }

    int socket;
};

// Reply 7 read: the read-only flag and, when it carries tactics, the sheet's 23 slots.
struct TACTIC_REPLY
{
    bool read = false;
    bool has_tactics = false;
    uint8_t read_only = 255;
    std::vector<int32_t> slots;
};

bool skip_string(QVOS_MSG &message)
{
    int32_t length = 0;
    if (!message.read_long(length) || length < 0 || length > 10000)
        return false;
    for (int32_t i = 0; i < length; ++i) {
        int16_t value = 0;
        if (!message.read_short(value))
            return false;
    }
    return true;
}

TACTIC_REPLY read_tactic_reply(const REPLY &reply)
{
    TACTIC_REPLY result;
    if (reply.code != 7 || reply.body.empty())
        return result;
    QVOS_MSG message;
    message.write_bytes(reply.body.data(), static_cast<int32_t>(reply.body.size()));
    message.seek(0);
    // The team by value.
    int32_t index = 0;
    if (!message.read_long(index))
        return result;
    if (index != -1) {
        int32_t unique_id = 0;
        uint8_t kind = 0, human = 0, owner_known = 0;
        if (!message.read_long(unique_id) || !message.read_char(kind) || !message.read_char(human) ||
            !message.read_char(owner_known))
            return result;
        if (owner_known) {
            uint8_t national = 0;
            int16_t nation = 0;
            int32_t club = 0, club_id = 0;
            if (!message.read_char(national) ||
                (national ? !message.read_short(nation) : (!message.read_long(club) || !message.read_long(club_id))))
                return result;
        }
    }
    // The assistant manager as a person reference.
    int32_t person = 0;
    uint8_t person_kind = 0;
    if (!message.read_long(person) || !message.read_char(person_kind))
        return result;
    if (person != -1 && person_kind == 2) {
        for (int i = 0; i < 3; ++i)
            if (!skip_string(message))
                return result;
    } else if (person != -1 && person_kind != 0) {
        int32_t first = 0, second = 0, common = 0;
        uint8_t has_common = 0;
        if (!message.read_long(first) || !message.read_long(second) || !message.read_char(has_common) ||
            (has_common && !message.read_long(common)))
            return result;
    }
    int32_t view = 0;
    uint32_t handle = 0;
    if (!message.read_long(view) || !message.read_unsigned_long(handle))
        return result;
    const int32_t rest = message.get_length() - message.tell();
    if (rest == 1) {
        result.read = message.read_char(result.read_only);
        return result;
    }
    for (int32_t slot = 0; slot < team_slots; ++slot) {
        int32_t value = 0;
        if (!message.read_long(value))
            return result;
        result.slots.push_back(value);
    }
    result.has_tactics = true;
    result.read_only = reply.body.back();
    result.read = true;
    return result;
}

BYTES attach_body(int32_t human)
{
    QVOS_MSG message;
    message.write_long(human);
    message.write_char(0);
    // Known to the window, no password given, and the empty text sent all the same.
    message.write_char(1);
    message.write_char(0);
    message.write_long(0);
    return body_of(message);
}

BYTES key_tail()
{
    QVOS_MSG message;
    message.write_unsigned_long(0);
    message.write_long(-1);
    return body_of(message);
}

std::string reply_text(const REPLY &reply)
{
    QVOS_MSG message;
    if (reply.body.empty())
        return "";
    message.write_bytes(reply.body.data(), static_cast<int32_t>(reply.body.size()));
    message.seek(0);
    RAW_STRING text;
    return text.unpack(message) ? text.get_text() : "(unreadable)";
}

int failures = 0;

void expect(bool condition, const std::string &what)
{
    if (condition)
        return;
    ++failures;
    std::fprintf(stderr, "tactic server net test: FAILED: %s\n", what.c_str());
}

std::string slots_text(const TACTIC_REPLY &reply)
{
    if (reply.slots.size() < 2)
        return "(none)";
    return std::to_string(reply.slots[0]) + "," + std::to_string(reply.slots[1]);
}

int fail(const char *reason, const fs::path &log)
{
    std::fprintf(stderr, "tactic server net test: %s\n--- output ---\n%s", reason, read_all(log).c_str());
    return 1;
}

void talk(const SENT_FACTS &facts, uint16_t port, pid_t pid)
{
    const BYTES tail = key_tail();
    const std::vector<const BYTES *> own_key = {&facts.own_team, &tail};
    const std::vector<const BYTES *> other_key = {&facts.other_team, &tail};
    const BYTES attach = attach_body(facts.human);

    // The server opens its port again once its game is loaded; until then a connection
    // may be dropped or go unanswered.
    std::unique_ptr<CLIENT> client;
    TACTIC_REPLY opened;
    within_seconds(60, [&] {
        if (!still_running(pid))
            return true;
        int socket = host::open_stream_connection(loopback::address, port, 0);
        if (socket == host::NO_SOCKET)
            return false;
        client = std::make_unique<CLIENT>(socket);
        REPLY reply;
        if (client->send(attach_human_code, {&attach}) && client->send(2, own_key) && client->receive(reply, 3000)) {
            opened = read_tactic_reply(reply);
            if (opened.has_tactics)
                return true;
        }
        client.reset();
        return false;
    });
    if (!client || !opened.has_tactics) {
        expect(false, "the attached human got his team's tactics");
        return;
    }
    expect(opened.read_only == 0, "his own team is his to edit");
    const int32_t first = facts.own_players[0];
    const int32_t second = facts.own_players[1];
    const auto fetch = [&](const std::vector<const BYTES *> &key) {
        REPLY reply;
        client->ask(2, key, reply);
        return read_tactic_reply(reply);
    };
    const auto update = [&](const std::vector<const BYTES *> &key, const BYTES &sheet) {
        REPLY reply;
        if (!client->ask(1, key, reply, sheet) || reply.code != 5)
            return std::string("(no reply 5)");
        return reply_text(reply);
    };
    const auto holds_first = [&](const TACTIC_REPLY &reply) {
        return reply.slots.size() == 23 && reply.slots[0] == first && reply.slots[1] == second;
    };

    // An update commits the open session: the stored set shows it at once.
    expect(update(own_key, facts.sheet_first).empty(), "the update is taken without a word");
    TACTIC_REPLY after = fetch(own_key);
    expect(holds_first(after) && after.read_only == 0, "the stored set holds the update: " + slots_text(after));
    // A second fetch refreshes the same session from the stored set.
    after = fetch(own_key);
    expect(holds_first(after), "a second fetch shows the stored set: " + slots_text(after));

    // That fetch opened a session: the first update takes it, a second one is dropped.
    expect(update(own_key, facts.sheet_first).empty(), "an update of the same sheet");
    expect(update(own_key, facts.sheet_swapped).empty(), "a second update is answered");
    after = fetch(own_key);
    expect(holds_first(after), "a second update without a fetch is dropped: " + slots_text(after));

    // Cancelled, the session is gone and the update after it is dropped.
    REPLY cancelled;
    expect(client->ask(0, own_key, cancelled) && cancelled.code == 6 && cancelled.body.empty(), "a cancel answers 6");
    expect(update(own_key, facts.sheet_swapped).empty(), "an update after a cancel is answered");
    after = fetch(own_key);
    expect(holds_first(after), "an update after a cancel is dropped: " + slots_text(after));

    // Another club's player is refused, and the reply says so.
    expect(update(own_key, facts.sheet_foreign) == "You can only pick players of your own club.",
           "another club's player is refused");
    after = fetch(own_key);
    expect(holds_first(after), "the refused sheet changed nothing: " + slots_text(after));

    // The other human's team: read only, and no change is taken.
    TACTIC_REPLY theirs = fetch(other_key);
    expect(theirs.has_tactics && theirs.read_only == 1, "another human's team comes back read only");
    expect(update(other_key, facts.sheet_first) == "You can only make changes for a team you manage.",
           "a change to another human's team is refused");

    // A window with no human gets no tactics.
    int socket = host::open_stream_connection(loopback::address, port, 0);
    expect(socket != host::NO_SOCKET, "a second connection");
    if (socket != host::NO_SOCKET) {
        CLIENT stranger(socket);
        REPLY reply;
        expect(stranger.ask(2, own_key, reply), "the stranger's fetch is answered");
        const TACTIC_REPLY none = read_tactic_reply(reply);
        expect(none.read && !none.has_tactics && none.read_only == 0, "a window with no human gets no tactics");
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
    talk(facts, port, pid);
    const bool running = still_running(pid);
    stop(pid);
    expect(running, "the server kept running");
    if (failures > 0)
        return fail("see above", log);
    std::printf("the tactic server answered over port %u\n", port);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bw4> <world_builder>\n", argv[0]);
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "bw4_tactic_server_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "tactic server net test: no scratch folder\n");
        return 1;
    }
    const fs::path scratch(pattern);
    const int result = run(argv[1], argv[2], scratch);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
