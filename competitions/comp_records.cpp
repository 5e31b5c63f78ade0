#include "competitions/comp_records.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

bool COMP_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    if (!database.read_comp_reference(competition, stream))
        return false;
    return load_and_file(stream, database, table_ids::competition_histories, index, host);
}

bool COMP_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE::write_comp_reference(competition, stream, host) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool STAGE_NAME::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host)
{
    if (!text.unpack(stream))
        return false;
    return load_and_file(stream, database, table_ids::stage_names, index, host);
}

bool STAGE_NAME::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && text.pack(stream) &&
           DATABASE_RECORD::save(stream, false, host);
}

STAGE_NAME::STAGE_NAME(const RAW_STRING &text, int32_t unique_id) : text(text), short_name(text)
{
    set_unique_id(unique_id);
}

void COMP_HISTORY::drop_removed_references()
{
    for (TEAM_BASE *&team : teams)
        if (team && team->get_index() < 0)
            team = nullptr;
}
