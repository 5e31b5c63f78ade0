// What the game adds to the world once it is loaded, the language of the world's texts and
// a few services of the whole database.
#include "database/database.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "foundation/del_array.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char *language_file_name = "lang_db";
constexpr const char *database_file_type = ".dat";

// The sorted elements are themselves pointers, so each argument points to a REGION pointer. Both
// must be non-null, which get_regions() ensures for the entries it adds.
int compare_region_names(const void *a, const void *b)
{
    const REGION *first = *static_cast<REGION *const *>(a);
    const REGION *second = *static_cast<REGION *const *>(b);
    return first->name.compare(second->name);
}

// The unique id of the table's last record; none for an empty table.
bool last_unique_id(const DATABASE_TABLE &table, int32_t &unique_id)
{
    // Walks back from the end because slots may be empty: with ids 5 and 9 followed by an empty
    // slot, the answer is 9.
    for (int32_t i = table.get_count() - 1; i >= 0; --i)
        if (const DATABASE_RECORD *record = table.get_record(i)) {
            unique_id = record->get_unique_id();
            return true;
        }
    return false;
}

bool by_unique_id(const ACTUAL_COMP *a, const ACTUAL_COMP *b)
{
    return a->get_unique_id() < b->get_unique_id();
}

// The running competitions in unique-id order, one for each id.
class RUNNING_COMPS
{
public:
    // The list must arrive sorted by unique id and without repeats, since find() searches it in
    // halves.
    explicit RUNNING_COMPS(std::vector<ACTUAL_COMP *> sorted) : comps(std::move(sorted)) {}

    ACTUAL_COMP *find(int32_t unique_id) const
    {
        // Gives the first competition whose id is not below the one sought. With ids 10, 20 and
        // 30, a search for 15 lands on 20, so the id has to be compared again before it counts as
        // found.
        const auto found = std::lower_bound(comps.begin(), comps.end(), unique_id,
                                            [](const ACTUAL_COMP *c, int32_t id) { return c->get_unique_id() < id; });
        return found != comps.end() && (*found)->get_unique_id() == unique_id ? *found : nullptr;
    }
    // The running competition that stands for the record, else the record.
    COMP *instead_of(COMP *comp) const
    {
        // Null stays null, and a competition with no running counterpart comes back unchanged, so
        // callers can pass any pointer through without testing it.
        ACTUAL_COMP *running = comp ? find(comp->get_unique_id()) : nullptr;
        return running ? running : comp;
    }

private:
    std::vector<ACTUAL_COMP *> comps;
};

void report_running_comp(const char *reason, int32_t unique_id)
{
    RAW_STRING text;
    text.format("DATABASE::register_running_comps() - %s %d.", reason, unique_id);
    report_error_string(true, text, 0);
}

} // namespace

// Files a record at the end of a table with an id above the last one there. An id that is already
// higher is kept; otherwise the record takes one from next_unique_id, the counter shared by all
// tables. With a last id of 500 and the counter at 300, a record with id -1 gets 501 and the
// counter moves to 502. On false the record is still the caller's, and the methods below delete
// those they made themselves.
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
        // The ids end at the top of 32 bits: once a table's last record holds it, a new
        // record has nowhere to go that keeps the order.
        if (has_last && last == INT32_MAX) {
            report_error(true, "DATABASE::append_record() - No unique id is left for a new record.", 0);
            return false;
        }
        // The counter may lag behind a table whose records came with their own ids, so it is moved
        // past the last one before it is used.
        if (has_last && next_unique_id <= last)
            next_unique_id = last + 1;
        record->set_unique_id(next_unique_id);
    }
    // Keeps the counter above ids that records bring along: a kept id of 700 moves it to 701. The
    // top value is left out because adding one to it would overflow.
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

