/*
 * Answers the club and people searches that clients send, and remembers each client's last result.
 * A request goes from handle_db_search_request to the client's record in the cache; when its kind
 * and key match the record, the stored lists are answered from at once, otherwise a search fills
 * them anew. A search first gathers candidates and then narrows them by the filter lists, which
 * must be read in the order they stand in the message. The records hold plain pointers into the
 * world, so the cache listens for removed persons and takes them out.
 */
#include "game_screens/db_search_server.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_club.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "kernel/process.h"

#include <algorithm>

namespace {

// The table indices a request names, each marked once, so that a filter tests every
// result against the marks instead of against the whole list.
class TABLE_MARKS
{
public:
    // A negative count is raised to 0, which gives an empty set where no record can be marked.
    explicit TABLE_MARKS(int32_t count) : marks(static_cast<std::size_t>(std::max(count, 0)), 0) {}
    void mark(const DATABASE_RECORD *record)
    {
        // No record becomes index -1, which the range test below turns away, so callers may pass
        // the result of a lookup unchecked.
        const int32_t index = record ? record->get_index() : -1;
        if (index >= 0 && index < static_cast<int32_t>(marks.size()))
            marks[static_cast<std::size_t>(index)] = 1;
    }
    // False for no record as well: a club without a division fails a division filter instead of
    // slipping through it.
    bool is_marked(const DATABASE_RECORD *record) const
    {
        const int32_t index = record ? record->get_index() : -1;
        return index >= 0 && index < static_cast<int32_t>(marks.size()) && marks[static_cast<std::size_t>(index)];
    }

private:
    std::vector<uint8_t> marks;
};

// A missing table counts as 0, so read_count then accepts nothing but -1 and 0 for it.
int32_t table_count(const DATABASE &database, int32_t table_id)
{
    const DATABASE_TABLE *table = database.get_table(table_id);
    return table ? table->get_count() : 0;
}

// A count of a request: -1 (not given) or 0 up to the most the list may hold. Anything
// else, or a count that cannot be read, is no request of the screen's.
bool read_count(MESSAGE &message, int32_t most, int32_t &count)
{
    // With a table of 200 records, -1 to 200 pass and 201 fails. This bound also limits how long
    // the loops over the count can run.
    return message.read_long(count) && count >= db_search::not_given && count <= most;
}

// The nations a request names, marked; false when the request cannot be read.
bool read_nation_marks(MESSAGE &message, DATABASE &database, int32_t &count, TABLE_MARKS &marks)
{
    // The count is handed back because keep_if needs it to tell a filter that was not given from
    // an empty one.
    if (!read_count(message, table_count(database, table_ids::nations), count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        NATION *nation = nullptr;
        // A reference that names no nation adds nothing.
        if (database.read_nation_reference(nation, message))
            marks.mark(nation);
    }
    return true;
}

// Works as read_nation_marks does, on the competitions table. The count stays as sent even when
// references name nothing, so a list of three unknown competitions still filters, and keeps no
// one.
bool read_division_marks(MESSAGE &message, DATABASE &database, int32_t &count, TABLE_MARKS &marks)
{
    if (!read_count(message, table_count(database, table_ids::competitions), count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        COMP *comp = nullptr;
        if (database.read_comp_reference(comp, message))
            marks.mark(comp);
    }
    return true;
}

// Keeps the entries the test passes, in their order; a filter list given with no
// entries leaves nothing.
template <class T, class TEST> void keep_if(std::vector<T *> &list, int32_t count, TEST passes)
{
    // The count decides here, not the marks: -1 leaves the list as it is, although no record was
    // marked either.
    if (count == db_search::not_given)
        return;
    if (count == 0) {
        list.clear();
        return;
    }
    // remove_if takes the entries to drop, hence the negated test; it keeps the order of the rest,
    // so results stay in the order they were gathered.
    list.erase(std::remove_if(list.begin(), list.end(), [&](T *entry) { return !passes(entry); }), list.end());
}

TEAM_BASE *team_of(const PERSON *person)
{
    return person ? person->get_club_team() : nullptr;
}

// Only a TEAM has a division. Any other kind of team, or none at all, gives null through the cast.
COMP *division_of(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

// Null both for a person without a team and for a team without a club; the people filter treats
// the two alike as "no club".
CLUB *club_of(const PERSON *person)
{
    const TEAM_BASE *team = team_of(person);
    return team ? team->get_club() : nullptr;
}

// Who a people search may find: real people of a nation, not the officials, the
// boardroom or a human manager still being added.
bool is_candidate(PERSON *person)
{
    // The null test must stand first, as the others call into the person.
    if (!person || person->is_virtual() || !PERSON::as_actual_person(person) || person->is_official())
        return false;
    const uint8_t job = person->get_club_job();
    if (job_is_chairman(job) || job_is_director(job) || !person->get_nationality())
        return false;
    // Someone who is human but not a human non-player is turned away too, since the cast gives
    // null.
    if (person->is_human()) {
        const HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person);
        return human && human->in_game != 0;
    }
    return true;
}

// A request that carries no server is answered through the screen server found in the process
// table. A negative result from send counts as failure.
bool send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    return server && server->send(reply, process_ids::screen_client_manager, request.connection) >= 0;
}

// Writes the number of clubs, then an id and a division reference for each. A failed write returns
// before send_reply, so no half-written reply goes out.
bool answer_clubs(const DB_SEARCH_RESULTS &record, const DATABASE &database, const SELECT_SCREEN_INFO &request)
{
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, db_search::club_reply, request) ||
        !reply.write_long(static_cast<int32_t>(record.clubs.size())))
        return false;
    for (const CLUB *club : record.clubs)
        if (!reply.write_long(club->get_unique_id()) || !database.write_comp_reference(club->get_division(), reply))
            return false;
    return send_reply(reply, request);
}

