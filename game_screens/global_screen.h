// The base of every game screen. Besides the screen itself it keeps what is the same on
// every screen of the game: the program-wide client game state (is a game open, which
// human manager this machine controls, the continue state, today's date), the global
// properties the application chrome draws (title, manager, date, the continue button,
// menus and the alert ticker), the screen's three menus, the continue countdown, and
// the progress display and busy sheet of long operations.
//
// Everything runs in the main loop, driven by widget events and server messages.
#pragma once

#include "foundation/del_array.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "platform/colour.h"
#include "platform/timers.h"
#include "screen_framework/screen.h"
#include "widgets/menu_item.h"

#include <cstdint>
#include <memory>

#include <vector>

class CLIENT_HUMAN;
class COMP;
class CONTINENT;
class EVENT;
class FILE_NAME;
class FOLDER;
class MESSAGE;
class MODAL_SHEET;
class NATION;
class NEWS_ITEM;
class PERSON;
class PERSON_ACTIONS;
class TEAM_BASE;

// One competition of a rule group as the competitions menu shows it.
struct COMP_MENU_ENTRY
{
    COMP *comp = nullptr;
    uint8_t menu_byte = 0;
    std::vector<COMP *> children;
};

// One rule group of the server's competition data.
struct RULE_GROUP_ENTRY
{
    int8_t kind = 0;
    NATION *nation = nullptr;
    RAW_STRING name;
    CONTINENT *continent = nullptr;
    std::vector<COMP_MENU_ENTRY> comps;
};

using CLIENT_HUMAN_ARRAY = DEL_STEP_ARRAY<CLIENT_HUMAN *, int16_t, 10>;

// What this machine's user interface knows about the running game: one set for the
// whole program, shared by every window and screen.
struct CLIENT_GAME_STATE
{
    bool game_open = false;
    // One of the humans list's records, or none.
    CLIENT_HUMAN *own_human = nullptr;
    // Owns its records; none until the server reports the humans.
    CLIENT_HUMAN_ARRAY *humans = nullptr;
    // Bit 0: the own manager is still being added; the client acts as having none.
    uint8_t client_flags = 0;
    bool game_running = false;
    // This client pressed Continue and waits for the others.
    bool ready = false;
    // Seconds before an automatic Continue; -1 none.
    int8_t countdown = -1;
    // The busy sheet shows in its blank form while set.
    bool sheet_hold = false;
    // Set by the server; counts only below -1.
    int32_t server_continue_state = 0;
    uint16_t human_count = 0;
    uint16_t humans_waiting = 0;
    QV_DATE game_date;
    uint8_t last_progress_kind = 255;
    int32_t last_own_person = -1;
    // A child of the screen it was made on; forgotten once that screen no longer holds it.
    MODAL_SHEET *busy_sheet = nullptr;
    RAW_STRING alert_text;
    TICK_TIMER continue_timer;
    // The competition data the server sent, and the program-wide menus made from it.
    DEL_STEP_ARRAY<RULE_GROUP_ENTRY *, int32_t, 10> rule_groups;
    bool competition_data_held = false;
    MENU_ITEM_REF competitions_menu;
    MENU_ITEM_REF nations_menu;
    MENU_ITEM_REF clubs_menu;
    // The alert menu shown while the client has no manager.
    MENU_ITEM_REF no_manager_alert_menu;
    // The exit question is open: Quit asks nothing more until it is answered.
    bool exit_pending = false;

    CLIENT_GAME_STATE();
};

CLIENT_GAME_STATE &get_client_game_state();
// The humans list, the program-wide menus and the competition data go; no own manager, no
// humans counted, not ready, 1 January 1900 slot 0, no game open or running, no progress
// kind. The other values keep theirs.
void reset_client_state();

// A title: background, text and outline colours and the text.
struct SCREEN_TITLE
{
    COLOUR background;
    COLOUR text_colour;
    RAW_STRING text;
    COLOUR outline;
};

// The entries a screen's sub-option (view switch) menu is built from.
struct SUB_OPTION_BLOCK
{
    static constexpr uint8_t capacity = 10;
    PROPERTY_LIST entries[capacity];
    uint8_t count = 0;
};

