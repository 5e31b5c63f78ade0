// Screen 36: the human manager's person search. His lists are his searches, kept on the
// game side in his person search session: the shortlist, a player search, a staff search,
// one search per scout (shown one scout at a time) and the draft list, each in a panel of
// the layout "person search" with a results table and a row of popup menus. The screen
// keeps only the window of result rows it was last sent and asks for more as the table
// scrolls; it chooses the scout shown and assigns him, defines and switches the list's
// filter, and deletes rows from the shortlist. It opens with no kind from 'PLSE' and with
// the draft kind from the draft-day news.
#pragma once

#include "database/persons/person_search_criteria.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game_panels/dialogs/search_filters_dialog.h"
#include "game_screens/person_search_protocol.h"
#include "game_screens/xml_based_screen.h"
#include "widgets/menu_item.h"
#include "widgets/widget_watch.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLUB;
class COMP;
class CONTAINER;
class DATABASE;
class DATA_STREAM;
class MESSAGE;
class NATION;
class PERSON;
class POPUP_BUTTON;
class REGION;
class TABLE;
class TEAM_BASE;

// One of the manager's searches; the scout and his assignment only for a scout search.
struct PSS_PERSON_SEARCH
{
    static constexpr uint8_t shortlist = 0;
    static constexpr uint8_t player_search = 1;
    static constexpr uint8_t staff_search = 2;
    static constexpr uint8_t scout_search = 3;
    static constexpr uint8_t draft = 4;

    uint8_t kind = 0;
    PERSON *scout = nullptr;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    REGION *region = nullptr;
    COMP *comp = nullptr;
    uint8_t youth = 0;
    uint8_t next_opposition = 0;
    uint8_t saved = 0;

    // The assignment record whole: the kind, then the rest as both sides write it.
    bool write_assignment(const DATABASE &database, DATA_STREAM &stream) const;
    // The rest after the kind byte.
    bool read_assignment(DATABASE &database, DATA_STREAM &stream);
    PSS_SCOUT_ASSIGNMENT get_assignment() const;
    void set_assignment(const PSS_SCOUT_ASSIGNMENT &assignment);
};

// One result row: what every row carries, then the tail of the column view it was sent in.
struct PSS_SCOUTED_PERSON
{
    PERSON *person = nullptr;
    int32_t value = 0;
    int32_t score = 0;
    uint8_t status = 0;
    uint8_t age = 0;
    CLUB *draft_club = nullptr;

    // The column flag whose tail the row carries, 0 for none.
    uint32_t tail = 0;
    TEAM_BASE *team = nullptr;
    NATION *nationality = nullptr;
    COMP *comp = nullptr;
    uint16_t positions = 0;
    uint8_t job = 0;
    int8_t contract_kind = -1;
    TEAM_BASE *employer = nullptr;
    COMP *league = nullptr;
    int32_t wage = 0;
    QV_SHORT_DATE expiry;
    int16_t counters[10] = {};
    float figures[5] = {};
    uint8_t attributes[9] = {};
    uint8_t has_report = 0;
    int16_t report_entries = 0;
    int16_t report_totals[3] = {};
    double report_rating = 0;
    RAW_STRING report_text;
    uint8_t caps = 0;
    uint8_t international_goals = 0;
    uint8_t ratings[5] = {};
    uint8_t morale = 0;
    uint8_t condition = 0;

    // The row after its person reference, for the column flags and search kind given.
    bool read_after_person(DATABASE &database, DATA_STREAM &stream, uint32_t column_flags, uint8_t kind);
};

// One pick of the draft order.
struct PSS_DRAFT_CLUB_CHOICE
{
    uint8_t round = 0;
    CLUB *club = nullptr;
    PERSON *person = nullptr;
    uint8_t picked = 0;
};

