// The game side of the quick search (screen 37). A client matches the names of clubs,
// nations and competitions in its own world and sends the game the records that matched;
// the game, which alone knows who plays where, finds the people or narrows the clubs and
// keeps each client's last result, so that a screen rebuilt from the history is answered
// without a second walk of the tables.
#pragma once

#include "foundation/raw_string.h"
#include "screen_framework/screen_server.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLUB;
class MESSAGE;
class PERSON;
class PROCESS;
struct SELECT_SCREEN_INFO;

namespace db_search {
constexpr uint32_t screen_id = 37;
constexpr int32_t club_request = 0;
constexpr int32_t club_reply = 1;
constexpr int32_t people_request = 2;
constexpr int32_t people_reply = 3;
// A people reply names at most this many of the people found.
constexpr int32_t most_people_sent = 500;
// The most characters a search box takes; a request's key joins four such texts with
// three colons, and a longer text than that is no request of the screen's.
constexpr int32_t longest_text = 25;
constexpr int32_t longest_key = 4 * longest_text + 3;
// The kinds of a cached search.
constexpr int32_t no_search = -1;
constexpr int32_t club_search = 0;
constexpr int32_t people_search = 2;
// A count of -1 in a request: that text was not given, nothing is filtered by it.
constexpr int32_t not_given = -1;
// The one club value of a people request whose club text was "no club".
constexpr int32_t no_club = -1;
} // namespace db_search

// One client's last search: its kind and key, and what it found, in table order. The
// lists name world records and own nothing.
class DB_SEARCH_RESULTS
{
public:
    DB_SEARCH_RESULTS(int16_t connection, uint32_t client) : connection(connection), client(client) {}

    // Ready for a new search of the kind.
    void start(int32_t new_kind, const RAW_STRING &new_key);
    // Kind none: nothing the next request could be answered from.
    void forget();

    int32_t kind = db_search::no_search;
    int16_t connection;
    uint32_t client;
    RAW_STRING key;
    std::vector<PERSON *> people;
    // The clubs found; during a people search, that search's club filter, where none
    // stands for "no club".
    std::vector<CLUB *> clubs;
};

// Every client's last search, kept by the screen server.
class DB_SEARCH_CACHE : public SCREEN_SERVER_CACHE
{
public:
    // The client's record, made the first time he asks.
    DB_SEARCH_RESULTS &get_record(int16_t connection, uint32_t client);
    // None before the client's first search, and once his connection has closed.
    const DB_SEARCH_RESULTS *find_record(int16_t connection, uint32_t client) const;
    int32_t count_records() const { return static_cast<int32_t>(records.size()); }

    // A closed connection's records go: a later client under the same key starts afresh.
    void link_closed(int16_t connection) override;
    // A person about to leave the world leaves every list that holds him.
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    void remove_person(const PERSON *person);

private:
    std::vector<std::unique_ptr<DB_SEARCH_RESULTS>> records;
};

// The cache the server keeps for the quick search, made on first use; with no server
// given, the game's screen server's. None without a screen server.
DB_SEARCH_CACHE *get_db_search_cache(PROCESS *server);

// Requests 0 (clubs) and 2 (people), the message positioned after the request code.
// Any other code, and a request that cannot be read in full or counts more records than
// the table it names holds, gets no reply.
void handle_db_search_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
