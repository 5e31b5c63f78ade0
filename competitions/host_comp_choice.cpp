/*
 * Holds a tournament's chosen hosts as pointers to nation records, which set finds by unique id
 * and the stream stores as references. Saving and loading handle host, co-host and show flag in
 * the same order.
 */
#include "competitions/host_comp_choice.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

namespace {

// Nations are kept in name order, so the search by id walks the table.
NATION *find_nation(int32_t unique_id)
{
    const DATABASE *database = get_database();
    // An id of -1 means no nation, so a lone host's second lookup ends here without walking the
    // table.
    if (!database || unique_id == -1)
        return nullptr;
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        NATION *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (nation && nation->get_unique_id() == unique_id)
            return nation;
    }
    return nullptr;
}

} // namespace

void HOST_COMP_CHOICE::set(int32_t host_id, int32_t co_host_id)
{
    host = find_nation(host_id);
    co_host = find_nation(co_host_id);
    show = 1;
}

bool HOST_COMP_CHOICE::pack(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(host, stream) && DATABASE::write_record_reference_16(co_host, stream) &&
           stream.write_char(show);
}

bool HOST_COMP_CHOICE::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The values are read into locals first, so a failed read leaves the current choice as it was.
    NATION *read_host = nullptr;
    NATION *read_co_host = nullptr;
    uint8_t read_show = 0;
    if (!database || !database->read_nation_reference(read_host, stream) ||
        !database->read_nation_reference(read_co_host, stream) || !stream.read_char(read_show))
        return false;
    host = read_host;
    co_host = read_co_host;
    show = read_show;
    return true;
}
