#include "competitions/comp.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

bool COMP::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    if (!stream.read_char(network_kind) || !first_text.unpack(stream) || !second_text.unpack(stream) ||
        !stream.read_char(flags))
        return false;
    if (stream.is_local()) {
        int16_t nation_index = -1;
        int8_t continent_index = -1;
        if (!stream.read_short(nation_index) || !stream.read_char(continent_index))
            return false;
        nation.set_stored_index(nation_index);
        continent.set_stored_index(continent_index);
    } else {
        // A message comes when every table is there to be named.
        NATION *read_nation = nullptr;
        CONTINENT *read_continent = nullptr;
        if (!database.read_nation_reference(read_nation, stream) ||
            !database.read_continent_reference(read_continent, stream))
            return false;
        nation.set(read_nation);
        continent.set(read_continent);
    }
    return load_and_file(stream, database, table_ids::competitions, index, host);
}

bool COMP::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_nation(nation);
    database.resolve_continent(continent);
    return true;
}

bool COMP::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(network_kind) && first_text.pack(stream) &&
           second_text.pack(stream) && stream.write_char(flags) &&
           DATABASE::write_record_reference_16(get_nation(), stream) &&
           DATABASE::write_record_reference_8(get_continent(), stream) &&
           DATABASE_RECORD::save(stream, false, host);
}

uint8_t COMP::get_text(RAW_STRING &output, const char *format) const
{
    output = first_text;
    return 0;
}

void COMP::init()
{
    network_kind = 0;
    nation.set(nullptr);
    continent.set(nullptr);
    counter = 1;
}

void COMP::copy_from(const COMP &other)
{
    if (&other == this)
        return;
    network_kind = other.network_kind;
    nation = other.nation;
    continent = other.continent;
    first_text = other.first_text;
    second_text = other.second_text;
    flags = other.flags;
    counter = other.counter;
    league_body_club = other.league_body_club;
}

bool ACTUAL_COMP::is_active(bool flag) const
{
    return !flag || start_day != switched_off;
}
