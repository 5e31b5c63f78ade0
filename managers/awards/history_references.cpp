/*
 * Writes and reads the references that career records hold, each writer paired with a reader that
 * takes the fields in the same order. For teams read back, people and competitions,
 * stream.is_local() picks the form: plain table indices on a local stream, the database's own
 * reference functions otherwise. Awards and nations use the 16-bit index functions on both kinds
 * of stream. Plain indices come back through resolve(), which turns an index into a record of the
 * wanted type or into none.
 */
#include "managers/awards/history_references.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"

namespace {

// Goes with a plain table index as its mode or kind byte.
constexpr uint8_t by_index = 0;

int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// The record of the table at the index; none for -1, for any index outside the table and
// for a record of another kind.
template <class T> T *resolve(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return dynamic_cast<T *>(table->get_record(index));
}

template <class T> bool read_index_16(T *&out, DATA_STREAM &stream, int32_t table_id)
{
    // Cleared first, so that a failed read leaves none. An index that resolves to nothing still
    // returns true: false means here that the stream gave no index, and after a none the caller
    // can read on.
    out = nullptr;
    int16_t index = -1;
    if (!stream.read_short(index))
        return false;
    out = resolve<T>(table_id, index);
    return true;
}

} // namespace

bool write_record_team(const TEAM_BASE *team, DATA_STREAM &stream)
{
    return DATABASE::write_team_reference(team, stream, by_index, false);
}

bool read_record_team(TEAM_BASE *&team, DATA_STREAM &stream)
{
    team = nullptr;
    if (!stream.is_local()) {
        DATABASE *database = get_database();
        return database && database->read_team_reference(team, stream);
    }
    uint8_t mode = 0;
    int32_t index = -1;
    // The mode byte is taken off the stream to keep the fields after it in step; its value chooses
    // nothing here.
    if (!stream.read_char(mode) || !stream.read_long(index))
        return false;
    team = resolve<TEAM_BASE>(table_ids::teams, index);
    return true;
}

bool write_record_person(const PERSON *person, DATA_STREAM &stream)
{
    // Index before byte, the reverse of a team reference; read_record_person takes them in this
    // same order.
    if (stream.is_local())
        return stream.write_long(index_of(person)) && stream.write_char(by_index);
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, by_index);
}

bool read_record_person(PERSON *&person, DATA_STREAM &stream)
{
    person = nullptr;
    if (!stream.is_local()) {
        DATABASE *database = get_database();
        return database && database->read_person_reference(person, stream);
    }
    int32_t index = -1;
    uint8_t kind = 0;
    if (!stream.read_long(index) || !stream.read_char(kind))
        return false;
    person = resolve<PERSON>(table_ids::persons, index);
    return true;
}

bool write_record_comp(const COMP *comp, DATA_STREAM &stream)
{
    const DATABASE *database = get_database();
    if (stream.is_local() || !database)
        return DATABASE::write_record_reference_16(comp, stream);
    return database->write_comp_reference(comp, stream);
}

bool read_record_comp(COMP *&comp, DATA_STREAM &stream)
{
    if (!stream.is_local()) {
        comp = nullptr;
        DATABASE *database = get_database();
        return database && database->read_comp_reference(comp, stream);
    }
    return read_index_16(comp, stream, table_ids::competitions);
}

bool write_record_award(const AWARD *award, DATA_STREAM &stream)
{
    return DATABASE::write_record_reference_16(award, stream);
}

bool read_record_award(AWARD *&award, DATA_STREAM &stream)
{
    return read_index_16(award, stream, table_ids::awards);
}

bool write_record_nation(const NATION *nation, DATA_STREAM &stream)
{
    return DATABASE::write_record_reference_16(nation, stream);
}

bool read_record_nation(NATION *&nation, DATA_STREAM &stream)
{
    return read_index_16(nation, stream, table_ids::nations);
}
