// Process 6, the game: the game-wide state that is no record of the world. It keeps the
// player's preferences, runs the game clock one quarter-hour slot at a time under the
// human managers' continue protocol, keeps the client windows the humans play through,
// and carries out the long operations as deferred commands. There is one, reached
// through get_game.
#pragma once

#include "foundation/del_array.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game/save_game_summary.h"
#include "kernel/process.h"

#include <cstdint>

class CLIENT_WINDOW;
class DATABASE_RECORD;
class HUMAN_NON_PLAYER;
class MESSAGE;
class PROPERTY_LIST;
class RANDOM_SEED;
class TEAM_BASE;
class TYPED_VALUE;
struct SELECT_SCREEN_INFO;

// Codes the game sends to client windows.
namespace game_server_codes {
// Asks the windows showing the game status screen to ask again.
constexpr int32_t refresh = -997;
constexpr int32_t competition_list = -996;
constexpr int32_t client_state = -995;
constexpr int32_t game_state = -994;
constexpr int32_t progress_text = -992;
constexpr int32_t progress_step = -991;
constexpr int32_t progress_end = -990;
constexpr int32_t property_message = -989;
constexpr int32_t continue_state = -987;
constexpr int32_t holiday_dialog_data = -983;
// A text for the alert ticker of a manager's windows (a refusal the screen cannot show).
constexpr int32_t alert = -980;
} // namespace game_server_codes

// Client requests the game answers.
namespace game_request_codes {
constexpr int32_t set_ready = -981;
constexpr int32_t go_on_holiday = -979;
constexpr int32_t holiday_dialog = -978;
constexpr int32_t retire = -977;
constexpr int32_t competition_data = -976;
constexpr int32_t select_human = -974;
constexpr int32_t back_from_holiday = -973;
constexpr int32_t add_manager = -972;
constexpr int32_t acknowledge_mark = -971;
constexpr int32_t stop = -970;
constexpr int32_t follow_fixture = -969;
constexpr int32_t attach_human = -968;
constexpr int32_t detach_human = -967;
constexpr int32_t resign_from_team = -966;
} // namespace game_request_codes

// The screen whose windows are told to refresh after a ready change.
constexpr uint32_t game_status_screen_id = 6;

class GAME : public PROCESS
{
public:
    GAME();
    ~GAME() override;

    // Process operations.
    // Once, at start-up: the saved-game folder, the language files and the preferences
    // that every run reads back.
    void setup() override;
    // Clears the screens' shared state; the game's own fields stay.
    void clear() override;
    // The idle step (the game's process): runs a due deferred command, then, while game
    // time runs, moves the clock on by one 6-hour stretch on every fourth call.
    int32_t tick() override;
    void link_closed(int16_t connection) override;
    // A new connection in a slot whose loss still waits is that loss's end: the loss is
    // handled first, so it never takes the newcomer's windows.
    void link_opened(int16_t connection) override;
    // The clock runs, or a deferred command or a lost connection waits.
    bool has_work() const override;

    // The game's state.
    bool is_game_in_progress() const { return in_progress != 0; }
    bool is_running() const { return running != 0; }
    bool is_paused() const { return paused != 0; }
    bool is_stop_requested() const { return stop_request != 0; }
    bool is_running_to_date() const { return run_to_date_flag != 0; }
    const QV_DATE &get_target() const { return target; }
    const QV_SHORT_DATE &get_start_date() const { return start_date; }
    uint8_t get_start_choice() const { return start_choice; }
    int32_t get_start_nation_id() const { return start_nation_id; }
    uint32_t get_random_seed() const { return random_seed; }
    // A fresh generator's pair while a game is made or played: from the random seed, the
    // clock's date and slot, and how many fresh generators the slot has made so far.
    // False outside a game.
    bool take_fresh_random_seed(RANDOM_SEED &pair);
    // The pair a process reseeds its own generator with: a fresh generator's, or outside
    // a game one mixed from the random seed, the day's value given and the process id.
    RANDOM_SEED take_process_seed(uint32_t today, uint32_t process_id);
    const FOLDER &get_saved_game_folder() const { return saved_game_folder; }
    const FILE_NAME &get_saved_game_name() const { return saved_game_name; }
    uint32_t get_total_seconds_played() const { return total_seconds_played; }
    uint32_t get_time_mark() const { return time_mark; }
    const QV_SHORT_DATE &get_last_save_date() const { return last_save_date; }
    const QV_SHORT_DATE &get_next_autosave_date() const { return next_autosave_date; }
    bool has_unsaved_changes() const { return unsaved_changes != 0; }
    void set_exit_after_save(bool flag) { exit_after_save = flag ? 1 : 0; }
    uint8_t get_deferred_command() const { return deferred_command; }
    uint8_t get_countdown() const { return countdown; }
    int16_t get_active_humans() const { return active_humans; }
    int16_t get_ready_humans() const { return ready_humans; }
    int32_t get_ready_windows() const { return ready_windows; }
    int32_t get_acknowledged_windows() const { return acknowledged_windows; }

