// One team's offer for one person, in any of the nine kinds the market knows: the common
// record, its states, the operations every kind answers, its stream form and the factory
// that makes an offer of a stored kind again.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CONTRACT_OFFER_CONTEXT;
class CONTRACT_OFFER_STATE;
class CLUB_DRAFT_PICK;
class DATA_STREAM;
class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;
template <class T, class I> class ARRAY;
// A draft pick that changes clubs with a deal.
using DRAFT_ALLOCATION_INFO = CLUB_DRAFT_PICK;

// The kind codes: the answer of get_kind and the byte stored before every offer.
namespace offer_kinds {
// A direct contract approach to the person: no fee to a club, or a pre-contract.
constexpr uint8_t approach = 1;
constexpr uint8_t full_transfer = 2;
constexpr uint8_t loan = 3;
constexpr uint8_t trial = 4;
constexpr uint8_t first_option = 5;
constexpr uint8_t coown = 6;
// An enquiry, or a player offered to clubs.
constexpr uint8_t enquiry = 7;
constexpr uint8_t draft = 8;
constexpr uint8_t league_swap = 9;
// A stored list's byte for an empty place.
constexpr uint8_t none = 0;
} // namespace offer_kinds

// The state codes. 4, 6 and 9 are never entered; a stored offer in state 4 counts as closed.
namespace offer_states {
constexpr uint8_t registered = 0;
// The holding club has answered with a counter-offer.
constexpr uint8_t negotiating = 1;
constexpr uint8_t rejected = 2;
constexpr uint8_t withdrawn = 3;
constexpr uint8_t closed_unused = 4;
// Accepted by the holding club; personal terms pending.
constexpr uint8_t accepted = 5;
// The person agreed terms; the players given in exchange have still to.
constexpr uint8_t person_agreed = 7;
constexpr uint8_t everyone_agreed = 8;
constexpr uint8_t awaiting_work_permit = 10;
constexpr uint8_t awaiting_confirmation = 11;
constexpr uint8_t confirmed_by_holder = 12;
constexpr uint8_t confirmed_by_buyer = 13;
constexpr uint8_t confirmed = 14;
// The person refused terms or signed elsewhere.
constexpr uint8_t collapsed = 15;
constexpr uint8_t cancelled = 16;
constexpr uint8_t delayed_by_holder = 17;
constexpr uint8_t delayed_by_buyer = 18;
// Agreed; the move completes on the transfer date.
constexpr uint8_t agreed_for_date = 19;
constexpr uint8_t completed = 20;
} // namespace offer_states

// When the move takes effect; one bit is set.
namespace transfer_date_types {
constexpr uint8_t immediate = 1;
// The next date the buying team's transfer rules allow.
constexpr uint8_t next_available = 2;
constexpr uint8_t buyer_season_end = 4;
// The day after the person's contract ends.
constexpr uint8_t contract_end = 8;
constexpr uint8_t holder_season_end = 32;
} // namespace transfer_date_types

// A person given in exchange, with the money credited for him and his answer to the terms
// of the club he would join (0 not yet, 2 agreed, 3 refused).
struct EXCHANGED_PERSON
{
    PERSON *person = nullptr;
    int32_t value = 0;
    uint8_t contract_status = 0;
};

class TRANSFER_OFFER
{
public:
    // The record's version: a stored version below it carries no fit rating.
    static constexpr uint8_t current_version = 4;
    static constexpr uint8_t fit_rating_version = 3;
    // A stored version below it has not recorded whether the deal's loan was taken.
    static constexpr uint8_t deal_loan_version = 4;
    // The values of approach.
    static constexpr uint8_t direct_approach = 1;
    static constexpr uint8_t through_club = 2;

    TRANSFER_OFFER() = default;
    TRANSFER_OFFER(const TRANSFER_OFFER &) = delete;
    TRANSFER_OFFER &operator=(const TRANSFER_OFFER &) = delete;
    // A kind's own lists go with it whichever kind the owner deletes it as.
    virtual ~TRANSFER_OFFER() = default;

