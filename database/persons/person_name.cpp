#include "database/persons/person_name.h"

#include "database/database_table.h"
#include "foundation/data_stream.h"

bool PERSON_NAME::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                       bool host)
{
    if (!text.unpack(stream) || !stream.read_short(weight) || !stream.read_long(further_value))
        return false;
    int32_t own_table = table_ids::first_names;
    if (table_id == table_ids::second_names || table_id == table_ids::common_names)
        own_table = table_id;
    return load_and_file(stream, database, own_table, index, host);
}

bool PERSON_NAME::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && text.pack(stream) && stream.write_short(weight) &&
           stream.write_long(further_value) && DATABASE_RECORD::save(stream, false, host);
}

bool PERSON_NAME::is_abbreviation() const
{
    return text.get_length() < 2 || text.find_char(0, '.') < text.get_length();
}