// Each person's club, nation and division as they are now, whatever they were when he was
// found.
bool answer_people(const DB_SEARCH_RESULTS &record, const DATABASE &database, const SELECT_SCREEN_INFO &request)
{
    // The count written must equal the entries that follow it, so the limit is applied first: with
    // 1200 people found, 500 is written and the first 500 in table order follow.
    const int32_t count = std::min(static_cast<int32_t>(record.people.size()), db_search::most_people_sent);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, db_search::people_reply, request) || !reply.write_long(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const PERSON *person = record.people[static_cast<std::size_t>(i)];
        const CLUB *club = club_of(person);
        const TEAM_BASE *team = team_of(person);
        const COMP *division = division_of(team);
        // The club id and the division are optional, so each is preceded by a byte of 1 or 0 that
        // tells the reader whether to expect it. The nationality has no such byte, because
        // is_candidate lets in only people who have one.
        if (!database.write_person_reference(person, reply, 0) || !reply.write_char(club ? 1 : 0) ||
            (club && !reply.write_long(club->get_unique_id())) ||
            !DATABASE::write_record_reference_16(person->get_nationality(), reply) ||
            !reply.write_char(division ? 1 : 0) || (division && !database.write_comp_reference(division, reply)))
            return false;
    }
    return send_reply(reply, request);
}

