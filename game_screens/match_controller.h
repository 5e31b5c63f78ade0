// The watching side of a match on a client. One lives in each match screen and one in the
// latest scores screen (which never joins a session). It joins the match server's live
// session of its fixture, plays its own copy of the match forward in the steps the session
// sends, reports back when each step has been shown, forwards the viewer's play and pause,
// speed and highlight wishes, publishes what the match panels show as properties of its
// screen and replays key incidents on its own. Every request goes out as a screen request
// of its screen; every reply comes back through the screen.
//
// On the local connection the session's own match (or statistics) is used, found by the
// session handle through the match server; a number in the join reply is never taken as an
// address.
#pragma once

#include "foundation/message.h"
#include "match/match.h"
#include "match/match_key_incident.h"
#include "match/match_session.h"
#include "match/match_sounds.h"
#include "platform/colour.h"
#include "platform/timers.h"
#include "widgets/event_handler.h"
#include "widgets/menu_item.h"

#include <cstdint>
#include <memory>

class COMP;
class CONTAINER;
class MATCH_PERSON;
class MATCH_STATS;
class PITCH_WITH_PLAYERS;
class RAW_STRING;
class SCREEN;
class WIDGET;

class MATCH_CONTROLLER;
class SOUND_PLAYER;

// What the match screen's controls panel offers the controller: it owns the match options
// of the screen's Actions menu and brings them up to date when asked.
class MATCH_OPTIONS_OWNER
{
public:
    virtual ~MATCH_OPTIONS_OWNER() = default;
    virtual void refresh_match_options(MATCH_CONTROLLER &controller) = 0;
};

// The watched match's sounds, which can also all be silenced at once.
class MATCH_VIEWER_SOUNDS : public MATCH_SOUNDS
{
public:
    // The crowd's row, played at both positions when play starts or restarts.
    static constexpr int32_t crowd_row = 20;

    void stop_all();

protected:
    std::unique_ptr<SOUND_PLAYER> make_device() final;
    // The platform's player; a test gives one that records.
    virtual std::unique_ptr<SOUND_PLAYER> make_player();

private:
    SOUND_PLAYER *player = nullptr;
};

class MATCH_CONTROLLER : public EVENT_HANDLER, public MATCH_BORROWER
{
public:
    static constexpr uint32_t category_code = 0x6D63746Cu; // 'mctl'
    // The screen property the clock boxes and the panels' 100 ms refresh follow.
    static constexpr uint32_t screen_key = 0x6D63746Du; // 'mctm'

    // The play states.
    static constexpr int32_t play_state_not_joined = 0;
    static constexpr int32_t play_state_waiting = 1;
    static constexpr int32_t play_state_refused = 2;
    static constexpr int32_t play_state_paused = 3;
    static constexpr int32_t play_state_playing = 4;
    static constexpr int32_t play_state_full_time = 5;
    static constexpr int32_t play_state_jumping = 6;
    static constexpr int32_t play_state_awaiting = 7;

    // The requests the controller sends and the replies it reads.
    enum : int32_t
    {
        request_join_code = 0,
        request_wish = 1,
        request_ready = 2,
        request_leave = 3,
        request_jump = 4,
        request_match_list = 5,
        request_speed_code = 6,
        request_tactics_code = 7,
        request_latest_scores_code = 9,
        request_full_match = 10,
        request_highlight_code = 12,
        request_league_table_code = 13,
        reply_joined = 14,
        reply_join_refused = 15,
        reply_session_state = 17,
        reply_update = 18,
        reply_match_list = 19,
        reply_tactics_status = 20,
        reply_open_tactics = 21,
        reply_latest_scores = 22,
        reply_full_match = 23,
        reply_incident_menu = 24,
    };

    // Panel codes and screen children.
    static constexpr uint32_t highlights_panel = 0x68696C67u;    // 'hilg'
    static constexpr uint32_t debug_pitch_panel = 0x6D706462u;   // 'mpdb'
    static constexpr uint32_t report_panel = 0x6D747270u;        // 'mtrp'
    static constexpr uint32_t latest_scores_panel = 0x6D6C7370u; // 'mlsp'
    static constexpr uint32_t league_table_panel = 0x6D6C7470u;  // 'mltp'
    static constexpr uint32_t action_zones_panel = 0x6D617A70u;  // 'mazp'
    static constexpr uint32_t both_incidents_panel = 0x626D696Eu; // 'bmin'
    static constexpr uint32_t info_container_id = 0x636D6966u;   // 'cmif'
    static constexpr uint32_t home_name_id = 0x686E616Du;        // 'hnam', in 'cmif'
    static constexpr uint32_t away_name_id = 0x616E616Du;        // 'anam', in 'cmif'
    static constexpr uint32_t panels_container_id = 0x706E6C73u; // 'pnls'
    static constexpr uint32_t controls_panel_id = 0x6D746374u;   // 'mtct'

