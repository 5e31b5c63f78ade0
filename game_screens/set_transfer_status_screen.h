// Screen 27: the set transfer status form, where a club's manager decides for one of his
// players the squad status, the listings, the asking price and how the club answers offers
// for him. The draft is his transfer status session on the game side, kept from the first
// open until he sets or discards it. Layout "set transfer status": the value sentence
// 'valu', the containers 'sqst' and 'xfst' the form fills with its choices, the price
// spinner 'askp', the offer-policy choices and the Actions items 'set ', 'revt', 'disc'.
#pragma once

#include "game_screens/simple_form_screen.h"
#include "game_screens/simple_form_server_helper.h"
#include "managers/edit_sessions/transfer_status_edit_session.h"

#include <cstdint>

class CONTAINER;
class EVENT;
class MESSAGE;
class PERSON;
class PROPERTY_LIST;
class TEAM_BASE;
class TYPED_VALUE;
class WIDGET;
struct SELECT_SCREEN_INFO;

class SET_TRANSFER_STATUS_HELPER : public SIMPLE_FORM_SERVER_HELPER
{
public:
    // Only for a player of the club the asking manager runs.
    bool open_session(MESSAGE &request) override;
    bool write_extras(MESSAGE &reply) override;
    bool write_original(MESSAGE &reply) override;
    bool write_current(MESSAGE &reply) override;
    // A state the session refuses stays uncommitted, the reason shown on his windows.
    void commit(MESSAGE &request) override;
    void discard(MESSAGE &request) override;
    // A state cut short changes nothing.
    void update(MESSAGE &request) override;
    // The state sent becomes the draft's when it reads whole.
    bool take_state(MESSAGE &request);

    SET_TRANSFER_STATUS_EDIT_SESSION *get_session() const;

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
};

class SET_TRANSFER_STATUS_SCREEN : public SIMPLE_FORM_SCREEN
{
public:
    static constexpr uint32_t screen_id = 27;

    // The layout's widgets.
    static constexpr uint32_t value_text_id = 0x76616C75u;     // 'valu'
    static constexpr uint32_t squad_status_id = 0x73717374u;   // 'sqst'
    static constexpr uint32_t transfer_flags_id = 0x78667374u; // 'xfst'
    static constexpr uint32_t asking_price_id = 0x61736B70u;   // 'askp'

    // The actions of the form's controls.
    static constexpr uint32_t squad_status_action = 0x73717374u; // 'sqst'
    static constexpr uint32_t flag_action = 0x74727374u;         // 'trst'
    static constexpr uint32_t value_action = 0x73746170u;        // 'stap'
    static constexpr uint32_t price_action = 0x6361736Bu;        // 'cask'
    static constexpr uint32_t price_is_value_action = 0x61756170u; // 'auap'
    static constexpr uint32_t no_policy_action = 0x6E6F696Eu;    // 'noin'

    // The transfer status bits.
    static constexpr uint8_t listed = 0x01;
    static constexpr uint8_t loan_listed = 0x02;
    static constexpr uint8_t price_is_value = 0x04;
    static constexpr uint8_t listed_by_request = 0x08;
    static constexpr uint8_t not_for_sale = 0x10;
    static constexpr uint8_t not_for_loan = 0x40;

    // The squad statuses offered only to a player younger than this.
    static constexpr uint8_t young_player_age = 24;

    // One offer-policy choice: its widget, its click code and its policy (0 none).
    struct POLICY_CHOICE
    {
        uint32_t id;
        uint32_t action;
        int32_t policy;
    };
    static constexpr int32_t choice_count = 7;
    static const POLICY_CHOICE policy_choices[choice_count];

    SET_TRANSFER_STATUS_SCREEN(TEAM_BASE *team, PERSON *player);
    // The form key: person and team; none when a reference cannot be read.
    explicit SET_TRANSFER_STATUS_SCREEN(MESSAGE &message);

    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    int32_t get_player_value() const { return player_value; }
    uint8_t get_player_age() const { return player_age; }
    uint64_t get_unhappiness() const { return unhappiness; }
    SET_TRANSFER_STATUS_STATE &get_status() { return current; }
    const SET_TRANSFER_STATUS_STATE &get_opened_status() const { return original; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void show_titles() override;
    void prepare_widgets() override;
    void show_values() override;
    bool write_form_key(MESSAGE &message) override;
    bool read_extras(MESSAGE &message) override;
    SIMPLE_FORM_STATE &get_current_state() override { return current; }
    SIMPLE_FORM_STATE &get_original_state() override { return original; }

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The check boxes' values and which of them may be changed: while he is listed by his
    // own request with reasons to be unhappy, the listing and not-for-sale boxes are
    // locked; listed rules out not for sale, loan-listed not for loan.
    void show_transfer_flags();

    // The screen factory's server step for screen 27.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    enum WIDGET_SLOT
    {
        price_slot,
        value_slot,
        status_slot,
        flags_slot,
        first_choice_slot,
        slot_count = first_choice_slot + choice_count
    };
    // The layout's widget of the slot, looked up once for each tree.
    WIDGET *widget_at(int32_t slot);
    CONTAINER *container_at(int32_t slot);
    void show_price();
    void show_policies();

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t player_age = 0;
    int32_t player_value = -1;
    uint64_t unhappiness = 0;
    SET_TRANSFER_STATUS_STATE original;
    SET_TRANSFER_STATUS_STATE current;
    WIDGET *widgets[slot_count] = {};
    bool looked_up[slot_count] = {};
    // The choices are built once for each tree the layout builds.
    bool choices_built = false;
};
