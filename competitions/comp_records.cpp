/*
 * Moves competition histories and stage names between their records and a data stream, and finds
 * stage names by id. A history refers to its competition and teams by table index, so loading
 * takes two steps: load keeps the raw indices and marks the record pending, and resolve turns them
 * into pointers once the tables are filled. Saving works in both states, while pack needs the
 * pointers and unpack looks them up at once. Stage names hold just texts with their grammar codes
 * and need no second step.
 */
#include "competitions/comp_records.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/array.h"

#include <cstring>

namespace {

// The record of a table at a stored index: none for -1 and past the table's end; an index
// below -1 is damage and warns.
DATABASE_RECORD *stored_entry(const DATABASE &database, int32_t table_id, int32_t index)
{
    if (index == -1)
        return nullptr;
    if (index < -1) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return database.get_table(table_id)->get_record(index);
}

// A null record and one without a valid index are both written as -1, which stored_entry reads
// back as no record.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record && record->get_index() >= 0 ? record->get_index() : -1;
}

bool contains(const char *format, const char *word)
{
    return std::strstr(format, word) != nullptr;
}

// The stage-name ids of group stages and their groups, as inclusive ranges.
constexpr int32_t group_stage_name_ids[][2] = {{43, 52}, {73, 73}, {76, 91}, {106, 107}, {138, 141}};

} // namespace

bool COMP_HISTORY::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    // Everything is read into locals first, so a stream that ends halfway leaves the record's
    // fields as they were.
    if (host) {
        int32_t read_comp = -1;
        int16_t read_year = 0;
        int32_t read_teams[team_count] = {};
        if (!stream.read_long(read_comp) || !stream.read_short(read_year))
            return false;
        for (int32_t &team : read_teams)
            if (!stream.read_long(team))
                return false;
        // Old pointers are dropped because they no longer match the indices just read; until
        // resolve runs, the indices are what counts.
        comp = nullptr;
        for (TEAM_BASE *&team : teams)
            team = nullptr;
        comp_index = read_comp;
        year = read_year;
        std::memcpy(team_indices, read_teams, sizeof team_indices);
        pending = true;
    }
    return load_and_file(stream, database, table_ids::competition_histories, index, host);
}

// Must run after the competition and team tables are loaded, or the lookups find nothing. A second
// call returns at once and keeps the pointers. An index of -1, or a record of another type,
// becomes null.
bool COMP_HISTORY::resolve(bool whole, DATABASE &database, bool host)
{
    if (!pending)
        return true;
    pending = false;
    comp = dynamic_cast<COMP *>(stored_entry(database, table_ids::competitions, comp_index));
    for (int32_t i = 0; i < team_count; ++i)
        teams[i] = dynamic_cast<TEAM_BASE *>(stored_entry(database, table_ids::teams, team_indices[i]));
    return true;
}

bool COMP_HISTORY::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0))
        return false;
    if (host) {
        // While the record is pending its pointers are still null and would all be written as -1,
        // losing the links, so the kept indices are written instead.
        if (!stream.write_long(pending ? comp_index : index_of(comp)) || !stream.write_short(year))
            return false;
        for (int32_t i = 0; i < team_count; ++i)
            if (!stream.write_long(pending ? team_indices[i] : index_of(teams[i])))
                return false;
    }
    return DATABASE_RECORD::save(stream, false, host);
}

// Writes from the pointers alone, so resolve must have run first: a record still pending would
// send -1 for the competition and all its teams.
bool COMP_HISTORY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_long(index_of(comp)) || !stream.write_short(year))
        return false;
    for (const TEAM_BASE *team : teams)
        if (!stream.write_long(index_of(team)))
            return false;
    return true;
}

bool COMP_HISTORY::unpack(DATA_STREAM &stream)
{
    int32_t read_comp = -1;
    int16_t read_year = 0;
    int32_t read_teams[team_count] = {};
    if (!stream.read_long(read_comp) || !stream.read_short(read_year))
        return false;
    for (int32_t &team : read_teams)
        if (!stream.read_long(team))
            return false;
    const DATABASE *database = get_database();
    // Cleared so that a later resolve doesn't replace these pointers with ones from indices loaded
    // earlier.
    pending = false;
    comp = database ? dynamic_cast<COMP *>(stored_entry(*database, table_ids::competitions, read_comp)) : nullptr;
    year = read_year;
    for (int32_t i = 0; i < team_count; ++i) {
        teams[i] = nullptr;
        // Teams are found by network index here, not through stored_entry, so the check for
        // damaged indices is repeated. Without a database they stay null.
        if (read_teams[i] < -1)
            report_array_out_of_bounds();
        else if (database)
            teams[i] = database->get_team_by_network_index(read_teams[i]);
    }
    return true;
}

// A removed team is known by its negative index, so this must run while the team objects still
// exist.
void COMP_HISTORY::forget_removed_teams()
{
    for (TEAM_BASE *&team : teams)
        if (team && team->get_index() < 0)
            team = nullptr;
}

