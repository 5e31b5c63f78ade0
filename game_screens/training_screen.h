// Screen 48: a club's training. The manager edits the training schedules, gives each player
// his schedule and new position, sets the three squad groups' default schedules, hands his
// coaches their schedules and sets the training options; everything stays on the screen
// until he confirms, which sends it all back at once. The game side, in
// training_screen_server.cpp, works on the training manager itself: there is no edit
// session to commit. Its layout is "training".
//
// A schedule is named by its key everywhere on the screen, never by its place in the list:
// a new schedule takes a key above every key in use, and deleting one takes its key off
// every player, group default and coach that named it.
#pragma once

#include "game_screens/xml_based_screen.h"
#include "managers/training/training_activity.h"
#include "managers/training/training_human_info.h"
#include "managers/training/training_schedule.h"

#include <cstdint>
#include <memory>
#include <vector>

class CONTAINER;
class MESSAGE;
class PERSON;
class SQUAD_FILTER;
class TABLE;
class TEAM_BASE;
class WIDGET;
struct SELECT_SCREEN_INFO;

// One listed player as the screen holds him: what the reply gave for each column asked for.
struct TRAINING_ROW
{
    static constexpr int32_t category_count = 6;

    PERSON *person = nullptr;
    bool has_person = false;
    uint32_t key = 0;
    bool has_key = false;
    int32_t positions = 0;
    bool has_positions = false;
    uint16_t training = 0;
    bool has_training = false;
    RAW_STRING comment;
    bool has_comment = false;
    int32_t rating[category_count] = {};
    bool has_rating[category_count] = {};
    int32_t improvement[category_count] = {};
    bool has_improvement[category_count] = {};
    // Changed on this screen.
    bool changed = false;
};

class TRAINING_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 48;

    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t save_request = 3;
    static constexpr int32_t export_request = 4;

    // The column pairs a data request may name; the screen names 17.
    static constexpr int32_t most_columns = 32;
    // The most schedules a save may carry, and the most activities or schedules a reply
    // is read for: more than any list the screens can make.
    static constexpr int32_t most_schedules = 1000;
    static constexpr int32_t most_activities = 10000;
    static constexpr int32_t most_rows = 2000;
    // Position training names positions and sides only.
    static constexpr uint16_t position_training_bits = 0x0FFF;

    // The views, panels and categories.
    static constexpr uint32_t overview_view = 0x6F766572u;  // 'over'
    static constexpr uint32_t schedules_view = 0x73636864u; // 'schd'
    static constexpr uint32_t coaches_view = 0x636F6163u;   // 'coac'
    static constexpr uint32_t debug_view = 0x64626720u;     // 'dbg ', opens the debug screen
    static constexpr uint32_t comments_panel = 0x63636F6Du; // 'ccom'
    static constexpr uint32_t options_panel = 0x6F70746Eu;  // 'optn'
    static constexpr uint32_t overall = 0x6F76726Cu;        // 'ovrl'
    static constexpr uint32_t categories[TRAINING_ROW::category_count] = {
        0x6F76726Cu, 0x6D656E74u, 0x70687973u, 0x676F616Cu, 0x6465666Eu, 0x6174746Bu}; // ovrl ment phys goal defn attk

    struct actions
    {
        static constexpr uint32_t new_schedule = 0x6E657720u;  // 'new '
        static constexpr uint32_t add_schedule = 0x61646420u;  // 'add '
        static constexpr uint32_t ask_delete = 0x64656C65u;    // 'dele'
        static constexpr uint32_t delete_schedule = 0x64656C63u; // 'delc'
        static constexpr uint32_t select_schedule = 0x73636864u; // 'schd'
        static constexpr uint32_t export_schedule = 0x73637361u; // 'scsa', as 'schd''s choice
        static constexpr uint32_t schedule_button = 0x73636561u; // 'scea'
        static constexpr uint32_t group_default = 0x736E7473u;   // 'snts'
        static constexpr uint32_t ask_position = 0x73747064u;    // 'stpd'
        static constexpr uint32_t set_position = 0x736E7470u;    // 'sntp'
        static constexpr uint32_t day_before_match = 0x6E74626Du; // 'ntbm'
        static constexpr uint32_t day_after_match = 0x6E74616Du;  // 'ntam'
        static constexpr uint32_t rest_period = 0x6E747270u;      // 'ntrp'
        static constexpr uint32_t pre_season = 0x6E747073u;       // 'ntps'
        static constexpr uint32_t rest_start = 0x72707364u;       // 'rpsd'
        static constexpr uint32_t rest_end = 0x72706564u;         // 'rped'
        static constexpr uint32_t pre_season_start = 0x70737364u; // 'pssd'
        static constexpr uint32_t pre_season_end = 0x70736564u;   // 'psed'
        static constexpr uint32_t date_chosen = 0x736C6474u;      // 'sldt'
        static constexpr uint32_t show_activity = 0x73616461u;    // 'sada'
        static constexpr uint32_t show_comment = 0x7363636Du;     // 'sccm'
        static constexpr uint32_t view = 0x76696577u;             // 'view'
        static constexpr uint32_t filter = 0x66696C74u;           // 'filt'
        static constexpr uint32_t cancel = 0x63636863u;           // 'cchc'
        static constexpr uint32_t leave = 0x636D6664u;            // 'cmfd'
        static constexpr uint32_t confirm = 0x636F6E66u;          // 'conf'
    };

    // A club team's training.
    explicit TRAINING_SCREEN(TEAM_BASE *team);
    // From the history message write_request wrote; what cannot be read keeps the defaults.
    explicit TRAINING_SCREEN(MESSAGE &history);
    ~TRAINING_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;

    // The game side. A request from a window without a human manager, one naming a team
    // whose club (or, for a national side, the team itself) he does not run, and one that
    // does not read whole is dropped: nothing changes and nothing is answered.
    // 1 answers 2 with the training data; 3 saves the screen's lists; 4 writes a schedule
    // file, for the game's own window only.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The rating 1 (best) to 6 of a club's training facilities, from their level and the
    // club's reputation.
    static uint8_t get_facilities_rating(int32_t level, int32_t reputation);
    // The text of a rating.
    static const char *get_facilities_text(int32_t rating);
    // A schedule whose name begins "ai" (and is longer) is the computer's own and is never
    // shown.
    static bool is_hidden(const TRAINING_SCHEDULE &schedule);

    // Something was changed that confirming would send.
    bool has_changes() const;
    // The key a new schedule takes: one above every key held.
    int32_t get_new_key() const;
    // The name a new schedule is offered: "New", else the first free "New <n>".
    RAW_STRING get_default_name() const;
    // The place in the list of the schedule of the key, -1 when none has it.
    int32_t find_position(int32_t key) const;
    // Positions of the list, each schedule stored back first: the edited copy is what the
    // Schedules view changes.
    void select_schedule(int32_t position);
    // A schedule of the name, made current; nothing for an empty name or one already held.
    bool add_schedule(const RAW_STRING &name);
    // The current schedule goes; every player, group default and coach that named it
    // lets it go. The built-in three stay.
    void delete_schedule();
    // The request the confirm and the debug screen send.
    void send_save(bool store_edited);

    TEAM_BASE *get_team() const { return team; }
    uint32_t get_view() const { return get_current_sub_option(); }
    bool is_data_received() const { return data_received; }
    uint8_t get_facilities() const { return facilities; }
    const std::vector<std::unique_ptr<TRAINING_ROW>> &get_rows() const { return rows; }
    std::vector<std::unique_ptr<TRAINING_ROW>> &get_rows() { return rows; }
    const TRAINING_SCHEDULE_LIST &get_schedules() const { return schedules; }
    const TRAINING_ACTIVITY_LIST &get_activities() const { return activities; }
    const TRAINING_COACH_LIST &get_coaches() const { return coaches; }
    TRAINING_COACH_LIST &get_coaches() { return coaches; }
    const TRAINING_OPTIONS &get_options() const { return options; }
    int32_t get_group_default(int32_t group) const;
    uint32_t get_category() const { return category; }
    int16_t get_position() const { return position; }
    const TRAINING_SCHEDULE &get_edited() const { return edited; }
    uint32_t get_panel() const { return panel; }
    bool is_leaving_confirmed() const { return leaving_confirmed; }
    SQUAD_FILTER *get_squad_filter();