    // The new-game screen's choice of start: the entry of its nation list, the date the
    // game begins and the nation whose season start fixed it (null for none).
    void set_start_choice(uint8_t choice, const QV_SHORT_DATE &date, const DATABASE_RECORD *nation);
    // Available physical and virtual memory in megabytes, measured at program start.
    void set_memory_info(uint32_t physical, uint32_t virtual_memory);
    void get_memory_info(uint32_t &physical, uint32_t &virtual_memory) const;

    // Languages: the ".ltf" files of the folder "languages" found at set-up.
    const FILE_DESC_LIST &get_language_files() const { return language_files; }
    // -1 when no language file is in use.
    int16_t get_current_language() const { return current_language; }
    // The last file whose name equals the name exactly; else the last one named
    // "English" in any case; else 0.
    int16_t find_language(const RAW_STRING &name) const;
    // An index outside the list goes back to the built-in texts.
    void set_language(int32_t index);

    // Preferences (section "Settings"). Each setter stores the value and writes it at
    // once; every run starts from the defaults but for the few set-up reads back.
    uint8_t get_use_real_players() const { return use_real_players; }
    void set_use_real_players(uint8_t value);
    uint8_t get_database_size() const;
    void set_database_size(uint8_t value);
    uint8_t get_play_sounds() const;
    void set_play_sounds(uint8_t value);
    const RAW_STRING &get_server_name() const { return server_name; }
    void set_server_name(const RAW_STRING &name);
    // The money type's currency, 0-24; an index outside that changes nothing.
    uint8_t get_currency() const;
    void set_currency(int32_t index);
    // The wage display period: 1 per week, 2 per month, 3 per year (any other: 1).
    uint8_t get_wages() const;
    void set_wages(int32_t period);
    // 0 off, 1 a week, 2 a month, 3 three months, 4 a year; setting it moves the next
    // autosave date at once.
    uint8_t get_auto_save() const { return auto_save; }
    void set_auto_save(uint8_t value);
    uint8_t get_continue_game_timeout() const { return continue_game_timeout; }
    void set_continue_game_timeout(uint8_t value);
    uint8_t get_start_server() const { return start_server; }
    void set_start_server(uint8_t value);
    uint8_t get_enable_transfers() const { return enable_transfers; }
    void set_enable_transfers(uint8_t value);
    uint8_t get_enable_extended_stats() const { return enable_extended_stats; }
    void set_enable_extended_stats(uint8_t value);
    uint8_t get_enable_match_engine() const { return enable_match_engine; }
    void set_enable_match_engine(uint8_t value);
    uint8_t get_enable_match_screen() const { return enable_match_screen; }
    void set_enable_match_screen(uint8_t value);
    uint8_t get_enable_regeneration() const { return enable_regeneration; }
    void set_enable_regeneration(uint8_t value);
    uint8_t get_delay_edit_session_processing() const { return delay_edit_session_processing; }
    void set_delay_edit_session_processing(uint8_t value);
    uint8_t get_enable_friendlies() const { return enable_friendlies; }
    void set_enable_friendlies(uint8_t value);
    uint8_t get_news_to_file() const { return news_to_file; }
    void set_news_to_file(uint8_t value);
    uint8_t get_morale_to_file() const { return morale_to_file; }
    void set_morale_to_file(uint8_t value);
    uint8_t get_wages_to_file() const { return wages_to_file; }
    void set_wages_to_file(uint8_t value);
    bool is_game_cycle_debug() const { return game_cycle_debug != 0; }
    uint8_t get_game_cycle_debug() const { return game_cycle_debug; }
    void set_game_cycle_debug(uint8_t value);
    uint8_t get_contract_negotiation_system() const { return contract_negotiation_system; }
    void set_contract_negotiation_system(uint8_t value);
    uint8_t get_update_shortlists_every() const { return update_shortlists_every; }
    void set_update_shortlists_every(uint8_t value);
    uint8_t get_simulate_player_stats() const { return simulate_player_stats; }
    void set_simulate_player_stats(uint8_t value);
    // 0 to 2; the setter turns any other value into 0.
    uint8_t get_temperature_scale() const { return temperature_scale; }
    void set_temperature_scale(uint8_t value);
    uint8_t get_enable_background_picture_changes() const { return background_picture_changes; }
    void set_enable_background_picture_changes(uint8_t value);

