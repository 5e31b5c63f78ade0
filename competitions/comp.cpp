#include "competitions/comp.h"

#include "database/database_table.h"
#include "foundation/data_stream.h"

bool COMP::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    if (!stream.read_char(network_kind) || !first_text.unpack(stream) || !second_text.unpack(stream) ||
        !stream.read_char(flags))
        return false;
    return load_and_file(stream, database, table_ids::competitions, index, host);
}

bool COMP::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(network_kind) && first_text.pack(stream) &&
           second_text.pack(stream) && stream.write_char(flags) && DATABASE_RECORD::save(stream, false, host);
}

uint8_t COMP::get_text(RAW_STRING &output, const char *format) const
{
    output = first_text;
    return 0;
}

void COMP::init()
{
    network_kind = 0;
    nation = nullptr;
    continent = nullptr;
    counter = 1;
}

bool ACTUAL_COMP::is_active(bool flag) const
{
    return !flag || start_day != switched_off;
}
