// A block of the world database's files: one table's records, each built by the table's
// record factory from its type code and read by its own load (the person kinds among them),
// or the links of persons to the languages they speak. Then, as after a file's last block,
// the resolving pass turns the indices read into records.
//
// The input: a byte choosing the table (its position in the list below, the links last),
// a byte of flags (bit 0 a host's world, bit 1 a selective load keeping slots 0 and 2, bits
// 2-3 the resolving phase, 3 for none), then the block as a file holds it. Every input
// starts from empty tables.
//
// Beyond not crashing: a block never makes more slots than its bytes could describe; every
// record stands at the slot that is its index; a block that loaded whole saves, and what
// that save loads saves to the same bytes; and no reading touches a file.
#include "fuzz_support.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_language_table.h"

#include <string>

namespace {

// Every id that names a table.
constexpr int32_t table_list[] = {
    table_ids::awards,          table_ids::persons,
    table_ids::cities,          table_ids::clubs,
    table_ids::continents,      table_ids::injuries,
    table_ids::media_sources,   table_ids::languages,
    table_ids::nations,         table_ids::non_playing_data,
    table_ids::playing_data,    table_ids::person_award_histories,
    table_ids::person_data,     table_ids::playing_histories,
    table_ids::first_names,     table_ids::second_names,
    table_ids::common_names,    table_ids::regions,
    table_ids::sponsors,        table_ids::stadiums,
    table_ids::stadium_changes, table_ids::stage_names,
    table_ids::teams,           table_ids::competitions,
    table_ids::competition_histories, table_ids::weather,
    table_ids::starting_loans,  table_ids::starting_injuries,
    table_ids::starting_confidence, table_ids::starting_future_transfers,
    table_ids::starting_club_debts, table_ids::player_types,
};
constexpr int32_t table_choices = sizeof(table_list) / sizeof(table_list[0]);
// The choice after the tables: the person-language links.
constexpr int32_t links_choice = table_choices;

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

void check_slots(const DATABASE_TABLE &table, size_t block_size)
{
    fuzz::check(table.get_count() <= static_cast<int64_t>(block_size) / DATABASE_TABLE::least_record_bytes + 1,
                "a block makes no more slots than its bytes describe");
    for (int32_t i = 0; i < table.get_count(); ++i)
        if (const DATABASE_RECORD *record = table.get_record(i))
            fuzz::check(record->get_index() == i, "a record stands at the slot that is its index");
}

// Saved, loaded into the emptied table and saved again: the same bytes.
void check_table_round_trip(DATABASE &database, DATABASE_TABLE &table, bool host)
{
    fuzz::BYTES_STREAM first;
    if (!table.save(first, host))
        return;
    table.clear();
    first.seek(0);
    fuzz::check(table.load(first, database, host, false), "a table the program saved loads");
    fuzz::check(first.at_end(), "a saved table loads to its end");
    fuzz::BYTES_STREAM second;
    fuzz::check(table.save(second, host), "a table loaded from a save saves");
    fuzz::check(bytes_of(first) == bytes_of(second), "a table round trip keeps the bytes");
}

void check_links_round_trip(PERSON_LANGUAGE_TABLE &links)
{
    fuzz::BYTES_STREAM first;
    if (!links.write_table(first))
        return;
    links.clear(true, true);
    first.seek(0);
    fuzz::check(links.read_table(first) && first.at_end(), "links the program saved load");
    fuzz::BYTES_STREAM second;
    fuzz::check(links.write_table(second), "links loaded from a save save");
    fuzz::check(bytes_of(first) == bytes_of(second), "a links round trip keeps the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    static const auto files_before = fuzz::snapshot(folder);
    if (size < 2)
        return 0;
    const int32_t choice = data[0] % (table_choices + 1);
    const bool host = data[1] & 1;
    const bool selective = data[1] & 2;
    const uint8_t phase = (data[1] >> 2) & 3;
    const size_t block_size = size - 2;
    fuzz::BYTES_STREAM block(data + 2, block_size);

    database.clear_tables();
    database.set_host_flag(host ? 1 : 0);
    if (choice == links_choice) {
        PERSON_LANGUAGE_TABLE &links = database.get_person_language_links();
        const bool loaded = links.read_table(block);
        fuzz::check(links.get_count() <= static_cast<int64_t>(block_size) / 9 + 1,
                    "a block makes no more links than its bytes describe");
        if (loaded)
            check_links_round_trip(links);
    } else {
        DATABASE_TABLE &table = *database.get_table(table_list[choice]);
        if (selective) {
            table.mark_wanted(0);
            table.mark_wanted(2);
        }
        const bool loaded = table.load(block, database, host, selective);
        check_slots(table, block_size);
        fuzz::check(!table.is_wanted(0) && !table.is_wanted(2), "a load clears the marks");
        if (loaded && !selective)
            check_table_round_trip(database, table, host);
        check_slots(table, block_size);
    }
    if (phase < 3)
        database.resolve_tables(phase);
    database.clear_tables();
    fuzz::check_same_entries(files_before, fuzz::snapshot(folder), "reading a block touches no file");
    return 0;
}