    // The operations every kind answers, in this order. setup stores the person, the team
    // and the fee (a negative fee asks for the default one) and answers whether the person
    // is one the market may bid for on suitable terms.
    virtual bool setup(PERSON *new_person, TEAM_BASE *team, int32_t new_fee);
    // A direct approach from contract talks: the person and team of the talks; an
    // approach when his contract runs out waits for its end and pays the compensation,
    // any other signs now for the signing fee. The job and start option are kept.
    void setup_from_contract(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &state);
    virtual void add_exchange(PERSON *exchanged) {}
    // The common part of the stream form; false at the first field that fails. A read
    // keeps the version it found, for the kinds whose own terms depend on it; a write
    // always writes the current one.
    virtual bool write(DATA_STREAM &stream) const;
    virtual bool read(DATA_STREAM &stream);
    // Takes the other's terms (not its dates, rounds, rating or version); answers this offer.
    virtual TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other);
    virtual int32_t get_value_of_offer_to_selling_team(bool strip) { return fee; }
    virtual int32_t get_value_of_offer_to_buying_team(bool include_exchanges) { return fee; }
    virtual int32_t get_exchange_value_to_selling_team() const { return 0; }
    virtual int32_t get_exchange_value_to_buying_team() const { return 0; }
    // True for the kinds whose contract offer goes to the person as soon as the offer is
    // accepted.
    virtual bool completes_without_contract() const { return false; }
    virtual uint8_t get_kind() const { return offer_kinds::approach; }
    // The amount the news shows; has_add_ons (when given) tells whether more is paid later.
    virtual int32_t get_fee_for_news(bool *has_add_ons) const;
    virtual int32_t get_total_value() const;
    // The same, with has_clauses 1 when part of it is paid only on conditions (games,
    // goals, promotion), else 0.
    int32_t get_total_value(uint8_t &has_clauses) const;
    virtual uint8_t get_exchange_count() const { return 0; }
    virtual EXCHANGED_PERSON *get_exchange(int32_t index) const { return nullptr; }
    virtual ARRAY<EXCHANGED_PERSON, int8_t> *get_exchanges() { return nullptr; }
    // A registered deal keeps its number in each exchanged person's list: he leaves those
    // first. False for no such entry, or a kind that takes no exchanges.
    virtual bool remove_exchange(int32_t index);
    virtual int32_t get_league_games_fee() const { return 0; }
    virtual int8_t get_league_games_count() const { return 0; }
    virtual int32_t get_international_games_fee() const { return 0; }
    virtual int8_t get_international_games_count() const { return 0; }
    virtual int32_t get_fee_per_league_game() const { return 0; }
    virtual int8_t get_paid_league_games() const { return 0; }
    virtual int32_t get_league_goals_fee() const { return 0; }
    virtual int8_t get_league_goals_count() const { return 0; }
    virtual int8_t get_instalment_months() const { return 0; }
    virtual int32_t get_instalment_amount() const { return 0; }
    virtual int8_t get_next_sale_percentage() const { return 0; }
    virtual int32_t get_extra_amount() const { return 0; }
    virtual int32_t get_promotion_fee() const { return 0; }
    virtual bool can_add_exchange(const PERSON *exchanged) const { return false; }
    virtual uint8_t get_extra_flag_a() const { return 0; }
    virtual uint8_t get_extra_flag_b() const { return 0; }
    virtual bool involves_person(const PERSON *someone) const { return someone == person; }
    // The buying club's draft picks that go to the holding club with the deal.
    virtual ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *get_draft_allocations() { return nullptr; }
    virtual const ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *get_draft_allocations() const { return nullptr; }
    virtual uint8_t get_draft_allocation_count() const { return 0; }
    virtual int32_t get_add_on_total() const { return 0; }
    // The weekly wage of the person's contract with the team he would play for here: the
    // buying team for the offer's person, the holding club for anyone else; 0 without one.
    virtual int32_t get_wage_at(const PERSON *someone) const;
    // Stores the person's answer to the terms; false when the offer does not concern him.
    virtual bool set_contract_status(const PERSON *someone, uint8_t status);

    // The team the person would come from: for a player whose contract a league body holds,
    // the team he is allocated to when the offer is a loan or the buyer plays in that
    // league; otherwise his employer's first team. None without a person.
    TEAM_BASE *get_holding_club() const;
    static TEAM_BASE *get_holding_team_for(const PERSON *someone, const TEAM_BASE *buyer, uint8_t kind);
    // Whether the transfer screens list the offer to the human manager.
    bool is_visible_to(const HUMAN_NON_PLAYER *human) const;
    // Whether the offer meets a release fee that binds the holding club, so that it must
    // be accepted.
    bool meets_release_fee() const;
    bool matches_release_fee(int32_t release_fee) const;
    static bool is_closed_state(uint8_t code);
    // Whether the news of the offer is done with it: rejected, withdrawn, ended, cancelled
    // or completed.
    bool is_active() const { return is_closed_state(state); }
    // A direct approach to the person, with no fee between clubs.
    bool is_contract_approach() const { return approach == direct_approach; }
    bool is_closed() const { return is_closed_state(state); }
    // Every change of state goes through here, so the shortlists hear of each failed move
    // once.
    void set_state(uint8_t new_state);
    // A discovery signing counts against the rules' limits; no offer is one.
    bool is_discovery_signing() const { return false; }

    uint8_t get_version() const { return version; }
    PERSON *get_person() const { return person; }
    void set_person(PERSON *value) { person = value; }
    TEAM_BASE *get_buying_team() const { return buying_team; }
    void set_buying_team(TEAM_BASE *value) { buying_team = value; }
    int32_t get_fee() const { return fee; }
    void set_fee(int32_t value) { fee = value; }
    uint8_t get_job() const { return job; }
    void set_job(uint8_t value) { job = value; }
    int32_t get_offer_id() const { return offer_id; }
    void set_offer_id(int32_t value) { offer_id = value; }
    int32_t get_serial() const { return serial; }
    void set_serial(int32_t value) { serial = value; }
    uint8_t get_state() const { return state; }
    int32_t get_counter_slot() const { return counter_slot; }
    void set_counter_slot(int32_t value) { counter_slot = value; }
    uint8_t get_contract_status() const { return contract_status; }
    const QV_DATE &get_due_date() const { return due_date; }
    void set_due_date(const QV_DATE &value) { due_date = value; }
    uint8_t get_is_free_transfer() const { return is_free_transfer; }
    void set_is_free_transfer(uint8_t value) { is_free_transfer = value; }
    uint8_t get_terms() const { return terms; }
    void set_terms(uint8_t value) { terms = value; }
    uint8_t get_transfer_date_type() const { return transfer_date_type; }
    void set_transfer_date_type(uint8_t value) { transfer_date_type = value; }
    uint8_t get_approach() const { return approach; }
    void set_approach(uint8_t value) { approach = value; }
    uint8_t get_urgent() const { return urgent; }
    void set_urgent(uint8_t value) { urgent = value; }
    uint8_t get_resubmission() const { return resubmission; }
    void set_resubmission(uint8_t value) { resubmission = value; }
    const QV_SHORT_DATE &get_transfer_date() const { return transfer_date; }
    void set_transfer_date(const QV_SHORT_DATE &value) { transfer_date = value; }
    uint8_t get_rounds() const { return rounds; }
    void set_rounds(uint8_t value) { rounds = value; }
    uint8_t get_unsuitable() const { return unsuitable; }
    int32_t get_fit_rating() const { return fit_rating; }
    void set_fit_rating(int32_t value) { fit_rating = value; }
    // The buying club has borrowed for this deal: it borrows once, however often the deal
    // is checked.
    uint8_t get_deal_loan_taken() const { return deal_loan_taken; }
    void set_deal_loan_taken(uint8_t value) { deal_loan_taken = value; }

