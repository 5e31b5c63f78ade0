// A new game, made in two deferred commands: the world is loaded and the rule groups made,
// so that the groups can be chosen (on the new-game screen or by the "auto_setup" file);
// then every manager sets up its part of the new game in a fixed order and the clock runs
// from the world's date to the chosen start, so that the world stands as play would have
// left it.

#include "game/game.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/scout_data.h"
#include "foundation/config_file.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "game/deferred_command.h"
#include "game/game_screen_side.h"
#include "game/group_start_date.h"
#include "game/shared_screen_state.h"
#include "game/startup.h"
#include "kernel/kernel.h"
#include "managers/contracts/contract_manager.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/finance/finance_manager.h"
#include "managers/finance/init_file.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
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
#include "match/matchday_manager.h"
#include "platform/host/host.h"
#include "platform/program_entry.h"

namespace {

const char *const auto_setup_file_name = "auto_setup";
const char *const quick_starts_folder_name = "quick starts";
// The game's random seed is drawn below this.
constexpr int32_t random_seed_range = 10000000;
// A new game begins at 09:00 of its start date.
constexpr int32_t start_time = 900;
// The new world's clock starts on 1 January 2002.
constexpr int32_t world_start_day = 1;
constexpr int32_t world_start_month = 0;
constexpr uint16_t world_start_year = 2002;
// The progress display of the run through the dates moves on every this many days.
constexpr int32_t days_per_progress_text = 10;

// What the steps of a new game are handed.
struct NEW_GAME_CONTEXT
{
    GAME &game;
    RANDOM &random;
    const QV_SHORT_DATE &start_date;
};

// One manager's set-up of a new game: the process that owns it and the operation. A step
// whose process is not running, or that has no operation, does nothing; its
// progress step is sent all the same.
struct NEW_GAME_STEP
{
    uint8_t process;
    void (*run)(PROCESS &process, NEW_GAME_CONTEXT &context);
};

// The match event table is kept by no process.
constexpr uint8_t no_process = 255;

void setup_competitions(PROCESS &process, NEW_GAME_CONTEXT &context)
{
    if (auto *manager = dynamic_cast<RULE_GROUP_MANAGER *>(&process))
        manager->setup_competitions(context.game.get_enable_extended_stats());
}

void load_people(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *database = dynamic_cast<DATABASE *>(&process))
        database->load_people(FOLDER(FOLDER::database_folder), true);
}

void shape_clubs(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *database = dynamic_cast<DATABASE *>(&process))
        database->drop_unselected_clubs();
}

void staff_teams(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *database = dynamic_cast<DATABASE *>(&process))
        database->add_missing_staff();
}

void prepare_persons(PROCESS &process, NEW_GAME_CONTEXT &context)
{
    if (auto *database = dynamic_cast<DATABASE *>(&process))
        database->prepare_persons(context.start_date, context.random);
}

void start_competitions(PROCESS &process, NEW_GAME_CONTEXT &context)
{
    if (auto *manager = dynamic_cast<RULE_GROUP_MANAGER *>(&process))
        manager->start_new_game(context.start_date);
}

// The commentary's texts in the world's language; a file that cannot be read is told
// when the first match is made.
void load_match_events(PROCESS &, NEW_GAME_CONTEXT &)
{
    MATCH_EVENT_HANDLER::load_events();
}

void setup_team_records(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<TEAM_CONTAINER_RECORD_MANAGER *>(&process))
        manager->setup_records();
}

void classify_awards(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *database = dynamic_cast<DATABASE *>(&process))
        database->classify_awards();
}

void setup_injuries(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<INJURY_MANAGER *>(&process))
        manager->setup_new_game();
}

// The census and the season start days only when the game regenerates its people.
void setup_regeneration(PROCESS &process, NEW_GAME_CONTEXT &context)
{
    if (auto *manager = dynamic_cast<REGENERATION_MANAGER *>(&process))
        manager->setup_new_game(context.game.get_enable_regeneration());
}

void create_weather(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<WEATHER_MANAGER *>(&process))
        manager->create();
}

void create_simulated_leagues(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<SIMULATED_STATS *>(&process))
        manager->create();
}

void setup_officials(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<OFFICIAL_MANAGER *>(&process))
        manager->setup_officials();
}

void setup_training(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<TRAINING_MANAGER *>(&process))
        manager->setup_new_game();
}

void load_default_tactics(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<TACTICS_MANAGER *>(&process))
        manager->load_default_tactics();
}

