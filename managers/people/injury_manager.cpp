#include "managers/people/injury_manager.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player_injury.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/people/injury_records.h"

#include <memory>

namespace {

constexpr int16_t file_version = 1;
const char *const file_name = "injury_manager";
const char *const history_name = "injury_histories";

template <class RECORD> bool save_list(FILE_STREAM &file, const DEL_STEP_ARRAY<RECORD *, int32_t, 10> &list)
{
    if (!file.write_long(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!list.get(i)->pack(file))
            return false;
    return true;
}

// A place in a table as a file may name it: -1 none, else inside the table.
bool is_table_index(int32_t index, int32_t table_id)
{
    if (index == -1)
        return true;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    return index >= 0 && table && index < table->get_count();
}

bool names_known_records(const RECOVERY &recovery)
{
    return is_table_index(recovery.person, table_ids::persons);
}

bool names_known_records(const INJURY_DANGER_DATE &danger)
{
    return is_table_index(danger.club, table_ids::clubs);
}

// The count is checked against what the file still holds before anything is made.
template <class RECORD> bool load_list(FILE_STREAM &file, int32_t length, DEL_STEP_ARRAY<RECORD *, int32_t, 10> &list)
{
    int32_t count = 0;
    if (!file.read_long(count) || count < 0 || count > (length - file.tell()) / RECORD::stream_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->unpack(file) || !names_known_records(*record))
            return false;
        list.add(record.release());
    }
    return true;
}

} // namespace

// The generator starts from a fixed pair, not the clock: a game seeds it before its first
// draw.
INJURY_MANAGER::INJURY_MANAGER() : PROCESS(process_ids::injury_manager), random(RANDOM_SEED()) {}

INJURY_MANAGER::~INJURY_MANAGER()
{
    delete history_desc;
}

void INJURY_MANAGER::drop_game_data()
{
    delete history_desc;
    history_desc = nullptr;
    danger_dates.clear(true, true);
    light_training.clear(true, true);
    full_training.clear(true, true);
}

void INJURY_MANAGER::setup()
{
    drop_game_data();
}

void INJURY_MANAGER::clear()
{
    drop_game_data();
}

void INJURY_MANAGER::seed_random()
{
    GAME *game = get_game();
    RANDOM_SEED pair;
    if (game && !game->take_fresh_random_seed(pair)) {
        const DATABASE *database = get_database();
        const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
        pair = mix_random_seed(game->get_random_seed(), today, process_ids::injury_manager);
    }
    random.set_seed(pair);
}

void INJURY_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    const GAME *game = get_game();
    if (kind != process_events::clock_tick || !message || !game || !game->is_game_in_progress())
        return;
    int16_t time_code = -1;
    if (!message->read_short(time_code) || time_code != 0)
        return;
    seed_random();
}

void INJURY_MANAGER::setup_new_game()
{
    drop_game_data();
    make_history_desc();
    seed_random();
}

void INJURY_MANAGER::make_history_desc()
{
    delete history_desc;
    history_desc = new HISTORY_FILE_DESC;
    history_desc->setup(FOLDER(FOLDER::temporary_folder), history_name, history_record_size);
}

bool INJURY_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    // A game saved without its injuries would load with every recovery lost: the save
    // fails instead of going on.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "INJURY_MANAGER::save() - Could not save data to file.", 0);
        return false;
    }
    if (!save_list(file, danger_dates) || !save_list(file, light_training) || !save_list(file, full_training)) {
        file.close();
        return false;
    }
    return file.close();
}

bool INJURY_MANAGER::load(const FOLDER &folder)
{
    drop_game_data();
    // The histories came with the saved game whatever becomes of its own file.
    make_history_desc();
    seed_random();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version, 0)) {
        report_error(true, "INJURY_MANAGER::load() - Could not load data from file.", 0);
        return false;
    }
    const int32_t length = file.get_length();
    if (!load_list(file, length, danger_dates) || !load_list(file, length, light_training) ||
        !load_list(file, length, full_training)) {
        danger_dates.clear(true, true);
        light_training.clear(true, true);
        full_training.clear(true, true);
        return false;
    }
    return true;
}

HISTORY_RECORD_LIST *INJURY_MANAGER::get_injury_history(const PERSON *person) const
{
    const ACTUAL_PLAYER *player = person ? const_cast<PERSON *>(person)->get_actual_player() : nullptr;
    const INJURY_STATUS *status = player ? player->find_injury_status() : nullptr;
    if (!history_desc || !status || status->history_slot == -1)
        return nullptr;
    HISTORY_RECORD_LIST *list =
        history_desc->read_chain(status->history_slot, []() -> DATA_STREAM_CLIENT * { return new INJURY_HISTORY; });
    if (list && list->get_count() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}

INJURY_MANAGER *get_injury_manager()
{
    return dynamic_cast<INJURY_MANAGER *>(PROCESS_TABLE::find_process(process_ids::injury_manager));
}
