// A contract a club or nation has put to a person and he has not yet signed.
#pragma once

#include <cstdint>
#include <memory>

class CLUB;
class CONTRACT;
class DATA_STREAM;
class DATABASE;
class TEAM_BASE;

// Whom a contract offer is from and what the person's talks on it decided.
struct CONTRACT_OFFER_DATA
{
    // The code under which the offer is made for a team other than the club's first team.
    static constexpr uint8_t team_code = 5;

    CLUB *club = nullptr;
    uint8_t code = 0;
    // With code 5, the team the contract is with.
    TEAM_BASE *code_team = nullptr;
    // 2 agreed, 3 rejected, 4 rejected but open to better terms; 0 undecided.
    uint8_t outcome = 0;
    // One bit per term he wants improved.
    uint32_t demands = 0;
    uint8_t squad_status = 0;
    // 0 for a transfer, else a loan.
    uint8_t transfer_or_loan = 0;
};

// Where the person's answer to an offer stands.
namespace contract_offer_states {
constexpr uint8_t open = 1;
constexpr uint8_t accepted = 2;
constexpr uint8_t rejected = 3;
// The human who runs the offering club has the last word.
constexpr uint8_t waiting_for_human = 4;
// Left out of every decision.
constexpr uint8_t set_aside = 5;
} // namespace contract_offer_states

class CONTRACT_OFFER
{
public:
    // Where an offer stands: made from a transfer, loan or trial offer, or a league
    // allocation.
    static constexpr uint8_t from_transfer_offer = 1;
    static constexpr uint8_t league_allocation = 2;
    // The kind byte of an offer that holds no contract.
    static constexpr uint8_t no_contract = 0xFF;
    // The negotiation's working values before it has begun.
    static constexpr int32_t negotiation_unset = -11;

    CONTRACT_OFFER() = default;
    virtual ~CONTRACT_OFFER();
    CONTRACT_OFFER(const CONTRACT_OFFER &) = delete;
    CONTRACT_OFFER &operator=(const CONTRACT_OFFER &) = delete;

    // The contract's kind, the state, the flags (from version 53) and the transfer offer's
    // number, then the contract in its own layout. False at the first failed read and for a
    // kind no contract has, whose bytes could not be stepped over.
    virtual bool load(DATA_STREAM &stream, DATABASE &database);
    virtual bool resolve(DATABASE &database);
    virtual bool save(DATA_STREAM &stream) const;

    // Takes the contract, which the offer owns from then on, as a new offer from a
    // transfer offer not yet named.
    void init(CONTRACT *new_contract);
    bool is_loan_or_trial() const;

    CONTRACT *get_contract() const { return contract; }
    // The contract leaves the offer, the caller's from then on; the offer holds none.
    CONTRACT *release_contract()
    {
        CONTRACT *taken = contract;
        contract = nullptr;
        return taken;
    }
    uint8_t get_state() const { return state; }
    void set_state(uint8_t value) { state = value; }
    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }
    int32_t get_transfer_offer_number() const { return transfer_offer_number; }
    void set_transfer_offer_number(int32_t number) { transfer_offer_number = number; }

    // Not part of the offer's stored form; none while the offer has no data.
    std::unique_ptr<CONTRACT_OFFER_DATA> offer_data;
    // The negotiation's own values, never stored.
    int32_t work_value = 0;
    int32_t negotiation_a = negotiation_unset;
    int32_t negotiation_b = negotiation_unset;
    int32_t negotiation_c = negotiation_unset;

private:
    CONTRACT *contract = nullptr;
    uint8_t state = from_transfer_offer;
    uint8_t flags = 0;
    int32_t transfer_offer_number = -1;
};