    // Screen properties the controller publishes.
    static constexpr uint32_t play_text_key = 0x6D707774u;     // 'mpwt'
    static constexpr uint32_t play_disabled_key = 0x6D707764u; // 'mpwd'
    static constexpr uint32_t continue_mode_key = 0x6D706C6Du; // 'mplm'
    static constexpr uint32_t controller_key = 0x636E7472u;    // 'cntr'
    static constexpr uint32_t match_list_key = 0x6D636873u;    // 'mchs'
    static constexpr uint32_t incident_menu_key = 0x696E6365u; // 'ince'
    static constexpr uint32_t home_waiting_key = 0x68746270u;  // 'htbp'
    static constexpr uint32_t away_waiting_key = 0x61746270u;  // 'atbp'
    // The panel events.
    static constexpr uint32_t panels_reset_type = 0x706E7273u;  // 'pnrs'
    static constexpr uint32_t panels_update_type = 0x706E7570u; // 'pnup'

    // The step modes.
    static constexpr uint8_t step_play = 1;
    static constexpr uint8_t step_skip = 2;
    static constexpr uint8_t step_commentary_only = 3;
    // The most ticks one skip step runs.
    static constexpr int32_t skip_ticks = 40;
    // The lag a ready report names when the commentary trails the events.
    static constexpr int32_t commentary_lag = 16;
    // Beyond this a reply 24's count is no count: the list holds a 16-bit index.
    static constexpr int32_t incident_menu_limit = 32767;

    MATCH_CONTROLLER();
    // Deletes the match and statistics the controller built; the session's own ones are
    // the game side's.
    ~MATCH_CONTROLLER() override;
    MATCH_CONTROLLER(const MATCH_CONTROLLER &) = delete;
    MATCH_CONTROLLER &operator=(const MATCH_CONTROLLER &) = delete;