    // The game clock and the continue protocol.
    // A human (or, with none given, the window's current human) presses continue
    // (ready 1) or stop (ready 0). returning is set for a return from holiday or a
    // re-attachment; password may be null. Answers send_game_state's answer; false for
    // a window that is not known.
    bool set_manager_ready(const SELECT_SCREEN_INFO &key, uint8_t ready, HUMAN_NON_PLAYER *human,
                           uint8_t confirm, uint8_t quiet, uint8_t returning, const RAW_STRING *password);
    // Clears every ready flag, which stops the clock; nothing while running to a date.
    // resume 1 lets the humans carry on by themselves once the hold has passed.
    void reset_ready_flags(bool stop_if_no_windows, uint8_t resume);
    // A window confirms the game state of the current 6-hour mark with its time code.
    void acknowledge_mark(const SELECT_SCREEN_INFO &key, int16_t time_code);
    // Sends every window the game state; true when the current slot is a 6-hour mark.
    bool send_game_state();
    void send_game_state_to(CLIENT_WINDOW *window);
    // Game time starting to run is told to every process.
    void set_running(bool flag);
    void set_window_ready(CLIENT_WINDOW *window, uint8_t flag);
    // The match day holds the clock.
    void pause();
    // News stops the clock for the humans: every ready flag is cleared, unless the game
    // runs on to a date, which news does not interrupt.
    void pause_for_news();
    // The clock runs on until it reaches the date; null (or no game in progress) ends
    // a run to a date.
    void run_to_date(const QV_DATE *date);
    // Something needs a human's attention: the clock stops after the slot under way.
    void stop_at_next_slot();
    // The match day (see game/match_day_hold.cpp).
    // A batch of fixtures opens: the clock waits for it; with interests the humans must
    // continue again first.
    void begin_match_day(bool has_interests);
    // The batch is done. With a window end (while a game is in progress) the clock runs on
    // to it without collecting fixtures meanwhile; without one the humans concerned must
    // continue again, or every window is brought up to date.
    void end_match_day(const QV_DATE *window_end);
    bool is_holding_for_match_day() const { return match_day_hold != 0; }
    bool is_finishing_match_window() const { return finishing_match_window != 0; }
    // A human withdrew his continue while game time ran, and the ready flags have not
    // been reset since.
    bool was_interrupted() const { return stop_request != 0; }
    // A save never holds an open batch: its fixtures are played and handed on first, so
    // that a loaded game neither plays nor counts any of them twice.
    void settle_match_day_before_save();
    // A loaded game collects the fixtures of its slot again.
    void resume_match_day_after_load();
    void clear_match_day_hold();
    // Every window its match-day state (-987).
    void send_match_states() { send_continue_state_to_all(); }
    // Re-chooses the current human of every window.
    void refresh_all_windows();
    void send_client_state_to_all(uint8_t flag);

