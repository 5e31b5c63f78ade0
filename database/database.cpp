#include "database/database.h"

#include "database/database_table.h"

#include "foundation/raw_string.h"
#include "platform/program_entry.h"

namespace {

// The world's tables and their readers arrive with the world records: until then no
// file can be read into them, and a load says so instead of pretending to succeed.
bool refuse_load(bool counting)
{
    if (counting)
        return true;
    show_message_box(RAW_STRING().translate("Error", 0),
                     RAW_STRING().translate("Could not load the database", 0));
    return false;
}

// The tables in the database's own order, which is also the order they are emptied in.
constexpr int32_t table_order[DATABASE::table_count] = {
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
    table_ids::competition_histories,
    table_ids::playing_histories,
    table_ids::person_award_histories,
    table_ids::starting_loans,
    table_ids::starting_injuries,
    table_ids::starting_confidence,
    table_ids::starting_future_transfers,
    table_ids::starting_club_debts,
};

} // namespace

DATABASE::DATABASE() : PROCESS(process_ids::database)
{
    for (int32_t i = 0; i < table_count; ++i)
        tables[i] = new DATABASE_TABLE(table_order[i]);
}

DATABASE::~DATABASE()
{
    for (DATABASE_TABLE *&table : tables) {
        delete table;
        table = nullptr;
    }
}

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

void DATABASE::clear()
{
    game_held = 0;
}

bool DATABASE::set_language(const RAW_STRING &name)
{
    // The language table is one of the world's tables; an empty world has no language.
    (void)name;
    return false;
}

bool DATABASE::load_world(const FOLDER &folder, bool client, bool counting, int32_t &count,
                          PROGRESS_CALLBACK callback)
{
    (void)folder;
    (void)client;
    (void)count;
    (void)callback;
    return refuse_load(counting);
}

bool DATABASE::load_game_database(const FOLDER &folder, bool counting, int32_t &count,
                                  PROGRESS_CALLBACK callback)
{
    (void)folder;
    (void)count;
    (void)callback;
    return refuse_load(counting);
}

DATABASE *get_database()
{
    return dynamic_cast<DATABASE *>(PROCESS_TABLE::find_process(process_ids::database));
}
