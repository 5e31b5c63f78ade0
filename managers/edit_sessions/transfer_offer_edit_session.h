// A human manager's work on one transfer deal: an offer for a player (any kind, the draft
// pick and the league swap included), his answer to an offer for one of his own players
// (accept, reject, counter-proposal), the withdrawal of an offer, or a player of his loaned
// out or offered to clubs. Keyed by the offering team's and the player's table indices.
// Committing runs the work provisionally; the real pass hands it to the transfer market.
#pragma once

#include "managers/edit_session.h"
#include "managers/transfers/transfer_offer_state.h"

#include <cstdint>
#include <string>

class CLUB;
class DATA_STREAM;
class NEWS_ITEM;
class PERSON;
class TEAM_BASE;

// The request with which a transfer offer screen asks for a session.
class TRANSFER_OFFER_SERVER_CONTEXT
{
public:
    TRANSFER_OFFER_SERVER_CONTEXT() = default;
    virtual ~TRANSFER_OFFER_SERVER_CONTEXT() = default;

    // Person, team, news serial, mode, opened by number, offer number, offer id; a read
    // stops at the first field that fails.
    virtual bool write(DATA_STREAM &stream) const;
    virtual bool read(DATA_STREAM &stream);

    TEAM_BASE *team = nullptr;
    PERSON *person = nullptr;
    int32_t news_serial = -1;
    uint8_t mode = 0;
    int32_t offer_number = -1;
    int32_t offer_id = -1;
    uint8_t opened_by_number = 0;
};

class TRANSFER_OFFER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 1;
    // The answers other code reads off a committed session: nothing, no further bid (the
    // withdrawal), a new bid.
    static constexpr uint8_t no_action = TRANSFER_OFFER_STATE::no_action;
    static constexpr uint8_t no_bid_action = TRANSFER_OFFER_STATE::cancel_action;
    static constexpr uint8_t new_bid_action = TRANSFER_OFFER_STATE::make_action;
    // The keys with which the picking screens find a session waiting for their pick.
    static constexpr int32_t exchange_pick_key = -2;
    static constexpr int32_t club_pick_key = -3;

    // Empty but for the keys and the submitted action, as the factory makes it for a load;
    // no set-up runs.
    TRANSFER_OFFER_EDIT_SESSION(int32_t team_index, int32_t player_index, uint8_t action);
    // The draft's own pick for the team (no person: the team's club passes); no form is
    // set up for it.
    TRANSFER_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person);
    // From the transfer offer screen's request.
    TRANSFER_OFFER_EDIT_SESSION(HUMAN_NON_PLAYER *owner, const TRANSFER_OFFER_SERVER_CONTEXT &request);
    // From the other screens (person screen, transfer lists).
    TRANSFER_OFFER_EDIT_SESSION(HUMAN_NON_PLAYER *owner, TEAM_BASE *team, PERSON *person, int32_t offer_number,
                                int32_t offer_id, int32_t news_serial, uint8_t mode);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    bool matches(int32_t key1, int32_t key2) const override;
    // The submitted action.
    uint8_t get_action() const { return submitted_state.action; }
    uint8_t get_offer_kind() const { return submitted_state.kind; }

    // The session becomes the team's pick in the current draft and is applied for real at
    // once: the draft offer is registered (which records the pick), or without a person
    // the club passes.
    void submit_draft_pick();
    // The submitted action, then the standing answer to the player's other offers.
    // Always true.
    bool apply(bool for_real) override;
    // The context, the current and submitted forms, then the session's own bytes.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    // Who may make an offer in the team's name: only a manager of it. Null when he may.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);
    // Who may open a draft for the screen's key: a bid only in the name of a side he runs;
    // an answer to another club's offer only through his own inbox item about it, for a
    // player of his club; his own player offered or loaned out only when he holds him.
    // Null when he may.
    static const char *get_open_refusal(const HUMAN_NON_PLAYER *human, const TRANSFER_OFFER_SERVER_CONTEXT &key);
    // The screen's commit: the edited form becomes the submitted one with the action, once
    // the deal is the manager's to act on and the form's values hold. False, nothing
    // submitted, with the text to show.
    bool submit(uint8_t action, const char *&refusal);
    // A form sent by the client replaces the edited one; false, the edited form kept, when
    // the stream ends early or holds values no form has.
    bool receive_form(DATA_STREAM &stream, const char *&refusal);

    // The six kinds the team may offer for the person in the mode; answers how many.
    static int32_t get_allowed_offer_kinds(const TEAM_BASE *team, PERSON *person, uint8_t mode, uint8_t flags[6]);
    static bool can_make_offer_kind(const TEAM_BASE *team, PERSON *person, uint8_t kind);
    bool can_add_club(CLUB *club) const;
    void add_club(CLUB *club);
    void add_pending_exchange_person(PERSON *person);
    void add_interested_clubs(TRANSFER_OFFER_STATE &state) const;

    TRANSFER_OFFER_CONTEXT &get_context() { return context; }
    const TRANSFER_OFFER_CONTEXT &get_context() const { return context; }
    TRANSFER_OFFER_STATE &get_current_state() { return current_state; }
    const TRANSFER_OFFER_STATE &get_current_state() const { return current_state; }
    TRANSFER_OFFER_STATE &get_submitted_state() { return submitted_state; }
    const TRANSFER_OFFER_STATE &get_submitted_state() const { return submitted_state; }
    const TRANSFER_OFFER_STATE &get_answer_state() const { return answer_state; }
    int32_t get_news_serial() const { return news_serial; }
    uint8_t get_mode() const { return mode; }
    bool is_not_found() const { return not_found != 0; }
    TEAM_BASE *get_holding_team() const { return holding_team; }
    void set_exchange_pick_pending(bool pending) { exchange_pick_pending = pending ? 1 : 0; }
    void set_club_pick_pending(bool pending) { club_pick_pending = pending ? 1 : 0; }