    // Deferred commands and progress texts.
    // Announces a progress display to the local window and to every remote client.
    void send_progress_text(uint8_t kind, const RAW_STRING &text, int32_t done, int32_t total);
    void send_progress_step();
    void end_progress();
    // Handed to the world database's loaders: one progress step of the game.
    static void progress_step_callback();
    // The long operations. Schedule mode stores the command; GAME::tick runs it.
    // With no folder and name, loads the last saved game the preferences name.
    bool load_game(const FOLDER *folder, const FILE_NAME *name, bool schedule, bool quick_start);
    // start begins a save (to the current saved-game path when no folder and name are
    // given: an autosave); without it the next step runs. False when the save failed.
    bool save_game(const FOLDER *folder, const FILE_NAME *name, bool start, bool quick_start);
    bool join_network_game(bool schedule);
    bool load_new_game_database(bool schedule);
    void create_new_game(bool schedule);
    // The "auto_setup" file of the data folder makes a new game without the user: true
    // when it names groups to play and the world's load is scheduled.
    bool run_auto_setup();
    // Once the world is loaded: the file's groups are chosen and the creation scheduled.
    bool continue_auto_setup();
    bool is_auto_setup_on() const { return auto_setup != 0; }
    // The saved game the preferences name, when its file opens.
    bool find_last_saved_game(FOLDER &folder, FILE_NAME &name) const;
    // Every part of the game drops what it holds of the running game; the world database
    // last. Answers the database's clear.
    bool close_game();
    // The summary of the game as it stands, and the play time carried on to now.
    bool fill_summary(SAVE_GAME_SUMMARY &summary);
    // The summary the last load read.
    const SAVE_GAME_SUMMARY &get_summary() const { return summary; }
    // Deletes the history files (".bwt") of the folder; of the temporary folder with none.
    static void delete_history_files(const FOLDER *folder);
    // Real time as the play time counts it.
    static uint32_t seconds_now();

    // Client windows.
    int32_t get_window_count() const;
    CLIENT_WINDOW *get_window(int32_t index) const;
    // Registers the window of a request, or brings its screen up to date.
    void add_or_update_window(const SELECT_SCREEN_INFO &key);
    // A local window's first request in a game without human managers makes its player one,
    // unless the caller (a driver with nobody at the window) says otherwise.
    void add_window(const SELECT_SCREEN_INFO &key, bool new_player = true);
    CLIENT_WINDOW *find_window(const SELECT_SCREEN_INFO &key) const;
    HUMAN_NON_PLAYER *get_human_for_client(const SELECT_SCREEN_INFO &key) const;
    // The window of the human's client that holds him.
    CLIENT_WINDOW *get_client_window(const HUMAN_NON_PLAYER *human) const;
    // The first active human of the window who manages the team.
    HUMAN_NON_PLAYER *find_team_human(const SELECT_SCREEN_INFO &key, const TEAM_BASE *team) const;
    // The requesting client's human who manages the team, is not on holiday and has a client.
    HUMAN_NON_PLAYER *get_present_manager_of_team(const SELECT_SCREEN_INFO &key, const TEAM_BASE *team) const
    {
        return find_team_human(key, team);
    }
    // The client state (-995) and right after it the continue state (-987).
    void send_client_state(CLIENT_WINDOW *window, uint8_t flag);
    void send_continue_state(CLIENT_WINDOW *window);
    void send_continue_state_to_all();
    // -995 with flag 0 to every window of the human's client.
    void send_client_state_to_client(const HUMAN_NON_PLAYER *human);
    // To the windows of the human's client that show him, or with none to every window;
    // only those showing the screen unless it is 0. body may be null.
    void send_screen_message(int32_t code, uint32_t screen_id, const MESSAGE *body,
                             const HUMAN_NON_PLAYER *human);
    // To the windows of the active human's client that show him; true when he has one.
    bool send_to_human_windows(int32_t code, const MESSAGE *body, const HUMAN_NON_PLAYER *human);
    bool is_window_showing(const HUMAN_NON_PLAYER *human, uint32_t screen_id) const;
    // 8 absent, else 2 when not ready; plus 4 for the key's own client; plus 1 when on
    // holiday or absent.
    uint8_t human_status_flags(const HUMAN_NON_PLAYER *human, const SELECT_SCREEN_INFO &key) const;
    // -989: the value and the properties, as a reply to the key's window.
    void send_property_message(const SELECT_SCREEN_INFO &key, int32_t value, const PROPERTY_LIST &properties);
    void send_property_message(const SELECT_SCREEN_INFO &key, int32_t value, uint32_t property_key,
                               const TYPED_VALUE &property_value);
    // The "auto_setup" file sends the only window's humans on holiday at once.
    bool apply_auto_setup_holiday();
    // Drops the client's windows; their humans leave or go on holiday.
    void connection_lost(int16_t client_number);