protected:
    // A kind that stores the state without the shortlists hearing of it (a renewed bid,
    // a first option recorded) writes it here.
    void store_state(uint8_t value) { state = value; }

    uint8_t version = current_version;
    PERSON *person = nullptr;
    TEAM_BASE *buying_team = nullptr;
    int32_t fee = 0;
    uint8_t job = 0;
    int32_t offer_id = -1;
    int32_t serial = 0;
    uint8_t state = offer_states::registered;
    int32_t counter_slot = -1;
    uint8_t contract_status = 0;
    QV_DATE due_date;
    uint8_t is_free_transfer = 0;
    uint8_t terms = 0;
    uint8_t transfer_date_type = transfer_date_types::immediate;
    uint8_t approach = through_club;
    uint8_t urgent = 0;
    uint8_t resubmission = 0;
    QV_SHORT_DATE transfer_date;
    uint8_t rounds = 0;
    uint8_t unsuitable = 0;
    int32_t fit_rating = 0;
    uint8_t deal_loan_taken = 0;
};

// A new offer of the kind (1 to 9), with its kind's defaults; none for any other byte.
TRANSFER_OFFER *create_transfer_offer(uint8_t kind);
// One place of a stored list of offers: the kind byte (0 for none), then the offer's own
// stream form.
bool write_transfer_offer_entry(const TRANSFER_OFFER *offer, DATA_STREAM &stream);
// Reads one place into out (none for an empty place). A kind byte outside 0 to 9 fails the
// read: the body behind it cannot be stepped over. False, with out none, at the first
// failure.
bool read_transfer_offer_entry(TRANSFER_OFFER *&out, DATA_STREAM &stream);