// Request 0 after its key; false when it cannot be read in full.
bool search_clubs(MESSAGE &message, DATABASE &database, DB_SEARCH_RESULTS &record)
{
    // The count also sets the most ids a request may list.
    const int32_t clubs = table_count(database, table_ids::clubs);
    int32_t count = 0;
    if (!read_count(message, clubs, count))
        return false;
    // Without a club text the whole table is the starting list, and the nation and division
    // filters do the narrowing.
    if (count == db_search::not_given) {
        for (int32_t i = 0; i < clubs; ++i)
            if (CLUB *club = database.get_club_by_network_index(i); club && club->get_nation())
                record.clubs.push_back(club);
    } else {
        // The ids come in table order; each is looked up by itself, so an id sent twice
        // is found twice, as the client asked.
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            if (!message.read_long(id))
                return false;
            // An id that finds no club, or a club without a nation, is passed over and does not
            // fail the request.
            if (CLUB *club = find_club_by_id(database, id); club && club->get_nation())
                record.clubs.push_back(club);
        }
    }
    // The count is reused for each filter list, so every keep_if has to run before the next list
    // is read over it.
    TABLE_MARKS nations(table_count(database, table_ids::nations));
    if (!read_nation_marks(message, database, count, nations))
        return false;
    keep_if(record.clubs, count, [&](CLUB *club) { return nations.is_marked(club->get_nation()); });
    TABLE_MARKS divisions(table_count(database, table_ids::competitions));
    if (!read_division_marks(message, database, count, divisions))
        return false;
    // Clubs without a division drop out as soon as a division list is given, whatever it holds.
    keep_if(record.clubs, count, [&](CLUB *club) { return divisions.is_marked(club->get_division()); });
    return true;
}

// Request 2 after its key; false when it cannot be read in full.
bool search_people(MESSAGE &message, DATABASE &database, DB_SEARCH_RESULTS &record)
{
    // The name is taken out of the message before the walk, since the walk needs it; the three
    // filter lists follow it.
    RAW_STRING name;
    if (!name.unpack(message) || name.get_length() > db_search::longest_text)
        return false;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // Everyone who matches is gathered before the filters are known. If a later read fails, the
    // caller empties this list again through forget.
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = persons->get_person(i);
        // An empty name matches every candidate, leaving the filters alone to decide.
        if (is_candidate(person) && (name.is_empty() || person->matches_search_text(name)))
            record.people.push_back(person);
    }

    const int32_t clubs = table_count(database, table_ids::clubs);
    int32_t count = 0;
    // Every club once, and the "no club" value besides.
    if (!read_count(message, clubs + 1, count))
        return false;
    // The marks cover real clubs only. "No club" has no table index, so it is kept apart in the
    // flag below.
    TABLE_MARKS club_marks(clubs);
    bool no_club = false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!message.read_long(id))
            return false;
        if (id == db_search::no_club) {
            no_club = true;
            // The null entry records the "no club" choice in the stored filter, beside the real
            // clubs.
            record.clubs.push_back(nullptr);
        } else if (CLUB *club = find_club_by_id(database, id)) {
            club_marks.mark(club);
            record.clubs.push_back(club);
        }
    }
    // A request listing -1 and one club's id keeps that club's people and everyone without a club.
    // With a count of -1 the test is never run and all stay.
    keep_if(record.people, count, [&](PERSON *person) {
        const CLUB *club = club_of(person);
        return club ? club_marks.is_marked(club) : no_club;
    });

    TABLE_MARKS nations(table_count(database, table_ids::nations));
    if (!read_nation_marks(message, database, count, nations))
        return false;
    keep_if(record.people, count, [&](PERSON *person) { return nations.is_marked(person->get_nationality()); });
    TABLE_MARKS divisions(table_count(database, table_ids::competitions));
    if (!read_division_marks(message, database, count, divisions))
        return false;
    // People without a team fail, and so do those whose team has no division, as null is never
    // marked.
    keep_if(record.people, count, [&](PERSON *person) {
        const TEAM_BASE *team = team_of(person);
        return team && divisions.is_marked(division_of(team));
    });
    return true;
}

} // namespace

// Connection and client stay, since they identify the record; everything that belongs to the old
// search goes.
void DB_SEARCH_RESULTS::start(int32_t new_kind, const RAW_STRING &new_key)
{
    kind = new_kind;
    key = new_key;
    people.clear();
    clubs.clear();
}

// Kind -1 equals neither request kind, so the next request is bound to search again even if it
// brings an empty key.
void DB_SEARCH_RESULTS::forget()
{
    start(db_search::no_search, RAW_STRING());
}