    // A figure picked on the pitch ('psel'): the panels are told which; nothing else.
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return category_code; }

    // ---- Called by the owning screen ----
    // Keeps the screen, the fixture (its two halves; -2 and -2 names no match: the latest
    // scores' own mode), the control flag and the competition, and asks for the live
    // matches unless there is no match to join.
    void attach(SCREEN *owner, int32_t first, int32_t second, uint8_t control, COMP *competition);
    // A reply of the match server; true when it was taken.
    bool receive_server_message(int32_t code, MESSAGE &message);
    // Every idle update of the screen: a replay, a step shown, or the commentary cleared.
    void idle_step();
    // The play/pause button: a pause wish while waiting or playing, a play wish while
    // paused, remembered while an update is awaited.
    void toggle_play();
    // The screen's layout is done: finds the info, panels and controls containers and
    // prepares the panels.
    void set_up_panels();
    // Before destruction: the view goes, a joined session is left, the screen let go.
    void detach();

    // ---- Called by the match panels ----
    // Whether this viewer's play and pause count: a live session, and the control flag
    // set or no counted viewers.
    bool can_control() const;
    void panel_shown(uint32_t code);
    void request_join(int32_t first, int32_t second);
    void request_jump_to_tick(int32_t tick);
    void request_jump_to_time(int32_t period, int32_t minute, int32_t second);
    void request_tactics(uint8_t side);
    void request_speed(double value);
    void request_highlight_mode(uint8_t mode);
    void request_latest_scores(uint8_t kind, int16_t first, int16_t second);
    // Only while there is a match: the fixture's competition, stage and group go with it.
    void request_league_table(uint8_t kind, int32_t value);
    // Times a run of the whole match: the session is asked to start again from kick-off,
    // and the join reply that follows runs a copy of its match to the end, reports the
    // time taken and asks for the match from its first tick.
    void time_whole_match();
    bool is_timing_next_join() const { return timing_next_join; }
    int16_t count_incidents() const;
    // None, with the container warning, for an index out of range.
    MATCH_KEY_INCIDENT *get_incident(int32_t index) const;
    // The first incident from the index on (or back to 0) the highlight mode shows; -1.
    int32_t find_shown_incident(int32_t from, bool forwards) const;
    // Replays the incident on a match of the controller's own; with a mode (0-4, any other
    // value none) the mode is taken and an index of -1 starts at the first shown one.
    void replay_incident(int32_t index, int32_t mode);
    void replay_at_tick(int32_t tick);
    void exit_replay();
    // True when key incidents can be had now; otherwise the full match is asked for.
    bool prepare_report();

    // ---- State the panels read ----
    uint32_t get_shown_panel() const { return shown_panel; }
    uint32_t get_last_panel() const { return last_panel; }
    // While a replay runs, the replayed match's own statistics; else the controller's.
    MATCH_STATS *get_match_stats() const;
    void set_match_stats(MATCH_STATS *held) { stats = held; }
    // The match object, none until there is one.
    MATCH *get_match_object() { return match; }
    const MATCH *get_match_object() const { return match; }
    bool owns_match() const { return match_owned; }
    // Hands the controller a match; an owned one is deleted with it.
    void set_match_object(MATCH *held, bool owned);
    // The session's own match, drawn as it plays in this program; the session tells the
    // controller when it replaces the match or ends.
    void borrow_match(MATCH_SESSION &session);
    void match_replaced(MATCH *replacement) override;
    void match_handed_over(MATCH *kept) override;
    int32_t get_play_state() const { return play_state; }
    // Stores the state and, except while awaiting an update, publishes the play button's
    // text and enabling, the possession bar and the continue mode.
    void set_play_state(int32_t state);
    int32_t get_requested_state() const { return requested_state; }
    bool is_toggle_pending() const { return toggle_pending; }
    uint32_t get_session() const { return session; }
    uint32_t get_viewer() const { return viewer; }
    int32_t get_counted_viewers() const { return counted_viewers; }
    uint8_t get_highlight_mode() const { return highlight_mode; }
    double get_speed() const { return speed; }
    const MATCH_KEY_INCIDENT &get_current_incident() const { return current_incident; }
    const MATCH_INCIDENT_LIST &get_incidents() const { return incidents; }
    MATCH_INCIDENT_LIST &get_incidents() { return incidents; }
    int32_t get_replay_index() const { return replay_index; }
    int32_t get_replay_end_tick() const { return replay_end_tick; }
    int32_t get_next_replay() const { return next_replay; }
    void set_replay_paused(bool paused) { replay_paused = paused; }
    bool is_replay_paused() const { return replay_paused; }
    uint8_t get_replay_speed() const { return replay_speed; }
    bool is_report_asked() const { return report_asked; }
    bool is_full_match_loaded() const { return full_match_loaded; }
    int32_t get_stored_match_number() const { return stored_match_number; }
    const MESSAGE &get_snapshot() const { return snapshot; }
    MESSAGE &get_snapshot() { return snapshot; }
    const MENU_ITEM_REF &get_match_list() const { return match_list; }
    const MENU_ITEM_REF &get_incident_menu() const { return incident_menu; }
    CONTAINER *get_info_container() const { return info_container; }
    CONTAINER *get_panels_container() const { return panels_container; }

    // ---- The figures on the pitch ----
    static constexpr int32_t figure_slots = 100;
    static constexpr uint32_t pick_type = 0x7073656Cu; // 'psel'
    struct FIGURE_SLOT
    {
        int16_t icon = -1;
        double new_position[3] = {};
        double old_position[3] = {};
        int16_t facing = 0;
        // None for the ball.
        MATCH_PERSON *figure = nullptr;
    };
    // A commentary line on the info strip's plate; none redraws the plate alone.
    void show_commentary(const RAW_STRING *text, COLOUR text_colour, COLOUR back_colour);
    void clear_commentary();
    bool is_commentary_shown() const { return commentary_shown; }
    // The pitch the figures are shown on: a new one without icons is filled.
    void set_pitch(PITCH_WITH_PLAYERS *widget);
    PITCH_WITH_PLAYERS *get_pitch() const { return pitch; }
    int16_t count_slots() const { return slots_used; }
    const FIGURE_SLOT &get_slot(int32_t index) const { return slots[index]; }
    // The tick of the final whistle of the match shown, or -1 before it.
    int32_t get_final_whistle_tick() const;
    int16_t get_player_count() const { return player_count; }
    int16_t get_official_count() const { return official_count; }
    int16_t get_ball_icon() const { return ball_icon; }
    int16_t get_selected_slot() const { return selected_slot; }

    // ---- Local playback of each session step ----
    // The session speed as the pacing uses it: 0, negative or not finite counts as 1.0.
    static double pacing_speed(double speed);
    // Milliseconds a skip step of n ticks is shown for at a session speed.
    static int32_t skip_step_period(int32_t ticks, double speed);
    // Milliseconds a played step of n ticks is shown for at a replay speed (1-5).
    static int32_t play_step_period(int32_t ticks, uint8_t replay_speed);
    // The clock from the match's state: period code (0-5), whole minutes and seconds.
    void get_clock(uint8_t &period, int32_t &minutes, int32_t &seconds) const;
    // Brings the copy of the match up to a step's start tick, single ticks at a time,
    // stopping where a tick runs no further (a start past the match's end), and keeps
    // the step's ticks.
    void advance_to(int32_t start, int32_t target);
    // The heartbeat while playing or replaying: a due step is run.
    void animate();
    // One step of play in the current step mode; answers the ticks run.
    int32_t step_match();
    // The step's target is reached, and in commentary-only mode every line of the events
    // played so far has been shown.
    bool target_reached();
    void set_step_mode(uint8_t mode) { step_mode = mode; }
    uint8_t get_step_mode() const { return step_mode; }
    void set_speed(double value) { speed = value; }
    void set_replay_speed(uint8_t value) { replay_speed = value; }
    int32_t get_start_tick() const { return start_tick; }
    int32_t get_target_tick() const { return target_tick; }
    bool is_first_step_pending() const { return first_step_pending; }
    const TICK_TIMER &get_step_timer() const { return step_timer; }

    int32_t get_fixture_first() const { return fixture_first; }
    int32_t get_fixture_second() const { return fixture_second; }
    uint8_t get_control_flag() const { return control_flag; }
    SCREEN *get_screen() const { return screen; }
    COMP *get_comp() const { return comp; }
    // The competition the latest scores follow.
    void set_comp(COMP *competition) { comp = competition; }
    // Set up for no single fixture: the day's latest scores, for which it joins nothing.
    bool is_latest_scores() const { return fixture_first == -2 && fixture_second == -2; }

    // The match sounds, none until the panels are set up.
    MATCH_VIEWER_SOUNDS *get_sounds() const { return sounds.get(); }

