// Screen 19: a human manager's transfer offer form. He bids for a player, answers a club's
// bid for one of his own, loans one out or offers him to clubs: the kind of deal, fee, date,
// loan terms, clauses, add-on fees, exchange players, draft picks and clubs, with the deal
// explained in words, and he decides through the two Actions items and a reason dialog.
// The draft lives on the game side in his transfer offer session.
#pragma once

#include "game_screens/simple_form_screen.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_offer_state.h"

#include <cstdint>

class EVENT;
class MESSAGE;
class PERSON;
class PROPERTY_LIST;
class TEAM_BASE;
class TRANSFER_NEGOTIATION_NEWS;
class TRANSFER_OFFER_NEWS;
class TYPED_VALUE;
class WIDGET;
struct SELECT_SCREEN_INFO;

class TRANSFER_OFFER_SCREEN : public SIMPLE_FORM_SCREEN
{
public:
    static constexpr uint32_t screen_id = 19;
    static constexpr int32_t widget_count = 96;

    // The screen arguments: the person's and the club's table indices.
    static constexpr uint32_t person_argument = 0x70657273u; // 'pers'
    static constexpr uint32_t team_argument = 0x7465616Du;   // 'team'

    // A bid of the team (or, without one, the manager's own player offered or loaned out in
    // the mode), a club's bid for his player, the selling club's answer to his bid, or the
    // key as write_form_key wrote it.
    TRANSFER_OFFER_SCREEN(TEAM_BASE *team, PERSON *player, uint8_t mode);
    explicit TRANSFER_OFFER_SCREEN(const TRANSFER_OFFER_NEWS &item);
    explicit TRANSFER_OFFER_SCREEN(const TRANSFER_NEGOTIATION_NEWS &item);
    explicit TRANSFER_OFFER_SCREEN(MESSAGE &message);

    TEAM_BASE *get_team() const { return key.team; }
    PERSON *get_player() const { return key.person; }
    uint8_t get_mode() const { return key.mode; }
    const TRANSFER_OFFER_SERVER_CONTEXT &get_key() const { return key; }
    const TRANSFER_OFFER_CONTEXT &get_info() const { return info; }
    TRANSFER_OFFER_STATE &get_offer() { return current; }
    const TRANSFER_OFFER_STATE &get_terms() const { return terms; }
    // The manager holds the player: the key names no club, or one he does not run.
    bool is_seller() const;
    // A buyer always; a seller while the offer he answers is negotiable and did not meet
    // an active release fee.
    bool is_editable() const;
    bool is_exchange_only() const;

    void get_layout_name(TYPED_VALUE &value) const override;
    void show_titles() override;
    void prepare_widgets() override;
    void show_values() override;
    bool write_form_key(MESSAGE &message) override;
    bool read_extras(MESSAGE &message) override;
    SIMPLE_FORM_STATE &get_current_state() override { return current; }
    SIMPLE_FORM_STATE &get_original_state() override { return original; }
    void update_buttons() override;
    bool may_submit_unchanged() const override { return true; }

    void write_arguments(PROPERTY_LIST &arguments) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The layout's widget of the id, looked up once for each tree; none when it lacks it.
    WIDGET *find_widget(uint32_t id);

    // The form's requests of screen 19 on the game side.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    TEAM_BASE *other_club() const;

    TRANSFER_OFFER_SERVER_CONTEXT key;
    TRANSFER_OFFER_STATE current;
    TRANSFER_OFFER_STATE original;
    TRANSFER_OFFER_STATE terms;
    TRANSFER_OFFER_CONTEXT info;
    WIDGET *widgets[widget_count] = {};
    uint32_t widget_ids[widget_count] = {};
    int32_t looked_up_count = 0;
};
