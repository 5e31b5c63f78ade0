// The people file and the language file (its index and the sections it places), read
// against a small world. The input's first byte chooses: bit 0 the language file (else the
// people file), bits 1-2 the database size, bit 3 every person without the selection; the
// rest is the file.
//
// Beyond not crashing: a people file that is refused leaves no person, data record,
// history or mark; one that is taken leaves every table without gaps, each record at its
// own index, no mark, every history with its person and every person's data in its
// table.
#include "fuzz_support.h"

#include "database/clubs/reference_records.h"
#include "people_world.h"

#include "database/persons/person.h"
#include "database/persons/person_data.h"
#include "database/persons/person_records.h"
#include "foundation/folder.h"

#include <filesystem>

namespace {

constexpr int32_t person_tables[] = {table_ids::persons, table_ids::person_data, table_ids::playing_data,
                                     table_ids::non_playing_data, table_ids::playing_histories};
constexpr int32_t data_tables[] = {table_ids::person_data, table_ids::playing_data, table_ids::non_playing_data};
// Far enough past any table a small input can fill.
constexpr int32_t marks_looked_at = 256;

void check_no_marks(DATABASE &database)
{
    for (const int32_t table_id : data_tables)
        for (int32_t slot = 0; slot < marks_looked_at; ++slot)
            fuzz::check(!database.get_table(table_id)->is_wanted(slot), "no data slot stays marked");
}

void check_taken(DATABASE &database)
{
    for (const int32_t table_id : person_tables) {
        const DATABASE_TABLE *table = database.get_table(table_id);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            const DATABASE_RECORD *record = table->get_record(i);
            fuzz::check(record != nullptr, "a taken table has no gaps");
            fuzz::check(record->get_index() == i, "a record keeps its own index");
        }
    }
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *person_data = database.get_table(table_ids::person_data);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const PERSON_DATA *data = dynamic_cast<PERSON *>(persons->get_record(i))->get_person_data();
        fuzz::check(!data || person_data->get_record(data->get_index()) == data,
                    "a person's data is in its table");
    }
    const DATABASE_TABLE *histories = database.get_table(table_ids::playing_histories);
    for (int32_t i = 0; i < histories->get_count(); ++i) {
        const PLAYING_HISTORY *history = dynamic_cast<PLAYING_HISTORY *>(histories->get_record(i));
        fuzz::check(history && history->person && persons->get_record(history->person_index) == history->person,
                    "a history names a person of the table");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path folder = fuzz::people_world_folder(run);
    if (size < 1)
        return 0;
    const bool language_file = (data[0] & 0x01) != 0;
    const uint8_t database_size = static_cast<uint8_t>(((data[0] >> 1) & 0x03) % 3);
    const bool select = (data[0] & 0x08) == 0;
    const char *name = language_file ? "lang_db.dat" : "people_db.dat";
    std::filesystem::remove(folder / "lang_db.dat");
    std::filesystem::remove(folder / "people_db.dat");
    fuzz::check(fuzz::write_file((folder / name).string(), data + 1, size - 1), "the file is written");

    DATABASE database;
    fuzz::fill_people_world(database);
    database.set_database_size(database_size);
    const FOLDER database_folder(FOLDER::database_folder);
    if (language_file) {
        if (database.load_language_index(database_folder)) {
            // Each language the index places is chosen: its section is read into the records.
            const DATABASE_TABLE *languages = database.get_table(table_ids::languages);
            for (int32_t i = 0; i < languages->get_count(); ++i) {
                LANGUAGE *language = dynamic_cast<LANGUAGE *>(languages->get_record(i));
                if (!language || language->text_offset == -1)
                    continue;
                LANGUAGE *before = database.get_current_language();
                const bool chosen = database.set_language(language, &database_folder);
                fuzz::check(database.get_current_language() == (chosen ? language : before),
                            "a language becomes current only with its section read");
            }
        }
        return 0;
    }
    if (database.load_people(database_folder, select)) {
        check_taken(database);
    } else {
        for (const int32_t table_id : person_tables)
            fuzz::check(database.get_table(table_id)->get_count() == 0, "a refused file leaves its tables empty");
    }
    check_no_marks(database);
    return 0;
}