protected:
    // Whether the screen's window talks to the game of this program (the local
    // connection), where the session's own objects may be used.
    virtual bool is_local_connection() const;
    // The sounds the panels' set-up makes; a test gives ones that record.
    virtual std::unique_ptr<MATCH_VIEWER_SOUNDS> make_sounds();
    // The progress display of the match report being built: shown at a percentage, then
    // ended.
    virtual void show_report_progress(int32_t percent);
    virtual void end_report_progress();

private:
    bool begin_request(MESSAGE &message, int32_t code) const;
    void send_request(MESSAGE &message);
    bool begin_session_request(MESSAGE &message, int32_t code) const;
    void send_wish(uint32_t wish);
    void send_ready(uint8_t resync, int32_t state);
    void read_match_list(MESSAGE &message);
    void read_join_reply(MESSAGE &message);
    bool read_match_block(MESSAGE &message, uint8_t full_match);
    void read_session_state(MESSAGE &message);
    void read_update(MESSAGE &message);
    void read_tactics_status(MESSAGE &message);
    void open_tactics(MESSAGE &message);
    bool pass_latest_scores(MESSAGE &message);
    void read_incident_menu(MESSAGE &message);
    void load_full_match(MESSAGE *message);
    void build_report();
    bool pass_to_panel(int32_t code, MESSAGE &message);
    // Empties the pitch when asked; forgets figures, containers, owned objects and the
    // incident menu.
    void reset_view(bool empty_pitch);
    // The figures forgotten and the timers restarted, the match and statistics kept.
    void forget_figures();
    void delete_match();
    void delete_stats();
    void publish(uint32_t key, const TYPED_VALUE &value);
    void publish_continue_mode();
    void publish_teams();
    // The screen's clock takes the match's period line, when it gives one.
    void show_clock();
    // The pitch's own clock, to the second, from the shown match.
    void show_pitch_clock();
    // The goals above the pitch from the shown match: when they changed, or anew (a
    // layout just made shows its own).
    void show_goals(bool anew);
    void post_to_screen(uint32_t type, uint32_t mask);
    void set_panel_item(uint32_t key, uint32_t panel);
    void set_possession_bar(double share);
    // The controls panel brings the Actions menu's match options up to date. It does so
    // while it is shown too: the options live only in that menu, and a layout that always
    // shows the panel would otherwise leave the speed and highlight choices out of reach.
    void refresh_match_options();
    // A copy of the match run to its end, and the time it took reported.
    void time_match_run();
    // A new match read from the start of the snapshot and prepared for kick-off; none when
    // the snapshot does not read.
    MATCH *build_from_snapshot();
    bool lags_commentary() const;
    // The commentary reader has entries of the event list still to tell that are due.
    bool reader_behind() const;
    // In a played step of a highlight mode: dead ball inside the incident, where play is
    // run on without pauses.
    bool runs_on_dead_ball() const;
    void play_sound_row(int32_t row, bool first_position);
    // The crowd at both positions.
    void play_crowd();
    // The sounds of the match events logged from the index on.
    void play_event_sounds(int32_t from);
    // The commentary lines as they fall due, then the periodic refresh of what the screen
    // shows: the clock every 100 ms, the goals every second. False while lines are due.
    bool step_commentary();
    void swap_commentary_colours();
    void populate_pitch();
    // The five kit sets of the pitch: both sides, both goalkeepers, the officials.
    void set_pitch_kits();
    void add_players();
    void add_officials();
    bool add_slot(int16_t icon, MATCH_PERSON *figure);
    // Every slot's new position (and with both its old one too) at the tick before now;
    // at full time at the final whistle's tick, before the players walked off.
    void read_figure_positions(bool both);
    void take_figure_positions();
    // After a side's substitution its players are dressed again, and a man who came on
    // takes the slot of the one who left.
    void refresh_substitutes(int32_t side);

    // Session and identity.
    SCREEN *screen = nullptr;
    uint32_t session = 0;
    uint32_t viewer = 0;
    int32_t fixture_first = -1;
    int32_t fixture_second = -1;
    uint8_t control_flag = 1;
    COMP *comp = nullptr;
    int32_t counted_viewers = 0;
    uint8_t league_table_flag = 0;

    // Play state.
    int32_t play_state = play_state_not_joined;
    int32_t requested_state = 0;
    bool toggle_pending = false;
    uint8_t step_mode = step_skip;
    double speed = 1.0;
    uint8_t highlight_mode = 1;
    MATCH_KEY_INCIDENT current_incident;
    int32_t first_commentary_event = -1;
    int32_t start_tick = 0;
    int32_t target_tick = 0;

    // Match data.
    MATCH *match = nullptr;
    bool match_owned = false;
    // The session whose match is borrowed, while it is.
    MATCH_SESSION *lender = nullptr;
    MATCH_STATS *stats = nullptr;
    bool stats_owned = false;
    int32_t stored_match_number = -1;
    QVOS_MSG snapshot;
    MATCH_INCIDENT_LIST incidents;
    int32_t replay_index = -1;
    int32_t replay_end_tick = -1;
    int32_t next_replay = -1;
    int32_t pending_replay_tick = -1;
    bool report_asked = false;
    bool full_match_loaded = false;
    bool replay_paused = false;
    uint8_t replay_speed = 3;
    bool timing_next_join = false;

    // Panels.
    CONTAINER *info_container = nullptr;
    CONTAINER *panels_container = nullptr;
    WIDGET *controls_panel = nullptr;
    uint32_t shown_panel = 0;
    uint32_t last_panel = 0;
    MENU_ITEM_REF match_list;
    MENU_ITEM_REF incident_menu;

    // The figures.
    PITCH_WITH_PLAYERS *pitch = nullptr;
    FIGURE_SLOT slots[figure_slots];
    int16_t slots_used = 0;
    int16_t selected_slot = -1;
    int16_t first_player_slot = 0;
    int16_t player_count = 0;
    int16_t first_official_slot = 0;
    int16_t official_count = 0;
    int16_t ball_icon = -1;
    int32_t substitutions_seen[2] = {0, 0};

    // Playback.
    bool first_step_pending = false;
    bool commentary_shown = false;
    bool commentary_started = false;
    uint8_t goals_seen[2] = {255, 255};
    TICK_TIMER step_timer;
    TICK_TIMER clock_timer;
    TICK_TIMER goals_timer;
    TICK_TIMER commentary_timer;
    TICK_TIMER flash_timer;
    TICK_TIMER commentary_clear_timer;
    bool flashing = false;
    std::unique_ptr<MATCH_VIEWER_SOUNDS> sounds;
};
