/*
 * Loads, links and saves a name with its weight and nation. Loading reads only the nation's index;
 * resolve turns it into a pointer once the nations table can be asked, and saving prefers the
 * pointer's present index.
 */
#include "database/persons/person_name.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

bool PERSON_NAME::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                       bool host)
{
    if (!text.unpack(stream) || !stream.read_short(weight) || !stream.read_long(nation_index))
        return false;
    nation = nullptr;
    // Any table id other than second or common names is filed under first names.
    int32_t own_table = table_ids::first_names;
    if (table_id == table_ids::second_names || table_id == table_ids::common_names)
        own_table = table_id;
    return load_and_file(stream, database, own_table, index, host);
}

bool PERSON_NAME::resolve(bool whole, DATABASE &database, bool host)
{
    nation = nullptr;
    if (nation_index < 0)
        return true;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    nation = nations ? dynamic_cast<NATION *>(nations->get_record(nation_index)) : nullptr;
    return true;
}

bool PERSON_NAME::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // A nation that has left its table is written as none.
    int32_t stored_nation = nation_index;
    // Without a pointer the index read by load is written back, so an unresolved name keeps its
    // nation.
    if (nation)
        stored_nation = nation->get_index() < 0 ? -1 : nation->get_index();
    return write_type_code(stream, whole, 0) && text.pack(stream) && stream.write_short(weight) &&
           stream.write_long(stored_nation) && DATABASE_RECORD::save(stream, false, host);
}

void PERSON_NAME::set_nation(NATION *value)
{
    nation = value;
    nation_index = value ? value->get_index() : -1;
}

RAW_STRING PERSON_NAME::get_initial() const
{
    return text.get_prefix(0);
}

bool PERSON_NAME::is_abbreviated() const
{
    // True for an empty or one-letter text and for one with a dot, such as "J.", where the dot is
    // at 1 and the length is 2.
    return text.get_length() < 2 || text.find_char(0, '.') < text.get_length();
}