    // Human managers in their windows.
    // Which of the window's humans it shows.
    void choose_current_human(CLIENT_WINDOW *window);
    // What the human must do before he may continue.
    void update_continue_state(HUMAN_NON_PLAYER *human, bool strict);
    // The continue code of -987 for the window.
    int32_t get_continue_code(const CLIENT_WINDOW *window) const;
    // The human leaves the game.
    void remove_human(HUMAN_NON_PLAYER *human);
    // An absent human (or one of the key's own client) joins the key's window and becomes
    // its current human. known 0 is a first attachment. A human who has a password is
    // attached only with it: else the window is sent continue code 9 (none given) or 10
    // (a wrong one) and he stays absent. The password may be null.
    void attach_human(HUMAN_NON_PLAYER *human, const SELECT_SCREEN_INFO &key, uint8_t known,
                      const RAW_STRING *password);
    // The window's current human leaves it and becomes absent, on holiday when asked.
    void detach_current_human(const SELECT_SCREEN_INFO &key, uint8_t to_holiday);
    // The window shows one of its own humans; one on holiday comes back.
    void select_human(const SELECT_SCREEN_INFO &key, HUMAN_NON_PLAYER *human);
    // going 1 sends the window's current human on holiday (with options not negative,
    // his holiday options and, when given, the date he comes back are kept); going 0
    // brings the given human, who must be one of the window's, back. returning and the
    // password (may be null) are set_manager_ready's.
    void set_manager_holiday(const SELECT_SCREEN_INFO &key, uint8_t going, HUMAN_NON_PLAYER *human,
                             int16_t options, const QV_SHORT_DATE *date, uint8_t returning,
                             const RAW_STRING *password);
    // The window's current human leaves the game.
    void resign_current_human(const SELECT_SCREEN_INFO &key);
    // A new human manager for the window, with an add-manager edit session open for his
    // details: an absent record no longer in play is reused before a new one is made. Null
    // when there is no window or no record.
    HUMAN_NON_PLAYER *add_new_manager(const SELECT_SCREEN_INFO &key);
    // The human, made from his details, is in play: he starts with the news of his
    // appointment, and the clock counts him.
    void add_human_manager(HUMAN_NON_PLAYER *human);
    // The window's current human resigns from the team. Only a team he manages: from his
    // club's first team the club has him resign, and he stays in the game without a club.
    // Any other team changes nothing.
    void resign_manager(const SELECT_SCREEN_INFO &key, TEAM_BASE *team);
    // The window's current human takes charge of the team.
    void take_job(const SELECT_SCREEN_INFO &key, TEAM_BASE *team);
    // The human lost his club job: his client's window is sent to his news, where the
    // word of it waits. He stays in the game without a club.
    void tell_human_job_lost(HUMAN_NON_PLAYER *human);

private:
    // Tests reach the state that only whole games set (a game in progress, the clock's
    // pacing) through this class of their own.
    friend class GAME_TEST_ACCESS;

    // Counts a send to the clients as under way for as long as it lives.
    class SEND_GUARD
    {
    public:
        explicit SEND_GUARD(GAME &game) : game(game) { ++game.sends_under_way; }
        ~SEND_GUARD() { --game.sends_under_way; }
        SEND_GUARD(const SEND_GUARD &) = delete;
        SEND_GUARD &operator=(const SEND_GUARD &) = delete;

    private:
        GAME &game;
    };

    void store_preference(uint8_t &field, uint8_t value, const char *key);
    // The next autosave date from today's date and Auto Save.
    void update_autosave_date();
    const QV_DATE &get_current_date() const;
    void run_deferred_command();
    // One running step: slot after slot up to the next 6-hour mark.
    void advance_clock();
    void send_to_window(CLIENT_WINDOW *window, int32_t code, const MESSAGE *body);
    // The reply goes through the screen server the request came by, else from the game.
    void send_to_link(const SELECT_SCREEN_INFO &link, int32_t code, const MESSAGE *body);
    // -997 to the windows showing the game status screen.
    void refresh_game_status_windows();
    void recount_humans();
    int32_t find_window_index(const CLIENT_WINDOW *window) const;
    void handle_lost_connections();
    bool run_save_step();
    bool run_one_save_step();
    // The new game's clock runs from the world's date to the start, as play would run it.
    void run_through_dates(const QV_DATE &start, int32_t days);
    // The quick start the "auto_setup" file names, in the folder "quick starts".
    void save_auto_setup_quick_start();
    // The load's failure, told with its reason when one is known.
    bool fail_load(const RAW_STRING &reason = RAW_STRING());
    // The load's run, on the current saved-game path.
    bool run_load();
    // The save's last step: the scratch folder packed into the saved game.
    bool pack_saved_game(const FOLDER &scratch);
    // Makes the folder and name the saved game's path. A quick start keeps the path it
    // replaces, to be put back once the quick start is written.
    void choose_saved_game(const FOLDER &folder, const FILE_NAME &name, bool quick_start);
    // A saved game's file type, or a quick start's.
    static FILE_TYPE saved_game_type(bool quick_start);

