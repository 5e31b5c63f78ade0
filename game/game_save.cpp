// Saving a game, one step per idle call: every part of the game writes its files into
// the scratch folder "savegame", and the folder is then packed into the saved game.

#include "game/game.h"

#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "foundation/config_file.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/folder_package.h"
#include "game/deferred_command.h"
#include "game/saved_game_folder.h"
#include "platform/host/host_files.h"
#include "managers/awards/award_manager.h"
#include "managers/contracts/contract_manager.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/finance/finance_manager.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/injury_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/simulated_stats.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/team_container_record_manager.h"
#include "managers/training/training_manager.h"
#include "news/news.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"

#include <cerrno>
#include <memory>
#include <string>

namespace {

// The press's walk; a game without the media process keeps it as at start-up.
bool write_media_state(DATA_STREAM &stream)
{
    const MEDIA_MANAGER *media = get_media_manager();
    return media ? media->get_walk_state().write(stream) : MEDIA_WALK_STATE().write(stream);
}

// The morale windows' chunks for the day; a game without the morale process has none
// measured.
bool write_morale_state(DATA_STREAM &stream)
{
    const MORALE_MANAGER *morale = get_morale_manager();
    return morale ? morale->get_day_chunks().write(stream) : MORALE_DAY_CHUNKS().write(stream);
}

// Steps 0 to 30 write; the step after them packs.
constexpr uint8_t last_writing_step = 30;
// The hall of fame writes its own file, outside the saved game, and sends no step.
constexpr uint8_t hall_of_fame_step = 29;
// The progress display the save announces.
constexpr int32_t progress_total = 30;
constexpr int16_t game_info_version = 5;
constexpr int16_t summary_version = 1;

// One part of the game that writes its files into the scratch folder: the process that
// owns it and its save. A process that is not running, or that has no save, has
// nothing to write and its step passes.
struct SAVE_STEP
{
    uint8_t process;
    bool (*save)(PROCESS &process, const FOLDER &scratch);
};

// Step 13 writes nothing.
constexpr uint8_t no_process = 255;

bool save_database(PROCESS &process, const FOLDER &scratch)
{
    auto *database = dynamic_cast<DATABASE *>(&process);
    return !database || database->save_game_database(scratch);
}

bool save_rule_groups(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<RULE_GROUP_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_humans(PROCESS &process, const FOLDER &scratch)
{
    auto *registry = dynamic_cast<HUMAN_NON_PLAYERS *>(&process);
    return !registry || registry->save(scratch);
}

bool save_edit_sessions(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<EDIT_SESSION_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_news(PROCESS &process, const FOLDER &scratch)
{
    auto *news = dynamic_cast<NEWS *>(&process);
    return !news || news->save(scratch);
}

bool save_team_records(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TEAM_CONTAINER_RECORD_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_injuries(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<INJURY_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_regeneration(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<REGENERATION_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_simulated_leagues(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SIMULATED_STATS *>(&process);
    return !manager || manager->save(scratch);
}

bool save_training(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TRAINING_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_tactics(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TACTICS_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_person_records(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<PERSON_RECORD_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_manager_jobs(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<MANAGER_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

// The hall of fame keeps its own file in the data folder, whatever the saved game.
bool save_hall_of_fame(PROCESS &process, const FOLDER &)
{
    auto *manager = dynamic_cast<HALL_OF_FAME_MANAGER *>(&process);
    return !manager || manager->save();
}

bool save_fog_of_war(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FOG_OF_WAR *>(&process);
    return !manager || manager->save(scratch);
}

bool save_scouting(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SCOUT_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_transfers(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TRANSFER_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_shortlists(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SHORTLIST_MAN *>(&process);
    return !manager || manager->save(scratch);
}

bool save_absences(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<AWOL_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_notes(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<NOTES_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_finances(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FINANCE_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_awards(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<AWARD_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_contracts(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<CONTRACT_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_fines(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FINE_MANAGER *>(&process);
    return !manager || manager->save(scratch);
}

bool save_disputes(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<DISPUTE *>(&process);
    return !manager || manager->save(scratch);
}

// Steps 2 to 29 in order.
const SAVE_STEP save_steps[] = {
    {process_ids::database, save_database},
    {process_ids::rule_group_manager, save_rule_groups},
    {process_ids::human_non_players, save_humans},
    {process_ids::news, save_news},
    {process_ids::transfer_manager, save_transfers},
    {process_ids::shortlist_man, save_shortlists},
    {process_ids::manager_manager, save_manager_jobs},
    {process_ids::team_container_record_manager, save_team_records},
    {process_ids::tactics_manager, save_tactics},
    {process_ids::regeneration_manager, save_regeneration},
    {process_ids::edit_session_manager, save_edit_sessions},
    {no_process, nullptr},
    // The weather has nothing to keep.
    {process_ids::weather_manager, nullptr},
    {process_ids::fog_of_war, save_fog_of_war},
    {process_ids::injury_manager, save_injuries},
    {process_ids::training_manager, save_training},
    {process_ids::scout_manager, save_scouting},
    {process_ids::awol_manager, save_absences},
    {process_ids::award_manager, save_awards},
    {process_ids::notes_manager, save_notes},
    {process_ids::fine_manager, save_fines},
    {process_ids::contract_manager, save_contracts},
    {process_ids::person_record_manager, save_person_records},
    // The officials have nothing to keep.
    {process_ids::official_manager, nullptr},
    {process_ids::dispute, save_disputes},
    {process_ids::finance_manager, save_finances},
    {process_ids::simulated_stats, save_simulated_leagues},
    // Its own file, outside the saved game.
    {process_ids::hall_of_fame_manager, save_hall_of_fame},
};
constexpr uint8_t first_table_step = 2;
static_assert(sizeof(save_steps) / sizeof(save_steps[0]) == hall_of_fame_step - first_table_step + 1);

bool run_table_step(uint8_t step, const FOLDER &scratch)
{
    const SAVE_STEP &entry = save_steps[step - first_table_step];
    PROCESS *process = entry.process == no_process ? nullptr : PROCESS_TABLE::find_process(entry.process);
    if (!process || !entry.save)
        return true;
    const bool saved = entry.save(*process, scratch);
    return saved || step == hall_of_fame_step;
}

bool write_summary(const FOLDER &scratch, const SAVE_GAME_SUMMARY &summary)
{
    FILE_STREAM file;
    if (!file.open(scratch, FILE_NAME("save_game_summary"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                   summary_version, 0))
        return false;
    const bool written = summary.write(file);
    return file.close() && written;
}

bool quick_start_exit_asked()
{
    const CONFIG_FILE file{FILE_NAME("auto_setup")};
    RAW_STRING value;
    return file.get_value(RAW_STRING("QUICK_START_EXIT"), value) && value.find(RAW_STRING("Yes"), 0, false) >= 0;
}

} // namespace

FOLDER saved_game_scratch_folder()
{
    FOLDER folder(FOLDER::temporary_folder);
    folder.create_subfolder("savegame", true);
    // The saved game's files are made only to be packed at once, and a load's only to be
    // read back: they stay in memory, sparing the disk a write and a read of every byte.
    static std::unique_ptr<host::MEMORY_FOLDER_HOLD> held;
    static std::string held_path;
    if (!held || held_path != folder.get_path()) {
        held.reset();
        held_path = folder.get_path();
        held = std::make_unique<host::MEMORY_FOLDER_HOLD>(held_path);
    }
    return folder;
}

// The history (".bwt") and match (".pkm") files of the running game travel inside the
// saved game.
bool copy_game_files(const FOLDER &from, const FOLDER &to, RAW_STRING *failure)
{
    bool copied = true;
    for (const char *type : {".bwt", ".pkm"}) {
        FILE_DESC_LIST files;
        from.list_files(FILE_TYPE(type), &files, false);
        for (int32_t i = 0; i < files.get_count(); ++i) {
            const FILE_DESC *file = files.get(i);
            errno = 0;
            if (!from.copy_file(file->name, file->type, file->name, file->type, to)) {
                const std::string why = host::describe_failure(errno ? errno : EIO);
                if (failure && copied)
                    *failure = why.c_str();
                RAW_STRING reason("GAME - The file \"");
                reason.append(from.build_path(file->name, file->type));
                reason.append_text("\" could not be copied: ");
                reason.append_text(why.c_str());
                reason.append_text(".");
                report_error_string(true, reason, 0);
                copied = false;
            }
        }
        files.clear(true, true);
    }
    return copied;
}

void GAME::delete_history_files(const FOLDER *folder)
{
    const FOLDER where = folder ? *folder : FOLDER(FOLDER::temporary_folder);
    FILE_DESC_LIST files;
    where.list_files(FILE_TYPE(".bwt"), &files, false);
    for (int32_t i = 0; i < files.get_count(); ++i)
        where.delete_file(files.get(i)->name, files.get(i)->type);
    files.clear(true, true);
}

bool GAME::save_game(const FOLDER *folder, const FILE_NAME *name, bool start, bool quick_start)
{
    deferred_command = deferred_commands::none;
    if (start) {
        settle_match_day_before_save();
        quick_start_save = quick_start ? 1 : 0;
        save_step = 0;
        autosave = 1;
        if (folder && name) {
            choose_saved_game(*folder, *name, quick_start);
            autosave = 0;
        }
    }
    return run_save_step();
}

void GAME::choose_saved_game(const FOLDER &folder, const FILE_NAME &name, bool quick_start)
{
    if (quick_start) {
        previous_saved_game_folder = saved_game_folder;
        previous_saved_game_name = saved_game_name;
    }
    saved_game_folder = folder;
    saved_game_name = name;
}

bool GAME::pack_saved_game(const FOLDER &scratch)
{
    if (!pack_folder(scratch, saved_game_folder, saved_game_name, saved_game_type(quick_start_save), 0, true,
                     &save_failure))
        return false;
    scratch.empty_tree();
    if (quick_start_save) {
        // A quick start is offered as a ready start, never resumed as the last game.
        saved_game_folder = previous_saved_game_folder;
        saved_game_name = previous_saved_game_name;
        if (quick_start_exit_asked())
            raise_error_exit();
    }
    send_progress_step();
    end_progress();
    write_preference(RAW_STRING("Settings"), RAW_STRING("Last Saved Game"), RAW_STRING(saved_game_name));
    saved_game_folder.save_to_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder"));
    if (exit_after_save)
        exit_pending = 1;
    return true;
}

bool GAME::run_save_step()
{
    deferred_command = deferred_commands::none;
    // A step that fails for want of room or permission says so: what a manager's save
    // reports is only that its file was not written.
    FILE_STREAM::clear_last_failure();
    save_failure.clear();
    if (!run_one_save_step()) {
        if (save_failure.is_empty())
            save_failure = FILE_STREAM::get_last_failure();
        return false;
    }
    return true;
}

bool GAME::run_one_save_step()
{
    const FOLDER scratch = saved_game_scratch_folder();
    // Each step makes its files in the emptied scratch folder, hundreds in all.
    const host::LISTING_HOLD hold(scratch.get_path());

    if (save_step > last_writing_step) {
        if (!pack_saved_game(scratch))
            return false;
        update_autosave_date();
        unsaved_changes = 0;
        return true;
    }

    switch (save_step) {
    case 0:
        send_progress_text(progress_kinds::saving_game, RAW_STRING(), 0, progress_total);
        break;
    case 1: {
        // What a failed save left behind must not travel in this one. The history files
        // of the folder the player saves into are his own: only the temporary folder's
        // are the game's.
        scratch.empty_tree();
        FILE_STREAM file;
        if (!file.open(scratch, FILE_NAME("game_info"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                       game_info_version, 0)) {
            report_error(true, "GAME::save_game() - cannot load save file", 0);
            return false;
        }
        const bool written = file.write_char(use_real_players) && file.write_char(reserved_bytes[0]) &&
                             file.write_char(reserved_bytes[1]) && file.write_char(start_choice) &&
                             start_date.pack(file) && file.write_long(static_cast<int32_t>(random_seed)) &&
                             file.write_long(reserved_counter) && file.write_char(enable_extended_stats) &&
                             file.write_long(start_nation_id) && file.write_char(simulate_player_stats) &&
                             file.write_char(enable_match_engine) && file.write_char(enable_transfers) &&
                             write_media_state(file) && write_morale_state(file);
        if (!file.close() || !written) {
            report_error(true, "GAME::save_game() - cannot load save file", 0);
            return false;
        }
        // The media's memory of finished tournaments names competitions, which a load
        // finds only once the world is back: it has a file of its own.
        if (const MEDIA_MANAGER *media = get_media_manager(); media && !media->save(scratch))
            return false;
        SAVE_GAME_SUMMARY current;
        fill_summary(current);
        if (!write_summary(scratch, current)) {
            report_error(true, "GAME::save_game() - cannot load save file", 0);
            return false;
        }
        break;
    }
    case last_writing_step:
        // A history file left out would lose part of the game without a word.
        if (!copy_game_files(FOLDER(FOLDER::temporary_folder), scratch, &save_failure))
            return false;
        break;
    default:
        if (!run_table_step(save_step, scratch))
            return false;
        break;
    }
    if (save_step >= 1 && save_step != hall_of_fame_step)
        send_progress_step();

    ++save_step;
    deferred_command = deferred_commands::save_step;
    update_autosave_date();
    unsaved_changes = 0;
    return true;
}