class PERSON_SEARCH_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = person_search_codes::screen_id;
    static constexpr int32_t draft_mode = 4;
    static constexpr int32_t scout_mode = 3;

    struct panels
    {
        static constexpr uint32_t none = person_search_codes::view_initial;
        static constexpr uint32_t shortlist = person_search_codes::view_shortlist;
        static constexpr uint32_t players = person_search_codes::view_player_search;
        static constexpr uint32_t staff = person_search_codes::view_staff_search;
        static constexpr uint32_t scouts = person_search_codes::view_scout_search;
        static constexpr uint32_t draft = person_search_codes::view_draft;
    };
    struct ids
    {
        static constexpr uint32_t results = 0x70736D74u;      // 'psmt'
        static constexpr uint32_t heading = 0x70737462u;      // 'pstb'
        static constexpr uint32_t search_menu = 0x7073736Du;  // 'pssm'
        static constexpr uint32_t scouts_menu = 0x5053534Du;  // 'PSSM'
        static constexpr uint32_t assign_menu = 0x5053414Du;  // 'PSAM'
        static constexpr uint32_t view_menu = 0x7073766Du;    // 'psvm'
        static constexpr uint32_t attribute_menu = 0x7073616Du; // 'psam'
        static constexpr uint32_t filter_menu = 0x7073666Du;  // 'psfm'
        static constexpr uint32_t delete_widget = 0x7073646Du; // 'psdm'
        static constexpr uint32_t filter_item = 0x736F6669u;  // 'sofi'
        static constexpr uint32_t define_item = 0x64656669u;  // 'defi'
        static constexpr uint32_t menu_bar = 0x70736272u;     // 'psbr'
        static constexpr uint32_t draft_area = 0x64727061u;   // 'drpa'
        static constexpr uint32_t draft_table = 0x64727074u;  // 'drpt'
        static constexpr uint32_t draft_next_club = 0x646E6377u; // 'dncw'
        static constexpr uint32_t draft_next_button = 0x646E7077u; // 'dnpw'
        static constexpr uint32_t draft_to_human_button = 0x646E6D77u; // 'dnmw'
        static constexpr uint32_t draft_automatic_button = 0x64617577u; // 'dauw'
        static constexpr uint32_t draft_own_pick_button = 0x64707377u; // 'dpsw'
    };
    struct requests
    {
        static constexpr int32_t data = person_search_codes::data_request;
        static constexpr int32_t criteria = person_search_codes::criteria_request;
        static constexpr int32_t new_criteria = person_search_codes::new_criteria_request;
        static constexpr int32_t next_pick = person_search_codes::draft_next_pick;
        static constexpr int32_t picks_to_human = person_search_codes::draft_to_human;
        static constexpr int32_t automatic_pick = person_search_codes::draft_automatic_pick;
        static constexpr int32_t assign_scout = person_search_codes::assign_scout_request;
        static constexpr int32_t remove_from_shortlist = person_search_codes::remove_from_shortlist;
        static constexpr int32_t load_list = person_search_codes::load_list_request;
        static constexpr int32_t save_list = person_search_codes::save_list_request;
        static constexpr int32_t leave_panel = person_search_codes::store_view_request;
    };
    struct replies
    {
        static constexpr int32_t data = person_search_codes::data_reply;
        static constexpr int32_t criteria = person_search_codes::criteria_reply;
        static constexpr int32_t list = person_search_codes::list_reply;
    };
    struct actions
    {
        static constexpr uint32_t load = 0x6C6F6164u;         // 'load'
        static constexpr uint32_t save = 0x73617665u;         // 'save'
        static constexpr uint32_t select_all = 0x64657361u;   // 'desa'
        static constexpr uint32_t select_none = 0x6465736Eu;  // 'desn'
        static constexpr uint32_t delete_selected = 0x64656473u; // 'deds'
        static constexpr uint32_t choose_scout = 0x63687363u; // 'chsc'
        static constexpr uint32_t define_filter = 0x64656669u; // 'defi'
        static constexpr uint32_t switch_filter = 0x736F6669u; // 'sofi'
        static constexpr uint32_t filter_popup = 0x70736673u; // 'psfs'
        static constexpr uint32_t draft_automatic = 0x64726175u; // 'drau'
        static constexpr uint32_t draft_next = 0x64726E70u;   // 'drnp'
        static constexpr uint32_t draft_to_human = 0x6E687570u; // 'nhup'
        static constexpr uint32_t change_view = 0x63687677u;  // 'chvw'
        static constexpr uint32_t sort_heading = 0x736F6865u; // 'sohe'
        static constexpr uint32_t save_chosen = 0x53415645u;  // 'SAVE'
        static constexpr uint32_t load_chosen = 0x4C4F4144u;  // 'LOAD'
    };

    // The results a reply may name are persons: at most the person table's size. The
    // offered lists at most their tables' sizes; the draft order at most this.
    static constexpr int32_t most_draft_picks = 4096;

    // Kind 4 shows the draft, kind 3 the record's scout; any other kind lets the first
    // reply name the panel.
    explicit PERSON_SEARCH_SCREEN(int32_t kind, PERSON *record = nullptr);
    // From the arguments write_request wrote; a cut message keeps what it read.
    explicit PERSON_SEARCH_SCREEN(MESSAGE &arguments);
    ~PERSON_SEARCH_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void build_contents() override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;

    // The look-ups of the current list: the panel code when it is one of the four list
    // panels, else -1; the panel, its results table and its popup menus (the current
    // panel when none is given); none when missing.
    static uint32_t list_panel_code(uint32_t panel);
    CONTAINER *current_panel();
    TABLE *results_table(CONTAINER *panel = nullptr);
    POPUP_BUTTON *popup(uint32_t popup_id, CONTAINER *panel = nullptr);
    bool menu_source(uint32_t popup_id, MENU_ITEM_REF &out, CONTAINER *panel = nullptr);
    // The first scout search of that scout; none for no scout or none found.
    PSS_PERSON_SEARCH *find_scout_search(const PERSON *scout);
    // The text that tells the search's assignment; true when the scout is assigned.
    static bool assignment_text(const PSS_PERSON_SEARCH &search, RAW_STRING &text);

    uint32_t get_panel() const { return panel; }
    bool is_data_received() const { return rows_received; }
    uint8_t get_current_search() const { return current_search; }
    int32_t get_result_count() const { return result_count; }
    uint8_t get_current_kind() const { return current_kind; }
    PERSON *get_current_scout() const { return current_scout; }
    PERSON *get_assistant() const { return assistant; }
    const PSS_VIEW_RECORD &get_view() const { return view; }
    const std::vector<std::unique_ptr<PSS_PERSON_SEARCH>> &get_searches() const { return searches; }
    const std::vector<std::unique_ptr<PSS_SCOUTED_PERSON>> &get_results() const { return results; }
    const std::vector<std::unique_ptr<PSS_DRAFT_CLUB_CHOICE>> &get_picks() const { return picks; }
    const std::vector<NATION *> &get_nations() const { return nations; }
    const std::vector<CLUB *> &get_clubs() const { return clubs; }
    const std::vector<COMP *> &get_comps() const { return comps; }
    const std::vector<REGION *> &get_regions() const { return regions; }
    const PERSON_SEARCH_CRITERIA &get_criteria() const { return criteria; }
    uint64_t get_active_filter() const { return active_filter; }
    bool has_criteria() const { return criteria_on_client; }
    const uint8_t *get_filtered_attributes() const { return filtered; }
    uint8_t get_draft_round() const { return draft_round; }
    uint8_t get_draft_rounds() const { return draft_rounds; }
    PERSON *get_draft_manager() const { return draft_manager; }
    // The club of the first pick not yet made; none when every pick is made.
    CLUB *next_draft_club() const;
    // Where the list chosen last is saved or was read from.
    const FOLDER &get_list_folder() const { return list_folder; }
    const FILE_NAME &get_list_file_name() const { return list_file_name; }