    uint8_t in_progress = 0;
    uint8_t deferred_command = 0;
    FILE_DESC_LIST language_files;
    int16_t current_language = 0;
    uint8_t use_real_players = 1;
    // Kept with a saved game, never set by the game.
    uint8_t reserved_bytes[2] = {0, 0};
    uint8_t start_choice = 255;
    QV_SHORT_DATE start_date;
    int32_t start_nation_id = -1;
    uint32_t random_seed = 0;
    RAW_STRING server_name;
    FOLDER saved_game_folder;
    FILE_NAME saved_game_name;
    uint8_t unsaved_changes = 0;
    uint8_t exit_after_save = 0;
    // Why the save under way failed, in the user's words; empty while none is known.
    RAW_STRING save_failure;
    FOLDER previous_saved_game_folder;
    FILE_NAME previous_saved_game_name;
    uint8_t quick_start_save = 0;
    uint8_t auto_save = 2;
    QV_SHORT_DATE next_autosave_date;
    uint8_t continue_game_timeout = 255;
    uint8_t start_server = 0;
    uint32_t total_seconds_played = 0;
    uint32_t time_mark = 0;
    QV_SHORT_DATE last_save_date;
    uint8_t autosave = 0;
    uint8_t temperature_scale = 0;
    uint32_t physical_memory = 0;
    uint32_t virtual_memory_size = 0;
    uint8_t background_picture_changes = 0;
    // Sorted by key; the windows and their lists are the game's own, the humans not.
    DEL_ARRAY<CLIENT_WINDOW *, int32_t> windows;
    int32_t ready_windows = 0;
    int32_t acknowledged_windows = 0;
    uint8_t running = 0;
    QV_DATE target;
    uint8_t paused = 0;
    int32_t reserved_counter = 0;
    int16_t active_humans = 0;
    int16_t ready_humans = 0;
    uint8_t countdown = 0;
    uint8_t auto_setup = 1;
    uint8_t stop_request = 0;
    // The match day holds the clock while its batch is open.
    uint8_t match_day_hold = 0;
    // The clock runs on to the match window's end; no fixtures are collected meanwhile.
    uint8_t finishing_match_window = 0;
    QV_DATE match_window_end;
    uint8_t run_to_date_flag = 0;
    uint8_t enable_transfers = 1;
    uint8_t enable_extended_stats = 0;
    uint8_t enable_match_engine = 1;
    uint8_t enable_match_screen = 1;
    uint8_t enable_regeneration = 1;
    uint8_t delay_edit_session_processing = 0;
    uint8_t enable_friendlies = 1;
    uint8_t news_to_file = 0;
    uint8_t morale_to_file = 0;
    uint8_t wages_to_file = 0;
    uint8_t game_cycle_debug = 0;
    uint8_t contract_negotiation_system = 1;
    uint8_t update_shortlists_every = 1;
    uint8_t simulate_player_stats = 1;

    // Set from the moment a game has its random seed until it is closed: fresh
    // generators draw from the game then.
    uint8_t seeded_draws = 0;
    // Set while a new game runs through the dates: no window is there to confirm a mark.
    uint8_t running_through_dates = 0;
    // Idle calls counted towards the next running step.
    int32_t pacing_counter = 0;
    // The save's next step.
    uint8_t save_step = 0;
    // A save asked to end the program once written; the next idle step ends it.
    uint8_t exit_pending = 0;
    SAVE_GAME_SUMMARY summary;
    // Sends to windows under way: a connection lost meanwhile waits for the next idle
    // step, so no walk over the windows loses the window it stands on.
    int32_t sends_under_way = 0;
    ARRAY<int16_t, int32_t> lost_connections;
};

// The game, or null while it does not exist.
GAME *get_game();
