/*
 * Keeps the names of persons who have little else. A retired person holds two texts and lends them
 * out through a name record the caller supplies. A client person holds three pointers to name
 * records, either borrowed or made by itself, and one flag says which for all three. Every change
 * of his names first goes through drop_own_names, so that records he made are freed and borrowed
 * ones are left alone.
 */
#include "database/persons/light_persons.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_name.h"
#include "foundation/data_stream.h"

namespace {

// Null for -1, for no database, for no table and for a record that is not a name.
PERSON_NAME *name_at(int32_t table_id, int32_t index)
{
    if (index == -1)
        return nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    return table ? dynamic_cast<PERSON_NAME *>(table->get_record(index)) : nullptr;
}

// The caller owns the new record and must delete it.
PERSON_NAME *name_of(const RAW_STRING &text)
{
    if (text.get_length() == 0)
        return nullptr;
    PERSON_NAME *name = new PERSON_NAME;
    name->set_text(text);
    return name;
}

} // namespace

RETIRED_PERSON::RETIRED_PERSON(int32_t unique_id, const RAW_STRING &first, const RAW_STRING &second)
    : first_text(first), second_text(second)
{
    set_unique_id(unique_id);
}

// The base part is read only with whole set, and only after the texts and the job, as save writes
// them.
bool RETIRED_PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    if (!first_text.unpack(stream) || !second_text.unpack(stream) || !stream.read_char(last_club_job))
        return false;
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool RETIRED_PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, person_kinds::retired_person) || !first_text.pack(stream) ||
        !second_text.pack(stream) || !stream.write_char(last_club_job))
        return false;
    return !whole || PERSON::save(stream, false, host);
}

void RETIRED_PERSON::get_label_text(RAW_STRING &output) const
{
    output.translate("Retired player", 0);
}

// The answer is the caller's own scratch record, so a caller who needs both names at once must
// pass two different ones.
PERSON_NAME *RETIRED_PERSON::get_first_name(PERSON_NAME *scratch) const
{
    if (!scratch || first_text.get_length() == 0)
        return nullptr;
    scratch->set_text(first_text);
    return scratch;
}

PERSON_NAME *RETIRED_PERSON::get_second_name(PERSON_NAME *scratch) const
{
    if (!scratch || second_text.get_length() == 0)
        return nullptr;
    scratch->set_text(second_text);
    return scratch;
}

// The setter drops old names first, which is harmless here: the members start as null with the
// flag at 0.
CLIENT_PERSON::CLIENT_PERSON(int32_t host_index, int32_t first, int32_t second, int32_t common)
{
    set_index(host_index);
    set_name_indices(first, second, common);
}

CLIENT_PERSON::CLIENT_PERSON(int32_t host_index, const RAW_STRING &first, const RAW_STRING &second,
                             const RAW_STRING &common)
{
    set_index(host_index);
    set_name_texts(first, second, common);
}

CLIENT_PERSON::~CLIENT_PERSON()
{
    drop_own_names();
}

void CLIENT_PERSON::set_name_indices(int32_t first, int32_t second, int32_t common)
{
    drop_own_names();
    first_name = name_at(table_ids::first_names, first);
    second_name = name_at(table_ids::second_names, second);
    common_name = name_at(table_ids::common_names, common);
}

void CLIENT_PERSON::set_name_texts(const RAW_STRING &first, const RAW_STRING &second,
                                   const RAW_STRING &common)
{
    drop_own_names();
    first_name = name_of(first);
    second_name = name_of(second);
    common_name = name_of(common);
    // Set after the drop, which clears it. From here on the three records are this person's to
    // delete.
    owns_names = 1;
}

// The records must not be ones this person made, since those are deleted before the new pointers
// are stored.
void CLIENT_PERSON::set_name_records(PERSON_NAME *first, PERSON_NAME *second, PERSON_NAME *common)
{
    drop_own_names();
    first_name = first;
    second_name = second;
    common_name = common;
}

// Deleting is harmless for a name left null by an empty text. The pointers and the flag are reset,
// so a second call finds nothing to free.
void CLIENT_PERSON::drop_own_names()
{
    if (owns_names) {
        delete first_name;
        delete second_name;
        delete common_name;
    }
    first_name = nullptr;
    second_name = nullptr;
    common_name = nullptr;
    owns_names = 0;
}
