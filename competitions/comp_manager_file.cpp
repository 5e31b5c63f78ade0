// The competition manager in a saved game: its own file "comp_man" (".dat") and the order
// in which it hands the save and the load to the calendar and its member managers; and
// the competition history, whose older seasons lie in the history file pair of the
// game's temporary folder, one chain per competition.
#include "competitions/comp_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_hosts.h"
#include "competitions/comp_records.h"
#include "competitions/friendly_manager.h"
#include "competitions/match_stats_manager.h"
#include "competitions/national_teams.h"
#include "competitions/player_stats_manager.h"
#include "competitions/reserves.h"
#include "competitions/squad_manager.h"
#include "competitions/stadium_manager.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/awards/history_file_desc.h"

#include <vector>

namespace {

constexpr int16_t comp_man_version = 1;

DATA_STREAM_CLIENT *make_history_record()
{
    return new COMP_HISTORY;
}

// Whether the template belongs to the same round of the same competition.
bool same_round(const MAJOR_FIXTURE_DATE &a, const MAJOR_FIXTURE_DATE &b)
{
    return a.comp == b.comp && a.round_id == b.round_id && a.match_index == b.match_index;
}

} // namespace

bool COMP_MANAGER::save(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("comp_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, comp_man_version,
                   0)) {
        report_error(true, "COMP_MANAGER::save() - cannot open save file", 0);
        return false;
    }
    if (!write_file(file)) {
        file.close();
        return false;
    }
    if (!file.close())
        return false;
    // The discipline keeps nothing in a file.
    return FIXTURE_MANAGER::save(folder) && match_stats_manager->save(folder) && player_stats_manager->save(folder) &&
           comp_hosts->save(folder) && reserves->save(folder) && stadium_manager->save(folder) &&
           squad_manager->save(folder) && national_teams->save(folder) && friendly_manager->save(folder);
}

bool COMP_MANAGER::write_file(DATA_STREAM &stream) const
{
    if (!reference_date.pack(stream) || !stream.write_unsigned_short(reference_year) ||
        !stream.write_short(templates.get_count()))
        return false;
    for (int32_t i = 0; i < templates.get_count(); ++i) {
        const MAJOR_FIXTURE_DATE *entry = templates.get(i);
        const int32_t comp_index = entry->comp && entry->comp->get_index() >= 0 ? entry->comp->get_index() : -1;
        if (!stream.write_short(entry->first_year) || !stream.write_char(entry->cycle) ||
            !stream.write_short(entry->day_offset) || !stream.write_short(entry->time) ||
            !stream.write_short(static_cast<int16_t>(comp_index)) || !stream.write_long(entry->round_id) ||
            !stream.write_long(entry->match_index) || !stream.write_char(entry->kind))
            return false;
    }
    return true;
}

