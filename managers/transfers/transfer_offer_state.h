// The transfer offer form a human manager edits (one flat record for every kind of offer),
// and what the game side knows around it: the parties, the offer's number, the kinds the
// team may offer, the rules' limits and the money figures. Both travel with the transfer
// offer session; the context fills the form from an offer and builds an offer back from it.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "managers/edit_sessions/simple_form_state.h"

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class PERSON;
class TEAM_BASE;
class TEAM_CONTAINER;
class TRANSFER_OFFER;

// A player offered in exchange or swapped, with the money credited for him.
struct OFFERED_PERSON
{
    PERSON *person = nullptr;
    int32_t value = 0;
    uint8_t flag = 0;
};

class TRANSFER_OFFER_STATE : public SIMPLE_FORM_STATE
{
public:
    // The form's kinds: a transfer (an answered enquiry too), loan, trial, first option,
    // co-ownership, enquiry, draft pick and league swap.
    static constexpr uint8_t transfer_kind = 1;
    // What the manager decided.
    static constexpr uint8_t no_action = 0;
    static constexpr uint8_t accept_action = 1;
    static constexpr uint8_t reject_action = 2;
    static constexpr uint8_t counter_action = 3;
    static constexpr uint8_t cancel_action = 4;
    static constexpr uint8_t make_action = 5;
    static constexpr uint8_t offer_to_clubs_action = 6;
    // The lists' counts are one byte; clubs and exchanged persons stop at 100.
    static constexpr int32_t max_listed = 100;
    static constexpr int32_t max_draft_picks = 127;
    static constexpr int32_t policy_count = 6;
    static constexpr int32_t clause_count = 4;

    TRANSFER_OFFER_STATE() = default;

    // The fields in the stream's order; a read empties the three lists first and fails
    // at the first field it cannot read or a list longer than it may be.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    // Every scalar field; the exchanged persons and the draft picks as sets. The clubs
    // the player is offered to are not compared.
    bool compare(const SIMPLE_FORM_STATE &other) const override;
    void copy(const SIMPLE_FORM_STATE &other) override;

    // Appended unless listed already or the list is full; false when not added.
    bool add_club(CLUB *club);
    bool has_exchanged_person(const PERSON *person) const;
    // A plain cash offer (no deferred date, terms, extra, instalments or exchanges) whose
    // fee, rounded as money is shown, reaches the amount rounded the same way.
    bool meets_fee(int32_t amount) const;
    // The standing answer to other offers chosen: the first set flag in the order 1, 2,
    // 5, 3, 4, 6; 0 none.
    uint8_t get_policy() const;
    void clear_lists();

    uint8_t kind = transfer_kind;
    uint8_t offer_byte_3 = 0;
    uint8_t offer_byte_2 = 0;
    int32_t fee = 0;
    uint8_t offer_byte_1 = 2;
    uint16_t reason = 0;
    uint8_t action = no_action;
    // Policy n is policies[n - 1].
    uint8_t policies[policy_count] = {};
    uint8_t next_sale_percentage = 0;
    int32_t transfer_extra = 0;
    int32_t promotion_fee = 0;
    uint8_t date_option = 1;
    uint8_t term_a = 0;
    uint8_t term_b = 0;
    uint8_t trial_option = 1;
    int32_t loan_amount = 0;
    uint16_t loan_length = 4;
    int32_t loan_value = -1;
    uint8_t loan_byte = 3;
    uint8_t loan_wage_percentage = 0;
    uint8_t coown_option = 1;
    int32_t coown_fee = 0;
    int32_t coown_value = -1;
    uint8_t coown_byte = 1;
    int32_t first_option_fee = 0;
    int32_t first_option_set_fee = 0;
    uint8_t first_option_byte = 2;
    // After league games, after international games, per league game, after league goals.
    int32_t clause_amounts[clause_count] = {};
    uint8_t clause_counts[clause_count] = {};
    uint8_t instalment_months = 0;
    int32_t instalment_amount = 0;
    ARRAY<CLUB *, int32_t> clubs;
    ARRAY<OFFERED_PERSON, int32_t> exchanged_persons;
    DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> draft_picks;
};

// A term the transfer rules put on the form: two codes and an amount.
struct OFFER_RULE_TERM
{
    uint8_t kind = 0;
    uint8_t code = 0;
    int32_t value = 0;
};