// The next entry: 'text', 'actn' SUBO, 'id  ' and 'disa' = not enabled. A full block takes
// nothing; both answer the new count.
uint8_t add_sub_option_item(SUB_OPTION_BLOCK &block, const RAW_STRING &text, uint32_t id, bool enabled);
// Every property of the list, then 'text' and 'disa' as above.
uint8_t add_sub_option_from_list(SUB_OPTION_BLOCK &block, const RAW_STRING &text, const PROPERTY_LIST &list,
                                 bool enabled);

// New 'actn' events for fixture links: LINK with 'date' and 'team' (the home team's
// index, -1 without), and VWFX with 'inf1' the date and 'inf2' the team.
EVENT *make_fixture_link_event(const QV_SHORT_DATE &date, int32_t team);
EVENT *make_view_fixture_event(const QV_SHORT_DATE &date, int32_t team);

class GLOBAL_SCREEN : public SCREEN
{
public:
    // Properties the screen publishes and reads.
    static constexpr uint32_t actions_key = 0x61637473u;       // 'acts'
    static constexpr uint32_t also_key = 0x616C736Fu;          // 'also'
    static constexpr uint32_t sub_options_key = 0x7375626Fu;   // 'subo'
    static constexpr uint32_t screen_actions_key = 0x73636163u; // 'scac'
    static constexpr uint32_t continue_key = 0x636F6E74u;      // 'cont'
    static constexpr uint32_t user_key = 0x75736572u;          // 'user'
    static constexpr uint32_t team_key = 0x7465616Du;          // 'team'
    static constexpr uint32_t manager_key = 0x6D6E6772u;       // 'mngr'
    // The own manager's count of unread news, published whenever it changes.
    static constexpr uint32_t unread_key = 0x6E756E73u;        // 'nuns'
    static constexpr uint32_t manager_flags_key = 0x6D677266u; // 'mgrf'
    static constexpr uint32_t humans_key = 0x636C6875u;        // 'clhu'
    static constexpr uint32_t competitions_key = 0x636D7073u;  // 'cmps'
    static constexpr uint32_t nations_key = 0x6E74636Cu;       // 'ntcl'
    static constexpr uint32_t date_key = 0x64617465u;          // 'date'
    static constexpr uint32_t human_count_key = 0x6E686D73u;   // 'nhms'
    static constexpr uint32_t humans_waiting_key = 0x6E686D77u; // 'nhmw'
    static constexpr uint32_t alert_key = 0x616C7274u;         // 'alrt'
    static constexpr uint32_t title_bar_key = 0x6D747462u;     // 'mttb'
    static constexpr uint32_t version_key = 0x76657273u;       // 'vers'
    static constexpr uint32_t subtitle_key = 0x73756274u;      // 'subt'
    static constexpr uint32_t background_colour_key = 0x62636F6Cu; // 'bcol'
    static constexpr uint32_t text_colour_key = 0x74636F6Cu;   // 'tcol'
    static constexpr uint32_t outline_colour_key = 0x6F636F6Cu; // 'ocol'
    static constexpr uint32_t default_colours_key = 0x62773463u; // 'bw4c'
    static constexpr uint32_t portrait_key = 0x706F7274u;      // 'port'
    static constexpr uint32_t progress_panel_key = 0x70726770u; // 'prgp'
    static constexpr uint32_t sub_panels_key = 0x61737562u;    // 'asub'
    static constexpr uint32_t default_sub_panel_key = 0x64737562u; // 'dsub'

    // Action codes the screen's own menus and sheets carry.
    static constexpr uint32_t sub_option_action = 0x5355424Fu; // 'SUBO'
    static constexpr uint32_t sub_panel_action = 0x41535542u;  // 'ASUB'
    static constexpr uint32_t link_action = 0x4C494E4Bu;       // 'LINK'
    static constexpr uint32_t view_fixture_action = 0x56574658u; // 'VWFX'
    static constexpr uint32_t return_from_holiday_action = 0x52544E3Fu; // 'RTN?'
    static constexpr uint32_t break_progress_action = 0x42525052u; // 'BRPR'

    // The busy sheet's three forms.
    static constexpr uint32_t sheet_holiday = 0x686D7268u; // 'hmrh'
    static constexpr uint32_t sheet_playing = 0x686D6770u; // 'hmgp'
    static constexpr uint32_t sheet_blank = 0x686D626Cu;   // 'hmbl'

    // Requests by code alone, and the continue toggle.
    static constexpr int32_t request_competition_data = -976;
    static constexpr int32_t request_continue = -981;

