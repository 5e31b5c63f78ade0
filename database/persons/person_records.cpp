/*
 * Reads and writes player kinds, past award results and career seasons, both as table records and
 * in the shorter forms of the language and history files. A table load keeps only the indices of
 * the records it refers to, and resolve turns them into pointers, so resolve has to wait until the
 * tables it looks in are filled. Saving goes the other way and writes the index behind each
 * pointer. The compact reads look their targets up at once and need filled tables from the start.
 * Season lines from the history files end up in a linked list, built by following offsets through
 * the data.
 */
#include "database/persons/person_records.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <new>
#include <set>

namespace {

// A negative index, a table the database lacks and an index at or past the count all give null
// before get_record is reached. With 50 records, 49 is the last index answered.
DATABASE_RECORD *record_in(const DATABASE &database, int32_t table_id, int32_t index)
{
    if (index < 0)
        return nullptr;
    const DATABASE_TABLE *table = database.get_table(table_id);
    return table && index < table->get_count() ? table->get_record(index) : nullptr;
}

// The counterpart of record_in for saving: null becomes -1, which record_in turns back into null.
int32_t index_or_none(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

} // namespace

bool PLAYER_TYPE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                       bool host)
{
    // The chain stops at the first failure, so a record whose type value cannot be read never
    // reaches load_and_file.
    return stream.read_char(type_value) && load_and_file(stream, database, table_ids::player_types, index, host);
}

bool PLAYER_TYPE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_char(type_value) &&
           DATABASE_RECORD::save(stream, false, host);
}

bool PLAYER_TYPE::read_player_type_texts(DATABASE &database, DATA_STREAM &stream)
{
    int32_t unique_id = 0;
    uint8_t value = 0;
    uint8_t count = 0;
    if (!stream.read_long(unique_id) || !stream.read_char(value) || !stream.read_char(count))
        return false;
    // A missing table or an id that names no player type leaves type null. That is no failure: the
    // loop below still has to consume the entry's names.
    const DATABASE_TABLE *table = database.get_table(table_ids::player_types);
    PLAYER_TYPE *type = table ? dynamic_cast<PLAYER_TYPE *>(table->find_by_id(unique_id)) : nullptr;
    if (type) {
        type->type_value = value;
        // The old names go before the first new one is read, so a failure below leaves the new
        // value with a shortened list, not the former names.
        type->names.clear(true, true);
    }
    // Names of an unknown type are all unpacked into this one text, just to move the stream past
    // them.
    RAW_STRING dropped;
    for (int32_t i = 0; i < count; ++i) {
        if (!type) {
            if (!dropped.unpack(stream))
                return false;
            continue;
        }
        RAW_STRING *name = new (std::nothrow) RAW_STRING;
        if (!name)
            return false;
        // The name is not in the list yet, so a failed unpack has to delete it here.
        if (!name->unpack(stream)) {
            delete name;
            return false;
        }
        type->names.add(name);
    }
    return true;
}

bool PLAYER_TYPE::write_player_type_texts(DATA_STREAM &stream) const
{
    if (!stream.write_long(get_unique_id()) || !stream.write_char(type_value) ||
        !stream.write_char(names.get_count()))
        return false;
    for (int32_t i = 0; i < names.get_count(); ++i)
        if (!names.get(i)->pack(stream))
            return false;
    return true;
}

bool PERSON_AWARD_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                                int32_t index, bool host)
{
    if (!stream.read_long(award_index) || !stream.read_short(year))
        return false;
    for (int32_t &person_index : person_indices)
        if (!stream.read_long(person_index))
            return false;
    for (uint8_t &value : values)
        if (!stream.read_char(value))
            return false;
    // A record loaded a second time would otherwise keep its former targets until resolve.
    award = nullptr;
    for (PERSON *&person : persons)
        person = nullptr;
    return load_and_file(stream, database, table_ids::person_award_histories, index, host);
}

bool PERSON_AWARD_HISTORY::resolve(bool whole, DATABASE &database, bool host)
{
    // An index out of range or a record of another class gives null and the call still succeeds,
    // so one bad reference does not stop the load.
    award = dynamic_cast<AWARD *>(record_in(database, table_ids::awards, award_index));
    for (int32_t i = 0; i < 3; ++i)
        persons[i] = dynamic_cast<PERSON *>(record_in(database, table_ids::persons, person_indices[i]));
    return true;
}