protected:
    // Reply 2, then 4; each false where the message was cut or named too much.
    bool read_searches_reply(DATABASE &database, MESSAGE &message);
    bool read_criteria_reply(DATABASE &database, MESSAGE &message);
    bool read_draft_block(DATABASE &database, MESSAGE &message);

    bool send_view_request(int32_t code);
    bool send_criteria(const PERSON_SEARCH_CRITERIA &sent);
    void send_removal(const std::vector<int32_t> &indices);
    void send_assignment(const PSS_PERSON_SEARCH &search);

    void rebuild_lists();
    // The lists' choices in the bars, the list shown ticked.
    void refill_sub_options();
    void fill_results_table();
    // The columns of the view in force, their headings and the list heading of the panel
    // the table is in; nothing while the view has no column flags.
    void build_columns(TABLE &table, CONTAINER *list);
    void set_list_heading(CONTAINER &list);
    void fill_row(TABLE &table, int32_t row, const PSS_SCOUTED_PERSON &result);
    void fill_view_menu();
    void change_view(uint32_t flag);
    void sort_by_heading(EVENT &event);

    // The saved lists: the file dialogs, asking for the list's ids and writing them when
    // they come, and sending the persons a list file names.
    void ask_for_list_file(bool saving);
    bool keep_chosen_file(EVENT &event);
    void write_list_file(DATABASE &database, MESSAGE &reply);
    void load_list_file(DATABASE &database);
    bool is_staff_list() const { return current_kind == PSS_PERSON_SEARCH::staff_search; }
    // The draft panel's pick table, next club and buttons.
    void fill_draft_table();
    void fill_search_menu();
    void fill_scout_menus();
    void tick_filter_item();
    MENU_ITEM *find_filter_item();

    void change_row_window(int32_t from, int32_t to);
    bool change_panel(EVENT &event);
    void choose_scout(PERSON *scout);
    void ask_assignment(uint32_t action, EVENT &event);
    void assign(uint32_t action, EVENT &event);
    void delete_selected();
    void define_filter();
    void switch_filter();
    void take_dialog_criteria(EVENT &event);
    void open_filters_dialog();
    void keep_top_row();

    uint32_t panel = panels::none;
    bool data_requested = false;
    bool rows_received = false;
    uint8_t current_search = 0;
    int32_t result_count = 0;
    uint8_t current_kind = 0;
    PERSON *current_scout = nullptr;
    PERSON *assistant = nullptr;
    PSS_VIEW_RECORD view;
    std::vector<std::unique_ptr<PSS_PERSON_SEARCH>> searches;
    std::vector<std::unique_ptr<PSS_SCOUTED_PERSON>> results;
    PERSON_SEARCH_CRITERIA criteria;
    SEARCH_FILTER_CONTEXT filter;
    uint64_t active_filter = search_options::defaults;
    std::vector<NATION *> nations;
    std::vector<CLUB *> clubs;
    std::vector<COMP *> comps;
    std::vector<REGION *> regions;
    uint8_t draft_round = 0;
    uint8_t draft_state = 0;
    uint8_t draft_rounds = 0;
    uint8_t draft_unchanged = 0;
    PERSON *draft_manager = nullptr;
    std::vector<std::unique_ptr<PSS_DRAFT_CLUB_CHOICE>> picks;
    uint8_t filtered[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    FOLDER list_folder{FOLDER::program_folder};
    FILE_NAME list_file_name{"my search list"};
    // Set from a file chosen for saving until the list's ids arrive: no other reply
    // writes a file.
    bool list_save_pending = false;
    bool criteria_on_client = false;
    bool rows_shown = false;
    WIDGET_WATCH filters_dialog;
};
