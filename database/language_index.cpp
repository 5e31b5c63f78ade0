// The language file's index, which tells each language where its texts begin, and the
// world builder's writer of the file.
#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <cstdint>
#include <vector>

namespace {

constexpr const char *language_file_names[] = {"lang_db", "language_database"};
constexpr const char *database_file_type = ".dat";
// A section holds the texts of cities, clubs, continents, injuries, nations, awards,
// stadiums, stage names, competitions, regions, player types and media sources.
constexpr int32_t section_list_count = 12;
constexpr int32_t cities_list = 0;
constexpr int32_t clubs_list = 1;
constexpr int32_t continents_list = 2;
constexpr int32_t nations_list = 4;
constexpr int32_t awards_list = 5;
constexpr int32_t stadiums_list = 6;
constexpr int32_t comps_list = 8;
constexpr int32_t regions_list = 9;

// A list of the section: its count, then each record's entry as the writer puts it. The
// names of cities, clubs, continents, nations (the codes by which the rule groups find
// them among them), awards, stadiums, competitions and regions are written; every other
// list is written empty.
template <class RECORD, class WRITE>
bool write_language_list(const DATABASE_TABLE *table, FILE_STREAM &file, WRITE write)
{
    std::vector<const RECORD *> records;
    for (int32_t i = 0; table && i < table->get_count(); ++i)
        if (const RECORD *record = dynamic_cast<const RECORD *>(table->get_record(i)))
            records.push_back(record);
    if (!file.write_long(static_cast<int32_t>(records.size())))
        return false;
    for (const RECORD *record : records)
        if (!write(*record))
            return false;
    return true;
}

} // namespace

bool DATABASE::load_language_index(const FOLDER &folder)
{
    (void)folder;
    const FOLDER database_folder(FOLDER::database_folder);
    FILE_STREAM file;
    bool opened = false;
    for (const char *name : language_file_names)
        if (!opened)
            opened = file.open(database_folder, FILE_NAME(name), FILE_TYPE(database_file_type),
                               FILE_STREAM::read_binary, 0, 0);
    if (!opened)
        return false;
    int8_t count = 0;
    if (!file.read_char(count)) {
        file.close();
        return false;
    }
    const DATABASE_TABLE *languages = get_table(table_ids::languages);
    for (int32_t entry = 0; entry < count; ++entry) {
        int32_t unique_id = 0;
        int32_t offset = 0;
        if (!file.read_long(unique_id) || !file.read_long(offset)) {
            file.close();
            return false;
        }
        if (LANGUAGE *language = dynamic_cast<LANGUAGE *>(languages->find_by_id(unique_id)))
            language->text_offset = offset;
    }
    file.close();
    return true;
}

bool DATABASE::save_language_file(const FOLDER &folder)
{
    const DATABASE_TABLE *languages = get_table(table_ids::languages);
    std::vector<const LANGUAGE *> listed;
    for (int32_t i = 0; i < languages->get_count(); ++i)
        if (const LANGUAGE *language = dynamic_cast<const LANGUAGE *>(languages->get_record(i)))
            listed.push_back(language);
    // The index counts its entries in a signed byte.
    if (listed.size() > INT8_MAX)
        return false;
    const int8_t count = static_cast<int8_t>(listed.size());
    // The file carries the version of its entries' layout: a world this game made itself
    // writes the newest, which is what a reader takes from the file.
    const int16_t layout_version = get_layout_version();
    FILE_STREAM file;
    if (!file.open_replacing(folder, FILE_NAME(language_file_names[0]), FILE_TYPE(database_file_type),
                             FILE_STREAM::write_binary, layout_version, 0))
        return false;
    // The index goes first, but the offsets are known only once the sections before each
    // have been written: the entries are written again at the end.
    bool saved = file.write_char(static_cast<uint8_t>(count));
    std::vector<int32_t> offsets(listed.size(), -1);
    for (size_t i = 0; i < listed.size() && saved; ++i)
        saved = file.write_long(listed[i]->get_unique_id()) && file.write_long(-1);
    const auto entry = [&file](const auto &record) { return record.write_language_entry(file); };
    const auto club_entry = [&file, layout_version](const CLUB &club) {
        return club.write_language_entry(file, layout_version);
    };
    const auto city_entry = [&file, layout_version](const CITY &city) {
        return city.write_language_entry(file, layout_version);
    };
    for (size_t i = 0; i < listed.size() && saved; ++i) {
        offsets[i] = file.tell();
        for (int32_t list = 0; list < section_list_count && saved; ++list) {
            if (list == cities_list)
                saved = write_language_list<CITY>(get_table(table_ids::cities), file, city_entry);
            else if (list == clubs_list)
                saved = write_language_list<CLUB>(get_table(table_ids::clubs), file, club_entry);
            else if (list == continents_list)
                saved = write_language_list<CONTINENT>(get_table(table_ids::continents), file, entry);
            else if (list == nations_list)
                saved = write_language_list<NATION>(get_table(table_ids::nations), file, entry);
            else if (list == awards_list)
                saved = write_language_list<AWARD>(get_table(table_ids::awards), file, entry);
            else if (list == stadiums_list)
                saved = write_language_list<STADIUM>(get_table(table_ids::stadiums), file, entry);
            else if (list == comps_list)
                saved = write_language_list<COMP>(get_table(table_ids::competitions), file, entry);
            else if (list == regions_list)
                saved = write_language_list<REGION>(get_table(table_ids::regions), file, entry);
            else
                saved = file.write_long(0);
        }
    }
    if (saved && !listed.empty()) {
        file.seek(1);
        for (size_t i = 0; i < listed.size() && saved; ++i)
            saved = file.write_long(listed[i]->get_unique_id()) && file.write_long(offsets[i]);
    }
    return saved && file.close();
}
