/*
 * Keeps the records of clubs and nations, their history events and the queue of broken records to
 * announce, and moves records and queue to and from the saved game. A new game goes through
 * setup_records(), a saved one through load(), and both leave fresh record objects on the clubs
 * and nations and four history file descriptors here. Events reach the history file through
 * add_history_event(), which needs both the descriptor and the owner's record state, so it does
 * nothing before a set-up or load. News waits in pending_record_news until a clock tick of a
 * running game sends it and empties the queue. The order of writing in save() and of reading in
 * load() must stay the same.
 */
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"
#include "news/kinds/tc_records_news.h"
#include "news/news.h"

#include <initializer_list>
#include <memory>

namespace {

const char *const file_name = "tc_record_man";
const char *const file_type = ".dat";

// The clubs, then the nations: the order of the set-up, the file and the load.
constexpr int32_t container_tables[] = {table_ids::clubs, table_ids::nations};

TEAM_CONTAINER *container_at(const DATABASE &database, int32_t table_id, int32_t index)
{
    // The cast gives null for an empty place or a record of another class, and the loops below
    // skip such a record.
    return dynamic_cast<TEAM_CONTAINER *>(database.get_table(table_id)->get_record(index));
}

// The three objects a club or nation keeps its records in, made afresh; any it had go.
void install_new_records(TEAM_CONTAINER &container)
{
    // This has to come first: the assignments below overwrite the three pointers without freeing
    // what they held.
    container.destroy();
    container.season_records = new TCR_RECORDS;
    container.all_time_records = new TCR_RECORDS;
    container.record_state = new TCR_RECORD_STATE;
}

} // namespace

TEAM_BASE *TCR_RECORDS_NEWS::get_team() const
{
    const DATABASE *database = get_database();
    // Valid indices run from 0 to the count less one: with 500 teams 499 passes, while 500 and the
    // default of -1 give no team.
    if (!database || team_index < 0 || team_index >= database->get_table(table_ids::teams)->get_count())
        return nullptr;
    return database->get_team_by_network_index(team_index);
}

TEAM_CONTAINER_RECORD_MANAGER::TEAM_CONTAINER_RECORD_MANAGER() : PROCESS(process_ids::team_container_record_manager)
{
}

TEAM_CONTAINER_RECORD_MANAGER::~TEAM_CONTAINER_RECORD_MANAGER()
{
    // The records hanging on the clubs and nations are not touched here; clear() is what drops
    // them.
    pending_record_news.clear(true, true);
    delete_history_descs();
}

void TEAM_CONTAINER_RECORD_MANAGER::create_history_descs()
{
    // A second set-up would otherwise lose the four descriptors made by the first.
    delete_history_descs();
    const FOLDER temporary(FOLDER::temporary_folder);
    history_desc = new HISTORY_FILE_DESC;
    // Each descriptor gets the stored size of its own entry type, so a file's name and its size
    // must be changed as a pair.
    history_desc->setup(temporary, "tc_history", TEAM_CONTAINER_HISTORY::get_stored_size());
    records_history_desc = new HISTORY_FILE_DESC;
    records_history_desc->setup(temporary, "tc_records_history", TCR_RECORDS_HISTORY::get_stored_size());
    league_history_desc = new HISTORY_FILE_DESC;
    league_history_desc->setup(temporary, "tc_league_history", TC_LEAGUE_HISTORY::get_stored_size());
    cup_history_desc = new HISTORY_FILE_DESC;
    cup_history_desc->setup(temporary, "tc_cup_history", TC_CUP_HISTORY::get_stored_size());
}

void TEAM_CONTAINER_RECORD_MANAGER::delete_history_descs()
{
    // The loop goes over the addresses of the members so that each member itself becomes null.
    // That lets this run twice in a row, as it does when load() clears and then creates, and lets
    // add_history_event() see that there is no file.
    for (HISTORY_FILE_DESC **desc : {&history_desc, &records_history_desc, &league_history_desc, &cup_history_desc}) {
        delete *desc;
        *desc = nullptr;
    }
}

void TEAM_CONTAINER_RECORD_MANAGER::clear()
{
    // Without a database there are no clubs or nations to empty, but the descriptors and the
    // queued news still go.
    if (const DATABASE *database = get_database())
        for (const int32_t table_id : {table_ids::nations, table_ids::clubs}) {
            const DATABASE_TABLE *table = database->get_table(table_id);
            for (int32_t i = 0; i < table->get_count(); ++i)
                if (TEAM_CONTAINER *container = container_at(*database, table_id, i))
                    container->destroy();
        }
    delete_history_descs();
    pending_record_news.clear(true, true);
}

