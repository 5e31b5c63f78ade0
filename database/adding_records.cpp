// What the game adds to the world once it is loaded, the language of the world's texts and
// a few services of the whole database.
#include "database/database.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/del_array.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"

namespace {

constexpr const char *language_file_name = "lang_db";
constexpr const char *database_file_type = ".dat";

int compare_region_names(const void *a, const void *b)
{
    const REGION *first = *static_cast<REGION *const *>(a);
    const REGION *second = *static_cast<REGION *const *>(b);
    return first->name.compare(second->name);
}

// The unique id of the table's last record; none for an empty table.
bool last_unique_id(const DATABASE_TABLE &table, int32_t &unique_id)
{
    for (int32_t i = table.get_count() - 1; i >= 0; --i)
        if (const DATABASE_RECORD *record = table.get_record(i)) {
            unique_id = record->get_unique_id();
            return true;
        }
    return false;
}

} // namespace

bool DATABASE::append_record(int32_t table_id, DATABASE_RECORD *record)
{
    DATABASE_TABLE *table = get_table(table_id);
    if (!table || !record)
        return false;
    // Look-ups by unique id search the table in halves, so a record appended out of
    // order would hide others.
    int32_t last = -1;
    const bool has_last = last_unique_id(*table, last);
    if (record->get_unique_id() < 0 || (has_last && record->get_unique_id() <= last)) {
        if (has_last && next_unique_id <= last)
            next_unique_id = last + 1;
        record->set_unique_id(next_unique_id);
    }
    if (record->get_unique_id() != INT32_MAX && next_unique_id <= record->get_unique_id())
        next_unique_id = record->get_unique_id() + 1;
    return table->add_record(record);
}

bool DATABASE::add_person(PERSON *person)
{
    return append_record(table_ids::persons, person);
}

bool DATABASE::add_comp_history(COMP_HISTORY *record)
{
    return append_record(table_ids::competition_histories, record);
}

void DATABASE::replace_person(PERSON *person, int32_t index)
{
    DATABASE_TABLE *persons = get_table(table_ids::persons);
    PERSON *old = dynamic_cast<PERSON *>(persons->get_record(index));
    // The same person kept twice would be deleted twice.
    if (old == person)
        return;
    if (old) {
        old->set_unique_id(-1);
        removed_persons->add(old);
    }
    persons->set_record(person, index, false);
}

bool DATABASE::add_stadium_change(int32_t team_id, int32_t first_stadium_id, int32_t second_stadium_id,
                                  const QV_SHORT_DATE &first_date, const QV_SHORT_DATE &second_date,
                                  int32_t value, uint8_t byte_value, int32_t third_stadium_id)
{
    const DATABASE_TABLE *stadiums = get_table(table_ids::stadiums);
    STADIUM_CHANGE *change = new STADIUM_CHANGE;
    change->team = dynamic_cast<TEAM_BASE *>(get_table(table_ids::teams)->find_by_id(team_id));
    change->first_stadium = dynamic_cast<STADIUM *>(stadiums->find_by_id(first_stadium_id));
    change->second_stadium = dynamic_cast<STADIUM *>(stadiums->find_by_id(second_stadium_id));
    change->third_stadium = dynamic_cast<STADIUM *>(stadiums->find_by_id(third_stadium_id));
    change->first_date = first_date;
    change->second_date = second_date;
    change->value = value;
    change->flag = byte_value;
    if (append_record(table_ids::stadium_changes, change))
        return true;
    delete change;
    return false;
}

void DATABASE::add_club_link(int32_t first_club_id, int32_t second_club_id, uint8_t kind)
{
    const DATABASE_TABLE *clubs = get_table(table_ids::clubs);
    CLUB *first = dynamic_cast<CLUB *>(clubs->find_by_id(first_club_id));
    CLUB *second = dynamic_cast<CLUB *>(clubs->find_by_id(second_club_id));
    if (!first || !second)
        return;
    CLUB_LINK *to_second = new CLUB_LINK;
    to_second->club = second;
    to_second->values[0] = 0;
    to_second->values[1] = kind;
    first->add_club_link(to_second);
    CLUB_LINK *to_first = new CLUB_LINK;
    to_first->club = first;
    to_first->values[0] = 1;
    to_first->values[1] = kind;
    second->add_club_link(to_first);
}

void DATABASE::add_league_body_club(int32_t comp_id, int32_t unique_id)
{
    LEAGUE_BODY_CLUB *club = new LEAGUE_BODY_CLUB;
    club->set_unique_id(unique_id);
    COMP *comp = dynamic_cast<COMP *>(get_table(table_ids::competitions)->find_by_id(comp_id));
    if (comp) {
        club->set_league_comp(comp);
        comp->set_league_body_club(club);
        club->set_nation(comp->get_nation());
    }
    if (!append_record(table_ids::clubs, club)) {
        if (comp)
            comp->set_league_body_club(nullptr);
        delete club;
    }
}

DATABASE_TABLE *DATABASE::get_name_table(int32_t table_id) const
{
    switch (table_id) {
    case table_ids::second_names:
        return get_table(table_ids::second_names);
    case table_ids::common_names:
        return get_table(table_ids::common_names);
    default:
        return get_table(table_ids::first_names);
    }
}

void DATABASE::get_regions(ARRAY<REGION *, int8_t> &list) const
{
    if (list.get_count() == 0) {
        const DATABASE_TABLE *regions = get_table(table_ids::regions);
        // Empty slots are left out: the sort reads every entry's name. The list's
        // signed byte index counts no further than 127.
        for (int32_t i = 0; i < regions->get_count() && list.get_count() < INT8_MAX; ++i)
            if (REGION *region = dynamic_cast<REGION *>(regions->get_record(i)))
                list.add(region);
    }
    if (list.get_count() >= 2)
        list.sort(compare_region_names);
}

bool DATABASE::set_language(LANGUAGE *language, const FOLDER *folder)
{
    if (!language || language->text_offset == -1)
        return false;
    FILE_STREAM file;
    if (!file.open(folder ? *folder : FOLDER(FOLDER::database_folder), FILE_NAME(language_file_name),
                   FILE_TYPE(database_file_type), FILE_STREAM::read_binary, 0, 0))
        return false;
    file.seek(language->text_offset);
    // The language becomes current only with its texts in the records.
    const bool read = file.tell() == language->text_offset && read_language_section(*this, file, *language);
    file.close();
    if (read)
        current_language.set(language);
    return read;
}

bool DATABASE::set_language(const RAW_STRING &name, const FOLDER *folder)
{
    const DATABASE_TABLE *languages = get_table(table_ids::languages);
    for (int32_t i = 0; i < languages->get_count(); ++i) {
        LANGUAGE *language = dynamic_cast<LANGUAGE *>(languages->get_record(i));
        if (language && language->name.equals(name))
            return set_language(language, folder);
    }
    return false;
}

void DATABASE::reset_division_minimum_counts()
{
    delete division_min_counts;
    // The leagues' minimums are set by their rule groups; a new set starts empty.
    division_min_counts = new DIVISION_MIN_COUNTS;
}

void DATABASE::clear_starting_loans()
{
    get_table(table_ids::starting_loans)->clear();
}

void DATABASE::clear_starting_club_debts()
{
    get_table(table_ids::starting_club_debts)->clear();
}
