// Screen 8, the form on which a player enters a new human manager: his names,
// nationality, date of birth, favourite club, an optional password and the team he takes.
// Until he is added, the game side keeps his details in his add-manager edit session; the
// form sends its copy with every request and redraws itself from the details reply. The
// managers added before on this computer come back as profiles from the preferences. The
// form is built in code.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game_screens/global_screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class ADD_MANAGER_EDIT_SESSION;
class CLUB;
class COMP;
class MENU_ITEM_SOURCE;
class MESSAGE;
class NATION;
class PERSON;
class POPUP_BUTTON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// One manager's details as the form holds them, and as a profile keeps them.
struct NEW_MANAGER_DATA
{
    static constexpr int32_t no_team = -1;
    static constexpr int32_t no_favourite_club = -2;
    static constexpr int32_t most_recent_teams = 10;

    RAW_STRING first_name;
    RAW_STRING last_name;
    RAW_STRING password;
    RAW_STRING verification;
    // Day 0 of 1900 is no date.
    QV_SHORT_DATE date_of_birth;
    TEAM_BASE *team = nullptr;
    int32_t team_id = no_team;
    NATION *nation = nullptr;
    uint8_t use_password = 0;
    CLUB *favourite_club = nullptr;
    int32_t favourite_club_id = no_favourite_club;
    // Team ids, oldest first.
    std::vector<int32_t> recent_teams;

    // The id becomes the newest; one already held moves there, and the oldest goes when
    // the ring is full.
    void add_recent_team(int32_t id);
    bool has_date_of_birth() const;
};

// One first team of the add-manager team list, shown by its club.
struct ADD_MANAGER_CLUB
{
    TEAM_BASE *team = nullptr;
    CLUB *club = nullptr;
    // No human runs the team.
    uint8_t available = 1;
};

// One competition of the team list with its first teams, or with its divisions.
struct ADD_MANAGER_COMP
{
    COMP *competition = nullptr;
    // Sorted by the club's short name.
    std::vector<ADD_MANAGER_CLUB> clubs;
    std::vector<std::unique_ptr<ADD_MANAGER_COMP>> children;

    // The entry of the team with that unique id, here first, then in each division in
    // order; none when absent.
    const ADD_MANAGER_CLUB *find_club(int32_t team_id) const;
};

// The team list every add-manager screen of the program shares, and the game date it
// was last read on.
std::vector<std::unique_ptr<ADD_MANAGER_COMP>> &get_add_manager_team_list();
QV_SHORT_DATE &get_add_manager_team_list_date();

