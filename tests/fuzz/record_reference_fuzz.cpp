// Record references in a peer's message: a club by the host's index and its unique id, a
// competition by value (with what a client needs to make one it lacks) and a team container,
// read by a host's world and by a network client's. The input: a byte whose bit 0 makes the
// reading world the host's, then the message body, a run of readings, each a selector byte
// and what it reads. Every input starts from the same small world.
//
// Beyond not crashing: a host's world is never changed by what a peer sends; a reference
// read names a record of its own table (or, for a client's club, of the host's index map);
// a client's maps and tables grow only within their bounds.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

enum : uint8_t
{
    read_club,
    read_comp,
    read_container,
    reading_kinds
};

// What a world's records are: each slot's record, unique id and index.
std::string describe(DATABASE &database)
{
    std::string text;
    for (const int32_t table_id : {table_ids::nations, table_ids::continents, table_ids::clubs, table_ids::competitions}) {
        const DATABASE_TABLE *table = database.get_table(table_id);
        text += "|" + std::to_string(table->get_count());
        for (int32_t i = 0; i < table->get_count(); ++i) {
            const DATABASE_RECORD *record = table->get_record(i);
            char entry[64];
            std::snprintf(entry, sizeof(entry), " %p:%d:%d", static_cast<const void *>(record),
                          record ? record->get_unique_id() : -2, record ? record->get_index() : -2);
            text += entry;
        }
    }
    const COMP *comp = dynamic_cast<const COMP *>(database.get_table(table_ids::competitions)->get_record(0));
    if (comp)
        text += " kind " + std::to_string(comp->get_kind());
    return text + " map " + std::to_string(database.get_client_club_map().get_count());
}

bool holds(const DATABASE_TABLE *table, const DATABASE_RECORD *record)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (table->get_record(i) == record)
            return true;
    return false;
}

bool read_one(DATABASE &database, QVOS_MSG &message, uint8_t kind)
{
    switch (kind) {
    case read_club: {
        CLUB *club = nullptr;
        const bool read = database.read_club_reference_by_id(club, message);
        fuzz::check(read || !club, "a failed club read gives none");
        fuzz::check(!club || holds(database.get_table(table_ids::clubs), club), "a club read is one of the world's");
        return read;
    }
    case read_comp: {
        COMP *comp = nullptr;
        const bool read = database.read_comp_by_value(comp, message);
        fuzz::check(read || !comp, "a failed competition read gives none");
        fuzz::check(!comp || holds(database.get_table(table_ids::competitions), comp),
                    "a competition read is one of the world's");
        return read;
    }
    default: {
        TEAM_CONTAINER *container = nullptr;
        const bool read = database.read_team_container_reference(container, message);
        fuzz::check(!container || holds(database.get_table(table_ids::clubs), container) ||
                        holds(database.get_table(table_ids::nations), container),
                    "a team container read is a club or a nation of the world's");
        return read;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 64 * 1024)
        return 0;
    const bool host = data[0] & 1;
    fuzz::build_small_world(database, host);
    const std::string before = describe(database);

    QVOS_MSG message;
    if (size > 1)
        message.write_bytes(data + 1, static_cast<int32_t>(size - 1));
    message.seek(0);
    while (!message.at_end()) {
        uint8_t kind = 0;
        if (!message.read_char(kind))
            break;
        const bool read = read_one(database, message, static_cast<uint8_t>(kind % reading_kinds));
        fuzz::check(message.tell() <= message.get_length(), "the position stays inside the message");
        if (!read)
            break;
    }
    if (host)
        fuzz::check(describe(database) == before, "a peer changes nothing in the host's world");
    fuzz::check(database.get_client_club_map().get_count() <= DATABASE::network_index_limit,
                "the client's club map stays within its bound");
    fuzz::check(database.get_table(table_ids::competitions)->get_count() <= 0x8000,
                "the competitions stay within what an index names");
    return 0;
}
