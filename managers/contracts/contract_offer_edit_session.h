// A human manager's contract talks with one person: a new signing, a renewal, or the
// personal terms that follow an accepted transfer. The negotiator fills the context and the
// opening terms, the contract screen edits the form, and committing the session offers the
// contract, proposes it for the transfer, or withdraws it. Keyed by the team's and the
// person's table indices.
#pragma once

#include "database/persons/contract.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/simple_form_state.h"

#include <cstdint>

class PERSON;
class TEAM_BASE;

// The contract form's terms.
class CONTRACT_OFFER_STATE : public SIMPLE_FORM_STATE
{
public:
    // The clause count is stored in a byte.
    static constexpr int32_t max_clauses = 255;
    static constexpr int32_t bonus_count = 4;

    CONTRACT_OFFER_STATE() = default;

    // Job, squad status, kind, contract flag, wage, signing fee, the four bonuses, length,
    // start option, then the clauses after their count. A read empties the clauses first.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    bool compare(const SIMPLE_FORM_STATE &other) const override;
    void copy(const SIMPLE_FORM_STATE &other) override;

    // The terms a human may commit: false, with the text the screen shows, for a figure
    // no contract can hold.
    bool check_terms(const CONTRACT_OFFER_CONTEXT &context, const char *&refusal) const;

    uint8_t kind = 0;
    uint8_t job = 0;
    uint8_t squad_status = 0;
    uint8_t contract_flag = 1;
    int32_t wage = -1;
    int32_t signing_fee = 0;
    // Appearance, goal, assist and clean-sheet bonus.
    int32_t bonuses[bonus_count] = {};
    uint8_t length = 0;
    uint8_t start_option = 0;
    ARRAY<CONTRACT_CLAUSE, int32_t> clauses;
};

class CONTRACT_OFFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 2;
    // What committing does: nothing chosen yet, offer the contract, propose it for the
    // transfer, withdraw.
    static constexpr uint8_t no_action = 0;
    static constexpr uint8_t offer_action = 1;
    static constexpr uint8_t propose_action = 3;
    static constexpr uint8_t withdraw_action = 5;

    // Empty, as the factory makes it for a load.
    CONTRACT_OFFER_EDIT_SESSION() = default;
    // Talks of the team with the person, for the transfer offer of the number (-1 none);
    // the screen value is kept for the screen, the news serial names the item that opened
    // the talks (-1 none). The negotiator fills the form at once.
    CONTRACT_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person, int32_t offer_number, int32_t screen_value,
                                int32_t news_serial, bool renewal);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // The commit pass marks the news answered and withdraws an open offer; the real pass
    // offers, proposes or ends the talks.
    bool apply(bool for_real) override;
    // The context, the transfer offer number, the screen value, the news serial, the
    // action, the renewal byte, then the submitted form.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    uint8_t get_action() const { return action; }
    void set_action(uint8_t value) { action = value; }
    int32_t get_transfer_offer_number() const { return transfer_offer_number; }
    int32_t get_screen_value() const { return screen_value; }
    int32_t get_news_serial() const { return news_serial; }
    bool is_renewal() const { return renewal != 0; }
    CONTRACT_OFFER_CONTEXT &get_context() { return context; }
    const CONTRACT_OFFER_CONTEXT &get_context() const { return context; }
    // The form the screen edits, and the one committed.
    CONTRACT_OFFER_STATE &get_current_state() { return current_state; }
    CONTRACT_OFFER_STATE &get_submitted_state() { return submitted_state; }
    const CONTRACT_OFFER_STATE &get_submitted_state() const { return submitted_state; }

    // The screen's commit and withdraw: the edited form becomes the submitted one, the
    // action is set and the session is committed. False, nothing committed, with the text
    // to show, when the terms are refused or the team is not the manager's.
    bool submit(uint8_t with_action, const char *&refusal);

    // The person's open offer from the team's club whose contract is a full one, which
    // the talks resume; none.
    static const CONTRACT *find_offered_contract(const PERSON *person, const TEAM_BASE *team);

private:
    void mark_news();
    void offer_contract(CONTRACT_OFFER *offer);

    CONTRACT_OFFER_STATE submitted_state;
    CONTRACT_OFFER_STATE current_state;
    CONTRACT_OFFER_CONTEXT context;
    int32_t transfer_offer_number = -1;
    int32_t screen_value = 0;
    int32_t news_serial = -1;
    uint8_t action = no_action;
    uint8_t renewal = 0;
};
