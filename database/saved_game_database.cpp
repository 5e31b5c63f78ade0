// The database part of a saved game, "game_db": every table the world and the game have
// filled, the persons among them, with the game's dates, written and read back whole.
#include "database/database.h"

#include "database/clubs/reference_records.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "platform/program_entry.h"

namespace {

constexpr const char *saved_game_name = "game_db";
// The name the oldest saved games used.
constexpr const char *older_saved_game_name = "server_database";
constexpr const char *database_file_type = ".dat";
constexpr uint8_t phase_saved_game = 0;
// A saved game without a current language is written with this one.
constexpr int32_t fallback_language_id = 8;

// 1 the header, 2-9 the plan's blocks, 10 the resolving pass, 11 the languages; step 8,
// the starting tables, only from the version that holds them.
constexpr int32_t step_count_without_starting_tables = 10;
constexpr uint8_t last_plain_step = 7;
constexpr uint8_t starting_step = 8;
constexpr uint8_t links_step = 9;

} // namespace

bool DATABASE::save_game_database(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(saved_game_name), FILE_TYPE(database_file_type),
                   FILE_STREAM::write_binary, database_versions::current, 0))
        return false;
    if (!get_current_language())
        set_current_language(
            dynamic_cast<LANGUAGE *>(get_table(table_ids::languages)->find_by_id(fallback_language_id)));
    const LANGUAGE *language = get_current_language();
    // A value that cannot be written leaves the file unreadable; the save ends there.
    const bool saved = file.write_long(language ? language->get_index() : -1) && current_date.pack(file) &&
                       game_start_date.pack(file) && file.write_char(game_held) &&
                       save_file_blocks(file, DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::saved_game), true);
    return file.close() && saved;
}

bool DATABASE::load_game_database(const FOLDER &folder, bool counting, int32_t &count,
                                  PROGRESS_CALLBACK callback)
{
    // The version the counting pass goes by is the last load's: the file is not opened
    // before the loading pass. Every saved game this program writes has the current one.
    const bool starting_tables = version >= database_versions::starting_tables;
    if (counting) {
        count += step_count_without_starting_tables + (starting_tables ? 1 : 0);
    } else {
        const auto step_done = [&](bool report) {
            if (report && callback)
                callback();
            ++count;
        };
        renew_default_staff_member();
        clear_tables();
        // The saved game's own records set the counter again: a game loaded in a process
        // that has played on past it must make its records with the ids the unbroken game
        // made them with, not go on from where the other game had got to.
        next_unique_id = 0;
        host_flag = 1;
        FILE_STREAM file;
        bool opened = false;
        for (const char *name : {saved_game_name, older_saved_game_name})
            if (!opened)
                opened = file.open(folder, FILE_NAME(name), FILE_TYPE(database_file_type),
                                   FILE_STREAM::read_binary, 0, 0);
        if (!opened) {
            show_message_box(RAW_STRING().translate("Error", 0),
                             RAW_STRING().translate("Could not load the database", 0));
            return false;
        }
        const auto fail = [&] {
            file.close();
            return fail_file_load();
        };
        if (!DATABASE_FILE_PLAN::take_version(DATABASE_FILE_KIND::saved_game, file.get_version(), version))
            return fail();
        int32_t language_index = -1;
        if (!file.read_long(language_index))
            return fail();
        set_current_language_index(language_index);
        if (!current_date.unpack(file) || !game_start_date.unpack(file) || !file.read_char(game_held))
            return fail();
        step_done(true);

        const DATABASE_FILE_PLAN &plan = DATABASE_FILE_PLAN::get(DATABASE_FILE_KIND::saved_game);
        for (uint8_t step = 2; step <= last_plain_step; ++step) {
            if (!load_file_step(file, plan, step, true))
                return fail();
            step_done(true);
        }
        if (version >= database_versions::starting_tables) {
            if (!load_file_step(file, plan, starting_step, true))
                return fail();
            step_done(true);
        }
        if (!load_file_step(file, plan, links_step, true))
            return fail();
        step_done(true);
        file.close();

        resolve_tables(phase_saved_game);
        step_done(true);

        if (!load_language_index(folder))
            return fail_file_load();
        if (LANGUAGE *language = get_current_language())
            set_language(language, nullptr);
        set_up_default_staff_member();
        step_done(true);
    }

    // In both passes, as the game has always done.
    version = database_versions::current;
    set_language(get_language_file_name(), nullptr);
    return true;
}
