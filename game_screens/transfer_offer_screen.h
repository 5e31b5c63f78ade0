// Screen 19: a human manager's transfer offer form. He bids for a player, answers a club's
// bid for one of his own, loans one out or offers him to clubs: the kind of deal, fee, date,
// loan terms, clauses, add-on fees, exchange players, draft picks and clubs, with the deal
// explained in words, and he decides through the two Actions items and a reason dialog.
// The draft lives on the game side in his transfer offer session.
#pragma once

#include "game_screens/simple_form_screen.h"
#include "game_screens/transfer_offer_texts.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/transfer_offer_state.h"

#include <cstdint>

class CLUB_DRAFT_PICK;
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

namespace transfer_offer_ids {
constexpr uint32_t id(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
           uint32_t(uint8_t(t[3]));
}
// The layout's widgets.
constexpr uint32_t summary = id("tval");
constexpr uint32_t notes = id("comm");
constexpr uint32_t offer_panel = id("offp");
constexpr uint32_t kind_row = id("oftp");
constexpr uint32_t kind_choice = id("oftw");
constexpr uint32_t final_row = id("negp");
constexpr uint32_t final_toggle = id("negw");
constexpr uint32_t public_row = id("pubp");
constexpr uint32_t public_toggle = id("pubw");
constexpr uint32_t fee_row = id("feep");
constexpr uint32_t fee_label = id("feel");
constexpr uint32_t fee_amount = id("feew");
constexpr uint32_t date_row = id("tdtp");
constexpr uint32_t date_choice = id("tdtw");
constexpr uint32_t loan_first_row = id("lntp");
constexpr uint32_t loan_first_label = id("lntl");
constexpr uint32_t loan_first_toggle = id("lntw");
constexpr uint32_t length_row = id("lenp");
constexpr uint32_t trial_length = id("lnww");
constexpr uint32_t years_length = id("leyw");
constexpr uint32_t loan_length = id("lelw");
constexpr uint32_t future_row = id("futp");
constexpr uint32_t future_amount = id("futw");
constexpr uint32_t wage_row = id("wagp");
constexpr uint32_t wage_amount = id("wagw");
constexpr uint32_t club_row = id("clbp");
constexpr uint32_t club_choice = id("clbw");
constexpr uint32_t loan_options = id("lopp");
constexpr uint32_t loan_option_picw = id("picw");
constexpr uint32_t loan_option_patw = id("patw");
constexpr uint32_t loan_option_cbrw = id("cbrw");
constexpr uint32_t clauses = id("clau");
constexpr uint32_t next_sale_toggle = id("nxsl");
constexpr uint32_t next_sale_choice = id("nxsw");
constexpr uint32_t buy_back_toggle = id("bbkl");
constexpr uint32_t buy_back_amount = id("bbkw");
constexpr uint32_t fees = id("fees");
constexpr uint32_t instalment_toggle = id("mthl");
constexpr uint32_t instalment_count = id("mthu");
constexpr uint32_t instalment_amount = id("mthw");
constexpr uint32_t league_games_toggle = id("fmll");
constexpr uint32_t league_games_count = id("fmlu");
constexpr uint32_t league_games_amount = id("fmlw");
constexpr uint32_t per_game_toggle = id("fall");
constexpr uint32_t per_game_count = id("falu");
constexpr uint32_t per_game_amount = id("falw");
constexpr uint32_t international_toggle = id("fmil");
constexpr uint32_t international_count = id("fmiu");
constexpr uint32_t international_amount = id("fmiw");
constexpr uint32_t goals_toggle = id("fmgl");
constexpr uint32_t goals_count = id("fmgu");
constexpr uint32_t goals_amount = id("fmgw");
constexpr uint32_t promotion_toggle = id("fprl");
constexpr uint32_t promotion_amount = id("fprw");
constexpr uint32_t exchange = id("exch");
constexpr uint32_t add_exchange = id("adew");
constexpr uint32_t exchange_table = id("excl");
constexpr uint32_t remove_exchange = id("rmew");
constexpr uint32_t draft = id("drft");
constexpr uint32_t add_pick = id("addw");
constexpr uint32_t draft_table = id("drfl");
constexpr uint32_t remove_pick = id("rmdw");
constexpr uint32_t clubs = id("club");
constexpr uint32_t club_table = id("clst");
constexpr uint32_t add_club = id("adcw");
constexpr uint32_t remove_club = id("rmcw");
} // namespace transfer_offer_ids