bool PERSON_AWARD_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // The indices come from the pointers, not from award_index and person_indices: a record saved
    // between load and resolve writes -1 for all four references.
    if (!write_type_code(stream, whole, 0) || !stream.write_long(index_or_none(award)) ||
        !stream.write_short(year))
        return false;
    for (const PERSON *person : persons)
        if (!stream.write_long(index_or_none(person)))
            return false;
    for (const uint8_t value : values)
        if (!stream.write_char(value))
            return false;
    return DATABASE_RECORD::save(stream, false, host);
}

bool PERSON_AWARD_HISTORY::write_compact(DATA_STREAM &stream) const
{
    const int32_t award_at = index_or_none(award);
    // The award index has to fit 16 bits: 32767 is written as it is, while 32768 becomes -1 and
    // reads back as no award.
    if (!stream.write_short(static_cast<int16_t>(award_at >= 0 && award_at <= INT16_MAX ? award_at : -1)) ||
        !stream.write_short(year))
        return false;
    // The zero fills the form byte, which read_compact reads and does not use.
    for (int32_t i = 0; i < 3; ++i)
        if (!stream.write_long(index_or_none(persons[i])) || !stream.write_char(0) || !stream.write_char(values[i]))
            return false;
    return true;
}

bool PERSON_AWARD_HISTORY::read_compact(DATA_STREAM &stream, DATABASE &database)
{
    int16_t award_at = -1;
    if (!stream.read_short(award_at) || !stream.read_short(year))
        return false;
    // The pointers are set directly and the stored indices stay untouched, so resolve must not
    // follow this: it would overwrite the pointers from those indices.
    award = dynamic_cast<AWARD *>(record_in(database, table_ids::awards, award_at));
    for (int32_t i = 0; i < 3; ++i) {
        int32_t person_at = -1;
        uint8_t form = 0;
        if (!stream.read_long(person_at) || !stream.read_char(form) || !stream.read_char(values[i]))
            return false;
        persons[i] = dynamic_cast<PERSON *>(record_in(database, table_ids::persons, person_at));
    }
    return true;
}

bool PLAYING_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                           int32_t index, bool host)
{
    if (!stream.read_long(person_index) || !stream.read_short(year) || !stream.read_long(team_index) ||
        !stream.read_char(on_loan) || !stream.read_char(appearances) || !stream.read_char(goals))
        return false;
    // The team waits for resolve. The person pointer is left as it was; only person_index is
    // filled.
    team = nullptr;
    return load_and_file(stream, database, table_ids::playing_histories, index, host);
}

bool PLAYING_HISTORY::resolve(bool whole, DATABASE &database, bool host)
{
    team = dynamic_cast<TEAM_BASE *>(record_in(database, table_ids::teams, team_index));
    return true;
}

bool PLAYING_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    // A line with no person attached falls back on person_index, so the link survives a load and
    // save. The team has no such fallback and goes out as -1 when null.
    return write_type_code(stream, whole, 0) && stream.write_long(person ? person->get_index() : person_index) &&
           stream.write_short(year) && stream.write_long(index_or_none(team)) && stream.write_char(on_loan) &&
           stream.write_char(appearances) && stream.write_char(goals) && DATABASE_RECORD::save(stream, false, host);
}

bool PLAYING_HISTORY::write_compact(DATA_STREAM &stream) const
{
    // Two bytes of year, three single bytes and four of team id make the 9. The person is not
    // among them; the chain reader sets him.
    return stream.write_short(year) && stream.write_char(on_loan) && stream.write_char(appearances) &&
           stream.write_char(goals) && stream.write_long(team ? team->get_unique_id() : -1);
}

bool PLAYING_HISTORY::read_compact(DATA_STREAM &stream, const DATABASE &database)
{
    int32_t team_id = -1;
    if (!stream.read_short(year) || !stream.read_char(on_loan) || !stream.read_char(appearances) ||
        !stream.read_char(goals) || !stream.read_long(team_id))
        return false;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    team = team_id != -1 && teams ? dynamic_cast<TEAM_BASE *>(teams->find_by_id(team_id)) : nullptr;
    return true;
}

