// Screen 20: a club's contract offer to one person, a player or a member of staff. It shows
// what he or his agent asks for, what the board allows and the assistant's advice, lets
// the manager set the terms, and offers them or ends the talks after a question. The talks
// themselves live on the game side, which judges every offer.
#pragma once

#include "game_screens/contract_offer_server.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "game_screens/simple_form_screen.h"

#include <cstdint>

class EVENT;
class MESSAGE;
class PERSON;
class PROPERTY_LIST;
class TEAM_BASE;
class TYPED_VALUE;
class WIDGET;

class CONTRACT_OFFER_SCREEN : public SIMPLE_FORM_SCREEN
{
public:
    static constexpr uint32_t screen_id = 20;

    // The layout's widgets.
    static constexpr uint32_t requirement_id = 0x72657175u;   // 'requ'
    static constexpr uint32_t advice_id = 0x62776D70u;        // 'bwmp'
    static constexpr uint32_t status_id = 0x73717377u;        // 'sqsw'
    static constexpr uint32_t job_id = 0x6A6F6277u;           // 'jobw'
    static constexpr uint32_t wage_id = 0x77616777u;          // 'wagw'
    static constexpr uint32_t terms_panel_id = 0x666C7470u;   // 'fltp'
    static constexpr uint32_t terms_id = 0x666C7477u;         // 'fltw'
    static constexpr uint32_t move_panel_id = 0x74647470u;    // 'tdtp'
    static constexpr uint32_t move_id = 0x74647477u;          // 'tdtw'
    static constexpr uint32_t length_panel_id = 0x636C6E70u;  // 'clnp'
    static constexpr uint32_t length_id = 0x636C6E77u;        // 'clnw'
    static constexpr uint32_t fee_panel_id = 0x736F6670u;     // 'sofp'
    static constexpr uint32_t fee_id = 0x736F6677u;           // 'sofw'
    static constexpr uint32_t bonus_box_id = 0x626E6278u;     // 'bnbx'
    static constexpr uint32_t appearance_id = 0x61706677u;    // 'apfw'
    static constexpr uint32_t goal_panel_id = 0x676C6270u;    // 'glbp'
    static constexpr uint32_t goal_id = 0x676C6277u;          // 'glbw'
    static constexpr uint32_t assist_panel_id = 0x61736270u;  // 'asbp'
    static constexpr uint32_t assist_id = 0x61736277u;        // 'asbw'
    static constexpr uint32_t clean_panel_id = 0x63736270u;   // 'csbp'
    static constexpr uint32_t clean_id = 0x63736277u;         // 'csbw'
    static constexpr uint32_t clause_box_id = 0x636C6278u;    // 'clbx'
    static constexpr uint32_t add_clause_id = 0x61646377u;    // 'adcw'
    static constexpr uint32_t clause_table_id = 0x636C7370u;  // 'clsp'
    static constexpr uint32_t remove_clause_id = 0x726D6377u; // 'rmcw'
    static constexpr int32_t widget_count = 25;

    // The actions its controls, links and dialogs send.
    static constexpr uint32_t job_action = 0x6A6F6263u;          // 'jobc'
    static constexpr uint32_t status_action = 0x73746174u;       // 'stat'
    static constexpr uint32_t terms_action = 0x636F6E63u;        // 'conc'
    static constexpr uint32_t wage_action = 0x63777767u;         // 'cwwg'
    static constexpr uint32_t wage_link_action = 0x73657477u;    // 'setw'
    static constexpr uint32_t fee_action = 0x63736F66u;          // 'csof'
    static constexpr uint32_t fee_link_action = 0x73657473u;     // 'sets'
    static constexpr uint32_t length_action = 0x6C656E63u;       // 'lenc'
    static constexpr uint32_t move_action = 0x66726565u;         // 'free'
    static constexpr uint32_t appearance_action = 0x61706273u;   // 'apbs'
    static constexpr uint32_t goal_action = 0x676C6273u;         // 'glbs'
    static constexpr uint32_t assist_action = 0x61736273u;       // 'asbs'
    static constexpr uint32_t clean_action = 0x63736273u;        // 'csbs'
    static constexpr uint32_t add_clause_action = 0x61646463u;   // 'addc'
    static constexpr uint32_t clause_value_action = 0x63726566u; // 'cref'
    static constexpr uint32_t remove_clause_action = 0x72656D63u; // 'remc'
    static constexpr uint32_t clause_row_action = 0x75706463u;   // 'updc'
    static constexpr uint32_t ask_offer_action = 0x6F666672u;    // 'offr'
    static constexpr uint32_t ask_withdraw_action = 0x63616E3Fu; // 'can?'

    // The screen arguments: the person's and the team's table indices.
    static constexpr uint32_t person_argument = 0x70657273u; // 'pers'
    static constexpr uint32_t team_argument = 0x7465616Du;   // 'team'

    // Talks of the team with the person; mode 1 answers his reply to an earlier offer.
    CONTRACT_OFFER_SCREEN(TEAM_BASE *team, PERSON *person, int32_t mode);
    explicit CONTRACT_OFFER_SCREEN(const CONTRACT_OFFER_KEY &key);
    // The key in its wire order; what cannot be read stays none.
    explicit CONTRACT_OFFER_SCREEN(MESSAGE &message);

    TEAM_BASE *get_team() const { return key.team; }
    PERSON *get_person() const { return key.person; }
    int32_t get_mode() const { return key.renegotiation; }
    const CONTRACT_OFFER_KEY &get_key() const { return key; }
    const CONTRACT_OFFER_CONTEXT &get_block() const { return block; }
    CONTRACT_OFFER_STATE &get_offer() { return offer; }
    const CONTRACT_OFFER_STATE &get_demands() const { return demands; }
    // The wage and bonus maximum of the offer as it stands.
    int32_t get_wage_maximum() const;

    void get_layout_name(TYPED_VALUE &value) const override;
    void show_titles() override;
    void prepare_widgets() override;
    void show_values() override;
    bool write_form_key(MESSAGE &message) override;
    bool read_extras(MESSAGE &message) override;
    SIMPLE_FORM_STATE &get_current_state() override { return offer; }
    SIMPLE_FORM_STATE &get_original_state() override { return demands; }
    bool may_submit_unchanged() const override { return true; }

    void write_arguments(PROPERTY_LIST &arguments) override;
    // On 'scst' the person's pictures and the Actions menu first.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The layout's widget of the id, looked up once for each tree the screen builds; none
    // when the layout lacks it.
    WIDGET *find_widget(uint32_t id);

private:
    void build_actions_menu();
    void refresh_requirement();
    void refresh_advice();
    void refresh_bonus_choices();
    void refresh_clause_choices();
    // The values' steps after the requirement text.
    void refresh_terms();
    void refresh_bonus_values();
    void refresh_clause_table();
    void update_remove_button();
    void set_hidden(uint32_t id, bool hidden);
    void set_value(uint32_t id, uint32_t key, const TYPED_VALUE &value);
    // The cash list's maximum and its amounts again.
    void setup_cash_list(uint32_t id, int32_t maximum, int8_t steps);
    bool is_playing() const;
    bool is_goalkeeper() const;
    void remove_selected_clause();
    PERSON *shown_person() const;

    CONTRACT_OFFER_KEY key;
    CONTRACT_OFFER_STATE demands;
    CONTRACT_OFFER_STATE offer;
    CONTRACT_OFFER_CONTEXT block;
    WIDGET *widgets[widget_count] = {};
    bool looked_up[widget_count] = {};
};
