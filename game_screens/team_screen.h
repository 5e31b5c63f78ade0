// Screen 10: the club screen of a team. A squad registration or squad numbers item opens
// it with itself attached as the request the screen is to answer. The screen holds no
// game data: every tab's data comes in its replies, and the game's side of it lives in
// team_screen_server.cpp.
#pragma once

#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "game_screens/global_screen.h"
#include "game_screens/team_screen_rows.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLUB;
class DATA_STREAM_CLIENT;
class MESSAGE;
class NATION;
class NEWS_ITEM;
class SQUAD_AVAILABILITY_REPORT;
class SQUAD_FILTER;
class SQUAD_NUMBERS_NEWS;
class SQUAD_PANEL;
class SQUAD_SELECTION_NEWS;
class TEAM_BASE;
class WIDGET;
struct SELECT_SCREEN_INFO;

class TEAM_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 10;

    // The tabs, each the view code of its data.
    static constexpr uint32_t squad_view = 0x73716172u;     // 'sqar'
    static constexpr uint32_t staff_view = 0x6B737466u;     // 'kstf'
    static constexpr uint32_t finances_view = 0x666E6172u;  // 'fnar'
    static constexpr uint32_t fixtures_view = 0x66786172u;  // 'fxar'
    static constexpr uint32_t transfers_view = 0x74726172u; // 'trar'
    static constexpr uint32_t shortlist_view = 0x6E736172u; // 'nsar'

    struct request_codes
    {
        static constexpr int32_t get_data = 0;
        static constexpr int32_t take_control = 2;
        static constexpr int32_t apply_for_job = 3;
        static constexpr int32_t confirm_registration = 4;
        static constexpr int32_t add_club_to_offer = 5;
        static constexpr int32_t choose_friendly_opponent = 6;
        static constexpr int32_t return_to_friendly = 7;
        static constexpr int32_t confirm_numbers = 8;
        static constexpr int32_t choose_favourite_club = 9;
        static constexpr int32_t save_tactic_as = 10;
        static constexpr int32_t rename_tactic = 11;
        static constexpr int32_t delete_tactic = 12;
        static constexpr int32_t select_tactic = 13;
        static constexpr int32_t confirm_selection = 15;
        static constexpr int32_t clear_selection = 16;
        static constexpr int32_t pick_team = 17;
        static constexpr int32_t undo_selection = 18;
    };
    static constexpr int32_t club_data_reply = 1;
    static constexpr int32_t tactics_reply = 14;
    static constexpr int32_t refresh_reply = 19;
    // A saved tactic's name, in characters: the tactic screens show no longer one.
    static constexpr int32_t longest_tactic_name = 30;

    // The status flags: the actions the reply lets the screen offer.
    struct status_flags
    {
        static constexpr uint8_t registration = 0x01;
        static constexpr uint8_t offer_to_club = 0x02;
        static constexpr uint8_t friendly_dates = 0x04;
        static constexpr uint8_t squad_numbers = 0x08;
        static constexpr uint8_t friendly_opponent = 0x10;
        static constexpr uint8_t job_open = 0x20;
        static constexpr uint8_t take_control = 0x40;
        static constexpr uint8_t favourite_club = 0x80;
    };

    // The action codes of the screen's buttons, menus and dialogs.
    struct actions
    {
        static constexpr uint32_t ask_take_control = 0x7461633Fu;  // 'tac?'
        static constexpr uint32_t take_control = 0x74616321u;      // 'tac!'
        static constexpr uint32_t favourite_club = 0x706B6676u;    // 'pkfv'
        static constexpr uint32_t ask_friendly = 0x706B6672u;      // 'pkfr'
        static constexpr uint32_t pick_friendly = 0x70646672u;     // 'pdfr'
        static constexpr uint32_t friendly_dates = 0x70646666u;    // 'pdff'
        static constexpr uint32_t ask_add_club = 0x6164643Fu;      // 'add?'
        static constexpr uint32_t add_club = 0x61646421u;          // 'add!'
        static constexpr uint32_t ask_apply = 0x61706A3Fu;         // 'apj?'
        static constexpr uint32_t apply = 0x61706A21u;             // 'apj!'
        static constexpr uint32_t ask_registration = 0x6373733Fu;  // 'css?'
        static constexpr uint32_t confirm_registration = 0x63737321u; // 'css!'
        static constexpr uint32_t auto_registration = 0x73736175u; // 'ssau'
        static constexpr uint32_t clear_registration = 0x636C7373u; // 'clss'
        static constexpr uint32_t ask_numbers = 0x6366736Eu;       // 'cfsn'
        static constexpr uint32_t confirm_numbers = 0x6364736Eu;   // 'cdsn'
        static constexpr uint32_t auto_numbers = 0x6175736Eu;      // 'ausn'
        static constexpr uint32_t clear_numbers = 0x636C736Eu;     // 'clsn'
        static constexpr uint32_t history = 0x68697374u;           // 'hist'
        static constexpr uint32_t linked_team = 0x6C6E746Du;       // 'lntm'
        static constexpr uint32_t tactics = 0x74616374u;           // 'tact'
        static constexpr uint32_t training = 0x74726E67u;          // 'trng'
        // The squad tab's own.
        static constexpr uint32_t toggle_filter = 0x61736674u;     // 'asft'
        static constexpr uint32_t sort = 0x61737374u;              // 'asst'
        static constexpr uint32_t view = 0x61737674u;              // 'asvt'
        static constexpr uint32_t toggle_registered = 0x73706973u; // 'spis'
        static constexpr uint32_t give_number = 0x6773716Eu;       // 'gsqn'
        static constexpr uint32_t place_from_menu = 0x706B756Du;   // 'pkum'
        static constexpr uint32_t pick = 0x706B706Cu;              // 'pkpl'
        static constexpr uint32_t picking_changed = 0x74637073u;   // 'tcps'
        static constexpr uint32_t confirm_selection = 0x63667473u; // 'cfts'
        static constexpr uint32_t number_squad = 0x6E73716Eu;      // 'nsqn'
        // The transfers tab's and the national squad tab's.
        static constexpr uint32_t transfer_kind = 0x74636876u;     // 'tchv'
        static constexpr uint32_t transfer_season = 0x74736368u;   // 'tsch'
        static constexpr uint32_t shortlist_view = 0x6E737674u;    // 'nsvt'
        static constexpr uint32_t call_up = 0x63686E73u;           // 'chns'
    };
    // The squad panel's widgets the screen looks up.
    static constexpr uint32_t picking_menu_id = 0x706B6D6Eu;  // 'pkmn'
    static constexpr uint32_t picking_panel_id = 0x706B706Eu; // 'pkpn'
    static constexpr uint32_t rules_table_id = 0x73737374u;   // 'ssst'
    static constexpr uint32_t players_box_id = 0x706C6278u;   // 'plbx'
    static constexpr uint32_t filter_panel_id = 0x66696C70u;  // 'filp'
    static constexpr uint32_t filter_label_id = 0x73666C6Du;  // 'sflm'

    // A team's screen, carrying over the view of the previous club screen (none: the
    // defaults); a squad registration or squad numbers item, or a squad numbers kind other
    // than 255, opens it in that mode. The screen id is always 10.
    TEAM_SCREEN(TEAM_BASE *team, TEAM_SCREEN *previous, SQUAD_SELECTION_NEWS *registration,
                uint8_t availability_wanted, uint32_t id, SQUAD_NUMBERS_NEWS *numbers, uint8_t numbers_kind);
    // A link's screen of the team: no previous screen, no item. A squad registration or
    // squad numbers item opens it in its mode.
    TEAM_SCREEN(TEAM_BASE *team, NEWS_ITEM *request);
    // A club's or a nation's first team, which the game finds.
    explicit TEAM_SCREEN(CLUB *club);
    explicit TEAM_SCREEN(NATION *nation);
    // From the screen history's record that write_request made.
    explicit TEAM_SCREEN(MESSAGE &history);
    ~TEAM_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    // The pending request, or none.
    NEWS_ITEM *get_request() const { return request; }

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    void build_contents() override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    // The title bar: the team in its first kit's colours, the league place beneath.
    virtual void show_title();

    // The team selection, as the picking buttons and the player menu change it: each sets
    // the pending change and asks for the squad again; nothing is sent when nothing
    // changes. Persons are table indices (-1 none), places 0 to 22.
    void place_player(int32_t person, int32_t place);
    void swap_places(int32_t place, int32_t other_place);
    void swap_players(int32_t person, int32_t other_person);
    // The pending selection change: from-person, to-person (-100 none) and place (255).
    int32_t get_selection_from() const { return selection_from; }
    int32_t get_selection_to() const { return selection_to; }
    uint8_t get_selection_place() const { return selection_place; }
    int32_t get_registration_change() const { return registration_change; }
    int32_t get_squad_number_change() const { return squad_number_change; }
    uint8_t get_squad_number() const { return squad_number; }
    // The request beginning the picking menu sends its tactic requests with.
    bool begin_request(MESSAGE &message, int32_t code) const;
    SQUAD_FILTER *get_squad_filter();
    uint8_t get_squad_view() const { return squad_view_number; }
    TS_SQUAD_FIELD get_sort_column() const { return sort_column; }
    uint8_t get_direction() const { return direction; }
    bool is_filter_shown() const { return filter_shown != 0; }
    uint8_t get_transfer_kind() const { return transfer_kind; }
    uint8_t get_shortlist_view() const { return shortlist_view_number; }
    const RAW_STRING &get_title_text() const { return title_text; }
    const RAW_STRING &get_subtitle_text() const { return subtitle_text; }
    MENU_ITEM_SOURCE *get_player_menu() const { return player_menu.get(); }
    uint32_t get_player_menu_action() const { return player_menu_action; }

    // The current tab's data request: the common part, then the tab's values; the
    // pending changes go back to none once it is sent.
    void request_refresh() override;
    // A request of the common part alone (the action requests).
    bool send_request(int32_t code);
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;

    // The game side of every request of the screen, the message after the request code.
    // Nothing is sent for a request whose common part cannot be read or names no team,
    // for a team without a nation, and for a national side whose nation has no continent.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The squad columns of a view: preset 0 is the sort column alone; in squad numbers
    // mode the number column is added. Views without a preset give no columns.
    static void get_view_columns(uint8_t view, bool national, uint8_t mode, TS_SQUAD_FIELD sort_column,
                                 TS_SQUAD_FIELDS &columns);

    uint32_t get_tab() const { return get_current_sub_option(); }
    void set_tab(uint32_t tab) { set_current_sub_option(tab); }
    uint8_t get_mode() const { return mode; }
    uint8_t get_availability_wanted() const { return availability_wanted; }
    // 255 none; 1 the numbers of the match squad his team selection names.
    uint8_t get_numbers_kind() const { return numbers_kind; }
    uint8_t get_status_flags() const { return status; }
    bool is_own_team() const { return own_team != 0; }
    PERSON *get_offered_player() const { return offered_player; }
    int8_t get_league_position() const { return league_position; }
    const FIXTURE_NAME &get_league_name() const { return league_name; }
    const FIXTURE_ID &get_last_match() const { return last_match; }
    const TS_LINKED_TEAMS &get_linked_teams() const { return linked_teams; }
    const TS_SQUAD_ROWS &get_squad_rows() const { return squad_rows; }
    const TS_SQUAD_ROWS &get_shortlist_rows() const { return shortlist_rows; }
    const TS_SQUAD_FIELDS &get_squad_columns() const { return squad_columns; }
    TS_SQUAD_FIELDS &get_squad_columns() { return squad_columns; }
    TS_SQUAD_FIELDS &get_shortlist_columns() { return shortlist_columns; }
    const TEAM_SELECTION &get_selection() const { return selection; }
    const TEAM_SELECTIONS &get_saved_tactics() const { return saved_tactics; }
    int16_t get_current_tactic() const { return current_tactic; }
    uint8_t get_substitutes() const { return substitutes; }
    bool is_selection_editable() const { return selection_editable != 0; }
    const TS_SQUAD_NUMBERS &get_squad_numbers() const { return squad_numbers; }
    const TS_TRANSFERS &get_offers() const { return offers; }
    const TS_TRANSFERS &get_completed_transfers() const { return completed; }
    const DEL_STEP_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t, 6> &get_draft_allocations() const { return drafts; }
    uint16_t get_season_shown() const { return season_shown; }
    uint16_t get_current_season() const { return current_season; }
    bool is_data_received() const { return data_received != 0; }
    DATA_STREAM_CLIENT *get_tab_data() const { return tab_data.get(); }
    const SQUAD_AVAILABILITY_REPORT *get_availability_report() const { return availability_report.get(); }
    // The registration counts: maximum squad, replacements allowed, selected, replacements
    // made, minimum; the first 255 without a registration.
    const uint8_t *get_registration_counts() const { return registration_counts; }
    // The rules the squad is picked under and its summed values for them.
    const SQUAD_SELECTION_RULES &get_registration_rules() const { return registration_rules; }
    const SQUAD_SELECTION_PLAYER_VALUES &get_registration_values() const { return registration_values; }

    // The pending changes the next squad request carries.
    void set_selection_change(int32_t from, int32_t to, uint8_t place);
    void set_registration_change(int32_t change) { registration_change = change; }
    void set_squad_number_change(int32_t person, uint8_t number);
    void set_transfer_view(uint8_t kind, uint16_t season);
    void set_availability_wanted(bool wanted) { availability_wanted = wanted ? 1 : 0; }

