// The long-lived managers of the system and the global table that reaches them by their
// fixed ids. The table's order is the system's order of work: the kernel's idle pass and
// every broadcast walk it by ascending id.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class MESSAGE;
struct SELECT_SCREEN_INFO;

// The fixed process ids. Id 3 has no process, and the game holds none at 8.
namespace process_ids {
constexpr uint8_t kernel = 0;
constexpr uint8_t screen_server = 1;
constexpr uint8_t screen_client_manager = 2;
constexpr uint8_t irc_manager = 4;
constexpr uint8_t database = 5;
constexpr uint8_t game = 6;
constexpr uint8_t edit_session_manager = 7;
// A driver's own watch of the clock (the game holds none): it hears each slot before the
// rule groups play it.
constexpr uint8_t driver_watch = 8;
constexpr uint8_t rule_group_manager = 9;
constexpr uint8_t human_non_players = 10;
constexpr uint8_t news = 11;
constexpr uint8_t contract_manager = 12;
constexpr uint8_t shortlist_man = 13;
constexpr uint8_t matchday_manager = 14;
constexpr uint8_t transfer_manager = 15;
constexpr uint8_t finance_manager = 16;
constexpr uint8_t manager_manager = 17;
constexpr uint8_t media_manager = 18;
constexpr uint8_t weather_manager = 19;
constexpr uint8_t tactics_manager = 20;
constexpr uint8_t team_container_record_manager = 21;
constexpr uint8_t morale_manager = 22;
constexpr uint8_t regeneration_manager = 23;
constexpr uint8_t virtual_manager = 24;
constexpr uint8_t fog_of_war = 25;
constexpr uint8_t injury_manager = 26;
constexpr uint8_t scout_manager = 27;
constexpr uint8_t training_manager = 28;
constexpr uint8_t awol_manager = 29;
constexpr uint8_t match_server = 30;
constexpr uint8_t tactic_server = 31;
constexpr uint8_t notes_manager = 32;
constexpr uint8_t fine_manager = 33;
constexpr uint8_t award_manager = 34;
constexpr uint8_t person_record_manager = 35;
constexpr uint8_t official_manager = 36;
constexpr uint8_t dispute = 37;
constexpr uint8_t simulated_stats = 38;
constexpr uint8_t recent_items_manager = 39;
constexpr uint8_t hall_of_fame_manager = 40;
// One more than the highest fixed id.
constexpr int32_t count = 41;
} // namespace process_ids

// Results of PROCESS::tick.
namespace tick_results {
constexpr int32_t go_on = 0;
constexpr int32_t end_program = 1;
constexpr int32_t restart_program = 2;
} // namespace tick_results

// Kinds of PROCESS::broadcast_event.
namespace process_events {
// The message carries the time code.
constexpr int32_t clock_tick = 0;
constexpr int32_t person_removed = 1;
constexpr int32_t game_time_started = 2;
} // namespace process_events

class PROCESS
{
public:
    // Enters the process at entry id of the table, replacing any process already there.
    explicit PROCESS(uint8_t id);
    // Leaves the table; the last process to leave takes the table with it.
    virtual ~PROCESS();
    PROCESS(const PROCESS &) = delete;
    PROCESS &operator=(const PROCESS &) = delete;

    // Called once for every process, in id order, when the kernel is built.
    virtual void setup() {}
    // Drops the game data the process holds; called when the kernel is torn down.
    virtual void clear() = 0;
    // The idle step of every pass: one of tick_results.
    virtual int32_t tick() = 0;
    // The message may be null; it is shared with every other receiver and is not to be kept.
    virtual void receive_process_event(int32_t kind, MESSAGE *message) {}
    // connection -1 is the local queue.
    virtual void receive_message(MESSAGE &message, uint8_t source, int16_t connection) {}
    virtual void link_opened(int16_t connection) {}
    virtual void link_closed(int16_t connection) {}
    // Work the process has under way that needs the next pass soon (a running clock, a
    // step of a long operation); a console server with none waits a little for its peers.
    virtual bool has_work() const { return false; }

    uint8_t get_id() const { return id; }
    // Runs the start-up set-up (the kernel does this once for every process).
    void run_setup() { setup(); }

    // Posts the message through the kernel from this process to the target on the
    // connection (-1 local). The header is rewritten and the message left at position 0.
    // Without a kernel nothing is sent and the answer is 0; otherwise the kernel's answer.
    int32_t send(MESSAGE &message, uint8_t target, int16_t connection);
    // Every process, the kernel included, in ascending id, the message rewound for each.
    // Nothing happens before the kernel exists.
    void broadcast_event(int32_t kind, MESSAGE *message);
    // Reads, from the start of the body, the client key, screen serial number, screen id
    // and request code, and fills the record with them, the connection and the screen
    // server. The message is left after the four values. False when the body is too short
    // to hold them (the record then holds what could be read).
    bool read_request_header(MESSAGE &message, uint8_t source, int16_t connection, SELECT_SCREEN_INFO &info);

private:
    uint8_t id;
};

// The global process table: entry i is the process with id i, or null. It belongs to no
// process: it is made when the first process enters and deleted when the last one leaves.
class PROCESS_TABLE
{
public:
    // Null while no process exists.
    static ARRAY<PROCESS *, int32_t> *get_table();
    // The number of entries (the highest id entered plus one); 0 without a table.
    static int32_t get_count();
    // The process at the id. A fixed id whose manager does not exist (yet) is simply
    // absent; any other id outside the table gives the warning "array access out of bounds".
    static PROCESS *get_process(int32_t id);
    // As get_process, but quiet for every id: for the walks over the table.
    static PROCESS *find_process(int32_t id);

private:
    friend class PROCESS;
    static void enter(PROCESS *process);
    static void leave(PROCESS *process);
};