// Files a human manager with names, staff data and person data, then gives him the job if a
// container is passed. It returns false only when the manager or the persons table is missing, or
// the manager cannot be filed. Later steps do not change the result.
bool DATABASE::add_human_manager(HUMAN_NON_PLAYER *manager, TEAM_CONTAINER *container)
{
    DATABASE_TABLE *persons = get_table(table_ids::persons);
    if (!manager || !persons)
        return false;
    // A record a table already holds (the registry files its new humans itself, and a
    // name may be one of the world's) would be owned, and deleted, twice.
    const auto held_by = [](const DATABASE_TABLE *table, const DATABASE_RECORD *record) {
        // The index alone proves nothing, as it may refer to another table, so the slot must hold
        // this very record. A negative index is ruled out before the table is asked.
        return table && record->get_index() >= 0 && table->get_record(record->get_index()) == record;
    };
    if (!held_by(persons, manager) && !add_person(manager))
        return false;
    const struct
    {
        int32_t table_id;
        PERSON_NAME *name;
    } names[] = {{table_ids::first_names, manager->get_first_name(nullptr)},
                 {table_ids::second_names, manager->get_second_name(nullptr)}};
    // A missing name is skipped, and one already in its table is left there, so a name shared with
    // other persons is not filed again.
    for (const auto &entry : names)
        if (entry.name && !held_by(get_table(entry.table_id), entry.name))
            append_record(entry.table_id, entry.name);

    // Each record takes the next id of the counter, so the staff data's comes first.
    NON_PLAYING_DATA *staff_data = new NON_PLAYING_DATA;
    staff_data->set_all_attributes_to_ten();
    if (append_record(table_ids::non_playing_data, staff_data)) {
        manager->set_staff_data(staff_data);
    } else {
        // The table did not take the record, so it is freed here and the manager is not pointed at
        // it.
        delete staff_data;
    }
    PERSON_DATA *person_data = new PERSON_DATA;
    // Attributes are numbered from 1, and the last number is attribute_count itself.
    for (int32_t number = 1; number <= PERSON_DATA::attribute_count; ++number)
        person_data->set_attribute(number, 10);
    if (append_record(table_ids::person_data, person_data)) {
        manager->set_person_data(person_data);
    } else {
        delete person_data;
    }
    manager->set_club_team_date(QV_SHORT_DATE(current_date));

    if (container) {
        // The sitting manager leaves the job before the new one is added, so that the two do not
        // hold it together.
        if (PERSON *previous = container->get_manager())
            container->remove_person(previous, job_codes::manager, nullptr, true);
        container->add_person(manager, job_codes::manager, nullptr, nullptr, 255);
    }
    return true;
}

// Puts a person into an existing slot. The displaced person is not deleted but moves to
// removed_persons with id -1. Unlike append_record(), this neither assigns an id nor compares it
// with the neighbouring records, so the caller must bring one that keeps the table's order.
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
    // False leaves the old record alive, as removed_persons now holds it; register_running_comps()
    // passes true to have the replaced record deleted.
    persons->set_record(person, index, false);
}

// Turns the ids into records and files the change. An id that finds no record of the right type
// gives a null link, and the change is filed all the same.
bool DATABASE::add_stadium_change(int32_t team_id, int32_t first_stadium_id, int32_t second_stadium_id,
                                  const QV_SHORT_DATE &first_date, const QV_SHORT_DATE &second_date,
                                  int32_t value, uint8_t byte_value, int32_t third_stadium_id)
{
    const DATABASE_TABLE *stadiums = get_table(table_ids::stadiums);
    STADIUM_CHANGE *change = new STADIUM_CHANGE;
    change->team.set(dynamic_cast<TEAM_BASE *>(get_table(table_ids::teams)->find_by_id(team_id)));
    change->old_stadium.set(dynamic_cast<STADIUM *>(stadiums->find_by_id(first_stadium_id)));
    change->new_stadium.set(dynamic_cast<STADIUM *>(stadiums->find_by_id(second_stadium_id)));
    change->temporary_stadium.set(dynamic_cast<STADIUM *>(stadiums->find_by_id(third_stadium_id)));
    change->start_date = first_date;
    change->end_date = second_date;
    change->new_capacity = value;
    change->change_kind = byte_value;
    if (append_record(table_ids::stadium_changes, change))
        return true;
    // Refused by the table, the change has no other holder and is freed here.
    delete change;
    return false;
}

void DATABASE::add_club_link(int32_t first_club_id, int32_t second_club_id, uint8_t kind)
{
    const DATABASE_TABLE *clubs = get_table(table_ids::clubs);
    CLUB *first = dynamic_cast<CLUB *>(clubs->find_by_id(first_club_id));
    CLUB *second = dynamic_cast<CLUB *>(clubs->find_by_id(second_club_id));
    // Both clubs must exist before either link is made, so a link never stands on one side only.
    if (!first || !second)
        return;
    CLUB_LINK *to_second = new CLUB_LINK;
    to_second->club = second;
    // The first value tells the two sides apart: 0 in the first club's link, 1 in the second's.
    // The kind is the same in both.
    to_second->values[0] = 0;
    to_second->values[1] = kind;
    first->add_club_link(to_second);
    CLUB_LINK *to_first = new CLUB_LINK;
    to_first->club = first;
    to_first->values[0] = 1;
    to_first->values[1] = kind;
    second->add_club_link(to_first);
}

// Creates the club that stands for a competition's league body and ties the two together. If the
// competition is not found, the club is still filed, without competition or nation. The id passed
// in is kept only if it is above the last club's; otherwise append_record() replaces it.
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
        // The competition was pointed at the club before filing, so that pointer is cleared before
        // the club is deleted.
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
    // Any other id, known or not, gets the first names, so the choice itself never fails.
    default:
        return get_table(table_ids::first_names);
    }
}

void DATABASE::get_regions(ARRAY<REGION *, int8_t> &list) const
{
    // Only an empty list is filled; one that already has entries keeps them and is merely sorted.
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
    // An offset of -1 marks a language without a text section to read.
    if (!language || language->text_offset == -1)
        return false;
    FILE_STREAM file;
    // Without a folder the file is looked for in the game's database folder.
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
        // The first language of that name decides: if its texts cannot be read, false is returned
        // and no later entry is tried.
        if (language && language->name.equals(name))
            return set_language(language, folder);
    }
    return false;
}