class ADD_MANAGER_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 8;

    // Requests to the game side and its replies.
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t cancel_request = 3;
    static constexpr int32_t confirm_request = 6;
    static constexpr int32_t team_list_reply = 4;
    static constexpr int32_t details_reply = 5;
    static constexpr int32_t team_taken_reply = 7;
    static constexpr int32_t added_reply = 8;

    // Widget ids.
    static constexpr uint32_t profile_box_id = 0x70726278u;      // 'prbx'
    static constexpr uint32_t profile_table_id = 0x70727462u;    // 'prtb'
    static constexpr uint32_t profile_popup_id = 0x70726D75u;    // 'prmu'
    static constexpr uint32_t details_table_id = 0x64747462u;    // 'dttb'
    static constexpr uint32_t first_name_id = 0x66727374u;       // 'frst'
    static constexpr uint32_t last_name_id = 0x6C617374u;        // 'last'
    static constexpr uint32_t nationality_id = 0x6E6D746Eu;      // 'nmtn'
    static constexpr uint32_t birth_date_id = 0x646F6262u;       // 'dobb'
    static constexpr uint32_t favourite_popup_id = 0x66636D6Eu;  // 'fcmn'
    static constexpr uint32_t use_password_id = 0x75706362u;     // 'upcb'
    static constexpr uint32_t password_label_id = 0x7061736Cu;   // 'pasl'
    static constexpr uint32_t password_id = 0x70617373u;         // 'pass'
    static constexpr uint32_t verify_label_id = 0x7672666Cu;     // 'vrfl'
    static constexpr uint32_t verify_id = 0x76726679u;           // 'vrfy'
    static constexpr uint32_t team_table_id = 0x746D7469u;       // 'tmti'
    static constexpr uint32_t team_popup_id = 0x746D6D75u;       // 'tmmu'

    // Action codes.
    static constexpr uint32_t confirm_action = 0x636F6E66u;       // 'conf'
    static constexpr uint32_t cancel_action = 0x63616E63u;        // 'canc'
    static constexpr uint32_t birth_date_action = 0x63646F62u;    // 'cdob'
    static constexpr uint32_t date_chosen_action = 0x736C6474u;   // 'sldt'
    static constexpr uint32_t use_password_action = 0x74757370u;  // 'tusp'
    static constexpr uint32_t profile_action = 0x63687072u;       // 'chpr'
    static constexpr uint32_t team_action = 0x6368746Du;          // 'chtm'
    static constexpr uint32_t favourite_action = 0x6368636Cu;     // 'chcl'

    // The most characters a password box takes.
    static constexpr int32_t longest_password = 25;
    static constexpr int32_t most_profiles = 10;
    // The birth-date dialog's years.
    static constexpr uint16_t first_birth_year = 1950;
    static constexpr uint16_t last_birth_year = 1996;

    // From the game state: no person.
    ADD_MANAGER_SCREEN();
    // From a screen reply or the history: one person reference, carried only.
    explicit ADD_MANAGER_SCREEN(MESSAGE &arguments);

    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    void build_contents() override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;

    // The form.
    void confirm();
    void cancel();
    // False, with the fault shown, at the first fault of the data.
    bool validate();
    // The text of the data's first fault, none when it may be confirmed.
    static const char *find_fault(const NEW_MANAGER_DATA &data);
    void read_form();
    void fill_details();
    void fill_date_of_birth();
    void choose_date_of_birth();
    void toggle_password(EVENT &event);
    void choose_team(EVENT &event);
    void choose_favourite_club(EVENT &event);
    void read_details(MESSAGE &message);
    // The details block of requests 1 and 6; writing stops at the first field that fails.
    bool write_details(MESSAGE &message) const;

    // The team list and the menus built from it.
    void read_team_list(MESSAGE &message);
    static bool read_club_list(ADD_MANAGER_COMP &entry, MESSAGE &message);
    void fill_team_popup();
    void fill_favourite_club_popup();
    void fill_nationality_popup();
    static void add_club_menus(POPUP_BUTTON &popup, uint32_t action);
    static void add_club_items(const ADD_MANAGER_COMP &entry, MENU_ITEM_SOURCE &menu, uint32_t action);

    // The profiles of the managers added on this computer ("Manager 0" the oldest).
    void load_profiles();
    void store_profiles() const;
    void save_profile();
    void fill_profile_popup();
    void choose_profile(EVENT &event);

    // The game side (the message positioned after the request code). A client without a
    // pending manager is not answered.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    static bool write_team_list(const SELECT_SCREEN_INFO &request);
    static bool write_details_reply(const SELECT_SCREEN_INFO &request, const ADD_MANAGER_EDIT_SESSION &session);
    // False at the first field that cannot be read; what was read stays in the session.
    static bool read_details_request(MESSAGE &message, ADD_MANAGER_EDIT_SESSION &session);
    static void server_confirm(MESSAGE &message, ADD_MANAGER_EDIT_SESSION &session,
                               const SELECT_SCREEN_INFO &request);

    NEW_MANAGER_DATA &get_data() { return data; }
    const NEW_MANAGER_DATA &get_data() const { return data; }
    const std::vector<std::unique_ptr<NEW_MANAGER_DATA>> &get_profiles() const { return profiles; }
    NATION *get_default_nation() const { return default_nation; }
    bool has_received() const { return received; }

private:
    void send_refresh(bool with_details);
    void build_profile_box(CONTAINER &group);
    void build_details_box(CONTAINER &group);
    void build_team_box(CONTAINER &group);

    PERSON *person = nullptr;
    NATION *default_nation = nullptr;
    NEW_MANAGER_DATA data;
    std::vector<std::unique_ptr<NEW_MANAGER_DATA>> profiles;
    bool requested = false;
    bool received = false;
    // A confirmation is out: a details reply that answers it enables Confirm again.
    bool confirming = false;
};

// The nationality offered to a new manager: by the game side's keyboard language.
NATION *get_keyboard_language_nation();

// The nation id the keyboard language's name stands for.
int32_t keyboard_language_nation_id(const RAW_STRING &language);