void TEAM_CONTAINER_RECORD_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    // The game process is looked up before the kind of event is examined, so its absence is
    // reported for events other than clock ticks too.
    const GAME *game = dynamic_cast<GAME *>(PROCESS_TABLE::get_process(process_ids::game));
    if (!game) {
        report_error(false, "TEAM_CONTAINER_RECORD_MANAGER::receive_process_event() - Unable to get pointer to game process",
                     0);
        return;
    }
    if (game->is_game_in_progress() && kind == process_events::clock_tick)
        issue_record_news();
}

void TEAM_CONTAINER_RECORD_MANAGER::setup_records()
{
    // The descriptors are made before the database is tested, so they exist even when no records
    // can be installed.
    create_history_descs();
    const DATABASE *database = get_database();
    if (!database)
        return;
    for (const int32_t table_id : container_tables) {
        const DATABASE_TABLE *table = database->get_table(table_id);
        for (int32_t i = 0; i < table->get_count(); ++i)
            if (TEAM_CONTAINER *container = container_at(*database, table_id, i))
                install_new_records(*container);
    }
}

bool TEAM_CONTAINER_RECORD_MANAGER::save(const FOLDER &folder) const
{
    const DATABASE *database = get_database();
    FILE_STREAM file;
    // Without a database the test stops before a file is opened. The version handed over here is
    // the one load() checks.
    if (!database ||
        !file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "TEAM_CONTAINER_RECORD_MANAGER::save() - cannot load save file", 0);
        return false;
    }
    // A club made since the records were set up has none yet: it is saved as a new one,
    // so that every later club still reads its own.
    const TCR_RECORDS none;
    const TCR_RECORD_STATE fresh;
    bool written = true;
    for (const int32_t table_id : container_tables) {
        const DATABASE_TABLE *table = database->get_table(table_id);
        for (int32_t i = 0; written && i < table->get_count(); ++i) {
            const TEAM_CONTAINER *container = container_at(*database, table_id, i);
            // A skipped record leaves no trace in the file. load() skips by the same test, so the
            // two stay in step as long as the tables hold the same objects in the same order.
            if (!container)
                continue;
            const TCR_RECORDS &season = container->season_records ? *container->season_records : none;
            const TCR_RECORDS &all_time = container->all_time_records ? *container->all_time_records : none;
            const TCR_RECORD_STATE &state = container->record_state ? *container->record_state : fresh;
            // Season, all-time, state is the order load() reads in. The first failed write clears
            // the flag, which stops this loop and keeps the later ones from writing.
            written = season.pack(file, TCR_RECORDS::all_kinds) && all_time.pack(file, TCR_RECORDS::all_kinds) &&
                      state.pack(file);
        }
    }
    // The news must come last, because load() takes whatever follows the last nation as news.
    // Three queued entries add 18 bytes.
    for (int32_t i = 0; written && i < pending_record_news.get_count(); ++i) {
        const TCR_RECORDS_NEWS *news = pending_record_news.get(i);
        written = file.write_long(news->team_index) && file.write_char(news->record_kind) &&
                  file.write_char(news->spare);
    }
    if (!written) {
        file.close();
        return false;
    }
    // The result of closing is part of the answer, so a save whose file fails to close counts as
    // failed.
    return file.close();
}

bool TEAM_CONTAINER_RECORD_MANAGER::load(const FOLDER &folder)
{
    // Clearing comes before the file is opened, so a failed open leaves no history descriptor
    // either, and history events are ignored until the next set-up or load.
    clear();
    const DATABASE *database = get_database();
    FILE_STREAM file;
    if (!database || !file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "TEAM_CONTAINER_RECORD_MANAGER::load() - cannot load save file", 0);
        return false;
    }
    // A version 2 file is not read any further: the game gets empty records and the caller is told
    // that the load succeeded.
    if (file.get_version() < file_version) {
        setup_records();
        file.close();
        return true;
    }
    create_history_descs();
    for (const int32_t table_id : container_tables) {
        const DATABASE_TABLE *table = database->get_table(table_id);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            TEAM_CONTAINER *container = container_at(*database, table_id, i);
            if (!container)
                continue;
            // clear() has removed the old objects, and unpack() needs new ones to read into.
            install_new_records(*container);
            if (!container->season_records->unpack(file) || !container->all_time_records->unpack(file) ||
                !container->record_state->unpack(file)) {
                file.close();
                return false;
            }
        }
    }
    // No count: the entries run to the end of the file, each 6 bytes, and the list holds
    // at most a 16-bit count of them.
    pending_record_news.clear(true, true);
    while (!file.at_end()) {
        auto *news = new TCR_RECORDS_NEWS;
        // The entry belongs to this loop until add() accepts it, so a failed read or a refused add
        // must delete it here. With 13 bytes left, two entries are queued and the third fails on
        // the single byte remaining, which makes the load answer false.
        if (!file.read_long(news->team_index) || !file.read_char(news->record_kind) || !file.read_char(news->spare) ||
            pending_record_news.add(news) < 0) {
            delete news;
            file.close();
            return false;
        }
    }
    file.close();
    return true;
}