class TRANSFER_OFFER_CONTEXT
{
public:
    // The six kinds a team may be allowed to offer, in the order of allowed_kinds.
    enum : int32_t { allow_transfer, allow_loan, allow_trial, allow_first_option, allow_coown, allow_enquiry };
    static constexpr int32_t allowed_kind_count = 6;
    static constexpr int32_t date_count = 5;
    // The warning bits.
    static constexpr uint8_t contract_ending_warning = 0x01;
    static constexpr uint8_t reputation_warning = 0x02;
    static constexpr uint8_t rivals_warning = 0x04;
    static constexpr uint8_t same_league_warning = 0x08;
    static constexpr uint8_t young_player_warning = 0x10;
    // The modes: negotiate an offer, loan the player out, offer him to clubs.
    static constexpr uint8_t negotiate_mode = 0;
    static constexpr uint8_t loan_out_mode = 1;
    static constexpr uint8_t offer_to_clubs_mode = 2;

    TRANSFER_OFFER_CONTEXT() = default;
    TRANSFER_OFFER_CONTEXT(const TRANSFER_OFFER_CONTEXT &) = delete;
    TRANSFER_OFFER_CONTEXT &operator=(const TRANSFER_OFFER_CONTEXT &) = delete;

    // A read fails at the first field it cannot read; lists are rebuilt.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    void copy(const TRANSFER_OFFER_CONTEXT &other);

    // The form and the facts around it from an offer, in the mode.
    void fill_from_offer(TRANSFER_OFFER_STATE &state, const TRANSFER_OFFER &offer, uint8_t mode);
    // A new offer of the form's kind, the caller's; none for a kind no offer has or when
    // memory runs out.
    TRANSFER_OFFER *build_offer(const TRANSFER_OFFER_STATE &state) const;
    uint8_t compute_warnings() const;
    bool can_add_exchange_person(const TRANSFER_OFFER_STATE &state, PERSON *candidate) const;
    // With a set fee and a transfer form, whether the form meets it.
    bool meets_set_fee(const TRANSFER_OFFER_STATE &state) const;
    // The allowed flag for the form kind; a draft pick never.
    bool is_kind_allowed(uint8_t form_kind) const;
    // The kind when allowed, else the first allowed of transfer, loan, trial, enquiry,
    // first option and co-ownership; a transfer when none is.
    uint8_t choose_allowed_kind(uint8_t form_kind) const;

    // A choice that shares a bit with the mask stays; an empty mask gives 0, any other
    // choice the mask's lowest bit.
    static uint16_t normalise_choice(uint16_t choice, uint16_t mask);
    // A player's asking price: what he is listed at, 0 when he is not listed.
    static int32_t get_asking_price(const PERSON *person);

    TEAM_BASE *team = nullptr;
    PERSON *person = nullptr;
    int32_t offer_number = -1;
    int32_t offer_id = -1;
    int32_t linked_offer_number = -1;
    uint8_t from_enquiry = 0;
    uint8_t warnings = 0;
    COMP *rule_comp = nullptr;
    TEAM_CONTAINER *rule_owner = nullptr;
    int32_t rule_value = 0;
    uint8_t allowed_kinds[allowed_kind_count] = {};
    uint16_t loan_lengths = 0;
    SQUAD_SELECTION_PLAYER_VALUES squad_rule_values;
    int32_t player_wage = 0;
    int32_t wage_limit = 0;
    uint8_t rule_byte = 0;
    uint8_t date_options = 0;
    uint8_t rule_bytes[3] = {};
    int32_t set_fee = -1;
    uint8_t more_rule_bytes[2] = {255, 0};
    uint8_t last_rule_byte = 0;
    QV_SHORT_DATE dates[date_count];
    ARRAY<OFFER_RULE_TERM, int32_t> rule_terms;
    ARRAY<OFFER_RULE_TERM, int32_t> current_terms;
    DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> draft_picks;
    ARRAY<CLUB *, int32_t> clubs;
    int32_t board_maximum = 0;
    int32_t holding_club_figure = 0;
    int32_t remaining_budget = 0;
    uint8_t player_flag_a = 0;
    uint8_t player_flag_b = 0;

private:
    void fill_rules(TRANSFER_OFFER_STATE &state, uint8_t mode);
    void fill_money(TRANSFER_OFFER_STATE &state, const TEAM_BASE *holding, uint8_t mode);
};