// Comparator for sorting an array of pointers, hence the double indirection; the elements must not
// be null. Competition index comes first, then year, both rising: competition 4 in 2001 sorts
// before competition 7 in 1990. A history without a competition counts as -1 and comes first.
int COMP_HISTORY::compare_comp_history(const void *a, const void *b)
{
    const COMP_HISTORY *first = *static_cast<const COMP_HISTORY *const *>(a);
    const COMP_HISTORY *second = *static_cast<const COMP_HISTORY *const *>(b);
    const int32_t first_comp = index_of(first->comp);
    const int32_t second_comp = index_of(second->comp);
    if (first_comp != second_comp)
        return first_comp < second_comp ? -1 : 1;
    if (first->year != second->year)
        return first->year < second->year ? -1 : 1;
    return 0;
}

// The one text serves as both long and short name; the plural name is not set from it.
STAGE_NAME::STAGE_NAME(const RAW_STRING &text, int32_t unique_id) : long_name(text), short_name(text)
{
    set_unique_id(unique_id);
}

// Reads straight into the fields, so after a failure some may already hold new values. The names
// and their grammar codes must be read in the order in which save writes them.
bool STAGE_NAME::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host)
{
    if (!long_name.unpack(stream) || !stream.read_char(long_name_grammar) || !short_name.unpack(stream) ||
        !stream.read_char(short_name_grammar) || !plural_name.unpack(stream) ||
        !stream.read_char(plural_name_grammar))
        return false;
    return load_and_file(stream, database, table_ids::stage_names, index, host);
}

bool STAGE_NAME::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return write_type_code(stream, whole, 0) && long_name.pack(stream) && stream.write_char(long_name_grammar) &&
           short_name.pack(stream) && stream.write_char(short_name_grammar) && plural_name.pack(stream) &&
           stream.write_char(plural_name_grammar) && DATABASE_RECORD::save(stream, false, host);
}

// Returns the grammar code belonging to the text it put in output, so the two must be used
// together. The words are tested in a fixed order: a format with both "short" and "plural" gives
// the short name, and an unknown or empty one gives the long name.
uint8_t STAGE_NAME::get_text(RAW_STRING &output, const char *format) const
{
    if (!format || format[0] == '\0' || contains(format, "long")) {
        output = long_name;
        return long_name_grammar;
    }
    if (contains(format, "short")) {
        output = short_name;
        return short_name_grammar;
    }
    if (contains(format, "plural")) {
        output = plural_name;
        return plural_name_grammar;
    }
    output = long_name;
    return long_name_grammar;
}

bool STAGE_NAME::read_names_by_value(DATA_STREAM &stream, DATABASE &database)
{
    int32_t id = -1;
    RAW_STRING names[3];
    uint8_t grammars[3] = {};
    if (!stream.read_long(id))
        return false;
    for (int32_t i = 0; i < 3; ++i)
        if (!names[i].unpack(stream) || !stream.read_char(grammars[i]))
            return false;
    // The names go to the stored record with this id if there is one, and this object then stays
    // unchanged. Otherwise this object takes the names, but not the id.
    STAGE_NAME *target =
        dynamic_cast<STAGE_NAME *>(find_record_by_unique_id(*database.get_table(table_ids::stage_names), id));
    if (!target)
        target = this;
    target->long_name = names[0];
    target->long_name_grammar = grammars[0];
    target->short_name = names[1];
    target->short_name_grammar = grammars[1];
    target->plural_name = names[2];
    target->plural_name_grammar = grammars[2];
    return true;
}

bool STAGE_NAME::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t id = -1;
    // The entry is read in full before its id is looked up. An id that the table lacks is thus
    // skipped with the stream in place for the next entry, and still counts as success.
    STAGE_NAME read;
    if (!stream.read_long(id) || !read.long_name.unpack(stream) || !stream.read_char(read.long_name_grammar) ||
        !read.short_name.unpack(stream) || !stream.read_char(read.short_name_grammar) ||
        !read.plural_name.unpack(stream) || !stream.read_char(read.plural_name_grammar))
        return false;
    const DATABASE_TABLE *names = database.get_table(table_ids::stage_names);
    if (STAGE_NAME *target = names ? dynamic_cast<STAGE_NAME *>(names->find_by_id(id)) : nullptr) {
        target->long_name = read.long_name;
        target->long_name_grammar = read.long_name_grammar;
        target->short_name = read.short_name;
        target->short_name_grammar = read.short_name_grammar;
        target->plural_name = read.plural_name;
        target->plural_name_grammar = read.plural_name_grammar;
    }
    return true;
}

// The layout must stay in step with read_language_entry: the id, then the long, short and plural
// names, each followed by its grammar code.
bool STAGE_NAME::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && long_name.pack(stream) && stream.write_char(long_name_grammar) &&
           short_name.pack(stream) && stream.write_char(short_name_grammar) && plural_name.pack(stream) &&
           stream.write_char(plural_name_grammar);
}

// Both ends of a range belong to it: 43 and 52 are group stage names, 53 is not, and 73 forms a
// range of its own.
bool is_group_stage_name_id(int32_t id)
{
    for (const auto &range : group_stage_name_ids)
        if (id >= range[0] && id <= range[1])
            return true;
    return false;
}

// Gives null without a database, and also when the lookup finds no stage name.
STAGE_NAME *find_stage_name_by_id(int32_t unique_id)
{
    const DATABASE *database = get_database();
    return database ? dynamic_cast<STAGE_NAME *>(
                          find_record_by_unique_id(*database->get_table(table_ids::stage_names), unique_id))
                    : nullptr;
}
