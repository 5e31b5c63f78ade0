/*
 * Owns the fixed set of record tables and a few structures beside them, and empties or frees them.
 * The constructor builds the tables from table_kinds, so lookups by id or position work from then
 * on, while the player history file waits for setup. clear_tables empties the tables but keeps the
 * table objects for further use. When a person is removed, an event can start a walk over the
 * person table that purges relations and links to removed records.
 */
#include "database/database.h"

#include "database/database_file_format.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/del_array.h"
#include "foundation/exact_cast.h"
#include "foundation/folder.h"
#include "kernel/kept_process.h"
#include "managers/awards/history_file_desc.h"

#include "foundation/raw_string.h"

#include <algorithm>

namespace {

// Gives every record class a maker with the same signature, so a table can hold it as a plain
// function pointer. T must derive from DATABASE_RECORD and be constructible without arguments.
template <class T> DATABASE_RECORD *make_record()
{
    return new T;
}

struct TABLE_KIND
{
    int32_t table_id;
    // Null for the persons table, which is therefore built without a maker of its own.
    DATABASE_TABLE::RECORD_CREATOR creator;
};

// The tables in the database's own order, each with the maker of its own class.
const TABLE_KIND table_kinds[DATABASE::table_count] = {
    {table_ids::awards, make_record<AWARD>},
    {table_ids::cities, make_record<CITY>},
    {table_ids::clubs, make_record<CLUB>},
    {table_ids::competitions, make_record<COMP>},
    {table_ids::continents, make_record<CONTINENT>},
    {table_ids::injuries, make_record<INJURY>},
    {table_ids::media_sources, make_record<MEDIA_SOURCE>},
    {table_ids::languages, make_record<LANGUAGE>},
    {table_ids::nations, make_record<NATION>},
    {table_ids::non_playing_data, make_record<NON_PLAYING_DATA>},
    {table_ids::persons, nullptr},
    {table_ids::person_data, make_record<PERSON_DATA>},
    {table_ids::first_names, make_record<PERSON_NAME>},
    {table_ids::second_names, make_record<PERSON_NAME>},
    {table_ids::common_names, make_record<PERSON_NAME>},
    {table_ids::player_types, make_record<PLAYER_TYPE>},
    {table_ids::playing_data, make_record<PLAYING_DATA>},
    {table_ids::regions, make_record<REGION>},
    {table_ids::sponsors, make_record<SPONSOR>},
    {table_ids::stadiums, make_record<STADIUM>},
    {table_ids::stadium_changes, make_record<STADIUM_CHANGE>},
    {table_ids::stage_names, make_record<STAGE_NAME>},
    {table_ids::teams, make_record<TEAM_BASE>},
    {table_ids::weather, make_record<WEATHER>},
    {table_ids::competition_histories, make_record<COMP_HISTORY>},
    {table_ids::playing_histories, make_record<PLAYING_HISTORY>},
    {table_ids::person_award_histories, make_record<PERSON_AWARD_HISTORY>},
    {table_ids::starting_loans, make_record<STARTING_LOAN>},
    {table_ids::starting_injuries, make_record<STARTING_INJURY>},
    {table_ids::starting_confidence, make_record<STARTING_CONFIDENCE>},
    {table_ids::starting_future_transfers, make_record<STARTING_FUTURE_TRANSFER>},
    {table_ids::starting_club_debts, make_record<STARTING_CLUB_DEBT>},
};


// The player history file: "pl_hist" with "_id" for its index and "_dt" for its data.
constexpr const char *player_history_index = "pl_hist_id";
constexpr const char *player_history_data = "pl_hist_dt";
constexpr const char *player_history_type = ".dat";

} // namespace

// The order in which clear_tables empties the tables. It is not the order of their positions:
// table_kinds has competition histories at 24 and person award histories at 26, and here the two
// are swapped. A table left out of this list would keep its records through a clear, and an id
// that no table has would make clear_tables call through null.
const int32_t DATABASE::table_order[DATABASE::table_count] = {
    table_ids::awards,
    table_ids::cities,
    table_ids::clubs,
    table_ids::competitions,
    table_ids::continents,
    table_ids::injuries,
    table_ids::media_sources,
    table_ids::languages,
    table_ids::nations,
    table_ids::non_playing_data,
    table_ids::persons,
    table_ids::person_data,
    table_ids::first_names,
    table_ids::second_names,
    table_ids::common_names,
    table_ids::player_types,
    table_ids::playing_data,
    table_ids::regions,
    table_ids::sponsors,
    table_ids::stadiums,
    table_ids::stadium_changes,
    table_ids::stage_names,
    table_ids::teams,
    table_ids::weather,
    table_ids::person_award_histories,
    table_ids::playing_histories,
    table_ids::competition_histories,
    table_ids::starting_loans,
    table_ids::starting_injuries,
    table_ids::starting_confidence,
    table_ids::starting_future_transfers,
    table_ids::starting_club_debts,
};