void setup_person_records(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<PERSON_RECORD_MANAGER *>(&process))
        manager->setup_new_game();
}

void create_manager_details(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<MANAGER_MANAGER *>(&process))
        manager->create_details();
}

void create_manager_fogs(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<FOG_OF_WAR *>(&process))
        manager->create_manager_fogs();
}

void setup_scouting(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<SCOUT_MANAGER *>(&process))
        manager->setup_new_game();
}

void setup_absences(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<AWOL_MANAGER *>(&process))
        manager->setup_new_game();
}

void setup_notes(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<NOTES_MANAGER *>(&process))
        manager->reset_check_date();
}

void setup_contracts(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<CONTRACT_MANAGER *>(&process))
        manager->setup_new_game();
}

void setup_transfers(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<TRANSFER_MANAGER *>(&process))
        manager->new_game_setup();
}

void setup_finances(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<FINANCE_MANAGER *>(&process))
        manager->setup_new_game();
}

void setup_awards(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<AWARD_MANAGER *>(&process))
        manager->setup_award_date();
}

void setup_fines(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<FINE_MANAGER *>(&process))
        manager->setup_new_game();
}

void create_disputes(PROCESS &process, NEW_GAME_CONTEXT &)
{
    if (auto *manager = dynamic_cast<DISPUTE *>(&process))
        manager->create_list();
}

// The set-ups in the order a new game needs them; each is followed by a progress step.
const NEW_GAME_STEP new_game_steps[] = {
    {process_ids::rule_group_manager, setup_competitions},
    {process_ids::database, load_people},
    {process_ids::database, shape_clubs},
    {process_ids::database, staff_teams},
    {process_ids::database, prepare_persons},
    {process_ids::rule_group_manager, start_competitions},
    {process_ids::database, load_match_events},
    {process_ids::database, classify_awards},
    {process_ids::contract_manager, setup_contracts},
    {process_ids::transfer_manager, setup_transfers},
    {process_ids::finance_manager, setup_finances},
    {process_ids::team_container_record_manager, setup_team_records},
    {process_ids::person_record_manager, setup_person_records},
    {process_ids::tactics_manager, load_default_tactics},
    {process_ids::regeneration_manager, setup_regeneration},
    {process_ids::manager_manager, create_manager_details},
    {process_ids::weather_manager, create_weather},
    {process_ids::fog_of_war, create_manager_fogs},
    {process_ids::injury_manager, setup_injuries},
    {process_ids::training_manager, setup_training},
    {process_ids::awol_manager, setup_absences},
    {process_ids::scout_manager, setup_scouting},
    {process_ids::notes_manager, setup_notes},
    {process_ids::fine_manager, setup_fines},
    {process_ids::award_manager, setup_awards},
    {process_ids::simulated_stats, create_simulated_leagues},
    {process_ids::official_manager, setup_officials},
    {process_ids::dispute, create_disputes},
};
constexpr int32_t new_game_step_count = sizeof(new_game_steps) / sizeof(new_game_steps[0]);
// The competition manager's own set-up, inside the start of the competitions, moves the
// display on four times.
constexpr int32_t competition_setup_steps = 4;
// One step before the first set-up, one after each, and the competition manager's.
constexpr int32_t create_game_steps = 1 + new_game_step_count + competition_setup_steps;

KERNEL *find_kernel()
{
    return dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel));
}

bool contains_text(const RAW_STRING &value, const char *text)
{
    return value.find(RAW_STRING(text), 0, false) >= 0;
}

// A quick start is written into its folder under its own name only: a name that reaches
// into another folder writes nowhere.
bool is_plain_file_name(const RAW_STRING &name)
{
    if (name.is_empty() || name.equals(".") || name.equals(".."))
        return false;
    for (int32_t i = 0; i < name.get_length(); ++i) {
        const uint8_t c = name.get_char(i);
        if (c == '/' || c == '\\')
            return false;
    }
    return true;
}

} // namespace

