// Saving a game, one step per idle call: every part of the game writes its files into
// the scratch folder "savegame", and the folder is then packed into the saved game.

#include "game/game.h"

#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/folder_package.h"
#include "game/deferred_command.h"
#include "platform/preferences.h"

namespace {

// Steps 0 to 30 write; the step after them packs.
constexpr uint8_t last_writing_step = 30;
// The hall of fame writes its own file, outside the saved game, and sends no step.
constexpr uint8_t hall_of_fame_step = 29;
// The progress display the save announces.
constexpr int32_t progress_total = 30;
constexpr int16_t game_info_version = 2;

FOLDER scratch_folder()
{
    FOLDER folder(FOLDER::temporary_folder);
    folder.create_subfolder("savegame", true);
    return folder;
}

// The history (".bwt") and match (".pkm") files of the running game travel inside the
// saved game.
void copy_game_files(const FOLDER &from, const FOLDER &to)
{
    for (const char *type : {".bwt", ".pkm"}) {
        FILE_DESC_LIST files;
        from.list_files(FILE_TYPE(type), &files, false);
        for (int32_t i = 0; i < files.get_count(); ++i) {
            const FILE_DESC *file = files.get(i);
            // A file that cannot be copied is left out; the rest of the save goes on.
            from.copy_file(file->name, file->type, file->name, file->type, to);
        }
        files.clear(true, true);
    }
}

void delete_history_files(const FOLDER &folder)
{
    FILE_DESC_LIST files;
    folder.list_files(FILE_TYPE(".bwt"), &files, false);
    for (int32_t i = 0; i < files.get_count(); ++i)
        folder.delete_file(files.get(i)->name, files.get(i)->type);
    files.clear(true, true);
}

} // namespace

bool GAME::save_game(const FOLDER *folder, const FILE_NAME *name, bool start, bool quick_start)
{
    deferred_command = deferred_commands::none;
    if (start) {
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

bool GAME::run_save_step()
{
    deferred_command = deferred_commands::none;
    const FOLDER scratch = scratch_folder();

    if (save_step > last_writing_step) {
        if (!pack_folder(scratch, saved_game_folder, saved_game_name, saved_game_type(quick_start_save), 0))
            return false;
        scratch.empty_tree();
        if (quick_start_save) {
            // A quick start is offered as a ready start, never resumed as the last game.
            saved_game_folder = previous_saved_game_folder;
            saved_game_name = previous_saved_game_name;
        }
        send_progress_step();
        end_progress();
        write_preference(RAW_STRING("Settings"), RAW_STRING("Last Saved Game"), RAW_STRING(saved_game_name));
        saved_game_folder.save_to_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder"));
        update_autosave_date();
        unsaved_changes = 0;
        return true;
    }

    switch (save_step) {
    case 0:
        send_progress_text(progress_kinds::saving_game, RAW_STRING(), 0, progress_total);
        break;
    case 1: {
        delete_history_files(saved_game_folder);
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
                             file.write_long(start_nation_id) && file.write_char(simulate_player_stats);
        if (!file.close() || !written) {
            report_error(true, "GAME::save_game() - cannot load save file", 0);
            return false;
        }
        break;
    }
    case last_writing_step:
        copy_game_files(FOLDER(FOLDER::temporary_folder), scratch);
        break;
    default:
        // Steps 2 to 28 are each one part of the world's save (the world database, the
        // competitions, then every manager in a fixed order); a part that does not exist
        // has nothing to write.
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