DATABASE::DATABASE() : PROCESS(process_ids::database)
{
    create_tables();
}

DATABASE::~DATABASE()
{
    for (DATABASE_TABLE *&table : tables) {
        delete table;
        table = nullptr;
    }
    delete person_language_links;
    delete player_history_file;
    delete division_min_counts;
    delete_default_staff_member();
    delete removed_persons;
    delete name_random;
    delete selection_random;
}

// Fills tables in the order of table_kinds, which is the order get_table_at counts in. It frees
// nothing, so a second call would lose the tables, the language links and the list of removed
// persons made by the first.
void DATABASE::create_tables()
{
    for (int32_t i = 0; i < table_count; ++i)
        tables[i] = new DATABASE_TABLE(table_kinds[i].table_id, table_kinds[i].creator);
    person_language_links = new PERSON_LANGUAGE_TABLE;
    removed_persons = new DEL_ARRAY<PERSON *, int32_t>;
}

void DATABASE::setup()
{
    // Lets setup run again without leaking the earlier descriptor; on the first run the pointer
    // must already be null.
    delete player_history_file;
    player_history_file = new HISTORY_FILE_DESC(
        FOLDER(FOLDER::database_folder), FILE_NAME(player_history_index), FILE_NAME(player_history_data),
        FILE_TYPE(player_history_type), PLAYING_HISTORY::history_file_figure);
}

bool DATABASE::clear_tables()
{
    for (const int32_t table_id : table_order)
        get_table(table_id)->clear();
    client_team_map.clear(false, true);
    client_club_map.clear(false, true);
    person_language_links->clear(true, true);
    // The languages table has just been emptied, so the current language must not go on naming one
    // of its records.
    current_language.set(nullptr);
    // The list of removed persons is not emptied here. Its length is noted instead, so entries
    // from this position on are those added after the clear: with 40 entries now, the next one
    // lands at 40.
    first_removed_of_world = removed_persons->get_count();
    // The teams are gone, and a new game may make others where they were.
    ACTUAL_COMP::forget_second_team_notices();
    return true;
}

void DATABASE::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::person_removed)
        return;
    // The purges drop only what names a removed record and a list of links left empty:
    // while nothing names a removed record and no person may hold an empty list, the walk
    // would change nothing, and it waits on the memory of every person's lists.
    if (!DATABASE_RECORD::may_name_removed_records() && !ACTUAL_PERSON::may_hold_empty_links())
        return;
    // Every person is walked for every one removed: the record answers for its own kind
    // where a full cast of each would cost most of the walk.
    const DATABASE_TABLE *persons = get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        // An index may yield no person, so each result is tested before the purges are called on
        // it.
        if (PERSON *person = persons->get_person(i)) {
            person->purge_removed_relations();
            person->purge_removed_links();
        }
    }
}

// Searches by id and gives null for an unknown one. It reads through every entry of tables, so all
// of them must have been created.
DATABASE_TABLE *DATABASE::get_table(int32_t table_id) const
{
    for (DATABASE_TABLE *table : tables)
        if (table->get_table_id() == table_id)
            return table;
    return nullptr;
}

DATABASE_TABLE *DATABASE::get_table_at(int32_t position) const
{
    return position >= 0 && position < table_count ? tables[position] : nullptr;
}

void DATABASE::collect_regions(std::vector<REGION *> &list) const
{
    // The table is read only when the list comes in empty. A list that already holds regions is
    // just sorted, with none added, so a caller who wants them all must pass an empty one.
    if (list.empty())
        if (const DATABASE_TABLE *regions = get_table(table_ids::regions))
            for (int32_t i = 0; i < regions->get_count(); ++i)
                if (auto *region = dynamic_cast<REGION *>(regions->get_record(i)))
                    list.push_back(region);
    if (list.size() < 2)
        return;
    // Regions with equal text keep the order they had in the list, because the sort is stable. The
    // comparison must stay strictly less than 0: answering true for equal texts would break what
    // the sort requires.
    std::stable_sort(list.begin(), list.end(), [](const REGION *a, const REGION *b) {
        RAW_STRING first;
        RAW_STRING second;
        a->get_text(first, "");
        b->get_text(second, "");
        return first.compare(second) < 0;
    });
}

// Also resets game_held, which clear_tables on its own leaves as it was.
void DATABASE::clear()
{
    clear_tables();
    game_held = 0;
}

DATABASE *get_database()
{
    // Asked for on nearly every question about a person or a date: kept while the process
    // table stands as it was.
    return find_kept_process<DATABASE, process_ids::database>();
}

// A stored version of 0 stands for none set and is answered with the current layout, so callers
// never get 0 from an unset version.
int16_t DATABASE::get_layout_version() const
{
    return version == 0 ? database_versions::current : version;
}