protected:
    // The builders of the screen's parts, each skipping a widget the layout lacks.
    void build();
    void fill_player_table();
    void fill_schedule_cell(TABLE &table, int32_t row, int32_t index);
    void fill_position_cell(TABLE &table, int32_t row, int32_t index);
    // The properties of the button of a key; false when the key gives none.
    bool schedule_button_properties(int32_t key, PROPERTY_LIST &properties) const;
    void fill_button_table(uint32_t id, bool groups, bool schedules);
    void fill_week_table();
    void fill_slot_cell(TABLE &table, int32_t day, int32_t slot);
    void fill_activity_table();
    void fill_overview();
    void fill_coach_box(CONTAINER &box, int32_t key, int32_t dropped_coach, int32_t place);
    void fill_coach_tables();
    void renew_coach_hint(int32_t coach);
    void show_options();
    void show_dates();
    void fill_schedule_menu(bool rebuild);
    void tick_view_menu();
    void show_panel(uint32_t code, bool forced);
    void show_comment(int32_t index);
    void update_delete_button();
    void update_cancel_item();
    void switch_filter_panel();
    RAW_STRING key_name(int32_t key) const;
    int32_t category_index(uint32_t code) const;

    bool handle_drop(EVENT &event);
    bool handle_back_step(EVENT &event);
    void ask_to_leave();
    void leave();
    void open_date_dialog(uint32_t action);
    void set_date(const QV_SHORT_DATE &date);
    void set_switch(uint32_t action, bool on);

    TEAM_BASE *team = nullptr;
    bool data_requested = false;
    bool data_received = false;
    uint8_t facilities = 0;
    std::vector<std::unique_ptr<TRAINING_ROW>> rows;
    TRAINING_SCHEDULE_LIST schedules;
    TRAINING_ACTIVITY_LIST activities;
    TRAINING_COACH_LIST coaches;
    TRAINING_OPTIONS options;
    bool options_changed = false;
    int32_t defaults[3] = {-2, -3, -4};
    bool defaults_changed = false;
    bool schedule_deleted = false;
    uint32_t category = overall;
    int16_t position = 1;
    TRAINING_SCHEDULE edited;
    uint32_t date_target = 0;
    bool leaving_confirmed = false;
    uint32_t panel = comments_panel;
    std::unique_ptr<SQUAD_FILTER> squad_filter;
    WIDGET *filter_panel = nullptr;
    WIDGET *schedule_panel = nullptr;
    WIDGET *filter_button = nullptr;
    bool panels_looked_up = false;
};