// The search is by connection and client together. Each record has its own allocation, so the
// reference returned stays good when the list grows for another client.
DB_SEARCH_RESULTS &DB_SEARCH_CACHE::get_record(int16_t connection, uint32_t client)
{
    for (const auto &record : records)
        if (record->connection == connection && record->client == client)
            return *record;
    records.push_back(std::make_unique<DB_SEARCH_RESULTS>(connection, client));
    return *records.back();
}

// Unlike get_record it adds nothing, so looking does not create a record.
const DB_SEARCH_RESULTS *DB_SEARCH_CACHE::find_record(int16_t connection, uint32_t client) const
{
    for (const auto &record : records)
        if (record->connection == connection && record->client == client)
            return record.get();
    return nullptr;
}

// One connection may have several records, one for each client key, and all of them go.
void DB_SEARCH_CACHE::link_closed(int16_t connection)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const auto &record) { return record->connection == connection; }),
                  records.end());
}

void DB_SEARCH_CACHE::receive_process_event(int32_t kind, MESSAGE *message)
{
    DATABASE *database = get_database();
    if (kind != process_events::person_removed || !message || !database)
        return;
    // The message is shared with every other receiver.
    message->seek(0);
    PERSON *person = nullptr;
    if (database->read_person_reference(person, *message))
        remove_person(person);
    // Put back to the start so that the next receiver does not begin reading behind the person
    // reference.
    message->seek(0);
}

// Goes through every client's record, as the same person may have been found by several. A pointer
// left behind would be followed by the next answer_people from that record.
void DB_SEARCH_CACHE::remove_person(const PERSON *person)
{
    if (!person)
        return;
    for (const auto &record : records)
        record->people.erase(std::remove(record->people.begin(), record->people.end(), person), record->people.end());
}

DB_SEARCH_CACHE *get_db_search_cache(PROCESS *server)
{
    // A process that was given but is no SCREEN_SERVER gives null; the process table is asked only
    // when none was given.
    auto *screens = dynamic_cast<SCREEN_SERVER *>(server ? server : PROCESS_TABLE::find_process(process_ids::screen_server));
    if (!screens)
        return nullptr;
    auto *cache = dynamic_cast<DB_SEARCH_CACHE *>(screens->get_cache(db_search::screen_id));
    if (!cache) {
        // The server holds the new cache under the screen's id, which is how later calls come upon
        // the same records.
        cache = new DB_SEARCH_CACHE;
        screens->set_cache(db_search::screen_id, cache);
    }
    return cache;
}

void handle_db_search_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    if (!database ||
        (request.request_code != db_search::club_request && request.request_code != db_search::people_request))
        return;
    DB_SEARCH_CACHE *cache = get_db_search_cache(request.server);
    if (!cache)
        return;
    // The record is fetched before the key is read, so a request with an unreadable key leaves an
    // earlier result untouched.
    DB_SEARCH_RESULTS &record = cache->get_record(request.connection, request.client_key);
    RAW_STRING key;
    if (!key.unpack(message) || key.get_length() > db_search::longest_key)
        return;
    const bool clubs = request.request_code == db_search::club_request;
    const int32_t kind = clubs ? db_search::club_search : db_search::people_search;
    // The kind is compared as well as the key, since the same four texts can be searched for clubs
    // or for people. On a match the rest of the message is left unread.
    if (record.kind != kind || !record.key.equals(key)) {
        // Start stores the new key before anything is found, which is why a failed search must be
        // forgotten: otherwise its partial lists would pass for a full result.
        record.start(kind, key);
        // What could not be read in full is not kept to answer the next request from.
        if (!(clubs ? search_clubs(message, *database, record) : search_people(message, *database, record))) {
            record.forget();
            return;
        }
    }
    if (clubs)
        answer_clubs(record, *database, request);
    else
        answer_people(record, *database, request);
}