void DATABASE::reset_division_minimum_counts()
{
    // Pointers to the old set are dead from here on, so callers must fetch it again after a reset.
    delete division_min_counts;
    // The leagues' minimums are set by their rule groups; a new set starts with the counts.
    division_min_counts = new DIVISION_MIN_COUNTS;
    division_min_counts->count_division_teams(*this);
}

void DATABASE::clear_starting_loans()
{
    get_table(table_ids::starting_loans)->clear();
}

void DATABASE::clear_starting_club_debts()
{
    get_table(table_ids::starting_club_debts)->clear();
}

// Replaces the world's plain competition records with the running ones of the same unique id. It
// gathers the non-null entries, sorts them, drops repeated ids, redirects pointers if asked, and
// then swaps the records in the table. The redirecting comes before the swap because instead_of()
// reads the id of the old record, which the swap deletes.
void DATABASE::register_running_comps(ARRAY<ACTUAL_COMP *, int32_t> &list, bool redirect)
{
    std::vector<ACTUAL_COMP *> given;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (ACTUAL_COMP *comp = list.get(i))
            given.push_back(comp);
    // Stable, so of two with one id the earlier in the list is the one taken.
    std::vector<ACTUAL_COMP *> sorted = given;
    std::stable_sort(sorted.begin(), sorted.end(), by_unique_id);
    if (redirect && list.get_count() >= 2) {
        // Writes the sorted order back into the caller's list, with empty entries moved to the
        // end: ids 30, none, 10 become 10, 30, none. Without redirect the list keeps its order.
        for (int32_t i = 0; i < list.get_count(); ++i)
            list.set(i < int32_t(sorted.size()) ? sorted[i] : nullptr, i, false);
        given = sorted;
    }
    // The table owns what it takes: a second competition of one id would delete the first
    // while its rule group still plays it.
    std::vector<ACTUAL_COMP *> taken;
    for (ACTUAL_COMP *comp : sorted) {
        // After sorting, equal ids are neighbours, so comparing with the last one taken is enough.
        // Of ids 10, 10 and 20, the first 10 and the 20 are taken.
        if (!taken.empty() && taken.back()->get_unique_id() == comp->get_unique_id()) {
            report_running_comp("A second running competition has the unique id", comp->get_unique_id());
            continue;
        }
        taken.push_back(comp);
    }
    const RUNNING_COMPS running(taken);

    if (redirect) {
        // Every club, not only the league bodies: no pointer may outlive the record it
        // names, which the table deletes below.
        const DATABASE_TABLE *clubs = get_table(table_ids::clubs);
        for (int32_t i = 0; i < clubs->get_count(); ++i)
            if (CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
                club->set_league_comp(running.instead_of(club->get_league_comp()));
        const DATABASE_TABLE *teams = get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            TEAM *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team)
                continue;
            team->set_division(running.instead_of(team->get_division()));
            team->set_last_division(running.instead_of(team->get_last_division()));
            team->set_extra_comp(running.instead_of(team->get_extra_comp()));
            team->set_continental_cup(running.instead_of(team->get_continental_cup()));
            // The setter takes the stage along with the competition, so the present stage is
            // handed back unchanged.
            team->set_continental_cup_place(running.instead_of(team->get_continental_place()),
                                            team->get_continental_place_stage());
        }
        const DATABASE_TABLE *histories = get_table(table_ids::competition_histories);
        for (int32_t i = 0; i < histories->get_count(); ++i)
            if (COMP_HISTORY *history = dynamic_cast<COMP_HISTORY *>(histories->get_record(i)))
                history->comp = running.instead_of(history->comp);
        const DATABASE_TABLE *awards = get_table(table_ids::awards);
        for (int32_t i = 0; i < awards->get_count(); ++i)
            if (AWARD *award = dynamic_cast<AWARD *>(awards->get_record(i)))
                award->comp = running.instead_of(award->comp);
    }

    DATABASE_TABLE *comps = get_table(table_ids::competitions);
    for (ACTUAL_COMP *comp : given) {
        // The list still contains the repeats dropped above. For a repeat, find() returns the one
        // taken instead, so the repeat is passed over and the table never gets it.
        if (running.find(comp->get_unique_id()) != comp)
            continue;
        COMP *plain = dynamic_cast<COMP *>(comps->find_by_id(comp->get_unique_id()));
        if (!plain) {
            report_running_comp("The world has no competition for the running one of the unique id",
                                comp->get_unique_id());
            continue;
        }
        // The plain record's data must be copied first, because set_record() with true deletes
        // that record. The running competition takes over the same index and id, so the table
        // stays in order for the next find_by_id().
        comp->copy_from(*plain);
        comps->set_record(comp, plain->get_index(), true);
    }
}