private:
    void set_up(HUMAN_NON_PLAYER *owner, TEAM_BASE *team, PERSON *person, int32_t offer_number, int32_t offer_id,
                int32_t news_serial, uint8_t mode, uint8_t opened_by_number);
    bool set_up_by_number(int32_t offer_number, int32_t offer_id);
    bool set_up_default(int32_t offer_number, bool &has_answer);
    bool take_committed_session();
    void fill_from_temporary(TRANSFER_OFFER *offer, int32_t fee, uint8_t with_mode);

    // The answering news item, marked with the status; false when he has none.
    NEWS_ITEM *find_news_item() const;
    void mark_news(NEWS_ITEM *item, uint8_t status) const;
    void accept(bool for_real);
    void reject(bool for_real);
    void counter(bool for_real);
    void cancel(bool for_real);
    void make_offer(bool for_real);
    void offer_to_clubs(bool for_real);
    void apply_draft_pick(TRANSFER_OFFER *offer);
    void apply_policy(bool for_real);

    // The checks of submit: the deal's side and the form's values.
    const char *get_deal_refusal(uint8_t action) const;
    const char *get_form_refusal(const TRANSFER_OFFER_STATE &state, uint8_t action) const;

    TRANSFER_OFFER_STATE submitted_state;
    TRANSFER_OFFER_STATE current_state;
    TRANSFER_OFFER_STATE answer_state;
    TRANSFER_OFFER_CONTEXT context;
    int32_t news_serial = -1;
    uint8_t mode = 0;
    uint8_t opened_by_number = 0;
    uint8_t not_found = 0;
    uint8_t exchange_pick_pending = 0;
    uint8_t club_pick_pending = 0;
    TEAM_BASE *holding_team = nullptr;
    // The market's text for terms it refuses, kept for the screen.
    mutable std::string term_refusal;
};