bool COMP_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    const bool opened =
        file.open(folder, FILE_NAME("comp_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, comp_man_version, 0);
    // A file cut short would leave templates made up of whatever came after it.
    if (!opened || !read_file(file)) {
        file.close();
        report_error(true, "COMP_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    file.close();
    restore_level_bounds();
    const DATABASE *database = get_database();
    build_major_date_calendar(database ? database->get_current_date().get_year() : reference_year);
    // Each member reads only its own files, so this order need not be the save's. The
    // discipline keeps nothing in a file.
    return reserves->load(folder) && friendly_manager->load(folder) && FIXTURE_MANAGER::load(folder) &&
           match_stats_manager->load(folder) && player_stats_manager->load(folder) && comp_hosts->load(folder) &&
           stadium_manager->load(folder) && squad_manager->load(folder) && national_teams->load(folder);
}

bool COMP_MANAGER::read_file(DATA_STREAM &stream)
{
    QV_SHORT_DATE date;
    uint16_t year = 0;
    int16_t count = 0;
    if (!date.unpack(stream) || !stream.read_short(year) || !stream.read_short(count) || count < 0)
        return false;
    reference_date = date;
    reference_year = year;
    templates.clear(true, true);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new MAJOR_FIXTURE_DATE;
        int16_t comp_index = -1;
        if (!stream.read_short(entry->first_year) || !stream.read_char(entry->cycle) ||
            !stream.read_short(entry->day_offset) || !stream.read_short(entry->time) ||
            !stream.read_short(comp_index) || !stream.read_long(entry->round_id) ||
            !stream.read_long(entry->match_index) || !stream.read_char(entry->kind)) {
            delete entry;
            return false;
        }
        if (comps && comp_index >= 0 && comp_index < comps->get_count())
            entry->comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(comp_index));
        if (templates.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    return true;
}

void COMP_MANAGER::restore_level_bounds()
{
    // The competitions register their templates with the current competition manager;
    // any other would take this one's scratch templates.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    if (!comps || templates.get_count() == 0 || get_comp_manager() != this)
        return;
    const QV_SHORT_DATE kept_date = reference_date;
    const uint16_t kept_year = reference_year;
    std::vector<MAJOR_FIXTURE_DATE *> loaded;
    for (int32_t i = 0; i < templates.get_count(); ++i)
        loaded.push_back(templates.get(i));
    templates.clear(false, false);
    for (int32_t i = 0; i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        if (comp && comp->is_active(true))
            comp->add_round_dates();
    }
    // Of several templates of one round each takes the bounds of the next made for it.
    std::vector<bool> taken(static_cast<size_t>(templates.get_count()), false);
    for (MAJOR_FIXTURE_DATE *entry : loaded) {
        for (int32_t j = 0; j < templates.get_count(); ++j) {
            const MAJOR_FIXTURE_DATE *made = templates.get(j);
            if (taken[j] || !same_round(*entry, *made))
                continue;
            taken[j] = true;
            entry->min_level = made->min_level;
            entry->max_level = made->max_level;
            break;
        }
    }
    templates.clear(true, false);
    for (MAJOR_FIXTURE_DATE *entry : loaded)
        if (templates.add(entry) < 0)
            delete entry;
    reference_date = kept_date;
    reference_year = kept_year;
}

namespace {

// The chain entry of a competition in the index file, opened for update: an index that
// the file does not hold counts as none, and a competition without one gets a new entry at
// the end. The caller writes the entry back at the position.
bool open_history_entry(const HISTORY_FILE_DESC &files, FILE_STREAM &index, int32_t &history_index,
                        FILE_LLIST_OFFSETS &entry, int32_t &position)
{
    if (!index.open(files.get_folder(), files.get_index_name(), files.get_type(), FILE_STREAM::update_binary,
                    HISTORY_FILE_DESC::file_version, 0))
        return false;
    const int32_t length = index.get_length();
    if (length < 0)
        return false;
    const int32_t entries = length / HISTORY_FILE_DESC::slot_size;
    if (history_index < 0 || history_index >= entries) {
        position = entries * HISTORY_FILE_DESC::slot_size;
        entry.first = entry.last = -1;
        index.seek(position);
        if (!entry.pack(index))
            return false;
        history_index = entries;
        return true;
    }
    position = history_index * HISTORY_FILE_DESC::slot_size;
    index.seek(position);
    return entry.unpack(index);
}

void close_history_entry(FILE_STREAM &index, const FILE_LLIST_OFFSETS &entry, int32_t position)
{
    index.seek(position);
    if (entry.pack(index))
        index.close();
}

} // namespace

void COMP_MANAGER::append_comp_history_record(int32_t &history_index, const COMP_HISTORY &record,
                                              FILE_LLIST_OFFSETS *offsets) const
{
    if (offsets) {
        history_file->append_record(history_index, record, offsets);
        return;
    }
    FILE_STREAM index;
    FILE_LLIST_OFFSETS entry;
    int32_t position = 0;
    if (!open_history_entry(*history_file, index, history_index, entry, position))
        return;
    history_file->append_record(history_index, record, &entry);
    close_history_entry(index, entry, position);
}

void COMP_MANAGER::append_comp_history_records(int32_t &history_index,
                                               const ARRAY<COMP_HISTORY *, int32_t> &records) const
{
    FILE_STREAM index;
    FILE_LLIST_OFFSETS entry;
    int32_t position = 0;
    if (!open_history_entry(*history_file, index, history_index, entry, position))
        return;
    for (int32_t i = 0; i < records.get_count(); ++i)
        if (const COMP_HISTORY *record = records.get(i))
            history_file->append_record(history_index, *record, &entry);
    close_history_entry(index, entry, position);
}

void COMP_MANAGER::add_comp_history(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up,
                                    TEAM_BASE *third, TEAM_BASE *host_team)
{
    if (!comp)
        return;
    COMP_HISTORY *current = comp->get_history();
    if (current) {
        // The record moves into the chain and is used again for the new season.
        int32_t history_index = comp->get_history_index();
        append_comp_history_record(history_index, *current, nullptr);
        comp->set_history_index(history_index);
    } else {
        DATABASE *database = get_database();
        current = new COMP_HISTORY;
        if (!database || !database->add_comp_history(current)) {
            delete current;
            return;
        }
        comp->set_history(current);
    }
    current->comp = comp;
    current->year = year;
    current->teams[COMP_HISTORY::winner] = winner;
    current->teams[COMP_HISTORY::runner_up] = runner_up;
    current->teams[COMP_HISTORY::third] = third;
    current->teams[COMP_HISTORY::host_team] = host_team;
}

COMP_HISTORY_LIST *COMP_MANAGER::read_comp_history(const COMP *comp) const
{
    if (!comp)
        return nullptr;
    auto *list = new COMP_HISTORY_LIST;
    const int32_t history_index = comp->get_history_index();
    bool held = false;
    if (history_index >= 0) {
        // An index the file does not hold is no chain; the file is not damaged for it.
        FILE_STREAM index;
        held = index.open(history_file->get_folder(), history_file->get_index_name(), history_file->get_type(),
                          FILE_STREAM::read_binary, HISTORY_FILE_DESC::file_version, 0) &&
               history_index < index.get_length() / HISTORY_FILE_DESC::slot_size;
    }
    if (held) {
        HISTORY_RECORD_LIST *chain = history_file->read_chain(history_index, make_history_record);
        for (int32_t i = 0; i < chain->get_count(); ++i) {
            auto *record = dynamic_cast<COMP_HISTORY *>(chain->get(i));
            if (record && list->add(record) >= 0)
                chain->set(nullptr, i, false);
        }
        delete chain;
    }
    if (const COMP_HISTORY *current = comp->get_history()) {
        auto *copy = new COMP_HISTORY;
        copy->comp = current->comp;
        copy->year = current->year;
        for (int32_t t = 0; t < COMP_HISTORY::team_count; ++t)
            copy->teams[t] = current->teams[t];
        if (list->add(copy) < 0)
            delete copy;
    }
    if (list->get_count() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}

void COMP_MANAGER::archive_comp_histories()
{
    DATABASE *database = get_database();
    DATABASE_TABLE *table = database ? database->get_table(table_ids::competition_histories) : nullptr;
    if (!table)
        return;
    // The sort wants a table without empty slots.
    table->compact();
    const auto record_at = [table](int32_t i) { return dynamic_cast<COMP_HISTORY *>(table->get_record(i)); };

    // The latest season is current; of two of one year the later in the table.
    for (int32_t i = 0; i < table->get_count(); ++i) {
        COMP_HISTORY *record = record_at(i);
        if (!record || !record->comp)
            continue;
        const COMP_HISTORY *current = record->comp->get_history();
        if (!current || current->year <= record->year)
            record->comp->set_history(record);
    }
    table->sort(COMP_HISTORY::compare_comp_history, true);

    // Each competition's records are together now, oldest first: all but the current one
    // go into its chain.
    std::vector<bool> remove(static_cast<size_t>(table->get_count()), false);
    STEP_ARRAY<COMP_HISTORY *, int32_t, 20> gathered;
    COMP *gathering = nullptr;
    const auto archive = [&]() {
        if (gathering && gathered.get_count() > 0) {
            int32_t history_index = gathering->get_history_index();
            append_comp_history_records(history_index, gathered);
            gathering->set_history_index(history_index);
        }
        gathered.clear(false, false);
    };
    for (int32_t i = 0; i < table->get_count(); ++i) {
        COMP_HISTORY *record = record_at(i);
        if (!record || !record->comp) {
            remove[i] = true;
            continue;
        }
        if (record->comp != gathering) {
            archive();
            gathering = record->comp;
        }
        if (record == record->comp->get_history())
            continue;
        gathered.add(record);
        remove[i] = true;
    }
    archive();

    // A competition whose record is one that goes (a world naming another competition's
    // season as its own) keeps none rather than a record that no longer exists.
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<COMP *>(comps->get_record(i));
        const COMP_HISTORY *current = comp ? comp->get_history() : nullptr;
        const int32_t at = current ? current->get_index() : -1;
        if (at >= 0 && at < table->get_count() && remove[at] && table->get_record(at) == current)
            comp->set_history(nullptr);
    }
    for (int32_t i = table->get_count() - 1; i >= 0; --i)
        if (remove[i])
            table->set_record(nullptr, i, true);
    table->compact();
}