bool GAME::run_auto_setup()
{
    const CONFIG_FILE file{FILE_NAME(auto_setup_file_name)};
    RAW_STRING value;
    if (!file.get_value(RAW_STRING("FOREGROUND"), value)) {
        auto_setup = 0;
        return false;
    }
    // The file's choices hold for this game only: no preference is written.
    if (file.get_value(RAW_STRING("MATCH_ENGINE"), value))
        enable_match_engine = contains_text(value, "YES") ? 1 : 0;
    if (file.get_value(RAW_STRING("TRANSFERS"), value))
        enable_transfers = contains_text(value, "YES") ? 1 : 0;
    if (file.get_value(RAW_STRING("AUTO_SAVE"), value)) {
        // "3 MONTHS" before "MONTH", which it holds.
        if (contains_text(value, "OFF"))
            auto_save = 0;
        else if (contains_text(value, "WEEK"))
            auto_save = 1;
        else if (contains_text(value, "3 MONTHS"))
            auto_save = 3;
        else if (contains_text(value, "MONTH"))
            auto_save = 2;
        else if (contains_text(value, "YEAR"))
            auto_save = 4;
    }
    update_autosave_date();
    load_new_game_database(true);
    return true;
}

bool GAME::load_new_game_database(bool schedule)
{
    DATABASE *database = get_database();
    const FOLDER world_folder(FOLDER::database_folder);
    if (schedule) {
        deferred_command = deferred_commands::load_database;
        countdown = deferred_commands::schedule_countdown;
        int32_t parts = 0;
        if (database)
            database->load_world(world_folder, false, true, parts, nullptr);
        send_progress_text(progress_kinds::loading_client_database, RAW_STRING(), 0, parts);
        return true;
    }
    // The rule groups point into the world about to be replaced (a game loaded or played
    // before this one); they go first, as closing a game lets them go.
    if (RULE_GROUP_MANAGER *manager = get_rule_group_manager())
        manager->clear();
    // The market's calendar names those groups.
    if (TRANSFER_MANAGER *market = get_transfer_manager())
        market->clear_transfer_data();
    int32_t parts = 0;
    if (!database || !database->load_world(world_folder, false, false, parts, progress_step_callback)) {
        end_progress();
        show_message_box(RAW_STRING().translate("Start New Game", 0),
                         RAW_STRING().translate("Couldn't load the database", 0));
        return false;
    }
    // The clock is at the world's start before the rule groups bind: binding sets their
    // transfer rules up, and the market lays out their windows from today. A group whose
    // season is never started in this game keeps that calendar, so laid out from the
    // world's own date it would miss the deadlines between the two.
    QV_DATE world_start;
    world_start.set_date_and_time(0, world_start_day, world_start_month, world_start_year, 0);
    database->set_current_date(world_start);
    if (RULE_GROUP_MANAGER *manager = get_rule_group_manager())
        manager->create_rule_groups(false);
    end_progress();
    if (!continue_auto_setup())
        if (get_game_screen_side().show_start_new_game)
            get_game_screen_side().show_start_new_game();
    return true;
}

bool GAME::continue_auto_setup()
{
    if (!auto_setup)
        return false;
    const CONFIG_FILE file{FILE_NAME(auto_setup_file_name)};
    RAW_STRING foreground;
    RAW_STRING background;
    file.get_value(RAW_STRING("FOREGROUND"), foreground);
    file.get_value(RAW_STRING("BACKGROUND"), background);
    RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    RULE_GROUP *first = nullptr;
    if (!manager || !manager->select_from_lists(foreground, background, first) || !first) {
        show_message_box(RAW_STRING().translate("Setup Failed", 0),
                         RAW_STRING().translate("The auto setup process has failed", 0));
        end_progress();
        return false;
    }
    start_date = group_start_date(first);
    create_new_game(true);
    return true;
}

