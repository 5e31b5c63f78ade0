/*
 * Keeps one contract that has been put to a person, together with its state and transfer offer
 * number, and moves it to and from a stream. The offer owns its contract, so loading, init and
 * destruction each delete the one held before. A kind byte ahead of the contract's own data tells
 * load which class to create before that object reads the rest.
 */
#include "database/persons/contract_offer.h"

#include "database/database.h"
#include "database/persons/contract.h"
#include "foundation/data_stream.h"

namespace {

// The database version that first stored an offer's flags.
constexpr int16_t flags_version = 53;

} // namespace

CONTRACT_OFFER::~CONTRACT_OFFER()
{
    delete contract;
}

bool CONTRACT_OFFER::load(DATA_STREAM &stream, DATABASE &database)
{
    // Version 0 means no world file is being read: the offer was written by this game.
    const int16_t version = database.get_layout_version();
    uint8_t kind = no_contract;
    if (!stream.read_char(kind) || !stream.read_char(state) ||
        (version >= flags_version && !stream.read_char(flags)) || !stream.read_long(transfer_offer_number))
        return false;
    delete contract;
    // Nulled at once, since the early return below would otherwise leave a dangling pointer for
    // the destructor to delete again.
    contract = nullptr;
    if (kind == no_contract)
        return true;
    contract = create_contract(kind);
    return contract && contract->load(stream, database);
}

bool CONTRACT_OFFER::resolve(DATABASE &database)
{
    // An offer without a contract has nothing to resolve and counts as success.
    return !contract || contract->resolve(database);
}

bool CONTRACT_OFFER::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(contract ? contract->get_contract_kind() : no_contract) ||
        !stream.write_char(state) || !stream.write_char(flags) || !stream.write_long(transfer_offer_number))
        return false;
    return !contract || contract->save(stream);
}

void CONTRACT_OFFER::init(CONTRACT *new_contract)
{
    // Passing the contract already held must not destroy it.
    if (new_contract != contract)
        delete contract;
    contract = new_contract;
    state = from_transfer_offer;
    transfer_offer_number = -1;
    negotiation_a = negotiation_b = negotiation_c = negotiation_unset;
}

bool CONTRACT_OFFER::is_loan_or_trial() const
{
    if (!contract)
        return false;
    const uint8_t kind = contract->get_contract_kind();
    return kind == contract_kinds::loan || kind == contract_kinds::trial;
}