int PLAYING_HISTORY::compare_playing_histories(const PLAYING_HISTORY *a, const PLAYING_HISTORY *b)
{
    // The year decides only between lines of the same person index: person 4's line for 2001 comes
    // before person 7's for 1995.
    const int32_t first_person = a->person ? a->person->get_index() : -1;
    const int32_t second_person = b->person ? b->person->get_index() : -1;
    if (first_person != second_person)
        return first_person < second_person ? -1 : 1;
    // -1 is below every year, so an unknown year sorts first and the order stays strict.
    return a->year < b->year ? -1 : a->year > b->year ? 1 : 0;
}

PLAYING_HISTORY *PLAYING_HISTORY::copy_from(const PLAYING_HISTORY &other)
{
    // team_index is not taken over, so resolve run on a fresh copy would look up -1 and lose the
    // team.
    set_unique_id(other.get_unique_id());
    set_index(other.get_index());
    person = other.person;
    person_index = other.person_index;
    year = other.year;
    team = other.team;
    on_loan = other.on_loan;
    appearances = other.appearances;
    goals = other.goals;
    return this;
}

PLAYING_HISTORY_LIST::~PLAYING_HISTORY_LIST()
{
    while (first) {
        // The next node has to be fetched before this one is deleted.
        NODE *next = first->next;
        if (first->owned)
            delete first->element;
        delete first;
        first = next;
    }
}

PLAYING_HISTORY *PLAYING_HISTORY_LIST::append(PLAYING_HISTORY *history, bool copy)
{
    // The count is 16 bits wide.
    if (count == INT16_MAX || (copy && !history))
        return nullptr;
    // Both allocations come before the list is touched, so a failure leaves the count and links as
    // they were.
    NODE *node = new (std::nothrow) NODE;
    if (!node)
        return nullptr;
    if (copy) {
        PLAYING_HISTORY *made = new (std::nothrow) PLAYING_HISTORY;
        if (!made) {
            delete node;
            return nullptr;
        }
        node->element = made->copy_from(*history);
        node->owned = true;
    } else {
        node->element = history;
    }
    // In an empty list last is null, so the node gets no previous and becomes first as well as
    // last.
    node->previous = last;
    if (last)
        last->next = node;
    else
        first = node;
    last = node;
    ++count;
    return node->element;
}

PLAYING_HISTORY *PLAYING_HISTORY_LIST::get(int16_t index) const
{
    if (index < 0)
        return nullptr;
    // Each call walks from the first node, so reading a long list by rising index costs more with
    // every step.
    const NODE *node = first;
    for (int16_t i = 0; node && i < index; ++i)
        node = node->next;
    return node ? node->element : nullptr;
}

void PLAYING_HISTORY::drop_removed_references()
{
    // A team out of its table is known by its negative index. The index is read through the
    // pointer, so this must run while the team object still exists.
    if (team && team->get_index() < 0)
        team = nullptr;
}

PLAYING_HISTORY_LIST *read_playing_history_chain(DATA_STREAM &index, DATA_STREAM &data, int32_t id,
                                                 const DATABASE &database, PERSON *person)
{
    // Each index entry is two 4-byte offsets, so id 5 starts at byte 40. The product is taken in
    // 64 bits to keep a large id from overflowing; 268435454 is the highest id let through.
    if (id < 0 || int64_t(id) * 8 > INT32_MAX - 8)
        return nullptr;
    const int32_t entry = id * 8;
    int32_t first = -1;
    int32_t last = -1;
    index.seek(entry);
    // The position is compared because seek itself is not asked whether it succeeded.
    if (index.tell() != entry || !index.read_long(first) || !index.read_long(last) || last == -1 || first < 0)
        return nullptr;
    PLAYING_HISTORY_LIST *list = new PLAYING_HISTORY_LIST;
    // A damaged file may chain back on itself: each line is read once at most.
    std::set<int32_t> visited;
    int32_t offset = first;
    while (offset >= 0 && visited.insert(offset).second) {
        data.seek(offset);
        PLAYING_HISTORY line;
        int32_t next = -1;
        // A line counts only when its fields and the offset after them were both read; otherwise
        // the chain ends with the lines before it.
        if (data.tell() != offset || !line.read_compact(data, database) || !data.read_long(next))
            break;
        line.person = person;
        // The line is a local, so the list must take a copy. Reaching the last offset ends the
        // chain whatever next offset is stored there.
        if (!list->append(&line, true) || offset == last)
            break;
        offset = next;
    }
    // The caller gets either null or a list with at least one line, which is then the caller's to
    // delete.
    if (list->get_count() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}