void TEAM_CONTAINER_RECORD_MANAGER::add_history_event(TEAM_BASE *team, uint8_t kind, PERSON *person, COMP *comp,
                                                      int32_t detail)
{
    const DATABASE *database = get_database();
    // The callers pass their team on unchecked; this test and the next one are where a missing
    // team, a side other than the first team or an owner without records is turned away.
    if (!team || team->get_kind() != TEAM_BASE::first_team || !history_desc || !database)
        return;
    TEAM_CONTAINER *owner = team->get_owner();
    if (!owner || !owner->record_state)
        return;
    TEAM_CONTAINER_HISTORY entry;
    entry.date = database->get_current_date();
    entry.kind = kind;
    entry.person = person;
    entry.comp = comp;
    entry.detail = detail;
    // The slot in the record state tells whose entry this is within the shared history file;
    // add_manager_change() reads back by the same slot.
    history_desc->append_entry(owner->record_state->history_slot, entry);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_cup_win(TEAM_BASE *team, const FIXTURE *placing)
{
    // Without a placing the event is still added, with no competition.
    add_history_event(team, TEAM_CONTAINER_HISTORY::cup_winners, nullptr, placing ? placing->competition : nullptr, 0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_cup_runner_up(TEAM_BASE *team, const FIXTURE *placing)
{
    add_history_event(team, TEAM_CONTAINER_HISTORY::cup_runners_up, nullptr, placing ? placing->competition : nullptr,
                      0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_cup_third_placed(TEAM_BASE *team, const FIXTURE *placing)
{
    add_history_event(team, TEAM_CONTAINER_HISTORY::cup_third_placed, nullptr,
                      placing ? placing->competition : nullptr, 0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_league_win(TEAM_BASE *team, ACTUAL_COMP *competition)
{
    add_history_event(team, TEAM_CONTAINER_HISTORY::league_champions, nullptr, competition, 0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_promotion(TEAM_BASE *team, ACTUAL_COMP *competition)
{
    add_history_event(team, TEAM_CONTAINER_HISTORY::promotion, nullptr, competition, 0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_relegation(TEAM_BASE *team, ACTUAL_COMP *competition)
{
    add_history_event(team, TEAM_CONTAINER_HISTORY::relegation, nullptr, competition, 0);
}

void TEAM_CONTAINER_RECORD_MANAGER::process_manager_movement(PERSON *manager, TEAM_BASE *team, uint8_t reason)
{
    add_manager_change(manager, team, reason);
}

void TEAM_CONTAINER_RECORD_MANAGER::add_manager_departure(PERSON *manager, TEAM_BASE *team, uint8_t flag)
{
    add_manager_change(manager, team, flag);
}

void TEAM_CONTAINER_RECORD_MANAGER::add_manager_change(PERSON *manager, TEAM_BASE *team, int32_t detail)
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    const DATABASE *database = get_database();
    // When something is missing the comparison is skipped and add_history_event() below decides,
    // as it makes the same tests.
    if (owner && owner->record_state && history_desc && database) {
        // The list read from the file is owned here, and the last entry points into it, so that
        // entry must not be used after this block.
        const std::unique_ptr<TEAM_HISTORY_LIST> events(history_desc->read_team_history(owner->record_state->history_slot));
        const TEAM_CONTAINER_HISTORY *last =
            events && events->get_count() > 0 ? events->get(events->get_count() - 1) : nullptr;
        const QV_SHORT_DATE today(database->get_current_date());
        // Details are compared by direction, not by value: a second departure of the same manager
        // that day is dropped even if its detail differs, and the first detail stays. Leaving,
        // returning and leaving again in one day gives three entries, since each differs in
        // direction from the one before it.
        if (last && last->kind == TEAM_CONTAINER_HISTORY::manager_change && last->person == manager &&
            QV_SHORT_DATE(last->date).get_value() == today.get_value() &&
            TEAM_CONTAINER_HISTORY::is_arrival(last->detail) == TEAM_CONTAINER_HISTORY::is_arrival(detail))
            return;
    }
    add_history_event(team, TEAM_CONTAINER_HISTORY::manager_change, manager, nullptr, detail);
}

bool TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(uint8_t kind, const TEAM_CONTAINER *container, uint8_t mode)
{
    // Team 0 decides between nation and club. A missing container or team counts as a club, so
    // kind 27 is then refused and kind 1 kept.
    const TEAM_BASE *first = container ? container->get_team(0) : nullptr;
    const bool national = first && first->is_national();
    switch (kind) {
    case 27:
        return national;
    case 32:
        // For a club, mode 1 is the value that rules this kind out.
        return mode != 1 && !national;
    case 1:
    case 2:
    case 6:
    case 8:
    case 11:
    case 17:
    case 23:
    case 24:
    case 28:
    case 29:
    case 30:
    case 31:
        return !national;
    // Kinds without a case, such as 3, are kept by clubs and nations alike. The range is not
    // checked, so 0 or 200 answers true as well.
    default:
        return true;
    }
}

bool TEAM_CONTAINER_RECORD_MANAGER::queue_record_news(int32_t team_index, uint8_t kind)
{
    auto *news = new TCR_RECORDS_NEWS;
    news->team_index = team_index;
    news->record_kind = kind;
    // A negative result means the list did not take the entry, which is then still ours to delete.
    // The answer is true either way and does not tell whether the entry was queued.
    if (pending_record_news.add(news) < 0)
        delete news;
    return true;
}

bool TEAM_CONTAINER_RECORD_MANAGER::has_record_news(int32_t team_index, uint8_t kind) const
{
    for (int32_t i = 0; i < pending_record_news.get_count(); ++i) {
        const TCR_RECORDS_NEWS *news = pending_record_news.get(i);
        if (news->team_index == team_index && news->record_kind == kind)
            return true;
    }
    return false;
}

void TEAM_CONTAINER_RECORD_MANAGER::queue_record_news_once(const TEAM_BASE *team, uint8_t kind)
{
    // Once means once per queue: after issue_record_news() has emptied it, the same team and kind
    // can be queued again.
    if (team && !has_record_news(team->get_index(), kind))
        queue_record_news(team->get_index(), kind);
}

bool TEAM_CONTAINER_RECORD_MANAGER::is_early_game()
{
    const DATABASE *database = get_database();
    // With no database the game counts as early, the answer that holds news back.
    if (!database)
        return true;
    const QV_SHORT_DATE today = database->get_current_date();
    // The limit is inclusive: a year and 35 days make 365 + 35 = 400, still early, and one day
    // more ends the period.
    return today.get_approx_days_since(database->get_game_start_date()) <= 400;
}

void TEAM_CONTAINER_RECORD_MANAGER::ensure_records(TEAM_CONTAINER &container)
{
    // Unlike install_new_records(), this keeps what is there. Each object is tested by itself, so
    // a container with only some of them gets just the missing ones.
    if (!container.season_records)
        container.season_records = new TCR_RECORDS;
    if (!container.all_time_records)
        container.all_time_records = new TCR_RECORDS;
    if (!container.record_state)
        container.record_state = new TCR_RECORD_STATE;
}

void TEAM_CONTAINER_RECORD_MANAGER::issue_record_news()
{
    // This runs on every clock tick of a game in progress, so an empty queue leaves at once.
    if (pending_record_news.get_count() == 0)
        return;
    // If there is no news object the loop is skipped, and the queue is emptied below all the same.
    NEWS *news = get_news();
    for (int32_t i = 0; news && i < pending_record_news.get_count(); ++i) {
        const TCR_RECORDS_NEWS *entry = pending_record_news.get(i);
        // A saved game's entry may name a team the table no longer holds.
        TEAM_BASE *team = entry->get_team();
        TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
        // National sides pass whether or not a human manages them; a club's team passes only if
        // one does.
        if (!owner || (!news->is_human_team(team) && !team->is_national()))
            continue;
        TC_RECORDS_NEWS item;
        // When setup() answers false nothing is sent for the entry, and it goes with the others.
        if (item.setup(owner, entry->record_kind))
            news->send_news_to_team(item, team);
    }
    // Emptied only after the loop, which still reads the entries by index. Nothing is carried over
    // to the next tick.
    pending_record_news.clear(true, true);
}

TEAM_CONTAINER_RECORD_MANAGER *get_team_container_record_manager()
{
    // The cast turns a missing process into null, so callers must test the result.
    return dynamic_cast<TEAM_CONTAINER_RECORD_MANAGER *>(
        PROCESS_TABLE::find_process(process_ids::team_container_record_manager));
}