protected:
    void reset();
    void rebuild_columns();
    void rebuild_shortlist_columns();
    void copy_view_of(const TEAM_SCREEN &previous);
    // The shown tab's panel alone, filled.
    void fill_current_tab();
    void fill_squad_tab();
    // The transfers tab: the season list, the kind pop-up, the table and its title.
    void fill_transfers_tab();
    void fill_shortlist_tab();
    bool handle_transfers_action(uint32_t action, EVENT &event);
    bool handle_shortlist_action(uint32_t action, EVENT &event);
    void fill_rules_table(WIDGET &table);
    void build_squad_tab();
    void build_linked_teams_menu();
    void add_action_buttons();
    void toggle_filter();
    bool handle_squad_action(uint32_t action, EVENT &event);
    void confirm_registration();
    void show_selection_check();
    void rebuild_player_menu(bool places_changed, bool numbers_changed);
    // A yes/no question titled "Please Confirm" whose yes sends the action.
    void confirm(const char *question, uint32_t yes_action, const STRING_CLIENT *first);
    // The person an event names in 'pers' (on the event, or on its target first when
    // asked): a person index, or a row of the squad list as its cells carry it; a row
    // the list does not show names nobody.
    PERSON *event_person(const EVENT &event, bool from_target) const;
    bool write_common_part(MESSAGE &message) const;
    bool read_squad_block(MESSAGE &message);
    bool read_transfer_block(MESSAGE &message);
    bool read_shortlist_block(MESSAGE &message);
    bool read_tactics_blocks(MESSAGE &message, bool names);

    TEAM_BASE *team = nullptr;
    NEWS_ITEM *request = nullptr;
    uint8_t mode = 0;
    int32_t registration_value = -1;
    uint8_t registration_round = 0;
    uint8_t registration_counts[5] = {255, 0, 0, 0, 0};
    SQUAD_SELECTION_RULES registration_rules;
    uint8_t first_broken_rule = 255;
    SQUAD_SELECTION_PLAYER_VALUES registration_values;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    int8_t league_position = -1;
    FIXTURE_NAME league_name;
    TS_LINKED_TEAMS linked_teams;
    uint8_t status = 0;
    uint8_t own_team = 0;
    PERSON *offered_player = nullptr;
    FIXTURE_ID last_match;
    uint8_t availability_wanted = 0;
    std::unique_ptr<SQUAD_AVAILABILITY_REPORT> availability_report;
    uint8_t selection_editable = 0;
    int32_t numbers_value = -1;
    uint8_t numbers_kind = 255;
    uint8_t squad_view_number = 0;
    TS_SQUAD_ROWS squad_rows;
    TS_SQUAD_FIELD sort_column{1, 0};
    uint8_t direction = 1;
    uint8_t columns_changed = 1;
    TS_SQUAD_FIELDS squad_columns;
    TS_TRANSFERS offers;
    TS_TRANSFERS completed;
    uint8_t transfer_kind = 1;
    uint16_t season_shown = 0;
    uint16_t current_season = 0;
    uint16_t first_season = 0;
    uint8_t season_across_years = 0;
    uint8_t draft_pick_count = 0;
    DEL_STEP_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t, 6> drafts;
    uint8_t shortlist_view_number = 3;
    uint8_t shortlist_direction = 1;
    uint8_t shortlist_columns_changed = 1;
    TS_SQUAD_ROWS shortlist_rows;
    TS_SQUAD_FIELDS shortlist_columns;
    TEAM_SELECTION selection;
    TEAM_SELECTIONS saved_tactics;
    int16_t current_tactic = 0;
    uint8_t substitutes = 0;
    TS_SQUAD_NUMBERS squad_numbers;
    int32_t selection_from = -100;
    int32_t selection_to = -100;
    uint8_t selection_place = 255;
    int32_t registration_change = -1;
    int32_t squad_number_change = -1;
    uint8_t squad_number = 255;
    uint8_t data_requested = 0;
    uint8_t data_received = 0;
    std::unique_ptr<DATA_STREAM_CLIENT> tab_data;
    std::unique_ptr<SQUAD_FILTER> squad_filter;
    uint8_t filter_shown = 0;
    bool built = false;
    RAW_STRING title_text;
    RAW_STRING subtitle_text;
    MENU_ITEM_REF player_menu;
    uint32_t player_menu_action = 0;
    // The rows as the squad panel is given them; its cells point into them.
    std::vector<TS_SQUAD_PLAYER> shown_rows;
    std::vector<TS_SQUAD_PLAYER> shown_shortlist_rows;
};
