#include "database/persons/person_records.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <new>

bool PLAYER_TYPE::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                       bool host)
{
    return load_and_file(stream, database, table_ids::player_types, index, host);
}

bool PLAYER_TYPE::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool PERSON_AWARD_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                                int32_t index, bool host)
{
    return load_and_file(stream, database, table_ids::person_award_histories, index, host);
}

bool PERSON_AWARD_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && DATABASE_RECORD::save(stream, false, host);
}

bool PLAYING_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                           int32_t index, bool host)
{
    if (!stream.read_long(person_index))
        return false;
    return load_and_file(stream, database, table_ids::playing_histories, index, host);
}

bool PLAYING_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && stream.write_long(person_index) &&
           DATABASE_RECORD::save(stream, false, host);
}

PLAYING_HISTORY *PLAYING_HISTORY::copy_from(const PLAYING_HISTORY &other)
{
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
    const NODE *node = first;
    for (int16_t i = 0; node && i < index; ++i)
        node = node->next;
    return node ? node->element : nullptr;
}

void PLAYING_HISTORY::drop_removed_references()
{
    if (team && team->get_index() < 0)
        team = nullptr;
}