    // The continue states below 0.
    static constexpr int32_t continue_no_game = -8;
    static constexpr int32_t continue_away = -6;
    static constexpr int32_t continue_running = -3;
    static constexpr int32_t continue_waiting = -4;

    static constexpr uint32_t set_up_screen_id = 2;

    explicit GLOBAL_SCREEN(uint32_t screen_id = 0);
    // Releases the three menus.
    ~GLOBAL_SCREEN() override;

    // Stops the countdown on any action or press, then the idle and build steps, before
    // the container's own handling.
    bool handle_event(uint32_t type, EVENT &event) override;
    // The global action codes; false for any other code.
    bool handle_action(uint32_t action, EVENT &event) override;
    // The sub-option menu from the block get_sub_options fills; the also and Actions
    // menus are emptied first.
    void build_menus(RECTANGLE &contents, RECTANGLE &bounds) override;
    // 'scac' answers the Actions menu, made on first use.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The continue button's value: -8 no game, -6 away, -3 running, -4 waiting for the
    // others, the server's state below -1, else the countdown.
    virtual int32_t get_continue_state() const;
    // Fills the block and answers whether the screen has sub-options; none here.
    virtual bool get_sub_options(SUB_OPTION_BLOCK &block) { return false; }
    // Asks the server for fresh data; screens showing server data have their own request.
    virtual void request_refresh() {}

    // The own manager; none while he is still being added when check is set.
    static CLIENT_HUMAN *get_client_human(bool check);
    void set_title(const SCREEN_TITLE &title);
    // The text as the title in the default title colours.
    void set_plain_title(const RAW_STRING &text);
    void set_subtitle(const RAW_STRING &text);
    static void get_default_title_colours(COLOUR &text, COLOUR &background, COLOUR &outline);
    // Made on first use (id 'NULL', "Actions"); published as 'acts' each time.
    MENU_ITEM_SOURCE *get_actions_menu();
    void add_action(const RAW_STRING &text, uint32_t id, const RAW_STRING &hint);
    // The Actions item with the id (anywhere in the tree when deep) takes the value;
    // 'acts' is published again. Nothing for an item not found.
    void set_action_property(uint32_t id, uint32_t key, const TYPED_VALUE &value, bool deep);
    // The also menu, made on first use.
    MENU_ITEM_SOURCE *get_sub_options_menu();
    MENU_ITEM_SOURCE *get_sub_option_menu() const { return sub_options_menu.get(); }
    uint32_t get_current_sub_option() const { return current_sub_option; }
    void set_current_sub_option(uint32_t id) { current_sub_option = id; }

    // The picture under root + kind named by the name, else by the id, else root +
    // "default"; root + "default/default" while the game keeps backgrounds unchanged.
    void update_picture_properties(const RAW_STRING &name, uint32_t id, uint32_t key, const char *root,
                                   const char *kind);
    void update_person_pictures(const STRING_CLIENT *person, uint32_t unique_id);
    void update_club_pictures(const STRING_CLIENT *team, uint32_t unique_id);
    void update_stadium_pictures(const STRING_CLIENT *stadium, uint32_t unique_id);

    // Manager properties on the current screen; the answer is his club, else his
    // national team, else none.
    static TEAM_BASE *publish_manager_properties(CLIENT_HUMAN *own);
    void publish_title_colours(TEAM_BASE *team);
    void publish_global_properties(CLIENT_HUMAN *own);
    // Every global property again on the current screen.
    void publish_all();
    // Every window's screen holds 'mngr' and 'clhu' of the humans list now in use, never of
    // one deleted.
    static void republish_humans_everywhere(CLIENT_HUMAN *own);

    // The progress display of long operations, on the current screen's 'prgp' panel.
    static void show_progress(uint8_t kind, const RAW_STRING &text, int32_t value, int32_t maximum);
    static void step_progress(int32_t steps);
    static void end_progress();
    // The text a progress kind shows.
    static RAW_STRING get_progress_text(uint8_t kind, const RAW_STRING &text);
    // The busy sheet the state calls for on the current screen: 'hmrh' while the own
    // manager is away, 'hmgp' while the game runs, 'hmbl' while a progress text shows or
    // the sheet is held; none otherwise.
    static void update_busy_sheet();