void GAME::create_new_game(bool schedule)
{
    if (in_progress || !find_kernel())
        return;
    if (schedule) {
        send_progress_text(progress_kinds::creating_game, RAW_STRING(), 0, create_game_steps);
        deferred_command = deferred_commands::create_game;
        countdown = deferred_commands::schedule_countdown;
        return;
    }

    send_progress_step();
    // The seed comes from the clock the test harness can set, or from the reading a
    // scripted player names, so that a new game can be made again exactly.
    uint32_t ticks = 0;
    if (!get_new_game_ticks_setting(ticks))
        ticks = host::get_tick_count();
    RANDOM random(RANDOM_SEED(ticks / RANDOM_SEED::modulus, ticks));
    random_seed = static_cast<uint32_t>(random.get_number(random_seed_range));
    reserved_counter = 0;
    seeded_draws = 1;
    // Nothing the last game in this process drew goes on into this one.
    reset_scouting_random();
    // Nor where the last game's press had got to.
    if (MEDIA_MANAGER *media = get_media_manager())
        media->clear();
    forget_condition_seasons();
    set_next_fixture_block_id(0);
    QV_DATE start;
    start.set_date_and_time(start_time, start_date.get_day_of_month(), start_date.get_month(), start_date.get_year(),
                            0);
    DATABASE *database = get_database();
    if (database)
        database->set_game_start_date(start);
    // Only this run's own temporary folder: other copies of the program keep theirs.
    FOLDER(FOLDER::temporary_folder).empty_tree();

    NEW_GAME_CONTEXT context{*this, random, start_date};
    for (const NEW_GAME_STEP &step : new_game_steps) {
        PROCESS *process = step.process == no_process ? nullptr : PROCESS_TABLE::find_process(step.process);
        if (process && step.run)
            step.run(*process, context);
        send_progress_step();
    }

    const QV_SHORT_DATE today = get_current_date();
    const int32_t days = start_date.get_days_since(today);
    run_through_dates(start, days);
    // The optional "init.cfg" adjusts the world as the run has left it; its ground moves
    // are left out.
    read_init_file(init_keywords::arse | init_keywords::club_debt, false);
    send_progress_text(progress_kinds::initialising_leagues, RAW_STRING(), days, days);
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->setup(enable_transfers != 0);

    reserved_counter = 0;
    update_autosave_date();
    total_seconds_played = 0;
    time_mark = seconds_now();
    last_save_date = QV_SHORT_DATE();
    autosave = 0;
    // The world as made is where the game begins: only a game that goes on from here has
    // changes to save.
    unsaved_changes = 0;
    in_progress = 1;
    if (database)
        database->set_holds_game(true);

    KERNEL *kernel = find_kernel();
    if (kernel)
        kernel->stop_listening(0);
    // The local window keeps no history of screens: its first screen is the one it
    // shows.
    end_progress();

    if (start_server && (!kernel || !kernel->start_listening(get_server_game_port(), server_name, false))) {
        show_message_box(RAW_STRING("Error"), RAW_STRING("Unable to start listening"));
        return;
    }
    // A machine without a window of its own keeps its screen state.
    if (get_game_screen_side().shows_a_screen && get_game_screen_side().shows_a_screen()) {
        reset_shared_screen_state();
        if (get_game_screen_side().show_game_status_after_new_game)
            get_game_screen_side().show_game_status_after_new_game();
    }
    if (auto_setup)
        save_auto_setup_quick_start();
    unsaved_changes = 1;
}

void GAME::run_through_dates(const QV_DATE &start, int32_t days)
{
    send_progress_text(progress_kinds::initialising_leagues, RAW_STRING(), 0, days);
    DATABASE *database = get_database();
    // A start the clock has already passed would never be reached.
    if (!database || start.get_value() <= database->get_current_date().get_value())
        return;
    const QV_SHORT_DATE begin = database->get_current_date();
    QV_SHORT_DATE last_day = begin;

    target = start;
    set_running(true);
    reserved_counter = 0;
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    running_through_dates = 1;
    while (running) {
        const QV_DATE &now = database->get_current_date();
        if (now.get_slot() == 0 && now.QV_SHORT_DATE::get_value() != last_day.get_value()) {
            last_day = now;
            const int32_t days_run = last_day.get_days_since(begin);
            if (days_run % days_per_progress_text == 0)
                send_progress_text(progress_kinds::initialising_leagues, RAW_STRING(), days_run, days);
        }
        tick();
        if (matchday)
            matchday->tick();
        // No human takes part in the run, so only reaching the start ends it: a stop
        // asked for on the way holds nobody.
        if (!running && database->get_current_date().get_value() != target.get_value())
            running = 1;
    }
    running_through_dates = 0;
}

void GAME::save_auto_setup_quick_start()
{
    const CONFIG_FILE file{FILE_NAME(auto_setup_file_name)};
    RAW_STRING name;
    if (!file.get_value(RAW_STRING("QUICK_START_FILE"), name))
        return;
    if (!is_plain_file_name(name)) {
        RAW_STRING reason("GAME::create_new_game() - The quick start name \"");
        reason.append(name);
        reason.append_text("\" is not a plain file name; no quick start is written.");
        report_error_string(true, reason, 0);
        return;
    }
    FOLDER folder(FOLDER::data_folder);
    if (!folder.create_subfolder(quick_starts_folder_name, true)) {
        report_error(true, "GAME::create_new_game() - The folder \"quick starts\" cannot be made.", 0);
        return;
    }
    const FILE_NAME file_name(name);
    save_game(&folder, &file_name, true, true);
}
