// Screen 58: the manager options form, on which a human manager says which duties his
// assistant takes over for the club or national side he runs: training, friendlies, and
// for each of the first three sides renewals, friendlies, who picks the side and whether
// it plays the current tactics. The options are edited in an open session on the game
// side, which takes only values the form offers.
#pragma once

#include "managers/edit_sessions/manager_options_edit_session.h"
#include "game_screens/simple_form_screen.h"
#include "game_screens/simple_form_server_helper.h"

#include <cstdint>

class CONTAINER;
class EVENT;
class MESSAGE;
class PROPERTY_LIST;
class TEAM_BASE;
class TYPED_VALUE;
class WIDGET;
struct SELECT_SCREEN_INFO;

class MANAGER_OPTIONS_HELPER : public SIMPLE_FORM_SERVER_HELPER
{
public:
    // Only for a side of the club or nation the asking manager runs.
    bool open_session(MESSAGE &request) override;
    bool write_extras(MESSAGE &reply) override;
    bool write_original(MESSAGE &reply) override;
    bool write_current(MESSAGE &reply) override;
    void commit(MESSAGE &request) override;
    void discard(MESSAGE &request) override;
    void update(MESSAGE &request) override;

    MANAGER_OPTIONS_EDIT_SESSION *get_session() const;

private:
    // The options the window sent become the session's current ones when the form could
    // have sent them: flags of 0 or 1 and staff members of its staff list.
    bool take_options(MESSAGE &request);
};

// Whether the form could have sent the options: every flag 0 or 1, every staff member
// none, one of the staff list or the one the options opened with.
bool manager_options_offered(const STAFF_OPTIONS &options, const STAFF_OPTIONS &original,
                             const MANAGER_OPTIONS_STAFF &staff);

class MANAGER_OPTIONS_SCREEN : public SIMPLE_FORM_SCREEN
{
public:
    static constexpr uint32_t screen_id = 58;

    // The layout's containers and buttons.
    static constexpr uint32_t panels_id = 0x6F766172u;    // 'ovar'
    static constexpr uint32_t assistant_id = 0x6173736Du; // 'assm'
    static constexpr uint32_t set_button_id = 0x73657462u;    // 'setb'
    static constexpr uint32_t revert_button_id = 0x72767462u; // 'rvtb'
    static constexpr uint32_t discard_button_id = 0x64736362u; // 'dscb'

    // The widgets the form builds.
    static constexpr uint32_t training_box_id = 0x686E7463u;   // 'hntc'
    static constexpr uint32_t friendlies_box_id = 0x61666D74u; // 'afmt'
    static constexpr uint32_t control_box_id = 0x636E746Du;    // 'cntm'
    static constexpr uint32_t staff_label_id = 0x7361746Cu;    // 'satl'
    static constexpr uint32_t staff_list_id = 0x7361746Du;     // 'satm'
    static constexpr uint32_t tactics_box_id = 0x74756374u;    // 'tuct'
    static constexpr uint32_t team_friendlies_box_id = 0x666D6363u; // 'fmcc'
    static constexpr uint32_t renewals_box_id = 0x63726362u;   // 'crcb'
    static constexpr uint32_t panel_ids[STAFF_OPTIONS::team_count] = {0x74656131u, 0x74656132u,
                                                                      0x74656133u}; // 'tea1'-'tea3'

    // The actions of its check boxes and the staff list.
    static constexpr uint32_t training_action = 0x686E7472u;   // 'hntr'
    static constexpr uint32_t friendlies_action = 0x61726672u; // 'arfr'
    static constexpr uint32_t renewals_action = 0x6363726Eu;   // 'ccrn'
    static constexpr uint32_t team_friendlies_action = 0x636F6672u; // 'cofr'
    static constexpr uint32_t staff_action = 0x736C746Du;      // 'sltm'
    static constexpr uint32_t tactics_action = 0x74756374u;    // 'tuct'

    // The panel's position every control carries, and the history's key.
    static constexpr uint32_t team_key = 0x7465616Du; // 'team'

    explicit MANAGER_OPTIONS_SCREEN(TEAM_BASE *team);
    // The team reference; none when it cannot be read.
    explicit MANAGER_OPTIONS_SCREEN(MESSAGE &message);

    TEAM_BASE *get_team() const { return team; }
    const MANAGER_OPTIONS_STAFF &get_staff() const { return staff; }
    MANAGER_OPTIONS_STATE &get_options() { return current; }
    const MANAGER_OPTIONS_STATE &get_opened_options() const { return original; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void show_titles() override;
    // The assistant box, then one panel for each of the first three sides.
    void prepare_widgets() override;
    void show_values() override;
    void update_buttons() override;
    bool write_form_key(MESSAGE &message) override;
    bool read_extras(MESSAGE &message) override;
    SIMPLE_FORM_STATE &get_current_state() override { return current; }
    SIMPLE_FORM_STATE &get_original_state() override { return original; }
    bool may_submit_unchanged() const override { return true; }

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The server step for screen 58, after the common handling.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    CONTAINER *panels();
    CONTAINER *assistant_box();
    void build_assistant_box(CONTAINER &box);
    void build_panel(CONTAINER &parent, int32_t position, TEAM_BASE *side);

    MANAGER_OPTIONS_STATE original;
    MANAGER_OPTIONS_STATE current;
    MANAGER_OPTIONS_STAFF staff;
    TEAM_BASE *team = nullptr;
    CONTAINER *panel_container = nullptr;
    CONTAINER *assistant_container = nullptr;
    bool panels_looked_up = false;
    bool assistant_looked_up = false;
    // The choices are built once for each tree the layout builds.
    bool choices_built = false;
};