namespace transfer_offer_actions {
using transfer_offer_ids::id;
constexpr uint32_t kind = id("ttyc");
constexpr uint32_t final_offer = id("trtc");
constexpr uint32_t truc = id("truc");
constexpr uint32_t public_choice = id("pubc");
constexpr uint32_t set_amount = id("chca");
constexpr uint32_t loan_wage = id("lowc");
constexpr uint32_t future_fee = id("chfu");
constexpr uint32_t call_back_fee = id("ccbc");
constexpr uint32_t buy_back_fee = id("cbbc");
constexpr uint32_t toggle_buy_back = id("tbbp");
constexpr uint32_t next_sale = id("nspc");
constexpr uint32_t toggle_next_sale = id("nxs%");
constexpr uint32_t date = id("tdch");
constexpr uint32_t loan_first = id("olud");
constexpr uint32_t length = id("lenc");
constexpr uint32_t coown_length = id("cnyc");
constexpr uint32_t coown_side = id("cpmt");
constexpr uint32_t loan_option_against = id("lpao");
constexpr uint32_t loan_option_picw = id("lpcm");
constexpr uint32_t loan_option_cbrw = id("lcbr");
constexpr uint32_t afmc = id("afmc");
constexpr uint32_t instalment_months = id("cmin");
constexpr uint32_t league_games_count = id("cfla");
constexpr uint32_t international_count = id("cfia");
constexpr uint32_t per_game_count = id("cfpa");
constexpr uint32_t goals_count = id("cfgl");
constexpr uint32_t instalment_amount = id("cmic");
constexpr uint32_t league_games_fee = id("flgc");
constexpr uint32_t international_fee = id("faig");
constexpr uint32_t per_game_fee = id("fagc");
constexpr uint32_t goals_fee = id("fagl");
constexpr uint32_t promotion_fee = id("prcs");
constexpr uint32_t toggle_instalments = id("tmni");
constexpr uint32_t toggle_league_games = id("tflg");
constexpr uint32_t toggle_international = id("tfig");
constexpr uint32_t toggle_per_game = id("fplg");
constexpr uint32_t toggle_goals = id("falg");
constexpr uint32_t toggle_promotion = id("tgpc");
constexpr uint32_t exchange_value = id("cesv");
constexpr uint32_t ask_remove_exchange = id("rep?");
constexpr uint32_t remove_exchange = id("rep!");
constexpr uint32_t add_pick = id("exda");
constexpr uint32_t remove_pick = id("rmda");
constexpr uint32_t pick_club = id("sslc");
constexpr uint32_t remove_club = id("rmpc");
constexpr uint32_t interested_clubs = id("aipc");
constexpr uint32_t other_club = id("aprc");
constexpr uint32_t exchange_player = id("expl");
constexpr uint32_t club_row = id("updc");
constexpr uint32_t draft_row = id("updd");
constexpr uint32_t exchange_row = id("upde");
constexpr uint32_t decide = id("fini");
} // namespace transfer_offer_actions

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

    // The decision code the Actions items 'set ' and 'disc' carry into "fini".
    static constexpr uint32_t decision_key = transfer_offer_ids::id("trde");

private:
    TRANSFER_OFFER_TEXTS texts() const;
    void build_actions_menu();
    void show_offer_panel();
    void show_exchange();
    void show_clauses();
    void show_fees();
    void show_loan_options();
    void show_notes();
    void show_clubs();
    void show_draft_picks();
    void prepare_offer_panel();
    void prepare_date_choices();
    void prepare_fees();
    void prepare_clubs();
    void prepare_draft_box();
    void update_remove_buttons();
    // The data row selected in the table, -1 for none.
    int32_t selected_row(uint32_t table_id);
    bool holds_pick(const CLUB_DRAFT_PICK &pick) const;
    // The seller answering a final offer can only accept or reject it.
    bool faces_final_offer() const;
    // The decision of a "fini": the loan's wage checked, then the reason dialog.
    void decide(EVENT &event);
    void send_custom(int32_t code);
    void set_shown(uint32_t id, bool shown);
    void set_enabled(uint32_t id, bool enabled);
    void set_value(uint32_t id, uint32_t property, const TYPED_VALUE &value);
    void set_choice(uint32_t id, int32_t choice);
    void set_ticked(uint32_t id, bool ticked);
    void set_amount(uint32_t id, int32_t amount);
    void setup_cash_list(uint32_t id, int32_t minimum, int32_t maximum, int8_t steps);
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