    // The screens the game opens on the current screen: the game status screen after a
    // load (the ticker cleared) or a new game (the history cleared too), the new-game
    // screen and the join screen.
    static void show_game_status_after_load();
    static void show_game_status_after_new_game();
    static void show_start_new_game();
    static void show_join();

protected:
    // The idle step: once a whole second, the countdown down by one and 'cont' again; at
    // -1 the continue toggle is sent.
    void run_idle_step();
    // The build step of 'init'.
    void run_build_step();
    // The countdown stops on user activity.
    void stop_countdown();
    // Sends the continue toggle (-981 with 1 when not ready, else 0).
    void send_continue_toggle();
    void read_competition_data(MESSAGE &message);
    void read_client_state(MESSAGE &message);
    // -982: one of the own manager's recent-item lists (0 people, 1 teams) into his menu.
    void read_recent_items(MESSAGE &message);
    void read_manager_news(MESSAGE &message);
    // The screen a client state's choice calls for.
    void open_choice(uint8_t choice, TEAM_BASE *team, int32_t value, int32_t own_index);
    void show_manager_dialog(uint8_t choice, int32_t value);
    // The holiday reply: the manager, his team, his stored options, today and his team's
    // next fixture day when there is one. A reply that cannot be read opens nothing.
    void open_holiday_dialog(MESSAGE &message);

public:
    // The competitions menu and the nations and clubs menu from the rule-group entries,
    // published as 'cmps' and 'ntcl'.
    void rebuild_competition_menus();
    // The nation table indices of a list for menus, emptied first: type 1 the fourteen
    // nations of the highest standing in name order (none in a world of 13 or fewer),
    // type 2 the nation of every rule-group entry that has one, in entry order.
    static void get_nation_list(std::vector<int32_t> &list, int32_t type);
    // One item per nation of that list: its short name, its unique id as the item's id,
    // the action and 'natn' the nation.
    static void fill_nation_menu(MENU_ITEM_SOURCE &menu, int32_t type, uint32_t action);
    // The own manager's alert menu, else the program-wide one.
    static MENU_ITEM_SOURCE *get_alert_menu();
    void add_news_alert(const NEWS_ITEM &item);
    void add_alert(const RAW_STRING &text, int32_t priority, const QV_DATE &expiry);
    // Expired alerts go; the rest make 'alrt', the priorities taking turns, newest first.
    void rebuild_alert_ticker();
    void clear_alerts();
    // The server messages every game screen understands (-997 to -982); the others go to
    // the screen's own handling.
    void receive_server_message(int32_t code, MESSAGE &message) override;

    // Where OPE! and LQS! load from: 'sfol' only as a folder value, 'sfil' only as a plain
    // name; false without either.
    static bool choose_load_target(const EVENT &event, FOLDER &folder, FILE_NAME &name);
    // Where SAV! saves: as above, else the game's saved-game folder and its current name.
    static bool choose_save_target(const EVENT &event, FOLDER &folder, FILE_NAME &name);

protected:
    // The exit question, once until it is answered.
    void ask_to_exit();
    // The file dialogs of OPE?, LQS? and SAV?.
    void ask_for_file(uint32_t action);
    // The screen the factory builds for the id, shown from this one.
    void open_screen(uint32_t screen_id);
    // LINK: the screen of the record the event names.
    void follow_record_link(const EVENT &event);
    // GETA: the menu of the record the event names filled into its 'itms'; false without
    // one.
    bool open_context_menu(const EVENT &event);
    // A person's actions into the link's menu once their data is here; else the data is
    // asked for and the empty menu kept, to be filled and opened when the data comes.
    void open_person_actions(const EVENT &event, MENU_ITEM_SOURCE &items);
    // The person actions' data read; a menu kept for it is filled and opened.
    void receive_person_actions(MESSAGE &message);
    static void publish_property(uint32_t key, const TYPED_VALUE &value) { set_current_screen_property(key, value); }

private:
    void publish_sub_panels();
    // Ticks the current sub-option in the sub-options menu and publishes it again.
    void show_sub_option_chosen();
    // A copy of the Actions menu's reference published as 'acts'.
    void publish_actions_menu();

    // The actions of the person whose link menu was opened last.
    std::unique_ptr<PERSON_ACTIONS> person_actions;
    // The link's menu that waits for the person actions' data.
    MENU_ITEM_REF person_menu;
    mutable MENU_ITEM_REF also_menu;
    mutable MENU_ITEM_REF actions_menu;
    MENU_ITEM_REF sub_options_menu;
    uint32_t current_sub_option = MENU_ITEM::no_id;
};
