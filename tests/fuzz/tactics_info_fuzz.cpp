// A manager's team sheet as a saved set or a peer's message carries it, damaged or hostile:
// a choice byte (bit 0: the reading world is the host's; bit 1: the sheet comes in a
// message, whose manager and team go by value, else in a saved set's stream), then the
// stream form. Every input starts from the same small world: a club with its first team
// and one person.
//
// Beyond not crashing: a sheet read names a person and a team of the world's own tables or
// none; a host's world is never changed by what a peer sends; and a saved set's sheet read
// by the host's world writes and reads again to the same sheet and the same bytes. (Not in
// a client's world: a team it makes from a peer's reference keeps the host's index, which a
// saved set's reference by index does not name again.)
#include "fuzz_support.h"
#include "people_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/message.h"
#include "match/tactics_info.h"

#include <cstdio>
#include <string>

namespace {

bool holds(const DATABASE_TABLE *table, const void *record)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (table->get_record(i) == record)
            return true;
    return false;
}

std::string describe(DATABASE &database)
{
    std::string text;
    for (const int32_t table_id : {table_ids::persons, table_ids::teams}) {
        const DATABASE_TABLE *table = database.get_table(table_id);
        text += "|" + std::to_string(table->get_count());
        for (int32_t i = 0; i < table->get_count(); ++i) {
            char entry[48];
            std::snprintf(entry, sizeof(entry), " %p", static_cast<const void *>(table->get_record(i)));
            text += entry;
        }
    }
    return text;
}

void check_round_trip(const TACTICS_INFO &read)
{
    fuzz::BYTES_STREAM written;
    if (!read.pack(written))
        return;
    TACTICS_INFO again;
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(again.unpack(reread), "what was written reads");
    fuzz::check(again == read, "what was written reads to the same sheet");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(again.pack(rewritten) && rewritten.bytes == written.bytes, "a read and a write keep the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1 || size > 64 * 1024)
        return 0;
    const bool host = data[0] & 1;
    const bool message = data[0] & 2;
    DATABASE database;
    fuzz::fill_people_world(database);
    database.set_host_flag(host ? 1 : 0);
    database.get_table(table_ids::persons)->add_record(new ACTUAL_PLAYER);
    const std::string before = describe(database);

    TACTICS_INFO sheet;
    bool read = false;
    if (message) {
        QVOS_MSG input;
        if (size > 1)
            input.write_bytes(data + 1, static_cast<int32_t>(size - 1));
        input.seek(0);
        read = sheet.unpack(input);
        fuzz::check(input.tell() <= input.get_length(), "the position stays inside the message");
    } else {
        fuzz::BYTES_STREAM input(data + 1, size - 1);
        read = sheet.unpack(input);
    }
    fuzz::check(!sheet.manager || holds(database.get_table(table_ids::persons), sheet.manager),
                "a manager read is a person of the world's");
    fuzz::check(!sheet.get_team() || holds(database.get_table(table_ids::teams), sheet.get_team()),
                "a team read is a team of the world's");
    if (host && message)
        fuzz::check(describe(database) == before, "a peer changes nothing in the host's world");
    if (read && host && !message)
        check_round_trip(sheet);
    return 0;
}
