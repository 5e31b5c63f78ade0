// Loading a saved game and closing the running one. The saved game is unpacked into the
// scratch folder, the running game closed, and every part of the game reads its own
// files back in an order of its own (which differs from the save's: each part finds its
// files by name), all inside one idle call.

#include "game/game.h"

#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/scout_data.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/folder_package.h"
#include "game/client_window.h"
#include "game/deferred_command.h"
#include "game/game_screen_side.h"
#include "game/saved_game_folder.h"
#include "game/shared_screen_state.h"
#include "game/startup.h"
#include "kernel/kernel.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/contracts/contract_manager.h"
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
#include "managers/people/official_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/simulated_stats.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/team_container_record_manager.h"
#include "managers/training/training_manager.h"
#include "managers/weather_manager.h"
#include "match/match_event_handler.h"
#include "news/news.h"
#include "platform/control.h"
#include "platform/host/host_files.h"
#include "platform/preferences.h"
#include "platform/program_entry.h"

#include <cstring>

namespace {

// The message, then what really failed when that is known.
RAW_STRING load_failure_text(const RAW_STRING &reason)
{
    RAW_STRING text;
    text.translate("The save game could not be loaded", 0);
    if (!reason.is_empty()) {
        text.append_text(": ");
        text.append(reason);
        text.append_text(".");
    }
    return text;
}

// The press's walk as the game was saved with it; read through when the media process is
// missing, so the rest of the file still lines up.
bool read_media_state(DATA_STREAM &stream)
{
    MEDIA_WALK_STATE read;
    if (!read.read(stream))
        return false;
    if (MEDIA_MANAGER *media = get_media_manager())
        media->get_walk_state() = read;
    return true;
}

// The morale windows' chunks as the game was saved with them; read through when the
// morale process is missing.
bool read_morale_state(DATA_STREAM &stream)
{
    MORALE_DAY_CHUNKS read;
    if (!read.read(stream))
        return false;
    if (MORALE_MANAGER *morale = get_morale_manager())
        morale->restore_day_chunks(read);
    return true;
}

// The load's own progress steps, besides the world database's parts: one each after the
// unpacking, the closing, the game's own files, the competitions and the match events,
// and one per part of the table below.
constexpr int32_t load_steps = 29;

constexpr uint8_t no_process = 255;

// One part of the game that reads its files back: the process that owns it and its
// load. A process that is not running, or that has no load, passes and still moves
// the progress display on.
struct LOAD_STEP
{
    uint8_t process;
    bool (*load)(PROCESS &process, const FOLDER &scratch);
};

bool load_humans(PROCESS &process, const FOLDER &scratch)
{
    auto *registry = dynamic_cast<HUMAN_NON_PLAYERS *>(&process);
    return !registry || registry->load(scratch);
}

bool load_edit_sessions(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<EDIT_SESSION_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_news(PROCESS &process, const FOLDER &scratch)
{
    auto *news = dynamic_cast<NEWS *>(&process);
    return !news || news->load(scratch);
}

bool load_team_records(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TEAM_CONTAINER_RECORD_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_injuries(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<INJURY_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_regeneration(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<REGENERATION_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_weather(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<WEATHER_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_simulated_leagues(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SIMULATED_STATS *>(&process);
    return !manager || manager->load(scratch);
}

// The officials keep no file: the pools are built again from the loaded world.
bool load_officials(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<OFFICIAL_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_training(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TRAINING_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_tactics(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TACTICS_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_person_records(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<PERSON_RECORD_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_manager_jobs(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<MANAGER_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_fog_of_war(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FOG_OF_WAR *>(&process);
    return !manager || manager->load(scratch);
}

bool load_scouting(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SCOUT_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_transfers(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<TRANSFER_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_shortlists(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<SHORTLIST_MAN *>(&process);
    return !manager || manager->load(scratch);
}

bool load_absences(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<AWOL_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_notes(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<NOTES_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_finances(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FINANCE_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_awards(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<AWARD_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_contracts(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<CONTRACT_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_fines(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<FINE_MANAGER *>(&process);
    return !manager || manager->load(scratch);
}

bool load_disputes(PROCESS &process, const FOLDER &scratch)
{
    auto *manager = dynamic_cast<DISPUTE *>(&process);
    return !manager || manager->load(scratch);
}

const LOAD_STEP load_steps_table[] = {
    {process_ids::human_non_players, load_humans},
    {process_ids::news, load_news},
    {process_ids::transfer_manager, load_transfers},
    {process_ids::shortlist_man, load_shortlists},
    {process_ids::contract_manager, load_contracts},
    {process_ids::manager_manager, load_manager_jobs},
    {process_ids::team_container_record_manager, load_team_records},
    {process_ids::tactics_manager, load_tactics},
    {process_ids::edit_session_manager, load_edit_sessions},
    {process_ids::regeneration_manager, load_regeneration},
    {process_ids::weather_manager, load_weather},
    {process_ids::fog_of_war, load_fog_of_war},
    {process_ids::injury_manager, load_injuries},
    {process_ids::scout_manager, load_scouting},
    {process_ids::training_manager, load_training},
    {process_ids::awol_manager, load_absences},
    {process_ids::award_manager, load_awards},
    {process_ids::notes_manager, load_notes},
    {process_ids::fine_manager, load_fines},
    {process_ids::person_record_manager, load_person_records},
    {process_ids::simulated_stats, load_simulated_leagues},
    {process_ids::official_manager, load_officials},
    {process_ids::dispute, load_disputes},
    {process_ids::finance_manager, load_finances},
};
static_assert(sizeof(load_steps_table) / sizeof(load_steps_table[0]) == load_steps - 5);

// The parts of the game a closed game leaves empty, in the order they are cleared: first
// the ones every closing has always cleared, then the others that keep game data, which
// would otherwise point into the cleared world. The hall of fame (kept across games), the
// kernel, the screen processes, the chat and the game itself are never cleared.
const uint8_t closed_processes[] = {
    process_ids::rule_group_manager,
    process_ids::human_non_players,
    process_ids::news,
    process_ids::transfer_manager,
    process_ids::shortlist_man,
    process_ids::media_manager,
    process_ids::team_container_record_manager,
    process_ids::tactics_manager,
    process_ids::regeneration_manager,
    process_ids::scout_manager,
    process_ids::injury_manager,
    process_ids::training_manager,
    process_ids::award_manager,
    process_ids::notes_manager,
    process_ids::person_record_manager,
    process_ids::dispute,
    process_ids::simulated_stats,
    process_ids::contract_manager,
    process_ids::finance_manager,
    process_ids::manager_manager,
    process_ids::weather_manager,
    process_ids::morale_manager,
    process_ids::virtual_manager,
    process_ids::fog_of_war,
    process_ids::awol_manager,
    process_ids::fine_manager,
    process_ids::official_manager,
    process_ids::edit_session_manager,
    process_ids::matchday_manager,
    process_ids::match_server,
    process_ids::tactic_server,
    process_ids::recent_items_manager,
    // The screens' caches name the closed world's persons and clubs.
    process_ids::screen_server,
};

KERNEL *find_kernel()
{
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

// Everything in the temporary folder but the scratch folder.
void empty_all_but_scratch(const FOLDER &temporary)
{
    FILE_DESC_LIST entries;
    temporary.list_files(FILE_TYPE("fold"), &entries, false);
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const FILE_DESC *entry = entries.get(i);
        if (entry->name.equals("savegame"))
            continue;
        FOLDER sub(temporary);
        if (sub.enter_subfolder(entry->name) && sub.empty_tree())
            host::remove_folder(sub.get_path());
    }
    temporary.list_files(FILE_TYPE("file"), &entries, false);
    for (int32_t i = 0; i < entries.get_count(); ++i)
        temporary.delete_file(entries.get(i)->name, entries.get(i)->type);
    entries.clear(true, true);
}

} // namespace

bool GAME::find_last_saved_game(FOLDER &folder, FILE_NAME &name) const
{
    RAW_STRING text;
    if (!read_preference(RAW_STRING("Settings"), RAW_STRING("Last Saved Game"), text))
        return false;
    const FILE_NAME found_name(text);
    FOLDER found_folder;
    if (!found_folder.load_from_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder")))
        return false;
    FILE_STREAM file;
    if (!file.open(found_folder, found_name, saved_game_type(false), FILE_STREAM::read_binary, 0, 0))
        return false;
    file.close();
    folder = found_folder;
    name = found_name;
    return true;
}

bool GAME::load_game(const FOLDER *folder, const FILE_NAME *name, bool schedule, bool quick_start)
{
    if (!schedule)
        return run_load();

    quick_start_save = quick_start ? 1 : 0;
    if (folder && name) {
        choose_saved_game(*folder, *name, quick_start);
    } else if (!find_last_saved_game(saved_game_folder, saved_game_name)) {
        return false;
    }

    int32_t steps = load_steps;
    if (DATABASE *database = get_database())
        database->load_game_database(saved_game_folder, true, steps, nullptr);
    send_progress_text(progress_kinds::loading_game, RAW_STRING(), 0, steps);
    RAW_STRING loading("Loading the saved game \"");
    loading.append(RAW_STRING(saved_game_name));
    loading.append_text("\"...");
    write_console_line(loading);
    deferred_command = deferred_commands::load_game;
    countdown = deferred_commands::schedule_countdown;
    return true;
}

bool GAME::run_load()
{
    deferred_command = deferred_commands::none;
    const FOLDER temporary(FOLDER::temporary_folder);
    const FOLDER scratch = saved_game_scratch_folder();
    // The saved game's hundreds of files are made in the emptied scratch folder.
    const host::LISTING_HOLD hold(scratch.get_path());
    const FOLDER from = saved_game_folder;
    const FILE_NAME name = saved_game_name;
    if (quick_start_save) {
        // A loaded quick start is never the current saved game: the next save must not
        // write over it.
        saved_game_folder = previous_saved_game_folder;
        saved_game_name = previous_saved_game_name;
    }

    // The running game is touched only once the saved game has been read whole.
    scratch.empty_tree();
    RAW_STRING failure;
    if (!unpack_folder(scratch, from, name, saved_game_type(quick_start_save), &failure)) {
        // "it is missing or unreadable", "it is damaged: ..." or what stopped the unpack.
        RAW_STRING reason("GAME::load_game() - The saved game \"");
        reason.append(from.build_path(name, saved_game_type(quick_start_save)));
        const bool said_of_it = std::strncmp(failure.get_text(), "it ", 3) == 0;
        reason.append_text(said_of_it ? "\" " : "\" could not be unpacked: ");
        reason.append_text(failure.get_text() + (said_of_it ? 3 : 0));
        reason.append_text(".");
        report_error_string(true, reason, 0);
        scratch.empty_tree();
        show_message_box(RAW_STRING().translate("Load Failed", 0), load_failure_text(failure));
        end_progress();
        return false;
    }
    empty_all_but_scratch(temporary);
    send_progress_step();

    RAW_STRING copy_failure;
    if (!copy_game_files(scratch, temporary, &copy_failure))
        return fail_load(copy_failure);

    close_game();
    send_progress_step();

    FILE_STREAM info;
    if (!info.open(scratch, FILE_NAME("game_info"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return fail_load();
    uint8_t start_choice_read = 0;
    QV_SHORT_DATE start_date_read;
    int32_t seed = 0;
    int32_t counter = 0;
    uint8_t extended_stats = 0;
    uint8_t real_players = 0;
    uint8_t reserved[2] = {0, 0};
    bool read = info.read_char(real_players) && info.read_char(reserved[0]) && info.read_char(reserved[1]) &&
                info.read_char(start_choice_read) && start_date_read.unpack(info) && info.read_long(seed) &&
                info.read_long(counter) && info.read_char(extended_stats);
    int32_t nation_id = start_nation_id;
    uint8_t simulate_stats = simulate_player_stats;
    if (read && info.get_version() >= 2)
        read = info.read_long(nation_id) && info.read_char(simulate_stats);
    // The game's own switches, which the automatic set-up may have chosen for it alone;
    // an older save plays by the preferences.
    uint8_t match_engine = enable_match_engine;
    uint8_t transfers = enable_transfers;
    if (read && info.get_version() >= 3)
        read = info.read_char(match_engine) && info.read_char(transfers);
    // Where the press's walk stood; an older save starts it as the program does.
    if (read && info.get_version() >= 4)
        read = read_media_state(info);
    // The chunks the morale windows took that day; an older save measures them afresh.
    if (read && info.get_version() >= 5)
        read = read_morale_state(info);
    info.close();
    if (!read)
        return fail_load();
    use_real_players = real_players;
    reserved_bytes[0] = reserved[0];
    reserved_bytes[1] = reserved[1];
    start_choice = start_choice_read;
    start_date = start_date_read;
    random_seed = static_cast<uint32_t>(seed);
    reserved_counter = counter;
    enable_extended_stats = extended_stats;
    start_nation_id = nation_id;
    simulate_player_stats = simulate_stats;
    enable_match_engine = match_engine ? 1 : 0;
    enable_transfers = transfers ? 1 : 0;

    // A missing summary is no fault: the play time starts again from nothing.
    summary.clear();
    FILE_STREAM summary_file;
    if (summary_file.open(scratch, FILE_NAME("save_game_summary"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0,
                          0)) {
        if (!summary.read(summary_file))
            summary.clear();
        summary_file.close();
    }
    send_progress_step();

    // The last game's clubs go with its database.
    forget_condition_seasons();
    DATABASE *database = get_database();
    int32_t parts = 0;
    if (!database || !database->load_game_database(scratch, false, parts, progress_step_callback))
        return fail_load();
    RULE_GROUP_MANAGER *rule_groups = get_rule_group_manager();
    if (!rule_groups || !rule_groups->load(scratch))
        return fail_load();
    if (MEDIA_MANAGER *media = get_media_manager(); media && !media->load(scratch))
        return fail_load();
    send_progress_step();
    // The commentary's texts in the loaded game's language; a file that cannot be read is
    // told when the first match is made.
    MATCH_EVENT_HANDLER::load_events();
    send_progress_step();

    for (const LOAD_STEP &step : load_steps_table) {
        PROCESS *process = step.process == no_process ? nullptr : PROCESS_TABLE::find_process(step.process);
        if (process && step.load && !step.load(*process, scratch))
            return fail_load();
        send_progress_step();
    }

    // Only the loaded game draws from its seed, and it goes on with the count it was saved
    // with: whatever the parts drew while loading is not the game's.
    reserved_counter = counter;
    seeded_draws = 1;
    reset_scouting_random();
    forget_condition_seasons();
    in_progress = 1;
    database->set_holds_game(true);
    update_autosave_date();
    total_seconds_played = static_cast<uint32_t>(summary.total_seconds);
    time_mark = seconds_now();
    last_save_date = get_current_date();
    autosave = 0;
    resume_match_day_after_load();
    scratch.empty_tree();
    KERNEL *kernel = find_kernel();
    if (kernel)
        kernel->stop_listening(0);
    end_progress();

    write_preference(RAW_STRING("Settings"), RAW_STRING("Last Saved Game"), RAW_STRING(saved_game_name));
    saved_game_folder.save_to_preferences(RAW_STRING("Settings"), RAW_STRING("Last Saved Game Folder"));

    // A console server serves its game to players: the load's stop would otherwise leave
    // it with no port to reach it by unless the "Start Server" preference is set.
    if ((start_server || (is_console_server() && is_console_listening())) &&
        (!kernel || !kernel->start_listening(get_server_game_port(), server_name, false))) {
        show_message_box(RAW_STRING("Error"), RAW_STRING("Unable to start listening"));
    } else if (is_console_server() && is_console_listening()) {
        RAW_STRING ready;
        ready.format("Ready: the game is loaded and players can join it on TCP port %u (Ctrl-C stops the server).",
                     static_cast<uint32_t>(get_server_game_port()));
        write_console_line(ready);
    }
    // A machine without a window of its own keeps its screen state.
    if (get_game_screen_side().shows_a_screen && get_game_screen_side().shows_a_screen()) {
        reset_shared_screen_state();
        if (get_game_screen_side().show_game_status_after_load)
            get_game_screen_side().show_game_status_after_load();
    }
    // The windows a game knows are noted while a status screen is open; a console server
    // has none of its own, and its players' windows are the only ones it serves: without
    // this none of them could ever attach a human manager.
    if (is_console_server())
        set_client_tracking(true);
    return true;
}

bool GAME::fail_load(const RAW_STRING &reason)
{
    saved_game_scratch_folder().empty_tree();
    close_game();
    show_message_box(RAW_STRING().translate("Load Failed", 0), load_failure_text(reason));
    end_progress();
    unsaved_changes = 0;
    deferred_command = deferred_commands::none;
    // The world is empty now: no game is in progress, and a new one may be started.
    in_progress = 0;
    return false;
}

bool GAME::close_game()
{
    seeded_draws = 0;
    clear_match_day_hold();
    for (const uint8_t id : closed_processes) {
        PROCESS *process = PROCESS_TABLE::find_process(id);
        // The market keeps its own rules from game to game: only the game's data goes.
        if (auto *market = dynamic_cast<TRANSFER_MANAGER *>(process))
            market->clear_transfer_data();
        else if (process)
            process->clear();
    }
    // The windows stay, but the humans they list were records of the closed world.
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        while (window->get_human_count() > 0)
            window->remove_human(window->get_human(0));
        window->current_human = nullptr;
    }
    bool cleared = true;
    if (DATABASE *database = get_database()) {
        cleared = database->clear_tables();
        database->set_holds_game(false);
    }
    unsaved_changes = 1;
    return cleared;
}
